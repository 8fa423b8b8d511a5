// Thin-walled engine: closed cells of the outline-based model. The cells buffer holds the
// cell table, the cell matrix and three right sides; per-line callbacks assemble the
// compatibility ∮ q/t ds = 0 of every cell and hand the solved circulations back to the lines.
// Also the warping continuity of a part and the per-line flow and warping evaluators.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "thinwall/dwqb_internal.h"

namespace {

// Finds the constant circulating flows that close the cells of a section. Cells are registered
// first, then callbacks run per line side add each line's share to the matrix and right sides, and
// once the right sides hold the solution, further callbacks add the circulations to the lines. All
// of them share one block whose layout depends on the cell count, so registration must be complete
// before assembly starts. The remaining functions make the warping of a part continuous and
// evaluate flow and warping at a position x, from -1 at node a to 1 at node b.
struct Cell_Entry {
  DWQB_Line_Record* Face;
  int Flags;
};

// One block: K table entries (one double each), then the n x n matrix and three right sides.
struct Cells_Buffer {
  double* Block = nullptr;
  int Capacity = 0;
  int Count = 0;
} Cells;

Cell_Entry* Table() { return reinterpret_cast<Cell_Entry*>(Cells.Block); }
// The matrix starts behind the table's full capacity, not behind the entries in use, so a growing
// block moves it; the offset follows sizeof(Cell_Entry).
double* Matrix() { return Cells.Block + Cells.Capacity * (sizeof(Cell_Entry) / sizeof(double)); }

}  // namespace

int Reset_DWQB_Cells_Buffer() {
  Cells.Count = 0;
  return 1;
}

int Get_DWQB_Cells_Count() { return Cells.Count; }
double* Get_DWQB_Cells_Matrix() { return Matrix(); }
// The right sides follow the n x n matrix directly and therefore shift with every cell added.
// Assembly adds into both, so they must be zero beforehand.
double* Get_DWQB_Cells_Rhs(int k) { return Matrix() + Cells.Count * Cells.Count + k * Cells.Count; }

int REALLOC_DWQB_CELLS_BUFFER(DWQB_Line_Record* face, int flags) {
  const int n = Cells.Count + 1;
  if (n > Cells.Capacity) {
    // Grows by eleven cells at a time: the first call makes room for 11, the twelfth cell for 22.
    // On failure the count and capacity stay as they were.
    const int k = Cells.Count + 11;
    const std::size_t entry = sizeof(Cell_Entry) / sizeof(double);
    const std::size_t size = (static_cast<std::size_t>(k) * entry + static_cast<std::size_t>(k) * (k + 4)) *
                             sizeof(double);
    void* p = Grow_DWQB_Block(Cells.Block, size);
    if (!p) {
      std::fprintf(stderr, "REALLOC_DWQB_CELLS_BUFFER: ncells = %d, Speicherfehler !!!\n", n);
      return 0;
    }
    // the table moves with the capacity: keep the registered entries in front
    Cells.Block = static_cast<double*>(p);
    Cells.Capacity = k;
  }
  Table()[Cells.Count] = {face, flags};
  Cells.Count = n;
  return 1;
}

namespace {

// Cell of a line side: the table entry of its face with the same 0x30 marker.
int Side_Cell(const DWQB_Line_Record* face, int flags) {
  // An open side has no cell. The face line alone does not identify one, since the same line can
  // stand for a cell on either of its sides; the two 0x30 bits tell them apart.
  if (!face || !(flags & FACE_CLOSED)) return -1;
  for (int i = 0; i < Cells.Count; ++i)
    if (Table()[i].Face == face && (Table()[i].Flags & 0x30) == (flags & 0x30)) return i;
  return -1;
}

struct Side_Pair {
  int Cell;   // cell of the visited side
  int Other;  // cell on the line's other side, -1 when none
  double S;   // +1 for a right side (it walks its cell from b to a), -1 for a left side
  double W;   // coupling sign of the two cells
};

Side_Pair Visited_Side(const DWQB_Line_Record* l, int side_flags) {
  const int right = Side_Cell(l->Face_Right, l->Side_Flags_Right);
  const int left = Side_Cell(l->Face_Left, l->Side_Flags_Left);
  const bool is_right = side_flags & SIDE_RIGHT;
  const int rb = l->Side_Flags_Right & SIDE_RIGHT ? 1 : 0, lb = l->Side_Flags_Left & SIDE_RIGHT ? 1 : 0;
  // The sign is -1 when exactly one side carries the SIDE_RIGHT bit: the two cells then run
  // through the wall in opposite directions and their circulations subtract.
  const double w = (rb + lb == 1) ? -1.0 : 1.0;
  return is_right ? Side_Pair{right, left, 1.0, w} : Side_Pair{left, right, -1.0, w};
}

}  // namespace

