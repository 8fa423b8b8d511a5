// Thin-walled engine: the shear-flow pass (unit flows for V_y and V_z, closed-cell circulations,
// torsion, shear-deformation integrals, warping sums and shear centre) and the warping-shear
// pass (flow of a unit warping torque) over the result tree of the extended computation.
#include <cmath>
#include <cstring>

#include "thinwall/dwqb_internal.h"

namespace {

// Gauss point k, i of a line: local x and the weight of ds.
struct Quad_Point {
  double X, W;
};

// Splits [-1, 1] into n equal intervals with centres (2k + 1) / n - 1 and half width 1 / n. For n
// = 2 and k = 1 the centre is 0.5 and the Gauss offset is halved.
Quad_Point Point_Of(const DWQB_Line_Record* l, int n, int k, int i) {
  return {(2.0 * k + 1.0) / n - 1.0 + DWQB_Gauss_X[i] / n, DWQB_Gauss_W[i] / n * l->Geometry.Length};
}

// A tangent of zero length is left as it is, which avoids a division by zero and makes the point
// add no force.
void Unit_Tangent(const DWQB_Line_Record* l, double x, double* dy, double* dz) {
  Get_DWQB_Geometry_Tangent(x, 0.0, &l->Geometry, dy, dz);
  const double len = std::hypot(*dy, *dz);
  if (len > 0.0) {
    *dy /= len;
    *dz /= len;
  }
}

// F = ∫ds/t, F_y = ∫q_y/t ds, F_z = ∫q_z/t ds of the current flows.
void Flexibilities(DWQB_Line_Values_Record* v) {
  const DWQB_Line_Record* l = v->Line;
  // Cleared first because the loop adds; this is repeated whenever the stations change.
  v->F = v->F_Y = v->F_Z = 0.0;
  const int n = DWQB_Gauss_Intervals(l);
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 5; ++i) {
      const Quad_Point p = Point_Of(l, n, k, i);
      double c[5] = {0, 0, 0, 0, 0};
      Get_DWQB_Shear_Coefficients(l, 0, c, p.X, 0.0, 0);
      // In these coefficients c[0] and c[1] are the unit flows q_y and q_z, and c[4] is 1/t.
      v->F += p.W * c[4];
      v->F_Y += p.W * c[0] * c[4];
      v->F_Z += p.W * c[1] * c[4];
    }
}

// Gives the line values of a child, or null for an empty slot, a nested group or a line without
// values. The cast relies on these tests, and callers skip the null.
DWQB_Line_Values_Record* Child_Line(DWQB_Result_Group_Record* part, int i) {
  DWQB_Result_Group_Record* c = part->Children[i];
  if (!c || c->Kind == DWQB_GROUP || !c->Line || !c->Line->Values) return nullptr;
  return static_cast<DWQB_Line_Values_Record*>(c);
}

// Returns 1 even when the buffer cannot take the cell; the failure travels through the flag, which
// Prepare_Cells checks after the visit.
int Register_Cell(DWQB_Line_Record* cell, int flags, void* failed) {
  if (!REALLOC_DWQB_CELLS_BUFFER(cell, flags)) *static_cast<int*>(failed) = 1;
  return 1;
}

// Registers the closed cells of the part and clears the matrix and right sides; returns the
// number of cells, or -1 when the cells buffer could not take them all.
int Prepare_Cells(DWQB_Result_Group_Record* part) {
  Reset_DWQB_Cells_Buffer();
  int failed = 0;
  DWQB_Cell_Visitor reg{Register_Cell, nullptr, nullptr, &failed, nullptr};
  Visit_DWQB_Part_Cells(part, &reg);
  if (failed) return -1;
  const int n = Get_DWQB_Cells_Count();
  // The matrix has n² entries and the three right sides follow it in the same memory, so n = 2
  // clears 10 doubles. Clearing is needed because the assembly adds its terms cell by cell.
  if (n > 0) std::memset(Get_DWQB_Cells_Matrix(), 0, sizeof(double) * static_cast<std::size_t>(n * (n + 3)));
  return n;
}

// Shared by both passes: each sets it to 0 before its walk and turns it into its return value
// afterwards, so the two must not run at the same time.
int Cells_Failed = 0;

