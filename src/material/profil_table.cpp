// Look-up in the rolled-profile table PROFIL: checked binary search over the records the file
// holds, a one-entry cache of the last name, tube names, and the registered-profile table.
#include "material/profil_table.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/filenames.h"
#include "files/regular_file.h"
#include "base/quoted.h"
#include "base/zeb_mem.h"
#include "gui/string_list.h"
#include "gui/zeb.h"
#include "material/profman.h"
#include "material/profile_value_rules.h"
#include "text/value_range.h"

const Tube_Size_Row Tube_Size_Table[TUBE_DIAMETER_COUNT] = {
  {"  10.2", 0, 7},   {"  13.5", 0, 10},  {"  16.0", 0, 11},  {"  17.2", 0, 12},  {"  19.0", 0, 13},
  {"  20.0", 0, 13},  {"  21.3", 0, 13},  {"  25.0", 0, 15},  {"  26.9", 0, 16},  {"  30.0", 0, 16},
  {"  31.8", 0, 17},  {"  33.7", 0, 17},  {"  38.0", 0, 18},  {"  42.4", 1, 19},  {"  44.5", 1, 20},
  {"  48.3", 1, 21},  {"  51.0", 1, 22},  {"  54.0", 1, 22},  {"  57.0", 1, 23},  {"  60.3", 1, 23},
  {"  63.5", 2, 23},  {"  70.0", 3, 24},  {"  73.0", 3, 24},  {"  76.1", 3, 25},  {"  82.5", 3, 26},
  {"  88.9", 3, 27},  {" 101.6", 5, 28},  {" 108.0", 5, 29},  {" 114.3", 5, 30},  {" 127.0", 5, 31},
  {" 133.0", 5, 31},  {" 139.7", 5, 32},  {" 152.4", 5, 33},  {" 159.0", 5, 33},  {" 168.3", 8, 34},
  {" 177.8", 8, 35},  {" 193.7", 8, 36},  {" 219.1", 9, 37},  {" 244.5", 9, 37},  {" 273.0", 9, 37},
  {" 298.5", 9, 37},  {" 323.9", 9, 37},  {" 355.6", 9, 37},  {" 406.4", 10, 37}, {" 457.0", 10, 37},
  {" 508.0", 10, 37}, {" 559.0", 12, 37}, {" 610.0", 12, 37}, {" 660.0", 12, 37}, {" 711.0", 12, 30},
  {" 762.0", 12, 31}, {" 813.0", 12, 32}, {" 864.0", 12, 32}, {" 914.0", 12, 32}, {"1016.0", 12, 32},
};

const char* const Tube_Thickness_Texts[TUBE_THICKNESS_COUNT] = {
  " 1.0", " 1.2", " 1.4", " 1.6", " 1.8", " 2.0", " 2.3", " 2.6", " 2.9", " 3.2", " 3.6", " 4.0", " 4.5",
  " 5.0", " 5.6", " 6.3", " 7.1", " 8.0", " 8.8", "10.0", "11.0", "12.5", "14.2", "16.0", "17.5",
  "20.0", "22.2", "25.0", "28.0", "30.0", "32.0", "36.0", "40.0", "45.0", "50.0", "55.0", "60.0", "65.0"};

namespace {

constexpr int KEY_SIZE = 37;   // 36 characters and the terminator
constexpr int NAME_SIGNIFICANT = 15;

struct Profile_Values_Cache_Record {
  char Key[KEY_SIZE];
  int Result;
  char Code[PROFIL_CODE_SIZE];
  float Values[PROFILE_VALUE_COUNT];
};
Profile_Values_Cache_Record Profile_Values_Cache = {"", 0, "", {}};

Registered_Profile_Record* Registered_Profiles = nullptr;
int Registered_Count = 0;
int Registered_Capacity = 0;

void Set_Values_Unknown(float* values, char* code) {
  if (values)
    for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) values[i] = 0.0f;
  if (code) std::strcpy(code, "ERR");
}

float Get_Float_LE(const unsigned char* b) {
  uint32_t bits = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  float f;
  std::memcpy(&f, &bits, 4);
  return f;
}

// The name of a record (1-based): it ends at its first blank, or after 15 bytes.
bool Read_Record_Name(FILE* file, int record, char* name) {
  unsigned char raw[PROFIL_NAME_BYTES];
  if (record < 1) return false;
  if (std::fseek(file, long(record - 1) * PROFIL_RECORD_SIZE, SEEK_SET) != 0) return false;
  if (std::fread(raw, 1, PROFIL_NAME_BYTES, file) != PROFIL_NAME_BYTES) return false;
  int n = 0;
  while (n < NAME_SIGNIFICANT && raw[n] != ' ') {
    name[n] = char(raw[n]);
    ++n;
  }
  name[n] = '\0';
  return true;
}

