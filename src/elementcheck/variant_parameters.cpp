// The connection parameter sheet, first half: header with the side's copy button, configuration
// variant, beam inclination, haunch, cap plate, and the groups of the four joint types (welded,
// end plate, flange cleats, cover-plate splice); then the second half's groups, the sketch and
// the end of the page.
#include "elementcheck/variant_parameters.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "frame/sheet_widgets.h"
#include "elementcheck/element_rows.h"
#include "elementcheck/variant_helpers.h"
#include "elementcheck/variant_parameters_page.h"
#include "elementcheck/variant_splice.h"
#include "elementcheck/variant_values.h"
#include "graphics/screen_draw.h"
#include "material/steel_grade_rows.h"
#include "material/profile_block.h"

// Lays out a page by running group functions over one shared Param_Page whose y is the cursor: a
// group adds its rows there and moves it on, so the call order is the order on the page. Rows are
// bound to the connection record and to Variant_Sheet_Values by pointer, and the values found
// there during the build decide which rows appear. slot() settles whether the rows after it can be
// edited. Some groups also write to the records and reset options the current configuration does
// not offer, so a build changes data as well as showing it.
View_Choice_Entry Bolts_Per_Row_Choices[2];
View_Choice_Entry GK5_Method_Choices[3];
View_Choice_Entry Variant_Slip_Class_Choices[4];
View_Choice_Entry Layer_Thickness_Choices[4];

namespace {

// Slots for rows whose state does not follow the page: Always_Active leaves a control usable on a
// page that is not editable, Never_Active marks fields that show results. They are shared by all
// pages, so nothing may write to them.
int Always_Active = 1;
int Never_Active = 0;
// The choice entries refer to these buffers instead of owning a text, so the formatted thicknesses
// need storage that outlives the build.
char Layer_Texts[4][8];
// Per side the four choices and, for a thickness they do not hold, that thickness as a fifth.
View_Choice_Entry Side_Layer_Choices[VARIANT_SIDES][VARIANT_LAYER_CHOICES + 1];
char Side_Layer_Text[VARIANT_SIDES][16];

// Runs once; later calls return at the static flag. Fill_Side_Layer_Choices copies from the table
// filled here, so the page build calls this before any group.
void Build_Choice_Tables()
{
    static bool built = false;
    if (built) return;
    built = true;
    Bolts_Per_Row_Choices[0] = {Screen_Black, "2"};
    Bolts_Per_Row_Choices[1] = {Screen_Red, "4"};
    GK5_Method_Choices[0] = {Screen_Black, "AIF-Bericht"};
    GK5_Method_Choices[1] = {Screen_Black, "T. Kramer"};
    GK5_Method_Choices[2] = {Screen_Black, "Hallstedt"};
    static const char* const letters[4] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        Variant_Slip_Class_Choices[i] = {Screen_Black, letters[i]};
        // The format rounds an exact half to the even neighbour, so 2.5 would print as 2; with 0.1
        // added it is 2.6 and prints as 3. A whole value is not disturbed: 10 becomes 10.1 and
        // still prints as 10.
        std::snprintf(Layer_Texts[i], sizeof Layer_Texts[i], "%2.0f", Variant_Layer_Thickness[i] + 0.1);
        Layer_Thickness_Choices[i] = {Screen_Black, Layer_Texts[i]};
    }
}

const int Angle_Shape[] = {3, -1};

// The "wie rechts" / "wie links" requests of the header (set when the clicked button is built
// again): the other side's connection is taken over before the rows are added, so that the page
// shows it.
void Serve_Copy_Requests(Param_Page& p)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    // The last argument is the source side. Side 0 is the page headed "Anschluss rechts", so "wie
    // rechts" on the page of side 1 copies from side 0.
    if (p.side == 1 && v.copy_from_right) Copy_Variant_Side_Connection(p.g, 0);
    if (p.side == 0 && v.copy_from_left) Copy_Variant_Side_Connection(p.g, 1);
    // Both flags are cleared whichever side is being built, so that one click copies once and does
    // not overwrite later edits on the next build.
    v.copy_from_right = v.copy_from_left = 0;
}

bool Both_Sides(const Param_Page& p)
{
    return p.g->sides == JOINT_SIDES_BOTH;
}

// Configurations 1 and 2 get a title that names no side and no copy button. With both sides
// connected, the offset row edits the one g->side_offset from either page. No slot() call has been
// made yet, so these rows use the slot that Variant_Style put into p.s.
void Header(Param_Page& p)
{
    const int config = p.g->config;
    if (config == 1 || config == 2) {
        p.text(p.L, p.y, "Anschlussparameter", VARIANT_FONT_HEADING, p.colour());
    } else {
        p.text(p.L, p.y, p.side == 0 ? "Anschluss rechts" : "Anschluss links", VARIANT_FONT_HEADING, p.colour());
        if (Both_Sides(p)) {
            Add_Filled_Rect_to_View_Area(p.area, p.L + 110, p.y - 16, p.L + 205, p.y + 7, Screen_Pale_Yellow);
            Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
            if (p.side == 0)
                Add_Action_Button(p.area, p.L + 140, p.y, &v.copy_from_left, "wie links", 0);
            else
                Add_Action_Button(p.area, p.L + 140, p.y, &v.copy_from_right, "wie rechts", 0);
        }
    }
    Add_Text_to_View_Area(p.area, p.R - 15, p.y, "[Längen in mm]", VARIANT_FONT_NORMAL, Screen_Grey_160, 1);
    if (Both_Sides(p)) {
        p.y += p.c;
        p.band(p.y + 5, Screen_Pale_Red);
        p.y += 5;
        p.number(p.L, "Versatz OK Träger rechts - links", "Δv", "", &p.g->side_offset, "%6.1f", nullptr, "mm",
                 p.active());
    }
    p.y += p.c + 5;
}

