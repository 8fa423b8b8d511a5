// Exchange files of the section import: the exchange file of one section, the conversion file
// that saves the whole list with the component, and the section input file PLAX.EIN read by the
// thin-walled engine. Texts are kept as the cross-section program wrote them (cp850 bytes).

#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/filenames.h"
#include "base/quoted.h"
#include "material/qimport.h"
#include "gui/zeb.h"

namespace {

// The two names and the extension live in fixed 100-byte buffers that stay in force until a setter
// replaces them. The first two are appended to the shortened component prefix, while the EIN name
// is handed whole to the component file functions.
char QImport_Exchange_Name[100] = "XPRT.TMP";
char QImport_Conversion_Ext[100] = ".TPX";
char QImport_EIN_Name[100] = "PLAX.EIN";
// Shared by both path getters, so a returned pointer holds only until either getter is called
// again. Copy the path first if it is needed longer, as Write_QImport_Conversion_File does.
std::string Path_Buffer;

// Written once at the head of the conversion file. The reader does not compare it but goes
// straight to the @SYNC markers.
const char CONVERSION_HEAD[] = "TALVO-PLAX-ConversionFile V.1\n";
constexpr double DEG_TO_RAD = 0.017453292519943295;

// A null text keeps the name already set. strncpy writes no terminator when the text fills all 99
// places, hence the explicit last byte.
void Set_Name(char* field, const char* text) {
  if (!text) return;
  std::strncpy(field, text, 99);
  field[99] = '\0';
}

// The component prefix's directory with the first four characters of its file name, then part.
std::string Short_Prefix_Name(const std::string& part) {
  // With the prefix "/work/bridge" and the part "XPRT.TMP" the result is "/work/bridXPRT.TMP". A
  // file name shorter than four characters is kept whole, and a prefix without a slash counts as a
  // bare file name.
  std::string prefix = Get_Component_Prefix();
  size_t slash = prefix.find_last_of('/');
  size_t base = slash == std::string::npos ? 0 : slash + 1;
  return prefix.substr(0, base) + prefix.substr(base, 4) + part;
}

// The entry's name padded with blanks (or cut) to 24 characters.
void Set_Padded_Name(char* name, const char* text) {
  // The 24 is spelled out in the format, so it must change together with QIMPORT_NAME_SIZE.
  // Read_Name refuses names of any other length.
  std::snprintf(name, QIMPORT_NAME_SIZE + 1, "%-24.24s", text ? text : "");
}

// Run before an exchange file is read, so that a failed open or a bad head leaves kind 0 and an
// empty name instead of the previous section's values.
void Clear_Entry(QImport_Section_Record* e) {
  Set_QImport_Section_Text(e, nullptr, 0);
  e->Kind = 0;
  e->Name[0] = '\0';
}

// Size of an open file, -1 when it cannot be told.
// The size of a file read whole (Open_Regular_File serves its bytes from memory: no descriptor).
long File_Size(FILE* f) {
  // The reading position is restored before returning, so callers can go on parsing. The upper
  // limit keeps the size, and the size plus one, within the int used for text lengths.
  const long here = std::ftell(f);
  if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f);
  if (std::fseek(f, here, SEEK_SET) != 0 || size < 0 || size > INT_MAX - 2) return -1;
  return size;
}

// A quoted name of exactly 24 characters; a NUL byte inside could not be written back.
bool Read_Name(FILE* f, char* buffer) {
  return Read_Quoted_String(f, buffer) == QIMPORT_NAME_SIZE && std::strlen(buffer) == QIMPORT_NAME_SIZE;
}

// Object line and name of a section text file: kind, and the name of exactly 24 characters.
bool Read_Object_Head(FILE* f, int* kind, char* name) {
  int a, b;
  char buffer[100];
  // The second and third numbers are read just to get past them to the name; the caller receives
  // the kind alone.
  if (!Seek_File_Marker(f, "OBJECT", 1) || std::fscanf(f, "%d%d%d", kind, &a, &b) != 3) return false;
  if (!Read_Name(f, buffer)) return false;
  std::memcpy(name, buffer, QIMPORT_NAME_SIZE + 1);
  return true;
}

