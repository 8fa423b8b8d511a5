// Thin-walled engine: section values of the extended computation. Turns the root sums, the
// whole-section outline values and the shear-centre record into DWQB_Section_Result (applying
// the values the caller declared given), and builds the section summary.
#include <cmath>
#include <initializer_list>
#include <cstring>

#include "base/numeric.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_results.h"

// Section data passes through here in stages, from root sums to the result array. Outline values
// come first, completed by a walk over the outline in the principal axes, and warping sums are
// normalised part by part through a shared context. Fill_Summary then combines root, outline
// values and shear centre into numbered entries, both for Get_DWQB_Summary and for
// Collect_DWQB_Section_Values. The latter applies given values to local copies, so the model's
// stored records stay as computed. It needs root, outline values and shear centre to exist before
// it runs.
int Calc_DWQB_Full_Outline_Values(DWQB_Result_Group_Record* tree, DWQB_Part_Values_Record* out,
                                  const DWQB_Moment_Sums* sums) {
  Calc_DWQB_Outline_Values(sums, out);
  if (!tree) return 0;
  double* v = out->V;
  const double al = v[11], det = v[8] * v[9] - v[10] * v[10];
  // With a zero determinant the divisions below are impossible, so the walk is skipped, while the
  // quotients after it are still formed from what the first call left.
  if (det != 0.0) {
    DWQB_Extent_Walker w{};
    w.Target = out;
    w.Turn = std::fabs(al) > 1e-6;
    w.Y_0 = v[1];
    w.Z_0 = v[2];
    w.Cos = std::cos(al);
    w.Sin = -std::sin(al);  // turned into the principal axes
    w.D1[0] = -v[10] / det;
    w.D1[1] = v[9] / det;
    w.D2[0] = -v[8] / det;
    w.D2[1] = v[10] / det;
    Walk_DWQB_Result_Tree(tree, &w);
  }
  for (int k = 26; k <= 29; ++k)
    if (v[k] != 0.0) v[k] = 1.0 / v[k];
  // Must follow the walk, which updates the extreme distances. A zero distance leaves its modulus
  // entry untouched, and the sign of the distance is kept: 600 over -20 gives -30.
  if (v[32] != 0.0) v[34] = v[12] / v[32];
  if (v[33] != 0.0) v[35] = v[12] / v[33];
  if (v[30] != 0.0) v[36] = v[13] / v[30];
  if (v[31] != 0.0) v[37] = v[13] / v[31];
  return 0;
}

// Shifts the warping ordinate of one part so that its area mean vanishes, correcting the stored
// integrals instead of the ordinates. A call with Mode 0 leaves the centroid in the context and
// calls with Mode 1 read it, so the Mode 0 call has to come first. Null arguments also return 1.
int Normalise_DWQB_Part_Warping(DWQB_Result_Group_Record* p, DWQB_Warping_Norm_Context* c) {
  if (!p || !c) return 1;
  const double* g = p->V.Gross;
  double* w = p->V.Warp;
  const double a = g[0];
  double mean = a != 0.0 ? w[0] / a : 0.0;
  const double yp = a != 0.0 ? g[1] / a : 0.0, zp = a != 0.0 ? g[2] / a : 0.0;
  if (c->Mode == 1)
    mean += (yp - c->Parent_Y) * c->Pole_Z + (c->Parent_Z - zp) * c->Pole_Y;
  else {
    c->Parent_Y = yp;
    c->Parent_Z = zp;
  }
  // Changes of the seven integrals, fixed before w[0] is altered below. The fourth is the change
  // of the squared ordinate: area 2 and w[0] = 6 give mean 3 and 18, which reduces a uniform
  // ordinate of 3 (integral 2 * 9) to zero.
  const double d[7] = {a * mean, g[1] * mean, g[2] * mean, -(a * mean - 2.0 * w[0]) * mean,
                       g[3] * mean, g[4] * mean, g[5] * mean};
  // The parent loses the same amounts, so its totals remain consistent with those of its parts.
  for (double* t : {w, c->Parent ? c->Parent->Warp : nullptr}) {
    if (!t) continue;
    for (int k = 0; k < 7; ++k) t[k] -= d[k];
  }
  c->Shift.D = mean;
  // Only a section of several parts needs these sums. They are taken after the shift, so p->V
  // already holds the normalised warping integrals.
  if (c->Mode == 0 && c->Parts > 1) {
    DWQB_Part_Values_Record moments, outline;
    DWQB_Shear_Centre_Record sc;
    Calc_DWQB_Moment_Values(p->V.Sums.S, &moments);
    Calc_DWQB_Full_Outline_Values(p, &outline, &p->V.Sums);
    Calc_DWQB_Part_Shear_Centre(&p->V, &sc);
    const double ym = sc.V[0], zm = sc.V[1];
    for (int k = 0; k < 2; ++k) {
      const double* m = k ? outline.V : moments.V;
      // Two blocks of seven: Sums[0..6] weight the shear centre with the moments from the root
      // sums, Sums[7..13] with those of the outline.
      double* s = c->Sums + 7 * k;
      s[0] += m[9];
      s[1] += m[8];
      s[2] += m[10];
      s[3] += m[8] * ym;
      s[4] += m[10] * ym;
      s[5] += m[10] * zm;
      s[6] += m[9] * zm;
    }
  }
  return 1;
}

