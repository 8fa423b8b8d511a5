// Section contours and regions: the face outlines of a sketch model joined round its nodes into
// closed contours, or contours entered point by point; outer contours with the holes inside them
// form the regions. One set exists at a time (program-wide state of the one thread).
#include "material/section_contours.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/zeb_mem.h"
#include "thinwall/dwqb.h"
#include "thinwall/dwqb_outline.h"
#include "thinwall/dwqb_results.h"

namespace {

constexpr double PI = 3.14159265358979323846;
constexpr double CIRCLE_AREA_FACTOR = 0.785398;  // π/4 of the region of a circle
constexpr double JOIN_TOL2 = 1e-6;                // 0.001 squared: a list's end meets the next start
constexpr double DUPLICATE_TOL2 = 1e-10;          // 1e-5 squared: a point repeating its predecessor
constexpr double MIDDLE_POINT = 1.0;              // W of a point in the middle of a curved piece

struct Point_List {
  Section_Contour_Point* First = nullptr;
  Section_Contour_Point* Last = nullptr;
  bool Closed = false;  // manual contours: closed, no more points
};

struct Section_Contour_Record {
  int Point_Count;  // distinct points; the chain repeats the first at its end
  double Area;      // positive for outer contours, negative for holes
  Section_Contour_Point* First;
  int Next;  // next contour of the same region, -1 at the end
};

struct Section_Region_Record {
  int Hole_Count;
  double Area;  // outer area plus the negative hole areas
  int Outer;    // the outer contour, its holes chained behind it
};

struct Contour_Set {
  std::vector<Point_List> Lists;
  std::vector<Section_Contour_Record> Contours;
  std::vector<Section_Region_Record> Regions;
  double Total_Area = 0;
  double Y_Min = 0, Y_Max = 0, Z_Min = 0, Z_Max = 0;
  int Manual_Index = 0;
  int Mode_Value = 0;
};

Contour_Set Set;

// ---- point chains ---------------------------------------------------------------------------

Section_Contour_Point* Append_Point(Point_List* l, double y, double z, double w) {
  auto* p = static_cast<Section_Contour_Point*>(
      Calloc_ZEB_Mem("contours", __LINE__, "point", 1, sizeof(Section_Contour_Point)));
  if (!p) return nullptr;
  p->Y = y;
  p->Z = z;
  p->W = w;
  p->Prev = l->Last;
  if (l->Last) l->Last->Next = p;
  else l->First = p;
  l->Last = p;
  return p;
}

void Remove_Point(Point_List* l, Section_Contour_Point* p) {
  if (p->Prev) p->Prev->Next = p->Next;
  else l->First = p->Next;
  if (p->Next) p->Next->Prev = p->Prev;
  else l->Last = p->Prev;
  Free_ZEB_Mem("contours", __LINE__, "point", p);
}

void Free_Chain(Section_Contour_Point* p) {
  while (p) {
    Section_Contour_Point* next = p->Next;
    Free_ZEB_Mem("contours", __LINE__, "point", p);
    p = next;
  }
}

double Distance2(const Section_Contour_Point* a, const Section_Contour_Point* b) {
  double dy = a->Y - b->Y, dz = a->Z - b->Z;
  return dy * dy + dz * dz;
}

// Appends the chain of src to dst; a first point that repeats dst's end is dropped.
void Append_Chain(Point_List* dst, Point_List* src) {
  if (src->First && dst->Last && Distance2(src->First, dst->Last) < JOIN_TOL2) {
    Section_Contour_Point* dup = src->First;
    src->First = dup->Next;
    if (src->First) src->First->Prev = nullptr;
    else src->Last = nullptr;
    Free_ZEB_Mem("contours", __LINE__, "point", dup);
  }
  if (!src->First) return;
  src->First->Prev = dst->Last;
  if (dst->Last) dst->Last->Next = src->First;
  else dst->First = src->First;
  dst->Last = src->Last;
  *src = Point_List{};
}

// Closes a chain on its first point: the end becomes an exact copy of the first point with its
// bulge, appended unless the end already lies within 0.001 of it.
void Close_Chain(Point_List* l) {
  if (!l->First) return;
  if ((l->Last == l->First || Distance2(l->Last, l->First) >= JOIN_TOL2) && !Append_Point(l, 0, 0, 0)) return;
  l->Last->Y = l->First->Y;
  l->Last->Z = l->First->Z;
  l->Last->W = l->First->W;
}

int Count_Distinct_Points(const Section_Contour_Point* first) {
  int n = 0;
  for (const Section_Contour_Point* p = first; p; p = p->Next) ++n;
  return n > 0 ? n - 1 : 0;
}

// ---- areas and arcs ---------------------------------------------------------------------------

// Twice the area of the circular segment between a chord c and its arc of bulge w.
double Segment_Area2(double c, double w) {
  double aw = std::fabs(w);
  if (std::fabs(c - 2 * aw) / c < 1e-4) return PI * w * w;
  double R = (c * c / 4 + w * w) / (2 * aw);
  double theta = 2 * std::asin(std::min(1.0, c / (2 * R)));
  double smaller = R * R * (theta - std::sin(theta)) / 2;
  return 2 * (c > 2 * aw ? smaller : PI * R * R - smaller);
}

// Signed area of a closed chain: the shoelace sum plus the circular segments of its bulged
// edges, each with the sign of -w (a bulge to the right of an outer contour adds area).
double Signed_Contour_Area(const Section_Contour_Point* first) {
  double S = 0;
  for (const Section_Contour_Point* p = first; p && p->Next; p = p->Next) {
    const Section_Contour_Point* q = p->Next;
    S += p->Y * q->Z - p->Z * q->Y;
    double c2 = Distance2(p, q);
    if (p->W != 0 && c2 >= 1e-8) S += (p->W < 0 ? 1 : -1) * Segment_Area2(std::sqrt(c2), p->W);
  }
  return S / 2;
}

// Reverses a closed chain in place: the values move, the point objects stay, so that the first
// point stays the first. Each bulge moves to its reversed edge and changes sign.
void Reverse_Chain(Point_List* l) {
  std::vector<Section_Contour_Point> v;
  for (Section_Contour_Point* p = l->First; p; p = p->Next) v.push_back(*p);
  size_t n = v.size() - 1;  // the last point repeats the first
  Section_Contour_Point* p = l->First;
  for (size_t i = 0; i <= n; ++i, p = p->Next) {
    p->Y = v[n - i].Y;
    p->Z = v[n - i].Z;
    p->W = i < n ? -v[n - i - 1].W : 0;
  }
  l->Last->W = l->First->W;
}

// Replaces the arc edge from p to its next point by straight pieces of at most step_deg.
void Expand_Arc_Edge(Point_List* l, Section_Contour_Point* p, double step_deg) {
  Section_Contour_Point* q = p->Next;
  double dy = q->Y - p->Y, dz = q->Z - p->Z, c = std::sqrt(dy * dy + dz * dz), w = p->W;
  p->W = 0;
  if (c <= 0) return;
  double ny = -dz / c, nz = dy / c;
  double R = (c * c / 4 + w * w) / (2 * std::fabs(w));
  double off = w - (w > 0 ? R : -R);
  double yc = (p->Y + q->Y) / 2 + off * ny, zc = (p->Z + q->Z) / 2 + off * nz;
  double sweep = (w > 0 ? -1 : 1) * 4 * std::atan(2 * std::fabs(w) / c);
  int n = std::max(2, int(std::ceil(std::fabs(sweep) * 180 / PI / step_deg)));
  double a0 = std::atan2(p->Z - zc, p->Y - yc);
  Point_List tail{q, l->Last};
  l->Last = p;
  p->Next = nullptr;
  for (int k = 1; k < n; ++k) {
    double a = a0 + sweep * k / n;
    Append_Point(l, yc + R * std::cos(a), zc + R * std::sin(a), 0);
  }
  q->Prev = l->Last;
  l->Last->Next = q;
  l->Last = tail.Last;
}

// ---- set and regions --------------------------------------------------------------------------

void Set_Extents(const std::vector<Point_List>& chains) {
  bool first = true;
  for (const Point_List& l : chains)
    for (const Section_Contour_Point* p = l.First; p; p = p->Next) {
      if (first) {
        Set.Y_Min = Set.Y_Max = p->Y;
        Set.Z_Min = Set.Z_Max = p->Z;
        first = false;
      }
      Set.Y_Min = std::min(Set.Y_Min, p->Y);
      Set.Y_Max = std::max(Set.Y_Max, p->Y);
      Set.Z_Min = std::min(Set.Z_Min, p->Z);
      Set.Z_Max = std::max(Set.Z_Max, p->Z);
    }
}

bool Is_On_Vertex(const Section_Contour_Point* first, double y, double z);

// Whether the hole lies inside the outer contour, judged by its first point that is not a vertex
// of the outer contour (a hole may touch the outer contour at a corner).
bool Contains_Hole(const Section_Contour_Point* outer, const Section_Contour_Point* hole) {
  for (const Section_Contour_Point* p = hole; p && p->Next; p = p->Next)
    if (!Is_On_Vertex(outer, p->Y, p->Z)) return Is_Point_In_Contour(outer, p->Y, p->Z) == 1;
  return false;
}

// Regions of the closed chains: every contour with a positive area is an outer contour; every
// negative one is a hole of the innermost region whose outer contour holds it. (Attaching a hole
// to every region around it would subtract it again from a region that encloses its region.)
int Make_Regions(std::vector<Point_List>& chains) {
  for (Point_List& l : chains) {
    if (Count_Distinct_Points(l.First) < 2) {
      Free_Chain(l.First);
      continue;
    }
    Set.Contours.push_back({Count_Distinct_Points(l.First), Signed_Contour_Area(l.First), l.First, -1});
  }
  chains.clear();
  for (int i = 0; i < int(Set.Contours.size()); ++i)
    if (Set.Contours[i].Area > 0) {
      Set.Regions.push_back({0, Set.Contours[i].Area, i});
      Set.Total_Area += Set.Contours[i].Area;
    }
  for (int i = 0; i < int(Set.Contours.size()); ++i) {
    Section_Contour_Record& hole = Set.Contours[i];
    if (!(hole.Area < 0)) continue;
    Section_Region_Record* best = nullptr;
    for (Section_Region_Record& r : Set.Regions) {
      const Section_Contour_Record& outer = Set.Contours[r.Outer];
      if (Contains_Hole(outer.First, hole.First) && (!best || outer.Area < Set.Contours[best->Outer].Area)) best = &r;
    }
    if (!best) continue;
    best->Hole_Count++;
    best->Area += hole.Area;
    Set.Total_Area += hole.Area;
    int last = best->Outer;
    while (Set.Contours[last].Next >= 0) last = Set.Contours[last].Next;
    Set.Contours[last].Next = i;
  }
  return int(Set.Regions.size());
}

const Section_Contour_Record* Find_Contour(int region, int contour) {
  if (region < 0 || region >= int(Set.Regions.size()) || contour < 0) return nullptr;
  int c = Set.Regions[region].Outer;
  for (int k = 0; k < contour && c >= 0; ++k) c = Set.Contours[c].Next;
  return c >= 0 ? &Set.Contours[c] : nullptr;
}

// ---- sketch model faces -----------------------------------------------------------------------

// The points of one outline segment, relative to the centroid.
void Add_Segment_Points(Point_List* l, const DWQB_Outline_Segment& s, int index, int mode, double y_s,
                        double z_s) {
  if (!Is_DWQB_Segment_Valid(&s)) return;
  bool arc = (s.Flags & DWQB_SEG_ARC) && s.N_Points >= 2;
  int m = 1, n = s.N_Points;
  double step = 0;
  if (arc && (index == 2 || index == 7)) {
    if (mode == 1) m = 2 * n, step = 2.0 / m;
    else if (mode == 2) m = 6, step = 1.0 / 3;
    else m = n, step = 2.0 / n;
  } else if (arc) {
    if (mode == 0 || mode == 2) m = 2, step = 1;
    else m = n, step = 2.0 / n;
  }
  for (int k = 0; k < m; ++k) {
    double y, z;
    Get_DWQB_Line_Point(-1 + k * step, &s, &y, &z);
    Append_Point(l, y - y_s, z - z_s, mode == 2 && arc && k % 2 == 1 ? MIDDLE_POINT : 0);
  }
}

// Direction angle in which element k leaves its node a (at_a) or its node b: the tangent of its
// centre line there.
double Leaving_Angle(const Section_Sketch_Record* model, int k, bool at_a) {
  const DWQB_Line_Record* line = Find_DWQB_Line(k);
  double dy, dz;
  if (line) {
    Get_DWQB_Geometry_Tangent(at_a ? -1 : 1, 0, &line->Geometry, &dy, &dz);
  } else {
    const Section_Sketch_Element* e = model->Elements[k];
    dy = model->Nodes[e->Node_B]->Y - model->Nodes[e->Node_A]->Y;
    dz = model->Nodes[e->Node_B]->Z - model->Nodes[e->Node_A]->Z;
  }
  return at_a ? std::atan2(dz, dy) : std::atan2(-dz, -dy);
}

// The face list that follows list `cur` round the node at which it ends: the next element in
// angle order after the current one, on its face that leaves the node.
int Following_List(const Section_Sketch_Record* model, int cur) {
  struct End {
    double Angle;
    int Element;
    bool Starts;
  };
  int j = cur / 2;
  bool even = cur % 2 == 0;
  const Section_Sketch_Element* ej = model->Elements[j];
  int node = even ? ej->Node_B : ej->Node_A;
  std::vector<End> ends;
  for (int k = 0; k < model->Element_Count; ++k) {
    const Section_Sketch_Element* e = model->Elements[k];
    if (e->Node_A == node) ends.push_back({Leaving_Angle(model, k, true), k, true});
    if (e->Node_B == node) ends.push_back({Leaving_Angle(model, k, false), k, false});
  }
  std::stable_sort(ends.begin(), ends.end(), [](const End& a, const End& b) { return a.Angle < b.Angle; });
  size_t pos = 0;
  while (pos < ends.size() && !(ends[pos].Element == j && ends[pos].Starts == !even)) ++pos;
  if (pos == ends.size()) return -1;
  const End& next = ends[(pos + 1) % ends.size()];
  return next.Starts ? 2 * next.Element : 2 * next.Element + 1;
}

// Drops every point within 1e-5 of its predecessor; the closing point stays the last.
void Remove_Duplicate_Points(Point_List* l) {
  Section_Contour_Point* p = l->First ? l->First->Next : nullptr;
  while (p) {
    Section_Contour_Point* next = p->Next;
    if (Distance2(p, p->Prev) < DUPLICATE_TOL2) {
      if (next) Remove_Point(l, p);
      else if (p->Prev != l->First) Remove_Point(l, p->Prev);
    }
    p = next;
  }
}

// Mode 2: every middle point becomes the bulge of its curved piece, stored in the point before.
void Replace_Middle_Points(Point_List* l) {
  for (Section_Contour_Point* p = l->First; p;) {
    Section_Contour_Point* next = p->Next;
    if (p->W == MIDDLE_POINT && p->Prev && next) {
      Section_Contour_Point *a = p->Prev, *b = next;
      double dy = b->Y - a->Y, dz = b->Z - a->Z, c = std::sqrt(dy * dy + dz * dz);
      a->W = c > 0 ? (-dz * (p->Y - a->Y) + dy * (p->Z - a->Z)) / c : 0;
      Remove_Point(l, p);
    } else if (p->W == MIDDLE_POINT) {
      p->W = 0;
    }
    p = next;
  }
  if (l->First) l->Last->W = l->First->W;
}

}  // namespace

