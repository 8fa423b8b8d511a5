// Drivers of the partial-internal-forces method for a member section: the section described
// as TSV plates in the method slot of its proof data (from the profile table for rolled
// profiles, from the shape numbers for parametric shapes), the plastic shape factors, the run
// for one set of forces, and the preparation of the extended method's slot.
#include "sectioncheck/section_proof_tsv.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/kept_values.h"

#include "material/profil_table.h"
#include "material/profile_check.h"
#include "thinwall/profile_plastic.h"
#include "thinwall/steel_grades.h"
#include "sectioncheck/proof_settings.h"
#include "material/section_proof_model.h"
#include "thinwall/dwqb.h"

namespace {

// Slot values (0-based): reference point, upper flange, web, lower flange centres; plate sizes;
// plastic shape factors.
enum TSV_Slot {
  S_Y0 = 0, S_Z0, S_YO, S_ZO, S_YS, S_ZS, S_YU, S_ZU, S_BO, S_TO, S_HS, S_TS, S_BU, S_TU, S_ALPHA_Y, S_ALPHA_Z
};

// Profile-table values (0-based) read here.
enum { P_H = 0, P_B = 1, P_TW = 2, P_TF = 3, P_A = 4, P_WPL_Y = 16, P_WPL_Z = 21, P_R = 25 };

bool Turned(const char* name) { return name && name[0] == '-'; }

double Result(int row) { return DWQB_Exchange.DWQB_Section_Result[row]; }

// Rolled I-section as equivalent plates that keep A, the shear area and both plastic moduli.
bool Equivalent_Plates(const float* v, float* d) {
  double h = v[P_H], b = v[P_B], t_w = v[P_TW], t_f = v[P_TF], A = v[P_A], W_y = v[P_WPL_Y], W_z = v[P_WPL_Z],
         r = v[P_R];
  if (!(A > 0 && W_y > 0 && W_z > 0 && r >= 0)) return false;
  double A_v = A - 2 * b * t_f + (t_w + 2 * r) * t_f;
  double W_v = W_y - b * t_f * (h - t_f) + (t_w + 2 * r) * t_f * (h - 1.5 * t_f) / 2;
  if (!(A_v > 0 && A_v < A && W_v > 0 && W_v < W_y)) return false;
  double h_s = 4 * W_v / A_v;
  d[S_HS] = h_s, d[S_TS] = A_v / h_s;
  d[S_BO] = d[S_BU] = 4 * W_z / (A - A_v);
  d[S_TO] = d[S_TU] = (A - A_v) / (2 * d[S_BO]);
  d[S_ZU] = (W_y - W_v) / (A - A_v), d[S_ZO] = -d[S_ZU];
  return true;
}

// Plates of a rolled profile by the type of its name; 0 when the type has no TSV model.
int Rolled_Plates(int type, const float* v, bool turned, int bits, float* d) {
  double h = v[P_H], b = v[P_B], t_w = v[P_TW], t_f = v[P_TF];
  bool bit0 = bits & TSV_CLOSED_MODELS;
  switch (type) {
    case 1:
      if (turned && bit0) {
        d[S_TU] = t_w, d[S_BU] = h - t_f, d[S_TS] = 2 * t_f, d[S_HS] = b;
        return TSV_KIND_T;
      }
      if ((bits & TSV_EQUIVALENT_PLATES) && Equivalent_Plates(v, d)) return TSV_KIND_I;
      d[S_ZU] = (h - t_f) / 2, d[S_ZO] = -d[S_ZU], d[S_TO] = d[S_TU] = t_f, d[S_BO] = d[S_BU] = b;
      d[S_TS] = t_w, d[S_HS] = h - t_f;
      return TSV_KIND_I;
    case 2:
      if (turned && bit0) return 0;
      d[S_ZO] = (t_f - h) / 2, d[S_ZS] = t_f / 2, d[S_TO] = t_f, d[S_BO] = b, d[S_TS] = t_w, d[S_HS] = h - t_f;
      return TSV_KIND_T;
    case 3:
      if (bit0 && turned) {
        d[S_ZU] = (b - t_w) / 2, d[S_TU] = t_w, d[S_BU] = h - 2 * t_f, d[S_TS] = 2 * t_f, d[S_HS] = b;
        return TSV_KIND_T;
      }
      if (bit0) return 0;
      d[S_ZU] = (h - t_f) / 2, d[S_ZO] = -d[S_ZU], d[S_YS] = (b - t_w) / 2, d[S_TO] = d[S_TU] = t_f;
      d[S_BO] = d[S_BU] = b, d[S_TS] = t_w, d[S_HS] = h - 2 * t_f;
      return TSV_KIND_I;
    case 4:
      if (!bit0) return 0;
      if (turned) {
        d[S_ZU] = (b - t_w) / 2, d[S_ZO] = -d[S_ZU], d[S_TO] = d[S_TU] = t_w, d[S_BO] = d[S_BU] = h;
        d[S_TS] = 2 * t_f, d[S_HS] = b - 2 * t_w;
      } else {
        d[S_ZU] = (h - t_f) / 2, d[S_ZO] = -d[S_ZU], d[S_TO] = d[S_TU] = t_f, d[S_BO] = d[S_BU] = b;
        d[S_TS] = 2 * t_w, d[S_HS] = h - 2 * t_f;
      }
      return TSV_KIND_I;
    case 5:
      if (bit0) return 0;
      d[S_ZU] = (h - t_f) / 2, d[S_YS] = (b - t_w) / 2, d[S_ZS] = -t_f / 2, d[S_TU] = t_f, d[S_BU] = b;
      d[S_TS] = t_w, d[S_HS] = h - t_f;
      return TSV_KIND_T;
    case 6:
      if (bit0) return 0;
      d[S_YO] = (b - t_w / 2) / 2, d[S_YU] = -d[S_YO], d[S_ZU] = (h - t_f) / 2, d[S_ZO] = -d[S_ZU];
      d[S_TO] = d[S_TU] = t_f, d[S_BO] = d[S_BU] = (b + t_w) / 2, d[S_TS] = t_w, d[S_HS] = h - 2 * t_f;
      return TSV_KIND_I;
    case 7: d[S_HS] = h, d[S_TS] = t_w; return TSV_KIND_ROUND_HOLLOW;
    case 11:
      if (turned) d[S_TS] = h, d[S_HS] = b;
      else d[S_TS] = b, d[S_HS] = h;
      return TSV_KIND_RECTANGLE;
    case 12: d[S_HS] = h, d[S_TS] = h / 2; return TSV_KIND_ROUND_BAR;
    default: return 0;
  }
}

// Box sections Q31 and Q23 (codes 8 and 9): the Pi-section doubles the lower flange width.
void Box_Plates(const float* p, float* d, bool pi) {
  d[S_ZU] = (p[7] - p[1]) / 2, d[S_ZO] = (p[5] - p[7]) / 2, d[S_ZS] = (p[5] - p[1]) / 2;
  d[S_TU] = p[1], d[S_TO] = p[5], d[S_BU] = pi ? 2 * p[0] : p[0], d[S_BO] = p[4];
  d[S_TS] = p[6], d[S_HS] = p[7] - p[1] - p[5];
}

// Plates of a parametric shape from its numbers p1..p8 (p[0]..p[7], cm).
int Parametric_Plates(int code, const float* p, int bits, float* d) {
  bool bit0 = bits & TSV_CLOSED_MODELS;
  switch (code) {
    case 1:
      d[S_ZU] = (p[0] - p[3]) / 2, d[S_ZO] = -d[S_ZU], d[S_TO] = d[S_TU] = p[3], d[S_BO] = d[S_BU] = p[1];
      d[S_TS] = p[2], d[S_HS] = p[0] - 2 * p[3];
      return TSV_KIND_I;
    case 2:
      d[S_ZO] = (p[3] - p[0]) / 2, d[S_ZS] = p[3] / 2, d[S_TO] = p[3], d[S_BO] = p[1], d[S_TS] = p[2];
      d[S_HS] = p[0] - p[3];
      return TSV_KIND_T;
    case 3:
      d[S_ZU] = (p[0] - p[3]) / 2, d[S_ZO] = -d[S_ZU], d[S_YS] = (p[1] - p[2]) / 2, d[S_TO] = d[S_TU] = p[3];
      d[S_BO] = d[S_BU] = p[1], d[S_TS] = p[2], d[S_HS] = p[0] - 2 * p[3];
      return TSV_KIND_I;
    case 4:
      if (!bit0) return 0;
      d[S_ZU] = (p[0] - p[3]) / 2, d[S_ZO] = -d[S_ZU], d[S_TO] = d[S_TU] = p[3], d[S_BO] = d[S_BU] = p[1];
      d[S_TS] = 2 * p[2], d[S_HS] = p[0] - 2 * p[3];
      return TSV_KIND_I;
    case 5:
      if (bit0) return 0;
      d[S_ZU] = (p[0] - p[3]) / 2, d[S_YS] = (p[1] - p[2]) / 2, d[S_ZS] = -p[3] / 2, d[S_TU] = p[3];
      d[S_BU] = p[1], d[S_TS] = p[2], d[S_HS] = p[0] - p[3];
      return TSV_KIND_T;
    case 6:
      if (bit0) return 0;
      d[S_YO] = (2 * p[1] - p[3]) / 4, d[S_YU] = -d[S_YO], d[S_ZU] = (p[0] - p[3]) / 2, d[S_ZO] = -d[S_ZU];
      d[S_TO] = d[S_TU] = p[3], d[S_BO] = d[S_BU] = (2 * p[1] - p[3]) / 2, d[S_TS] = p[2];
      d[S_HS] = p[0] - 2 * p[3];
      return TSV_KIND_I;
    case 7: d[S_HS] = p[0], d[S_TS] = p[2]; return TSV_KIND_ROUND_HOLLOW;
    case 8: case 9:
      if (!bit0) return 0;
      Box_Plates(p, d, code == 9);
      return TSV_KIND_I;
    case 10:
      if (!bit0) return 0;
      d[S_ZU] = p[7] / 2 - p[3], d[S_ZO] = (p[5] - p[7]) / 2, d[S_ZS] = p[5] / 2, d[S_TU] = p[1], d[S_TO] = p[5];
      d[S_BU] = p[4] - 2 * p[2] - p[6] / 2, d[S_BO] = p[4], d[S_TS] = p[6], d[S_HS] = p[7] - p[5];
      return TSV_KIND_I;
    case 11: d[S_TS] = p[1], d[S_HS] = p[0]; return TSV_KIND_RECTANGLE;
    case 12: d[S_HS] = p[0], d[S_TS] = (p[0] - p[2]) / 2; return TSV_KIND_ROUND_BAR;
    case 13:
      d[S_ZU] = (p[0] - p[2]) / 2, d[S_ZO] = (p[1] - p[0]) / 2, d[S_ZS] = (p[1] - p[2]) / 2, d[S_TU] = p[2];
      d[S_TO] = p[1], d[S_BO] = p[4], d[S_BU] = p[5], d[S_TS] = p[3], d[S_HS] = p[0] - p[1] - p[2];
      return TSV_KIND_I;
    case 14:
      if (!bit0) return 0;
      d[S_TU] = p[2], d[S_BU] = p[0] - 2 * p[3], d[S_TS] = 2 * p[3], d[S_HS] = p[1];
      return TSV_KIND_T;
    default: return 0;
  }
}

int Shape_Of_Code(const Section_Code_Record* code, const char* name) {
  return code->Profile_Number > 0 ? Get_Profile_Type_Of_Name(name + 4) : code->Shape_Code;
}

// The real outline of a rolled I section (not turned) from the profile table, in cm.
bool Real_I_Section(const Section_Code_Record* code, const char* name, Rolled_I_Dims* d) {
  if (code->Profile_Number <= 0 || !name || Turned(name)) return false;
  const char* profile = name + 4;
  if (Get_Profile_Type_Of_Name(profile) != 1) return false;
  float v[35] = {};
  char tag[8] = {};
  if (Get_Profile_Values(profile, v, tag) != code->Profile_Number) return false;
  *d = Rolled_I_Dims{v[P_H], v[P_B], v[P_TW], v[P_TF], v[P_R]};
  return true;
}

// The shear area of the real section (cm²): the plastic force of the whole outline less that
// without its shear area; it depends on the outline alone, so it is found once per section and
// not again for every factor the utilisation tries.
double Real_Section_Shear_Area(const Rolled_I_Dims& d) {
  return Calc_Rolled_I_Plastic_Force(d, 1, 1) - Calc_Rolled_I_Plastic_Force(d, 1, 0);
}

// M_N,V of the real section (kNcm) of shear area A_v; -1 when N or V alone exceed it. The shear
// force reduces the strength of the shear area as in the method's web.
double Real_Section_Moment(const Rolled_I_Dims& d, double A_v, double f_y, double N, double V_z) {
  const double k = Calc_Shear_Area_Strength_Factor(V_z * std::sqrt(3.0) / (A_v * f_y));
  return k > 0 ? Calc_Rolled_I_Plastic_Moment(d, f_y, k, N) : -1.0;
}

// Utilisation of the real section under N, V_z and M_y raised together: 1/λ at the interaction.
// The reserve g(λ) = M_N,V(λ) - λ·M_y falls with λ; its root is bracketed by doubling and then
// narrowed by false position.
double Real_Section_Utilisation(const Rolled_I_Dims& d, double A_v, double f_y, const double* forces) {
  const double N = forces[0], V_z = forces[2], M_y = std::fabs(forces[4]);
  // Forces that do not load the section about its major axis (a moment about the minor axis
  // alone) leave it unused: no factor ever exhausts it.
  if (N == 0 && V_z == 0 && M_y == 0) return 0.0;
  // The reserve at λ; a factor without a section (N or V alone exceed it) is marked invalid.
  auto reserve = [&](double lam, bool* valid) {
    const double M = Real_Section_Moment(d, A_v, f_y, lam * N, lam * V_z);
    *valid = M >= 0;
    return M - lam * M_y;
  };
  bool valid = true;
  double lo = 0, g_lo = reserve(0, &valid), hi = 1, g_hi = reserve(hi, &valid);
  bool hi_valid = valid;
  for (int i = 0; i < 60 && hi_valid && g_hi >= 0; ++i) {
    lo = hi, g_lo = g_hi;
    hi *= 2;
    g_hi = reserve(hi, &hi_valid);
  }
  if (hi_valid && g_hi >= 0) return 0.0;
  // To 1e-12 of the factor: the utilisation is printed to three decimals. The factor returned
  // is the bracket's upper end, where the section no longer fits.
  const Crossing_Bracket b = Find_Crossing(lo, g_lo, hi, g_hi, hi_valid, 1e-12, 1e-12 * hi * M_y, reserve);
  return 1 / b.hi;
}

// The equivalent plates keep A, A_v and W_pl but not where the material sits, so their reduced
// moment under N can lie about 1 % above the real section's (wide flanges: unsafe). The exact
// plastic interaction of the real outline with its fillets bounds the limit moments and the
// utilisation of a rolled I section.
void Bound_By_Real_Section(const Section_Code_Record* code, const char* name, const double* forces,
                           const double* strength, TSV_Result_Record* r) {
  Rolled_I_Dims d{};
  if ((r->Status & 0xF) != 0xF || !(r->Status & TSV_U_VALID) || !Real_I_Section(code, name, &d)) return;
  const double f_y = strength[1], A_v = Real_Section_Shear_Area(d);
  const double M = Real_Section_Moment(d, A_v, f_y, forces[0], forces[2]);
  if (M >= 0) {
    const double over_max = r->M_max_s - M, over_min = -M - r->M_min_s;
    if (over_max > 0) r->M_max_s -= over_max, r->M_max_r -= over_max;
    if (over_min > 0) r->M_min_s += over_min, r->M_min_r += over_min;
    if (over_max > 0 || over_min > 0) r->Status |= TSV_REAL_SECTION;
    if (M > 0) r->U_My = std::max(r->U_My, std::fabs(r->M_y_s) / M);
  }
  r->U = std::max({r->U, r->U_My, Real_Section_Utilisation(d, A_v, f_y, forces)});
}

// The method's input for the section in the slot: the plates and options Calc_TSV left there and
// the values of the section model it built.
TSV_Input_Record Get_TSV_Input(const Section_Code_Record* code, Section_Proof_Data_Record* data) {
  int word = Get_TSV_Options(code, data);
  const float* d = Get_TSV_Data(code, data);
  TSV_Input_Record in{};
  in.Flags = (word >> 4) & 0xFFFFF;
  in.Kind = word & 0xF;
  in.Alpha = Result(DWQB_ALPHA);
  in.Y_S = Result(DWQB_Y_S), in.Z_S = Result(DWQB_Z_S);
  in.Y_M = Result(DWQB_Y_M), in.Z_M = Result(DWQB_Z_M);
  in.Y_0 = d[S_Y0], in.Z_0 = d[S_Z0];
  in.Y_o = d[S_YO], in.Z_o = d[S_ZO], in.B_o = d[S_BO], in.T_o = d[S_TO];
  in.Y_u = d[S_YU], in.Z_u = d[S_ZU], in.B_u = d[S_BU], in.T_u = d[S_TU];
  in.Y_s = d[S_YS], in.Z_s = d[S_ZS], in.H_s = d[S_HS], in.T_s = d[S_TS];
  return in;
}

// The method for one set of forces; a rolled I section is bounded by its real outline.
int Solve_TSV_Input(const double* forces, const double* strength, const TSV_Input_Record& in,
                    const Section_Code_Record* code, const char* name, TSV_Result_Record* result) {
  const int solved = Solve_TSV(forces, strength, &in, result);
  if (solved && strength && in.Kind == TSV_KIND_I) Bound_By_Real_Section(code, name, forces, strength, result);
  return solved;
}

// A shape factor depends on nothing but the method's input, the forces at the elastic limit, the
// strength and the section's name (its real outline): a run of many cases on the same sections
// keeps each one it found. Kept only within a run of kept values (Kept_Profile_Values_Scope).
struct Kept_Shape_Factor {
  TSV_Input_Record in;
  double forces[8], strength[2];
  int profile_number;
  std::string name;
  float alpha;
};

constexpr std::size_t KEPT_SHAPE_FACTORS = 16;
thread_local std::vector<Kept_Shape_Factor> Kept_Shape_Factors;
thread_local unsigned Kept_Shape_Factors_Run = 0;

bool Same_Shape_Input(const Kept_Shape_Factor& k, const TSV_Input_Record& in, const double* forces,
                      const double* strength, int profile_number, const char* name) {
  return std::memcmp(&k.in, &in, sizeof in) == 0 && std::memcmp(k.forces, forces, sizeof k.forces) == 0 &&
         std::memcmp(k.strength, strength, sizeof k.strength) == 0 && k.profile_number == profile_number &&
         k.name == name;
}

// Shape factor about one axis: the elastic limit moment f_y·min|W| scaled up by the search.
float Shape_Factor(int axis_z, const double* strength, Section_Code_Record* code, Section_Proof_Data_Record* data,
                   const char* name) {
  double W = axis_z ? std::min(std::fabs(Result(DWQB_W_V_UMAX)), std::fabs(Result(DWQB_W_V_UMIN)))
                    : std::min(std::fabs(Result(DWQB_W_U_VMAX)), std::fabs(Result(DWQB_W_U_VMIN)));
  double forces[8] = {};
  forces[axis_z ? 5 : 4] = strength[1] * W;
  const TSV_Input_Record in = Get_TSV_Input(code, data);
  const unsigned run = Keep_Computed_Values ? Kept_Profile_Values_Run() : 0;
  if (run != Kept_Shape_Factors_Run) Kept_Shape_Factors.clear(), Kept_Shape_Factors_Run = run;
  if (run) {
    for (const Kept_Shape_Factor& k : Kept_Shape_Factors)
      if (Same_Shape_Input(k, in, forces, strength, code->Profile_Number, name)) return k.alpha;
  }
  TSV_Result_Record r;
  float alpha = 0.0f;
  if (Solve_TSV_Input(forces, strength, in, code, name, &r) && (r.Status & TSV_PARTIAL) && r.U > 0)
    alpha = static_cast<float>(1 / r.U);
  if (run) {
    if (Kept_Shape_Factors.size() >= KEPT_SHAPE_FACTORS) Kept_Shape_Factors.erase(Kept_Shape_Factors.begin());
    Kept_Shape_Factor k{in, {}, {strength[0], strength[1]}, code->Profile_Number, name, alpha};
    std::copy(forces, forces + 8, k.forces);
    Kept_Shape_Factors.push_back(std::move(k));
  }
  return alpha;
}

}  // namespace

