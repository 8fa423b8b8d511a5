// The picture menu of the program's full-screen sheet: a row of picture buttons cut from one
// bitmap (national annex, print settings, preview, print, plot, help, end), drawn at the top
// right of the sheet; while the mouse is on the row the menu polls it itself, lights the button
// under it, shows its hint when the mouse rests and reports the button clicked.
#pragma once

struct Picture_Menu_Record;

struct Picture_Menu_Item_Record {
    int width, height;            // button size in pixels
    int normal_x, normal_y;       // sprite positions of the four looks in the bitmap
    int hover_x, hover_y;
    int inactive_x, inactive_y;
    int pressed_x, pressed_y;
    int offset_x, offset_y;       // button position relative to the menu's top left
    int active;                   // > 0: the button can be chosen
    int id;                       // returned when the button is chosen
    const char *hint;             // lines separated by "\n"; none: no hint
    Picture_Menu_Record *sub_menu;
};

struct Picture_Menu_Record {
    int count;
    int x1, y1, x2, y2;           // the menu rectangle on the screen
    const char *bitmap;           // the bitmap holding every sprite
    Picture_Menu_Item_Record *items;
    int spare;
};

// Looks of Draw_Picture_Menu_Item; any other value draws the normal look.
constexpr int PICTURE_LOOK_NORMAL = 1;
constexpr int PICTURE_LOOK_HOVER = 2;
constexpr int PICTURE_LOOK_INACTIVE = 3;
constexpr int PICTURE_LOOK_PRESSED = 4;

// Ids of the main menu's buttons.
constexpr int PICTURE_MENU_PRINT_CONTROL = 1;
constexpr int PICTURE_MENU_PREVIEW = 2;
constexpr int PICTURE_MENU_PRINT = 3;
constexpr int PICTURE_MENU_PLOT = 4;
constexpr int PICTURE_MENU_HELP = 6;
constexpr int PICTURE_MENU_END = 7;
constexpr int PICTURE_MENU_ANNEX = 8;

// Seven buttons of 42 x 37 from "Buttons.bmp"; the menu rectangle spans (W - 321, 3)-(W - 6, 42)
// once the start-up has set x1 and x2 for a screen W pixels wide.
extern Picture_Menu_Record Main_Picture_Menu;

// Draws every button in its normal or inactive look; returns the number of buttons.
int Draw_Picture_Menu(const Picture_Menu_Record *menu);
// Draws one button of a menu whose top left is (x1, y1); an inactive button always shows its
// inactive look.
void Draw_Picture_Menu_Item(int x1, int y1, const Picture_Menu_Item_Record *item, const char *bitmap, int look);
// Polls the mouse while it is on the menu: the id of the button chosen, 0 when none was.
int Run_Picture_Menu(Picture_Menu_Record *menu);
// When set, each button is drawn on a rectangle of the desktop's background colour first.
void Set_Picture_Menu_Background(int flag);