// ---- sketch model contours --------------------------------------------------------------------

int Build_Sketch_Contour_Lists(const Section_Sketch_Record* model, int mode) {
  if (!model) return 0;
  Calc_Section_Sketch_Model(model);
  DWQB_Summary_Record sum;
  if (!Get_DWQB_Summary(&sum)) return 0;
  double y_s = sum.V[24 - 2], z_s = sum.V[25 - 2];
  for (Point_List& l : Set.Lists) Free_Chain(l.First);
  Set.Lists.assign(size_t(2 * model->Element_Count), Point_List{});
  int filled = 0;
  for (int j = 0; j < model->Element_Count; ++j) {
    const DWQB_Outline_Segment* seg = Find_DWQB_Line_Result(j);
    if (!seg) continue;
    for (int i = 1; i <= 4; ++i) Add_Segment_Points(&Set.Lists[2 * j], seg[i], i, mode, y_s, z_s);
    for (int i = 6; i <= 9; ++i) Add_Segment_Points(&Set.Lists[2 * j + 1], seg[i], i, mode, y_s, z_s);
    filled += (Set.Lists[2 * j].First != nullptr) + (Set.Lists[2 * j + 1].First != nullptr);
  }
  return filled;
}

int Join_Sketch_Contours(const Section_Sketch_Record* model, int mode) {
  // The lists must be the face lists of this model: two per element.
  if (!model || Set.Lists.size() != size_t(2 * model->Element_Count)) return 0;
  int n = int(Set.Lists.size());
  std::vector<char> used(size_t(n), 0);
  std::vector<Point_List> chains;
  for (int start = 0; start < n; ++start) {
    if (used[start]) continue;
    Point_List chain = Set.Lists[start];
    Set.Lists[start] = Point_List{};
    used[start] = 1;
    // A sound topology leads back to the start; a list met a second time closes the chain too.
    for (int cur = start;;) {
      int next = Following_List(model, cur);
      if (next < 0 || next == start || used[next]) break;
      Append_Chain(&chain, &Set.Lists[next]);
      used[next] = 1;
      cur = next;
    }
    Close_Chain(&chain);
    chains.push_back(chain);
  }
  Set.Lists.clear();
  for (Point_List& l : chains) Remove_Duplicate_Points(&l);
  Set_Extents(chains);
  if (mode == 2)
    for (Point_List& l : chains) Replace_Middle_Points(&l);
  return Make_Regions(chains);
}

