// M-N-V interaction: plain-text report of a solved model and the labels of the governing
// constraints of a solution ("T0 -T1": row 0 at its resistance, row 1 without force).
#include <cmath>
#include <cstdio>
#include <cstring>

#include "method/joint_nmv.h"

namespace {

// Turns a solved work record into text, either as a full printout to a FILE or as a short list of
// labels for the constraints that govern. Nothing is solved here: forces and utilisations come
// from the work record, resistances and positions from the model, and both are matched by row
// index. The printout writes the totals first and goes on to rows, groups and linearisation only
// if the solve succeeded and the counts of both records agree. The label list is built in a
// caller's buffer of fixed capacity and stops at the first label that does not fit.
bool On(int state) { return (state & NMV_STATE_OFF) == 0; }

// Active tension rows of the linearisation: beside the reference row on its z0 side.
bool Is_Linearised(const jointNMV_Model_Record* model, const jointNMV_Work_Record* work, int i)
{
  const int ref = model->lin_row;
  if (i == ref || ref < 0 || ref >= model->n_tension || !On(work->tension_state[i])) return false;
  const double z_ref = model->tension_rows[ref].z;
  const double B = model->z0 - z_ref;
  // The side follows the sign of B: with z0 = 0 and z_ref = 300, B is -300 and rows with z <= 300
  // qualify. The solver has already switched off the tension of rows at or beyond z0, so the On
  // test keeps those out. The condition must select the same rows as Is_Linearised_Row in the
  // solver.
  return B >= 0.0 ? model->tension_rows[i].z >= z_ref : model->tension_rows[i].z <= z_ref;
}

void Print_Rows(FILE* file, const jointNMV_Model_Record* model, const jointNMV_Work_Record* work)
{
  if (work->options & NMV_NO_NM) {
    std::fprintf(file, " *** keine N/M-Ergebnisse ***\n");
  } else {
    // The loops run over the counts of the work record but also index the model, so the caller
    // must have compared the counts first.
    for (int i = 0; i < work->n_tension; ++i) {
      const jointNMV_Row_Record& r = model->tension_rows[i];
      if (On(work->tension_state[i]))
        std::fprintf(file, " Zug[%d]: Ft = %.4f, FtR = %.4f, z = %.4f, U = %.4f\n", i, work->Ft_row[i], r.FR, r.z,
                     work->Ut_row[i]);
      else
        std::fprintf(file, " Zug[%d]: FtR = %.4f, z = %.4f *** inaktiv ***\n", i, r.FR, r.z);
    }
    for (int j = 0; j < work->n_compression; ++j) {
      const jointNMV_Row_Record& r = model->compression_rows[j];
      if (On(work->compression_state[j]))
        std::fprintf(file, " Druck[%d]: Fc = %.4f, FcR = %.4f, z = %.4f, U = %.4f\n", j, work->Fc_row[j], r.FR, r.z,
                     work->Uc_row[j]);
      else
        std::fprintf(file, " Druck[%d]: FcR = %.4f, z = %.4f *** inaktiv ***\n", j, r.FR, r.z);
    }
  }
  if (work->options & NMV_NO_V) {
    std::fprintf(file, " *** keine V-Ergebnisse ***\n");
  } else {
    for (int i = 0; i < work->n_tension; ++i) {
      const jointNMV_Row_Record& r = model->tension_rows[i];
      // Shear has its own state: a row without tension may still carry shear. UNMV is the shear
      // utilisation alone unless the row interacts; then, with factors 0.7 for tension and 1.0 for
      // shear, Ut = 0.5 and Uv = 0.6 give 0.6 + 0.35 = 0.95.
      if (On(work->shear_state[i]))
        std::fprintf(file, " Schub[%d]: V = %.4f, FvR = %.4f, U = %.4f, UNMV = %.4f\n", i, work->V_row[i], r.FvR,
                     work->Uv_row[i], work->UNMV_row[i]);
      else
        std::fprintf(file, " Schub[%d]: FvR = %.4f *** inaktiv ***\n", i, r.FvR);
    }
  }
}

void Print_Groups(FILE* file, const jointNMV_Model_Record* model, const jointNMV_Work_Record* work)
{
  if (work->options & NMV_NO_NM) return;
  for (int g = 0; g < work->n_tension_groups; ++g) {
    const jointNMV_Group_Record& grp = model->tension_groups[g];
    // first and last are printed as the model holds them, while the solver clips them to the
    // existing rows. A group is also off when its resistance is not positive or when all its rows
    // are off.
    if (On(work->tension_group_state[g]))
      std::fprintf(file, " Zuggruppe[%d]: von %d bis %d: FtR = %.4f, U = %.4f\n", g, grp.first, grp.last, grp.FR,
                   work->Ut_group[g]);
    else
      std::fprintf(file, " Zuggruppe[%d]: von %d bis %d: FtR = %.4f *** inaktiv ***\n", g, grp.first, grp.last, grp.FR);
  }
  for (int g = 0; g < work->n_compression_groups; ++g) {
    const jointNMV_Group_Record& grp = model->compression_groups[g];
    if (On(work->compression_group_state[g]))
      std::fprintf(file, " Druckgruppe[%d]: von %d bis %d: FtR = %.4f, U = %.4f\n", g, grp.first, grp.last, grp.FR,
                   work->Uc_group[g]);
    else
      std::fprintf(file, " Druckgruppe[%d]: von %d bis %d: FtR = %.4f *** inaktiv ***\n", g, grp.first, grp.last,
                   grp.FR);
  }
}

void Print_Linearisation(FILE* file, const jointNMV_Model_Record* model, const jointNMV_Work_Record* work)
{
  // The solver keeps NMV_LINEAR only if lin_row is a valid row with active tension and at least
  // one other row is linearised. The unchecked indexing with ref below relies on that.
  if (!(work->options & NMV_LINEAR) || (work->options & NMV_NO_NM)) return;
  const int ref = model->lin_row;
  std::fprintf(file, " Linearisierung: von Zug[%d] nach z0 = %.4f\n", ref, model->z0);
  const double h0 = std::fabs(model->z0 - model->tension_rows[ref].z);
  const double k_ref = model->tension_rows[ref].Kini;
  const double Ft_ref = work->Ft_row[ref];
  for (int i = 0; i < work->n_tension; ++i) {
    if (!Is_Linearised(model, work, i)) continue;
    const double Ft = work->Ft_row[i];
    const double h = std::fabs(model->z0 - model->tension_rows[i].z);
    const double Kini = model->tension_rows[i].Kini;
    if (work->options & NMV_LINEAR_STIFF) {
      const double value = Ft * h0 * k_ref - Ft_ref * h * Kini;
      std::fprintf(file,
                   " Linear[%d]: Ft * h0 * K0,ini - Ft[%d] * h * Kini = %.4f * %.4f * %.4f - %.4f * %.4f * %.4f = "
                   "%.4f <= 0.0\n",
                   i, ref, Ft, h0, k_ref, Ft_ref, h, Kini, value);
    } else {
      // The straight line Ft / h <= Ft_ref / h0 multiplied out, so no division by a distance is
      // needed. With h0 = 200, h = 100 and Ft_ref = 50 the row may carry 25; Ft = 20 gives 4000 -
      // 5000 = -1000.
      const double value = Ft * h0 - Ft_ref * h;
      std::fprintf(file, " Linear[%d]: Ft * h0 - Ft[%d] * h = %.4f * %.4f - %.4f * %.4f = %.4f", i, ref, Ft, h0,
                   Ft_ref, h, value);
      // Completes the line begun above; the 1e-6 lets a row lying on the limit pass despite
      // rounding.
      std::fprintf(file, value <= 1e-6 ? " <= 0.0\n" : " > 0.0 *** Fehler !!! ***\n");
    }
  }
}

// Appends one label; false when it did not fit (it is then cut, the text stays terminated).
bool Append_Label(char* text, int capacity, const char* format, int a, int b = 0)
{
  // Each format begins with %s for the separator. Formats with a single number leave b unused,
  // which printf permits.
  char label[64];
  const char* separator = text[0] != '\0' ? " " : "";
  std::snprintf(label, sizeof label, format, separator, a, b);
  const size_t used = std::strlen(text);
  // The text must already be terminated within capacity, or this unsigned difference wraps. With
  // capacity 8 and "T0 -T1" in place, room is 1: of " C0" only the blank is appended and the
  // result is false.
  const size_t room = (size_t)capacity - 1 - used;
  const size_t length = std::strlen(label);
  std::strncat(text, label, room);
  return length <= room;
}

}  // namespace

