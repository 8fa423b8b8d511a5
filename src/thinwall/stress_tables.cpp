// Section stress tables: 33 stress points per line (11 stations, centre and both faces) with
// their unit-stress coefficients, the part table of plate strands, the stresses of one load
// case with their extremes, and the force transformations of the stored mode.
#include "thinwall/stress_tables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "base/numeric.h"
#include "thinwall/dwqb.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_outline.h"

// Keeps one global table of stress points for the section last built and turns section forces into
// stresses at them. Build_Section_Stress_Points writes the counts, point geometry and stresses per
// unit force, and Build_Section_Parts_From_DWQB then relies on its Part_Count. For each load case
// Calc_Section_Part_Stresses converts the forces according to Stress_Mode, superposes the
// coefficients and records the extremes; Get_Section_Part_Stresses reads those point stresses back
// for one part. Clearing also resets Stress_Mode, so it has to be set again before the next load
// case. The transform and move functions work on the caller's values alone.
Section_Stress_Tables Section_Stress;

namespace {

int Point_Index(int line, int station, int j) { return SECTION_POINTS_PER_LINE * line + 3 * station + j; }

DWQB_Line_Record* Line_Of_Compact(int i) { return Find_DWQB_Line(DWQB_Exchange.Line_Id[i]); }

// Reads Point_Y and Point_Z, so the point must be placed first. A line that is not a plate line
// keeps zeros and takes no stress from N, M_y or M_z.
void Set_Normal_Coefficients(int p, bool plate_line) {
  double c[3] = {0.0, 0.0, 0.0};
  if (plate_line) Get_DWQB_Normal_Stress_Coefficients(c, Section_Stress.Point_Y[p], Section_Stress.Point_Z[p]);
  Section_Stress.Coef_N[p] = c[0];
  Section_Stress.Coef_My[p] = c[1];
  Section_Stress.Coef_Mz[p] = c[2];
}

// The range of local positions covered by the present segments of a list.
bool Segment_Range(const DWQB_Line_Record* line, const int* idx, int n, double* lo, double* hi) {
  // With no valid segment the result is false and lo and hi stay unset, so callers must test it
  // before using them.
  bool any = false;
  for (int i = 0; i < n; ++i) {
    const DWQB_Outline_Segment& s = line->Segments[idx[i]];
    if (!Is_DWQB_Segment_Valid(&s)) continue;
    // A segment may run backwards (X_S > X_E), hence the ordering of its ends.
    double a = std::fmin(s.X_S, s.X_E), b = std::fmax(s.X_S, s.X_E);
    *lo = any ? std::fmin(*lo, a) : a;
    *hi = any ? std::fmax(*hi, b) : b;
    any = true;
  }
  return any;
}

// A face point: x mapped onto the face from its fillet at node a to its fillet at node b.
void Face_Point(const DWQB_Line_Record* line, const int seg[3], double x, double* y, double* z) {
  double lo, hi;
  // A face without any valid segment collapses onto the centre line.
  if (!Segment_Range(line, seg, 3, &lo, &hi)) {
    Get_DWQB_Centre_Point(line, x, y, z);
    return;
  }
  // Maps x from -1..1 linearly onto lo..hi: with lo = -0.8, hi = 0.9 and x = 0, pos is 0.05.
  double pos = lo + (x + 1.0) / 2.0 * (hi - lo);
  const DWQB_Outline_Segment* chosen = nullptr;
  for (int i = 0; i < 3; ++i) {
    const DWQB_Outline_Segment& s = line->Segments[seg[i]];
    if (!Is_DWQB_Segment_Valid(&s)) continue;
    chosen = &s;
    // The tolerance keeps a rounded pos at a joint inside its segment. If no segment contains pos,
    // chosen remains the last valid one; it cannot be null, since Segment_Range found one among
    // the same three.
    if (pos >= std::fmin(s.X_S, s.X_E) - 1e-12 && pos <= std::fmax(s.X_S, s.X_E) + 1e-12) break;
  }
  double range = chosen->X_E - chosen->X_S;
  // Brings pos back to the nearer end when it lies in a gap or just outside the chosen segment.
  double clamped = std::fmin(std::fmax(pos, std::fmin(chosen->X_S, chosen->X_E)), std::fmax(chosen->X_S, chosen->X_E));
  // The parameter is -1 at X_S and +1 at X_E, also for a backward segment: X_S = 0.5, X_E = -0.5
  // and pos = 0.25 give -0.5. A segment of zero length uses its middle.
  double param = range != 0.0 ? -1.0 + 2.0 * (clamped - chosen->X_S) / range : 0.0;
  Get_DWQB_Line_Point(param, chosen, y, z);
}

void Outline_Station(DWQB_Line_Record* line, int i, int k) {
  static const int face_plus[3] = {8, 7, 6};   // left face c = +1: fillet at a, face, fillet at b
  static const int face_minus[3] = {1, 2, 3};  // right face c = -1
  Section_Stress_Tables& s = Section_Stress;
  // Stations 0 to 10 run from x = -1 to x = +1 in steps of 0.2.
  double x = -1.0 + 0.2 * k;
  int p0 = Point_Index(i, k, 0), st = SECTION_STATIONS_PER_LINE * i + k;
  double lo = line->Segments[0].X_S, hi = line->Segments[4].X_E;
  Get_DWQB_Centre_Point(line, lo + (x + 1.0) / 2.0 * (hi - lo), &s.Point_Y[p0], &s.Point_Z[p0]);
  Face_Point(line, face_plus, x, &s.Point_Y[p0 + 1], &s.Point_Z[p0 + 1]);
  Face_Point(line, face_minus, x, &s.Point_Y[p0 + 2], &s.Point_Z[p0 + 2]);
  // A line without a Values record counts as a plate line; only kind 2 is excluded.
  bool plate_line = !(line->Values && line->Values->Kind == 2);
  for (int j = 0; j < 3; ++j) Set_Normal_Coefficients(p0 + j, plate_line);
  double q[5] = {0, 0, 0, 0, 0};
  // The last argument 0 delivers the values kept as flows; the second call with 1 delivers those
  // kept as stress coefficients.
  Get_DWQB_Shear_Coefficients(line, 1, q, x, 0.0, 0);
  s.Station_Flow_1[st] = q[0];
  s.Station_Flow_2[st] = q[1];
  if (k == 0) s.Line_Torsion_Flow[i] = q[2];
  double c[5] = {0, 0, 0, 0, 0};
  Get_DWQB_Shear_Coefficients(line, 1, c, x, 0.0, 1);
  double t = Get_DWQB_Line_Thickness(line, x);
  double R = c[3];
  // A given torsion constant replaces only the surface part t / I_T; the part c[2], common to the
  // centre and both faces, stays as calculated.
  if ((DWQB_Model.Options & DWQB_OPT_GIVEN_IT) && DWQB_Given.I_T > 0.0) R = t / DWQB_Given.I_T;
  for (int j = 0; j < 3; ++j) {
    s.Coef_Vy[p0 + j] = c[0];
    s.Coef_Vz[p0 + j] = c[1];
  }
  // The torsion stress varies linearly through the thickness: the centre has the common part
  // alone, while the left face subtracts R and the right face adds it.
  s.Coef_T[p0] = c[2];
  s.Coef_T[p0 + 1] = c[2] - R;
  s.Coef_T[p0 + 2] = c[2] + R;
  double w[5] = {0, 0, 0, 0, 0};
  Get_DWQB_Warping_Coefficients(line, 2, w, x, 0.0, 0.0, 0);
  double omega = w[0];
  s.Station_Flow_W[st] = w[3];
  // The end ordinates go to the line record as well as the table, so this path updates the record
  // that Straight_Line only reads.
  if (k == 0) line->Omega_A = s.Line_Omega_A[i] = omega;
  if (k == 10) line->Omega_B = s.Line_Omega_B[i] = omega;
  double wn[5] = {0, 0, 0, 0, 0};
  Get_DWQB_Warping_Coefficients(line, 2, wn, x, 0.0, 0.0, 1);
  double c_B = wn[0];
  // A given warping constant replaces the calculated coefficient by omega / I_W, using the
  // ordinate from the first call.
  if ((DWQB_Model.Options & DWQB_OPT_GIVEN_IW) && DWQB_Given.I_W > 0.0) c_B = omega / DWQB_Given.I_W;
  for (int j = 0; j < 3; ++j) {
    s.Point_Omega[p0 + j] = omega;
    s.Point_T[p0 + j] = t > 0.0 ? t : 0.0;
    s.Coef_B[p0 + j] = c_B;
    s.Coef_Tw[p0 + j] = wn[3];
  }
}

// Classic computation: points on the chord and its two faces, linear warping ordinates, and
// the station flows of the line (stored with the opposite sign).
void Straight_Line(DWQB_Line_Record* line, int i) {
  Section_Stress_Tables& s = Section_Stress;
  const DWQB_Exchange_Block& x = DWQB_Exchange;
  int a = x.Line_Node_A[i], b = x.Line_Node_B[i];
  // A negative node index places that end at the origin instead of reading outside the node
  // arrays.
  double ya = a >= 0 ? x.Node_Y[a] : 0, za = a >= 0 ? x.Node_Z[a] : 0;
  double yb = b >= 0 ? x.Node_Y[b] : 0, zb = b >= 0 ? x.Node_Z[b] : 0;
  double t = x.Line_T[i], dy = yb - ya, dz = zb - za, L = std::hypot(dy, dz);
  // Unit normal of the chord, its direction turned from y towards z: a chord along +y gives (0,
  // 1). A chord of zero length has no normal, so both faces coincide with the centre.
  double ny = L > 0 ? -dz / L : 0, nz = L > 0 ? dy / L : 0;
  // Q_T, the warping ordinates and the flows Q_Y, Q_Z and Q_W must already be on the line record;
  // nothing here calculates them.
  s.Line_Torsion_Flow[i] = line->Q_T;
  s.Line_Omega_A[i] = line->Omega_A;
  s.Line_Omega_B[i] = line->Omega_B;
  const double* r = DWQB_Exchange.DWQB_Section_Result;
  double A = r[DWQB_A], I_u = r[DWQB_I_U], I_v = r[DWQB_I_V], I_w = r[DWQB_I_W], I_T = r[DWQB_I_T];
  double c = s.Cos_Alpha, sn = s.Sin_Alpha, y_s = r[DWQB_Y_S], z_s = r[DWQB_Z_S];
  // K is the circulating torsion flow turned into a stress, R the surface stress of a unit torque.
  // Zero thickness or zero I_T gives 0 instead of a division error.
  double K = Divide_Or_Zero(s.Line_Torsion_Flow[i], t), R = Divide_Or_Zero(t, I_T);
  for (int k = 0; k < SECTION_STATIONS_PER_LINE; ++k) {
    int st = SECTION_STATIONS_PER_LINE * i + k;
    s.Station_Flow_1[st] = -line->Q_Y[k];
    s.Station_Flow_2[st] = -line->Q_Z[k];
    s.Station_Flow_W[st] = -line->Q_W[k];
    double yc = ya + 0.1 * k * dy, zc = za + 0.1 * k * dz;
    double omega = s.Line_Omega_A[i] + 0.1 * k * (s.Line_Omega_B[i] - s.Line_Omega_A[i]);
    for (int j = 0; j < 3; ++j) {
      int p = Point_Index(i, k, j);
      double off = j == 0 ? 0.0 : (j == 1 ? t / 2 : -t / 2);
      s.Point_Y[p] = yc + off * ny;
      s.Point_Z[p] = zc + off * nz;
      s.Point_Omega[p] = omega;
      s.Point_T[p] = t;
      // u and v are the point's coordinates in the principal axes through (y_s, z_s). The bending
      // coefficients built from them therefore expect moments about those axes.
      double u = c * (s.Point_Y[p] - y_s) + sn * (s.Point_Z[p] - z_s);
      double v = c * (s.Point_Z[p] - z_s) - sn * (s.Point_Y[p] - y_s);
      s.Coef_N[p] = Divide_Or_Zero(1.0, A);
      s.Coef_My[p] = Divide_Or_Zero(v, I_u);
      // The minus sign sets the convention that a positive M_z compresses the side with positive
      // u.
      s.Coef_Mz[p] = -Divide_Or_Zero(u, I_v);
      // A section with practically no warping constant gets no warping stress rather than a huge
      // quotient.
      s.Coef_B[p] = std::fabs(I_w) > 1e-10 ? omega / I_w : 0.0;
      double F1 = s.Station_Flow_1[st], F2 = s.Station_Flow_2[st];
      // A unit force along the turned first axis has the components c and sn in y and z, so the
      // two flows are combined with these weights before dividing by t.
      s.Coef_Vy[p] = Divide_Or_Zero(c * F1 + sn * F2, t);
      s.Coef_Vz[p] = Divide_Or_Zero(c * F2 - sn * F1, t);
      s.Coef_T[p] = j == 0 ? K : (j == 1 ? K - R : K + R);
      s.Coef_Tw[p] = Divide_Or_Zero(s.Station_Flow_W[st], t);
    }
  }
}

// Gives the components in axes rotated by the angle; passing -s turns them back. Both results are
// formed before either is stored because each needs both old values. At 90 degrees (1, 0) becomes
// (0, -1).
void Turn(double c, double s, double* a, double* b) {
  double a1 = c * *a + s * *b, b1 = c * *b - s * *a;
  *a = a1;
  *b = b1;
}

// Puts the whole shear on the second axis and drops the signs: V_y = 3, V_z = -4 becomes 0 and 5.
// V_z has to be written before V_y is zeroed.
void Resultant_Shear(double* V_y, double* V_z, double* T) {
  *V_z = std::sqrt(*V_y * *V_y + *V_z * *V_z);
  *V_y = 0.0;
  *T = std::fabs(*T);
}

// Slot which holds the minimum and which + 1 the maximum. The first point seeds both, so they come
// from real points even if all values share a sign; among equal values the earlier point stays.
void Update_Extremes(int p, double v, int which, bool first) {
  double* e = Section_Stress.Extremes;
  int* ep = Section_Stress.Extreme_Points;
  if (first) {
    e[which] = e[which + 1] = v;
    ep[which] = ep[which + 1] = p;
  } else if (v < e[which]) {
    e[which] = v;
    ep[which] = p;
  } else if (v > e[which + 1]) {
    e[which + 1] = v;
    ep[which + 1] = p;
  }
}

// Needs the finished minimum and maximum. With -12 and 8 the slot gets 12 and the point of the
// minimum; on a tie the point of the maximum is taken.
void Set_Absolute_Extreme(int which, int slot) {
  double* e = Section_Stress.Extremes;
  int* ep = Section_Stress.Extreme_Points;
  bool min_larger = std::fabs(e[which]) > std::fabs(e[which + 1]);
  e[slot] = min_larger ? std::fabs(e[which]) : std::fabs(e[which + 1]);
  ep[slot] = min_larger ? ep[which] : ep[which + 1];
}

}  // namespace

