// One-line texts, check lines, value rows and parameter tables of the output list: written as
// paragraphs (viewer level above 334) or as one-cell "#SHOWTABLE" blocks.
#include "graphics/oli_text.h"

#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "annex/nad_apps.h"
#include "base/numeric.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_symbols.h"
#include "graphics/oli_table.h"
#include "base/stdio_table.h"
#include "graphics/gr_stream.h"
#include "listlayout/oli_layout.h"

namespace {

constexpr int TEXT_ROOM = 256;  // formatted texts keep at most 255 characters
constexpr int PARAGRAPH_VIEWER_LEVEL = 334;
constexpr int TEXT_LINE_STYLE = 3;
constexpr int TITLE_LINE_STYLE = 5;
constexpr int VALUE_ROW_TAB_KIND = 2;
constexpr int TAB_LINE_KIND = 50;

// Room for a 255-character line in which every byte may become a five-byte raised digit.
char Table_Line_Text[TEXT_ROOM * 6 + 20];

std::string Format_Text(const char* format, va_list args)
{
    char text[TEXT_ROOM];
    if (format == nullptr || vsnprintf(text, sizeof text, format, args) < 0)
        return std::string();
    return text;
}

int Put(FILE* list, const std::string& text)
{
    return Get_ZEB_Stdio()->fprintf(list, "%s", text.c_str()) >= 0;
}

std::string With_Line_End(const std::string& text)
{
    return !text.empty() && text.back() == '\n' ? text : text + "\n";
}

// A decimal fraction loses its trailing zeros, and the point with them when all were zeros.
void Trim_Zeros(char* text)
{
    std::string out;
    size_t n = strlen(text);
    for (size_t i = 0; i < n; i++) {
        bool fraction = text[i] == '.' && i > 0 && isdigit(static_cast<unsigned char>(text[i - 1])) && i + 1 < n &&
                        isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!fraction) {
            out += text[i];
            continue;
        }
        size_t end = i + 1;
        while (end < n && isdigit(static_cast<unsigned char>(text[end])))
            end++;
        size_t last = end;
        while (last > i + 1 && text[last - 1] == '0')
            last--;
        if (last > i + 1)
            out.append(text + i, last - i);
        i = end - 1;
    }
    strcpy(text, out.c_str());
}

bool Writes_Paragraphs()
{
    return Get_GR_Viewer_Level() > PARAGRAPH_VIEWER_LEVEL;
}

void Write_As_Paragraph(FILE* list, int style, const std::string& text)
{
    Set_OLI_Para_Style(style);
    Printf_OLI(list, "%s", With_Line_End(text).c_str());
    End_OLI_Paragraph(list);
}

// Text and title lines below the paragraph viewer level: a block of one title line.
int Write_Line(FILE* list, int style, const char* title_counts, double move_cm, const std::string& text)
{
    if (list == nullptr)
        return static_cast<int>(text.size());
    if (Writes_Paragraphs()) {
        Write_As_Paragraph(list, style, text);
    } else {
        Put(list, std::string("#SHOWTABLE\n") + title_counts + " " + With_Line_End(text) + " 0 0 0 0\n");
        OLI_setYPositionCM(list, 1, move_cm);
    }
    return static_cast<int>(text.size());
}

// The bold "!!" at the right-hand column of the list.
void Print_Right_Mark(FILE* list)
{
    if (list == nullptr)
        return;
    float left = OLI_Left_Margin_CM;
    OLI_setYPositionCM(list, 1, -0.38);
    OLI_setMarginsCM(list, 1, OLI_Right_Column_CM, OLI_Right_Margin_CM);
    Print_OLI_Table_Line(list, "%s", "\xCE" "b!!");
    OLI_setMarginsCM(list, 1, left, OLI_Right_Margin_CM);
}

struct Value_Rows_State {
    int style = 7;
    int cells = 0;
    int next = -1;
    int open = 0;
    int first_at_margin = 0;
    double positions[3] = {0, 0, 0};
    FILE* list = nullptr;  // the list of the open rows, so that a new start can end them
};