int Calc_TSV(int flag_value, Section_Code_Record* code, Section_Proof_Data_Record* data, char* name, int bits) {
  float* d = Get_TSV_Data(code, data);
  Set_TSV_Options(code, data, 0);
  std::fill(d, d + 16, 0.0f);
  if (code->Shape_Code == 99) return 2;
  int kind;
  if (code->Profile_Number > 0) {
    const char* profile = name + 4;
    float v[35] = {};
    char tag[8] = {};
    int type = Get_Profile_Type_Of_Name(profile);
    if (Get_Profile_Values(profile, v, tag) != code->Profile_Number) return 2;
    kind = Rolled_Plates(type, v, Turned(name), bits, d);
  } else {
    kind = Parametric_Plates(code->Shape_Code, data->Shape_Numbers, bits, d);
  }
  if (!kind) {
    std::fill(d, d + 16, 0.0f);
    return 2;
  }
  d[S_Y0] = d[S_YS], d[S_Z0] = d[S_ZS];
  Set_TSV_Options(code, data, kind | ((flag_value << 4) & 0xFFFFF0) | PROOF_SLOT_VALID);
  if (Build_Proof_Section_Model(nullptr, code, name, data->Shape_Numbers, 1, nullptr, nullptr) > 0)
    return 3;
  int grade_id = Make_Section_Grade_Id(nullptr, code->Grade_Id & 0xFFFF);
  double f_y = 0.1 * Get_Steel_Grade_Fy(grade_id, 10 * Result(DWQB_T_MAX));
  double strength[2] = {f_y, f_y};
  d[S_ALPHA_Y] = Shape_Factor(0, strength, code, data, name);
  d[S_ALPHA_Z] = Shape_Factor(1, strength, code, data, name);
  return 3;
}