// The tables hold 100 lines' worth of points (about 450 KB); a section uses a few lines of them.
// Every build sets its counts before it writes a point or station, so the entries at and beyond the
// counts are still zero from the program's start and only the used heads of the large arrays are
// cleared: clearing them whole touched every page of the tables in each process.
int Clear_Section_Stress_Tables() {
  Section_Stress_Tables& s = Section_Stress;
  // Both counts must be read before the memset below, which sets them to zero.
  const int points = std::clamp(s.Point_Count, 0, SECTION_MAX_POINTS);
  const int stations = std::clamp(s.Station_Count, 0, SECTION_MAX_STATIONS);
  const auto clear_head = [](double* array, int n) { std::fill_n(array, n, 0.0); };
  double* const point_arrays[] = {s.Point_Y, s.Point_Z, s.Point_Omega, s.Point_T, s.Coef_N, s.Coef_My, s.Coef_Mz,
                                  s.Coef_B, s.Coef_Vy, s.Coef_Vz, s.Coef_T, s.Coef_Tw, s.Point_Sigma, s.Point_Tau,
                                  s.Point_Sigma_V};
  double* const station_arrays[] = {s.Station_Flow_1, s.Station_Flow_2, s.Station_Flow_W};
  for (double* a : point_arrays) clear_head(a, points);
  for (double* a : station_arrays) clear_head(a, stations);
  // The rest whole: counts, part and line tables, reference values, extremes.
  std::memset(static_cast<void*>(&s), 0, offsetof(Section_Stress_Tables, Point_Y));
  // These lie behind Point_Y, out of the memset's reach; 1 and 0 stand for unrotated axes.
  s.Cos_Alpha = 1.0;
  s.Sin_Alpha = 0.0;
  std::fill_n(s.Extremes, 9, 0.0);
  std::fill_n(s.Extreme_Points, 9, 0);
  // A member added behind Point_Y must be cleared here too.
  static_assert(offsetof(Section_Stress_Tables, Extremes) ==
                    offsetof(Section_Stress_Tables, Point_Y) +
                        sizeof(double) * (15 * SECTION_MAX_POINTS + 3 * SECTION_MAX_STATIONS + 2) &&
                    sizeof s - (offsetof(Section_Stress_Tables, Extreme_Points) + sizeof s.Extreme_Points) <
                        alignof(Section_Stress_Tables),
                "every member of the tables behind the counts is cleared");
  return 0;
}

