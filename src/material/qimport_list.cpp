// The imported-section list of the session, the readers of a section text's keyword blocks, the
// import switch with the installation test, and the start of the cross-section program.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/filenames.h"
#include "base/readers.h"
#include "material/qimport.h"
#include "gui/zeb.h"
#include "thinwall/dwqb.h"

namespace {

// Ends of a doubly linked list, both null while it is empty. New_QImport_Section appends at Last,
// so the list keeps the order of creation, and section numbers are positions in it.
QImport_Section_Record* First = nullptr;
QImport_Section_Record* Last = nullptr;
int Import_On = 0;
int Installed = -1;  // -1 not yet tested
char Caller_Name[100] = "V6-RAUM";
// Reading position shared by the block readers: Find_QImport_Block sets it and Next_QImport_Line
// moves it. It points into an entry's Text, so only one block can be read at a time, and that text
// must not be replaced or freed meanwhile.
const char* Cursor = nullptr;

// The program's two executables below the program directory; empty without EXEC.
std::string Program_Path(const char* file) {
  const char* exec = ZEBGetEnv("EXEC");
  return exec ? Join_Path(Join_Path(exec, "V6-PLAX"), file) : std::string();
}

bool File_Exists(const std::string& path) { return !path.empty() && ::access(path.c_str(), F_OK) == 0; }

// Start of the line after the one p stands in; null at the end of the text.
const char* Next_Line_Start(const char* p) {
  // A newline that ends the text starts no further line: with the lines A and B, each closed by a
  // newline, the step from A gives B and the step from B gives null.
  const char* e = std::strchr(p, '\n');
  return e && e[1] ? e + 1 : nullptr;
}

}  // namespace

void Show_QImport_Message(const char* l1, const char* l2, const char* l3, const char* l4) {
  Init_Message();
  for (const char* line : {l1, l2, l3, l4}) Fill_Message(line);
  Draw_Message();
}

void Enable_QImport() {
  Import_On = 1;
  DWQB_Enabled = 1;
}

void Disable_QImport() {
  Import_On = 0;
  Installed = -1;
}

// Both executables must exist below the program directory of the desktop environment.
int Is_QImport_Program_Installed() {
  return File_Exists(Program_Path("P.EXE")) && File_Exists(Program_Path("Shapedit.exe")) ? 1 : 0;
}

int Is_QImport_Available() {
  if (!Import_On) return 0;
  if (Installed < 0) Installed = Is_QImport_Program_Installed();
  return Installed;
}

QImport_Section_Record* New_QImport_Section() {
  auto* e = static_cast<QImport_Section_Record*>(std::calloc(1, sizeof(QImport_Section_Record)));
  if (!e) return nullptr;
  e->Previous = Last;
  if (Last) Last->Next = e;
  else First = e;
  Last = e;
  return e;
}

// Unlinks and frees the entry whatever its reference count, which Free_Unused_QImport_Sections
// checks before it calls here. Pointers to the entry held elsewhere are dead afterwards.
void Delete_QImport_Section(QImport_Section_Record* entry) {
  if (!entry) return;
  if (entry->Previous) entry->Previous->Next = entry->Next;
  else First = entry->Next;
  if (entry->Next) entry->Next->Previous = entry->Previous;
  else Last = entry->Previous;
  Forget_QImport_Geometry(entry);
  std::free(entry->Text);
  std::free(entry);
}

// Copies size bytes and adds a terminating zero that Length counts: 5 bytes give Length 6. A null
// text just clears the entry and succeeds. The old text is freed before the copy, so text must not
// point into this entry's own Text.
int Set_QImport_Section_Text(QImport_Section_Record* entry, const char* text, int size) {
  if (!entry || size < 0) return 0;
  std::free(entry->Text);
  entry->Text = nullptr;
  entry->Length = 0;
  if (!text) return 1;
  entry->Text = static_cast<char*>(std::malloc(size_t(size) + 1));
  if (!entry->Text) return 0;
  std::memcpy(entry->Text, text, size_t(size));
  entry->Text[size] = '\0';
  entry->Length = size + 1;
  return 1;
}