Value_Rows_State Value_Rows;

bool Check_Holds(double d, const char* relation)
{
    if (relation == nullptr)
        return false;
    if (strcmp(relation, "<=") == 0 || strcmp(relation, "=<") == 0)
        return d <= 0;
    if (strcmp(relation, ">=") == 0 || strcmp(relation, "=>") == 0)
        return d >= 0;
    if (strcmp(relation, "<") == 0)
        return d < 0;
    if (strcmp(relation, ">") == 0)
        return d > 0;
    return false;
}

// The comparison "a sign b" with n decimals; sets *holds.
std::string Comparison(double a, const char* relation, double b, int decimals, bool* holds)
{
    double d = Round_To_Decimals(a - b, decimals);
    char sign = Round_To_Decimals(fabs(a - b), decimals) == 0.0 ? '=' : (d > 0 ? '>' : '<');
    char format[64];
    snprintf(format, sizeof format, "%%.%df %%c %%.%df", decimals, decimals);
    char text[512];
    snprintf(text, sizeof text, format, a, sign, b);
    *holds = Check_Holds(d, relation);
    return text;
}

std::string Padded(const std::string& text, int width)
{
    int display = MT_String_Length(text.c_str());
    return display < width ? text + std::string(static_cast<size_t>(width - display), ' ') : text;
}

std::string Param_Value(const OLI_Param_Item_Record& item, int i, int width)
{
    if (item.data == nullptr)
        return std::string(static_cast<size_t>(width > 0 ? width : 0), ' ');
    if (strcmp(item.kind, "GEW") == 0)
        return Format_OLI_Table_Bars(static_cast<const OLI_Bar_Record*>(item.data) + i, width);
    return Format_OLI_Table_Number(static_cast<const double*>(item.data)[i], item.factor, width, item.decimals,
                                   item.kind);
}

// The text line of both text-line entries: style 3, moved up 0.85 cm.
int Write_Text_Line(FILE* list, const char* format, va_list args)
{
    return Write_Line(list, TEXT_LINE_STYLE, " 0 0 1\n", -0.85, Format_Text(format, args));
}

}  // namespace

