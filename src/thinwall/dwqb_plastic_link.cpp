// The thin-walled model as a nonlinear section: every plate line becomes a bilinear law and an
// area group bounded by its outline (coordinates cm × 0.01 = m), its warping the group's strain
// offset (a plane fitted to the ordinates about the shear centre), calibrated afterwards to be
// self-equilibrated; and the limit state of that section about one bending axis.
#include <cmath>

#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_plastic.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double M_PER_CM = 0.01;

int Outline_Piece(double y1, double z1, double y2, double z2, double, double, void* user) {
  return Add_DWQB_Outline_Edge(static_cast<DWQB_Outline_Section_Context*>(user), y1, z1, y2, z2);
}

XMASQUE_Node_Record* New_Node(DWQB_Outline_Section_Context* c, double y, double z) {
  XMASQUE_Node_Record* n = Create_XMASQUE_Node(++c->Node_Counter, y * M_PER_CM, z * M_PER_CM);
  if (n && !Add_XMASQUE_Node(c->Section, n)) {
    Free_XMASQUE_Node(n);
    return nullptr;
  }
  return n;
}

bool Add_Edge(DWQB_Outline_Section_Context* c, XMASQUE_Node_Record* a, XMASQUE_Node_Record* b) {
  XMASQUE_Edge_Record* e = Create_XMASQUE_Edge(++c->Edge_Counter, a, b, 0);
  if (!e) return false;
  if (!Add_XMASQUE_Edge(c->Section, e)) {
    Free_XMASQUE_Edge(e);
    return false;
  }
  return Add_XMASQUE_Group_Edge(c->Group, e) == 1;
}

// Plane ω_f = ε_0 + κ_y y + κ_z z fitted to the ordinates ω_p about the pole, with its sums.
struct Warping_Fit {
  double E0, Ky, Kz;
  double P2, F2, F, F_Y, F_Z;
};

bool Fit_Line_Warping(const DWQB_Line_Values_Record* v, double y_p, double z_p, Warping_Fit* fit) {
  const double* s = v->V.Sums.S;  // outline moments
  const double* g = v->V.Gross;   // centre-line strip moments
  const double* w = v->V.Warp;    // ∫ω, ∫ωy, ∫ωz, ∫ω², ...
  double A = s[0], Sy = s[1], Sz = s[2], Syy = s[3], Syz = s[4], Szz = s[5];
  double Dyy = A * Syy - Sy * Sy, Dyz = A * Syz - Sy * Sz, Dzz = A * Szz - Sz * Sz;
  double det = Dyy * Dzz - Dyz * Dyz;
  if (det == 0) return false;
  double c = y_p * v->Z_0 - v->Y_0 * z_p;
  // ω_p = ω + c - y_p z + z_p y over the centre-line strip.
  double W = c * g[0] - y_p * g[2] + z_p * g[1] + w[0];
  double Ry = (c * g[1] - y_p * g[4] + w[1] + z_p * g[3]) * A - Sy * W;
  double Rz = (c * g[2] - y_p * g[5] + z_p * g[4] + w[2]) * A - Sz * W;
  fit->Ky = (Dzz * Ry - Dyz * Rz) / det;
  fit->Kz = (Dyy * Rz - Dyz * Ry) / det;
  fit->E0 = A != 0 ? (W - Sy * fit->Ky - Sz * fit->Kz) / A : 0;
  double e = fit->E0, ky = fit->Ky, kz = fit->Kz;
  fit->F = e * A + ky * Sy + kz * Sz;
  fit->F_Y = e * Sy + ky * Syy + kz * Syz;
  fit->F_Z = e * Sz + ky * Syz + kz * Szz;
  fit->F2 = e * e * A + ky * ky * Syy + kz * kz * Szz + 2 * (e * ky * Sy + e * kz * Sz + ky * kz * Syz);
  fit->P2 = w[3] + c * c * g[0] + y_p * y_p * g[5] + z_p * z_p * g[3] + 2 * c * w[0] - 2 * y_p * w[2] +
            2 * z_p * w[1] - 2 * c * y_p * g[2] + 2 * c * z_p * g[1] - 2 * y_p * z_p * g[4];
  return true;
}

void Scale_Offsets(XMASQUE_Section_Record* s, double de, double dk1, double dk2, double factor) {
  for (int i = 0; i < Count_XMASQUE_Groups(s); ++i) {
    XMASQUE_Group_Record* g = Get_XMASQUE_Group(s, i);
    XMASQUE_Strain_Offset o = g->Offset;
    o.E0 = (o.E0 + de) * factor;
    o.Ky = (o.Ky + dk1) * factor;
    o.Kz = (o.Kz + dk2) * factor;
    Set_XMASQUE_Strain_Offset(g, &o);
  }
}