int Build_Section_Contours(const Section_Sketch_Record* model, int mode) {
  Free_Section_Contours();
  if (!model || Build_Sketch_Contour_Lists(model, mode) == 0) {
    Free_Section_Contours();
    return 0;
  }
  return Join_Sketch_Contours(model, mode);
}

void Build_Circle_Contours(double d, int mode) {
  Free_Section_Contours();
  if (!(d > 0) || !std::isfinite(d)) return;
  double r = d / 2;
  Point_List l;
  if (mode == 2) {
    Append_Point(&l, r, 0, -r);
    Append_Point(&l, -r, 0, -r);
  } else {
    int n = mode == 1 ? 60 : 24;
    for (int k = 0; k < n; ++k) Append_Point(&l, r * std::cos(2 * PI * k / n), r * std::sin(2 * PI * k / n), 0);
  }
  Close_Chain(&l);
  double area = CIRCLE_AREA_FACTOR * d * d;
  Set.Contours.push_back({Count_Distinct_Points(l.First), area, l.First, -1});
  Set.Regions.push_back({0, area, 0});
  Set.Total_Area = area;
  Set.Y_Min = Set.Z_Min = -r;
  Set.Y_Max = Set.Z_Max = r;
}

// ---- manual contours --------------------------------------------------------------------------