// Registers the cells of one part, assembles their equations, solves them and applies the
// circulations to the lines, in that order. The shear case solves three right sides at once, the
// warping case one. If registration fails, the part gets no cell flows and the pass reports 0.
void Solve_Part_Cells(DWQB_Result_Group_Record* part, bool warping) {
  const int n = Prepare_Cells(part);
  if (n < 0) {
    Cells_Failed = 1;
    return;
  }
  if (n == 0) return;
  DWQB_Cell_Visitor asm_v{nullptr, warping ? Add_DWQB_Cell_Warping_Terms : Add_DWQB_Cell_Shear_Terms, nullptr,
                          nullptr, nullptr};
  Visit_DWQB_Part_Cells(part, &asm_v);
  double* m = Get_DWQB_Cells_Matrix();
  if (warping)
    Solve_DWQB_Linear_System_1(m, n, Get_DWQB_Cells_Rhs(0));
  else
    Solve_DWQB_Linear_System(m, Get_DWQB_Cells_Rhs(0), Get_DWQB_Cells_Rhs(1), Get_DWQB_Cells_Rhs(2), n, 3);
  DWQB_Cell_Visitor app{nullptr, warping ? Apply_DWQB_Cell_Warping_Flows : Apply_DWQB_Cell_Shear_Flows, nullptr,
                        nullptr, nullptr};
  Visit_DWQB_Part_Cells(part, &app);
}

// Turns the two raw station values of each line into flows for unit V_y and V_z, using the inertia
// values in the context. It works in place on the stations, so it may run only once after they are
// computed.
void Transform_Stations(DWQB_Result_Group_Record* part, const DWQB_Shear_Pass_Context* ctx) {
  const double* p = ctx->Values[1].V;
  const double* q = ctx->Values[0].V;
  double iy = p[8], iz = p[9], iyz = p[10], r = 0.0;
  const double al = p[11], iu = p[12], iv = p[13];
  const double qy = q[8], qz = q[9], qyz = q[10];
  Regularise_DWQB_Inertia_Tensor(&iy, &iz, &iyz, &r);
  const double m11 = r * (iz * qy - iyz * qyz), m12 = r * (iyz * qz - iz * qyz);
  const double m21 = r * (qy * iyz - qyz * iy), m22 = r * (qz * iy - iyz * qyz);
  // An inertia at or below tol leaves its two factors at 0 instead of dividing by nearly nothing.
  // With iu = 100 and iv = 0, tol is 1e-5: e1 and e2 stay 0 while h1 and h2 are computed. For al =
  // 0 they reduce to e1 = -m11 / iv and h2 = -m22 / iu.
  const double c = std::cos(al), s = std::sin(al), tol = 1e-7 * (std::fabs(iu) + std::fabs(iv));
  double e1 = 0, e2 = 0, h1 = 0, h2 = 0;
  if (std::fabs(iv) > tol) {
    e1 = -(m11 * c + m21 * s) / iv;
    e2 = -(m12 * c + m22 * s) / iv;
  }
  if (std::fabs(iu) > tol) {
    h1 = -(m21 * c - m11 * s) / iu;
    h2 = -(m22 * c - m12 * s) / iu;
  }
  for (int i = 0; i < part->Child_Count; ++i) {
    DWQB_Line_Values_Record* v = Child_Line(part, i);
    if (!v) continue;
    for (int k = 0; k < 6; ++k) {
      // Both old values are saved first, since each new flow needs both of them.
      const double s1 = v->Q_Y[k], s2 = v->Q_Z[k];
      v->Q_Y[k] = e1 * s1 + h1 * s2;
      v->Q_Z[k] = e2 * s1 + h2 * s2;
    }
    // F_Y and F_Z depend on the stations just changed, so they are renewed before the cells are
    // solved.
    Flexibilities(v);
  }
}

