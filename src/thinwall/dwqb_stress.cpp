// Thin-walled engine: stress points. Each point keeps the stresses of unit internal forces
// (normal force, moments about the chosen axes, shear forces, St Venant and warping torsion,
// bimoment), so that a load case needs only a few multiplications.
#include <cmath>
#include <cstring>

#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_results.h"
#include "thinwall/dwqb_stress.h"

// Prepares stress points and evaluates them. Init_DWQB_Stress_Point turns a position on a line
// into coefficients per unit internal force, and Calc_DWQB_Point_Stress later combines them with a
// force record, steered by the flags stored in the point. Find_DWQB_Unit_Stress_Extremes works
// apart from the points: it collects the range of the three normal-stress coefficients over the
// outlines.
const DWQB_Stress_Point_Record DWQB_Default_Stress_Point = [] {
  DWQB_Stress_Point_Record r{};
  r.Type = 1;
  r.Axes = 1;
  r.Kind = 2;
  return r;
}();

int Init_DWQB_Stress_Point(int line_id, double y, double z, int flags, int type, double y0, double z0, int axes,
                           double beta, int kind, double g, double h, DWQB_Stress_Point_Record* r) {
  if (!r) return 0;
  const DWQB_Line_Record* l = Find_DWQB_Line(line_id);
  // Coefficients of groups that are switched off or not available stay zero from here.
  std::memset(r, 0, sizeof *r);
  r->Flags = flags;
  r->Line_Id = line_id;
  r->Type = type;
  r->Axes = axes;
  r->Kind = kind;
  r->Y = y;
  r->Z = z;
  r->Y0 = y0;
  r->Z0 = z0;
  r->Beta = beta;
  r->G = g;
  r->H = h;
  const int all = DWQB_NO_NORMAL | DWQB_NO_SHEAR | DWQB_NO_WARPING;
  // Without a computed line the call succeeds only if normal, shear and warping parts are all
  // switched off.
  if (!l || !l->Values) return (flags & all) == all ? 1 : 0;
  Get_DWQB_Reference_Point(type, y0, z0, &r->Y0_S, &r->Z0_S);
  Get_DWQB_Reference_Point(kind, g, h, &r->G_S, &r->H_S);
  if (!(flags & DWQB_NO_NORMAL) && l->Values->Kind != DWQB_LINE_EXCLUDED) {
    double c[3];
    Get_DWQB_Unit_Stress_Coefficients(y, z, type, y0, z0, axes, beta, c);
    r->C_N = c[0];
    r->C_My = c[1];
    r->C_Mz = c[2];
  }
  if ((flags & DWQB_NO_SHEAR) && (flags & DWQB_NO_WARPING)) return 1;
  double x, cc;
  Get_DWQB_Geometry_Local(y, z, &l->Geometry, &x, &cc);
  r->X = x;
  // Limits the position across the wall to its two faces, -1 and 1.
  r->C = std::fmax(-1.0, std::fmin(1.0, cc));
  // Twice the interpolated thickness: x = 0 with 1 and 3 at the ends gives t2 = 4, so T = 2 and
  // T_Inv = 0.5.
  const double t2 = (1.0 - x) * l->T_A + (1.0 + x) * l->T_B;
  r->T = t2 / 2.0;
  r->T_Inv = t2 != 0.0 ? 2.0 / t2 : 0.0;
  const DWQB_Given_Values& given = DWQB_Given;
  const int opt = DWQB_Model.Options;
  if (!(flags & DWQB_NO_SHEAR)) {
    double s[5] = {0, 0, 0, 0, 0};
    const double angle = beta + (axes == 1 && DWQB_Model.Part_Values ? DWQB_Model.Part_Values->V[11] : 0.0);
    Get_DWQB_Shear_Coefficients(l, 0, s, x, angle, 1);
    r->C_Vy = s[0];
    r->C_Vz = s[1];
    double n_t = s[3];
    // A given torsion constant replaces the computed share: T = 2 and I_T = 50 give 0.04,
    // subtracted in full at C = 1 and not at all at mid-wall.
    if ((opt & DWQB_OPT_GIVEN_IT) && given.I_T > 0.0) n_t = r->T / given.I_T;
    // the St Venant stress varies linearly across the wall
    r->C_T = s[2] - r->C * n_t;
  }
  if (!(flags & DWQB_NO_WARPING)) {
    double w[5] = {0, 0, 0, 0, 0};
    Get_DWQB_Warping_Coefficients(l, kind, w, x, g, h, 1);
    r->C_Tw = w[3];
    r->C_B = (DWQB_Model.Shear_Centre && DWQB_Model.Shear_Centre->V[4] > 0.0) ? w[0] : 0.0;
    double o[5] = {0, 0, 0, 0, 0};
    Get_DWQB_Warping_Coefficients(l, kind, o, x, g, h, 0);
    r->Omega = o[0];
    // Must follow the Omega line, since the given constant overrides C_B with it: 12 / 600 = 0.02.
    if ((opt & DWQB_OPT_GIVEN_IW) && given.I_W > 0.0) r->C_B = r->Omega / given.I_W;
  }
  return 1;
}

