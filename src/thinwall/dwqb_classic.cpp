// Thin-walled engine: the classic section computation on the centre lines. Every line is a
// straight strip of length L and thickness t; first moments and flows are kept at eleven
// stations per line and integrated by Simpson's rule; closed cells come from a spanning tree.
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <vector>

#include "thinwall/dwqb_internal.h"

namespace {

// One node of the cell search tree: where it was reached from (the first entry is the tree
// parent, further entries are links that closed a cell).
struct Tree_Record {
  DWQB_Node_Record* Node;
  std::vector<int> From;
  std::vector<int> To;
};

struct Classic_Cells {
  std::vector<Tree_Record> Tree;
  std::vector<std::vector<DWQB_Cell_Edge>> Cells;
  std::vector<double> Psi;
};

const double Simpson[11] = {1, 4, 2, 4, 2, 4, 2, 4, 2, 4, 1};

double Simpson_Integral(const double* q, double l, double t) {
  double s = 0.0;
  for (int k = 0; k < 11; ++k) s += Simpson[k] * q[k];
  return l / (30.0 * t) * s;
}

bool Touches(const DWQB_Line_Record* l, const DWQB_Node_Record* n) { return l->Node_A == n || l->Node_B == n; }

DWQB_Node_Record* Far_Node(const DWQB_Line_Record* l, const DWQB_Node_Record* n) {
  return l->Node_A == n ? l->Node_B : l->Node_A;
}

// Every node must be reached from the first one through the lines.
int Check_Connectivity() {
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) n->Index = 0;
  DWQB_Model.Nodes->Index = 1;
  bool expanded = true;
  while (expanded) {
    expanded = false;
    for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
      if (n->Index != 1) continue;
      for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
        if (!Touches(l, n)) continue;
        DWQB_Node_Record* f = Far_Node(l, n);
        if (f->Index == 0) f->Index = 1;
      }
      n->Index = 2;
      expanded = true;
    }
  }
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next)
    if (n->Index == 0) return DWQB_NOT_CONNECTED;
  return DWQB_OK;
}

DWQB_Line_Record* Line_Between(const DWQB_Node_Record* p, const DWQB_Node_Record* q) {
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
    if ((l->Node_A == p && l->Node_B == q) || (l->Node_A == q && l->Node_B == p)) return l;
  return nullptr;
}

void Add_Cell_Edge(std::vector<DWQB_Cell_Edge>& cell, DWQB_Node_Record* s, DWQB_Node_Record* e) {
  DWQB_Line_Record* l = Line_Between(s, e);
  if (!l) std::fprintf(stderr, "Chaos: keine (Zell)-Linie gefunden!\n");
  cell.push_back({s, e, l});
}

// The cell closed by the link from tree record cur to tree record far: up from cur to the
// common ancestor, down to far, and back along the closing line.
void Close_Cell(Classic_Cells& c, int cur, int far) {
  std::vector<int> up, down;
  for (int k = cur; k >= 0; k = c.Tree[k].From.empty() ? -1 : c.Tree[k].From[0]) up.push_back(k);
  int anc = -1;
  for (int k = far; k >= 0; k = c.Tree[k].From.empty() ? -1 : c.Tree[k].From[0]) {
    down.push_back(k);
    for (std::size_t i = 0; i < up.size(); ++i)
      if (up[i] == k) {
        anc = static_cast<int>(i);
        break;
      }
    if (anc >= 0) break;
  }
  std::vector<DWQB_Cell_Edge> cell;
  for (int i = 0; i < anc; ++i) Add_Cell_Edge(cell, c.Tree[up[i]].Node, c.Tree[up[i + 1]].Node);
  for (int i = static_cast<int>(down.size()) - 1; i > 0; --i)
    Add_Cell_Edge(cell, c.Tree[down[i]].Node, c.Tree[down[i - 1]].Node);
  Add_Cell_Edge(cell, c.Tree[far].Node, c.Tree[cur].Node);
  c.Cells.push_back(cell);
}