// Integrates the final flows of one line: force components along the tangent, moment of the
// torsion flow and flow products over thickness. F, F_Y and F_Z are rebuilt too, because the cells
// may have changed the flows since Transform_Stations.
void Line_Shear_Integrals(DWQB_Line_Values_Record* v, DWQB_Shear_Pass_Context* ctx) {
  const DWQB_Line_Record* l = v->Line;
  double dy_y = 0, dy_z = 0, dz_y = 0, dz_z = 0, tor = 0, kyy = 0, kyz = 0, kzz = 0;
  v->F = v->F_Y = v->F_Z = 0.0;
  const int n = DWQB_Gauss_Intervals(l);
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 5; ++i) {
      const Quad_Point p = Point_Of(l, n, k, i);
      double c[5] = {0, 0, 0, 0, 0}, ty, tz, y, z;
      Get_DWQB_Shear_Coefficients(l, 0, c, p.X, 0.0, 0);
      Unit_Tangent(l, p.X, &ty, &tz);
      Get_DWQB_Geometry_Centre_Point(&l->Geometry, p.X, &y, &z);
      // Lever arm of the tangent about the origin: a line at y = 5 with tangent (0, 1) has the arm
      // 5.
      const double r_t = y * tz - z * ty;
      dy_y += p.W * c[0] * ty;
      dy_z += p.W * c[1] * ty;
      dz_y += p.W * c[0] * tz;
      dz_z += p.W * c[1] * tz;
      tor += p.W * c[2] * r_t;
      kyy += p.W * c[0] * c[0] * c[4];
      kyz += p.W * c[0] * c[1] * c[4];
      kzz += p.W * c[1] * c[1] * c[4];
      v->F += p.W * c[4];
      v->F_Y += p.W * c[0] * c[4];
      v->F_Z += p.W * c[1] * c[4];
    }
  const double a = v->V.Gross[0];
  v->V.Q_Y_Dy = dy_y;
  v->V.Q_Z_Dy = dy_z;
  v->V.Q_Y_Dz = dz_y;
  v->V.Q_Z_Dz = dz_z;
  v->V.Torsion_Cells = tor;
  // The line stores its integral times its own gross area, whereas the context collects the bare
  // integral, so that parts and root can multiply by their own areas.
  v->V.K_YY = a * kyy;
  v->V.K_YZ = a * kyz;
  v->V.K_ZZ = a * kzz;
  ctx->Q_Y_Dy += dy_y;
  ctx->Q_Z_Dy += dy_z;
  ctx->Q_Y_Dz += dz_y;
  ctx->Q_Z_Dz += dz_z;
  ctx->Torsion_Cells += tor;
  ctx->K_YY += kyy;
  ctx->K_YZ += kyz;
  ctx->K_ZZ += kzz;
}

}  // namespace

// Completes a part after its lines have their stations: transform, warping, cells, then integrals.
// The integrals come last because they must see the cell flows.
void Finish_DWQB_Part_Shear(DWQB_Result_Group_Record* part, DWQB_Shear_Pass_Context* ctx) {
  if (!part->Children || part->Child_Count == 0) return;
  // The context sums run on over all parts, so a part's own value is the growth since this copy:
  // 0.4 before and 1.0 after give 0.6.
  const DWQB_Shear_Pass_Context before = *ctx;
  Transform_Stations(part, ctx);
  _Calc_Part_Warping(part);
  int cells = 0;
  if (part->Kind == DWQB_GROUP) {
    Solve_Part_Cells(part, false);
    cells = Get_DWQB_Cells_Count();
    // Warping is computed again once the cells are solved, as the first run came before their
    // flows were applied.
    if (cells > 0) _Calc_Part_Warping(part);
  }
  part->Reserved = cells;
  ctx->Cells += cells;
  for (int i = 0; i < part->Child_Count; ++i)
    if (DWQB_Line_Values_Record* v = Child_Line(part, i)) Line_Shear_Integrals(v, ctx);
  const double a = part->V.Gross[0];
  part->V.Q_Y_Dy = ctx->Q_Y_Dy - before.Q_Y_Dy;
  part->V.Q_Z_Dy = ctx->Q_Z_Dy - before.Q_Z_Dy;
  part->V.Q_Y_Dz = ctx->Q_Y_Dz - before.Q_Y_Dz;
  part->V.Q_Z_Dz = ctx->Q_Z_Dz - before.Q_Z_Dz;
  part->V.Torsion_Cells = ctx->Torsion_Cells - before.Torsion_Cells;
  part->V.K_YY = a * (ctx->K_YY - before.K_YY);
  part->V.K_YZ = a * (ctx->K_YZ - before.K_YZ);
  part->V.K_ZZ = a * (ctx->K_ZZ - before.K_ZZ);
}