namespace {

// What Calc_TSV reads beside the profile tables and the section model made from the same code:
// the method's flag and bits, the section code, the name record, the shape numbers, and the
// strengths of the grade by thickness. And what it gives: the slot and its answer.
struct Kept_Plates {
  unsigned run;
  int flag_value, bits;
  Section_Code_Record code;
  char name[SECTION_NAME_SIZE];
  float numbers[8];
  double t_limit, f_y, f_y_above;
  int options;
  float slot[16];
  int result;
};

thread_local Kept_Plates Kept_Plates_Of_Section{};

Kept_Plates Plates_Key(unsigned run, int flag_value, const Section_Code_Record* code,
                       const Section_Proof_Data_Record* data, const char* name, int bits) {
  Kept_Plates k{};
  k.run = run, k.flag_value = flag_value, k.bits = bits, k.code = *code;
  std::memcpy(k.name, name, sizeof k.name);
  std::memcpy(k.numbers, data->Shape_Numbers, sizeof k.numbers);
  const Steel_Grade_Record* grade = Get_Steel_Grade(Make_Section_Grade_Id(nullptr, code->Grade_Id & 0xFFFF));
  k.t_limit = grade->T_Limit, k.f_y = grade->Fy, k.f_y_above = grade->Fy_Above_Limit;
  return k;
}

bool Same_Plates_Key(const Kept_Plates& a, const Kept_Plates& b) {
  return a.run == b.run && a.flag_value == b.flag_value && a.bits == b.bits &&
         std::memcmp(&a.code, &b.code, sizeof a.code) == 0 && std::memcmp(a.name, b.name, sizeof a.name) == 0 &&
         std::memcmp(a.numbers, b.numbers, sizeof a.numbers) == 0 && a.t_limit == b.t_limit && a.f_y == b.f_y &&
         a.f_y_above == b.f_y_above;
}

}  // namespace

