// Section values of a profile from its thin-walled plate model (cm inside the engine, mm in
// the record): plate lines by shape code with fillet radii at rolled junctions, bolt holes
// that interrupt the plates, stiffener rows, and the lines on which section points lie.
#include "material/plate_assembly.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <vector>

#include "material/profile_check.h"
#include "material/stiffener_plates.h"
#include "thinwall/dwqb.h"
#include "thinwall/dwqb_outline.h"

int Section_Wpl_Switch = 0;
bool Section_Wpl_Every_Middle_Clipped = false;

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr int CIRCLE_NODES = 32;

struct Vec {
  double y, z;
};

bool Is_Channel(int c) { return c == 6 || c == 12; }
bool Is_T_Family(int c) { return c == 11 || c == 15; }

// Side 1 lies to the right of a -> b with y to the right and z downward.
bool Is_Side_1(Vec a, Vec b, Vec toward) {
  return -(b.z - a.z) * toward.y + (b.y - a.y) * toward.z > 0.0;
}

// Points matched to a plate: by flag, along y or z, within [c1, c2].
struct Match_Rule {
  int Flag;      // 0: the plate's lines match no point
  bool By_Z;
};

// Corner radii at the two ends of a plate line, per side.
struct End_Radii {
  double A1, A2, B1, B2;
};

// One event along a plate: a hole (centre, diameter) or a stiffener (position).
struct Plate_Event {
  bool Hole;
  double S, D;
};

struct Plate_Strand {
  int Start_Node, End_Node;
  double S_Start, S_End;
  std::function<Vec(double)> At;
  double T;
  End_Radii Radii;                 // A* at the start node, B* at the end node
  Match_Rule Match;
  double Bound_Start, Bound_End;   // matching coordinate of the outer ends
  std::vector<Plate_Event> Events;
  const Profile_Record* Stiffener;
  int Direction;                   // d of the stiffeners
  int Horizontal;                  // 1: the plate is a flange
};

struct Model_Builder {
  int Node_Counter = 1;
  int Line_Counter = 1;
  int Count = 0;
  Section_Point_Record* Points = nullptr;
  DWQB_Plate_Values Work{};

  int Node(Vec p) {
    int id = Node_Counter++;
    Add_DWQB_Node(id, p.y * 0.1, p.z * 0.1);
    return id;
  }

  void Match(int line, const Match_Rule& rule, double c1, double c2) {
    if (!rule.Flag) return;
    for (int i = 0; i < Count; ++i) {
      Section_Point_Record& q = Points[i];
      if (q.Id < 0 || !(q.Flags & rule.Flag)) continue;
      double c = rule.By_Z ? q.Z : q.Y;
      if ((c - c1) * (c2 - c) > -0.001) q.Line = line;
    }
  }

  int Line(int a, int b, double t, const End_Radii& r) {
    DWQB_Plate_Values v{};
    v.T_A = v.T_B = t;
    v.R_A_Left = r.A1;
    v.R_A_Right = r.A2;
    v.R_B_Left = r.B1;
    v.R_B_Right = r.B2;
    int id = Line_Counter++;
    Add_Plate_Line_Mm(id, a, b, &v);
    return id;
  }

  // Lays a plate from its start node to its end node through its holes and stiffeners.
  void Lay(const Plate_Strand& p) {
    int cur = p.Start_Node;
    double cur_s = p.S_Start;
    bool first = true;
    auto segment = [&](int to, double to_s, bool last) {
      End_Radii r{first ? p.Radii.A1 : 0, first ? p.Radii.A2 : 0, last ? p.Radii.B1 : 0, last ? p.Radii.B2 : 0};
      int id = Line(cur, to, p.T, r);
      Vec a = p.At(cur_s), b = p.At(to_s);
      double c1 = first ? p.Bound_Start : (p.Match.By_Z ? a.z : a.y);
      double c2 = last ? p.Bound_End : (p.Match.By_Z ? b.z : b.y);
      Match(id, p.Match, c1, c2);
      first = false;
    };
    for (const Plate_Event& ev : p.Events) {
      if (ev.Hole) {
        int near = Node(p.At(ev.S - ev.D / 2));
        segment(near, ev.S - ev.D / 2, false);
        cur = Node(p.At(ev.S + ev.D / 2));
        cur_s = ev.S + ev.D / 2;
      } else {
        Lay_Stiffener_Foot(p, ev.S, cur, cur_s, segment);
      }
    }
    segment(p.End_Node, p.S_End, true);
  }

  template <class Segment>
  void Lay_Stiffener_Foot(const Plate_Strand& p, double s, int& cur, double& cur_s, Segment& segment) {
    Vec centre = p.At(s);
    if (!Is_Rib_Profile_Type(p.Stiffener)) {
      int n = Node(centre);
      segment(n, s, false);
      cur = n;
      cur_s = s;
      Add_Stiffener_Lines(&Work, p.Stiffener, &Node_Counter, p.T, &Line_Counter, n, centre.y, centre.z, p.Direction,
                          p.Horizontal, -1);
      return;
    }
    double w = 0;
    Calc_Stiffener_Rib_Geometry(p.Stiffener, p.T, nullptr, nullptr, nullptr, &w);
    Vec pa = p.At(s - w), pb = p.At(s + w);
    int fa = Node(pa);
    segment(fa, s - w, false);
    cur = fa;
    cur_s = s - w;
    int fb = Node(pb);
    segment(fb, s + w, false);
    cur = fb;
    cur_s = s + w;
    // The rib stands on the foot of smaller y on a flange and of larger z on a web.
    bool a_first = p.Horizontal ? pa.y < pb.y : pa.z > pb.z;
    Add_Stiffener_Lines(&Work, p.Stiffener, &Node_Counter, p.T, &Line_Counter, a_first ? fa : fb, centre.y, centre.z,
                        p.Direction, p.Horizontal, a_first ? fb : fa);
  }
};