// The choice is stored in g->variant and therefore holds for both sides. Configuration 3 offers
// the first two variants, configuration 2 all three, and other configurations add nothing. Haunch,
// Cap_Plate and the joint groups read the variant, so this has to run before them.
void Configuration_Variant(Param_Page& p)
{
    const int config = p.g->config;
    if (config != 2 && config != 3) return;
    p.slot(true);
    p.band(p.y, Screen_Pale_Red);
    Add_Radio_Button_to_View_Area(p.area, p.L + 20, p.y, "Variante 1: vertikale Träger-Stütze-Verbindung",
                                  VARIANT_FONT_NORMAL, p.colour(), 1, &p.g->variant, p.active());
    p.y += p.d;
    p.band(p.y, Screen_Pale_Red);
    Add_Radio_Button_to_View_Area(p.area, p.L + 20, p.y, "Variante 2: horizontale Träger-Stütze-Verbindung",
                                  VARIANT_FONT_NORMAL, p.colour(), 2, &p.g->variant, p.active());
    if (config == 2) {
        // In the horizontal variant the "o" and "u" in the later labels mean left and right, and
        // the meaning is mirrored between the sides: on side 0 "o" is left, on side 1 it is right.
        // The note takes 14 px of its own.
        if (p.g->variant == 2) {
            p.y += 14;
            p.note(p.L + 40, p.y,
                   p.side == 0 ? "Im Folgenden bezieht sich 'o'ben auf links und 'u'nten auf rechts"
                               : "Im Folgenden bezieht sich 'o'ben auf rechts und 'u'nten auf links",
                   Screen_Blue);
        }
        p.y += p.d;
        p.band(p.y, Screen_Pale_Red);
        Add_Radio_Button_to_View_Area(p.area, p.L + 20, p.y, "Variante 3: diagonale Träger-Stütze-Verbindung",
                                      VARIANT_FONT_NORMAL, p.colour(), 3, &p.g->variant, p.active());
    }
    p.y += p.c + 5;
}

// The angle sits on the check box's row: it is passed with lx -1 and no label, so number() adds
// just symbol, field and unit. The clamp callback is attached in configuration 2 only. Variants 2
// and 3 there need 14 px more for the note on the permitted range.
void Beam_Inclination(Param_Page& p)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const int s = p.side;
    p.slot(true);
    Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "Trägerneigung", VARIANT_FONT_NORMAL, p.colour(),
                               &v.beam_inclined[s], p.active());
    if (v.beam_inclined[s]) {
        p.number(-1, nullptr, "α", "b", &v.alpha_b[s], "%6.2f",
                 p.g->config == 2 ? Clamp_Float_Plus_Minus_85 : nullptr, "°", p.active());
        if (p.g->config == 2 && (p.g->variant == 2 || p.g->variant == 3))
            p.note(p.L + 40, p.y + 14, "0° ≤ αb ≤ 60°", *p.active() ? Screen_Blue : Screen_Grey);
        if (p.g->config == 2 && (p.g->variant == 2 || p.g->variant == 3)) p.y += 14;
    }
    p.y += p.c;
}

// Length, height and angle of the haunch depend on one another, so each has its own change
// callback, and the note below it names the value that follows: length and angle change the
// height, height changes the angle. Turning the haunch off hides its rows but leaves the entered
// values in place.
void Haunch(Param_Page& p)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const int s = p.side, config = p.g->config, variant = p.g->variant;
    if ((config == 2 && variant == 3) || (config == 2 && variant == 2 && p.S->joint_type == JOINT_WELDED)) {
        // These layouts offer no haunch. The flag is cleared and not merely hidden, otherwise a
        // haunch chosen earlier would still count for code that reads it.
        v.haunch[s] = 0;
        return;
    }
    p.slot(true);
    const int grey = p.colour();
    // The check box stays usable on a page that is not editable, although its text then turns grey
    // with the page's slot.
    Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "Voute", VARIANT_FONT_NORMAL, grey, &v.haunch[s], &Always_Active);
    if (config == 0 && !v.beam_inclined[s])
        Add_Check_Box_to_View_Area(p.area, p.L + 100, p.y, "beidseitig", VARIANT_FONT_NORMAL, grey, &v.both_sides[s],
                                   &Always_Active);
    p.y += p.c;
    if (!v.haunch[s]) return;
    p.slot(true);
    const int arrow = Screen_Blue;   // the arrow notes stay blue on inactive rows too
    p.number(p.L + 20, "Länge der Voute", "L", "v", &v.haunch_length[s], "%6.1f", On_Haunch_Length_Changed, "mm",
             p.active());
    p.note(p.L + 40, p.y + 12, "->  Änderung der Voutenhöhe", arrow);
    p.y += p.d + 12;
    p.number(p.L + 20, "Höhe der Voute am Anschnitt", "h", "v", &v.haunch_height[s], "%6.1f", On_Haunch_Height_Changed,
             "mm", p.active());
    p.note(p.L + 40, p.y + 12, "->  Änderung des Neigungswinkels", arrow);
    p.y += p.d + 12;
    p.number(p.L + 20, "Neigungswinkel", "α", "v", &v.alpha_v[s], "%6.2f", On_Haunch_Angle_Changed, "°", p.active());
    // The label's second part at L + 114, further right where the sheet's font makes the first
    // part reach there, so that the two do not read as one word.
    const int after = p.L + std::max(114, 20 + Element_Text_Width("Neigungswinkel", VARIANT_FONT_NORMAL) + 4);
    if (v.beam_inclined[s]) {
        p.text(after, p.y, "(α  ≥ α  )", VARIANT_FONT_NORMAL, p.colour());
        p.text(after + 8, p.y + 2, "v", VARIANT_FONT_SMALL, p.colour());
        p.text(after + 31, p.y + 2, "b", VARIANT_FONT_SMALL, p.colour());
    } else {
        p.text(after, p.y, "der Voute", VARIANT_FONT_NORMAL, p.colour());
    }
    p.note(p.L + 40, p.y + 12, "->  Änderung der Voutenhöhe", arrow);
    p.y += p.d + 12;
    // For a beam that is not rolled the group ends with the geometry; plate sizes, kind of
    // profile, radius and weld are asked for rolled beams only.
    if (!p.S->beam.Rolled) return;
    Joint_Side_Record* S = p.S;
    p.number(p.L + 20, "Stegblechdicke", "t", "w,v", &S->haunch_web_thickness, "%6.1f", Clamp_Non_Negative_Callback,
             "mm", p.active());
    p.y += p.c;
    p.number(p.L + 20, "Flanschbreite", "b", "f,v", &S->haunch_flange_width, "%6.1f", Clamp_Non_Negative_Callback,
             "mm", p.active());
    p.y += p.c;
    p.number(p.L + 20, "Flanschdicke", "t", "f,v", &S->haunch_flange_thickness, "%6.1f", Clamp_Non_Negative_Callback,
             "mm", p.active());
    p.y += p.c;
    // The two radio buttons write 1 and 0 to haunch_rolled, and each has its dependent row
    // directly below: the radius for a rolled profile, the weld thickness for a welded one. The
    // value whose row is hidden is kept.
    Add_Radio_Button_to_View_Area(p.area, p.L + 40, p.y, "gewalztes Voutenprofil", VARIANT_FONT_NORMAL, p.colour(), 1,
                                  &S->haunch_rolled, p.active());
    p.y += p.c;
    if (S->haunch_rolled) {
        p.number(p.L + 40, "Ausrundungsradius", "r", "v", &S->haunch_radius, "%6.1f", Clamp_Non_Negative_Callback,
                 "mm", p.active());
        p.y += p.c;
    }
    Add_Radio_Button_to_View_Area(p.area, p.L + 40, p.y, "geschweißtes Voutenprofil", VARIANT_FONT_NORMAL, p.colour(),
                                  0, &S->haunch_rolled, p.active());
    p.y += p.c;
    if (!S->haunch_rolled) {
        p.number(p.L + 40, "Schweißnahtdicke", "a", "v", &S->haunch_weld, "%6.1f", Clamp_Non_Negative_Callback, "mm",
                 p.active());
        p.y += p.c;
    }
}

