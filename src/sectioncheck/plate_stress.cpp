// Corner stresses of a member section and the stress state of a plate element: membrane and
// bending stresses at both faces, the parabolic transverse shear at the middle plane, and the
// largest equivalent stress through the thickness from the stationary points of σ_v²(ζ).
#include "sectioncheck/plate_stress.h"

#include <algorithm>
#include <cmath>

#include "thinwall/steel_grades.h"
#include "sectioncheck/proof_settings.h"
#include "material/section_proof_model.h"
#include "thinwall/dwqb.h"

namespace {

// Two separate calculations live here. Corner stresses superpose normal force and bending, with
// section values taken from the proof data or from a section model built on demand and read back
// through the shared DWQB_Exchange. For a plate element, Check_Plate_Stress_State runs the chain:
// forces become a stress state over the thickness, the steel grade becomes design strengths, and
// the two become utilisations. Each step fills a record that the next one reads, so their order is
// fixed.
constexpr double DEG = 57.29577951308232;

// A zero section value gives factor 0, so its stress term drops out instead of dividing by zero.
// The sign of the value is discarded; callers put the signs into their formulas.
double Inverse_Abs(double w) { return w != 0 ? std::fabs(1 / w) : 0; }

// Mohr's circle, from the three components already set. With Sigma_x 100, Sigma_y 20 and Tau_xy
// 30, d is 80, R is 50 and the mean 60, so the principal stresses are 110 and 10 at Phi 18.43°.
void Principal(Plate_Face_Stresses& f) {
  double d = f.Sigma_x - f.Sigma_y;
  if (f.Tau_xy == 0 && d == 0) {
    f.R = f.Phi = 0;
  } else {
    f.R = 0.5 * std::sqrt(d * d + 4 * f.Tau_xy * f.Tau_xy);
    f.Phi = 0.5 * std::atan2(2 * f.Tau_xy, d) * DEG;
  }
  double m = (f.Sigma_x + f.Sigma_y) / 2;
  f.Sigma_1 = m + f.R, f.Sigma_2 = m - f.R;
}

// Stresses through the thickness: membrane part n, bending part m, transverse shear q.
struct Through {
  double xn, yn, tn, xm, ym, tm, txz, tyz;
  double Sv2(double z) const {
    // Bending grows linearly with z, while g makes transverse shear full at the middle plane and
    // zero at both faces.
    double sx = xn + z * xm, sy = yn + z * ym, t = tn + z * tm, g = 1 - z * z;
    return sx * sx + sy * sy - sx * sy + 3 * (t * t + txz * g * txz * g + tyz * g * tyz * g);
  }
};

// Largest σ_v over ζ in [-1, 1]: the faces and the interior maxima of T ζ³ - D ζ + E = 0.
void Largest_Equivalent(const Through& s, double* value, double* zeta) {
  // The faces are the starting candidates, and equal values report the upper one.
  double lo = s.Sv2(-1), hi = s.Sv2(1), best = lo, at = -1;
  if (hi >= lo) best = hi, at = 1;
  double T = 6 * (s.txz * s.txz + s.tyz * s.tyz);
  // The cubic is half the derivative of Sv2. If D is not positive, Sv2 is convex and its maximum
  // lies on a face, so no roots are sought.
  double D = T - 3 * s.tm * s.tm - s.xm * s.xm - s.ym * s.ym + s.xm * s.ym;
  double E = s.xn * s.xm + s.yn * s.ym + 3 * s.tn * s.tm - 0.5 * (s.yn * s.xm + s.ym * s.xn);
  double roots[3];
  int n = 0;
  if (D > 0) {
    if (T > 1e-6 * D || T > 1e-6 * std::fabs(E)) {
      double p = D / (3 * T), q = E / (2 * T), r = std::sqrt(p), c = -q / (p * r);
      // With |c| above 1 the cubic has one real root, found by cosh with the sign opposite to q;
      // otherwise the cosine form gives all three.
      if (std::fabs(c) > 1) {
        double z = 2 * r * std::cosh(std::acosh(std::fabs(c)) / 3);
        roots[n++] = q > 0 ? -z : z;
      } else {
        double th = std::acos(c) / 3, s3 = std::sqrt(3.0);
        roots[n++] = 2 * r * std::cos(th);
        roots[n++] = r * (s3 * std::sin(th) - std::cos(th));
        roots[n++] = -r * (s3 * std::sin(th) + std::cos(th));
      }
    } else if (D > 1e-6 * std::fabs(E)) {
      roots[n++] = E / D;
    }
  }
  for (int i = 0; i < n; ++i) {
    double z = roots[i];
    // Only a root inside the plate with negative second derivative is a maximum. For pure shear
    // txz = 10, T = D = 600 and E = 0 give roots 1, 0 and -1; z = 0 passes, and σ_v is √300 =
    // 17.32.
    if (std::fabs(z) < 1 && 3 * T * z * z < D && s.Sv2(z) > best) best = s.Sv2(z), at = z;
  }
  *value = std::sqrt(best);
  *zeta = at;
}

}  // namespace

