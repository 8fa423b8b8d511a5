// Desktop tool starters: the wait box, the component selection tool and its answer file, the plan
// editor and the picture viewer. The tools are separate programs found in the desktop's program
// directory EXEC; they get their data through arguments and files only.
#include "widgets/desktop_tools.h"
#include "base/text_time.h"
#include "base/filenames.h"
#include "gui/mouse_keys.h"
#include "gui/prop_sheet.h"
#include "widgets/px_outline.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "render/file_names.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

namespace {

ZEB_Component_Record Component = {};
int Picture_Viewer_Id = -1;  // process id of the picture viewer started last

// Wait box geometry around the screen centre.
const int Wait_Box_Half_Width = 130;
const int Wait_Box_Half_Height = 30;
const int Wait_Caption_Rise = 10;
const int Wait_Squares = 10;
const int Wait_Square_Size = 15;
const int Wait_Square_First_X = -110;
const int Wait_Square_Step = 23;
const int Wait_Open_Tries = 30;
const int Wait_Open_Sleep_Ms = 100;
const int Wait_Step_Sleep_Ms = 120;
const int Busy_Cursor = 6;
const int Arrow_Cursor = 0;

const char Select_Title[] = "ZEB - Bauteilauswahl";
const int Select_Title_Length = 20;
const char Select_Caption[] = "Bitte wählen Sie ein Bauteil aus";
const int Select_Caption_Length = 32;
const char Plan_Title[] = "ZEB - Planbearbeitung";
const int Plan_Title_Length = 21;
const char Plan_Caption[] = "Warte auf Ende des Planerstellungsmoduls";
const int Plan_Caption_Length = 40;

void Message_Box(const char *title, const char *const *lines)
{
    Init_Message();
    if (title != nullptr)
        Set_Message_Title(title);
    for (const char *const *line = lines; *line != nullptr; ++line)
        Fill_Message(*line);
    Draw_Message();
}

// "Das ZEB-Werkzeug - NAME - ist nicht installiert!" for a tool that cannot be started (NAME:
// the program's file name without its folder and ".exe").
void Tell_Tool_Missing(const char *program)
{
    std::string name = program != nullptr ? program : "";
    const std::size_t slash = name.find_last_of("/\\");
    if (slash != std::string::npos)
        name.erase(0, slash + 1);
    if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0)
        name.resize(name.size() - 4);
    const std::string middle = "- " + name + " -";
    const char *lines[] = {"Das ZEB-Werkzeug", middle.c_str(), "ist nicht installiert!", nullptr};
    Message_Box("Installationsproblem", lines);
}

void Draw_Wait_Square(int cx, int cy, int index, int fill, int frame)
{
    const int x = cx + Wait_Square_First_X + index * Wait_Square_Step;
    const int y = cy;
    Draw_Framed_Box(x, y, x + Wait_Square_Size - 1, y + Wait_Square_Size - 1, fill, frame);
}

// A «...» text of the answer into a field: kept as it was when the text does not open with «.
// A text of up to 255 bytes is cut to the field's size - 1 bytes.
void Read_Answer_Text(FILE *file, char *field, int size)
{
    char text[QUOTED_TEXT_MAX + 1];
    const int n = Scan_Quoted_Text(file, text);
    if (n < 0)
        return;
    const int kept = n < size ? n : size - 1;
    std::memcpy(field, text, static_cast<size_t>(kept));
    field[kept] = '\0';
}

} // namespace

int Tool_Window_Open(const char *title, int title_length, const char *first_line, const char *second_line)
{
    if (!FindZEBWindow(title, UTF8_Prefix_Bytes(title, title_length)))
        return 0;
    const char *lines[] = {first_line, second_line, "das Fenster und versuchen es erneut.", nullptr};
    Message_Box(nullptr, lines);
    return 1;
}

int Run_Tool_And_Wait(const char *const *arguments, const char *caption, int caption_length, int caption_x,
                      const char *title, int title_length)
{
    std::fflush(nullptr);
    if (ZEBSpawnv(1, arguments[0], arguments) < 0) {
        // Said as the picture viewer says it, so that the command does not end without a word.
        Tell_Tool_Missing(arguments[0]);
        return 0;
    }
    Wait_For_Tool_Window(caption, caption_length, caption_x, title, title_length);
    return 1;
}

int Find_Program_File(const char *path)
{
    if (path == nullptr || *path == '\0')
        return 0;
    std::string name = Join_Path("", path);
    if (!Find_File_Case_Insensitive(name).empty())
        return 1;
    if (name.size() > 4 && strcasecmp(name.c_str() + name.size() - 4, ".exe") == 0) {
        name.resize(name.size() - 4);
        return Find_File_Case_Insensitive(name).empty() ? 0 : 1;
    }
    return 0;
}