int Calc_TSV_Kept(int flag_value, Section_Code_Record* code, Section_Proof_Data_Record* data, char* name, int bits) {
  if (!code || !data || !name) return 2;
  const unsigned run = Keep_Computed_Values ? Kept_Profile_Values_Run() : 0;
  if (!run) return Calc_TSV(flag_value, code, data, name, bits);
  Kept_Plates key = Plates_Key(run, flag_value, code, data, name, bits);
  Kept_Plates& kept = Kept_Plates_Of_Section;
  if (Same_Plates_Key(key, kept)) {
    Set_TSV_Options(code, data, kept.options);
    std::memcpy(Get_TSV_Data(code, data), kept.slot, sizeof kept.slot);
    return kept.result;
  }
  key.result = Calc_TSV(flag_value, code, data, name, bits);
  key.options = Get_TSV_Options(code, data);
  std::memcpy(key.slot, Get_TSV_Data(code, data), sizeof key.slot);
  kept = key;
  return key.result;
}

// The terms of M_y,max of a doubly symmetric I section whose flanges carry neither shear nor
// bending and whose plastic neutral axis lies in the straight web: the flanges outside the shear
// area at f_y, the shear area at xi·f_y, less what N takes of the web,
// M_y,max = f_y·(W_f + xi·W_v) - N²/(4·xi·f_y·t). The terms are those of the model that gave the
// limit (the real outline or the equivalent plates); they hold only where they give it again to
// 1e-6 of it (flanges in shear or bending, a neutral axis outside the web give another value).
bool Get_TSV_Limit_Moment_Terms(const Section_Code_Record* code, const Section_Proof_Data_Record* data,
                                const char* name, const TSV_Result_Record& r, TSV_Limit_Moment_Terms* out) {
  const int plates = TSV_UPPER | TSV_LOWER | TSV_WEB;
  if ((r.Status & plates) != plates || (r.Status & 0xF) != 0xF || r.M_max_s <= 0 || r.f_y <= 0) return false;
  if (std::fabs(r.M_max_s + r.M_min_s) > 1e-6 * r.M_max_s) return false;
  TSV_Limit_Moment_Terms t{};
  t.real = (r.Status & TSV_REAL_SECTION) != 0;
  t.f_y = r.f_y;
  t.N = r.N;
  if (t.real) {
    Rolled_I_Dims d{};
    if (!Real_I_Section(code, name, &d)) return false;
    t.A_v = Real_Section_Shear_Area(d);
    t.xi = Calc_Shear_Area_Strength_Factor(r.V_s * std::sqrt(3.0) / (t.A_v * r.f_y));
    t.W_f = Calc_Rolled_I_Plastic_Moment(d, 1, 0, 0);
    t.W_v = Calc_Rolled_I_Plastic_Moment(d, 1, 1, 0) - t.W_f;
    t.t = d.t_w;
  } else {
    // The slot is only read.
    const TSV_Input_Record in = Get_TSV_Input(code, const_cast<Section_Proof_Data_Record*>(data));
    if (in.Kind != TSV_KIND_I || in.B_o != in.B_u || in.T_o != in.T_u || in.Z_o != -in.Z_u || in.Z_s != 0) return false;
    t.A_v = in.H_s * in.T_s;
    t.xi = r.rho_s;
    t.W_f = 2 * std::fabs(in.Z_u) * in.B_o * in.T_o;
    t.W_v = in.T_s * in.H_s * in.H_s / 4;
    t.t = in.T_s;
  }
  if (!(t.xi > 0 && t.t > 0 && t.A_v > 0)) return false;
  const double M = t.f_y * (t.W_f + t.xi * t.W_v) - t.N * t.N / (4 * t.xi * t.f_y * t.t);
  if (std::fabs(M - r.M_max_s) > 1e-6 * r.M_max_s) return false;
  *out = t;
  return true;
}

