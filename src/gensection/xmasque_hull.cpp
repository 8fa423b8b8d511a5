// Convex hull of the strain limits of a section in its reference system (strain over the local
// y axis): upper hull of the compressive limits, lower hull of the tensile limits, their common
// tangent, and the ultimate strain plane that pivots around the hull for a parameter 0 .. 33.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/zeb_mem.h"
#include "gensection/xmasque.h"

namespace {

// What the building blocks of the point lists share while the groups are added.
struct XMASQUE_Hull_Build_State {
  XMASQUE_Hull_Record* Hull;
  XMASQUE_Group_Record* Group;  // the group being added
  XMASQUE_Node_Record* Node;    // the node being added
  int Group_Start;              // compression-list position at the start of the group
  double Compression_Limit, Tension_Limit;
  bool Two_Sided;
  double X_Min, X_Max;  // range of the one-sided points
  bool Full;
};

int Capacity_Of(const XMASQUE_Section_Record* s) {
  int c = 1;
  for (int i = 0; i < Count_XMASQUE_Nodes(s); ++i) c += std::max(Get_XMASQUE_Refs(Get_XMASQUE_Node(s, i)), 0);
  return c;
}

// Lays the four arrays out behind the head of one allocation.
void Lay_Out(XMASQUE_Hull_Record* h, int c) {
  char* base = reinterpret_cast<char*>(h) + sizeof(XMASQUE_Hull_Record);
  h->Compression = reinterpret_cast<XMASQUE_Hull_Point*>(base);
  h->Tension = h->Compression + c;
  h->Compression_Slopes = reinterpret_cast<double*>(h->Tension + c);
  h->Tension_Slopes = h->Compression_Slopes + (c + 1);
  h->Capacity = c;
}

bool Added_In_Group(const XMASQUE_Hull_Build_State& st, const XMASQUE_Node_Record* node) {
  for (int i = st.Group_Start; i < st.Hull->Compression_Count; ++i)
    if (st.Hull->Compression[i].Node == node) return true;
  return false;
}

// Cross product of (b - a) and (c - a) in the (x, strain) plane.
double Cross(const XMASQUE_Hull_Point& a, const XMASQUE_Hull_Point& b, const XMASQUE_Hull_Point& c) {
  return (b.X - a.X) * (c.Strain - a.Strain) - (b.Strain - a.Strain) * (c.X - a.X);
}

// Upper hull (sign +1) or lower hull (sign -1) of sorted points, in ascending x.
int Build_Chain(XMASQUE_Hull_Point* p, int n, double sign) {
  if (n <= 1) return n;
  std::qsort(p, n, sizeof *p, Compare_XMASQUE_Hull_Points);
  // One point per x: the largest strain for the upper hull, the smallest for the lower one.
  int m = 0;
  for (int i = 0; i < n; ++i) {
    if (m > 0 && p[m - 1].X == p[i].X) {
      if (sign > 0) p[m - 1] = p[i];
      continue;
    }
    p[m++] = p[i];
  }
  int k = 0;
  for (int i = 0; i < m; ++i) {
    while (k >= 2 && sign * Cross(p[k - 2], p[k - 1], p[i]) >= 0) --k;
    p[k++] = p[i];
  }
  return k;
}

void Slopes(const XMASQUE_Hull_Point* p, int n, double* s, bool upper) {
  if (upper) {
    s[0] = XMASQUE_HUGE;
    for (int i = 1; i < n; ++i) {
      double dx = p[i].X - p[i - 1].X;
      s[i] = dx > 0 ? (p[i].Strain - p[i - 1].Strain) / dx : s[i - 1];
    }
    s[n] = -XMASQUE_HUGE;
  } else {
    s[n] = XMASQUE_HUGE;
    for (int i = n - 1; i >= 1; --i) {
      double dx = p[i].X - p[i - 1].X;
      s[i] = dx > 0 ? (p[i].Strain - p[i - 1].Strain) / dx : s[i + 1];
    }
    s[0] = -XMASQUE_HUGE;
  }
}

// P on or below (sign +1) or on or above (sign -1) the line through a and b.
bool Beside(const XMASQUE_Hull_Point& a, const XMASQUE_Hull_Point& b, const XMASQUE_Hull_Point& p, double sign) {
  double d = b.X > a.X ? 1 : -1;
  return sign * d * Cross(a, b, p) <= 1e-12 * (std::fabs(p.Strain) + 1);
}

// Slope of the line from a compression to a tension vertex; 1.0 when both lie at one x.
double Joining_Slope(const XMASQUE_Hull_Point& c, const XMASQUE_Hull_Point& t) {
  return t.X != c.X ? (t.Strain - c.Strain) / (t.X - c.X) : 1.0;
}

void Find_Diagonal(XMASQUE_Hull_Record* h) {
  int top_c = h->Compression_Top, top_t = h->Tension_Top;
  if (top_c >= 0 && h->Compression[top_c].Strain > h->Tension[top_t].Strain)
    std::fprintf(stderr, "Convex_Hull: Druck > Zug !!!\n");
  for (int i = 0; i <= top_c; ++i) {
    for (int j = h->Tension_Count - 1; j >= top_t; --j) {
      const XMASQUE_Hull_Point &c = h->Compression[i], &t = h->Tension[j];
      bool ok = (i == 0 || Beside(c, t, h->Compression[i - 1], 1)) &&
                (i + 1 >= h->Compression_Count || Beside(c, t, h->Compression[i + 1], 1)) &&
                (j == 0 || Beside(c, t, h->Tension[j - 1], -1)) &&
                (j + 1 >= h->Tension_Count || Beside(c, t, h->Tension[j + 1], -1));
      if (ok) {
        h->Diagonal_Compression = i, h->Diagonal_Tension = j;
        h->Diagonal_Slope = Joining_Slope(c, t);
        return;
      }
    }
  }
  std::fprintf(stderr, "Convex_Hull: Keine Diagonale gefunden !!!\n");
  int i = std::max(top_c, 0), j = top_t;
  h->Diagonal_Compression = i, h->Diagonal_Tension = j;
  h->Diagonal_Slope = Joining_Slope(h->Compression[i], h->Tension[j]);
}

// Appends the point of the state's node at y_l: its compression limit to the compression list
// and, for a two-sided law, its tension limit to the tension list. The limits do not vary along
// the turned z axis (z_l). Returns the lists used (1 compression, 2 tension), 0 when one is full.
int Add_XMASQUE_Hull_Point(XMASQUE_Hull_Build_State& st, double y_l, double) {
  XMASQUE_Hull_Record* h = st.Hull;
  if (h->Compression_Count >= h->Capacity || (st.Two_Sided && h->Tension_Count >= h->Capacity)) {
    st.Full = true;
    return 0;
  }
  h->Compression[h->Compression_Count++] = XMASQUE_Hull_Point{y_l, st.Compression_Limit, st.Node, st.Group};
  if (!st.Two_Sided) {
    st.X_Min = std::fmin(st.X_Min, y_l);
    st.X_Max = std::fmax(st.X_Max, y_l);
    return 1;
  }
  h->Tension[h->Tension_Count++] = XMASQUE_Hull_Point{y_l, st.Tension_Limit, st.Node, st.Group};
  return 1 | 2;
}

// A node of the current group, unless the group gave it already.
void Add_XMASQUE_Hull_Node(const XMASQUE_Node_Record* node, XMASQUE_Hull_Build_State& st) {
  if (!node || st.Full || Added_In_Group(st, node)) return;
  st.Node = const_cast<XMASQUE_Node_Record*>(node);
  Add_XMASQUE_Hull_Point(st, node->Y_L, node->Z_L);
}

// Both nodes of every member edge of the current line group.
void Add_XMASQUE_Hull_Line_Group(XMASQUE_Hull_Build_State& st) {
  const Ptr_Array_Record* m = st.Group->Members;
  for (int i = 0; m && i < m->count; ++i) {
    const XMASQUE_Group_Item* item = static_cast<const XMASQUE_Group_Item*>(m->items[i]);
    const XMASQUE_Edge_Record* e = item ? static_cast<const XMASQUE_Edge_Record*>(item->Object) : nullptr;
    if (!e) continue;
    Add_XMASQUE_Hull_Node(e->Start, st);
    Add_XMASQUE_Hull_Node(e->End, st);
  }
}

void Add_Group_Nodes(XMASQUE_Hull_Build_State& st) {
  const XMASQUE_Group_Record* g = st.Group;
  const Ptr_Array_Record* m = g->Members;
  switch (g->Type) {
    case XMASQUE_POINT_GROUP:
      for (int i = 0; m && i < m->count; ++i) {
        const XMASQUE_Group_Item* item = static_cast<const XMASQUE_Group_Item*>(m->items[i]);
        if (item) Add_XMASQUE_Hull_Node(static_cast<const XMASQUE_Node_Record*>(item->Object), st);
      }
      break;
    case XMASQUE_AREA_GROUP:
      for (int i = 0; m && i < m->count; ++i) {
        const XMASQUE_Edge_Record* e = static_cast<const XMASQUE_Edge_Record*>(m->items[i]);
        if (!e) continue;
        Add_XMASQUE_Hull_Node(e->Start, st);
        Add_XMASQUE_Hull_Node(e->End, st);
      }
      break;
    case XMASQUE_LINE_GROUP:
      Add_XMASQUE_Hull_Line_Group(st);
      break;
    default:  // a circle adds no points
      break;
  }
}

// Vertex at which the neighbouring slopes bracket s, searched between two indices.
int Bracketing_Vertex(const double* slope, int a, int b, double s, bool upper) {
  if (a > b) std::swap(a, b);
  for (int i = std::max(a, 0); i <= b; ++i) {
    bool in = upper ? (slope[i] >= s && s >= slope[i + 1]) : (slope[i] <= s && s <= slope[i + 1]);
    if (in) return i;
  }
  return -1;
}

}  // namespace

