// M-N-V interaction: creation, reset and release of the model and work records. Each record is one
// block from the memory wrappers: the fixed part, then its arrays (doubles before ints).
#include "method/joint_nmv.h"

#include <cstring>

#include "base/zeb_mem.h"

namespace {

// Default of a row's stiffness, in the units the caller passes (kN/m for the joint resistance).
constexpr double NMV_DEFAULT_KINI = 100000.0;

// Negative counts act as zero. Without this, a count of -1 cast to size_t would become a huge
// number and wreck the block sizes computed from it.
int Count_Or_Zero(int n) { return n > 0 ? n : 0; }

// By the header's rule a resistance of 0 means no force, so a freshly reset row carries neither
// tension nor shear until the caller fills FR and FvR. Equal default stiffnesses make the rows
// weigh the same in the elastic axis.
void Reset_Row(jointNMV_Row_Record* row)
{
  row->FR = 0.0;
  row->FvR = 0.0;
  row->z = 0.0;
  row->Kini = NMV_DEFAULT_KINI;
  row->flags = 0;
}

// A reset group spans row 0 alone with FR 0, which by the header's rule switches that row off. The
// caller therefore has to fill in every group it counted when creating the model.
void Reset_Group(jointNMV_Group_Record* group)
{
  group->FR = 0.0;
  group->first = 0;
  group->last = 0;
  group->flags = 0;
}

}  // namespace

// Must agree with the layout in jointNMV_Place_Model: fixed part, all rows, all groups. Counts of
// 3, 2, 1 and 1 need the fixed part plus 5 row records and 2 group records.
size_t jointNMV_Model_Bytes(int n_tension, int n_compression, int n_tension_groups, int n_compression_groups)
{
  const size_t nt = (size_t)Count_Or_Zero(n_tension), nc = (size_t)Count_Or_Zero(n_compression);
  const size_t ntg = (size_t)Count_Or_Zero(n_tension_groups), ncg = (size_t)Count_Or_Zero(n_compression_groups);
  return sizeof(jointNMV_Model_Record) + (nt + nc) * sizeof(jointNMV_Row_Record) +
         (ntg + ncg) * sizeof(jointNMV_Group_Record);
}

jointNMV_Model_Record* jointNMV_Place_Model(void* block, int n_tension, int n_compression, int n_tension_groups,
                                            int n_compression_groups)
{
  // A failed allocation in jointNMV_Create_Model arrives here as null and is handed on as null.
  if (!block) return nullptr;
  const int nt = Count_Or_Zero(n_tension), nc = Count_Or_Zero(n_compression);
  const int ntg = Count_Or_Zero(n_tension_groups), ncg = Count_Or_Zero(n_compression_groups);
  std::memset(block, 0, jointNMV_Model_Bytes(nt, nc, ntg, ncg));
  auto* model = static_cast<jointNMV_Model_Record*>(block);
  model->n_tension = nt;
  model->n_compression = nc;
  model->n_tension_groups = ntg;
  model->n_compression_groups = ncg;
  // model + 1 is the first byte after the fixed part. Both record types contain doubles, so the
  // rows start suitably aligned if the block itself does.
  auto* rows = reinterpret_cast<jointNMV_Row_Record*>(model + 1);
  model->tension_rows = rows;
  model->compression_rows = rows + nt;
  // With 3 tension and 2 compression rows, the compression rows begin at rows[3] and the groups
  // where rows[5] would be.
  auto* groups = reinterpret_cast<jointNMV_Group_Record*>(rows + nt + nc);
  model->tension_groups = groups;
  model->compression_groups = groups + ntg;
  // Has to come after the counts and array pointers are set, because the reset loops run over
  // them.
  jointNMV_Reset_Model(model);
  return model;
}

jointNMV_Model_Record* jointNMV_Create_Model(int n_tension, int n_compression, int n_tension_groups,
                                             int n_compression_groups)
{
  const size_t size = jointNMV_Model_Bytes(n_tension, n_compression, n_tension_groups, n_compression_groups);
  return jointNMV_Place_Model(Malloc_ZEB_Mem(__FILE__, __LINE__, "jointNMV_Model", size), n_tension, n_compression,
                              n_tension_groups, n_compression_groups);
}

