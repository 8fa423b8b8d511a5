// Graphic texts. Kinds " 2" and " 9" keep their anchor unturned; " 3" and " 10" turn it with the
// window and follow the text direction written before them (" 14", degrees).
#include "graphics/gr_text.h"

#include <cmath>
#include <cstdarg>
#include <string>

#include "base/basic_tools.h"
#include "graphics/gr_ink.h"
#include "graphics/gr_line_text.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text_bytes.h"
#include "graphics/plot_file.h"

namespace {
// Writes a drawing text to three places: an opcode line in the graphic stream, an ink entry and a
// plot record. The public functions choose alignment numbers and pass them to Write_Directed,
// which turns the anchor and writes the text direction first, or to Write_Aligned, which does
// neither; Draw_GR_Text_At does its own output. The text is cleaned before it is written. The
// stream gets coordinates multiplied by the scales in GR_State, while ink and plot get them
// unscaled.
constexpr double Degrees_Per_Radian = 180.0 / M_PI;
// Lies above the largest number of Get_GR_Alignment_Number, 0xC0 + 0x20 + 0x04 = 228, so it can be
// added without touching those bits: 210 + 256 = 466.
constexpr int Turned_90 = 256;
constexpr int Text_Start_On_Baseline = 0xC0 + 0x20 + 0x01;   // how the viewer sets " 2" and " 3" texts

double Direction_Degrees() { return (GR_State.text_angle - GR_State.rotation) * Degrees_Per_Radian; }

// A text line of the graphic stream: its opcode and numbers assembled without printf, then the
// text in «» through the stdio table, which writes it in cp850.
void Write_Text_Line(const GR_Line_Text& head, const std::string& text)
{
    head.Write(GR_Stream);
    Fprintf_If_Open(GR_Stream, " «%s»\n", text.c_str());
}

GR_Line_Text Anchored_Head(const char* opcode, double px, double py, int alignment_number)
{
    GR_Line_Text head(opcode);
    head.Numbers({px, py, px, py}).Text(" ").Integer(alignment_number);
    return head;
}

// " 3" or " 10": the anchor turned with the window, after the text direction line.
void Write_Directed(double x, double y, const char* raw, int alignment_number, int plot_alignment)
{
    const std::string text = Clean_GR_Text(raw);
    // Turns x and y in place, so the scaled stream position and the ink and plot calls below all
    // use the turned anchor.
    Turn_GR_Point(&x, &y);
    GR_Line_Text(" 14").Numbers({Direction_Degrees()}).Text(" 0\n").Write(GR_Stream);
    const double px = x * GR_State.scale_x, py = y * GR_State.scale_y;
    // 0 selects " 3", whose line carries no alignment number; the ink entry still needs one and
    // gets 225.
    if (alignment_number == 0)
        Write_Text_Line(GR_Line_Text(" 3").Numbers({px, py}), text);
    else
        Write_Text_Line(Anchored_Head(" 10", px, py, alignment_number), text);
    Add_GR_Ink_Text(x, y, alignment_number == 0 ? Text_Start_On_Baseline : alignment_number, Direction_Degrees(), text);
    Write_Plot_Text(text.c_str(), plot_alignment, x, y, Direction_Degrees(), nullptr);
}

// " 9": the anchor unturned, twice, with the alignment number.
void Write_Aligned(double x, double y, const char* raw, int alignment_number, int plot_alignment, const char* angle_text)
{
    const std::string text = Clean_GR_Text(raw);
    const double px = x * GR_State.scale_x, py = y * GR_State.scale_y;
    Write_Text_Line(Anchored_Head(" 9", px, py, alignment_number), text);
    Add_GR_Ink_Text(x, y, alignment_number, 0.0, text);
    Write_Plot_Text(text.c_str(), plot_alignment, x, y, Direction_Degrees(), angle_text);
}
}  // namespace

// Codes outside the list fall to the last choice: h counts as 2 and v as 3. Centred both ways, h =
// 4 and v = 4 give 192 + 16 + 2 = 210.
int Get_GR_Alignment_Number(int h, int v)
{
    const int H = h == 0 ? 0x08 : h == 4 ? 0x10 : 0x20;
    const int V = v == 1 ? 0x04 : v == 4 ? 0x02 : 0x01;
    return 0xC0 + H + V;
}

// Counts through a three by three grid: h = 2 and v = 3 give 3 * 2 + 1 = 7. An unknown code in
// either direction gives 5, centred both ways.
int Get_Plot_Alignment(int h, int v)
{
    const int row = h == 0 ? 0 : h == 4 ? 1 : h == 2 ? 2 : -1;
    const int column = v == 3 ? 1 : v == 4 ? 2 : v == 1 ? 3 : -1;
    if (row < 0 || column < 0)
        return 5;
    return 3 * row + column;
}

void Draw_GR_Text_Angled_At(double x, double y, const char* text) { Write_Directed(x, y, text, 0, 7); }

void Draw_GR_Text_Angled(double x, double y, const char* text) { Write_Directed(x, y, text, 210, 5); }

void Draw_GR_Text_Box_Aligned(double x, double y, int h, int v, const char* text)
{
    Write_Directed(x, y, text, Get_GR_Alignment_Number(h, v), Get_Plot_Alignment(h, v));
}

void Draw_GR_Text_Box_Printf(double x, double y, int h, int v, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The result goes on as finished text, so a percent sign produced by an argument is not
    // interpreted again.
    const std::string text = Format_GR_Text_V(format, args);
    va_end(args);
    Draw_GR_Text_Box_Aligned(x, y, h, v, text.c_str());
}

void Draw_GR_Text_At(double x, double y, const char* raw)
{
    const std::string text = Clean_GR_Text(raw);
    Write_Text_Line(GR_Line_Text(" 2").Numbers({x * GR_State.scale_x, y * GR_State.scale_y}), text);
    Add_GR_Ink_Text(x, y, Text_Start_On_Baseline, 0.0, text);
    Write_Plot_Text(text.c_str(), 7, x, y, 0.0, "0.");
}

// 212 is 192 + 16 + 4 and 6 is 3 * 1 + 3: centred and hanging in both numberings.
void Draw_GR_Text_Centred_H(double x, double y, const char* text) { Write_Aligned(x, y, text, 212, 6, "0."); }

void Draw_GR_Text_Centred(double x, double y, const char* text) { Write_Aligned(x, y, text, 210, 5, "0."); }

void Draw_GR_Text_Vertical(double x, double y, const char* text)
{
    Write_Aligned(x, y, text, 210 + Turned_90, 5, "90.");
}

void Draw_GR_Text_Start_Middle(double x, double y, const char* text) { Write_Aligned(x, y, text, 226, 8, "0."); }

void Draw_GR_Text_End_Middle(double x, double y, const char* text) { Write_Aligned(x, y, text, 202, 2, "0."); }

void Draw_GR_Text_Aligned(double x, double y, int h, int v, const char* text)
{
    Write_Aligned(x, y, text, Get_GR_Alignment_Number(h, v), Get_Plot_Alignment(h, v), nullptr);
}

void Draw_GR_Text_Printf(double x, double y, int h, int v, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = Format_GR_Text_V(format, args);
    va_end(args);
    Draw_GR_Text_Aligned(x, y, h, v, text.c_str());
}