int Build_Section_Stress_Points() {
  Section_Stress_Tables& s = Section_Stress;
  const double* r = DWQB_Exchange.DWQB_Section_Result;
  s.Ref_Alpha = r[DWQB_ALPHA];
  s.Ref_Ys = r[DWQB_Y_S];
  s.Ref_Zs = r[DWQB_Z_S];
  s.Ref_Ym = r[DWQB_Y_M];
  s.Ref_Zm = r[DWQB_Z_M];
  s.Cos_Alpha = std::cos(s.Ref_Alpha);
  s.Sin_Alpha = std::sin(s.Ref_Alpha);
  int n = DWQB_Exchange.Line_Count;
  if (n > SECTION_MAX_LINES) n = SECTION_MAX_LINES;
  // The counts are set before any point is written, so that a later clear also covers a build that
  // stops early with 10.
  s.Part_Count = n;
  s.Station_Count = SECTION_STATIONS_PER_LINE * n;
  s.Point_Count = SECTION_POINTS_PER_LINE * n;
  bool outline = DWQB_Enabled || (DWQB_Exchange.Options & DWQB_OPT_EXTENDED);
  for (int i = 0; i < n; ++i) {
    DWQB_Line_Record* line = Line_Of_Compact(i);
    if (!line) return 10;
    if (outline)
      for (int k = 0; k < SECTION_STATIONS_PER_LINE; ++k) Outline_Station(line, i, k);
    else
      Straight_Line(line, i);
  }
  return 0;
}

