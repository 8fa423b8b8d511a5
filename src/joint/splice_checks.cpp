// Cover-plate splice ("Laschenstoß"): the splice path of the data check, the widths and positions
// of the plates with their derived distances, and the bolt distances of EN 1993-1-8 Table 3.3.
#include "joint/splice_checks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "fastener/bolt_calc.h"
#include "gui/zeb.h"
#include "joint/datacheck_internal.h"
#include "joint/member_checks.h"
#include "material/plate.h"
#include "material/profile_check.h"

namespace {

// Checks the cover plates of a beam splice and fills in the distances that follow from their
// input. Check_Splice_Path comes first: it normalises the geometry record, then has each plate set
// measured against both beams, which stores w1, w2, e11, e22 and the face steps in that set.
// Check_Splice_Layouts then tests bolt distances from those stored values, so it needs the path
// run before it. Findings go to the list and, if asked for, to message boxes, while the context's
// error flag is only ever raised, so one finding does not stop the later checks.
constexpr double MAX_SPLICE_GAP = 20.0;   // mm

bool Is_Flat(const Profile_Record* p) { return p->Shape_Type == 1; }

// Height the corner between web and flange takes from the web, at the upper or lower flange; both
// sizes start at 0 before the profile routine is asked.
double Corner_Size(const Profile_Record* p, bool upper)
{
    double o = 0, u = 0;
    Get_Profile_Corner_Sizes(p, &o, &u, nullptr);
    return upper ? o : u;
}

// Fillet radius of a rolled beam, weld leg of a welded one.
double Web_Corner(const Profile_Record* p) { return p->Rolled ? p->R : p->A_O * M_SQRT2; }

void Box(int msg, const std::string& text)
{
    if (msg) PrintMessage(text.c_str());
}

int Check_Web_Splice_Plate(Splice_Plates_Record* sp, const Profile_Record* b1, const Profile_Record* b2, double dz,
                           double c, FILE* list, int msg, const char* prefix)
{
    // The name is a stem that the messages complete with "asche", giving "Lasche" for a flat beam
    // and "Steglasche" otherwise.
    const char* name = b1 && Is_Flat(b1) ? "L" : "Stegl";
    sp->inner_present = 0;
    int error = Check_Plate(&sp->outer_plate, list, msg,
                            PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL, prefix)
                    ? 1
                    : 0;
    // Without both beams there is nothing to measure against, so only the plate's own check counts
    // and e22 keeps the 0 set by the caller.
    if (!b1 || !b2) return error;
    // A chamfered plate may run into the corners, so they are not deducted from the web height it
    // can use.
    const bool follow = sp->chamfered != 0;
    const double ko1 = follow ? 0 : Corner_Size(b1, true), ku1 = follow ? 0 : Corner_Size(b1, false);
    const double ko2 = follow ? 0 : Corner_Size(b2, true), ku2 = follow ? 0 : Corner_Size(b2, false);
    const double tfo1 = Is_Flat(b1) ? 0 : b1->T_FO, tfu1 = Is_Flat(b1) ? 0 : b1->T_FU;
    const double tfo2 = Is_Flat(b2) ? 0 : b2->T_FO, tfu2 = Is_Flat(b2) ? 0 : b2->T_FU;
    // Room for the plate above (zo) and below (zu) the axis of beam 1. Beam 2 sits dz lower, which
    // costs it dz above and gains it dz below. With H = 300, Z_S = 150, flanges of 10 and corners
    // of 15 on both beams, dz = 10 gives zo 125 and 115, zu 125 and 135.
    const double zo1 = b1->Z_S - tfo1 - ko1, zu1 = b1->H - b1->Z_S - tfu1 - ku1;
    const double zo2 = b2->Z_S - dz - tfo2 - ko2, zu2 = b2->H - b2->Z_S + dz - tfu2 - ku2;
    const double b = sp->outer_plate.B;
    // The tighter beam governs above and below separately, so the limit can be less than either
    // web alone allows: in the example above 115 + 125 = 240, although each web has 250.
    const double max_b = std::min(zo1, zo2) + std::min(zu1, zu2);
    if (b > max_b + 0.001) {
        error = 1;
        if (list)
            Printf_OLI(list, "%sBreite der %sasche %.1lf mm > max b = %.1lf mm %s\n", OLI_Line_Prefix, name, b, max_b,
                       Get_OLI_Mark_Red_Alert());
        Box(msg, std::string(name) + "asche zu breit !");
    }
    // The far edge distance is what the plate width leaves after e2 and the column pitches: b =
    // 200, e2 = 40 and three columns at 60 give e22 = 40. It turns negative when the columns do
    // not fit.
    for (Splice_Bolt_Layout_Record* l : {&sp->layout_left, &sp->layout_right})
        l->e22 = b - l->e2 - (l->columns - 1) * l->p2;
    // Reach of the plate above and below the axis of beam 1, its centre lying c below that axis: b
    // = 200 and c = 20 give 80 up and 120 down. A plate narrow enough can still overrun one end
    // this way; that is reported with the blue mark and leaves the return value unchanged, unlike
    // excess width.
    const double u_o = b / 2 - c, u_u = c + b / 2;
    if (u_o > zo1 + 0.001 || u_o > zo2 + 0.001) {
        if (list)
            Printf_OLI(list, "%s%sasche zu weit oben (" SYM_DELTA "z = %.1lf mm) %s\n", OLI_Line_Prefix, name,
                       std::min(zo2 - u_o, zo1 - u_o), Get_OLI_Mark_Blue_Alert());
        Box(msg, std::string(name) + "asche zu weit oben !");
    }
    if (u_u > zu1 + 0.001 || u_u > zu2 + 0.001) {
        if (list)
            Printf_OLI(list, "%s%sasche zu weit unten (" SYM_DELTA "z = %.1lf mm) %s\n", OLI_Line_Prefix, name,
                       std::min(zu2 - u_u, zu1 - u_u), Get_OLI_Mark_Blue_Alert());
        Box(msg, std::string(name) + "asche zu weit unten !");
    }
    // Step between the web faces when both webs share a centre plane, positive where beam 1 has
    // the thicker web.
    sp->derived_values[0] = (b1->T_W - b2->T_W) / 2;
    return error;
}

// Checks the outer plate and, where present, the inner plates of one flange, and stores w2, e22
// and the steps between the beams' flange faces. Returns 1 on a failed plate check or excess
// width. Missing beams skip the comparisons with the profiles, but w2 and e22 are still worked
// out.
int Check_Flange_Splice_Plates(Splice_Plates_Record* sp, const Profile_Record* b1, const Profile_Record* b2,
                               double dz, int kind, FILE* list, int msg, const char* prefix)
{
    const bool top = kind == SPLICE_TOP_FLANGE;
    int error = Check_Plate(&sp->outer_plate, list, msg,
                            PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH | PLATE_CHECK_LENGTH | PLATE_CHECK_MATERIAL,
                            "Außenlasche: ")
                    ? 1
                    : 0;
    const double b = sp->outer_plate.B;
    const bool both = b1 && b2;
    if (both) {
        const double max_b = top ? std::min(b1->B_FO, b2->B_FO) : std::min(b1->B_FU, b2->B_FU);
        if (b > max_b + 0.001) {
            error = 1;
            if (list)
                Printf_OLI(list, "%s%sBreite der Außenlasche %.1lf mm > max b = %.1lf mm %s\n", OLI_Line_Prefix, prefix, b,
                           max_b, Get_OLI_Mark_Red_Alert());
            Box(msg, std::string(prefix) + "Außenlasche zu breit !");
        }
    }
    const Splice_Bolt_Layout_Record &l1 = sp->layout_left, &l2 = sp->layout_right;
    sp->w2 = b - (l1.columns - 1) * l1.p2 - (l2.columns - 1) * l2.p2 - l1.e2 - l2.e2;
    if (sp->inner_present) {
        // The inner plates take their length from the outer one, which is why their own check
        // below asks only for thickness and width.
        sp->inner_plate.L = sp->outer_plate.L;
        if (Check_Plate(&sp->inner_plate, list, msg, PLATE_CHECK_THICKNESS | PLATE_CHECK_WIDTH, "Innenlasche: ")) error = 1;
        const double b_i = sp->inner_plate.B;
        if (both) {
            // An inner plate has the half width beside the web, less the corner: b = 200, T_W = 10
            // and a corner of 15 leave 80.
            const double max_bi = (b - b1->T_W) / 2 - Corner_Size(b1, top);
            if (b_i > max_bi + 0.001) {
                error = 1;
                if (list)
                    Printf_OLI(list, "%s%sBreite der Innenlaschen %.1lf mm > max b = %.1lf mm %s\n", OLI_Line_Prefix,
                               prefix, b_i, max_bi, Get_OLI_Mark_Red_Alert());
                Box(msg, std::string(prefix) + "Innenlasche zu breit !");
            }
        }
        // On a flange e22 is measured on the inner plate, so it stays 0 when there is none.
        for (Splice_Bolt_Layout_Record* l : {&sp->layout_left, &sp->layout_right})
            l->e22 = b_i - l->e2 - (l->columns - 1) * l->p2;
    }
    if (both) {
        const double zs1 = b1->Z_S, zs2 = b2->Z_S;
        if (top) {
            // Value 0 is the step between the outer flange faces, value 1 between the inner ones;
            // both are positive where beam 1 stands out further towards the plate on that face.
            // Their sum is the difference in flange thickness: flanges of 12 and 10 with beam 2's
            // top edge 3 lower give 3 and -1.
            sp->derived_values[0] = dz + zs1 - zs2;
            sp->derived_values[1] = b1->T_FO - b2->T_FO + zs2 - dz - zs1;
        } else {
            // The same signs hold at the lower flange, where outward is down: the first value is
            // positive when beam 1 reaches lower, the second when its inner face lies higher.
            sp->derived_values[0] = b1->H - b2->H + zs2 - dz - zs1;
            sp->derived_values[1] = b2->H - zs2 - b2->T_FU + b1->T_FU + zs1 + dz - b1->H;
        }
    }
    return error;
}

// Returns 1 whether or not anything is printed, so that callers can collect it with |=.
int Report_Missing_Distance(FILE* list, int msg, const char* list_text, const char* box_text)
{
    if (list) Print_OLI_Red_Line(list, list_text);
    if (msg) PrintMessage(box_text);
    return 1;
}

// Returns 1 when a minimum distance is violated; exceeded maxima and missing input come back
// through the two pointers. Those are only ever raised here, so the caller must set them to 0
// first. The distance checks run even after a missing input has been reported.
int Check_Layout_Distances(const Splice_Bolt_Layout_Record* l, const Splice_Plates_Record* sp, int kind, double t_min,
                           int weathering, FILE* list, int msg, int level, int* maxima, int* missing)
{
    int& error = *missing;
    if (l->e1 < 0.01)
        error |= Report_Missing_Distance(list, msg, "Schraubenabstand e" OLI_SUB "1" OLI_RST " = 0", "Schraubenabstand e1 = 0");
    // A pitch is required only where there is a second row or column to be spaced; with one, it is
    // passed on as 0 below.
    if (l->rows > 1 && l->p1 < 0.01)
        error |= Report_Missing_Distance(list, msg, "Schraubenabstand p" OLI_SUB "1" OLI_RST " = 0", "Schraubenabstand p1 = 0");
    if (l->e2 < 0.01)
        error |= Report_Missing_Distance(list, msg, "Schraubenabstand e" OLI_SUB "2" OLI_RST " = 0", "Schraubenabstand e2 = 0");
    if (l->columns > 1 && l->p2 < 0.01)
        error |= Report_Missing_Distance(list, msg, "Schraubenabstand p" OLI_SUB "2" OLI_RST " = 0", "Schraubenabstand p2 = 0");
    const int all = level > 0 ? 1 : 0;
    const Bolt_Record* b = &l->bolt;
    int r = 0;
    r |= Check_Bolt_Distances(b, t_min, l->e2, l->columns > 1 ? l->p2 : 0.0, 0, weathering, "vertikal:  ", list, 0, all, 1);
    // The far edge goes together with w2, the gap between the bolt columns across the web of the
    // beam. A web plate has no such gap and passes 0.
    r |= Check_Bolt_Distances(b, t_min, l->e22, kind == SPLICE_WEB ? 0.0 : sp->w2, 0, weathering, "vertikal:  ", list, 0,
                              all, 1);
    r |= Check_Bolt_Distances(b, t_min, l->e1, l->rows > 1 ? l->p1 : 0.0, 1, weathering, "horizontal:", list, 0, all, 1);
    r |= Check_Bolt_Distances(b, t_min, 0.0, sp->w1, 1, weathering, "horizontal:", list, 0, all, 1);
    r |= Check_Bolt_Distances(b, t_min, l->e11, 0.0, 1, weathering, "horizontal:", list, 0, all, 1);
    // The combined result keeps minima in bit 1 and maxima in bit 2, so a violation in one
    // direction is not lost behind a clean one in another.
    if (r & 2) *maxima = 1;
    return r & 1;
}

void Print_Layout_Heading(FILE* list, int error, bool named, int index, int kind, const Profile_Record* b1)
{
    // Sets the heading apart from error lines printed before it; the caller's error carries over
    // from the first layout to the second.
    if (error) Add_OLI_Para_Space(0.3);
    Printf_OLI(list, "%s" OLI_UNDERLINE, OLI_Line_Prefix);
    if (named) Printf_OLI(list, "%s Träger: ", index == 0 ? "linker" : "rechter");
    Printf_OLI(list, "Schraubenabstände");
    if (kind == SPLICE_TOP_FLANGE) Printf_OLI(list, " am Obergurt");
    if (kind == SPLICE_WEB && !(b1 && Is_Flat(b1))) Printf_OLI(list, " am Steg");
    if (kind == SPLICE_BOTTOM_FLANGE) Printf_OLI(list, " am Untergurt");
    Printf_OLI(list, "\n");
}

double Part_Thickness(const Profile_Record* p, int kind)
{
    return kind == SPLICE_TOP_FLANGE ? p->T_FO : kind == SPLICE_WEB ? p->T_W : p->T_FU;
}

// True when a flange of one beam lies within the other's flange thickness band (0.001 mm).
bool Bands_Touch(double a0, double a1, double b0, double b1)
{
    auto inside = [](double x, double lo, double hi) { return x >= lo - 0.001 && x <= hi + 0.001; };
    // Ends are tested both ways because one band may enclose the other: for 0 to 20 against 5 to
    // 15, neither end of the first lies in the second, but both ends of the second lie in the
    // first.
    return inside(a0, b0, b1) || inside(a1, b0, b1) || inside(b0, a0, a1) || inside(b1, a0, a1);
}

// Withdraws the contact setting where the beam ends cannot bear on each other; it never switches
// contact on. A flange covered by an outer plate of real thickness is exempt, and an uncovered one
// must meet the other beam's flange in height.
void Check_Contact(Joint_Geometry_Record* g, const Profile_Record* b1, const Profile_Record* b2)
{
    if (Is_Flat(b1)) {
        g->splice_contact = 0;
        return;
    }
    if (!g->splice_contact) return;
    // Unlike the dz of the width checks, this is the offset between the top edges, not the axes.
    // With flanges of 10 and a dz of 15, the bands 0 to 10 and 15 to 25 miss each other and
    // contact is dropped.
    const double dz = g->splice_offset + b1->Z_S - b2->Z_S;
    const bool top_open = !(g->splice_top.outer_present && g->splice_top.outer_plate.T > 0.001);
    const bool bottom_open = !(g->splice_bottom.outer_present && g->splice_bottom.outer_plate.T > 0.001);
    if (top_open && !Bands_Touch(0, b1->T_FO, dz, dz + b2->T_FO)) g->splice_contact = 0;
    if (bottom_open &&
        !Bands_Touch(b1->H - b1->T_FU, b1->H, dz + b2->H - b2->T_FU, dz + b2->H))
        g->splice_contact = 0;
}

void Centre_Web_Plates(Joint_Geometry_Record* g, const Profile_Record* b1, const Profile_Record* b2)
{
    // Mode 1 puts the plate midway between the two beam axes; mode 2 centres it on the straight
    // part of the smaller web. Any other mode keeps the position already in the record.
    if (g->web_splice_centring == 1) {
        g->web_splice_position = g->splice_offset / 2;
    } else if (g->web_splice_centring == 2) {
        // The position counts from the axis of beam 1, so beam 2's branch adds the offset. A
        // symmetric beam 1 with T_FO = 10, corner 15, D_W = 250 and Z_S = 150 gives 15 + 10 + 125
        // - 150 = 0.
        if (b1->D_W <= b2->D_W)
            g->web_splice_position = Web_Corner(b1) + b1->T_FO + b1->D_W / 2 - b1->Z_S;
        else
            g->web_splice_position = b2->T_FO + g->splice_offset + b2->D_W / 2 - b2->Z_S + Web_Corner(b2);
    }
}

}  // namespace