// Holes and stiffeners of one plate in the order they lie: hole i, stiffener i, ..., hole n.
std::vector<Plate_Event> Plate_Events(const Plate_Part_Record* part, const Plate_Holes_Record* holes, double s_origin,
                                      bool hole_from_tip, double tip_s, bool stiffeners_allowed, bool only_first_hole) {
  std::vector<Plate_Event> ev;
  if (part && part->Count < 0) return ev;
  int n = (part && stiffeners_allowed && !only_first_hole) ? std::min(part->Count, PLATE_PART_MAX_STIFFENERS) : 0;
  double s_stiff = s_origin;
  for (int i = 0; i <= n; ++i) {
    if (holes && i < PLATE_HOLE_MAX && holes->D[i] > 0.001)
      ev.push_back({true, hole_from_tip ? tip_s + holes->E[i] : holes->E[i], holes->D[i]});
    if (i < n) {
      s_stiff += part->S[i];
      ev.push_back({false, s_stiff, 0.0});
    }
  }
  return ev;
}

const Plate_Part_Record* Part(const Plate_Part_Record* parts, int k) { return parts ? &parts[k] : nullptr; }
const Plate_Holes_Record* Holes(const Plate_Holes_Record* holes, int k) { return holes ? &holes[k] : nullptr; }

struct Shape_Input {
  const Profile_Record* P;
  const Plate_Part_Record* Parts;
  const Plate_Holes_Record* Holes;
  int Mirrored;
  double c_o, c_u, r_2;
};

void Lay_Flat(Model_Builder& m, const Shape_Input& in) {
  const Profile_Record* p = in.P;
  int n1 = m.Node({0, 0}), n2 = m.Node({0, p->H});
  Plate_Strand s{n1, n2, 0.0, p->H, [](double z) { return Vec{0, z}; }, p->T_W, {}, {SECTION_POINT_ON_WEB, true},
                 0.0, p->H, {}, nullptr, -1, 0};
  const Plate_Part_Record* part = Part(in.Parts, 0);
  s.Events = Plate_Events(part, Holes(in.Holes, 0), 0.0, false, 0.0, true, false);
  s.Stiffener = part ? &part->Stiffener : nullptr;
  m.Lay(s);
}

void Lay_Circle(Model_Builder& m, const Profile_Record* p, double R, double t) {
  int first = m.Node_Counter;
  for (int k = 0; k < CIRCLE_NODES; ++k) {
    double phi = k * PI / 16;
    m.Node({R * std::sin(phi), R * std::cos(phi)});
  }
  for (int k = 0; k < CIRCLE_NODES; ++k) m.Line(first + k, first + (k + 1) % CIRCLE_NODES, t, {});
  // Points on the polygon: the first segment whose end nodes enclose both coordinates.
  for (int i = 0; i < m.Count; ++i) {
    Section_Point_Record& q = m.Points[i];
    if (q.Id < 0 || !(q.Flags & SECTION_POINT_ON_WEB)) continue;
    for (int k = 0; k < CIRCLE_NODES; ++k) {
      double pa = k * PI / 16, pb = (k + 1) * PI / 16;
      double ya = R * std::sin(pa), za = R * std::cos(pa), yb = R * std::sin(pb), zb = R * std::cos(pb);
      if ((q.Y - ya) * (yb - q.Y) > -0.001 && (q.Z - za) * (zb - q.Z) > -0.001) {
        q.Line = (i == 0 && k == 0) ? CIRCLE_NODES : k + 1;
        break;
      }
    }
  }
  (void)p;
}

void Lay_Angle(Model_Builder& m, const Shape_Input& in) {
  const Profile_Record* p = in.P;
  double c = in.Mirrored ? -(p->B_FO - p->T_W) / 2 : (p->B_FO - p->T_W) / 2;
  double z_leg = p->H - p->T_FO / 2;
  Vec top{c, 0};
  int n1 = m.Node(top);
  Vec inner_of_leg1{in.Mirrored ? 1.0 : -1.0, 0.0};
  if (p->B_FO > 0.001 && p->T_FO > 0.001) {
    Vec tip{in.Mirrored ? p->B_FO / 2 : -p->B_FO / 2, z_leg}, corner{c, z_leg};
    int n2 = m.Node(tip), n3 = m.Node(corner);
    bool s1 = Is_Side_1(tip, corner, {0, -1});
    End_Radii r{s1 ? in.r_2 : 0, s1 ? 0 : in.r_2, s1 ? in.c_o : 0, s1 ? 0 : in.c_o};
    int leg2 = m.Line(n2, n3, p->T_FO, r);
    m.Match(leg2, {SECTION_POINT_ON_LOWER_FLANGE, false}, tip.y, corner.y);
    bool v1 = Is_Side_1(top, corner, inner_of_leg1);
    End_Radii rv{v1 ? in.r_2 : 0, v1 ? 0 : in.r_2, v1 ? in.c_o : 0, v1 ? 0 : in.c_o};
    int leg1 = m.Line(n1, n3, p->T_W, rv);
    m.Match(leg1, {SECTION_POINT_ON_WEB, true}, 0.0, z_leg);
  } else {
    int n2 = m.Node({c, z_leg});
    int leg1 = m.Line(n1, n2, p->T_W, {});
    m.Match(leg1, {SECTION_POINT_ON_WEB, true}, 0.0, z_leg);
  }
}

