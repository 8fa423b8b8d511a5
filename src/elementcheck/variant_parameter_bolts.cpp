// The connection parameter sheet, second half: welds, bolts, bolt rows with the bolt-group and
// T-stub options and the check options, and the column web panel of the side being edited.
#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "elementcheck/element_rows.h"
#include "elementcheck/variant_helpers.h"
#include "elementcheck/variant_parameters.h"
#include "elementcheck/variant_parameters_page.h"
#include "elementcheck/variant_values.h"
#include "frame/sheet_widgets.h"
#include "graphics/screen_draw.h"
#include "material/steel_grade_rows.h"

namespace {

// Lays out the weld, bolt, bolt-row and column web panel groups for the beam side held in the
// shared Param_Page. Each public function returns early when the joint type or configuration has
// no such group; otherwise it adds its rows and moves p.y down, so the order of calls fixes the
// layout. Rows take their activity and colour from the slot opened last with p.slot. Building the
// sheet also changes data: with p.extended off, several options that are not shown are written to
// fixed values in the geometry record and in Variant_Sheet_Values.
int Always_Active = 1;

// For these joints the weld group names its three welds after the column's flanges and web instead
// of the beam's.
bool Two_Config_Variant_2(const Param_Page& p)
{
    return (p.g->config == 2 || p.g->config == 3) && p.g->variant == 2;
}

// A count row: label at lx, the symbol, a "%6.0f" field clamped to >= 0 (or >= 1), no unit.
void Count_Row(Param_Page& p, int lx, const char* label, const char* letter, const char* sub, double* value,
               View_Change_Fct clamp)
{
    // Counts are edited as doubles, which is why code that reads them adds or compares with a
    // margin of 0.1 instead of testing for exact whole numbers.
    p.number(lx, label, letter, sub, value, "%6.0f", clamp, nullptr, p.active());
}

// A distance row with its blue or row-coloured note 12 px below; the next row one sub step later.
void Distance_Row(Param_Page& p, const char* label, const char* letter, const char* sub, double* value,
                  const char* note, const char* unit = "mm")
{
    // A null unit leaves the place after the field free for the picture that Arrangement_Choice
    // puts there.
    p.number(p.L + 20, label, letter, sub, value, "%6.1f", Clamp_Non_Negative_Callback, unit, p.active());
    if (note) {
        p.note(p.L + 20, p.y + 12, note, p.colour());
        // The note's 12 px come on top of the sub step: with p.d = 20 the next row starts 32 px
        // lower, without a note 20 px.
        p.y += 12;
    }
    p.y += p.d;
}

// With four bolts a row on an end plate the unit of e_o and of each spacing is the arrangement
// picture of that row (outer bolts, inner pair, inner pair at the other face).
void Arrangement_Choice(Param_Page& p, int entry)
{
    // Entry 0 belongs to the e_o row and entry i to the spacing between rows i and i + 1, so the
    // entry numbers must stay in step with the loop over the pitches.
    Add_Picture_Choice_to_View_Area(p.area, p.L + 338, p.y - 13, "NSRI_list.bmp", 35, 13, 3, 0,
                                    &Variant_Sheet_Values.row_arrangement[p.side][entry], p.active());
}

// The side's bolt-group options (end plate).
void Bolt_Group_Options(Param_Page& p)
{
    Joint_Geometry_Record* g = p.g;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const int s = p.side;
    // The short sheet shows none of these options but still fixes them on each build: rows taken
    // individually, groups formed automatically, no elastic distribution. p.y does not move, so no
    // gap appears.
    if (!p.extended) {
        g->opt_rows_individually = 1;
        g->opt_rows_from_elastic_zone = 0;
        g->opt_auto_bolt_groups = 1;
        g->bolt_group_mode = 1;   // the joint data check turns it into 2
        return;
    }
    p.y += 5;
    p.slot(true);
    p.band(p.y, Screen_Pale_Red);
    Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "alle Schraubenreihen einzeln betrachten", VARIANT_FONT_NORMAL,
                               p.colour(), &g->opt_rows_individually, p.active());
    p.y += p.d;
    // The elastic distribution is offered only while rows are considered individually and the mode
    // is not 2. Otherwise the flag is cleared below, so that a tick made earlier cannot stay in
    // effect without its box.
    if (g->opt_rows_individually && p.mode != 2) {
        p.band(p.y, Screen_Pale_Red);
        Add_Check_Box_to_View_Area(p.area, p.L + 40, p.y, "Zug-Schrauben aus elast. Spannungsverteilung",
                                   VARIANT_FONT_NORMAL, p.colour(), &g->opt_rows_from_elastic_zone, p.active());
        p.note(p.L + 40, p.y + 12, "nur bei der Komponentenmethode nach EC 3", Screen_Blue);
        p.y += 12 + p.d;
    } else {
        g->opt_rows_from_elastic_zone = 0;
    }
    p.band(p.y, Screen_Pale_Red);
    Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "Schraubengruppen automatisch bilden", VARIANT_FONT_NORMAL,
                               p.colour(), &g->opt_auto_bolt_groups, p.active());
    // The radio line takes one extra step of p.d. The step of p.c after this block then closes
    // whichever line came last, the check box or the radio buttons.
    if (g->opt_auto_bolt_groups) {
        p.y += p.d;
        p.text(p.L + 20, p.y, "Berücksichtigung", VARIANT_FONT_NORMAL, p.colour());
        // The two buttons store 0 and 2 in bolt_group_mode, and the text "Gruppe(n)" after them
        // completes both labels.
        Add_Radio_Button_to_View_Area(p.area, p.L + 150, p.y, "der maßgeb.", VARIANT_FONT_NORMAL, p.colour(), 0,
                                      &g->bolt_group_mode, p.active());
        Add_Radio_Button_to_View_Area(p.area, p.L + 250, p.y, "aller", VARIANT_FONT_NORMAL, p.colour(), 2,
                                      &g->bolt_group_mode, p.active());
        p.text(p.L + 280, p.y, "Gruppe(n)", VARIANT_FONT_NORMAL, p.colour());
    }
    p.y += p.c;
    // One line of the count tables below; value points straight at the sheet value that the field
    // edits.
    struct Count {
        const char *label, *letter, *sub;
        double* value;
        const char* note;
    };
    auto rows = [&](std::initializer_list<Count> list) {
        for (const Count& c : list) {
            Count_Row(p, p.L, c.label, c.letter, c.sub, c.value, Clamp_Non_Negative_Callback);
            p.note(p.L, p.y + 12, c.note, Screen_Blue);
            p.y += 12 + p.d;
        }
    };
    // Group sizes are asked for only when rows are individual and groups are not formed
    // automatically. These rows edit tension_rows_top and group_rows_bottom, the same values that
    // appear as n_zo and n_zu in the table below. The two conditions exclude each other, so one
    // value never gets two fields.
    if (g->opt_rows_individually && !g->opt_auto_bolt_groups)
        rows({{"Schraubenreihen einer Gruppe oben", nullptr, nullptr, &v.tension_rows_top[s], "gezählt vom Zugrand"},
              {"Schraubenreihen einer Gruppe unten", nullptr, nullptr, &v.group_rows_bottom[s], "gezählt vom Zugrand"}});
    // Without individual rows the user states how many rows carry tension and how many carry
    // shear, at the top and at the bottom. Tension rows are counted from the tension edge, shear
    // rows from the compression edge.
    if (!g->opt_rows_individually)
        rows({{"Schraubenreihen für Zug oben", "n", "zo", &v.tension_rows_top[s], "gezählt vom Zugrand"},
              {"Schraubenreihen f. Abscheren", "n", "qo", &v.shear_rows_top[s], "gezählt vom Druckrand"},
              {"Schraubenreihen für Zug unten", "n", "zu", &v.group_rows_bottom[s], "gezählt vom Zugrand"},
              {"Schraubenreihen f. Abscheren", "n", "qu", &v.shear_rows_bottom[s], "gezählt vom Druckrand"}});
}

