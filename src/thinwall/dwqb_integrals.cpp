// Thin-walled engine: per-line integrals of the extended computation - outline moments,
// perimeters, centre-line strip moments, St Venant torsion shares - summed up the result tree,
// and the unit first moments of a line at its six stations, handed on from node to node.
#include <cmath>
#include <cstring>

#include "thinwall/dwqb_internal.h"

// Fills the value blocks of the line records with outline moments, perimeters, strip moments and
// torsion shares, and later turns the strip moments into shear stations. The line pass clears and
// fills the blocks one by one and sums the tree only afterwards, because the whole-section values
// are taken from the sums at the root. The station callback needs the finished strip moments of
// its line, and the centroid and axis angle from its context. It hands its end values on through
// Ext_Acc of the nodes, so the entries must come in flow order.
const double DWQB_Gauss_X[5] = {-0.9061798459386640, -0.5384693101056831, 0.0, 0.5384693101056831,
                                0.9061798459386640};
const double DWQB_Gauss_W[5] = {0.1184634425280945, 0.2393143352496832, 0.2844444444444444, 0.2393143352496832,
                                0.1184634425280945};

// Limits N_Sub to the range 1 to 4, so 0 gives 1 and 9 gives 4. Gross_Sums divides by the result,
// which must therefore not be zero.
int DWQB_Gauss_Intervals(const DWQB_Line_Record* line) {
  const int n = line->Geometry.N_Sub;
  return n < 1 ? 1 : (n > 4 ? 4 : n);
}

namespace {

void Outline_Moments(DWQB_Line_Values_Record* v) {
  // One walk record serves all segments of the line, so that its First mark carries over from
  // segment to segment.
  DWQB_Moment_Walk walk{&v->V.Sums, 0};
  for (const DWQB_Outline_Segment& s : v->Line->Segments)
    if (Is_DWQB_Segment_Valid(&s)) Walk_DWQB_Valid_Segment(&s, Add_DWQB_Outline_Moments_Cb, &walk);
}

bool Inside_Cell(const DWQB_Line_Record* face, int flags) { return face && (flags & FACE_CLOSED); }

void Perimeters(DWQB_Line_Values_Record* v) {
  const DWQB_Line_Record* l = v->Line;
  const bool right_in = Inside_Cell(l->Face_Right, l->Side_Flags_Right);
  const bool left_in = Inside_Cell(l->Face_Left, l->Side_Flags_Left);
  const bool link_a = l->Link_A_Left || l->Link_A_Right, link_b = l->Link_B_Left || l->Link_B_Right;
  for (int k = 0; k < 10; ++k) {
    const DWQB_Outline_Segment& s = l->Segments[k];
    if (!Is_DWQB_Segment_Valid(&s)) continue;
    bool inside;
    if (k >= 1 && k <= 3)
      inside = right_in;
    else if (k >= 6 && k <= 8)
      inside = left_in;
    else if (k == 0 || k == 9) {
      // The closing pieces of a linked end count for neither perimeter; only a free end has them
      // as real outline.
      if (link_a) continue;
      inside = right_in;
    } else {
      if (link_b) continue;
      inside = left_in;
    }
    (inside ? v->V.Perimeter_Inner : v->V.Perimeter_Outer) += Get_DWQB_Segment_Length(&s);
  }
}

void Gross_Sums(DWQB_Line_Values_Record* v) {
  const DWQB_Line_Record* l = v->Line;
  double* g = v->V.Gross;
  // The last two pointers are crossed over on purpose: the routine hands back yy, zz, yz, while
  // Gross is kept in the order yy, yz, zz.
  Calc_DWQB_Line_Strip_Values(l, 1.0, &g[0], &g[1], &g[2], &g[3], &g[5], &g[4]);
  const int n = DWQB_Gauss_Intervals(l);
  const DWQB_Line_Geometry_Record& geo = l->Geometry;
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 5; ++i) {
      // Maps the abscissa into interval k. With n = 2 and k = 0 the centre is -0.5 and the half
      // width 0.5, so x stays between -1 and 0.
      const double x = (2.0 * k + 1.0) / n - 1.0 + DWQB_Gauss_X[i] / n;
      const double t = 2.0 * (geo.Half_T_Mean + x * geo.Half_T_Slope);
      // The weights sum to 1 in each interval, so after the division by n a wall of constant t
      // gets the total weight t times Length.
      const double w = t * geo.Length * DWQB_Gauss_W[i] / n;
      double y, z;
      Get_DWQB_Geometry_Centre_Point(&geo, x, &y, &z);
      g[6] += w * y * y * y;
      g[7] += w * y * y * z;
      g[8] += w * y * z * z;
      g[9] += w * z * z * z;
    }
}

double Dist(double y1, double z1, double y2, double z2) { return std::hypot(y2 - y1, z2 - z1); }

