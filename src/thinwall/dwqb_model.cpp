// Thin-walled engine: the current model of nodes and plate lines, its reset, the adding of
// nodes and lines, the look-ups by id, the compact tables of the exchange block and the
// section-cache keys. Records are recycled through free lists, so rebuilding a section allocates nothing.
#include <cstdlib>
#include <cstring>
#include <new>

#include "thinwall/dwqb.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_outline.h"

// Holds the one current section model as global state: linked lists of nodes and lines, their free
// lists, and the key that tells which section the cache stands for. Nodes must be added before the
// lines that use them, because a line looks up its end nodes only once, when it is added. Freeing
// the model moves its records to the free lists and drops the pointers into them, and adding takes
// records back and clears them. Look-ups and the table export read the lists, while a computation
// always ends by making the cache key invalid.
DWQB_Exchange_Block DWQB_Exchange;
int DWQB_Enabled = 0;
int DWQB_Plate_Inertia = 0;
DWQB_Model_State DWQB_Model;

void Release_DWQB_Hook_Object();
void Free_DWQB_Nonlinear_Sections();

// A record from the front of its free list, or a new one when the list is empty.
template <typename Record>
static Record* Take_Record(Record*& free_list) {
  // The contents are undefined either way: a recycled record still carries its old values and
  // links, and a new one is not initialised. The caller must clear it before use.
  Record* r = free_list;
  if (r) {
    free_list = r->Next;
    return r;
  }
  return new (std::nothrow) Record;
}

// Moves every record of a model list to the front of its free list.
template <typename Record>
static void Recycle_Records(Record*& list, Record*& free_list) {
  // Next is read before it is overwritten, or the rest of the list would be lost. The records end
  // up in reverse order, and their old Prev stays until the record is cleared.
  while (list) {
    Record* r = list;
    list = r->Next;
    r->Next = free_list;
    free_list = r;
  }
}

// Appends a cleared record at the tail of a model list.
template <typename Record>
static void Append_Record(Record* r, Record*& head, Record*& tail) {
  // Next of the record must already be NULL, since it is not set here; an old link would lead list
  // walks into the free records.
  r->Prev = tail;
  if (tail)
    tail->Next = r;
  else
    head = r;
  tail = r;
}

// Empties the model but leaves the exchange block alone.
void Free_DWQB() {
  Recycle_Records(DWQB_Model.Lines, DWQB_Model.Free_Lines);
  Recycle_Records(DWQB_Model.Nodes, DWQB_Model.Free_Nodes);
  // Recycling empties only the heads. With an old tail left, the next append would hang its record
  // behind a free one and never set the head.
  DWQB_Model.Lines_Tail = nullptr;
  DWQB_Model.Nodes_Tail = nullptr;
  // Otherwise Find_DWQB_Line could still return a line that is already on the free list.
  DWQB_Model.Last_Line = nullptr;
  DWQB_Model.Last_Id = 0;
  // The result tree points at line records that are now free: it is no longer valid.
  DWQB_Model.Root = nullptr;
  DWQB_Model.All_Lines = nullptr;
  Release_DWQB_Hook_Object();
  Free_DWQB_Nonlinear_Sections();
  DWQB_Model.State = DWQB_OK;
}

// Frees the model and also puts the exchange block back to its start values.
void Reset_DWQB() {
  Free_DWQB();
  DWQB_Exchange_Block& x = DWQB_Exchange;
  std::memset(x.Name, 0, sizeof x.Name);
  x.Name[0] = ' ';
  for (double& r : x.DWQB_Section_Result) r = 0.0;
  x.Section_Kind = -1;
  x.Options = 0;
  x.Header[0] = -1;
  x.Header[1] = -1;
  // The table entries themselves keep their old contents; the zero counts are what makes the
  // tables empty.
  x.Line_Count = 0;
  x.Node_Count = 0;
  x.Cell_Count = 0;
}

