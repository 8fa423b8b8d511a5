// Profile record: reset, copy, compare, symmetry, wall thicknesses, net area, flat bar from a
// plate, and the versioned text block in data files (version 10; older versions upgraded).
#include "material/profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/datafile.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "gui/zeb.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "material/profil_table.h"

namespace {

// Indexed directly by shape code, so the order must follow the codes. A new code needs its entry
// here, as an array slot without an initialiser would be a null pointer.
const char* const Type_Names[PROFILE_SHAPE_COUNT] = {
  "Default   ", "Flachstahl", "Rundstahl ", "L-Profil  ", "I-Profil  ", "H-Profil  ",
  "C-Profil  ", "DIL-Profil", "Rechteck  ", "Rohr      ", "S-Profil  ", "T-Profil  ",
  "U-Profil  ", "W-Profil  ", "Z-Profil  ", "½I-Profil ", "Hohlkasten", "Trapez    "};

int Message_Not_Available_Shown = 0;
int Message_Available_Shown = 0;

// Absolute tolerance, bounds included: 13.5000002 and 13.5 count as equal, 13.5 and 13.52 do not.
bool Near(double a, double b) { return std::fabs(a - b) <= 0.01; }

// Maps a shape code to the code that stands for its group: 5 gives 4, 6 gives 12, 8 gives 9, 15
// gives 11. Codes outside these groups stand for themselves.
int Type_Group(int type) {
  if (Is_I_Profile_Type(type)) return 4;
  if (type == 6 || type == 12) return 12;
  if (type == 8 || type == 9) return 9;
  if (type == 11 || type == 15) return 11;
  return type;
}

void Show_Once(int* shown, const char* text) {
  // While Refresh_Mode is set the flag stays clear, so the message can still appear on a later
  // read.
  if (*shown || Refresh_Mode) return;
  *shown = 1;
  PrintMessage(text);
}

// Before version 2 kind-1 records were stored with the old shape numbering: rebuild them
// from the profile tables by name, keeping only the name and the material.
void Rebuild_Old_Named_Profile(Profile_Record* p) {
  // Material and name are saved first, because the look-up below works on the record that holds
  // them.
  Material_Record material;
  Copy_Material(&p->Material, &material);
  char name[PROFILE_NAME_WIDTH];
  std::memcpy(name, p->Name, sizeof name);
  if (Set_Profile_By_Name(p, name) != 0) return;   // unknown family: reset material, not evaluated
  Copy_Material(&material, &p->Material);
  Check_Profile(p, nullptr, 0, nullptr);
}

}  // namespace

void Reset_Profile_Read_Messages() {
  Message_Not_Available_Shown = 0;
  Message_Available_Shown = 0;
}

const char* Get_Profile_Type_Name(int shape_type) {
  return shape_type >= 0 && shape_type < PROFILE_SHAPE_COUNT ? Type_Names[shape_type] : "";
}

// Clears the whole record, so it must run before any field is filled. The material and the name
// are set up after the memset, which would otherwise wipe them.
int Init_Profile(Profile_Record* p) {
  if (!p) return 0;
  std::memset(p, 0, sizeof *p);
  Init_Material(&p->Material);
  p->Manager_Available = Init_Profile_Library(nullptr);
  p->Name[0] = '\0';
  Pad_String_To_Width(p->Name, PROFILE_NAME_WIDTH);
  return 1;
}

// Resets dst before reading src, so the two must be different records. A null src leaves dst as an
// initialised empty profile and still returns 1.
int Copy_Profile(const Profile_Record* src, Profile_Record* dst) {
  if (!dst) return 0;
  Init_Profile(dst);
  if (!src) return 1;
  int available = dst->Manager_Available;
  // The raw copy below also overwrites the material. The initialised one is kept aside and put
  // back, so that Copy_Material works on a properly set up target.
  Material_Record material = dst->Material;
  std::memcpy(dst, src, sizeof *dst);
  dst->Material = material;
  // Availability describes the running program, not the source record, so the value found by
  // Init_Profile is kept.
  dst->Manager_Available = available;
  Copy_Material(&src->Material, &dst->Material);
  return 1;
}

