// Message helpers of the position module: fixed error boxes, a message table written as a list
// table file and shown, text copied into the output list, «...» texts and a simple list opener.
#include "frame/position_text.h"
#include "frame/start_record.h"
#include "base/filenames.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "listlayout/oli_layout.h"

#include <cstring>

namespace {
const int Copy_Piece = 200;  // source lines are copied in pieces of up to 199 characters
const unsigned long Light_Grey = 0xF0F0F0;  // 240, 240, 240 as 0x00BBGGRR

int Show_Error_Box(const char *text, int code)
{
    Show_Message_Text(text);
    return code;
}

void Copy_Lines(FILE *list, FILE *source)
{
    char piece[Copy_Piece];
    std::rewind(source);
    while (std::fgets(piece, sizeof piece, source) != nullptr)
        Get_ZEB_Stdio()->fputs(piece, list);
}

void Write_End_Of_Text(FILE *list) { Get_ZEB_Stdio()->fprintf(list, "#END_OF_TEXT\n"); }
}

void Show_Message_Text(const char *text)
{
    Init_Message();
    Fill_Message(text);
    Draw_Message();
}

int Show_Read_Error(void) { return Show_Error_Box("Lesefehler !!!", 101); }
int Show_Write_Error(void) { return Show_Error_Box("Schreibfehler !!!", 102); }
int Show_Data_Error(void) { return Show_Error_Box("Datenfehler !!!", 103); }

namespace {
// The first two list-table colours light grey, the buttons in the sheets' button colour.
void Set_Message_Table_Colours(void)
{
    OLI_Table_Colours_Record colours;
    if (!getOLITableColours(&colours))
        return;
    colours.header_background = Light_Grey;
    colours.key_background = Light_Grey;
    colours.button_colour = BUTTON_CI;
    setOLITableColours(&colours);
}
}

void Init_OLI_Table_Colours(void)
{
    static int done = 0;
    if (done)
        return;
    done = 1;
    Set_Message_Table_Colours();
}

FILE *Open_Message_Table(const char *suffix)
{
    FILE *file = Open_Component_File(suffix, "w+");
    if (file != nullptr)
        Get_ZEB_Stdio()->fprintf(file, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    return file;
}

int Add_Message_Table_Line(FILE *file, int value, const char *text)
{
    if (file != nullptr)
        Get_ZEB_Stdio()->fprintf(file, " %s\n", text ? text : "");
    return value;
}

// Ends the table, reads it back from its start and shows it in a sheet over the whole screen.
void Show_Message_Table(FILE *file)
{
    static int first = 1;
    static OLI_Table_Sheet_Params params = {};
    if (file == nullptr)
        return;
    std::fseek(file, 0, SEEK_END);
    Write_End_Of_Text(file);
    std::rewind(file);
    if (first) {
        first = 0;
        Set_Message_Table_Colours();
        params = {512, 5, 5, NPIXEL_X - 12, NPIXEL_Y - 12, (NPIXEL_X - 7) / 2, (NPIXEL_Y - 7) / 2, {0, 0, 0, 0}};
    }
    OLI_Table_Record *table = readOLITableFromFILE(file);
    OLITablePropSheet(table, "Fehlermeldungen", &params);
    deleteOLITable(table);
}

int Append_List_Text(FILE *list, FILE *source)
{
    if (list == nullptr || source == nullptr)
        return 1;
    Copy_Lines(list, source);
    Write_End_Of_Text(list);
    return 0;
}

int Append_Proof_Not_Possible(FILE *list, FILE *source)
{
    if (list == nullptr)
        return 1;
    Get_ZEB_Stdio()->fprintf(list, " \xCE" "bDer Nachweis kann nicht geführt werden ==>\xCEr\n");
    Write_End_Of_Text(list);
    if (source != nullptr) {
        Copy_Lines(list, source);
        Write_End_Of_Text(list);
    }
    return 0;
}

// A text of up to 100 characters between the cp850 guillemets 0xAE and 0xAF.
int Read_Quoted_Text(FILE *file, char *buffer)
{
    if (file == nullptr || buffer == nullptr)
        return 1;
    return std::fscanf(file, " \xAE%100[^\xAF]\xAF", buffer) == 1 ? 0 : 1;
}

int Write_Quoted_Text(FILE *file, const char *text)
{
    if (file == nullptr || text == nullptr)
        return 1;
    return Get_ZEB_Stdio()->fprintf(file, "\xAE%s\xAF\n", text) < 0 ? 1 : 0;
}

FILE *Open_OLI_List_Simple(const char *number, const char *title, int no_new_page)
{
    FILE *list = Open_Component_File(TypV_IM_Start.list_suffix, "w");
    if (list == nullptr)
        return nullptr;
    if (!no_new_page)
        Get_ZEB_Stdio()->fprintf(list, "#NEWPAGE\n");
    OLI_setFlags(list, 896);
    OLI_setLayout(list, 4115);
    Get_ZEB_Stdio()->fprintf(list, "#CONTENTS\n");
    Get_ZEB_Stdio()->fprintf(list, " POS. %s: %s\n", number ? number : "", title ? title : "");
    return list;
}
