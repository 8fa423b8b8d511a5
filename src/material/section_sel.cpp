// Section selection record: defaults and inits, the uniform dimension set of each shape type,
// tapered members (dimensions interpolated along the member), imported-section references,
// the text block without version and the section description handed to the builder.
#include "material/section_sel.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "base/quoted.h"
#include "base/stdio_table.h"
#include "material/qimport.h"
#include "material/profil_table.h"
#include "material/proof_data.h"
#include "material/section_proof_model.h"

namespace {

// Two orders of these ten numbers are in use. The uniform set u starts with height, width, web and
// flange for each type, while Dims_1 and Dims_2 hold the type's own order r. Store_Uniform and
// Read_Uniform convert between them, so an index has a meaning only together with its order.
constexpr int DIMS = 10;
constexpr int NAME_CHARS = 35;
constexpr int TYPE_CHS = 6;
constexpr int TYPE_FLAT = 10;
// Record types and builder shape codes are numbered differently: the flat is type 10 here and code
// 11 there. SHAPE_CODES converts one way, Get_Section_Sel_Type_Of_Name the other.
constexpr int SHAPE_CODE_FLAT = 11;
constexpr double POSITION_TOL = 0.000001;
constexpr int NAME_RECORD_PREFIX = 4;
constexpr int NAME_RECORD_NAME = 36;   // 35 characters and the terminator
constexpr int SHAPE_CODE_NAMED = 0;
constexpr int SHAPE_CODE_IMPORTED = 99;
// In uniform order: height 20, width 10, web 1, flange 1, then the derived entries.
// Get_Section_Sel_Dims returns it when no dimensions can be found.
const double FALLBACK_SET[DIMS] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};

// Reading and writing step through ten consecutive ints from Parametrised on, so the order in
// which the record declares them is also their order in the file.
int* Stored_Ints(Section_Sel_Record* s) { return &s->Parametrised; }
const int* Stored_Ints(const Section_Sel_Record* s) { return &s->Parametrised; }

// Overwrites the whole record, the Imported pointer included, without giving back its reference.
// Callers whose record may hold one call Release_Section_Sel first.
void Set_Defaults(Section_Sel_Record* s, int grade_id, int aux_number) {
  *s = Section_Sel_Record{};
  s->Grade_Id = grade_id;
  s->Aux_Number = aux_number;
  s->Series = 5;
  s->Series_Pos = 32;
  s->Profile_Number = 311;
  s->Reserved_3 = 7319;
  s->Params[0] = 180.0;
  s->Params[1] = 1.0;
  std::strcpy(s->Name, "IPE300");
}

// Longer names are cut to 35 characters and stay terminated.
void Copy_Name(char* name, const char* text) {
  snprintf(name, NAME_CHARS + 1, "%s", text);
}

// Dimensions at relative position x along the member (0 start, 1 end).
void Dims_At(const Section_Sel_Record* s, double x, double* dims) {
  // Linear between the ends and not clamped to 0 … 1: with 20 at the start and 40 at the end, x =
  // 0.25 gives 0.75·20 + 0.25·40 = 25. Without taper Dims_2 is not looked at, so it may be stale.
  for (int i = 0; i < DIMS; i++)
    dims[i] = s->Tapered ? (1.0 - x) * s->Dims_1[i] + x * s->Dims_2[i] : s->Dims_1[i];
}

// Slots of r that a type does not use keep their old content. The source entry matters: type 7
// takes its width from u[1], types 8, 9 and 12 from u[4], so changing u[1] alone has no effect on
// those three. u and r must not overlap, as entries of u are still read after r has been partly
// written.
void Store_Uniform(int type, const double* u, double* r) {
  switch (type) {
    case 7:
      r[2] = u[1], r[0] = u[3], r[4] = u[6], r[1] = u[2], r[3] = u[0];
      break;
    case 8:
      r[2] = u[5], r[5] = u[9], r[6] = u[6], r[7] = u[7], r[1] = u[4], r[4] = u[8], r[3] = u[2], r[0] = u[0];
      break;
    case 9:
      r[4] = u[9], r[5] = u[6], r[6] = u[7], r[1] = u[4], r[3] = u[8], r[2] = u[2], r[0] = u[0];
      break;
    case 10:
      r[0] = u[0], r[1] = u[2];
      break;
    case 11:
      r[0] = u[2];
      break;
    case 12:
      r[0] = u[0], r[5] = u[8], r[4] = u[9], r[6] = u[2], r[1] = u[4], r[2] = u[5];
      break;
    default:   // the standard shapes 0 to 6: height, width, flange, web
      r[0] = u[0], r[1] = u[1], r[5] = u[3], r[6] = u[2];
      break;
  }
}

