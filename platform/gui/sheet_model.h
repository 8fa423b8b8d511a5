// The sheet stack inside the GUI library: sheets, their elements and the drawing and hit tests
// that definition, drawing and the edit loop share. Not for the program's code.
#pragma once

#include "gui/prop_sheet.h"
#include "render/canvas.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

enum class Elem_Kind { Register, Member, Button, Help, Escape, Scroll, VSlider, HSlider, Float,
                       Decor_Area, Decor_Text, Decor_Line };

struct Element {
    Elem_Kind kind = Elem_Kind::Escape;
    Pixel_Rect r{0, 0, -1, -1};           // as defined; on the screen shifted by the sheet's displacement
    int code = 0;            // member id, button result, escape code
    int activity = 1;        // 1 active, -1 inactive, 0 off
    bool move_events = false;
    int parent = -1;         // register of a member, area of a slider (index)
    const Face_Raster_Record* face = nullptr;
    std::string text;        // help topic
    int tab_height = 0;      // register
    Scroll_Draw_Fn draw = nullptr;
    void* data = nullptr;
    int extent_w = 0, extent_h = 0, sx = 0, sy = 0;
    bool framed = false;     // scrollable area: the library's sunken frame 2 px outside
    double speed = 0.1;
    double* value = nullptr; // float field
    std::string format;
    int width = 0;
    bool stepped = false;
    double min = 0.0, step = 1.0, max = 0.0;
    int action = 1;          // button: its face's key (Enter, Esc) presses it
    bool is_default = false; // button: the sheet's default, which Enter presses
    std::string comment;     // button: the hint shown while the pointer rests on it (UTF-8)
    Pixel_Block layout;      // button: a coloured face inside its frame, r relative to the button
};

struct Sheet {
    Pixel_Rect r;
    std::string title;
    int depth = 0;             // on the stack, for the handles
    int a = 0, b = 0, capacity = 0, d = 0;
    bool frameless = false;
    std::vector<Element> elems;
    int selected_member = -1;  // index per register is kept in the register's code
    int* disp_x = nullptr;
    int* disp_y = nullptr;
    int dx = 0, dy = 0;
    int close_result = 0;      // 0: none set
    int click_outside = 0;     // 0: none set
    bool float_auto = false;
    bool active = false;
    std::string help_topic;    // F1 on a sheet without a help button
    int key_scrolled = -1;     // the scrollable area the scroll keys move (index), -1 none
    long serial = 0;           // one number for each sheet defined in the run
    bool keeps_keys = false;   // a message box: keys it has nothing for stay queued for after it
    Pixel_Block underlay;
};

// Handles: ((depth << 12) | index) + 1.
int Element_Handle(int depth, int index);
// A deque: a sheet stays where it is while others are pushed above it (help from a dialog).
std::deque<Sheet>& Sheet_Stack(void);
Sheet* Top_Sheet(void);
// The element of a handle, nullptr for none; its sheet in *sheet when asked.
Element* Element_Of(int handle, Sheet** sheet = nullptr);
// An element's rectangle where it stands on the screen now.
Pixel_Rect Screen_Rect(const Sheet& s, const Element& e);
Pixel_Rect Screen_Rect(const Sheet& s);
bool Inside(const Pixel_Rect& r, int x, int y);

// Moves a sheet with its own pixels by (dx, dy): the screen below comes back, the displacement
// ints follow.
void Move_Sheet(Sheet& s, int dx, int dy);

// A w × h sheet in the middle of the screen, kept on it (Check_Prop_Sheet_Frames).
Pixel_Rect Centred_Sheet_Rect(int w, int h);

// Drawing.
void Draw_Sheet(Sheet& s);
// A sheet's raised face and, unless title is nullptr, its title bar with the title.
void Draw_Sheet_Face(const Pixel_Rect& r, const char* title);
// The text of a scrollable area's callback: a white page clipped to the area, rows of the
// normal font row_h apart, the first row's baseline at first_base; draw_row(i, baseline) is
// called for each row that shows. The font and the whole screen's view are put back after.
void Draw_Text_Rows(const Pixel_Rect& area, int first_base, int row_h, std::size_t rows,
                    const std::function<void(std::size_t, int)>& draw_row);
void Draw_Element(Sheet& s, int index);
void Draw_Button(const Pixel_Rect& r, const Face_Raster_Record* face, bool pressed, bool active);
// A button element as it stands: its face or coloured layout, pressed or released.
void Draw_Button_Element(const Sheet& s, const Element& b, bool pressed);
// The frame of a button alone (2 px, raised or pressed), over whatever lies inside it.
void Draw_Button_Frame(const Pixel_Rect& r, bool pressed);
void Draw_Raised(const Pixel_Rect& r, bool pressed);
// A decoration at its rectangle on the screen: a frame (style 4 sunken, else raised), a text in
// UTF-8 at (x1, baseline y1) in font width, a line (style 4 etched, else black).
void Draw_Decoration(const Element& e);
void Draw_Sunken(const Pixel_Rect& r);
// A sheet text as UTF-8: UTF-8 stays, other bytes are the list font's (font 0) or the screen's.
std::string Sheet_Text(const char* text, int font);
// The hint box of a button's comment below the pointer, kept on the screen; the screen below is
// kept and put back by Hide_Button_Hint.
void Show_Button_Hint(const std::string& text);
void Hide_Button_Hint(void);
// The title bar of a sheet, or none.
Pixel_Rect Title_Bar(const Sheet& s);
// Slider parts: the two arrows, the track between and the thumb on it.
struct Slider_Parts {
    Pixel_Rect back, forward, track, thumb;
    int view = 0, extent = 0, pos = 0;
};
Slider_Parts Slider_Layout(const Sheet& s, const Element& slider);
// The band 2 px outside a scrollable area where its frame lies.
Pixel_Rect Area_Frame_Rect(const Sheet& s, const Element& area);
// Scroll position of an area set and clamped to its extent; its callback draws it again.
void Scroll_Area_To(Sheet& s, int area, int sx, int sy);
// The text of a float field as the format shows it.
std::string Float_Text(const Element& e);
// The editor of numbers in a box from (x, y), chars wide; the result as Short_Edit_Float.
int Edit_Float_In(int x, int y, int chars, const char* format, double* value);