// Radius c on the side of a -> b that faces `toward`, at the chosen ends.
End_Radii Radii_Toward(Vec a, Vec b, Vec toward, double at_a, double at_b) {
  bool s1 = Is_Side_1(a, b, toward);
  return {s1 ? at_a : 0, s1 ? 0 : at_a, s1 ? at_b : 0, s1 ? 0 : at_b};
}

// One half of an I flange, laid from its tip toward the web node.
void Lay_I_Flange_Half(Model_Builder& m, const Shape_Input& in, int tip, int web, double b, double z, double t,
                       bool right, bool upper) {
  double sign = right ? 1.0 : -1.0;
  int k = upper ? 1 : 2;
  const Plate_Part_Record* part = Part(in.Parts, k);
  Vec a{sign * b / 2, z}, w{0, z};
  double c = upper ? in.c_o : in.c_u;
  Plate_Strand s{tip, web, 0.0, b / 2, [=](double x) { return Vec{sign * (b / 2 - x), z}; }, t,
                 Radii_Toward(a, w, {0, upper ? 1.0 : -1.0}, 0, c),
                 {upper ? SECTION_POINT_ON_UPPER_FLANGE : SECTION_POINT_ON_LOWER_FLANGE, false}, a.y, 0.0, {},
                 part ? &part->Stiffener : nullptr, upper ? 1 : -1, 1};
  s.Events = Plate_Events(part, Holes(in.Holes, k), 0.0, false, 0.0, true, false);
  m.Lay(s);
}

void Lay_I(Model_Builder& m, const Shape_Input& in) {
  const Profile_Record* p = in.P;
  double z_o = p->T_FO / 2, z_u = p->H - p->T_FU / 2;
  bool upper = p->B_FO > 0.001 && p->T_FO > 0.001, lower = p->B_FU > 0.001 && p->T_FU > 0.001;
  int n1 = 0, n2, n3 = 0, n4 = 0, n5, n6 = 0;
  if (upper) {
    n1 = m.Node({p->B_FO / 2, z_o});
    n2 = m.Node({0, z_o});
    n3 = m.Node({-p->B_FO / 2, z_o});
  } else {
    n2 = m.Node({0, z_o});
  }
  if (lower) {
    n4 = m.Node({p->B_FU / 2, z_u});
    n5 = m.Node({0, z_u});
    n6 = m.Node({-p->B_FU / 2, z_u});
  } else {
    n5 = m.Node({0, z_u});
  }
  if (upper) {
    Lay_I_Flange_Half(m, in, n1, n2, p->B_FO, z_o, p->T_FO, true, true);
    Lay_I_Flange_Half(m, in, n3, n2, p->B_FO, z_o, p->T_FO, false, true);
  }
  if (lower) {
    Lay_I_Flange_Half(m, in, n4, n5, p->B_FU, z_u, p->T_FU, true, false);
    Lay_I_Flange_Half(m, in, n6, n5, p->B_FU, z_u, p->T_FU, false, false);
  }
  const Plate_Part_Record* part = Part(in.Parts, 0);
  Plate_Strand web{n2, n5, z_o, z_u, [](double z) { return Vec{0, z}; }, p->T_W, {in.c_o, in.c_o, in.c_u, in.c_u},
                   {SECTION_POINT_ON_WEB, true}, p->T_FO, p->H - p->T_FU, {},
                   part ? &part->Stiffener : nullptr, -1, 0};
  web.Events = Plate_Events(part, Holes(in.Holes, 0), p->T_FO, false, 0.0, true, false);
  m.Lay(web);
}

void Lay_Channel(Model_Builder& m, const Shape_Input& in) {
  const Profile_Record* p = in.P;
  double c = (p->B_FO - p->T_W) / 2, z_o = p->T_FO / 2, z_u = p->H - p->T_FO / 2;
  bool flanges = p->B_FO > 0.001 && p->T_FO > 0.001;
  Vec t1{-p->B_FO / 2, z_o}, w1{c, z_o}, t2{-p->B_FO / 2, z_u}, w2{c, z_u};
  int n1 = 0, n3 = 0, n2, n4;
  if (flanges) {
    n1 = m.Node(t1);
    n2 = m.Node(w1);
    n3 = m.Node(t2);
    n4 = m.Node(w2);
    int l1 = m.Line(n1, n2, p->T_FO, Radii_Toward(t1, w1, {0, 1}, in.r_2, in.c_o));
    m.Match(l1, {SECTION_POINT_ON_UPPER_FLANGE, false}, t1.y, w1.y);
    int l2 = m.Line(n3, n4, p->T_FO, Radii_Toward(t2, w2, {0, -1}, in.r_2, in.c_o));
    m.Match(l2, {SECTION_POINT_ON_LOWER_FLANGE, false}, t2.y, w2.y);
  } else {
    n2 = m.Node(w1);
    n4 = m.Node(w2);
  }
  int web = m.Line(n2, n4, p->T_W, Radii_Toward(w1, w2, {-1, 0}, in.c_o, in.c_o));
  m.Match(web, {SECTION_POINT_ON_WEB, true}, p->T_FO, p->H - p->T_FO);
}