// Inverse of Store_Uniform for the slots a type uses; these come back unchanged, and entries the
// type has no slot for are derived. Type 10 with r[0] = 10 and r[1] = 1 gives 10, 10, 1, 1, 10, 4,
// 2, 2, 1, 1.
void Read_Uniform(int type, const double* r, double* u) {
  for (int i = 0; i < DIMS; i++) u[i] = 0.0;
  switch (type) {
    case 7:
      u[0] = r[3], u[2] = r[1];
      u[4] = u[1] = r[2], u[3] = u[8] = u[9] = r[0], u[6] = u[7] = r[4], u[5] = 2 * r[4];
      break;
    case 8:
      u[0] = r[0], u[5] = r[2], u[9] = r[5], u[6] = r[6], u[7] = r[7], u[4] = u[1] = r[1];
      u[8] = u[3] = r[4], u[2] = r[3];
      break;
    case 9:
      u[0] = r[0], u[9] = r[4], u[6] = r[5], u[7] = r[6], u[4] = u[1] = r[1], u[8] = u[3] = r[3];
      u[2] = r[2], u[5] = 2 * r[6];
      break;
    case 10:
      u[0] = u[1] = u[4] = r[0], u[2] = u[3] = u[8] = u[9] = r[1], u[6] = u[7] = 0.2 * r[0];
      u[5] = 0.4 * r[0];
      break;
    case 11:
      u[2] = u[3] = u[8] = u[9] = r[0], u[0] = u[1] = u[4] = 10 * r[0], u[6] = u[7] = 2 * r[0];
      u[5] = 4 * r[0];
      break;
    case 12:
      u[0] = r[0], u[8] = u[3] = r[5], u[9] = r[4], u[2] = r[6], u[4] = u[1] = r[1], u[5] = r[2];
      u[6] = u[7] = 0.2 * r[1];
      break;
    default:
      u[0] = r[0], u[1] = r[1], u[3] = r[5], u[2] = r[6];
      u[4] = r[1], u[8] = u[9] = r[5], u[6] = u[7] = 0.2 * r[1], u[5] = 0.4 * r[1];
      break;
  }
}

// Uniform set of a named profile from the profile tables (cm); false when it is unknown.
bool Read_Named_Uniform(const Section_Sel_Record* s, double* u) {
  float values[PROFILE_VALUE_COUNT] = {};
  char code[8] = {};
  // A result of 0 means the name is not in the table; u is still untouched then, so the caller can
  // put the fallback set there.
  if (Get_Profile_Values(s->Name, values, code) == 0) return false;
  double h = values[0], b = values[1], web = values[2], flange = values[3];
  const char first = s->Name[0];
  if (first == 'Z' || first == 'z') b = (values[1] + values[2]) / 2;
  if (first == 'F' || first == 'f') {
    b = values[2];
    web = values[1];
    if (s->Mirrored) std::swap(h, b);
  }
  // One width and one flange thickness serve for both flanges, and entries 6 and 7 are twice the
  // web: a web of 0.7 gives 1.4.
  const double set[DIMS] = {h, b, web, flange, b, b, 2 * web, 2 * web, flange, flange};
  std::memcpy(u, set, sizeof set);
  return true;
}

// The type decides, not the pointer: a record of the imported type counts as imported even while
// Imported is null.
bool Is_Imported(const Section_Sel_Record* s) { return s->Type == SECTION_SEL_IMPORTED; }

// Builder shape codes of the types 0 to 12.
const int SHAPE_CODES[13] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Fills n from the front and leaves the positions behind the list as they are, so the caller has
// to clear them beforehand.
void Set_Numbers(float* n, std::initializer_list<double> values) {
  int i = 0;
  for (double v : values) n[i++] = static_cast<float>(v);
}

