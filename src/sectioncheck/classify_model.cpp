// c/t limits of the plate parts of a section model by DIN 18800, EN 1993-1-1 Table 5.2 or
// EN 1999-1-1 Table 6.2, from the two end stresses of each part, and the largest utilisations
// of outstands and internal parts per class (the member-section proof reads them).
#include "sectioncheck/classify_model.h"

#include <algorithm>
#include <cmath>

#include "thinwall/dwqb.h"
#include "thinwall/stress_tables.h"

namespace {

// One part's stress state and limits.
struct Part_Limits {
  bool compressed = false;
  int kind = CT_PART_NONE;   // outstands turned so that 0 has its largest compression at the free edge
  double eps_1 = 1.0, eps_3 = 1.0;
  double sigma_com = 0.0;    // the largest compressive stress (N/mm²), which raises eps_3
  double alpha = 1.0, psi = 1.0, k_sigma = 0.0;
  double psi_forces = 1.0;   // of the end stresses; psi holds it at -1
  double l[3] = {0.0, 0.0, 0.0};
  // Classes 1 and 2: alpha_12 forms l[0] and l[1]; plastic where the plastic alpha stands there.
  double alpha_12 = 1.0;
  bool plastic = false;
};

struct Part_Input {
  int standard, options, kind;
  double f_y, E, f_yd, s_1, s_2, factor;
  bool use_E, aluminium_allowed;
  double alpha_pl = 0.0;   // the part's compressed fraction at the plastic neutral axis, 0 none
};

int Standard_Of(int code, bool three_standards)
{
  const int s = code & 0xFFFF;
  if (s == CT_STANDARD_DIN18800) return CT_STANDARD_DIN18800;
  if (three_standards && s == CT_STANDARD_EC9) return CT_STANDARD_EC9;
  if (!three_standards && s != CT_STANDARD_EC3) return CT_STANDARD_DIN18800;
  return CT_STANDARD_EC3;
}

double K_Sigma(int kind, double psi)
{
  switch (kind) {
    case CT_PART_OUTSTAND_FREE_FIRST: return 0.57 - 0.21 * psi + 0.07 * psi * psi;
    case CT_PART_OUTSTAND_FREE_SECOND: return psi >= 0.0 ? 0.578 / (psi + 0.34) : 1.7 - 5.0 * psi + 17.1 * psi * psi;
    case CT_PART_INTERNAL: return psi > 0.0 ? 8.2 / (psi + 1.05) : 7.81 - 6.29 * psi + 9.78 * psi * psi;
    default: return 1.0;
  }
}

// EN 1999-1-1 Table 6.2: beta_1/eps, beta_2/eps, beta_3/eps for buckling class A or B, without or with welds.
const double* Alu_Beta(bool outstand, bool class_B, bool welded)
{
  static const double table[2][2][2][3] = {
      {{{11.0, 16.0, 22.0}, {9.0, 13.0, 18.0}}, {{13.0, 16.5, 18.0}, {10.0, 13.5, 15.0}}},   // internal
      {{{3.0, 4.5, 6.0}, {2.5, 4.0, 5.0}}, {{3.5, 4.5, 5.0}, {3.0, 3.5, 4.0}}},             // outstand
  };
  return table[outstand ? 1 : 0][class_B ? 1 : 0][welded ? 1 : 0];
}

void EC3_Limits(Part_Limits* L)
{
  const double e1 = L->eps_1, e3 = L->eps_3, a = L->alpha, psi = L->psi;
  switch (L->kind) {
    case CT_PART_OUTSTAND_FREE_FIRST:
      L->l[0] = 9.0 * e1 / a, L->l[1] = 10.0 * e1 / a;
      L->l[2] = 21.0 * e3 * std::sqrt(L->k_sigma);
      break;
    case CT_PART_OUTSTAND_FREE_SECOND:
      L->l[0] = 9.0 * e1 / (a * std::sqrt(a)), L->l[1] = 10.0 * e1 / (a * std::sqrt(a));
      L->l[2] = 21.0 * e3 * std::sqrt(L->k_sigma);
      break;
    case CT_PART_INTERNAL:
      if (a <= 0.5) L->l[0] = 36.0 * e1 / a, L->l[1] = 41.5 * e1 / a;
      else L->l[0] = 396.0 * e1 / (13.0 * a - 1.0), L->l[1] = 456.0 * e1 / (13.0 * a - 1.0);
      L->l[2] = 42.0 * e3 / (0.33 * psi + 0.67);
      break;
    default:
      L->l[0] = 50.0 * e1 * e1, L->l[1] = 70.0 * e1 * e1, L->l[2] = 90.0 * e3 * e3;
      break;
  }
}

void DIN_Limits(Part_Limits* L)
{
  const double e1 = L->eps_1, e3 = L->eps_3, psi = L->psi;
  switch (L->kind) {
    case CT_PART_OUTSTAND_FREE_FIRST:
    case CT_PART_OUTSTAND_FREE_SECOND:
      L->l[0] = 9.0 * e1, L->l[1] = 11.0 * e1;
      L->l[2] = 19.6876 * e3 * std::sqrt(L->k_sigma);
      break;
    case CT_PART_INTERNAL: {
      const double a = std::max(L->alpha, 0.5);
      L->l[0] = 32.0 * e1 / a, L->l[1] = 37.0 * e1 / a;
      L->l[2] = 27.1367 * e3 * std::sqrt(L->k_sigma);
      if (psi > 0.0) L->l[2] *= 1.0 - 0.278 * psi - 0.025 * psi * psi;
      break;
    }
    default:
      L->l[0] = 50.0 * e1 * e1, L->l[1] = 70.0 * e1 * e1, L->l[2] = (90.0 - 10.0 * (psi + 1.0)) * e3 * e3;
      break;
  }
}

void EC9_Limits(Part_Limits* L, int options)
{
  const bool outstand = L->kind == CT_PART_OUTSTAND_FREE_FIRST || L->kind == CT_PART_OUTSTAND_FREE_SECOND;
  const double* beta = Alu_Beta(outstand, options & CT_OPT_ALU_CLASS_B, options & CT_OPT_ALU_WELDED);
  const double eta = 0.7 + 0.3 * L->psi;
  for (int k = 0; k < 3; ++k) {
    const double b = beta[k] * L->eps_1;
    switch (L->kind) {
      case CT_PART_OUTSTAND_FREE_FIRST: L->l[k] = b; break;
      case CT_PART_OUTSTAND_FREE_SECOND:
      case CT_PART_INTERNAL: L->l[k] = b / eta; break;
      default: L->l[k] = b * b / 9.0; break;
    }
  }
}

double Epsilon_1(const Part_Input& in)
{
  const int standard = in.standard;
  const double f_ref = standard == CT_STANDARD_DIN18800 ? 240.0 : standard == CT_STANDARD_EC9 ? 250.0 : 235.0;
  const double k = (in.options & CT_OPT_EPS_FACTOR) ? in.factor : 1.0;
  // The steel-only members take epsilon = 1 without a strength, also without the factor.
  double eps_1 = in.f_y > 0.0 ? k * std::sqrt(f_ref / in.f_y) : (in.aluminium_allowed ? k : 1.0);
  if (in.use_E && in.E > 0.0) eps_1 *= std::sqrt(in.E / (standard == CT_STANDARD_EC9 ? 70000.0 : 210000.0));
  return eps_1;
}

// EN 1993-1-1 Table 5.2 defines alpha for classes 1 and 2 by the plastic stress distribution, psi
// (the elastic one) only for class 3. A part's class-1 and class-2 limits take the plastic alpha
// where it gives the lower limit (the larger alpha under compression), else the elastic one
// (tension, pure bending of a symmetric part: on the safe side); a part in tension elastically but
// compressed at the plastic neutral axis gets class-1 and class-2 limits from that alone. Outstands
// take the rule of their plastic free edge: 9/alpha (compressed), 9/(alpha sqrt(alpha)) (in tension).
void Apply_Plastic_Alpha(Part_Limits* L, int delivered_kind, double alpha_pl)
{
  // Pure bending of a symmetric part: alpha = 0.5 within the precision of the model's single-
  // precision coordinates, whose last digits would otherwise cross Table 5.2's step at 0.5
  // (41.5/0.5 = 83 against 456/5.5 = 82.9).
  const double a = std::fabs(std::fabs(alpha_pl) - 0.5) <= 1e-6 ? 0.5 : std::fabs(alpha_pl), e1 = L->eps_1;
  double l_1 = 0.0, l_2 = 0.0;
  if (delivered_kind == CT_PART_INTERNAL) {
    l_1 = a <= 0.5 ? 36.0 * e1 / a : 396.0 * e1 / (13.0 * a - 1.0);
    l_2 = a <= 0.5 ? 41.5 * e1 / a : 456.0 * e1 / (13.0 * a - 1.0);
  } else {
    const double d = alpha_pl > 0.0 ? a : a * std::sqrt(a);
    l_1 = 9.0 * e1 / d, l_2 = 10.0 * e1 / d;
  }
  if (L->compressed && l_1 >= L->l[0]) return;
  L->l[0] = l_1, L->l[1] = l_2;
  L->alpha_12 = a;
  L->plastic = true;
}

bool Takes_Plastic_Alpha(const Part_Input& in)
{
  return in.standard == CT_STANDARD_EC3 && in.alpha_pl != 0.0 && !(in.options & CT_OPT_ALPHA_ONE) &&
         (in.kind == CT_PART_INTERNAL || in.kind == CT_PART_OUTSTAND_FREE_FIRST ||
          in.kind == CT_PART_OUTSTAND_FREE_SECOND);
}

// Steps 1 to 5 for one part.
Part_Limits Form_Part_Limits(const Part_Input& in)
{
  Part_Limits L;
  L.kind = in.kind;
  if (in.kind == CT_PART_NONE) return L;
  const double sigma_1 = -in.s_1, sigma_2 = -in.s_2;
  const double sigma_max = std::max(sigma_1, sigma_2), sigma_other = std::min(sigma_1, sigma_2);
  if (sigma_2 > sigma_1 && (in.kind == CT_PART_OUTSTAND_FREE_FIRST || in.kind == CT_PART_OUTSTAND_FREE_SECOND))
    L.kind = 1 - in.kind;
  const int standard = in.standard;
  if (sigma_max <= 0.00001 * in.f_y) {
    if (!Takes_Plastic_Alpha(in)) return L;
    L.eps_1 = L.eps_3 = Epsilon_1(in);
    L.alpha = 0.0;
    Apply_Plastic_Alpha(&L, in.kind, in.alpha_pl);
    L.compressed = true;
    return L;
  }
  L.compressed = true;
  L.eps_1 = Epsilon_1(in);
  const bool raise = standard == CT_STANDARD_DIN18800 || (standard == CT_STANDARD_EC3 && (in.options & CT_OPT_RAISED_LIMIT));
  L.eps_3 = (raise && in.f_yd > 0.0 && sigma_max < in.f_yd) ? L.eps_1 * std::sqrt(in.f_yd / sigma_max) : L.eps_1;
  L.sigma_com = sigma_max;
  L.psi = L.psi_forces = sigma_other / sigma_max;
  if (L.psi < -1.0) {
    L.psi = -1.0;
    L.alpha = (in.options & CT_OPT_ALPHA_ONE) ? 1.0 : 0.5;
  } else if (L.psi < 0.0 && !(in.options & CT_OPT_ALPHA_ONE)) {
    L.alpha = 1.0 / (1.0 - L.psi);
  } else {
    L.alpha = 1.0;
  }
  L.k_sigma = K_Sigma(L.kind, L.psi);
  L.alpha_12 = L.alpha;
  if (standard == CT_STANDARD_EC3) EC3_Limits(&L);
  else if (standard == CT_STANDARD_DIN18800) DIN_Limits(&L);
  else EC9_Limits(&L, in.options);
  if (Takes_Plastic_Alpha(in)) Apply_Plastic_Alpha(&L, in.kind, in.alpha_pl);
  return L;
}

bool Is_Outstand_Kind(int kind) { return kind == CT_PART_OUTSTAND_FREE_FIRST || kind == CT_PART_OUTSTAND_FREE_SECOND; }

// The part's utilisations into its group and the maxima; v holds values 1..15 as v[0..14]. With
// g, the part that gives a group value its value is written beside it (its c/t, limit and alpha).
void Add_Part_Utilisation(double* v, int delivered_kind, const Part_Limits& L, double F, int options, bool with_eps,
                          Section_CT_Result_Record* g, int index, double alpha_pl)
{
  const int group = Is_Outstand_Kind(delivered_kind) ? 0 : 3;
  if (L.compressed) {
    for (int k = 0; k < 3; ++k) {
      if (L.l[k] <= 0.0) continue;
      const double U = F / L.l[k];
      if (U <= v[group + k]) continue;
      v[group + k] = U;
      if (g) {
        const int j = group + k;
        const double eps = k < 2 ? L.eps_1 : L.eps_3;
        const bool plate = Is_Outstand_Kind(L.kind) || L.kind == CT_PART_INTERNAL;
        g->C_T[j] = F, g->Limit[j] = L.l[k];
        g->Factor[j] = plate && eps > 0.0 ? L.l[k] / eps : 0.0, g->Eps[j] = eps;
        g->Raised[j] = k == 2 && L.eps_3 > L.eps_1 * (1.0 + 1e-9);
        g->Eps_Plain[j] = g->Raised[j] ? L.eps_1 : 0.0, g->Sigma_Com[j] = g->Raised[j] ? L.sigma_com : 0.0;
        g->Alpha[j] = k < 2 ? L.alpha_12 : L.alpha, g->Alpha_Is_Plastic[j] = k < 2 && L.plastic;
        g->Alpha_Elastic[j] = L.alpha, g->Alpha_Plastic[j] = alpha_pl, g->Psi[j] = L.psi, g->Part[j] = index;
        g->Psi_Forces[j] = L.psi_forces;
      }
      if (U > v[6 + k]) {
        v[6 + k] = U;
        if (with_eps) v[12 + k] = k < 2 ? L.eps_1 : L.eps_3;
      }
    }
  }
  const double G3 = v[group + 2];
  if (with_eps && (options & CT_OPT_RAISED_LIMIT) && L.eps_3 > 0.0 && L.eps_1 * G3 / L.eps_3 > 1.0)
    v[11] = std::max(v[11], G3 * G3);
}

// Parts of a section: the caller's arrays, or the section model the engine holds.
struct Part_View {
  int kind;
  double c_t, s_1, s_2;
};

// The engine's parts beyond its part count have no kind: they are not visited.
int Part_Count(const Section_Part_Arrays* arrays)
{
  return arrays ? arrays->Count : std::clamp(Section_Stress.Part_Count, 0, DWQB_TABLE_SIZE);
}

Part_View Get_Part(const Section_Part_Arrays* arrays, int i)
{
  Part_View v{CT_PART_NONE, 0.0, 0.0, 0.0};
  if (arrays) {
    if (!arrays->Kind || !arrays->C_T || !arrays->S_1 || !arrays->S_2) return v;
    v = {arrays->Kind[i], arrays->C_T[i], arrays->S_1[i], arrays->S_2[i]};
  } else {
    // Kind, c/t and end stresses (N/mm²) of the part, from the last stress evaluation.
    v.kind = Get_Section_Part_Stresses(i, &v.c_t, &v.s_1, &v.s_2);
  }
  return v;
}

template <int N>
void Run_Section(const Section_Part_Arrays* arrays, const double* alpha_pl, Part_Input base, int options,
                 bool with_eps, double (&v)[N], Section_CT_Result_Record* g = nullptr)
{
  const int count = Part_Count(arrays);
  for (int i = 0; i < count; ++i) {
    const Part_View part = Get_Part(arrays, i);
    if (part.kind == CT_PART_NONE) continue;
    Part_Input in = base;
    in.kind = part.kind;
    in.s_1 = part.s_1;
    in.s_2 = part.s_2;
    in.alpha_pl = alpha_pl ? alpha_pl[i] : 0.0;
    const Part_Limits L = Form_Part_Limits(in);
    double all[15] = {};
    std::copy(v, v + N, all);
    Add_Part_Utilisation(all, part.kind, L, std::max(part.c_t, 0.0), options, with_eps, g, i, in.alpha_pl);
    std::copy(all, all + N, v);
  }
}

}  // namespace