// Restores the defaults but keeps the counts and array pointers, so one model can be filled again
// for another case of the same size.
void jointNMV_Reset_Model(jointNMV_Model_Record* model)
{
  if (!model) return;
  model->options = 0;
  for (int i = 0; i < model->n_tension; ++i) Reset_Row(&model->tension_rows[i]);
  for (int j = 0; j < model->n_compression; ++j) Reset_Row(&model->compression_rows[j]);
  for (int g = 0; g < model->n_tension_groups; ++g) Reset_Group(&model->tension_groups[g]);
  for (int g = 0; g < model->n_compression_groups; ++g) Reset_Group(&model->compression_groups[g]);
  jointNMV_Clear_Loads(model);
  // 5/7 is the same double as 1/1.4: Ft/(1.4 Ft,Rd) of EN 1993-1-8 Table 3.4
  model->tension_factor = 5.0 / 7.0;
  // With these weights a bolt row at Ft = FtR uses 5/7 of the interaction and keeps 2/7 of its
  // shear resistance; a row without tension keeps all of it.
  model->shear_factor = 1.0;
  model->tolerance = 1e-6;
  model->lin_row = 0;
  model->z0 = 0.0;
  model->dir = 1;
  model->axis_z = 0.0;
}

// Leaves rows, groups and options alone, so the same model can take new loads without being
// rebuilt.
void jointNMV_Clear_Loads(jointNMV_Model_Record* model)
{
  if (!model) return;
  model->dN = model->dM = model->dV = 0.0;
  model->N0 = model->M0 = model->V0 = 0.0;
}

// The arrays lie in the same block as the fixed part, so this one release covers them too.
void jointNMV_Free_Model(jointNMV_Model_Record* model)
{
  Free_ZEB_Mem(__FILE__, __LINE__, "jointNMV_Model", model);
}

// Must agree with the pointer layout in jointNMV_Place_Work and the sweep in jointNMV_Reset_Work.
// Counts of 3, 2, 1 and 1 give 15 + 4 + 2 = 21 doubles and 9 + 2 + 2 = 13 ints, which is 220 bytes
// after the fixed part with 8-byte doubles and 4-byte ints.
size_t jointNMV_Work_Bytes(int n_tension, int n_compression, int n_tension_groups, int n_compression_groups)
{
  const size_t nt = (size_t)Count_Or_Zero(n_tension), nc = (size_t)Count_Or_Zero(n_compression);
  const size_t ntg = (size_t)Count_Or_Zero(n_tension_groups), ncg = (size_t)Count_Or_Zero(n_compression_groups);
  const size_t n_doubles = 5 * nt + 2 * nc + ntg + ncg;  // Ft V Ut Uv UNMV, Fc Uc, groups
  const size_t n_ints = 3 * nt + nc + ntg + ncg;         // tension shear interaction, compression, groups
  return sizeof(jointNMV_Work_Record) + n_doubles * sizeof(double) + n_ints * sizeof(int);
}

jointNMV_Work_Record* jointNMV_Place_Work(void* block, int n_tension, int n_compression, int n_tension_groups,
                                          int n_compression_groups)
{
  if (!block) return nullptr;
  const size_t nt = (size_t)Count_Or_Zero(n_tension), nc = (size_t)Count_Or_Zero(n_compression);
  const size_t ntg = (size_t)Count_Or_Zero(n_tension_groups), ncg = (size_t)Count_Or_Zero(n_compression_groups);
  std::memset(block, 0, jointNMV_Work_Bytes(n_tension, n_compression, n_tension_groups, n_compression_groups));
  auto* work = static_cast<jointNMV_Work_Record*>(block);
  // The clamped counts are stored, since jointNMV_Reset_Work computes the length of its sweep from
  // them.
  work->n_tension = (int)nt;
  work->n_compression = (int)nc;
  work->n_tension_groups = (int)ntg;
  work->n_compression_groups = (int)ncg;
  double* d = reinterpret_cast<double*>(work + 1);
  // Each array takes the current position and moves it on by its length. Ft_row has to stay first
  // because jointNMV_Reset_Work starts clearing there.
  work->Ft_row = d, d += nt;
  work->V_row = d, d += nt;
  work->Ut_row = d, d += nt;
  work->Uv_row = d, d += nt;
  work->UNMV_row = d, d += nt;
  work->Fc_row = d, d += nc;
  work->Uc_row = d, d += nc;
  work->Ut_group = d, d += ntg;
  work->Uc_group = d, d += ncg;
  // Ints can follow doubles without padding. In the reverse order, an odd number of ints could
  // leave the doubles misaligned.
  int* s = reinterpret_cast<int*>(d);
  work->tension_state = s, s += nt;
  work->shear_state = s, s += nt;
  work->interaction_state = s, s += nt;
  work->compression_state = s, s += nc;
  work->tension_group_state = s, s += ntg;
  work->compression_group_state = s;
  jointNMV_Reset_Work(work);
  return work;
}