int Normalise_DWQB_Part_Warping_Cb(DWQB_Result_Group_Record* part, void* context) {
  return Normalise_DWQB_Part_Warping(part, static_cast<DWQB_Warping_Norm_Context*>(context));
}

namespace {

// The absolute value lets a negative product moment give a radius too: -400 over 100 gives 2.
// Areas up to 0.001 count as empty and give 0.
double Radius(double i, double a) { return std::fabs(a) > 0.001 ? std::sqrt(std::fabs(i / a)) : 0.0; }

// The 86 summary values from the root, the outline values W and the shear-centre record.
void Fill_Summary(const DWQB_Result_Group_Record* root, const double* w, const double* sc, DWQB_Summary_Record* r) {
  std::memset(r, 0, sizeof *r);
  // Entries are numbered from 2, so entry 2 lies in V[0] and entry 86 in V[84]. The reader below
  // serves minima of entries that were set earlier, which fixes their order.
  auto set = [r](int entry, double value) { r->V[entry - 2] = value; };
  auto get = [r](int entry) { return r->V[entry - 2]; };
  const double* s = root->V.Sums.S;
  r->Part_Count = root->Child_Count;
  // The root's Reserved field carries the number of cells.
  r->Cell_Count = root->Reserved;
  for (int k = 0; k < 4; ++k) set(2 + k, s[10 + k]);
  for (int k = 0; k < 4; ++k) set(6 + k, w[16 + k]);
  for (int k = 0; k < 4; ++k) set(10 + k, w[30 + k]);
  set(14, s[11] - s[10]);
  set(15, s[13] - s[12]);
  set(16, w[31] - w[30]);
  set(17, w[33] - w[32]);
  set(18, s[14]);
  set(19, s[15]);
  set(20, root->V.Perimeter_Outer);
  set(21, root->V.Perimeter_Inner);
  set(22, root->V.Perimeter_Outer + root->V.Perimeter_Inner);
  const double a = w[0], al = w[11], c = std::cos(al), si = std::sin(al);
  set(23, a);
  set(24, w[1]);
  set(25, w[2]);
  set(26, al);
  set(27, w[5]);
  set(28, w[6]);
  set(29, w[7]);
  set(30, w[8]);
  set(31, w[9]);
  set(32, w[10]);
  set(33, Radius(w[8], a));
  set(34, Radius(w[9], a));
  set(35, Radius(w[10], a));
  set(36, std::fabs(Divide_Or_Zero(w[8], w[19])));
  set(37, std::fabs(Divide_Or_Zero(w[8], w[18])));
  set(38, std::fabs(Divide_Or_Zero(w[9], w[17])));
  set(39, std::fabs(Divide_Or_Zero(w[9], w[16])));
  set(40, std::fmin(get(36), get(37)));
  set(41, std::fmin(get(38), get(39)));
  const double iu = w[12], iv = w[13], ip = iu + iv;
  set(42, iu);
  set(43, iv);
  set(44, ip);
  const double ym = sc[0], zm = sc[1], dy = ym - w[1], dz = zm - w[2];
  // Offset of the shear centre from the centroid, turned into the principal axes. With dy = 3, dz
  // = 4 and a quarter turn, um = 4 and vm = -3.
  const double um = c * dy + si * dz, vm = c * dz - si * dy;
  // Parallel-axis step from centroid to shear centre: ip = 100, a = 10 and the offset (4, -3) give
  // 100 + 10 * 25 = 350.
  const double im = ip + a * (um * um + vm * vm);
  set(45, im);
  set(46, Radius(iu, a));
  set(47, Radius(iv, a));
  set(48, Radius(ip, a));
  set(49, std::fabs(Divide_Or_Zero(iu, w[33])));
  set(50, std::fabs(Divide_Or_Zero(iu, w[32])));
  set(51, std::fabs(Divide_Or_Zero(iv, w[31])));
  set(52, std::fabs(Divide_Or_Zero(iv, w[30])));
  set(53, std::fmin(get(49), get(50)));
  set(54, std::fmin(get(51), get(52)));
  set(55, ym);
  set(56, zm);
  set(57, dy);
  set(58, dz);
  set(59, um);
  set(60, vm);
  set(61, sc[5]);
  set(62, sc[4]);
  set(63, std::sqrt(std::fabs(Divide_Or_Zero(sc[4], im))));
  set(64, sc[6]);
  set(65, sc[7]);
  set(66, sc[2]);
  set(67, sc[3]);
  set(68, std::fabs(Divide_Or_Zero(sc[4], sc[2])));
  set(69, std::fabs(Divide_Or_Zero(sc[4], sc[3])));
  set(70, std::fmin(get(68), get(69)));
  set(71, root->V.Torsion + root->V.Torsion_Cells);
  set(72, root->V.Torsion);
  set(73, root->V.Torsion_Cells);
  const double ky = root->V.K_YY, kz = root->V.K_ZZ, kyz = root->V.K_YZ;
  set(74, ky);
  set(75, kz);
  set(76, kyz);
  set(77, ky != 0.0 ? a / ky : a);
  set(78, kz != 0.0 ? a / kz : a);
  // Tensor rotation of the shear factors into the principal axes; ku + kv equals ky + kz, which is
  // a handy check after a change.
  const double ku = ky * c * c + kz * si * si + 2 * kyz * si * c, kv = ky * si * si + kz * c * c - 2 * kyz * si * c;
  set(79, ku);
  set(80, kv);
  set(81, ku != 0.0 ? a / ku : a);
  set(82, kv != 0.0 ? a / kv : a);
  set(83, std::fabs(a) > 0.001 ? std::sqrt(im / a) : 0.0);
  set(84, w[14] - 2 * um);
  set(85, w[15] - 2 * vm);
  set(86, sc[8]);
}

void Apply_Given_Elastic(double* w) {
  const DWQB_Given_Values& g = DWQB_Given;
  w[0] = g.A;
  w[1] = g.Y_S;
  w[2] = g.Z_S;
  w[11] = g.Alpha;
  w[12] = g.I_U;
  w[13] = g.I_V;
  // The given moduli arrive in the order v max, v min, u max, u min, hence the crossed indices.
  w[35] = g.W[0];
  w[34] = g.W[1];
  w[37] = g.W[2];
  w[36] = g.W[3];
  w[3] = g.A * g.Y_S;
  w[4] = g.A * g.Z_S;
  const double c = std::cos(g.Alpha), s = std::sin(g.Alpha);
  if (g.Alpha == 0.0 && g.Y_S == 0.0 && g.Z_S == 0.0) {
    w[8] = g.I_U;
    w[9] = g.I_V;
    w[10] = 0.0;
  } else {
    // Turns the principal moments back to the y, z axes. I_U = 100, I_V = 20 and 30 degrees give
    // 80, 40 and -34.6; the sum 120 is preserved.
    w[8] = g.I_U * c * c + g.I_V * s * s;
    w[9] = g.I_U * s * s + g.I_V * c * c;
    w[10] = (g.I_V - g.I_U) * s * c;
  }
  // Moves the moments from the centroid to the origin of coordinates, so w[8] to w[10] must be
  // final here.
  w[5] = w[8] + g.A * g.Z_S * g.Z_S;
  w[6] = w[9] + g.A * g.Y_S * g.Y_S;
  w[7] = w[10] + g.A * g.Y_S * g.Z_S;
}

}  // namespace

