// Thin-walled engine: warping ordinates of the line model (sectorial coordinates, corrected in
// closed cells by their circulation, normalised, moved to the shear centre), the iterator over
// the lines of a cell and the two sparse Gaussian solvers of the cell systems.
#include <cmath>
#include <initializer_list>
#include <vector>

#include "thinwall/dwqb_internal.h"

// Warping of the line model is found by spreading ordinates from the first node along the lines,
// removing their mean, integrating them, and moving pole and ordinates from centroid to shear
// centre. Calc_DWQB_Line_Warping runs these steps in that order and expects area, centroid, shear
// centre, torsion constant and principal moments in the result array, and the cell circulations
// Psi already solved. The cell iterator and the elimination routines stand apart from this path;
// the iterator keeps its position in file-level variables.
double DWQB_Line_I_W;

namespace {
// One walk at a time: setting the iterator again abandons the walk in progress, so walks cannot be
// nested.
const DWQB_Cell_Edge* Iter_Cur = nullptr;
const DWQB_Cell_Edge* Iter_End = nullptr;
int Iter_Cell = -1;
}  // namespace

void Set_DWQB_Cell_Iterator(const DWQB_Cell_Edge* edges, int count, int cell_index) {
  Iter_Cur = edges;
  Iter_End = edges ? edges + count : nullptr;
  Iter_Cell = cell_index;
}

// A negative cell index yields each edge that has a line, signed by whether it starts at the
// line's node A. Otherwise only lines shared with that cell are given: +1 when both cells run
// through the line from the same node, -1 when they run against each other. At the end the result
// is null and the sign is left alone.
DWQB_Line_Record* Next_DWQB_Cell_Line(double* sign) {
  const DWQB_Cell_List& cl = DWQB_Classic_Cell_List;
  while (Iter_Cur && Iter_Cur < Iter_End) {
    const DWQB_Cell_Edge* e = Iter_Cur++;
    if (!e->Line) continue;  // an edge without a model line has nothing to give
    if (Iter_Cell < 0) {
      *sign = e->Line->Node_A == e->Start ? 1.0 : -1.0;
      return e->Line;
    }
    const int k = Iter_Cell - 1;  // cells counted from 1 in this look-up
    // Index 0 or one beyond the list matches nothing, so the walk runs out and returns null.
    if (k < 0 || k >= cl.Count) continue;
    for (int i = 0; i < cl.Edge_Count[k]; ++i) {
      const DWQB_Cell_Edge& o = cl.Edges[k][i];
      if (o.Line == e->Line) {
        *sign = o.Start == e->Start ? 1.0 : -1.0;
        return e->Line;
      }
    }
  }
  return nullptr;
}