bool Read_Record_Values(FILE* file, int record, float* values, char* code) {
  unsigned char raw[PROFIL_RECORD_SIZE - PROFIL_NAME_BYTES];
  if (std::fseek(file, long(record - 1) * PROFIL_RECORD_SIZE + PROFIL_NAME_BYTES, SEEK_SET) != 0) return false;
  if (std::fread(raw, 1, sizeof raw, file) != sizeof raw) return false;
  for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) values[i] = Get_Float_LE(raw + 4 * i);
  std::memcpy(code, raw + 4 * PROFILE_VALUE_COUNT, 4);
  code[4] = '\0';
  return true;
}

// Ordering of the table: the upper-cased searched name against the stored bytes; a name
// that runs out first counts as smaller.
int Compare_Profile_Names(const char* searched, const char* stored) {
  for (int i = 0;; ++i) {
    unsigned char a = std::toupper(static_cast<unsigned char>(searched[i]));
    unsigned char b = static_cast<unsigned char>(stored[i]);
    if (a == '\0') return b == '\0' ? 0 : -1;
    if (b == '\0') return 1;
    if (a != b) return a < b ? -1 : 1;
  }
}

bool Is_Name_Equal(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
  return *a == *b;
}

void Cut_At_Blank(char* name) {
  char* blank = std::strchr(name, ' ');
  if (blank) *blank = '\0';
}

void Forget_Cached_Key() {
  Profile_Values_Cache.Key[0] = '\0';
  Profile_Values_Cache.Result = 0;
}

// A record's code is its four raw bytes and a terminator, copied whole: the shape letter is the
// fourth byte, which a copy up to the first zero byte would leave out where an earlier one is 0.
void Copy_Code(char* to, const char* from) { std::memcpy(to, from, PROFIL_CODE_SIZE); }

void Store_In_Cache(const char* key, int result, const float* values, const char* code) {
  std::snprintf(Profile_Values_Cache.Key, KEY_SIZE, "%s", key);
  Profile_Values_Cache.Result = result;
  std::memcpy(Profile_Values_Cache.Values, values, sizeof Profile_Values_Cache.Values);
  Copy_Code(Profile_Values_Cache.Code, code);
}

// Negative values from index 24 on are not meaningful in the table's values and read as 0.
void Fill_Values_From_Manager(const Profile_Manager_Record* rec, float* values) {
  Map_Profile_Manager_Numbers(rec, values);
  for (int i = 24; i < PROFILE_VALUE_COUNT; ++i)
    if (values[i] < 0.0f) values[i] = 0.0f;
}

int Get_Profile_Values_From_Manager(const char* key, float* values, char* code) {
  const Profile_Manager_Record* rec = Find_Profile_Manager_Record(key);
  float found[PROFILE_VALUE_COUNT];
  if (!rec) {
    Set_Values_Unknown(values, code);
    Forget_Cached_Key();
    return 0;
  }
  Fill_Values_From_Manager(rec, found);
  if (values) std::memcpy(values, found, sizeof found);
  if (code) std::strcpy(code, "0   ");
  Store_In_Cache(key, PROFILE_FROM_MANAGER, found, "0   ");
  return PROFILE_FROM_MANAGER;
}

int Type_Of_First_Letter(const char* name) {
  // '½' arrives as its cp850 byte from raw callers and in UTF-8 from everything the program read.
  static const char half[] = "½";
  if (std::strncmp(name, half, sizeof half - 1) == 0) return 2;
  unsigned char c = std::toupper(static_cast<unsigned char>(name[0]));
  unsigned char second = c ? std::toupper(static_cast<unsigned char>(name[1])) : 0;
  switch (c) {
    case '1': case 'T': case 0xAB: return 2;   // 0xAB: '½' in cp850
    case 'C': case 'U': return 3;
    case 'D': case 'H': case 'I': case 'S': case 'W': return 1;
    case 'F': return 11;
    case 'L': return 5;
    case 'M': return 4;
    case 'Q': return second == 'R' ? 4 : 0;
    case 'R': return second == 'R' ? 4 : 7;
    case 'Z': return 6;
    default: return 0;
  }
}

int Type_Of_Shape_Letter(int letter) {
  switch (letter) {
    case 'D': return 1;
    case 'T': return 2;
    case 'U': return 3;
    case 'R': return 4;
    case 'L': return 5;
    case 'Z': return 6;
    case 'K': return 7;
    case 'F': return 11;
    case 'O': return 12;
    default: return 0;
  }
}