// The numbers handed to the builder from the dimension set R0..R9 at the member position.
void Fill_Shape_Numbers(int type, const double* r, float* n) {
  // The standard shapes store the flange in r[5] and the web in r[6], but the builder takes the
  // web first: height 30, width 15, web 0.7 and flange 1 are handed over as 30, 15, 0.7, 1. The
  // circular hollow section leaves n[1] unset.
  switch (type) {
    case TYPE_CHS: n[0] = static_cast<float>(r[0]); n[2] = static_cast<float>(r[5]); break;
    case 7: Set_Numbers(n, {r[2], r[0], r[4], 0, r[2], r[0], 2 * r[1], r[3]}); break;
    case 8: Set_Numbers(n, {r[2], r[5], r[6], r[7], r[1], r[4], 2 * r[3], r[0]}); break;
    case 9: Set_Numbers(n, {r[1], r[4], r[5], r[6], r[1], r[3], 2 * r[2], r[0]}); break;
    case 10: Set_Numbers(n, {r[0], r[1]}); break;
    case 11: Set_Numbers(n, {r[0], 0}); break;
    case 12: Set_Numbers(n, {r[0], r[5], r[4], r[6], r[1], r[2]}); break;
    default: Set_Numbers(n, {r[0], r[1], r[6], r[5]}); break;
  }
}

// Position 0 carries the sign ('-' for a mirrored section), 1 to 3 are blank and the text starts
// at 4, so name needs room for 4 + 36 = 40 characters.
void Fill_Name_Record(char* name, char sign, const char* text) {
  name[0] = sign;
  name[1] = name[2] = name[3] = ' ';
  Copy_String_Trimmed(text, name + NAME_RECORD_PREFIX, NAME_RECORD_NAME, Trim_Leading | Trim_Trailing | Trim_Pad);
}

}  // namespace

// Does not look at the old content, so it suits a fresh record. The other inits release a
// reference first and therefore need a record that has been initialised before.
int Init_Section_Sel(Section_Sel_Record* s) {
  if (s == nullptr) return 0;
  Set_Defaults(s, 5, 110);
  return 1;
}

void Release_Section_Sel(Section_Sel_Record* s) {
  if (s == nullptr || s->Imported == nullptr) return;
  Add_QImport_Section_Ref(s->Imported, -1);
  // Clearing the pointer makes a second release harmless to the reference count.
  s->Imported = nullptr;
}

// name must not point into the record itself, because the defaults overwrite it before it is
// copied. With a null name the record stays at the default IPE300 and its dimensions are not
// filled in.
int Init_Section_Sel_Named(Section_Sel_Record* s, int grade_id, int aux_number, const char* name) {
  if (s == nullptr) return 0;
  Release_Section_Sel(s);
  Set_Defaults(s, grade_id, aux_number);
  if (name != nullptr) {
    Copy_Name(s->Name, name);
    Normalise_Section_Sel(s);
  }
  return 1;
}

int Init_Section_Sel_Shape(Section_Sel_Record* s, int grade_id, int aux_number, int type, int tapered,
                           const double* dims_start, const double* dims_end) {
  if (s == nullptr) return 0;
  Release_Section_Sel(s);
  Set_Defaults(s, grade_id, aux_number);
  s->Parametrised = 1;
  s->Type = type;
  s->Tapered = tapered != 0 ? 1 : 0;
  // Parametrised, Type and Tapered have to be set by now, since they choose how the dimensions are
  // stored. If either array is missing, the dimensions stay as the defaults left them.
  if (dims_start != nullptr && dims_end != nullptr) Set_Section_Sel_Dims(s, dims_start, dims_end);
  return 1;
}

int Init_Section_Sel_Imported(Section_Sel_Record* s, int grade_id, int aux_number,
                              QImport_Section_Record* section) {
  if (s == nullptr) return 0;
  Release_Section_Sel(s);
  Set_Defaults(s, grade_id, aux_number);
  s->Type = SECTION_SEL_IMPORTED;
  s->Imported = section;
  Add_QImport_Section_Ref(section, 1);
  return 1;
}

// The copy counts as one more user of the imported section. dst is simply overwritten, so a
// reference it holds has to be released beforehand; copying a record onto itself changes no count.
int Copy_Section_Sel(Section_Sel_Record* dst, const Section_Sel_Record* src) {
  if (dst == nullptr || src == nullptr) return 0;
  if (dst == src) return 1;
  *dst = *src;
  Add_QImport_Section_Ref(dst->Imported, 1);
  return 1;
}

