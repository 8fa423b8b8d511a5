// Label writer of the dialog toolkit: the writer state, rich texts with 0xCE colour and bold
// groups, their widths and the label operations that add text items to the output view area.
#include "toolkit/labels.h"
#include "toolkit/model_view.h"
#include "toolkit/hover.h"

#include "gui/px.h"
#include "gui/zeb.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cctype>
#include <string>
#include <vector>

// Writes labels as text items of one output view area and returns how wide each came out, so that
// a caller can line up items by adding the widths to x. Begin_View_Area_Output chooses the area
// and resets the font flags and colours; the label operations read this shared state, add their
// items through Place_Text and measure the same text for the result. Rich texts are first split
// into parts, and the writer and the measure both walk that list. Operations named Unchecked leave
// the test for a negative area to their caller.
int Output_View_Area = -1;
int Text_Font_Flags = TOOLKIT_FONT_NORMAL;
int Text_Colour = 0;
int Back_Colour = 0;
int Toolkit_Always_Active = 1;

namespace {

const int Run_Margin = 3;        // a label's width beyond its measured text
const int Style_Margin = 2;      // and beyond that for a styled (bold) text
const int Small_Text_Margin = 4; // a small text behind a label

bool Has_Style(int flags) { return (flags & TOOLKIT_FONT_STYLES) != 0; }
bool Is_Empty(const char *text) { return text == nullptr || text[0] == '\0'; }
// A null pointer counts as active and so does any non-zero value, so the display-only activity -1
// keeps the normal text colour.
bool Is_Active(const int *active) { return active == nullptr || *active != 0; }

int Label_Colour(const int *active) { return Is_Active(active) ? Text_Colour : Get_Inactive_Label_Colour(); }

// The measured width of a rich text in a font (its style bits taken off).
int Measured_In_Font(const char *text, int flags)
{
    // The measuring has to stand between the two calls: Pop_RFont is given the font and Push_RFont
    // closes the pair. The style bits are taken off here, so callers add Style_Margin themselves.
    Pop_RFont(flags & ~TOOLKIT_FONT_STYLES);
    const int width = Get_Rich_Text_Pixel_Width(text);
    Push_RFont();
    return width;
}

// A styled run: measured + 5, 2 for an empty text.
int Styled_Run_Width(const char *text, int flags)
{
    if (Is_Empty(text))
        return Style_Margin;
    return Measured_In_Font(text, flags) + Run_Margin + Style_Margin;
}

// One text item in a font and the label colour; the caller gives the width.
void Place_Text(int x, int y, const char *text, int flags, const int *active)
{
    Add_Text_to_View_Area(Output_View_Area, x, y, text, flags, Label_Colour(active), 0);
}

// The width a small text adds behind a label: measured + 4 (1 when it measures 0), + 2 styled;
// nothing for an empty one.
int Small_Text_Width(const char *small_text, int flags)
{
    if (Is_Empty(small_text))
        return 0;
    // In a styled font a small text measuring 12 gives 12 + 4 + 2 = 18.
    const int measured = Measured_In_Font(small_text, flags);
    return (measured > 0 ? measured + Small_Text_Margin : 1) + (Has_Style(flags) ? Style_Margin : 0);
}

// A label and its small text behind it at (x, y) in the normal and small font with the given
// style bits; the total width.
int Place_Text_With_Small(int x, int y, const char *text, const char *small_text, int styles, const int *active,
                          bool place)
{
    // Built on the normal font, not on Text_Font_Flags: whatever font id the writer is set to,
    // only the given style bits reach this label.
    const int font = TOOLKIT_FONT_NORMAL | styles;
    const int small_font = (TOOLKIT_FONT_NORMAL + TOOLKIT_FONT_SMALL_STEP) | styles;
    const int text_width = Get_Text_Width_In_Font(text, font);
    const int small_width = Small_Text_Width(small_text, small_font);
    // With place false only the total width is worked out; the aligned operations need it before
    // they know where to start.
    if (place) {
        if (!Is_Empty(text))
            Place_Text(x, y, text, font, active);
        // The small text starts one pixel behind the label's width and one pixel lower. Unstyled,
        // a label measuring 30 and a small text measuring 10 give widths 33 and 14: the small text
        // starts at x + 34 and the total is 47.
        if (!Is_Empty(small_text))
            Place_Text(x + text_width + 1, y + 1, small_text, small_font, active);
    }
    return text_width + small_width;
}

int Aligned_X(int x, int width, int horizontal)
{
    if (horizontal == 1)
        return x - width;
    // A width of 40 at x = 100 starts at 80; for an odd width Round_To_Pixel decides which side
    // gets the extra pixel.
    if (horizontal == 4)
        return x - Round_To_Pixel(width / 2.0);
    return x;
}

int Aligned_Y(int y, int vertical)
{
    if (vertical == 0)
        return y + 9;
    if (vertical == 4)
        return y + 5;
    return y;
}

// The parts of a rich text, one at a time: plain runs, colour and bold groups, other groups.
enum class Rich_Part_Kind { Plain, Colour, Bold, Other };
// One part with its markup taken off. A plain part has has_text set even when it is empty; a
// colour or bold part has it only when there are characters to show. Parts of kind Other carry no
// content.
struct Rich_Part {
    Rich_Part_Kind kind;
    std::string text;   // the run, the colour group's text after its blank, the bold content
    bool has_colour;    // colour group: a number was read
    int colour;
    bool has_text;      // colour group: a blank with at least one character after it
};

// Splits a rich text into its parts in order (the walk of the writer and of the measure).
std::vector<Rich_Part> Split_Rich_Text(const char *text)
{
    // With ^ for the escape, "ab^C5 red^xcd" gives the plain run "ab", a colour part with colour 5
    // and text "red", and the plain run "cd"; the x behind the closing escape is dropped.
    std::vector<Rich_Part> parts;
    std::string rest = text ? text : "";
    for (;;) {
        const std::size_t open = rest.find(RICH_TEXT_ESCAPE);
        // The run before an escape is added even when it is empty: its width (2 in a styled
        // font) moves the group along as the writer always has.
        if (open == std::string::npos) {
            parts.push_back({Rich_Part_Kind::Plain, rest, false, 0, true});
            return parts;
        }
        parts.push_back({Rich_Part_Kind::Plain, rest.substr(0, open), false, 0, true});
        if (open + 1 >= rest.size())
            return parts;  // an escape at the very end: no code letter
        // The cast keeps toupper defined for characters above 127, which may be negative as plain
        // char.
        const char code = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[open + 1])));
        // The search starts behind the code letter. The test above makes sure that open + 2 is at
        // most the length, so substr cannot throw; a group without a closing escape takes the rest
        // of the text.
        const std::size_t close = rest.find(RICH_TEXT_ESCAPE, open + 2);
        const std::string content =
            rest.substr(open + 2, close == std::string::npos ? std::string::npos : close - open - 2);
        Rich_Part part{Rich_Part_Kind::Other, "", false, 0, false};
        if (code == 'C') {
            part.kind = Rich_Part_Kind::Colour;
            char *end = nullptr;
            const long number = std::strtol(content.c_str(), &end, 10);
            // strtol leaves end at the start when it finds no number; the writer then keeps its
            // current colour instead of taking the 0 that was returned.
            part.has_colour = end != content.c_str();
            part.colour = static_cast<int>(number);
            // The text begins behind the first blank, so a group such as C5 without one shows
            // nothing.
            const std::size_t blank = content.find(' ');
            part.has_text = blank != std::string::npos && blank + 1 < content.size();
            if (part.has_text)
                part.text = content.substr(blank + 1);
        } else if (code == 'B') {
            part.kind = Rich_Part_Kind::Bold;
            part.text = content;
            part.has_text = !content.empty();
        }
        parts.push_back(part);
        // The closing escape and the one character after it end the group.
        if (close == std::string::npos || close + 2 >= rest.size())
            return parts;
        // Each round cuts off at least the two escapes, the code letter and the closing character,
        // so rest gets shorter and the loop ends.
        rest = rest.substr(close + 2);
    }
}

