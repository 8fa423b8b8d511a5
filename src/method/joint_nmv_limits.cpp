// M-N-V interaction: the N-M interaction polygon, found by solving the linear program for many
// load directions (the four axes, then refined edge by edge), and its plain-text printouts.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "base/zeb_mem.h"
#include "method/joint_nmv.h"

namespace {

// Marks an item that sits in the free list and not in the ring.
constexpr int NMV_POINT_FREE = 0x1000;
// An edge is recorded at both its ends: this bit at its start and NMV_EDGE_TO at its end. The two
// are set and cleared together, and Refine_Pass decides by this one.
constexpr int NMV_EDGE_FROM = 0x1;  // the edge to the next point is checked
constexpr int NMV_EDGE_TO = 0x2;    // the edge from the previous point is checked
constexpr int NMV_POINT_GROWTH = 20;

struct jointNMV_Point_Item {
    double N, M, Vzug;
    int state;
    int index;
    // Ring neighbours while the item is in use; in a free item, next links to the next free one
    // and prev is -1.
    int prev, next;
};

// Ring of limit points with a free list; items are addressed by index, so that growing the
// array keeps the links valid.
struct jointNMV_Point_List {
    jointNMV_Point_Item* items;
    int capacity;
    int count;  // items in the ring
    int first;  // -1: empty ring
    int free;   // first free item, -1: none
};

// Adds 20 items and chains them into the free list. The list is changed only after the memory call
// succeeds, so a failure leaves its fields as they were.
bool Grow_Point_List(jointNMV_Point_List* list)
{
  const int capacity = list->capacity + NMV_POINT_GROWTH;
  void* block = Realloc_ZEB_Mem(__FILE__, __LINE__, "jointNMV_Point_List", list->items,
                                (size_t)capacity * sizeof(jointNMV_Point_Item));
  if (!block) return false;
  list->items = static_cast<jointNMV_Point_Item*>(block);
  // Running downwards leaves the lowest new index at the head: after the first growth free is 0,
  // and the chain runs 0, 1, ... 19, -1.
  for (int k = capacity - 1; k >= list->capacity; --k) {
    jointNMV_Point_Item& item = list->items[k];
    item = jointNMV_Point_Item{0.0, 0.0, 0.0, NMV_POINT_FREE, k, -1, list->free};
    list->free = k;
  }
  list->capacity = capacity;
  return true;
}

// Links a new point with the limit forces of the work record before item `before` (-1: the ring is
// empty or the point goes at the end); returns its index or -1 without memory.
int jointNMV_Insert_Limit_Point(jointNMV_Point_List* list, const jointNMV_Work_Record* work, int before)
{
  // Growth comes before any reference to an item is taken, because it may move the array.
  if (list->free < 0 && !Grow_Point_List(list)) return -1;
  const int k = list->free;
  jointNMV_Point_Item& item = list->items[k];
  // The free list must advance before next is overwritten with the ring link.
  list->free = item.next;
  item.N = work->N, item.M = work->M, item.Vzug = work->Vzug;
  item.state = 0;
  if (list->first < 0) {
    // A single point is its own predecessor and successor, so the general linking below also works
    // for the second point.
    item.prev = item.next = k;
    list->first = k;
  } else {
    // In a ring, the place before the first item is also the end. With ring 0, 1, 2 and before =
    // -1, new item 3 goes between 2 and 0, and first stays 0.
    const int next = before < 0 ? list->first : before;
    const int prev = list->items[next].prev;
    item.prev = prev, item.next = next;
    list->items[prev].next = k;
    list->items[next].prev = k;
  }
  ++list->count;
  return k;
}

// Puts the item at the head of the free list and overwrites its links, so callers must read its
// neighbours beforehand. The edge bits of the neighbours are left to the caller.
void jointNMV_Remove_Limit_Point(jointNMV_Point_List* list, int k)
{
  jointNMV_Point_Item& item = list->items[k];
  if (item.next == k) {
    list->first = -1;
  } else {
    list->items[item.prev].next = item.next;
    list->items[item.next].prev = item.prev;
    // first must always name an item in the ring, so it moves on when its own item goes.
    if (list->first == k) list->first = item.next;
  }
  item.state = NMV_POINT_FREE;
  item.prev = -1;
  item.next = list->free;
  list->free = k;
  --list->count;
}

// Overwrites the model's variable N and M; the constant forces stay as the caller set them. The
// limit forces of this direction are then in the work record.
bool Solve_Direction(jointNMV_Model_Record* model, jointNMV_Work_Record* work, double dN, double dM)
{
  model->dN = dN;
  model->dM = dM;
  return jointNMV_Solve(model, work) != 0;
}

double Length(double dN, double dM) { return std::sqrt(dN * dN + dM * dM); }

// Distance of point p from the straight line through a and b.
double Distance_From_Line(const jointNMV_Point_Item& a, const jointNMV_Point_Item& b, double N, double M)
{
  const double L = Length(b.N - a.N, b.M - a.M);
  // If a and b coincide there is no line, so the distance to a is used and the division by zero
  // avoided.
  if (L <= 0.0) return Length(N - a.N, M - a.M);
  return std::fabs((b.N - a.N) * (M - a.M) - (b.M - a.M) * (N - a.N)) / L;
}

void Mark_Edge_Checked(jointNMV_Point_List* list, int from)
{
  jointNMV_Point_Item& a = list->items[from];
  a.state |= NMV_EDGE_FROM;
  list->items[a.next].state |= NMV_EDGE_TO;
}

// Share of the edge prev -> k at which a new direction is tried: the middle, or with five points and
// more a split towards the longer neighbouring edge.
double Edge_Split(const jointNMV_Point_List* list, int prev, int k)
{
  if (list->count < 5) return 0.5;
  const jointNMV_Point_Item* it = list->items;
  const jointNMV_Point_Item& before = it[it[prev].prev];
  const jointNMV_Point_Item& after = it[it[k].next];
  const double l_before = Length(it[prev].N - before.N, it[prev].M - before.M);
  const double l_after = Length(after.N - it[k].N, after.M - it[k].M);
  if (l_before + l_after <= 0.0) return 0.5;
  // The bounds keep the direction away from both end points, where a solution would hardly tell
  // anything new: lengths 99 and 1 would give 0.99 and are held at 0.9.
  return std::fmin(0.9, std::fmax(0.1, l_before / (l_before + l_after)));
}

// One pass over the ring; -1 on a failed solution or insertion, 1 when a point was inserted.
int Refine_Pass(jointNMV_Point_List* list, jointNMV_Model_Record* model, jointNMV_Work_Record* work, double tol,
                int point_limit)
{
  int changed = 0;
  // Fixed at the start, so points inserted during the pass are not visited themselves; their edges
  // wait for the next pass.
  int visits = list->count;
  int k = list->first;
  while (visits-- > 0 && list->count >= 3) {
    // Kept as indices because a removal overwrites the links of k and an insertion may move the
    // items.
    const int prev = list->items[k].prev, next = list->items[k].next;
    const jointNMV_Point_Item& a = list->items[prev];
    const jointNMV_Point_Item& p = list->items[k];
    const jointNMV_Point_Item& b = list->items[next];
    const double span = Length(p.N - a.N, p.M - a.M) + Length(b.N - p.N, b.M - p.M);
    // The tolerance is relative to the two adjoining edges: with a combined length of 10 and tol
    // 0.001, a point up to 0.01 off the line a-b is dropped as redundant.
    if (Distance_From_Line(a, b, p.N, p.M) <= tol * span) {
      jointNMV_Remove_Limit_Point(list, k);
      list->items[prev].state &= ~NMV_EDGE_FROM;
      list->items[next].state &= ~NMV_EDGE_TO;
      // The joined edge runs along the two it replaces, so it counts as checked without a solution
      // of its own.
      Mark_Edge_Checked(list, prev);
      k = next;
      continue;
    }
    if (!(list->items[prev].state & NMV_EDGE_FROM)) {
      const double w = Edge_Split(list, prev, k);
      // The direction points from the origin to a place on the edge. For a = (100, 0), p = (0, 50)
      // and w = 0.5 it is (50, 25).
      const double dN = (1.0 - w) * a.N + w * p.N, dM = (1.0 - w) * a.M + w * p.M;
      if (!Solve_Direction(model, work, dN, dM)) return -1;
      const double edge = Length(p.N - a.N, p.M - a.M);
      // Tests whether the polygon is straight here. In that example and without constant forces, a
      // limit of (50, 25) lies on the edge and closes it, while (60, 30) lies about 8.9 outside
      // and becomes a new point.
      if (Distance_From_Line(a, p, work->N, work->M) <= tol * edge) {
        Mark_Edge_Checked(list, prev);
      } else {
        // Inserting before k puts the new point between prev and k, which keeps the ring in order.
        // The array may move here, so a, p and b must not be used afterwards.
        if (jointNMV_Insert_Limit_Point(list, work, k) < 0) return -1;
        changed = 1;
        if (list->count >= point_limit) return changed;
      }
    }
    k = next;
  }
  return changed;
}

// Removes points that repeat their predecessor within the tolerance of the axis points' extent.
void Remove_Repeated_Points(jointNMV_Point_List* list, double tol, double max_N, double max_M)
{
  int visits = list->count;
  int k = list->first;
  while (visits-- > 0 && list->count > 1) {
    const int next = list->items[k].next;
    const jointNMV_Point_Item& p = list->items[k];
    const jointNMV_Point_Item& a = list->items[p.prev];
    if (std::fabs(p.N - a.N) <= tol * max_N && std::fabs(p.M - a.M) <= tol * max_M) jointNMV_Remove_Limit_Point(list, k);
    k = next;
  }
}

// Copies the ring into one block, the record followed by its points, so the result does not depend
// on the list.
jointNMV_Limits_Record* Make_Limits(const jointNMV_Point_List* list)
{
  const size_t size = sizeof(jointNMV_Limits_Record) + (size_t)list->count * sizeof(jointNMV_Limit_Point);
  auto* limits = static_cast<jointNMV_Limits_Record*>(Malloc_ZEB_Mem(__FILE__, __LINE__, "jointNMV_Limits", size));
  if (!limits) return nullptr;
  std::memset(limits, 0, size);
  limits->points = reinterpret_cast<jointNMV_Limit_Point*>(limits + 1);
  int k = list->first;
  for (int n = 0; n < list->count; ++n, k = list->items[k].next) {
    const jointNMV_Point_Item& p = list->items[k];
    limits->points[n] = jointNMV_Limit_Point{p.N, p.M, p.Vzug};
    // The n == 0 test takes the first point as it is. Starting from the zeroed record instead,
    // values of N between -5 and -2 would wrongly give a maxN of 0.
    if (n == 0 || p.N > limits->maxN) limits->maxN = p.N;
    if (n == 0 || p.N < limits->minN) limits->minN = p.N;
    if (n == 0 || p.M > limits->maxM) limits->maxM = p.M;
    if (n == 0 || p.M < limits->minM) limits->minM = p.M;
    if (n == 0 || p.Vzug > limits->maxVzug) limits->maxVzug = p.Vzug;
    if (n == 0 || p.Vzug < limits->minVzug) limits->minVzug = p.Vzug;
  }
  limits->count = list->count;
  return limits;
}

jointNMV_Limits_Record* Scan(jointNMV_Point_List* list, jointNMV_Model_Record* model, jointNMV_Work_Record* work,
                             int mode, double tol)
{
  // The order +M, +N, -M, -N goes once around the origin. As each point is appended at the end,
  // the ring starts as a properly ordered polygon.
  const double axes[4][2] = {{0.0, 1.0}, {1.0, 0.0}, {0.0, -1.0}, {-1.0, 0.0}};
  double max_N = 0.0, max_M = 0.0;
  for (const auto& axis : axes) {
    if (!Solve_Direction(model, work, axis[0], axis[1])) return nullptr;
    if (jointNMV_Insert_Limit_Point(list, work, -1) < 0) return nullptr;
    // The largest N and M on the axes later scale the tolerance for repeated points.
    max_N = std::fmax(max_N, std::fabs(work->N));
    max_M = std::fmax(max_M, std::fabs(work->M));
  }
  // Mode 0 refines the polygon; with another mode the four axis points are returned as they are.
  if (mode == 0) {
    // Bounds the work on a polygon that keeps yielding points: 3 + 2 rows and 1 + 1 groups allow
    // 110 points and 120 passes.
    const int point_limit = 10 * (model->n_tension + model->n_compression + model->n_tension_groups +
                                  model->n_compression_groups) + 40;
    const int pass_limit = point_limit + 10;
    for (int pass = 0; pass < pass_limit && list->count < point_limit; ++pass) {
      const int changed = Refine_Pass(list, model, work, tol, point_limit);
      if (changed < 0) return nullptr;
      // A pass without an insertion has left no edge to split, so refinement ends here.
      if (changed == 0) break;
    }
    Remove_Repeated_Points(list, tol, max_N, max_M);
  }
  return Make_Limits(list);
}

}  // namespace

