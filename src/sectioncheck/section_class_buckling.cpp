// Plate and shear buckling classes: the class of a profile or its web against the class the
// verification procedure allows, and the web slenderness against 72 epsilon / eta (EN 1993-1-5 5.1(2)).
#include "sectioncheck/section_class_buckling.h"

#include "annex/nad_active.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "sectioncheck/classify.h"
#include "sectioncheck/section_class.h"

namespace {

int Allowed_Class(int procedure) { return procedure == 0 ? 3 : 2; }

void Print_Procedure(FILE* list, int level, int procedure)
{
  if (!list || level <= 1) return;
  Printf_OLI(list, "%s", OLI_Line_Prefix);
  Printf_OLI(list, "Nachweisverfahren '%s' " SYM_ARROW " zul. Q-Klasse %d",
             procedure == 0 ? "Elastisch-Elastisch" : "Elastisch-Plastisch", Allowed_Class(procedure));
  Printf_OLI(list, "\n");
}

// The class line of both plate-buckling checks; 1 when a detailed proof is needed.
int Judge_Class(FILE* list, const char* line, int cls, int allowed, bool endangered)
{
  if (list) {
    Printf_OLI(list, line, OLI_Line_Prefix, cls);
    if (endangered) {
      Printf_OLI(list, " %s" OLI_HEAD ">" OLI_RST "%s ", Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
      Printf_OLI(list, "%d", allowed);
      Printf_OLI(list, "  " SYM_ARROW "  genauer Nachweis erforderlich %s", Get_OLI_Mark_Red_Alert());
    } else {
      Printf_OLI(list, " " SYM_LE " ");
      Printf_OLI(list, "%d", allowed);
      Printf_OLI(list, "  %s", Get_OLI_Mark_Ok());
    }
    Printf_OLI(list, "\n");
  }
  return endangered ? 1 : 0;
}

}  // namespace

int Check_Plate_Buckling_Class(const Profile_Record* p, int procedure, double N, double M_y, double M_z,
                               double gamma_M0, FILE* list, int level)
{
  if (procedure < 0 || !p || p->Kind == 2) return 0;
  const int allowed = Allowed_Class(procedure);
  Print_Procedure(list, level, procedure);
  const int cls = Calc_Section_Class(p, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, nullptr, 0, nullptr, nullptr,
                                     level, "");
  // A section that cannot be classified (unknown shape, -1) cannot be shown to be safe.
  return Judge_Class(list, "%sPlattenbeulen: Q-Klasse des Profils %d", cls, allowed, cls > allowed || cls < 0);
}

int Check_Web_Plate_Buckling_Class(const Profile_Record* p, int procedure, double N, double M_y, double M_z,
                                   double gamma_M0, FILE* list, int level)
{
  if (procedure < 0 || !p) return 0;
  const int allowed = Allowed_Class(procedure);
  Print_Procedure(list, level, procedure);
  int web = 0;
  const int cls = Calc_Section_Class(p, N, M_y, M_z, gamma_M0, 1, 0, nullptr, nullptr, &web, 0, nullptr, nullptr,
                                     level, "");
  if (cls == -1) web = -1;
  return Judge_Class(list, "%sPlattenbeulen: Q-Klasse des Stegblechs %d", web, allowed, web > allowed || web < 0);
}

int Check_Web_Shear_Buckling(double h_p, double t_p, double f_y, double E, FILE* list, int level)
{
  const NAD_EC3_Record* nad = Get_NAD_EC3();
  const double eta = nad && nad->ec3_8.eta > 0.0 ? nad->ec3_8.eta : 1.0;
  const double eps = static_cast<double>(Calc_Epsilon_235(f_y, E, nullptr));
  const double limit = 72.0 * eps / eta;
  const double ratio = h_p / t_p;
  const bool endangered = ratio > limit + 0.001;
  if (list) {
    Printf_OLI(list, "%sSchubbeulen: ", OLI_Line_Prefix);
    const Printed_Check c = Get_Printed_Check_LE(ratio, 2, limit, 2, endangered);
    Printf_OLI(list, "h" OLI_SUB "p" OLI_RST "/t" OLI_SUB "p" OLI_RST " = %.*lf", c.a_decimals, ratio);
    if (endangered) Printf_OLI(list, " %s" OLI_HEAD "%s" OLI_RST "%s ", Get_OLI_Colour_Red(), c.sign, Get_OLI_Colour_Reset());
    else Printf_OLI(list, " %s ", c.sign);
    Printf_OLI(list, "72%s" SYM_EPS "/" SYM_ETA_PROOF " = %.*lf", OLI_Times_Sign, c.b_decimals, limit);
    if (level > 1) Printf_OLI(list, ",  h" OLI_SUB "p" OLI_RST " = %.1lf mm,  t" OLI_SUB "p" OLI_RST " = %.1lf mm", h_p, t_p);
    if (endangered) Printf_OLI(list, "  " SYM_ARROW "  genauer Nachweis erforderlich %s", Get_OLI_Mark_Red_Alert());
    else Printf_OLI(list, "  %s", Get_OLI_Mark_Ok());
    Printf_OLI(list, "\n");
  }
  return endangered ? 1 : 0;
}