// Gaussian elimination without row exchange on a row-major matrix, which is destroyed; each right
// side is replaced by its solution. For rows (2, -1), (-1, 2) and right side (3, 0), the second
// row becomes 1.5 * x = 1.5, so the solution is (2, 1).
static void Eliminate(double* m, double* const* rhs, int sides, int n) {
  for (int i = 0; i < n; ++i) {
    const double d = m[i * n + i];
    // A zero pivot is passed over here, and its unknown is set to 0 in the back substitution.
    if (d == 0.0) continue;
    for (int j = i + 1; j < n; ++j) {
      const double a = m[j * n + i];
      if (a == 0.0) continue;
      const double f = a / d;
      for (int k = i; k < n; ++k)
        if (m[i * n + k] != 0.0) m[j * n + k] -= f * m[i * n + k];
      for (int s = 0; s < sides; ++s) rhs[s][j] -= f * rhs[s][i];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    const double d = m[i * n + i];
    for (int s = 0; s < sides; ++s) {
      if (d == 0.0) {
        rhs[s][i] = 0.0;
        continue;
      }
      double v = rhs[s][i];
      for (int k = i + 1; k < n; ++k)
        if (m[i * n + k] != 0.0) v -= m[i * n + k] * rhs[s][k];
      rhs[s][i] = v / d;
    }
  }
}

void Solve_DWQB_Linear_System(double* m, double* r1, double* r2, double* r3, int n, int kind) {
  double* rhs[3] = {r1, r2, r3};
  // Kinds other than 2 and 3 solve for r1 alone; the pointers beyond the chosen number are not
  // touched.
  Eliminate(m, rhs, kind == 2 ? 2 : (kind == 3 ? 3 : 1), n);
}

void Solve_DWQB_Linear_System_1(double* m, int n, double* r) {
  double* rhs[1] = {r};
  Eliminate(m, rhs, 1, n);
}

namespace {

// Cells of the list that run through the line, with the sign of their direction along it.
void Add_Circulation(DWQB_Line_Record* l, bool from_a, double& omega_far, double i_t) {
  const DWQB_Cell_List& cl = DWQB_Classic_Cell_List;
  for (int i = 0; i < cl.Count; ++i)
    for (int k = 0; k < cl.Edge_Count[i]; ++k) {
      const DWQB_Cell_Edge& e = cl.Edges[i][k];
      if (e.Line != l) continue;
      const double s = e.Start == l->Node_A ? 1.0 : -1.0;
      // Counted from node A to node B, hence the reversed sign when walking from B. Psi = 6, L =
      // 20, T = 2 give 60, subtracted from A and added from B. A line between two cells collects
      // both contributions.
      const double d = s * cl.Psi[i] * l->L / l->T;
      omega_far += from_a ? -d : d;
      if (i_t != 0.0) l->Q_T += s * cl.Psi[i] / i_t;
    }
}

void Integrate_Ordinates() {
  const double* r = DWQB_Result();
  const double ys = r[DWQB_Y_S], zs = r[DWQB_Z_S], i_t = r[DWQB_I_T];
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    // Acc[2] holds the node's ordinate during the walk. Index is 0 for unreached, 1 for reached, 2
    // for finished; a line's Mark keeps it from being integrated twice.
    n->Acc[2] = 0.0;
    n->Index = 0;
  }
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    l->Mark = 0;
    l->Q_T = 0.0;
  }
  // Needs at least one node, and the lines must be connected to it to be reached. Its starting
  // ordinate of 0 is arbitrary, since the mean is removed afterwards.
  DWQB_Model.Nodes->Index = 1;
  for (bool expanded = true; expanded;) {
    expanded = false;
    for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
      if (n->Index != 1) continue;
      for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
        if (l->Mark || (l->Node_A != n && l->Node_B != n)) continue;
        const bool from_a = l->Node_A == n;
        DWQB_Node_Record* f = from_a ? l->Node_B : l->Node_A;
        // Adds twice the area swept from the centroid: a line of length 10 at distance 5 changes
        // the ordinate by 50, with the sign set by the direction of travel.
        double omega_f = n->Acc[2] + (zs - n->Z) * (f->Y - n->Y) - (ys - n->Y) * (f->Z - n->Z);
        Add_Circulation(l, from_a, omega_f, i_t);
        l->Omega_A = from_a ? n->Acc[2] : omega_f;
        l->Omega_B = from_a ? omega_f : n->Acc[2];
        l->Mark = 1;
        // The line closing a cell writes a node that already has an ordinate; the circulation term
        // is what makes both values agree.
        f->Acc[2] = omega_f;
        if (f->Index == 0) f->Index = 1;
      }
      n->Index = 2;
      expanded = true;
    }
  }
}

double Normalise_Ordinates(double a) {
  double s = 0.0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) s += l->Area * (l->Omega_A + l->Omega_B) / 2.0;
  // Area-weighted mean of linear ordinates: two lines of area 10 with (0, 50) and (50, 50) give
  // 750 / 20 = 37.5.
  const double mean = a != 0.0 ? s / a : 0.0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    l->Omega_A -= mean;
    l->Omega_B -= mean;
  }
  return mean;
}

void Ordinate_Extremes(double* lo, double* hi) {
  bool first = true;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
    for (double w : {l->Omega_A, l->Omega_B}) {
      if (first || w < *lo) *lo = w;
      if (first || w > *hi) *hi = w;
      first = false;
    }
}

}  // namespace