// Reports the stored values without the given ones. The record is cleared before the model is
// checked, so a return of 0 leaves zeros in it.
int Get_DWQB_Summary(DWQB_Summary_Record* record) {
  if (!record) return 0;
  std::memset(record, 0, sizeof *record);
  if (!DWQB_Model.Root || !DWQB_Model.Part_Values || !DWQB_Model.Shear_Centre) return 0;
  Fill_Summary(DWQB_Model.Root, DWQB_Model.Part_Values->V, DWQB_Model.Shear_Centre->V, record);
  return 1;
}

void Collect_DWQB_Section_Values() {
  Export_DWQB_Tables();
  DWQB_Exchange.Cell_Count = 0;
  const int opt = DWQB_Model.Options;
  if (!DWQB_Model.Root || !DWQB_Model.Shear_Centre || !DWQB_Model.Part_Values) return;
  // A copy, because the given values overwrite entries in place.
  DWQB_Part_Values_Record wrec = *DWQB_Model.Part_Values;
  double* w = wrec.V;
  if (opt & DWQB_OPT_GIVEN_ELASTIC) Apply_Given_Elastic(w);
  DWQB_Summary_Record sum;
  Fill_Summary(DWQB_Model.Root, w, DWQB_Model.Shear_Centre->V, &sum);
  auto e = [&sum](int entry) -> double& { return sum.V[entry - 2]; };
  const DWQB_Given_Values& g = DWQB_Given;
  if ((opt & DWQB_OPT_GIVEN_IT) && g.I_T > 0.0) e(71) = g.I_T;
  if ((opt & DWQB_OPT_GIVEN_IW) && g.I_W > 0.0) {
    e(62) = g.I_W;
    // Transfers the given warping constant from shear centre to centroid, using the computed shear
    // centre and moments, and never lets it drop below the given one. From 1000, a term of +60
    // gives 1060, while -60 would give 940 and is raised to 1000.
    const double iws = g.I_W + (w[2] - e(56)) * e(65) + (e(55) - w[1]) * e(64);
    e(61) = iws < g.I_W ? g.I_W : iws;
  }
  double y_m = e(55), z_m = e(56);
  // Comes after the warping constant on purpose: a given I_W_S replaces the one derived above.
  if (opt & DWQB_OPT_GIVEN_SHEAR_CENTRE) {
    y_m = g.Y_M;
    z_m = g.Z_M;
    e(86) = g.R_W;
    e(64) = g.I_WZ;
    e(65) = g.I_WY;
    e(61) = g.I_W_S;
  }
  double* r = DWQB_Result();
  r[DWQB_A] = w[0];
  r[DWQB_Y_S] = w[1];
  r[DWQB_Z_S] = w[2];
  r[DWQB_A_Y_S] = w[3];
  r[DWQB_A_Z_S] = w[4];
  r[DWQB_I_Y0] = w[5];
  r[DWQB_I_Z0] = w[6];
  r[DWQB_I_YZ0] = w[7];
  r[DWQB_I_T] = e(71);
  r[DWQB_I_Y] = w[8];
  r[DWQB_I_Z] = w[9];
  r[DWQB_I_YZ] = w[10];
  r[DWQB_I_P] = w[12] + w[13];
  r[DWQB_ALPHA] = w[11];
  r[DWQB_I_U] = w[12];
  r[DWQB_I_V] = w[13];
  r[DWQB_W_U_VMAX] = w[35];
  r[DWQB_W_U_VMIN] = w[34];
  r[DWQB_W_V_UMAX] = w[37];
  r[DWQB_W_V_UMIN] = w[36];
  r[DWQB_R_U] = w[15];
  r[DWQB_R_V] = w[14];
  r[DWQB_Y_M] = y_m;
  r[DWQB_Z_M] = z_m;
  r[DWQB_I_P2] = std::fabs(w[0]) > 0.001 ? (w[12] + w[13]) / w[0] : 0.0;
  r[DWQB_R_W] = e(86);
  r[DWQB_I_WZ] = e(64);
  r[DWQB_I_WY] = e(65);
  r[DWQB_I_W_S] = e(61);
  r[DWQB_I_W] = e(62);
  r[DWQB_KAPPA_Y] = DWQB_Model.Root->V.K_YY;
  r[DWQB_KAPPA_Z] = DWQB_Model.Root->V.K_ZZ;
  r[DWQB_OMEGA_MIN] = e(66);
  r[DWQB_OMEGA_MAX] = e(67);
  // Relies on the four extent indices following one another from DWQB_Y_MIN.
  for (int k = 0; k < 4; ++k) r[DWQB_Y_MIN + k] = e(2 + k);
  r[DWQB_T_MAX] = e(19);
  DWQB_Exchange.Cell_Count = sum.Cell_Count;

  double mn[5], mx[5];
  // The second search reuses mn and mx, so element 2 and the limits of the first must be read
  // before it.
  Find_DWQB_Shear_Extremes(2, 11, mn, 0.0, mx, 1);
  r[DWQB_QT_MIN] = mn[2];
  r[DWQB_QT_MAX] = mx[2];
  const double s_min = std::fmin(mn[0], mn[1]), s_max = std::fmax(mx[0], mx[1]);
  Find_DWQB_Shear_Extremes(2, 11, mn, 0.0, mx, 0);
  const double f_min = std::fmin(mn[0], mn[1]), f_max = std::fmax(mx[0], mx[1]);
  // Reversing the sign swaps the limits: f_min = -3 and f_max = 8 become Q_MIN = -8 and Q_MAX = 3.
  r[DWQB_Q_MIN] = -f_max;
  r[DWQB_Q_MAX] = -f_min;
  r[DWQB_TAU_MIN] = -s_max;
  r[DWQB_TAU_MAX] = -s_min;

  Calc_DWQB_Plastic_Axes(w[0], w[1], w[2]);
  // Placed after the plastic calculation so the given moduli have the last word; they count only
  // when both are non-zero.
  if ((opt & DWQB_OPT_GIVEN_WPL) && g.W_Pl_Y != 0.0 && g.W_Pl_Z != 0.0) {
    r[DWQB_W_PL_Y] = g.W_Pl_Y;
    r[DWQB_W_PL_Z] = g.W_Pl_Z;
  }
}
