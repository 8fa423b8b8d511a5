// General cross-section model: object headers, nodes, edges, groups and the section with its
// four numbered lists, its reference system and the update of its derived data.
#include <cmath>
#include <cstring>

#include "base/zeb_mem.h"
#include "gensection/xmasque.h"

// Builds and maintains a cross-section whose objects share one header with id, number and
// reference count. Edges count references to their nodes, and groups count references to their law
// and to their edges or nodes. The section holds its objects in four lists and frees them in
// dependency order. Setters change raw data only; derived data is rebuilt in
// Update_XMASQUE_Section when a State bit is missing or the reference system differs from the
// applied one. After changing nodes or laws directly, clear the matching bits through
// Invalidate_XMASQUE_Section or the bits argument of the update.
const XMASQUE_Kind_Descriptor XMASQUE_Law_Descriptor = {"Spannungsdehnungslinie", "M", 0};
const XMASQUE_Kind_Descriptor XMASQUE_Node_Descriptor = {"Querschnittsknoten", "N", 1};
const XMASQUE_Kind_Descriptor XMASQUE_Edge_Descriptor = {"Querschnittskante", "E", 2};
const XMASQUE_Kind_Descriptor XMASQUE_Group_Descriptor = {"Querschnittsgruppe", "G", 3};
const XMASQUE_Kind_Descriptor XMASQUE_Section_Descriptor = {"Querschnitt", "Q", 4};

namespace {

// The cast from void* does no adjustment, so every record passed to the header functions must
// begin with its XMASQUE_Object_Header.
XMASQUE_Object_Header* Head(void* object) { return static_cast<XMASQUE_Object_Header*>(object); }
const XMASQUE_Object_Header* Head(const void* object) { return static_cast<const XMASQUE_Object_Header*>(object); }

template <class T>
T* New_Object() {
  return static_cast<T*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "xmasque", 1, sizeof(T)));
}

void Free_Object(void* object) { Free_ZEB_Mem(__FILE__, __LINE__, "xmasque", object); }

// Shared constructor of the four group types. A circle group gets no member list, since it is
// described by centre and radius; code that walks Members must therefore accept null.
XMASQUE_Group_Record* Create_Group(int id, XMASQUE_Law_Record* law, int type) {
  if (!law) return nullptr;
  XMASQUE_Group_Record* g = New_Object<XMASQUE_Group_Record>();
  if (!g) return nullptr;
  Init_XMASQUE_Header(g, &XMASQUE_Group_Descriptor, id, 0);
  g->Type = type;
  g->Params.Factor = 1.0;
  if (type != XMASQUE_CIRCLE_GROUP) {
    g->Members = New_Ptr_Array(0);
    if (!g->Members) {
      Free_Object(g);
      return nullptr;
    }
  }
  // The law is referenced only after the last failure exit, so the early return above can free the
  // group without having to release anything.
  g->Law = law;
  Add_XMASQUE_Ref(law);
  return g;
}

// Wraps the object in an item that carries one value, the area of a point or the thickness of a
// line. The caller has already checked the group type, so Members exists here.
XMASQUE_Group_Item* Append_Item(XMASQUE_Group_Record* group, void* object, double value) {
  XMASQUE_Group_Item* item = New_Object<XMASQUE_Group_Item>();
  if (!item) return nullptr;
  item->Object = object;
  item->Value = value;
  int n = group->Members->count;
  Set_Ptr_Array_Item(group->Members, n, item);
  // The store is confirmed by reading the slot back. On a mismatch the item is freed and the
  // object's count is still unchanged, because the reference is added only after this test.
  if (Get_Ptr_Array_Item(group->Members, n) != item) {
    Free_Object(item);
    return nullptr;
  }
  Add_XMASQUE_Ref(object);
  return item;
}

// The type test protects the casts of the public getters: an area group stores edges directly,
// while point and line groups store items. Asking for the wrong kind gives 0 members instead of a
// misread record.
int Count_Members(const XMASQUE_Group_Record* group, int type) {
  return (group && group->Type == type && group->Members) ? group->Members->count : 0;
}

