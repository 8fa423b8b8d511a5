// Change of the shape type of a section selection record, keeping the size of the shape as far as
// possible: a parametrised record goes through the uniform dimension set, a named rolled profile
// moves to a series of names that fits the new type, a tube comes from the tube table.
//
// The thirteen built-in series lists of rolled-profile names are known to this program only by
// their lengths, their first names and position 32 of the I-series (IPE300, the default record).
// A change that lands on any other position of a list is refused and leaves the record as it was,
// rather than pick a profile of a different size.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "material/profil_table.h"
#include "material/section_sel.h"

namespace {

constexpr int DIMS = 10;
constexpr int TYPE_CHS = 6;
constexpr int LAST_TYPE = 12;
constexpr int NAME_CHARS = 35;

struct Series_List {
  int Count;
  const char* First;
};

// Series 1 to 13.
const Series_List Series_Lists[SECTION_SEL_SERIES_COUNT] = {
    {43, "1/2I300"}, {22, "C150X51X12.2"}, {19, "DIL100"},        {193, "HD210X210X100"}, {114, "I100"},
    {109, "L20X3"},  {3, "M100X100X19.3"}, {390, "MSH40X40X2.6"}, {6, "S100X70X11.5"},    {19, "T20"},
    {24, "U30"},     {175, "W130X130X23.8"}, {9, "Z30"}};

struct Series_Name {
  int Series, Pos;
  const char* Name;
};
const Series_Name Further_Names[] = {{5, 32, "IPE300"}};

// The series a named profile takes for a rolled type 0 to 5 (type 6, tubes, and the types that
// become parametrised have none).
int Series_For_Type(int type, int series) {
  switch (type) {
    case 0:  // I-sections: every I or H series stays
      for (int keep : {3, 4, 5, 7, 9, 12})
        if (series == keep) return series;
      return 5;
    case 1: return 8;                          // rectangular hollow sections
    case 2: return series == 11 ? 11 : 2;      // channels
    case 3: return series == 1 ? 1 : 10;       // T-sections, halved I-sections among them
    case 4: return 6;                          // angles
    case 5: return 13;                         // Z-sections
    default: return 0;
  }
}

// The tube of the given size index, counting the sizes of the tube table in order (diameter by
// diameter, each with its range of wall thicknesses); an index beyond the table takes its last size.
void Tube_Of_Index(int index, int* d, int* t) {
  if (index < 0) index = 0;
  for (int i = 0; i < TUBE_DIAMETER_COUNT; ++i) {
    int n = Tube_Size_Table[i].Last - Tube_Size_Table[i].First + 1;
    if (index < n) {
      *d = i, *t = Tube_Size_Table[i].First + index;
      return;
    }
    index -= n;
  }
  *d = TUBE_DIAMETER_COUNT - 1, *t = Tube_Size_Table[*d].Last;
}

// The record turns into a parametrised shape of the type, with the dimensions of the uniform set.
void Store_Parametrised(Section_Sel_Record* s, int type, const double* start, const double* end) {
  Release_Section_Sel(s);
  s->Type = type;
  s->Parametrised = 1;
  Set_Section_Sel_Dims(s, start, end);
  if (!s->Tapered || type == TYPE_CHS) std::memcpy(s->Dims_2, s->Dims_1, sizeof s->Dims_1);
}

}  // namespace

int Get_Section_Sel_Series_Length(int series) {
  return series >= 1 && series <= SECTION_SEL_SERIES_COUNT ? Series_Lists[series - 1].Count : 0;
}

const char* Get_Section_Sel_Series_Name(int series, int pos) {
  if (pos < 1 || pos > Get_Section_Sel_Series_Length(series)) return nullptr;
  if (pos == 1) return Series_Lists[series - 1].First;
  for (const Series_Name& n : Further_Names)
    if (n.Series == series && n.Pos == pos) return n.Name;
  return nullptr;
}

int Change_Section_Sel_Type(int type, Section_Sel_Record* s) {
  if (s == nullptr || type < 0 || type > LAST_TYPE) return 0;
  double start[DIMS], end[DIMS];
  Get_Section_Sel_Dims(s, start, end);
  const bool imported = s->Type == SECTION_SEL_IMPORTED;
  if ((s->Parametrised && !imported) || type > TYPE_CHS) {
    Store_Parametrised(s, type, start, end);
    return 1;
  }
  char name[NAME_CHARS + 1];
  int series = s->Series, pos = s->Series_Pos;
  if (type == TYPE_CHS) {
    int d, t;
    Tube_Of_Index(s->Tube_Index, &d, &t);
    char tube[64];
    Get_Tube_Profile_Name(d, t, tube);
    if (std::sscanf(tube, "%35s", name) != 1 || name[0] != 'R') return 0;  // not in the profile table
  } else {
    series = Series_For_Type(type, s->Series);
    int length = Get_Section_Sel_Series_Length(series);
    if (pos > length) pos = length;
    if (pos < 1) pos = 1;
    const char* listed = Get_Section_Sel_Series_Name(series, pos);
    if (listed == nullptr) return 0;
    std::snprintf(name, sizeof name, "%s", listed);
  }
  Release_Section_Sel(s);
  s->Type = type;
  s->Parametrised = 0;
  s->Series = series;
  s->Series_Pos = pos;
  std::memcpy(s->Name, name, sizeof name);
  Normalise_Section_Sel(s);
  return 1;
}
