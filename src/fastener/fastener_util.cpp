// Shared services of the fastener and weld code: German-annex switch, quiet-aware message boxes
// and the utilisation rule.
#include "fastener/fastener_util.h"
#include <cmath>
#include <cstdarg>
#include "annex/nad_active.h"
#include "annex/nad_ec3.h"
#include "base/datafile.h"
#include "base/numeric.h"
#include "gui/zeb.h"
#include "material/plate.h"

// Supplies the input ranges for fastener data and independent helpers that can be called in any
// order. The length and strength ranges are references to those of plates and materials, so they
// hold no copy of their own.
const Value_Range &Fastener_Length_Range = Plate_Size_Range;
const Value_Range Fastener_Area_Range = {0.0, HUGE_VAL, 0, "mm²"};
const Value_Range &Fastener_Strength_Range = Material_Strength_Range;
const Value_Range Fastener_Percent_Range = {0.0, HUGE_VAL, 0, "%"};

int Write_Packing_Plate(FILE *file, double t_p)
{
  Plate_Record packing;
  Init_Plate(&packing);
  packing.T = t_p;
  return Write_Plate(file, &packing);
}

int Read_Packing_Plate(FILE *file, double *t_p)
{
  Plate_Record packing;
  Init_Plate(&packing);
  // A failed read returns before the assignment, so *t_p keeps the caller's value.
  if (Read_Plate(file, &packing)) return 1;
  *t_p = packing.T;
  return 0;
}

int Is_NA_DE_Active()
{
  const NAD_EC3_Record *block = Get_NAD_EC3();
  return block != nullptr && block->option != 0;
}

int Use_Message_Boxes(int messages) { return messages && !Refresh_Mode; }

void Show_Fastener_Message(int messages, const char *format, ...)
{
  // Tested before the text is built, so a suppressed message costs no formatting. A shown text is
  // cut after 999 characters.
  if (!Use_Message_Boxes(messages)) return;
  char text[1000];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  PrintMessage(text);
}

double Rate_Utilisation(double E, double R, double *U_max)
{
  // With E and R both 0 the division gives NaN, which then counts as 1000.
  double U = E / R;
  // An undeterminable utilisation (NaN from missing input) must fail, never pass unnoticed.
  if (std::isnan(U)) U = 1000.0;
  U = Round_Utilisation(U);
  if (U_max != nullptr && U > *U_max) *U_max = U;
  return U;
}
