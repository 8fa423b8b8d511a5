// Plate record: init, geometric and material checks, copy, compare, the text block
// (version 0, followed by the material block) and the printed plate line.
#include "material/plate.h"

#include <cmath>
#include <cstring>

#include "base/datafile.h"
#include "base/readers.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "material/record_copy.h"

namespace {

// Write_Plate puts this number at the head of the block and Read_Plate checks it before the sizes,
// so a change to the field layout concerns both.
constexpr int PLATE_VERSION = 0;
constexpr double MIN_DIMENSION = 1.0;   // mm

// One geometric check: value below 1 mm gives a red list line and a message box.
int Check_Dimension(double value, const char* what, const char* symbol, FILE* list, int show,
                    const char* prefix) {
  // Exactly 1.0 mm passes; a NaN fails this comparison and is therefore reported as an error.
  if (value >= MIN_DIMENSION) return 0;
  const Printed_Check c = Get_Printed_Check_GE(value, 1, MIN_DIMENSION, 0, true);
  if (list != nullptr)
    Printf_OLI(list, "%s%s%s %s = %.*lf mm %s %.*lf mm  %s\n", OLI_Line_Prefix, prefix, what, symbol,
               c.a_decimals, value, c.sign, c.b_decimals, MIN_DIMENSION, Get_OLI_Mark_Not_Ok());
  if (show) {
    char box[512];
    snprintf(box, sizeof box, "%s%s %s = %.*lf mm %s %.*lf mm", prefix, what, symbol, c.a_decimals, value, c.sign,
             c.b_decimals, MIN_DIMENSION);
    PrintMessage(box);
  }
  return 1;
}

// The format must take two strings and a double: separator, index, value. Clearing the caller's
// flag puts the comma only between sizes that are really printed.
void Print_Dimension(FILE* list, bool* first, const char* format, const char* index, double value) {
  Printf_OLI(list, format, *first ? "" : ",  ", index, value);
  *first = false;
}

}  // namespace

int Init_Plate(Plate_Record* p) {
  if (p == nullptr) return 0;
  Init_Material(&p->Material);
  p->T = p->B = p->L = 0.0;
  return 0;
}

// Results are joined with |= and not ||, so each selected check runs and reports even after an
// earlier one has failed.
int Check_Plate(Plate_Record* p, FILE* list, int show, int flags, const char* prefix) {
  if (p == nullptr) return 0;
  if (prefix == nullptr) prefix = "";
  int error = 0;
  if (flags & PLATE_CHECK_THICKNESS) error |= Check_Dimension(p->T, "Blechdicke", "t", list, show, prefix);
  if (flags & PLATE_CHECK_LENGTH) error |= Check_Dimension(p->L, "Blechlänge", "l", list, show, prefix);
  if (flags & PLATE_CHECK_WIDTH) error |= Check_Dimension(p->B, "Blechbreite", "b", list, show, prefix);
  // Without the flag the material check still runs, but with no list or box, and its result does
  // not count in the return value.
  if (flags & PLATE_CHECK_MATERIAL)
    error |= Check_Material(&p->Material, p->T, list, show, prefix);
  else
    Check_Material(&p->Material, p->T, nullptr, 0, prefix);
  return error;
}

int Copy_Plate(const Plate_Record* src, Plate_Record* dst) { return Copy_Record(src, dst, Init_Plate); }

int Is_Plate_Equal(const Plate_Record* a, const Plate_Record* b) {
  // Two null records also count as unequal.
  if (a == nullptr || b == nullptr) return 0;
  return Near_Value(a->T, b->T) && Near_Value(a->B, b->B) && Near_Value(a->L, b->L) &&
                 Is_Material_Equal(&a->Material, &b->Material)
             ? 1
             : 0;
}

// Read_Plate expects the same order T, B, L. The %lf format keeps six decimals, so 12.3456789 is
// stored as 12.345679.
int Write_Plate(FILE* file, const Plate_Record* p) {
  if (file == nullptr || p == nullptr) return 1;
  ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
  if (io->fprintf(file, " %d\n", PLATE_VERSION) < 0) return 1;
  if (io->fprintf(file, " %lf %lf %lf\n", p->T, p->B, p->L) < 0) return 1;
  return Write_Material(file, &p->Material);
}

const Value_Range Plate_Size_Range = {0.0, HUGE_VAL, 0, "mm"};

int Read_Plate(FILE* file, Plate_Record* p) {
  if (file == nullptr || p == nullptr) return 1;
  int version = 0;
  // The version is tested before any size is read, so a rejected version leaves the record
  // untouched; a failure further down leaves the fields read so far overwritten.
  if (Read_Int_Token_Named(file, &version, "Version des Blechs") ||
      !Check_Block_Version(file, version, PLATE_VERSION, Data_Kind_Input, "des Blechs"))
    return 1;
  if (Read_Double_Token_Field(file, &p->T, "Blech: Dicke t", Plate_Size_Range) ||
      Read_Double_Token_Field(file, &p->B, "Blech: Breite b", Plate_Size_Range) ||
      Read_Double_Token_Field(file, &p->L, "Blech: Länge l", Plate_Size_Range))
    return 1;
  if (Read_Material(file, &p->Material) != 0) return 1;
  // The thickness passed is 0, not p->T, and the result is dropped, so a failed check here does
  // not fail the read.
  Check_Material(&p->Material, 0.0, nullptr, 0, nullptr);
  return 0;
}

int Print_Plate(const Plate_Record* p, FILE* list, int flags, int with_values, const char* index) {
  if (p == nullptr || list == nullptr || flags == 0) return 0;
  if (index == nullptr) index = "";
  Printf_OLI(list, "%s", OLI_Line_Prefix);
  bool first = true;
  // The letter r is no hex digit, so the escape \xCE ends before it; a digit or a letter from a to
  // f there would be taken into the escape.
  if (flags & 0x40) Print_Dimension(list, &first, "%sDicke t\xCE\\%s\xCEr = %.1lf mm", index, p->T);
  if (flags & 0x20) Print_Dimension(list, &first, "%sBreite b\xCE\\%s\xCEr = %.1lf mm", index, p->B);
  if (flags & 0x10) Print_Dimension(list, &first, "%sLänge l\xCE\\%s\xCEr = %.1lf mm", index, p->L);
  if (!(flags & 0x01)) {
    Printf_OLI(list, "\n");
    return 0;
  }
  // Material values start on a line of their own; otherwise the material continues the size line,
  // after a comma if a size was printed.
  if (with_values || p->Material.User_Values)
    Printf_OLI(list, "\n");
  else
    Printf_OLI(list, "%s", first ? "" : ",  ");
  return Print_Material(&p->Material, list, flags & 6, with_values, index);
}

// With T = 80.05 the thickness becomes 80.0 and 0 is returned; with T = 80.2 it stays, User_Values
// is set and 1 is returned. A second call then returns 0 at once.
int Check_Plate_Thickness_Limit(Plate_Record* p, const char* prefix, int show) {
  if (p == nullptr || p->Material.User_Values) return 0;
  if (p->T > 80.1) {
    if (show) {
      char box[512];
      snprintf(box, sizeof box, "%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
               prefix != nullptr ? prefix : "", p->T);
      PrintMessage(box);
    }
    // This happens with or without the message box, so show affects only the display.
    p->Material.User_Values = 1;
    return 1;
  }
  if (p->T > 80.0) p->T = 80.0;
  return 0;
}