int Finish_DWQB_Part_Shear_Cb(DWQB_Result_Group_Record* part, void* context) {
  if (part && context) Finish_DWQB_Part_Shear(part, static_cast<DWQB_Shear_Pass_Context*>(context));
  return 1;
}

namespace {

// ∫ω t ds, ∫ωy t ds, ... of a straight line of constant thickness in closed form.
void Warping_Sums_Closed(DWQB_Line_Values_Record* v) {
  const DWQB_Line_Record* l = v->Line;
  const DWQB_Line_Geometry_Record& g = l->Geometry;
  // Thickness is 2 · (Half_T_Mean + x · Half_T_Slope), so from x = -1 to 1 it changes by four
  // times Half_T_Slope.
  const double L = g.Length, tm = 2.0 * g.Half_T_Mean, dt = 4.0 * g.Half_T_Slope;
  const double wm = (v->Omega_A + v->Omega_B) / 2.0, dw = v->Omega_B - v->Omega_A;
  const double ym = (g.Y_A + g.Y_B) / 2.0, dy = g.Y_B - g.Y_A, zm = (g.Z_A + g.Z_B) / 2.0, dz = g.Z_B - g.Z_A;
  double* w = v->V.Warp;
  // With s from -1/2 to 1/2, thickness, ordinate and coordinates are each mean + s · difference.
  // Odd powers of s vanish, s² integrates to 1/12 and s⁴ to 1/80, hence the divisors. For L = 10,
  // tm = 1, dt = 0, wm = 0 and dw = 6, w[3] = 10 · 36 / 12 = 30.
  w[0] = L * (tm * wm + dt * dw / 12.0);
  w[1] = L * (tm * ym * wm + (tm * dy * dw + (dy * wm + ym * dw) * dt) / 12.0);
  w[2] = L * (tm * zm * wm + (tm * dz * dw + (dz * wm + zm * dw) * dt) / 12.0);
  w[3] = L * (tm * wm * wm + dw * (tm * dw + 2.0 * dt * wm) / 12.0);
  w[4] = L * (tm * ym * ym * wm +
              ((dw * ym * ym + 2.0 * wm * ym * dy) * dt + (2.0 * ym * dy * dw + dy * dy * wm) * tm) / 12.0 +
              dt * dw * dy * dy / 80.0);
  w[5] = L * (tm * wm * ym * zm +
              ((dw * ym * zm + wm * (ym * dz + zm * dy)) * dt + (dw * (ym * dz + zm * dy) + wm * dy * dz) * tm) / 12.0 +
              dt * dw * dy * dz / 80.0);
  w[6] = L * (tm * zm * zm * wm +
              ((dw * zm * zm + 2.0 * wm * zm * dz) * dt + (2.0 * zm * dz * dw + dz * dz * wm) * tm) / 12.0 +
              dt * dw * dz * dz / 80.0);
}

// Gives the same seven sums, in the same order, by Gauss points for arcs and tapered lines, where
// the closed form is not used.
void Warping_Sums_Quadrature(DWQB_Line_Values_Record* v) {
  const DWQB_Line_Record* l = v->Line;
  double* w = v->V.Warp;
  for (int k = 0; k < 7; ++k) w[k] = 0.0;
  const int n = DWQB_Gauss_Intervals(l);
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 5; ++i) {
      const Quad_Point p = Point_Of(l, n, k, i);
      // Half_T_Mean = 0.5 and Half_T_Slope = 0.1 give t = 0.8 at x = -1 and 1.2 at x = 1.
      const double t = 2.0 * (l->Geometry.Half_T_Mean + p.X * l->Geometry.Half_T_Slope);
      const double om = Calc_DWQB_Line_Omega(l, p.X), wt = p.W * t;
      double y, z;
      Get_DWQB_Geometry_Centre_Point(&l->Geometry, p.X, &y, &z);
      w[0] += wt * om;
      w[1] += wt * om * y;
      w[2] += wt * om * z;
      w[3] += wt * om * om;
      w[4] += wt * om * y * y;
      w[5] += wt * om * y * z;
      w[6] += wt * om * z * z;
    }
}

}  // namespace