int Build_Section_Parts_From_DWQB() {
  Section_Stress_Tables& s = Section_Stress;
  for (int i = 0; i < s.Part_Count; ++i) {
    s.Part_CT[i] = 0.0;
    // Marked as no part first, so a line without a strand, or one reached before an early return,
    // cannot keep an old kind.
    s.Part_Kind[i] = -2;
    const DWQB_Line_Record* line = Line_Of_Compact(i);
    if (!line) return 11;
    switch (line->Strand_Kind) {
      case 2: s.Part_Kind[i] = 0; break;
      case 1: s.Part_Kind[i] = 1; break;
      case 3: s.Part_Kind[i] = 2; break;
      // Goes on with the next line of the loop, leaving kind -2 and a c/t of 0.
      default: continue;
    }
    if (line->Strand_Thickness != 0.0) s.Part_CT[i] = std::fabs(line->Strand_Width / line->Strand_Thickness);
    // Adding 30 picks the centre point of station 10, otherwise it is that of station 0. First
    // index 2 running outward gives 66 + 30 = 96.
    s.Part_Points[i][0] = SECTION_POINTS_PER_LINE * line->Strand_First_Index + (line->Strand_Start_Outward == 1 ? 30 : 0);
    s.Part_Points[i][1] = SECTION_POINTS_PER_LINE * line->Strand_Last_Index + (line->Strand_End_Outward == 1 ? 30 : 0);
    s.Part_Fillet[i][0] = line->Strand_Cut_Start;
    s.Part_Fillet[i][1] = line->Strand_Cut_End;
  }
  return 0;
}

