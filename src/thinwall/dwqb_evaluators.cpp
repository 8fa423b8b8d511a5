// Thin-walled engine: small read-outs of a computed model - reference points and angles,
// normal-stress coefficients, shear and warping values of a line, extreme-value walks, line
// look-ups, and the hook through which the section checks attach an object to the model.
#include <cmath>
#include <cstring>

#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_results.h"

int Get_DWQB_Reference_Point(int kind, double y, double z, double* y_out, double* z_out) {
  if (kind == 1 && DWQB_Model.Part_Values) {
    y += DWQB_Model.Part_Values->V[1];
    z += DWQB_Model.Part_Values->V[2];
  } else if (kind == 2 && DWQB_Model.Shear_Centre) {
    y += DWQB_Model.Shear_Centre->V[0];
    z += DWQB_Model.Shear_Centre->V[1];
  }
  if (y_out) *y_out = y;
  if (z_out) *z_out = z;
  return kind >= 0 && kind <= 2;
}

int Get_DWQB_Reference_Angle(int kind, double angle, double* angle_out) {
  if (kind == 1 && DWQB_Model.Part_Values) angle += DWQB_Model.Part_Values->V[11];
  if (angle_out) *angle_out = angle;
  return kind == 0 || kind == 1;
}

int Get_DWQB_Unit_Stress_Coefficients(double y, double z, int ref_kind, double y_r, double z_r, int angle_kind,
                                      double theta, double out[3]) {
  if (!out) return 0;
  out[0] = out[1] = out[2] = 0.0;
  if (!DWQB_Model.Part_Values || !DWQB_Model.Root) return 1;
  const DWQB_Elastic_Values e = Get_DWQB_Elastic_Values();
  const double a = e.A, ys = e.Y_S, zs = e.Z_S, al = e.Alpha, iu = e.I_U, iv = e.I_V;
  Get_DWQB_Reference_Point(ref_kind, y_r, z_r, &y_r, &z_r);
  Get_DWQB_Reference_Angle(angle_kind, theta, &theta);
  double ur = y_r - ys, vr = z_r - zs, u = y - ys, v = z - zs;
  if (al != 0.0) {
    const double c = std::cos(al), s = std::sin(al);
    const double t1 = ur, t2 = u;
    ur = t1 * c + vr * s;
    vr = vr * c - t1 * s;
    u = t2 * c + v * s;
    v = v * c - t2 * s;
  }
  const double c1 = iu != 0.0 ? v / iu : 0.0, c2 = iv != 0.0 ? -u / iv : 0.0;
  out[0] = (a != 0.0 ? 1.0 / a : 0.0) - vr * c1 + ur * c2;
  const double th = theta - al;
  if (th != 0.0) {
    out[1] = c1 * std::cos(th) + c2 * std::sin(th);
    out[2] = c2 * std::cos(th) - c1 * std::sin(th);
  } else {
    out[1] = c1;
    out[2] = c2;
  }
  return 1;
}

// Walks every line of the part tree with the visitor, which gathers the n extremes in the
// context, and hands them out.
template <typename Context>
static int Walk_Extremes(int (*visit)(DWQB_Line_Record*, int, void*), Context& c, int n, double* minimum,
                         double* maximum) {
  DWQB_Tree_Visitor v{};
  v.line_visit = visit;
  v.line_context = &c;
  Walk_DWQB_Part_Tree(&v);
  for (int k = 0; k < n; ++k) {
    if (minimum) minimum[k] = c.Min[k];
    if (maximum) maximum[k] = c.Max[k];
  }
  return 1;
}

int Find_DWQB_Normal_Stress_Extremes(int ref_kind, double y_r, double z_r, int angle_kind, double theta,
                                     double minimum[3], double maximum[3]) {
  DWQB_Unit_Extreme_Context c{};
  c.Type = ref_kind;
  c.Y0 = y_r;
  c.Z0 = z_r;
  c.Axes = angle_kind;
  c.Beta = theta;
  return Walk_Extremes(Find_DWQB_Unit_Stress_Extremes, c, 3, minimum, maximum);
}

static int Line_Shear(const DWQB_Line_Record* l, double x, int angle_kind, double theta, double out[5], int stress) {
  if (!l || !out) return 0;
  for (int k = 0; k < 5; ++k) out[k] = 0.0;
  if (!l->Values) return 1;
  Get_DWQB_Reference_Angle(angle_kind, theta, &theta);
  const DWQB_Line_Values_Record* v = l->Values;
  double qy = Eval_DWQB_Station_Flow(v->Q_Y, x), qz = Eval_DWQB_Station_Flow(v->Q_Z, x);
  const double t = Get_DWQB_Line_Thickness(l, x);
  out[4] = t != 0.0 ? 1.0 / t : 0.0;
  if (theta != 0.0) {
    const double c = std::cos(theta), s = std::sin(theta), q = qy;
    qy = q * c + qz * s;
    qz = qz * c - q * s;
  }
  out[0] = qy;
  out[1] = qz;
  out[2] = v->Q_T;
  const DWQB_Result_Group_Record* root = DWQB_Model.Root;
  const double i_t = root ? root->V.Torsion + root->V.Torsion_Cells : 0.0;
  if (stress) {
    for (int k = 0; k < 3; ++k) out[k] *= out[4];
    out[3] = i_t > 0.0 ? t / i_t : 0.0;
  } else {
    out[3] = i_t > 0.0 && l->Geometry.Length != 0.0 ? v->V.Torsion / (i_t * l->Geometry.Length) : 0.0;
  }
  return 1;
}