// Rectangular hollow section: c_o on the outer and r_2 on the inner side of every corner.
void Lay_Box(Model_Builder& m, const Shape_Input& in) {
  const Profile_Record* p = in.P;
  double c = (p->B_FO - p->T_W) / 2, z_o = p->T_FO / 2, z_u = p->H - p->T_FO / 2;
  Vec centre{0, p->H / 2};
  Vec v1{c, z_o}, v2{-c, z_o}, v3{c, z_u}, v4{-c, z_u};
  int n1 = m.Node(v1), n2 = m.Node(v2), n3 = m.Node(v3), n4 = m.Node(v4);
  auto corner_radii = [&](Vec a, Vec b) {
    bool s1 = Is_Side_1(a, b, {centre.y - (a.y + b.y) / 2, centre.z - (a.z + b.z) / 2});
    return End_Radii{s1 ? in.r_2 : in.c_o, s1 ? in.c_o : in.r_2, s1 ? in.r_2 : in.c_o, s1 ? in.c_o : in.r_2};
  };
  auto flange = [&](int a, int b, Vec pa, Vec pb, int part, int flag) {
    Plate_Strand s{a, b, p->B_FO / 2 - pa.y, p->B_FO / 2 - pb.y,
                   [=](double x) { return Vec{p->B_FO / 2 - x, pa.z}; }, p->T_FO, corner_radii(pa, pb), {flag, false},
                   pa.y, pb.y, {}, nullptr, 0, 1};
    s.Events = Plate_Events(Part(in.Parts, part), Holes(in.Holes, part), 0.0, false, 0.0, false, true);
    m.Lay(s);
  };
  auto web = [&](int a, int b, Vec pa, Vec pb, int flag) {
    Plate_Strand s{a, b, pa.z, pb.z, [=](double z) { return Vec{pa.y, z}; }, p->T_W, corner_radii(pa, pb),
                   {flag, true}, pa.z, pb.z, {}, nullptr, 0, 0};
    s.Events = Plate_Events(Part(in.Parts, 0), Holes(in.Holes, 0), 0.0, false, 0.0, false, true);
    m.Lay(s);
  };
  flange(n1, n2, v1, v2, 1, SECTION_POINT_ON_UPPER_FLANGE);
  flange(n3, n4, v3, v4, 2, SECTION_POINT_ON_LOWER_FLANGE);
  web(n1, n3, v1, v3, SECTION_POINT_ON_WEB);
  web(n2, n4, v2, v4, 0);
}

void Lay_T(Model_Builder& m, const Shape_Input& in) {
  const Profile_Record* p = in.P;
  double z_o = p->T_FO / 2;
  Vec w{0, z_o}, foot{0, p->H};
  int n2;
  if (p->B_FO > 0.001 && p->T_FO > 0.001) {
    Vec a{p->B_FO / 2, z_o}, b{-p->B_FO / 2, z_o};
    int n1 = m.Node(a);
    n2 = m.Node(w);
    int n3 = m.Node(b);
    int l1 = m.Line(n1, n2, p->T_FO, Radii_Toward(a, w, {0, 1}, in.r_2, in.c_o));
    m.Match(l1, {SECTION_POINT_ON_UPPER_FLANGE, false}, a.y, w.y);
    int l2 = m.Line(n2, n3, p->T_FO, Radii_Toward(w, b, {0, 1}, in.c_o, in.r_2));
    m.Match(l2, {SECTION_POINT_ON_UPPER_FLANGE, false}, w.y, b.y);
  } else {
    n2 = m.Node(w);
  }
  int n4 = m.Node(foot);
  int web = m.Line(n2, n4, p->T_W, {in.c_o, in.c_o, 0, 0});
  m.Match(web, {SECTION_POINT_ON_WEB, true}, p->T_FO, p->H);
}

void Lay_Z(Model_Builder& m, const Shape_Input& in) {
  const Profile_Record* p = in.P;
  double z_o = p->T_FO / 2, z_u = p->H - p->T_FO / 2;
  Vec a{p->B_FO / 2, z_o}, w1{0, z_o}, b{-p->B_FO / 2, z_u}, w2{0, z_u};
  int n2, n4;
  if (p->B_FO > 0.001 && p->T_FO > 0.001) {
    int n1 = m.Node(a);
    n2 = m.Node(w1);
    int n3 = m.Node(b);
    n4 = m.Node(w2);
    int l1 = m.Line(n1, n2, p->T_FO, Radii_Toward(a, w1, {0, 1}, in.r_2, in.c_o));
    m.Match(l1, {SECTION_POINT_ON_UPPER_FLANGE, false}, a.y, w1.y);
    int l2 = m.Line(n3, n4, p->T_FO, Radii_Toward(b, w2, {0, -1}, in.r_2, in.c_u));
    m.Match(l2, {SECTION_POINT_ON_LOWER_FLANGE, false}, b.y, w2.y);
  } else {
    n2 = m.Node(w1);
    n4 = m.Node(w2);
  }
  // The web's inner side turns: toward the upper flange (+y) at the top, the lower (-y) below.
  bool top_side_1 = Is_Side_1(w1, w2, {1, 0});
  End_Radii r{top_side_1 ? in.c_o : 0, top_side_1 ? 0 : in.c_o, top_side_1 ? 0 : in.c_u, top_side_1 ? in.c_u : 0};
  int web = m.Line(n2, n4, p->T_W, r);
  m.Match(web, {SECTION_POINT_ON_WEB, true}, z_o, z_u);
}