// Each closed side of a line is visited once (from its own cell): it adds its own row.
int Add_DWQB_Cell_Shear_Terms(DWQB_Line_Record* l, DWQB_Line_Record*, int side_flags, void*) {
  const DWQB_Line_Values_Record* v = l->Values;
  if (!v) return 1;
  const Side_Pair p = Visited_Side(l, side_flags);
  if (p.Cell < 0) return 1;
  const int n = Cells.Count;
  double* m = Matrix();
  // A wall with F = 4 between two cells adds 4 to the diagonal and -4 to the coupling in each
  // cell's row, one row per visit. If both sides belong to the same cell and W is -1, these cancel
  // to 0, as do the right sides of the two visits, so the wall does not affect the circulation.
  Get_DWQB_Cells_Rhs(0)[p.Cell] += p.S * v->F_Y;
  Get_DWQB_Cells_Rhs(1)[p.Cell] += p.S * v->F_Z;
  Get_DWQB_Cells_Rhs(2)[p.Cell] += p.S * (v->Omega_A - v->Omega_B);
  m[p.Cell * n + p.Cell] += v->F;
  if (p.Other >= 0) m[p.Cell * n + p.Other] += p.W * v->F;
  return 1;
}

int Add_DWQB_Cell_Warping_Terms(DWQB_Line_Record* l, DWQB_Line_Record*, int side_flags, void*) {
  const DWQB_Line_Values_Record* v = l->Values;
  if (!v) return 1;
  const Side_Pair p = Visited_Side(l, side_flags);
  if (p.Cell < 0) return 1;
  const int n = Cells.Count;
  // Warping has a single right side, but the matrix is built again in full, so it must be cleared
  // between the two assemblies.
  Get_DWQB_Cells_Rhs(0)[p.Cell] += p.S * v->F_W;
  Matrix()[p.Cell * n + p.Cell] += v->F;
  if (p.Other >= 0) Matrix()[p.Cell * n + p.Other] += p.W * v->F;
  return 1;
}

int Apply_DWQB_Cell_Shear_Flows(DWQB_Line_Record* l, DWQB_Line_Record*, int side_flags, void*) {
  DWQB_Line_Values_Record* v = l->Values;
  if (!v) return 1;
  const Side_Pair p = Visited_Side(l, side_flags);
  if (p.Cell < 0) return 1;
  // The right sides were added with sign S, so the circulation acts with -S. For a single cell
  // with a sum S * F_Y of 6 and a sum of F of 3, x is 2 and 6 - 2 * 3 closes the cell. A wall
  // between two cells is visited twice and collects both circulations.
  const double b = p.S > 0.0 ? -1.0 : 1.0;
  const double x1 = Get_DWQB_Cells_Rhs(0)[p.Cell], x2 = Get_DWQB_Cells_Rhs(1)[p.Cell],
               x3 = Get_DWQB_Cells_Rhs(2)[p.Cell];
  // Raising the two end values is enough to shift the flow along the whole line, because the other
  // four station values are deviations from the straight line between them.
  v->Q_Y[0] += b * x1;
  v->Q_Y[1] += b * x1;
  v->Q_Z[0] += b * x2;
  v->Q_Z[1] += b * x2;
  v->Q_T += b * x3;
  v->Psi += b * x3;
  // Omega_A stays fixed and the far end takes the change. The third right side reads these
  // ordinates, so assembly must come before this step.
  v->Omega_B -= b * v->F * x3;
  return 1;
}

