// Column values of the web components taken from the column profile, and their block headings.
#include "component/gk_column.h"
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "material/profile_check.h"

double Get_GK_Column_Corner(const Profile_Record *profile, int upper)
{
  if (profile->Rolled) return profile->R;
  if (upper ? profile->Full_Pen_O : profile->Full_Pen_U) return 0.0;
  return std::sqrt(2.0) * (upper ? profile->A_O : profile->A_U);
}

void Take_GK_Column_Values(Profile_Record *profile, GK_Column_Values *values, Material_Record *material)
{
  Check_Profile(profile, nullptr, 0, "");
  values->D_C = profile->D_W;
  values->T_W = profile->T_W;
  values->T_F = profile->T_FO;
  values->B_F = profile->B_FO;
  values->A_V = profile->A_Vz;
  values->S = Get_GK_Column_Corner(profile, 1);
  Copy_Material(&profile->Material, material);
}

int Open_GK_Block(FILE *list, int level, const char *heading, int print_at_0)
{
  if (!list) return 0;
  if (level > 1) {
    Printf_OLI(list, "%s" OLI_HEAD "%s\n", OLI_Line_Prefix, heading);
  } else if (level == 1 || print_at_0) {
    Printf_OLI(list, "%s%s:\n", OLI_Line_Prefix, heading);
    if (level == 0) return 0;
  } else {
    return 0;
  }
  Add_OLI_Para_Indent(0.3);
  return 1;
}

void Close_GK_Block(FILE *list, int opened)
{
  if (list && opened) Add_OLI_Para_Indent(-0.3);
}