void* Get_Member(const XMASQUE_Group_Record* group, int type, int i) {
  return (group && group->Type == type && group->Members) ? Get_Ptr_Array_Item(group->Members, i) : nullptr;
}

// Numbering on add: a new object gets the next number; a numbered one raises the largest.
int Add_Object(XMASQUE_Section_Record* section, Ptr_Array_Record* list, void* object) {
  if (!section || !list || !object) return 0;
  int n = Get_XMASQUE_Number(object);
  // With Largest_Number 7, an object without a number becomes 8; one that already carries 12 keeps
  // it and raises the largest to 12, so the next new object gets 13. Duplicates among numbers that
  // were set beforehand are not detected.
  if (n < 1) Set_XMASQUE_Number(object, ++section->Largest_Number);
  else if (n > section->Largest_Number) section->Largest_Number = n;
  int at = list->count;
  Set_Ptr_Array_Item(list, at, object);
  return Get_Ptr_Array_Item(list, at) == object ? 1 : 0;
}

// Compares addresses, not ids or numbers, so an equal copy of an object is not found.
int Index_Object(const Ptr_Array_Record* list, const void* object) {
  if (!list) return -1;
  for (int i = 0; i < list->count; ++i)
    if (list->items[i] == object) return i;
  return -1;
}

// The key travels by address because the match functions read it as a pointer to int. The index
// becomes -1 whenever nothing is found, including for a missing list.
void* Find_Object(const Ptr_Array_Record* list, int key, Ptr_Array_Match_Fct match, int* index) {
  int at = -1;
  void* found = list ? Find_Ptr_Array_Item(list, &key, match, &at) : nullptr;
  if (index) *index = found ? at : -1;
  return found;
}

void* Remove_Object(Ptr_Array_Record* list, int index) {
  return list ? Remove_Ptr_Array_Item(list, index) : nullptr;
}

void* Get_Object(const Ptr_Array_Record* list, int index) { return list ? Get_Ptr_Array_Item(list, index) : nullptr; }

void Reference_Transform(XMASQUE_Section_Record* s) {
  double c = std::cos(s->Reference.Angle), sn = std::sin(s->Reference.Angle);
  for (int i = 0; i < Count_XMASQUE_Nodes(s); ++i) {
    XMASQUE_Node_Record* n = Get_XMASQUE_Node(s, i);
    // Moves the origin first and then rotates. With the origin at (1, 0) and an angle of 90
    // degrees, node (1, 2) has dy = 0 and dz = 2, which gives Y_L = 2 and Z_L = 0.
    double dy = n->Y - s->Reference.Y0, dz = n->Z - s->Reference.Z0;
    n->Y_L = c * dy + sn * dz;
    n->Z_L = c * dz - sn * dy;
  }
  s->State |= XMASQUE_ST_NODES;
  // Remembers which system the local coordinates belong to; the update compares this copy with
  // Reference to notice a later change.
  s->Applied = s->Reference;
}

}  // namespace

// ----- Object header ---------------------------------------------------------------------------

void Init_XMASQUE_Header(void* object, const XMASQUE_Kind_Descriptor* descriptor, int id, int refs) {
  if (!object) return;
  XMASQUE_Object_Header* h = Head(object);
  h->Descriptor = descriptor;
  h->Id = id;
  h->Number = 0;
  h->Refs = refs;
}