int Add_Run_In(int x, int y, const char *text, int flags, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    Place_Text(x, y, text, flags, active);
    return Get_Text_Width_In_Font(text, flags);
}

int Add_Styled_Run_In(int x, int y, const char *text, int flags, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    Place_Text(x, y, text, flags, active);
    return Styled_Run_Width(text, flags);
}

int Add_Formatted_In(int x, int y, int flags, bool styled, const char *format, va_list arguments)
{
    if (Output_View_Area < 0)
        return 0;
    char buffer[TOOLKIT_FORMAT_SIZE];
    // A longer label is cut to 255 characters, and the width returned is that of the cut text.
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    return styled ? Add_Styled_Run_In(x, y, buffer, flags, &Toolkit_Always_Active)
                  : Add_Run_In(x, y, buffer, flags, &Toolkit_Always_Active);
}

// A hover registration of the area takes precedence over the area's own size. The result is half
// the width counted from the area's left edge, not the middle between x1 and x2: 100 and 500 give
// 200, not 300.
int Centre_X_Of_Output_Area(void)
{
    if (const Hover_Registration_Record *r = Find_Hover_Registration(Output_View_Area))
        return (r->x2 - r->x1) / 2;
    int w = 0, h = 0;
    Get_View_Area_Size(Output_View_Area, &w, &h);
    return w / 2;
}

} // namespace