// Suits boxes that fill a single line. Boxes with a remark beside them or a second text line are
// written out in Check_Options, because they need a different band or step.
void Check_Box_Row(Param_Page& p, int dx, const char* label, int* state)
{
    p.band(p.y, Screen_Pale_Red);
    Add_Check_Box_to_View_Area(p.area, p.L + dx, p.y, label, VARIANT_FONT_NORMAL, p.colour(), state, p.active());
    p.y += p.d;
}

void Check_Options(Param_Page& p)
{
    Joint_Geometry_Record* g = p.g;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const int type = p.S->joint_type;
    // Mode 2 shows no check options and leaves their values as they are.
    if (p.mode == 2) return;
    p.slot(true);
    p.y += 5;
    Check_Box_Row(p, 20, "Schraubenabstände überprüfen", &v.check_bolt_distances);
    if (p.extended) {
        // The T-stub distance check depends on the general distance check: when that one is off,
        // its box disappears and its value is cleared.
        if (v.check_bolt_distances)
            Check_Box_Row(p, 40, "T-Stummel: seitl. Abstände kontrollieren", &v.check_tstub_distances);
        else
            v.check_tstub_distances = 0;
        if (type == JOINT_END_PLATE) {
            p.band(p.y, Screen_Pale_Red);
            Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "Schraubentragfähigkeit beschränken", VARIANT_FONT_NORMAL,
                                       p.colour(), &g->opt_limit_bolt_resistance, p.active());
            if (g->opt_limit_bolt_resistance) p.note(p.L + 250, p.y, "nicht EC 3-konform !", Screen_Red);
            p.y += p.d;
            Check_Box_Row(p, 20, "T-Stummel: Schweißnähte berücksichtigen", &g->opt_tstub_welds);
            Check_Box_Row(p, 20, "T-Stummel: alternatives Verfahren", &g->opt_tstub_extended);
            // The label runs over two lines, so the band reaches from 15 px above the first
            // baseline to 21 px below it, and the step afterwards includes the 14 px of the second
            // line.
            Add_Filled_Rect_to_View_Area(p.area, p.L - 5, p.y - 15, p.R - 5, p.y + 21, Screen_Pale_Red);
            Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "T-Stummel: wenn Schraubenreihe im Überstand,",
                                       VARIANT_FONT_NORMAL, p.colour(), &g->opt_overhang_row_ok, p.active());
            p.text(p.L + 88, p.y + 14, "auf korrespondierende Reihe prüfen", VARIANT_FONT_NORMAL, p.colour());
            // The red marks appear while the box is not ticked.
            if (!g->opt_overhang_row_ok) p.text(p.L + 295, p.y, "!!", VARIANT_FONT_HEADING, Screen_Red);
            p.y += 14 + p.d;
            // The label is worded negatively: a tick, block_tearing = 1, means that block tearing
            // is not examined. The 0 written in the short sheet therefore stands for examining it.
            Check_Box_Row(p, 20, "Blockversagen nicht untersuchen", &g->block_tearing);
            Check_Box_Row(p, 20, "Schubnachweis des Stirnblechs", &g->endplate_shear_check);
        } else if (type == JOINT_FLANGE_CLEATS) {
            Check_Box_Row(p, 20, "Biegung des Winkelschenkels berücksichtigen", &g->opt_cleat_leg_bending);
        }
    } else {
        // The short sheet has one box for both distance checks, so the T-stub value copies the
        // general one.
        v.check_tstub_distances = v.check_bolt_distances;
        if (type == JOINT_END_PLATE) {
            Check_Box_Row(p, 20, "T-Stummel: Schweißnähte berücksichtigen", &g->opt_tstub_welds);
            // Fixed values for end plate options that have a box only in the extended sheet. They
            // replace whatever was ticked there before.
            g->opt_overhang_row_ok = 1;
            g->opt_tstub_extended = 1;
            g->endplate_shear_check = 0;
            g->block_tearing = 0;
        } else if (type == JOINT_FLANGE_CLEATS) {
            Check_Box_Row(p, 20, "Biegung des Winkelschenkels berücksichtigen", &g->opt_cleat_leg_bending);
        }
    }
}

} // namespace