int Get_DWQB_Line_Shear_Flows(const DWQB_Line_Record* l, double x, int angle_kind, double theta, double out[5]) {
  return Line_Shear(l, x, angle_kind, theta, out, 0);
}

int Get_DWQB_Line_Shear_Stresses(const DWQB_Line_Record* l, double x, int angle_kind, double theta, double out[5]) {
  return Line_Shear(l, x, angle_kind, theta, out, 1);
}

static int Line_Warping(const DWQB_Line_Record* l, double x, int ref_kind, double y_p, double z_p, double out[5],
                        int normalised) {
  if (!l || !out) return 0;
  for (int k = 0; k < 5; ++k) out[k] = 0.0;
  const DWQB_Line_Values_Record* v = l->Values;
  if (!v) return 1;
  const double t = Get_DWQB_Line_Thickness(l, x);
  out[4] = t != 0.0 ? 1.0 / t : 0.0;
  out[3] = Eval_DWQB_Station_Flow(v->Q_W, x);
  const double omega = Calc_DWQB_Line_Omega(l, x);
  double y, z;
  Get_DWQB_Geometry_Centre_Point(&l->Geometry, x, &y, &z);
  if (!normalised) {
    Get_DWQB_Reference_Point(ref_kind, y_p, z_p, &y_p, &z_p);
    out[0] = omega + (y - v->Y_0) * z_p + (v->Z_0 - z) * y_p;
    out[1] = y_p;
    out[2] = z_p;
    return 1;
  }
  const DWQB_Shear_Centre_Record* sc = DWQB_Model.Shear_Centre;
  if (sc && sc->V[4] > 0.0) {
    out[0] = (omega + (y - v->Y_0) * sc->V[1] + (v->Z_0 - z) * sc->V[0]) / sc->V[4];
    out[1] = sc->V[0];
    out[2] = sc->V[1];
  }
  out[3] *= out[4];
  return 1;
}

int Get_DWQB_Line_Warping_Values(const DWQB_Line_Record* l, double x, int ref_kind, double y_p, double z_p,
                                 double out[5]) {
  return Line_Warping(l, x, ref_kind, y_p, z_p, out, 0);
}

int Get_DWQB_Line_Warping_Stress(const DWQB_Line_Record* l, double x, double out[5]) {
  return Line_Warping(l, x, 0, 0.0, 0.0, out, 1);
}

static void Merge(DWQB_Shear_Sample_Context* c, const double v[5]) {
  for (int k = 0; k < 5; ++k) {
    if (!c->Started || v[k] < c->Min[k]) c->Min[k] = v[k];
    if (!c->Started || v[k] > c->Max[k]) c->Max[k] = v[k];
  }
  c->Started = 1;
}

int Sample_DWQB_Line_Shear(DWQB_Line_Record* line, int, void* context) {
  auto* c = static_cast<DWQB_Shear_Sample_Context*>(context);
  const int n = c->Points;
  for (int k = -(n - 1); k <= n - 1; k += 2) {
    double v[5] = {0, 0, 0, 0, 0};
    if (line) Line_Shear(line, static_cast<double>(k) / (n - 1), c->Axis_Mode == 1 ? 1 : 0, c->Angle, v, c->Stress);
    Merge(c, v);
  }
  return 1;
}

int Sample_DWQB_Line_Warping(DWQB_Line_Record* line, int, void* context) {
  auto* c = static_cast<DWQB_Shear_Sample_Context*>(context);
  const int n = c->Points;
  for (int k = -(n - 1); k <= n - 1; k += 2) {
    double v[5] = {0, 0, 0, 0, 0};
    if (line)
      Line_Warping(line, static_cast<double>(k) / (n - 1), c->Ref_Kind, c->Y_P, c->Z_P, v, c->Stress);
    Merge(c, v);
  }
  return 1;
}

// Warping ordinate (stress 0) or warping stress (stress 1) sampled along every line.
static int Find_Warping_Extremes(int stress, int ref_kind, double y_p, double z_p, int samples, double minimum[5],
                                 double maximum[5]) {
  DWQB_Shear_Sample_Context c{};
  c.Stress = stress;
  c.Points = samples < 2 ? 11 : samples;
  c.Ref_Kind = ref_kind;
  c.Y_P = y_p;
  c.Z_P = z_p;
  return Walk_Extremes(Sample_DWQB_Line_Warping, c, 5, minimum, maximum);
}

