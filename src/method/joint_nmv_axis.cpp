// M-N-V interaction: the elastic neutral axis. The rows act as springs of stiffness Kini with a
// strain linear over z and zero at the axis; candidate axes beside every row are tried and the one
// whose active rows agree best with the axis they produce is kept.
#include <cmath>
#include <cstdio>

#include "method/joint_nmv.h"

namespace {

constexpr int NMV_KIND_COMPRESSION = 2;

// Reference forces: the constant forces plus a millionth of the variable ones, so that the variable
// forces decide the direction when the constant forces are zero.
void Reference_Forces(const jointNMV_Model_Record* model, double* N, double* M)
{
  *N = model->N0 + 1e-6 * model->dN;
  *M = model->M0 + 1e-6 * model->dM;
}

int Sign_Of(double value) { return value >= 0.0 ? 1 : -1; }

// Calls visit(row, kind) for every tension row, then every compression row, without
// NMV_ROW_INACTIVE; kind 1 tension, NMV_KIND_COMPRESSION compression.
template <class Visit>
void For_Each_Row(const jointNMV_Model_Record* model, Visit visit)
{
  for (int i = 0; i < model->n_tension; ++i)
    if (!(model->tension_rows[i].flags & NMV_ROW_INACTIVE)) visit(model->tension_rows[i], 1);
  for (int j = 0; j < model->n_compression; ++j)
    if (!(model->compression_rows[j].flags & NMV_ROW_INACTIVE)) visit(model->compression_rows[j], NMV_KIND_COMPRESSION);
}

// Elastic axis of the rows active at h for direction d (rows on h excluded): forces Kini (z - h')
// are in equilibrium with N' and M' exactly at this h'.
double Elastic_Axis(const jointNMV_Model_Record* model, double N, double M, double h, int d)
{
  double numerator = 0.0, denominator = 0.0;
  For_Each_Row(model, [&](const jointNMV_Row_Record& row, int kind) {
    if (jointNMV_Row_Side(row.z, kind, h, d) != 1) return;
    const double m_r = M - N * row.z;
    numerator += row.Kini * row.z * m_r;
    denominator += row.Kini * m_r;
  });
  if (std::fabs(denominator) <= 1e-10 * std::fabs(numerator)) return denominator < 0.0 ? -1e10 : 1e10;
  return numerator / denominator;
}

int Count_Wrong_Rows(const jointNMV_Model_Record* model, double h, double h_new, int d)
{
  int wrong = 0;
  For_Each_Row(model, [&](const jointNMV_Row_Record& row, int kind) {
    if (jointNMV_Row_Side(row.z, kind, h_new, d) != jointNMV_Row_Side(row.z, kind, h, d)) ++wrong;
  });
  return wrong;
}

}  // namespace

int jointNMV_Row_Side(double z, int kind, double h, double d)
{
  const int dir = (int)d;
  if (z == h) return 0;
  const int side = z > h ? dir : -dir;
  return kind == NMV_KIND_COMPRESSION ? -side : side;
}

int jointNMV_Check_Neutral_Axis(const jointNMV_Model_Record* model, double /*offset*/, double h, double* h_best,
                                int* d_best, int* w_best, int* t)
{
  double N, M;
  Reference_Forces(model, &N, &M);
  const int d_t = Sign_Of(M - N * h);
  const double h_new = Elastic_Axis(model, N, M, h, d_t);
  const int w = Count_Wrong_Rows(model, h, h_new, d_t);
  if (w < *w_best) {
    *h_best = h_new, *d_best = d_t, *w_best = w, *t = 0;
    return 1;
  }
  if (w != *w_best || std::fabs(*h_best - h_new) <= 1e-6) return 1;
  *t += 1;
  const int s_best = Sign_Of(M - N * *h_best);
  const int s_new = Sign_Of(M - N * h_new);
  if (d_t == s_new) {
    if (*d_best != s_best || (s_new > 0 && h_new < *h_best) || (s_new < 0 && h_new > *h_best)) {
      if (s_best != s_new) *t = 0;
      *h_best = h_new, *d_best = s_new;
    }
  } else if (*d_best != s_best && ((d_t > 0 && h_new < *h_best) || (d_t < 0 && h_new > *h_best))) {
    *h_best = h_new, *d_best = d_t;
  }
  return 1;
}

int jointNMV_Neutral_Axis_Elastic(const jointNMV_Model_Record* model, double e, double* position, int* direction,
                                  int* status)
{
  if (position) *position = 0.0;
  if (direction) *direction = 0;
  if (status) *status = 0;
  if (!model) return 0;
  double h_best = 0.0;
  int d_best = 0, w_best = model->n_tension + model->n_compression + 1, t = 0;
  For_Each_Row(model, [&](const jointNMV_Row_Record& row, int) {
    jointNMV_Check_Neutral_Axis(model, e, row.z - e, &h_best, &d_best, &w_best, &t);
    jointNMV_Check_Neutral_Axis(model, e, row.z + e, &h_best, &d_best, &w_best, &t);
  });
  int result_status = 0;
  if (w_best > 0 || t > 0) {
    std::fprintf(stdout,
                 "jointNMV_Neutral_Axis_Elastic: M0 = %.4f, N0 = %.4f, dM = %.4f, dN = %.4f, h = %.4f, dir = %d, "
                 "wrong = %d, same = %d\n",
                 model->M0, model->N0, model->dM, model->dN, h_best, d_best, w_best, t);
    result_status = (w_best > 0 ? 1 : 0) | (t > 0 ? 2 : 0);
  }
  if (position) *position = h_best;
  if (direction) *direction = d_best;
  if (status) *status = result_status;
  return 1;
}

int jointNMV_Axis_Stiffness_Sums(const jointNMV_Model_Record* model, double e, double d, double* a, double* b,
                                 double* c)
{
  if (a) *a = 0.0;
  if (b) *b = 0.0;
  if (c) *c = 0.0;
  if (!model) return 0;
  double sum_a = 0.0, sum_b = 0.0, sum_k = 0.0;
  For_Each_Row(model, [&](const jointNMV_Row_Record& row, int kind) {
    if (jointNMV_Row_Side(row.z, kind, e, d) != 1) return;
    sum_a += row.Kini * (row.z - e) * (row.z - e);
    sum_b += row.Kini * row.z * (row.z - e);
    sum_k += row.Kini * (row.z - e);
  });
  double sum_c;
  if (e != 0.0) sum_c = -sum_k / e;
  else sum_c = sum_k < 0.0 ? -1e10 : (sum_k > 0.0 ? 1e10 : 0.0);
  if (a) *a = sum_a;
  if (b) *b = sum_b;
  if (c) *c = sum_c;
  return 1;
}