// Returns 1 with the stresses written. Missing code or data, an unsupported Kind or a failed model
// build returns 0 and leaves the outputs at zero. Any output pointer may be null.
int Calc_Section_Corner_Stresses(const void*, double N, double M_y, double M_z, const Section_Code_Record* code,
                                 const char* name, const Section_Proof_Data_Record* data, double* s1, double* s2,
                                 double* s3, double* s4, int spatial, FILE* import_file, int) {
  double* out[4] = {s1, s2, s3, s4};
  for (double* o : out)
    if (o) *o = 0;
  if (!code || !data || (code->Kind != 2 && code->Kind != 5 && code->Kind != 8)) return 0;
  double v[4];
  // A negative shape code takes area and both bending resistances straight from the data. M_z does
  // not enter here, so the corners agree in pairs.
  if (code->Shape_Code < 0) {
    double A = data->Shape_Numbers[0], W_o = data->Shape_Numbers[2], W_u = data->Shape_Numbers[3];
    double s_N = A != 0 ? 0.001 * N / A : 0;
    double lower = W_u != 0 ? s_N + 0.001 * M_y * std::fabs(1 / W_u) : s_N;
    double upper = W_o != 0 ? s_N - 0.001 * M_y * std::fabs(1 / W_o) : s_N;
    v[0] = v[1] = lower, v[2] = v[3] = upper;
  } else {
    int mode = Get_Effective_Section_Model_Mode(code->Shape_Code, spatial);
    if (Build_Proof_Section_Model(nullptr, code, name, data->Shape_Numbers, mode, import_file, nullptr) > 0) return 0;
    // Read these values only after the build above has succeeded, as they belong to the model
    // built last.
    const double* r = DWQB_Exchange.DWQB_Section_Result;
    double s_N = 0.001 * N * Inverse_Abs(r[DWQB_A]);
    double a = M_y * Inverse_Abs(r[DWQB_W_U_VMIN]), b = M_y * Inverse_Abs(r[DWQB_W_U_VMAX]);
    double c = M_z * Inverse_Abs(r[DWQB_W_V_UMAX]), d = M_z * Inverse_Abs(r[DWQB_W_V_UMIN]);
    // Positive M_y raises the first two corners and lowers the last two; positive M_z raises the
    // second and third and lowers the others.
    v[0] = s_N + 0.001 * (a - c), v[1] = s_N + 0.001 * (a + d);
    v[2] = s_N + 0.001 * (d - b), v[3] = s_N - 0.001 * (b + c);
  }
  for (int i = 0; i < 4; ++i)
    if (out[i]) *out[i] = v[i];
  return 1;
}