void Calc_DWQB_Line_Warping() {
  double* r = DWQB_Result();
  const double a = r[DWQB_A], ys = r[DWQB_Y_S], zs = r[DWQB_Z_S], ym = r[DWQB_Y_M], zm = r[DWQB_Z_M];
  Integrate_Ordinates();
  Normalise_Ordinates(a);
  double qt_min = 0.0, qt_max = 0.0;
  bool first = true;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    if (first || l->Q_T < qt_min) qt_min = l->Q_T;
    if (first || l->Q_T > qt_max) qt_max = l->Q_T;
    first = false;
  }
  double i_zw = 0.0, i_yw = 0.0, i_ww = 0.0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    const double za = l->Node_A->Z - zs, zb = l->Node_B->Z - zs, ya = l->Node_A->Y - ys, yb = l->Node_B->Y - ys;
    const double wa = l->Omega_A, wb = l->Omega_B;
    // Exact integrals of products of linear functions, with the common divisors 6 and 3 applied
    // after the loop.
    i_zw += l->Area * (za * wb + zb * wa + 2.0 * (za * wa + zb * wb));
    i_yw += l->Area * (ya * wb + yb * wa + 2.0 * (ya * wa + yb * wb));
    i_ww += l->Area * (wa * wa + wa * wb + wb * wb);
  }
  i_zw /= 6.0;
  i_yw /= 6.0;
  i_ww /= 3.0;
  double i_w = i_ww + (ys - ym) * i_zw + (zm - zs) * i_yw;
  if (std::fabs(i_w) < 1e-6) i_w = 0.0;
  // Undoes the pole shift above, so it returns i_ww unless i_w was just cleared to 0 as rounding
  // noise.
  double i_w_s = i_w + (zs - zm) * i_yw + (ym - ys) * i_zw;

  double p_w = 0.0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    // Must follow the integrals, which belong to the centroid as pole.
    l->Omega_A += (l->Node_A->Y - ys) * (zm - zs) - (l->Node_A->Z - zs) * (ym - ys);
    l->Omega_B += (l->Node_B->Y - ys) * (zm - zs) - (l->Node_B->Z - zs) * (ym - ys);
  }
  Normalise_Ordinates(a);
  double w_min = 0.0, w_max = 0.0;
  Ordinate_Extremes(&w_min, &w_max);
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    const double ua = l->Node_A->U, va = l->Node_A->V, ub = l->Node_B->U, vb = l->Node_B->V;
    const double wa = l->Omega_A, wb = l->Omega_B;
    // Exact integral of (u² + v²) times the ordinate, still multiplied by 12: all end values 1 in
    // one coordinate give 12. R_W divides it out.
    p_w += l->Area * (((ua + ub) * (ua + ub) + (va + vb) * (va + vb)) * (wa + wb) +
                      2.0 * ((ua * ua + va * va) * wa + (ub * ub + vb * vb) * wb));
  }
  if ((DWQB_Model.Options & DWQB_OPT_GIVEN_IW) && DWQB_Given.I_W > 0.0 && std::fabs(i_w) > 0.001) {
    // I_W is quadratic in the ordinates and the other integrals linear, so a given 400 against a
    // computed 100 scales them by 2.
    const double k = std::sqrt(std::fabs(DWQB_Given.I_W / i_w));
    w_min *= k;
    w_max *= k;
    i_zw *= k;
    i_yw *= k;
    p_w *= k;
    for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
      l->Omega_A *= k;
      l->Omega_B *= k;
    }
    i_w_s = i_yw * (zs - zm) + i_zw * (ym - ys) + DWQB_Given.I_W;
    i_w = DWQB_Given.I_W;
  }
  r[DWQB_I_WZ] = i_zw;
  r[DWQB_I_WY] = i_yw;
  r[DWQB_I_W] = i_w;
  r[DWQB_I_W_S] = i_w_s;
  r[DWQB_OMEGA_MIN] = w_min;
  r[DWQB_OMEGA_MAX] = w_max;
  r[DWQB_QT_MIN] = qt_min;
  r[DWQB_QT_MAX] = qt_max;
  r[DWQB_R_W] = std::fabs(i_w) > 0.001 ? p_w / (12.0 * i_w) : 0.0;
  r[DWQB_I_P2] = std::fabs(a) > 0.001 ? (r[DWQB_I_U] + r[DWQB_I_V]) / a : 0.0;
  DWQB_Line_I_W = i_w;
}