// A missing name falls back to the current object's name and then to "QImport". An object number
// below 1 becomes 1001, which gives the line "1 1000 1001"; number 5 gives "1 4 5". The leading 1
// is the kind that the EIN writer treats as nodes and lines.
int Write_Object_Head(FILE* f, const char* name, int object_number) {
  const char* n = name ? name : CurOb_Basicname();
  if (!n) n = "QImport";
  int b = object_number < 1 ? 1001 : object_number;
  char padded[QIMPORT_NAME_SIZE + 1];
  Set_Padded_Name(padded, n);
  if (std::fprintf(f, "\nOBJECT\n%d %d %d\n", 1, b - 1, b) < 0 || Write_Quoted_Bytes(f, padded) != 0) return 0;
  return std::fputs("\n", f) >= 0;
}

// Closes the written exchange file and reads it into a new entry; null when writing failed.
QImport_Section_Record* Finish_Exchange_File(FILE* f, bool ok) {
  // fclose stands first in the condition so that the file is closed even after an earlier failure.
  // Its own result counts too, because buffered output may fail to reach the disk only at this
  // point.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) return nullptr;
  QImport_Section_Record* e = New_QImport_Section();
  if (e) Read_QImport_Exchange_File(e);
  return e;
}

// ----- Input file of the thin-walled engine --------------------------------------------------

struct Ein_Writer {
  // Collects write errors instead of stopping at them: once ok is false it stays false, and
  // Write_QImport_EIN_File passes it on when the finished copy is to replace the target.
  FILE* f;
  bool ok = true;
  // A call with a single argument picks this overload over the template, so its text is written
  // literally and a percent sign in it is not taken as a format.
  void operator()(const char* text) {
    if (std::fputs(text, f) < 0) ok = false;
  }
  template <typename... Args>
  void operator()(const char* format, Args... args) {
    if (std::fprintf(f, format, args...) < 0) ok = false;
  }
};

// The nodes and lines blocks; false when either is missing.
bool Write_Ein_Nodes_Lines(Ein_Writer& w, const QImport_Section_Record* e) {
  int n = 0, m = 0;
  char line[256];
  // NODES is looked up last because the lines read next come from the block found last. Both
  // lookups precede any output, so on false the caller can still write its own -1 line.
  if (!Find_QImport_Block(e, "LINES", &m) || !Find_QImport_Block(e, "NODES", &n)) return false;
  w(" %d /\n", n);
  for (int i = 0; i < n; ++i) {
    int id = 0;
    double y = 0, z = 0;
    // A count beyond the lines of the text writes no more than the text holds.
    if (!Read_QImport_Line(line, sizeof line)) break;
    // Fields missing from a short line keep their zeros and are written as such.
    std::sscanf(line, "%d%lf%lf", &id, &y, &z);
    w(" %d %f %f /\n", id, y, z);
  }
  // The second lookup moves the reading position from the nodes back to the start of the lines
  // block.
  Find_QImport_Block(e, "LINES", &m);
  w(" %d /\n", m);
  for (int i = 0; i < m; ++i) {
    int id = 0, a = 0, b = 0;
    double t = 0;
    if (!Read_QImport_Line(line, sizeof line)) break;
    std::sscanf(line, "%d%d%d%lf", &id, &a, &b, &t);
    w(" %d %d %d %f /\n", id, a, b, t);
  }
  return true;
}

// Reads one element line of the element-lines block; false at the closing negative number.
bool Read_Element(const char* line, QImport_Element* x) {
  // Placeholders for columns that are read past and not kept. Write_QImport_Exchange_File_Ext
  // fills them with 0, 0, 1 and 0.
  int i1, i2, i3, i4;
  *x = QImport_Element{};
  // The order of the 17 columns must match the NEWLINES format in Write_QImport_Exchange_File_Ext.
  // Only the number is required; other missing fields stay zero from the reset above.
  int got = std::sscanf(line, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf%d", &x->Number, &x->Start, &x->End, &i1,
                        &i2, &x->T_A, &x->T_B, &x->V, &x->K, &x->W_1, &x->W_2, &x->W_3, &x->W_4, &i3, &x->Alpha_1,
                        &x->Alpha_2, &i4);
  return got >= 1 && x->Number >= 0;
}

// The entry's own element count: the lines of its element block up to the negative number.
int Count_Elements(const QImport_Section_Record* e) {
  // A missing block gives -1 and an empty one gives 0. Write_Ein_Elements turns these into " -1"
  // and " 0 /".
  if (!Find_QImport_Block(e, "NEWLINES", nullptr)) return -1;
  char line[512];
  QImport_Element x;
  int n = 0;
  while (Read_QImport_Line(line, sizeof line) && Read_Element(line, &x)) ++n;
  return n;
}

