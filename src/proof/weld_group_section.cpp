// Second stage of a weld-group check: the line list, the design forces, the section values of
// the line cross-section about its own centroid, the distribution of the forces over the lines
// by their stiffness, and the conventional shear split (V_y over horizontal, V_z over vertical welds).
#include <algorithm>
#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/basic_tools.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "graphics/gr_text.h"
#include "graphics/plot_palette.h"
#include "listlayout/oli_layout.h"
#include "material/profile.h"
#include "sketch/profile_sketch.h"
#include "material/profile_check.h"
#include "proof/weld_group_internal.h"

namespace {

// One line of the line list: throat and length, or the reference to the mirror position.
void Print_Line_Entry(const Weld_Group_Work& w, int k, const char* format)
{
  const Weld_Line& L = w.table.lines[k];
  Printf_OLI(w.list, format, OLI_Line_Prefix, w.name, w.g->weld_no[k]);
  const int mirror = Get_Weld_Mirror_Position(w, k);
  if (mirror >= 0) {
    Printf_OLI(w.list, OLI_TAB "siehe %s %d", w.name, w.g->weld_no[mirror]);
  } else {
    Printf_OLI(w.list, OLI_TAB "a" OLI_SUB "w" OLI_RST " = %.1lf mm", L.a_w);
    Printf_OLI(w.list, OLI_TAB "l" OLI_SUB "w" OLI_RST " = %.1lf mm", L.l_w);
  }
  Printf_OLI(w.list, "\n");
}

// Lines in label order 1 to 12; the ring of tubes and round bars by position (beside the sketch
// every position, in the list alone those with a label).
void Print_Line_Entries(const Weld_Group_Work& w, const char* format, bool labelled_only)
{
  // Lay_Ring fills position 0 and no other, so the positions can be walked directly instead of
  // searching for labels.
  if (Is_Round_Shape(w.g->profile.Shape_Type)) {
    for (int k = 0; k < WELD_GROUP_POSITIONS; ++k)
      if ((!labelled_only || w.g->weld_no[k] >= 1) && Is_Point_Used(w.table.lines[k].points[0]))
        Print_Line_Entry(w, k, format);
    return;
  }
  for (int label = 1; label <= 12; ++label) {
    // A label that no position carries gives -1, and a position whose weld was left out still has
    // its points marked unused; both are skipped here without a message.
    const int k = Find_Weld_Position_Of_Label(w, label);
    if (k >= 0 && Is_Point_Used(w.table.lines[k].points[0])) Print_Line_Entry(w, k, format);
  }
}

// Extent of the calculation cross-section drawing (mm); 0 for shapes it does not draw.
void Get_Section_Drawing_Size(const Profile_Record& p, double* W, double* H)
{
  *W = *H = 0.0;
  switch (p.Shape_Type) {
    case 4: case 5: case 7: case 10: case 13: *H = p.H; *W = std::max(p.B_FO, p.B_FU); break;
    // The angle is drawn turned by a quarter, so its height becomes the drawing's width and its
    // flange width the drawing's height.
    case 3: *H = p.B_FO; *W = p.H; break;
    case 1: *H = p.H; *W = p.T_W; break;
    case 6: case 8: case 11: case 12: case 14: case 15: *H = p.H; *W = p.B_FO; break;
    case 2: case 9: *H = *W = p.H; break;
    default: break;
  }
}

// Drawing coordinates of an end point: x = x0 - y', ordinate z' (downward); angles are turned first.
void Get_Point_Drawing_Position(const Profile_Record& p, const Weld_Line_Point& q, double* x, double* z)
{
  double y = q.y, zz = q.z, x0 = 0.0;
  switch (p.Shape_Type) {
    case 1: x0 = p.T_W / 2; break;
    case 3: {
      x0 = -p.Z_S;
      // This must be taken before zz is overwritten. Z_S cancels, leaving x = H - z', and since
      // To_Y gave y = -(u + Y_S), the new ordinate is B_FO - u. With H = 100 and B_FO = 60, the
      // corner at u = 0, z' = 100 lands at (0, 60).
      const double y_turned = zz - p.Z_S - p.H;
      zz = p.B_FO + p.Y_S + y;
      y = y_turned;
      break;
    }
    // For channels y is -(u + Y_S), so -Y_S - y gives back u, the distance from the reference
    // edge.
    case 6: case 12: x0 = -p.Y_S; break;
    case 4: case 5: case 7: case 10: case 13: case 8: case 11: case 14: case 15: x0 = p.B_FO / 2; break;
    case 2: case 9: x0 = p.H / 2; break;
    default: break;
  }
  *x = x0 - y;
  *z = zz;
}

// The weld lines over the profile sketch: label numbers, end points with their indices, and the
// lines (for tubes and round bars the ring) in the weld colour.
void Draw_Weld_Lines_Overlay(const Weld_Group_Work& w, double s, double W, double H)
{
  const Profile_Record& p = w.g->profile;
  const bool round = Is_Round_Shape(p.Shape_Type);
  const int point_slot = w.weld.Type != WELD_FILLET ? 13 : 6;
  for (int k = 0; k < WELD_GROUP_POSITIONS; ++k) {
    const Weld_Line& L = w.table.lines[k];
    // The ring's points lie where M and V put them: under shear alone only points 2 and 3.
    double x0 = 0.0, z0 = 0.0;
    if (Is_Point_Used(L.points[0])) Get_Point_Drawing_Position(p, L.points[0], &x0, &z0);
    if (!round && w.g->weld_no[k] >= 1 && Is_Point_Used(L.points[0])) {
      double lx = x0, lz = z0;
      // The label goes to the middle of the line when both ends are known, otherwise to its first
      // point.
      if (Is_Point_Used(L.points[1])) {
        double x1, z1;
        Get_Point_Drawing_Position(p, L.points[1], &x1, &z1);
        lx = (x0 + x1) / 2, lz = (z0 + z1) / 2;
      }
      // Away from the middle of the section.
      Set_GR_Palette_Colour(4);
      Draw_GR_Text_Printf(lx, lz, lx < W / 2 ? 0 : 2, lz < H / 2 ? 3 : 1, "%d", w.g->weld_no[k]);
    }
    double prev_x = x0, prev_z = z0;
    for (int j = 0; j < WELD_LINE_POINTS; ++j) {
      if (!Is_Point_Used(L.points[j])) continue;
      double x, z;
      Get_Point_Drawing_Position(p, L.points[j], &x, &z);
      Set_GR_Palette_Colour(point_slot);
      Draw_GR_Disc(x, z, 0.1 * s);
      Draw_GR_Arc(x, z, 0.1 * s, 0, 360);
      const double off = 0.05 * s + 0.05 * s;
      Draw_GR_Text_Printf(x < W / 2 ? x - off : x + off, z, x < W / 2 ? 0 : 2, 4, "%d", j);
      if (round) {
        // The circle is drawn from inside the point loop so that it also appears when only points
        // 2 and 3 are in use; repeated passes draw the same circle again.
        Draw_GR_Circle_Styled(p.H / 2, p.H / 2, p.H / 2, -1, 0, 2, point_slot);
      } else if (j % 2 == 1 && Is_Point_Used(L.points[j - 1])) {
        // Points are joined in pairs, 0 with 1 and 2 with 3, never 1 with 2. The line code is the
        // truncated product held between 2 and 5: 3.7 gives 3, while 0.8 gives 2 and 9 gives 5.
        const int code = std::clamp(static_cast<int>(std::trunc(s * L.a_w)), 2, 5);
        Draw_GR_Line_Styled(prev_x, prev_z, x, z, point_slot, code);
      }
      prev_x = x, prev_z = z;
    }
  }
}

// The calculation cross-section: the profile sketch with the weld lines over it and the line
// list beside it (below it when the sketch is too wide).
void Print_Calculation_Section(const Weld_Group_Work& w)
{
  End_OLI_Paragraph(w.list);
  OLI_reserveSpaceCM(w.list, 6.0);
  Printf_OLI(w.list, "%s" OLI_HEAD "Berechnungsquerschnitt:\n", OLI_Line_Prefix);
  double W, H;
  Get_Section_Drawing_Size(w.g->profile, &W, &H);
  Init_Plot_Palette();
  End_OLI_Paragraph(w.list);
  // The height is remembered before the sketch so that the overlay, and a list standing beside it,
  // can start again from the same place.
  OLI_storeYPosition(w.list, 1);
  Sketch_Options_Record o;
  Clear_Sketch_Options(&o);
  o.profile = &w.g->profile;
  o.fill_slot = 5;
  o.line_code = 1;
  o.outline_slot = 0;
  const double s = Draw_Sketch_Profile_Section(&o, w.list, 0, 1, 0);
  // The scale is a divisor for the window and the tab position below, so a vanishing one has to
  // end the drawing here.
  if (s <= 0.001) return;
  OLI_restoreYPosition(w.list, 1);
  // The margin is proportional to the scale, so it has the same width on paper for a small and a
  // large profile.
  const double m = 0.4 * s;
  Open_GR_Window(w.list, -m, H + m, W + m, -m, 1.0 / s, 1.0 / s, 0.0, nullptr);
  Set_GR_Colour_Mode(1);
  Begin_GR_Element();
  Set_GR_Fill_Pattern(64);
  Fprintf_If_Open(GR_Stream, " 7 %d\n", 10);
  Draw_Weld_Lines_Overlay(w, s, W, H);
  End_GR_Element();
  Fprintf_If_Open(GR_Stream, " -1\n");
  // W / s is the drawn width. A section 200 wide at s = 20 gives 10 + 1.2 = 11.2 and the list
  // stands beside it; one 300 wide gives 16.2, so the list goes below and its tabs start at 0.4.
  double d = W / s + 1.2;
  const bool beside = d < 13.0;
  if (beside) {
    OLI_restoreYPosition(w.list, 1);
  } else {
    OLI_setYPositionCM(w.list, 1, -0.7);
    d = 0.4;
  }
  const double tabs[] = {d, d + 1.5, d + 4.0};
  Set_OLI_Para_Tabs(1, nullptr, tabs, 3);
  const bool i_all_round = Is_Profile_Type_In_Group(4, w.g->profile.Shape_Type) && w.g->all_round;
  OLI_setYPositionCM(w.list, 1, i_all_round ? 0.2 : 0.5);
  Print_Line_Entries(w, "%s" OLI_TAB "%s %d: ", false);
  End_OLI_Paragraph(w.list);
  if (beside) {
    OLI_setYPositionCM(w.list, 4, 0);
    OLI_setYPositionCM(w.list, 1, -0.5);
  } else {
    OLI_setYPositionCM(w.list, 1, 0.2);
  }
}

// The sketch brings its own line list, so the plain list is printed only without it. Both need an
// open list and a level of at least 1.
void Print_Line_List(const Weld_Group_Work& w)
{
  if (!w.list || w.level < 1) return;
  if (w.sketch) {
    Print_Calculation_Section(w);
    return;
  }
  const double tabs[] = {1.5, 4.0};
  Set_OLI_Para_Tabs(1, nullptr, tabs, 2);
  Printf_OLI(w.list, w.g->line_mode < 0 ? "%s" OLI_HEAD "Querschnittslinien:\n" : "%s" OLI_HEAD "Schweißnähte:\n",
             OLI_Line_Prefix);
  if (w.level != 1) Add_OLI_Para_Indent(0.3);
  Print_Line_Entries(w, "%s%s %d: ", true);
  if (w.level != 1) Add_OLI_Para_Indent(-0.3);
  Add_OLI_Para_Space(0.3);
}

// Prints the given torsion moment from M_x_given, because M_x may already have been cleared as not
// resistible. The decision on W_w_t must therefore be made before this is called.
void Print_Forces(const Weld_Group_Work& w)
{
  if (!w.list || w.level < 1) return;
  FILE* list = w.list;
  Printf_OLI(list, "%s" OLI_HEAD "Bemessungsgrößen bezogen auf den Schwerpunkt des Profils:\n", OLI_Line_Prefix);
  if (w.level != 1) Add_OLI_Para_Indent(0.3);
  Printf_OLI(list, "%s", OLI_Line_Prefix);
  const struct {
    double v;
    const char* format;
  } items[] = {
      {w.N, "N" OLI_SUB "Ed" OLI_RST " = %.2lf kN"},        {w.M_y, "M" OLI_SUB "y,Ed" OLI_RST " = %.2lf kNm"},
      {w.V_z, "V" OLI_SUB "z,Ed" OLI_RST " = %.2lf kN"},    {w.M_z, "M" OLI_SUB "z,Ed" OLI_RST " = %.2lf kNm"},
      {w.V_y, "V" OLI_SUB "y,Ed" OLI_RST " = %.2lf kN"},    {w.M_x_given, "M" OLI_SUB "x,Ed" OLI_RST " = %.2lf kNm"},
  };
  bool first = true;
  for (const auto& item : items) {
    // Zero forces are left out, and the separator is written before each later item, so no comma
    // trails whichever forces are present.
    if (!Nonzero(item.v)) continue;
    if (!first) Printf_OLI(list, ",  ");
    Printf_OLI(list, item.format, item.v);
    first = false;
  }
  Printf_OLI(list, "\n");
  if (Nonzero(w.M_x_given)) {
    // M_x_given is nonzero here, so a zero modulus means that the section offers no torsion
    // resistance and M_x has been dropped. The second message belongs to a modulus formed although
    // the weld does not run all round.
    if (w.sums.W_w_t <= WG_EPS)
      Printf_OLI(list,
                 "%sDas Torsionsmoment kann von diesem Profil nicht aufgenommen werden  " SYM_ARROW "  %sM" OLI_SUB "x,Ed" OLI_RST
                 " wird ignoriert !!%s\n",
                 OLI_Line_Prefix, Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
    else if (!w.g->all_round)
      Printf_OLI(list,
                 "%sDas Torsionswiderstandsmoments W" OLI_SUB "t,w" OLI_RST " wird für ein geschlossenes Hohlprofil ermittelt %s\n",
                 OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
  }
  if (w.level != 1) Add_OLI_Para_Indent(-0.3);
}

// Suppresses tiny offsets left by rounding, which could otherwise appear as "-0.0" in the list.
double Print_Centroid(double v) { return std::fabs(v) <= 0.01 ? 0.0 : v; }

// Decides whether the list must say that the root radii were left out. Flats and round shapes have
// none to mention. For shape 8 the layout shortens the faces by the corner size, so the remark
// holds only when that size is zero.
bool Shows_Fillet_Remark(const Weld_Group_Work& w)
{
  const Profile_Record& p = w.g->profile;
  const int type = p.Shape_Type;
  if (!w.g->all_round || !p.Rolled || p.R <= 0.1 || type == 1 || Is_Round_Shape(type)) return false;
  if (type == 8) {
    double upper = 0.0, lower = 0.0, second = 0.0;
    Get_Profile_Corner_Sizes(&p, &upper, &lower, &second);
    return upper <= 0.001;
  }
  return true;
}

// Converts the stored mm values for print: areas by 0.01 to cm², moments of inertia by 1e-4 to
// cm⁴, the torsion modulus by 0.001 to cm³. An area of 2500 mm² appears as 25.00 cm².
// Form_Section_Values must have run before.
void Print_Section_Values(const Weld_Group_Work& w)
{
  if (!w.list || w.level < 1) return;
  FILE* list = w.list;
  const Line_Section_Sums& s = w.sums;
  if (w.level >= 2) Add_OLI_Para_Space(0.3);
  Printf_OLI(list, "%s" OLI_HEAD "Querschnittswerte bezogen auf den Schwerpunkt des Linienquerschnitts:\n", OLI_Line_Prefix);
  if (w.level >= 2) Add_OLI_Para_Indent(0.3);
  if (Shows_Fillet_Remark(w))
    Printf_OLI(list, "%sBei umlaufender Schweißnaht werden die Ausrundungen nicht berücksichtigt.\n", OLI_Line_Prefix);
  if (s.A_w > WG_EPS) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, SYM_SUM "A" OLI_SUB "w" OLI_RST " = %.2lf cm²,  ", s.A_w * 0.01);
    // The directional areas are shown only in shear_mode 0, where the conventional split relies on
    // them.
    if (w.g->shear_mode == 0) {
      if (Nonzero(s.A_w_y)) Printf_OLI(list, "A" OLI_SUB "w,y" OLI_RST " = %.2lf cm²,  ", s.A_w_y * 0.01);
      if (Nonzero(s.A_w_z)) Printf_OLI(list, "A" OLI_SUB "w,z" OLI_RST " = %.2lf cm²,  ", s.A_w_z * 0.01);
    }
    Printf_OLI(list, SYM_SUM "l" OLI_SUB "w" OLI_RST " = %.1lf cm\n", w.sum_l * 0.1);
  }
  if (Nonzero(w.I_w_y) || Nonzero(w.I_w_z) || Nonzero(s.W_w_t)) {
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    if (Nonzero(w.I_w_y)) Printf_OLI(list, "I" OLI_SUB "w,y" OLI_RST " = %.2lf cm" OLI_SUP "4" OLI_RST ",  ", w.I_w_y * 1e-4);
    if (Nonzero(w.I_w_z)) Printf_OLI(list, "I" OLI_SUB "w,z" OLI_RST " = %.2lf cm" OLI_SUP "4" OLI_RST ",  ", w.I_w_z * 1e-4);
    if (Nonzero(w.I_w_yz)) Printf_OLI(list, "I" OLI_SUB "w,yz" OLI_RST " = %.2lf cm" OLI_SUP "4" OLI_RST ",  ", w.I_w_yz * 1e-4);
    if (Nonzero(s.W_w_t)) Printf_OLI(list, "W" OLI_SUB "w,t" OLI_RST " = %.2lf cm" SYM_CUBED ",  ", s.W_w_t * 0.001);
    if (!w.symmetric) {
      Printf_OLI(list, SYM_DELTA "y" OLI_SUB "w" OLI_RST " = %.1lf mm", Print_Centroid(w.y_w));
      Printf_OLI(list, ",  ");
    }
    Printf_OLI(list, SYM_DELTA "z" OLI_SUB "w" OLI_RST " = %.1lf mm", Print_Centroid(w.z_w));
    Printf_OLI(list, "\n");
  }
  if (w.level >= 2) Add_OLI_Para_Indent(-0.3);
}

// Section values about the centroid of the line cross-section; false when it is empty.
bool Form_Section_Values(Weld_Group_Work* w)
{
  Line_Section_Sums& s = w->sums;
  w->y_w = w->z_w = w->sum_l = 0.0;
  // These start as the values about the profile's centroid and stay so when there is no area to
  // form a centroid from, which also avoids a division by zero.
  w->I_w_y = s.I_y0, w->I_w_z = s.I_z0, w->I_w_yz = s.I_yz0;
  if (s.A_w > WG_EPS) {
    // The line coordinates are measured from the profile's centroid, so y_w and z_w are the
    // offsets between the two centroids.
    w->y_w = s.S_z / s.A_w;
    w->z_w = s.S_y / s.A_w;
    for (const Weld_Line& L : w->table.lines) w->sum_l += L.l_w;
    // Parallel axis theorem. Two horizontal lines of 1000 mm² at z = -100 and z = 50 give z_w =
    // -25 and I_y0 = 12.5e6; subtracting 2000 * 25² = 1.25e6 leaves 11.25e6, the same as 2 * 1000
    // * 75².
    w->I_w_y = s.I_y0 - s.A_w * w->z_w * w->z_w;
    w->I_w_z = s.I_z0 - s.A_w * w->y_w * w->y_w;
    w->I_w_yz = s.I_yz0 - s.A_w * w->y_w * w->z_w;
  }
  // Symmetry is accepted only without V_y, so the horizontal lines need no shear area.
  if (w->symmetric) s.A_w_y = 0.0;
  return s.A_w > WG_EPS || s.A_w_y > WG_EPS || s.A_w_z > WG_EPS || s.W_w_t > WG_EPS || w->I_w_y > WG_EPS ||
         w->I_w_z > WG_EPS;
}

// Values shared by all lines during one distribution. Forces are in kN and kNm and inertias in
// mm⁴, so the formulas multiply forces by 1000 and moments by 1e6 to obtain N and Nmm for the
// lines.
struct Distribution {
  double D, D_s;                     // determinants of the whole section and of the line sums
  double sum_Iy, sum_Iz, sum_Iyz;    // sums of I' of the lines
  double k;                          // 1: Steiner terms about the centroid, 0: own inertias
  double V_y, V_z;                   // shear distributed by stiffness (0 in shear_mode 0)
  double M_y, M_z;                   // moments about the centroid of the line cross-section
};

// Inertias of one line for the stiffness sums. With k = 1 the distance to the common centroid
// counts, with k = 0 only the line's own bending stiffness does.
void Line_Primed(const Weld_Group_Work& w, const Weld_Line& L, double k, double* Iy, double* Iz, double* Iyz)
{
  const double dy = L.y - w.y_w, dz = L.z - w.z_w;
  *Iy = L.I_y + k * L.A * dz * dz;
  *Iz = L.I_z + k * L.A * dy * dy;
  *Iyz = L.I_yz + k * L.A * dz * dy;
}

// Shear shares of one line from the line sums (shear_mode 1).
void Shear_From_Line_Sums(const Distribution& d, double Iy, double Iz, double Iyz, double* V_y, double* V_z)
{
  // Solves the two coupled bending directions together. Without mixed inertias it reduces to V_y *
  // Iz / sum_Iz and V_z * Iy / sum_Iy, so each shear follows the lines that are stiff in its
  // direction.
  if (std::fabs(d.D_s) > WG_EPS) {
    *V_y = 1000.0 / d.D_s * (d.V_z * (Iyz * d.sum_Iz - Iz * d.sum_Iyz) + d.V_y * (Iz * d.sum_Iy - Iyz * d.sum_Iyz));
    *V_z = 1000.0 / d.D_s * (d.V_y * (Iyz * d.sum_Iy - d.sum_Iyz * Iy) + d.V_z * (d.sum_Iz * Iy - Iyz * d.sum_Iyz));
    return;
  }
  // The determinant vanishes, for instance, when all lines run the same way and have no stiffness
  // across. Both shears then follow the one stiffness present: a vertical line with Iy = 1e6 out
  // of a sum of 4e6 takes a quarter of V_y and of V_z.
  const double g = std::max(d.sum_Iy, d.sum_Iz);
  *V_y = *V_z = 0.0;
  if (g <= WG_EPS) return;
  const double r_z = Iz / g, r_y = Iy / g;
  if (r_z > WG_EPS && r_y > WG_EPS) *V_y = 1000.0 * d.V_y * r_z, *V_z = 1000.0 * d.V_z * r_y;
  else if (r_z > WG_EPS) *V_y = 1000.0 * d.V_y * r_z, *V_z = 1000.0 * d.V_z * r_z;
  else if (r_y > WG_EPS) *V_y = 1000.0 * d.V_y * r_y, *V_z = 1000.0 * d.V_z * r_y;
}

// Writes the forces of one line in N and Nmm. The line's place and inertias must be laid and the
// section values formed about the common centroid.
void Distribute_To_Line(const Weld_Group_Work& w, const Distribution& d, Weld_Line* L)
{
  const double Iwy = w.I_w_y, Iwz = w.I_w_z, Iwyz = w.I_w_yz;
  const double dy = L->y - w.y_w, dz = L->z - w.z_w;
  L->N_w = L->M_y_w = L->M_z_w = 0.0;
  if (d.k > 0.0) L->V_y_w = L->V_z_w = 0.0;
  // A zero determinant, as for a single straight line without thickness, leaves the normal force
  // and moments at zero. The equilibrium check in Distribute_Forces then reports the forces as not
  // carried.
  if (std::fabs(d.D) > WG_EPS) {
    const double A_w = w.sums.A_w;
    // Without I_w_yz this is A * (N / A_w + M_y * dz / I_w_y - M_z * dy / I_w_z). For M_y = 15
    // kNm, I_w_y = 11.25e6 and two lines of 1000 mm² at dz = -75 and 75, the shares are -100 and
    // 100 kN, which over 150 mm give back the 15 kNm.
    L->N_w = L->A * (1000.0 * w.N / A_w + 1e6 / d.D * (d.M_y * (Iwz * dz - Iwyz * dy) + d.M_z * (Iwyz * dz - Iwy * dy)));
    L->M_y_w = 1e6 / d.D * (d.M_y * (Iwz * L->I_y - Iwyz * L->I_yz) + d.M_z * (Iwyz * L->I_y - Iwy * L->I_yz));
    L->M_z_w = 1e6 / d.D * (d.M_y * (Iwyz * L->I_z - Iwz * L->I_yz) + d.M_z * (Iwy * L->I_z - Iwyz * L->I_yz));
    if (d.k > 0.0) {
      // Q carries the part of the shear that comes from the line's distance to the centroid;
      // multiplied by dy and dz below it adds the Steiner terms, so that the shares of all lines
      // add up to the applied shear.
      const double Q = L->A * 1000.0 / d.D * (d.V_y * (Iwy * dy - Iwyz * dz) + d.V_z * (Iwz * dz - Iwyz * dy));
      L->V_y_w = 1000.0 / d.D * (d.V_z * (Iwz * L->I_yz - Iwyz * L->I_z) + d.V_y * (Iwy * L->I_z - Iwyz * L->I_yz)) + dy * Q;
      L->V_z_w = 1000.0 / d.D * (d.V_y * (Iwy * L->I_yz - Iwyz * L->I_y) + d.V_z * (Iwz * L->I_y - Iwyz * L->I_yz)) + dz * Q;
    }
  }
  // The exact comparison is sound because k is only ever assigned 0.0 or 1.0.
  if (d.k == 0.0) {
    double Iy, Iz, Iyz;
    Line_Primed(w, *L, d.k, &Iy, &Iz, &Iyz);
    Shear_From_Line_Sums(d, Iy, Iz, Iyz, &L->V_y_w, &L->V_z_w);
  }
}

// Stresses in N/mm²: the normal stress varies linearly along the line, the shear stress is its
// mean over the area. An inertia or area of zero drops its term instead of being divided by.
void Set_End_Point_Stresses(const Weld_Group_Work& w, Weld_Line* L)
{
  const double z_s = w.g->profile.Z_S;
  for (Weld_Line_Point& p : L->points) {
    if (!Is_Point_Used(p)) continue;
    p.sigma_w_x = L->A > WG_EPS ? L->N_w / L->A : 0.0;
    // Point depths count from the top of the profile while the line's z counts from its centroid,
    // so Z_S has to be removed; the y values already share one origin.
    if (L->I_y > WG_EPS) p.sigma_w_x += (p.z - z_s - L->z) * L->M_y_w / L->I_y;
    if (L->I_z > WG_EPS) p.sigma_w_x -= (p.y - L->y) * L->M_z_w / L->I_z;
    p.tau_w_y = L->A > WG_EPS ? L->V_y_w / L->A : 0.0;
    p.tau_w_z = L->A > WG_EPS ? L->V_z_w / L->A : 0.0;
  }
}

void Print_Line_Forces(const Weld_Group_Work& w, int k)
{
  const Weld_Line& L = w.table.lines[k];
  if (!Nonzero(L.N_w) && !Nonzero(L.M_y_w) && !Nonzero(L.M_z_w) && !Nonzero(L.V_y_w) && !Nonzero(L.V_z_w)) return;
  Printf_OLI(w.list, "%s%s %d: ", OLI_Line_Prefix, w.name, w.g->weld_no[k]);
  const int mirror = Get_Weld_Mirror_Position(w, k);
  if (mirror >= 0) {
    Printf_OLI(w.list, OLI_TAB "siehe %s %d", w.name, w.g->weld_no[mirror]);
  } else {
    // Each value only when its printed value (two decimals) is not zero.
    auto item = [&](double v, const char* format) {
      if (std::fabs(v) >= 0.005) Printf_OLI(w.list, format, v);
    };
    item(L.N_w * 0.001, OLI_TAB "N" OLI_SUB "w" OLI_RST " = %.2lf kN ");
    item(L.M_y_w * 1e-6, OLI_TAB "M" OLI_SUB "y,w" OLI_RST " = %.2lf kNm ");
    item(L.M_z_w * 1e-6, OLI_TAB "M" OLI_SUB "z,w" OLI_RST " = %.2lf kNm ");
    item(L.V_y_w * 0.001, OLI_TAB "V" OLI_SUB "y,w" OLI_RST " = %.2lf kN ");
    item(L.V_z_w * 0.001, OLI_TAB "V" OLI_SUB "z,w" OLI_RST " = %.2lf kN ");
  }
  Printf_OLI(w.list, "\n");
}

// Common way out of a failed distribution. It marks the group with U_w = -1, takes back the indent
// if the heading had set one, and returns 1 for the caller to pass on.
int Fail_Forces(Weld_Group_Work* w, bool normal, bool shear, bool indented)
{
  if (w->list) {
    if (normal)
      Printf_OLI(w->list, "%sNormalkraft/Momente können nicht aufgenommen werden, %s\n", OLI_Line_Prefix, Get_OLI_Mark_Not_Ok());
    if (shear) Printf_OLI(w->list, "%sQuerkräfte können nicht aufgenommen werden, %s\n", OLI_Line_Prefix, Get_OLI_Mark_Not_Ok());
  }
  if (indented) Add_OLI_Para_Indent(-0.3);
  w->g->U_w = -1.0;
  if (w->list) Add_OLI_Para_Space(0.3);
  return 1;
}

// Block 4: the forces of each line from the curvature of the whole line cross-section.
int Distribute_Forces(Weld_Group_Work* w)
{
  const int shear_mode = w->g->shear_mode;
  // In shear_mode 0 shear alone does not start the distribution, since Conventional_Shear_Split
  // deals with it afterwards.
  const bool runs = Nonzero(w->N) || Nonzero(w->M_y) || Nonzero(w->M_z) ||
                    (shear_mode != 0 && (Nonzero(w->V_y) || Nonzero(w->V_z)));
  if (!runs) return 0;
  const bool detail = w->list && w->level >= 1 && w->detail;
  bool indented = false;
  if (w->list) {
    const double p = Get_OLI_Para_Indent() + (w->level >= 2 ? 0.3 : 0.0);
    const double tabs[] = {p / 0.3 + 7, p / 0.3 + 21, p / 0.3 + 35, p / 0.3 + 49, p / 0.3 + 63, p / 0.3 + 77};
    Set_OLI_Para_Tabs(2, nullptr, tabs, 6);
  }
  if (detail) {
    if (w->level != 1) Add_OLI_Para_Space(0.3);
    Printf_OLI(w->list, "%s" OLI_HEAD "Schnittgrößenverteilung:\n", OLI_Line_Prefix);
    if (w->level != 1) Add_OLI_Para_Indent(0.3), indented = true;
  }
  Distribution d{};
  d.V_y = shear_mode != 0 ? w->V_y : 0.0;
  d.V_z = shear_mode != 0 ? w->V_z : 0.0;
  // Only shear_mode 1 distributes by the lines' own inertias; the other modes use the Steiner
  // terms. In shear_mode 0 the shear passed on is zero, so k then has no effect on the result.
  d.k = shear_mode == 1 ? 0.0 : 1.0;
  d.M_y = Calc_Weld_Moment_Y(*w);
  d.M_z = Calc_Weld_Moment_Z(*w);
  // The sums run over the whole table. Positions without a line are zero and add nothing.
  for (const Weld_Line& L : w->table.lines) {
    double Iy, Iz, Iyz;
    Line_Primed(*w, L, d.k, &Iy, &Iz, &Iyz);
    d.sum_Iy += Iy, d.sum_Iz += Iz, d.sum_Iyz += Iyz;
  }
  d.D = w->I_w_y * w->I_w_z - w->I_w_yz * w->I_w_yz;
  d.D_s = d.sum_Iy * d.sum_Iz - d.sum_Iyz * d.sum_Iyz;
  double sum_N = 0.0, sum_My = 0.0, sum_Mz = 0.0, sum_Vy = 0.0, sum_Vz = 0.0;
  // Forces go only to positions labelled 1 to 12, while the section values contain every laid
  // line. A laid line therefore needs a label, or its share is missing from the equilibrium below.
  for (int label = 1; label <= 12; ++label) {
    const int k = Find_Weld_Position_Of_Label(*w, label);
    if (k < 0) continue;
    Weld_Line& L = w->table.lines[k];
    Distribute_To_Line(*w, d, &L);
    Set_End_Point_Stresses(*w, &L);
    if (detail) Print_Line_Forces(*w, k);
    const double dy = L.y - w->y_w, dz = L.z - w->z_w;
    sum_N += L.N_w;
    // Each line contributes its own moment and its normal force times the lever arm. The opposite
    // sign for M_z matches the sign of the dy term in the normal force.
    sum_My += L.M_y_w + L.N_w * dz;
    sum_Mz += L.M_z_w - L.N_w * dy;
    sum_Vy += L.V_y_w;
    sum_Vz += L.V_z_w;
  }
  // Equilibrium about the centroid of the line cross-section, N's own moment included.
  const bool normal = std::fabs(sum_N * 0.001 - w->N) > WG_EPS || std::fabs(sum_My * 1e-6 - d.M_y) > WG_EPS ||
                      std::fabs(sum_Mz * 1e-6 - d.M_z) > WG_EPS;
  // Shear is compared only when it was distributed here; in shear_mode 0 the line shears are zero
  // by design and would fail the comparison.
  const bool shear = shear_mode != 0 && (std::fabs(sum_Vy * 0.001 - w->V_y) > WG_EPS ||
                                         std::fabs(sum_Vz * 0.001 - w->V_z) > WG_EPS);
  if (normal || shear) return Fail_Forces(w, normal, shear, indented);
  if (indented) Add_OLI_Para_Indent(-0.3);
  return 0;
}

// Block 5: V_y over the horizontal and V_z over the vertical lines.
int Conventional_Shear_Split(Weld_Group_Work* w)
{
  Line_Section_Sums& s = w->sums;
  const bool vy = Nonzero(w->V_y), vz = Nonzero(w->V_z);
  if (w->list && w->level >= 1 && w->detail && (vy || vz)) {
    Printf_OLI(w->list, "%saus konventioneller Querkraftaufteilung:", OLI_Line_Prefix);
    if (vy) Printf_OLI(w->list, "  V" OLI_SUB "y,w" OLI_RST " = %.2lf kN", w->V_y);
    if (vz) Printf_OLI(w->list, "  V" OLI_SUB "z,w" OLI_RST " = %.2lf kN", w->V_z);
    Printf_OLI(w->list, "\n");
  }
  // A direction without shear gives up its area, so after this step only loaded directions keep
  // one.
  if (!vy) s.A_w_y = 0.0;
  if (!vz) s.A_w_z = 0.0;
  // V_y fails when no horizontal weld was laid and V_z when no vertical one was. Flange tips and
  // web ends do not help, because the layout gives them no shear area.
  const bool fail_y = vy && s.A_w_y <= WG_EPS, fail_z = vz && s.A_w_z <= WG_EPS;
  if (!fail_y && !fail_z) return 0;
  if (w->list) {
    if (fail_y)
      Printf_OLI(w->list, "%sQuerkraft V" OLI_SUB "y" OLI_RST " aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, %s\n",
                 OLI_Line_Prefix, Get_OLI_Mark_Not_Ok());
    if (fail_z)
      Printf_OLI(w->list, "%sQuerkraft V" OLI_SUB "z" OLI_RST " aus der konventionellen Aufteilungsmethode kann nicht aufgenommen werden, %s\n",
                 OLI_Line_Prefix, Get_OLI_Mark_Not_Ok());
  }
  w->g->U_w = -1.0;
  if (w->list) Add_OLI_Para_Space(0.3);
  return 1;
}

// Chooses the stress columns from the forces that are present. In shear_mode 0 torsion opens both
// shear columns, since it can act in either direction. At level 0 or below all of them stay off.
void Set_Columns(Weld_Group_Work* w)
{
  w->col_sigma = w->col_tau_y = w->col_tau_z = false;
  if (w->level <= 0) return;
  w->col_sigma = Nonzero(w->N) || Nonzero(w->M_y) || Nonzero(w->M_z);
  switch (w->g->shear_mode) {
    case 0:
      w->col_tau_y = Nonzero(w->V_y) || Nonzero(w->M_x);
      w->col_tau_z = Nonzero(w->V_z) || Nonzero(w->M_x);
      break;
    case 1:
      w->col_tau_y = Nonzero(w->V_y);
      w->col_tau_z = Nonzero(w->V_z);
      break;
    default:
      w->col_tau_y = w->col_tau_z = true;
      break;
  }
}

// An empty line cross-section carries nothing: the group fails instead of passing unproved.
int Fail_Empty(Weld_Group_Work* w)
{
  w->g->U_w = -1.0;
  if (w->list) {
    Printf_OLI(w->list, "%sKein wirksamer %s vorhanden, %s\n", OLI_Line_Prefix,
               w->g->line_mode < 0 ? "Linienquerschnitt" : "Nahtquerschnitt", Get_OLI_Mark_Not_Ok());
    Add_OLI_Para_Space(0.3);
  }
  return 1;
}

}  // namespace

