// Thin-walled engine: reading the outline segments of the lines - a point of a segment, a walk
// in pieces with a callback, segment lengths, a point on the real outline at given local
// coordinates, clipping, the extents of the model and the shift-and-turn of the whole model.
#include <cmath>
#include <initializer_list>

#include "thinwall/dwqb_internal.h"

namespace {

// The geometry of an arc without an owner line, made from its ends and rise.
void Own_Arc_Geometry(const DWQB_Outline_Segment* s, DWQB_Line_Geometry_Record* g) {
  Init_DWQB_Line_Geometry(s->Y_S, s->Z_S, s->Y_E, s->Z_E, s->Rise, 0.0, 0.0, 0.001, g);
}

}  // namespace

void Get_DWQB_Line_Point(double x, const DWQB_Outline_Segment* s, double* y, double* z) {
  double py = 0.0, pz = 0.0;
  if (s) {
    if (!(s->Flags & DWQB_SEG_ARC)) {
      py = (s->Y_S + s->Y_E + (s->Y_E - s->Y_S) * x) / 2.0;
      pz = (s->Z_S + s->Z_E + (s->Z_E - s->Z_S) * x) / 2.0;
    } else if (s->Owner) {
      const double xl = (s->X_S + s->X_E + (s->X_E - s->X_S) * x) / 2.0;
      const double cl = (s->C_S + s->C_E + (s->C_E - s->C_S) * x) / 2.0;
      Get_DWQB_Geometry_Point(xl, cl, &s->Owner->Geometry, &py, &pz);
    } else {
      DWQB_Line_Geometry_Record g;
      Own_Arc_Geometry(s, &g);
      Get_DWQB_Geometry_Centre_Point(&g, x, &py, &pz);
    }
  }
  if (y) *y = py;
  if (z) *z = pz;
}

namespace {

// The points of one segment along a walk. An arc without an owner line has its geometry made
// from its ends and rise for every point it gives; a walk makes it once, the same record, and
// takes every point from it.
class Segment_Points {
 public:
  explicit Segment_Points(const DWQB_Outline_Segment* s)
      : s_(s), own_arc_(s && (s->Flags & DWQB_SEG_ARC) && !s->Owner) {
    if (own_arc_) Own_Arc_Geometry(s, &g_);
  }
  void At(double x, double* y, double* z) const {
    if (own_arc_)
      Get_DWQB_Geometry_Centre_Point(&g_, x, y, z);
    else
      Get_DWQB_Line_Point(x, s_, y, z);
  }

 private:
  const DWQB_Outline_Segment* s_;
  bool own_arc_;
  DWQB_Line_Geometry_Record g_{};
};

}  // namespace

int Walk_DWQB_Outline_Points(const DWQB_Outline_Segment* s, int n, DWQB_Piece_Fcn fcn, void* user) {
  if (n < 0) n = s->N_Points;
  if (n < 1) n = 1;
  const double m = (s->X_S + s->X_E) / 2.0, h = (s->X_E - s->X_S) / 2.0;
  const Segment_Points points(s);
  double y1, z1, x1 = -1.0;
  points.At(-1.0, &y1, &z1);
  int result = 1;
  for (int i = 1; i <= n; ++i) {
    const double x2 = i == n ? 1.0 : -1.0 + 2.0 * i / n;
    double y2, z2;
    points.At(x2, &y2, &z2);
    result = fcn(y1, z1, y2, z2, m + h * x1, m + h * x2, user);
    if (!result) return 0;
    y1 = y2;
    z1 = z2;
    x1 = x2;
  }
  return result;
}

int Walk_DWQB_Segment(const DWQB_Outline_Segment* s, int n, DWQB_Piece_Fcn fcn, void* user) {
  if (!s || !fcn) return 0;
  return Walk_DWQB_Outline_Points(s, n, fcn, user);
}

// Hands a valid segment to a piece callback: straight as one piece, arcs in 2 N_Points pieces.
int Walk_DWQB_Valid_Segment(const DWQB_Outline_Segment* s, DWQB_Piece_Fcn fcn, void* user) {
  if (!(s->Flags & DWQB_SEG_ARC)) return fcn(s->Y_S, s->Z_S, s->Y_E, s->Z_E, s->X_S, s->X_E, user);
  const int n = 2 * s->N_Points;
  return Walk_DWQB_Outline_Points(s, n > 1 ? n : 1, fcn, user);
}