int Init_Manual_Contours(int count, int mode_value) {
  Free_Section_Contours();
  if (count < 0) return 0;
  try {
    Set.Lists.assign(size_t(count), Point_List{});
  } catch (const std::bad_alloc&) {
    return 0;
  }
  Set.Mode_Value = mode_value;
  return 1;
}

void Next_Manual_Contour() { Set.Manual_Index = std::abs(Set.Manual_Index) + 1; }

// A point is taken only with finite values: the areas and arcs are computed from them.
Section_Contour_Point* Add_Manual_Contour_Point(double y, double z, double w) {
  int i = Set.Manual_Index;
  if (i < 1 || i > int(Set.Lists.size())) return nullptr;
  if (!std::isfinite(y) || !std::isfinite(z) || !std::isfinite(w)) return nullptr;
  return Append_Point(&Set.Lists[size_t(i - 1)], y, z, w);
}

namespace {

void Close_Manual_List(Point_List* l, int sense) {
  if (!l->First || l->Closed) return;
  l->Closed = true;
  Append_Point(l, l->First->Y, l->First->Z, l->First->W);
  double area = Signed_Contour_Area(l->First);
  if ((sense > 0 && area < 0) || (sense < 0 && area > 0)) Reverse_Chain(l);
  if (Set.Mode_Value >= 2) return;
  double step_deg = Set.Mode_Value == 1 ? 6 : 15;  // as the circle's 60 and 24 points
  for (Section_Contour_Point* p = l->First; p && p->Next;) {
    Section_Contour_Point* next = p->Next;
    if (p->W != 0) Expand_Arc_Edge(l, p, step_deg);
    p = next;
  }
  l->Last->W = 0;
}

}  // namespace