// Returns null if a solution or an allocation fails. The model comes back changed: its options and
// dV are zero, and dN and dM hold the last direction solved, so the caller must set them again
// before using it for its own loads.
jointNMV_Limits_Record* jointNMV_Scan_Limits(jointNMV_Model_Record* model, jointNMV_Work_Record* work, int mode,
                                             double tolerance)
{
  if (!model || !work) return nullptr;
  // A tolerance of zero or below would let rounding errors pass for new corners, hence the lower
  // limit.
  const double tol = std::fmax(tolerance, 1e-6);
  model->options = 0;
  model->dV = 0.0;
  jointNMV_Point_List list{nullptr, 0, 0, -1, -1};
  jointNMV_Limits_Record* limits = Scan(&list, model, work, mode, tol);
  // Scan leaves the list to this one release on success and failure alike; the limits have a block
  // of their own.
  Free_ZEB_Mem(__FILE__, __LINE__, "jointNMV_Point_List", list.items);
  return limits;
}

jointNMV_Limits_Record* jointNMV_Limits_Refined(jointNMV_Model_Record* model, jointNMV_Work_Record* work,
                                                double tolerance)
{
  return jointNMV_Scan_Limits(model, work, 0, tolerance);
}

// Gives just the four axis points, at the cost of four solutions.
jointNMV_Limits_Record* jointNMV_Limits_Coarse(jointNMV_Model_Record* model, jointNMV_Work_Record* work,
                                               double tolerance)
{
  return jointNMV_Scan_Limits(model, work, 1, tolerance);
}