void Walk_DWQB_Result_Tree(const DWQB_Result_Group_Record* g, DWQB_Extent_Walker* walker) {
  if (!g || g->Kind != DWQB_GROUP || !g->Children) return;
  for (int i = 0; i < g->Child_Count; ++i) {
    const DWQB_Result_Group_Record* c = g->Children[i];
    if (!c) continue;
    if (c->Kind == DWQB_GROUP) {
      Walk_DWQB_Result_Tree(c, walker);
      continue;
    }
    if (c->Kind != DWQB_LINE_ENTRY || c->Child_Count != 1 || !c->Line) continue;
    for (const DWQB_Outline_Segment& s : c->Line->Segments)
      if (Is_DWQB_Segment_Valid(&s)) Walk_DWQB_Valid_Segment(&s, Update_DWQB_Extents_Cb, walker);
  }
}

double Get_DWQB_Segment_Length(const DWQB_Outline_Segment* s) {
  if (!s) return 0.0;
  if (!(s->Flags & DWQB_SEG_ARC)) return std::hypot(s->Y_E - s->Y_S, s->Z_E - s->Z_S);
  double sum = 0.0;
  Walk_DWQB_Outline_Points(s, 2 * s->N_Points, Add_DWQB_Segment_Length, &sum);
  return sum;
}

void Get_DWQB_Outline_Point(const DWQB_Line_Record* line, double x, double c, double* y, double* z) {
  if (!line) {
    if (y) *y = 0.0;
    if (z) *z = 0.0;
    return;
  }
  const DWQB_Outline_Segment* sg = line->Segments;
  const bool left = c > 0.0;
  const int order[3] = {left ? 8 : 1, left ? 7 : 2, left ? 6 : 3};
  // local range of the face from the node-a end to the node-b end
  const double lo = left ? sg[8].X_E : sg[1].X_S, hi = left ? sg[6].X_S : sg[3].X_E;
  const double xt = lo + (x + 1.0) / 2.0 * (hi - lo);
  const DWQB_Outline_Segment* s = &sg[order[2]];
  for (int k = 0; k < 2; ++k) {
    const DWQB_Outline_Segment* cand = &sg[order[k]];
    if (!Is_DWQB_Segment_Valid(cand)) continue;
    const double reach = left ? cand->X_S : cand->X_E;
    if (reach >= xt) {
      s = cand;
      break;
    }
  }
  const double s_lo = std::fmin(s->X_S, s->X_E), s_hi = std::fmax(s->X_S, s->X_E);
  const double xc = std::fmax(s_lo, std::fmin(s_hi, xt));
  // The segment's own parameter of x_t. Left-face segments run from node b to node a, so their
  // X_S lies above X_E; the quotient already accounts for that, and negating it once more would
  // mirror the point along the line (x = -1 landing at the node-b end of the face).
  const double p = s->X_E != s->X_S ? (2.0 * xc - (s->X_S + s->X_E)) / (s->X_E - s->X_S) : 0.0;
  double fy, fz;
  Get_DWQB_Line_Point(p, s, &fy, &fz);
  const double c_lo = left ? sg[9].X_E : sg[0].X_S, c_hi = left ? sg[5].X_S : sg[4].X_E;
  double cy, cz;
  Get_DWQB_Geometry_Centre_Point(&line->Geometry, c_lo + (x + 1.0) / 2.0 * (c_hi - c_lo), &cy, &cz);
  const double f = std::fabs(c);
  if (y) *y = cy + f * (fy - cy);
  if (z) *z = cz + f * (fz - cz);
}

void Get_DWQB_Centre_Point(const DWQB_Line_Record* line, double x, double* y, double* z) {
  if (!line) {
    if (y) *y = 0.0;
    if (z) *z = 0.0;
    return;
  }
  Get_DWQB_Geometry_Centre_Point(&line->Geometry, x, y, z);
}

void Get_DWQB_Point_Parameters(const DWQB_Line_Record* line, double y, double z, double* x, double* c) {
  if (!line) {
    if (x) *x = 0.0;
    if (c) *c = 0.0;
    return;
  }
  Get_DWQB_Geometry_Local(y, z, &line->Geometry, x, c);
}

