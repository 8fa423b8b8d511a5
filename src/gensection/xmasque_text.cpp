// Text format of a general section (write, read back, dump). Objects refer to each other by
// internal number; the reader looks every reference up in the section it builds and gives up on
// the first inconsistency. Law names stand between « and » (cp850 bytes 0xAE and 0xAF).
#include <cstring>

#include "gensection/xmasque.h"

namespace {

// Writes a section as plain text, rebuilds it from such text and prints a readable dump. Writers
// and readers mirror each other token by token, so a change to one needs the same change in the
// other. A section goes out as a header, then nodes, edges, laws and groups, each list led by its
// count; that order lets an object be found by the time something refers to it. The readers parse,
// create the object, copy the file's header onto it and then add it to the section. One failure
// ends the whole read and the half-built section is destroyed.
constexpr int TAG_WIDTH = 20;         // longest tag token accepted
// The scan width %111 in Read_XMASQUE_Law repeats this number by hand; both have to change
// together, or the buffer no longer fits the scan.
constexpr int LAW_NAME_WIDTH = 111;   // longest law name accepted
// fgetc returns 0 to 255, while a signed char holds 0xAE as -82. This mark is therefore cast
// before comparing, and the closing one is an int of 175.
constexpr char OPEN_MARK = '\xAE';
constexpr int CLOSE_MARK = 0xAF;

// The cast relies on the header being the first member of each record passed in.
const XMASQUE_Object_Header* Head(const void* o) { return static_cast<const XMASQUE_Object_Header*>(o); }

bool Put(int r) { return r >= 0; }

// Reads a count; a negative count reads no objects.
bool Read_Count(FILE* f, int* n) { return std::fscanf(f, " %d", n) == 1; }

// A law without name, or with an empty one (which could not be read back), is written "???".
const char* Name_Of(const XMASQUE_Law_Record* law) { return law->Name && *law->Name ? law->Name : "???"; }

// Writes the count and then the entries; a missing list is written as 0. A null entry or a failed
// write ends the list early, leaving fewer entries than the count announces.
template <class T>
bool All_Written(FILE* f, const Ptr_Array_Record* list, int (*write)(FILE*, const T*)) {
  int n = list ? list->count : 0;
  if (!Put(std::fprintf(f, "%d\n", n))) return false;
  for (int i = 0; i < n; ++i) {
    const T* o = static_cast<const T*>(list->items[i]);
    if (!o || !write(f, o)) return false;
  }
  return true;
}

// Builds a group from the rest of its text. It is created with id 0, since the caller copies the
// real header over it. An unknown type gives null.
XMASQUE_Group_Record* Make_Group(int type, XMASQUE_Law_Record* law, FILE* f, XMASQUE_Section_Record* s) {
  if (type == XMASQUE_CIRCLE_GROUP) {
    int centre;
    double radius;
    if (std::fscanf(f, " %d %lf", &centre, &radius) != 2) return nullptr;
    XMASQUE_Node_Record* node = Find_XMASQUE_Node_Number(s, centre, nullptr);
    return node ? Create_XMASQUE_Circle_Group(0, law, node, radius) : nullptr;
  }
  XMASQUE_Group_Record* g = type == XMASQUE_POINT_GROUP  ? Create_XMASQUE_Point_Group(0, law)
                            : type == XMASQUE_AREA_GROUP ? Create_XMASQUE_Edge_Group(0, law)
                            : type == XMASQUE_LINE_GROUP ? Create_XMASQUE_Line_Group(0, law)
                                                         : nullptr;
  if (!g) return nullptr;
  int n;
  bool ok = Read_Count(f, &n);
  for (int i = 0; ok && i < n; ++i) {
    int number;
    double value = 0;
    // Area groups list just edge numbers. The other two pair each number with a value: an area for
    // points, a thickness for lines.
    if (type == XMASQUE_AREA_GROUP) {
      XMASQUE_Edge_Record* e = std::fscanf(f, " %d", &number) == 1 ? Find_XMASQUE_Edge_Number(s, number, nullptr)
                                                                    : nullptr;
      ok = e && Add_XMASQUE_Group_Edge(g, e);
    } else if (std::fscanf(f, " %d %lf", &number, &value) != 2) {
      ok = false;
    } else if (type == XMASQUE_POINT_GROUP) {
      XMASQUE_Node_Record* node = Find_XMASQUE_Node_Number(s, number, nullptr);
      ok = node && Add_XMASQUE_Group_Point(g, node, value);
    } else {
      XMASQUE_Edge_Record* e = Find_XMASQUE_Edge_Number(s, number, nullptr);
      ok = e && Add_XMASQUE_Group_Line(g, e, value);
    }
  }
  if (!ok) {
    // The group is not in the section yet, so it has to be freed here.
    Free_XMASQUE_Group(g);
    return nullptr;
  }
  return g;
}

}  // namespace