// Closing a contour ends its input: points come again only after Next_Manual_Contour.
void Close_Manual_Contour(int sense) {
  int i = Set.Manual_Index;
  if (i < 1 || i > int(Set.Lists.size())) return;
  Set.Manual_Index = -i;
  Close_Manual_List(&Set.Lists[size_t(i - 1)], sense);
}

int Build_Manual_Regions() {
  std::vector<Point_List> chains;
  for (Point_List& l : Set.Lists)
    if (l.First) {
      Close_Manual_List(&l, 0);  // a contour left open is closed as it was entered
      chains.push_back(l);
    }
  Set.Lists.clear();
  Set_Extents(chains);
  return Make_Regions(chains);
}

// ---- reading ----------------------------------------------------------------------------------

int Get_Section_Region_Count() { return int(Set.Regions.size()); }

int Get_Section_Contour_Extents(double* y_min, double* y_max, double* z_min, double* z_max) {
  if (Set.Regions.empty()) return 0;
  if (y_min) *y_min = Set.Y_Min;
  if (y_max) *y_max = Set.Y_Max;
  if (z_min) *z_min = Set.Z_Min;
  if (z_max) *z_max = Set.Z_Max;
  return 1;
}

int Get_Region_Hole_Count(int region) {
  return region >= 0 && region < int(Set.Regions.size()) ? Set.Regions[region].Hole_Count : 0;
}