int Apply_DWQB_Cell_Warping_Flows(DWQB_Line_Record* l, DWQB_Line_Record*, int side_flags, void*) {
  DWQB_Line_Values_Record* v = l->Values;
  if (!v) return 1;
  const Side_Pair p = Visited_Side(l, side_flags);
  if (p.Cell < 0) return 1;
  const double b = p.S > 0.0 ? -1.0 : 1.0, x = Get_DWQB_Cells_Rhs(0)[p.Cell];
  v->Q_W[0] += b * x;
  v->Q_W[1] += b * x;
  return 1;
}

int Scale_DWQB_Line_Torsion_Flow(DWQB_Shear_Group_Entry* e, void* factor) {
  // Psi keeps its unscaled value, which the warping ordinate along the line still needs.
  if (e->Line && e->Line->Values) e->Line->Values->Q_T *= *static_cast<double*>(factor);
  return 1;
}

namespace {

void Shift_Line_Ordinates(DWQB_Line_Values_Record* v, double d) {
  v->Omega_A -= d;
  v->Omega_B -= d;
}

}  // namespace

void _Calc_Part_Warping(DWQB_Result_Group_Record* part) {
  if (!part || !part->Entries) return;
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    n->Flags &= ~0x2000;
    n->Acc[2] = 0.0;
  }
  const int count = part->Entry_Count;
  for (int i = 0; i < count; ++i) part->Entries[i].Flags &= ~DWQB_ENTRY_DONE;
  for (int i = 0; i < count; ++i) {
    DWQB_Shear_Group_Entry& e = part->Entries[i];
    DWQB_Line_Record* l = e.Line;
    if (!l || !l->Values || (!l->Node_A && !l->Node_B)) continue;
    DWQB_Node_Record* seed;
    double w;
    // At a cut line just one end is tied to its node: node a with DWQB_RUN_BA, otherwise node b.
    // The first usable line sets the level of the whole part.
    if (e.Flags & DWQB_CHAIN_CUT) {
      const bool at_a = e.Flags & DWQB_RUN_BA;
      seed = at_a ? l->Node_A : l->Node_B;
      w = at_a ? l->Values->Omega_A : l->Values->Omega_B;
    } else {
      seed = l->Node_A ? l->Node_A : l->Node_B;
      w = l->Node_A ? l->Values->Omega_A : l->Values->Omega_B;
    }
    if (!seed) continue;
    seed->Acc[2] = w;
    seed->Flags |= 0x2000;
    break;
  }
  int finished = 0;
  // Sweeps until a pass ties no further line, so the order of the entries does not matter. A node
  // at 5 moves a line running from 2 to 8 by d = -3 to 5 and 11, and 11 passes to the far node.
  // Cut lines follow their tied node but pass nothing on.
  for (bool progress = true; progress;) {
    progress = false;
    for (int i = 0; i < count; ++i) {
      DWQB_Shear_Group_Entry& e = part->Entries[i];
      DWQB_Line_Record* l = e.Line;
      if ((e.Flags & DWQB_ENTRY_DONE) || !l || !l->Values || !l->Node_A || !l->Node_B) continue;
      DWQB_Line_Values_Record* v = l->Values;
      const bool ma = l->Node_A->Flags & 0x2000, mb = l->Node_B->Flags & 0x2000;
      if (e.Flags & DWQB_CHAIN_CUT) {
        const bool at_a = e.Flags & DWQB_RUN_BA;
        if (!(at_a ? ma : mb)) continue;
        Shift_Line_Ordinates(v, at_a ? v->Omega_A - l->Node_A->Acc[2] : v->Omega_B - l->Node_B->Acc[2]);
      } else {
        // With neither end known the line waits for a later pass; with both known it is left as it
        // is and counts as unfinished.
        if (ma == mb) continue;
        if (ma) {
          Shift_Line_Ordinates(v, v->Omega_A - l->Node_A->Acc[2]);
          l->Node_B->Acc[2] = v->Omega_B;
          l->Node_B->Flags |= 0x2000;
        } else {
          Shift_Line_Ordinates(v, v->Omega_B - l->Node_B->Acc[2]);
          l->Node_A->Acc[2] = v->Omega_A;
          l->Node_A->Flags |= 0x2000;
        }
      }
      e.Flags |= DWQB_ENTRY_DONE;
      ++finished;
      progress = true;
    }
  }
  if (finished != count) std::fprintf(stderr, "_Calc_Part_Warping: mlines(=%d) != nlines(=%d)\n", finished, count);
}