void Add_Parameter_Weld_Group(Param_Page& p)
{
    Joint_Side_Record* S = p.S;
    const int type = S->joint_type;
    if (type != JOINT_WELDED && type != JOINT_END_PLATE) return;
    // A welded joint of configuration 1 with flange_weld_mode 1 gets no weld group at all, not
    // even the heading.
    if (type == JOINT_WELDED && p.g->config == 1 && S->flange_weld_mode == 1) return;
    p.y += 10;
    p.slot(true);
    p.text(p.L, p.y, "Schweißnähte", VARIANT_FONT_HEADING, p.colour());
    p.y += p.c;
    const bool column = Two_Config_Variant_2(p);
    // The labels must keep the order of the weld pointers below: top flange, web, bottom flange.
    // For column labels the flanges swap with the side: the top weld is the left column flange on
    // side 0 and the right one on side 1.
    const char* labels[3] = {column ? (p.side == 0 ? "Stützenflansch links" : "Stützenflansch rechts")
                                    : "Trägerflansch oben",
                             column ? "Stützensteg" : "Trägersteg",
                             column ? (p.side == 0 ? "Stützenflansch rechts" : "Stützenflansch links")
                                    : "Trägerflansch unten"};
    Weld_Record* welds[3] = {&S->weld_flange_top, &S->weld_web, &S->weld_flange_bottom};
    for (int k = 0; k < 3; ++k) {
        p.text(p.L + 20, p.y, labels[k], VARIANT_FONT_NORMAL, p.colour());
        // The weld rows move p.y through the pointer, so the loop adds no step of its own.
        Add_Weld_Rows_to_View_Area(welds[k], p.area, p.L + 280, &p.y, p.c, 0, 0, *p.active(), -1);
    }
    if (p.mode != 2) {
        p.y += 5;
        p.slot(true);
        Variant_Row_Style s = p.s;
        // The share carried by contact is limited to 0 to 75 percent, so an entry of 80 becomes
        // 75.
        Variant_Number(s, p.L + 25, p.y, &Variant_Sheet_Values.contact_percent[p.side], "%3.0f", Clamp_Float_0_To_75,
                       nullptr, 0, p.active());
        p.text(p.L + 60, p.y, "% der Druckspannung über Kontakt abtragen", VARIANT_FONT_NORMAL, p.colour());
        p.note(p.L + 73, p.y + 12, "gilt auch für Schweißnähte an Drucksteifen", Screen_Brown);
        p.y += 12 + p.d + 5;
        p.band(p.y, Screen_Pale_Red);
        Add_Check_Box_to_View_Area(p.area, p.L + 20, p.y, "Schweißnähte überprüfen", VARIANT_FONT_NORMAL, p.colour(),
                                   &p.g->opt_check_welds, p.active());
    }
    p.y += p.c + 5;
}