// Zone of a fillet at a joint: the thickened wall between the node and the fillet, as a strip
// of thickness running from T_1 at the node to T_2 at the face end of the fillet.
double Fillet_Zone(const DWQB_Line_Record* l, int seg, int partner) {
  const DWQB_Outline_Segment& s = l->Segments[seg];
  const DWQB_Outline_Segment& o = l->Segments[partner];
  const bool leaving = seg == 1 || seg == 6;  // fillet runs from the corner end to the face end
  const double x_f = leaving ? s.X_E : s.X_S;
  const double fy = leaving ? s.Y_E : s.Y_S, fz = leaving ? s.Z_E : s.Z_S;
  const double cy = leaving ? s.Y_S : s.Y_E, cz = leaving ? s.Z_S : s.Z_E;
  const bool o_leaving = partner == 1 || partner == 6;
  const double oy = o_leaving ? o.Y_S : o.Y_E, oz = o_leaving ? o.Z_S : o.Z_E;
  const DWQB_Node_Record* node = (seg == 1 || seg == 8) ? l->Node_A : l->Node_B;
  const DWQB_Line_Geometry_Record& g = l->Geometry;
  const double f = (x_f + 1.0) / 2.0;
  const double chord_y = g.Y_A + f * (g.Y_B - g.Y_A), chord_z = g.Z_A + f * (g.Z_B - g.Z_A);
  const double d1 = Dist(node->Y, node->Z, cy, cz);
  const double d2 = Dist(fy, fz, chord_y, chord_z);
  const double d3 = Dist(cy, cz, oy, oz);
  // Twice the distance from node to corner can exceed the wall that is really there, so the gap
  // between the two corner ends limits it.
  const double t1 = std::fmin(2.0 * d1, d3), t2 = 2.0 * d2;
  const double tm = (t1 + t2) / 2.0, dt = t2 - t1;
  const double at_node = (seg == 1 || seg == 8) ? -1.0 : 1.0;
  // x spans 2 over the whole line, hence the half Length: at end A, x_f = -0.8 and Length = 100
  // add 10 to the length of the fillet.
  const double l_zone = Get_DWQB_Segment_Length(&s) + std::fabs(x_f - at_node) * g.Length / 2.0;
  double term = l_zone / 12.0 * tm * (tm * tm + dt * dt / 4.0);
  if (seg == 6) {
    const double l_o = std::fabs(x_f - 1.0) * g.Length / 2.0;
    const double tpm = (l->T_B + t2) / 2.0, dtp = t2 - l->T_B;
    term -= l_o / 6.0 * tpm * (tpm * tpm + dtp * dtp / 4.0);
  }
  return term;
}

void Torsion_Shares(DWQB_Line_Values_Record* v) {
  const DWQB_Line_Record* l = v->Line;
  const double tm = 2.0 * l->Geometry.Half_T_Mean, dt = 4.0 * l->Geometry.Half_T_Slope;
  // For linear thickness, tm * (tm² + dt² / 4) is the exact mean of t³. From 1 to 3, tm = 2 and dt
  // = 2 give 2 * (4 + 1) = 10, where the cube of the mean would give only 8.
  v->V.Torsion = l->Geometry.Length / 3.0 * tm * (tm * tm + dt * dt / 4.0);
  v->V.Torsion_Fillet = v->V.Torsion;
  const bool link_a = l->Link_A_Left || l->Link_A_Right, link_b = l->Link_B_Left || l->Link_B_Right;
  // Each row holds the fillet segment, its partner on the other side of the wall, and 1 for end B
  // or 0 for end A.
  const int fillets[4][3] = {{1, 8, 0}, {8, 1, 0}, {3, 6, 1}, {6, 3, 1}};
  for (const auto& fz : fillets) {
    if (!Is_DWQB_Segment_Valid(&l->Segments[fz[0]]) || !(fz[2] ? link_b : link_a)) continue;
    v->V.Torsion_Fillet += Fillet_Zone(l, fz[0], fz[1]);
  }
}

}  // namespace

int Calc_DWQB_Line_Integrals() {
  DWQB_Result_Group_Record* all = DWQB_Model.All_Lines;
  for (int i = 0; all && i < all->Child_Count; ++i) {
    DWQB_Result_Group_Record* c = all->Children[i];
    if (!c) continue;
    // The perimeters and the third-order strip moments are built up with +=, so a repeated run
    // would add to its old values without this.
    std::memset(&c->V, 0, sizeof c->V);
    if ((c->Kind != DWQB_LINE_ENTRY && c->Kind != DWQB_LINE_EXCLUDED) || c->Child_Count != 1 || !c->Line) continue;
    // The cast holds only for line entries; the test above keeps out group records, which have no
    // line values behind them.
    auto* v = static_cast<DWQB_Line_Values_Record*>(c);
    Outline_Moments(v);
    if (c->Kind != DWQB_LINE_EXCLUDED) Perimeters(v);
    v->V.Sums.S[14] = std::fmin(v->Line->T_A, v->Line->T_B);
    v->V.Sums.S[15] = std::fmax(v->Line->T_A, v->Line->T_B);
    Gross_Sums(v);
    Torsion_Shares(v);
  }
  Sum_DWQB_Part_Values(DWQB_Model.Root);
  if (DWQB_Model.Root)
    Calc_DWQB_Full_Outline_Values(DWQB_Model.Root, DWQB_Model.Part_Values, &DWQB_Model.Root->V.Sums);
  return 1;
}