// Applies to end-plate joints in configuration 2 with variant 1 or 2, and in configuration 3 with
// variant 1. Flag and thickness are not kept per side, so both pages edit the same plate. The rows
// on static effectiveness and its welds are limited to variant 1.
void Cap_Plate(Param_Page& p)
{
    const int config = p.g->config, variant = p.g->variant;
    if (p.S->joint_type != JOINT_END_PLATE) return;
    const bool banded = config == 3 && variant == 1;
    if (!((config == 2 && (variant == 1 || variant == 2)) || banded)) return;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    p.slot(true);
    if (banded) p.band(p.y, Screen_Pale_Red);
    Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "Kopfplatte", VARIANT_FONT_NORMAL, p.colour(), &v.head_plate,
                               p.active());
    if (v.head_plate)
        p.number(-1, nullptr, "t", "pk", &p.g->head_plate_thickness, "%6.1f", Clamp_Non_Negative_Callback, "mm",
                 p.active());
    p.y += p.c;
    if (variant != 1 || !v.head_plate) return;
    // A thickness of 0.1 mm or less counts as no plate: the check box, and the weld rows that
    // share this slot, stay visible but inactive until a real thickness is entered.
    p.slot(p.g->head_plate_thickness > 0.1);
    if (config == 3) p.band(p.y, Screen_Pale_Red);
    Add_Check_Box_to_View_Area(p.area, p.L + 40, p.y, "statisch wirksam (keine Zugsteifen)", VARIANT_FONT_NORMAL,
                               p.colour(), &p.g->head_plate_effective, p.active());
    p.y += p.c;
    if (!p.g->head_plate_effective) return;
    // This weld field and the web one below are the same fields Welded_Group uses for the tension
    // plate, so values entered here reappear there when the joint type changes.
    p.number(p.L + 40, "Schweißnahtdicke", "a", "k,f", &p.g->plate_weld_flange, "%6.1f", Clamp_Non_Negative_Callback,
             "mm", p.active());
    p.note(p.L + 40, p.y + 12, "am Flansch", p.colour());
    p.y += p.d + 12;
    p.number(p.L + 40, "Schweißnahtdicke", "a", "k,w", &p.g->plate_weld_web, "%6.1f", Clamp_Non_Negative_Callback,
             "mm", p.active());
    p.note(p.L + 40, p.y + 12, "am Steg", p.colour());
    p.y += p.d + 12;
}

// A number row with its note 12 px below; the next row follows one sub step after the note.
void Noted_Row(Param_Page& p, int lx, const char* label, const char* letter, const char* sub, double* value,
               const char* note, const char* note2 = nullptr)
{
    p.number(lx, label, letter, sub, value, "%6.1f", Clamp_Non_Negative_Callback, "mm", p.active());
    p.note(lx, p.y + 12, note, p.colour());
    if (note2) {
        p.y += 12;
        p.note(lx, p.y + 12, note2, p.colour());
    }
    // With a sub step of 18 the next row lies 30 px below the value; with a second note y has
    // already moved by 12, which makes it 42 px.
    p.y += 12 + p.d;
}


// The beam's own bolted splice, offered by Welded_Group in configuration 2, variant 1. If it is
// not chosen, just the check box row is added and the stored plate, bolt and weld values stay
// untouched.
void End_Plate_Splice(Param_Page& p)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    Joint_Side_Record* S = p.S;
    const int s = p.side;
    p.slot(true);
    Add_Check_Box_to_View_Area(p.area, p.L + 40, p.y, "Stirnblechstoß",
                               v.end_plate_splice[s] ? VARIANT_FONT_HEADING : VARIANT_FONT_NORMAL, p.colour(),
                               &v.end_plate_splice[s], p.active());
    if (!v.end_plate_splice[s]) {
        p.y += p.c;
        return;
    }
    // The length row needs a slot with a different condition, so the splice's slot is put aside
    // here and restored after it together with the text colour. Without that the plate rows would
    // turn inactive whenever there is a haunch.
    int* splice_slot = p.active();
    p.slot(!v.haunch[s]);
    p.text(p.L + 130, p.y, "bei", VARIANT_FONT_NORMAL, p.colour());
    // The distance of the splice is stored in the haunch's length. With a haunch it is therefore
    // shown inactive here and edited in the haunch's row; without one, an edit here runs the same
    // callback as there.
    p.number(-1, nullptr, "L", "p", &v.haunch_length[s], "%6.1f", On_Haunch_Length_Changed, "mm", p.active());
    p.y += p.c;
    p.s.slot = splice_slot;
    p.s.text_colour = p.colour();
    // The plate rows advance p.y themselves through the pointer, so no step follows. The flags
    // differ in their lowest bit, which is added when Uniform_Material does not hold for the page.
    Add_Plate_Rows_to_View_Area(&S->beam_splice_plate, p.area, p.L + 20, &p.y, p.c, 0, 0, *p.active(), Screen_Black,
                           Uniform_Material(p) ? 0x40 : 0x41, "p");
    p.slot(true);
    Noted_Row(p, p.L + 20, "Schraubenabstand", "e", "2", &S->beam_splice_e2, "zum seitl. Rand des Stirnblechs");
    Noted_Row(p, p.L + 20, "Schraubenabstand (Endreihe)", "e", "o", &S->beam_splice_eo,
              "zum oberen Rand des Stirnblechs (Trägers)");
    Noted_Row(p, p.L + 20, "Abstand", "p", "1-2", &S->beam_splice_p, "der Schraubenreihen voneinander");
    Add_Check_Box_to_View_Area(p.area, p.L + 40, p.y, "Schraubenabstände überprüfen", VARIANT_FONT_NORMAL, p.colour(),
                               &v.check_bolt_distances, p.active());
    p.y += p.d;
    if (p.extended) {
        if (v.check_bolt_distances) {
            Add_Check_Box_to_View_Area(p.area, p.L + 60, p.y, "T-Stummel: seitl. Abstände kontrollieren",
                                       VARIANT_FONT_NORMAL, p.colour(), &v.check_tstub_distances, p.active());
            p.y += p.d;
        } else {
            // The dependent check disappears together with its parent and is cleared, so that it
            // cannot stay switched on unseen.
            v.check_tstub_distances = 0;
        }
        Add_Check_Box_to_View_Area(p.area, p.L + 40, p.y, "Schraubentragfähigkeit beschränken", VARIANT_FONT_NORMAL,
                                   p.colour(), &p.g->opt_limit_bolt_resistance, p.active());
        if (p.g->opt_limit_bolt_resistance) p.note(p.L + 270, p.y, "nicht EC 3-konform !", Screen_Red);
        p.y += p.d;
        Add_Check_Box_to_View_Area(p.area, p.L + 40, p.y, "T-Stummel: Schweißnähte berücksichtigen",
                                   VARIANT_FONT_NORMAL, p.colour(), &p.g->opt_tstub_welds, p.active());
        p.y += p.d;
        Add_Check_Box_to_View_Area(p.area, p.L + 40, p.y, "T-Stummel: alternatives Verfahren", VARIANT_FONT_NORMAL,
                                   p.colour(), &p.g->opt_tstub_extended, p.active());
        p.y += p.c;
    } else {
        // The short form has no check box for the T-stub distances and lets them follow the bolt
        // distance check. Below it also sets opt_tstub_extended to 1, so building the page in this
        // form overwrites what was chosen in the extended one.
        v.check_tstub_distances = v.check_bolt_distances;
        p.y += p.d;
        Add_Check_Box_to_View_Area(p.area, p.L + 40, p.y, "T-Stummel: Schweißnähte berücksichtigen",
                                   VARIANT_FONT_NORMAL, p.colour(), &p.g->opt_tstub_welds, p.active());
        p.g->opt_tstub_extended = 1;
        p.y += p.c;
    }
    // The weld values go by position: index 0 is the upper flange, 1 the web, 2 the lower flange.
    double* a[3] = {&S->beam_splice_values[0], &S->beam_splice_values[1], &S->beam_splice_values[2]};
    p.number(p.L + 20, "Schweißnaht Flansch oben", "a", "1", a[0], "%6.1f", Clamp_Non_Negative_Callback, "mm",
             p.active());
    p.y += p.c;
    p.number(p.L + 20, "Schweißnaht Steg", "a", "2", a[1], "%6.1f", Clamp_Non_Negative_Callback, "mm", p.active());
    p.y += p.c;
    p.number(p.L + 20, "Schweißnaht Flansch unten", "a", "3", a[2], "%6.1f", Clamp_Non_Negative_Callback, "mm",
             p.active());
    p.y += p.c;
}