// The trimmed key of a name, at most `size` - 1 characters.
void Make_Key(const char* name, char* key, int size) { Copy_String_Trimmed(name, key, size, 3); }

int Manager_Type_Of_Key(const char* key) {
  if (!Is_Profile_Manager_Active()) return 0;
  const Profile_Manager_Record* rec = Find_Profile_Manager_Record(key);
  return rec ? Type_Of_Shape_Letter(rec->Shape_Letter) : 0;
}

Registered_Profile_Record* Find_Registered(const char* key) {
  for (int i = 0; i < Registered_Count; ++i)
    if (std::strcmp(Registered_Profiles[i].Name, key) == 0) return &Registered_Profiles[i];
  return nullptr;
}

void Copy_Registered_Values(const Registered_Profile_Record* r, float* values, int count) {
  if (!values || count <= 0) return;
  for (int i = 0; i < count; ++i) values[i] = i < PROFILE_VALUE_COUNT ? r->Values[i] : 0.0f;
}

// A by-reference name argument: not terminated, at most 35 characters used.
std::string Ref_Name(const char* name, int length) {
  if (!name || length <= 0) return std::string();
  return std::string(name, std::min(length, 35));
}

// The refusal of the last look-up (Get_Profile_Refusal), and whether it is of a missing table.
Page_Text Profile_Refusal;
bool Profile_Table_Missing = false;

void Note_Missing_Table(const Page_Text& text) { Set_Profile_Refusal(text, true); }

constexpr int H = 0, B = 1, T_W = 2, T_F = 3, AREA = 4, I_Y = 9, I_Z = 10, I_T = 23, R = 25, R_2 = 26;

std::string Shown_Length(double cm) { return Value_Range_Number(10.0 * cm) + " mm"; }

// "Flanschdicke t_f = 160 mm passt nicht in den Querschnitt: 2·t_f = 320 mm ist nicht kleiner als
// h = 300 mm": the value that breaks a relation of two sizes (cm) and the relation.
std::string Misfit(const float* v, int index, const char* what, double a, const char* than, double b) {
  return Show_Profile_Value(v, index) + " passt nicht in den Querschnitt: " + what + " = " + Shown_Length(a) +
         " ist nicht kleiner als " + than + " = " + Shown_Length(b);
}

// The same for a toe or corner radius that must not exceed a size: "... ist größer als t_f = 10.7 mm".
std::string Too_Large(const float* v, int index, const char* than, double b) {
  return Show_Profile_Value(v, index) + " passt nicht in den Querschnitt: er ist größer als " + than + " = " + Shown_Length(b);
}

// 5 m is beyond every rolled profile: a damaged size (1e30) never reaches the section model.
const Value_Range Table_Size_Range = {0.0, 5000.0, 1, "mm"};
const Value_Range Table_Size_Or_None_Range = {0.0, 5000.0, 0, "mm"};

// The sizes a shape needs above 0 (-1 ends the list) and whether its root radius r must be above 0:
// every rolled open section has its root fillet (EN 10365), which the shear area and the width of
// the flat web and flange parts (EN 1993-1-1 6.2.6, Table 5.2) take in. Hollow sections may have
// sharp corners (r = 0 of a welded box); the radii of tubes, flats and bars are not used.
struct Shape_Rule {
  char letter;
  int needed[5];
  int root_radius;      // 1: r above 0; 0: r at least 0; -1: r not used
};
constexpr Shape_Rule Shape_Rules[] = {
    {'D', {H, B, T_W, T_F, -1}, 1}, {'U', {H, B, T_W, T_F, -1}, 1}, {'T', {H, B, T_W, T_F, -1}, 1},
    {'Z', {H, B, T_W, T_F, -1}, 1}, {'L', {H, B, T_W, -1}, 1},      {'R', {H, B, T_W, -1}, 0},
    {'K', {H, T_W, -1}, -1},        {'E', {H, B, T_F, -1}, -1},     {'F', {H, B, -1}, -1},
    {'O', {H, -1}, -1},
};
// The rule of a letter that Is_Profile_Shape_Letter knows.
const Shape_Rule& Rule_Of(int letter) {
  for (const Shape_Rule& rule : Shape_Rules)
    if (rule.letter == letter) return rule;
  assert(!"every shape letter has its rule");
  return Shape_Rules[0];
}

// "Formbuchstabe \"X\"", a byte that is no printable character by its code.
std::string Shown_Letter(int letter) {
  const unsigned char c = static_cast<unsigned char>(letter);
  char text[24];
  if (c > ' ' && c < 0x7F) std::snprintf(text, sizeof text, "\"%c\"", c);
  else std::snprintf(text, sizeof text, "0x%02X", c);
  return std::string("Formbuchstabe ") + text;
}