int Calc_Section_Model_CT(const Section_CT_Request_Record* request, Section_CT_Result_Record* result)
{
  if (!result) return 0;
  *result = {};
  if (!request) return 0;
  const Part_Input base{Standard_Of(request->Standard, true), request->Options, CT_PART_NONE, request->F_y, request->E,
                        request->F_yd, 0.0, 0.0, request->Factor, true, true};
  // The governing part of each group value goes into the result beside it.
  Run_Section(request->Arrays, request->Alpha_Plastic, base, request->Options, true, result->V, result);
  return 1;
}

int Calc_Section_Model_CT_Steel(const Section_CT_Steel_Request_Record* request, Section_CT_Steel_Result_Record* result)
{
  if (!result) return 0;
  std::fill(result->V, result->V + 9, 0.0);
  if (!request) return 0;
  const double f_yd = request->Gamma_M > 0.0 ? request->F_y / request->Gamma_M : request->F_y;
  const Part_Input base{Standard_Of(request->Standard, false), request->Options, CT_PART_NONE, request->F_y, 0.0, f_yd,
                        0.0, 0.0, request->Factor, false, false};
  Run_Section(request->Arrays, request->Alpha_Plastic, base, request->Options, false, result->V);
  return 1;
}

int Calc_Part_CT_Limits(const Part_CT_Request_Record* request, Part_CT_Result_Record* result)
{
  if (!request) return 0;
  const Part_Input in{Standard_Of(request->Standard, true), request->Options, request->Kind, request->F_y, request->E,
                      request->F_yd, request->S_1, request->S_2, request->Factor, true, true};
  const Part_Limits L = Form_Part_Limits(in);
  if (!result) return 1;
  *result = {L.eps_1, L.eps_3, L.alpha, L.psi, L.k_sigma, L.l[0], L.l[1], L.l[2]};
  if (request->Kind != CT_PART_NONE && !L.compressed) result->Alpha = 0.0, result->Psi = -1000.0;
  return 1;
}

int Calc_Part_CT_Limits_Steel(const Part_CT_Steel_Request_Record* request, Part_CT_Steel_Result_Record* result)
{
  if (!request) return 0;
  const double f_yd = request->Gamma_M > 0.0 ? request->F_y / request->Gamma_M : request->F_y;
  const Part_Input in{Standard_Of(request->Standard, false), request->Options, request->Kind, request->F_y, 0.0, f_yd,
                      request->S_1, request->S_2, request->Factor, false, false};
  const Part_Limits L = Form_Part_Limits(in);
  if (!result) return 1;
  *result = {L.eps_1, L.alpha, L.psi, L.k_sigma, L.l[0], L.l[1], L.l[2]};
  if (request->Kind != CT_PART_NONE && !L.compressed) result->Alpha = 0.0, result->Psi = -1000.0;
  return 1;
}