// Call this before adding labels to an area; it also clears the font and colours left over from
// the area written before.
void Begin_View_Area_Output(int area)
{
    Output_View_Area = area;
    Text_Font_Flags = TOOLKIT_FONT_NORMAL;
    Text_Colour = Nearest_Color_Index(0, 0, 0);
    Back_Colour = Nearest_Color_Index(255, 255, 255);
    Begin_Hover_Output(area);
}

int Get_Output_View_Area(void) { return Output_View_Area; }
void Set_Text_Font_Flags(int flags) { Text_Font_Flags = flags; }
int Get_Text_Font_Flags(void) { return Text_Font_Flags; }
void Set_Text_Colour(int colour) { Text_Colour = colour; }
int Get_Text_Colour(void) { return Text_Colour; }
void Set_Back_Colour(int colour) { Back_Colour = colour; }
int Get_Back_Colour(void) { return Back_Colour; }
int Get_Inactive_Label_Colour(void) { return Nearest_Color_Index(198, 195, 198); }

// Measures in the font in force, so the caller selects it first. The sum holds no run margins,
// whereas Add_Rich_Text_to_View_Area moves on by a margin for each run it writes.
int Get_Rich_Text_Pixel_Width(const char *text)
{
    int width = 0;
    for (const Rich_Part &part : Split_Rich_Text(text))
        if (part.kind != Rich_Part_Kind::Other && part.has_text)
            width += Get_Text_Pixel_Width(part.text.c_str());
    return width;
}

int Get_Text_Width_In_Font(const char *text, int flags)
{
    const int styled = Has_Style(flags) ? Style_Margin : 0;
    if (Is_Empty(text))
        return styled;
    return Measured_In_Font(text, flags) + Run_Margin + styled;
}

// Looks at the bold bit alone: other style bits stay in the measured font and add no margin. An
// empty text still gets the margin of 3 or 5, unlike in Get_Text_Width_In_Font.
int Get_Text_Width_Style1(const char *text, int flags)
{
    Pop_RFont(flags & ~TOOLKIT_FONT_BOLD);
    const int measured = Get_Rich_Text_Pixel_Width(text);
    Push_RFont();
    return measured + ((flags & TOOLKIT_FONT_BOLD) ? Run_Margin + Style_Margin : Run_Margin);
}

void Add_Rich_Text_to_View_Area(int x, int y, const char *text)
{
    if (Output_View_Area < 0)
        return;
    for (const Rich_Part &part : Split_Rich_Text(text)) {
        if (part.kind == Rich_Part_Kind::Plain) {
            x += Add_Text_Run_to_View_Area(x, y, part.text.c_str(), &Toolkit_Always_Active);
        } else if (part.kind == Rich_Part_Kind::Colour) {
            // The group's colour holds for its own run only; later labels read the same variable,
            // so it is put back below.
            const int kept = Text_Colour;
            if (part.has_colour)
                Text_Colour = part.colour;
            if (part.has_text)
                x += Add_Text_Run_to_View_Area(x, y, part.text.c_str(), &Toolkit_Always_Active);
            Text_Colour = kept;
        } else if (part.kind == Rich_Part_Kind::Bold && part.has_text) {
            // Bold groups use text style 2, not the style 1 bit of TOOLKIT_FONT_BOLD.
            x += Add_Style2_Text_Run(x, y, part.text.c_str(), &Toolkit_Always_Active);
        }
    }
}

int Add_Text_Run_to_View_Area(int x, int y, const char *text, const int *active)
{
    return Add_Run_In(x, y, text, Text_Font_Flags, active);
}

int Add_Text_Run_Unchecked(int x, int y, const char *text, const int *active)
{
    Place_Text(x, y, text, Text_Font_Flags, active);
    return Get_Text_Width_In_Font(text, Text_Font_Flags);
}

int Add_Style2_Text_Run(int x, int y, const char *text, const int *active)
{
    return Add_Styled_Run_In(x, y, text, Text_Font_Flags | TOOLKIT_FONT_STYLE2, active);
}

int Add_Small_Text_Run(int x, int y, const char *text, const int *active)
{
    // The step changes the font id in the low bits, 0x1000 to 0x1002, and leaves the style bits
    // from 0x10000 upwards alone.
    return Add_Run_In(x, y, text, Text_Font_Flags + TOOLKIT_FONT_SMALL_STEP, active);
}

int Add_Small_Style1_Text_Run(int x, int y, const char *text, const int *active)
{
    return Add_Styled_Run_In(x, y, text, (Text_Font_Flags + TOOLKIT_FONT_SMALL_STEP) | TOOLKIT_FONT_BOLD, active);
}

