// Weld-group record: defaults, the check of a weld group as a line cross-section (driver of the
// three stages), the available weld lengths per position of a profile shape, and the proof of a
// single weld of the group as a weld connection.
#include "proof/weld_group.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/oli.h"
#include "fastener/weld_conn.h"
#include "material/gamma_m.h"
#include "material/plate.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "proof/weld_group_internal.h"

namespace {

// Available length and standard label of every weld position of a shape (-1: no such position).
struct Position_Table {
  double length[WELD_GROUP_POSITIONS];
  int label[WELD_GROUP_POSITIONS];
  // Highest slot in use plus one, not the number of positions. Shape 3 fills six slots but reports
  // 10, because slot 9 is the last; -1 marks a shape without a table.
  int slots;
};

void Set(Position_Table* t, int k, double length, int label)
{
  t->length[k] = length;
  t->label[k] = label;
}

Position_Table Make_Position_Table(const Profile_Record& p)
{
  Position_Table t;
  std::fill(t.length, t.length + WELD_GROUP_POSITIONS, 0.0);
  std::fill(t.label, t.label + WELD_GROUP_POSITIONS, -1);
  t.slots = -1;
  double c_o = 0.0, c_u = 0.0, r2 = 0.0;
  Get_Profile_Corner_Sizes(&p, &c_o, &c_u, &r2);
  const double h = p.H, tw = p.T_W, bo = p.B_FO, tfo = p.T_FO, bu = p.B_FU, tfu = p.T_FU, dw = p.D_W;
  const double cfo = p.C_FO, cfu = p.C_FU;
  switch (p.Shape_Type) {
    case 1:
      Set(&t, 0, tw, 1), Set(&t, 1, h, 2), Set(&t, 2, h, 3), Set(&t, 3, tw, 4);
      t.slots = 4;
      break;
    case 2: case 9:
      // A round section has one continuous weld along its circumference: a diameter of 100 mm
      // gives 314.2 mm.
      Set(&t, 0, M_PI * h, 1);
      t.slots = 1;
      break;
    case 3:
      Set(&t, 0, bo, 4), Set(&t, 1, cfo - r2, 3), Set(&t, 2, h, 1), Set(&t, 6, dw - r2, 2);
      Set(&t, 8, tfo - r2, 5), Set(&t, 9, tw - r2, 6);
      t.slots = 10;
      break;
    case 4: case 5: case 7: case 10: case 13:
      // The inner flange and the flange tip lengths are shortened by r2, the corner size that
      // Get_Profile_Corner_Sizes delivers; the web lengths use the straight part D_W.
      Set(&t, 0, bo, 1), Set(&t, 1, cfo - r2, 2), Set(&t, 5, cfo - r2, 3), Set(&t, 2, dw, 4), Set(&t, 6, dw, 5);
      Set(&t, 4, cfu - r2, 6), Set(&t, 7, cfu - r2, 7), Set(&t, 3, bu, 8), Set(&t, 8, tfo - r2, 9);
      Set(&t, 10, tfo - r2, 10), Set(&t, 9, tfu - r2, 11), Set(&t, 11, tfu - r2, 12);
      t.slots = 12;
      break;
    case 6: case 12:
      Set(&t, 0, bo, 1), Set(&t, 1, cfo - r2, 2), Set(&t, 2, h, 3), Set(&t, 6, dw, 4), Set(&t, 4, cfo - r2, 5);
      Set(&t, 3, bo, 6), Set(&t, 8, tfo - r2, 7), Set(&t, 9, tfo - r2, 8);
      t.slots = 10;
      break;
    case 8:
      // The corners are left out at both ends of each side: a width of 200 mm with c_o = 15 mm
      // leaves 170 mm.
      Set(&t, 0, bo - 2.0 * c_o, 1), Set(&t, 1, h - 2.0 * c_o, 2), Set(&t, 2, h - 2.0 * c_o, 3);
      Set(&t, 3, bo - 2.0 * c_o, 4);
      t.slots = 4;
      break;
    case 11: case 15:
      Set(&t, 0, bo, 1), Set(&t, 1, cfo - r2, 2), Set(&t, 5, cfo - r2, 3), Set(&t, 2, dw, 4), Set(&t, 6, dw, 5);
      Set(&t, 8, tfo - r2, 6), Set(&t, 10, tfo - r2, 7), Set(&t, 9, tw, 8);
      t.slots = 11;
      break;
    case 14: {
      // Each flange length reaches from the tip to the far side of the web: 80 mm of flange and an
      // 8 mm web give 44 mm.
      const double b_z = (bo + tw) / 2.0, web = h - tfo - c_o;
      Set(&t, 0, b_z, 1), Set(&t, 1, cfo - r2, 2), Set(&t, 2, web, 3), Set(&t, 6, web, 4), Set(&t, 4, cfo - r2, 5);
      Set(&t, 3, b_z, 6), Set(&t, 8, tfo - r2, 7), Set(&t, 9, tfo - r2, 8);
      t.slots = 10;
      break;
    }
    default:
      break;
  }
  return t;
}

}  // namespace