int Calc_Section_Part_Stresses(double N, double V_y, double V_z, double T, double M_y, double M_z, double T_w,
                               double B) {
  Section_Stress_Tables& s = Section_Stress;
  // Reset before the early return, so an empty section reports zero extremes instead of those of
  // the previous load case.
  for (int i = 0; i < 9; ++i) {
    s.Extremes[i] = 0.0;
    s.Extreme_Points[i] = 0;
  }
  if (s.Point_Count <= 0) return 0;
  double c = s.Cos_Alpha, sn = s.Sin_Alpha;
  switch (s.Stress_Mode) {
    case 1: case 3: break;
    case 2:
      // The coefficients belong to the principal axes, so forces given in y and z are turned into
      // them first.
      Turn(c, sn, &V_y, &V_z);
      Turn(c, sn, &M_y, &M_z);
      break;
    case 4:
      // Up to 0.001 rad the forces are used as given. Beyond it the passed V_y and M_z are
      // discarded and derived from V_z and M_y: I_yz = 50 and I_y = 200 give k = 0.25, so M_y = 8
      // yields M_z = -2.
      if (std::fabs(s.Ref_Alpha) > 0.001) {
        const double* r = DWQB_Exchange.DWQB_Section_Result;
        double k = Divide_Or_Zero(r[DWQB_I_YZ], r[DWQB_I_Y]);
        V_y = k * V_z;
        M_z = -k * M_y;
        Turn(c, sn, &V_y, &V_z);
        Turn(c, sn, &M_y, &M_z);
      }
      break;
    case 5: Resultant_Shear(&V_y, &V_z, &T); break;
    case 6:
      Resultant_Shear(&V_y, &V_z, &T);
      Turn(c, sn, &M_y, &M_z);
      break;
    case 7:
      Resultant_Shear(&V_y, &V_z, &T);
      M_y = std::sqrt(M_y * M_y + M_z * M_z);
      M_z = 0.0;
      break;
    // Any other mode, including the 0 left by a clear, yields zero stresses at all points.
    default: N = V_y = V_z = T = M_y = M_z = T_w = B = 0.0; break;
  }
  int n = s.Point_Count > SECTION_MAX_POINTS ? SECTION_MAX_POINTS : s.Point_Count;
  for (int p = 0; p < n; ++p) {
    double sigma = N * s.Coef_N[p] + M_y * s.Coef_My[p] + M_z * s.Coef_Mz[p] + B * s.Coef_B[p];
    double tau = V_y * s.Coef_Vy[p] + V_z * s.Coef_Vz[p] + T * s.Coef_T[p] + T_w * s.Coef_Tw[p];
    // Equivalent stress from one normal and one shear stress: sigma = 10 and tau = 5 give the root
    // of 175, about 13.2.
    double sigma_v = std::sqrt(sigma * sigma + 3.0 * tau * tau);
    s.Point_Sigma[p] = sigma;
    s.Point_Tau[p] = tau;
    s.Point_Sigma_V[p] = sigma_v;
    Update_Extremes(p, sigma, 0, p == 0);
    Update_Extremes(p, tau, 2, p == 0);
    Update_Extremes(p, sigma_v, 4, p == 0);
  }
  // Slots 6 to 8 are taken from the three minimum and maximum pairs, so this has to follow the
  // loop.
  Set_Absolute_Extreme(0, 6);
  Set_Absolute_Extreme(2, 7);
  Set_Absolute_Extreme(4, 8);
  return 0;
}