// ----- Headers ---------------------------------------------------------------------------------

int Write_XMASQUE_Header(FILE* f, const void* object) {
  if (!f || !object) return 0;
  const XMASQUE_Object_Header* h = Head(object);
  return Put(std::fprintf(f, "%s %d %d\n", h->Descriptor->Tag, h->Id, h->Number)) ? 1 : 0;
}

int Read_XMASQUE_Header(FILE* f, const XMASQUE_Kind_Descriptor* descriptor, XMASQUE_Object_Header* out) {
  if (!f || !descriptor || !out) return 0;
  // One character more than the widest tag, so that a longer token is seen and refused.
  char tag[TAG_WIDTH + 2];
  int id, number;
  // Longer tokens are cut to 21 characters, so their length is still above 20; the 22 bytes hold
  // them with the terminating zero.
  if (std::fscanf(f, " %21s %d %d", tag, &id, &number) != 3) return 0;
  if (std::strlen(tag) > TAG_WIDTH || std::strcmp(tag, descriptor->Tag) != 0) return 0;
  *out = XMASQUE_Object_Header{descriptor, id, number, 0};
  return 1;
}

void Copy_XMASQUE_Header(void* object, const XMASQUE_Object_Header* header) {
  // Replaces the whole header, so the object takes id and number from the file. The readers do
  // this before adding it to the section, where later references look it up by number.
  if (object && header) *static_cast<XMASQUE_Object_Header*>(object) = *header;
}

void Dump_XMASQUE_Header(FILE* f, const void* object) {
  if (!f || !object) return;
  const XMASQUE_Object_Header* h = Head(object);
  std::fprintf(f, " %s %d (%d, R%d)\n", h->Descriptor->Name, h->Id, h->Number, h->Refs);
}

// ----- Nodes -----------------------------------------------------------------------------------

int Write_XMASQUE_Node(FILE* f, const XMASQUE_Node_Record* node) {
  // %.6g keeps six significant digits: 12345.678 is written as 12345.7, and that is what comes
  // back on reading.
  return Write_XMASQUE_Header(f, node) && Put(std::fprintf(f, "%.6g %.6g\n", node->Y, node->Z)) ? 1 : 0;
}

XMASQUE_Node_Record* Read_XMASQUE_Node(FILE* f, XMASQUE_Section_Record* section) {
  XMASQUE_Object_Header h;
  double y, z;
  if (!Read_XMASQUE_Header(f, &XMASQUE_Node_Descriptor, &h) || std::fscanf(f, " %lf %lf", &y, &z) != 2)
    return nullptr;
  XMASQUE_Node_Record* node = Create_XMASQUE_Node(h.Id, y, z);
  if (!node) return nullptr;
  Copy_XMASQUE_Header(node, &h);
  // Without a section the node belongs to the caller. If the section refuses it, it has no other
  // holder and is freed here.
  if (section && !Add_XMASQUE_Node(section, node)) {
    Free_XMASQUE_Node(node);
    return nullptr;
  }
  return node;
}

