// Writer state of the toolkit's rich-text labels on view areas: output area, font flags and
// colours. The message routine draws its view-area lines through it.
#pragma once

constexpr int TOOLKIT_FONT_BOLD = 0x10000;

extern int Output_View_Area;  // -1: no output view area
extern int Text_Font_Flags;   // 0x1000 at start
extern int Text_Colour;
extern int Back_Colour;

int Get_Output_View_Area(void);
void Set_Text_Font_Flags(int flags);
int Get_Text_Font_Flags(void);
void Set_Text_Colour(int colour);
int Get_Text_Colour(void);
void Set_Back_Colour(int colour);
int Get_Back_Colour(void);

// Adds a text with 0xCE colour and bold groups at (x, y) of the output view area.
void Add_Rich_Text_to_View_Area(int x, int y, const char *text);