// Flanges within the height, the web within the width, the root radius between web and flange edge
// and between the flanges, the toe radius within the flange and beside the root fillet, a hollow
// section's inner corners within its void: the outline the section model and the check lay.
std::string Find_Impossible_Relation(const float* v, int letter) {
  const double h = v[H], b = v[B], t_w = v[T_W], t_f = v[T_F], r = v[R];
  const double r_2 = std::max(0.0, double(v[R_2]));   // a negative toe radius reads as none
  switch (letter) {
    case 'D': case 'U': case 'Z': case 'T': {
      // A T has one flange; a channel's root radius lies on one side of its web.
      const bool tee = letter == 'T', channel = letter == 'U';
      const double flanges = tee ? t_f : 2.0 * t_f, along = flanges + (tee ? r : 2.0 * r);
      const double across = channel ? t_w + r : t_w + 2.0 * r;
      if (flanges >= h) return Misfit(v, T_F, tee ? "t_f" : "2·t_f", flanges, "h", h);
      if (t_w >= b) return Misfit(v, T_W, "t_w", t_w, "b", b);
      if (across >= b) return Misfit(v, R, channel ? "t_w + r" : "t_w + 2·r", across, "b", b);
      if (along >= h) return Misfit(v, R, tee ? "t_f + r" : "2·t_f + 2·r", along, "h", h);
      if (r_2 > t_f) return Too_Large(v, R_2, "t_f", t_f);
      // A tee's and a Z's flange tips are rounded by r_2 beside the root fillet; a tee's stem end
      // takes two toe roundings after its root fillet.
      if ((tee || letter == 'Z') && t_w + 2.0 * (r + r_2) >= b)
        return Misfit(v, R_2, "t_w + 2·r + 2·r_2", t_w + 2.0 * (r + r_2), "b", b);
      if (tee && 2.0 * r_2 > t_w) return Too_Large(v, R_2, "t_w/2", t_w / 2);
      if (tee && along + r_2 >= h) return Misfit(v, R_2, "t_f + r + r_2", along + r_2, "h", h);
      return "";
    }
    case 'L': {
      // Leg 1 (t_w) stands along the height, leg 2 lies along the width; the manager gives one t.
      const double t_2 = t_f > 0.0 ? t_f : t_w;
      if (t_w + r >= b) return Misfit(v, R, "t_w + r", t_w + r, "b", b);
      if (t_2 + r >= h) return Misfit(v, R, "t + r", t_2 + r, "h", h);
      if (r_2 > std::min(t_w, t_2)) return Too_Large(v, R_2, "t", std::min(t_w, t_2));
      // Each leg's inner face takes the root fillet and the toe rounding of the other leg's tip.
      if (t_w + r + r_2 >= b) return Misfit(v, R_2, "t_w + r + r_2", t_w + r + r_2, "b", b);
      if (t_2 + r + r_2 >= h) return Misfit(v, R_2, "t + r + r_2", t_2 + r + r_2, "h", h);
      return "";
    }
    case 'R': {
      const double side = std::min(h, b);
      if (2.0 * t_w >= side) return Misfit(v, T_W, "2·t_w", 2.0 * t_w, "die kleinere Seite", side);
      if (2.0 * t_f >= h) return Misfit(v, T_F, "2·t_f", 2.0 * t_f, "h", h);
      if (2.0 * r > side) return Too_Large(v, R, "die halbe kleinere Seite", side / 2);
      // r rounds the outer corners, r_2 the inner ones: r_2 fits the void, and along the diagonal
      // the outer rounding stays outside the inner one, (r - r_2)·(√2 - 1) < √2·t.
      if (2.0 * r_2 > side - 2.0 * t_w) return Too_Large(v, R_2, "die halbe kleinere lichte Seite", side / 2 - t_w);
      if ((r - r_2) * (M_SQRT2 - 1.0) >= M_SQRT2 * t_w)
        return Misfit(v, R, "(r - r_2)·(√2 - 1)", (r - r_2) * (M_SQRT2 - 1.0), "√2·t_w", M_SQRT2 * t_w);
      return "";
    }
    case 'K':
      return 2.0 * t_w >= h ? Misfit(v, T_W, "2·t", 2.0 * t_w, "D", h) : "";
    case 'E': {
      const double axis = std::min(h, b);
      return 2.0 * t_f >= axis ? Misfit(v, T_F, "2·t", 2.0 * t_f, "die kleinere Achse", axis) : "";
    }
    default:
      return "";
  }
}