// The radio button appears even while another joint type is chosen, since it is the way to switch
// to this one; the rows below it need the type to be selected. Modes 2 and 3 fix the joint type,
// so the button is left out there.
void Welded_Group(Param_Page& p)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    Joint_Side_Record* S = p.S;
    const int s = p.side, config = p.g->config, variant = p.g->variant;
    if (p.mode != 2 && p.mode != 3) {
        p.slot(true);
        Add_Radio_Button_to_View_Area(p.area, p.L + 20, p.y, "geschweißter Anschluss", VARIANT_FONT_HEADING,
                                      p.colour(), JOINT_WELDED, &S->joint_type, p.active());
        p.y += p.d;
    }
    if (S->joint_type != JOINT_WELDED) return;
    p.slot(true);
    if (config == 0 && p.extended) Column_End_Distance(p, p.L + 20, "Abstand der Trägeroberkante");
    // Column_End_Distance takes a slot that can be inactive, so the rows after it need a fresh
    // one.
    p.slot(true);
    bool intermediate = false;
    // weld_choice is 1 for the full penetration butt weld, 0 for the partial one and 2 for an
    // intermediate plate with fillet welds. The one-sided option belongs to 0 and keeps its value
    // while hidden.
    if (config == 1) {
        Add_Radio_Button_to_View_Area(p.area, p.L + 40, p.y, "voll durchgeschweißte Stumpfnaht", VARIANT_FONT_NORMAL,
                                      p.colour(), 1, &v.weld_choice[s], p.active());
        p.y += p.d;
        Add_Radio_Button_to_View_Area(p.area, p.L + 40, p.y, "nicht durchgeschweißte Stumpfnaht", VARIANT_FONT_NORMAL,
                                      p.colour(), 0, &v.weld_choice[s], p.active());
        p.y += p.d;
        if (v.weld_choice[s] == 0) {
            Add_Check_Box_to_View_Area(p.area, p.L + 60, p.y, "an den Flanschen einseitig (HY-Naht)",
                                       VARIANT_FONT_NORMAL, p.colour(), &v.weld_one_sided[s], p.active());
            p.y += p.d;
        }
        Add_Radio_Button_to_View_Area(p.area, p.L + 40, p.y, "Zwischenblech mit Kehlnähten", VARIANT_FONT_NORMAL,
                                      p.colour(), 2, &v.weld_choice[s], p.active());
        p.y += p.c;
        intermediate = v.weld_choice[s] == 2;
    }
    if (config == 2 && variant == 3) {
        p.text(p.L + 20, p.y, "Zwischenblech mit Kehlnähten", VARIANT_FONT_NORMAL, p.colour());
        // The diagonal variant has this one kind of weld, so a plain text replaces the radio
        // buttons and an earlier choice of 0 or 1 is overwritten.
        v.weld_choice[s] = 2;
        p.y += p.c;
        intermediate = true;
    }
    const int indent = config == 1 ? p.L + 40 : p.L + 20;
    if (intermediate) {
        Add_Plate_Rows_to_View_Area(&p.g->intermediate_plate, p.area, indent, &p.y, p.c, 0, 0, *p.active(), Screen_Black,
                               0x40, "zw");
        // The long subscripts "zw,o" and "zw,u" need more room before the field, so the symbol
        // column moves 5 px left for two rows. The page is shared with the later groups, so the
        // shift has to be undone.
        p.sym -= 5;
        p.number(indent, "Überstandshöhe oben", "h", "zw,o", &p.g->intermediate_overhang_top, "%6.1f",
                 Clamp_Non_Negative_Callback, "mm", p.active());
        p.y += p.c;
        p.number(indent, "Überstandshöhe unten", "h", "zw,u", &p.g->intermediate_overhang_bottom, "%6.1f",
                 Clamp_Non_Negative_Callback, "mm", p.active());
        p.sym += 5;
        p.y += p.c;
    }
    if (config == 2 && (variant == 1 || variant == 2)) {
        p.slot(true);
        p.text(p.L + 20, p.y, "Zugblech:", VARIANT_FONT_NORMAL, p.colour());
        if (p.extended) {
            p.y += p.c;
            // The plate rows move p.y past themselves, so the first row's position is kept for the
            // notes beside the thickness and, one row step lower, the width.
            const int y_plate = p.y;
            Add_Plate_Rows_to_View_Area(&p.g->tension_plate, p.area, p.L + 20, &p.y, p.c, 0, 0, *p.active(), Screen_Black,
                                   Uniform_Material(p) ? 0x60 : 0x61, "z");
            if (*p.active()) {
                // A zero thickness or width stands for the dimension of an existing flange: the
                // column's in variant 2, the beam's in variant 1. The weld row further down names
                // the other member, to which the plate is welded.
                const char* of = variant == 2 ? "der Stütze" : "des Trägers";
                p.note(p.L + 223, y_plate, "t   = 0:  Flanschdicke", Screen_Blue);
                p.note(p.L + 229, y_plate + 2, "z", Screen_Blue);
                p.note(p.L + 258, y_plate + 9, of, Screen_Blue);
                p.note(p.L + 223, y_plate + p.c, "b   = 0:  Flanschbreite", Screen_Blue);
                p.note(p.L + 229, y_plate + p.c + 2, "z", Screen_Blue);
                p.note(p.L + 258, y_plate + p.c + 9, of, Screen_Blue);
            }
        } else {
            p.hint(p.y + 12);
            p.y += p.c + 12;
            // The short form has no rows for the plate's size, so both dimensions are set to 0,
            // which means the flange's own dimensions. Sizes entered in the extended form are lost
            // by this.
            p.g->tension_plate.T = 0, p.g->tension_plate.B = 0;
        }
        p.number(p.L + 20, "Schweißnähte", "a", "z,f", &p.g->plate_weld_flange, "%6.1f", Clamp_Non_Negative_Callback,
                 "mm", p.active());
        p.note(p.L + 20, p.y + 12, variant == 2 ? "zwischen Zugblech und Träger" : "zwischen Zugblech und Stütze",
               p.colour());
        p.y += p.d + 12;
        p.number(-1, nullptr, "a", "z,w", &p.g->plate_weld_web, "%6.1f", Clamp_Non_Negative_Callback, "mm",
                 p.active());
        p.y += p.c;
    }
    if (config == 2 && variant == 1) End_Plate_Splice(p);
}

