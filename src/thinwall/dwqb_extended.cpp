// Thin-walled engine: the extended section computation on the real outlines. Builds the
// topology and outlines, lays out the result buffer (root, parts, one values record per line),
// orders every part's lines into shear groups, and runs the integrals, passes and collection.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>

#include "base/zeb_mem.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_results.h"

// Takes the line model through to the collected section values, with Calc_DWQB_Extended calling
// the stages in a fixed order. Line records point to values records inside one block, and those
// point on to entries of a separate array, so both are sized before a pointer into them is set.
// The chains are found by counting down Index at the nodes, which has to start from Use_Count.
// Both allocations stay for the next call, which overwrites the earlier results. Errors found here
// leave through Fail, which drops the result tree.
static void* Realloc_Block(void* block, std::size_t size) {
  return Realloc_ZEB_Mem("thinwall/dwqb", __LINE__, "DWQB", block, size);
}

// A replacement must act like realloc: take a null block as a new allocation, and on failure
// return null with the old block still valid, because Grow_Buffers keeps the old pointer then.
void* (*DWQB_Realloc)(void* block, std::size_t size) = Realloc_Block;

void* Grow_DWQB_Block(void* block, std::size_t size) { return DWQB_Realloc(block, size); }

namespace {

struct Result_Buffer {
  void* Block = nullptr;
  std::size_t Size = 0;
  DWQB_Shear_Group_Entry* Entries = nullptr;
  std::size_t Entry_Capacity = 0;
} Buffer;

DWQB_Part_Values_Record Section_Values;
DWQB_Shear_Centre_Record Section_Centre;

// Each size is raised only once its reallocation has succeeded, so a failure in the second step
// leaves the first block larger but still correctly described. Growth may move a block, which
// makes earlier pointers into it invalid.
bool Grow_Buffers(std::size_t size, std::size_t entries) {
  if (size > Buffer.Size) {
    void* p = Grow_DWQB_Block(Buffer.Block, size);
    if (!p) return false;
    Buffer.Block = p;
    Buffer.Size = size;
  }
  if (entries > Buffer.Entry_Capacity) {
    void* p = Grow_DWQB_Block(Buffer.Entries, entries * sizeof(DWQB_Shear_Group_Entry));
    if (!p) return false;
    Buffer.Entries = static_cast<DWQB_Shear_Group_Entry*>(p);
    Buffer.Entry_Capacity = entries;
  }
  return true;
}

// Carves the block: root, all-lines record, part records, line values records, pointer arrays.
void Lay_Out_Buffer(int parts, int lines) {
  // The counts below are raised by increments and double as write positions, so they must start at
  // zero after an earlier section too.
  std::memset(Buffer.Block, 0, Buffer.Size);
  char* p = static_cast<char*>(Buffer.Block);
  // No padding is added, and the regions must sum to the size that Calc_DWQB_Extended reserves, so
  // a new region needs a term there as well.
  auto take = [&p](std::size_t n) {
    char* q = p;
    p += n;
    return q;
  };
  auto* root = reinterpret_cast<DWQB_Result_Group_Record*>(take(sizeof(DWQB_Result_Group_Record)));
  auto* all = reinterpret_cast<DWQB_Result_Group_Record*>(take(sizeof(DWQB_Result_Group_Record)));
  auto* part_recs = reinterpret_cast<DWQB_Result_Group_Record*>(take(sizeof(DWQB_Result_Group_Record) * parts));
  auto* line_recs = reinterpret_cast<DWQB_Line_Values_Record*>(take(sizeof(DWQB_Line_Values_Record) * lines));
  auto** root_children = reinterpret_cast<DWQB_Result_Group_Record**>(take(sizeof(void*) * parts));
  auto** all_children = reinterpret_cast<DWQB_Result_Group_Record**>(take(sizeof(void*) * lines));
  auto** part_children = reinterpret_cast<DWQB_Result_Group_Record**>(take(sizeof(void*) * lines));
  root->Kind = DWQB_GROUP;
  root->Children = root_children;
  all->Kind = DWQB_GROUP;
  all->Children = all_children;
  int pi = 0, li = 0;
  for (DWQB_Line_Record* head = DWQB_Model.Lines; head; head = head->Next) {
    if (head->Part_Line != head) continue;
    DWQB_Result_Group_Record* part = &part_recs[pi];
    part->Kind = DWQB_GROUP;
    // The parts share one pointer array, each starting where the previous one ended: after a first
    // part of 3 lines the next begins at index 3.
    part->Children = part_children + li;
    root_children[pi++] = part;
    for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
      if (l->Part_Line != head) continue;
      DWQB_Line_Values_Record* v = &line_recs[li];
      new (v) DWQB_Line_Values_Record{};
      v->Kind = l->Kind == 1 ? DWQB_LINE_EXCLUDED : DWQB_LINE_ENTRY;
      v->Child_Count = 1;
      v->Line = l;
      l->Values = v;
      part->Children[part->Child_Count++] = v;
      all_children[li++] = v;
    }
  }
  root->Child_Count = pi;
  all->Child_Count = li;
  DWQB_Model.Root = root;
  DWQB_Model.All_Lines = all;
}