// Forms the warping sums line by line, adds them up the tree, normalises them in a walk and
// finally derives the shear centre. With two or more parts a second walk refers them to a common
// pole. The ordinates of the lines must be known before.
void Calc_DWQB_Warping_Sums() {
  DWQB_Result_Group_Record* all = DWQB_Model.All_Lines;
  for (int i = 0; all && i < all->Child_Count; ++i) {
    DWQB_Result_Group_Record* c = all->Children[i];
    // Only line entries and excluded lines with exactly one child are taken, which the cast to
    // line values below depends on.
    if (!c || (c->Kind != DWQB_LINE_ENTRY && c->Kind != DWQB_LINE_EXCLUDED) || c->Child_Count != 1 || !c->Line)
      continue;
    auto* v = static_cast<DWQB_Line_Values_Record*>(c);
    const DWQB_Line_Geometry_Record& g = c->Line->Geometry;
    // The closed form serves straight lines whose slope is at most 1e-4 of the mean, for example
    // 0.00005 for a half thickness of 0.5.
    if (g.Alpha == 0.0 && std::fabs(g.Half_T_Slope) <= 1e-4 * std::fabs(g.Half_T_Mean))
      Warping_Sums_Closed(v);
    else
      Warping_Sums_Quadrature(v);
  }
  DWQB_Result_Group_Record* root = DWQB_Model.Root;
  // Runs after the loop because the tree totals are built from the line sums.
  Sum_DWQB_Part_Warping(root);
  DWQB_Warping_Norm_Context ctx{};
  ctx.Parent = &root->V;
  ctx.Parts = root->Child_Count;
  DWQB_Tree_Visitor v{};
  v.part_begin = Normalise_DWQB_Part_Warping_Cb;
  v.pair_visit = Shift_DWQB_Line_Warping;
  v.part_context = &ctx;
  v.pair_context = &ctx.Shift;
  Walk_DWQB_Part_Tree(&v);
  if (root->Child_Count >= 2) {
    double* s = ctx.Sums;
    double iy = s[1], iz = s[0], iyz = s[2], r = 0.0;
    // If the first set of inertia sums cannot be used, the next seven sums replace it. As s itself
    // moves, the right sides below come from the same set as the tensor.
    if (!Regularise_DWQB_Inertia_Tensor(&iy, &iz, &iyz, &r)) {
      s += 7;
      iy = s[1];
      iz = s[0];
      iyz = s[2];
      Regularise_DWQB_Inertia_Tensor(&iy, &iz, &iyz, &r);
    }
    // The pole follows from a 2 × 2 linear system with the regularised tensor, r being the common
    // factor of its solution.
    const double a = s[3] - s[5], b = s[6] - s[4];
    ctx.Pole_Y = r * (iz * a + iyz * b);
    ctx.Pole_Z = r * (iyz * a + iy * b);
    const double ag = root->V.Gross[0];
    ctx.Parent_Y = ag != 0.0 ? root->V.Gross[1] / ag : 0.0;
    ctx.Parent_Z = ag != 0.0 ? root->V.Gross[2] / ag : 0.0;
    // The visitor holds pointers into ctx, so the second walk sees this mode and shift without
    // being set up again; both must be stored before it starts.
    ctx.Mode = 1;
    ctx.Shift.Y_0 = ctx.Pole_Y;
    ctx.Shift.Z_0 = ctx.Pole_Z;
    Walk_DWQB_Part_Tree(&v);
  }
  Calc_DWQB_Part_Shear_Centre(&root->V, DWQB_Model.Shear_Centre);
}

