// Extended partial-internal-forces method: solver handle for the yield strength, the options
// with the warping decision (without warping when L² I_T / 2.4e6 >= I_w), the solver call and
// the printed account of the section and of its lines.
#include "thinwall/tsvex.h"

#include <cmath>

#include "base/oli_symbols.h"
#include "thinwall/plastic_printer.h"
#include "base/zeb_mem.h"
#include "thinwall/dwqb_internal.h"

namespace {

// Runs a section proof through an installable solver and prints what comes back. Calc_TSVEX_Proof
// fetches the handle for the material's yield strength, settles the warping bit and lets the
// solver fill the result and the line list, which the print functions turn into text. These four
// variables are the state shared between calls: one handle at a time, tied to the operations table
// that created it and to one yield strength.
const TSVEX_Solver_Ops* Ops = nullptr;
void* Handle = nullptr;
// Has a meaning only while Handle is set or Handle_Failed is true.
double Handle_F_y = 0;
bool Handle_Failed = false;

bool Model_On() { return DWQB_Enabled || ((DWQB_Exchange.Options | DWQB_Model.Options) & DWQB_OPT_EXTENDED); }

using Out = Plastic_Printer;

void Label(const Out& out, const TSVEX_Line_Result& e) {
  if (e.Sub_Index < 0) out("%s%3d:   ", out.p, e.Line_Id);
  else out("%s%3d%c:  ", out.p, e.Line_Id, 'a' + e.Sub_Index);
}

void Warping_Criterion(TSVEX_Options_Record* o) {
  // Either bit means the caller has already decided about warping, so the criterion must not
  // override it.
  if (o->Word & 0x5) return;
  const double* r = DWQB_Exchange.DWQB_Section_Result;
  // The factor is 1 / 2.4e6. With L = 100 cm the left side is I_T / 240, so I_T = 240 sets the bit
  // for any I_w up to 1.
  if (o->L * o->L * r[DWQB_I_T] * 4.1666666666666667e-7 >= r[DWQB_I_W]) o->Word |= 0x1;
}

}  // namespace

const TSVEX_Solver_Ops* Set_TSVEX_Solver_Ops(const TSVEX_Solver_Ops* ops) {
  const TSVEX_Solver_Ops* previous = Ops;
  // The old handle must go back through the table that created it, hence before Ops is replaced.
  // Installing the same table again also drops the handle and forgets an earlier failure.
  if (Handle && Ops && Ops->release) Ops->release(Handle, Ops->context);
  Handle = nullptr, Handle_Failed = false;
  Ops = ops;
  return previous;
}

const TSVEX_Solver_Ops* Get_TSVEX_Solver_Ops() { return Ops; }

void* Get_TSVEX_Solver(const double* f_y) {
  if (!Ops || !Ops->create || !f_y || !Model_On()) return nullptr;
  // A failed creation is remembered like a handle: asking again for the same strength returns null
  // without another attempt, until the strength or the table changes.
  if ((Handle || Handle_Failed) && std::fabs(*f_y - Handle_F_y) <= 1e-8) return Handle;
  if (Handle && Ops->release) Ops->release(Handle, Ops->context);
  Handle_F_y = *f_y;
  Handle = Ops->create(f_y, Ops->context);
  Handle_Failed = Handle == nullptr;
  return Handle;
}

void* Get_Current_TSVEX_Solver() { return Handle_Failed ? nullptr : Handle; }

int Call_TSVEX_Solver(void* handle, const TSVEX_Options_Record* options, const Plastic_Force_Record* forces,
                      const PLO_Material_Record* material, TSVEX_Result_Record* result, TSVEX_Line_List** list) {
  if (!Ops || !Ops->solve) return 0;
  return Ops->solve(handle, options, forces, material, result, list, Ops->context);
}

