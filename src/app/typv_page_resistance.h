// The resistance register page of the typed IM connection sheet, its table of resistances and
// rotational stiffness, and the same table in a small modal sheet.
#pragma once

#include "app/typv_input.h"

// The table from (x, *y): per load combination when loads were given, else the chosen row's
// resistances; *y ends below it. The popup layout leaves out the choice columns.
void Draw_TypV_IM_Resistance_Table(const TypV_IM_Record* record, int area, int x, int* y, int pitch, int popup);
// "Tragfähigkeiten der gewählten Konfiguration": runs until it is closed.
void Show_TypV_IM_Resistance_Popup(const TypV_IM_Record* record);
// The converted values of the table's last build with loads (number, S_j in MNm/rad, M_c,Rd,
// M_j,Rd in kNm, N_jt,Rd, N_jc,Rd, V_j,Rd in kN, utilisation), one entry per combination; null
// before such a build.
enum { RESISTANCE_NUMBER, RESISTANCE_S_J, RESISTANCE_M_C, RESISTANCE_M_J, RESISTANCE_N_JT, RESISTANCE_N_JC,
       RESISTANCE_V_J, RESISTANCE_U, RESISTANCE_ARRAYS };
const double* Get_TypV_IM_Resistance_Values(int array);