// Runs the whole shear pass: one walk computes the stations and finishes each part, a second
// scales the torsion flows, then the warping sums follow. All callbacks of the first walk share
// ctx. A return of 0 means some part's cells could not be registered, although the results were
// still written.
int Calc_DWQB_Shear_Flow_Pass() {
  DWQB_Shear_Pass_Context ctx{};
  DWQB_Tree_Visitor v{};
  v.root_begin = Set_DWQB_Part_Values;
  v.part_begin = Set_DWQB_Part_Gross_Values;
  v.pair_visit = Calc_DWQB_Line_Shear_Stations;
  v.part_end = Finish_DWQB_Part_Shear_Cb;
  v.root_context = v.part_context = v.line_context = v.pair_context = &ctx;
  Cells_Failed = 0;
  Walk_DWQB_Part_Tree(&v);
  DWQB_Result_Group_Record* root = DWQB_Model.Root;
  root->Reserved = ctx.Cells;
  root->V.Q_Y_Dy = ctx.Q_Y_Dy;
  root->V.Q_Z_Dy = ctx.Q_Z_Dy;
  root->V.Q_Y_Dz = ctx.Q_Y_Dz;
  root->V.Q_Z_Dz = ctx.Q_Z_Dz;
  // The root multiplies the bare integrals by its own gross area; adding up the part values would
  // use the wrong areas.
  root->V.K_YY = root->V.Gross[0] * ctx.K_YY;
  root->V.K_YZ = root->V.Gross[0] * ctx.K_YZ;
  root->V.K_ZZ = root->V.Gross[0] * ctx.K_ZZ;
  root->V.Torsion_Cells = ctx.Torsion_Cells;
  // The total is known only after all parts are finished, so scaling needs its own walk. A total
  // of 250 gives the factor 0.004, and a model without cell torsion gets 0.
  double factor = ctx.Torsion_Cells != 0.0 ? 1.0 / ctx.Torsion_Cells : 0.0;
  DWQB_Tree_Visitor scale{};
  scale.pair_visit = Scale_DWQB_Line_Torsion_Flow;
  scale.pair_context = &factor;
  Walk_DWQB_Part_Tree(&scale);
  Calc_DWQB_Warping_Sums();
  return Cells_Failed ? 0 : 1;
}

namespace {

double Omega_About_Pole(const DWQB_Line_Record* l, double x, double y_p, double z_p) {
  double c[5] = {0, 0, 0, 0, 0};
  Get_DWQB_Warping_Coefficients(l, 0, c, x, y_p, z_p, 0);
  return c[0];
}

// ∫_{-1}^{x_e} ω_P t ds by the rule mapped onto [-1, x_e].
double Omega_Integral(const DWQB_Line_Record* l, double x_e, double y_p, double z_p) {
  const int n = DWQB_Gauss_Intervals(l);
  // f shrinks the rule to the part of the line up to x_e: for x_e = -0.6 it is 0.2, so the points
  // fall between -1 and -0.6 and their weights are cut to a fifth. For x_e = 1 nothing changes.
  const double f = (1.0 + x_e) / 2.0;
  double s = 0.0;
  for (int k = 0; k < n; ++k)
    for (int i = 0; i < 5; ++i) {
      const Quad_Point p = Point_Of(l, n, k, i);
      const double x = -1.0 + (p.X + 1.0) * f;
      const double t = 2.0 * (l->Geometry.Half_T_Mean + x * l->Geometry.Half_T_Slope);
      s += p.W * f * t * Omega_About_Pole(l, x, y_p, z_p);
    }
  return s;
}

}  // namespace

