// First stage of a weld-group check: the weld lines of the profile's shape with their
// constructive limits (EN 1993-1-8 4.5 through the weld services), lengths, places and end
// points, and the section values of the line cross-section about the profile's centroid.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "base/kept_values.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "listlayout/oli_layout.h"
#include "material/profile_check.h"
#include "proof/weld_group_internal.h"

namespace {

// Length rules of a position beside the common one.
enum Length_Rule {
  LEN_COMMON = 0,
  LEN_GIVEN_ALL_ROUND,    // a given length counts also with all_round
  LEN_FULL_ALL_ROUND,     // given length, end craters and length check apply also with all_round
  LEN_HALVED              // a given length is halved (the halves of shear_mode 2)
};

// Placement of a line: horizontal lines run along the shape's horizontal measure u (e or d)
// at a fixed depth z'; vertical lines stand at a fixed u and run along z'.
struct Pos_Spec {
  int k;
  bool horizontal;
  double a;
  double avail;
  bool check;                 // Check_Weld and the length rules (false for tip lines)
  double t_part;
  int side, hollow;
  double t_line;
  double u, zp;
  int mode;                   // 0 centred at u (z'), +1 from the start on, -1 back from the start
  bool minus_first;           // "-+": point 0 at the smaller y (horizontal) or the upper end
  bool standard;
  bool tip;                   // flange tips and web ends: no shear area
  int rule;
  bool half_crater;
  bool suppress;              // symmetric case: checks print nothing
};

struct Shape_Frame {
  bool e_measure;   // e from the web's centre line (I and T), else d from the reference edge
  double b_m;
  double y_s;
};

double To_Y(const Shape_Frame& f, double u)
{
  return f.e_measure ? u - (f.b_m / 2.0 + f.y_s) : -(u + f.y_s);
}

// The prefix "<name> <label>: " of a position's messages, as "%s %d: " writes it; made for every
// position of every case, mostly never printed, so without the formatted-output machinery.
void Make_Position_Prefix(char (&prefix)[64], const char* name, int label)
{
  const size_t n = strnlen(name, sizeof prefix - 16);
  std::memcpy(prefix, name, n);
  char* end = prefix + n;
  *end++ = ' ';
  end = std::to_chars(end, prefix + sizeof prefix - 3, label).ptr;
  *end++ = ':';
  *end++ = ' ';
  *end = '\0';
}

void Range(double start, double l, int mode, double* lo, double* hi)
{
  if (mode == 0) *lo = start - l / 2.0, *hi = start + l / 2.0;
  else if (mode > 0) *lo = start, *hi = start + l;
  else *lo = start - l, *hi = start;
}

void Add_Line_To_Sums(Weld_Group_Work* w, const Weld_Line& L, bool horizontal, bool shear_area)
{
  Line_Section_Sums& s = w->sums;
  s.A_w += L.A;
  s.S_y += L.A * L.z;
  s.S_z += L.A * L.y;
  s.I_y0 += L.A * L.z * L.z + L.I_y;
  s.I_z0 += L.A * L.y * L.y + L.I_z;
  s.I_yz0 += L.A * L.y * L.z;
  if (shear_area) (horizontal ? s.A_w_y : s.A_w_z) += L.A;
}

void Lay_Line(Weld_Group_Work* w, const Shape_Frame& f, const Pos_Spec& s, double l)
{
  const Profile_Record& p = w->g->profile;
  Weld_Line& L = w->table.lines[s.k];
  L.t = s.t_line;
  L.a_w = s.a;
  L.l_w = l;
  L.A = l * s.a;
  const bool line_mode = w->g->line_mode < 0;
  double lo, hi;
  if (s.horizontal) {
    Range(s.u, l, s.mode, &lo, &hi);
    const double y1 = To_Y(f, lo), y2 = To_Y(f, hi);
    const double y_small = std::min(y1, y2), y_large = std::max(y1, y2);
    L.y = (y1 + y2) / 2.0;
    L.z = s.zp - p.Z_S;
    L.I_z = s.a * l * l * l / 12.0;
    L.I_y = line_mode ? l * s.a * s.a * s.a / 12.0 : 0.0;
    L.points[0] = {s.minus_first ? y_small : y_large, s.zp, 0, 0, 0, 0};
    L.points[1] = {s.minus_first ? y_large : y_small, s.zp, 0, 0, 0, 0};
  } else {
    Range(s.zp, l, s.mode, &lo, &hi);
    L.y = To_Y(f, s.u);
    L.z = (lo + hi) / 2.0 - p.Z_S;
    L.I_y = s.a * l * l * l / 12.0;
    L.I_z = line_mode ? l * s.a * s.a * s.a / 12.0 : 0.0;
    L.points[0] = {L.y, s.minus_first ? lo : hi, 0, 0, 0, 0};
    L.points[1] = {L.y, s.minus_first ? hi : lo, 0, 0, 0, 0};
  }
  Add_Line_To_Sums(w, L, s.horizontal, !s.tip);
}

void Note_Standard(Weld_Group_Work* w, const Pos_Spec& s, bool laid)
{
  if (!s.standard) return;
  if (!w->first_standard_done) {
    w->first_standard_done = true;
    if (laid) w->sums.a_min = s.a;
  } else if (laid) {
    w->sums.a_min = std::min(w->sums.a_min, s.a);
  }
  if (laid) ++w->sums.count;
}

// Length of a standard weld position; 0 when the weld is statically ineffective.
double Position_Length(Weld_Group_Work* w, const Pos_Spec& s, const char* prefix)
{
  const Weld_Group_Record* g = w->g;
  const double given = g->l[s.k];
  if (g->all_round && s.rule != LEN_FULL_ALL_ROUND)
    return (s.rule == LEN_GIVEN_ALL_ROUND && given > 0.1) ? given : s.avail;
  double l = given > 0.1 ? (s.rule == LEN_HALVED ? given / 2.0 : given) : s.avail;
  w->weld.L_w = l;
  if (g->weld_type == WELD_FILLET && g->end_craters) l -= s.half_crater ? s.a : 2.0 * s.a;
  if (!g->no_length_check) {
    FILE* out = (w->level >= 1 && !s.suppress) ? w->list : nullptr;
    if (Check_Weld_Effective_Length(g->weld_type, g->full_penetration, s.a, l, out, prefix, w->print_limits)) l = 0.0;
  }
  return l;
}

void Visit_Position(Weld_Group_Work* w, const Shape_Frame& f, const Pos_Spec& s, bool keep_prefix = false)
{
  Weld_Group_Record* g = w->g;
  if (!s.check) {
    // Flange tips and web ends: only with an all-round weld, no checks and no listing.
    if (s.a > 0.1 && s.avail > 0.001) Lay_Line(w, f, s, s.avail);
    return;
  }
  if (s.a <= 0.1) {
    Note_Standard(w, s, false);
    return;
  }
  char prefix[64];
  Make_Position_Prefix(prefix, w->name, g->weld_no[s.k]);
  const bool listed = w->listing && !s.suppress;
  if (listed) {
    End_OLI_Paragraph(w->list);
    OLI_storeYPosition(w->list, 1);
    Printf_OLI(w->list, "%s%s\n", OLI_Line_Prefix, prefix);
    End_OLI_Paragraph(w->list);
    OLI_restoreYPosition(w->list, 1);
    Add_OLI_Para_Indent(1.3);
    if (!keep_prefix) prefix[0] = '\0';
  }
  w->weld.A = s.a;
  bool violated = false;
  if (!g->no_weld_check) {
    FILE* out = s.suppress ? nullptr : w->list;
    violated = Check_Weld(&w->weld, g->plate.T, s.t_part, s.side, s.hollow, out, 0, prefix, w->print_limits) != 0;
  }
  double l = 0.0;
  if (violated) w->error = true;
  else l = Position_Length(w, s, prefix);
  if (listed) Add_OLI_Para_Indent(-1.3);
  const bool laid = l > 0.001;
  if (laid) Lay_Line(w, f, s, l);
  Note_Standard(w, s, laid);
}

Pos_Spec Spec(int k, bool horizontal, double a, double avail, double t_part, int side, double t_line, double u,
              double zp, int mode, bool minus_first)
{
  Pos_Spec s{};
  s.k = k, s.horizontal = horizontal, s.a = a, s.avail = avail, s.check = true;
  s.t_part = t_part, s.side = side, s.t_line = t_line, s.u = u, s.zp = zp, s.mode = mode;
  s.minus_first = minus_first, s.standard = true, s.rule = LEN_COMMON;
  return s;
}

Pos_Spec Tip(int k, bool horizontal, double a, double avail, double t_line, double u, double zp, int mode,
             bool minus_first)
{
  Pos_Spec s = Spec(k, horizontal, a, avail, 0.0, 0, t_line, u, zp, mode, minus_first);
  s.check = false;
  s.standard = false;
  s.tip = true;
  return s;
}

bool Tips_Exist(const Weld_Group_Work* w) { return w->g->all_round && !w->g->full_pen_butt; }

// One flange of an I shape: the outer weld (in two halves with shear_mode 2), the inner welds
// either side of the web and, all round, the flange tips. z_face is the flange's outer face,
// dir points from it into the section (+1 upper flange, -1 lower flange).
struct I_Flange {
  int k_outer, k_half, k_inner, k_inner_mirror, k_tip, k_tip_mirror;
  double b, t_f, c, e, z_face;
  int dir;
};

void Lay_I_Flange(Weld_Group_Work* w, const Shape_Frame& f, const I_Flange& fl)
{
  const Weld_Group_Record* g = w->g;
  const bool sm2 = g->shear_mode == 2, ar = g->all_round;
  const double* a = g->a;
  const double a_o = a[fl.k_outer], b = fl.b, t_f = fl.t_f, r2 = w->r2;
  const double z_outer = fl.z_face + fl.dir * (w->mid_plane ? t_f / 2.0 : 0.0), z_inner = fl.z_face + fl.dir * t_f;
  Pos_Spec s = Spec(fl.k_outer, true, a_o, sm2 ? b / 2.0 : b, t_f, 0, t_f, 0.0, z_outer, sm2 ? 1 : 0, true);
  s.half_crater = sm2;
  Visit_Position(w, f, s);
  if (sm2) {
    s = Spec(fl.k_half, true, ar ? a_o : a[fl.k_half], b / 2.0, t_f, 0, t_f, 0.0, z_outer, -1, false);
    s.rule = LEN_HALVED, s.half_crater = true, s.standard = false;
    Visit_Position(w, f, s);
  }
  const double l_inner = fl.c - r2;
  Visit_Position(w, f, Spec(fl.k_inner, true, ar ? a_o : a[fl.k_inner], l_inner, t_f, 0, t_f, fl.e, z_inner, 1, true));
  s = Spec(fl.k_inner_mirror, true, ar ? a_o : a[fl.k_inner_mirror], l_inner, t_f, 0, t_f, -fl.e, z_inner, -1, false);
  s.rule = LEN_GIVEN_ALL_ROUND, s.suppress = w->symmetric;
  Visit_Position(w, f, s);
  if (Tips_Exist(w)) {
    Visit_Position(w, f, Tip(fl.k_tip, false, a_o, t_f - r2, t_f, b / 2.0, fl.z_face, fl.dir, fl.dir > 0));
    Visit_Position(w, f, Tip(fl.k_tip_mirror, false, a_o, t_f - r2, t_f, -b / 2.0, fl.z_face, fl.dir, fl.dir > 0));
  }
}

void Lay_I_Shape(Weld_Group_Work* w)
{
  const Weld_Group_Record* g = w->g;
  const Profile_Record& p = g->profile;
  const Shape_Frame f{true, std::max(p.B_FO, p.B_FU), p.Y_S};
  const bool ar = g->all_round, mid = w->mid_plane, sym = w->symmetric;
  const double* a = g->a;
  const double tfo = p.T_FO, tw = p.T_W;
  w->standard_positions = 8;
  Lay_I_Flange(w, f, {0, 12, 1, 5, 8, 10, p.B_FO, tfo, p.C_FO, tw / 2.0 + w->c_o, 0.0, 1});
  const double z_web = tfo + w->c_o + p.D_W / 2.0;
  Visit_Position(w, f, Spec(2, false, a[2], p.D_W, tw, 1, tw, mid ? 0.0 : tw / 2.0, z_web, 0, true));
  Pos_Spec s = Spec(6, false, ar ? a[2] : a[6], p.D_W, tw, 1, tw, -tw / 2.0, z_web, 0, true);
  s.rule = LEN_GIVEN_ALL_ROUND, s.suppress = sym;
  Visit_Position(w, f, s);
  Lay_I_Flange(w, f, {3, 13, 4, 7, 9, 11, p.B_FU, p.T_FU, p.C_FU, tw / 2.0 + w->c_u, p.H, -1});
}

void Lay_T_Shape(Weld_Group_Work* w)
{
  const Weld_Group_Record* g = w->g;
  const Profile_Record& p = g->profile;
  const Shape_Frame f{true, p.B_FO, p.Y_S};
  const bool sm2 = g->shear_mode == 2, ar = g->all_round;
  const double* a = g->a;
  const double bo = p.B_FO, tfo = p.T_FO, tw = p.T_W, h = p.H, r2 = w->r2;
  w->standard_positions = 5;
  Pos_Spec s = Spec(0, true, a[0], sm2 ? bo / 2.0 : bo, tfo, 0, tfo, 0.0, 0.0, sm2 ? 1 : 0, true);
  s.half_crater = sm2;
  Visit_Position(w, f, s);
  if (sm2) {
    s = Spec(12, true, ar ? a[0] : a[12], bo / 2.0, tfo, 0, tfo, 0.0, 0.0, -1, false);
    s.rule = LEN_HALVED, s.half_crater = true, s.standard = false;
    Visit_Position(w, f, s);
  }
  const double e_1 = (bo - p.C_FO - r2) / 2.0;
  Visit_Position(w, f, Spec(1, true, ar ? a[0] : a[1], p.C_FO - r2, tfo, 0, tfo, e_1, tfo, 0, true));
  s = Spec(5, true, ar ? a[0] : a[5], p.C_FO - r2, tfo, 0, tfo, -e_1, tfo, 0, true);
  s.rule = LEN_GIVEN_ALL_ROUND;
  Visit_Position(w, f, s);
  if (Tips_Exist(w)) {
    Visit_Position(w, f, Tip(8, false, a[0], tfo - r2, tfo, bo / 2.0, 0.0, 1, true));
    Visit_Position(w, f, Tip(10, false, a[0], tfo - r2, tfo, -bo / 2.0, 0.0, 1, true));
  }
  const double z_web = tfo + w->c_o + p.D_W / 2.0;
  Visit_Position(w, f, Spec(2, false, a[2], p.D_W, tw, 1, tw, tw / 2.0, z_web, 0, true));
  s = Spec(6, false, ar ? a[2] : a[6], p.D_W, tw, 1, tw, -tw / 2.0, z_web, 0, true);
  s.rule = LEN_GIVEN_ALL_ROUND;
  Visit_Position(w, f, s);
  // The end of the web is welded with an all-round weld, also as a full-penetration butt weld.
  if (ar) Visit_Position(w, f, Tip(9, true, a[2], tw, tw, 0.0, h, 0, false));
}

// Channels, Z-shapes and angles: places measured by d from the reference edge.
void Lay_Channel(Weld_Group_Work* w)
{
  const Weld_Group_Record* g = w->g;
  const Profile_Record& p = g->profile;
  const Shape_Frame f{false, 0.0, p.Y_S};
  const bool ar = g->all_round;
  const double* a = g->a;
  const double bo = p.B_FO, tfo = p.T_FO, tw = p.T_W, h = p.H, r2 = w->r2, c = p.C_FO;
  w->standard_positions = 6;
  Visit_Position(w, f, Spec(0, true, a[0], bo, tfo, 0, tfo, bo / 2.0, 0.0, 0, false));
  Visit_Position(w, f, Spec(1, true, ar ? a[0] : a[1], c - r2, tfo, 0, tfo, bo - (c + r2) / 2.0, tfo, 0, false));
  if (Tips_Exist(w)) Visit_Position(w, f, Tip(8, false, a[0], tfo - r2, tfo, bo, tfo - r2, -1, false));
  Visit_Position(w, f, Spec(2, false, ar ? a[0] : a[2], h, tw, 1, tw, 0.0, h / 2.0, 0, true));
  Pos_Spec s = Spec(6, false, ar ? a[0] : a[6], p.D_W, tw, 1, tw, tw, tfo + w->c_o + p.D_W / 2.0, 0, true);
  s.rule = LEN_FULL_ALL_ROUND;
  Visit_Position(w, f, s);
  Visit_Position(w, f, Spec(3, true, ar ? a[0] : a[3], bo, tfo, 0, tfo, bo / 2.0, h, 0, false));
  Visit_Position(w, f, Spec(4, true, ar ? a[0] : a[4], c - r2, tfo, 0, tfo, bo - (c + r2) / 2.0, h - tfo, 0, false));
  if (Tips_Exist(w)) Visit_Position(w, f, Tip(9, false, a[0], tfo - r2, tfo, bo, h - tfo + r2, 1, true));
}

void Lay_Z_Shape(Weld_Group_Work* w)
{
  const Weld_Group_Record* g = w->g;
  const Profile_Record& p = g->profile;
  const Shape_Frame f{false, 0.0, p.Y_S};
  const bool ar = g->all_round;
  const double* a = g->a;
  const double bo = p.B_FO, tfo = p.T_FO, tw = p.T_W, h = p.H, r2 = w->r2, c = p.C_FO;
  const double b_z = (bo + tw) / 2.0, web = h - tfo - w->c_o;
  w->standard_positions = 6;
  Visit_Position(w, f, Spec(0, true, a[0], b_z, tfo, 0, tfo, b_z / 2.0, 0.0, 0, false));
  Visit_Position(w, f, Spec(1, true, ar ? a[0] : a[1], c - r2, tfo, 0, tfo, (c + r2) / 2.0, tfo, 0, false));
  if (Tips_Exist(w)) Visit_Position(w, f, Tip(8, false, a[0], tfo - r2, tfo, 0.0, 0.0, 1, true));
  Visit_Position(w, f, Spec(2, false, ar ? a[0] : a[2], web, tw, 1, tw, (bo - tw) / 2.0, tfo + w->c_o, 1, true));
  Pos_Spec s = Spec(6, false, ar ? a[0] : a[6], web, tw, 1, tw, (bo + tw) / 2.0, web / 2.0, 0, true);
  s.rule = LEN_FULL_ALL_ROUND;
  Visit_Position(w, f, s);
  Visit_Position(w, f, Spec(3, true, ar ? a[0] : a[3], b_z, tfo, 0, tfo, bo - b_z / 2.0, h, 0, false));
  Visit_Position(w, f, Spec(4, true, ar ? a[0] : a[4], c - r2, tfo, 0, tfo, bo - (c + r2) / 2.0, h - tfo, 0, false));
  if (Tips_Exist(w)) Visit_Position(w, f, Tip(9, false, a[0], tfo - r2, tfo, bo, h - tfo + r2, 1, true));
}

void Lay_Angle(Weld_Group_Work* w)
{
  const Weld_Group_Record* g = w->g;
  const Profile_Record& p = g->profile;
  const Shape_Frame f{false, 0.0, p.Y_S};
  const bool ar = g->all_round;
  const double* a = g->a;
  const double bo = p.B_FO, tfo = p.T_FO, tw = p.T_W, h = p.H, r2 = w->r2, c = p.C_FO;
  w->standard_positions = 4;
  Visit_Position(w, f, Spec(0, true, a[0], bo, tfo, 0, tfo, bo / 2.0, h, 0, false));
  Visit_Position(w, f, Spec(1, true, ar ? a[0] : a[1], c - r2, tfo, 0, tfo, bo - (c + r2) / 2.0, h - tfo, 0, false));
  if (Tips_Exist(w)) Visit_Position(w, f, Tip(8, false, a[0], tfo - r2, tfo, bo, h, -1, false));
  Visit_Position(w, f, Spec(2, false, ar ? a[0] : a[2], h, tw, 0, tw, 0.0, h / 2.0, 0, true));
  Pos_Spec s = Spec(6, false, ar ? a[0] : a[6], p.D_W - r2, tw, 0, tw, tw, (p.D_W + r2) / 2.0, 0, true);
  s.rule = LEN_GIVEN_ALL_ROUND;
  Visit_Position(w, f, s);
  if (Tips_Exist(w) && a[0] > 0.1 && tw - r2 > 0.001) {
    // The tip of the vertical leg: along y from the reference edge, at the depth of the upper end
    // of the outer leg weld, its centre depth taken as 0.
    Lay_Line(w, f, Tip(9, true, a[0], tw - r2, tw, 0.0, 0.0, 1, false), tw - r2);
    const Weld_Line& outer = w->table.lines[2];
    const double z_top = outer.l_w > 0.0 ? outer.points[0].z : -1.0;
    Weld_Line& tip = w->table.lines[9];
    tip.points[0].z = tip.points[1].z = z_top;
  }
}

void Lay_Flat(Weld_Group_Work* w)
{
  const Weld_Group_Record* g = w->g;
  const Profile_Record& p = g->profile;
  const Shape_Frame f{false, 0.0, p.Y_S};
  const bool ar = g->all_round;
  const double* a = g->a;
  const double tw = p.T_W, h = p.H, t_p = g->plate.T, t_part = std::min(h, tw);
  w->standard_positions = 4;
  // A full-penetration all-round weld joins only the longer pair of faces.
  const bool skip_ends = ar && g->full_pen_butt && h - 0.001 > tw;
  const bool skip_sides = ar && g->full_pen_butt && h - 0.001 < tw;
  bool first = true;
  auto visit = [&](const Pos_Spec& s) {
    Visit_Position(w, f, s, first);
    first = false;
  };
  if (!skip_ends) {
    visit(Spec(0, true, a[0], tw, t_part, 0, t_p, tw / 2.0, 0.0, 0, true));
    visit(Spec(3, true, ar ? a[0] : a[3], tw, t_part, 0, t_p, tw / 2.0, h, 0, true));
  }
  if (!skip_sides) {
    visit(Spec(1, false, ar ? a[0] : a[1], h, t_part, 0, t_p, 0.0, h / 2.0, 0, true));
    visit(Spec(2, false, ar ? a[0] : a[2], h, t_part, 0, t_p, w->mid_plane ? tw / 2.0 : tw, h / 2.0, 0, true));
  }
}

void Lay_Hollow_Rect(Weld_Group_Work* w)
{
  const Weld_Group_Record* g = w->g;
  const Profile_Record& p = g->profile;
  const Shape_Frame f{false, 0.0, p.Y_S};
  const bool ar = g->all_round;
  const double* a = g->a;
  const double bo = p.B_FO, tfo = p.T_FO, tw = p.T_W, h = p.H;
  const double k = ar ? M_PI / 4.0 : 2.0;
  w->standard_positions = 4;
  auto hollow = [](Pos_Spec s) {
    s.hollow = 1;
    return s;
  };
  Visit_Position(w, f, hollow(Spec(0, true, a[0], bo - k * w->c_o, tfo, 0, tfo, bo / 2.0, 0.0, 0, true)));
  Visit_Position(w, f, hollow(Spec(3, true, ar ? a[0] : a[3], bo - k * w->c_o, tfo, 0, tfo, bo / 2.0, h, 0, true)));
  Visit_Position(w, f, hollow(Spec(1, false, ar ? a[0] : a[1], h - k * w->c_o, tw, 0, tw, 0.0, h / 2.0, 0, true)));
  const double a_2 = ar ? a[0] : a[2];
  Visit_Position(w, f, hollow(Spec(2, false, a_2, h - k * w->c_o, tw, 0, tw, bo, h / 2.0, 0, true)));
  w->sums.W_w_t = 2.0 * bo * h * a_2;
}

// Round bar and tube: one ring about the centroid, its end points at the extreme stresses.
void Lay_Ring(Weld_Group_Work* w)
{
  Weld_Group_Record* g = w->g;
  const Profile_Record& p = g->profile;
  const double a = g->a[0];
  w->standard_positions = 0;
  if (a <= 0.1) return;
  const bool tube = p.Shape_Type == 9;
  const double R = p.H / 2.0, l = 2.0 * M_PI * R;
  char prefix[64];
  Make_Position_Prefix(prefix, w->name, g->weld_no[0]);
  w->weld.A = a;
  if (!g->no_weld_check &&
      Check_Weld(&w->weld, g->plate.T, tube ? p.T_W : p.H, 0, tube ? 1 : 0, w->list, 0, prefix, w->print_limits))
    return;
  Weld_Line& L = w->table.lines[0];
  L.t = tube ? p.T_W : g->plate.T;
  L.a_w = a;
  L.l_w = l;
  L.A = l * a;
  L.I_y = L.I_z = M_PI * a * R * R * R;
  Line_Section_Sums& s = w->sums;
  s.A_w = l * a;
  s.A_w_y = s.A_w_z = l * a / 2.0;
  s.I_y0 = s.I_z0 = M_PI * a * R * R * R;
  // The torsion modulus belongs to the laid ring: a ring refused by its limits carries nothing.
  s.W_w_t = 2.0 * M_PI * R * R * a;
  const double m = std::hypot(w->M_y, w->M_z), v = std::hypot(w->V_y, w->V_z), z_s = p.Z_S;
  if (m > WG_EPS) {
    L.points[0] = {-R * w->M_z / m, z_s + R * w->M_y / m, 0, 0, 0, 0};
    L.points[1] = {R * w->M_z / m, z_s - R * w->M_y / m, 0, 0, 0, 0};
  }
  if (v > WG_EPS) {
    L.points[2] = {R * w->V_z / v, z_s - R * w->V_y / v, 0, 0, 0, 0};
    L.points[3] = {-R * w->V_z / v, z_s + R * w->V_y / v, 0, 0, 0, 0};
  }
  if (m <= WG_EPS && v <= WG_EPS)
    for (int j = 0; j < 4; ++j) L.points[j] = {0.0, z_s, 0, 0, 0, 0};
}

bool Pair_Differs(const double* v, int i, int j) { return std::fabs(v[i] - v[j]) >= 0.01; }

bool Is_Symmetric(const Weld_Group_Work& w)
{
  const Weld_Group_Record* g = w.g;
  if (!Is_I_Profile_Type(g->profile.Shape_Type) || g->no_symmetry || g->shear_mode == 2) return false;
  if (std::fabs(w.M_z) >= 0.01 || std::fabs(w.V_y) >= 0.01 || std::fabs(w.M_x) >= 0.01) return false;
  for (const double* v : {g->a, g->l})
    if (Pair_Differs(v, 1, 5) || Pair_Differs(v, 2, 6) || Pair_Differs(v, 4, 7)) return false;
  return true;
}

// The work record comes zeroed from Check_Weld_Group, its only maker (table, sums and flags
// included), so the table is not cleared a second time: its 11 KB once per check are enough. A
// point is unused until a line is laid through it.
void Mark_Points_Unused(Weld_Group_Work* w)
{
  for (Weld_Line& L : w->table.lines)
    for (Weld_Line_Point& p : L.points) p.z = -1.0;
}

void Clean_End_Points(Weld_Group_Work* w)
{
  const double h = w->g->profile.H;
  for (Weld_Line& L : w->table.lines) {
    for (Weld_Line_Point& p : L.points) {
      if (p.z < -0.1 || p.z > h + 0.1) p.z = -1.0;
      else if (p.z < 0.0) p.z = 0.0;
      else if (p.z > h) p.z = h;
    }
  }
}

void Set_Up(Weld_Group_Work* w)
{
  Weld_Group_Record* g = w->g;
  const bool line_mode = g->line_mode < 0;
  w->name = line_mode ? "Linie" : "Naht";
  w->plural = line_mode ? "Linien" : "Nähte";
  w->mid_plane = false;
  if (g->weld_type == WELD_BUTT && g->full_penetration) {
    g->full_pen_butt = 1;
    w->mid_plane = line_mode;
  }
  g->U_w = 0.0;
  std::fill(g->Governing_Point_Values, g->Governing_Point_Values + WG_GOVERNING_COUNT, 0.0);
  Get_Profile_Corner_Sizes(&g->profile, &w->c_o, &w->c_u, &w->r2);
  w->M_y = g->M_y_Ed * 1e-6;
  w->M_z = g->M_z_Ed * 1e-6;
  w->M_x = g->M_x_Ed * 1e-6;
  w->V_y = g->V_y_Ed * 0.001;
  w->V_z = g->V_z_Ed * 0.001;
  w->N = g->N_Ed * 0.001;
  w->symmetric = Is_Symmetric(*w);
  if (w->symmetric) w->M_z = w->V_y = w->M_x = 0.0;
  Mark_Points_Unused(w);
  w->listing = w->list && w->print_limits && !g->no_weld_check;
  if (w->list && w->print_limits && w->level >= 1 && !(g->no_weld_check && (g->all_round || g->no_length_check)))
    Printf_OLI(w->list, "%s" "\xCE" "HKonstruktive Grenzwerte der Schweißnähte:\n", OLI_Line_Prefix);
  Init_Weld(&w->weld);
  w->weld.Type = g->weld_type;
  w->weld.Angle = g->weld_angle;
  w->weld.Full_Penetration = g->full_penetration;
  w->weld.Full_Length = !g->end_craters;
}

// The lines of the shape, their sums and the torsion modulus, the end points cleaned; a refused
// weld leaves the error set and the points as laid.
void Lay_Shape(Weld_Group_Work* w)
{
  const int type = w->g->profile.Shape_Type;
  switch (type) {
    case 1: Lay_Flat(w); break;
    case 2: case 9: Lay_Ring(w); break;
    case 3: Lay_Angle(w); break;
    case 4: case 5: case 7: case 10: case 13: Lay_I_Shape(w); break;
    case 6: case 12: Lay_Channel(w); break;
    case 8: Lay_Hollow_Rect(w); break;
    case 11: case 15: Lay_T_Shape(w); break;
    case 14: Lay_Z_Shape(w); break;
    default: break;
  }
  if (w->list && w->level >= 2) Add_OLI_Para_Space(0.3);
  Line_Section_Sums& s = w->sums;
  if (s.W_w_t <= WG_EPS && !Is_Round_Shape(type) && w->standard_positions > 0 &&
      (w->g->all_round || s.count == w->standard_positions))
    s.W_w_t = 2.0 * w->g->profile.A * s.a_min;
  if (!w->error) Clean_End_Points(w);
}

// The layout of a straight-lined shape depends on the group's record without its forces and
// results (the symmetric case only keeps the mirror positions from printing): every case of a
// run checks the same welds, so the layout is laid once and taken again. Only while nothing is
// printed (the layout's checks write to the list) and not for a ring, whose end points follow
// the directions of M and V.
struct Kept_Layout {
  unsigned run;
  Weld_Group_Record key;
  Weld_Line_Table table;
  Line_Section_Sums sums;
  int standard_positions;
  bool error, first_standard_done;
  Weld_Record weld;
};

thread_local Kept_Layout Kept_Weld_Layout{};

unsigned Layout_Run(const Weld_Group_Work& w)
{
  if (w.list || !Keep_Computed_Values || Is_Round_Shape(w.g->profile.Shape_Type)) return 0;
  return Kept_Profile_Values_Run();
}

// The record byte for byte with its forces and results cleared.
void Make_Layout_Key(const Weld_Group_Record* g, Weld_Group_Record* key)
{
  std::memcpy(static_cast<void*>(key), g, sizeof *key);
  key->N_Ed = key->M_y_Ed = key->M_z_Ed = key->V_y_Ed = key->V_z_Ed = key->M_x_Ed = 0.0;
  key->U_w = 0.0;
  std::fill(key->Governing_Point_Values, key->Governing_Point_Values + WG_GOVERNING_COUNT, 0.0);
}

// The layout's part of a work record or a kept layout, from one to the other.
template <class From, class To>
void Copy_Layout(const From& from, To* to)
{
  to->table = from.table;
  to->sums = from.sums;
  to->standard_positions = from.standard_positions;
  to->error = from.error;
  to->first_standard_done = from.first_standard_done;
  to->weld = from.weld;
}

bool Take_Kept_Layout(Weld_Group_Work* w, unsigned run)
{
  const Kept_Layout& k = Kept_Weld_Layout;
  if (k.run != run) return false;
  Weld_Group_Record key;
  Make_Layout_Key(w->g, &key);
  if (std::memcmp(&key, &k.key, sizeof key) != 0) return false;
  Copy_Layout(k, w);
  return true;
}

void Keep_Layout(const Weld_Group_Work& w, unsigned run)
{
  Kept_Layout& k = Kept_Weld_Layout;
  k.run = run;
  Make_Layout_Key(w.g, &k.key);
  Copy_Layout(w, &k);
}

}  // namespace

bool Is_Round_Shape(int type) { return type == 2 || type == 9; }

bool Is_Point_Used(const Weld_Line_Point& p) { return p.z >= -WG_EPS; }

int Lay_Weld_Lines(Weld_Group_Work* w)
{
  Set_Up(w);
  const unsigned run = Layout_Run(*w);
  if (!run || !Take_Kept_Layout(w, run)) {
    Lay_Shape(w);
    if (run) Keep_Layout(*w, run);
  }
  if (w->error) {
    if (w->list) Add_OLI_Para_Space(0.3);
    w->g->U_w = -1.0;
    return 1;
  }
  return 0;
}