int Find_DWQB_Shear_Flow_Extremes(int angle_kind, double theta, int samples, double minimum[5], double maximum[5]) {
  return Find_DWQB_Shear_Extremes(angle_kind, samples, minimum, theta, maximum, 0);
}

int Find_DWQB_Shear_Stress_Extremes(int angle_kind, double theta, int samples, double minimum[5],
                                    double maximum[5]) {
  return Find_DWQB_Shear_Extremes(angle_kind, samples, minimum, theta, maximum, 1);
}

int Find_DWQB_Warping_Extremes(int ref_kind, double y_p, double z_p, int samples, double minimum[5],
                               double maximum[5]) {
  return Find_Warping_Extremes(0, ref_kind, y_p, z_p, samples, minimum, maximum);
}

int Find_DWQB_Warping_Stress_Extremes(int ref_kind, double y_p, double z_p, int samples, double minimum[5],
                                      double maximum[5]) {
  return Find_Warping_Extremes(1, ref_kind, y_p, z_p, samples, minimum, maximum);
}

int Walk_DWQB_Geometry_Points(const DWQB_Line_Geometry_Record* g, int count, DWQB_Piece_Fcn fcn, void* user) {
  if (!g || !fcn) return 0;
  int n = count < 0 ? g->N_Sub : count;
  if (n < 1) n = 1;
  double y1, z1, x1 = -1.0;
  Get_DWQB_Geometry_Centre_Point(g, -1.0, &y1, &z1);
  int result = 1;
  for (int i = 1; i <= n; ++i) {
    const double x2 = i == n ? 1.0 : 2.0 * i / n - 1.0;
    double y2, z2;
    Get_DWQB_Geometry_Centre_Point(g, x2, &y2, &z2);
    result = fcn(y1, z1, y2, z2, x1, x2, user);
    if (!result) return 0;
    y1 = y2;
    z1 = z2;
    x1 = x2;
  }
  return result;
}

int Get_DWQB_Line_Group_Code(int line_id, int* direction) {
  const DWQB_Line_Record* l = Find_DWQB_Line(line_id);
  if (direction) *direction = 0;
  if (!l) return 0;
  DWQB_Group_Code_Record r{l, 0, 0};
  DWQB_Tree_Visitor v{};
  v.pair_visit = Number_DWQB_Group_Entry;
  v.pair_context = &r;
  Walk_DWQB_Part_Tree(&v);
  if (direction) *direction = r.Direction;
  return r.Direction != 0 ? r.Code : 0;
}

int Get_DWQB_Line_Kind(const DWQB_Line_Record* line) { return line ? line->Kind : 0; }

namespace {
struct Hook_State {
  DWQB_Section_Hooks* Hooks = nullptr;
  double Key = 0.0;
  void* Object = nullptr;
  int Pending = 0;
} Hook;

bool Analysis_On() { return DWQB_Enabled || (DWQB_Exchange.Options & DWQB_OPT_EXTENDED); }
}  // namespace

DWQB_Section_Hooks* Set_DWQB_Section_Hooks(DWQB_Section_Hooks* hooks) {
  DWQB_Section_Hooks* previous = Hook.Hooks;
  Hook.Hooks = hooks;
  return previous;
}

DWQB_Section_Hooks* Get_DWQB_Section_Hooks() { return Hook.Hooks; }

void Release_DWQB_Hook_Object() {
  if (Hook.Object && Hook.Hooks && Hook.Hooks->release) Hook.Hooks->release(Hook.Object, Hook.Hooks->user);
  Hook.Object = nullptr;
  Hook.Pending = 0;
}

void* Get_DWQB_Hook_Object(const double* key) {
  if (!key || !Analysis_On() || !Hook.Hooks) return nullptr;
  if (std::fabs(*key - Hook.Key) > 1e-8) {
    Release_DWQB_Hook_Object();
    Hook.Key = *key;
  } else {
    if (Hook.Pending) return nullptr;
    if (Hook.Object) return Hook.Object;
  }
  Hook.Pending = 1;
  void* object = Hook.Hooks->acquire ? Hook.Hooks->acquire(*key, Hook.Hooks->user) : nullptr;
  if (object) {
    Hook.Object = object;
    Hook.Pending = 0;
  }
  return object;
}

void* Get_DWQB_Hook_Current() { return (!Analysis_On() || Hook.Pending) ? nullptr : Hook.Object; }

int Call_DWQB_Hook(void* function, void* p1, void* p2, void* p3, void* p4) {
  if (!Hook.Hooks || !Hook.Hooks->invoke) return 0;
  return Hook.Hooks->invoke(function, p1, p2, p3, p4, Hook.Hooks->user);
}
