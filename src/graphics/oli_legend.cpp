// Legend, literature list and pictures of the output list: the legend's keys and texts side by
// side or as two-column rows, the numbered literature list, picture files with or without frame.
#include "graphics/oli_legend.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "graphics/oli_heading.h"
#include "graphics/oli_text.h"
#include "base/stdio_table.h"
#include "listlayout/oli_layout.h"

namespace {

// Collects legend entries and literature sources in module-wide lists and later writes them to the
// output list as "#SHOWTABLE" blocks, text lines or value rows; pictures are written at once. The
// functions that add an entry fill their formats first and then go through Append_Legend, which
// cuts, checks for duplicates and stores. An entry with a source registers it in the literature
// list first, because its text needs the number. The lists keep their contents after printing, so
// the clear functions must run before a new collection starts.
constexpr int MAX_LEGEND = 75;
constexpr size_t KEY_CHARS = 25;
constexpr size_t TEXT_CHARS = 200;
constexpr size_t LINE_CHARS = 235;
constexpr size_t WORK_LINE_CHARS = 159;
constexpr int MAX_LITERATURE = 20;
constexpr size_t LITERATURE_CHARS = 200;
constexpr size_t PREFIX_CHARS = 99;

// An entry keeps key and text apart for the table form and also the joined line for the running
// form, so both print functions work from the same stored data.
struct Legend_Entry {
    std::string key;
    std::string text;
    std::string line;
};

// The entries stay stored beyond the count, so that restoring a remembered count after a drop
// brings back the entries that were cut off.
std::vector<Legend_Entry> OLI_Legend_List;
// This count, not the size of OLI_Legend_List, says how many entries are valid. It can be smaller
// than the vector but not larger.
size_t Legend_Count = 0;
size_t Remembered_Legend_Count = 0;

// The view points into the vector's memory. It must not be kept across Append_Legend, whose
// push_back may move the entries.
std::span<const Legend_Entry> Legend_Entries()
{
    return std::span<const Legend_Entry>(OLI_Legend_List.data(), Legend_Count);
}
std::vector<std::string> OLI_Literature_List;
std::string OLI_Picture_Prefix;

std::string Format_Args(const char* format, va_list args)
{
    // Longer results are cut to 1023 characters. A null format or a formatting error gives an
    // empty string, so callers need no error check of their own.
    char text[1024];
    if (format == nullptr || vsnprintf(text, sizeof text, format, args) < 0)
        return std::string();
    return text;
}

std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_Args(format, args);
    va_end(args);
    return text;
}

// Appends an entry; the key is taken as it is and never read as a format, and the finished
// line is printed with "%s", so that a '%' in a key or a source cannot reach printf.
int Append_Legend(const std::string& key, const std::string& text)
{
    // The key is cut before the comparison, so two keys that differ only after character 25 count
    // as the same. The entry stored first wins and the new text is dropped.
    std::string k = key.substr(0, KEY_CHARS);
    for (const Legend_Entry& e : Legend_Entries())
        if (e.key == k)
            return 0;
    if (Legend_Count >= MAX_LEGEND)
        return 0;
    std::string t = text.substr(0, TEXT_CHARS);
    // The fixed parts add 7 characters, so the longest line is 25 + 200 + 7 = 232 and stays below
    // LINE_CHARS.
    std::string line = (k + "\xCEr - " + t + "\xCEr").substr(0, LINE_CHARS);
    // After a drop the slot at the count still holds a cut-off entry, which is overwritten here.
    // Restoring a higher count then shows the new entry in that place, followed by the old ones
    // behind it.
    if (Legend_Count < OLI_Legend_List.size())
        OLI_Legend_List[Legend_Count] = {k, t, line};
    else
        OLI_Legend_List.push_back({k, t, line});
    Legend_Count++;
    // Even an empty key with an empty text gives a line of 7 characters, so 0 is returned only
    // when nothing was stored.
    return static_cast<int>(line.size());
}

int Put(FILE* list, const std::string& text)
{
    return Get_ZEB_Stdio()->fprintf(list, "%s", text.c_str()) >= 0;
}

void Write_Picture(FILE* list, double width_cm, double height_cm, const std::string& picture_line,
                   const std::string& frame)
{
    if (list == nullptr)
        return;
    // Width and height are written with one decimal. The frame lines must come after the picture
    // line and before the last "-1", and an empty frame simply adds nothing.
    Put(list, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n" + Format("0 %.1lf 0 %.1lf\n", width_cm, height_cm) + picture_line +
                  frame + "-1\n");
    OLI_setYPositionCM(list, 1, -0.3);
}

}  // namespace