// The layer choices of side s for the side's thickness t; returns their count.
int Fill_Side_Layer_Choices(double t, int s)
{
    std::copy(Layer_Thickness_Choices, Layer_Thickness_Choices + VARIANT_LAYER_CHOICES, Side_Layer_Choices[s]);
    // The fifth entry is needed when the thickness is not in the table, and also as long as the
    // side's index still points at it, because a list of four would have no item for that index.
    const bool kept = Layer_Index_Of(t) == VARIANT_LAYER_KEPT || Variant_Sheet_Values.layer_index[s] == VARIANT_LAYER_KEPT;
    if (!kept) return VARIANT_LAYER_CHOICES;
    // A thickness within 0.05 of a whole number is printed without decimals: 12.02 gives 12, while
    // 7.5 stays 7.5. Each side has its own buffer, so building one page does not alter the text
    // shown on the other.
    std::snprintf(Side_Layer_Text[s], sizeof Side_Layer_Text[s], std::fabs(t - std::round(t)) < 0.05 ? "%2.0f" : "%.1f", t);
    Side_Layer_Choices[s][VARIANT_LAYER_KEPT] = {Screen_Black, Side_Layer_Text[s]};
    return VARIANT_LAYER_CHOICES + 1;
}

// Starts with a step because End_Plate_Group leaves the cursor on the heading or check box. The
// thickness choice stores an index in layer_index, and this function does not turn it into a
// thickness. Length and width are results, shown in fields that cannot be edited.
void Thermal_Layer(Param_Page& p, int lx)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    Joint_Side_Record* S = p.S;
    const int s = p.side;
    const int indent = p.mode == 2 ? lx : lx + 20;
    p.y += p.d;
    p.text(indent, p.y, "Schichtdicke", VARIANT_FONT_NORMAL, p.colour());
    Variant_Symbol(p.s, p.sym, p.y, "t", "e", 6, p.colour());
    const int count = Fill_Side_Layer_Choices(S->thermal_layer_plate.T, s);
    // Table values get a field two characters wide; a kept thickness can need more, for example
    // four for 12.5.
    const int width = count > VARIANT_LAYER_CHOICES ? std::max(2, (int)std::strlen(Side_Layer_Text[s])) : 2;
    Add_Text_Choice_to_View_Area(p.area, p.field + 14, p.y, Side_Layer_Choices[s], VARIANT_FONT_NORMAL, width, count,
                                 &v.layer_index[s], p.active());
    Add_Text_to_View_Area(p.area, p.unit, p.y, "mm", VARIANT_FONT_NORMAL, *p.active() ? p.unit_colour : Screen_Grey, 0);
    p.y += p.c;
    p.number(indent, "allseitiger Randabstand", "ü", "e", &S->thermal_layer_edge, "%6.1f", Clamp_Non_Negative_Callback,
             "mm", p.active());
    p.y += p.c;
    p.number(indent, "Schichtlänge", "l", "e", &S->thermal_layer_plate.L, "%6.1f", nullptr, nullptr, &Never_Active,
             Screen_Blue);
    p.y += p.c;
    p.number(indent, "Schichtbreite", "b", "e", &S->thermal_layer_plate.B, "%6.1f", nullptr, nullptr, &Never_Active,
             Screen_Blue);
    p.y += p.c;
    // The preload is asked for HV bolts without controlled preload. For other bolts the row is
    // left out and the stored force stays as it is.
    if (S->bolt.HV && !S->bolt.Controlled_Preload) {
        p.slot(S->joint_type == JOINT_END_PLATE && S->thermal_layer_preloaded == 1);
        p.number(indent, "Vorspannkraft je Schraube", "F", "p,C", &S->thermal_layer_preload, "%6.1f",
                 Clamp_Non_Negative_Callback, "kN", p.active());
        p.y += p.c;
    }
    // These three values have no row on the page. They are set anew whenever the layer's rows are
    // built, whatever the record held before.
    S->thermal_layer_plate.Material.E = 0;
    S->thermal_layer_gamma = 1.0;
    S->thermal_layer_preloaded = 1;
}