void Dump_XMASQUE_Node(FILE* f, const XMASQUE_Node_Record* node) {
  if (!f || !node) return;
  Dump_XMASQUE_Header(f, node);
  std::fprintf(f, "     y = %.6g, z = %.6g\n", node->Y, node->Z);
}

// ----- Edges -----------------------------------------------------------------------------------

int Write_XMASQUE_Edge(FILE* f, const XMASQUE_Edge_Record* e) {
  return Write_XMASQUE_Header(f, e) && Put(std::fprintf(f, "%d %d %d %.6g\n", e->Type, Head(e->Start)->Number,
                                                         Head(e->End)->Number, e->Stich))
             ? 1
             : 0;
}

XMASQUE_Edge_Record* Read_XMASQUE_Edge(FILE* f, XMASQUE_Section_Record* section) {
  XMASQUE_Object_Header h;
  int type, a, b;
  double stich;
  // A section is required because the end nodes are looked up in it; they must have been read
  // before.
  if (!section || !Read_XMASQUE_Header(f, &XMASQUE_Edge_Descriptor, &h) ||
      std::fscanf(f, " %d %d %d %lf", &type, &a, &b, &stich) != 4)
    return nullptr;
  // The type in the file is not trusted: it follows from the sagitta.
  XMASQUE_Edge_Record* e = Create_XMASQUE_Edge(h.Id, Find_XMASQUE_Node_Number(section, a, nullptr),
                                               Find_XMASQUE_Node_Number(section, b, nullptr), stich);
  if (!e) return nullptr;
  Copy_XMASQUE_Header(e, &h);
  if (!Add_XMASQUE_Edge(section, e)) {
    Free_XMASQUE_Edge(e);
    return nullptr;
  }
  return e;
}

void Dump_XMASQUE_Edge(FILE* f, const XMASQUE_Edge_Record* e) {
  if (!f || !e) return;
  Dump_XMASQUE_Header(f, e);
  // The nodes appear with their ids here, whereas the file format names them by internal number,
  // so the two outputs can show different values for one edge.
  std::fprintf(f, "     type = %d, anf = %d, end = %d, stich = %.6g\n", e->Type, Head(e->Start)->Id, Head(e->End)->Id,
               e->Stich);
}

// ----- Laws ------------------------------------------------------------------------------------

int Write_XMASQUE_Law(FILE* f, const XMASQUE_Law_Record* law) {
  if (!law) return 0;
  // The base bit is derived from the pointer, so that it agrees with whether a base line follows.
  int type = law->Type_Word | (law->Base ? XMASQUE_LAW_HAS_BASE : 0);
  if (!Write_XMASQUE_Header(f, law) || !Put(std::fprintf(f, "%d \xAE%s\xAF\n", type, Name_Of(law)))) return 0;
  // A law marked extern is stored without parameters; the reader fetches them from the law known
  // under that name.
  if (!(law->Type_Word & XMASQUE_LAW_EXTERN)) {
    // Steps through ten adjacent doubles from BetaD on. The reader takes the same steps, so the
    // member order of XMASQUE_Law_Params is part of the format.
    const double* p = &law->Params.BetaD;
    for (int i = 0; i < 10; ++i)
      if (!Put(std::fprintf(f, " %.6g", p[i]))) return 0;
    if (!Put(std::fprintf(f, "\n"))) return 0;
  }
  // %f keeps six decimals, so a factor of 0.1234567 is written as 0.123457.
  if (law->Base && !Put(std::fprintf(f, " %f %d\n", law->Base_Factor, Head(law->Base)->Number))) return 0;
  return 1;
}