void Clear_OLI_Legend()
{
    OLI_Legend_List.clear();
    Legend_Count = 0;
    Remembered_Legend_Count = 0;
}

int Count_OLI_Legend()
{
    return static_cast<int>(Legend_Count);
}

void Save_OLI_Legend_Count()
{
    Remembered_Legend_Count = Legend_Count;
}

void Restore_OLI_Legend_Count()
{
    // Without an earlier save the remembered count is 0, and restoring empties the legend. The
    // limit keeps the count inside the stored entries.
    Legend_Count = std::min(Remembered_Legend_Count, OLI_Legend_List.size());
}

void Drop_OLI_Legend(int n)
{
    // A negative n drops nothing, and an n beyond the count leaves 0 instead of wrapping around,
    // since the count is unsigned. The entries themselves stay in the vector.
    size_t drop = n > 0 ? static_cast<size_t>(n) : 0;
    Legend_Count = drop < Legend_Count ? Legend_Count - drop : 0;
}

int Add_OLI_Legend_Entry(const char* key, const char* text, ...)
{
    va_list args;
    va_start(args, text);
    std::string filled = Format_Args(text, args);
    va_end(args);
    return Append_Legend(key != nullptr ? key : "", filled);
}

// The same value fills both formats: the key format "k%d" with value 3 stores the key "k3".
int Add_OLI_Legend_Int(const char* key_format, const char* text, int value)
{
    return Append_Legend(Format(key_format, value), Format(text, value));
}

int Add_OLI_Legend_Source(const char* key_format, const char* text_format, const char* source)
{
    // The text is filled with the source's number first; the source itself then fills the rest
    // of it, so that a text "nach [%d] %%s" names the source after its number.
    int number = Add_OLI_Literature(source);
    // Unlike in the two Int variants, key_format is used here as plain text. The number is 0 if
    // the literature list was full.
    return Append_Legend(key_format != nullptr ? key_format : "", Format(Format(text_format, number).c_str(), source));
}

int Add_OLI_Legend_Int_Source(const char* key_format, const char* text_format, int value, const char* source)
{
    int number = Add_OLI_Literature(source);
    // The first pass fills in the literature number, the second the value and then the source, so
    // those two need doubled percent signs. With number 2, value 5 and source "S", "d=%%d [%d]
    // %%s" becomes "d=%d [2] %s" and then "d=5 [2] S".
    return Append_Legend(Format(key_format, value), Format(Format(text_format, number).c_str(), value, source));
}

const char* Get_OLI_Legend_Line(int i)
{
    if (i < 0 || i >= Count_OLI_Legend())
        return "";
    // The pointer leads into the stored entry. It can become invalid when an entry is added or the
    // legend is cleared, so copy the text if it is needed longer.
    return OLI_Legend_List[static_cast<size_t>(i)].line.c_str();
}

void Print_OLI_Legend_Lines(FILE* list)
{
    if (list == nullptr || Legend_Count == 0)
        return;
    double right = OLI_Right_Column_CM;
    // A full line of 160 characters is scaled to the part right of the margin: with the right-hand
    // column at 16 and the margin at 2, the room is 14 * 160 / 16 = 140.
    double e = (right - OLI_Left_Margin_CM) * 160.0 / right;
    int room = static_cast<int>(e < 0 ? -floor(-e + 0.5) : floor(e + 0.5));
    std::vector<std::string> lines(1);
    int running = 0;
    for (const Legend_Entry& entry : Legend_Entries()) {
        running += static_cast<int>(entry.line.size()) + 4;
        // With room for 140, entries of 50 characters count 54, 108 and 162, so the third one
        // starts a new line. The test for an empty line keeps an entry wider than the room from
        // leaving a blank line before it.
        if (running > room && !lines.back().empty()) {
            std::string& current = lines.back();
            // Three of the five trailing blanks are removed. This has to happen before
            // emplace_back, which may move the strings and leave the reference dangling.
            current.resize(current.size() >= 3 ? current.size() - 3 : 0);
            lines.emplace_back();
            running = static_cast<int>(entry.line.size()) + 4;
        }
        lines.back() += entry.line + "     ";
    }
    std::string& last = lines.back();
    last.resize(last.size() >= 3 ? last.size() - 3 : 0);
    OLI_setYPositionCM(list, 1, 0.1);
    for (std::string& line : lines)
        Print_OLI_Text_Line(list, "%s", line.substr(0, WORK_LINE_CHARS).c_str());
    OLI_setYPositionCM(list, 1, 0.4);
}