// Returns NULL when no record can be had, with State unchanged. Duplicate ids are not rejected.
DWQB_Node_Record* Add_DWQB_Node(int id, double y, double z) {
  DWQB_Node_Record* n = Take_Record(DWQB_Model.Free_Nodes);
  if (!n) return nullptr;
  std::memset(n, 0, sizeof *n);
  n->Id = id;
  n->Y = y;
  n->Z = z;
  Append_Record(n, DWQB_Model.Nodes, DWQB_Model.Nodes_Tail);
  return n;
}

static void Clear_Line_Record(DWQB_Line_Record* l) {
  std::memset(l, 0, sizeof *l);
  for (int i = 0; i < 10; ++i) {
    DWQB_Outline_Segment& s = l->Segments[i];
    s.Flags = DWQB_SEG_EMPTY;
    s.X_S = -1.0;
    s.X_E = 1.0;
    s.C_S = -1.0;
    s.C_E = -1.0;
  }
  // These two values last only when an end node is not found, because the geometry is then never
  // initialised.
  l->Geometry.U_Y = 1.0;
  l->Geometry.Tol = 0.001;
}

// Returns NULL only when memory runs out. With an unknown node the line is still appended and
// returned, so the caller must look at State as well.
DWQB_Line_Record* Add_DWQB_Line(int id, int kind, int node_a, int node_b, const DWQB_Plate_Values* plate) {
  DWQB_Line_Record* l = Take_Record(DWQB_Model.Free_Lines);
  if (!l) {
    // An error recorded earlier is kept and not replaced by the memory error.
    if (DWQB_Model.State == DWQB_OK) DWQB_Model.State = DWQB_NO_MEMORY;
    return nullptr;
  }
  Clear_Line_Record(l);
  Append_Record(l, DWQB_Model.Lines, DWQB_Model.Lines_Tail);

  // Without plate values the line gets zero thickness, rotations, radii and sagitta.
  const DWQB_Plate_Values p = plate ? *plate : DWQB_Plate_Values{};
  l->Id = id;
  l->Kind = kind;
  l->T_A = p.T_A;
  l->T_B = p.T_B;
  l->Rot_A = p.Rot_A;
  l->Rot_B = p.Rot_B;
  l->R_A_Left = p.R_A_Left;
  l->R_A_Right = p.R_A_Right;
  l->R_B_Left = p.R_B_Left;
  l->R_B_Right = p.R_B_Right;
  l->T = (p.T_A + p.T_B) / 2.0;

  // With duplicate ids the last node in the list wins the link; every match is counted.
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next) {
    if (n->Id == node_a) {
      l->Node_A = n;
      n->Use_Count++;
    }
    // Not an else branch: a line with the same node at both ends must set both links and count
    // twice.
    if (n->Id == node_b) {
      l->Node_B = n;
      n->Use_Count++;
    }
  }
  if (l->Node_A && l->Node_B)
    Init_DWQB_Line_Geometry(l->Node_A->Y, l->Node_A->Z, l->Node_B->Y, l->Node_B->Z, p.Sagitta, p.T_A, p.T_B, 0.001,
                            &l->Geometry);
  else
    DWQB_Model.State = DWQB_UNKNOWN_NODE;
  return l;
}

// Adds a line of kind 0 with constant thickness; the other plate values stay zero.
DWQB_Line_Record* Add_DWQB_Plate_Line(int id, int node_a, int node_b, double t) {
  DWQB_Plate_Values p{};
  p.T_A = t;
  p.T_B = t;
  return Add_DWQB_Line(id, 0, node_a, node_b, &p);
}

// The cache key is dropped after failed computations too, as the state is returned only
// afterwards.
int Calc_DWQB() {
  int state = Calc_DWQB_Section();
  Invalidate_Section_Cache();
  return state;
}

int Get_DWQB_State() { return DWQB_Model.State; }
DWQB_Node_Record* First_DWQB_Node() { return DWQB_Model.Nodes; }
DWQB_Line_Record* First_DWQB_Line() { return DWQB_Model.Lines; }