int Get_XMASQUE_Id(const void* object) { return object ? Head(object)->Id : 0; }
int Get_XMASQUE_Number(const void* object) { return object ? Head(object)->Number : 0; }
void Set_XMASQUE_Number(void* object, int n) {
  if (object) Head(object)->Number = n;
}
int Get_XMASQUE_Refs(const void* object) { return object ? Head(object)->Refs : 0; }
void Add_XMASQUE_Ref(void* object) {
  if (object) ++Head(object)->Refs;
}
// Only counts down. Nothing is freed when the count reaches 0; lifetime is decided by the list
// owner or by whoever removed the object from its list.
void Release_XMASQUE_Ref(void* object) {
  if (object) --Head(object)->Refs;
}
int Match_XMASQUE_Object(const void* item, const void* key) { return item == key; }
// The key must point to an int, unlike Match_XMASQUE_Object, where the key is the object's own
// address.
int Match_XMASQUE_Number(const void* item, const void* key) {
  return item && key && Head(item)->Number == *static_cast<const int*>(key);
}
int Match_XMASQUE_Id(const void* item, const void* key) {
  return item && key && Head(item)->Id == *static_cast<const int*>(key);
}
int Get_XMASQUE_Int(const int* pointer) { return pointer ? *pointer : 0; }

// ----- Nodes and edges -------------------------------------------------------------------------

XMASQUE_Node_Record* Create_XMASQUE_Node(int id, double y, double z) {
  XMASQUE_Node_Record* n = New_Object<XMASQUE_Node_Record>();
  if (!n) return nullptr;
  Init_XMASQUE_Header(n, &XMASQUE_Node_Descriptor, id, 0);
  // Local coordinates start equal to the global ones, so they are defined before the first
  // reference transform.
  n->Y = n->Y_L = y;
  n->Z = n->Z_L = z;
  return n;
}

// Frees the node whatever its reference count is, so edges and groups that use it have to be freed
// first: their own release writes into the node.
void Free_XMASQUE_Node(XMASQUE_Node_Record* node) { Free_Object(node); }

// Y_L and Z_L keep their old values, and no State bit can be cleared here because the node does
// not know its section. The caller has to invalidate the node bit for the next update to recompute
// them.
int Move_XMASQUE_Node(XMASQUE_Node_Record* node, double y, double z) {
  if (!node) return 0;
  node->Y = y;
  node->Z = z;
  return 1;
}

XMASQUE_Edge_Record* Create_XMASQUE_Edge(int id, XMASQUE_Node_Record* start, XMASQUE_Node_Record* end, double stich) {
  if (!start || !end) return nullptr;
  XMASQUE_Edge_Record* e = New_Object<XMASQUE_Edge_Record>();
  if (!e) return nullptr;
  Init_XMASQUE_Header(e, &XMASQUE_Edge_Descriptor, id, 0);
  e->Start = start;
  e->End = end;
  Add_XMASQUE_Ref(start);
  Add_XMASQUE_Ref(end);
  Set_XMASQUE_Edge_Stich(e, stich);
  return e;
}

void Free_XMASQUE_Edge(XMASQUE_Edge_Record* edge) {
  if (!edge) return;
  Release_XMASQUE_Ref(edge->Start);
  Release_XMASQUE_Ref(edge->End);
  Free_Object(edge);
}

// Keeps Type in step with Stich, so write the value through this function. The comparison with
// zero is exact: 0.02 and -0.02 both give type 1, and only 0 gives type 0.
void Set_XMASQUE_Edge_Stich(XMASQUE_Edge_Record* edge, double stich) {
  if (!edge) return;
  edge->Stich = stich;
  edge->Type = stich != 0 ? 1 : 0;
}

int Set_XMASQUE_Edge_Start_Node(XMASQUE_Edge_Record* edge, XMASQUE_Node_Record* node, XMASQUE_Node_Record** old) {
  if (!edge) return 0;
  // The previous node is reported even when it stays the same. It is released but not freed, so a
  // caller who wants to dispose of it can use this pointer.
  if (old) *old = edge->Start;
  // A null node is accepted and leaves the edge without a start; the reference functions ignore
  // null.
  if (node != edge->Start) {
    Release_XMASQUE_Ref(edge->Start);
    edge->Start = node;
    Add_XMASQUE_Ref(node);
  }
  return 1;
}

// ----- Groups ----------------------------------------------------------------------------------