int Add_Formatted_Text_Run(int x, int y, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int width = Add_Formatted_In(x, y, Text_Font_Flags, false, format, arguments);
    va_end(arguments);
    return width;
}

int Add_Formatted_Style2_Text_Run(int x, int y, const char *format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int width = Add_Formatted_In(x, y, Text_Font_Flags | TOOLKIT_FONT_STYLE2, true, format, arguments);
    va_end(arguments);
    return width;
}

int Add_Aligned_Text(int x, int y, const char *text, int vertical, int horizontal, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    const int width = Get_Text_Width_In_Font(text, Text_Font_Flags);
    Place_Text(Aligned_X(x, width, horizontal), Aligned_Y(y, vertical), text, Text_Font_Flags, active);
    return width;
}

int Add_Aligned_Text_With_Small_Text_Unchecked(int x, int y, const char *text, const char *small_text,
                                               int vertical, int horizontal, const int *active)
{
    const int styles = Text_Font_Flags & TOOLKIT_FONT_STYLES;
    // The first pass places nothing and only measures, since the start x depends on the total
    // width.
    const int width = Place_Text_With_Small(0, 0, text, small_text, styles, active, false);
    return Place_Text_With_Small(Aligned_X(x, width, horizontal), Aligned_Y(y, vertical), text, small_text, styles,
                                 active, true);
}

int Add_Aligned_Text_With_Small_Text(int x, int y, const char *text, const char *small_text, int vertical,
                                     int horizontal, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    return Add_Aligned_Text_With_Small_Text_Unchecked(x, y, text, small_text, vertical, horizontal, active);
}

int Add_Centred_Text(int y, const char *text, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    return Add_Aligned_Text(Centre_X_Of_Output_Area(), y, text, 1 /* base at y */, 4, active);
}

int Add_Centred_Text_Keep_Font(int y, const char *text, const int *active)
{
    const int kept = Text_Font_Flags;
    const int width = Add_Centred_Text(y, text, active);
    Text_Font_Flags = kept;
    return width;
}

int Add_Link_Text_Unchecked(int x, int y, const char *text, int value, int *result, const int *active)
{
    const int width = Add_Text_Run_Unchecked(x, y, text, active);
    // An inactive link is plain grey text without a click zone.
    if (Is_Active(active)) {
        Add_Click_Zone_to_View_Area(Output_View_Area, x, y - 10, x + width, y, value, result);
        // The call names the area but no zone, so it follows directly after the zone it is meant
        // for.
        Set_Click_Zone_Cursor(Output_View_Area, TOOLKIT_CLICK_CURSOR);
    }
    return width;
}

int Add_Link_Text(int x, int y, const char *text, int value, int *result, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    return Add_Link_Text_Unchecked(x, y, text, value, result, active);
}

int Add_Text_With_Small_Text_Unchecked(int x, int y, const char *text, const char *small_text, const int *active)
{
    // Only the bold bit is passed on; styles 2 and 3 have no effect on this label.
    return Place_Text_With_Small(x, y, text, small_text, Text_Font_Flags & TOOLKIT_FONT_BOLD, active, true);
}

int Add_Text_With_Small_Text(int x, int y, const char *text, const char *small_text, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    return Add_Text_With_Small_Text_Unchecked(x, y, text, small_text, active);
}

int Add_Style1_Text_With_Small_Text(int x, int y, const char *text, const char *small_text, const int *active)
{
    const int kept = Text_Font_Flags;
    // Bold goes through the shared flags because the called operation reads its style from there.
    Text_Font_Flags |= TOOLKIT_FONT_BOLD;
    const int width = Add_Text_With_Small_Text(x, y, text, small_text, active);
    Text_Font_Flags = kept;
    return width;
}

int Add_Text_With_Sub_And_Superscript(int x, int y, const char *text, const char *small_text,
                                      const char *raised_text, const int *active)
{
    if (Output_View_Area < 0)
        return 0;
    const int width = Add_Text_With_Small_Text_Unchecked(x, y, text, small_text, active);
    if (Is_Empty(raised_text))
        return width;
    const int small_font = (TOOLKIT_FONT_NORMAL + TOOLKIT_FONT_SMALL_STEP) | (Text_Font_Flags & TOOLKIT_FONT_BOLD);
    // Behind a small text the raised one moves back by one pixel, and the total shrinks with it.
    // Widths 33 and 14 put it at x + 46; if it adds 10 itself, the result is 47 + 10 - 1 = 56.
    const int raised_x = x + width - (Is_Empty(small_text) ? 0 : 1);
    Place_Text(raised_x, y - 5, raised_text, small_font, active);
    return width + Small_Text_Width(raised_text, small_font) - (Is_Empty(small_text) ? 0 : 1);
}