// Breadth-first tree of the nodes from the first node; every line used once.
void Find_Cells(Classic_Cells& c) {
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) l->Mark = 0;
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) n->Index = -1;
  c.Tree.push_back({DWQB_Model.Nodes, {}, {}});
  DWQB_Model.Nodes->Index = 0;
  for (std::size_t k = 0; k < c.Tree.size(); ++k) {
    DWQB_Node_Record* n = c.Tree[k].Node;
    for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
      if (l->Mark || !Touches(l, n)) continue;
      l->Mark = 1;
      DWQB_Node_Record* f = Far_Node(l, n);
      if (f->Index < 0) {
        f->Index = static_cast<int>(c.Tree.size());
        c.Tree.push_back({f, {static_cast<int>(k)}, {}});
        c.Tree[k].To.push_back(f->Index);
      } else {
        c.Tree[f->Index].From.push_back(static_cast<int>(k));
        c.Tree[k].To.push_back(f->Index);
        Close_Cell(c, static_cast<int>(k), f->Index);
      }
    }
  }
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) l->Mark = 0;
}

void Area_Centroid_Extents() {
  double* r = DWQB_Result();
  double a = 0.0, sy = 0.0, sz = 0.0, t_max = 0.0;
  double y_min = 0.0, y_max = 0.0, z_min = 0.0, z_max = 0.0;
  bool first = true;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    l->Area = l->L * l->T;
    a += l->Area;
    sy += (l->Node_A->Y + l->Node_B->Y) / 2.0 * l->Area;
    sz += (l->Node_A->Z + l->Node_B->Z) / 2.0 * l->Area;
    if (l->T > t_max) t_max = l->T;
    const double hy = std::fabs(l->T / 2.0 * (l->Node_B->Z - l->Node_A->Z) / l->L);
    const double hz = std::fabs(l->T / 2.0 * (l->Node_B->Y - l->Node_A->Y) / l->L);
    for (const DWQB_Node_Record* n : {l->Node_A, l->Node_B}) {
      if (first || n->Y - hy < y_min) y_min = n->Y - hy;
      if (first || n->Y + hy > y_max) y_max = n->Y + hy;
      if (first || n->Z - hz < z_min) z_min = n->Z - hz;
      if (first || n->Z + hz > z_max) z_max = n->Z + hz;
      first = false;
    }
  }
  r[DWQB_Y_MIN] = y_min;
  r[DWQB_Y_MAX] = y_max;
  r[DWQB_Z_MIN] = z_min;
  r[DWQB_Z_MAX] = z_max;
  r[DWQB_T_MAX] = t_max;
  if (DWQB_Model.Options & DWQB_OPT_GIVEN_ELASTIC) {
    r[DWQB_A_Y_S] = r[DWQB_A] * r[DWQB_Y_S];
    r[DWQB_A_Z_S] = r[DWQB_A] * r[DWQB_Z_S];
    return;
  }
  double ys = a != 0.0 ? sy / a : 0.0, zs = a != 0.0 ? sz / a : 0.0;
  if (std::fabs(ys) < 1e-10) ys = sy = 0.0;
  if (std::fabs(zs) < 1e-10) zs = sz = 0.0;
  r[DWQB_A] = a;
  r[DWQB_Y_S] = ys;
  r[DWQB_Z_S] = zs;
  r[DWQB_A_Y_S] = sy;
  r[DWQB_A_Z_S] = sz;
}

// Value of a node that a run integrates (centroidal coordinate or warping ordinate).
using Node_Value = double (*)(const DWQB_Line_Record* l, const DWQB_Node_Record* n);