XMASQUE_Group_Record* Create_XMASQUE_Point_Group(int id, XMASQUE_Law_Record* law) {
  return Create_Group(id, law, XMASQUE_POINT_GROUP);
}
XMASQUE_Group_Record* Create_XMASQUE_Edge_Group(int id, XMASQUE_Law_Record* law) {
  return Create_Group(id, law, XMASQUE_AREA_GROUP);
}
XMASQUE_Group_Record* Create_XMASQUE_Line_Group(int id, XMASQUE_Law_Record* law) {
  return Create_Group(id, law, XMASQUE_LINE_GROUP);
}

// Both inputs are checked before the group exists, and the centre is referenced only once creation
// has succeeded, so a failed call leaves every count as it was.
XMASQUE_Group_Record* Create_XMASQUE_Circle_Group(int id, XMASQUE_Law_Record* law, XMASQUE_Node_Record* centre,
                                                  double radius) {
  if (!law || !centre) return nullptr;
  XMASQUE_Group_Record* g = Create_Group(id, law, XMASQUE_CIRCLE_GROUP);
  if (!g) return nullptr;
  g->Centre = centre;
  Add_XMASQUE_Ref(centre);
  g->Radius = radius;
  return g;
}

XMASQUE_Group_Item* Add_XMASQUE_Group_Point(XMASQUE_Group_Record* group, XMASQUE_Node_Record* node, double area) {
  if (!group || !node || group->Type != XMASQUE_POINT_GROUP) return nullptr;
  return Append_Item(group, node, area);
}

// Stores the edge itself, without an item, because an area boundary needs no value per edge. The
// same edge may be added twice; each entry then holds one reference, and Free_XMASQUE_Group
// releases one per entry.
int Add_XMASQUE_Group_Edge(XMASQUE_Group_Record* group, XMASQUE_Edge_Record* edge) {
  if (!group || !edge || group->Type != XMASQUE_AREA_GROUP) return 0;
  int n = group->Members->count;
  Set_Ptr_Array_Item(group->Members, n, edge);
  if (Get_Ptr_Array_Item(group->Members, n) != edge) return 0;
  Add_XMASQUE_Ref(edge);
  return 1;
}

XMASQUE_Group_Item* Add_XMASQUE_Group_Line(XMASQUE_Group_Record* group, XMASQUE_Edge_Record* edge, double thickness) {
  if (!group || !edge || group->Type != XMASQUE_LINE_GROUP) return nullptr;
  return Append_Item(group, edge, thickness);
}

int Count_XMASQUE_Group_Points(const XMASQUE_Group_Record* group) {
  return Count_Members(group, XMASQUE_POINT_GROUP);
}
XMASQUE_Group_Item* Get_XMASQUE_Group_Point(const XMASQUE_Group_Record* group, int i) {
  return static_cast<XMASQUE_Group_Item*>(Get_Member(group, XMASQUE_POINT_GROUP, i));
}
int Count_XMASQUE_Group_Edges(const XMASQUE_Group_Record* group) { return Count_Members(group, XMASQUE_AREA_GROUP); }
XMASQUE_Edge_Record* Get_XMASQUE_Group_Edge(const XMASQUE_Group_Record* group, int i) {
  return static_cast<XMASQUE_Edge_Record*>(Get_Member(group, XMASQUE_AREA_GROUP, i));
}
int Count_XMASQUE_Group_Lines(const XMASQUE_Group_Record* group) { return Count_Members(group, XMASQUE_LINE_GROUP); }
XMASQUE_Group_Item* Get_XMASQUE_Group_Line(const XMASQUE_Group_Record* group, int i) {
  return static_cast<XMASQUE_Group_Item*>(Get_Member(group, XMASQUE_LINE_GROUP, i));
}

void Set_XMASQUE_Group_Item_Value(XMASQUE_Group_Item* item, double value) {
  if (item) item->Value = value;
}

void Set_XMASQUE_Circle_Radius(XMASQUE_Group_Record* group, double radius) {
  if (group && group->Type == XMASQUE_CIRCLE_GROUP) group->Radius = radius;
}