// Compares the input, not the computed section values. For kind 2 only the material counts besides
// the kind. Names are compared with strcmp, so a blank-padded name differs from the same name
// without padding.
int Is_Profile_Equal(const Profile_Record* a, const Profile_Record* b) {
  if (!a || !b || a->Kind != b->Kind) return 0;
  if (a->Kind == 0 || a->Kind == 1) {
    if (a->Shape_Type != b->Shape_Type || std::strcmp(a->Name, b->Name) != 0) return 0;
    if (!Near(a->H, b->H) || !Near(a->T_W, b->T_W) || !Near(a->B_FO, b->B_FO) || !Near(a->B_UO, b->B_UO) ||
        !Near(a->T_FO, b->T_FO) || !Near(a->B_FU, b->B_FU) || !Near(a->B_UU, b->B_UU) || !Near(a->T_FU, b->T_FU))
      return 0;
    if (a->Rolled != b->Rolled) return 0;
    // Only the corner detail in use is compared: left-over throats of a rolled section, or
    // left-over radii of a welded one, make no difference.
    if (a->Rolled) {
      if (!Near(a->R, b->R) || !Near(a->R2, b->R2)) return 0;
    } else if (a->Full_Pen_O != b->Full_Pen_O || a->Full_Pen_U != b->Full_Pen_U || !Near(a->A_O, b->A_O) ||
               !Near(a->A_U, b->A_U)) {
      return 0;
    }
    if (a->Hot_Finished != b->Hot_Finished) return 0;
  }
  return Is_Material_Equal(&a->Material, &b->Material) ? 1 : 0;
}

// Returns 0 unless the profile is parametrised. Shapes without a rule here are left unchanged and
// still return 1.
int Set_Profile_Symmetric(Profile_Record* p) {
  if (!p || p->Kind != 0) return 0;
  if (Is_I_Profile_Type(p->Shape_Type) || p->Shape_Type == 16) {
    p->B_FU = p->B_FO;
    p->T_FU = p->T_FO;
    if (!p->Rolled) p->A_U = p->A_O;
  } else if (p->Shape_Type == 3 || p->Shape_Type == 17) {
    p->T_FO = p->T_FU = p->T_W;
  }
  return 1;
}

// The group must be given by its representative code: group 4 holds type 5, but asking for group 5
// gives 0 even for type 5.
int Is_Profile_Type_In_Group(int group, int type) { return Type_Group(type) == group ? 1 : 0; }

bool Is_I_Profile_Type(int type) { return type == 4 || type == 5 || type == 7 || type == 10 || type == 13; }

double Get_Profile_Max_Thickness(const Profile_Record* p) {
  // Code 0, imported sections (99) and kind 2 have no thickness to report and give 0.
  if (!p || p->Kind == 2 || p->Shape_Type <= 0 || p->Shape_Type > 17) return 0.0;
  switch (p->Shape_Type) {
    // A flat bar may be entered either way round: 100 x 10 and 10 x 100 both give 10.
    case 1: return std::min(p->H, p->T_W);
    case 2: return p->H;
    case 9: return p->T_W;
    case 4: case 5: case 7: case 10: case 13: case 16: return std::max({p->T_W, p->T_FO, p->T_FU});
    default: return std::max(p->T_W, p->T_FO);
  }
}

// Differs from the maximum only for shapes with separate plates: an I-section with web 8 and
// flanges 12 and 10 gives 8 here and 12 there.
double Get_Profile_Min_Thickness(const Profile_Record* p) {
  if (!p || p->Kind == 2 || p->Shape_Type <= 0 || p->Shape_Type > 17) return 0.0;
  switch (p->Shape_Type) {
    case 1: return std::min(p->H, p->T_W);
    case 2: return p->H;
    case 9: return p->T_W;
    case 4: case 5: case 7: case 10: case 13: case 16: return std::min({p->T_W, p->T_FO, p->T_FU});
    default: return std::min(p->T_W, p->T_FO);
  }
}