// Runs all lines from the free ends inwards (cutting cells where no free end is left) and
// integrates S(s) = S0 + L t s (c_P + s (c_Q - c_P)/2) at the eleven stations.
void Run_First_Moments(const Classic_Cells& c, Node_Value value, double (DWQB_Line_Record::*out)[11], int acc) {
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    n->Index = n->Use_Count;
    n->Acc[acc] = 0.0;
  }
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) l->Mark = 0;
  std::vector<std::vector<int>> links(c.Tree.size());
  for (std::size_t k = 0; k < c.Tree.size(); ++k) links[k] = c.Tree[k].From;
  for (;;) {
    DWQB_Node_Record* p = nullptr;
    DWQB_Line_Record* line = nullptr;
    for (DWQB_Node_Record* n = DWQB_Model.Nodes; n && !line; n = n->Next) {
      if (n->Index != 1) continue;
      for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
        if (!l->Mark && Touches(l, n)) {
          p = n;
          line = l;
          break;
        }
    }
    for (std::size_t k = 0; k < links.size() && !line; ++k) {
      if (links[k].size() < 2) continue;
      DWQB_Node_Record* q = c.Tree[static_cast<std::size_t>(links[k].back())].Node;
      links[k].pop_back();
      p = c.Tree[k].Node;
      for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
        if (!l->Mark && ((l->Node_A == p && l->Node_B == q) || (l->Node_A == q && l->Node_B == p))) {
          line = l;
          break;
        }
    }
    if (!line) return;
    DWQB_Node_Record* q = Far_Node(line, p);
    const double s0 = p->Index == 1 ? p->Acc[acc] : 0.0;
    const double cp = value(line, p), cq = value(line, q);
    double s[11];
    for (int k = 0; k < 11; ++k) {
      const double x = k / 10.0;
      s[k] = s0 + line->Area * x * (cp + x * (cq - cp) / 2.0);
    }
    double* dst = line->*out;
    const bool ab = line->Node_A == p;
    for (int k = 0; k < 11; ++k) dst[k] = ab ? s[k] : -s[10 - k];
    q->Acc[acc] += s[10];
    p->Index--;
    q->Index--;
    line->Mark = ab ? 1 : -1;
  }
}

double Centroidal_Z(const DWQB_Line_Record*, const DWQB_Node_Record* n) { return n->Z - DWQB_Result()[DWQB_Z_S]; }
double Centroidal_Y(const DWQB_Line_Record*, const DWQB_Node_Record* n) { return n->Y - DWQB_Result()[DWQB_Y_S]; }
double Node_Omega(const DWQB_Line_Record* l, const DWQB_Node_Record* n) {
  return n == l->Node_A ? l->Omega_A : l->Omega_B;
}

void Start_Cell(const Classic_Cells& c, std::size_t i, int other) {
  Set_DWQB_Cell_Iterator(c.Cells[i].data(), static_cast<int>(c.Cells[i].size()), other);
}

// Cell system: diagonal ΣL/t, coupling +L/t for a shared line run the same way, -L/t otherwise.
void Fill_Cell_Matrix(const Classic_Cells& c, std::vector<double>& m) {
  const std::size_t n = c.Cells.size();
  double s = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    Start_Cell(c, i, -1);
    while (DWQB_Line_Record* l = Next_DWQB_Cell_Line(&s)) m[i * n + i] += l->L / l->T;
    for (std::size_t j = 0; j < n; ++j) {
      if (j == i) continue;
      Start_Cell(c, i, static_cast<int>(j) + 1);
      while (DWQB_Line_Record* l = Next_DWQB_Cell_Line(&s)) m[i * n + j] += s * l->L / l->T;
    }
  }
}

void Subtract_Cell_Flow(const Classic_Cells& c, std::size_t i, double (DWQB_Line_Record::*q)[11], double flow) {
  double s = 0.0;
  Start_Cell(c, i, -1);
  while (DWQB_Line_Record* l = Next_DWQB_Cell_Line(&s)) {
    double* dst = l->*q;
    for (int k = 0; k < 11; ++k) dst[k] -= s * flow;
  }
}