int Check_Splice_Plate_Widths(Splice_Plates_Record* sp, const Profile_Record* b1, const Profile_Record* b2, double dz,
                              double c, double s, int kind, FILE* list, int msg, int, const char* prefix)
{
    if (!sp || !sp->outer_present) return 0;
    // Derived values are cleared before the layout test, so a set without rows or columns returns
    // with zeros and not with distances from an earlier input.
    for (Splice_Bolt_Layout_Record* l : {&sp->layout_left, &sp->layout_right}) l->e11 = l->e22 = 0;
    sp->w1 = sp->w2 = 0;
    sp->derived_values[0] = sp->derived_values[1] = 0;
    Splice_Bolt_Layout_Record &l1 = sp->layout_left, &l2 = sp->layout_right;
    if (l1.rows < 1 || l1.columns < 1 || l2.rows < 1 || l2.columns < 1) return 0;
    const double l = sp->outer_plate.L;
    // Distance between the innermost rows across the joint. L = 400 with two rows at 70 and e1 =
    // 40 on both sides gives 180; with a gap of 10, e11 becomes 85 each, and 85 + 10 + 85 is again
    // 180.
    sp->w1 = l - l2.e1 - (l2.rows - 1) * l2.p1 - (l1.rows - 1) * l1.p1 - l1.e1;
    // e_11: from a beam's first row to its cut end, half the plate less half the gap beyond it; the
    // beam's own end distance where its bolts bear toward that end.
    for (Splice_Bolt_Layout_Record* lk : {&l1, &l2}) lk->e11 = (l - s) / 2 - lk->e1 - (lk->rows - 1) * lk->p1;
    if (kind == SPLICE_WEB) return Check_Web_Splice_Plate(sp, b1, b2, dz, c, list, msg, prefix);
    return Check_Flange_Splice_Plates(sp, b1, b2, dz, kind, list, msg, prefix);
}

