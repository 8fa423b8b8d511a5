// Shared services of the fastener and weld code: German-annex switch, quiet-aware message boxes,
// block indent of the output list and the utilisation rule.
#include "fastener/fastener_util.h"
#include <cmath>
#include <cstdarg>
#include "annex/nad_active.h"
#include "annex/nad_ec3.h"
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "gui/zeb.h"

int Is_NA_DE_Active()
{
  const NAD_EC3_Record *block = Get_NAD_EC3();
  return block != nullptr && block->option != 0;
}

void Show_Fastener_Message(int messages, const char *format, ...)
{
  if (!messages || Refresh_Mode) return;
  char text[1000];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage(text);
}

void Shift_OLI_Indent(int steps)
{
  Set_OLI_Para_Indent(Get_OLI_Para_Indent() + 0.3 * steps);
}

double Rate_Utilisation(double E, double R, double *U_max)
{
  double U = E / R;
  // An undeterminable utilisation (NaN from missing input) must fail, never pass unnoticed.
  if (std::isnan(U)) U = 1000.0;
  if (U > 1.0 && U < 1.001) U = 1.0;
  if (U_max != nullptr && U > *U_max) *U_max = U;
  return U;
}

const char *Get_Utilisation_Mark(double U)
{
  return U > 1.0 ? Get_OLI_Mark_Not_Ok() : Get_OLI_Mark_Ok();
}