// Closed cells: the circulating flows that make ∫q/t ds vanish around every cell, and the
// Bredt share of the torsion constant, I_T += Σ 2 A_cell q_cell for the unit twist.
void Close_Shear_Cells(Classic_Cells& c, double& i_t) {
  const std::size_t n = c.Cells.size();
  c.Psi.assign(n, 0.0);
  DWQB_Classic_Cell_List.Psi = c.Psi.data();
  if (n == 0) return;
  std::vector<double> m(n * n, 0.0), r1(n, 0.0), r2(n, 0.0), r3(n, 0.0);
  Fill_Cell_Matrix(c, m);
  double s = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    Start_Cell(c, i, -1);
    while (DWQB_Line_Record* l = Next_DWQB_Cell_Line(&s)) {
      r1[i] += s * Simpson_Integral(l->Q_Z, l->L, l->T);
      r2[i] += s * Simpson_Integral(l->Q_Y, l->L, l->T);
      r3[i] += s * (l->Node_A->Y * l->Node_B->Z - l->Node_B->Y * l->Node_A->Z);
    }
  }
  const std::vector<double> area2 = r3;
  Solve_DWQB_Linear_System(m.data(), r1.data(), r2.data(), r3.data(), static_cast<int>(n), 3);
  for (std::size_t i = 0; i < n; ++i) {
    Subtract_Cell_Flow(c, i, &DWQB_Line_Record::Q_Z, r1[i]);
    Subtract_Cell_Flow(c, i, &DWQB_Line_Record::Q_Y, r2[i]);
    c.Psi[i] = r3[i];
    i_t += area2[i] * r3[i];
  }
}

void Unit_Shear_Flows() {
  double iy = DWQB_Thin_I_Y, iz = DWQB_Thin_I_Z, iyz = DWQB_Thin_I_YZ, k = 0.0;
  Regularise_DWQB_Inertia_Tensor(&iy, &iz, &iyz, &k);
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
    for (int s = 0; s < 11; ++s) {
      l->Q_Z[s] = k * (iz * l->S_Y[s] - iyz * l->S_Z[s]);
      l->Q_Y[s] = k * (iy * l->S_Z[s] - iyz * l->S_Y[s]);
    }
}

void Shear_Centre_And_Factors() {
  double* r = DWQB_Result();
  const double ys = r[DWQB_Y_S], zs = r[DWQB_Z_S];
  double my = 0.0, mz = 0.0, ky = 0.0, kz = 0.0, f_min = 0.0, f_max = 0.0, s_min = 0.0, s_max = 0.0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    const double dy = l->Node_B->Y - l->Node_A->Y, dz = l->Node_B->Z - l->Node_A->Z;
    const double rr = ((l->Node_A->Y - ys) * dz - (l->Node_A->Z - zs) * dy) / l->L;
    my += Simpson_Integral(l->Q_Z, l->L, 1.0) * rr;
    mz += Simpson_Integral(l->Q_Y, l->L, 1.0) * rr;
    double qy2[11], qz2[11];
    for (int k = 0; k < 11; ++k) {
      qy2[k] = l->Q_Y[k] * l->Q_Y[k];
      qz2[k] = l->Q_Z[k] * l->Q_Z[k];
    }
    ky += Simpson_Integral(qy2, l->L, l->T);
    kz += Simpson_Integral(qz2, l->L, l->T);
    const double inv_t = l->T > 0.0 ? 1.0 / l->T : 1.0;
    for (int k = 0; k < 11; ++k)
      for (double q : {l->Q_Y[k], l->Q_Z[k]}) {
        f_min = std::fmin(f_min, q);
        f_max = std::fmax(f_max, q);
        s_min = std::fmin(s_min, q * inv_t);
        s_max = std::fmax(s_max, q * inv_t);
      }
  }
  double y_m = ys - my, z_m = zs + mz;
  if (std::fabs(y_m) < 1e-10) y_m = 0.0;
  if (std::fabs(z_m) < 1e-10) z_m = 0.0;
  r[DWQB_Y_M] = y_m;
  r[DWQB_Z_M] = z_m;
  if (r[DWQB_A] != 0.0) {
    r[DWQB_KAPPA_Y] = r[DWQB_A] * ky;
    r[DWQB_KAPPA_Z] = r[DWQB_A] * kz;
  }
  r[DWQB_Q_MIN] = f_min;
  r[DWQB_Q_MAX] = f_max;
  r[DWQB_TAU_MIN] = s_min;
  r[DWQB_TAU_MAX] = s_max;
}