int Shift_DWQB_Line_Warping(DWQB_Shear_Group_Entry* e, void* shift) {
  if (!e->Line || !e->Line->Values) return 1;
  const auto* s = static_cast<const DWQB_Warping_Shift*>(shift);
  DWQB_Line_Values_Record* v = e->Line->Values;
  const double d = s->D;
  const double* g = v->V.Gross;
  double* w = v->V.Warp;
  v->Omega_A -= d;
  v->Omega_B -= d;
  v->Y_0 = s->Y_0;
  v->Z_0 = s->Z_0;
  // Expands the integral of (omega - d) squared and needs the old w[0], so it must come first.
  // With g[0] = 2 and omega = 3 throughout, w[0] = 6 and w[3] = 18; d = 1 gives 18 + (2 - 12) = 8,
  // which is 2 * 2 * 2.
  w[3] += (g[0] * d - 2.0 * w[0]) * d;
  w[0] -= g[0] * d;
  w[1] -= d * g[1];
  w[2] -= d * g[2];
  w[4] -= d * g[3];
  w[5] -= d * g[4];
  w[6] -= d * g[5];
  return 1;
}

double Eval_DWQB_Station_Flow(const double q[6], double x) {
  // The constants make each inner term exactly 1 at its own station: q[2] to q[5] are the
  // deviations at x = -0.6, -0.2, 0.2 and 0.6, and they vanish at both ends.
  const double c1 = 8.138020833333336, c2 = -4.069010416666667;
  return ((1 + x) * q[1] + (1 - x) * q[0]) / 2 +
         (1 - x * x) * (c2 * (0.04 - x * x) * ((x + 0.6) * q[5] + (0.6 - x) * q[2]) +
                        c1 * (0.36 - x * x) * ((x + 0.2) * q[4] + (0.2 - x) * q[3]));
}

double Calc_DWQB_Line_Omega(const DWQB_Line_Record* l, double x) {
  const DWQB_Line_Values_Record* v = l->Values;
  const double w_a = v ? v->Omega_A : 0.0, psi = v ? v->Psi : 0.0;
  const DWQB_Line_Geometry_Record& g = l->Geometry;
  double omega;
  if (g.Alpha == 0.0) {
    omega = w_a + (x + 1.0) / 2.0 * ((g.Z_B - g.Z_A) * g.Y_A - (g.Y_B - g.Y_A) * g.Z_A);
  } else {
    double yp, zp;
    Get_DWQB_Geometry_Centre_Point(&g, x, &yp, &zp);
    omega = w_a + g.Y_C * (zp - g.Z_A) + g.Z_C * (g.Y_A - yp) - g.Radius * g.Radius * (x + 1.0) * g.Alpha;
  }
  // In a closed cell the constant flow psi takes back psi times the integral of ds / t from node a
  // to x. Thickness runs linearly: t_a = 1 and t_b = 2 give t_m = 1.5 and t_d = 0.5.
  if (psi != 0.0) {
    const double t_m = 2.0 * g.Half_T_Mean, t_d = 2.0 * g.Half_T_Slope, h = (x + 1.0) / 2.0;
    double f = 0.0;
    for (int i = 0; i < 5; ++i) {
      const double xi = -1.0 + h * (1.0 + DWQB_Gauss_X[i]);
      const double t = t_m + xi * t_d;
      if (t != 0.0) f += DWQB_Gauss_W[i] * 2.0 * h / t;
    }
    omega -= psi * f * g.Length / 2.0;
  }
  return omega;
}