// Returns uniform sets, and either output may be null. A named profile gives the same table values
// for both ends. For a parametrised shape the end comes from Dims_2 even without taper, which
// Normalise_Section_Sel brings into line with Dims_1.
int Get_Section_Sel_Dims(const Section_Sel_Record* s, double* start, double* end) {
  if (s == nullptr) return 0;
  double* sets[2] = {start, end};
  const double* dims[2] = {s->Dims_1, s->Dims_2};
  for (int e = 0; e < 2; e++) {
    if (sets[e] == nullptr) continue;
    if (s->Parametrised && !Is_Imported(s))
      Read_Uniform(s->Type, dims[e], sets[e]);
    else if (Is_Imported(s) || !Read_Named_Uniform(s, sets[e]))
      std::memcpy(sets[e], FALLBACK_SET, sizeof FALLBACK_SET);
  }
  return 1;
}

int Set_Section_Sel_Dims(Section_Sel_Record* s, const double* start, const double* end) {
  if (s == nullptr || start == nullptr) return 0;
  // Named and imported sections keep only a start set in the standard order, and end is ignored.
  // Get_Section_Sel_Dims does not read this set back for them.
  if (!s->Parametrised || Is_Imported(s)) {
    Store_Uniform(0, start, s->Dims_1);
    return 1;
  }
  Store_Uniform(s->Type, start, s->Dims_1);
  // A circular hollow section keeps one size along the member.
  if (s->Type == TYPE_CHS)
    std::memcpy(s->Dims_2, s->Dims_1, sizeof s->Dims_1);
  else if (s->Tapered && end != nullptr)
    Store_Uniform(s->Type, end, s->Dims_2);
  return 1;
}

// For a named profile this takes the profile number and Dims_1 afresh from the table, or number 0
// and the fallback set if the name is unknown. For a parametrised shape the round trip through the
// uniform set returns the same stored values; what can change is Dims_2, which becomes a copy of
// Dims_1 without taper.
int Normalise_Section_Sel(Section_Sel_Record* s) {
  if (s == nullptr) return 0;
  float values[PROFILE_VALUE_COUNT] = {};
  char code[8] = {};
  s->Profile_Number = Get_Profile_Values(s->Name, values, code);
  double start[DIMS];
  double end[DIMS];
  Get_Section_Sel_Dims(s, start, end);
  if (s->Parametrised && !Is_Imported(s)) {
    Store_Uniform(s->Type, start, s->Dims_1);
    if (s->Tapered && s->Type != TYPE_CHS) Store_Uniform(s->Type, end, s->Dims_2);
  } else {
    Store_Uniform(0, start, s->Dims_1);
  }
  if (!s->Tapered || s->Type == TYPE_CHS) std::memcpy(s->Dims_2, s->Dims_1, sizeof s->Dims_1);
  return 1;
}

int Update_Section_Sel(Section_Sel_Record* s) {
  if (s == nullptr) return 0;
  if (!s->Parametrised && !Is_Imported(s)) Normalise_Section_Sel(s);
  return 1;
}

// The order of items must match Read_Section_Sel. The imported section is written as its number,
// since a pointer means nothing in a file. Values keep six decimals, so 0.0000004 is read back as
// 0. After the first failed write the remaining ones are skipped and the result is 0.
int Write_Section_Sel(FILE* file, const Section_Sel_Record* s) {
  if (file == nullptr || s == nullptr) return 0;
  ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
  bool ok = io->fprintf(file, "%d %d %d\n", s->Type, s->Grade_Id, s->Aux_Number) >= 0;
  for (int i = 0; i < 10; i++) ok = ok && io->fprintf(file, " %d", Stored_Ints(s)[i]) >= 0;
  ok = ok && io->fprintf(file, "\n") >= 0;
  for (const double* row : {s->Params, s->Dims_1, s->Dims_2}) {
    for (int i = 0; i < DIMS; i++) ok = ok && io->fprintf(file, " %lf", row[i]) >= 0;
    ok = ok && io->fprintf(file, "\n") >= 0;
  }
  ok = ok && Write_Quoted_String(file, s->Name) == 0 && io->fprintf(file, "\n") >= 0;
  ok = ok && io->fprintf(file, "%d\n", Get_QImport_Section_Number(s->Imported)) >= 0;
  return ok && !ferror(file) ? 1 : 0;
}