void Unit_Warping_Flows(const Classic_Cells& c) {
  const double i_w = DWQB_Line_I_W;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
    for (int k = 0; k < 11; ++k) l->Q_W[k] = i_w != 0.0 ? l->S_W[k] / i_w : 0.0;
  const std::size_t n = c.Cells.size();
  if (n == 0) return;
  std::vector<double> m(n * n, 0.0), r(n, 0.0);
  Fill_Cell_Matrix(c, m);
  double s = 0.0;
  for (std::size_t i = 0; i < n; ++i) {
    Start_Cell(c, i, -1);
    while (DWQB_Line_Record* l = Next_DWQB_Cell_Line(&s)) r[i] += s * Simpson_Integral(l->Q_W, l->L, l->T);
  }
  Solve_DWQB_Linear_System_1(m.data(), static_cast<int>(n), r.data());
  for (std::size_t i = 0; i < n; ++i) Subtract_Cell_Flow(c, i, &DWQB_Line_Record::Q_W, r[i]);
}

}  // namespace

DWQB_Cell_List DWQB_Classic_Cell_List;

int Calc_DWQB_Classic() {
  if (Check_Connectivity() != DWQB_OK) {
    DWQB_Model.State = DWQB_NOT_CONNECTED;
    return DWQB_NOT_CONNECTED;
  }
  double* r = DWQB_Result();
  Classic_Cells c;
  Find_Cells(c);
  DWQB_Exchange.Cell_Count = static_cast<int>(c.Cells.size());
  std::vector<const DWQB_Cell_Edge*> edges(c.Cells.size());
  std::vector<int> counts(c.Cells.size());
  for (std::size_t i = 0; i < c.Cells.size(); ++i) {
    edges[i] = c.Cells[i].data();
    counts[i] = static_cast<int>(c.Cells[i].size());
  }
  DWQB_Classic_Cell_List = {static_cast<int>(c.Cells.size()), edges.data(), counts.data(), nullptr};
  Area_Centroid_Extents();
  Calc_DWQB_Line_Inertia();
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    n->U = n->Y - r[DWQB_Y_S];
    n->V = n->Z - r[DWQB_Z_S];
    n->Acc[0] = n->Acc[1] = n->Acc[2] = 0.0;
  }
  Run_First_Moments(c, Centroidal_Z, &DWQB_Line_Record::S_Y, 0);
  Run_First_Moments(c, Centroidal_Y, &DWQB_Line_Record::S_Z, 1);
  Unit_Shear_Flows();
  double i_t = 0.0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) i_t += l->T * l->T * l->T * l->L / 3.0;
  Close_Shear_Cells(c, i_t);
  if (!((DWQB_Model.Options & DWQB_OPT_GIVEN_IT) && DWQB_Given.I_T > 0.0)) r[DWQB_I_T] = i_t;

  Shear_Centre_And_Factors();

  Calc_DWQB_Line_Warping();
  Run_First_Moments(c, Node_Omega, &DWQB_Line_Record::S_W, 2);
  Unit_Warping_Flows(c);
  DWQB_Classic_Cell_List = {};
  if (!((DWQB_Model.Options & DWQB_OPT_GIVEN_WPL) && r[DWQB_W_PL_Y] != 0.0 && r[DWQB_W_PL_Z] != 0.0))
    Calc_DWQB_Plastic_Axes(r[DWQB_A], r[DWQB_Y_S], r[DWQB_Z_S]);
  Build_DWQB_Plate_Strands(0, 0);
  return DWQB_OK;
}