int Check_Splice_Bolt_Spacing(Splice_Plates_Record* sp, const Profile_Record* b1, const Profile_Record* b2, int kind,
                              FILE* list, int msg, int level)
{
    if (!sp || !sp->outer_present) return 0;
    // Equal layouts are checked and listed once, through the left one, and the heading then names
    // no beam.
    const bool same = Is_Equal_Bolt_Layout(&sp->layout_left, &sp->layout_right);
    double t_min = sp->outer_plate.T;
    // The thinnest of the outer plate and the two beam parts sets the thickness for the distance
    // limits: a plate of 10 on flanges of 12 and 8 counts as 8.
    if (b1 && b2) t_min = std::min(t_min, std::min(Part_Thickness(b1, kind), Part_Thickness(b2, kind)));
    const int weathering = Is_Grade_Weathering(sp->outer_plate.Material.Grade_Index);
    int error = 0;
    Splice_Bolt_Layout_Record* layouts[] = {&sp->layout_left, &sp->layout_right};
    for (int i = 0; i < (same ? 1 : 2); ++i) {
        Splice_Bolt_Layout_Record* l = layouts[i];
        if (Check_Bolt(&l->bolt, list, msg)) error = 1;
        if (list && level > 0) Print_Layout_Heading(list, error, !same, i, kind, b1);
        int maxima = 0, missing = 0;
        const int minima = Check_Layout_Distances(l, sp, kind, t_min, weathering, list, msg, level, &maxima, &missing);
        if (missing) error = 1;
        // Exceeded maxima only print advice, whereas minima and missing distances make the result
        // an error.
        if (maxima && list)
            Printf_OLI(list, "%s" OLI_SMALL "Maximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                             "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n",
                       OLI_Line_Prefix);
        if (minima) {
            if (list) {
                Printf_OLI(list, "%s" OLI_SMALL "Minimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                           OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
                Printf_OLI(list, "%sSchraubenabstände überprüfen %s\n", OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
            }
            if (msg) PrintMessage("Schraubenabstände überprüfen !");
            error = 1;
        }
    }
    return error;
}

void Check_Splice_Path(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    Profile_Record* b1 = &g->side[0].beam;
    Profile_Record* b2 = &g->side[1].beam;
    if (Check_Profile_Kind_Local(b1, JOINT_KINDS_I_FLAT, c.list, c.msg, "Trägerprofil: ")) c.error = 1;
    if (Check_Profile_Kind_Local(b2, JOINT_KINDS_I_FLAT, c.list, c.msg, "Trägerprofil rechts: ")) c.error = 1;
    // Only a flat profile for which Check_Profile_Kept returns 0 counts here. Having no flanges,
    // it loses its flange plates in the record itself, so the later steps see them as absent.
    const bool flat = Is_Flat(b1) && Check_Profile_Kept(b1) == 0;
    if (flat) g->splice_top.outer_present = g->splice_bottom.outer_present = 0;
    const bool none = flat ? !g->splice_web.outer_present
                           : !g->splice_top.outer_present && !g->splice_web.outer_present &&
                                 !g->splice_bottom.outer_present;
    if (none)
        Report_Datacheck_Error(c, "Laschenstoß: keine Laschen vorhanden!", "%sLaschenstoß: keine Laschen vorhanden!\n",
                               OLI_Line_Prefix);
    Joint_Side_Record* s0 = &g->side[0];
    s0->beam_angle = s0->haunch_angle = s0->joint_angle = 0;
    // The offset has to be settled before the web plates are centred, and the centring before the
    // width checks, which take web_splice_position as the plate's centre.
    if (g->splice_option) g->splice_offset = 0;
    Centre_Web_Plates(g, b1, b2);
    // A larger gap is cut to the limit without a message; this must precede the width checks,
    // since e11 depends on the gap.
    g->splice_gap = std::min(g->splice_gap, MAX_SPLICE_GAP);
    if (g->opt_check_bolt_distances == 2) g->opt_check_bolt_distances = 1;
    const bool no_flanges = !g->splice_top.outer_present && !g->splice_bottom.outer_present;
    const double dz = g->splice_offset, s = g->splice_gap;
    if (Check_Splice_Plate_Widths(&g->splice_top, b1, b2, dz, 0, s, SPLICE_TOP_FLANGE, c.list, c.msg, c.level,
                                  "Gurtlasche oben: "))
        c.error = 1;
    if (Check_Splice_Plate_Widths(&g->splice_web, b1, b2, dz, g->web_splice_position, s, SPLICE_WEB, c.list, c.msg,
                                  c.level, no_flanges ? "Lasche: " : "Steglasche: "))
        c.error = 1;
    if (Check_Splice_Plate_Widths(&g->splice_bottom, b1, b2, dz, 0, s, SPLICE_BOTTOM_FLANGE, c.list, c.msg, c.level,
                                  "Gurtlasche unten: "))
        c.error = 1;
    // Comes after the flange plates of a flat beam are switched off, because an absent plate is
    // what subjects a flange to the contact test.
    Check_Contact(g, b1, b2);
}

void Check_Splice_Layouts(Datacheck_Context& c)
{
    Joint_Geometry_Record* g = c.g;
    const Profile_Record* b1 = &g->side[0].beam;
    const Profile_Record* b2 = &g->side[1].beam;
    // When the bottom plates equal the top ones, their layout is not checked and listed a second
    // time.
    const bool same = Is_Equal_Splice_Plates(&g->splice_top, &g->splice_bottom);
    if (Check_Splice_Bolt_Spacing(&g->splice_top, b1, b2, SPLICE_TOP_FLANGE, c.list, c.msg, c.level)) c.error = 1;
    if (Check_Splice_Bolt_Spacing(&g->splice_web, b1, b2, SPLICE_WEB, c.list, c.msg, c.level)) c.error = 1;
    if (!same && Check_Splice_Bolt_Spacing(&g->splice_bottom, b1, b2, SPLICE_BOTTOM_FLANGE, c.list, c.msg, c.level))
        c.error = 1;
}