// --- shear groups --------------------------------------------------------------------------

struct Cell_Id {
  // Face alone does not identify a cell: the same face with a different Marker counts as a
  // different one.
  const DWQB_Line_Record* Face;
  int Marker;
};

int Closed_Cells(const DWQB_Line_Record* l, Cell_Id cells[2]) {
  int n = 0;
  if (l->Face_Left && (l->Side_Flags_Left & FACE_CLOSED)) cells[n++] = {l->Face_Left, l->Side_Flags_Left & 0x30};
  if (l->Face_Right && (l->Side_Flags_Right & FACE_CLOSED)) cells[n++] = {l->Face_Right, l->Side_Flags_Right & 0x30};
  return n;
}

bool Same_Cell(const Cell_Id& a, const Cell_Id& b) { return a.Face == b.Face && a.Marker == b.Marker; }

// Cut priority of an unplaced line: lines that bound few closed cells, joined to few others,
// and whose cells are not yet entered by the chain, are cut first.
long Cut_Priority(const DWQB_Line_Record* l, const DWQB_Result_Group_Record* part, const bool* placed) {
  Cell_Id own[2];
  const int n_own = Closed_Cells(l, own);
  // A line without a closed cell gets a value far above the 2000000 that two entered cells add, so
  // that lines bounding a cell are cut before it.
  if (n_own == 0) return 10000001;
  long count = n_own;
  Cell_Id further[DWQB_TABLE_SIZE * 2];
  int n_further = 0;
  for (DWQB_Line_Record* m = DWQB_Model.Lines; m; m = m->Next) {
    if (m == l) continue;
    Cell_Id mc[2];
    if (Closed_Cells(m, mc) != 2) continue;
    for (int k = 0; k < 2; ++k) {
      const Cell_Id& other = mc[1 - k];
      bool joins = false, is_own = false;
      for (int j = 0; j < n_own; ++j) {
        joins |= Same_Cell(mc[k], own[j]);
        is_own |= Same_Cell(other, own[j]);
      }
      if (!joins || is_own) continue;
      bool seen = false;
      for (int j = 0; j < n_further; ++j) seen |= Same_Cell(further[j], other);
      if (!seen && n_further < DWQB_TABLE_SIZE * 2) further[n_further++] = other;
    }
  }
  // With one own cell and one neighbour this gives 10 * (1 + 1) + 1 = 21; once a line at that
  // cell's face is placed it becomes 1000021, so untouched cells are cut first.
  long priority = 10 * (count + n_further) + 1;
  for (int j = 0; j < n_own; ++j)
    for (int i = 0; i < part->Child_Count; ++i) {
      const DWQB_Line_Record* pl = part->Children[i]->Line;
      if (placed[i] && (pl->Face_Left == own[j].Face || pl->Face_Right == own[j].Face)) {
        priority += 1000000;
        break;
      }
    }
  return priority;
}

// Used runs on across the parts; Placed restarts with each part and is indexed by child position.
struct Group_Builder {
  DWQB_Result_Group_Record* Part;
  bool* Placed;
  int Used;  // entries used in the whole array
  bool Failed;
};

