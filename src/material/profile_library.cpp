// Rolled profiles by name: once-per-run set-up of the profile library, filling a profile
// record from a table entry (cm to mm), the shape code of a table family, HE names and the
// default profiles of the program.
#include "material/profile_library.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <span>
#include <vector>

#include "base/datafile.h"
#include "material/profile_check.h"
#include "material/profil_table.h"
#include "material/profman.h"
#include "material/qimport.h"
#include "material/section_sel.h"
#include "thinwall/dwqb.h"

namespace {

int Library_Initialised = 0;
int Library_Manager_Available = 0;

// Shape code of a table family (section-selection type), refined by the name's first letter.
int Shape_Of_Family(int family, char first) {
  char c = char(std::toupper(static_cast<unsigned char>(first)));
  switch (family) {
    case 0:
      if (c == 'H') return 5;
      if (c == 'D') return 7;
      if (c == 'S') return 10;
      if (c == 'W') return 13;
      return 4;
    case 1: return 8;
    case 2: return c == 'C' ? 6 : 12;
    case 3: return c == 'T' ? 11 : 15;
    case 4: return 3;
    case 5: return 14;
    case 6: return 9;
    default: return 0;
  }
}

bool Type_Fits_Family(int family, int type) {
  switch (family) {
    case 0: return Is_I_Profile_Type(type);
    case 1: return type == 8;
    case 2: return type == 6 || type == 12;
    case 3: return type == 11 || type == 15;
    case 4: return type == 3;
    case 5: return type == 14;
    case 6: return type == 9;
    default: return false;
  }
}

void Clear_Looked_Up_Values(Profile_Record* p) {
  std::snprintf(p->Name, sizeof p->Name, "???");
  p->Rolled = 0;
  p->H = p->T_W = p->B_FO = p->T_FO = p->B_FU = p->T_FU = p->R = p->R2 = 0.0;
  p->A = p->Y_S = p->Z_S = p->I_Y = p->I_Z = p->I_YZ = p->Alpha = 0.0;
  p->I_T = p->I_W = p->W_Pl_Y = p->W_Pl_Z = p->Y_M = p->Z_M = 0.0;
}

void Fill_From_Entry(const Profile_Data_Entry* e, const char* name, Profile_Record* p) {
  const float* v = e->Values;
  p->H = 10.0 * v[0];
  p->B_FO = p->B_FU = 10.0 * v[1];
  p->T_FO = p->T_FU = 10.0 * v[3];
  p->T_W = 10.0 * v[2];
  p->Rolled = 1;
  p->R = 10.0 * v[25];
  if (p->R < 0.01) p->R = p->T_FO;
  p->R2 = v[26] < 0.0f ? 0.0 : 10.0 * v[26];
  std::snprintf(p->Name, sizeof p->Name, "%s", name);
  p->A = 100.0 * v[4];
  p->Y_S = -10.0 * v[7];
  p->Z_S = 10.0 * (double(v[0]) - double(v[6]));
  p->I_Y = 1e4 * v[9];
  p->I_Z = 1e4 * v[10];
  double alpha = std::atan(double(v[8]));
  p->Alpha = alpha * 57.29577951308232;
  p->I_YZ = std::fabs(p->Alpha) > 0.01 ? -0.5 * (double(v[13]) - double(v[18])) * std::sin(2.0 * alpha) * 1e4 : 0.0;
  p->I_T = 1e4 * v[23];
  p->I_W = 1e6 * v[24];
  p->W_Pl_Y = 1e3 * v[16];
  p->W_Pl_Z = 1e3 * v[21];
  p->Y_M = p->Z_M = 0.0;
}

// A default profile: the name depends on the manager only for the angles.
int Set_Default_Named(Profile_Record* p, int shape, const char* name_manager, const char* name_table) {
  if (!p) return 0;
  Init_Profile(p);
  p->Kind = 1;
  p->Shape_Type = shape;
  Profile_Library_Handle handle;
  p->Manager_Available = Init_Profile_Library(&handle);
  Find_Profile_By_Name(&handle, p->Manager_Available ? name_manager : name_table);
  Read_Profile_From_Library(&handle, p);
  Trim_String(p->Name);
  Set_Material_Default(&p->Material);
  Check_Profile_Kept(p, nullptr, 0, nullptr);
  return 1;
}

// A name as the tables write theirs: upper case, no blanks, an HE name with its letters behind
// the digits.
std::string Table_Spelling(const char* typed) {
  std::string key;
  for (const char* c = typed; *c && key.size() < PROFILE_NAME_WIDTH - 1; ++c)
    if (*c != ' ') key += char(std::toupper(static_cast<unsigned char>(*c)));
  char name[PROFILE_NAME_WIDTH];
  std::snprintf(name, sizeof name, "%s", key.c_str());
  Normalize_HE_Profile_Name(name);
  return name;
}

// A name split at its first run of digits: the letters before it, its number and the rest.
struct Name_Parts {
  std::string before, after;
  double number = 0.0;
  bool has_number = false;
};

Name_Parts Split_Name(const std::string& name) {
  Name_Parts p;
  const size_t digit = name.find_first_of("0123456789");
  if (digit == std::string::npos) {
    p.before = name;
    return p;
  }
  size_t end = name.find_first_not_of("0123456789", digit);
  if (end == std::string::npos) end = name.size();
  p.before = name.substr(0, digit);
  p.after = name.substr(end);
  p.number = std::atof(name.substr(digit, end - digit).c_str());
  p.has_number = true;
  return p;
}

// Characters to insert, delete or replace to turn a into b.
size_t Edit_Distance(const std::string& a, const std::string& b) {
  std::vector<size_t> row(b.size() + 1);
  for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (size_t i = 1; i <= a.size(); ++i) {
    size_t diagonal = row[0];
    row[0] = i;
    for (size_t j = 1; j <= b.size(); ++j) {
      const size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

// The nearest first, ties in the table's order; at most count, joined by ", ".
std::string Join_Nearest(std::vector<std::pair<double, std::string>> found, int count) {
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string text;
  for (int i = 0; i < count && i < int(found.size()); ++i) text += (i ? ", " : "") + found[size_t(i)].second;
  return text;
}

}  // namespace

int Find_Profile_Name_Spelling(const char* typed, char* name, int size) {
  if (!typed || !name || size < 1) return 0;
  std::string trimmed = typed;
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  trimmed.erase(0, trimmed.find_first_not_of(' '));
  if (trimmed.empty()) return 0;
  // The table's spelling first, then as typed: the profile manager names some profiles with
  // blanks ("L 150 X 100 X 10"). The refusal of the first that was refused stays, and so does
  // whether it was of a table that is not there.
  std::vector<std::string> candidates = {Table_Spelling(trimmed.c_str())};
  if (trimmed != candidates[0]) candidates.push_back(trimmed);
  Page_Text refusal;
  bool missing = false;
  for (const std::string& candidate : candidates) {
    if (Find_Profile_Data(candidate.c_str())) {
      std::snprintf(name, size_t(size), "%s", candidate.c_str());
      return 1;
    }
    if (refusal.text.empty()) {
      refusal = Get_Profile_Refusal_Text();
      missing = Is_Profile_Table_Missing();
    }
  }
  Set_Profile_Refusal(refusal, missing);
  return 0;
}

std::string Find_Near_Profile_Names(const char* typed, int count) {
  if (!typed) return "";
  const std::string key = Table_Spelling(typed);
  const Name_Parts parts = Split_Name(key);
  const std::vector<std::string> names = Read_Profile_Table_Names();
  std::vector<std::pair<double, std::string>> same_series, similar;
  for (const std::string& name : names) {
    const Name_Parts p = Split_Name(name);
    if (parts.has_number && p.has_number && p.before == parts.before && p.after == parts.after)
      same_series.emplace_back(std::fabs(p.number - parts.number), name);
    const size_t d = Edit_Distance(key, name);
    if (d <= 2) similar.emplace_back(double(d), name);
  }
  return Join_Nearest(same_series.empty() ? similar : same_series, count);
}

int Init_Profile_Library(Profile_Library_Handle* handle) {
  if (!Library_Initialised) {
    Library_Initialised = 1;
    Enable_Profile_Manager();
    Library_Manager_Available = Is_Profile_Manager_Active();
    DWQB_Enabled = 1;
    DWQB_Plate_Inertia = 1;
    Enable_QImport();
  }
  if (handle) {
    handle->Name[0] = '\0';
    handle->Entry = nullptr;
  }
  return Library_Manager_Available;
}

void Reset_Profile_Library_State() {
  Library_Initialised = 0;
  Library_Manager_Available = 0;
}

void Find_Profile_By_Name(Profile_Library_Handle* handle, const char* name) {
  if (!handle || !name) return;
  char key[PROFILE_NAME_WIDTH];
  std::snprintf(key, sizeof key, "%s", name);
  Trim_String(key);
  handle->Entry = Find_Profile_Data(key);
  if (handle->Entry) std::snprintf(handle->Name, sizeof handle->Name, "%s", key);
  Pad_String_To_Width(handle->Name, PROFILE_NAME_WIDTH);
}

void Read_Profile_From_Library(Profile_Library_Handle* handle, Profile_Record* p) {
  if (!handle || !p) return;
  if (!handle->Entry) {
    char name[PROFILE_NAME_WIDTH];
    std::memcpy(name, handle->Name, sizeof name);
    Find_Profile_By_Name(handle, name);
  }
  if (!handle->Entry) Clear_Looked_Up_Values(p);
  else Fill_From_Entry(handle->Entry, handle->Name, p);
  Pad_String_To_Width(p->Name, PROFILE_NAME_WIDTH);
}

int Set_Profile_By_Name(Profile_Record* p, const char* name) {
  if (!p) return 1;
  Material_Record material;
  Copy_Material(&p->Material, &material);
  Init_Profile(p);
  p->Kind = 1;
  Profile_Library_Handle handle;
  p->Manager_Available = Init_Profile_Library(&handle);
  Find_Profile_By_Name(&handle, name);
  Read_Profile_From_Library(&handle, p);
  int family = Get_Section_Sel_Type_Of_Name(handle.Name);
  int shape = Shape_Of_Family(family, handle.Name[0]);
  if (shape == 0) return 1;
  p->Shape_Type = shape;
  Copy_Material(&material, &p->Material);
  // C channels of the program's own table list their two radii the other way round.
  if (!p->Manager_Available && shape == 6 && p->R2 > p->R) std::swap(p->R, p->R2);
  Check_Profile_Kept(p, nullptr, 0, nullptr);
  return 0;
}

int Set_Profile_Type_From_Family(const Profile_Library_Handle* handle, int* type) {
  if (!handle || !type) return 0;
  int family = Get_Section_Sel_Type_Of_Name(handle->Name);
  if (family < 0 || family > 6) return 0;
  if (*type == 0) {
    *type = Shape_Of_Family(family, handle->Name[0]);
    return 1;
  }
  return Type_Fits_Family(family, *type) ? 1 : 0;
}

void Normalize_HE_Profile_Name(char* name) {
  if (!name) return;
  char copy[256];
  std::snprintf(copy, sizeof copy, "%s", name);
  Upcase_String(copy);
  Trim_String(copy);
  size_t n = std::strlen(copy);
  if (n < 3 || copy[0] != 'H' || copy[1] != 'E' || (copy[2] != 'A' && copy[2] != 'B' && copy[2] != 'M')) return;
  if (static_cast<unsigned char>(copy[n - 1]) > 0x40) return;
  char result[256] = "HE";
  size_t k = 2;
  for (size_t i = 2; i < n; ++i)
    if (static_cast<unsigned char>(copy[i]) <= 0x40) result[k++] = copy[i];
  for (size_t i = 2; i < n; ++i)
    if (static_cast<unsigned char>(copy[i]) > 0x40) result[k++] = copy[i];
  result[k] = '\0';
  if (k == n) std::memcpy(name, result, n);
}

int Get_Profile_Table_Record(const Profile_Record* p, Profile_Record* table) {
  if (!p || p->Kind != 1 || !table) return 0;
  Profile_Library_Handle handle;
  Init_Profile_Library(&handle);
  // The name in any of the spellings the name field takes ("HE 300 B", "heb300"): a position
  // names its profile as the engineer typed it or as the field gave it back, and is read alike.
  char name[PROFILE_NAME_WIDTH];
  if (Find_Profile_Name_Spelling(p->Name, name, sizeof name)) Find_Profile_By_Name(&handle, name);
  // A record the look-up refuses, or a table that stands there but cannot be read, is no table
  // without the profile: the profile that names it is refused. Without any table there is no record.
  if (!handle.Entry) return *Get_Profile_Refusal() && !Is_Profile_Table_Missing() ? -1 : 0;
  Init_Profile(table);
  table->Kind = 1;
  Fill_From_Entry(handle.Entry, handle.Name, table);
  table->Shape_Type = Shape_Of_Family(Get_Section_Sel_Type_Of_Name(handle.Name), handle.Name[0]);
  return 1;
}

namespace {

// The sizes of p that the tables' record of its name fixes. The checks of the other shapes than the
// I-group reset or swap the lower flange and the radii of their records: their first four only.
std::span<double Profile_Record::* const> Get_Table_Sizes(const Profile_Record* p) {
  static double Profile_Record::*const sizes[] = {&Profile_Record::H,    &Profile_Record::B_FO, &Profile_Record::T_W,
                                                  &Profile_Record::T_FO, &Profile_Record::B_FU, &Profile_Record::T_FU,
                                                  &Profile_Record::R};
  return {sizes, Is_I_Profile_Type(p->Shape_Type) ? std::size(sizes) : 4};
}

}  // namespace

double Profile_Record::*Find_Profile_Size_Off_Table(const Profile_Record* p, const Profile_Record* table) {
  for (double Profile_Record::*size : Get_Table_Sizes(p))
    if (std::fabs(p->*size - table->*size) > PROFILE_TABLE_SIZE_TOLERANCE) return size;
  return nullptr;
}

void Keep_Sizes_Within_Table(const Profile_Record* given, Profile_Record* p) {
  if (Find_Profile_Size_Off_Table(p, given)) return;
  for (double Profile_Record::*size : Get_Table_Sizes(p)) p->*size = given->*size;
}

int Get_Profile_Table_Constants(const Profile_Record* p, double* I_T, double* I_w) {
  if (!I_T || !I_w) return 0;
  Profile_Record table;
  const int found = Get_Profile_Table_Record(p, &table);
  // The table's constants belong to the table's dimensions only.
  if (found <= 0 || Find_Profile_Size_Off_Table(p, &table)) return found < 0 ? -1 : 0;
  *I_T = table.I_T;
  *I_w = table.I_W;
  return 1;
}

int Set_Profile_Default_HE280A(Profile_Record* p) { return Set_Default_Named(p, 5, "HE280A", "HE280A"); }
int Set_Profile_Default_L150X100X10(Profile_Record* p) {
  return Set_Default_Named(p, 3, "L 150 X 100 X 10", "L150X100X10");
}
int Set_Profile_Default_L120X10(Profile_Record* p) { return Set_Default_Named(p, 3, "L 120 X 10", "L120X10"); }
int Set_Profile_Default_L100X10(Profile_Record* p) { return Set_Default_Named(p, 3, "L 100 X 10", "L100X10"); }
int Set_Profile_Default_T100(Profile_Record* p) { return Set_Default_Named(p, 11, "T100", "T100"); }
int Set_Profile_Default_R88_9X5(Profile_Record* p) {
  return Set_Default_Named(p, 9, "R 88.9 x 5.0(w)", "R 88.9 x 5.0(w)");
}