// Fields are filled as they are read, so after a result of 0 the record may be partly overwritten
// and should not be used.
int Read_Section_Sel(FILE* file, Section_Sel_Record* s) {
  if (file == nullptr || s == nullptr) return 0;
  if (fscanf(file, " %d%d%d", &s->Type, &s->Grade_Id, &s->Aux_Number) != 3) return 0;
  for (int i = 0; i < 10; i++)
    if (fscanf(file, " %d", &Stored_Ints(s)[i]) != 1) return 0;
  for (double* row : {s->Params, s->Dims_1, s->Dims_2})
    for (int i = 0; i < DIMS; i++)
      if (fscanf(file, " %lf", &row[i]) != 1) return 0;
  // The quoted name may hold up to 99 characters; the record keeps 35.
  char name[100] = {};
  if (Read_Quoted_String(file, name) <= 0) return 0;
  Copy_Name(s->Name, name);
  int number = 0;
  if (fscanf(file, " %d", &number) != 1) return 0;
  s->Imported = Get_QImport_Section(number);
  // The number is looked up among the entries held at this moment, so these must be loaded before
  // the record is read. An imported section with an unknown number fails; number 0 is accepted as
  // having no section yet, and for other types a missing entry does not matter.
  if (Is_Imported(s) && number != 0 && s->Imported == nullptr) return 0;
  Add_QImport_Section_Ref(s->Imported, 1);
  return 1;
}

int Copy_Section_Sel_At(Section_Sel_Record* dst, const Section_Sel_Record* src, double x) {
  if (dst == nullptr || src == nullptr) return 0;
  double dims[DIMS];
  // Taken before the copy, so dst may be the same record as src. Both ends then get the same
  // values, which makes the section constant even though Tapered stays set.
  Dims_At(src, x, dims);
  Copy_Section_Sel(dst, src);
  std::memcpy(dst->Dims_1, dims, sizeof dims);
  std::memcpy(dst->Dims_2, dims, sizeof dims);
  return 1;
}

int Cut_Section_Sel_Range(Section_Sel_Record* s, double a, double b) {
  if (s == nullptr) return 0;
  // A cut over the full length, within the tolerance, leaves the stored dimensions exactly as they
  // are.
  const bool whole = a > -POSITION_TOL && a < POSITION_TOL && b > 1 - POSITION_TOL && b < 1 + POSITION_TOL;
  if (!s->Tapered || whole) return 1;
  double at_a[DIMS];
  double at_b[DIMS];
  // Both ends are computed before either is stored, because each depends on the old pair. Cutting
  // 20 … 40 from 0.25 to 0.75 gives 25 and 35; with the new start stored first, the end would come
  // out as 36.25.
  Dims_At(s, a, at_a);
  Dims_At(s, b, at_b);
  std::memcpy(s->Dims_1, at_a, sizeof at_a);
  std::memcpy(s->Dims_2, at_b, sizeof at_b);
  return 1;
}

// Both outputs are set to 0 when the section is not a flat. x matters only for a parametrised
// flat; a named one has the same size everywhere, with height and thickness exchanged when it is
// mirrored.
int Get_Flat_Section_Dims_At(const Section_Sel_Record* s, double x, double* h, double* t) {
  double height = 0.0;
  double thickness = 0.0;
  int found = 0;
  if (s != nullptr && s->Parametrised && s->Type == TYPE_FLAT) {
    double dims[DIMS];
    Dims_At(s, x, dims);
    height = dims[0];
    thickness = dims[1];
    found = 1;
  } else if (s != nullptr && !s->Parametrised && !Is_Imported(s) &&
             Get_Profile_Type_Of_Name(s->Name) == SHAPE_CODE_FLAT) {
    float values[PROFILE_VALUE_COUNT] = {};
    char code[8] = {};
    // The stored profile number tells whether the table still holds the same profile.
    if (Get_Profile_Values(s->Name, values, code) == s->Profile_Number && s->Profile_Number != 0) {
      height = s->Mirrored ? values[1] : values[0];
      thickness = s->Mirrored ? values[0] : values[1];
      found = 1;
    }
  }
  if (h != nullptr) *h = height;
  if (t != nullptr) *t = thickness;
  return found;
}