int UTF8_Prefix_Bytes(const char *text, int count)
{
    if (text == nullptr)
        return 0;
    int bytes = 0;
    for (int chars = 0; text[bytes] != '\0' && chars < count; ++chars) {
        ++bytes;
        while ((static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    return bytes;
}

void Wait_For_Tool_Window(const char *caption, int caption_length, int caption_x, const char *title,
                          int title_length)
{
    const int cx = NPIXEL_X / 2;
    const int cy = NPIXEL_Y / 2;
    const int x1 = cx - Wait_Box_Half_Width, x2 = cx + Wait_Box_Half_Width;
    const int y1 = cy - Wait_Box_Half_Height, y2 = cy + Wait_Box_Half_Height;
    const int white = Nearest_RGB_Color(255, 255, 255);
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int blue = Nearest_RGB_Color(0, 128, 255);

    Save_Screen_Rectangle(x1, y1, x2, y2);
    Draw_Framed_Box(x1, y1, x2, y2, white, black);

    const int caption_bytes = UTF8_Prefix_Bytes(caption, caption_length);
    Pop_RFont(ZEB_FONT_NORMAL);
    pxText(cx + caption_x, cy - Wait_Caption_Rise, caption, caption_bytes);
    pxText(cx + caption_x + 1, cy - Wait_Caption_Rise, caption, caption_bytes);  // bold by a second pass
    Push_RFont();

    for (int i = 0; i < Wait_Squares; ++i)
        Draw_Wait_Square(cx, cy, i, white, blue);
    setMouseCursor(Busy_Cursor);

    const int title_bytes = UTF8_Prefix_Bytes(title, title_length);
    for (int tries = 0; tries < Wait_Open_Tries && !FindZEBWindow(title, title_bytes); ++tries)
        ZEBSleep(Wait_Open_Sleep_Ms);

    int current = 0;
    while (FindZEBWindow(title, title_bytes)) {
        Draw_Wait_Square(cx, cy, current, white, blue);
        current = (current + 1) % Wait_Squares;
        Draw_Wait_Square(cx, cy, current, blue, black);
        pxFlsh();
        ZEBSleep(Wait_Step_Sleep_Ms);
    }

    setMouseCursor(Arrow_Cursor);
    Restore_Screen_Rectangle(x1, y1, x2, y2);
}

void Read_ZEB_Component_Answer(FILE *file, ZEB_Component_Record *record)
{
    if (file == nullptr || record == nullptr)
        return;
    record->archive_flag = 0;
    record->archive_path[0] = '\0';
    if (std::fscanf(file, "%d%d", &record->first_number, &record->second_number) != 2) {
        // Whatever was not read keeps its value; the texts below then find no opening mark.
    }
    Read_Answer_Text(file, record->name, ZEB_COMPONENT_TEXT_SIZE);
    Read_Answer_Text(file, record->text2, ZEB_COMPONENT_TEXT_SIZE);
    Read_Answer_Text(file, record->last_action, ZEB_COMPONENT_TEXT_SIZE);
    Read_Answer_Text(file, record->file_base_path, ZEB_COMPONENT_PATH_SIZE);
    Read_Answer_Text(file, record->text5, ZEB_COMPONENT_TEXT_SIZE);
    Read_Answer_Text(file, record->text6, ZEB_COMPONENT_TEXT_SIZE);
    int flag = 0;
    if (std::fscanf(file, "%d", &flag) == 1) {
        record->archive_flag = flag;
        if (flag != 0)
            Read_Answer_Text(file, record->archive_path, ZEB_COMPONENT_PATH_SIZE);
    }
}

ZEB_Component_Record *Select_ZEB_Component(int mode)
{
    if (Tool_Window_Open(Select_Title, Select_Title_Length, "Das ZEB-Werkzeug zur Auswahl von Bauteilen",
                         "ist bereits aktiv. Bitte schließen Sie"))
        return nullptr;
    const char *exec = ZEBGetEnv("EXEC");
    if (exec == nullptr)
        return nullptr;
    const std::string program = Join_Path(exec, "Objpick.exe");
    const std::string mode_text = std::to_string(mode);

    // An answer left by an earlier run would be read as this selection's when the tool does not
    // start or is cancelled: it goes before the start.
    const char *temp = ZEBGetEnv("TEMP");
    std::string answer;
    if (temp != nullptr) {
        answer = Join_Path(temp, "Objpick.tmp");
        std::remove(answer.c_str());
    }

    const char *arguments[] = {program.c_str(), mode_text.c_str(), nullptr};
    if (!Run_Tool_And_Wait(arguments, Select_Caption, Select_Caption_Length, TOOL_CAPTION_X_SELECT, Select_Title,
                           Select_Title_Length))
        return nullptr;

    if (temp == nullptr)
        return nullptr;
    FILE *file = Open_Regular_File(answer.c_str());
    if (file == nullptr)
        return nullptr;
    Read_ZEB_Component_Answer(file, &Component);
    std::fclose(file);
    std::remove(answer.c_str());
    return &Component;
}

int Run_Plan_Editor(const char *file, const char *option)
{
    if (Tool_Window_Open(Plan_Title, Plan_Title_Length, "Das ZEB-Werkzeug zur Planbearbeitung",
                         "ist bereits aktiv. Bitte schließen Sie"))
        return 0;
    const char *exec = ZEBGetEnv("EXEC");
    if (exec == nullptr)
        return 0;
    const std::string program = Join_Path(exec, "Drawshow.exe");
    const char *arguments[] = {program.c_str(), file != nullptr ? file : "", option, nullptr};
    return Run_Tool_And_Wait(arguments, Plan_Caption, Plan_Caption_Length, TOOL_CAPTION_X_PLAN, Plan_Title,
                             Plan_Title_Length);
}

int Start_Plan_Editor(const char *file)
{
    return Run_Plan_Editor(file, nullptr);
}

int Show_Picture_Viewer(const char *file)
{
    int status = 0;
    if (Picture_Viewer_Id >= 0 && CheckZEBProcess(Picture_Viewer_Id, &status) != 1) {
        ShowZEBProcessWindow(Picture_Viewer_Id, 4);
        return 1;
    }
    const char *exec = ZEBGetEnv("EXEC");
    if (exec == nullptr) {
        const char *lines[] = {"Das EXEC-Verzeichnis", "ist nicht ermittelbar!", nullptr};
        Message_Box("Installationsfehler", lines);
        return 0;
    }
    const std::string program = Join_Path(exec, "PICSHOW.EXE");
    if (!Find_Program_File(program.c_str())) {
        Tell_Tool_Missing(program.c_str());
        return 0;
    }
    const char *arguments[] = {program.c_str(), file != nullptr ? file : "", nullptr};
    Picture_Viewer_Id = ZEBSpawnv(2, program.c_str(), arguments);
    return Picture_Viewer_Id >= 0 ? 1 : 0;
}

namespace {
// The picture sheet's button face: the letters "OK" in 5 x 7 pixels each, 2 apart, in the middle
// of the library's 32 x 21 button (from x 10, y 7), drawn in black.
struct Ok_Glyph_Face {
    unsigned char rows[21 * 4] = {};
    Face_Raster_Record face{32, 21, 4, rows};
    Ok_Glyph_Face()
    {
        static const char *const glyph[7] = {".###. #...#", "#...# #..#.", "#...# #.#..", "#...# ##...",
                                             "#...# #.#..", "#...# #..#.", ".###. #...#"};
        for (int y = 0; y < 7; ++y)
            for (int i = 0; glyph[y][i] != '\0'; ++i)
                if (glyph[y][i] == '#') {
                    const int x = 10 + (i < 5 ? i : i + 1);  // the blank stands for a 2-px gap
                    rows[(7 + y) * 4 + x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
                }
    }
};
} // namespace

void Show_Picture_Sheet(const char *title, const char *picture, int width, int height)
{
    static const Ok_Glyph_Face ok_glyph;
    const int buffer = pxBuff(-1);
    const int x = NPIXEL_X / 2 - (width + 4) / 2, y = NPIXEL_Y / 2 - (height + 66) / 2;
    Define_Prop_Sheet(x, y, x + width + 3, y + height + 65, 1, 1, title, 1, 1);
    // The face is 32 x 21: its centre lies 15 and 10 pixels from the corner, and the pointer
    // goes 10 right and 5 down of the corner.
    const int ok = Add_Single_Button_to_PS(NPIXEL_X / 2 - 18, y + height + 37, 1, 1, 0, &ok_glyph.face, 0);
    // Only a click closes the picture: Enter does not, the pointer is put on the button instead.
    Change_Action_State_PS(ok, 0);
    Reset_Button_Frame(ok);
    Move_Mouse_Cursor_to_Button_of_PS(ok, -5, -5);
    Activate_Prop_Sheet();  // draws the sheet: the picture goes on it afterwards
    pxDrawDIB(picture, x + 2, y + 32, x + width + 1, y + height + 31);
    pxBuff(buffer);
    for (int r = Edit_Prop_Sheet(); r != 1 && r != 0; r = Edit_Prop_Sheet()) {
    }
    Undefine_Prop_Sheet();
}