int Compare_XMASQUE_Hull_Points(const void* a, const void* b) {
  const XMASQUE_Hull_Point* p = static_cast<const XMASQUE_Hull_Point*>(a);
  const XMASQUE_Hull_Point* q = static_cast<const XMASQUE_Hull_Point*>(b);
  if (p->X != q->X) return p->X < q->X ? -1 : 1;
  if (p->Strain != q->Strain) return p->Strain < q->Strain ? -1 : 1;
  return 0;
}

int Convex_Hull(XMASQUE_Section_Record* section) {
  if (!section) return 0;
  section->State &= ~XMASQUE_ST_HULL;
  int c = Capacity_Of(section);
  XMASQUE_Hull_Record* h = section->Hull;
  if (!h || h->Capacity < c) {
    size_t bytes = sizeof(XMASQUE_Hull_Record) + 2 * c * sizeof(XMASQUE_Hull_Point) + 2 * (c + 1) * sizeof(double);
    void* grown = Realloc_ZEB_Mem(__FILE__, __LINE__, "hull", h, bytes);
    if (!grown) {
      Free_ZEB_Mem(__FILE__, __LINE__, "hull", h);
      section->Hull = nullptr;
      return 0;
    }
    h = static_cast<XMASQUE_Hull_Record*>(grown);
    section->Hull = h;
    Lay_Out(h, c);
  } else {
    Lay_Out(h, h->Capacity);
  }
  h->Angle = section->Reference.Angle;
  h->Compression_Count = h->Tension_Count = 0;
  h->Start_Slope = h->End_Slope = h->Diagonal_Slope = 0;
  h->Compression_Top = h->Diagonal_Compression = h->Diagonal_Tension = h->Tension_Top = -1;
  XMASQUE_Hull_Build_State st{h, nullptr, nullptr, 0, 0, 0, false, XMASQUE_HUGE, -XMASQUE_HUGE, false};
  double pivot = -XMASQUE_HUGE, u_max = -XMASQUE_HUGE;
  bool pivot_needed = false;
  for (int i = 0; i < Count_XMASQUE_Groups(section); ++i) {
    XMASQUE_Group_Record* g = Get_XMASQUE_Group(section, i);
    double lower, upper;
    int side = Get_XMASQUE_Law_Strain_Limits(g->Law, &lower, &upper);
    if (!side) continue;
    st.Two_Sided = side == 2;
    st.Compression_Limit = lower;
    st.Tension_Limit = upper;
    if (!st.Two_Sided) {
      u_max = std::fmax(u_max, lower);
      if (lower < g->Law->Params.EpsD) {
        pivot = std::fmax(pivot, g->Law->Params.EpsD);
        pivot_needed = true;
      }
    }
    st.Group = g;
    st.Group_Start = h->Compression_Count;
    Add_Group_Nodes(st);
    if (st.Full) return 0;
  }
  if (pivot_needed && st.X_Max >= st.X_Min && u_max < 0 && u_max < pivot) {
    if (h->Compression_Count >= h->Capacity) return 0;
    double lambda = (u_max - pivot) / u_max;
    h->Compression[h->Compression_Count++] =
        XMASQUE_Hull_Point{st.X_Min * (1 - lambda) + st.X_Max * lambda, pivot, nullptr, nullptr};
  }
  h->Compression_Count = Build_Chain(h->Compression, h->Compression_Count, 1);
  h->Tension_Count = Build_Chain(h->Tension, h->Tension_Count, -1);
  Slopes(h->Compression, h->Compression_Count, h->Compression_Slopes, true);
  Slopes(h->Tension, h->Tension_Count, h->Tension_Slopes, false);
  for (int i = 0; i < h->Compression_Count; ++i)
    if (h->Compression_Top < 0 || h->Compression[i].Strain > h->Compression[h->Compression_Top].Strain)
      h->Compression_Top = i;
  for (int i = h->Tension_Count - 1; i >= 0; --i)
    if (h->Tension_Top < 0 || h->Tension[i].Strain > h->Tension[h->Tension_Top].Strain) h->Tension_Top = i;
  // Without tension vertices there is no common tangent: every state below the diagonal is
  // then the uniform compression limit (slope 0) instead of an undefined slope.
  if (h->Tension_Count > 0 && h->Compression_Count > 0) Find_Diagonal(h);
  section->State |= XMASQUE_ST_HULL;
  return 1;
}