int Calc_TSVEX_Proof(const Plastic_Force_Record* forces, const PLO_Material_Record* material,
                     const TSVEX_Options_Record* options, TSVEX_Result_Record* result, TSVEX_Line_List** list) {
  if (!result) return 0;
  *result = TSVEX_Result_Record{};
  // The result is reset before the inputs are checked, so a return of 0 for missing forces,
  // material or handle still leaves a defined record.
  result->U = -1.0;
  if (!forces || !material) return 0;
  void* handle = Get_TSVEX_Solver(&material->F_y);
  if (!handle) return 0;
  Plastic_Force_Record f = *forces;
  result->Flags |= TSVEX_HANDLE;
  TSVEX_Options_Record o;
  if (options) {
    // Working on a copy keeps the warping decision out of the caller's record.
    o = *options;
  } else {
    const double* r = DWQB_Exchange.DWQB_Section_Result;
    o = TSVEX_Options_Record{0, 0, r[DWQB_ALPHA], r[DWQB_Y_S], r[DWQB_Z_S], r[DWQB_Y_M], r[DWQB_Z_M], 100.0, 0};
  }
  Warping_Criterion(&o);
  return Call_TSVEX_Solver(handle, &o, &f, material, result, list);
}

int Print_TSVEX_Result(FILE* f, const void*, const char* prefix, const Plastic_Force_Record* forces,
                       const TSVEX_Result_Record* r, const TSVEX_Line_List* list) {
  if (!f || !r) return 0;
  Out out{f, prefix ? prefix : ""};
  // The line tables need the handle flag and a list, the load factor below needs TSVEX_COMPUTED;
  // either part can appear without the other.
  if ((r->Flags & TSVEX_HANDLE) && list) {
    // Moments are held in kNcm: 1250 prints as 12.50 kNm.
    out("%sSchnittgrößen bzgl. yz-Richtung in kN, m:  My = %.2f,  Mz = %.2f,  Vy = %.2f,  Vz = %.2f\n", out.p,
        0.01 * r->M_y, 0.01 * r->M_z, r->V_y, r->V_z);
    out("%sTeilschnittgrößen der Linien des Querschnitts in kN, m:\n", out.p);
    for (int i = 0; i < list->Count; ++i) {
      const TSVEX_Line_Result& e = list->Entries[i];
      Label(out, e);
      if (e.Part == 1) out("Schweissnaht:");
      else out("N = %.2f,  My = %.2f,  Mz = %.2f,", e.N, 0.01 * e.M_y, 0.01 * e.M_z);
      out("  Vy = %.2f,  Vz = %.2f,  T = %.2f\n", e.V_y, e.V_z, 0.01 * e.T);
    }
    out("%sAusnutzungen der Linien des Querschnitts\n", out.p);
    for (int i = 0; i < list->Count; ++i) {
      const TSVEX_Line_Result& e = list->Entries[i];
      Label(out, e);
      if (e.Part == 1) out("Schweissnaht:  U" OLI_SUB "%s" OLI_RST " = U = %.3f\n", SYM_TAU, e.U);
      else out("U" OLI_SUB "%s" OLI_RST " = %.3f,  U" OLI_SUB "%s" OLI_RST " = %.3f,  U = %.3f\n", SYM_SIGMA, e.U_Sigma,
               SYM_TAU, e.U_Tau, e.U);
    }
  }
  if (!(r->Flags & TSVEX_COMPUTED)) return 1;
  out("%smax. Lastfaktor (plast.): f" OLI_SUB "pl" OLI_RST " = %.3f\n", out.p, r->F);
  if (r->Flags & TSVEX_NO_WARPING) {
    // Applied bimoment times load factor, minus the bimoment reached: 20000 * 1.5 - 10000 = 20000
    // kNcm², printed as 2.000 kNm². Missing forces count as zero.
    out("%sVerwölbungsungleichgewicht im Grenzzustand:  %sB = %.3f kNm" OLI_SUP "2" OLI_RST "\n", out.p, SYM_DELTA,
        ((forces ? forces->B : 0) * r->F - r->B) * 0.0001);
    out("%sAusnutzung", out.p);
    out(" (ohne Verwölbungsgleichgewicht)");
  } else {
    out("%sAusnutzung", out.p);
  }
  out(":  U" OLI_SUB "pl" OLI_RST " = %.3f\n", r->U);
  return 1;
}