void Add_Parameter_Bolt_Group(Param_Page& p)
{
    Joint_Side_Record* S = p.S;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const int type = S->joint_type, config = p.g->config;
    if (type != JOINT_END_PLATE && type != JOINT_FLANGE_CLEATS) return;
    // With a haunch on this side the bolts start in the second column.
    if (v.haunch[p.side]) p.second_column();
    p.y += 10;
    p.slot(true);
    p.text(p.L, p.y, "Schrauben", VARIANT_FONT_HEADING, p.colour());
    p.hint(p.y + 12);
    // The extra 12 px in the short sheet make room for the hint placed below the heading.
    p.y += p.c + (p.extended ? 0 : 12);
    // The sub step is the bolt rows' gap, as on the cover-plate layouts: their notes stand between
    // two rows and the rows that follow a gap keep clear of the row before.
    if (!Uniform_Bolts(p)) Add_Bolt_Rows_to_View_Area(&S->bolt, p.area, p.L + 20, &p.y, p.c, p.d, 0, 1, 2, p.extended);
    // A slip class matters only for bolts with controlled preload. The extended sheet offers the
    // choice, the short one sets the class to 0.
    if (S->bolt.Controlled_Preload) {
        if (p.extended) {
            int lx = p.L + 40;
            // With uniform bolts the bolt rows above are left out, so the word "gleitfest," is put
            // in front to say why a slip class is asked for. The label moves from L + 40 to L + 76
            // to make room.
            if (Uniform_Bolts(p)) {
                p.text(p.L + 20, p.y, "gleitfest,", VARIANT_FONT_NORMAL, p.colour());
                lx = p.L + 76;
            }
            p.text(lx, p.y, "Gleitflächenklasse", VARIANT_FONT_NORMAL, Screen_Black);
            // The choice uses Always_Active instead of the page's slot, so it stays selectable
            // while the rest of the page is inactive. Its label is black for the same reason.
            Add_Text_Choice_to_View_Area(p.area, lx + 125, p.y, Variant_Slip_Class_Choices, VARIANT_FONT_NORMAL, 2, 4,
                                         &S->slip_class, &Always_Active);
            p.y += p.d;
        } else {
            S->slip_class = 0;
        }
    }
    p.slot(true);
    // Both buttons share shear_plane: 1 puts the thread in the shear plane, 0 the shank.
    Add_Radio_Button_to_View_Area(p.area, p.L + 40, p.y, "Gewinde liegt in der Scherfuge", VARIANT_FONT_NORMAL,
                                  p.colour(), 1, &v.shear_plane[p.side], p.active());
    p.y += p.d;
    Add_Radio_Button_to_View_Area(p.area, p.L + 40, p.y, "Schaft liegt in der Scherfuge", VARIANT_FONT_NORMAL,
                                  p.colour(), 0, &v.shear_plane[p.side], p.active());
    p.y += p.c;
    // These joints have no packing plate rows, so the group ends after the shear plane buttons.
    if (config == 1 || (config == 2 && p.g->variant == 3)) return;
    const int y_box = p.y;
    Add_Check_Box_to_View_Area(p.area, p.L + 40, p.y, "Futterblech (Flanschverstärkung)", VARIANT_FONT_HEADING,
                               p.colour(), &S->packing_plate, p.active());
    p.y += p.c;
    if (!S->packing_plate) return;
    // The note and the hint stand 12 px below each other under the box.
    int line = y_box;
    // line and p.y grow together. With both texts present the note stands at y_box + 12, the hint
    // at y_box + 24, and the plate rows move down by 24 px.
    if (p.restricted && config == 2) {
        line += 12;
        p.note(p.L + 40, line, "nur bei Variante 1  /  Variante 2", *p.active() ? Screen_Blue : Screen_Grey);
        p.y += 12;
    }
    if (!p.extended) {
        Variant_Hint(p.area, p.L + 40, line + 12);
        p.y += 12;
    }
    p.slot(S->packing_plate != 0);
    // 0x40 is common to all four cases, 0x01 is added when the joint has no uniform material, and
    // 0x30 in the extended sheet. An extended sheet without uniform material thus gets 0x71.
    const int flags = Uniform_Material(p) ? (p.extended ? 0x70 : 0x40) : (p.extended ? 0x71 : 0x41);
    Add_Plate_Rows_to_View_Area(&S->packing_plate_rec, p.area, p.L + 40, &p.y, p.c, 0, 0, *p.active(), Screen_Black, flags,
                           "bp");
}