std::string Refused_Range(const float* v, int index, const Value_Range& range) {
  return Show_Profile_Value(v, index, &range) + " (zulässig: " + Value_Range_Text(range) + ")";
}

// The slopes (%) of sloping flanges and stems: 0 for parallel faces, up to 20 % (DIN 1025-1 IPN has
// 14 %); a slope leaves the flange tip (at a quarter of the width from the nominal t_f of an I
// section or a tee, half the width of a channel) and a tee's stem end (half-way down from the
// nominal t_w) some thickness.
const Value_Range Slope_Range = {0.0, 20.0, 0, "%"};

std::string Find_Impossible_Slope(const float* v, int letter, const float* slopes) {
  const char* names[2] = {"Flanschneigung s_f", "Stegneigung s_w"};
  for (int i = 0; i < 2; ++i)
    if (!Is_In_Value_Range(Slope_Range, slopes[i]))
      return std::string(names[i]) + " = " + Value_Range_Refused_Number(Slope_Range, slopes[i]) + " % (zulässig: " +
             Value_Range_Text(Slope_Range) + ")";
  const double s_f = slopes[0] / 100.0, s_w = slopes[1] / 100.0, h = v[H], b = v[B], t_w = v[T_W], t_f = v[T_F];
  const bool channel = letter == 'U';
  if (letter == 'D' || channel || letter == 'T') {
    const double tip = t_f - s_f * (channel ? b / 2 : b / 4);
    if (tip <= 0.0)
      return std::string(names[0]) + " = " + Value_Range_Number(slopes[0]) + " % passt nicht in den Querschnitt: " +
             (channel ? "t_f - s_f·b/2 = " : "t_f - s_f·b/4 = ") + Shown_Length(tip) +
             " an der Flanschspitze ist nicht größer als 0";
  }
  const double end = t_w / 2 - s_w * (h - t_f) / 2;
  if (letter == 'T' && end <= 0.0)
    return std::string(names[1]) + " = " + Value_Range_Number(slopes[1]) +
           " % passt nicht in den Querschnitt: t_w/2 - s_w·(h - t_f)/2 = " + Shown_Length(end) +
           " am Stegende ist nicht größer als 0";
  return "";
}

}  // namespace

std::string Find_Impossible_Profile_Value(const float* v, int letter, const float* slopes) {
  for (int i = 0; i < PROFILE_VALUE_COUNT; ++i)
    if (!std::isfinite(v[i])) return Show_Profile_Value(v, i) + " ist keine Zahl";
  // Only a shape whose outline is known can be held to what its sizes give.
  if (!Is_Profile_Shape_Letter(letter))
    return Shown_Letter(letter) + " ist keine der Profilformen D, U, T, L, Z, R, K, E, F, O";
  const Shape_Rule& rule = Rule_Of(letter);
  for (const int* i = rule.needed; *i >= 0; ++i)
    if (!Is_In_Value_Range(Table_Size_Range, 10.0 * v[*i])) return Refused_Range(v, *i, Table_Size_Range);
  for (int i : {B, T_W, T_F})
    if (!Is_In_Value_Range(Table_Size_Or_None_Range, 10.0 * v[i])) return Refused_Range(v, i, Table_Size_Or_None_Range);
  if (rule.root_radius >= 0) {
    const Value_Range& radius = rule.root_radius ? Table_Size_Range : Table_Size_Or_None_Range;
    if (!Is_In_Value_Range(radius, 10.0 * v[R])) return Refused_Range(v, R, radius);
  }
  // No section has a negative area or second moment, nor more area than the square of its larger side.
  for (int i : {AREA, I_Y, I_Z, I_T})
    if (v[i] < 0.0f) return Show_Profile_Value(v, i) + " ist negativ";
  const double largest = std::max(v[H], v[B]);
  if (v[AREA] > 1.01 * largest * largest)
    return Show_Profile_Value(v, AREA) + " ist größer als das Quadrat der größeren Seite " +
           Value_Range_Number(100.0 * largest * largest) + " mm²";
  const std::string relation = Find_Impossible_Relation(v, letter);
  if (!relation.empty()) return relation;
  if (slopes) {
    const std::string slope = Find_Impossible_Slope(v, letter, slopes);
    if (!slope.empty()) return slope;
  }
  return Find_Profile_Value_Misfit(v, letter, slopes);
}

void Map_Profile_Manager_Numbers(const Profile_Manager_Record* rec, float* values) {
  for (int i = 0; i <= 8; ++i) values[i] = rec->Numbers[i];
  for (int i = 9; i <= 26; ++i) values[i] = rec->Numbers[i + 1];
  values[27] = rec->Numbers[29];
  values[28] = 0.0f;
  for (int i = 29; i <= 33; ++i) values[i] = rec->Numbers[i + 1];
  values[34] = 0.0f;
}