// For an unequal angle connected by one leg the gross area is that of the equal-leg angle
// of the connected leg when that leg is the shorter one.
double Calc_Profile_Net_Area(const Profile_Record* p, int leg, double n, double d, double t) {
  if (!p) return 0.0;
  double A = p->A;
  if (p->Shape_Type == 3) {
    // Leg 0 is H with T_W, leg 1 is B_FO with T_FO. The margin of 0.1 keeps rounding differences
    // from making an equal-leg angle unequal.
    bool use_leg_2 = leg == 1 && p->B_FO < p->H - 0.1;
    bool use_leg_1 = leg == 0 && p->H < p->B_FO - 0.1;
    if (use_leg_1 || use_leg_2) {
      Profile_Record equal;
      Copy_Profile(p, &equal);
      if (use_leg_2) {
        // For H = 100 and B_FO = 65 connected by leg 1, the copy becomes a 65 x 65 angle with the
        // thickness of leg 1 in both legs.
        equal.H = p->B_FO;
        equal.T_W = p->T_FO;
      } else {
        equal.B_FO = p->H;
        equal.T_FO = p->T_W;
      }
      // The copy still carries the area of the unequal angle, so it must be evaluated again before
      // A is read.
      Check_Profile(&equal, nullptr, 0, nullptr);
      A = equal.A;
    }
  }
  return A - n * d * t;
}

// A null plate returns 0, but p has already been reset by then.
int Set_Profile_From_Plate(const Plate_Record* plate, Profile_Record* p) {
  if (!p) return 0;
  Init_Profile(p);
  if (!plate) return 0;
  p->Kind = 0;
  p->Shape_Type = 1;
  p->H = plate->B;
  p->T_W = plate->T;
  Copy_Material(&plate->Material, &p->Material);
  Check_Profile(p, nullptr, 0, nullptr);
  return 1;
}

// Returns 0 on success and 1 on failure, the reverse of Init_Profile and Copy_Profile. The order
// of the values is the order Read_Profile expects, and after the first failed write nothing more
// is written.
int Write_Profile(FILE* file, Profile_Record* p) {
  if (!file || !p) return 1;
  ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
  bool ok = io->fprintf(file, " %d\n", PROFILE_VERSION) >= 0;
  ok = ok && io->fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf\n", p->Kind, p->Shape_Type, p->H,
                         p->T_W, p->B_FO, p->T_FO, p->B_FU, p->T_FU, p->Rolled, p->R, p->A_O, p->A_U) >= 0;
  // The reader takes 39 characters of the name's word: a name that cp850 holds only with stand-ins
  // is cut there, and an empty one is one '~', which reads back as a blank name.
  char name[PROFILE_NAME_WIDTH];
  std::snprintf(name, sizeof name, "%s", p->Name);
  const std::string field = Make_String_Field(name, PROFILE_NAME_WIDTH - 1, PROFILE_NAME_WIDTH - 1, false, "Profilname");
  ok = ok && Write_String_Field_Word(file, field) == 0 && io->fprintf(file, "\n") >= 0;
  ok = ok && Write_Material(file, &p->Material) == 0;
  // The values after the material came with later versions, so they stand at the end, where the
  // reader can skip them by version number.
  ok = ok && io->fprintf(file, " %lf %d\n", p->R2, p->Manager_Available) >= 0;
  ok = ok && io->fprintf(file, " %lf %lf %d %d\n", p->B_UO, p->B_UU, p->Full_Pen_O, p->Full_Pen_U) >= 0;
  ok = ok && io->fprintf(file, " %d\n", p->Hot_Finished) >= 0;
  return ok && !std::ferror(file) ? 0 : 1;
}

void Round_Profile_As_Written(Profile_Record* p) {
  if (!p) return;
  // Must list each double that Write_Profile writes; one left out would keep digits that the file
  // loses.
  for (double* v : {&p->H, &p->T_W, &p->B_FO, &p->T_FO, &p->B_FU, &p->T_FU, &p->R, &p->A_O, &p->A_U, &p->R2, &p->B_UO,
                    &p->B_UU}) {
    // The largest double needs 309 digits, plus sign, decimal point, six decimals and terminator:
    // 318 characters.
    char text[512];   // room for every finite double with six decimals
    std::snprintf(text, sizeof text, "%lf", *v);
    *v = std::strtod(text, nullptr);
  }
}