XMASQUE_Law_Record* Read_XMASQUE_Law(FILE* f, XMASQUE_Section_Record* section) {
  XMASQUE_Object_Header h;
  int type;
  char name[LAW_NAME_WIDTH + 1];
  if (!Read_XMASQUE_Header(f, &XMASQUE_Law_Descriptor, &h)) return nullptr;
  // %i also accepts hexadecimal and octal, 0x10 as 16 and 010 as 8. The blank after it eats white
  // space up to the opening mark, which fgetc then takes.
  if (std::fscanf(f, " %i ", &type) != 1 || std::fgetc(f) != static_cast<unsigned char>(OPEN_MARK)) return nullptr;
  // The name runs to the closing mark and may not be longer than its field.
  // A NUL byte inside the marks is no text: the name would not be the one written back.
  int length = 0;
  // The scan set needs at least one character, so an empty name fails; a name of 112 leaves a
  // character where the closing mark is due. %n is not counted in the result, hence the comparison
  // with 1.
  if (std::fscanf(f, "%111[^\xAF]%n", name, &length) != 1 || std::fgetc(f) != CLOSE_MARK ||
      static_cast<int>(std::strlen(name)) != length)
    return nullptr;
  XMASQUE_Law_Params params{};
  if (type & XMASQUE_LAW_EXTERN) {
    const XMASQUE_Law_Record* named = Find_XMASQUE_Law_By_Name(name);
    if (!named) return nullptr;
    params = named->Params;
  } else {
    double* p = &params.BetaD;
    for (int i = 0; i < 10; ++i)
      if (std::fscanf(f, " %lf", &p[i]) != 1) return nullptr;
  }
  double base_factor = -1.0;
  int base_number = 0;
  bool has_base = type & XMASQUE_LAW_HAS_BASE;
  // Taken out because the Base pointer carries this from here on; the writer sets the bit again.
  type &= ~XMASQUE_LAW_HAS_BASE;
  if (has_base && std::fscanf(f, " %lf %d", &base_factor, &base_number) != 2) return nullptr;
  XMASQUE_Law_Record* base = nullptr;
  // The base must stand earlier in the list than the law that uses it. A number of 0 or less is
  // accepted as no base, with the factor kept.
  if (has_base && base_number > 0 && !(base = Find_XMASQUE_Law_Number(section, base_number, nullptr))) return nullptr;
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(h.Id, type, name, &params);
  if (!law) return nullptr;
  Copy_XMASQUE_Header(law, &h);
  law->Base_Factor = base_factor;
  if (base) Set_XMASQUE_Base_Law(law, base, base_factor);
  if (section && !Add_XMASQUE_Law(section, law)) {
    Free_XMASQUE_Law(law);
    return nullptr;
  }
  return law;
}