void Note_Profile_Refusal(const std::string& file, const char* name, const std::string& what) {
  Set_Profile_Refusal(Page_Literal(file) + Page_Words(": Profil \"") + Page_Literal(name ? name : "") +
                      Page_Words("\": " + what));
}

void Set_Profile_Refusal(const Page_Text& text, bool table_missing) {
  Profile_Refusal = text;
  Profile_Table_Missing = table_missing;
}

void Clear_Profile_Refusal() { Set_Profile_Refusal(Page_Text{}); }

bool Is_Profile_Table_Missing() { return Profile_Table_Missing; }

const char* Get_Profile_Refusal() { return Profile_Refusal.text.c_str(); }

const Page_Text& Get_Profile_Refusal_Text() { return Profile_Refusal; }

void Clear_Profile_Values_Cache() { Forget_Cached_Key(); }

std::string Get_Profile_Table_Path(const char* name) {
  const char* data = ZEBGetEnv("DATA");
  if (data) return Join_Path(data, name);
  Note_Missing_Table(Page_Words(std::string("die Umgebungsvariable DATA nennt keinen Datenordner (für die Profiltabelle ") +
                                name + ")"));
  return "";
}

const char* Get_Profile_Lookup_Name() { return Is_Profile_Manager_Active() ? "ProfilData.bin" : "PROFIL"; }

FILE* Open_Profile_Table_File(const std::string& path, int record_size) {
  if (path.empty()) return nullptr;
  Regular_File_Refusal refusal;
  FILE* file = Open_Regular_File(path.c_str(), &refusal);
  if (!file) {
    const Page_Text named = Page_Literal(path) + Page_Words(" " + refusal.reason);
    if (refusal.state == REGULAR_FILE_MISSING) Note_Missing_Table(named);
    else Set_Profile_Refusal(named);
    return nullptr;
  }
  // The file is in memory (Open_Regular_File): its end is its size.
  std::fseek(file, 0, SEEK_END);
  const long size = std::ftell(file);
  std::rewind(file);
  std::string wrong;
  if (size <= 0) wrong = "ist leer";
  // A file cut inside a record would give the cut record's tail as zeros, or hide its name.
  else if (size % record_size != 0)
    wrong = "endet mitten im Datensatz " + std::to_string(size / record_size + 1) + ": " + std::to_string(size) +
            " Bytes sind keine ganze Zahl von Datensätzen zu je " + std::to_string(record_size) + " Bytes";
  if (wrong.empty()) return file;
  std::fclose(file);
  Set_Profile_Refusal(Page_Literal(path) + Page_Words(" " + wrong));
  return nullptr;
}

int Count_Profile_Table_Records(FILE* file) {
  if (!file || std::fseek(file, 0, SEEK_END) != 0) return 0;
  long size = std::ftell(file);
  return size > 0 ? int(size / PROFIL_RECORD_SIZE) : 0;
}

int Search_Profile_Table(char* name, FILE* file, int count, float* values, char* code, const char* path) {
  if (!name || !file) {
    Set_Values_Unknown(values, code);
    return 0;
  }
  Cut_At_Blank(name);
  int lo = 1, hi = count;
  char stored[NAME_SIGNIFICANT + 1];
  while (*name && lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    if (!Read_Record_Name(file, mid, stored)) break;
    if (Is_Name_Equal(name, stored)) {
      float found[PROFILE_VALUE_COUNT];
      char found_code[PROFIL_CODE_SIZE];
      if (!Read_Record_Values(file, mid, found, found_code)) break;
      // A record whose sizes no section of its shape can have is refused: nothing is computed from it.
      const std::string impossible = Find_Impossible_Profile_Value(found, found_code[3]);
      if (!impossible.empty()) {
        Note_Profile_Refusal(path ? path : "PROFIL", stored, impossible);
        break;
      }
      if (values) std::memcpy(values, found, sizeof found);
      if (code) std::memcpy(code, found_code, sizeof found_code);
      return mid;
    }
    if (Compare_Profile_Names(name, stored) < 0) hi = mid - 1;
    else lo = mid + 1;
  }
  Set_Values_Unknown(values, code);
  return 0;
}

int Is_Profile_Not_In_Table(char* name, FILE* file, int count, float* values, char* code) {
  return Search_Profile_Table(name, file, count, values, code) < 1 ? 1 : 0;
}