QImport_Section_Record* Copy_QImport_Section(const QImport_Section_Record* entry) {
  if (!entry) return nullptr;
  QImport_Section_Record* c = New_QImport_Section();
  if (!c) return nullptr;
  c->Kind = entry->Kind;
  std::memcpy(c->Name, entry->Name, sizeof c->Name);
  if (entry->Text && entry->Length > 0 && !Set_QImport_Section_Text(c, entry->Text, entry->Length - 1)) {
    Delete_QImport_Section(c);
    return nullptr;
  }
  return c;
}

void Free_Unused_QImport_Sections() {
  for (QImport_Section_Record* e = First; e;) {
    QImport_Section_Record* next = e->Next;
    if (e->References == 0) Delete_QImport_Section(e);
    e = next;
  }
}

void Free_All_QImport_Sections() {
  while (First) Delete_QImport_Section(First);
}

QImport_Section_Record* Add_QImport_Section_Ref(QImport_Section_Record* entry, int delta) {
  if (entry) entry->References += delta;
  return entry;
}

// Returns 0 for equal and 1 for different; a null entry equals nothing. References, print marks
// and links are left out of the comparison.
int Compare_QImport_Sections(const QImport_Section_Record* a, const QImport_Section_Record* b) {
  if (!a || !b) return 1;
  if (a->Kind != b->Kind || a->Length != b->Length || std::strcmp(a->Name, b->Name) != 0) return 1;
  if (a->Length > 0 && (!a->Text || !b->Text || std::memcmp(a->Text, b->Text, size_t(a->Length)) != 0)) return 1;
  return 0;
}

// Folds entry into the first equal one: with 2 references on entry and 3 on the twin, the twin
// ends with 5 and entry is freed. The caller must go on with the returned pointer.
QImport_Section_Record* Find_QImport_Section_Twin(QImport_Section_Record* entry) {
  if (!entry) return nullptr;
  for (QImport_Section_Record* e = First; e; e = e->Next) {
    if (e == entry || Compare_QImport_Sections(e, entry) != 0) continue;
    e->References += entry->References;
    Delete_QImport_Section(entry);
    return e;
  }
  return entry;
}

int Get_QImport_Section_Kind(const QImport_Section_Record* entry) { return entry ? entry->Kind : 0; }

const char* Get_QImport_Section_Name(const QImport_Section_Record* entry) { return entry ? entry->Name : nullptr; }

int Count_QImport_Sections() {
  int n = 0;
  for (QImport_Section_Record* e = First; e; e = e->Next) ++n;
  return n;
}

int Get_QImport_Section_Number(const QImport_Section_Record* entry) {
  int n = 1;
  for (QImport_Section_Record* e = First; e; e = e->Next, ++n)
    if (e == entry) return n;
  return 0;
}

QImport_Section_Record* Get_QImport_Section(int n) {
  if (n < 1) return nullptr;
  QImport_Section_Record* e = First;
  while (e && --n > 0) e = e->Next;
  return e;
}

void Clear_QImport_Print_Marks() {
  for (QImport_Section_Record* e = First; e; e = e->Next) e->Print_Mark = 0;
}

void Mark_QImport_Section(QImport_Section_Record* entry) {
  if (entry) entry->Print_Mark = 1;
}