void jointNMV_Print_Work(FILE* file, const char* title, const jointNMV_Model_Record* model,
                         const jointNMV_Work_Record* work)
{
  if (!file || !model || !work) return;
  if (title) std::fprintf(file, "\n %s\n", title);
  else std::fprintf(file, "\n");
  std::fprintf(file, " konstante Schnittgroessen: N0 = %.4f, M0 = %.4f, V0 = %.4f\n", model->N0, model->M0, model->V0);
  std::fprintf(file, " veraenderliche Schnittgroessen: dN = %.4f, dM = %.4f, dV = %.4f\n", model->dN, model->dM,
               model->dV);
  // After a failed solve only the loads and the error number are printed, as there are no results
  // to show.
  if (work->error != 0) {
    std::fprintf(file, "*** Fehler %d ***\n", work->error);
    return;
  }
  // U is the reciprocal of scale, so 1.25 gives 0.8; for a scale of 0 or below the solver stores
  // NMV_U_NO_CAPACITY instead.
  std::fprintf(file, " Ausnutzung: U = %.4f\n", work->U);
  std::fprintf(file, " Laststeigerungsfaktor: scale = %.4f\n", work->scale);
  std::fprintf(file, " Grenzschnittgroessen: N = %.4f, M = %.4f, V = %.4f, Vzug = %.4f, Vmax = %.4f, Vmin = %.4f\n",
               work->N, work->M, work->V, work->Vzug, work->Vmax, work->Vmin);
  std::fprintf(file, " Zugkraft: Ft = %.4f bei zt = %.4f\n", work->Ft, work->zt);
  std::fprintf(file, " Druckkraft: Fc = %.4f bei zc = %.4f\n", work->Fc, work->zc);
  std::fprintf(file, " Hebelarm: z = %.4f\n", work->z);
  // Residuals of the internal forces against constant part plus scale times variable part. %.4g
  // keeps tiny values visible that %.4f would show as zero.
  std::fprintf(file, " Gleichgewicht: N = %.4g, M = %.4g, V = %.4g\n", work->res_N, work->res_M, work->res_V);
  if (work->options & NMV_AXIS)
    std::fprintf(file, " neutrale Achse: z = %.4f, dir = %d%s\n", work->axis_z, work->dir,
                 (work->options & NMV_AXIS_AUTO) ? " (automatisch)" : "");
  if (work->n_tension != model->n_tension || work->n_compression != model->n_compression ||
      work->n_tension_groups != model->n_tension_groups || work->n_compression_groups != model->n_compression_groups)
    return;  // rows of another model: nothing row by row
  Print_Rows(file, model, work);
  Print_Groups(file, model, work);
  Print_Linearisation(file, model, work);
}