int Read_Profile(FILE* file, Profile_Record* p) {
  if (!file || !p) return 1;
  // Values an older version lacks keep the zeros set here. The section values are not in the block
  // either, so a profile read from a current file still has to be evaluated by Check_Profile.
  Init_Profile(p);
  int version;
  if (Read_Int_Token(file, &version) || !Check_Block_Version(file, version, PROFILE_VERSION, 0, "des Profils"))
    return 1;
  // The pointers stand in the order in which Write_Profile puts the values on the line.
  double* const sizes[] = {&p->H, &p->T_W, &p->B_FO, &p->T_FO, &p->B_FU, &p->T_FU};
  double* const welds[] = {&p->R, &p->A_O, &p->A_U};
  // The shape codes in use, and 99 for imported sections.
  if (Read_Code_Token(file, &p->Kind, "Profilart", {0, 1, 2}, "0 = parametrisiert, 1 = Walzprofil, 2 = kein Profil") ||
      Read_Code_Token(file, &p->Shape_Type, "Profilform", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 99},
                      "0 bis 17, 99 = importierter Querschnitt") ||
      Read_Double_Tokens(file, sizes, 6) || Read_Code_Token(file, &p->Rolled, "Walzprofil", {0, 1}, "0 = geschweißt, 1 = gewalzt") ||
      Read_Double_Tokens(file, welds, 3))
    return 1;
  if (version > 0) {
    // The limit of 39 leaves room for the terminator. Reading stops at white space, which is why
    // blanks are stored as '~'.
    if (std::fscanf(file, "%39s", p->Name) != 1) return 1;
    Replace_Tilde_By_Blank(p->Name);
    Pad_String_To_Width(p->Name, PROFILE_NAME_WIDTH);
  }
  if (Read_Material(file, &p->Material) != 0) return 1;
  // Must follow Read_Material, since the rebuild keeps the material just read. Otherwise codes
  // above 1 move up by one: a stored 2 becomes 3, the angle.
  if (version < 2) {
    // Version 2 inserted shape code 2, the round bar.
    if ((p->Kind == 0 || p->Kind == 2) && p->Shape_Type > 1) p->Shape_Type += 1;
    else if (p->Kind == 1) Rebuild_Old_Named_Profile(p);
  }
  if (version > 2 && Read_Double_Token(file, &p->R2)) return 1;
  int available_now = Init_Profile_Library(nullptr);
  if (version > 3) {
    int stored;
    if (Read_Int_Token(file, &stored)) return 1;
    // A named profile saved with the library present becomes parametrised when the library is
    // absent now, and keeps the sizes from the file.
    if (!available_now && stored && p->Kind == 1) {
      p->Kind = 0;
      Show_Once(&Message_Not_Available_Shown,
                "!! ACHTUNG !!\nDer neue Ririvizerezev ist nicht verfügbar.\n"
                "Die betroffenen Profile werden parametrisiert angezeigt.");
    }
  } else if (available_now && p->Kind == 1) {
    // Versions up to 3 do not record whether the library was present, so the user is only asked to
    // check; the record stays as read.
    Show_Once(&Message_Available_Shown,
              "!! Der neue Ririvizerezev ist verfügbar !!\nBitte kontrollieren Sie die gewählten Profile.");
  }
  // The stored flag has served its purpose above; the record carries the present state.
  p->Manager_Available = available_now;
  double* const widths[] = {&p->B_UO, &p->B_UU};
  // Full penetration is any value but 0: the profile input block stores 2.
  int* const penetration[] = {&p->Full_Pen_O, &p->Full_Pen_U};
  // The version tests follow the order in the file, so a value added later belongs after the last
  // one, with a higher PROFILE_VERSION and its own test.
  if (version >= 5 && Read_Double_Tokens(file, widths, 2)) return 1;
  if (version >= 6 && Read_Int_Tokens(file, penetration, 2)) return 1;
  if (version >= 10 && Read_Flag_Token(file, &p->Hot_Finished, "warmgefertigt")) return 1;
  return 0;
}