// The replaced values go to old, so that the caller can put them back with a second call. Without
// a group or new parameters nothing is changed and old receives the neutral set with factor 1.0.
void Swap_XMASQUE_Group_Params(XMASQUE_Group_Params* old, XMASQUE_Group_Record* group,
                               const XMASQUE_Group_Params* params) {
  if (!group || !params) {
    if (old) *old = XMASQUE_Group_Params{0, 1.0};
    return;
  }
  if (old) *old = group->Params;
  group->Params = *params;
}

void Get_XMASQUE_Group_Params(XMASQUE_Group_Params* out, const XMASQUE_Group_Record* group) {
  if (out) *out = group ? group->Params : XMASQUE_Group_Params{0, 1.0};
}

// Writes into the law record itself, so the change reaches every group that shares this law.
// Passing null for params only reads. No section state is cleared, so the caller has to invalidate
// prepared laws.
void Swap_XMASQUE_Group_Law_Params(XMASQUE_Law_Params* old, XMASQUE_Group_Record* group,
                                   const XMASQUE_Law_Params* params) {
  if (!group) {
    if (old) *old = Find_XMASQUE_Named_Law("B35")->Params;
    return;
  }
  if (!group->Law) {
    if (old) *old = XMASQUE_Law_Params{};
    return;
  }
  if (old) *old = group->Law->Params;
  if (params) group->Law->Params = *params;
}

// A missing group yields the "B35" parameters, whereas a group without a law leaves out untouched;
// initialise out beforehand if that case can occur.
void Get_XMASQUE_Group_Law_Params(XMASQUE_Law_Params* out, const XMASQUE_Group_Record* group) {
  if (!out) return;
  if (!group) *out = Find_XMASQUE_Named_Law("B35")->Params;
  else if (group->Law) *out = group->Law->Params;
}

int Set_XMASQUE_Strain_Offset(XMASQUE_Group_Record* group, const XMASQUE_Strain_Offset* offset) {
  if (!group) return 0;
  // An inactive offset is stored as an empty record, not as passed, so remnants of its values
  // cannot remain in the group.
  if (Is_XMASQUE_Strain_Offset_Active(offset)) group->Offset = *offset;
  else group->Offset = XMASQUE_Strain_Offset{};
  return 1;
}

// Releases everything the group refers to, which means its nodes, edges and law must still be
// allocated at this point.
void Free_XMASQUE_Group(XMASQUE_Group_Record* group) {
  if (!group) return;
  if (group->Members) {
    for (int i = 0; i < group->Members->count; ++i) {
      void* m = group->Members->items[i];
      // Area members are edges owned by the section and are only released. In the other types the
      // member is an item owned by the group, so its object is released first and then the item is
      // freed.
      if (group->Type == XMASQUE_AREA_GROUP) {
        Release_XMASQUE_Ref(m);
      } else if (m) {
        Release_XMASQUE_Ref(static_cast<XMASQUE_Group_Item*>(m)->Object);
        Free_Object(m);
      }
    }
    Free_Ptr_Array(group->Members);
  }
  Release_XMASQUE_Ref(group->Centre);
  Release_XMASQUE_Ref(group->Law);
  Free_Object(group);
}

// ----- Section ---------------------------------------------------------------------------------

XMASQUE_Section_Record* Create_XMASQUE_Section(int id, int extra_length) {
  if (extra_length < 0) extra_length = 0;
  // Record and extra bytes share one allocation. Extra points just behind the record, must not be
  // freed on its own and ends with the section; a negative length was set to 0 above.
  void* block = Calloc_ZEB_Mem(__FILE__, __LINE__, "section", 1, sizeof(XMASQUE_Section_Record) + extra_length);
  if (!block) return nullptr;
  XMASQUE_Section_Record* s = static_cast<XMASQUE_Section_Record*>(block);
  Init_XMASQUE_Header(s, &XMASQUE_Section_Descriptor, id, 0);
  s->Extra_Length = extra_length;
  s->Extra = extra_length > 0 ? static_cast<unsigned char*>(block) + sizeof(XMASQUE_Section_Record) : nullptr;
  s->Nodes = New_Ptr_Array(0);
  s->Edges = New_Ptr_Array(0);
  s->Laws = New_Ptr_Array(0);
  s->Groups = New_Ptr_Array(0);
  // A partly built section can go through the normal destroy path because that skips each list
  // that is null.
  if (!s->Nodes || !s->Edges || !s->Laws || !s->Groups) {
    Destroy_XMASQUE_Section(s);
    return nullptr;
  }
  return s;
}