// The lowest position wins if a label occurs twice; -1 tells the caller that the label is not in
// use.
int Find_Weld_Position_Of_Label(const Weld_Group_Work& w, int label)
{
  for (int k = 0; k < WELD_GROUP_POSITIONS; ++k)
    if (w.g->weld_no[k] == label) return k;
  return -1;
}

int Get_Weld_Mirror_Position(const Weld_Group_Work& w, int k)
{
  if (!w.symmetric) return -1;
  switch (k) {
    case 5: return 1;
    case 6: return 2;
    case 7: return 4;
    case 10: return 8;
    case 11: return 9;
    default: return -1;
  }
}

// Moves the moment from the profile's centroid to that of the lines. N = 100 kN with z_w = -25 mm
// adds 2.5 kNm to M_y.
double Calc_Weld_Moment_Y(const Weld_Group_Work& w) { return w.M_y - w.N * w.z_w * 0.001; }

// The sign of the N term is opposite to that of M_y, because a tensile force at positive y gives a
// negative M_z in this convention.
double Calc_Weld_Moment_Z(const Weld_Group_Work& w) { return w.M_z + w.N * w.y_w * 0.001; }

// Runs the second stage in a fixed order and returns 1 as soon as the group cannot carry its
// forces. Lay_Weld_Lines must have filled the table and the sums before.
int Calc_Line_Cross_Section(Weld_Group_Work* w)
{
  Print_Line_List(*w);
  w->M_x_given = w->M_x;
  // Torsion moment and modulus stand or fall together: without one the other is cleared. The given
  // moment is saved first so that Print_Forces can still name it.
  if (w->sums.W_w_t <= WG_EPS || !Nonzero(w->M_x)) w->M_x = 0.0, w->sums.W_w_t = 0.0;
  Print_Forces(*w);
  if (!Form_Section_Values(w)) return Fail_Empty(w);
  Print_Section_Values(*w);
  // A ring keeps its area, inertia and torsion values and leaves here, so neither the distribution
  // over lines nor the column choice applies to it.
  if (Is_Round_Shape(w->g->profile.Shape_Type)) return 0;
  if (Distribute_Forces(w)) return 1;
  if (w->g->shear_mode == 0) {
    if (Conventional_Shear_Split(w)) return 1;
  } else {
    // In the other modes the shear is already contained in the stresses of the individual lines,
    // so the directional areas are cleared.
    w->sums.A_w_y = w->sums.A_w_z = 0.0;
  }
  // This has to follow the printing and the distribution, which both read these values. From here
  // on the results are the stresses at the end points and any shear areas left by the split.
  w->sums.A_w = w->I_w_y = w->I_w_z = 0.0;
  Set_Columns(w);
  return 0;
}