// Takes the first line that begins with keyword, so "LINES" does not stop at a "NEWLINES" line. On
// success the cursor stands on the following line, or is null when the keyword's line is the last.
int Find_QImport_Block(const QImport_Section_Record* entry, const char* keyword, int* count) {
  Cursor = nullptr;
  if (!entry || !entry->Text || !keyword) return 0;
  size_t n = std::strlen(keyword);
  for (const char* p = entry->Text; p; p = Next_Line_Start(p)) {
    if (std::strncmp(p, keyword, n) != 0) continue;
    if (count) {
      // The count stands on the keyword's own line.
      char line[128];
      size_t k = std::strcspn(p + n, "\n");
      if (k >= sizeof line) k = sizeof line - 1;
      // The copy stops sscanf at the line end: %d skips newlines, and a keyword without a count
      // would otherwise take the first number of the next line.
      std::memcpy(line, p + n, k);
      line[k] = '\0';
      if (std::sscanf(line, "%d", count) != 1) *count = 0;
    }
    Cursor = Next_Line_Start(p);
    return 1;
  }
  return 0;
}

const char* Next_QImport_Line() {
  const char* line = Cursor;
  if (line) Cursor = Next_Line_Start(line);
  return line;
}

char* Read_QImport_Line(char* buffer, int size) {
  const char* line = Next_QImport_Line();
  if (!line || size < 1) return nullptr;
  size_t k = std::strcspn(line, "\r\n");
  if (k >= size_t(size)) k = size_t(size) - 1;
  std::memcpy(buffer, line, k);
  buffer[k] = '\0';
  return buffer;
}

// Searches from the VALUES line to the end of the text for a line starting with the four
// characters of key; the first match decides, even if its number is unusable. It moves the shared
// cursor, so a block being read must be finished first. The output counts only when 1 is returned.
int Get_QImport_Value(const QImport_Section_Record* entry, const char* key, double* value) {
  if (!key || !value || !Find_QImport_Block(entry, "VALUES", nullptr)) return 0;
  char line[256];
  while (Read_QImport_Line(line, sizeof line)) {
    if (std::strncmp(line, key, 4) != 0 || std::strlen(line) < 4) continue;
    return std::sscanf(line + 4, "%lf", value) == 1 && Are_Finite({*value}) ? 1 : 0;
  }
  return 0;
}

void Set_QImport_Caller_Name(const char* name) {
  if (!name) return;
  std::strncpy(Caller_Name, name, sizeof Caller_Name - 1);
  Caller_Name[sizeof Caller_Name - 1] = '\0';
}

QImport_Section_Record* Run_QImport_Program(int type_mask, QImport_Section_Record* entry) {
  std::string program = Program_Path("P.EXE");
  if (!File_Exists(program)) {
    Show_QImport_Message("INSTALLATIONSFEHLER ?", "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀", "Das Programm V6-PLAX",
                         "ist nicht verfügbar.");
    return nullptr;
  }
  std::string exchange = Get_QImport_Exchange_Path();
  // The file's existence after the run is the sign of a result, so one left by an earlier run has
  // to go first.
  std::remove(exchange.c_str());
  // Kind is tested as a bit: a section of kind 2 is not handed over under type_mask 1, and the
  // program then starts without it.
  if (entry && (entry->Kind & type_mask) && entry->Text && entry->Length > 0) {
    if (FILE* f = Open_File_No_Follow(exchange.c_str(), "wb")) {
      std::fwrite(entry->Text, 1, size_t(entry->Length - 1), f);
      std::fclose(f);
    }
  }
  // The modeller flag: the program may open its model editor.
  const char* modeller = Is_QImport_Available() ? "1" : "0";
  std::string mask = std::to_string(type_mask);
  const char* arguments[] = {program.c_str(), exchange.c_str(), Caller_Name, mask.c_str(), modeller, nullptr};
  Init_Message();
  Fill_Message("    Warte auf");
  Fill_Message("    V6-PLAX");
  Fill_Message(" ");
  Set_Message_Symbol(4, 1, 10, 10);
  Show_Message();
  ZEBSpawnv(0, program.c_str(), arguments);
  Quit_Message();
  if (::access(exchange.c_str(), F_OK) != 0) return entry;
  // A new entry is made only once there is a file to read, so a run without a result leaves no
  // empty section in the list.
  if (!entry) entry = New_QImport_Section();
  Read_QImport_Exchange_File(entry);
  return entry;
}
