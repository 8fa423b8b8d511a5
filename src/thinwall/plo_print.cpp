// Printed account of the plastic limit state: zero line, twist derivative, extreme limit
// strains and stresses over the triangulated section area, limit stresses per line, load
// factors, warping imbalance and utilisation. Stresses in MN/m² (10 × kN/cm²), strains in ‰.
#include <cmath>
#include <cstdio>

#include "base/oli_symbols.h"
#include "thinwall/plastic_printer.h"
#include "thinwall/dwqb_triangulation.h"
#include "thinwall/plo.h"

#define SYM_PERMILLE "\x89"

namespace {

using Out = Plastic_Printer;

// Strain and σ, τ, σ_v at every node the filter takes; false when a node gave no values.
template <class Filter>
bool PLO_Extremes(const DWQB_Triangulation* t, const PLO_Result_Record* r, const PLO_Line_Result_List* list,
                  Filter take, double* e_min, double* e_max, double* s_min, double* s_max) {
  // The first node that gives values sets both limits. Starting from the zeros instead would
  // report a minimum of 0 for values between 5 and 9. If no node is taken, the limits stay 0 and
  // the return value is true.
  bool first = true, ok = true;
  double lo[4] = {0, 0, 0, 0}, hi[4] = {0, 0, 0, 0};
  for (int k = 0; t && k < t->Node_Count; ++k) {
    const DWQB_Tri_Node& n = t->Nodes[k];
    if (!take(n)) continue;
    // v[0] is the strain, v[1] to v[3] are σ, τ and σ_v; the stress outputs are therefore shifted
    // by one index below.
    double v[4];
    if (!Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&n, r, list, &v[0], &v[1])) {
      std::fprintf(stderr, "Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result\n");
      // The node is left out and the loop goes on, so the limits still cover the other nodes
      // although the return value is false.
      ok = false;
      continue;
    }
    for (int i = 0; i < 4; ++i) {
      // Once seeded, lo <= hi holds, so a value can pass only one of the two limits.
      if (first) lo[i] = hi[i] = v[i];
      else if (v[i] < lo[i]) lo[i] = v[i];
      else if (v[i] > hi[i]) hi[i] = v[i];
    }
    first = false;
  }
  if (e_min) *e_min = lo[0];
  if (e_max) *e_max = hi[0];
  for (int i = 0; i < 3; ++i) {
    if (s_min) s_min[i] = lo[i + 1];
    if (s_max) s_max[i] = hi[i + 1];
  }
  return ok;
}

// "  σ\min = .. MN/m², σ\max = .. MN/m²" with the symbol and the index before min and max.
void Stress_Pair(const Out& out, const char* symbol, const char* index, double lo, double hi) {
  out("  %s" OLI_SUB "%smin" OLI_RST " = %.2f MN/m" OLI_SUP "2" OLI_RST ", %s" OLI_SUB "%smax" OLI_RST
      " = %.2f MN/m" OLI_SUP "2" OLI_RST "\n",
      symbol, index, 10 * lo, symbol, index, 10 * hi);
}