// Mode 2 shows a plain heading and sets the joint type itself, mode 3 leaves at once, and other
// modes offer a radio button and go on only if this type is chosen. The rows start at the page's
// left edge in mode 2 and 20 px further in under the radio button.
void End_Plate_Group(Param_Page& p)
{
    Joint_Side_Record* S = p.S;
    const int config = p.g->config;
    int lx = p.L;
    if (p.mode == 2) {
        p.slot(true);
        p.text(p.L, p.y, "Stirnblech", VARIANT_FONT_HEADING, p.colour());
        S->joint_type = JOINT_END_PLATE;
        p.y += p.c;
    } else if (p.mode != 3) {
        p.slot(true);
        Add_Radio_Button_to_View_Area(p.area, p.L + 20, p.y, "geschraubter Stirnblechanschluss", VARIANT_FONT_HEADING,
                                      p.colour(), JOINT_END_PLATE, &S->joint_type, p.active());
        p.y += p.d;
        if (S->joint_type != JOINT_END_PLATE) return;
        const int hx = config == 2 || config == 3 ? p.L : p.L + 20;
        p.text(hx, p.y, "Stirnblech", VARIANT_FONT_HEADING, p.colour());
        p.y += p.c;
        lx = p.L + 20;
    } else {
        return;
    }
    p.slot(true);
    Add_Plate_Rows_to_View_Area(&S->end_plate, p.area, lx, &p.y, p.c, 0, 0, *p.active(), Screen_Black,
                           Uniform_Material(p) ? 0x60 : 0x67, "p");
    // The two overhang rows attach no change callback, whereas the weld and gap rows clamp their
    // values to non-negative ones.
    p.number(lx, "Überstandshöhe oben", "h", "p,o", &S->end_plate_overhang_top, "%6.1f", nullptr, "mm", p.active());
    p.y += p.c;
    p.number(lx, "Überstandshöhe unten", "h", "p,u", &S->end_plate_overhang_bottom, "%6.1f", nullptr, "mm", p.active());
    p.y += p.c;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    // The length, and in the diagonal variant the plate's angle, are results: Never_Active bars
    // editing, and the blue override keeps the number from looking like a disabled input.
    p.number(lx, "Länge des Stirnblechs", "l", "p", &v.end_plate_length[p.side], "%6.1f", nullptr, "mm", &Never_Active,
             Screen_Blue);
    p.y += p.c;
    if (config == 2 && p.g->variant == 3) {
        p.number(lx, "Neigungswinkel des Stirnblechs", "α", "p", &v.end_plate_angle[p.side], "%6.2f", nullptr, "°",
                 &Never_Active, Screen_Blue);
        p.y += p.c;
    }
    if (config != 1) {
        // The separating layer belongs to configuration 1. Clearing the flag elsewhere keeps a
        // layer chosen earlier from surviving a change of configuration.
        S->thermal_layer = 0;
        return;
    }
    // Mode 2 has a heading in place of the check box, so whether the layer's rows follow depends
    // on thermal_layer as it was set before this call.
    if (p.mode == 2) {
        p.y += 5;
        p.text(lx, p.y, "thermische Trennschicht", VARIANT_FONT_HEADING, p.colour());
    } else {
        Add_Check_Box_to_View_Area(p.area, lx + 20, p.y, "thermische Trennschicht", VARIANT_FONT_NORMAL, p.colour(),
                                   &S->thermal_layer, p.active());
    }
    if (S->thermal_layer) Thermal_Layer(p, lx);
    else p.y += p.c;
}

// The radio button is missing on restricted pages and inactive outside configuration 0. The rows
// depend on the joint type alone, so a connection that already has cleats shows them even where
// the type cannot be picked.
void Flange_Cleat_Group(Param_Page& p)
{
    Joint_Side_Record* S = p.S;
    if (p.restricted == 0 && p.mode != 2 && p.mode != 3) {
        p.slot(p.g->config == 0);
        Add_Radio_Button_to_View_Area(p.area, p.L + 20, p.y, "geschraubter Flanschwinkelanschluss",
                                      VARIANT_FONT_HEADING, p.colour(), JOINT_FLANGE_CLEATS, &S->joint_type,
                                      p.active());
        p.y += p.d;
    }
    if (S->joint_type != JOINT_FLANGE_CLEATS) return;
    p.slot(true);
    p.text(p.L + 20, p.y, "Flanschwinkel", VARIANT_FONT_HEADING, p.colour());
    if (!p.extended) {
        p.hint(p.y + 12);
        p.y += 12;
    }
    p.y += p.c;
    Add_Profile_Block_to_PS(&S->cleat_profile, p.area, p.L + 20, &p.y, p.c, p.d, 100, *p.active(), Angle_Shape,
                            Uniform_Material(p) ? 0 : 5, 2, p.extended, 28, 0, "");
    p.number(p.L + 20, "Länge der Flanschwinkel", "b", "a", &S->cleat_length, "%6.1f", Clamp_Non_Negative_Callback,
             "mm", p.active());
    p.y += p.c;
    p.number(p.L + 20, "Spalt", "g", "a", &S->cleat_gap, "%6.1f", Clamp_Non_Negative_Callback, "mm", p.active());
    p.note(p.L + 20, p.y + 12, "zw. Stützenflansch und Träger", p.colour());
    p.y += p.d + 12;
}

// With lower_check the heading also carries the "= unten" box, so the upper plates' heading
// decides whether the lower plates get rows of their own. The box works on pages that are not
// editable too.
void Splice_Band(Param_Page& p, const char* heading, int* lower_check)
{
    p.y += 5;
    Add_Filled_Rect_to_View_Area(p.area, p.L - 5, p.y - 15, p.R - 20, p.y + 7, Screen_Peach);
    p.text(p.L, p.y, heading, VARIANT_FONT_HEADING, Screen_Black);
    if (lower_check)
        Add_Check_Box_to_View_Area(p.area, p.L + 150, p.y, "= unten",
                                   *lower_check ? VARIANT_FONT_HEADING : VARIANT_FONT_NORMAL, Screen_Black, lower_check,
                                   &Always_Active);
    p.y += p.c;
}

// part has to match the record passed with it: 0 for the upper flange plates, 1 for the web
// plates, 2 for the lower flange plates. The rows move p.y on themselves.
void Splice_Rows(Param_Page& p, Splice_Plates_Record* r, int part)
{
    Add_Splice_Plate_Rows_to_View_Area(r, part, p.area, p.L, &p.y, p.c, p.d, p.right_edge,
                                       p.editable && p.S->joint_type == JOINT_COVER_PLATES, Uniform_Material(p),
                                       Uniform_Bolts(p), p.extended);
}