// Users go before the things they use: groups release laws, edges and nodes, and edges release
// nodes, so the nodes come last. Changing this order would make a release write into freed memory.
// An object still in a list is freed here regardless of its count.
void Destroy_XMASQUE_Section(XMASQUE_Section_Record* section) {
  if (!section) return;
  if (section->Groups) {
    for (int i = 0; i < section->Groups->count; ++i)
      Free_XMASQUE_Group(static_cast<XMASQUE_Group_Record*>(section->Groups->items[i]));
    Free_Ptr_Array(section->Groups);
  }
  if (section->Laws) {
    // Every base law is released before any law is freed: releasing the base of a law after that
    // base was freed (a base earlier in the list) would write into freed memory.
    for (int i = 0; i < section->Laws->count; ++i) {
      XMASQUE_Law_Record* law = static_cast<XMASQUE_Law_Record*>(section->Laws->items[i]);
      if (!law) continue;
      Release_XMASQUE_Ref(law->Base);
      law->Base = nullptr;
    }
    for (int i = 0; i < section->Laws->count; ++i)
      Free_XMASQUE_Law(static_cast<XMASQUE_Law_Record*>(section->Laws->items[i]));
    Free_Ptr_Array(section->Laws);
  }
  if (section->Edges) {
    for (int i = 0; i < section->Edges->count; ++i)
      Free_XMASQUE_Edge(static_cast<XMASQUE_Edge_Record*>(section->Edges->items[i]));
    Free_Ptr_Array(section->Edges);
  }
  if (section->Nodes) {
    for (int i = 0; i < section->Nodes->count; ++i)
      Free_XMASQUE_Node(static_cast<XMASQUE_Node_Record*>(section->Nodes->items[i]));
    Free_Ptr_Array(section->Nodes);
  }
  Free_ZEB_Mem(__FILE__, __LINE__, "hull", section->Hull);
  Free_Object(section);
}

void Free_XMASQUE_Section(XMASQUE_Section_Record* section) { Destroy_XMASQUE_Section(section); }

// The pointer stays owned by the section; length is set to 0 when there is no section.
unsigned char* Get_XMASQUE_Section_Extra(XMASQUE_Section_Record* section, int* length) {
  if (length) *length = section ? section->Extra_Length : 0;
  return section ? section->Extra : nullptr;
}

int Set_XMASQUE_Section_Mode_Flag(XMASQUE_Section_Record* section, int on) {
  if (!section) return 0;
  // The result is the masked bit, not 0 or 1, and a missing section also gives 0, so test it for
  // non-zero only.
  int previous = section->State & XMASQUE_ST_USE_HULL;
  if (on) section->State |= XMASQUE_ST_USE_HULL;
  else section->State &= ~XMASQUE_ST_USE_HULL;
  // The hull counts as outdated after each call, even if the flag already had the requested value.
  section->State &= ~XMASQUE_ST_HULL;
  return previous;
}

int Set_XMASQUE_Options(XMASQUE_Section_Record* section, const XMASQUE_Options_Record* options) {
  if (!section) return 0;
  XMASQUE_Options_Record o = options ? *options : XMASQUE_Options_Record{};
  // Unchanged options return early, so prepared laws are not thrown away. Value is compared byte
  // by byte, and any difference in its representation counts as a change.
  if (o.Flags == section->Options.Flags && std::memcmp(&o.Value, &section->Options.Value, sizeof o.Value) == 0)
    return 1;
  section->Options = o;
  // The next update sees the missing bit, prepares the laws again and drops the hull with them.
  section->State &= ~XMASQUE_ST_LAWS;
  return 1;
}