int Calc_DWQB_Point_Stress(const DWQB_Stress_Point_Record* p, const DWQB_Force_Record* f,
                           DWQB_Point_Stress_Record* out) {
  if (!out) return 0;
  if (!p || !f) {
    *out = {};
    return 0;
  }
  double sigma = 0.0, tau = 0.0;
  if (!(p->Flags & DWQB_NO_NORMAL)) sigma = p->C_N * f->N + p->C_My * f->M_Y + p->C_Mz * f->M_Z;
  if (!(p->Flags & DWQB_NO_SHEAR)) tau = p->C_T * f->T + p->C_Vy * f->V_Y + p->C_Vz * f->V_Z;
  if (!(p->Flags & DWQB_NO_WARPING)) {
    sigma += p->C_B * f->B;
    tau += p->C_Tw * f->T_W;
  }
  out->Sigma = sigma;
  out->Tau = tau;
  // Von Mises stress: sigma 100 and tau 50 give the root of 17500, about 132.3.
  out->Sigma_V = std::sqrt(sigma * sigma + 3.0 * tau * tau);
  return 1;
}

// Line handler of the normal-stress extreme walk: every point of every valid outline segment.
int Find_DWQB_Unit_Stress_Extremes(DWQB_Line_Record* line, int kind, void* context) {
  if (!line || kind == DWQB_LINE_EXCLUDED) return 1;
  auto* c = static_cast<DWQB_Unit_Extreme_Context*>(context);
  for (const DWQB_Outline_Segment& s : line->Segments) {
    if (!Is_DWQB_Segment_Valid(&s)) continue;
    // A straight segment is sampled at its two ends, an arc with N_Points = 4 at -1, -0.5, 0, 0.5
    // and 1.
    int n = (s.Flags & DWQB_SEG_ARC) ? s.N_Points : 1;
    if (n < 1) n = 1;
    for (int i = 0; i <= n; ++i) {
      const double x = i == n ? 1.0 : -1.0 + 2.0 * i / n;
      double y, z, v[3];
      Get_DWQB_Line_Point(x, &s, &y, &z);
      Get_DWQB_Unit_Stress_Coefficients(y, z, c->Type, c->Y0, c->Z0, c->Axes, c->Beta, v);
      for (int k = 0; k < 3; ++k) {
        // First must be zero before the walk; the first point then seeds all the limits. Each
        // coefficient is tracked alone, so its extremes may come from different points.
        if (!c->First || v[k] < c->Min[k]) c->Min[k] = v[k];
        if (!c->First || v[k] > c->Max[k]) c->Max[k] = v[k];
      }
      c->First = 1;
    }
  }
  return 1;
}