int Get_Profile_Values(const char* name, float* values, char* code) {
  char key[KEY_SIZE];
  Make_Key(name, key, KEY_SIZE);
  Clear_Profile_Refusal();
  if (key[0] && std::strcmp(key, Profile_Values_Cache.Key) == 0) {
    if (values) std::memcpy(values, Profile_Values_Cache.Values, sizeof Profile_Values_Cache.Values);
    if (code) Copy_Code(code, Profile_Values_Cache.Code);
    return Profile_Values_Cache.Result;
  }
  if (Is_Profile_Manager_Active()) return Get_Profile_Values_From_Manager(key, values, code);
  // A failed look-up never leaves the values of an earlier call behind.
  Set_Values_Unknown(values, code);
  const std::string path = Get_Profile_Table_Path("PROFIL");
  FILE* file = Open_Profile_Table_File(path, PROFIL_RECORD_SIZE);
  if (!file) {
    Forget_Cached_Key();
    return 0;
  }
  float found[PROFILE_VALUE_COUNT];
  char found_code[PROFIL_CODE_SIZE];
  char searched[KEY_SIZE];
  std::strcpy(searched, key);
  int result = Search_Profile_Table(searched, file, Count_Profile_Table_Records(file), found, found_code, path.c_str());
  std::fclose(file);
  if (result < 1) {
    Forget_Cached_Key();
    return 0;
  }
  if (values) std::memcpy(values, found, sizeof found);
  if (code) Copy_Code(code, found_code);
  Store_In_Cache(key, result, found, found_code);
  return result;
}

int Get_Profile_Type_Of_Name(const char* name) {
  if (!name) return 0;
  char key[36];
  Make_Key(name, key, sizeof key);
  int by_letter = Manager_Type_Of_Key(key);
  return by_letter ? by_letter : Type_Of_First_Letter(name);
}

std::vector<std::string> Read_Profile_Table_Names() {
  std::vector<std::string> names;
  FILE* file = Open_Profile_Table_File(Get_Profile_Table_Path("PROFIL"), PROFIL_RECORD_SIZE);
  if (!file) return names;
  const int count = Count_Profile_Table_Records(file);
  char stored[NAME_SIGNIFICANT + 1];
  for (int rec = 1; rec <= count && Read_Record_Name(file, rec, stored); ++rec)
    if (stored[0]) names.emplace_back(stored);
  std::fclose(file);
  return names;
}

void Get_Tube_Profile_Name(int d, int t, char* name) {
  std::strcpy(name, " ??? ");
  if (d < 0 || d >= TUBE_DIAMETER_COUNT || t < Tube_Size_Table[d].First || t > Tube_Size_Table[d].Last) return;
  double diameter = std::atof(Tube_Size_Table[d].Diameter), thickness = std::atof(Tube_Thickness_Texts[t]);
  FILE* file = Open_Profile_Table_File(Get_Profile_Table_Path("PROFIL"), PROFIL_RECORD_SIZE);
  if (!file) return;
  // The tubes form one run of names "R<d>X<t>"; find it by the names instead of a fixed offset.
  int count = Count_Profile_Table_Records(file);
  char stored[NAME_SIGNIFICANT + 1];
  for (int rec = 1; rec <= count && Read_Record_Name(file, rec, stored); ++rec) {
    float dd, tt;
    if (std::sscanf(stored, "R%fX%f", &dd, &tt) != 2) continue;
    if (std::fabs(dd - diameter) < 0.01 && std::fabs(tt - thickness) < 0.01) {
      std::snprintf(name, NAME_SIGNIFICANT + 1, "%-15s", stored);
      break;
    }
  }
  std::fclose(file);
}

int Parse_Tube_Profile_Name(const char* name, int* d_out, int* pos_out, int* t_out) {
  *d_out = *pos_out = *t_out = -1;
  if (!name || name[0] != 'R') return 0;
  char text[100];
  std::snprintf(text, sizeof text, "%s", name);
  for (char* c = text; *c; ++c)
    if (*c == 'X' || *c == 'R') *c = ' ';
  float d = 0, t = 0;
  if (std::sscanf(text, "%f %f", &d, &t) < 1) return 0;
  for (int i = 0; i < TUBE_DIAMETER_COUNT; ++i)
    if (std::fabs(std::atof(Tube_Size_Table[i].Diameter) - d) < 0.01) {
      *d_out = i;
      break;
    }
  if (*d_out < 0) return 0;
  const Tube_Size_Row& row = Tube_Size_Table[*d_out];
  for (int k = row.First; k <= row.Last; ++k)
    if (std::fabs(std::atof(Tube_Thickness_Texts[k]) - t) < 0.01) {
      *t_out = k;
      *pos_out = k - row.First;
      return 1;
    }
  return 0;
}

