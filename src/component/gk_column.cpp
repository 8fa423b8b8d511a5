// Column values of the web components taken from the column profile, and their block headings.
#include "component/gk_column.h"
#include <cmath>
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/column_web_routines.h"
#include "component/gk_family.h"
#include "material/plate.h"
#include "material/profile_check.h"

// Helpers shared by the web components: some copy geometry, material and partial factors from a
// column profile into the caller's fields, others initialise, check and print the stiffener and
// web plate records. Take_GK_Column_Values evaluates the profile before reading it and gets the
// corner from Get_GK_Column_Corner. The result of Open_GK_Block must go to Close_GK_Block, so that
// the paragraph indent drops only if it was raised.
double Get_GK_Column_Corner(const Profile_Record *profile, int upper)
{
  if (profile->Rolled) return profile->R;
  if (upper ? profile->Full_Pen_O : profile->Full_Pen_U) return 0.0;
  // Leg of a fillet weld from its throat: a = 5 mm gives s = 7.07 mm.
  return std::sqrt(2.0) * (upper ? profile->A_O : profile->A_U);
}

void Take_GK_Gammas(int genormt, double *gamma_M0, double *gamma_M1, double *gamma_M2)
{
  // With the flag off, the caller's own factors stay untouched.
  if (!genormt) return;
  double gamma[9];
  Get_GK_Gamma_Array(gamma);
  *gamma_M0 = gamma[0];
  if (gamma_M1) *gamma_M1 = gamma[1];
  if (gamma_M2) *gamma_M2 = gamma[2];
}

void Take_GK_Column_Values(Profile_Record *profile, GK_Column_Values *values, Material_Record *material)
{
  Check_Profile_Kept(profile);
  values->D_C = profile->D_W;
  values->T_W = profile->T_W;
  values->T_F = profile->T_FO;
  values->B_F = profile->B_FO;
  values->A_V = profile->A_Vz;
  // The 1 picks the upper corner, matching the upper flange values T_FO and B_FO above.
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
    // At level 0 the heading stands alone without indent, so 0 keeps Close_GK_Block from lowering
    // it.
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

int Init_GK_Column_Parts(Material_Record *material, Plate_Record *stiffener, Plate_Record *web_plate, Profile_Record *profile)
{
  Init_Material(material);
  Init_Plate(stiffener);
  Init_Plate(web_plate);
  const int result = Init_Profile(profile);
  // Set after Init_Profile, so that the initialisation cannot overwrite it.
  profile->Kind = 1;
  return result;
}

int Check_GK_Web_Plates(int n_s, Plate_Record *web_plate, double a_s, double t_wc, double d_c, const Material_Record *column,
                        double b_eff_t, double b_eff_c, FILE *list, int show, int extra)
{
  if (n_s <= 0) return 0;
  int err = Check_Plate(web_plate, list, show, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH, "Stegblech: ");
  // Runs even when the plate check has failed, so err collects either failure.
  if (Check_Web_Plate(web_plate, a_s, t_wc, d_c, column, b_eff_t, b_eff_c, 0.0, 0, list, show, extra)) err = 1;
  return err;
}

int Check_GK_Stiffeners(int on, Plate_Record *stiffener, FILE *list, int show)
{
  if (!on) return 0;
  return Check_Plate(stiffener, list, show, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_MATERIAL, "Stegsteifen: ") ? 1 : 0;
}

void Print_GK_Web_Plates(int n_s, const Plate_Record *web_plate, double a_s, const char *weld_text, FILE *list, int option)
{
  if (n_s <= 0) return;
  Printf_OLI(list, "%sVerstärkung des Stützenstegs durch %d Stegblech(e):\n", OLI_Line_Prefix, n_s);
  Add_OLI_Para_Indent(0.3);
  Print_Plate(web_plate, list, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH, option, "s");
  // Throats up to 0.1 mm count as no weld and print no line.
  if (a_s > 0.1) Printf_OLI(list, "%s%s a" OLI_SUB "s" OLI_RST " = %.1lf mm\n", OLI_Line_Prefix, weld_text, a_s);
  Add_OLI_Para_Indent(-0.3);
}