// Computes the unscaled warping flow at six stations of a line and the range of its ordinate. End
// flows are passed on through Ext_Acc[2] of the nodes, so lines must arrive in chain order, with
// the start node's sum already complete.
int Calc_DWQB_Line_Warping_Stations(DWQB_Shear_Group_Entry* entry, void* context) {
  if (!entry || !entry->Line || !entry->Line->Values || !context) return 1;
  auto* ctx = static_cast<DWQB_Warping_Pass_Context*>(context);
  DWQB_Line_Record* l = entry->Line;
  DWQB_Line_Values_Record* v = l->Values;
  const double yp = ctx->Centre.V[0], zp = ctx->Centre.V[1];
  const double total = Omega_Integral(l, 1.0, yp, zp);
  static const double stations[4] = {-0.6, -0.2, 0.2, 0.6};
  for (int k = 0; k < 4; ++k)
    v->Q_W[2 + k] = Omega_Integral(l, stations[k], yp, zp) - (1.0 + stations[k]) / 2.0 * total;
  DWQB_Node_Record* na = l->Node_A;
  DWQB_Node_Record* nb = l->Node_B;
  // A cut chain starts with zero flow, whatever its start node has collected, but still hands its
  // end flow to the next node.
  const bool cut = entry->Flags & DWQB_CHAIN_CUT;
  // Flows are stored in the sense from A to B, so a line run from B to A changes sign. With b = 2
  // and total = 3, Q_W[1] = -2 and Q_W[0] = -5, while node A receives +5. In both cases Q_W[1] -
  // Q_W[0] equals total.
  if (entry->Flags & DWQB_RUN_BA) {
    const double b = cut ? 0.0 : nb->Ext_Acc[2];
    v->Q_W[1] = -b;
    v->Q_W[0] = -(b + total);
    na->Ext_Acc[2] += b + total;
  } else {
    const double a = cut ? 0.0 : na->Ext_Acc[2];
    v->Q_W[0] = a;
    v->Q_W[1] = total + a;
    nb->Ext_Acc[2] += total + a;
  }
  na->Flags |= DWQB_NODE_REACHED;
  nb->Flags |= DWQB_NODE_REACHED;
  const DWQB_Shear_Centre_Record* sc = DWQB_Model.Shear_Centre;
  // Samples 12 evenly spaced points including both ends, since x runs from -11/11 to 11/11 in
  // steps of 2/11. The first point starts the minimum and maximum.
  for (int k = -11; k <= 11; k += 2) {
    const double x = k / 11.0;
    double y, z;
    Get_DWQB_Geometry_Centre_Point(&l->Geometry, x, &y, &z);
    // The stored ordinate is moved to the shear centre as pole, with y and z measured from the
    // line's reference Y_0, Z_0.
    const double om = Calc_DWQB_Line_Omega(l, x) + (y - v->Y_0) * sc->V[1] - (z - v->Z_0) * sc->V[0];
    if (k == -11 || om < v->V.Omega_Min) v->V.Omega_Min = om;
    if (k == -11 || om > v->V.Omega_Max) v->V.Omega_Max = om;
  }
  if (!ctx->Omega_Set || v->V.Omega_Min < ctx->Omega_Min) ctx->Omega_Min = v->V.Omega_Min;
  if (!ctx->Omega_Set || v->V.Omega_Max > ctx->Omega_Max) ctx->Omega_Max = v->V.Omega_Max;
  ctx->Omega_Set = 1;
  return 1;
}