int Calc_TSV_Proof(const double* forces, const double* strength, Section_Code_Record* code,
                   Section_Proof_Data_Record* data, const char* name, TSV_Result_Record* result) {
  return Solve_TSV_Input(forces, strength, Get_TSV_Input(code, data), code, name, result);
}

int Check_TSV(int flag_value, Section_Code_Record* code, Section_Proof_Data_Record* data, char* name) {
  return Check_TSV_With_Options(flag_value, code, data, name, 0);
}

int Check_TSV_With_Options(int flag_value, Section_Code_Record* code, Section_Proof_Data_Record* data, char* name,
                           int bits) {
  if (!code || !data || !name) return 2;
  return Calc_TSV(flag_value, code, data, name, bits);
}

int Is_TSV_Applicable(const Section_Code_Record* code, const Section_Proof_Data_Record* data, const char* name,
                      int bits) {
  if (!code || !data || !name || code->Shape_Code == 99) return 0;
  int bit0 = bits & TSV_CLOSED_MODELS;
  bool turned = Turned(name);
  if (code->Profile_Number > 0) {
    switch (Get_Profile_Type_Of_Name(name + 4)) {
      case 1: case 7: case 11: case 12: return 1;
      case 2: return !(bit0 && turned);
      case 3: return !(bit0 && !turned);
      case 4: return bit0;
      case 5: case 6: return !bit0;
      default: return 0;
    }
  }
  switch (code->Shape_Code) {
    case 1: case 3: case 6: case 7: case 11: case 12: case 13: return 1;
    case 4: case 8: case 9: case 10: case 14: return bit0;
    case 2: case 5: return !bit0;
    default: return 0;
  }
}