int Calc_Section_Part_Stresses_7(double N, double V_y, double V_z, double T, double M_y, double M_z, double B) {
  return Calc_Section_Part_Stresses(N, V_y, V_z, T, M_y, M_z, 0.0, B);
}

int Get_Section_Part_Stresses(int i, double* c_t, double* sigma_start, double* sigma_end) {
  const Section_Stress_Tables& s = Section_Stress;
  double ct = 0, s0 = 0, s1 = 0;
  int kind = -2;
  // An index out of range or a line that is no part returns -2 with zero outputs.
  if (i >= 0 && i < s.Part_Count && i < SECTION_MAX_LINES && s.Part_Kind[i] != -2) {
    kind = s.Part_Kind[i];
    ct = std::fmax(s.Part_CT[i], 1.0);
    int a = s.Part_Points[i][0], b = s.Part_Points[i][1];
    // The end stresses are ten times the table values; a point index outside the table counts as
    // zero stress.
    double sa = (a >= 0 && a < SECTION_MAX_POINTS) ? 10.0 * s.Point_Sigma[a] : 0.0;
    double sb = (b >= 0 && b < SECTION_MAX_POINTS) ? 10.0 * s.Point_Sigma[b] : 0.0;
    double g = s.Part_Fillet[i][0], h = s.Part_Fillet[i][1];
    // The flat part between the fillets: the stresses at its ends, interpolated.
    if (g != 0.0 || h != 0.0) {
      // g and h are the fractions cut off at the start and end. With sa = 100, sb = -100, g = 0.1
      // and h = 0.2 the flat part runs from 80 to -60.
      s0 = (1 - g) * sa + g * sb;
      s1 = (1 - h) * sb + h * sa;
    } else {
      s0 = sa;
      s1 = sb;
    }
  }
  if (c_t) *c_t = ct;
  if (sigma_start) *sigma_start = s0;
  if (sigma_end) *sigma_end = s1;
  return kind;
}

