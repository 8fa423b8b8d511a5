// Thin-walled engine: entry of the section computation. Checks the model, keeps the values
// that the caller declared given, and runs the extended computation (real outlines) or the
// classic one (centre lines).
#include <cmath>

#include "thinwall/dwqb_internal.h"

DWQB_Given_Values DWQB_Given;

static void Save_Given_Values() {
  const double* r = DWQB_Result();
  DWQB_Given_Values& g = DWQB_Given;
  g.A = r[DWQB_A];
  g.Y_S = r[DWQB_Y_S];
  g.Z_S = r[DWQB_Z_S];
  g.Alpha = r[DWQB_ALPHA];
  g.I_U = r[DWQB_I_U];
  g.I_V = r[DWQB_I_V];
  g.W[0] = r[DWQB_W_U_VMAX];
  g.W[1] = r[DWQB_W_U_VMIN];
  g.W[2] = r[DWQB_W_V_UMAX];
  g.W[3] = r[DWQB_W_V_UMIN];
  g.I_T = r[DWQB_I_T];
  g.I_W = r[DWQB_I_W];
  g.I_W_S = r[DWQB_I_W_S];
  g.Y_M = r[DWQB_Y_M];
  g.Z_M = r[DWQB_Z_M];
  g.R_W = r[DWQB_R_W];
  g.I_WZ = r[DWQB_I_WZ];
  g.I_WY = r[DWQB_I_WY];
  g.W_Pl_Y = r[DWQB_W_PL_Y];
  g.W_Pl_Z = r[DWQB_W_PL_Z];
}

static bool Are_DWQB_Line_Lengths(const DWQB_Line_Record* l) {
  return Are_DWQB_Lengths({l->Node_A->Y, l->Node_A->Z, l->Node_B->Y, l->Node_B->Z, l->T_A, l->T_B, l->Geometry.Rise,
                           l->R_A_Left, l->R_A_Right, l->R_B_Left, l->R_B_Right}) &&
         std::isfinite(l->Rot_A) && std::isfinite(l->Rot_B);
}

int Check_DWQB_Lengths() {
  for (const DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
    if (l->Node_A && l->Node_B && !Are_DWQB_Line_Lengths(l)) return DWQB_NOT_FINITE;
  return DWQB_OK;
}

// Checks every line: a line of zero length or of no thickness cannot be computed.
static int Check_DWQB_Lines() {
  int lines = 0, nodes = 0;
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) ++nodes;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) ++lines;
  if (nodes == 0 || lines == 0) return DWQB_NO_NODES_OR_LINES;
  // The compact tables and the links at a node hold 100 entries: a larger model would be
  // computed on truncated tables and handed to the callers without notice.
  if (nodes > DWQB_TABLE_SIZE || lines > DWQB_TABLE_SIZE) return DWQB_TOO_LARGE;
  if (Check_DWQB_Lengths() != DWQB_OK) return DWQB_NOT_FINITE;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    const double dy = l->Node_B->Y - l->Node_A->Y, dz = l->Node_B->Z - l->Node_A->Z;
    const double l2 = dy * dy + dz * dz;
    if (l2 == 0.0) return DWQB_ZERO_LENGTH;
    if (l->T <= 0.0) return DWQB_ZERO_THICKNESS;
    l->L = std::sqrt(l2);
  }
  return DWQB_OK;
}

int Calc_DWQB_Section() {
  const int options = DWQB_Exchange.Options;
  DWQB_Model.Options = options;
  DWQB_Model.Plate_Inertia = DWQB_Plate_Inertia || (options & DWQB_OPT_PLATE_INERTIA);
  const bool extended = DWQB_Enabled || (options & DWQB_OPT_EXTENDED);
  Save_Given_Values();
  if (DWQB_Model.State != DWQB_OK) return DWQB_Model.State;
  DWQB_Model.Root = nullptr;
  DWQB_Model.All_Lines = nullptr;
  DWQB_Model.Extended = 0;
  const int state = Check_DWQB_Lines();
  if (state != DWQB_OK) {
    DWQB_Model.State = state;
    return state;
  }
  if (extended) {
    DWQB_Model.Extended = 1;
    return Calc_DWQB_Extended();
  }
  return Calc_DWQB_Classic();
}