int Calc_Plate_Stress_State(const Plate_Element_Record* e, const Plate_Forces_Record* f, Plate_Stress_Record* r) {
  if (!e || !f || !r) return 0;
  *r = Plate_Stress_Record{};
  double t = e->T, kn = 0, km = 0, kq = 0;
  // The factors convert kN/m, kNm/m and cm to N/mm²: n/t, 6m/t² and 1.5q/t. For T = 2, N_x = 200
  // gives 10 and M_x = 4 gives 60, so the faces carry -50 and 70. Zero thickness leaves all
  // stresses at 0.
  if (0.01 * t != 0) kn = 0.1 / t, km = 60 / (t * t), kq = 0.15 / t;
  Through s{kn * f->N_x, kn * f->N_y, kn * f->N_xy, km * f->M_x, km * f->M_y, km * f->M_xy, kq * f->Q_x, kq * f->Q_y};
  r->Tau_xz = s.txz, r->Tau_yz = s.tyz;
  r->Lower = Plate_Face_Stresses{s.xn - s.xm, s.yn - s.ym, s.tn - s.tm, 0, 0, 0, 0};
  r->Upper = Plate_Face_Stresses{s.xn + s.xm, s.yn + s.ym, s.tn + s.tm, 0, 0, 0, 0};
  Principal(r->Lower);
  Principal(r->Upper);
  // Transverse shear at mid-plane competes with the in-plane radius at each face; on a tie the
  // mid-plane position stays.
  r->Tau_Max = std::hypot(s.txz, s.tyz), r->Zeta_Tau_Max = 0;
  if (r->Upper.R > r->Tau_Max) r->Tau_Max = r->Upper.R, r->Zeta_Tau_Max = 1;
  if (r->Lower.R > r->Tau_Max) r->Tau_Max = r->Lower.R, r->Zeta_Tau_Max = -1;
  r->Sigma_Min = r->Lower.Sigma_2, r->Zeta_Sigma_Min = -1;
  if (r->Upper.Sigma_2 <= r->Lower.Sigma_2) r->Sigma_Min = r->Upper.Sigma_2, r->Zeta_Sigma_Min = 1;
  r->Sigma_Max = r->Lower.Sigma_1, r->Zeta_Sigma_Max = -1;
  if (r->Upper.Sigma_1 >= r->Lower.Sigma_1) r->Sigma_Max = r->Upper.Sigma_1, r->Zeta_Sigma_Max = 1;
  Largest_Equivalent(s, &r->Sigma_V_Max, &r->Zeta_Sigma_V_Max);
  if (std::fabs(r->Sigma_Max) > std::fabs(r->Sigma_Min))
    r->Sigma_Abs_Max = std::fabs(r->Sigma_Max), r->Zeta_Sigma_Abs_Max = r->Zeta_Sigma_Max;
  else
    r->Sigma_Abs_Max = std::fabs(r->Sigma_Min), r->Zeta_Sigma_Abs_Max = r->Zeta_Sigma_Min;
  return 1;
}

int Calc_Plate_Stress_Utilisation(const int* checks, const double* f, const Plate_Stress_Record* s,
                                  Plate_Utilisation_Record* r) {
  if (!checks || !f || !s || !r) return 0;
  *r = Plate_Utilisation_Record{};
  int c = *checks;
  // Bit 0x4 is in both masks and switches on compression and tension together, while 0x100 and
  // 0x200 select one each. A ratio stays 0 without its bit, a positive strength and a stress of
  // the matching sign.
  if ((c & 0x104) && f[0] > 0 && s->Sigma_Min < 0) r->U_Compression = -s->Sigma_Min / f[0];
  if ((c & 0x204) && f[1] > 0 && s->Sigma_Max > 0) r->U_Tension = s->Sigma_Max / f[1];
  if ((c & 0x8) && f[2] > 0 && s->Tau_Max > 0) r->U_Shear = s->Tau_Max / f[2];
  if ((c & 0x10) && f[3] > 0 && s->Sigma_V_Max > 0) r->U_Equivalent = s->Sigma_V_Max / f[3];
  const double u[4] = {r->U_Compression, r->U_Tension, r->U_Shear, r->U_Equivalent};
  const double zeta[4] = {s->Zeta_Sigma_Min, s->Zeta_Sigma_Max, s->Zeta_Tau_Max, s->Zeta_Sigma_V_Max};
  // Strict comparison keeps the first check on a tie; if every ratio is 0, Zeta stays 0.
  for (int i = 0; i < 4; ++i)
    if (u[i] > r->U_Max) r->U_Max = u[i], r->Zeta = zeta[i];
  r->U_Normal = std::max(r->U_Compression, r->U_Tension);
  return 1;
}

// True means the utilisations were computed, not that they stay below 1; the caller must compare
// U_Max itself.
bool Check_Plate_Stress_State(const Plate_Element_Record* e, const Plate_Forces_Record* f, Plate_Stress_Record* s,
                              Plate_Utilisation_Record* r) {
  if (!e || !f || !s || !r || !Calc_Plate_Stress_State(e, f, s)) return false;
  // The grade gives f_y/γ three times and the shear strength f_y/(γ√3) last; the checks take
  // compression, tension, shear and equivalent stress in this order.
  double d[4];
  Calc_Steel_Grade_Design_Stresses(e->Grade_Id, 10 * e->T, e->Gamma_M, d);
  const double design[4] = {d[0], d[1], d[3], d[2]};
  return Calc_Plate_Stress_Utilisation(&e->Checks, design, s, r) == 1;
}
