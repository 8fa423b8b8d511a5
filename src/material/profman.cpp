// The profile manager's data file ProfilData.bin: records of 200 bytes (header, scrambled
// names, 39 numbers), looked up by name with a record cache; Find_Profile_Data answers from
// the manager when it is active and from the profile table PROFIL otherwise, whose look-ups it
// keeps for the run.
#include "material/profman.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "base/filenames.h"
#include "base/kept_values.h"
#include "base/zeb_mem.h"
#include "gui/zeb.h"
#include "material/profil_table.h"
#include "material/profile_check.h"
#include "text/value_range.h"
#include "thinwall/dwqb.h"

int Profile_Manager_Enabled = 0;
int Profile_Manager_Present = -1;
int Section_Editor_Present = -1;

namespace {

constexpr int HEADER_BYTES = 5;
constexpr int NUMBER_BYTES = 4 * PROFMAN_NUMBER_COUNT;
const char Shape_Letters[] = "DUTLRKZEFO";

Profile_Manager_Record* Cache_Head = nullptr;
Profile_Manager_Record* Cache_Tail = nullptr;
Profile_Data_Entry Static_Entry;

float Get_Float_LE(const unsigned char* b) {
  uint32_t bits = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

int Compare_No_Case(const char* a, const char* b) {
  for (;; ++a, ++b) {
    int ca = std::toupper(static_cast<unsigned char>(*a)), cb = std::toupper(static_cast<unsigned char>(*b));
    if (ca != cb || ca == 0) return ca - cb;
  }
}

bool Has_Name(const Profile_Manager_Record* r, const char* name) {
  return (r->Name && Compare_No_Case(r->Name, name) == 0) ||
         (r->Second_Name && Compare_No_Case(r->Second_Name, name) == 0);
}

void Free_Record_Texts(Profile_Manager_Record* r) {
  Free_ZEB_Mem("profman", __LINE__, "Name", r->Name);
  Free_ZEB_Mem("profman", __LINE__, "Second_Name", r->Second_Name);
  r->Name = r->Second_Name = nullptr;
}

void Free_Record(Profile_Manager_Record* r) {
  Free_Record_Texts(r);
  Free_ZEB_Mem("profman", __LINE__, "Profile_Manager_Record", r);
}

char* Copy_Text(const unsigned char* text, int n) {
  if (n <= 0) return nullptr;
  std::string s(reinterpret_cast<const char*>(text), size_t(n));
  return Strdup_ZEB_Mem("profman", __LINE__, "text", s.c_str());
}

bool Test_File_In_Exec(const char* sub_path) {
  const char* exec = ZEBGetEnv("EXEC");
  if (!exec || !*exec) return false;
  return access(Join_Path(exec, sub_path).c_str(), F_OK) == 0;
}

std::string Manager_File_Path() { return Get_Profile_Table_Path("ProfilData.bin"); }

// Only a regular file of whole records is read, and whole: a pipe under the name would wait for a
// writer for ever, a file cut inside a record give the cut tail as zeros.
FILE* Open_Manager_File() { return Open_Profile_Table_File(Manager_File_Path(), PROFMAN_RECORD_SIZE); }

// The numbers the table's values have no place for, by their number in the record.
std::string Shown_Manager_Number(const Profile_Manager_Record* r, int i) {
  const char* name = i == 28 ? "Ausrundungsradius r_3" : i == 37 ? "Flanschneigung" : i == 38 ? "Stegneigung" : nullptr;
  return (name ? std::string(name) : "Zahl " + std::to_string(i)) + " = " + Value_Range_Number(r->Numbers[i]);
}

// A record is taken only when every one of its numbers is finite and its values can be those of a
// section of its shape with its slopes (the rule of the profile table's records); "" then, else
// what cannot be.
std::string Find_Impossible_Manager_Value(const Profile_Manager_Record* r) {
  for (int i : {9, 28, 35, 36, 37, 38})
    if (!std::isfinite(r->Numbers[i])) return Shown_Manager_Number(r, i) + " ist keine Zahl";
  float values[PROFILE_VALUE_COUNT];
  Map_Profile_Manager_Numbers(r, values);
  const float slopes[2] = {r->Numbers[37], r->Numbers[38]};
  return Find_Impossible_Profile_Value(values, r->Shape_Letter, slopes);
}

bool Read_At(FILE* file, long index, Profile_Manager_Record* r) {
  return std::fseek(file, index * PROFMAN_RECORD_SIZE, SEEK_SET) == 0 && Read_Profile_Manager_Entry(file, r);
}

Profile_Manager_Record* Scan_By_Second_Name(FILE* file, Profile_Manager_Record* r, const char* name) {
  if (std::fseek(file, 0, SEEK_SET) != 0) return nullptr;
  while (Read_Profile_Manager_Entry(file, r))
    if (r->Second_Name && Compare_No_Case(r->Second_Name, name) == 0) return r;
  return nullptr;
}

// Binary search over the records sorted by their first name (case-insensitive); the first
// and the last record are tested before.
Profile_Manager_Record* Search_By_Name(FILE* file, Profile_Manager_Record* r, const char* name) {
  if (!Read_At(file, 0, r)) return nullptr;
  if (r->Name && Compare_No_Case(r->Name, name) == 0) return r;
  if (std::fseek(file, -PROFMAN_RECORD_SIZE, SEEK_END) != 0) return nullptr;
  long last = std::ftell(file) / PROFMAN_RECORD_SIZE;
  // A damaged last record only skips its own test: the bisection goes on without it.
  if (Read_At(file, last, r) && r->Name && Compare_No_Case(r->Name, name) == 0) return r;
  long lo = 0, hi = last, previous = 0;
  for (;;) {
    long mid = (lo + hi) / 2;
    if (mid == previous || !Read_At(file, mid, r)) break;
    int c = Compare_No_Case(r->Name ? r->Name : "", name);
    if (c == 0) return r;
    if (c < 0) lo = mid;
    else hi = mid;
    previous = mid;
  }
  return nullptr;
}

// A look-up in the profile table PROFIL (an exact match of the upper-case key): found or not.
struct Table_Entry {
  bool found;
  Profile_Data_Entry entry;
  Page_Text refusal;   // a record found but refused (Get_Profile_Refusal_Text)
};

bool Read_Table_Entry(const std::string& path, const char* key, Table_Entry* out) {
  FILE* file = Open_Profile_Table_File(path, PROFIL_RECORD_SIZE);
  if (!file) return false;
  // An exact match only: a bare prefix ("IPE30") must not return another profile (IPE300).
  float values[PROFILE_VALUE_COUNT];
  char code[5];
  char searched[16];
  std::snprintf(searched, sizeof searched, "%s", key);
  Clear_Profile_Refusal();
  const int found = Search_Profile_Table(searched, file, Count_Profile_Table_Records(file), values, code, path.c_str());
  std::fclose(file);
  out->found = found >= 1;
  out->entry = Profile_Data_Entry{};
  out->refusal = Get_Profile_Refusal_Text();
  if (!out->found) return true;
  std::snprintf(out->entry.Name, sizeof out->entry.Name, "%-15s", key);
  out->entry.Shape_Letter = code[3];
  std::memcpy(out->entry.Values, values, sizeof out->entry.Values);
  return true;
}

// The table's look-ups kept for the run: every component and every computation of a search asks
// for the same few profiles by name, and the table does not change within a run. They are kept
// with the table file they came from (its path, identity, size and time of change): another data
// folder or a table written anew forgets them.
struct Kept_Table {
  std::string path;
  struct stat identity {};
  unsigned checked_run = 0;  // the scope of kept values in which the identity was last checked
  std::unordered_map<std::string, Table_Entry> entries;
};
thread_local Kept_Table Kept_Profil;
constexpr std::size_t KEPT_TABLE_ENTRIES = 1024;  // far more than a run's profiles; a bound all the same

bool Same_File(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
         a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The entry of the upper-case key in the table at path, or null when the table is missing.
const Table_Entry* Find_Table_Entry(const std::string& path, const char* key) {
  thread_local Table_Entry fresh;
  if (!Keep_Computed_Values) return Read_Table_Entry(path, key, &fresh) && fresh.found ? &fresh : nullptr;
  // Within one computation (a scope of kept values) the table is checked once.
  const unsigned run = Kept_Profile_Values_Run();
  if (run == 0 || run != Kept_Profil.checked_run || Kept_Profil.path != path) {
    struct stat identity {};
    // A table that is not there is named as the opening names it.
    if (stat(path.c_str(), &identity) != 0) return Read_Table_Entry(path, key, &fresh) && fresh.found ? &fresh : nullptr;
    if (Kept_Profil.path != path || !Same_File(Kept_Profil.identity, identity)) {
      Kept_Profil.entries.clear();
      Kept_Profil.path = path;
      Kept_Profil.identity = identity;
    }
    Kept_Profil.checked_run = run;
  }
  if (Kept_Profil.entries.size() >= KEPT_TABLE_ENTRIES) Kept_Profil.entries.clear();
  auto kept = Kept_Profil.entries.find(key);
  if (kept == Kept_Profil.entries.end()) {
    if (!Read_Table_Entry(path, key, &fresh)) return nullptr;
    kept = Kept_Profil.entries.emplace(key, fresh).first;
  }
  if (!kept->second.refusal.text.empty()) Set_Profile_Refusal(kept->second.refusal);
  return kept->second.found ? &kept->second : nullptr;
}

}  // namespace

// The stored texts are rotated left by k bits per byte (k = 0..8; 8 and 0 leave them alone).
unsigned char Scramble_Profile_Manager_Byte(unsigned char c, int k) {
  k &= 7;
  return static_cast<unsigned char>((c << k) | (c >> ((8 - k) & 7)));
}

unsigned char Unscramble_Profile_Manager_Byte(unsigned char c, int k) {
  k &= 7;
  return static_cast<unsigned char>((c >> k) | (c << ((8 - k) & 7)));
}

void Enable_Profile_Manager() {
  Profile_Manager_Enabled = 1;
  DWQB_Enabled = 1;
}

int Test_Profile_Manager_Program() {
  Profile_Manager_Present = Test_File_In_Exec("Shapeman.exe") ? 1 : 0;
  return Profile_Manager_Present;
}

int Is_Profile_Manager_Active() {
  if (!Profile_Manager_Enabled) return 0;
  if (Profile_Manager_Present < 0) Test_Profile_Manager_Program();
  return Profile_Manager_Present;
}

int Is_Section_Editor_Present() {
  if (Section_Editor_Present < 0) Section_Editor_Present = Test_File_In_Exec("V6-Plax/Shapedit.exe") ? 1 : 0;
  return Section_Editor_Present;
}

int Read_Profile_Manager_Entry(FILE* file, Profile_Manager_Record* r) {
  unsigned char head[HEADER_BYTES + PROFMAN_TEXT_BYTES];
  if (!file || !r || std::fread(head, 1, sizeof head, file) != sizeof head) return 0;
  int k = head[0] & 0x0F, shape = head[0] >> 4, n1 = head[1], n2 = head[2];
  // Name lengths beyond the 39 text bytes mark a damaged record, and so does a record cut short
  // (its missing numbers are no zeros): it is not taken.
  unsigned char numbers[NUMBER_BYTES];
  if (n1 + n2 > PROFMAN_TEXT_BYTES || std::fread(numbers, 1, sizeof numbers, file) != sizeof numbers) return 0;
  Free_Record_Texts(r);
  r->Shape_Letter = shape < 10 ? Shape_Letters[shape] : 0;
  r->Series_Code = head[3];
  r->Header_Bit_7 = (head[4] >> 7) & 1;
  r->Header_Bit_6 = (head[4] >> 6) & 1;
  r->Header_Bits_3_5 = (head[4] >> 3) & 7;
  r->Header_Bits_0_2 = head[4] & 7;
  unsigned char* text = head + HEADER_BYTES;
  for (int i = 0; i < n1 + n2; ++i) text[i] = Unscramble_Profile_Manager_Byte(text[i], k);
  r->Second_Name = Copy_Text(text + n1, n2);
  r->Name = Copy_Text(text, n1);
  for (int i = 0; i < PROFMAN_NUMBER_COUNT; ++i) r->Numbers[i] = Get_Float_LE(numbers + 4 * i);
  r->Numbers[12] = r->Numbers[12] * 0.1f;
  r->Numbers[13] = r->Numbers[13] * 0.1f;
  if (r->Shape_Letter == 'Z') r->Numbers[1] = 2.0f * r->Numbers[1] - r->Numbers[2];
  return 1;
}

Profile_Manager_Record* Read_Profile_Manager_Record(const char* name) {
  if (!name) return nullptr;
  FILE* file = Open_Manager_File();
  if (!file) return nullptr;
  auto* r = static_cast<Profile_Manager_Record*>(
      Calloc_ZEB_Mem("profman", __LINE__, "Profile_Manager_Record", 1, sizeof(Profile_Manager_Record)));
  Profile_Manager_Record* found = nullptr;
  if (r) {
    found = Search_By_Name(file, r, name);
    if (!found) found = Scan_By_Second_Name(file, r, name);
    if (!found) Free_Record(r);
  }
  std::fclose(file);
  return found;
}

Profile_Manager_Record* Find_Profile_Manager_Record(const char* name) {
  Clear_Profile_Refusal();
  if (!name) return nullptr;
  for (Profile_Manager_Record* r = Cache_Head; r; r = r->Next)
    if (Has_Name(r, name)) return r;
  Profile_Manager_Record* r = Read_Profile_Manager_Record(name);
  if (!r) return nullptr;
  // A record of impossible sizes is refused and not kept: each look-up names it again.
  const std::string impossible = Find_Impossible_Manager_Value(r);
  if (!impossible.empty()) {
    Note_Profile_Refusal(Manager_File_Path(), r->Name ? r->Name : name, impossible);
    Free_Record(r);
    return nullptr;
  }
  r->Next = nullptr;
  if (Cache_Tail) Cache_Tail->Next = r;
  else Cache_Head = r;
  Cache_Tail = r;
  return r;
}

int Fill_Profile_Data_From_Manager(const char* name, Profile_Data_Entry* entry) {
  const Profile_Manager_Record* r = Find_Profile_Manager_Record(name);
  if (!r || !entry) return 0;
  entry->Shape_Letter = char(r->Shape_Letter);
  for (int i = 0; i <= 8; ++i) entry->Values[i] = r->Numbers[i];
  for (int i = 9; i <= 26; ++i) entry->Values[i] = r->Numbers[i + 1];
  std::snprintf(entry->Name, sizeof entry->Name, "%s", r->Second_Name ? r->Second_Name : "neues Profil   ");
  return 1;
}

const Profile_Data_Entry* Find_Profile_Data(const char* name) {
  Clear_Profile_Refusal();
  if (!name) return nullptr;
  if (Profile_Manager_Enabled) {
    if (Profile_Manager_Present < 0) Test_Profile_Manager_Program();
    if (Profile_Manager_Present == 1)
      return Fill_Profile_Data_From_Manager(name, &Static_Entry) ? &Static_Entry : nullptr;
  }
  char key[16];
  std::snprintf(key, sizeof key, "%s", std::string(name).substr(name[0] ? std::strspn(name, " ") : 0).c_str());
  for (int n = int(std::strlen(key)); n > 0 && key[n - 1] == ' '; --n) key[n - 1] = '\0';
  if (!key[0]) return nullptr;
  for (char* c = key; *c; ++c) *c = char(std::toupper(static_cast<unsigned char>(*c)));
  const std::string path = Get_Profile_Table_Path("PROFIL");
  if (path.empty()) return nullptr;
  const Table_Entry* found = Find_Table_Entry(path, key);
  if (!found) return nullptr;
  Static_Entry = found->entry;
  return &Static_Entry;
}

int Calc_Profile_Manager_Shear_Areas(const Profile_Manager_Record* r, double* out1, double* out2, double* out3) {
  double o1 = 0, o2 = 0, o3 = 0;
  if (out1) *out1 = 0;
  if (out2) *out2 = 0;
  if (out3) *out3 = 0;
  if (!r) return 0;
  int s = r->Series_Code;
  double h = r->Numbers[0], b = r->Numbers[1], t_w = r->Numbers[2], t_f = r->Numbers[3];
  double A = r->Numbers[4], rr = r->Numbers[26];
  auto in = [s](std::initializer_list<int> codes) {
    for (int c : codes)
      if (c == s) return true;
    return false;
  };
  bool channel = in({54, 55, 59, 15, 16, 17, 18});
  int result = 1;
  if ((s >= 1 && s <= 14) || in({35, 36, 37, 38, 39, 40, 45, 46, 47, 53, 58})) {
    o1 = t_w * (h - 2 * t_f), o2 = 2 * b * t_f, o3 = A - 2 * b * t_f + (t_w + 2 * rr) * t_f;
  } else if (!channel && in({26, 27, 28, 29, 31, 42, 43})) {
    o2 = A * b / (b + h), o3 = A * h / (b + h);
  } else if (!channel && in({24, 25, 41, 44})) {
    o2 = o3 = 2 * A / 3.14159265358979323846;
  } else if (!channel && s == 30) {
  } else if (!channel && in({19, 20, 21, 22, 23, 48, 49, 50})) {
    o1 = t_w * (h - t_f), o2 = b * t_f, o3 = A - b * t_f + (t_w + 2 * rr) * t_f / 2;
  } else if (!channel && in({32, 33, 51, 52, 60})) {
    o2 = t_f * b, o3 = t_f * h;
  } else if (!channel && in({56, 57})) {
  } else if (channel || s == 34) {
    o1 = t_w * (h - 2 * t_f), o2 = 2 * b * t_f, o3 = A - 2 * b * t_f + (t_w + rr) * t_f;
  } else {
    result = 0;
  }
  if (out1) *out1 = o1;
  if (out2) *out2 = o2;
  if (out3) *out3 = o3;
  return result;
}

void Reset_Profile_Manager_State() {
  Profile_Manager_Enabled = 0;
  Profile_Manager_Present = -1;
  Section_Editor_Present = -1;
  while (Cache_Head) {
    Profile_Manager_Record* next = Cache_Head->Next;
    Free_Record(Cache_Head);
    Cache_Head = next;
  }
  Cache_Tail = nullptr;
  Kept_Profil = Kept_Table{};
}