DWQB_Node_Record* Other_End(const DWQB_Line_Record* l, const DWQB_Node_Record* n) {
  return l->Node_A == n ? l->Node_B : l->Node_A;
}

// Places a chain from the given line and node; returns false on failure.
bool Place_Chain(Group_Builder& b, int index, DWQB_Node_Record* from, int start_flag) {
  DWQB_Result_Group_Record* part = b.Part;
  for (;;) {
    DWQB_Line_Record* l = part->Children[index]->Line;
    // Index holds the number of lines still to be placed at a node, so both ends must have at
    // least one left for this line.
    if (b.Used >= static_cast<int>(Buffer.Entry_Capacity) || l->Node_A->Index <= 0 || l->Node_B->Index <= 0) {
      std::fprintf(stderr, "_Init_Result_Buffer: Linie %d kann nicht in Schub-Gruppe eingefuegt werden\n", l->Id);
      return false;
    }
    l->Node_A->Index--;
    l->Node_B->Index--;
    DWQB_Shear_Group_Entry& e = Buffer.Entries[b.Used++];
    e.Flags = start_flag | (l->Node_A == from ? DWQB_RUN_AB : DWQB_RUN_BA);
    e.Line = l;
    l->Values->Entry = &e;
    part->Entry_Count++;
    b.Placed[index] = true;
    start_flag = 0;
    DWQB_Node_Record* far = Other_End(l, from);
    int next = -1;
    // The chain goes on only where exactly one line is left. At a joint of three lines the first
    // chain leaves 2 and ends there, the second leaves 1 and runs on into the third line. A closed
    // ring of four lines becomes one chain, which ends when the start node reaches 0.
    if (far->Index == 1)
      for (int i = 0; i < part->Child_Count && next < 0; ++i) {
        const DWQB_Line_Record* m = part->Children[i]->Line;
        if (!b.Placed[i] && (m->Node_A == far || m->Node_B == far)) next = i;
      }
    if (next < 0) {
      e.Flags |= DWQB_CHAIN_LAST;
      return true;
    }
    index = next;
    from = far;
  }
}

// Start of the next chain: a free end, else the line to cut; false when none is left.
bool Next_Chain_Start(Group_Builder& b, int* index, DWQB_Node_Record** node, int* flag) {
  DWQB_Result_Group_Record* part = b.Part;
  // Free ends are used up first, so a cut is made only when no unplaced line has an end with a
  // count of 1. A joint also counts as a free end once all its lines but one are placed.
  for (int i = 0; i < part->Child_Count; ++i) {
    if (b.Placed[i]) continue;
    DWQB_Line_Record* l = part->Children[i]->Line;
    for (DWQB_Node_Record* n : {l->Node_A, l->Node_B})
      if (n->Index == 1) {
        *index = i;
        *node = n;
        *flag = DWQB_CHAIN_FREE;
        return true;
      }
  }
  long best = 0;
  int best_i = -1;
  DWQB_Node_Record* best_n = nullptr;
  for (int i = 0; i < part->Child_Count; ++i) {
    if (b.Placed[i]) continue;
    DWQB_Line_Record* l = part->Children[i]->Line;
    DWQB_Node_Record* n = l->Node_A->Index > 0 ? l->Node_A : (l->Node_B->Index > 0 ? l->Node_B : nullptr);
    if (!n) continue;
    const long p = Cut_Priority(l, part, b.Placed);
    if (best_i < 0 || p < best || (p == best && n->Index < best_n->Index)) {
      best = p;
      best_i = i;
      best_n = n;
    }
  }
  // Here either all lines are placed, which ends the part, or a leftover line has no usable end.
  if (best_i < 0) {
    for (int i = 0; i < part->Child_Count; ++i)
      if (!b.Placed[i]) {
        *index = i;
        *node = part->Children[i]->Line->Node_A;
        *flag = DWQB_CHAIN_CELL;
        return true;  // reported as failure by Place_Chain: no node has a line left
      }
    return false;
  }
  *index = best_i;
  *node = best_n;
  *flag = best_n->Index > 1 ? DWQB_CHAIN_CELL : DWQB_CHAIN_FREE;
  return true;
}