// There is no radio button for this type: it is set by mode 3 or already stored in the connection.
// In two columns both flange plates stand on the left and the web plates on the right; in one
// column the lower flange plates come last, after the web plates.
void Cover_Plate_Group(Param_Page& p)
{
    Joint_Side_Record* S = p.S;
    Joint_Geometry_Record* g = p.g;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    if (p.mode == 3) S->joint_type = JOINT_COVER_PLATES;
    if (S->joint_type != JOINT_COVER_PLATES) return;
    p.slot(true);
    p.number(p.L, "Spalt zwischen den Trägern", "s", "", &g->splice_gap, "%6.1f", Clamp_Non_Negative_Callback, "mm",
             p.active());
    p.y += p.c;
    p.slot(S->beam.Shape_Type != 1);
    Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "Druckkraftübertragung über Kontakt", VARIANT_FONT_NORMAL,
                               p.colour(), &g->splice_contact, p.active());
    p.y += p.c;
    p.slot(true);
    Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "Träger mittig bzgl. der Systemlinie", VARIANT_FONT_NORMAL,
                               Screen_Black, &g->splice_option, p.active());
    // The offset matters only while the beams are not centred on the system line; its value is
    // kept when the row is hidden.
    if (!g->splice_option) {
        p.y += p.d;
        p.number(p.L + 20, "Versatz OK Träger links - rechts", "Δz", "", &v.beam_offset, "%6.1f", nullptr, "mm",
                 p.active());
    }
    p.y += p.c + 5;
    // The flange plates and the web heading need I-shaped beams; the web plates' rows follow for
    // any beam, centred "des Trägers" where the two beams are not both I-shapes.
    const bool i_beams = Is_Profile_Type_In_Group(4, S->beam.Shape_Type) && Is_Profile_Type_In_Group(4, g->side[1].beam.Shape_Type);
    if (i_beams) {
        Splice_Band(p, "Gurtlaschen oben", &v.lower_as_upper);
        Splice_Rows(p, &g->splice_top, 0);
        if (p.two_columns) {
            if (!v.lower_as_upper) {
                Splice_Band(p, "Gurtlaschen unten", nullptr);
                Splice_Rows(p, &g->splice_bottom, 2);
            }
            // Has to come after both flange groups and before the web heading, because it records
            // where the first column ends and puts p.y back to the top.
            p.second_column();
        }
        Splice_Band(p, "Steglaschen", nullptr);
    }
    // web_splice_centring is 1 for the system line, 2 for the middle of the web or beam, and 0 for
    // a typed distance, whose field is active in that case alone. The choice is offered when outer
    // web plates are present.
    if (g->splice_web.outer_present) {
        const bool both_i = Is_Profile_Type_In_Group(4, g->side[0].beam.Shape_Type) &&
                            Is_Profile_Type_In_Group(4, g->side[1].beam.Shape_Type);
        const char* centred = both_i ? "Laschen mittig bzgl. des Stegs" : "Laschen mittig bzgl. des Trägers";
        Add_Radio_Button_to_View_Area(p.area, p.L + 20, p.y, "Laschen mittig bzgl. der Systemlinie", VARIANT_FONT_NORMAL,
                                      Screen_Black, 1, &g->web_splice_centring, &Always_Active);
        p.y += p.d;
        Add_Radio_Button_to_View_Area(p.area, p.L + 20, p.y, centred, VARIANT_FONT_NORMAL, Screen_Black, 2,
                                      &g->web_splice_centring, &Always_Active);
        p.y += p.d;
        Add_Radio_Button_to_View_Area(p.area, p.L + 20, p.y, "Laschenabstand", VARIANT_FONT_NORMAL, Screen_Black, 0,
                                      &g->web_splice_centring, &Always_Active);
        p.slot(S->joint_type == JOINT_COVER_PLATES && g->web_splice_centring == 0);
        // The field and unit 5 px right of the usual columns leave room for the subscript "lw".
        p.field += 5, p.unit += 5;
        p.number(p.L + 120, "OK Träger links", "Δz", "lw", &v.plate_distance, "%6.1f", nullptr, "mm", p.active());
        p.field -= 5, p.unit -= 5;
        p.y += p.c;
    }
    Splice_Rows(p, &g->splice_web, 1);
    if (!p.two_columns && !v.lower_as_upper) {
        Splice_Band(p, "Gurtlaschen unten", nullptr);
        Splice_Rows(p, &g->splice_bottom, 2);
    }
}

// The subscript follows its letter: 8 px after one character, 7 px more for each further one.
int Symbol_Subscript_Offset(const char* letter)
{
    // Counts characters and not bytes by skipping UTF-8 continuation bytes. "Δv" has three bytes
    // but two characters and gives 1 + 14 = 15 px; "α" has two bytes but counts once and gives 8
    // px.
    int characters = 0;
    for (const char* c = letter; *c; ++c)
        if ((*c & 0xC0) != 0x80) ++characters;
    if (characters > 1) return 1 + 7 * characters;
    return letter[0] == 'l' ? 5 : 8;   // l_p: the narrow l takes its subscript 5 px after it
}

} // namespace

// e'_1: the distance of the beam's top edge, or of the end row, to the free column end.
void Column_End_Distance(Param_Page& p, int lx, const char* label)
{
    // When both sides are connected the row is inactive on the page of side 1, and the distance is
    // entered on that of side 0.
    p.slot(!(p.side == 1 && Both_Sides(p)));
    p.number(lx, label, "e'", "1", &p.S->e1_column, "%6.1f", Clamp_Non_Negative_Callback, "mm", p.active());
    p.note(lx, p.y + 12, "zum freien Rand der Stütze", p.colour());
    p.y += 12;
    p.note(lx, p.y + 12, "(e'  = 0: kein freier Stützenrand)", p.colour());
    // The text above leaves two spaces after e', into which this subscript is set 2 px lower.
    p.note(lx + 12, p.y + 14, "1", p.colour());
    p.y += 12 + p.d;
}

// Moves on to the next slot and makes it active if the page is editable and the row's own
// condition holds. Rows refer to the slot by address and share it until the next call, so a row
// with a different condition needs its own call first, and the rows after it another.
void Param_Page::slot(bool cond)
{
    Variant_Next_Slot(&s, editable && cond);
    s.unit_colour = *s.slot ? unit_colour : Screen_Grey;
}

// Reads the current slot, so it has to be called after slot() for the row in question.
int Param_Page::colour() const
{
    return *s.slot ? Screen_Black : Screen_Grey;
}

void Param_Page::text(int tx, int ty, const char* t, int font, int c_) const
{
    Add_Text_to_View_Area(area, tx, ty, t, font, c_, 0);
}