int Print_OLI_Table_Line(FILE* list, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_Text(format, args);
    va_end(args);
    strcpy(Table_Line_Text, text.c_str());
    if (Get_OLI_Zero_Trim())
        Trim_Zeros(Table_Line_Text);
    Replace_OLI_Text(Table_Line_Text, "\xFD", "\xCE/2\xCEr", sizeof Table_Line_Text);
    Replace_OLI_Text(Table_Line_Text, "\xFA", "\xCE/3\xCEr", sizeof Table_Line_Text);
    std::string line = Table_Line_Text;
    if (list == nullptr)
        return static_cast<int>(line.size());
    if (Writes_Paragraphs()) {
        Write_As_Paragraph(list, Get_OLI_Table_Line_Style(), line);
        return static_cast<int>(line.size());
    }
    bool underlined = line.find("\xCE_") != std::string::npos;
    Put(list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n " + With_Line_End(line) + (underlined ? " \n" : "") + "#END_OF_TEXT\n");
    if (underlined)
        OLI_setYPositionCM(list, 1, -0.38);
    OLI_setYPositionCM(list, 1, -0.6011333);
    return static_cast<int>(line.size());
}

int Print_OLI_Tab_Line(FILE* list, double position_cm, const char* text)
{
    if (list == nullptr)
        return 0;
    Set_OLI_Para_Style(Get_OLI_Table_Line_Style());
    Set_OLI_Para_Tabs(TAB_LINE_KIND, nullptr, &position_cm, 1);
    Printf_OLI(list, "%s", With_Line_End(text != nullptr ? text : "").c_str());
    Clear_OLI_Para_Tabs();
    End_OLI_Paragraph(list);
    return 1;
}

int Printf_OLI_Tab_Line(FILE* list, double position_cm, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_Text(format, args);
    va_end(args);
    return Print_OLI_Tab_Line(list, position_cm, text.c_str());
}

int Print_OLI_Table_Line_Check(FILE* list, const char* text, int status)
{
    Print_OLI_Table_Line(list, "%s", text != nullptr ? text : "");
    if (status == 0)
        Print_Right_Mark(list);
    return status;
}

int Print_OLI_Text_Line(FILE* list, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int status = Write_Text_Line(list, format, args);
    va_end(args);
    return status;
}

int Print_OLI_Text_Line_Forced(FILE* list, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int status = Write_Text_Line(list, format, args);
    va_end(args);
    return status;
}

int Print_OLI_Title_Line(FILE* list, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = Format_Text(format, args);
    va_end(args);
    return Write_Line(list, TITLE_LINE_STYLE, " 1 0 0\n", -0.9, text);
}

void Print_OLI_Program_Version(FILE* list, const char* program_name)
{
    char name[100];
    snprintf(name, sizeof name, "%s", program_name != nullptr ? program_name : "");
    const char* version = Read_Program_Version(name);
    std::string text;
    if (version != nullptr) {
        text = version;
    } else {
        for (char* p = name; *p != '\0'; p++)
            *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
        text = std::string(name) + " Version: ???";
    }
    if (list == nullptr || text.empty())
        return;
    float left = OLI_Left_Margin_CM;
    double at = left + OLI_Right_Column_CM + 1 - 0.13333 * static_cast<double>(text.size());
    OLI_setMarginsCM(list, 1, at, OLI_Right_Margin_CM);
    Print_OLI_Text_Line(list, "%s", text.c_str());
    OLI_setMarginsCM(list, 1, left, OLI_Right_Margin_CM);
}

char* Format_OLI_Check(const char* name, double a, const char* relation, double b, int decimals, char* out)
{
    bool holds = false;
    std::string text = Comparison(a, relation, b, decimals, &holds);
    if (!holds) {
        char format[64];
        snprintf(format, sizeof format, "%%s = %%.%df", decimals);
        char reason[512];
        snprintf(reason, sizeof reason, format, name != nullptr ? name : "", b);
        text += std::string("  \x88  ") + reason;
    }
    strcpy(out, text.c_str());
    return out;
}

int Print_OLI_Check_Line(FILE* list, const char* name, double a, const char* relation, double b, int decimals,
                         const char* middle, const char* ok_text, const char* fail_text)
{
    bool holds = false;
    std::string comparison = Comparison(a, relation, b, decimals, &holds);
    const char* bold = holds ? "" : OLI_BOLD;
    const char* verdict = holds ? ok_text : fail_text;
    Print_OLI_Table_Line(list, "%s %s%s\xCEr %s %s%s", name != nullptr ? name : "", bold, comparison.c_str(),
                         middle != nullptr ? middle : "", bold, verdict != nullptr ? verdict : "");
    if (!holds && fail_text != nullptr)
        Print_Right_Mark(list);
    return holds ? 1 : 0;
}

void Set_OLI_Value_Row_Style(int style)
{
    Value_Rows.style = style;
}

int Get_OLI_Value_Row_Style()
{
    return Value_Rows.style;
}

void Start_OLI_Value_Rows(int cells, const double* positions_cm)
{
    if (Value_Rows.open)
        End_OLI_Value_Rows(Value_Rows.list);
    if (positions_cm == nullptr)
        return;
    Set_OLI_Para_Style(Value_Rows.style);
    if (cells >= 1 && Round_To_Decimals(positions_cm[0], 2) != 0.0) {
        Set_OLI_Para_Tabs(VALUE_ROW_TAB_KIND, nullptr, positions_cm, cells);
    } else {
        if (cells < 1)
            return;
        Value_Rows.first_at_margin = 1;
        Set_OLI_Para_Tabs(VALUE_ROW_TAB_KIND, nullptr, positions_cm + 1, cells - 1);
    }
    Value_Rows.cells = cells;
    Value_Rows.next = 0;
    Value_Rows.open = 1;
}

void Start_OLI_Value_Rows_2(double x1, double x2)
{
    Value_Rows.positions[0] = x1;
    Value_Rows.positions[1] = x2;
    double positions[2] = {x1, x2};
    Start_OLI_Value_Rows(2, positions);
}

void Start_OLI_Value_Rows_3(double x1, double x2, double x3)
{
    Value_Rows.positions[0] = x1;
    Value_Rows.positions[1] = x2;
    Value_Rows.positions[2] = x3;
    double positions[3] = {x1, x2, x3};
    Start_OLI_Value_Rows(3, positions);
}

int Printf_OLI_Value_Cell(FILE* list, const char* format, ...)
{
    if (!Value_Rows.open)
        return 0;
    va_list args;
    va_start(args, format);
    std::string text = Format_Text(format, args);
    va_end(args);
    Value_Rows.list = list;
    int cell = Value_Rows.next;
    if (cell == Value_Rows.cells - 1)
        text += "\n";
    int result;
    if (cell == 0 && Value_Rows.first_at_margin)
        result = Printf_OLI(list, "%s", text.c_str());
    else
        result = Printf_OLI(list, "%s%s", "\xCEt", text.c_str());
    Value_Rows.next = (cell + 1) % Value_Rows.cells;
    return result;
}

void End_OLI_Value_Rows(FILE* list)
{
    End_OLI_Paragraph(list);
    Value_Rows.cells = 0;
    Value_Rows.next = -1;
    Value_Rows.open = 0;
    Value_Rows.first_at_margin = 0;
    Value_Rows.list = nullptr;
}

void Print_OLI_Param_Table(FILE* list, int rows, int values_per_row, const OLI_Param_Item_Record* items)
{
    if (list == nullptr || rows < 1 || values_per_row < 1 || items == nullptr)
        return;
    int name_width = 0, unit_width = 0, value_width = 0;
    for (int r = 0; r < rows; r++) {
        const OLI_Param_Item_Record& item = items[r];
        name_width = std::max(name_width, MT_String_Length(item.name));
        unit_width = std::max(unit_width, MT_String_Length(item.kind));
        for (int i = 0; i < values_per_row; i++)
            value_width = std::max(value_width, MT_String_Length(Param_Value(item, i, item.width).c_str()));
    }
    OLI_setYPositionCM(list, 1, 0.1);
    char line[128];
    snprintf(line, sizeof line, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1 %d\n", values_per_row + 1);
    std::string block = line;
    double separator = name_width + 1;
    snprintf(line, sizeof line, " %f", separator);
    block += line;
    separator = name_width + unit_width + 3;
    snprintf(line, sizeof line, " %f", separator);
    block += line;
    for (int i = 1; i < values_per_row; i++) {
        separator += value_width + 1;
        snprintf(line, sizeof line, " %f", separator);
        block += line;
    }
    block += "\n";
    for (int r = 0; r < rows; r++) {
        const OLI_Param_Item_Record& item = items[r];
        bool bars = strcmp(item.kind, "GEW") == 0;
        std::string name = bars ? std::string("\xCEu\xCE" "b") + item.name + "\xCEr\xCEu"
                                : std::string("\xCE" "b") + item.name + "\xCEr";
        std::string unit = bars ? std::string() : std::string(item.kind) + "\xCEr";
        block += " " + Padded(name, name_width) + " " + " " + Padded(unit, unit_width);
        for (int i = 0; i < values_per_row; i++)
            block += " " + Param_Value(item, i, value_width);
        if (r + 1 < rows)
            block += " \xCE{\xCEL 0 -1 -1 1.000000 1.000000 }";
        block += "\n";
    }
    block += "#END_OF_TEXT\n";
    Put(list, block);
    OLI_setYPositionCM(list, 1, -0.4);
}