int Convex_Hull_Checked(XMASQUE_Section_Record* section) { return section ? Convex_Hull(section) : 0; }

int Update_XMASQUE_Hull(XMASQUE_Section_Record* section) {
  if (!section) return 0;
  if ((section->State & XMASQUE_ST_HULL) && section->Hull && section->Hull->Angle == section->Reference.Angle) return 1;
  return Convex_Hull(section);
}

int Get_XMASQUE_Ultimate_Strain_Plane(XMASQUE_Section_Record* section, const XMASQUE_Ultimate_State* request,
                                      XMASQUE_Polar_Plane* out) {
  if (!section || !request || !out) return 0;
  XMASQUE_Reference_System saved = section->Reference;
  double da = request->Angle, t = request->T;
  if (da != 0) section->Reference.Angle += da;
  Update_XMASQUE_Section(section, 0);
  if (Update_XMASQUE_Hull(section) && section->Hull) {
    const XMASQUE_Hull_Record* h = section->Hull;
    double s;
    if (t <= 16) s = h->Start_Slope + std::fmax(t, 0) * 0.0625 * (h->Diagonal_Slope - h->Start_Slope);
    else s = h->Diagonal_Slope + (h->End_Slope - h->Diagonal_Slope) * (std::fmin(t, 33) - 16) * 0.058823529411764705;
    const XMASQUE_Hull_Point* v = nullptr;
    if (t <= 16) {
      int i = Bracketing_Vertex(h->Compression_Slopes, h->Diagonal_Compression, h->Compression_Top, s, true);
      if (i >= 0) v = &h->Compression[i];
    } else {
      int i = Bracketing_Vertex(h->Tension_Slopes, h->Diagonal_Tension, h->Tension_Top, s, false);
      if (i >= 0) v = &h->Tension[i];
    }
    *out = XMASQUE_Polar_Plane{da, v ? v->Strain - s * v->X : 0, s, 0};
  }
  section->Reference = saved;
  return 1;
}