// Scales the stations of a part, solves its cells and integrates the resulting flow. It runs after
// all lines of the part have been through Calc_DWQB_Line_Warping_Stations.
void Finish_DWQB_Part_Warping_Shear(DWQB_Result_Group_Record* part, DWQB_Warping_Pass_Context* ctx) {
  if (!part->Children || part->Child_Count == 0) return;
  // The stations were integrated without this divisor, so the factor is applied to all six here.
  // When i_w is 0 the factor is 0 and the station flows vanish.
  const double i_w = ctx->Centre.V[4], k = i_w != 0.0 ? -1.0 / i_w : 0.0;
  for (int i = 0; i < part->Child_Count; ++i) {
    DWQB_Line_Values_Record* v = Child_Line(part, i);
    if (!v) continue;
    for (double& q : v->Q_W) q *= k;
    const DWQB_Line_Record* l = v->Line;
    v->F_W = 0.0;
    const int n = DWQB_Gauss_Intervals(l);
    for (int kk = 0; kk < n; ++kk)
      for (int j = 0; j < 5; ++j) {
        const Quad_Point p = Point_Of(l, n, kk, j);
        const double t = Get_DWQB_Line_Thickness(l, p.X);
        // Points without thickness are left out, as the flow is divided by t.
        if (t != 0.0) v->F_W += p.W * Eval_DWQB_Station_Flow(v->Q_W, p.X) / t;
      }
  }
  // The cells come after the loop above, which prepares F_W from the scaled stations, and before
  // the loop below, which integrates the flow with the circulations in it.
  if (part->Kind == DWQB_GROUP) Solve_Part_Cells(part, true);
  const double dy0 = ctx->Sum_Dy, dz0 = ctx->Sum_Dz, w20 = ctx->Sum_W2;
  for (int i = 0; i < part->Child_Count; ++i) {
    DWQB_Line_Values_Record* v = Child_Line(part, i);
    if (!v) continue;
    const DWQB_Line_Record* l = v->Line;
    double qdy = 0, qdz = 0, q2 = 0;
    // Reset and formed again, because the cells have changed the flow since the first loop.
    v->F_W = 0.0;
    const int n = DWQB_Gauss_Intervals(l);
    for (int kk = 0; kk < n; ++kk)
      for (int j = 0; j < 5; ++j) {
        const Quad_Point p = Point_Of(l, n, kk, j);
        double c[5] = {0, 0, 0, 0, 0}, ty, tz;
        Get_DWQB_Warping_Coefficients(l, 0, c, p.X, 0.0, 0.0, 0);
        Unit_Tangent(l, p.X, &ty, &tz);
        qdy += p.W * c[3] * ty;
        qdz += p.W * c[3] * tz;
        q2 += p.W * c[3] * c[3] * c[4];
        v->F_W += p.W * c[3] * c[4];
      }
    v->V.Q_W_Dy = qdy;
    v->V.Q_W_Dz = qdz;
    // The bare integral of q²/t is multiplied by this line's own torsion values; the context keeps
    // it unmultiplied for the part and the root.
    v->V.K_W = (v->V.Torsion + v->V.Torsion_Cells) * q2;
    ctx->Sum_Dy += qdy;
    ctx->Sum_Dz += qdz;
    ctx->Sum_W2 += q2;
  }
  // As in the shear pass, the part's share is the growth of the running sums since its start.
  part->V.Q_W_Dy = ctx->Sum_Dy - dy0;
  part->V.Q_W_Dz = ctx->Sum_Dz - dz0;
  part->V.K_W = (part->V.Torsion + part->V.Torsion_Cells) * (ctx->Sum_W2 - w20);
  part->V.Omega_Min = ctx->Omega_Min;
  part->V.Omega_Max = ctx->Omega_Max;
  if (ctx->Target) {
    DWQB_Value_Block& t = ctx->Target->V;
    // Widens the target's range by the range of this part, the first part simply setting it.
    // Ranges of -3 to 5 and -4 to 2 leave -4 to 5.
    if (!ctx->Target_Set || ctx->Omega_Min < t.Omega_Min) t.Omega_Min = ctx->Omega_Min;
    if (!ctx->Target_Set || ctx->Omega_Max > t.Omega_Max) t.Omega_Max = ctx->Omega_Max;
    ctx->Target_Set = 1;
  }
}

int Finish_DWQB_Part_Warping_Shear_Cb(DWQB_Result_Group_Record* part, void* context) {
  if (part && context) Finish_DWQB_Part_Warping_Shear(part, static_cast<DWQB_Warping_Pass_Context*>(context));
  return 1;
}

// Must follow Calc_DWQB_Shear_Flow_Pass, whose torsion values and shear centre it reads. It
// returns 0 when the cells of some part could not be registered, with the root values still
// written.
int Calc_DWQB_Warping_Shear_Pass() {
  DWQB_Warping_Pass_Context ctx{};
  DWQB_Result_Group_Record* root = DWQB_Model.Root;
  ctx.Target = root;
  DWQB_Tree_Visitor v{};
  v.root_begin = Set_DWQB_Part_Shear_Centre_Full;
  v.part_begin = Set_DWQB_Part_Shear_Centre;
  v.pair_visit = Calc_DWQB_Line_Warping_Stations;
  v.part_end = Finish_DWQB_Part_Warping_Shear_Cb;
  v.root_context = v.part_context = v.line_context = v.pair_context = &ctx;
  Cells_Failed = 0;
  Walk_DWQB_Part_Tree(&v);
  root->V.Q_W_Dy = ctx.Sum_Dy;
  root->V.Q_W_Dz = ctx.Sum_Dz;
  // Uses the root's torsion values with the sum over all parts, just as each part used its own.
  root->V.K_W = (root->V.Torsion + root->V.Torsion_Cells) * ctx.Sum_W2;
  // Done last, when the root's block also holds the forces and K_W of the warping flow.
  Calc_DWQB_Part_Shear_Centre(&root->V, DWQB_Model.Shear_Centre);
  return Cells_Failed ? 0 : 1;
}