int Clip_DWQB_Line_Outline(const DWQB_Line_Record* line, double x_limit, DWQB_Piece_Fcn fcn, void* user) {
  if (!line) return 0;
  DWQB_Clip_Record clip{line, x_limit, 0, 0.0, 0.0, 0.0, fcn, user};
  for (const DWQB_Outline_Segment& s : line->Segments) {
    if (!Is_DWQB_Segment_Valid(&s)) continue;
    int ok;
    if (s.Flags & DWQB_SEG_ARC) {
      const int n = 2 * s.N_Points;
      ok = Walk_DWQB_Outline_Points(&s, n > 1 ? n : 1, Clip_DWQB_Outline_Segment, &clip);
    } else {
      ok = Clip_DWQB_Outline_Segment(s.Y_S, s.Z_S, s.Y_E, s.Z_E, s.X_S, s.X_E, &clip);
    }
    if (!ok) return 0;
  }
  return 1;
}

namespace {
struct Extent_Box {
  double Y_Min, Z_Min, Y_Max, Z_Max;
  bool First;
};
int Widen_Box(double y1, double z1, double y2, double z2, double, double, void* user) {
  auto* b = static_cast<Extent_Box*>(user);
  for (int k = 0; k < 2; ++k) {
    const double y = k ? y2 : y1, z = k ? z2 : z1;
    if (b->First || y < b->Y_Min) b->Y_Min = y;
    if (b->First || y > b->Y_Max) b->Y_Max = y;
    if (b->First || z < b->Z_Min) b->Z_Min = z;
    if (b->First || z > b->Z_Max) b->Z_Max = z;
    b->First = false;
  }
  return 1;
}
}  // namespace

int Get_DWQB_Extents(double* y_min, double* z_min, double* y_max, double* z_max) {
  const double* r = DWQB_Result();
  Extent_Box b{0, 0, 0, 0, true};
  int result = 1;
  if (r[DWQB_Y_MIN] < r[DWQB_Y_MAX] && r[DWQB_Z_MIN] < r[DWQB_Z_MAX]) {
    b = {r[DWQB_Y_MIN], r[DWQB_Z_MIN], r[DWQB_Y_MAX], r[DWQB_Z_MAX], false};
    result = 0;
  } else if (!(DWQB_Enabled || (DWQB_Exchange.Options & DWQB_OPT_EXTENDED))) {
    for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
      if (!l->Node_A || !l->Node_B) continue;
      const double dy = l->Node_B->Y - l->Node_A->Y, dz = l->Node_B->Z - l->Node_A->Z;
      const double len = std::hypot(dy, dz);
      const double hy = len > 0.0 ? std::fabs(l->T / 2.0 * dz / len) : 0.0;
      const double hz = len > 0.0 ? std::fabs(l->T / 2.0 * dy / len) : 0.0;
      for (const DWQB_Node_Record* n : {l->Node_A, l->Node_B}) {
        Widen_Box(n->Y - hy, n->Z - hz, n->Y + hy, n->Z + hz, 0, 0, &b);
      }
    }
  } else {
    _Winged_Edge_Structure();
    _Set_Line_Outlines();
    for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
      for (const DWQB_Outline_Segment& s : l->Segments) {
        if (!Is_DWQB_Segment_Valid(&s)) continue;
        if (s.Flags & DWQB_SEG_ARC) {
          const int n = 2 * s.N_Points;
          Walk_DWQB_Outline_Points(&s, n > 1 ? n : 1, Widen_Box, &b);
        } else {
          Widen_Box(s.Y_S, s.Z_S, s.Y_E, s.Z_E, 0, 0, &b);
        }
      }
  }
  if (y_min) *y_min = b.Y_Min;
  if (z_min) *z_min = b.Z_Min;
  if (y_max) *y_max = b.Y_Max;
  if (z_max) *z_max = b.Z_Max;
  return result;
}

int Transform_DWQB_Model(const double tr[3]) {
  const double dy = tr[0], dz = tr[1], c = std::cos(tr[2]), s = std::sin(tr[2]);
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    const double y = n->Y + dy, z = n->Z + dz;
    n->Y = c * y - s * z;
    n->Z = s * y + c * z;
  }
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    if (!l->Node_A || !l->Node_B) continue;
    Init_DWQB_Line_Geometry(l->Node_A->Y, l->Node_A->Z, l->Node_B->Y, l->Node_B->Z, l->Geometry.Rise, l->T_A, l->T_B,
                            0.001, &l->Geometry);
  }
  return 1;
}