void Dump_XMASQUE_Law(FILE* f, const XMASQUE_Law_Record* law) {
  if (!f || !law) return;
  const XMASQUE_Law_Params& p = law->Params;
  Dump_XMASQUE_Header(f, law);
  // typ is the low 15 bits and fkt the top 8: 0x03000002 prints 2 and 3. The mask after the shift
  // removes copies of a set sign bit.
  std::fprintf(f, "     typ = %d, fkt = %d (%s)\n", law->Type_Word & 0x7fff, (law->Type_Word >> 24) & 0xff,
               (law->Type_Word & XMASQUE_LAW_EXTERN) ? "extern" : "intern");
  std::fprintf(f, "     name = %s\n", Name_Of(law));
  std::fprintf(f, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", p.BetaD);
  std::fprintf(f, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", p.BetaZ);
  std::fprintf(f, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n", p.EpsD);
  std::fprintf(f, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n", p.EpsZ);
  std::fprintf(f, "     epsu = %.6g (Grenzdehnung in mm/m)\n", p.Epsu);
  std::fprintf(f, "     epsV = %.6g (Vordehnung in mm/m)\n", p.EpsV);
  std::fprintf(f, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n", p.Exponent);
  std::fprintf(f, "     steigung = %.6g (Steigung ftd/fyk)\n", p.Steigung);
}

// ----- Groups ----------------------------------------------------------------------------------

int Write_XMASQUE_Group(FILE* f, const XMASQUE_Group_Record* g) {
  if (!g || !g->Law || !Write_XMASQUE_Header(f, g) || !Put(std::fprintf(f, "%d %d\n", g->Type, Head(g->Law)->Number)))
    return 0;
  if (g->Type == XMASQUE_CIRCLE_GROUP)
    return g->Centre && Put(std::fprintf(f, "%d %.6g\n", Head(g->Centre)->Number, g->Radius)) ? 1 : 0;
  int n = g->Members ? g->Members->count : 0;
  if (!Put(std::fprintf(f, "%d\n", n))) return 0;
  for (int i = 0; i < n; ++i) {
    const void* m = g->Members->items[i];
    if (!m) return 0;
    int r;
    // What the items are depends on the type: area groups store the edges themselves, point and
    // line groups a record of object and value. Reading one as the other would cast to the wrong
    // record.
    if (g->Type == XMASQUE_AREA_GROUP) {
      r = std::fprintf(f, "%d\n", Head(m)->Number);
    } else {
      const XMASQUE_Group_Item* item = static_cast<const XMASQUE_Group_Item*>(m);
      r = std::fprintf(f, "%d %.6g\n", Head(item->Object)->Number, item->Value);
    }
    if (!Put(r)) return 0;
  }
  return 1;
}

XMASQUE_Group_Record* Read_XMASQUE_Group(FILE* f, XMASQUE_Section_Record* section) {
  XMASQUE_Object_Header h;
  int type, law_number;
  if (!section || !Read_XMASQUE_Header(f, &XMASQUE_Group_Descriptor, &h) ||
      std::fscanf(f, " %d %d", &type, &law_number) != 2)
    return nullptr;
  // The law has to be found before Make_Group runs, because the group is created with it; this is
  // why laws precede groups in the file.
  XMASQUE_Law_Record* law = Find_XMASQUE_Law_Number(section, law_number, nullptr);
  if (!law) return nullptr;
  XMASQUE_Group_Record* g = Make_Group(type, law, f, section);
  if (!g) return nullptr;
  Copy_XMASQUE_Header(g, &h);
  if (!Add_XMASQUE_Group(section, g)) {
    Free_XMASQUE_Group(g);
    return nullptr;
  }
  return g;
}

// Output for people, with German labels. The law and the members are shown by their header line
// alone, as their details are printed in their own lists of the section dump.
void Dump_XMASQUE_Group(FILE* f, const XMASQUE_Group_Record* g) {
  if (!f || !g) return;
  Dump_XMASQUE_Header(f, g);
  if (g->Law) Dump_XMASQUE_Header(f, g->Law);
  switch (g->Type) {
    case XMASQUE_POINT_GROUP:
      std::fprintf(f, " Querschnittspunktgruppe mit %d Punkten:\n", Count_XMASQUE_Group_Points(g));
      for (int i = 0; i < Count_XMASQUE_Group_Points(g); ++i) {
        const XMASQUE_Group_Item* item = Get_XMASQUE_Group_Point(g, i);
        std::fprintf(f, " Flaeche %.6g bei ", item->Value);
        Dump_XMASQUE_Header(f, item->Object);
      }
      break;
    case XMASQUE_AREA_GROUP:
      std::fprintf(f, " Querschnittsflaeche mit %d Kanten:\n", Count_XMASQUE_Group_Edges(g));
      for (int i = 0; i < Count_XMASQUE_Group_Edges(g); ++i) Dump_XMASQUE_Header(f, Get_XMASQUE_Group_Edge(g, i));
      break;
    case XMASQUE_CIRCLE_GROUP:
      std::fprintf(f, " Querschnittskreis mit Radius %.6g und ", g->Radius);
      if (g->Centre) Dump_XMASQUE_Header(f, g->Centre);
      break;
    case XMASQUE_LINE_GROUP:
      std::fprintf(f, " Querschnittsliniengruppe mit %d Linien:\n", Count_XMASQUE_Group_Lines(g));
      for (int i = 0; i < Count_XMASQUE_Group_Lines(g); ++i) {
        const XMASQUE_Group_Item* item = Get_XMASQUE_Group_Line(g, i);
        std::fprintf(f, " Dicke %.6g bei ", item->Value);
        Dump_XMASQUE_Header(f, item->Object);
      }
      break;
    default:
      break;
  }
}

// ----- Section ---------------------------------------------------------------------------------

int Write_XMASQUE_Section(FILE* f, const XMASQUE_Section_Record* s) {
  // The chain stops at the first list that fails, so a return of 0 can leave a partly written text
  // behind.
  if (!f || !s || !Write_XMASQUE_Header(f, s)) return 0;
  return All_Written<XMASQUE_Node_Record>(f, s->Nodes, Write_XMASQUE_Node) &&
                 All_Written<XMASQUE_Edge_Record>(f, s->Edges, Write_XMASQUE_Edge) &&
                 All_Written<XMASQUE_Law_Record>(f, s->Laws, Write_XMASQUE_Law) &&
                 All_Written<XMASQUE_Group_Record>(f, s->Groups, Write_XMASQUE_Group)
             ? 1
             : 0;
}

XMASQUE_Section_Record* Read_XMASQUE_Section(FILE* f) {
  XMASQUE_Object_Header h;
  if (!f || !Read_XMASQUE_Header(f, &XMASQUE_Section_Descriptor, &h)) return nullptr;
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(0, 0);
  if (!s) return nullptr;
  // Id and number are set one by one, not with Copy_XMASQUE_Header, so the remaining header fields
  // stay as creation left them.
  s->Header.Id = h.Id;
  s->Header.Number = h.Number;
  int n;
  // ok guards n as well: after a failed count the loop condition ends before n is read. A negative
  // count passes as an empty list.
  bool ok = Read_Count(f, &n);
  for (int i = 0; ok && i < n; ++i) ok = Read_XMASQUE_Node(f, s) != nullptr;
  ok = ok && Read_Count(f, &n);
  for (int i = 0; ok && i < n; ++i) ok = Read_XMASQUE_Edge(f, s) != nullptr;
  ok = ok && Read_Count(f, &n);
  for (int i = 0; ok && i < n; ++i) ok = Read_XMASQUE_Law(f, s) != nullptr;
  ok = ok && Read_Count(f, &n);
  for (int i = 0; ok && i < n; ++i) ok = Read_XMASQUE_Group(f, s) != nullptr;
  if (!ok) {
    // Objects read so far are already in the section, so this one call replaces separate cleanup
    // for each list.
    Destroy_XMASQUE_Section(s);
    return nullptr;
  }
  return s;
}

void Dump_XMASQUE_Section(FILE* f, const XMASQUE_Section_Record* s) {
  if (!f || !s) return;
  Dump_XMASQUE_Header(f, s);
  std::fprintf(f, " Groesste interne Elementnummer: %d\n", s->Largest_Number);
  std::fprintf(f, " *** %d Querschnittsknoten ***\n", Count_XMASQUE_Nodes(s));
  for (int i = 0; i < Count_XMASQUE_Nodes(s); ++i) Dump_XMASQUE_Node(f, Get_XMASQUE_Node(s, i));
  std::fprintf(f, " *** %d Querschnittskanten ***\n", Count_XMASQUE_Edges(s));
  for (int i = 0; i < Count_XMASQUE_Edges(s); ++i) Dump_XMASQUE_Edge(f, Get_XMASQUE_Edge(s, i));
  std::fprintf(f, " *** %d Spannungsdehnungslinien ***\n", Count_XMASQUE_Laws(s));
  for (int i = 0; i < Count_XMASQUE_Laws(s); ++i) Dump_XMASQUE_Law(f, Get_XMASQUE_Law(s, i));
  std::fprintf(f, " *** %d Querschnittsgruppen ***\n", Count_XMASQUE_Groups(s));
  for (int i = 0; i < Count_XMASQUE_Groups(s); ++i) Dump_XMASQUE_Group(f, Get_XMASQUE_Group(s, i));
}