DWQB_Line_Record* Find_DWQB_Line(int id) {
  // The pointer must be tested as well: after a reset Last_Id is 0, and a search for id 0 would
  // otherwise match with no line behind it.
  if (DWQB_Model.Last_Line && DWQB_Model.Last_Id == id) return DWQB_Model.Last_Line;
  // With duplicate ids the first line wins, unlike the node links. A failed search leaves the
  // remembered line as it was.
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next) {
    if (l->Id == id) {
      DWQB_Model.Last_Line = l;
      DWQB_Model.Last_Id = id;
      return l;
    }
  }
  return nullptr;
}

DWQB_Outline_Segment* Find_DWQB_Line_Result(int id) {
  DWQB_Line_Record* l = Find_DWQB_Line(id);
  return l ? &l->Segments[0] : nullptr;
}

// Searches the list each time and leaves the line remembered by Find_DWQB_Line untouched.
static DWQB_Line_Record* Search_DWQB_Line(int id) {
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next)
    if (l->Id == id) return l;
  return nullptr;
}

// Any output pointer may be NULL. An unknown id returns 0 and writes nothing.
int Get_DWQB_Line_Warping(int id, double* omega_a, double* omega_b) {
  const DWQB_Line_Record* l = Search_DWQB_Line(id);
  if (!l) return 0;
  if (omega_a) *omega_a = l->Omega_A;
  if (omega_b) *omega_b = l->Omega_B;
  return 1;
}

int Get_DWQB_Line_Strand(int id, int* strand_kind, int* first_index, int* start_outward, double* cut_start,
                         int* last_index, int* end_outward, double* cut_end, double* width, double* thickness) {
  const DWQB_Line_Record* l = Search_DWQB_Line(id);
  if (!l) return 0;
  if (strand_kind) *strand_kind = l->Strand_Kind;
  if (first_index) *first_index = l->Strand_First_Index;
  if (start_outward) *start_outward = l->Strand_Start_Outward;
  if (cut_start) *cut_start = l->Strand_Cut_Start;
  if (last_index) *last_index = l->Strand_Last_Index;
  if (end_outward) *end_outward = l->Strand_End_Outward;
  if (cut_end) *cut_end = l->Strand_Cut_End;
  if (width) *width = l->Strand_Width;
  if (thickness) *thickness = l->Strand_Thickness;
  return 1;
}

// Returns 0 when everything fitted and 1 when a table was too small. If the nodes overflow, no
// lines are exported and Line_Count stays 0.
int Export_DWQB_Tables() {
  DWQB_Exchange_Block& x = DWQB_Exchange;
  x.Line_Count = 0;
  x.Node_Count = 0;
  int k = 0;
  for (DWQB_Node_Record* n = DWQB_Model.Nodes; n; n = n->Next, ++k) {
    if (k >= DWQB_TABLE_SIZE) return 1;
    // The line table below refers to nodes by this index, so the node pass has to come first.
    n->Index = k;
    x.Node_Id[k] = n->Id;
    x.Node_Y[k] = static_cast<float>(n->Y);
    x.Node_Z[k] = static_cast<float>(n->Z);
    // Kept up to date at each step, so that the count is right even when the loop returns early.
    x.Node_Count = k + 1;
  }
  k = 0;
  for (DWQB_Line_Record* l = DWQB_Model.Lines; l; l = l->Next, ++k) {
    if (k >= DWQB_TABLE_SIZE) return 1;
    x.Line_Id[k] = l->Id;
    x.Line_Node_A[k] = l->Node_A ? l->Node_A->Index : -1;
    x.Line_Node_B[k] = l->Node_B ? l->Node_B->Index : -1;
    x.Line_T[k] = static_cast<float>(l->T);
    x.Line_Count = k + 1;
  }
  return 0;
}