int Print_TSVEX_Lines(FILE* f, const void*, const char* prefix) {
  if (!f) return 0;
  // A nominal load is enough here, since only the geometry of the lines is printed.
  Plastic_Force_Record forces{100, 0, 0, 0, 0, 0, 0, 0};
  PLO_Material_Record material{0, 23.5, 0, 0, 0, 0, 0};
  TSVEX_Result_Record r;
  TSVEX_Line_List* list = nullptr;
  TSVEX_Options_Record o{0, 0, 0, 0, 0, 0, 0, 100.0, 0};
  // The list is freed on failure too, because the solver may have stored one before returning 0.
  if (!Calc_TSVEX_Proof(&forces, &material, &o, &r, &list) || !list) {
    Free_TSVEX_Lines(list);
    return 0;
  }
  Out out{f, prefix ? prefix : ""};
  out(" %sLinien des Querschnitts:\n", out.p);
  for (int i = 0; i < list->Count; ++i) {
    const TSVEX_Line_Result& e = list->Entries[i];
    if (e.Sub_Index < 0) out(" %s%3d:   ", out.p, e.Line_Id);
    else out(" %s%3d%c:  ", out.p, e.Line_Id, 'a' + e.Sub_Index);
    out("y" OLI_SUB "s" OLI_RST " = %.2f cm,  z" OLI_SUB "s" OLI_RST " = %.2f cm,  w" OLI_SUB "s" OLI_RST
        " = %.2f cm" OLI_SUP "2" OLI_RST ",  t = %.2f cm,  b = %.2f cm,  %s = %.2f \xF8\n",
        e.Y_S, e.Z_S, e.W_S, e.T_Wall, e.B_Width, SYM_ALPHA, e.Angle * 57.29577951308232);
  }
  Free_TSVEX_Lines(list);
  return 1;
}

TSVEX_Line_List* Reserve_TSVEX_Lines(TSVEX_Line_List* list, int count) {
  if (!list) {
    list = static_cast<TSVEX_Line_List*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "tsvex", 1, sizeof *list));
    if (!list) return nullptr;
  }
  // The count is the total wanted, not an increase, and the array never shrinks. Growing may move
  // the entries, so pointers from Find_TSVEX_Line must be fetched again.
  if (list->Capacity < count) {
    void* grown = Realloc_ZEB_Mem(__FILE__, __LINE__, "tsvex", list->Entries, count * sizeof(TSVEX_Line_Result));
    if (!grown) return nullptr;
    list->Entries = static_cast<TSVEX_Line_Result*>(grown);
    list->Capacity = count;
  }
  return list;
}

void Free_TSVEX_Lines(TSVEX_Line_List* list) {
  if (!list) return;
  Free_ZEB_Mem(__FILE__, __LINE__, "tsvex", list->Entries);
  Free_ZEB_Mem(__FILE__, __LINE__, "tsvex", list);
}

// Returns the first match in list order, also where several entries carry the same Line_Id with
// different Sub_Index.
TSVEX_Line_Result* Find_TSVEX_Line(TSVEX_Line_List* list, int line_id) {
  for (int i = 0; list && i < list->Count; ++i)
    if (list->Entries[i].Line_Id == line_id) return &list->Entries[i];
  return nullptr;
}

// Reads the record as an array of int, so it must begin with at least two of them; null arguments
// compare as unequal.
int TSVEX_Key_Equals_Second(const void* record, const int* key) {
  return record && key && static_cast<const int*>(record)[1] == *key ? 1 : 0;
}

int TSVEX_Key_Equals_Third(const void* record, const int* key) {
  return record && key && static_cast<const int*>(record)[2] == *key ? 1 : 0;
}

void TSVEX_Empty_Hook_1() {}
void TSVEX_Empty_Hook_2() {}