void Clamp_Tube_Indices(int* d, int* t, int* pos_out) {
  if (*d < 0) *d = 0;
  if (*d >= TUBE_DIAMETER_COUNT) *d = TUBE_DIAMETER_COUNT - 1;
  const Tube_Size_Row& row = Tube_Size_Table[*d];
  if (*t < row.First) *t = row.First;
  if (*t > row.Last) *t = row.Last;
  *pos_out = *t - row.First;
}

void Fill_Tube_Diameter_List_of_PS(PS_String_List* list, int colour) {
  for (const Tube_Size_Row& row : Tube_Size_Table) Fill_Stringlist_of_PS(list, colour, row.Diameter);
}

void Fill_Tube_Thickness_List_of_PS(int d, PS_String_List* list, int colour) {
  if (d < 0 || d >= TUBE_DIAMETER_COUNT) return;
  for (int t = Tube_Size_Table[d].First; t <= Tube_Size_Table[d].Last; ++t)
    Fill_Stringlist_of_PS(list, colour, Tube_Thickness_Texts[t]);
}

int Register_Profile_Name(const char* name) {
  char key[36];
  Make_Key(name, key, sizeof key);
  if (Registered_Profile_Record* r = Find_Registered(key)) return r->Id;
  if (Registered_Count == Registered_Capacity) {
    void* grown = Realloc_ZEB_Mem("profil", 182, "Registered_Profiles", Registered_Profiles,
                                  sizeof(Registered_Profile_Record) * (Registered_Capacity + 10));
    if (!grown) return 0;
    Registered_Profiles = static_cast<Registered_Profile_Record*>(grown);
    Registered_Capacity += 10;
  }
  Registered_Profile_Record& r = Registered_Profiles[Registered_Count];
  if (Get_Profile_Values(key, r.Values, nullptr) == 0) return 0;
  std::snprintf(r.Name, sizeof r.Name, "%s", key);
  int by_letter = Manager_Type_Of_Key(key);
  r.Section_Shape_Code = by_letter ? by_letter : Type_Of_First_Letter(key);
  r.Id = (Registered_Count + 1) | REGISTERED_PROFILE_ID_BIT;
  ++Registered_Count;
  return r.Id;
}

int Get_Registered_Profile_By_Name(const char* name, float* values, int count, int* shape_code_out) {
  char key[36];
  Make_Key(name, key, sizeof key);
  const Registered_Profile_Record* r = Find_Registered(key);
  if (!r) return 0;
  Copy_Registered_Values(r, values, count);
  if (shape_code_out) *shape_code_out = r->Section_Shape_Code;
  return r->Id;
}

int Get_Registered_Profile_By_Id(int id, char* name_out, int name_size, float* values, int count,
                                 int* shape_code_out) {
  for (int i = 0; i < Registered_Count; ++i) {
    const Registered_Profile_Record& r = Registered_Profiles[i];
    if (r.Id != id) continue;
    if (name_out && name_size > 0) std::snprintf(name_out, name_size, "%s", r.Name);
    Copy_Registered_Values(&r, values, count);
    if (shape_code_out) *shape_code_out = r.Section_Shape_Code;
    return r.Id;
  }
  return 0;
}

void Get_Profile_Values_By_Ref(int* result, float* values, const char* name, int name_length) {
  if (!Is_Profile_Manager_Active()) {
    *result = -1;
    return;
  }
  float found[PROFILE_VALUE_COUNT];
  *result = Get_Profile_Values(Ref_Name(name, name_length).c_str(), found, nullptr);
  if (*result && values) std::memcpy(values, found, sizeof found);
}

void Register_Profile_Name_By_Ref(int* result, const char* name, int name_length) {
  *result = Register_Profile_Name(Ref_Name(name, name_length).c_str());
}

void Get_Registered_Profile_By_Name_Ref(int* result, float* values, const int* count, int* shape_code,
                                        const char* name, int name_length) {
  *result = Get_Registered_Profile_By_Name(Ref_Name(name, name_length).c_str(), values, count ? *count : 0,
                                           shape_code);
}

void Get_Registered_Profile_By_Id_Ref(int* result, const int* id, float* values, const int* count,
                                      int* shape_code, char* name, int name_length) {
  char found[36];
  *result = Get_Registered_Profile_By_Id(id ? *id : 0, found, sizeof found, values, count ? *count : 0,
                                         shape_code);
  if (*result == 0 || !name) return;
  int n = int(std::strlen(found));
  for (int i = 0; i < name_length; ++i) name[i] = i < n && i < 35 ? found[i] : ' ';
}