int Init_Weld_Group(Weld_Group_Record* group)
{
  if (!group) return 0;
  // Clears the whole record first, so the profile and plate defaults must be set after it. The
  // cleared U_w is also the start value for the maximum kept in Calc_Weld_Group_Conn.
  std::memset(group, 0, sizeof *group);
  Init_Profile(&group->profile);
  Init_Plate(&group->plate);
  group->weld_angle = 90.0;
  return 0;
}

// Runs the stages in a fixed order, each working on what the previous one left in the shared work
// record, and stops at the first non-zero code, which is returned. The closing of the list
// paragraph follows the proof stage alone.
int Check_Weld_Group(Weld_Group_Record* group, FILE* list, int level, int print_limits, int sketch, int detail)
{
  if (!group) return 1;
  // value-initialised: the layout relies on a zero table, zero sums and cleared flags
  Weld_Group_Work w{};
  w.g = group;
  w.list = list;
  w.level = level;
  w.print_limits = print_limits;
  w.sketch = sketch;
  w.detail = detail;
  // Must be saved before the first stage runs, because the restoring step at the end reads it from
  // the work record.
  w.full_pen_butt_on_entry = group->full_pen_butt;
  int result = Lay_Weld_Lines(&w);
  if (!result) result = Calc_Line_Cross_Section(&w);
  if (!result) {
    result = Prove_Weld_Group(&w);
    if (list) {
      if (level >= 1) Add_OLI_Para_Space(0.3);
      End_OLI_Paragraph(list);
    }
  }
  // Every return gives the caller's record its entry value back.
  group->full_pen_butt = w.full_pen_butt_on_entry;
  return result;
}

// Fills a complete sample input. The profile is read and checked before its weld positions are
// asked for, since these are derived from its dimensions; the return value is that of the plate
// check.
int Init_Weld_Group_Example(Weld_Group_Record* group)
{
  if (!group) return 1;
  Init_Weld_Group(group);
  double gamma[9] = {};
  Get_Gamma_M_Array(0, gamma);
  group->gamma_M2 = gamma[2];
  group->line_mode = 1;
  group->directional_method = 1;
  Profile_Library_Handle handle;
  Init_Profile_Library(&handle);
  Find_Profile_By_Name(&handle, "HE400A");
  group->profile.Kind = 1;
  group->profile.Shape_Type = 5;
  Read_Profile_From_Library(&handle, &group->profile);
  group->profile.Material.Grade_Index = 0;
  Check_Profile(&group->profile, nullptr, 0, "");
  group->plate.Material.Grade_Index = 0;
  group->plate.T = 24.0;
  const int result = Check_Plate(&group->plate, nullptr, 0, 65, "");
  // The lines are visited by their labels: the example takes the standard labels of its shape.
  double lengths[WELD_GROUP_POSITIONS];
  Get_Profile_Weld_Positions(&group->profile, lengths, group->weld_no);
  group->end_craters = 0;
  group->all_round = 1;
  // The index is the position slot, not the label. Slots not set here keep a throat of 0 from the
  // initialisation.
  for (int k : {0, 1, 3, 4}) group->a[k] = 10.0;
  group->a[2] = 5.0;
  // Forces are in N and moments in N mm, so M_y_Ed stands for 225 kNm.
  group->N_Ed = -1190000.0;
  group->M_y_Ed = 225000000.0;
  group->M_z_Ed = -26000000.0;
  group->V_y_Ed = -180000.0;
  group->V_z_Ed = 370000.0;
  return result;
}