void Write_Ein_Elements(Ein_Writer& w, const QImport_Section_Record* e) {
  // The block carries no count of its own, but the output needs one ahead of the elements, so the
  // block is gone through twice.
  int n = Count_Elements(e);
  if (n < 0) {
    w(" -1\n");
    return;
  }
  w(" %d /\n", n);
  // Counting has used up the block's lines; this returns to its first one.
  Find_QImport_Block(e, "NEWLINES", nullptr);
  char line[512];
  QImport_Element x;
  // K moves to the front of the output line, and the two angles change from degrees to radians, so
  // 90 is written as 1.570796.
  for (int i = 0; i < n && Read_QImport_Line(line, sizeof line) && Read_Element(line, &x); ++i)
    w(" %d %d %d %d %f %f %f %f %f %f %f %f %f /\n", x.K, x.Number, x.Start, x.End, x.T_A, x.T_B, x.V, x.W_1, x.W_2,
      x.W_3, x.W_4, x.Alpha_1 * DEG_TO_RAD, x.Alpha_2 * DEG_TO_RAD);
}

// The finite-element line: a code for how many values the program gave, then eight values.
void Write_Ein_FEM(Ein_Writer& w, const QImport_Section_Record* e) {
  int n = 0, c = 0;
  double a[10] = {0};
  char line[512];
  // c counts the fields converted, including the leading n, so a complete line of ten values gives
  // 11. Without the block c stays 0, and code 0 with eight zeros is written.
  if (Find_QImport_Block(e, "FEMVALUES", nullptr) && Read_QImport_Line(line, sizeof line))
    c = std::sscanf(line, "%d%lf%lf%lf%lf%lf%lf%lf%lf%lf%lf", &n, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6],
                    &a[7], &a[8], &a[9]);
  int code = 0;
  double v[8] = {0};
  // Both the announced count n and the values really present must suffice. The line "2 1.5 2.5"
  // gives c = 3 and code 12 with 1.5 and 2.5, while n = 10 followed by just five values also falls
  // back to code 12.
  if (c == 11 && n > 9) {
    code = 44;
    // Of the ten values, those at index 2 and 3 are left out to fit the eight output places.
    const int pick[8] = {0, 1, 4, 5, 6, 7, 8, 9};
    for (int k = 0; k < 8; ++k) v[k] = a[pick[k]];
  } else if (c >= 3 && n > 1) {
    code = 12, v[0] = a[0], v[1] = a[1];
  } else if (c >= 2 && n > 0) {
    code = 4, v[0] = a[0];
  }
  w(" %d %f %f %f %f %f %f %f %f /\n", code, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void Write_Ein_Polygons(Ein_Writer& w, const QImport_Section_Record* e) {
  int n = 0;
  char line[256];
  if (!Find_QImport_Block(e, "POLYS", &n) || n < 0) {
    w(" -1\n");
    return;
  }
  w(" %d /\n", n);
  // The loop includes n itself, so the stored number is one less than the contours read: 2 stands
  // for three contours and 0 for one. Load_QImport_Polygons counts the same way.
  for (int p = 0; p <= n; ++p) {
    int c = 0;
    if (!Read_QImport_Line(line, sizeof line)) break;
    std::sscanf(line, "%d", &c);
    // A negative point count is treated as an empty contour, so the written count agrees with the
    // point loop.
    if (c < 0) c = 0;
    w(" %d /\n", c);
    for (int i = 0; i < c; ++i) {
      int id = 0;
      double y = 0, z = 0, s = 0;
      if (!Read_QImport_Line(line, sizeof line)) break;
      std::sscanf(line, "%d%lf%lf%lf", &id, &y, &z, &s);
      w(" %d %f %f %f /\n", id, y, z, s);
    }
  }
}

}  // namespace

void Set_QImport_Exchange_Name(const char* name) { Set_Name(QImport_Exchange_Name, name); }
void Set_QImport_Conversion_Ext(const char* ext) { Set_Name(QImport_Conversion_Ext, ext); }
void Set_QImport_EIN_Name(const char* name) { Set_Name(QImport_EIN_Name, name); }

const char* Get_QImport_Exchange_Path() {
  Path_Buffer = Short_Prefix_Name(QImport_Exchange_Name);
  return Path_Buffer.c_str();
}