int Get_Section_Sel_Type_Of_Name(const char* name) {
  // Inverse of SHAPE_CODES, indexed by code − 1: code 4 gives type 1, and SHAPE_CODES[1] is 4. The
  // two tables have to be changed together. A null name or a code outside 1 to 13 gives −1.
  static const int types[13] = {0, 3, 2, 1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const int code = name != nullptr ? Get_Profile_Type_Of_Name(name) : 0;
  return code >= 1 && code <= 13 ? types[code - 1] : -1;
}

// The section reaches the builder in one of three ways: a marker for an imported section, the
// profile number and name, or a shape code with numbers. Only the last depends on x and writes
// Shape_Numbers; otherwise data is left as it came.
int Get_Section_Code_At(const Section_Sel_Record* s, double x, Section_Code_Record* code,
                        Section_Proof_Data_Record* data, char* name) {
  if (s == nullptr || code == nullptr || data == nullptr || name == nullptr) return 0;
  code->Grade_Id = s->Grade_Id;
  code->Interaction_Kind = 0;
  if (s->Type == SECTION_SEL_IMPORTED) {
    const int number = Get_QImport_Section_Number(s->Imported);
    if (number == 0) return 0;
    char marker[16];
    // Number 12 becomes "#Q000012", which stands in the name record in place of a profile name.
    snprintf(marker, sizeof marker, "#Q%06d", number);
    code->Shape_Code = SHAPE_CODE_IMPORTED;
    code->Profile_Number = 0;
    Fill_Name_Record(name, ' ', marker);
    return 1;
  }
  if (!s->Parametrised) {
    code->Shape_Code = SHAPE_CODE_NAMED;
    // The stored number is passed on without a new table lookup, so Update_Section_Sel should have
    // run after a change of name or table.
    code->Profile_Number = s->Profile_Number;
    Fill_Name_Record(name, s->Mirrored ? '-' : ' ', s->Name);
    return 1;
  }
  // Keeps the index within the 13 entries of SHAPE_CODES.
  if (s->Type < 0 || s->Type > 12) return 0;
  double r[DIMS];
  Dims_At(s, x, r);
  code->Shape_Code = SHAPE_CODES[s->Type];
  code->Profile_Number = 0;
  Fill_Shape_Numbers(s->Type, r, data->Shape_Numbers);
  Fill_Name_Record(name, s->Mirrored ? '-' : ' ', s->Name);
  return 1;
}

int Build_Section_Model_From_Code(const double* transformation, const Section_Code_Record* code,
                                  const Section_Proof_Data_Record* numbers, const char* name, int mode) {
  if (code == nullptr || numbers == nullptr || name == nullptr) return 0;
  // An imported section is read from the section input file of the import.
  FILE* file = code->Shape_Code == SHAPE_CODE_IMPORTED ? Open_QImport_EIN_File("r") : nullptr;
  int built = Build_Proof_Section_Model(transformation, code, name, numbers->Shape_Numbers, mode, file, nullptr);
  if (file) std::fclose(file);
  // The builder reports 0 for success; here, as elsewhere in this file, success is 1.
  return built == 0;
}

int Reload_Imported_Sections(int number) {
  // The conversion file is read first, because the section input file that the builder later reads
  // is written from the entries it brings in.
  Read_QImport_Conversion_File(number);
  Write_QImport_EIN_File();
  return 1;
}

int Store_Imported_Sections(int number) {
  // Done before writing, so that entries without a reference get into neither file. Records still
  // in use must therefore hold their reference.
  Free_Unused_QImport_Sections();
  Write_QImport_Conversion_File(number);
  Write_QImport_EIN_File();
  return 1;
}

// The program works on a copy; the record then refers to the result, or to an equal entry that
// already exists, and the entries nobody refers to any more are dropped.
int Edit_Imported_Section(Section_Sel_Record* s) {
  if (s == nullptr || !Is_Imported(s) || s->Imported == nullptr) return 0;
  QImport_Section_Record* copy = Copy_QImport_Section(s->Imported);
  QImport_Section_Record* result = Run_QImport_Program(3, copy);
  // Without a usable result the record keeps its present section, and the function still returns
  // 1.
  if (result != nullptr && result->Kind != 0) {
    Add_QImport_Section_Ref(s->Imported, -1);
    s->Imported = Find_QImport_Section_Twin(Add_QImport_Section_Ref(result, 1));
  }
  // Must follow the change of reference above: the new entry is counted as used by then, while the
  // old one can go if no other record refers to it.
  Free_Unused_QImport_Sections();
  Write_QImport_EIN_File();
  return 1;
}

int Build_Section_Model_At(const Section_Sel_Record* s, double x, const double* transformation, int mode) {
  Section_Code_Record code{};
  // Zeroed because each shape sets only its own numbers; type 10 fills two of the eight and the
  // rest must be 0, not leftovers.
  Section_Proof_Data_Record numbers{};
  char name[SECTION_NAME_SIZE + 1];
  if (!Get_Section_Code_At(s, x, &code, &numbers, name)) return 0;
  return Build_Section_Model_From_Code(transformation, &code, &numbers, name, mode);
}