jointNMV_Work_Record* jointNMV_Create_Work(int n_tension, int n_compression, int n_tension_groups,
                                           int n_compression_groups)
{
  const size_t size = jointNMV_Work_Bytes(n_tension, n_compression, n_tension_groups, n_compression_groups);
  return jointNMV_Place_Work(Malloc_ZEB_Mem(__FILE__, __LINE__, "jointNMV_Work", size), n_tension, n_compression,
                             n_tension_groups, n_compression_groups);
}

// Returns the record to its state before a solution while keeping its size and its arrays, so it
// can serve one solution after another.
void jointNMV_Reset_Work(jointNMV_Work_Record* work)
{
  if (!work) return;
  const int nt = work->n_tension, nc = work->n_compression;
  const int ntg = work->n_tension_groups, ncg = work->n_compression_groups;
  // the arrays follow the fixed part in one block: clear them in one sweep
  const size_t n_doubles = 5 * (size_t)nt + 2 * (size_t)nc + (size_t)ntg + (size_t)ncg;
  const size_t n_ints = 3 * (size_t)nt + (size_t)nc + (size_t)ntg + (size_t)ncg;
  // One call clears everything only because the arrays are contiguous from Ft_row on. A new array
  // needs its share added to these counts, to jointNMV_Work_Bytes and to the placement.
  std::memset(work->Ft_row, 0, n_doubles * sizeof(double) + n_ints * sizeof(int));
  // Whatever is not copied into this zeroed record is reset, including results and the error code
  // (0 is NMV_ERROR_NONE). A pointer added to the struct must be copied here as well, or it is
  // null after the first reset.
  jointNMV_Work_Record fixed{};
  fixed.n_tension = nt;
  fixed.n_compression = nc;
  fixed.n_tension_groups = ntg;
  fixed.n_compression_groups = ncg;
  // The active counts start at the full sizes. Shear and interaction have one entry per tension
  // row, hence nt for both.
  fixed.active_tension = nt;
  fixed.active_compression = nc;
  fixed.active_shear = nt;
  fixed.active_tension_groups = ntg;
  fixed.active_compression_groups = ncg;
  fixed.active_interaction = nt;
  fixed.dir = 1;
  fixed.Ft_row = work->Ft_row;
  fixed.Fc_row = work->Fc_row;
  fixed.V_row = work->V_row;
  fixed.Ut_row = work->Ut_row;
  fixed.Uc_row = work->Uc_row;
  fixed.Uv_row = work->Uv_row;
  fixed.Ut_group = work->Ut_group;
  fixed.Uc_group = work->Uc_group;
  fixed.UNMV_row = work->UNMV_row;
  fixed.tension_state = work->tension_state;
  fixed.compression_state = work->compression_state;
  fixed.shear_state = work->shear_state;
  fixed.tension_group_state = work->tension_group_state;
  fixed.compression_group_state = work->compression_group_state;
  fixed.interaction_state = work->interaction_state;
  *work = fixed;
}

void jointNMV_Free_Work(jointNMV_Work_Record* work)
{
  Free_ZEB_Mem(__FILE__, __LINE__, "jointNMV_Work", work);
}
