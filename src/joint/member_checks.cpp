// Column and beam checks of a joint. What they normalise is written into the record also when
// the call is silent; errors are reported into the list and, with the flag, in a message box.
#include "joint/member_checks.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cmath>
#include <string>

#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/column_web_routines.h"
#include "gui/zeb.h"
#include "material/plate.h"
#include "material/profile_check.h"
#include "joint/joint_geometry.h"

namespace {

// Limit above which an entry counts as given. It serves lengths in mm and angles in degrees alike:
// a plate width of 0.1 or less is read as not entered, and a beam angle of 0.1 degrees as not
// inclined.
constexpr double PRESENT = 0.1;
constexpr double MIN_THROAT = 3.0;    // mm, the smallest fillet weld the joint accepts
constexpr double DEG = M_PI / 180.0;
constexpr int PROFILE_KIND_PARAMETRISED = 0;

// The wording that differs between column and beam, so that Check_Stiffener_Set can serve both
// callers. The box texts appear when a width has been cut back; the prefixes open the messages of
// the plate check and of the weld throats.
struct Stiffener_Texts {
    const char* box_width;           // "Stütze: Breite der Stegsteife geändert\n"
    const char* box_diagonal_width;
    const char* prefix;              // "Stegsteifen: "
    const char* diagonal_prefix;
};

// The stiffeners of a member: length within the clear web, width within the flange outstand.
struct Stiffener_Set {
    const Profile_Record* profile;
    int stiffeners;
    Plate_Record* plate;
    Plate_Record* diagonal;
    double cutout;
    double* weld_flange;
    double* weld_web;
    int* full_height;
};

void Show_Box(int msg, const char* text)
{
    if (msg) PrintMessage(text);
}

void Limit_Stiffener_Width(Plate_Record* plate, const Profile_Record* p, int msg, const char* box)
{
    const double outstand = Calc_Flange_Outstand(p);
    // The width is cut back but not widened, and a width not entered stays as it is. With an
    // outstand of 97 mm an entry of 120 becomes 97 and the box says so, while 80 passes unchanged.
    // The change is no error.
    if (plate->B > PRESENT && plate->B > outstand) {
        plate->B = outstand;
        Show_Box(msg, box);
    }
}

int Check_Stiffener_Set(const Stiffener_Set& s, const Stiffener_Texts& t, FILE* list, int msg)
{
    const Profile_Record* p = s.profile;
    const double h_w = p->H - p->T_FO - p->T_FU;
    double& l = s.plate->L;
    if (l > PRESENT) {
        // A gap to the far flange smaller than the cutout cannot remain, so such a stiffener is
        // lengthened to the full web. With h_w = 270 and a cutout of 20 a length of 255 becomes
        // 270, while 250 stays; the 0.001 keeps the exact limit from rounding over.
        if (l > h_w || l > h_w + 0.001 - s.cutout) l = h_w;
        // A length shorter than the two cutouts falls back to 0, which the next statement reads as
        // full height: with a cutout of 20 an entry of 35 gives l = 0 and full_height = 1.
        if (l < 2.0 * s.cutout) l = 0.0;
    }
    *s.full_height = l <= PRESENT ? 1 : (l > h_w - PRESENT ? 1 : 0);
    Limit_Stiffener_Width(s.plate, p, msg, t.box_width);
    int error = Check_Plate(s.plate, list, msg, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, t.prefix) ? 1 : 0;
    Raise_Weld_Throat(s.weld_flange, t.prefix, "st,f", list);
    Raise_Weld_Throat(s.weld_web, t.prefix, "st,w", list);
    // The value 2 adds the diagonal stiffeners. They take over the material of the web stiffener
    // plate, copied after that plate's check so that they get it as the check left it.
    if (s.stiffeners == 2) {
        Copy_Material(&s.plate->Material, &s.diagonal->Material);
        Limit_Stiffener_Width(s.diagonal, p, msg, t.box_diagonal_width);
        if (Check_Plate(s.diagonal, list, msg, PLATE_CHECK_THICKNESS | PLATE_CHECK_MATERIAL, t.diagonal_prefix))
            error = 1;
    }
    return error;
}

// A working copy with the derived thickness and width is checked; its evaluated material goes back.
int Check_Member_Web_Plate(const Profile_Record* p, Plate_Record* plate, double* a_s, int calc_copy, FILE* list,
                           int level, int msg)
{
    Raise_Weld_Throat(a_s, "Stegblech: ", "s", list);
    // Clearing the width makes the copy take it from the profile in each call, so an old width
    // cannot outlive a change of the profile or the weld. The record itself keeps B = 0.
    plate->B = 0.0;
    Plate_Record copy;
    Init_Plate(&copy);
    Copy_Plate(plate, &copy);
    if (copy.T < PRESENT) copy.T = p->T_W;
    if (copy.B < PRESENT) copy.B = Calc_Free_Web_Height(p, *a_s, plate->T);
    const int error = Check_Plate(&copy, list, msg, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_MATERIAL,
                                  "Stegblech: ")
                          ? 1
                          : 0;
    Copy_Material(&copy.Material, &plate->Material);
    const int web = Check_Web_Plate(&copy, *a_s, p->T_W, p->D_W, &p->Material, 0.0, 0.0, 0.0, calc_copy, list, msg,
                                    level > 1 ? 1 : 0);
    return error || web ? 1 : 0;
}

void Remove_Haunch(Joint_Side_Record* s)
{
    // Equal angles bring the difference to zero, so the tests on the angles, such as the one in
    // Set_Joint_Angle, find no haunch even though haunch_length keeps its entry.
    s->haunch_angle = s->beam_angle;
    s->haunch_both_faces = 0;
    s->haunch_present = 0;
}

void Print_Haunch_Note(FILE* list, const std::string& line)
{
    Printf_OLI(list, "%s  %s\n", line.c_str(), Get_OLI_Mark_EC3_Condition());
    EC3_Rule_Note_Pending = 1;
}

// The attribute lets the compiler check the arguments against the format. GCC accepts it behind
// the parameter list of a declaration but not of a definition, hence the separate line.
std::string Format_Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format_Line(const char* format, ...)
{
    char buffer[400];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

// The haunch against the beam (EN 1993-1-8 6.2.6.7: a haunch flange and web not thinner and not
// narrower than the beam's, inclination at most 45 degrees); notes, not errors.
void Print_Haunch_Notes(const Joint_Side_Record* s, const Profile_Record* p, const char* word, FILE* list)
{
    if (!list) return;
    const bool both = s->haunch_both_faces != 0;
    const double t_fb = both ? std::max(p->T_FO, p->T_FU) : p->T_FU;
    const double b_fb = both ? std::max(p->B_FO, p->B_FU) : p->B_FU;
    if (s->haunch_flange_thickness < t_fb - 0.001)
        Print_Haunch_Note(list, Format_Line("%sVoutenflanschdicke t" OLI_SUB "f,v" OLI_RST " = %.1lf mm < %sflanschdicke t" OLI_SUB
                                            "f,b" OLI_RST " = %.1lf mm",
                                            OLI_Line_Prefix, s->haunch_flange_thickness, word, t_fb));
    if (s->haunch_flange_width < b_fb - 0.001)
        Print_Haunch_Note(list, Format_Line("%sVoutenflanschbreite b" OLI_SUB "f,v" OLI_RST " = %.1lf mm < %sflanschbreite b" OLI_SUB
                                            "f,b" OLI_RST " = %.1lf mm",
                                            OLI_Line_Prefix, s->haunch_flange_width, word, b_fb));
    if (s->haunch_web_thickness < p->T_W - 0.001)
        Print_Haunch_Note(list, Format_Line("%sVoutenstegdicke t" OLI_SUB "w,v" OLI_RST " = %.1lf mm < %sstegdicke t" OLI_SUB
                                            "w,b" OLI_RST " = %.1lf mm",
                                            OLI_Line_Prefix, s->haunch_web_thickness, word, p->T_W));
    const double diff = s->haunch_angle - s->beam_angle;
    if (diff > 45.0 + 0.001)
        Print_Haunch_Note(list, Format_Line("%sVoutenneigung " SYM_DELTA SYM_ALPHA OLI_SUB "v" OLI_RST " = " SYM_ALPHA OLI_SUB
                                            "v" OLI_RST "-" SYM_ALPHA OLI_SUB "b" OLI_RST " = %.1lf° > 45°",
                                            OLI_Line_Prefix, diff));
}

void Take_Haunch_Dimensions(Joint_Side_Record* s, const Profile_Record* p)
{
    // On a rolled beam the entries stand and the gaps are filled from the beam's web and lower
    // flange. On a welded beam the entries are overwritten, weld and radius included, so a single
    // haunch there equals the lower flange and web and Print_Haunch_Notes finds only the
    // inclination to remark.
    if (p->Rolled) {
        if (s->haunch_web_thickness < PRESENT) s->haunch_web_thickness = p->T_W;
        if (s->haunch_flange_width < PRESENT) s->haunch_flange_width = p->B_FU;
        if (s->haunch_flange_thickness < PRESENT) s->haunch_flange_thickness = p->T_FU;
        return;
    }
    s->haunch_rolled = 0;
    s->haunch_web_thickness = p->T_W;
    s->haunch_flange_width = p->B_FU;
    s->haunch_flange_thickness = p->T_FU;
    s->haunch_weld = p->A_U;
    s->haunch_radius = p->R;
}

void Check_Haunch(Joint_Side_Record* s, const Profile_Record* p, const char* prefix, const char* word, FILE* list,
                  int msg)
{
    // Other shapes lose haunch, stiffeners and web plates here. Check_Joint_Beam therefore calls
    // this before it looks at the stiffener and web plate counts. With beam_inclined at 0
    // Derive_Joint_Section returns a plain copy of the beam, although beam_angle keeps its value.
    if (!Is_I_Profile_Type(p->Shape_Type)) {
        s->stiffeners = 0;
        s->web_plate_count = 0;
        s->haunch_present = 0;
        s->beam_inclined = 0;
        s->haunch_angle = s->beam_angle;
        return;
    }
    if (s->haunch_length < 0.001) {
        Remove_Haunch(s);
        return;
    }
    if (!s->haunch_present) return;
    const double diff = s->haunch_angle - s->beam_angle;
    // haunch_present has already demanded a difference of more than 0.1 degrees in size, so what
    // arrives here is negative: a haunch at 5 and a beam at 8 degrees give -3. The haunch is
    // dropped with a message but without an error.
    if (diff < 0.001) {
        // The two angles with the decimals whose difference gives the one printed.
        Printed_Term a[2] = {{s->haunch_angle, 1}, {s->beam_angle, 1}};
        Choose_Term_Decimals(2, a, [](const double* v) { return v[0] - v[1]; }, diff, 1);
        if (msg)
            PrintMessage(Format_Line("Voute: Differenzwinkel negativ (" SYM_DELTA SYM_ALPHA "v = " SYM_ALPHA "v-" SYM_ALPHA
                                     "b = %.*lf - %.*lf = %.1lf < 0)\nDie Voute wird ignoriert!",
                                     a[0].decimals, s->haunch_angle, a[1].decimals, s->beam_angle, diff)
                             .c_str());
        if (list)
            Printf_OLI(list,
                       "%s%sVoute: Differenzwinkel negativ (" SYM_DELTA SYM_ALPHA "v = " SYM_ALPHA "v-" SYM_ALPHA
                       "b = %.*lf - %.*lf = %.1lf < 0)  " SYM_ARROW "  Die Voute wird ignoriert %s\n",
                       OLI_Line_Prefix, prefix, a[0].decimals, s->haunch_angle, a[1].decimals, s->beam_angle, diff,
                       Get_OLI_Mark_Blue_Alert());
        Remove_Haunch(s);
        return;
    }
    // An inclined beam keeps its haunch on the lower face alone. This comes before the notes, the
    // joint angle and the joint section, which all read haunch_both_faces.
    if (s->beam_inclined) s->haunch_both_faces = 0;
    Take_Haunch_Dimensions(s, p);
    Print_Haunch_Notes(s, p, word, list);
}

void Set_Joint_Angle(Joint_Side_Record* s)
{
    // Haunches on both faces are symmetric about the beam axis, so the joint follows the beam.
    // With one haunch it takes the mean of both angles: a beam at 4 and a haunch at 20 degrees
    // give 12.
    if (s->haunch_present && s->haunch_both_faces)
        s->joint_angle = s->beam_angle;
    else if (std::fabs(s->haunch_angle - s->beam_angle) > PRESENT && s->haunch_length > PRESENT)
        s->joint_angle = (s->haunch_angle + s->beam_angle) / 2.0;
    else
        s->joint_angle = s->beam_angle;
}

// The section in the joint: the beam, inclined by alpha_b and deepened by the haunch.
void Derive_Joint_Section(Joint_Side_Record* s, int column_mode)
{
    Profile_Record* j = &s->joint_section;
    Init_Profile(j);
    Copy_Profile(&s->beam, j);
    // In column mode the section is built without the haunch, though the haunch flags in the
    // record stay set.
    const bool haunch = s->haunch_present && !column_mode;
    if (!haunch) {
        if (!s->beam_inclined) return;
        Stretch_Profile_Section(j, std::cos(s->beam_angle * DEG));
        Check_Profile_Kept(j, nullptr, 0, "Träger: ");
        return;
    }
    j->Kind = PROFILE_KIND_PARAMETRISED;
    if (s->beam_inclined) Stretch_Profile_Section(j, std::cos(s->beam_angle * DEG));
    const bool both = s->haunch_both_faces != 0;
    const double h_v = Calc_Haunch_Height(s->haunch_length, s->beam_angle, s->haunch_angle, nullptr, 0);
    j->H += both ? 2.0 * h_v : h_v;
    // Cut vertically, the sloping flange is thicker than measured across it: 10 mm at 20 degrees
    // give 10 / 0.940 = 10.6 mm.
    const double t_fv = s->haunch_flange_thickness / std::cos(s->haunch_angle * DEG);
    j->T_FU = t_fv;
    j->B_FU = s->haunch_flange_width;
    if (both) {
        j->T_FO = t_fv;
        j->B_FO = s->haunch_flange_width;
    }
    j->T_W = std::min(s->beam.T_W, s->haunch_web_thickness);
    // A rolled haunch has a fillet instead of a weld; its radius is turned into a throat, r /
    // 1.414, so 21 mm count as 14.8 mm.
    const double a = s->haunch_rolled ? s->haunch_radius / M_SQRT2 : s->haunch_weld;
    if (both) {
        j->A_O = j->A_U = a;
    } else if (!j->Rolled) {
        j->A_U = a;
    }
    Check_Profile_Kept(j, nullptr, 0, "Träger: ");
}

int Check_Beam_Endplate_Splice(Joint_Side_Record* s, FILE* list, int msg)
{
    Plate_Record* plate = &s->beam_splice_plate;
    plate->B = std::max(s->beam.B_FO, s->beam.B_FU);
    plate->L = s->beam.H;
    int error = Check_Plate(plate, list, msg, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH |
                                                  PLATE_CHECK_MATERIAL,
                            "Stirnblech im Träger: ")
                    ? 1
                    : 0;
    // The sum of eo and p must stay inside the plate. Reaching the edge counts as outside: with L
    // = 300, 60 + 240 is an error and 60 + 239 is not.
    if (s->beam_splice_eo + s->beam_splice_p > plate->L - 0.001) {
        if (list) Printf_OLI(list, "%sEine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n", OLI_Line_Prefix);
        Show_Box(msg, "Schraubenreihe außerhalb des Stirnblechs!");
        error = 1;
    }
    return error;
}

const char* Group_Name(int group)
{
    switch (group) {
    case 4: return "Doppel-T-Profile";
    case 3: return "L-Profile";
    case 1: return "Flachstähle";
    default: return nullptr;
    }
}

}  // namespace

void Raise_Weld_Throat(double* a, const char* prefix, const char* index, FILE* list)
{
    if (!(*a > 0.01 && *a < MIN_THROAT)) return;
    *a = MIN_THROAT;
    if (list)
        Printf_OLI(list, "%s%swirksame Nahtdicke a" OLI_SUB "%s" OLI_RST " < %.1lf mm, wird auf a" OLI_SUB "%s" OLI_RST
                         " = %.1lf mm gesetzt.\n",
                   OLI_Line_Prefix, prefix, index, MIN_THROAT, index, MIN_THROAT);
}

int Check_Joint_Column(Joint_Column_Record* c, int calc_copy, FILE* list, int level, int msg)
{
    if (!c) return 0;
    // The profile comes first, since the shape test, the stiffener widths and the web plate below
    // work with it as this check leaves it.
    int error = Check_Profile_Kept(&c->profile, list, msg, "Stütze: ") ? 1 : 0;
    if (!Is_I_Profile_Type(c->profile.Shape_Type)) {
        c->web_plate_count = 0;
        c->inner_flange_stiffeners = 0;
        c->stiffeners = 0;
    }
    c->stiffener_full_height = 0;
    c->diagonal_stiffeners = 0;
    c->diagonal_plate.B = c->diagonal_plate.L = 0.0;
    c->diagonal_angle = 0.0;
    if (!Is_I_Profile_Type(c->profile.Shape_Type)) return error;
    if (c->stiffeners > 0) {
        const Stiffener_Set set{&c->profile, c->stiffeners, &c->stiffener_plate, &c->diagonal_plate,
                                c->stiffener_cutout, &c->stiffener_weld_flange, &c->stiffener_weld_web,
                                &c->stiffener_full_height};
        const Stiffener_Texts texts{"Stütze: Breite der Stegsteife geändert\n",
                                    "Stütze: Breite der Diagonalsteife geändert\n", "Stegsteifen: ", "Diagonalsteifen: "};
        if (Check_Stiffener_Set(set, texts, list, msg)) error = 1;
    }
    if (c->web_plate_count >= 1 &&
        Check_Member_Web_Plate(&c->profile, &c->web_plate, &c->web_plate_weld, calc_copy, list, level, msg))
        error = 1;
    return error;
}

int Check_Joint_Beam(Joint_Side_Record* s, int calc_copy, int column_mode, const Profile_Record* column_profile,
                     FILE* list, int level, int msg)
{
    if (!s) return 0;
    // Both flags are derived anew from the angles in each call. Check_Haunch reads them and may
    // clear them again, so they have to be set first.
    s->beam_inclined = std::fabs(s->beam_angle) > PRESENT ? 1 : 0;
    s->haunch_present = std::fabs(s->haunch_angle - s->beam_angle) > PRESENT ? 1 : 0;
    const bool as_column = column_mode && column_profile;
    Profile_Record saved;
    Init_Profile(&saved);
    Copy_Profile(&s->beam, &saved);
    if (as_column) Copy_Profile(column_profile, &s->beam);
    const char* prefix = as_column ? "Stütze: " : "Träger: ";
    int error = Check_Profile_Kept(&s->beam, list, msg, prefix) ? 1 : 0;
    Check_Haunch(s, &s->beam, prefix, as_column ? "Stützen" : "Träger", list, msg);
    // The beam returns before the stiffeners, the web plate and the joint section are handled;
    // they work with the beam, not the column.
    Copy_Profile(&saved, &s->beam);
    s->diagonal_plate.B = s->diagonal_plate.L = 0.0;
    if (s->stiffeners > 0) {
        const Stiffener_Set set{&s->beam, s->stiffeners, &s->stiffener_plate, &s->diagonal_plate,
                                s->stiffener_cutout, &s->stiffener_weld_flange, &s->stiffener_weld_web,
                                &s->stiffener_full_height};
        const Stiffener_Texts texts{"Träger: Breite der Stegsteife geändert\n",
                                    "Träger: Breite der Diagonalsteife geändert\n", "Trägerrippe: ",
                                    "Diagonalsteifen (Träger): "};
        if (Check_Stiffener_Set(set, texts, list, msg)) error = 1;
    }
    if (s->web_plate_count >= 1 &&
        Check_Member_Web_Plate(&s->beam, &s->web_plate, &s->web_plate_weld, calc_copy, list, level, msg))
        error = 1;
    if (s->beam_endplate_splice && Check_Beam_Endplate_Splice(s, list, msg)) error = 1;
    // These two come last because they read the haunch flags, angles and dimensions that
    // Check_Haunch has settled.
    Set_Joint_Angle(s);
    Derive_Joint_Section(s, as_column);
    return error;
}

int Check_Profile_Type_In_List(Profile_Record* profile, const int* kinds, FILE* list, int msg, const char* prefix)
{
    // Returns 0 for an admitted shape and 1 otherwise, also for a missing profile or list of
    // kinds. The list has to end with a negative value, for the loops have no other stop.
    if (!profile || !kinds) return 1;
    for (const int* k = kinds; *k >= 0; ++k)
        if (Is_Profile_Type_In_Group(*k, profile->Shape_Type)) {
            Check_Profile_Kept(profile);
            return 0;
        }
    if (!list && !msg) return 1;
    std::string names;
    for (const int* k = kinds; *k >= 0; ++k)
        if (const char* name = Group_Name(*k)) names += name;
    if (names.empty()) return 1;
    const std::string text = std::string(prefix ? prefix : "") + "Es sind nur " + names + " zugelassen!";
    if (list) Printf_OLI(list, "%s%s\n", OLI_Line_Prefix, text.c_str());
    if (msg) PrintMessage(text.c_str());
    return 1;
}

int Check_Profile_Kind_Local(Profile_Record* profile, const int* kinds, FILE* list, int msg, const char* prefix)
{
    return Check_Profile_Type_In_List(profile, kinds, list, msg, prefix);
}