double Det3(const double m[3][3]) {
  return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
         m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

}  // namespace

int Begin_DWQB_Outline_Section(DWQB_Result_Group_Record*, void* context) {
  auto* c = static_cast<DWQB_Outline_Section_Context*>(context);
  if (!c) return 1;
  static int number = 0;
  c->Section = Create_XMASQUE_Section(++number, 0);
  return c->Section ? 1 : 0;
}

int Add_DWQB_Outline_Edge(DWQB_Outline_Section_Context* c, double y1, double z1, double y2, double z2) {
  if (!c->Last_Node) {
    c->First_Node = c->Last_Node = New_Node(c, y1, z1);
    if (!c->Last_Node) return 0;
  }
  XMASQUE_Node_Record* end = New_Node(c, y2, z2);
  if (!end || !Add_Edge(c, c->Last_Node, end)) return 0;
  c->Last_Node = end;
  return 1;
}

int Add_DWQB_Line_To_Nonlinear_Section(DWQB_Shear_Group_Entry* entry, void* context) {
  auto* c = static_cast<DWQB_Outline_Section_Context*>(context);
  if (!entry || !c || !entry->Line) return 1;
  DWQB_Line_Record* line = entry->Line;
  ++c->Law_Counter;
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(line->Id, 2, "DWQB", &c->Law);
  if (!law) return 0;
  if (!Add_XMASQUE_Law(c->Section, law)) {
    Free_XMASQUE_Law(law);
    return 0;
  }
  c->Group = Create_XMASQUE_Edge_Group(line->Id, law);
  if (!c->Group) return 0;
  if (!Add_XMASQUE_Group(c->Section, c->Group)) {
    Free_XMASQUE_Group(c->Group);
    c->Group = nullptr;
    return 0;
  }
  if (line->Kind == 1) return 1;  // topology only: a law and an empty group
  c->First_Node = c->Last_Node = nullptr;
  for (const DWQB_Outline_Segment& s : line->Segments) {
    if (!Is_DWQB_Segment_Valid(&s)) continue;
    int n = 2 * s.N_Points;
    if (!Walk_DWQB_Outline_Points(&s, n > 1 ? n : 1, Outline_Piece, c)) return 0;
  }
  if (c->First_Node && c->Last_Node && !Add_Edge(c, c->Last_Node, c->First_Node)) return 0;
  XMASQUE_Strain_Offset offset{};
  Warping_Fit fit{};
  if (line->Values && Fit_Line_Warping(line->Values, c->Y_P, c->Z_P, &fit)) {
    c->Omega_P2 += fit.P2, c->Omega_F2 += fit.F2, c->Omega_F += fit.F;
    c->Omega_F_Y += fit.F_Y, c->Omega_F_Z += fit.F_Z;
    offset = XMASQUE_Strain_Offset{fit.E0 * 1e-4, fit.Ky * 0.01, fit.Kz * 0.01, XMASQUE_OFFSET_IN_USE};
  }
  Set_XMASQUE_Strain_Offset(c->Group, &offset);
  return 1;
}

int Calibrate_DWQB_Strain_Offsets(DWQB_Result_Group_Record* part, void* context) {
  auto* c = static_cast<DWQB_Outline_Section_Context*>(context);
  if (!part || !c || !c->Section) return 1;
  const double* s = part->V.Sums.S;
  double M[3][3] = {{s[0], s[1], s[2]}, {s[1], s[3], s[4]}, {s[2], s[4], s[5]}};
  double R[3] = {c->Omega_F, c->Omega_F_Y, c->Omega_F_Z};
  double t0 = c->Omega_P2, t = c->Omega_F2;
  double det = Det3(M), x[3] = {0, 0, 0};
  if (det != 0) {
    // Cramer's rule for M x = -R: the correction that makes the offsets self-equilibrated.
    for (int k = 0; k < 3; ++k) {
      double Mk[3][3];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Mk[i][j] = j == k ? -R[i] : M[i][j];
      x[k] = Det3(Mk) / det;
    }
    // The squared ordinates of ω + x·(1, y, z) are t + 2 x·R + x·M·x = t + x·R.
    t += x[0] * R[0] + x[1] * R[1] + x[2] * R[2];
  }
  double factor = 1;
  if (std::fabs(t - t0) > 1e-8 * (std::fabs(t0) + std::fabs(t)) && std::fabs(t) > 1e-8 * std::fabs(t0))
    factor = std::sqrt(std::fabs(t0 / t));
  Scale_Offsets(c->Section, x[0] * 1e-4, x[1] * 0.01, x[2] * 0.01, factor);
  return 1;
}