// The fixed block, compared field by field so that padding bytes never take part.
static int Compare_Key_Fixed(const Section_Model_Key* a, const Section_Model_Key* b) {
  const struct {
    std::size_t offset, size;
  } fields[] = {
      {offsetof(Section_Model_Key, Key_Type), sizeof(int)},
      {offsetof(Section_Model_Key, Key_Profile), sizeof(int)},
      {offsetof(Section_Model_Key, Key_Transformed), sizeof(int)},
      {offsetof(Section_Model_Key, Key_Numbers), sizeof a->Key_Numbers},
      {offsetof(Section_Model_Key, Key_Transformation), sizeof a->Key_Transformation},
      {offsetof(Section_Model_Key, Key_Name), sizeof a->Key_Name},
      {offsetof(Section_Model_Key, Key_Sign), sizeof(char)},
      {offsetof(Section_Model_Key, Key_Layout), sizeof(int)},
      {offsetof(Section_Model_Key, Key_Value_Mask), sizeof(int)},
      {offsetof(Section_Model_Key, Key_Extended), sizeof(int)},
      {offsetof(Section_Model_Key, Key_Manager), sizeof(int)},
      {offsetof(Section_Model_Key, Blob_Length), sizeof(int)},
  };
  const auto* pa = reinterpret_cast<const unsigned char*>(a);
  const auto* pb = reinterpret_cast<const unsigned char*>(b);
  for (const auto& f : fields) {
    // The sign gives a byte order, not a numeric one: on a little-endian machine the int 1 sorts
    // after 256. Bytes behind the end of Key_Name take part too.
    int c = std::memcmp(pa + f.offset, pb + f.offset, f.size);
    if (c != 0) return c < 0 ? -1 : 1;
  }
  return 0;
}

namespace {
Section_Model_Key Section_Cache_Key = No_Section_Key();
}

Section_Model_Key* Get_Section_Cache_Key() { return &Section_Cache_Key; }

// Changes only the type, so the blob buffer stays with the key for the next copy.
void Invalidate_Section_Cache() { Section_Cache_Key.Key_Type = SECTION_KEY_NONE; }

int Compare_Section_Key(const Section_Model_Key* a, const Section_Model_Key* b) {
  // A missing key sorts before a present one, and two missing keys are equal.
  if (!a || !b) return a ? 1 : (b ? -1 : 0);
  int c = Compare_Key_Fixed(a, b);
  if (c != 0) return c;
  if (a->Blob_Length <= 0) return 0;
  if (!a->Blob || !b->Blob) return a->Blob ? 1 : (b->Blob ? -1 : 0);
  // The length of a is enough for both, since Blob_Length was already found equal among the fixed
  // fields.
  c = std::memcmp(a->Blob, b->Blob, static_cast<std::size_t>(a->Blob_Length));
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The target must be initialised beforehand, because its buffer and capacity are read first and
// kept. Returns 0 for a missing key or when memory runs out.
int Copy_Section_Key(Section_Model_Key* dst, const Section_Model_Key* src) {
  if (!dst || !src) return 0;
  unsigned char* blob = dst->Blob;
  const int capacity = dst->Blob_Capacity;
  std::memcpy(dst, src, offsetof(Section_Model_Key, Blob_Capacity));
  dst->Blob = blob;
  dst->Blob_Capacity = capacity;
  if (src->Blob_Length <= 0) return 1;
  // The buffer only grows: with a capacity of 64, a blob of 40 bytes reuses it and one of 100 has
  // it enlarged.
  if (dst->Blob_Capacity < src->Blob_Length || !dst->Blob) {
    void* p = std::realloc(dst->Blob, static_cast<std::size_t>(src->Blob_Length));
    if (!p) {
      // The old buffer is still valid and stays owned by the target. The fixed fields are already
      // copied, so the length is set to 0 to match no blob contents.
      dst->Blob_Length = 0;
      return 0;
    }
    dst->Blob = static_cast<unsigned char*>(p);
    dst->Blob_Capacity = src->Blob_Length;
  }
  if (src->Blob) std::memcpy(dst->Blob, src->Blob, static_cast<std::size_t>(src->Blob_Length));
  return 1;
}

// Frees the blob but not the key record itself. The cleared pointer makes a second call harmless
// and lets the key be filled again.
void Free_Section_Key(Section_Model_Key* key) {
  if (!key) return;
  std::free(key->Blob);
  key->Blob = nullptr;
  key->Blob_Capacity = 0;
  key->Blob_Length = 0;
}