// Box girder: flanges from right to left through the overhang nodes, then both webs.
void Lay_Box_Girder(Model_Builder& m, const Shape_Input& in) {
  const Profile_Record* p = in.P;
  double h = p->H;
  auto web_y = [=](double z) { return (p->B_FO - p->T_W) / 2 + (p->B_FU - p->B_FO) * z / (2 * h); };
  struct Flange_Nodes {
    int right_tip, right, left, left_tip;
  };
  // A flange meets the webs at its own width less half a web, b/2 - t_w/2.
  auto nodes = [&](double b, double over, double z) {
    Flange_Nodes f{0, 0, 0, 0};
    if (over > 0.001) f.right_tip = m.Node({b / 2 + over, z});
    f.right = m.Node({(b - p->T_W) / 2, z});
    f.left = m.Node({-(b - p->T_W) / 2, z});
    if (over > 0.001) f.left_tip = m.Node({-b / 2 - over, z});
    return f;
  };
  double z_o = p->T_FO / 2, z_u = h - p->T_FU / 2;
  Flange_Nodes fo = nodes(p->B_FO, p->B_UO, z_o), fu = nodes(p->B_FU, p->B_UU, z_u);
  auto flange = [&](const Flange_Nodes& f, double b, double z, double t, int part, int d) {
    if (f.right_tip) m.Line(f.right_tip, f.right, t, {});
    const Plate_Part_Record* pp = Part(in.Parts, part);
    Plate_Strand s{f.right, f.left, p->T_W / 2, b - p->T_W / 2, [=](double x) { return Vec{b / 2 - x, z}; }, t, {},
                   {0, false}, 0, 0, {}, pp ? &pp->Stiffener : nullptr, d, 1};
    s.Events = Plate_Events(pp, Holes(in.Holes, part), p->T_W, false, 0.0, true, false);
    m.Lay(s);
    if (f.left_tip) m.Line(f.left, f.left_tip, t, {});
  };
  flange(fo, p->B_FO, z_o, p->T_FO, 1, 1);
  flange(fu, p->B_FU, z_u, p->T_FU, 2, -1);
  const Plate_Part_Record* pw = Part(in.Parts, 0);
  auto web = [&](int a, int b, double sign, int d) {
    Plate_Strand s{a, b, z_o, z_u, [=](double z) { return Vec{sign * web_y(z), z}; }, p->T_W, {}, {0, true}, 0, 0,
                   {}, pw ? &pw->Stiffener : nullptr, d, 0};
    s.Events = Plate_Events(pw, Holes(in.Holes, 0), p->T_FO, false, 0.0, true, false);
    m.Lay(s);
  };
  web(fo.right, fu.right, 1.0, 1);
  web(fo.left, fu.left, -1.0, -1);
}

void Lay_Trapezoid(Model_Builder& m, const Profile_Record* p) {
  double alpha = Calc_Profile_Web_Angle(p);
  double w = (p->B_FU - p->T_W / std::cos(alpha)) / 2;
  int n1 = m.Node({w, p->H});
  int n2 = m.Node({-w, p->H});
  Add_Stiffener_Lines(&m.Work, p, &m.Node_Counter, 0.0, &m.Line_Counter, n2, 0.0, p->H, -1, 1, n1);
}

bool Lay_Shape(Model_Builder& m, const Shape_Input& in) {
  int c = in.P->Shape_Type;
  if (c == 1) Lay_Flat(m, in);
  else if (c == 2) Lay_Circle(m, in.P, in.P->H / 4, in.P->H / 2);
  else if (c == 9) Lay_Circle(m, in.P, (in.P->H - in.P->T_W) / 2, in.P->T_W);
  else if (c == 3) Lay_Angle(m, in);
  else if (Is_I_Profile_Type(c)) Lay_I(m, in);
  else if (Is_Channel(c)) Lay_Channel(m, in);
  else if (c == 8) Lay_Box(m, in);
  else if (Is_T_Family(c)) Lay_T(m, in);
  else if (c == 14) Lay_Z(m, in);
  else if (c == 16) Lay_Box_Girder(m, in);
  else if (c == 17) Lay_Trapezoid(m, in.P);
  else return false;
  return true;
}

// Shift of y_s from the model's origin into the profile's own reference.
double Delta_Y(const Profile_Record* p) {
  int c = p->Shape_Type;
  if (Is_I_Profile_Type(c)) return -std::max(p->B_FO, p->B_FU) / 2;
  if (Is_Channel(c) || Is_T_Family(c) || c == 14 || c == 8 || c == 3) return -p->B_FO / 2;
  if (c == 1) return -p->T_W / 2;
  if (c == 16) return -std::max(p->B_FO + 2 * p->B_UO, p->B_FU + 2 * p->B_UU) / 2;
  return 0.0;
}

