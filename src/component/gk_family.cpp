// Shared pieces of the basic-component record families: version line, partial-factor line,
// resistance status lines and the indentation step.
#include "component/gk_family.h"
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/stdio_table.h"
#include "material/gamma_m.h"

int Read_GK_Version(FILE *file, int current_version, int *version)
{
  if (!file || !version) return 1;
  if (fscanf(file, "%d", version) != 1) return 1;
  // A negative version is no block of ours: reading nothing and reporting success would hide it.
  if (*version < 0) return 1;
  return Check_Data_Version(*version, current_version, Data_Kind_Input) ? 0 : 1;
}

int Write_GK_Version(FILE *file, int version)
{
  return Get_ZEB_Stdio()->fprintf(file, " %d\n", version) < 0 ? 1 : 0;
}

void Print_GK_Gamma_Tail(FILE *list, int genormt)
{
  Printf_OLI(list, "%s\n", genormt ? "  (genormt)" : "  (benutzerdefiniert)");
}

void Print_GK_Gamma_Line(FILE *list, const char *name, double gamma, int genormt)
{
  Printf_OLI(list, "%sSicherheitsbeiwert:  " SYM_GAMMA OLI_SUB "%s" OLI_RST " = %.2lf", OLI_Line_Prefix, name, gamma);
  Print_GK_Gamma_Tail(list, genormt);
}

int Print_GK_Resistance_Status(FILE *list, double resistance)
{
  if (resistance < -0.001) {
    if (list) Printf_OLI(list, "%s" OLI_HEAD "Widerstand < 0 %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    return 1;
  }
  if (resistance < 0.001) {
    if (list) Printf_OLI(list, "%s" OLI_HEAD "Widerstand = 0 %s\n", OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
    return 1;
  }
  return 0;
}

void Get_GK_Gamma_Array(double gamma[9])
{
  for (int i = 0; i < 9; ++i) gamma[i] = 0.0;
  Get_Gamma_M_Array(0, gamma);
}

void Step_GK_Indent(FILE *list, double step)
{
  if (list) Add_OLI_Para_Indent(step);
}
