// Partial-factor record gamma_M: refresh from the active national-annex set (EN 1993-1-1 6.1,
// EN 1993-1-8 2.2, EN 1999-1-1 6.1.3), copy, compare, text block (version 2) and print.
#include "material/gamma_m.h"

#include "annex/nad_active.h"
#include "base/datafile.h"
#include "base/readers.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/stdio_table.h"
#include "material/record_copy.h"

namespace {

// Keeps a record of eleven partial factors in step with the active national annex and saves,
// loads, compares and prints it. Nearly all of this goes through Factor, which gives the fields a
// fixed numbering shared by the annex array, the text block and the print table. A record with
// Genormt equal to 0 holds its own factors, which Update_Gamma_M leaves alone.
constexpr int GAMMA_M_VERSION = 2;
constexpr int KIND_STEEL = 0;
constexpr int KIND_ALU = 2;
// The first nine factors in Factor order: the length of the array filled by Get_Gamma_M_Array and
// of a version 0 text block.
constexpr int ARRAY_SIZE = 9;
constexpr int FACTOR_COUNT = 11;
// Differences below this count as equal: 1.000 matches 1.005, while 1.10 and 1.25 differ.
constexpr double EQUAL_TOL = 0.01;

// The eleven factors in record order, so that copy, compare and the text block walk one list.
double* Factor(Gamma_M_Record* g, int i) {
  // The order is part of the file format and of PRINT_ROWS, and the first nine must match the
  // values in Get_Gamma_M_Array. The index is not checked and must lie in 0 to 10.
  double* factors[FACTOR_COUNT] = {&g->Gamma_M0,     &g->Gamma_M1, &g->Gamma_M2,     &g->Gamma_M3,
                                   &g->Gamma_M4,     &g->Gamma_M5, &g->Gamma_M6_Ser, &g->Gamma_M7,
                                   &g->Gamma_M3_Ser, &g->Gamma_M_Ser, &g->Gamma_M_Fi};
  return factors[i];
}

// The cast only lets both overloads share one list; the field is read and not written.
double Factor(const Gamma_M_Record* g, int i) { return *Factor(const_cast<Gamma_M_Record*>(g), i); }

struct Print_Row {
  // The row is printed if flags shares at least one bit with this mask.
  int Mask;
  bool With_Flags_0;
  const char* Format;
  int Factor_Index;
};

// Order and masks of the printed factors; gamma_M5 only on request.
const Print_Row PRINT_ROWS[] = {
    {0x154, true, "%sBeanspruchbarkeit von Querschnitten \xC0\xCE\\M0\xCEr = %.2lf\n", 0},
    {0x08, true, "%sBeanspruchbarkeit von Bauteilen bei Stabilitätsversagen \xC0\xCE\\M1\xCEr = %.2lf\n", 1},
    {0x73, true, "%sBeanspruchbarkeit von Schrauben, Schweißnähten, Blechen auf Lochleibung \xC0\xCE\\M2\xCEr = %.2lf\n", 2},
    {0x100, true, "%sGleitfestigkeit (Kategorie C) \xC0\xCE\\M3\xCEr = %.2lf\n", 3},
    {0x80, true, "%sGleitfestigkeit im GZG (Kategorie B) \xC0\xCE\\M3,ser\xCEr = %.2lf\n", 8},
    {0x20, true, "%sLochleibungsbeanspruchbarkeit von Injektionsschrauben \xC0\xCE\\M4\xCEr = %.2lf\n", 4},
    {0x40, true, "%sBeanspruchbarkeit von Bolzen im GZG \xC0\xCE\\M6,ser\xCEr = %.2lf\n", 6},
    {0x1000, false, "%sBeanspruchbarkeit von Hohlprofilverbindungen \xC0\xCE\\M5\xCEr = %.2lf\n", 5},
    {0x200, true, "%sVorspannung hochfester Schrauben \xC0\xCE\\M7\xCEr = %.2lf\n", 7},
    {0x400, true, "%sGebrauchstauglichkeit \xC0\xCE\\M,ser\xCEr = %.2lf\n", 9},
    {0x800, true, "%sBeanspruchbarkeit von Bauteilen im Brandfall \xC0\xCE\\M,fi\xCEr = %.2lf\n", 10},
};

}  // namespace

// Needs room for nine values when gamma is given. Steel fills all nine, aluminium only the first
// two, and an unknown kind zeroes them. If the annex record is missing, gamma stays untouched and
// null is returned. The kind tells which record type the returned pointer has.
const void* Get_Gamma_M_Array(int kind, double* gamma) {
  if (kind == KIND_STEEL) {
    const NAD_EC3_Record* ec3 = Get_NAD_EC3();
    if (ec3 != nullptr && gamma != nullptr) {
      const double values[ARRAY_SIZE] = {ec3->ec3_1.gamma_M0,     ec3->ec3_1.gamma_M1,
                                         ec3->ec3_1.gamma_M2,     ec3->ec3_8.gamma_M3,
                                         ec3->ec3_8.gamma_M4,     ec3->ec3_8.gamma_M5,
                                         ec3->ec3_8.gamma_M6_ser, ec3->ec3_8.gamma_M7,
                                         ec3->ec3_8.gamma_M3_ser};
      for (int i = 0; i < ARRAY_SIZE; i++) gamma[i] = values[i];
    }
    return ec3;
  }
  if (kind == KIND_ALU) {
    const NAD_EC9_Record* ec9 = Get_NAD_EC9();
    if (ec9 != nullptr && gamma != nullptr) {
      gamma[0] = ec9->gamma_M0;
      gamma[1] = ec9->gamma_M1;
    }
    return ec9;
  }
  if (gamma != nullptr)
    for (int i = 0; i < ARRAY_SIZE; i++) gamma[i] = 0.0;
  return nullptr;
}