// The argument value changes its meaning with the method: the weld length in the directional
// method, otherwise the weld stress already computed. Callers have to pass the one that fits
// directional_method.
int Calc_Weld_Group_Conn(Weld_Group_Record* group, double a, double t1, double value, const Material_Record* material,
                         FILE* list, int level)
{
  if (!group) return 0;
  Weld_Conn_Record c;
  Init_Weld_Conn(&c);
  Gamma_M_Record gamma;
  Init_Gamma_M(&gamma);
  gamma.Gamma_M2 = group->gamma_M2;
  // Points to a local record, so the connection record must not outlive this call.
  c.Gamma_M = &gamma;
  c.Weld.Type = group->weld_type;
  c.Weld.Full_Penetration = group->full_penetration;
  c.Weld.Angle = group->weld_angle;
  c.Weld.A = a;
  c.Weld.Full_Length = !group->end_craters;
  if (material) Copy_Material(material, &c.Plate_1.Material);
  c.Plate_1.T = t1;
  Copy_Plate(&group->plate, &c.Plate_2);
  // One weld, proved.
  c.Side = 1;
  c.Proofs = 1;
  if (group->directional_method) {
    // The connection takes forces in N and moments in N·m.
    c.N = group->N_Ed;
    // From N mm to N·m: 225000000 becomes 225000.
    c.M_Perp = group->M_y_Ed * 0.001;
    c.V_Par = group->V_z_Ed;
    c.V_Perp = group->V_y_Ed;
    c.Weld.L_w = value;
    c.Options = WC_OPT_DIRECTIONAL;
  } else {
    c.Sigma_w_Ed = value;
    c.Options = 0;
    c.Load_Kind = 2;
  }
  const int err = Calc_Weld_Conn(&c, list, level, 0, "");
  // Keeps the largest utilisation over successive welds, so a new run needs U_w reset beforehand.
  // The merge happens even if the calculation reported an error.
  if (c.U_Max > group->U_w) group->U_w = c.U_Max;
  return err ? 1 : 0;
}

// Returns 0 for a missing profile or length array and -1 for a shape without a table, in both
// cases without touching the arrays. Labels are optional, and a slot without a position gets label
// 0.
int Get_Profile_Weld_Positions(const Profile_Record* profile, double* lengths, int* labels)
{
  if (!profile || !lengths) return 0;
  const Position_Table t = Make_Position_Table(*profile);
  if (t.slots < 0) return -1;
  for (int k = 0; k < WELD_GROUP_POSITIONS; ++k) {
    lengths[k] = t.length[k];
    if (labels) labels[k] = std::max(t.label[k], 0);
  }
  return t.slots;
}

// Shortens lengths that exceed what the shape offers and leaves shorter ones alone: 320 mm becomes
// 300 mm where 300 mm are available. Types 0, 2 and 9 are returned without limiting, and a type
// above 15 yields 0.
int Limit_Profile_Weld_Lengths(const Profile_Record* profile, double* lengths)
{
  if (!profile || !lengths) return 0;
  const int type = profile->Shape_Type;
  if (type > 15) return 0;
  if (type == 0 || type == 2 || type == 9) return type;
  const Position_Table t = Make_Position_Table(*profile);
  for (int k = 0; k < WELD_GROUP_POSITIONS; ++k)
    if (t.label[k] > 0 && lengths[k] > t.length[k]) lengths[k] = t.length[k];
  return type;
}