// St. Venant torsion of rolled sections: the root fillets stiffen the junctions.
double Torsion_Factor(const Profile_Record* p) {
  if (!p->Rolled) return 1.0;
  int c = p->Shape_Type;
  if (Is_I_Profile_Type(c) && p->R > std::max({p->T_W, p->T_FO, p->T_FU})) return 1.3;
  if ((Is_Channel(c) || Is_T_Family(c) || c == 14) && p->R > std::max(p->T_W, p->T_FO)) return 1.12;
  if (c == 3 && p->R > std::max(p->T_W, p->T_FO)) return 0.99;
  return 1.0;
}

void Clear_Values(Profile_Record* p) {
  p->A = p->Y_S = p->Z_S = p->Y_M = p->Z_M = p->I_Y = p->I_Z = p->I_YZ = p->I_T = p->I_W = 0.0;
  p->Alpha = p->W_Pl_Y = p->W_Pl_Z = 0.0;
}

double Small_To_Zero(double v) { return std::fabs(v) < 0.001 ? 0.0 : v; }

void Store_Closed_Forms(Profile_Record* p) {
  if (p->Shape_Type == 1) {
    double h = p->H, t = p->T_W;
    p->A = h * t;
    p->Y_S = -t / 2;
    p->Z_S = h / 2;
    p->I_Y = t * h * h * h / 12;
    p->I_Z = h * t * t * t / 12;
    p->I_T = Calc_Torsion_Constant_Rect(t, h, nullptr);
    p->I_W = 0.0;
    if (Section_Wpl_Switch) {
      p->W_Pl_Y = t * h * h / 4;
      p->W_Pl_Z = h * t * t / 4;
    }
  } else {
    double rho = p->H / 2;
    p->A = PI * rho * rho;
    p->Y_S = -rho;
    p->Z_S = rho;
    p->I_Y = p->I_Z = PI * std::pow(rho, 4) / 4;
    p->I_T = PI * std::pow(rho, 4) / 2;
    p->I_W = 0.0;
    if (Section_Wpl_Switch) p->W_Pl_Y = p->W_Pl_Z = 4 * std::pow(rho, 3) / 3;
  }
}

// Values of the engine (cm) into the record (mm); false when the model has no area.
bool Store_Model_Values(Profile_Record* p, int mirrored) {
  const double* r = DWQB_Exchange.DWQB_Section_Result;
  if (r[DWQB_A] < 0.001) return false;
  p->A = 100.0 * r[DWQB_A];
  p->Y_S = 10.0 * r[DWQB_Y_S] + Delta_Y(p);
  if (p->Shape_Type == 3 && mirrored) p->Y_S = -p->B_FO / 2 - 10.0 * r[DWQB_Y_S];
  p->Z_S = 10.0 * r[DWQB_Z_S];
  if (p->Shape_Type == 2 || p->Shape_Type == 9) {
    p->Y_S = -p->H / 2;
    p->Z_S = p->H / 2;
  }
  p->Y_M = 10.0 * (r[DWQB_Y_M] - r[DWQB_Y_S]);
  p->Z_M = 10.0 * (r[DWQB_Z_M] - r[DWQB_Z_S]);
  p->I_Y = 1e4 * r[DWQB_I_Y];
  p->I_Z = 1e4 * r[DWQB_I_Z];
  p->I_YZ = 1e4 * r[DWQB_I_YZ];
  p->I_T = 1e4 * r[DWQB_I_T] * Torsion_Factor(p);
  p->I_W = 1e6 * r[DWQB_I_W];
  p->Alpha = r[DWQB_ALPHA] * 180.0 / PI;
  for (double* v : {&p->A, &p->Y_S, &p->Z_S, &p->I_Y, &p->I_Z, &p->I_YZ, &p->I_T, &p->I_W, &p->Alpha, &p->Y_M, &p->Z_M})
    *v = Small_To_Zero(*v);
  return true;
}

// Plastic moduli of the solid plates: every line's outline (faces cut against each other at
// the junctions, fillets included) is a polygon; W_pl = ∫|x - x_pl| dA about the equal-area
// axis. Without outlines (classic computation) the line model's values are taken.
using Polygon = std::vector<Vec>;

bool Outline_Polygons(std::vector<Polygon>* rings) {
  for (DWQB_Line_Record* l = First_DWQB_Line(); l; l = l->Next) {
    Polygon ring;
    for (int i = 0; i < 10; ++i) {
      const DWQB_Outline_Segment& seg = l->Segments[i];
      if (!Is_DWQB_Segment_Valid(&seg)) continue;
      int m = ((seg.Flags & DWQB_SEG_ARC) && seg.N_Points > 1) ? 4 * seg.N_Points : 1;
      for (int k = 0; k < m; ++k) {
        Vec v;
        Get_DWQB_Line_Point(-1.0 + 2.0 * k / m, &seg, &v.y, &v.z);
        ring.push_back(v);
      }
    }
    if (ring.size() < 3) return false;
    rings->push_back(ring);
  }
  return !rings->empty();
}

// Area and first moment (about the axis 0) of a ring, by its own orientation made positive.
void Ring_Area_Moment(const Polygon& r, bool by_z, double* A, double* S) {
  double a = 0, s = 0;
  const size_t n = r.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec& p = r[i];
    const Vec& q = r[i + 1 < n ? i + 1 : 0];
    double c = p.y * q.z - q.y * p.z;
    a += c / 2;
    s += (by_z ? p.z + q.z : p.y + q.y) * c / 6;
  }
  *A = a;
  *S = s;
}