int Is_TSV_Applicable_Default(const Section_Code_Record* code, const Section_Proof_Data_Record* data,
                              const char* name) {
  return Is_TSV_Applicable(code, data, name, 0);
}

int Get_Int_Or_Default(int index, const int* values, int count) {
  return (values && index >= 0 && index < count) ? values[index] : 5;
}

int Is_TSVEX_Applicable(const Section_Code_Record* code, const Section_Proof_Data_Record* data, const char* name) {
  if (!DWQB_Enabled || !code || !data || !name) return 0;
  if (code->Shape_Code == 99) return 1;
  int shape = Shape_Of_Code(code, name);
  return (shape == 11 || shape == 12) ? 0 : 1;
}

int Init_TSVEX_Slot(const int* source, Section_Code_Record* code, Section_Proof_Data_Record* data, const char* name) {
  if (!DWQB_Enabled || !code || !data || !name) return 2;
  float* d = Get_TSVEX_Data(code, data);
  d[0] = d[1] = 0.0f;
  if (code->Shape_Code != 99) {
    int shape = Shape_Of_Code(code, name);
    if (shape == 11 || shape == 12) return 2;
  }
  d[0] = d[1] = 1.0f;
  Set_TSVEX_Options(code, data, ((source ? *source : 0) & 0xFFFFF) | PROOF_SLOT_VALID);
  return 5;
}
