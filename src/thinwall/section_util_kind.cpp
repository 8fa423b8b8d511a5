// Plastic utilisation of five kinds of standard sections under N, M and V with the bending
// resistance that remains (I-sections by DIN 18800-1 Table 16 and plastic, I with unequal
// flanges, box, circular hollow section), and the small hooks and callbacks of that source.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/numeric.h"
#include "thinwall/section_util.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double SQRT3 = 1.7320508075688772;

using Output_Hook = int (*)(int, int, int, int);

int Table_1[16];
int Table_2[16];
// The last word of the third table is the output hook; nothing in the program sets it.
struct {
  int Words[13];
  Output_Hook Hook;
} Table_3;

struct Outcome {
  int error;       // 0 success
  double r, L;     // failed ratio and its limit
  double M_R, U;
  int exceeded;
};

Outcome Fail(int error, double r, double L) { return {error, r, L, 0, 0, 0}; }

Outcome Finish(double M, double M_R, double a, double b) {
  Outcome o{};
  o.exceeded = std::fabs(M_R) < std::fabs(M);
  o.M_R = std::copysign(std::fabs(M_R), M);
  o.U = std::max({a, b, Rate_Load(M, M_R)});
  return o;
}

// Kind 3: doubly symmetric I-section, plastic, web reduced for shear.
Outcome Kind_3(double N, double M, double V, const double* D) {
  double A = D[0], A_w = D[1], h = D[2], f = D[4];
  double v_r = Rate_Load(V, A_w * f / SQRT3);
  if (v_r > 1) return Fail(2, v_r, 1);
  double A_w1 = A_w, A1 = A;
  if (v_r > 0.33333) A_w1 = A_w * std::sqrt(1 - v_r * v_r), A1 = A - A_w + A_w1;
  double N_pl = f * A1, n = Rate_Load(N, N_pl);
  if (n > 1) return Fail(1, n, 1);
  double a = A1 > 0 ? A_w1 / A1 : 0.0;
  double M_pl = N_pl * (h / 4) * (2 - a);
  double den = (1 - a) * (1 - a) - 1;
  double M_R = n <= a ? (den != 0 ? M_pl * (1 + n * n / den) : M_pl) : M_pl * (1 - n) / (1 - a / 2);
  return Finish(M, M_R, n, v_r);
}

// Kind 1: doubly symmetric I-section by DIN 18800-1 Table 16.
Outcome Kind_1(double N, double M, double V, const double* D) {
  double f = D[4];
  double n = Rate_Load(N, D[0] * f), v_r = Rate_Load(V, D[1] * D[2] * f / SQRT3), M_pl = f * D[3];
  if (n > 1) return Fail(1, n, 1);
  if (v_r > 0.9) return Fail(2, v_r, 0.9);
  double M_R;
  if (n <= 0.1) M_R = v_r <= 0.33 ? M_pl : (1 - 0.37 * v_r) * M_pl / 0.88;
  else M_R = v_r <= 0.33 ? (1 - n) * M_pl / 0.9 : (1 - 0.33 * v_r - 0.89 * n) * M_pl / 0.8;
  return Finish(M, M_R, n, v_r);
}

// Kind 2: I-section with unequal flanges; the compressed flange follows the sign of M.
Outcome Kind_2(double N, double M, double V, const double* D) {
  double c = M < 0 ? D[0] : D[1], d = M < 0 ? D[1] : D[0], A_w = D[2], f = D[4];
  double v_r = Rate_Load(V, A_w * f / SQRT3);
  if (v_r > 1) return Fail(2, v_r, 1);
  double A_w1 = v_r > 0.33333 ? A_w * std::sqrt(1 - v_r * v_r) : A_w;
  double A1 = A_w1 + c + d, N_pl = f * A1;
  double n = N_pl > 0 ? -N / N_pl : (N != 0 ? 1000.0 : 0.0);
  if (std::fabs(n) > 1) return Fail(3, std::fabs(n), 1);
  double s_c = c / A1, s_d = d / A1, s_w = A_w1 / A1, g = 1 - 2 * s_c, K = N_pl * D[3];
  double M_R;
  if (n >= g) M_R = (s_w / 2 + s_d) * (1 - n) * K;
  else if (n <= 2 * s_d - 1) M_R = K * (n + 1) * (s_w / 2 + s_c);
  else M_R = K * ((g - n) * (n - g) / (4 * s_w) + (1 - n) * (s_w / 2 + s_d));
  return Finish(M, M_R, std::fabs(n), v_r);
}