void Print_OLI_Legend_Table(FILE* list)
{
    if (list == nullptr || Legend_Count == 0)
        return;
    OLI_setYPositionCM(list, 1, 0.1);
    Set_OLI_Value_Row_Style(3);
    int widest = 0;
    for (const Legend_Entry& entry : Legend_Entries())
        widest = std::max(widest, MT_String_Length(entry.key.c_str()));
    // The widest key plus one is passed on, so it has to be measured over all entries before the
    // first cell is written. The cells then follow strictly as key, text, key, text.
    Start_OLI_Value_Rows_2(0, widest + 1);
    for (const Legend_Entry& entry : Legend_Entries()) {
        Printf_OLI_Value_Cell(list, "%s", entry.key.c_str());
        Printf_OLI_Value_Cell(list, "%s", entry.text.c_str());
    }
    End_OLI_Value_Rows(list);
}

void Clear_OLI_Literature()
{
    OLI_Literature_List.clear();
}

// Returns the source's number, counted from 1, which is also the number printed in the list. A
// known source gives its old number, and 0 means that the list already holds 20 others.
int Add_OLI_Literature(const char* text)
{
    std::string t = std::string(text != nullptr ? text : "").substr(0, LITERATURE_CHARS);
    for (size_t i = 0; i < OLI_Literature_List.size(); i++)
        if (OLI_Literature_List[i] == t)
            return static_cast<int>(i) + 1;
    if (OLI_Literature_List.size() >= MAX_LITERATURE)
        return 0;
    OLI_Literature_List.push_back(t);
    return static_cast<int>(OLI_Literature_List.size());
}

void Print_OLI_Literature(FILE* list)
{
    if (list == nullptr || OLI_Literature_List.empty())
        return;
    int count = static_cast<int>(OLI_Literature_List.size());
    // Space is reserved before the title is written, for the entries and three further lines: 5
    // sources need 8 * 0.286 = 2.288 cm.
    OLI_reserveSpaceCM(list, (count + 3) * 0.286);
    Put(list, "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.8);
    OLI_setConvertionFlags(list, 1);
    // The count in the table head must match the number of lines added below.
    std::string block = Format("#SHOWTABLE\n 0 0 %d\n", count);
    for (int i = 0; i < count; i++)
        block += Format("  [%d] %s\n", i + 1, OLI_Literature_List[static_cast<size_t>(i)].c_str());
    Put(list, block + "0 0 -1 -1\n#END_OF_TEXT\n");
    // The flag is set to 0, not back to an earlier value, so a caller that had set it must set it
    // again.
    OLI_setConvertionFlags(list, 0);
}

void Set_OLI_Picture_Prefix(const char* prefix)
{
    // The prefix is joined to the file name without a separator, so it must bring its own. Null
    // removes it.
    OLI_Picture_Prefix = std::string(prefix != nullptr ? prefix : "").substr(0, PREFIX_CHARS);
}

void Print_OLI_Prefixed_Picture(FILE* list, double width_cm, double height_cm, const char* name)
{
    Write_Picture(list, width_cm, height_cm,
                  Format(" 27 0 %.1lf %%FONT%%\\%s%s\n", height_cm, OLI_Picture_Prefix.c_str(),
                         name != nullptr ? name : ""),
                  "");
}

void Print_OLI_Framed_Picture(FILE* list, double width_cm, double height_cm, const char* name)
{
    double w = width_cm;
    double h = height_cm;
    // Four lines run from (0,0) to (0,h), (w,h), (w,0) and back to (0,0), each starting where the
    // one before ended.
    std::string frame = Format(" 1  %lf %lf %lf %lf\n", 0.0, 0.0, 0.0, h) + Format(" 1  %lf %lf %lf %lf\n", 0.0, h, w, h) +
                        Format(" 1  %lf %lf %lf %lf\n", w, h, w, 0.0) + Format(" 1  %lf %lf %lf %lf\n", w, 0.0, 0.0, 0.0);
    Write_Picture(list, width_cm, height_cm,
                  Format(" 27 0 %.1lf %%FONT%%\\%s\n", height_cm, name != nullptr ? name : ""), frame);
}