// Computes the six-station first moments of one line about the centroid, turned to the principal
// axes. Both end nodes must be set, and Ext_Acc must hold what earlier entries brought to the
// start node. A skipped entry also returns 1.
int Calc_DWQB_Line_Shear_Stations(DWQB_Shear_Group_Entry* entry, void* context) {
  if (!entry || !entry->Line || !entry->Line->Values || !context) return 1;
  const auto* ctx = static_cast<DWQB_Shear_Pass_Context*>(context);
  DWQB_Line_Record* l = entry->Line;
  DWQB_Line_Values_Record* v = l->Values;
  const DWQB_Part_Values_Record& p = ctx->Values[1];
  const double ys = p.V[1], zs = p.V[2], c = std::cos(p.V[11]), s = std::sin(p.V[11]);
  for (int k = 0; k < 6; ++k) v->Q_Y[k] = v->Q_Z[k] = 0.0;
  const double* g = v->V.Gross;
  const double sy0 = g[1] - ys * g[0], sz0 = g[2] - zs * g[0];

  const DWQB_Line_Geometry_Record& geo = l->Geometry;
  double area2;
  if (geo.Alpha == 0.0) {
    area2 = (geo.Z_B - geo.Z_A) * geo.Y_A - (geo.Y_B - geo.Y_A) * geo.Z_A;
  } else {
    double ye, ze;
    Get_DWQB_Geometry_Centre_Point(&geo, 1.0, &ye, &ze);
    // Twice the signed area swept from the origin, as in the straight case, where a line from (2,
    // 0) to (2, 3) gives 3 * 2 = 6. The last term adds the part between arc and chord directions.
    area2 = geo.Y_C * (ze - geo.Z_A) - geo.Z_C * (ye - geo.Y_A) - 2.0 * geo.Radius * geo.Radius * geo.Alpha;
  }
  v->Omega_A = 0.0;
  v->Omega_B = area2;
  v->Y_0 = v->Z_0 = 0.0;

  static const double stations[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int k = 0; k < 4; ++k) {
    double a, iy, iz;
    Calc_DWQB_Line_Strip_Values(l, stations[k], &a, &iy, &iz, nullptr, nullptr, nullptr);
    const double f = (1.0 + stations[k]) / 2.0;
    // Subtracts the linear share of the whole line, leaving a deviation that vanishes at both
    // ends. Station -0.6 has f = 0.2, so a fifth of sy0 is taken off.
    const double sy = iy - ys * a - sy0 * f, sz = iz - zs * a - sz0 * f;
    v->Q_Y[2 + k] = sy * c + sz * s;
    v->Q_Z[2 + k] = sz * c - sy * s;
  }
  const double tu = sy0 * c + sz0 * s, tv = sz0 * c - sy0 * s;
  DWQB_Node_Record* na = l->Node_A;
  DWQB_Node_Record* nb = l->Node_B;
  const bool cut = entry->Flags & DWQB_CHAIN_CUT;
  // Values count positive from A to B, so a run from B changes their sign. With bu = 5 and tu = 2,
  // B gets -5 and A gets -7; the rise from A to B is still tu.
  if (entry->Flags & DWQB_RUN_BA) {
    const double bu = cut ? 0.0 : nb->Ext_Acc[0], bv = cut ? 0.0 : nb->Ext_Acc[1];
    v->Q_Y[1] = -bu;
    v->Q_Z[1] = -bv;
    v->Q_Y[0] = -(bu + tu);
    v->Q_Z[0] = -(bv + tv);
    na->Ext_Acc[0] += bu + tu;
    na->Ext_Acc[1] += bv + tv;
  } else {
    // A cut chain starts from zero and ignores what its start node has gathered; its end value is
    // still added to the far node.
    const double au = cut ? 0.0 : na->Ext_Acc[0], av = cut ? 0.0 : na->Ext_Acc[1];
    v->Q_Y[0] = au;
    v->Q_Z[0] = av;
    v->Q_Y[1] = au + tu;
    v->Q_Z[1] = av + tv;
    nb->Ext_Acc[0] += au + tu;
    nb->Ext_Acc[1] += av + tv;
  }
  na->Flags |= DWQB_NODE_REACHED;
  nb->Flags |= DWQB_NODE_REACHED;
  return 1;
}
