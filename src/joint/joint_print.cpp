// Input parameters of a joint in the output list. Missing plate dimensions and cut-outs are
// shown with their derived values, computed on copies: the geometry keeps its zeros.
#include "joint/joint_print.h"

#include <cmath>
#include <cstring>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "fastener/bolt_calc.h"
#include "fastener/weld.h"
#include "joint/member_checks.h"
#include "material/plate.h"
#include "material/profile_print.h"
#include "joint/joint_geometry.h"

namespace {

// Writes a joint's input data as German text to the output list, column first and then each side
// present. The entry function at the end fills one context with the record, the list and two
// derived layout flags, and the printers below it pass that context down. Each side goes through
// bolts, beam, connection and welds in that order, with the joint type choosing the connection
// part. A failed profile shape check leaves its mark in the context, and that mark becomes the
// return value. Lengths up to this 0.1 count as not given.
constexpr double PRESENT = 0.1;
// Bits for Print_Plate that choose which plate values appear. Callers combine the dimension bits
// with OR and hand the material bits over separately, so that Material_Flags can drop them as a
// group.
constexpr int PLATE_T = 0x40, PLATE_B = 0x20, PLATE_L = 0x10, PLATE_MATERIAL = 0x01, PLATE_BETA_W = 0x02,
              PLATE_E = 0x04;

// Shared by all printers of one call. The record is held writable because the profile and beam
// checks take non-const pointers. Only Shape_Check changes the context after it is set up, so
// printers that may reach it take it by non-const reference and the others by const reference.
struct Print_Context {
    Joint_Geometry_Record* g;
    FILE* list;
    int extra;
    bool lying;
    bool corner_bolts;
    int result;
};

// Indented block: the indent grows by 0.3 cm and is taken back.
template <typename F>
void Indented(F body)
{
    // The old indent is kept and set again, not found by subtracting 0.3, so nested blocks return
    // to exactly the value they started from. A return inside the body leaves only the lambda, and
    // the indent is still taken back.
    const double indent = Get_OLI_Para_Indent();
    Set_OLI_Para_Indent(indent + 0.3);
    body();
    Set_OLI_Para_Indent(indent);
}

// Drops the caller's material bits when the joint uses one common material, so it is not repeated
// at every part. Otherwise the bits pass through unchanged.
int Material_Flags(const Print_Context& c, int own)
{
    return c.g->common_material_copy ? 0 : own;
}

// Use this for plates whose material belongs in the list. The thermal layer and the intermediate
// plate call Print_Plate directly with dimension bits alone and so never ask for material here.
void Plate(const Print_Context& c, const Plate_Record* p, int dims, int own_material, const char* index)
{
    Print_Plate(p, c.list, dims | Material_Flags(c, own_material), c.extra, index);
}

// The result is only ever set to 1, never cleared, so one failed profile is still reported after
// later ones pass. With flats set, kind 1 is accepted beside kind 4; the beams of a cover plate
// splice are checked that way.
void Shape_Check(Print_Context& c, Profile_Record* p, bool flats)
{
    static const int i_shapes[] = {4, -1};
    static const int i_and_flats[] = {4, 1, -1};
    if (Check_Profile_Kind_Local(p, flats ? i_and_flats : i_shapes, c.list, 0, "")) c.result = 1;
}

double Derived_Cutout(const Profile_Record* member, double cutout)
{
    // A stored cut-out wins. Otherwise a rolled member gives 1.5 times its radius, so R = 27
    // yields 40.5 mm, and a welded one 1.5 · sqrt 2 times its throat, so A_O = 5 yields 10.6 mm.
    // The result stays 0 if the radius or throat is 0, which is why callers test it again before
    // printing.
    if (cutout > PRESENT) return cutout;
    return member->Rolled ? 1.5 * member->R : 1.5 * std::sqrt(2.0) * member->A_O;
}

// Stiffener plate with its derived width and length (a copy).
Plate_Record Derived_Stiffener(const Profile_Record* member, const Plate_Record* stored)
{
    // Width and length are filled in independently, so a plate with only one of them stored keeps
    // that one. The thickness is never derived: a missing T stays as stored.
    Plate_Record p;
    Init_Plate(&p);
    Copy_Plate(stored, &p);
    if (p.B < PRESENT) p.B = Calc_Flange_Outstand(member);
    // Clear height between the flanges: H = 300 with two 19 mm flanges gives 300 - 19 - 19 = 262
    // mm.
    if (p.L < PRESENT) p.L = member->H - member->T_FO - member->T_FU;
    return p;
}

// Serves the column and, in a lying joint, the beam. The plate is completed on a local copy, while
// the decision to show a length still looks at the stored record.
void Print_Web_Plates(const Print_Context& c, const Profile_Record* member, int count, const Plate_Record* stored,
                      double a_s)
{
    Printf_OLI(c.list, "%sVerstärkung des Profils durch %d Stegblech(e):\n", OLI_Line_Prefix, count);
    Indented([&] {
        Plate_Record p;
        Init_Plate(&p);
        Copy_Plate(stored, &p);
        // A web plate without its own thickness is shown with the thickness of the member's web.
        if (p.T < PRESENT) p.T = member->T_W;
        if (p.B < PRESENT) p.B = Calc_Free_Web_Height(member, a_s, stored->T);
        // No length is derived for web plates, so the length bit is set only when one is stored;
        // otherwise the list would show a zero length.
        Plate(c, &p, PLATE_T | PLATE_B | (stored->L > PRESENT ? PLATE_L : 0), PLATE_MATERIAL | PLATE_BETA_W, "s");
        if (a_s > PRESENT) Printf_OLI(c.list, "%sSchweißnahtdicke a╬\\s╬r = %.1lf mm\n", OLI_Line_Prefix, a_s);
    });
}

// Shared by column and beam stiffeners. The caller prints the heading line ending in a colon
// first; this adds the indented plate, cut-out and weld lines. The weld line appears even for zero
// throats, whereas the cut-out line needs a value above 0.1.
void Print_Stiffener_Block(const Print_Context& c, const Profile_Record* member, const Plate_Record* stored,
                           double cutout, double a_f, double a_w)
{
    Indented([&] {
        const Plate_Record p = Derived_Stiffener(member, stored);
        Plate(c, &p, PLATE_T | PLATE_B | PLATE_L, PLATE_MATERIAL | PLATE_BETA_W, "st");
        const double c_st = Derived_Cutout(member, cutout);
        if (c_st > PRESENT)
            Printf_OLI(c.list, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", OLI_Line_Prefix, c_st);
        Printf_OLI(c.list, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm, a╬\\st,w╬r = %.1lf mm\n", OLI_Line_Prefix, a_f, a_w);
    });
}

// Writes the transverse stiffeners and then any diagonal ones. The diagonal block refers back to
// the transverse block for shared values, so it has to stay behind it and inside this function,
// which runs only when the column has stiffeners.
void Print_Column_Stiffeners(const Print_Context& c)
{
    const Joint_Column_Record* col = &c.g->column;
    Printf_OLI(c.list, "%sVerstärkung des Profils durch Quersteifen", OLI_Line_Prefix);
    if (col->stiffener_spacing > PRESENT) {
        // With beams on both sides the wording names the larger tension and compression flange
        // positions, and only then are the inner stiffeners mentioned. The bracket stays open
        // through the optional inner part and is closed after it.
        if (c.g->sides == JOINT_SIDES_BOTH) {
            Printf_OLI(c.list, " (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, d╬\\st╬r = %.1lf mm",
                       col->stiffener_spacing);
            // Either inner distance is enough to start the continuation line; each distance is
            // then tested on its own, so a single inner stiffener prints only its own value.
            if (col->inner_stiffener_top > PRESENT || col->inner_stiffener_bottom > PRESENT) {
                Printf_OLI(c.list, ",\n%szusätzliche Stegsteifen in Höhe der inneren Trägerflansche", OLI_Line_Prefix);
                if (col->inner_stiffener_top > PRESENT)
                    Printf_OLI(c.list, ", d╬\\sto╬r = %.1lf mm", col->inner_stiffener_top);
                if (col->inner_stiffener_bottom > PRESENT)
                    Printf_OLI(c.list, ", d╬\\stu╬r = %.1lf mm", col->inner_stiffener_bottom);
            }
            Printf_OLI(c.list, ")");
        } else {
            Printf_OLI(c.list, " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, d╬\\st╬r = %.1lf mm)",
                       col->stiffener_spacing);
        }
    }
    // Ends the heading whether or not a spacing was written in brackets.
    Printf_OLI(c.list, ":\n");
    Print_Stiffener_Block(c, &col->profile, &col->stiffener_plate, col->stiffener_cutout, col->stiffener_weld_flange,
                          col->stiffener_weld_web);
    if (col->diagonal_stiffeners) {
        Printf_OLI(c.list, "%sVerstärkung des Profils durch Diagonalsteifen (Neigung gegen die Horizontale ║╬\\d╬r = "
                           "%.2lf°):\n", OLI_Line_Prefix, col->diagonal_angle);
        Indented([&] {
            // Only the thickness of the diagonal plate is listed. Width, welds and cut-out are
            // taken from the transverse stiffeners, as the closing reference in this block says.
            Plate(c, &col->diagonal_plate, PLATE_T, PLATE_MATERIAL | PLATE_BETA_W, "st,diag");
            // Derived again by the same rule as in the transverse block, so the width is named in
            // the reference exactly when that block had a width to show.
            const Plate_Record p = Derived_Stiffener(&col->profile, &col->stiffener_plate);
            Printf_OLI(c.list, "%sSchweißnähte", OLI_Line_Prefix);
            if (p.B > PRESENT) Printf_OLI(c.list, ", Breite");
            if (Derived_Cutout(&col->profile, col->stiffener_cutout) > PRESENT)
                Printf_OLI(c.list, ", Aussparung an den Steifen");
            Printf_OLI(c.list, " s. Quersteifen\n");
        });
    }
}

// Index 0 is the right side and 1 the left one, so a side is present unless the joint is limited
// to the other. Print_Joint_Parameters applies the same rule when it chooses the sides to print.
bool Side_Present(const Joint_Geometry_Record* g, int k)
{
    return k == 0 ? g->sides != JOINT_SIDE_LEFT : g->sides != JOINT_SIDE_RIGHT;
}

// The count must be the number of present sides with intermediate stiffeners, because it fixes the
// line layout before the loop starts. One entry continues the heading line; two entries each get
// an indented line of their own.
void Print_Intermediate_Stiffeners(const Print_Context& c, int count)
{
    const Joint_Column_Record* col = &c.g->column;
    Printf_OLI(c.list, "%sAnordnung von Zwischensteifen", OLI_Line_Prefix);
    // Saved by hand instead of using Indented, since the indent grows only for two entries.
    // Restoring it at the end is harmless when it was not changed.
    const double indent = Get_OLI_Para_Indent();
    if (count == 2) {
        Printf_OLI(c.list, "\n%s", OLI_Line_Prefix);
        Set_OLI_Para_Indent(indent + 0.3);
    } else {
        Printf_OLI(c.list, " ");
    }
    bool first = true;
    for (int k = 0; k < 2; k++) {
        const Joint_Side_Record* s = &c.g->side[k];
        if (!Side_Present(c.g, k) || !s->intermediate_stiffeners) continue;
        // The first entry already has its line prefix, from the heading or from the break after
        // it. Only the second entry needs a new one; printing it for both would put two prefixes
        // on the first line.
        if (!first) Printf_OLI(c.list, "%s", OLI_Line_Prefix);
        first = false;
        // The side is named whenever the joint has two sides, even if just one of them has an
        // intermediate stiffener.
        if (c.g->sides == JOINT_SIDES_BOTH) Printf_OLI(c.list, "%s", k == 0 ? "rechts" : "links");
        Printf_OLI(c.list, ": Achsabstand von oben d╬\\st,z╬r = %.1lf mm\n", s->intermediate_stiffener_position);
        const Plate_Record p = Derived_Stiffener(&col->profile, &col->stiffener_plate);
        Printf_OLI(c.list, "%sSchweißnähte", OLI_Line_Prefix);
        if (p.B > PRESENT) Printf_OLI(c.list, ", Breite");
        // The thickness is either referred to or printed. With no own value and a 12 mm transverse
        // stiffener, "Dicke" joins the reference list; with an own value of 15, the reference
        // omits it and 15.0 mm follows below.
        if (s->intermediate_stiffener_thickness < PRESENT && col->stiffener_plate.T > PRESENT)
            Printf_OLI(c.list, ", Dicke");
        // Here the derived length is tested, so the reference also holds when the transverse
        // stiffener stores no length and shows the clear web height instead.
        if (s->intermediate_stiffener_length < PRESENT && p.L > PRESENT) Printf_OLI(c.list, ", Länge");
        if (Derived_Cutout(&col->profile, col->stiffener_cutout) > PRESENT)
            Printf_OLI(c.list, ", Aussparung an den Steifen");
        Printf_OLI(c.list, " s. Quersteifen");
        if (s->intermediate_stiffener_thickness > PRESENT)
            Printf_OLI(c.list, ", Dicke t╬\\st,z╬r = %.1lf mm", s->intermediate_stiffener_thickness);
        if (s->intermediate_stiffener_length > PRESENT)
            Printf_OLI(c.list, ", Länge l╬\\st,z╬r = %.1lf mm", s->intermediate_stiffener_length);
        Printf_OLI(c.list, "\n");
    }
    Set_OLI_Para_Indent(indent);
}

// The caller supplies the start of the line because the symbol's index differs between column and
// beam. Its format must take a string for the prefix and then a double for the thickness, in that
// order and without a line break.
void Print_Head_Plate(const Print_Context& c, const char* format)
{
    const Joint_Geometry_Record* g = c.g;
    Printf_OLI(c.list, format, OLI_Line_Prefix, g->head_plate_thickness);
    if (g->head_plate_effective) {
        Printf_OLI(c.list, " (statisch wirksam)");
        // One weld is enough to print both throats, so the other may appear as 0.0. Welds are
        // listed only for a plate that counts as structurally effective.
        if (g->plate_weld_flange > PRESENT || g->plate_weld_web > PRESENT)
            Printf_OLI(c.list, ",  Schweißnähte a╬\\k,f╬r = %.1lf mm, a╬\\k,w╬r = %.1lf mm", g->plate_weld_flange,
                       g->plate_weld_web);
    } else {
        Printf_OLI(c.list, " (statisch nicht wirksam)");
    }
    Printf_OLI(c.list, "\n");
}

// The profile above shows the throat its section is computed with; a neck weld below 3 mm counts
// there as one of 3 mm (no thinner fillet weld is made), while the welds are proved with the throat
// given: named with its own digits, so that "a = 3.0 mm" is not read as the welds' throat.
void Print_Neck_Weld_Throat(const Print_Context& c, const Joint_Column_Record* col)
{
    const double a = col->neck_weld_throat, a_section = col->profile.A_O;
    // Silent when no throat is given or when section and welds use the same one. A throat of 2.0
    // against a section value of 3.0 gives the note; 3.0 against 3.0 does not.
    if (a <= 0.0 || std::fabs(a - a_section) <= 1e-9) return;
    // The star takes each number's count of decimals from the argument before it, so the order
    // must stay decimals, value, decimals, value.
    Printf_OLI(c.list, "%s  Querschnittswerte mit a = %.*lf mm gerechnet, die Halsnähte haben a = %.*lf mm\n", OLI_Line_Prefix,
               Get_Shown_Decimals(a_section, 1), a_section, Get_Shown_Decimals(a, 1), a);
}

// Goes from the profile to its reinforcement and then to the parts at the column head. The neck
// weld note has to follow the profile directly, as it comments on the section values printed
// there.
void Print_Column(Print_Context& c)
{
    Joint_Column_Record* col = &c.g->column;
    Printf_OLI(c.list, "%s╬HParameter der Stütze\n", OLI_Line_Prefix);
    Print_Profile(&col->profile, c.list, 1, c.extra, Material_Flags(c, 7));
    Print_Neck_Weld_Throat(c, col);
    if (col->web_plate_count >= 1)
        Print_Web_Plates(c, &col->profile, col->web_plate_count, &col->web_plate, col->web_plate_weld);
    if (col->stiffeners >= 1) Print_Column_Stiffeners(c);
    Shape_Check(c, &col->profile, false);
    // Counted before anything is printed, because the intermediate stiffener heading is laid out
    // differently for one entry and for two.
    int count = 0;
    for (int k = 0; k < 2; k++)
        if (Side_Present(c.g, k) && c.g->side[k].intermediate_stiffeners) count++;
    if (count >= 1) Print_Intermediate_Stiffeners(c, count);
    // In variant 1 of a frame corner or column head the head plate is listed with the column.
    // Variant 2 of the frame corner lists it with the beam instead, in Print_Beam.
    if ((c.g->config == JOINT_FRAME_CORNER || c.g->config == JOINT_COLUMN_HEAD) && c.g->variant == 1 &&
        c.g->head_plate_thickness > PRESENT)
        Print_Head_Plate(c, "%sKopfplatte t╬\\pz╬r = %.1lf mm");
    // The angle arrives in radians and is turned into degrees for the list: 0.0873 becomes 5.0.
    if (c.g->config == JOINT_COLUMN_HEAD)
        Printf_OLI(c.list, "%sNeigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = %.1lf°\n",
                   OLI_Line_Prefix, Calc_Column_Head_Angle(c.g, 0) * 180.0 / M_PI);
}

void Print_Bolts_Heading(const Print_Context& c, const Joint_Side_Record* s)
{
    // Indexed by slip_class: class 1, for example, prints "B" and 0.40.
    static const struct {
        const char* letter;
        double mu;
    } slip[4] = {{"A", 0.5}, {"B", 0.4}, {"C", 0.3}, {"D", 0.2}};
    Printf_OLI(c.list, "%s╬HSchrauben\n", OLI_Line_Prefix);
    Print_Bolt(&s->bolt, s->thread_in_shear_plane, 2, c.list, c.extra);
    // The class matters only for bolts with controlled preload. The range test guards the table
    // lookup, so a class outside 0 to 3 leaves the line out.
    if (s->bolt.Controlled_Preload && s->slip_class >= 0 && s->slip_class <= 3)
        Printf_OLI(c.list, "%sGleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", OLI_Line_Prefix,
                   slip[s->slip_class].letter, slip[s->slip_class].mu);
    if (s->packing_plate) {
        Printf_OLI(c.list, "%sFutterblech (Flanschverstärkung): ", OLI_Line_Prefix);
        Plate(c, &s->packing_plate_rec, PLATE_T | PLATE_B | PLATE_L, PLATE_MATERIAL, "bp");
        Printf_OLI(c.list, "\n");
    }
}

// Lists the beam, its inclination and haunch, and the total height at the connection built from
// them. Web plates belong to the lying joint only; transverse stiffeners also appear when there is
// a haunch. Cover plate splices bypass this function and print their two profiles in Print_Side.
void Print_Beam(Print_Context& c, Joint_Side_Record* s)
{
    const Joint_Geometry_Record* g = c.g;
    // Gets the side record writable, so it stays ahead of the lines that read the beam, the haunch
    // and the joint section; anything it sets there is then what the list shows.
    Check_Joint_Beam(s, 0, 0, nullptr, nullptr, 0, 0);
    Printf_OLI(c.list, "%s╬HParameter des Trägers\n", OLI_Line_Prefix);
    Print_Profile(&s->beam, c.list, 1, c.extra, Material_Flags(c, 7));
    const double h_b = Calc_Member_Height_Inclined(s);
    if (s->beam_inclined) {
        Printf_OLI(c.list, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°", OLI_Line_Prefix,
                   s->beam_angle);
        // The height at the connection is spelled out here only for variant 1 of the frame corner.
        // A 300 mm beam at 10° gives 300 / cos 10° = 304.6 mm.
        if (g->config == JOINT_FRAME_CORNER && g->variant == 1)
            Printf_OLI(c.list, "  ê  Profilhöhe im Anschluss h╬\\b╬r = h/cos(║╬\\b╬r) = %.1lf mm", h_b);
        Printf_OLI(c.list, "\n");
    }
    if (s->haunch_present) {
        if (s->haunch_both_faces) Printf_OLI(c.list, "%sVoute beidseitig am Träger angeschlossen\n", OLI_Line_Prefix);
        Printf_OLI(c.list, "%sNeigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = %.2lf°", OLI_Line_Prefix,
                   s->haunch_angle);
        // Both angles are measured from the horizontal, so their difference is the haunch's angle
        // to the beam: 25° and 10° give 15°.
        if (s->beam_inclined)
            Printf_OLI(c.list, "  ê  Voutenwinkel gegen den Träger ú║╬\\v╬r = %.2lf°", s->haunch_angle - s->beam_angle);
        Printf_OLI(c.list, "\n");
        // Declared outside the indented block because the total height after the block still needs
        // it.
        double h_v = 0.0;
        Indented([&] {
            char text[200] = "";
            // Returns the haunch height and also receives the buffer and its size for the text
            // printed behind the haunch length.
            h_v = Calc_Haunch_Height(s->haunch_length, s->beam_angle, s->haunch_angle, text, sizeof text);
            Printf_OLI(c.list, "%sLänge der Voute L╬\\v╬r = %.1lf mm,  %s\n", OLI_Line_Prefix, s->haunch_length, text);
            // The haunch's plate sizes are always shown for a rolled beam; for a welded beam they
            // appear only in the extended output.
            if (c.extra || s->beam.Rolled) {
                Printf_OLI(c.list, "%s", OLI_Line_Prefix);
                Printf_OLI(c.list, "Stegdicke t╬\\w,v╬r = %.1lf mm", s->haunch_web_thickness);
                Printf_OLI(c.list, ",  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm",
                           s->haunch_flange_width, s->haunch_flange_thickness);
                // A rolled haunch shows its root radius, a welded one its weld throat, so at most
                // one of the two follows.
                if (s->haunch_rolled && s->haunch_radius > 0.001)
                    Printf_OLI(c.list, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm", s->haunch_radius);
                if (!s->haunch_rolled && s->haunch_weld > 0.001)
                    Printf_OLI(c.list, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm", s->haunch_weld);
                Printf_OLI(c.list, "\n");
            }
        });
        char factor[40] = "";
        // Puts the factor 2 into the printed formula when the haunch sits on both faces. It has to
        // agree with the factor in the sum below: h_b = 300 and h_v = 200 give 700 mm for both
        // faces and 500 mm for one.
        if (s->haunch_both_faces) snprintf(factor, sizeof factor, "2%s", OLI_Times_Sign);
        Printf_OLI(c.list, "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = %.1lf mm\n",
                   OLI_Line_Prefix, factor, h_b + (s->haunch_both_faces ? 2.0 : 1.0) * h_v);
    }
    if (c.lying && s->web_plate_count >= 1) Print_Web_Plates(c, &s->beam, s->web_plate_count, &s->web_plate, s->web_plate_weld);
    if (s->stiffeners && (c.lying || s->haunch_present)) {
        Printf_OLI(c.list, "%sVerstärkung des Profils durch Quersteifen", OLI_Line_Prefix);
        // Within this block the condition comes down to a lying joint: if the joint is not lying,
        // the block was entered because of a haunch, and then no spacing is given.
        if (s->stiffener_spacing > PRESENT && !(s->haunch_present && !c.lying))
            Printf_OLI(c.list, " (Abstand d╬\\st╬r = %.1lf mm)", s->stiffener_spacing);
        Printf_OLI(c.list, ":\n");
        Print_Stiffener_Block(c, &s->beam, &s->stiffener_plate, s->stiffener_cutout, s->stiffener_weld_flange,
                              s->stiffener_weld_web);
    }
    // The section at the connection differs from the plain beam only through a haunch or an
    // inclination, and it is listed only in the extended output. Its material bits are 0, since
    // the beam above has already shown them.
    if (c.extra && (s->haunch_present || s->beam_inclined)) {
        Printf_OLI(c.list, "%sIm Anschluss:  ", OLI_Line_Prefix);
        Print_Profile(&s->joint_section, c.list, 1, c.extra, 0);
    }
    Shape_Check(c, &s->beam, false);
    if (g->config == JOINT_FRAME_CORNER && g->variant == 2 && g->head_plate_thickness > PRESENT)
        Print_Head_Plate(c, "%sKopfplatte t╬\\pk╬r = %.1lf mm");
}

// One side's bolt pattern in a splice, printed behind the count line of Print_Layout_Pair. Edge
// distances always appear, but a pitch only where there are at least two rows or columns to
// measure between.
void Print_Splice_Layout(const Print_Context& c, const Splice_Bolt_Layout_Record* l)
{
    Printf_OLI(c.list, "%s%s in der Scherfuge\n", OLI_Line_Prefix, l->thread_in_shear_plane ? "Gewinde" : "Schaft");
    // With one bolt type common to the whole joint, the bolt is not repeated for each pattern.
    if (!c.g->common_bolt_copy) Print_Bolt(&l->bolt, l->thread_in_shear_plane, 2, c.list, c.extra);
    Printf_OLI(c.list, "%sAchsabstände der Schrauben quer zum Zugrand e╬\\2╬r = %.1lf mm, e╬\\22╬r = %.1lf mm\n",
               OLI_Line_Prefix, l->e2, l->e22);
    Printf_OLI(c.list, "%sAchsabstände der Schrauben zum Zugrand e╬\\1╬r = %.1lf mm, e╬\\11╬r = %.1lf mm\n",
               OLI_Line_Prefix, l->e1, l->e11);
    if (l->rows > 1)
        Printf_OLI(c.list, "%sAchsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = %.1lf mm\n", OLI_Line_Prefix,
                   l->p1);
    if (l->columns > 1)
        Printf_OLI(c.list, "%sAchsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = %.1lf mm\n",
                   OLI_Line_Prefix, l->p2);
}

// The format must take two ints, rows and then columns, and end the line itself, because the
// pattern lines follow at once. Equal patterns are printed once without a side name; unequal ones
// get a left and a right block.
void Print_Layout_Pair(const Print_Context& c, const Splice_Plates_Record* sp, const char* count_format)
{
    const Splice_Bolt_Layout_Record* left = &sp->layout_left;
    const Splice_Bolt_Layout_Record* right = &sp->layout_right;
    Printf_OLI(c.list, "%s", OLI_Line_Prefix);
    if (Is_Equal_Bolt_Layout(left, right)) {
        Printf_OLI(c.list, count_format, left->rows, left->columns);
        Print_Splice_Layout(c, left);
        return;
    }
    Printf_OLI(c.list, "links: ");
    Printf_OLI(c.list, count_format, left->rows, left->columns);
    Indented([&] { Print_Splice_Layout(c, left); });
    Printf_OLI(c.list, "%s", OLI_Line_Prefix);
    Printf_OLI(c.list, "rechts: ");
    Printf_OLI(c.list, count_format, right->rows, right->columns);
    Indented([&] { Print_Splice_Layout(c, right); });
}

// The word passed in is only the first part of a compound: "Ober" gives "Obergurt", and "Ober- und
// Unter" gives "Ober- und Untergurt" for two equal flanges.
void Print_Flange_Splice(const Print_Context& c, const Splice_Plates_Record* sp, const char* which)
{
    Printf_OLI(c.list, "%sLaschen am %sgurt:\n", OLI_Line_Prefix, which);
    Indented([&] {
        Printf_OLI(c.list, "%sAußenlasche: ", OLI_Line_Prefix);
        Plate(c, &sp->outer_plate, PLATE_T | PLATE_B | PLATE_L, PLATE_MATERIAL, "");
        if (sp->inner_present) {
            Printf_OLI(c.list, "%sInnenlasche: ", OLI_Line_Prefix);
            Plate(c, &sp->inner_plate, PLATE_T | PLATE_B | PLATE_L, PLATE_MATERIAL, "");
        }
    });
    // All four counts must be at least 1. If either half has no rows or columns, the whole bolt
    // block is left out, including the centre distances.
    if (sp->layout_left.rows >= 1 && sp->layout_left.columns >= 1 && sp->layout_right.rows >= 1 &&
        sp->layout_right.columns >= 1) {
        Printf_OLI(c.list, "%sSchrauben im %sgurt:\n", OLI_Line_Prefix, which);
        Indented([&] {
            Print_Layout_Pair(c, sp, "%d x %d Schrauben je Gurthälfte\n");
            Printf_OLI(c.list, "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n",
                       OLI_Line_Prefix, sp->w1);
            Printf_OLI(c.list, "%smittiger Achsabstand der Schraubenreihen quer zur Zugrichtung w╬\\2╬r = %.1lf mm\n",
                       OLI_Line_Prefix, sp->w2);
        });
    }
}

// In a splice, side 0 is the left beam and side 1 the right one, unlike a joint at a column, where
// side 0 is printed as the right side. The splice data sit in the geometry record itself, so no
// side is passed in.
void Print_Cover_Plates(const Print_Context& c)
{
    const Joint_Geometry_Record* g = c.g;
    Printf_OLI(c.list, "%sgeschraubter Laschenanschluss:\n", OLI_Line_Prefix);
    if (g->splice_gap > PRESENT)
        Printf_OLI(c.list, "%sSpalt zwischen den Trägern ús = %.1lf mm\n", OLI_Line_Prefix, g->splice_gap);
    // Offset of the top edges, from the given offset plus the difference of the two Z_S values: 0
    // + 150 - 100 = 50 mm.
    const double dz = g->splice_offset + g->side[0].beam.Z_S - g->side[1].beam.Z_S;
    if (dz > PRESENT)
        Printf_OLI(c.list, "%sHöhenversatz der Trägeroberkanten úz╬\\Tr╬r = %.1lf mm\n", OLI_Line_Prefix, dz);
    if (g->splice_contact) Printf_OLI(c.list, "%sDruckkraftübertragung über Kontakt\n", OLI_Line_Prefix);
    // Equal top and bottom plates share one block, except in the extended output, which lists
    // both. The bottom block is skipped when merged, since its data already stand under the joint
    // heading.
    const bool merged = !c.extra && Is_Equal_Splice_Plates(&g->splice_top, &g->splice_bottom);
    if (g->splice_top.outer_present) Print_Flange_Splice(c, &g->splice_top, merged ? "Ober- und Unter" : "Ober");
    if (g->splice_bottom.outer_present && !merged) Print_Flange_Splice(c, &g->splice_bottom, "Unter");
    const Splice_Plates_Record* web = &g->splice_web;
    if (!web->outer_present) return;
    const Profile_Record* b0 = &g->side[0].beam;
    // A beam of shape type 1 is spliced as a whole, so the plates and bolts are listed under
    // "Träger" instead of "Steg".
    const char* name = b0->Shape_Type == 1 ? "Träger" : "Steg";
    Printf_OLI(c.list, "%sLaschen am %s:\n", OLI_Line_Prefix, name);
    Indented([&] {
        Printf_OLI(c.list, "%s2 Laschen: ", OLI_Line_Prefix);
        Plate(c, &web->outer_plate, PLATE_T | PLATE_B | PLATE_L, PLATE_MATERIAL, "");
        // The plate's B runs along the beam's height here. Going from the plate's middle up by
        // half of B gives its upper edge: position 0, Z_S = 150 and B = 200 put it 50 mm below the
        // top of the beam.
        const double z_Lw = g->web_splice_position + b0->Z_S - web->outer_plate.B / 2.0;
        Printf_OLI(c.list, "%sAbstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = %.1lf mm",
                   OLI_Line_Prefix, z_Lw);
        // Values 1 and 2 add a remark on what the plates are centred on; any other value adds
        // none.
        if (g->web_splice_centring == 1) Printf_OLI(c.list, " (Laschen mittig bzgl. der Systemlinie)");
        if (g->web_splice_centring == 2)
            Printf_OLI(c.list, " (Laschen mittig bzgl. des %s)", Is_Profile_Type_In_Group(4, b0->Shape_Type) ? "Stegs" : "Trägers");
        Printf_OLI(c.list, "\n");
        if (web->chamfered) Printf_OLI(c.list, "%sLaschenkanten ggf. profilfolgend abgefast\n", OLI_Line_Prefix);
    });
    if (web->layout_left.rows >= 1 && web->layout_right.rows >= 1) {
        Printf_OLI(c.list, "%sSchrauben im %s:\n", OLI_Line_Prefix, name);
        Indented([&] {
            Print_Layout_Pair(c, web, "%d x %d Schrauben\n");
            Printf_OLI(c.list, "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n",
                       OLI_Line_Prefix, web->w1);
        });
    }
}

// Four bolts per row: one entry per row, four on the first line, three on each further one.
void Print_Row_List(const Print_Context& c, const Joint_Side_Record* s)
{
    // Rows beyond the arrays' size are not read, even if the record gives a larger count.
    const int n = s->rows < JOINT_MAX_ROWS ? s->rows : JOINT_MAX_ROWS;
    bool line_start = true;
    for (int i = 0; i < n; i++) {
        int count = s->row_bolts[i];
        const char* kind = "S";
        // The flag decides before the stored count does: flag 2 prints the row with 0 bolts. A row
        // with fewer than four then names them as inner bolts for flag 1, otherwise as outer ones.
        if (s->row_flag[i] == 2)
            count = 0;
        else if (count != 4)
            kind = s->row_flag[i] == 1 ? "Innens" : "Außens";
        // The format ends in %s followed by "chrauben", so "S" gives "Schrauben" and "Innens"
        // gives "Innenschrauben". Changing one of these words means checking it against that
        // ending.
        Printf_OLI(c.list, "%sReihe %d: %d %schrauben", line_start ? OLI_Line_Prefix : ",  ", i + 1, count, kind);
        line_start = false;
        const int k = i + 1;
        // Breaks after entries 4, 7, 10 and so on. Eight rows give 1 to 4, 5 to 7 and 8. Testing k
        // < n keeps a list that ends exactly at a break, such as seven rows, from leaving an empty
        // line.
        if ((k == 4 || (k > 4 && (k - 4) % 3 == 0)) && k < n) {
            Printf_OLI(c.list, "\n");
            line_start = true;
        }
    }
    Printf_OLI(c.list, "\n");
}

// Serves end plates and flange cleats. Some fields change their meaning with the joint type: e_top
// is the distance from the first row to the plate's upper edge, but for a cleat the distance to
// the free edge of the leg on the column flange.
void Print_Bolt_Layout(const Print_Context& c, const Joint_Side_Record* s)
{
    const Joint_Geometry_Record* g = c.g;
    Printf_OLI(c.list, "%sSchrauben im Anschluss:\n", OLI_Line_Prefix);
    Indented([&] {
        const bool plate = s->joint_type == JOINT_END_PLATE;
        const char* edge = plate ? "des Stirnblechs" : "des Winkelprofils";
        if (plate) {
            const int n = s->rows;
            if (s->bolts_per_row == 4) {
                // If a row holds fewer than four bolts, the heading calls the four a maximum. The
                // row list then follows in either case.
                bool all_four = true;
                for (int i = 0; i < n && i < JOINT_MAX_ROWS; i++) all_four = all_four && s->row_bolts[i] == 4;
                Printf_OLI(c.list, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", OLI_Line_Prefix, n, n >= 2 ? "n" : "",
                           4, all_four ? "" : " (maximal):");
                Print_Row_List(c, s);
            } else {
                Printf_OLI(c.list, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", OLI_Line_Prefix, n, n >= 2 ? "n" : "",
                           s->bolts_per_row, "");
            }
            if (g->opt_mnv_interaction)
                Printf_OLI(c.list, "%sNachweis mit der Komponentenmethode: MNV-Interaktion nach Vandermeer (in "
                                   "Vellmar/Tessloff)\n", OLI_Line_Prefix);
        } else {
            Printf_OLI(c.list, "%s1 Schraubenreihe mit %d Schrauben am Stützenflansch\n", OLI_Line_Prefix,
                       s->bolts_per_row);
        }
        // The distance between outer and inner bolt exists only with more than two bolts in a row.
        // The calculation method is named only for a beam splice.
        if (s->bolts_per_row > 2) {
            if (g->config == JOINT_BEAM_SPLICE) {
                static const char* const methods[3] = {"dem Schlussbericht des AIF-Projekts 15059",
                                                       "B. Kramer, Dissertation, TU Dortmund",
                                                       "Hallstedt, Stahlbau-Praxis nach EC 3, Bd.3"};
                // The index is checked before the table is read; a method outside 0 to 2 prints an
                // empty name.
                Printf_OLI(c.list, "%sBerechnungsmethode (4 Schrauben je Reihe) nach %s\n", OLI_Line_Prefix,
                           g->four_bolt_method >= 0 && g->four_bolt_method <= 2 ? methods[g->four_bolt_method] : "");
            }
            Printf_OLI(c.list, "%sAchsabstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm\n", OLI_Line_Prefix,
                       s->w2);
        }
        Printf_OLI(c.list, "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n", OLI_Line_Prefix,
                   edge, s->e2);
        if (plate) {
            Printf_OLI(c.list, "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\o╬r = %.1lf mm\n",
                       OLI_Line_Prefix, c.lying ? "linken (oberen)" : "oberen", edge, s->e_top);
            Printf_OLI(c.list, "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\u╬r = %.1lf mm\n",
                       OLI_Line_Prefix, c.lying ? "rechten (unteren)" : "unteren", edge, s->e_bottom);
        } else {
            Printf_OLI(c.list, "%sAchsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien Rand %s "
                               "e╬\\1╬r = %.1lf mm\n", OLI_Line_Prefix, edge, s->e_top);
        }
        if (g->config != JOINT_BEAM_SPLICE && s->e1_column > 0.001)
            Printf_OLI(c.list, "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Stütze (Endreihe) "
                               "e╬\\1╬r' = %.1lf mm\n", OLI_Line_Prefix, s->e1_column);
        if (plate && s->rows >= 2) {
            Printf_OLI(c.list, "%sAchsabstand der Schraubenreihen voneinander", OLI_Line_Prefix);
            // n rows have n - 1 pitches, and entry k - 1 holds the one between rows k and k + 1.
            // The second limit stops at the arrays' size.
            for (int k = 1; k < s->rows && k < JOINT_MAX_ROWS; k++) {
                Printf_OLI(c.list, "  p╬\\%d-%d╬r = %.1lf mm", k, k + 1, s->row_pitch[k - 1]);
                // Breaks after pitches 3, 9, 15 and so on: three fit behind the heading and six on
                // each further line. With five rows, 1-2, 2-3 and 3-4 share the first line and 4-5
                // starts the next.
                const bool wrap = k == 3 || (k > 3 && (k - 3) % 6 == 0);
                // The two formats share one argument list; the plain comma ignores its string. No
                // separator follows the last pitch.
                if (k + 1 < s->rows) Printf_OLI(c.list, wrap ? "\n%s" : ",", wrap ? OLI_Line_Prefix : "");
            }
            Printf_OLI(c.list, "\n");
        }
        if (!plate) {
            Printf_OLI(c.list, "%s%d Schraubenreihen mit je %d Schrauben am Trägerflansch\n", OLI_Line_Prefix,
                       s->cleat_rows, s->bolts_per_row);
            // Edge distance and pitch on the beam flange are listed only from two rows on.
            if (s->cleat_rows > 1) {
                Printf_OLI(c.list, "%sAchsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des Winkels "
                                   "e╬\\t╬r = %.1lf mm\n", OLI_Line_Prefix, s->cleat_e);
                Printf_OLI(c.list, "%sAchsabstand der Schraubenreihen am Trägerflansch voneinander p╬\\t╬r = %.1lf mm\n",
                           OLI_Line_Prefix, s->cleat_p);
            }
        }
    });
}

void Print_End_Plate(const Print_Context& c, const Joint_Side_Record* s)
{
    const Joint_Geometry_Record* g = c.g;
    Printf_OLI(c.list, "%sgeschraubter Stirnblechanschluss%s:\n", OLI_Line_Prefix, c.lying ? " (liegend)" : "");
    // The plate is labelled only when a thermal layer follows, so that the two can be told apart.
    if (s->thermal_layer) Printf_OLI(c.list, "%sStirnblech:  ", OLI_Line_Prefix);
    Plate(c, &s->end_plate, PLATE_T | PLATE_B | PLATE_L, PLATE_MATERIAL | PLATE_BETA_W | PLATE_E, "p");
    Printf_OLI(c.list, "\n");
    // In variant 2 of the frame corner the plate lies flat, so the top and bottom overhangs are
    // additionally marked as left and right.
    const bool corner_2 = g->config == JOINT_FRAME_CORNER && g->variant == 2;
    Printf_OLI(c.list, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s", OLI_Line_Prefix,
               s->end_plate_overhang_top, corner_2 ? " (links)" : "", s->end_plate_overhang_bottom,
               corner_2 ? " (rechts)" : "");
    // The stored angle is taken from the horizontal, while the list gives it from the vertical:
    // 80° is shown as 10.00°.
    if (g->config == JOINT_FRAME_CORNER && g->variant == 3)
        Printf_OLI(c.list, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°", 90.0 - s->end_plate_angle);
    Printf_OLI(c.list, "\n");
    if (!s->thermal_layer) return;
    Printf_OLI(c.list, "%sthermische Trennschicht (nach Art des Rivadozadodidozas der Vazudaded Ingenieure GmbH):\n",
               OLI_Line_Prefix);
    Printf_OLI(c.list, "%s", OLI_Line_Prefix);
    Print_Plate(&s->thermal_layer_plate, c.list, PLATE_T | PLATE_B | PLATE_L, c.extra, "e");
    Printf_OLI(c.list, "%s", OLI_Line_Prefix);
    Printf_OLI(c.list, "Randabstand ü╬\\e╬r = %.1lf mm", s->thermal_layer_edge);
    Printf_OLI(c.list, ",  Materialsicherheit └╬\\e╬r = %.2lf", s->thermal_layer_gamma);
    if (s->thermal_layer_plate.Material.E > PRESENT)
        Printf_OLI(c.list, ",  Elastizitätsmodul E╬\\e╬r = %.1lf N/mm²", s->thermal_layer_plate.Material.E);
    // Value 0 names the bending resistance as the source of the bolt forces. Value 1 shows a
    // preload only for a preloadable bolt without controlled preload; other cases add nothing. The
    // force is stored in N and shown in kN: 110000 becomes 110.0.
    if (s->thermal_layer_preloaded == 0)
        Printf_OLI(c.list, ",  Schraubenkräfte aus Biegetragfähigkeit");
    else if (s->thermal_layer_preloaded == 1 && s->bolt.Preloadable && !s->bolt.Controlled_Preload)
        Printf_OLI(c.list, ",  Vorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN", s->thermal_layer_preload / 1000.0);
    Printf_OLI(c.list, "\n");
}

// Also the default branch of the joint type switch, so a type without its own case is listed as
// welded. It adds the tension plate of frame corners, an intermediate plate and the edge distance
// at the column where they apply.
void Print_Welded(const Print_Context& c, int k)
{
    const Joint_Geometry_Record* g = c.g;
    Printf_OLI(c.list, "%sgeschweißter Anschluss%s:\n", OLI_Line_Prefix, c.lying ? " (liegend)" : "");
    if (g->config == JOINT_FRAME_CORNER && (g->variant == 1 || g->variant == 2)) {
        int present = 0;
        // Zeroed, and the plate initialised, before the call that fills them through pointers.
        double cutout = 0, a_f = 0, a_w = 0;
        Plate_Record p;
        Init_Plate(&p);
        Get_Tension_Stiffener_Plate(g, k, 0, &present, &cutout, &a_f, &a_w, &p);
        Printf_OLI(c.list, "%sZugblech: ", OLI_Line_Prefix);
        Plate(c, &p, PLATE_T | PLATE_B, PLATE_MATERIAL | PLATE_BETA_W, "z");
        if (a_f > PRESENT || a_w > PRESENT)
            Printf_OLI(c.list, "%sSchweißnähte a╬\\z,f╬r = %.1lf mm, a╬\\z,w╬r = %.1lf mm", OLI_Line_Prefix,
                       g->plate_weld_flange, g->plate_weld_web);
        Printf_OLI(c.list, "\n");
    }
    // An intermediate plate belongs to variant 3 of the frame corner or to a beam splice, and
    // counts as present once it has a thickness.
    if (((g->config == JOINT_FRAME_CORNER && g->variant == 3) || g->config == JOINT_BEAM_SPLICE) &&
        g->intermediate_plate.T > PRESENT) {
        Printf_OLI(c.list, "%sZwischenblech: ", OLI_Line_Prefix);
        Print_Plate(&g->intermediate_plate, c.list, PLATE_T | PLATE_B | PLATE_L, c.extra, "zw");
        Indented([&] {
            Printf_OLI(c.list, "%sÜberstände h╬\\zw,o╬r = %.1lf mm,  h╬\\zw,u╬r = %.1lf mm", OLI_Line_Prefix,
                       g->intermediate_overhang_top, g->intermediate_overhang_bottom);
            // Only the frame corner can have the plate inclined in this list; a beam splice shows
            // the overhangs alone.
            if (g->config == JOINT_FRAME_CORNER)
                Printf_OLI(c.list, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°",
                           90.0 - g->side[k].end_plate_angle);
            Printf_OLI(c.list, "\n");
        });
    }
    if (g->config == JOINT_BEAM_TO_COLUMN && g->side[k].e1_column > 0.001)
        Printf_OLI(c.list, "%sAbstand der Trägeroberkante zum freien Rand der Stütze (Endreihe) e╬\\1╬r' = %.1lf mm\n",
                   OLI_Line_Prefix, g->side[k].e1_column);
}

// Lists the welds in the order top flange, web, bottom flange. In a lying joint the connected
// member is named as the column, and its flanges are marked left and right.
void Print_Joint_Welds(const Print_Context& c, const Joint_Side_Record* s)
{
    const Joint_Geometry_Record* g = c.g;
    // Both selectors for Print_Weld start at -1 and change only for welded joints of two kinds: a
    // beam splice, where the flange value depends on flange_weld_mode, and variant 3 of the frame
    // corner.
    int flange_side = -1, web_side = -1;
    if (s->joint_type == JOINT_WELDED) {
        if (g->config == JOINT_BEAM_SPLICE) {
            flange_side = s->flange_weld_mode == 2 ? 0 : 1;
            web_side = 0;
        } else if (g->config == JOINT_FRAME_CORNER && g->variant == 3) {
            flange_side = web_side = 0;
        }
    }
    const char* member = c.lying ? "Stützen" : "Träger";
    Printf_OLI(c.list, "%sSchweißnähte im Anschluss:\n", OLI_Line_Prefix);
    Indented([&] {
        Printf_OLI(c.list, "%s%sflansch %s:  ", OLI_Line_Prefix, member, c.lying ? "links (oben)" : "oben");
        Print_Weld(&s->weld_flange_top, flange_side, s->packing_plate, c.list, 2);
        Printf_OLI(c.list, "%s%ssteg:  ", OLI_Line_Prefix, member);
        Print_Weld(&s->weld_web, web_side, s->packing_plate, c.list, 2);
        Printf_OLI(c.list, "%s%sflansch %s:  ", OLI_Line_Prefix, member, c.lying ? "rechts (unten)" : "unten");
        Print_Weld(&s->weld_flange_bottom, flange_side, s->packing_plate, c.list, 2);
        const bool any = s->weld_flange_top.A > 0.001 || s->weld_web.A > 0.001 || s->weld_flange_bottom.A > 0.001;
        // The share carried by contact is mentioned only when at least one weld has a throat. It
        // is stored as a fraction: 0.25 prints as 25%.
        if (any && s->contact_share > 0.001)
            Printf_OLI(c.list, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n", OLI_Line_Prefix,
                       100.0 * s->contact_share);
    });
}

void Print_Rib(const Print_Context& c, const Joint_Side_Record* s)
{
    // The inserted text also completes the word: a beam-to-column joint gives "Dreieckrippen
    // (symmetrisch)", the others "Dreieckrippe (unten)".
    Printf_OLI(c.list, "%sDreieckrippe%s im Anschluss:\n", OLI_Line_Prefix,
               c.g->config == JOINT_BEAM_TO_COLUMN ? "n (symmetrisch)" : " (unten)");
    Indented([&] {
        // A rib without a stored width is printed with thickness and length only; no width is
        // derived in this list.
        Plate(c, &s->rib_plate, PLATE_T | PLATE_L | (s->rib_plate.B > 0.001 ? PLATE_B : 0),
              PLATE_MATERIAL | PLATE_BETA_W, "R");
        if (s->rib_cutout > PRESENT)
            Printf_OLI(c.list, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n", OLI_Line_Prefix, s->rib_cutout);
        if (s->rib_weld > PRESENT)
            Printf_OLI(c.list, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n", OLI_Line_Prefix, s->rib_weld);
    });
}

void Print_Beam_Splice(const Print_Context& c, const Joint_Side_Record* s)
{
    // The position of the splice along the beam is read from haunch_length, the same field that
    // Print_Beam shows as the haunch's length.
    Printf_OLI(c.list, "%sgeschraubter Stirnblechstoß im Träger bei L╬\\p╬r = %.1lf mm:\n", OLI_Line_Prefix,
               s->haunch_length);
    Indented([&] {
        Plate(c, &s->beam_splice_plate, PLATE_T | PLATE_B | PLATE_L, PLATE_MATERIAL | PLATE_BETA_W | PLATE_E, "p");
        Printf_OLI(c.list, "%s2 Schraubenreihen mit je 2 Schrauben:\n", OLI_Line_Prefix);
        Printf_OLI(c.list, "%sAchsabstand der Schrauben zum seitlichen Rand des Stirnblechs e╬\\2╬r = %.1lf mm\n",
                   OLI_Line_Prefix, s->beam_splice_e2);
        Printf_OLI(c.list, "%sAchsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs e╬\\o╬r = %.1lf mm\n",
                   OLI_Line_Prefix, s->beam_splice_eo);
        Printf_OLI(c.list, "%sAchsabstand der Schraubenreihen voneinander p = %.1lf mm\n", OLI_Line_Prefix,
                   s->beam_splice_p);
    });
}

// Prints one side completely. The profiles come before the verification parameters, and the joint
// type then selects the connection block.
void Print_Side(Print_Context& c, int k)
{
    Joint_Geometry_Record* g = c.g;
    Joint_Side_Record* s = &g->side[k];
    if (g->sides == JOINT_SIDES_BOTH)
        Printf_OLI(c.list, "%s╬HZweiseitiger Träger-Stützenanschluss, %s\n", OLI_Line_Prefix, k == 0 ? "rechts" : "links");
    if (s->beta_j > 0.01) Printf_OLI(c.list, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf\n", OLI_Line_Prefix, s->beta_j);
    // Bolts are listed for end plates and flange cleats, and also for a welded corner whose beam
    // has a bolted splice, since that splice needs them too. Cover plates list their bolts with
    // each pattern instead.
    if (s->joint_type == JOINT_END_PLATE || s->joint_type == JOINT_FLANGE_CLEATS || c.corner_bolts)
        Print_Bolts_Heading(c, s);
    if (g->config == JOINT_BEAM_SPLICE && s->joint_type == JOINT_COVER_PLATES) {
        Printf_OLI(c.list, "%s╬HTräger\n", OLI_Line_Prefix);
        // Equal beams are printed once without a side name. Otherwise the left beam gets its own
        // block here, and the label "rechts" is left open for the profile printed next.
        if (!Is_Profile_Equal(&g->side[0].beam, &g->side[1].beam)) {
            Printf_OLI(c.list, "%slinks: ", OLI_Line_Prefix);
            Print_Profile(&g->side[0].beam, c.list, 1, c.extra, Material_Flags(c, 7));
            Shape_Check(c, &g->side[0].beam, true);
            Printf_OLI(c.list, "%srechts: ", OLI_Line_Prefix);
        }
        Print_Profile(&g->side[1].beam, c.list, 1, c.extra, Material_Flags(c, 7));
        Shape_Check(c, &g->side[1].beam, true);
    } else {
        Print_Beam(c, s);
    }
    Printf_OLI(c.list, "%s╬HNachweisparameter\n", OLI_Line_Prefix);
    switch (s->joint_type) {
    case JOINT_COVER_PLATES: Print_Cover_Plates(c); break;
    case JOINT_END_PLATE:
        Print_End_Plate(c, s);
        Print_Bolt_Layout(c, s);
        break;
    case JOINT_FLANGE_CLEATS:
        Printf_OLI(c.list, "%sgeschraubter Anschluss mit Flanschwinkeln:\n", OLI_Line_Prefix);
        Print_Profile(&s->cleat_profile, c.list, 1, c.extra, Material_Flags(c, 5));
        Printf_OLI(c.list, "%sLänge der Flanschwinkel b╬\\a╬r = %.1lf mm\n", OLI_Line_Prefix, s->cleat_length);
        Printf_OLI(c.list, "%sSpalt zwischen Stützenflansch und Träger g╬\\a╬r = %.1lf mm\n", OLI_Line_Prefix,
                   s->cleat_gap);
        Print_Bolt_Layout(c, s);
        break;
    default: Print_Welded(c, k); break;
    }
    // Cover plates and flange cleats are bolted only, so the weld block is limited to welded
    // joints and end plates.
    if (s->joint_type == JOINT_WELDED || s->joint_type == JOINT_END_PLATE) Print_Joint_Welds(c, s);
    if (s->rib) Print_Rib(c, s);
    if (g->config == JOINT_FRAME_CORNER && s->joint_type == JOINT_WELDED && s->beam_endplate_splice)
        Print_Beam_Splice(c, s);
}

}  // namespace

// Returns 1 if a profile failed its shape check, else 0. A missing record or list also returns 0
// and prints nothing, so 0 alone does not show that a list was written.
int Print_Joint_Parameters(Joint_Geometry_Record* geometry, FILE* list, int extra)
{
    if (!geometry || !list) return 0;
    // Filled by position, so the order must match the fields of Print_Context. The two flags are
    // set right after, before any printer reads them.
    Print_Context c{geometry, list, extra, false, false, 0};
    // Variant 2 of a frame corner or column head is the lying joint; the flag changes the wording
    // for edges and flanges and decides whether the beam's web plates are listed.
    c.lying = (geometry->config == JOINT_FRAME_CORNER || geometry->config == JOINT_COLUMN_HEAD) && geometry->variant == 2;
    c.corner_bolts = geometry->config == JOINT_FRAME_CORNER && geometry->variant == 1 &&
                     geometry->side[0].joint_type == JOINT_WELDED && geometry->side[0].beam_endplate_splice;
    // A beam splice has no column, so the list starts with its side.
    if (geometry->config != JOINT_BEAM_SPLICE) Print_Column(c);
    if (geometry->sides != JOINT_SIDE_LEFT) Print_Side(c, 0);
    if (geometry->sides != JOINT_SIDE_RIGHT) Print_Side(c, 1);
    return c.result;
}