int Get_XMASQUE_Options(const XMASQUE_Section_Record* section, XMASQUE_Options_Record* out) {
  if (!section || !out) return 0;
  *out = section->Options;
  return 1;
}

int Invert_XMASQUE_Reference_System(const XMASQUE_Reference_System* source, XMASQUE_Reference_System* target,
                                    int flags) {
  if (!source || !target) return 0;
  // Works on a copy, so source and target may be the same record.
  XMASQUE_Reference_System s = *source;
  if (flags & 1) {
    double a = s.Angle;
    if (s.Y0 != 0 || s.Z0 != 0) {
      // The forward transform is R(p - p0), so its inverse has origin -R p0 and angle -a. For
      // origin (1, 0) and 90 degrees this gives origin (0, 1) and -90 degrees; applied to local
      // (0, 0), it returns the point (1, 0).
      double y0 = -(s.Y0 * std::cos(a) + s.Z0 * std::sin(a));
      double z0 = s.Y0 * std::sin(a) - s.Z0 * std::cos(a);
      s.Y0 = y0;
      s.Z0 = z0;
    }
    s.Angle = -a;
  }
  *target = s;
  return 1;
}

// Bit 1 of flags stores the inverse of the given system. No State bit has to be cleared, because
// the update compares Reference with Applied.
int Copy_XMASQUE_Reference_System(XMASQUE_Section_Record* section, const XMASQUE_Reference_System* system,
                                  int flags) {
  if (!section || !system) return 0;
  return Invert_XMASQUE_Reference_System(system, &section->Reference, flags);
}

int Set_XMASQUE_Reference_System(XMASQUE_Section_Record* section, double y0, double z0, double angle, int flags) {
  XMASQUE_Reference_System s{y0, z0, angle};
  return Copy_XMASQUE_Reference_System(section, &s, flags);
}

int Transform_XMASQUE_Strain_Plane(const XMASQUE_Strain_Offset* plane, double y, double z, double angle,
                                   XMASQUE_Strain_Offset* out) {
  if (!out) return 0;
  if (!plane) {
    *out = XMASQUE_Strain_Offset{};
    return 0;
  }
  double c = std::cos(angle), s = std::sin(angle);
  XMASQUE_Strain_Offset r;
  // The new E0 is the strain at the new origin (y, z): E0 = 1, Ky = 2 and y = 3 give 7 when Kz is
  // 0. The curvatures turn like the coordinates, so the strain at a fixed material point does not
  // change.
  r.E0 = plane->E0 + plane->Ky * y + plane->Kz * z;
  r.Ky = c * plane->Ky + s * plane->Kz;
  r.Kz = c * plane->Kz - s * plane->Ky;
  r.Flags = plane->Flags;
  *out = r;
  return 1;
}

void Invalidate_XMASQUE_Section(XMASQUE_Section_Record* section, int bits) {
  // The mask limits which bits a caller can clear: 0xB clears only 0x3, and 0x18 clears nothing.
  // Other State bits keep their value.
  if (section) section->State &= ~(bits & 0x10007);
}

int Check_XMASQUE_Strain_Offsets(XMASQUE_Section_Record* section) {
  if (!section) return 0;
  section->State &= ~XMASQUE_ST_OFFSETS_ACTIVE;
  // The mode is global to the module, so it is saved and restored around the loop. The loop is
  // left by break rather than return for that reason; a return would leave the offsets mode
  // switched on.
  int saved = Get_XMASQUE_Mode();
  Set_XMASQUE_Mode(XMASQUE_MODE_OFFSETS);
  for (int i = 0; i < Count_XMASQUE_Groups(section); ++i) {
    if (Is_XMASQUE_Strain_Offset_Active(&Get_XMASQUE_Group(section, i)->Offset)) {
      section->State |= XMASQUE_ST_OFFSETS_ACTIVE;
      break;
    }
  }
  Set_XMASQUE_Mode(saved);
  section->State |= XMASQUE_ST_OFFSETS_CHECKED;
  return 1;
}