const char* Get_QImport_Conversion_Path(int number) {
  // A negative number is left out of the name: with the prefix "bridge" number 3 gives "brid3.TPX"
  // and -1 gives "brid.TPX".
  Path_Buffer = Short_Prefix_Name((number >= 0 ? std::to_string(number) : std::string()) + QImport_Conversion_Ext);
  return Path_Buffer.c_str();
}

// Nodes and lines are fetched one by one through the request's callbacks, which receive its Data
// pointer; a callback returning 0 abandons the export. Requests refused by the first check leave
// an existing exchange file untouched.
QImport_Section_Record* Write_QImport_Exchange_File(const QImport_Write_Request* r) {
  if (!r || r->Node_Count <= 0 || r->Line_Count <= 0 || !r->Node || !r->Line) return nullptr;
  FILE* f = Open_File_No_Follow(Get_QImport_Exchange_Path(), "wb");
  if (!f) return nullptr;
  bool ok = Write_Object_Head(f, r->Name, r->Object_Number) && std::fprintf(f, "\nNODES %d\n", r->Node_Count) >= 0;
  for (int i = 0; ok && i < r->Node_Count; ++i) {
    int number;
    double y, z;
    // The callback must come first in the condition, since number, y and z have no value until it
    // succeeds. Coordinates keep six significant digits, so 123.456789 becomes 123.457.
    ok = r->Node(r->Data, i, &number, &y, &z) && std::fprintf(f, "%d %.6lg %.6lg\n", number, y, z) >= 0;
  }
  ok = ok && std::fprintf(f, "\nLINES %d\n", r->Line_Count) >= 0;
  for (int i = 0; ok && i < r->Line_Count; ++i) {
    int number, a, b;
    double t;
    ok = r->Line(r->Data, i, &number, &a, &b, &t) && std::fprintf(f, "%d %d %d %.6lg\n", number, a, b, t) >= 0;
  }
  // Reached after a failure as well, because Finish_Exchange_File is what closes the file.
  return Finish_Exchange_File(f, ok);
}

// Elements are written twice: in LINES with one thickness, for readers of the plain format, and in
// NEWLINES with all their values.
QImport_Section_Record* Write_QImport_Exchange_File_Ext(const QImport_Write_Request_Ext* r) {
  if (!r || r->Node_Count <= 0 || r->Element_Count <= 0 || !r->Nodes || !r->Elements) return nullptr;
  FILE* f = Open_File_No_Follow(Get_QImport_Exchange_Path(), "wb");
  if (!f) return nullptr;
  bool ok = Write_Object_Head(f, r->Name, r->Object_Number) && std::fprintf(f, "\nNODES %d\n", r->Node_Count) >= 0;
  for (int i = 0; ok && i < r->Node_Count; ++i)
    ok = std::fprintf(f, "%d %.6lg %.6lg\n", r->Nodes[i].Number, r->Nodes[i].Y, r->Nodes[i].Z) >= 0;
  ok = ok && std::fprintf(f, "\nLINES %d\n", r->Element_Count) >= 0;
  for (int i = 0; ok && i < r->Element_Count; ++i) {
    const QImport_Element& x = r->Elements[i];
    // LINES has room for one thickness, so the mean of both ends is stored: 1.0 and 2.0 give 1.5.
    ok = std::fprintf(f, "%d %d %d %.6lg\n", x.Number, x.Start, x.End, (x.T_A + x.T_B) / 2) >= 0;
  }
  ok = ok && std::fprintf(f, "\nNEWLINES\n") >= 0;
  for (int i = 0; ok && i < r->Element_Count; ++i) {
    const QImport_Element& x = r->Elements[i];
    ok = std::fprintf(f, "%d %d %d 0 0 %.6lg %.6lg %.6lg %d %.6lg %.6lg %.6lg %.6lg 1 %.6lg %.6lg 0\n", x.Number, x.Start,
                      x.End, x.T_A, x.T_B, x.V, x.K, x.W_1, x.W_2, x.W_3, x.W_4, x.Alpha_1, x.Alpha_2) >= 0;
  }
  // The negative number ends the element block. Without it Count_Elements would go on into the
  // line of finite-element values.
  ok = ok && std::fprintf(f, " -1\n") >= 0;
  if (ok && r->FEM_Values) {
    QImport_FEM_Values v{};
    ok = r->FEM_Values(r->Data, &v) != 0;
    ok = ok && std::fprintf(f, "%d", v.Count) >= 0;
    // At most ten values follow, although the count before them is written as given. Write_Ein_FEM
    // likewise reads no more than ten.
    for (int k = 0; ok && k < v.Count && k < 10; ++k) ok = std::fprintf(f, " %.6lg", v.Values[k]) >= 0;
    ok = ok && std::fprintf(f, "\n") >= 0;
  }
  return Finish_Exchange_File(f, ok);
}

