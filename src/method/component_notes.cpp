// One-line notes of the basic-component selection and the headings of a component's flange blocks.
#include "method/component_notes.h"

#include "base/oli.h"
#include "base/oli_marks.h"

void Print_GK_Needed_Note(FILE* list, int number)
{
    if (!list) return;
    Printf_OLI(list, "%sGrundkomponente %d muss zur Bestimmung der effektiven Breiten ebenfalls berechnet werden %s\n",
               OLI_Line_Prefix, number, Get_OLI_Mark_Blue_Alert());
}

void Print_GK_Not_Required_Note(FILE* list)
{
    if (!list) return;
    Printf_OLI(list, "%sDie Berechnung der Grundkomponente ist nicht erforderlich %s\n", OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
}


void Print_Lower_Overhang_Caption(FILE* list, int level)
{
    if (!list) return;
    if (level >= 1) Add_OLI_Para_Space(0.3);
    Printf_OLI(list, "%s%sSchraubenreihe im unteren Stirnblechüberstand:\n", OLI_Line_Prefix, level >= 1 ? "╬H" : "");
}

void Print_Flange_Block_Heading(FILE* list, Flange_Block flange)
{
    if (!list) return;
    Add_OLI_Para_Space(0.3);
    Printf_OLI(list, "%s╬HTragfähigkeit des %s Trägerflanschs:\n", OLI_Line_Prefix,
               flange == FLANGE_LOWER ? "unteren" : "oberen");
}
