// Input file and output list of the position, and the refresh run.
#include "app/refresh_run.h"

#include <cstdio>
#include <string>

#include "annex/nad_active.h"
#include "annex/nad_legacy.h"
#include "app/position_text.h"
#include "app/startup.h"
#include "app/typv_calc.h"
#include "app/typv_input.h"
#include "base/datafile.h"
#include "base/filenames.h"
#include "gui/zeb.h"
#include "proof/proof_driver.h"

namespace {
std::string Component_File_Name(const char *suffix)
{
    char name[START_NAME_SIZE + START_SUFFIX_SIZE];
    Make_Component_File_Name(name, suffix, sizeof name);
    return name;
}

void Restore_NAD(FILE *file)
{
    if (Read_NAD_Activ_EC2(file)) Select_NAD_By_Name(Get_NAD_EC2_Set_Name());
    else Read_NAD_Activ_Name(file);
}

void Show_Input_Read_Error()
{
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message("Die Eingabedaten können nicht gelesen werden!");
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
}

// The list of a failed run is removed: an old list would pass for the result of this run.
void Remove_Stale_List()
{
    std::remove(Component_File_Name(TypV_IM_Start.list_suffix).c_str());
    std::remove(TypV_IM_Start.plot_file_name);
}

int Fail(const char *message)
{
    std::fprintf(stderr, "typverb_im: %s\n", message);
    Remove_Stale_List();
    return TYPV_IM_REFRESH_FAILED;
}
}

int Load_TypV_IM_Input_File()
{
    FILE *file = Open_Component_File(TypV_IM_Start.input_suffix, "r");
    if (!file) {
        Reset_TypV_IM_Record(&TypV_IM_Input);
        return 1;
    }
    int result = 0;
    if (Read_TypV_IM_Input(file, &TypV_IM_Input)) {
        result = 2;
        if (!Refresh_Mode) {
            Show_Input_Read_Error();
            Reset_TypV_IM_Record_Example(&TypV_IM_Input);
        }
    } else if (Find_TypV_IM_Table_Row(Get_TypV_IM_Table_Index(TypV_IM_Input.grade_index, TypV_IM_Input.bolt_class_index),
                                      TypV_IM_Input.row.id)) {
        result = 3;
    }
    if (result != 2) Restore_NAD(file);
    std::fclose(file);
    return result;
}

int Write_TypV_IM_List()
{
    const Print_Control_Record &pc = TypV_IM_Input.print_control;
    const double space = pc.graphics ? 16.0 : 6.0;
    FILE *list = Open_OLI_List(Position_Text.number, Position_Text.title, 1, space, pc.no_numbering);
    if (!list) return 1;
    Calc_TypV_IM_Connection(&TypV_IM_Input, list);
    return Close_OLI_List(list) ? 2 : 0;
}

int Run_TypV_IM_Refresh()
{
    switch (Load_TypV_IM_Input_File()) {
    case 1: return Fail("die Eingabedatei fehlt; es wurde keine Liste geschrieben");
    case 2: return Fail("die Eingabedatei kann nicht gelesen werden; es wurde keine Liste geschrieben");
    case 3: return Fail("der Katalog der typisierten Verbindungen kann nicht gelesen werden");
    default: break;
    }
    switch (Write_TypV_IM_List()) {
    case 1: return Fail("die Ausgabeliste kann nicht angelegt werden");
    case 2: return Fail("die Ausgabeliste kann nicht geschrieben werden");
    default: break;
    }
    // The list is current; a drawing the print control asked for and that could not be written
    // leaves no plot file under its name, and the desktop is told why it is missing.
    if (Joint_Plot_File_State == JOINT_PLOT_FAILED)
        std::fprintf(stderr, "typverb_im: die Plotdatei %s kann nicht geschrieben werden\n",
                     TypV_IM_Start.plot_file_name);
    return TYPV_IM_REFRESH_DONE;
}