bool Build_Shear_Groups(int parts, int lines) {
  DWQB_Result_Group_Record* root = DWQB_Model.Root;
  bool placed[DWQB_TABLE_SIZE];
  Group_Builder b{nullptr, placed, 0, false};
  for (int p = 0; p < root->Child_Count; ++p) {
    DWQB_Result_Group_Record* part = root->Children[p];
    part->Entries = Buffer.Entries + b.Used;
    b.Part = part;
    for (int i = 0; i < part->Child_Count; ++i) placed[i] = false;
    int index, flag;
    DWQB_Node_Record* node;
    while (Next_Chain_Start(b, &index, &node, &flag))
      if (!Place_Chain(b, index, node, flag)) return false;
  }
  // A line whose Part_Line does not lead directly to a self-pointing line was not laid out, and
  // shows up here as a difference in the counts.
  if (root->Child_Count != parts || DWQB_Model.All_Lines->Child_Count != lines || b.Used != lines) {
    std::fprintf(stderr, "_Init_Result_Buffer: (%d Teile, %d Linien, %d Schub-Linien) != (%d Teile, %d Linien, %d "
                "Schub-Linien)\n",
                root->Child_Count, DWQB_Model.All_Lines->Child_Count, b.Used, parts, lines, lines);
    return false;
  }
  DWQB_Model.All_Lines->Entries = Buffer.Entries;
  DWQB_Model.All_Lines->Entry_Count = b.Used;
  return true;
}

// Plate strands with the outline corrections; a single part of exactly two strands is built
// again with the overhang corrections.
void Build_Strands() {
  const int n = Build_DWQB_Plate_Strands(1, 0);
  if (n == 2 && DWQB_Model.Root && DWQB_Model.Root->Child_Count == 1) Build_DWQB_Plate_Strands(1, 1);
}

// Root and All_Lines are dropped before the collection and the strands run, so neither can reach a
// partly built tree through them. State is written last and ends up as the code returned.
int Fail(int state) {
  DWQB_Model.Root = nullptr;
  DWQB_Model.All_Lines = nullptr;
  Collect_DWQB_Section_Values();
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) l->Values = nullptr;
  Build_Strands();
  DWQB_Model.State = state;
  return state;
}

}  // namespace

int Calc_DWQB_Extended() {
  _Winged_Edge_Structure();
  _Set_Line_Outlines();
  std::memset(&Section_Values, 0, sizeof Section_Values);
  std::memset(&Section_Centre, 0, sizeof Section_Centre);
  DWQB_Model.Part_Values = &Section_Values;
  DWQB_Model.Shear_Centre = &Section_Centre;
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    n->Flags = 0;
    for (double& a : n->Ext_Acc) a = 0.0;
    // Place_Chain counts this down at both ends of each placed line, so it must be renewed for
    // each computation.
    n->Index = n->Use_Count;
  }
  int parts = 0, lines = 0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    // The old pointers lead into a block that Grow_Buffers may move.
    l->Values = nullptr;
    ++lines;
    if (l->Part_Line == l) ++parts;
  }
  // These terms mirror Lay_Out_Buffer: one part with four lines needs 3 group records, 4 values
  // records and 1 + 8 = 9 pointers.
  const std::size_t size = sizeof(DWQB_Result_Group_Record) * (2 + parts) + sizeof(DWQB_Line_Values_Record) * lines +
                           sizeof(void*) * (parts + 2 * lines);
  // A result that cannot be built would leave the section values of an earlier call in the
  // exchange block: the computation fails instead of reporting them as this section's.
  if (!Grow_Buffers(size, static_cast<std::size_t>(lines))) return Fail(DWQB_NO_MEMORY);
  Lay_Out_Buffer(parts, lines);
  if (!Build_Shear_Groups(parts, lines)) return Fail(DWQB_NO_SHEAR_GROUPS);
  Calc_DWQB_Line_Integrals();
  const int shear_ok = Calc_DWQB_Shear_Flow_Pass();
  const int warping_ok = Calc_DWQB_Warping_Shear_Pass();
  if (!shear_ok || !warping_ok) return Fail(DWQB_NO_MEMORY);
  Collect_DWQB_Section_Values();
  Build_Strands();
  return DWQB_OK;
}