namespace {
// Lets a ready-made structure serve where the request expects a callback.
int Copy_FEM_Values(void* data, QImport_FEM_Values* values) {
  *values = *static_cast<const QImport_FEM_Values*>(data);
  return 1;
}
}  // namespace

QImport_Section_Record* Export_QImport_Section(const char* name, int object_number, int node_count,
                                               const QImport_Node* nodes, int element_count,
                                               const QImport_Element* elements, const QImport_FEM_Values* values) {
  // The const_cast is needed because Data is a plain void pointer; Copy_FEM_Values merely reads
  // through it. Without values the callback is null and no values line is written.
  QImport_Write_Request_Ext r{name, object_number, node_count, element_count, nodes, elements,
                              values ? Copy_FEM_Values : nullptr, const_cast<QImport_FEM_Values*>(values)};
  return Write_QImport_Exchange_File_Ext(&r);
}

int Read_QImport_Exchange_File(QImport_Section_Record* entry) {
  if (!entry) return 0;
  Clear_Entry(entry);
  FILE* f = Open_Regular_File(Get_QImport_Exchange_Path());
  if (!f) return 0;
  int kind = 0;
  char name[QIMPORT_NAME_SIZE + 1];
  long size = File_Size(f);
  bool ok = size >= 0 && Read_Object_Head(f, &kind, name);
  char* text = ok ? static_cast<char*>(std::malloc(size_t(size) + 1)) : nullptr;
  size_t got = 0;
  if (text) {
    // Checking the head has moved the position, so reading starts over. The stored text must
    // include the object line, which Rename_QImport_Section looks for later.
    std::rewind(f);
    got = std::fread(text, 1, size_t(size), f);
  }
  std::fclose(f);
  if (!text) return 0;
  // The text ends at what was read, whatever the size said.
  ok = Set_QImport_Section_Text(entry, text, int(got));
  std::free(text);
  if (!ok) return 0;
  // Kind and name are filled in last, after the text has been accepted, so they are never set for
  // a text that failed.
  entry->Kind = kind;
  std::memcpy(entry->Name, name, sizeof entry->Name);
  return 1;
}

// The name is held twice, in the Name field and inside the text, and both are changed. A result of
// 0 means the text had no name to replace, though the field has already been updated.
int Rename_QImport_Section(QImport_Section_Record* entry, const char* name) {
  if (!entry) return 0;
  Set_Padded_Name(entry->Name, name);
  if (!Find_QImport_Block(entry, "OBJECT", nullptr)) return 0;
  const char* line = Next_QImport_Line();
  if (!line) return 0;
  // From the line after the object line to the first «, then up to the closing ».
  char* open = std::strchr(entry->Text + (line - entry->Text), '\xAE');
  char* close = open ? std::strchr(open + 1, '\xAF') : nullptr;
  if (!close) return 0;
  // The space between the quotes keeps its width, so the text length stays valid. "Beam" in 24
  // places becomes four letters and twenty blanks; a longer name is cut.
  size_t width = size_t(close - open - 1), n = name ? std::strlen(name) : 0;
  for (size_t i = 0; i < width; ++i) open[1 + i] = i < n ? name[i] : ' ';
  return 1;
}