int Calc_DWQB_Plastic_Limit_Direction(XMASQUE_Section_Record* section, double f_lim, double y0, double z0,
                                      double theta, const double* saved_factors, int call,
                                      const XMASQUE_Options_Record* options, DWQB_Plastic_Limit_Half* out) {
  double* v = out->Value;
  v[0] = y0, v[1] = z0, v[2] = theta;
  int mode = Get_XMASQUE_Mode();
  XMASQUE_Options_Record o = *options;
  o.Flags &= ~XMASQUE_OPT_OFFSETS;
  Set_XMASQUE_Options(section, &o);
  // Call 0 leaves the moment about the other axis free, call 1 holds it at zero.
  double factors[4] = {1, 1, call == 0 ? 0.0 : 1.0, 0};
  Set_XMASQUE_Force_Factors(factors);
  Set_XMASQUE_Mode(mode & ~XMASQUE_MODE_OFFSETS);
  XMASQUE_Polar_Plane setting{PI / 2, 0, 0.01, 0};
  XMASQUE_Solver_Tolerance tol{1e-6, 100};
  // The analysis frame: origin at the reference point, first axis along the bending axis; the
  // target moment f_lim makes the load factor the plastic section modulus (m³).
  Set_XMASQUE_Reference_System(section, y0 * M_PER_CM, z0 * M_PER_CM, theta, 0);
  double target[4] = {0, f_lim, 0, 0};
  XMASQUE_Limit_State_Record r{};
  int result = 0;
  if (Calc_XMASQUE_Limit_State_Unit(section, target, 1.0, &tol, &r, 0)) {
    double axis[3];
    Normalize_XMASQUE_Axis_Angle(section, &r.Plane, axis);
    v[3] = r.Load_Factor * 1e6;
    v[6] = axis[0];
    v[9] = r.Utilisation, v[10] = r.Residual;
    double py = axis[1] * 100, pz = axis[2] * 100, ct = std::cos(theta), st = std::sin(theta);
    double Py = py * ct - pz * st, Pz = pz * ct + py * st;
    double c = std::cos(axis[0] + theta), s = std::sin(axis[0] + theta);
    double lambda = std::fabs(s) < std::fabs(c) ? -Py / c : -Pz / s;
    v[4] = y0 + Py + c * lambda;
    v[5] = z0 + Pz + s * lambda;
    // The same limit forces carried with the warping term in play: plane from the setting block.
    o.Flags |= XMASQUE_OPT_OFFSETS;
    Set_XMASQUE_Options(section, &o);
    Set_XMASQUE_Force_Factors(nullptr);
    Set_XMASQUE_Mode(mode | XMASQUE_MODE_OFFSETS);
    XMASQUE_Plane_Solution_Record ps{setting, 0, 0, 1};
    Solve_XMASQUE_Plane_For_Forces(section, r.Forces, &tol, 1.0, &ps, 1);
    v[7] = ps.Plane.Kappa * 1e6 / f_lim;
    v[8] = ps.Plane.X4 * 1e8 / f_lim;
    result = 1;
  }
  Set_XMASQUE_Mode(mode);
  Set_XMASQUE_Options(section, options);
  Set_XMASQUE_Force_Factors(saved_factors);
  return result;
}

int Calc_DWQB_Plastic_Limit_Pair(XMASQUE_Section_Record* section, DWQB_Plastic_Limit_Half* a,
                                 DWQB_Plastic_Limit_Half* b, double f_lim, double y0, double z0, double theta) {
  XMASQUE_Reference_System saved = section->Reference;
  Set_XMASQUE_Reference_System(section, 0, 0, 0, 0);
  XMASQUE_Options_Record options;
  Get_XMASQUE_Options(section, &options);
  double factors[4];
  const double* in_force = Get_XMASQUE_Force_Factors(factors);
  Calc_DWQB_Plastic_Limit_Direction(section, f_lim, y0, z0, theta, in_force, 0, &options, a);
  Calc_DWQB_Plastic_Limit_Direction(section, f_lim, y0, z0, theta, in_force, 1, &options, b);
  Copy_XMASQUE_Reference_System(section, &saved, 0);
  return 0;
}