// Rebuilds only what is marked as missing. The result covers the strain ranges and the laws; 0
// means at least one of them failed, though the remaining steps were still run.
int Update_XMASQUE_Section(XMASQUE_Section_Record* section, int bits) {
  if (!section) return 0;
  if (bits) Invalidate_XMASQUE_Section(section, bits);
  int ok = 1;
  if (!(section->State & XMASQUE_ST_NODES) ||
      std::memcmp(&section->Reference, &section->Applied, sizeof section->Reference) != 0)
    Reference_Transform(section);
  if (!(section->State & XMASQUE_ST_RANGES)) ok = Calc_XMASQUE_Strain_Ranges(section) && ok;
  if (!(section->State & XMASQUE_ST_LAWS)) {
    // Prepared laws may change the strain limits the hull was built from.
    section->State &= ~XMASQUE_ST_HULL;
    // The call stands before "&& ok" on purpose: reversed, an earlier failure would short-circuit
    // and the laws would not be prepared.
    ok = Prepare_XMASQUE_Laws(section) && ok;
  }
  if (!(section->State & XMASQUE_ST_OFFSETS_CHECKED)) Check_XMASQUE_Strain_Offsets(section);
  return ok;
}

// ----- Lists -----------------------------------------------------------------------------------

#define XMASQUE_LIST_FAMILY(Kind, Kinds, Type, List)                                                         \
  int Add_XMASQUE_##Kind(XMASQUE_Section_Record* section, Type* object) {                                     \
    return section ? Add_Object(section, section->List, object) : 0;                                          \
  }                                                                                                           \
  Type* Remove_XMASQUE_##Kind(XMASQUE_Section_Record* section, int index) {                                   \
    return section ? static_cast<Type*>(Remove_Object(section->List, index)) : nullptr;                       \
  }                                                                                                           \
  int Count_XMASQUE_##Kinds(const XMASQUE_Section_Record* section) {                                          \
    return (section && section->List) ? section->List->count : 0;                                             \
  }                                                                                                           \
  int Index_XMASQUE_##Kind(const XMASQUE_Section_Record* section, const Type* object) {                       \
    return section ? Index_Object(section->List, object) : -1;                                                \
  }                                                                                                           \
  Type* Get_XMASQUE_##Kind(const XMASQUE_Section_Record* section, int index) {                                \
    return section ? static_cast<Type*>(Get_Object(section->List, index)) : nullptr;                          \
  }                                                                                                           \
  Type* Find_XMASQUE_##Kind(const XMASQUE_Section_Record* section, int id, int* index) {                      \
    if (index) *index = -1;                                                                                   \
    return section ? static_cast<Type*>(Find_Object(section->List, id, Match_XMASQUE_Id, index)) : nullptr;   \
  }                                                                                                           \
  Type* Find_XMASQUE_##Kind##_Number(const XMASQUE_Section_Record* section, int number, int* index) {         \
    if (index) *index = -1;                                                                                   \
    return section ? static_cast<Type*>(Find_Object(section->List, number, Match_XMASQUE_Number, index))      \
                   : nullptr;                                                                                 \
  }

// Each line generates seven functions for one kind of object. Being in a list does not count as a
// reference, and Remove returns the object without releasing or freeing anything, so the caller
// takes it over. The Find functions preset index to -1, which also covers a null section.
XMASQUE_LIST_FAMILY(Node, Nodes, XMASQUE_Node_Record, Nodes)
XMASQUE_LIST_FAMILY(Edge, Edges, XMASQUE_Edge_Record, Edges)
XMASQUE_LIST_FAMILY(Law, Laws, XMASQUE_Law_Record, Laws)
XMASQUE_LIST_FAMILY(Group, Groups, XMASQUE_Group_Record, Groups)

#undef XMASQUE_LIST_FAMILY