void Param_Page::note(int tx, int ty, const char* t, int c_) const
{
    Add_Text_to_View_Area(area, tx, ty, t, VARIANT_FONT_SMALL, c_, 0);
}

// by is the y of the row's text, and the band reaches from 15 px above it to 7 px below. Callers
// add it before the text so that the text lies on top.
void Param_Page::band(int by, int c_) const
{
    Add_Filled_Rect_to_View_Area(area, L - 5, by - 15, R - 5, by + 7, c_);
}

// Adds nothing on an extended page and does not move the cursor; callers make room for it
// themselves.
void Param_Page::hint(int hy) const
{
    if (!extended) Variant_Hint(area, L + 20, hy);
}

// Adds one row at y without moving it, so the caller can put a note or a second value beside it
// before stepping on. A null label or lx of -1 drops the text, a null letter the symbol. Colours
// follow the slot passed in and not the page's own, which lets a Never_Active field stand among
// active rows; an override of 0 or more recolours just the field's number.
void Param_Page::number(int lx, const char* label, const char* letter, const char* sub, double* value,
                        const char* format, View_Change_Fct on_change, const char* unit_text, int* active_slot,
                        int colour_override) const
{
    const int c_ = *active_slot ? Screen_Black : Screen_Grey;
    if (label && lx >= 0) text(lx, y, label, VARIANT_FONT_NORMAL, c_);
    if (letter) Variant_Symbol(s, sym, y, letter, sub, Symbol_Subscript_Offset(letter), c_);
    // Works on a copy of the style, so the colours of this row do not carry over to the next.
    Variant_Row_Style field_style = s;
    field_style.text_colour = colour_override >= 0 ? colour_override : c_;
    field_style.unit_colour = *active_slot ? unit_colour : Screen_Grey;
    Variant_Number(field_style, field, y, value, format, on_change, unit_text, unit, active_slot);
}

// Works once, and only on a two-column page. first_bottom keeps the end of the first column for
// the page's total height. With x = 10 and mode 3 the new column runs from 470 to 870, with
// symbols at 690, fields at 720 and units at 785.
void Param_Page::second_column()
{
    if (!two_columns || second_started) return;
    second_started = 1;
    first_bottom = y;
    L = x + 460, R = x + 860;
    y = top;
    sym = L + (mode == 3 ? 220 : 245), field = L + (mode == 3 ? 250 : 280), unit = L + (mode == 3 ? 315 : 345);
}

// Returns the page's lower end and also writes it to *y. Without a connection or with a side other
// than 0 or 1 nothing is added, and the old y comes back, or 0 if y is null.
int Add_Connection_Parameters_to_View_Area(Joint_Geometry_Record* g, int side, int area, int x, int* y, int row_step,
                                           int sub_step, int right_edge, int editable, int restricted, int mode,
                                           int extended, int two_columns)
{
    if (!g || !y || side < 0 || side > 1) return y ? *y : 0;
    Build_Choice_Tables();
    Variant_Sheet_Side = side;
    Variant_Hint_Colour = Screen_Grey;
    // The sketch scale is fitted to a square: a right edge of 1000 and x = 10 give 500 px, or 480
    // px with two columns.
    Calc_Section_Sketch_Scale(g, right_edge - 2 * x - 480 - (two_columns ? 20 : 0),
                              right_edge - 2 * x - 480 - (two_columns ? 20 : 0));
    // The empty braces zero the members not set below, among them first_bottom and second_started,
    // on which second_column() and the height at the end rely.
    Param_Page p{};
    p.g = g, p.S = &g->side[side], p.side = side, p.area = area, p.x = x, p.y = *y, p.top = *y;
    p.c = row_step, p.d = sub_step, p.right_edge = right_edge;
    p.editable = editable, p.restricted = restricted, p.mode = mode, p.extended = extended;
    p.two_columns = two_columns;
    p.L = two_columns ? x + 20 : x;
    p.R = two_columns ? x + 420 : x + 450;
    p.sym = p.L + (mode == 3 ? 220 : 245), p.field = p.L + (mode == 3 ? 250 : 280);
    p.unit = p.L + (mode == 3 ? 315 : 345);
    // The units keep the sheets' grey: the desktop colour -21 is the near-white face colour here,
    // in which they would not be seen on the page.
    p.unit_colour = Screen_Grey_160;
    p.s = Variant_Style(area, editable);
    // The groups branch on joint_type, so a mode that fixes it has to set it before any of them
    // runs.
    if (mode == 2) p.S->joint_type = JOINT_END_PLATE;
    if (mode == 3) p.S->joint_type = JOINT_COVER_PLATES;
    if (mode != 3) Header(p);
    // Has to follow Header, whose buttons set the flags, and precede the test below, because a
    // copied connection can bring another joint type with it.
    Serve_Copy_Requests(p);
    if (p.S->joint_type == JOINT_WELDED || p.S->joint_type == JOINT_END_PLATE) {
        Configuration_Variant(p);
        Beam_Inclination(p);
        Haunch(p);
        Cap_Plate(p);
    }
    Welded_Group(p);
    End_Plate_Group(p);
    Flange_Cleat_Group(p);
    Cover_Plate_Group(p);
    Add_Parameter_Weld_Group(p);
    Add_Parameter_Bolt_Group(p);
    Add_Parameter_Bolt_Row_Group(p);
    Add_Parameter_Column_Web_Panel(p);
    p.y += p.c;
    // Either column can be the longer one. On a page without a second column first_bottom is still
    // 0 and has no effect.
    int bottom = std::max(p.y, p.first_bottom);
    if (!two_columns) {
        int sx = 0, sy = 0;
        Get_View_Area_Scroll(area, &sx, &sy);
        // The draw callback is registered with the connection alone, so side and mode are left in
        // globals, which hold the values of the page built last.
        Joint_Sketch_Side = side;
        Joint_Sketch_Mode = 0;
        // The groups moved p.y and not *y, so *y still holds the top of the page here; the scroll
        // offset is added to it.
        const int top = *y + sy;
        // The sketch stands to the right of the rows: with x = 10 and a right edge of 1000 it
        // spans 460 to 990 and is 520 px high.
        Add_Draw_Callback_to_View_Area(area, x + 450, top, right_edge - 10, top + right_edge - 2 * x - 460, g,
                                       Draw_Joint_Sketch_View);
        // A sketch that reaches further down than the rows moves the end of the page down with it.
        bottom = std::max(bottom, top + Joint_Sketch_Height);
    }
    Add_Line_to_View_Area(area, right_edge - 20, bottom, right_edge - 10, bottom, Screen_Light_Grey);
    Take_Item_Active_Slot(editable ? 1 : 0);
    *y = bottom;
    return bottom;
}