// Triangulates the outlines anew for each printout and frees the mesh at the end. The list must
// not be null; Print_DWQB_PLO_Result checks this before the call.
void Print_Area(const Out& out, const PLO_Result_Record* r, const PLO_Line_Result_List* list) {
  DWQB_Tri_Settings s{1, 0.0, 0.0, 1, 0.0, 2, 0.0, 0.0};
  DWQB_Triangulation* t = Triangulate_DWQB_Outlines(&s, nullptr);
  if (!t) return;
  double e_lo, e_hi, lo[3], hi[3];
  auto all = [](const DWQB_Tri_Node&) { return true; };
  if (!PLO_Extremes(t, r, list, all, &e_lo, &e_hi, lo, hi)) {
    out("%sFehler in Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax !!!\n", out.p);
  } else {
    // lo and hi hold σ at 0, τ at 1 and σ_v at 2. Strain and σ are printed only with normal
    // stresses and τ only with shear, while the equivalent stress is printed in either case.
    if (!(r->Flags & PLO_NO_NORMAL)) {
      out("%sGrenzdehnungen des Querschnitts (plast.):", out.p);
      out("  %s" OLI_SUB "min" OLI_RST " = %.2f %s, %s" OLI_SUB "max" OLI_RST " = %.2f %s\n", SYM_EPS, e_lo,
          SYM_PERMILLE, SYM_EPS, e_hi, SYM_PERMILLE);
      out("%sGrenznormalspannungen des Querschnitts (plast.):", out.p);
      Stress_Pair(out, SYM_SIGMA, "", lo[0], hi[0]);
    }
    if (!(r->Flags & PLO_NO_SHEAR)) {
      out("%sGrenzschubspannungen des Querschnitts (plast.):", out.p);
      Stress_Pair(out, SYM_TAU, "", lo[1], hi[1]);
    }
    out("%sGrenzvergleichsspannungen des Querschnitts (plast.):", out.p);
    Stress_Pair(out, SYM_SIGMA, "V,", lo[2], hi[2]);
  }
  out("%sGrenzspannungen der Linien des Querschnitts (plast.) in MN/m" OLI_SUP "2" OLI_RST ":\n", out.p);
  for (int i = 0; i < list->Count; ++i) {
    const PLO_Line_Result& e = list->Entries[i];
    // Weld seams get only their shear stress, taken straight from the entry and scaled by the
    // shear factor; the nodes of the mesh are not searched for them.
    if (e.Part == 1) {
      out("%s%3d:  ", out.p, e.Line_Id);
      out("Schweissnaht:  %s = %.2f\n", SYM_TAU, 10 * r->F_Tau * e.Forces.Tau);
      continue;
    }
    int id = e.Line_Id;
    // The same search narrowed to the nodes of one line. The strain limits are not wanted here,
    // hence the null pointers. A failing line is reported and the remaining lines are still
    // printed.
    if (!PLO_Extremes(t, r, list, [id](const DWQB_Tri_Node& n) { return n.Line_Id == id; }, nullptr, nullptr, lo,
                      hi)) {
      out("%s%3d: Fehler in Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax !!!\n", out.p, id);
      continue;
    }
    out("%s%3d:  ", out.p, id);
    out("%s" OLI_SUB "min" OLI_RST " = %.2f,  %s" OLI_SUB "max" OLI_RST " = %.2f", SYM_SIGMA, 10 * lo[0], SYM_SIGMA,
        10 * hi[0]);
    // One value is enough, since the nodes of a line share the shear stress of its entry and
    // minimum and maximum coincide.
    out(",  %s = %.2f", SYM_TAU, 10 * hi[1]);
    out(",  %s" OLI_SUB "V,min" OLI_RST " = %.2f,  %s" OLI_SUB "V,max" OLI_RST " = %.2f\n", SYM_SIGMA, 10 * lo[2],
        SYM_SIGMA, 10 * hi[2]);
  }
  Free_DWQB_Triangulation(t);
}

}  // namespace

// Takes no material: the stress follows from the laws that the cached section holds at the time of
// the call, so a computation with other forces in between changes the answer. Returns 0 with
// zeroed outputs when the section or the group of the node's line is not found.
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(const DWQB_Tri_Node* node, const PLO_Result_Record* r,
                                                    const PLO_Line_Result_List* list, double* strain,
                                                    double* stresses) {
  if (strain) *strain = 0;
  if (stresses) stresses[0] = stresses[1] = stresses[2] = 0;
  XMASQUE_Section_Record* s = Get_DWQB_PLO_Section_Cached();
  if (!node || !r || !s) return 0;
  const XMASQUE_Group_Record* g = Find_DWQB_PLO_Group(s, node->Line_Id);
  if (!g) return 0;
  return Calc_PLO_Point_Result(node->Line_Id, node->Y, node->Z, s, g, r, list, strain, stresses);
}

int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result_MinMax(const DWQB_Triangulation* t, const PLO_Result_Record* r,
                                                           const PLO_Line_Result_List* list, double* e_min,
                                                           double* e_max, double* s_min, double* s_max) {
  // The call without a mesh visits no node and only sets the requested outputs to 0, so the caller
  // never reads them unset.
  if (!t || !r) {
    PLO_Extremes(nullptr, r, list, [](const DWQB_Tri_Node&) { return false; }, e_min, e_max, s_min, s_max);
    return 0;
  }
  return PLO_Extremes(t, r, list, [](const DWQB_Tri_Node&) { return true; }, e_min, e_max, s_min, s_max) ? 1 : 0;
}

// Selects by the node's Line_Index, whereas the variant below selects by Line_Id; the two keys
// must not be mixed up. A key that no node has gives zero limits and still returns 1.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_INDEX_PLO_Result_MinMax(const DWQB_Triangulation* t, int key,
                                                                 const PLO_Result_Record* r,
                                                                 const PLO_Line_Result_List* list, double* e_min,
                                                                 double* e_max, double* s_min, double* s_max) {
  auto take = [key](const DWQB_Tri_Node& n) { return n.Line_Index == key; };
  if (!t || !r) {
    PLO_Extremes(nullptr, r, list, take, e_min, e_max, s_min, s_max);
    return 0;
  }
  return PLO_Extremes(t, r, list, take, e_min, e_max, s_min, s_max) ? 1 : 0;
}