// Area and first moment of the part of a ring below c: the ring clipped at c edge by edge, its
// points summed as Ring_Area_Moment sums a polygon, in the same order, without building the
// clipped polygon (the search for the equal-area axis calls this some twenty times per axis).
struct Ring_Sums {
  bool by_z;
  bool any = false;
  Vec first{}, last{};
  double a = 0, s = 0;
  void Edge(const Vec& p, const Vec& q) {
    double k = p.y * q.z - q.y * p.z;
    a += k / 2;
    s += (by_z ? p.z + q.z : p.y + q.y) * k / 6;
  }
  void Add(const Vec& v) {
    if (any) Edge(last, v);
    else first = v, any = true;
    last = v;
  }
};

void Clipped_Area_Moment(const Polygon& r, bool by_z, double c, double* A, double* S) {
  Ring_Sums sums{by_z};
  const size_t n = r.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec& a = r[i];
    const Vec& b = r[i + 1 < n ? i + 1 : 0];
    double da = (by_z ? a.z : a.y) - c, db = (by_z ? b.z : b.y) - c;
    if (da <= 0) sums.Add(a);
    if ((da < 0 && db > 0) || (da > 0 && db < 0)) {
      double t = da / (da - db);
      sums.Add({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
    }
  }
  if (sums.any) sums.Edge(sums.last, sums.first);
  *A = sums.a;
  *S = sums.s;
}

// What the search for the equal-area axis asks of a ring at every step: its extent across the
// axis and its whole area and moment. A ring wholly on one side of the axis (most bolt holes)
// then adds its whole sums or nothing, as the clipping would give them, in the same order.
struct Ring_Extent {
  double lo = 1e30, hi = -1e30, a = 0, s = 0;
};

void Sum_Below(const std::vector<Polygon>& rings, const std::vector<double>& sign,
               const std::vector<Ring_Extent>& extents, bool by_z, double c, double* A, double* S) {
  *A = *S = 0;
  for (size_t i = 0; i < rings.size(); ++i) {
    const Ring_Extent& e = extents[i];
    if (e.lo > c) continue;
    double a = e.a, s = e.s;
    if (e.hi > c) Clipped_Area_Moment(rings[i], by_z, c, &a, &s);
    *A += sign[i] * a;
    *S += sign[i] * s;
  }
}

// The area below c of all rings.
double Area_Below(const std::vector<Polygon>& rings, const std::vector<double>& sign,
                  const std::vector<Ring_Extent>& extents, bool by_z, double c) {
  double a, s;
  Sum_Below(rings, sign, extents, by_z, c, &a, &s);
  return a;
}

// The equal-area axis: where the area below it is half the whole area A (A > 0). Between two
// neighbouring corner levels of the rings every edge the axis crosses moves linearly, and so does
// the width cut by the axis: the area below is quadratic in c there. The corner levels are
// searched for the interval in which the area below reaches A/2, and the axis is the root of the
// quadratic through the area below at its ends and its middle.
double Equal_Area_Axis(const std::vector<Polygon>& rings, const std::vector<double>& sign,
                       const std::vector<Ring_Extent>& extents, bool by_z, double A) {
  std::vector<double> levels;
  for (const Polygon& r : rings)
    for (const Vec& p : r) levels.push_back(by_z ? p.z : p.y);
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  if (levels.size() < 2) return levels.empty() ? 0.0 : levels.front();
  auto below = [&](double c) { return Area_Below(rings, sign, extents, by_z, c); };
  const double half = A / 2;
  // The area below levels[i] stays under half, that below levels[j] reaches it; the areas of the
  // two ends are taken when the search has not met them.
  size_t i = 0, j = levels.size() - 1;
  double a_i = std::nan(""), a_j = std::nan("");
  while (j - i > 1) {
    const size_t k = i + (j - i) / 2;
    const double a_k = below(levels[k]);
    if (a_k < half) i = k, a_i = a_k;
    else j = k, a_j = a_k;
  }
  const double z0 = levels[i], z1 = levels[j];
  if (std::isnan(a_i)) a_i = below(z0);
  if (std::isnan(a_j)) a_j = below(z1);
  // a(t) = a_i + b t + q t² over t in [0, 1] from z0 to z1, through the area below the middle.
  const double a_m = below(z0 + (z1 - z0) / 2);
  const double b = 4 * (a_m - a_i) - (a_j - a_i), q = (a_j - a_i) - b;
  const double d = half - a_i;
  // The root of q t² + b t - d that tends to d / b as q goes to 0.
  const double root = b + std::sqrt(std::max(0.0, b * b + 4 * q * d));
  const double t = root > 0 ? std::clamp(2 * d / root, 0.0, 1.0) : 0.5;
  return z0 + t * (z1 - z0);
}

// W_pl about the equal-area axis, found by halving the extent of the rings down to 1e-12. The
// axis is first computed directly (Equal_Area_Axis); where the area below a little below and a
// little above it lies clearly under and over half of A, every middle of the halving outside that
// narrow band falls on the side the band says (the area below grows with c), and only the middles
// inside it are clipped. The halving takes the same steps as with every middle clipped, and gives
// the same axis to the bit, in some twenty clippings instead of forty. Where the band is not clear
// (an axis in a gap between plates, or no area), every middle is clipped.
double Plastic_Modulus_Of(const std::vector<Polygon>& rings, const std::vector<double>& sign, bool by_z) {
  double lo = 1e30, hi = -1e30, A = 0, S = 0;
  std::vector<Ring_Extent> extents(rings.size());
  for (size_t i = 0; i < rings.size(); ++i) {
    Ring_Extent& e = extents[i];
    Ring_Area_Moment(rings[i], by_z, &e.a, &e.s);
    A += sign[i] * e.a;
    S += sign[i] * e.s;
    for (const Vec& p : rings[i]) {
      e.lo = std::fmin(e.lo, by_z ? p.z : p.y);
      e.hi = std::fmax(e.hi, by_z ? p.z : p.y);
    }
    lo = std::fmin(lo, e.lo);
    hi = std::fmax(hi, e.hi);
  }
  auto below = [&](double c) { return Area_Below(rings, sign, extents, by_z, c); };
  bool band = false;
  double axis = 0, band_half = 0;
  if (!Section_Wpl_Every_Middle_Clipped && A > 0 && hi > lo) {
    axis = Equal_Area_Axis(rings, sign, extents, by_z, A);
    band_half = 1e-11 * (hi - lo);
    // A margin far above the rounding of the clipped sums (some 1e-16 of their terms).
    const double margin = 1e-12 * A;
    band = below(axis - band_half) < A / 2 - margin && below(axis + band_half) >= A / 2 + margin;
  }
  for (int it = 0; it < 100 && hi - lo > 1e-12; ++it) {
    double mid = (lo + hi) / 2;
    bool under;
    if (band && mid < axis - band_half) under = true;
    else if (band && mid > axis + band_half) under = false;
    else under = below(mid) < A / 2;
    (under ? lo : hi) = mid;
  }
  double c = (lo + hi) / 2, a, s;
  Sum_Below(rings, sign, extents, by_z, c, &a, &s);
  return c * a - s + (S - s) - c * (A - a);
}

// W_pl,y and W_pl,z in cm³; false when the model has no outlines.
bool Calc_Outline_Plastic_Moduli(double* W_pl_y, double* W_pl_z) {
  std::vector<Polygon> rings;
  if (!Outline_Polygons(&rings)) return false;
  std::vector<double> sign;
  for (const Polygon& r : rings) {
    double a, s;
    Ring_Area_Moment(r, true, &a, &s);
    sign.push_back(a >= 0 ? 1.0 : -1.0);
  }
  *W_pl_y = Plastic_Modulus_Of(rings, sign, true);
  *W_pl_z = Plastic_Modulus_Of(rings, sign, false);
  return true;
}

}  // namespace