void Add_Parameter_Bolt_Row_Group(Param_Page& p)
{
    Joint_Side_Record* S = p.S;
    Joint_Geometry_Record* g = p.g;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const int s = p.side, type = S->joint_type, config = g->config;
    if (type != JOINT_END_PLATE && type != JOINT_FLANGE_CLEATS) return;
    p.second_column();
    p.y += 10;
    p.slot(true);
    p.text(p.L, p.y, "Schraubenreihen", VARIANT_FONT_HEADING, p.colour());
    p.hint(p.y + 12);
    p.y += p.c + (p.extended ? 0 : 12);
    // The four-bolt row exists only for end plates of configuration 1. The reset must come before
    // the test below, or a value left from another joint type would bring up the four-bolt rows.
    if (config != 1 || type == JOINT_FLANGE_CLEATS) v.row_model[s] = 0;
    const bool four = type == JOINT_END_PLATE && config == 1 && v.row_model[s] == 1;
    int arrangement_line = -1;
    if (type == JOINT_END_PLATE) {
        Count_Row(p, p.L + 20, "Anzahl der Schraubenreihen", "n", "", &v.bolt_rows[s], Clamp_Min_One_Callback);
        p.y += p.c;
        if (config == 1) {
            const char* label = "Anzahl Schrauben je Reihe";
            p.text(p.L + 20, p.y, label, VARIANT_FONT_NORMAL, p.colour());
            // "(maximal)" at L + 179, right of the label where the sheet's font makes it reach there.
            const int maximal = std::max(179, 20 + Element_Text_Width(label, VARIANT_FONT_NORMAL) + 4);
            // Where the label is wide the word moves right: a label of 170 px gives 20 + 170 + 4 =
            // 194, which replaces the usual 179.
            p.text(p.L + maximal, p.y, "(maximal)", VARIANT_FONT_NORMAL, p.colour());
            Add_Text_Choice_to_View_Area(p.area, p.L + 302, p.y, Bolts_Per_Row_Choices, VARIANT_FONT_NORMAL, 1, 2,
                                         &v.row_model[s], p.active());
            if (four) {
                // Remembers the line of the "Anordnung" heading, because the line leading down
                // from it can be drawn only once the position of the e_o row is known.
                arrangement_line = p.y;
                p.note(p.L + 340, p.y, "Anordnung", Screen_Blue);
            }
            p.y += p.c;
            if (four) {
                p.text(p.L + 20, p.y, "Berechnungsmethode für Gk 5", VARIANT_FONT_NORMAL, p.colour());
                Add_Text_Choice_to_View_Area(p.area, p.L + 238, p.y, GK5_Method_Choices, VARIANT_FONT_NORMAL, 9, 3,
                                             &g->four_bolt_method, p.active());
                p.y += p.c;
                Distance_Row(p, "Schraubenabstand", "w", "2", &S->w2, "zwischen Außen- und Innenschraube");
            }
        }
    }
    p.slot(true);
    Distance_Row(p, "Schraubenabstand", "e", "2", &S->e2,
                 type == JOINT_END_PLATE ? "zum seitl. Rand des Stirnblechs" : "zum seitl. Rand des Winkelprofils");
    // Distance_Row moves p.y on, but the arrangement picture belongs on the e_o row itself. p.y
    // therefore goes back to y_eo for the picture and then returns to y_eo + 12 + p.d, exactly
    // where the row had left it.
    const int y_eo = p.y;
    Distance_Row(p, "Schraubenabstand (Endreihe)", "e", "o", &S->e_top,
                 type == JOINT_END_PLATE ? "zum oberen Rand des Stirnblechs" : "zum freien Rand des Winkelschenkels 2",
                 four ? nullptr : "mm");
    if (four) {
        p.y = y_eo;
        Arrangement_Choice(p, 0);
        p.y = y_eo + 12 + p.d;
    }
    if (config == 0 && p.extended) {
        Column_End_Distance(p, p.L + 20, "Schraubenabstand (Endreihe)");
        // A new slot separates the rows below from the one Column_End_Distance worked with.
        p.slot(true);
    }
    if (type == JOINT_END_PLATE) {
        // Adding 0.1 before the cut to int makes a stored 2.9999 count as 3 rows. The cap at
        // JOINT_MAX_ROWS limits how far the loop reaches into row_pitch.
        const int rows = std::min(static_cast<int>(v.bolt_rows[s] + 0.1), JOINT_MAX_ROWS);
        if (rows >= 2) {
            p.text(p.L + 20, p.y, "Abstand von oben", VARIANT_FONT_NORMAL, p.colour());
            p.note(p.L + 20, p.y + 10, "der Schraubenreihen", p.colour());
            // n rows have n - 1 spacings: with 3 rows the fields are p 1-2 and p 2-3, stored in
            // row_pitch[0] and row_pitch[1]. The label stands once beside the first field, so the
            // fields pass none.
            for (int i = 1; i < rows; ++i) {
                char sub[16];
                std::snprintf(sub, sizeof sub, "%d-%d", i, i + 1);
                p.number(-1, nullptr, "p", sub, &S->row_pitch[i - 1], "%6.1f", Clamp_Non_Negative_Callback,
                         four ? nullptr : "mm", p.active());
                if (four) Arrangement_Choice(p, i);
                p.y += p.c;
            }
            // With a single spacing the label's second line, 10 px below the first, would come
            // close to the next row. With more spacings the following fields already provide that
            // room.
            if (rows == 2) p.y += 8;
        }
        if (four && arrangement_line >= 0)
            Add_Line_to_View_Area(p.area, p.L + 360, arrangement_line + 5, p.L + 360, y_eo - 20, Screen_Light_Blue);
    } else {
        // Unlike the end plate, the cleat leg may have 0 rows here, and the distance rows below
        // then disappear.
        Count_Row(p, p.L + 20, "Anzahl der Schraubenreihen", "n", "t", &v.cleat_rows[s], Clamp_Non_Negative_Callback);
        p.note(p.L + 20, p.y + 12, "Winkelschenkel 1 am Trägerflansch", p.colour());
        p.y += 12 + p.d;
        // The end distance needs at least one row and the spacing p_t at least two. The limits 0.1
        // and 1.1 allow for small deviations in the stored double.
        if (v.cleat_rows[s] > 0.1)
            Distance_Row(p, "Schraubenabstand (Endreihe)", "e", "t", &S->cleat_e,
                         "zum freien Rand des Winkelschenkels 1");
        if (v.cleat_rows[s] > 1.1)
            Distance_Row(p, "Schraubenabstand", "p", "t", &S->cleat_p, "Winkelschenkel 1 am Trägerflansch");
    }
    // Bolt groups exist only for end plates, while the check options follow for both joint types
    // as the last rows of the group.
    if (type == JOINT_END_PLATE) Bolt_Group_Options(p);
    Check_Options(p);
}

void Add_Parameter_Column_Web_Panel(Param_Page& p)
{
    if (p.g->config != 0) return;
    // A welded joint has no bolt-row group that would have opened the second column, so it is
    // opened here.
    if (p.S->joint_type == JOINT_WELDED) p.second_column();
    p.y += 10;
    p.slot(true);
    p.text(p.L, p.y, "Stützenstegfeld", VARIANT_FONT_HEADING, p.colour());
    p.y += p.c;
    p.number(p.L + 20, "Übertragungsparameter", "β", "j", &p.S->beta_j, "%6.2f", Clamp_Non_Negative_Callback, nullptr,
             p.active());
    p.note(p.L + 20, p.y + 12, "(β  = 0: automatisch)", p.colour());
    // The subscript is a separate note 9 px to the right and 2 px lower, set into the gap left
    // after β in the text above.
    p.note(p.L + 29, p.y + 14, "j", p.colour());
    p.y += p.d + p.c;   // the page adds the last row step
}