double Get_Gamma_M_Ser() {
  const NAD_EC3_Record* ec3 = Get_NAD_EC3();
  return ec3 != nullptr ? ec3->ec3_8.gamma_M_ser : 0.0;
}

double Get_Gamma_M_Fi() {
  const NAD_EC3_Record* ec3 = Get_NAD_EC3();
  return ec3 != nullptr ? ec3->ec3_1.gamma_M_fi : 0.0;
}

int Init_Gamma_M(Gamma_M_Record* g) {
  if (g == nullptr) return 0;
  *g = Gamma_M_Record{};
  return 0;
}

int Update_Gamma_M(Gamma_M_Record* g) {
  if (g == nullptr || g->Genormt == 0) return 0;
  double gamma[ARRAY_SIZE];
  // Preloading the current values matters because the call may fill only part of the array: for
  // aluminium, gamma_M2 and the later entries come back unchanged.
  for (int i = 0; i < ARRAY_SIZE; i++) gamma[i] = *Factor(g, i);
  Get_Gamma_M_Array(g->Kind, gamma);
  for (int i = 0; i < ARRAY_SIZE; i++) *Factor(g, i) = gamma[i];
  // These two come from the steel annex whatever the kind, and become 0 if there is none.
  g->Gamma_M_Ser = Get_Gamma_M_Ser();
  g->Gamma_M_Fi = Get_Gamma_M_Fi();
  return 0;
}

int Copy_Gamma_M(const Gamma_M_Record* src, Gamma_M_Record* dst) { return Copy_Record(src, dst, Init_Gamma_M); }

// A null record equals nothing, not even another null.
int Is_Gamma_M_Equal(const Gamma_M_Record* a, const Gamma_M_Record* b) {
  if (a == nullptr || b == nullptr || a->Genormt != b->Genormt) return 0;
  for (int i = 0; i < FACTOR_COUNT; i++) {
    const double d = Factor(a, i) - Factor(b, i);
    if (d >= EQUAL_TOL || d <= -EQUAL_TOL) return 0;
  }
  return 1;
}

// Returns 0 on success and 1 on failure. The order of version, Genormt and factors must stay in
// line with Read_Gamma_M.
int Write_Gamma_M(FILE* file, const Gamma_M_Record* g) {
  if (file == nullptr || g == nullptr) return 1;
  ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
  if (io->fprintf(file, " %d\n", GAMMA_M_VERSION) < 0 || io->fprintf(file, " %d\n", g->Genormt) < 0)
    return 1;
  for (int i = 0; i < FACTOR_COUNT; i++)
    if (io->fprintf(file, " %lf", Factor(g, i)) < 0) return 1;
  return io->fprintf(file, "\n") < 0 || ferror(file) ? 1 : 0;
}

// Factors that an older block lacks keep the value already in the record: version 1 reads ten and
// leaves Gamma_M_Fi. Initialise the record first. After a failure it may be partly overwritten.
int Read_Gamma_M(FILE* file, Gamma_M_Record* g) {
  if (file == nullptr || g == nullptr) return 1;
  int version = 0;
  if (Read_Int_Token(file, &version)) return 1;
  if (!Check_Data_Version(version, GAMMA_M_VERSION, Data_Kind_Input)) return 1;
  if (Read_Int_Token(file, &g->Genormt)) return 1;
  // Version 0 holds the nine factors, version 1 adds gamma_M,ser, version 2 gamma_M,fi.
  const int count = version >= 2 ? FACTOR_COUNT : version == 1 ? FACTOR_COUNT - 1 : ARRAY_SIZE;
  for (int i = 0; i < count; i++)
    if (Read_Double_Token(file, Factor(g, i))) return 1;
  return 0;
}

int Print_Gamma_M(const Gamma_M_Record* g, FILE* list, int flags) {
  if (g == nullptr || list == nullptr) return 0;
  if (g->Genormt == 0)
    Printf_OLI(list, "%s\xCESSicherheitsbeiwerte unabhängig von den Vorgaben des Eurocodes\n", OLI_Line_Prefix);
  // With flags 0x40, for example, the rows for M0, M2 and M6,ser appear, as their masks 0x154,
  // 0x73 and 0x40 contain that bit. Flags 0 prints every row except M5.
  for (const Print_Row& row : PRINT_ROWS)
    if ((flags & row.Mask) || (flags == 0 && row.With_Flags_0))
      Printf_OLI(list, row.Format, OLI_Line_Prefix, Factor(g, row.Factor_Index));
  return 0;
}