void Set_Section_Wpl_Switch(int on) { Section_Wpl_Switch = on; }

int Calc_Plate_Section_Values(Profile_Record* p, const Plate_Part_Record* parts, const Plate_Holes_Record* holes,
                              int mirrored, int count, Section_Point_Record* points) {
  if (!p) return 1;
  Clear_Values(p);
  if (!points) count = 0;
  Model_Builder m;
  m.Count = count;
  m.Points = points;
  if (p->Kind != 2) {
    Reset_DWQB();
    Shape_Input in{p, parts, holes, mirrored, 0, 0, 0};
    Get_Profile_Corner_Sizes(p, &in.c_o, &in.c_u, &in.r_2);
    if (!p->Rolled) in.c_o = in.c_u = 0.0;
    Lay_Shape(m, in);
  }
  int result = Calc_DWQB();
  bool closed = (p->Shape_Type == 1 || p->Shape_Type == 2) && count == 0;
  if (closed) {
    Store_Closed_Forms(p);
    return result;
  }
  if (result != 0) return result;
  if (!Store_Model_Values(p, mirrored)) return 1;
  if (Section_Wpl_Switch) {
    double w_y, w_z;
    if (!Calc_Outline_Plastic_Moduli(&w_y, &w_z)) {
      w_y = DWQB_Exchange.DWQB_Section_Result[DWQB_W_PL_Y];
      w_z = DWQB_Exchange.DWQB_Section_Result[DWQB_W_PL_Z];
    }
    p->W_Pl_Y = Small_To_Zero(1000.0 * w_y);
    p->W_Pl_Z = Small_To_Zero(1000.0 * w_z);
  }
  for (int i = 0; i < count; ++i)
    if (points[i].Id >= 0 && points[i].Line == 0) result = 1;
  return result;
}

int Calc_Plate_Section_Values_With_Wpl(Profile_Record* p, const Plate_Part_Record* parts,
                                       const Plate_Holes_Record* holes, int mirrored, int count,
                                       Section_Point_Record* points) {
  const int saved = Section_Wpl_Switch;
  Section_Wpl_Switch = 1;
  const int result = Calc_Plate_Section_Values(p, parts, holes, mirrored, count, points);
  Section_Wpl_Switch = saved;
  return result;
}

int Calc_Profile_Section_Values(Profile_Record* p, const Plate_Part_Record* parts, const Plate_Holes_Record* holes,
                                int mirrored, int count, Section_Point_Record* points) {
  if (!p || p->Kind == 2) return 0;
  return Calc_Plate_Section_Values(p, parts, holes, mirrored, count, points);
}