int Transform_Section_Forces(double* N, double* V_y, double* V_z, double* T, double* M_y, double* M_z, double* P7,
                             double* P8, double angle, int mode) {
  double c = std::cos(angle), s = std::sin(angle);
  switch (mode) {
    // Mode 4 leaves the forces alone here, while Calc_Section_Part_Stresses replaces V_y and M_z
    // in that mode.
    case 1: case 3: case 4: break;
    case 2:
      Turn(c, s, V_y, V_z);
      Turn(c, s, M_y, M_z);
      break;
    case 5: Resultant_Shear(V_y, V_z, T); break;
    case 6:
      Resultant_Shear(V_y, V_z, T);
      Turn(c, s, M_y, M_z);
      break;
    case 7:
      Resultant_Shear(V_y, V_z, T);
      *M_y = std::sqrt(*M_y * *M_y + *M_z * *M_z);
      *M_z = 0.0;
      break;
    default:
      *N = *V_y = *V_z = *T = *M_y = *M_z = *P7 = *P8 = 0.0;
      break;
  }
  return 1;
}

int Move_Section_Forces_To_Principal(double, double a, double b, double c, double d, double e, double f, double g,
                                     double h, double* N, double* V_y, double* V_z, double*, double* M_y,
                                     double* M_z, double* T, double* B) {
  // The moments as passed in are kept because the bimoment terms below need them unshifted and
  // unturned; My1 and Mz1 carry the shifted ones.
  double My = *M_y, Mz = *M_z;
  double My1 = My, Mz1 = Mz;
  // N moves from (a, b) to (e, f), the shear forces from (a, b) to (g, h). With f - b = 2 and N =
  // 10, M_y drops by 20.
  if (f - b != 0.0) My1 -= (f - b) * *N;
  if (e - a != 0.0) Mz1 += (e - a) * *N;
  if (h - b != 0.0) *T += (h - b) * *V_y;
  if (g - a != 0.0) *T -= (g - a) * *V_z;
  if (g - a != 0.0) *B -= (g - a) * My;
  if (h - b != 0.0) *B -= (h - b) * Mz;
  if (c != 0.0) *B += c * *N;
  // Turning comes last, as the torsion terms above use the shear forces in the original axes.
  if (d != 0.0) {
    double cd = std::cos(d), sd = std::sin(d);
    Turn(cd, sd, V_y, V_z);
    Turn(cd, sd, &My1, &Mz1);
  }
  *M_y = My1;
  *M_z = Mz1;
  return 0;
}

int Move_Section_Forces_From_Principal(double, double a, double b, double c, double d, double e, double f, double g,
                                       double h, double* N, double* V_y, double* V_z, double*, double* M_y,
                                       double* M_z, double* T, double* B) {
  double My1 = *M_y, Mz1 = *M_z;
  // Undoes the move to principal axes in reverse order: turn back first with -sd, then shift with
  // opposite signs.
  if (d != 0.0) {
    double cd = std::cos(d), sd = std::sin(d);
    Turn(cd, -sd, V_y, V_z);
    Turn(cd, -sd, &My1, &Mz1);
  }
  if (f - b != 0.0) My1 += (f - b) * *N;
  if (e - a != 0.0) Mz1 -= (e - a) * *N;
  *M_y = My1;
  *M_z = Mz1;
  if (g - a != 0.0) *T += (g - a) * *V_z;
  if (h - b != 0.0) *T -= (h - b) * *V_y;
  if (c != 0.0) *B -= c * *N;
  // Uses the moments just written back, which are again those about the original point and axes,
  // matching the terms subtracted on the way in.
  if (h - b != 0.0) *B += (h - b) * *M_z;
  if (g - a != 0.0) *B += (g - a) * *M_y;
  return 0;
}