int Write_QImport_Conversion_File(int number) {
  std::string path = Get_QImport_Conversion_Path(number);
  // An empty list removes the file and counts as success, otherwise the next load would bring
  // deleted sections back.
  if (Count_QImport_Sections() == 0) {
    std::remove(path.c_str());
    return 1;
  }
  // Written beside the old file and renamed over it: a failed save keeps the last good one.
  std::string copy;
  FILE* f = Create_File_Beside(path, &copy);
  if (!f) {
    Show_QImport_Message("Dateieröffnungsfehler:", "Die aus V6-PLAX importierten", "Querschnitte können nicht",
                         "gesichert werden!");
    return 0;
  }
  bool ok = std::fputs(CONVERSION_HEAD, f) >= 0;
  int k = 1;
  for (QImport_Section_Record* e = Get_QImport_Section(1); ok && e; e = e->Next, ++k) {
    // Each record is a numbered marker, the kind, the length and the quoted name, with the text
    // following directly.
    ok = std::fprintf(f, "\n@SYNC%d@\n", k) >= 0 && std::fprintf(f, "%d %d ", e->Kind, e->Length) >= 0 &&
         Write_Quoted_Bytes(f, e->Name) == 0;
    // Length is one more than the bytes written: a text of 500 bytes is stored with length 501.
    // The reader subtracts the same one.
    if (ok && e->Text && e->Length > 1) ok = std::fwrite(e->Text, 1, size_t(e->Length - 1), f) == size_t(e->Length - 1);
    ok = ok && std::fputs("\n", f) >= 0;
  }
  return Replace_File_By_Copy(f, copy, path, ok);
}

int Read_QImport_Conversion_File(int number) {
  // The list is emptied before the file is opened, so a missing file leaves no sections and
  // returns 0.
  Free_All_QImport_Sections();
  FILE* f = Open_Regular_File(Get_QImport_Conversion_Path(number));
  if (!f) return 0;
  long size = File_Size(f);
  char marker[32];
  for (int k = 1;; ++k) {
    int kind, length;
    char name[100];
    std::snprintf(marker, sizeof marker, "@SYNC%d@", k);
    // The first marker number not found is the normal end of the loop. A damaged record ends it
    // too, and the sections read before it are kept and counted.
    if (!Seek_File_Marker(f, marker, 0) || std::fscanf(f, "%d%d", &kind, &length) != 2) break;
    if (!Read_Name(f, name)) break;
    // The stored length is checked against what the file can hold before anything is allocated.
    if (length < 1 || size < 0 || length - 1 > size) break;
    char* text = static_cast<char*>(std::malloc(size_t(length)));
    if (!text) break;
    // The text starts right after the closing quote, so the writer must not put anything between
    // them. A file that ends early yields a shorter text of got bytes.
    size_t got = std::fread(text, 1, size_t(length - 1), f);
    QImport_Section_Record* e = New_QImport_Section();
    bool ok = e && Set_QImport_Section_Text(e, text, int(got));
    std::free(text);
    if (!ok) break;
    e->Kind = kind;
    std::memcpy(e->Name, name, sizeof e->Name);
  }
  std::fclose(f);
  return Count_QImport_Sections();
}

FILE* Open_QImport_EIN_File(const char* mode) { return Open_Component_File(QImport_EIN_Name, mode); }

int Write_QImport_EIN_File() {
  const char* path = Get_Component_File_Name(QImport_EIN_Name);
  // Copied because the path is still needed for the final replacement. A null path becomes an
  // empty target and leads to the same message as a failed open.
  std::string target = path ? path : "";
  std::string copy;
  FILE* f = target.empty() ? nullptr : Create_File_Beside(target, &copy);
  if (!f) {
    Show_QImport_Message("Dateieröffnungsfehler:", "", "Die Querschnittsdatei kann", "nicht erzeugt werden!");
    return 0;
  }
  // Asked once for the whole file; the answer goes into each section's head and decides whether
  // element lines are written.
  int installed = Is_QImport_Program_Installed();
  Ein_Writer w{f};
  int i = 1;
  for (QImport_Section_Record* e = Get_QImport_Section(1); e; e = e->Next, ++i) {
    w("\n#Q%06d\n", i);
    w(" %d %d /\n", e->Kind, installed);
    w(" '%s' /\n", e->Name);
    // Kind 1 is written as nodes, lines, elements and finite-element values, kind 2 as polygons.
    // Other kinds get the head lines alone.
    if (e->Kind == 1) {
      if (!Write_Ein_Nodes_Lines(w, e)) {
        // The -1 stands in for the whole section body, and continue skips the element and
        // finite-element lines. The section number still advances.
        w(" -1\n");
        continue;
      }
      if (installed) Write_Ein_Elements(w, e);
      else w(" -1\n");
      Write_Ein_FEM(w, e);
    } else if (e->Kind == 2) {
      Write_Ein_Polygons(w, e);
    }
  }
  return Replace_File_By_Copy(f, copy, target, w.ok);
}