void Get_DWQB_Shear_Coefficients(const DWQB_Line_Record* l, int mode, double out[5], double x, double angle,
                                 int stress) {
  const DWQB_Line_Values_Record* v = l->Values;
  if (!v) return;
  // Values that cannot be formed stay as the caller set them: all of out without line values,
  // out[4] at zero thickness, and out[3] without a positive torsion constant.
  out[0] = Eval_DWQB_Station_Flow(v->Q_Y, x);
  out[1] = Eval_DWQB_Station_Flow(v->Q_Z, x);
  out[2] = v->Q_T;
  const double t = Get_DWQB_Line_Thickness(l, x);
  if (t != 0.0) out[4] = 1.0 / t;
  // Mode 1 counts the angle from the axes of the current part, so the part's own angle is added.
  if (mode == 1 && DWQB_Model.Part_Values) angle += DWQB_Model.Part_Values->V[11];
  if (angle != 0.0) {
    const double c = std::cos(angle), s = std::sin(angle), qy = out[0];
    out[0] = c * qy + s * out[1];
    out[1] = c * out[1] - s * qy;
  }
  if (stress)
    for (int k = 0; k < 3; ++k) out[k] *= out[4];
  const DWQB_Result_Group_Record* root = DWQB_Model.Root;
  const double i_t = root ? root->V.Torsion + root->V.Torsion_Cells : 0.0;
  if (i_t > 0.0) {
    if (stress)
      out[3] = t / i_t;
    else if (l->Geometry.Length != 0.0)
      out[3] = v->V.Torsion / (i_t * l->Geometry.Length);
  }
}

void Get_DWQB_Warping_Coefficients(const DWQB_Line_Record* l, int mode, double out[5], double x, double y_p,
                                   double z_p, int normalise) {
  const DWQB_Line_Values_Record* v = l->Values;
  if (!v) return;
  out[3] = Eval_DWQB_Station_Flow(v->Q_W, x);
  const double t = Get_DWQB_Line_Thickness(l, x);
  out[4] = t != 0.0 ? 1.0 / t : 0.0;
  const double omega = Calc_DWQB_Line_Omega(l, x);
  double py, pz;
  Get_DWQB_Geometry_Centre_Point(&l->Geometry, x, &py, &pz);
  if (!normalise) {
    if (mode == 1 && DWQB_Model.Part_Values) {
      y_p += DWQB_Model.Part_Values->V[1];
      z_p += DWQB_Model.Part_Values->V[2];
    } else if (mode == 2 && DWQB_Model.Shear_Centre) {
      y_p += DWQB_Model.Shear_Centre->V[0];
      z_p += DWQB_Model.Shear_Centre->V[1];
    }
    out[1] = y_p;
    out[2] = z_p;
    // Moves the pole by (y_p, z_p), taken from the origin the mode selects. The warping flow in
    // out[3] is still undivided here, while the normalised branch turns it into a stress.
    out[0] = omega + (v->Z_0 - pz) * y_p + (py - v->Y_0) * z_p;
    return;
  }
  const DWQB_Shear_Centre_Record* sc = DWQB_Model.Shear_Centre;
  // The normalised form takes the shear centre as pole and ignores mode, y_p and z_p; without a
  // positive V[4], the first three values stay untouched.
  if (sc && sc->V[4] > 0.0) {
    out[1] = sc->V[0];
    out[2] = sc->V[1];
    out[0] = (omega + sc->V[0] * (v->Z_0 - pz) + sc->V[1] * (py - v->Y_0)) / sc->V[4];
  }
  out[3] *= out[4];
}
