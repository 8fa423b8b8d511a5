// The file-name dialog of the keyword text data files, and the readers and writers that open
// their file through it.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/filenames.h"
#include "base/oli.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "joint/keyword_file.h"
#include "render/text_codec.h"

namespace {

constexpr int NAME_SIZE = 261;          // 260 characters and the terminator
constexpr int FIELD_VISIBLE = 45;
constexpr int CHAR_WIDTH = 8;           // the fixed font of the field
constexpr int RESULT_CANCEL = 1;
constexpr int RESULT_OK = 2;
constexpr int RESULT_FIELD = 10;
constexpr int RESULT_BROWSE = 11;

char Last_Name[NAME_SIZE] = "";
char Last_Directory[NAME_SIZE] = "C:\\";
bool Centre_Known = false;
int Centre_X = 0, Centre_Y = 0;

void Copy_Name(char* to, const char* from)
{
    std::snprintf(to, NAME_SIZE, "%s", from);
}

// The field shows the remembered name padded with blanks over its visible width.
void Draw_Name_Field(int x, int y)
{
    const int w = FIELD_VISIBLE * CHAR_WIDTH;
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(x, y, x + w + 4, y + 18);
    Draw_Funny_Area_to_PS(4, x, y, x + w + 4, y + 18, 0);
    // The name's first characters, as many as the field shows, whatever bytes their UTF-8 takes.
    const std::string shown(Last_Name, static_cast<size_t>(Screen_Text_Prefix_Bytes(Last_Name, FIELD_VISIBLE)));
    Draw_Funny_Text_to_PS(x + 3, y + 14, shown.c_str(), 0, 2);
}

// The drive and folder of a chosen name: everything up to its last separator.
void Remember_Directory(const char* chosen)
{
    const char* slash = std::strrchr(chosen, '/');
    const char* backslash = std::strrchr(chosen, '\\');
    const char* last = slash > backslash ? slash : backslash;
    if (!last) return;
    const size_t n = static_cast<size_t>(last - chosen) + 1;
    std::memcpy(Last_Directory, chosen, n);
    Last_Directory[n] = '\0';
}

}  // namespace

const char* Open_File_Dialog_Title(int write)
{
    return Format_Static_String("DATEI ÖFFNEN ZUM %s", write ? "SCHREIBEN" : "LESEN");
}

void Reset_Open_File_Dialog()
{
    Last_Name[0] = '\0';
    Copy_Name(Last_Directory, "C:\\");
    Centre_Known = false;
}

FILE* Open_File_Dialog(int write, bool* cancelled)
{
    if (cancelled) *cancelled = false;
    if (!Centre_Known) {
        Centre_X = NPIXEL_X / 2;
        Centre_Y = NPIXEL_Y / 2;
        Centre_Known = true;
    }
    int x1 = Centre_X - 215, x2 = Centre_X + 215, y1 = Centre_Y - 62, y2 = Centre_Y + 61;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, Open_File_Dialog_Title(write), 8, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    const int field_x = x1 + 10, field_y = y1 + PS_TITLE_HEIGHT + 26;
    const int field_x2 = field_x + FIELD_VISIBLE * CHAR_WIDTH + 4;
    Add_Escape_Area_to_PS(field_x, field_y, field_x2, field_y + 18, 1, RESULT_FIELD);
    const int browse_x = field_x2 + 8;
    Add_Escape_Area_to_PS(browse_x, field_y - 2, browse_x + 24, field_y + 20, 1, RESULT_BROWSE);
    const int cancel = Add_Single_Button_to_PS(x1 + 10, y2 - 30, 1, RESULT_CANCEL, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Single_Button_to_PS(x2 - 42, y2 - 30, 1, RESULT_OK, 0, SYMBOLIC_OK_RASTER, 0);
    Move_Mouse_Cursor_to_Button_of_PS(cancel, 16, 10);
    Activate_Prop_Sheet();
    Draw_Funny_Text_to_PS(x1 + 10, y1 + PS_TITLE_HEIGHT + 18, "Bitte geben Sie den Dateinamen mit dem gesamten Pfad ein:", 1, 2);
    Draw_Name_Field(field_x, field_y);
    pxDrawDIB("expl_but.bmp", browse_x, field_y - 2, browse_x + 24, field_y + 20);

    // The name and folder it remembers, as it opened: a cancel leaves them so, and the next opening
    // offers the name last taken with OK, not one typed and withdrawn.
    char opened_name[NAME_SIZE], opened_directory[NAME_SIZE];
    Copy_Name(opened_name, Last_Name);
    Copy_Name(opened_directory, Last_Directory);
    bool ok = false;
    for (;;) {
        const int result = Edit_Prop_Sheet();
        if (result == RESULT_FIELD) {
            char edited[NAME_SIZE];
            std::snprintf(edited, sizeof edited, "%-*s", FIELD_VISIBLE, Last_Name);
            Set_Short_Edit_Text_Scrollmode(NAME_SIZE - 1);
            Short_Edit_Text(field_x + dx + 3, field_y + dy + 1, edited, FIELD_VISIBLE, 0);
            Copy_Name(Last_Name, edited);
            Draw_Name_Field(field_x + dx, field_y + dy);
        } else if (result == RESULT_BROWSE) {
            char chosen[NAME_SIZE];
            Copy_Name(chosen, Last_Directory);
            InitZEBGetFileNameEx("Dateiname", chosen, "alle Dateien (*.*)", NAME_SIZE, write ? 0x2004 : 0x1009);
            if (ZEBGetFileNameEx() == 0) {
                Copy_Name(Last_Name, chosen);
                Remember_Directory(chosen);
                Draw_Name_Field(field_x + dx, field_y + dy);
            }
        } else if (result == RESULT_OK) {
            ok = true;
            break;
        } else if (result == RESULT_CANCEL) {
            Copy_Name(Last_Name, opened_name);
            Copy_Name(Last_Directory, opened_directory);
            if (cancelled) *cancelled = true;
            break;
        }
    }

    FILE* file = nullptr;
    if (ok) {
        size_t n = std::strlen(Last_Name);
        while (n > 0 && Last_Name[n - 1] == ' ') Last_Name[--n] = '\0';
        file = n > 0 ? Open_File_No_Follow(Last_Name, write ? "w" : "r") : nullptr;
        // Built whole: the short static formatter would give an empty message for a long path.
        if (!file) PrintMessage(("Die Datei: " + std::string(Last_Name) + " kann nicht geöffnet werden.").c_str());
    }
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Centre_X += dx;
    Centre_Y += dy;
    Undefine_Prop_Sheet();
    return file;
}

int Read_Keyword_Block(double* values, int* rows_out, int per_row, int stride, int max_rows, char* names,
                       int name_size, char key)
{
    if (per_row < 1 || per_row > KEYWORD_MAX_PER_ROW) return 0;
    FILE* file = Open_File_Dialog(0);
    if (!file) return 1;
    const int result = Read_Keyword_Block_From(file, values, rows_out, per_row, stride, max_rows, names, name_size, key);
    std::fclose(file);
    return result;
}

int Write_Ring_Section_Template(double outer_radius, double inner_radius, double outer_cover, double inner_cover,
                                int line_reinforcement, int points)
{
    FILE* file = Open_File_Dialog(1);
    if (!file) return 0;
    Write_Ring_Section_Template_To(file, outer_radius, inner_radius, outer_cover, inner_cover, line_reinforcement,
                                   points);
    std::fclose(file);
    return 1;
}