// Selects by the line number, the same key that the entries of the result list carry.
int Calc_DWQB_OUTLINE_TRIANGULATION_LINE_NR_PLO_Result_MinMax(const DWQB_Triangulation* t, int key,
                                                              const PLO_Result_Record* r,
                                                              const PLO_Line_Result_List* list, double* e_min,
                                                              double* e_max, double* s_min, double* s_max) {
  auto take = [key](const DWQB_Tri_Node& n) { return n.Line_Id == key; };
  if (!t || !r) {
    PLO_Extremes(nullptr, r, list, take, e_min, e_max, s_min, s_max);
    return 0;
  }
  return PLO_Extremes(t, r, list, take, e_min, e_max, s_min, s_max) ? 1 : 0;
}

// Prints in two stages by flags: the strain and stress state if PLO_FILLED is set, then the load
// factors and the utilisation if PLO_COMPUTED is set. Returns 0 only without a file or a result; a
// result that is not computed ends early with 1.
int Print_DWQB_PLO_Result(FILE* f, const void*, const char* prefix, const Plastic_Force_Record* forces,
                          const PLO_Result_Record* r, const PLO_Line_Result_List* list) {
  if (!f || !r) return 0;
  Out out{f, prefix ? prefix : ""};
  int F = r->Flags;
  if (F & PLO_FILLED) {
    if (!(F & PLO_NO_NORMAL)) {
      out("%sNulllinie der Grenzdehnungen (plast.):", out.p);
      // The angle is kept in radians and printed in degrees: 0.7854 appears as 45.000.
      out("  y" OLI_SUB "0" OLI_RST " = %.2f cm, z" OLI_SUB "0" OLI_RST " = %.2f cm, %s = %.3f \xF8\n", r->Y_0, r->Z_0,
          SYM_ALPHA, r->Axis_Angle * 57.29577951308232);
    }
    if (!(F & PLO_NO_WARPING)) {
      out("%sVerdrillungsableitung des Grenzzustands (plast.):", out.p);
      // The factor 0.0001 turns a value per m² into one per cm². The line is omitted when warping
      // was left out, as the plane then has no warping term to report.
      out("  %s = %.3f %s/cm" OLI_SUP "2" OLI_RST "\n", SYM_THETA, 0.0001 * r->Plane.X4, SYM_PERMILLE);
    }
    if (list) Print_Area(out, r, list);
  }
  if (!(F & PLO_COMPUTED)) return 1;
  // PLO_NO_SHEAR is tested first, because both flags can be set together; that case prints the two
  // notes and no load factor.
  if (F & PLO_NO_SHEAR) {
    out("%sKeine Schubspannungen vorhanden.\n", out.p);
    if (F & PLO_NO_NORMAL) out("%sKeine Normalspannungen vorhanden.\n", out.p);
    else out("%smax. Lastfaktor der Normalspannungen (plast.): f" OLI_SUB "%s,pl" OLI_RST " = %.3f\n", out.p, SYM_SIGMA,
             r->F_Sigma);
  } else if (F & PLO_NO_NORMAL) {
    out("%smax. Lastfaktor der Schubspannungen (plast.): f" OLI_SUB "%s,pl" OLI_RST " = %.3f\n", out.p, SYM_TAU,
        r->F_Tau);
    out("%sKeine Normalspannungen vorhanden.\n", out.p);
  } else {
    out("%sLastfaktor der Schubspannungen (plast.): f" OLI_SUB "%s,pl" OLI_RST " = %.3f\n", out.p, SYM_TAU, r->F_Tau);
    out("%smax. Lastfaktor der Normalspannungen (plast.): f" OLI_SUB "%s,pl" OLI_RST " = %.3f\n", out.p, SYM_SIGMA,
        r->F_Sigma);
  }
  // Without warping the bimoment was not part of the equilibrium, so what remains open is printed:
  // the load's B times the normal-stress factor, less the B of the limit stresses. With B = 20000,
  // a factor of 1.5 and 5000 carried, (30000 - 5000) * 0.0001 = 2.5 kNm².
  if (F & PLO_NO_WARPING)
    out("%sVerwölbungsungleichgewicht:  %sB = %.3f kNm" OLI_SUP "2" OLI_RST "\n", out.p, SYM_DELTA,
        ((forces ? forces->B : 0) * r->F_Sigma - r->B) * 0.0001);
  out("%sAusnutzung", out.p);
  // The bracket names the simplifications behind U: warping left out, the shear factor not
  // iterated, or both, separated by a comma.
  if (F & (PLO_NO_WARPING | PLO_INTERACTION)) {
    out(" (");
    if (F & PLO_NO_WARPING) out("ohne Verwölbungsgleichgewicht");
    if (F & PLO_INTERACTION) {
      if (F & PLO_NO_WARPING) out(", ");
      out("ohne Iteration der Schubausnutzung");
    }
    out(")");
  }
  out(":  U" OLI_SUB "%s,pl" OLI_RST " = %.3f\n", SYM_SIGMA, r->U);
  return 1;
}
