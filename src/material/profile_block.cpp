// Profile input block. Kind 1 shows the profile-manager picture and button and the name, whose
// profile is looked up on every build and must be of an accepted type; kind 0 shows the class
// choice, the dimension rows of the shape and its rolled or welded execution. Every item takes
// the next slot of the activity ring, so a block built again shows the state of its record.
#include "material/profile_block.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "base/datafile.h"
#include "text/value_range.h"
#include "graphics/screen_draw.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "material/profil_table.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profman.h"
#include "material/profman_start.h"
#include "material/steel_grade_rows.h"
#include "base/text_time.h"
#include "widgets/view_area.h"

namespace {

constexpr int CLASS_ENTRY_SIZE = 13;     // 12 characters and the terminator
constexpr int CLASS_CHOICE_COUNT = 16;   // types 0 .. 15 are offered
constexpr int PICTURE_HEIGHT = 48;

struct Block_Instance {
  Profile_Library_Handle handle;
  int button;
  char class_texts[PROFILE_SHAPE_COUNT][CLASS_ENTRY_SIZE];
  View_Choice_Entry classes[PROFILE_SHAPE_COUNT];
  // The library profile's name while the block shows the profile parametrised: a look at the
  // parametrised form and back gives the named profile back, not an empty name.
  char kept_name[PROFILE_NAME_WIDTH];
  // A name the tables do not hold, told once while no profile of the block is in use.
  char refused_name[PROFILE_NAME_WIDTH];
  // The name the block showed at its last build (trimmed; none before its first), and whether the
  // engineer has taken an edit of the name field since: a block that keeps a named profile's sizes
  // takes the tables' record of a name only when it is named so.
  bool shown;
  char shown_name[PROFILE_NAME_WIDTH];
  bool name_typed;
  // The kind (named, parametrised) and execution (rolled, welded) the block showed at its last build,
  // and whether the engineer clicked one of their radio buttons since: a choice that changes them is
  // the engineer's edit, and only such a choice clears what the new choice has no use for.
  int shown_kind, shown_rolled;
  bool radio_clicked;
  // Whether the engineer picked an entry of the profile class choice since the last build, and the
  // class the block showed at its last build: a class picked that the block does not take (a grey
  // entry) is told and changes nothing, the class shown before the pick stays; a class the record
  // came with is shown as it is and kept (the owner's check refuses it in its own words).
  bool class_picked;
  int shown_class;
};

// What the engineer changed with the block's radio buttons since its last build.
struct Radio_Choice {
  bool kind, rolled;
};

Block_Instance Instances[PROFILE_BLOCK_INSTANCES];

// Change callbacks of each instance that note an edit in one of its flags: the name field's (an
// edit of it was taken, Enter or a click elsewhere, not Esc, of the name shown or of another one)
// and the kind and execution radio buttons' (clicked).
template <bool Block_Instance::*Flag, int I> void Note_Edit(int, double*) { Instances[I].*Flag = true; }
template <bool Block_Instance::*Flag, int... I>
constexpr std::array<View_Change_Fct, sizeof...(I)> Make_Edit_Callbacks(std::integer_sequence<int, I...>)
{
  return {Note_Edit<Flag, I>...};
}
constexpr auto Name_Typed_Callbacks =
    Make_Edit_Callbacks<&Block_Instance::name_typed>(std::make_integer_sequence<int, PROFILE_BLOCK_INSTANCES>());
constexpr auto Radio_Clicked_Callbacks =
    Make_Edit_Callbacks<&Block_Instance::radio_clicked>(std::make_integer_sequence<int, PROFILE_BLOCK_INSTANCES>());
constexpr auto Class_Picked_Callbacks =
    Make_Edit_Callbacks<&Block_Instance::class_picked>(std::make_integer_sequence<int, PROFILE_BLOCK_INSTANCES>());
bool Library_Set_Up = false;
int Manager_Available = 0;
int Message_Shown = 0;
int Name_Slot = 0;    // the fixed slot of the name field while the profile manager is available
const Value_Range Any_Size = {0.0, HUGE_VAL, 0, "mm"};
Profile_Block_Ranges Ranges = {&Any_Size, &Any_Size, &Any_Size, &Any_Size, nullptr};

int Rgb(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

int Count_Types(const int* types)
{
  int n = 0;
  while (types != nullptr && n < PROFILE_BLOCK_MAX_TYPES && types[n] >= 0) ++n;
  return n;
}

bool Accepts(const int* types, int count, int type)
{
  for (int i = 0; i < count; ++i)
    if (types[i] == 0 || types[i] == type) return true;
  return false;
}

// The group colour of a shape code: bars, box girder and trapezoid; angle and C; T, U and half I;
// hollow sections and Z; the I-group.
int Group_Colour(int type)
{
  if (Is_I_Profile_Type(type)) return Rgb(0, 128, 0);
  switch (type) {
    case 1: case 2: case 16: case 17: return Rgb(128, 64, 0);
    case 3: case 6: return Rgb(0, 0, 255);
    case 11: case 12: case 15: return Rgb(128, 0, 128);
    case 8: case 9: case 14: return Rgb(0, 128, 128);
    default: return Rgb(0, 0, 0);
  }
}

void Fill_Class_List(Block_Instance* b, const int* types, int count, bool editable)
{
  const int inactive = Rgb(192, 192, 192);
  for (int t = 0; t < PROFILE_SHAPE_COUNT; ++t) {
    std::snprintf(b->class_texts[t], CLASS_ENTRY_SIZE, "%-12s", Trim_Text_Static(Get_Profile_Type_Name(t)));
    b->classes[t].text = b->class_texts[t];
    b->classes[t].colour = editable && Accepts(types, count, t) ? Group_Colour(t) : inactive;
  }
}

// The word of a type in the type message, "" for codes the message does not name.
const char* Type_Word(int type, bool from_library)
{
  switch (type) {
    case 4: return " 'I' ";
    case 5: return " 'H' ";
    case 7: return " 'D' ";
    case 10: return " 'S' ";
    case 13: return " 'W' ";
    case 3: return " 'L' ";
    case 12: return " 'U' ";
    case 6: return " 'C' ";
    case 11: return " 'T' ";
    case 15: return " 'I/2' ";
    case 9: return " 'Kreisrohr' ";
    case 8: return " 'Rechteckrohr' ";
    case 14: return " 'Z' ";
    case 1: return from_library ? "" : " 'Flachstahl' ";
    case 2: return from_library ? "" : " 'Rundstahl' ";
    case 16: return from_library ? "" : " 'Hohlkasten' ";
    case 17: return from_library ? "" : " 'Trapezprofil' ";
    default: return "";
  }
}

// The look of the block's items: slot value, text colours and the layout columns.
struct Block_Style {
  int area, x, row, radio_row, slot_value, text, unit;
  View_Change_Fct on_choice;  // the kind and execution radio buttons' callback
};

int* Slot(const Block_Style& s) { return Take_Item_Active_Slot(s.slot_value); }

void Text(const Block_Style& s, int dx, int y, const char* text, int font = ZEB_FONT_NORMAL)
{
  Add_Text_to_View_Area(s.area, s.x + dx, y, text, font, s.text, 0);
}

void Radio(const Block_Style& s, int dx, int y, const char* label, int value, int* shared)
{
  Add_Radio_Button_to_View_Area(s.area, s.x + dx, y, label, ZEB_FONT_NORMAL, s.text, value, shared, Slot(s));
}

// A radio button of the profile's kind or execution: a click on it is noted as the engineer's choice.
void Choice_Radio(const Block_Style& s, int dx, int y, const char* label, int value, int* shared)
{
  Radio(s, dx, y, label, value, shared);
  Set_View_Item_Callback(s.area, s.on_choice);
}

// Throats belong to welded sections: a section the engineer makes a rolled one (chooses "gewalztes
// Profil", or names a profile of the tables) is saved without the throats it had while welded, as
// it is computed and listed without them.
void Clear_Throats(Profile_Record* p)
{
  p->A_O = p->A_U = 0.0;
  p->Full_Pen_O = p->Full_Pen_U = 0;
}

// The symbol at x + 165 with its index just right of it, two points lower.
void Symbol(const Block_Style& s, int y, const char* symbol, const char* index)
{
  Text(s, 165, y, symbol);
  if (index != nullptr && *index != '\0')
    Text(s, 165 + Get_Text_Pixel_Width_In_Font(symbol, ZEB_FONT_NORMAL), y + 2, index, ZEB_FONT_SMALL);
}

// The range of a dimension by its symbol: t a thickness, r a radius, a a weld throat, any other
// (h, b, l) a length.
const Value_Range* Range_Of(const char* symbol)
{
  switch (symbol != nullptr ? symbol[0] : '\0') {
    case 't': return Ranges.thickness;
    case 'r': return Ranges.radius;
    case 'a': return Ranges.throat;
    default: return Ranges.length;
  }
}

void Number_Field(const Block_Style& s, int y, double* value, const char* symbol)
{
  Add_Float_Edit_to_View_Area(s.area, s.x + 200, y, value, "%6.1f", ZEB_FONT_NORMAL, s.text, Slot(s));
  Set_View_Item_Range(s.area, Range_Of(symbol));
  Set_View_Item_Check(s.area, Ranges.section);
  Add_Text_to_View_Area(s.area, s.x + 265, y, "mm", ZEB_FONT_NORMAL, s.unit, 0);
}

void Dimension_Row(const Block_Style& s, int* y, const char* label, const char* symbol, const char* index,
                   double* value)
{
  Text(s, 0, *y, label);
  Symbol(s, *y, symbol, index);
  Number_Field(s, *y, value, symbol);
  *y += s.row;
}

struct Dimension_Row_Record {
  const char *label, *symbol, *index;
  double* value;
};

void Dimension_Rows(const Block_Style& s, int* y, std::initializer_list<Dimension_Row_Record> rows)
{
  for (const Dimension_Row_Record& r : rows) Dimension_Row(s, y, r.label, r.symbol, r.index, r.value);
}

const char* Type_Heading(int type)
{
  switch (type) {
    case 3: return "L-Profil";
    case 6: return "C-Profil";
    case 12: return "U-Profil";
    case 14: return "Z-Profil";
    case 11: case 15: return "T-Profil";
    case 1: return "Flachstahl";
    case 2: return "Rundeisen";
    case 8: return "Rechteckhohlprofil";
    case 9: return "Rohrprofil";
    case 16: return "Hohlkasten";
    case 17: return "Trapezprofil";
    default: return Is_I_Profile_Type(type) ? "I-Profil" : "";
  }
}

void Finish_Radios(const Block_Style& s, int* y, Profile_Record* p)
{
  Radio(s, 40, *y, "kaltgefertigt", 0, &p->Hot_Finished);
  Radio(s, 160, *y, "warmgefertigt", 1, &p->Hot_Finished);
  *y += s.radio_row;
}

void Add_Dimension_Rows(const Block_Style& s, int* y, Profile_Record* p, bool unequal)
{
  const int t = p->Shape_Type;
  if (Is_I_Profile_Type(t)) {
    Dimension_Rows(s, y, {{"Profilhöhe", "h", "", &p->H}, {"Stegdicke", "t", "w", &p->T_W}});
    if (unequal)
      Dimension_Rows(s, y, {{"Flanschbreite oben", "b", "fo", &p->B_FO}, {"Flanschdicke oben", "t", "fo", &p->T_FO},
                            {"Flanschbreite unten", "b", "fu", &p->B_FU}, {"Flanschdicke unten", "t", "fu", &p->T_FU}});
    else
      Dimension_Rows(s, y, {{"Flanschbreite", "b", "f", &p->B_FO}, {"Flanschdicke", "t", "f", &p->T_FO}});
  } else if (t == 3) {
    Dimension_Rows(s, y, {{"Schenkellänge 1", "l", "1", &p->H},
                          {unequal ? "Schenkeldicke 1" : "Schenkeldicke", "t", unequal ? "1" : "", &p->T_W},
                          {"Schenkellänge 2", "l", "2", &p->B_FO}});
    if (unequal) Dimension_Rows(s, y, {{"Schenkeldicke 2", "t", "2", &p->T_FO}});
  } else if (t == 6 || t == 12) {
    Dimension_Rows(s, y, {{"Steghöhe", "h", "", &p->H}});
    if (unequal) Dimension_Rows(s, y, {{"Stegdicke", "t", "w", &p->T_W}});
    Dimension_Rows(s, y, {{"Schenkellängen", "l", "", &p->B_FO},
                          {unequal ? "Schenkeldicken" : "Blechdicke", "t", unequal ? "f" : "", &p->T_FO}});
  } else if (t == 14) {
    Dimension_Rows(s, y, {{"Steghöhe", "h", "", &p->H}, {"Stegdicke", "t", "w", &p->T_W},
                          {"Flanschbreite", "b", "", &p->B_FO}, {"Flanschdicken", "t", "f", &p->T_FO}});
  } else if (t == 11 || t == 15) {
    Dimension_Rows(s, y, {{"Profilhöhe", "h", "", &p->H}, {"Stegdicke", "t", "w", &p->T_W},
                          {"Flanschbreite", "b", "f", &p->B_FO}, {"Flanschdicke", "t", "f", &p->T_FO}});
  } else if (t == 1) {
    Dimension_Rows(s, y, {{"Höhe", "h", "", &p->H}, {"Dicke", "t", "", &p->T_W}});
  } else if (t == 2) {
    Dimension_Rows(s, y, {{"Durchmesser", "d", "", &p->H}});
  } else if (t == 8) {
    Dimension_Rows(s, y, {{"Profilhöhe", "h", "", &p->H}, {"Profilbreite", "b", "", &p->B_FO}});
    if (unequal)
      Dimension_Rows(s, y, {{"Flanschdicke", "t", "f", &p->T_FO}, {"Stegdicke", "t", "w", &p->T_W}});
    else
      Dimension_Rows(s, y, {{"Blechdicke", "t", "", &p->T_FO}});
    Finish_Radios(s, y, p);
  } else if (t == 9) {
    Dimension_Rows(s, y, {{"Durchmesser", "d", "", &p->H}, {"Wanddicke", "t", "", &p->T_W}});
    Finish_Radios(s, y, p);
  } else if (t == 16) {
    Dimension_Rows(s, y, {{"Profilhöhe", "h", "", &p->H}, {"Stegdicke", "t", "w", &p->T_W},
                          {"Flanschbreite oben", "b", "fo", &p->B_FO}, {"Überstand oben", "b", "üo", &p->B_UO},
                          {"Flanschdicke oben", "t", "fo", &p->T_FO}, {"Flanschbreite unten", "b", "fu", &p->B_FU},
                          {"Überstand unten", "b", "üu", &p->B_UU}, {"Flanschdicke unten", "t", "fu", &p->T_FU}});
  } else if (t == 17) {
    Dimension_Rows(s, y, {{"Profilhöhe", "h", "", &p->H}});
    if (unequal) Dimension_Rows(s, y, {{"Stegdicke", "t", "w", &p->T_W}});
    Dimension_Rows(s, y, {{"Flanschbreite", "b", "f", &p->B_FO}, {"Fußbreite", "b", "", &p->B_FU},
                          {unequal ? "Flanschdicke" : "Blechdicke", "t", unequal ? "f" : "", &p->T_FO}});
  }
}

// Where a text after a radio button's label starts: at dx, or behind the label where the
// screen font draws the label wider than the layout allows for.
int After_Label(int radio_dx, const char* label, int dx)
{
  return std::max(dx, radio_dx + Get_Text_Pixel_Width_In_Font(label, ZEB_FONT_NORMAL));
}

// One weld pair: "Kehlnaht" with its throat while chosen, "Stumpfnaht" with its note while chosen.
void Weld_Pair(const Block_Style& s, int* y, int* full_pen, double* a, const char* index, const char* note)
{
  Radio(s, 60, *y, "Kehlnaht", 0, full_pen);
  if (*full_pen == 0) {
    Text(s, After_Label(60, "Kehlnaht", 111), *y, ": Dicke");
    Symbol(s, *y, "a", index);
    Number_Field(s, *y, a, "a");
  }
  *y += s.radio_row;
  Radio(s, 60, *y, "Stumpfnaht", 2, full_pen);
  if (*full_pen == 2) Text(s, After_Label(60, "Stumpfnaht", 126), *y, note);
  *y += s.radio_row;
}

// keep_sizes: the record keeps its values as given; its owner makes the lower flange's throat follow
// an edit of the upper one (a position's column).
void Add_Execution_Rows(const Block_Style& s, int* y, Profile_Record* p, bool unequal, bool keep_sizes,
                        const Radio_Choice& chosen)
{
  const int t = p->Shape_Type;
  const bool has_radios = t != 1 && t != 2 && t != 9 && t != 16 && t != 17;
  if (chosen.rolled && p->Rolled == 1) Clear_Throats(p);
  if (has_radios) {
    Choice_Radio(s, 40, *y, "gewalztes Profil", 1, &p->Rolled);
    *y += s.radio_row;
    if (p->Rolled == 1) {
      Dimension_Row(s, y, "Ausrundungsradius", "r", "", &p->R);
      // A shape with one radius has no field of the second; the check computes it without one.
      const bool second = t == 3 || t == 6 || t == 8 || t == 11 || t == 12 || t == 14;
      if (second) Dimension_Row(s, y, "Ausrundungsradius", "r", "2", &p->R2);
    }
    Choice_Radio(s, 40, *y, "geschweißtes Profil", 0, &p->Rolled);
    *y += s.radio_row;
  }
  if (p->Rolled != 0 || t == 3 || t == 6 || t == 8 || t == 12 || t == 14) return;
  const bool i_group = Is_I_Profile_Type(t);
  if (i_group || t == 11 || t == 15) {
    const bool two = i_group && unequal;
    Weld_Pair(s, y, &p->Full_Pen_O, &p->A_O, two ? "o" : "", two ? " (oben durchgeschweißt)" : " (durchgeschweißt)");
    if (two) Weld_Pair(s, y, &p->Full_Pen_U, &p->A_U, "u", " (unten durchgeschweißt)");
    if (i_group && !unequal && !keep_sizes) {
      p->A_U = p->A_O;
      p->Full_Pen_U = p->Full_Pen_O;
    }
  } else if (t == 0) {
    Dimension_Row(s, y, "Schweißnahtdicke", "a", "", &p->A_O);
  }
}

void Add_Parametrised(const Block_Style& s, int* y, Profile_Record* p, Block_Instance* b, const int* types,
                      int count, bool unequal, const char* heading, bool keep_sizes, const Radio_Choice& chosen)
{
  if (count > 1 || (count == 1 && types[0] == 0)) {
    Text(s, 0, *y, "Profilklasse");
    Add_Text_Choice_to_View_Area(s.area, s.x + 165, *y, b->classes, ZEB_FONT_NORMAL, 10, CLASS_CHOICE_COUNT,
                                 &p->Shape_Type, Slot(s));
    Set_View_Item_Callback(s.area, Class_Picked_Callbacks[static_cast<size_t>(b - Instances)]);
    *y += s.row;
    const bool picked = b->class_picked;
    b->class_picked = false;
    if (types[0] != 0 && !Accepts(types, count, p->Shape_Type) && (!keep_sizes || picked)) {
      Message_Shown = 0;
      Show_Profile_Type_Message(count, types, 0, heading);
      // The message asks the engineer to choose: a grey entry picked leaves the class as it stood,
      // it chooses none in his place. A class that came with the record is set to the first taken.
      p->Shape_Type = picked && b->shown ? b->shown_class : types[0];
    }
  } else if (count == 1) {
    p->Shape_Type = types[0];
  }
  // A profile the engineer makes parametrised has no name any more (the list would name a profile
  // whose sizes it no longer has); a look back at the named form gives the name back. A parametrised
  // profile as it came keeps its name, as the file holds it and the list prints it.
  if (chosen.kind) {
    if (Trim_Text_Static(p->Name)[0] != '\0') std::snprintf(b->kept_name, sizeof b->kept_name, "%s", p->Name);
    p->Name[0] = '\0';
    Pad_String_To_Width(p->Name, PROFILE_NAME_WIDTH);
  }
  if (count == 1 && types[0] != 0) {
    Add_Filled_Rect_to_View_Area(s.area, s.x, *y - 13, s.x + 175, *y + 5, Rgb(214, 226, 240));
    Text(s, 25, *y, Type_Heading(types[0]));
    *y += s.row;
  }
  Add_Dimension_Rows(s, y, p, unequal);
  Add_Execution_Rows(s, y, p, unequal, keep_sizes, chosen);
}

// The profile of the instance's name must be of an accepted type: the family's own shape code
// when it is accepted, else the first accepted type that fits the family.
bool Take_Library_Type(Block_Instance* b, Profile_Record* p, const int* types, int count)
{
  int own = 0;
  if (Set_Profile_Type_From_Family(&b->handle, &own) && Accepts(types, count, own)) {
    p->Shape_Type = own;
    Read_Profile_From_Library(&b->handle, p);
    return true;
  }
  for (int i = 0; i < count; ++i) {
    int type = types[i];
    if (Set_Profile_Type_From_Family(&b->handle, &type)) {
      p->Shape_Type = type;
      Read_Profile_From_Library(&b->handle, p);
      return true;
    }
  }
  return false;
}

// The profile manager started for a name: true when it answered with one (its record is then to be
// taken); a manager that could not start, or ended without a choice, changes nothing.
bool Run_Manager(Block_Instance* b, const int* types)
{
  Message_Shown = 0;
  if (Manager_Available) {
    Set_Profile_Manager_Default(Trim_Text_Static(b->handle.Name));
    char filter[16];
    Build_Profile_Manager_Filter(types, filter, sizeof filter);
    Set_Profile_Manager_Filter(filter);
  }
  const char* chosen = Start_Profile_Manager(1);
  if (chosen != nullptr) {
    Find_Profile_By_Name(&b->handle, chosen);
    // The profile named so takes an HE name in the tables' spelling (HEB200 as HE200B), as a name
    // typed into the field does.
    std::snprintf(b->handle.Name, sizeof b->handle.Name, "%s", chosen);
    Normalize_HE_Profile_Name(b->handle.Name);
    Pad_String_To_Width(b->handle.Name, PROFILE_NAME_WIDTH);
  }
  b->button = 0;
  return chosen != nullptr;
}

// A name the tables do not hold: the engineer is told so, with the names near it, and the
// profile in use (in_use, may be empty) stays. A name whose record the look-up refused, or a table
// it could not read, is told with the file and what is wrong with it instead.
void Show_Unknown_Name_Message(const char* typed, const char* in_use)
{
  const std::string refusal = Get_Profile_Refusal();
  Init_Message();
  Set_Message_Title("Eingabefehler");
  if (!refusal.empty()) {
    Fill_Message((std::string("Das Profil „") + Trim_Text_Static(typed) + "“ kann nicht verwendet werden:").c_str());
    Fill_Message(refusal.c_str());
  } else {
    const std::string near = Find_Near_Profile_Names(typed, 3);
    Fill_Message((std::string("Das Profil „") + Trim_Text_Static(typed) + "“ steht nicht in der Profiltabelle.").c_str());
    Fill_Message(near.empty() ? "Ähnliche Namen stehen dort nicht (Schreibweise z. B. HE300B, HEB300, HE 300 B, IPE300)."
                              : ("Ähnliche Namen: " + near).c_str());
  }
  if (*in_use) Fill_Message((std::string("Das bisherige Profil ") + in_use + " bleibt erhalten.").c_str());
  Draw_Message();
}

void Set_Name(Profile_Record* p, const char* name)
{
  std::snprintf(p->Name, sizeof p->Name, "%s", name);
  Pad_String_To_Width(p->Name, PROFILE_NAME_WIDTH);
}

// The tables' spelling of the record's name into spelled (PROFILE_NAME_WIDTH bytes): true when they
// hold it. A name they do not hold, while no profile of the block is in use (the name came so with
// the record), is told once while it stays.
bool Find_Spelling_Or_Tell_Once(Block_Instance* b, const Profile_Record* p, char* spelled)
{
  if (Find_Profile_Name_Spelling(p->Name, spelled, PROFILE_NAME_WIDTH)) {
    b->refused_name[0] = '\0';
    return true;
  }
  if (Trim_Text_Static(b->handle.Name)[0] == '\0' && std::strcmp(b->refused_name, p->Name) != 0) {
    Show_Unknown_Name_Message(p->Name, "");
    std::snprintf(b->refused_name, sizeof b->refused_name, "%s", p->Name);
  }
  return false;
}

// The typed name in the tables' spelling ("HE 500 B" and "heb500" become HE500B): true, and its
// record is to be taken. A name they do not hold is refused: told, the name of the profile in use
// coming back into the field with the sizes it has; false then.
bool Take_Typed_Name(Block_Instance* b, Profile_Record* p)
{
  char spelled[PROFILE_NAME_WIDTH];
  if (Find_Spelling_Or_Tell_Once(b, p, spelled)) {
    Set_Name(p, spelled);
    return true;
  }
  char in_use[PROFILE_NAME_WIDTH];
  std::snprintf(in_use, sizeof in_use, "%s", Trim_Text_Static(b->handle.Name));
  if (*in_use) {
    Show_Unknown_Name_Message(p->Name, in_use);
    Set_Name(p, in_use);
  }
  return false;
}

// The name a record comes with to a block that keeps its sizes, or the name it showed last: the
// block knows the tables' profile of it (the profile in use where a name typed later is refused),
// and the record keeps its name and sizes.
void Know_Name_In_Use(Block_Instance* b, const Profile_Record* p)
{
  char spelled[PROFILE_NAME_WIDTH];
  if (Find_Spelling_Or_Tell_Once(b, p, spelled)) Find_Profile_By_Name(&b->handle, spelled);
}

// Whether the engineer named the profile: typed its name (also the one shown), or left another name
// in the field than the block showed at its last build (a name back from a look at the parametrised
// form among them). A name the record comes with to a block that has not shown one is not.
bool Is_Name_Chosen(const Block_Instance* b, const Profile_Record* p)
{
  return b->name_typed || (b->shown && std::strcmp(b->shown_name, Trim_Text_Static(p->Name)) != 0);
}

void Add_By_Name(const Block_Style& s, int* y, Profile_Record* p, Block_Instance* b, const int* types, int count,
                 int name_width, int layout, const char* heading, int radio_top, bool keep_sizes,
                 const Radio_Choice& chosen)
{
  const char* single = count != 1 ? "" : types[0] == 3 ? "L-Profil" : types[0] == 4 ? "I-Profil"
                     : types[0] == 8 ? "Rechteckrohr" : types[0] == 9 ? "Kreisrohr" : types[0] == 11 ? "T-Profil" : "";
  if (*single != '\0') {
    Text(s, 0, *y, single);
    *y += s.row;
  }
  const int top = layout == 1 ? radio_top : *y;
  const int px = layout == 1 ? s.x + 230 : s.x;
  Add_Bitmap_to_View_Area(s.area, "bmp_t\\Prof_ManagerS.bmp", px + 20, top, px + 75, top + PICTURE_HEIGHT - 1, -1);
  Add_Picture_Button_to_View_Area(s.area, px + 80, top + 12, 50, 24, "bmp_t\\but_options.bmp", 0, -1, 18,
                                  "Ririvizerezev aufrufen", 1, &b->button, Slot(s));
  if (Trim_Text_Static(p->Name)[0] == '\0' && b->kept_name[0] != '\0')
    std::snprintf(p->Name, sizeof p->Name, "%s", b->kept_name);
  b->kept_name[0] = '\0';
  const Profile_Record given = *p;
  const bool by_button = b->button != 0;
  bool by_name = false;
  // "Profil aus …" chosen names the profile shown: the tables' record of it is taken.
  if (!by_button && Trim_Text_Static(p->Name)[0] != '\0') {
    if (!keep_sizes || chosen.kind || Is_Name_Chosen(b, p)) by_name = Take_Typed_Name(b, p);
    else Know_Name_In_Use(b, p);
  }
  b->name_typed = false;
  const bool answered = by_button && Run_Manager(b, types);
  if (by_name) Find_Profile_By_Name(&b->handle, p->Name);
  const bool looked_up = answered || by_name;
  if (looked_up && Take_Library_Type(b, p, types, count)) {
    // The block is built anew after every event: sizes the profile had that are the table's within
    // the tolerance a refresh run accepts stay, so that the record computes and saves its file's.
    Keep_Sizes_Within_Table(&given, p);
    Clear_Throats(p);
  } else if (looked_up) {
    if (!Message_Shown) Show_Profile_Type_Message(count, types, p->Kind, heading);
    b->handle.Name[0] = '\0';
    if (by_name) {
      Remove_All_Blanks(p->Name);
      Pad_String_To_Width(p->Name, PROFILE_NAME_WIDTH);
    }
  }
  const int name_y = std::max(top + s.row + PICTURE_HEIGHT, layout == 1 ? *y : 0);
  Text(s, 0, name_y, "Profilname");
  Name_Slot = s.slot_value;
  int* slot = Manager_Available ? &Name_Slot : Slot(s);
  Add_Text_Edit_to_View_Area(s.area, s.x + 80, name_y, p->Name, ZEB_FONT_NORMAL, s.text, slot);
  Set_View_Item_Edit_Width(s.area, name_width < 1 ? 1 : name_width > 39 ? 39 : name_width);
  if (keep_sizes) Set_View_Item_Callback(s.area, Name_Typed_Callbacks[static_cast<size_t>(b - Instances)]);
  *y = name_y + s.row;
}

// The section's values for whoever reads the record, computed on a copy: the check normalises what
// it computes with (a rolled I-section's second radius, a flange a shape does not have, the throats
// it raises), and the record keeps what the position holds and the engineer typed.
void Compute_Section_Values(Profile_Record* p)
{
  Profile_Record checked = *p;
  Check_Profile_As_Given(&checked, nullptr, 0, "");
  for (double Profile_Record::*value :
       {&Profile_Record::D_W, &Profile_Record::C_FO, &Profile_Record::C_FU, &Profile_Record::A_Vy, &Profile_Record::A_Vz,
        &Profile_Record::A, &Profile_Record::U, &Profile_Record::Y_S, &Profile_Record::Z_S, &Profile_Record::Y_M,
        &Profile_Record::Z_M, &Profile_Record::I_Y, &Profile_Record::I_Z, &Profile_Record::I_YZ, &Profile_Record::I_T,
        &Profile_Record::I_W, &Profile_Record::Alpha, &Profile_Record::W_Pl_Y, &Profile_Record::W_Pl_Z})
    p->*value = checked.*value;
  p->Double_Symmetric = checked.Double_Symmetric;
}

} // namespace

void Set_Profile_Block_Ranges(const Profile_Block_Ranges* ranges)
{
  const Profile_Block_Ranges any = {&Any_Size, &Any_Size, &Any_Size, &Any_Size, nullptr};
  Ranges = ranges != nullptr ? *ranges : any;
  for (const Value_Range** r : {&Ranges.length, &Ranges.thickness, &Ranges.radius, &Ranges.throat})
    if (*r == nullptr) *r = &Any_Size;
}

int Profile_Type_Message_Shown() { return Message_Shown; }
void Clear_Profile_Type_Message_Shown() { Message_Shown = 0; }

void Show_Profile_Type_Message(int count, const int* types, int from_library, const char* heading)
{
  static const int all[] = {4, 5, 7, 10, 13, 3, 12, 6, 11, 15, 9, 8, 14, 1, 2, 16, 17};
  std::string list;
  bool every = false;
  for (int i = 0; i < count; ++i) every = every || types[i] == 0;
  if (every)
    for (int t : all) list += Type_Word(t, from_library == 1);
  else
    for (int i = 0; i < count; ++i) list += Type_Word(types[i], from_library == 1);
  Init_Message();
  if (heading != nullptr && *heading != '\0') Fill_Message(heading);
  Fill_Message(from_library == 1 ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
                                 : "Gewählter Profiltyp kann nicht berechnet werden");
  Fill_Message("Bitte wählen Sie ein Profil des Typs");
  Fill_Message(list.c_str());
  Draw_Message();
  Message_Shown = 1;
}

void Build_Profile_Manager_Filter(const int* types, char* filter, int size)
{
  std::string letters;
  const int count = Count_Types(types);
  for (int i = 0; i < count; ++i) {
    if (types[i] == 0) {
      letters = "ZKULTDR";
      break;
    }
    const int t = types[i];
    const char c = Is_I_Profile_Type(t) ? 'D' : t == 3 ? 'L' : (t == 6 || t == 12) ? 'U' : t == 8 ? 'R'
                   : t == 9 ? 'K' : (t == 11 || t == 15) ? 'T' : t == 14 ? 'Z' : '\0';
    if (c != '\0' && letters.find(c) == std::string::npos && letters.size() < 11) letters += c;
  }
  std::snprintf(filter, static_cast<size_t>(size), "%s", letters.c_str());
}

int Add_Profile_Block_to_PS(Profile_Record* p, int area, int x, int* y, int row, int radio_row, int material_width,
                            int editable, const int* types, int flags, int instance, int unequal, int name_width,
                            int layout, const char* heading)
{
  if (!Library_Set_Up) {
    Library_Set_Up = true;
    for (Block_Instance& b : Instances) {
      Manager_Available = Init_Profile_Library(&b.handle);
      b.button = 0;
    }
  }
  p->Manager_Available = Manager_Available;
  Block_Instance* b = &Instances[instance < 0 ? 0 : instance >= PROFILE_BLOCK_INSTANCES ? PROFILE_BLOCK_INSTANCES - 1
                                                                                        : instance];
  const int count = Count_Types(types);
  Fill_Class_List(b, types, count, editable != 0);
  const int active_text = Rgb(0, 0, 0), inactive_text = Rgb(192, 192, 192);
  const Block_Style s = {area, x, row, radio_row, editable != 0 ? editable : Item_Active_Off,
                         editable != 0 ? active_text : inactive_text, Rgb(160, 160, 160),
                         Radio_Clicked_Callbacks[static_cast<size_t>(b - Instances)]};
  const Radio_Choice chosen = {b->shown && b->radio_clicked && p->Kind != b->shown_kind,
                               b->shown && b->radio_clicked && p->Rolled != b->shown_rolled};
  b->radio_clicked = false;
  const int radio_top = *y;
  Choice_Radio(s, 20, *y, "Profil aus Ririvizerezev", 1, &p->Kind);
  *y += radio_row;
  Choice_Radio(s, 20, *y, "parametrisiertes Stahlprofil", 0, &p->Kind);
  *y += radio_row;
  const bool keep_sizes = (flags & PROFILE_BLOCK_KEEP_SIZES) != 0;
  if (p->Kind == 1)
    Add_By_Name(s, y, p, b, types, count, name_width, layout, heading, radio_top, keep_sizes, chosen);
  else if (p->Kind == 0)
    Add_Parametrised(s, y, p, b, types, count, unequal != 0, heading, keep_sizes, chosen);
  b->shown = true;
  b->shown_kind = p->Kind;
  b->shown_rolled = p->Rolled;
  b->shown_class = p->Shape_Type;
  std::snprintf(b->shown_name, sizeof b->shown_name, "%s", Trim_Text_Static(p->Name));
  if (flags & PROFILE_BLOCK_MATERIAL) {
    if (p->Kind == 0) *y -= row - radio_row;
    Add_Steel_Grade_Rows_to_View_Area(&p->Material, area, x, y, row, radio_row, material_width, s.slot_value,
                                      active_text, (flags & 6) | 0x40);
  }
  // Its name stays as it came or was typed: the name the field shows at the next build is the one
  // it showed, until the engineer names the profile.
  Compute_Section_Values(p);
  return *y;
}