int Get_Region_Contour_Point_Count(int region, int contour) {
  const Section_Contour_Record* c = Find_Contour(region, contour);
  return c ? c->Point_Count : 0;
}

int Get_Region_Contour_Point(int region, int contour, int point, double* y, double* z, double* w) {
  const Section_Contour_Record* c = Find_Contour(region, contour);
  if (!c || point < 0 || point >= c->Point_Count) return 0;
  const Section_Contour_Point* p = c->First;
  for (int k = 0; k < point; ++k) p = p->Next;
  if (y) *y = p->Y;
  if (z) *z = p->Z;
  if (w) *w = p->W;
  return 1;
}

double Get_Region_Area(int region) {
  return region >= 0 && region < int(Set.Regions.size()) ? Set.Regions[region].Area : 0;
}

double Get_Section_Contour_Total_Area() { return Set.Total_Area; }

void Free_Section_Contours() {
  for (Point_List& l : Set.Lists) Free_Chain(l.First);
  for (Section_Contour_Record& c : Set.Contours) Free_Chain(c.First);
  Set = Contour_Set{};
}

// ---- point in contour -------------------------------------------------------------------------

namespace {

double Thousandths(double v) { return std::trunc(v * 1000); }

bool Is_On_Vertex(const Section_Contour_Point* first, double y, double z) {
  double py = Thousandths(y), pz = Thousandths(z);
  for (const Section_Contour_Point* p = first; p; p = p->Next)
    if (std::fabs(Thousandths(p->Y) - py) <= 1 && std::fabs(Thousandths(p->Z) - pz) <= 1) return true;
  return false;
}

}  // namespace

// Crossings of the horizontal line half a thousandth past the point, left of it: the line never
// meets a vertex, so every crossing is strictly between the end points of an edge.
int Is_Point_In_Contour(const Section_Contour_Point* first, double y, double z) {
  if (!first || Is_On_Vertex(first, y, z)) return 0;
  double py = Thousandths(y), zt = Thousandths(z) + 0.5;
  int count = 0;
  for (const Section_Contour_Point* p = first; p; p = p->Next) {
    const Section_Contour_Point* q = p->Next ? p->Next : first;
    double y1 = Thousandths(p->Y), z1 = Thousandths(p->Z), y2 = Thousandths(q->Y), z2 = Thousandths(q->Z);
    if ((z1 < zt) == (z2 < zt)) continue;
    if (y1 + (zt - z1) * (y2 - y1) / (z2 - z1) < py) ++count;
  }
  return count & 1;
}