// Starts from an empty text, whereas jointNMV_Format_Governing appends to what is there. Returns 0
// only without a usable buffer; a null work record or a capacity of 1 yields an empty text and 1.
int jointNMV_Governing_Text(const jointNMV_Model_Record* model, const jointNMV_Work_Record* work, int base,
                            char* text, int capacity, double tolerance)
{
  if (!text || capacity < 1) return 0;
  text[0] = '\0';
  if (work && capacity > 1) return jointNMV_Format_Governing(model, work, base, text, capacity, tolerance);
  return 1;
}

// Appends labels in a fixed order: tension, compression, interaction, groups, linearisation. The
// text must be terminated on entry. The result is 1 on every path, also when a label was cut. base
// shifts the printed numbers, so base 1 names row 0 "T1".
int jointNMV_Format_Governing(const jointNMV_Model_Record* model, const jointNMV_Work_Record* work, int base,
                              char* text, int capacity, double tolerance)
{
  if (!work || !text || capacity < 1) return 1;
  const double tol = std::fmax(tolerance, 1e-6);
  // A tolerance of 0.01 labels rows from 0.99 upwards as governing and those up to 0.01 as without
  // force.
  const double limit = 1.0 - tol;
  const bool nm = !(work->options & NMV_NO_NM);
  if (nm) {
    for (int i = 0; i < work->n_tension; ++i) {
      if (!On(work->tension_state[i])) continue;
      if (work->Ut_row[i] >= limit && !Append_Label(text, capacity, "%sT%d", i + base)) return 1;
      if (work->Ut_row[i] <= tol && !Append_Label(text, capacity, "%s-T%d", i + base)) return 1;
    }
    for (int j = 0; j < work->n_compression; ++j) {
      if (!On(work->compression_state[j])) continue;
      if (work->Uc_row[j] >= limit && !Append_Label(text, capacity, "%sC%d", j + base)) return 1;
      if (work->Uc_row[j] <= tol && !Append_Label(text, capacity, "%s-C%d", j + base)) return 1;
    }
  }
  // Tests the combined utilisation UNMV, not shear alone, and gives no label to rows without
  // shear.
  if (!(work->options & NMV_NO_V))
    for (int i = 0; i < work->n_tension; ++i)
      if (On(work->shear_state[i]) && work->UNMV_row[i] >= limit && !Append_Label(text, capacity, "%sI%d", i + base))
        return 1;
  // Row labels need only the work record; groups and linearisation also need the model.
  if (!nm || !model) return 1;
  // Bounded by both counts, because this function does not require the records to match.
  for (int g = 0; g < work->n_tension_groups && g < model->n_tension_groups; ++g)
    if (On(work->tension_group_state[g]) && work->Ut_group[g] >= limit &&
        !Append_Label(text, capacity, "%sTG%d-%d", model->tension_groups[g].first + base,
                      model->tension_groups[g].last + base))
      return 1;
  for (int g = 0; g < work->n_compression_groups && g < model->n_compression_groups; ++g)
    if (On(work->compression_group_state[g]) && work->Uc_group[g] >= limit &&
        !Append_Label(text, capacity, "%sCG%d-%d", model->compression_groups[g].first + base,
                      model->compression_groups[g].last + base))
      return 1;
  if (!(work->options & NMV_LINEAR) || model->n_tension != work->n_tension) return 1;
  const int ref = model->lin_row;
  if (ref < 0 || ref >= model->n_tension) return 1;
  const double Ft_ref = work->Ft_row[ref];
  // Without force in the reference row the line is zero everywhere and the ratio below would
  // divide by zero.
  if (Ft_ref <= 0.0) return 1;
  const double h0 = std::fabs(model->z0 - model->tension_rows[ref].z);
  const double k_ref = model->tension_rows[ref].Kini;
  for (int i = 0; i < work->n_tension; ++i) {
    if (!Is_Linearised(model, work, i)) continue;
    const double h = std::fabs(model->z0 - model->tension_rows[i].z);
    if (h <= 0.0) continue;
    // Share of the line's value that the row uses: with h0 = 200, h = 100 and Ft_ref = 50, a force
    // of 24.9 gives 4980 / 5000 = 0.996, labelled at a tolerance of 0.01.
    double ratio = work->Ft_row[i] * h0 / (Ft_ref * h);
    if (work->options & NMV_LINEAR_STIFF) {
      const double Kini = model->tension_rows[i].Kini;
      // Here the line limits the deformation Ft / Kini, so a row twice as stiff as the reference
      // row may carry twice the force and its ratio halves. A stiffness of 0 gives ratio 0 and no
      // label.
      ratio = Kini != 0.0 ? ratio * k_ref / Kini : 0.0;
    }
    if (ratio >= limit && !Append_Label(text, capacity, "%sL%d", i + base)) return 1;
  }
  return 1;
}