// Kind 4: box of two webs and two flanges.
Outcome Kind_4(double N, double M, double V, const double* D) {
  double f = D[4];
  double v_r = Rate_Load(V, D[0] * f * 2 / SQRT3);
  if (v_r > 1) return Fail(2, v_r, 1);
  double u = v_r > 0.25 ? std::sqrt(1 - v_r * v_r) : 1.0;
  double A1 = D[1] + 2 * u * D[0], N_pl = f * A1, n = Rate_Load(N, N_pl);
  if (n > 0.999) return Fail(1, n, 1);
  double b = D[1] / A1, M1 = N_pl * (1 - b) * D[2] / 4, M_R;
  if (n <= b) {
    M_R = M1;
  } else {
    double k = 1 + (1 - n) / (b - 1);
    M_R = M1 * (1 - k * k);
  }
  M_R = std::min(M_R, 1.25 * f * D[5] * 1e-6);
  return Finish(M, M_R, n, v_r);
}

// Kind 5: circular hollow section of mean diameter d and wall t.
Outcome Kind_5(double N, double M, double V, const double* D) {
  double d = D[0], t = D[1], f = D[4];
  double v_r = Rate_Load(V, d * t * f * 2 / SQRT3);
  if (v_r > 1) return Fail(2, v_r, 1);
  double N_pl = PI * d * t * f;
  if (v_r > 0.25) N_pl *= std::sqrt(1 - v_r * v_r);
  double n = Rate_Load(N, N_pl);
  if (n > 1) return Fail(1, n, 1);
  double M_pl = N_pl * d / PI, m = Rate_Load(M, M_pl);
  if (m > 1) return Fail(4, m, 1);
  double M_R = std::min(M_pl * std::cos(PI / 2 * n), 1.25 * f * D[5] * 1e-6);
  return Finish(M, M_R, n, v_r);
}

}  // namespace

int Calc_Section_Utilisation(int, double N, double M, double V, const double* D, int kind, double* M_R,
                             int* exceeded, double* U, double* failed_pair) {
  if (kind < 1 || kind > 5 || !D) {
    if (U) *U = 0;
    return -1;
  }
  if (U) *U = -1.0;
  if (exceeded) *exceeded = 0;
  if (M_R) *M_R = M;
  Outcome o{};
  switch (kind) {
    case 1: o = Kind_1(N, M, V, D); break;
    case 2: o = Kind_2(N, M, V, D); break;
    case 3: o = Kind_3(N, M, V, D); break;
    case 4: o = Kind_4(N, M, V, D); break;
    default: o = Kind_5(N, M, V, D); break;
  }
  if (o.error) {
    if (U) *U = o.r / o.L;
    if (failed_pair) failed_pair[0] = o.r, failed_pair[1] = o.L;
    return o.error;
  }
  if (M_R) *M_R = o.M_R;
  if (U) *U = o.U;
  if (exceeded) *exceeded = (o.exceeded || o.U >= 1) ? 1 : 0;
  return 0;
}

int Call_Section_Output_Hook(int a, int b, int c, int d) { return Table_3.Hook ? Table_3.Hook(a, b, c, d) : 0; }

void Clear_Section_Output_Hooks() {
  std::memset(Table_1, 0, sizeof Table_1);
  std::memset(Table_2, 0, sizeof Table_2);
  std::memset(Table_3.Words, 0, sizeof Table_3.Words);
  Table_3.Hook = nullptr;
}

double Sign_Transfer(double a, double b) { return b >= 0 ? std::fabs(a) : -std::fabs(a); }

int Match_Record_Key_2(const void* record, const int* key) {
  return record && key && static_cast<const int*>(record)[1] == *key;
}

int Match_Record_Key_3(const void* record, const int* key) {
  return record && key && static_cast<const int*>(record)[2] == *key;
}