// The points lie in the same block as the record and go with it.
void jointNMV_Free_Limits(jointNMV_Limits_Record* limits)
{
  Free_ZEB_Mem(__FILE__, __LINE__, "jointNMV_Limits", limits);
}

// base is the number printed for the first point, so four points with base 1 appear as 1 to 4.
void jointNMV_Print_Limits(FILE* file, const char* title, const jointNMV_Limits_Record* limits, int base)
{
  if (!file || !limits) return;
  if (title) std::fprintf(file, "\n %s M/N-Interaktion:\n", title);
  else std::fprintf(file, "\n M/N-Interaktion:\n");
  std::fprintf(file, " minN = %.4f, minM = %.4f, minVzug = %.4f\n", limits->minN, limits->minM, limits->minVzug);
  std::fprintf(file, " maxN = %.4f, maxM = %.4f, maxVzug = %.4f\n", limits->maxN, limits->maxM, limits->maxVzug);
  for (int k = 0; k < limits->count; ++k)
    std::fprintf(file, " %3d: N = %.4f, M = %.4f, Vzug = %.4f\n", k + base, limits->points[k].N, limits->points[k].M,
                 limits->points[k].Vzug);
}

// Solves once more for each edge and prints what governs there. The options and variable loads of
// the model are overwritten, and the work record holds the last edge's solution.
void jointNMV_Print_Limit_Edges(FILE* file, const char* title, const jointNMV_Limits_Record* limits,
                                jointNMV_Model_Record* model, jointNMV_Work_Record* work, int base)
{
  if (!file || !limits || !model || !work) return;
  if (title) std::fprintf(file, "\n %s M/N-Interaktion-Limits:\n", title);
  else std::fprintf(file, "\n M/N-Interaktion-Limits:\n");
  model->options = 0;
  model->dV = 0.0;
  for (int k = 0; k < limits->count; ++k) {
    // The last point is joined to the first, which closes the polygon: four points with base 0
    // give the edges 0-1, 1-2, 2-3 and 3-0.
    const int k_next = k + 1 < limits->count ? k + 1 : 0;
    std::fprintf(file, " %3d-%3d: ", k + base, k_next + base);
    // the direction of the edge's midpoint
    model->dN = limits->points[k].N + limits->points[k_next].N;
    // The sum is not halved because only the direction counts: (100, 0) and (0, 50) give (100,
    // 50), and the load factor takes up the difference from (50, 25).
    model->dM = limits->points[k].M + limits->points[k_next].M;
    char text[200];
    if (jointNMV_Solve(model, work)) {
      jointNMV_Governing_Text(model, work, base, text, (int)sizeof text, 0.0001);
      std::fprintf(file, "%s", text);
    } else {
      // A failed edge is reported with its code and the remaining edges are still printed.
      std::fprintf(file, "*** Fehler %d ***", work->error);
    }
    std::fprintf(file, "\n");
  }
}
