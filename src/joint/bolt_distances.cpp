// Bolt section of the data check: clearances of the bolts to flange edges, column web and welds,
// the T-stub validity of rows in an end-plate overhang, the edge and hole distances of
// EN 1993-1-8 Table 3.3 for end plates and flange cleats, and the rows against the elements
// that stiffen the end plate.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/bolt_rows_stiffener.h"
#include "fastener/bolt_calc.h"
#include "joint/datacheck_internal.h"
#include "material/profile_check.h"
#include "joint/joint_geometry.h"

namespace {

// The paragraph indent added for one side's block. Check_Side_Bolts adds it and takes the same
// amount off again.
constexpr double INDENT = 0.3;
constexpr double DEG = M_PI / 180.0;

// Taken from opt_check_bolt_distances. In MODE_CHECK a violated distance is an error with a
// message box. In MODE_REPORT the same finding is only a remark in the list, without a box.
enum Check_Mode { MODE_OFF = 0, MODE_CHECK = 1, MODE_REPORT = 2 };

// Findings for one side, created fresh in Check_Side_Bolts and passed by reference through its
// checks. Only error reaches the context. A remark withholds the OK mark and adds a paragraph
// space before the end-plate distances.
struct Side_State {
    int error = 0;
    int remark = 0;
    bool reported = false;       // mode 1: the distances of the plate or cleat were printed
};

// Gathers the results of several Check_Distance calls, so that Give_Verdict prints one closing
// message instead of one for each distance.
struct Distance_Verdict {
    int minimum = 0;
    int maximum = 0;
    // Bit 0 of r stands for a violated minimum and bit 1 for a violated maximum: r = 2 sets
    // maximum alone, r = 3 sets both. A later result of 0 does not clear an earlier finding.
    void Add(int r)
    {
        minimum |= r & 1;
        maximum |= (r & 2) ? 1 : 0;
    }
};

void Side_Error(Datacheck_Context& c, Side_State& st, const char* box)
{
    st.error = 1;
    Show_Datacheck_Box(c, box);
}

// The bolt axis outside the beam flange (a note).
void Check_Beam_Flange_Edges(Datacheck_Context& c, const Joint_Side_Record& s, double w)
{
    if (s.bolts_per_row != 2) return;
    double smallest = 0;
    bool found = false;
    // Without a haunch the third width is 0, and the test on b in the loop then drops it.
    const double widths[] = {s.beam.B_FO, s.beam.B_FU, s.haunch_present ? s.haunch_flange_width : 0.0};
    for (double b : widths) {
        if (b <= 0.01) continue;
        // Half the difference between flange width and bolt gauge: b = 200 and w = 120 give e =
        // 40. With w = 220 it is -10, so the axis lies 10 mm outside the flange.
        const double e = (b - w) / 2;
        if (std::fabs(e) <= 0.001) continue;
        // The found flag is needed because smallest starts at 0: without it a first positive value
        // would not be taken over.
        if (!found || e < smallest) smallest = e;
        found = true;
    }
    // This only writes a line. Neither the side state nor the context's error changes, so the
    // finding does not affect the result of the data check.
    if (found && smallest < -0.001 && c.list)
        Printf_OLI(c.list,
                   "%sDer seitliche Abstand der Schraubenachse zum Rand des Trägerflanschs beträgt " SYM_DELTA
                   "e" OLI_SUB "2" OLI_RST " = %.1lf mm < 0 %s\n",
                   OLI_Line_Prefix, smallest, Get_OLI_Mark_Red_Alert());
}

// The bolts against the column flange edge and the column web; returns e'_2.
double Check_Column_Clearances(Datacheck_Context& c, Side_State& st, const Joint_Side_Record& s, double w, int mode)
{
    const Joint_Column_Record& col = c.g->column;
    // Distance from the outer bolt axis to the column flange edge: B_FU = 300 and w = 140 give 80.
    // It is also the return value, which Check_End_Plate_Distances later tests as an edge
    // distance.
    const double e2c = (col.profile.B_FU - w) / 2;
    if (e2c < 0.001) {
        if (mode == MODE_REPORT) {
            st.remark = 1;
            if (c.list)
                Printf_OLI(c.list,
                           "%sSeitl. Schraubenabstände zum Stützenflansch nicht ausführbar (e'" OLI_SUB "2" OLI_RST
                           " = %.1lf mm " SYM_LE " 0) %s\n",
                           OLI_Line_Prefix, e2c, Get_OLI_Mark_Red_Alert());
        } else {
            if (c.list)
                Printf_OLI(c.list,
                           "%sSeitl. Schraubenabstände zum Stützenflansch überprüfen (e'" OLI_SUB "2" OLI_RST
                           " = %.1lf mm " SYM_LE " 0) %s\n",
                           OLI_Line_Prefix, e2c, Get_OLI_Mark_Red_Alert());
            char box[160];
            std::snprintf(box, sizeof box,
                          "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = %.1lf mm " SYM_LE " 0) !", e2c);
            Side_Error(c, st, box);
        }
    }
    double r_o = 0, r_u = 0;
    Get_Profile_Corner_Sizes(&col.profile, &r_o, &r_u, nullptr);
    // The larger of the two corner sizes counts, because it leaves the washer the least room
    // beside the web.
    double r_c = std::max(r_o, r_u);
    if (col.web_plate_count > 0) r_c = std::max(r_c, col.web_plate.T);
    // Edge of the washer to the start of the root fillet (or the web weld's leg) of the column.
    const double e_wc = (w - col.profile.T_W) / 2 - r_c - s.bolt.D_P / 2;
    // With w = 100, T_W = 10, r_c = 21 and D_P = 30, e_wc is 45 - 21 - 15 = 9 and nothing is
    // reported. With w = 80 it is -1, which gives a remark in either mode, never an error or a
    // box.
    if (e_wc < -0.001) {
        st.remark = 1;
        if (c.list) {
            Printf_OLI(c.list,
                       "%sSchraubenabstände zum Stützensteg überprüfen (" SYM_DELTA "e" OLI_SUB "wc" OLI_RST
                       " = %.1lf mm " SYM_LE " 0) %s\n",
                       OLI_Line_Prefix, e_wc, Get_OLI_Mark_Red_Alert());
            Printf_OLI(c.list,
                       "%s  " SYM_DELTA "e" OLI_SUB "wc" OLI_RST " = (w - t" OLI_SUB "wc" OLI_RST ")/2 - r" OLI_SUB
                       "c" OLI_RST " - d" OLI_SUB "p" OLI_RST "/2 < 0: die Unterlegscheibe liegt auf der Ausrundung"
                       " (bzw. Halsnaht) am Stützensteg\n",
                       OLI_Line_Prefix);
        }
    }
    return e2c;
}

// Writes the two gaps with ">>" or "<<" according to which is larger. The option
// opt_overhang_row_ok selects the second line: 0 says that validity is not ensured, another value
// that an L-stub is calculated. The caller has already set the remark, so it stands even without a
// list.
void Print_TStub_Note(Datacheck_Context& c, const char* row, double g1, double g2)
{
    if (!c.list) return;
    Printf_OLI(c.list, "%sT-Stummel-Modell: Abstand der %s Schraubenreihe zum Flansch %.1lf mm %s %.1lf mm.\n",
               OLI_Line_Prefix, row, g2, g2 > g1 ? ">>" : "<<", g1);
    if (c.g->opt_overhang_row_ok == 0)
        Printf_OLI(c.list, "%sDie Gültigkeit des Verfahrens ist nicht gewährleistet %s\n", OLI_Line_Prefix,
                   Get_OLI_Mark_Red_Alert());
    else
        Printf_OLI(c.list, "%s " SYM_ARROW "  Berechnung als L-Stummel %s\n", OLI_Line_Prefix, Get_OLI_Mark_Blue_Alert());
}

// Rows in the overhangs: a row in an overhang forms a T-stub with the flange only when the next row is
// about as far from the flange's other face.
void Check_TStub_Rows(Datacheck_Context& c, Side_State& st, const Joint_Side_Record& s)
{
    const int n = s.rows;
    const double h_p = s.end_plate.L;
    if (s.end_plate_overhang_top > s.e_top + 0.01) {
        // g1 runs from the first row to the outer face of the flange, g2 from the inner face to
        // the second row. An overhang of 80, e_top = 30, a pitch of 120 and a 15 mm flange give g1
        // = 50 and g2 = 55. With a single row there is no pitch to read, so the plate length
        // stands in for g2.
        const double g1 = s.end_plate_overhang_top - s.e_top;
        const double g2 = n > 1 ? s.row_pitch[0] - g1 - s.beam.T_FO : h_p;
        // The note appears when g2 is negative or more than twice g1. For g1 = 50, g2 = 55 passes,
        // while a pitch of 200 gives g2 = 135 and the remark.
        if (std::fabs(g2 - g1) > g1) {
            st.remark = 1;
            Print_TStub_Note(c, "zweiten", g1, g2);
        }
    }
    if (s.end_plate_overhang_bottom > s.e_bottom + 0.01) {
        const double g1 = s.end_plate_overhang_bottom - s.e_bottom;
        // The lowest flange at the end plate is the haunch flange if there is a haunch, otherwise
        // the beam's bottom flange.
        const double t = s.haunch_present ? s.haunch_flange_thickness : s.beam.T_FU;
        // Mirrors the top case from the lower edge. The last pitch is row_pitch[n - 2], which
        // exists only from two rows on.
        const double g2 = n > 1 ? s.row_pitch[n - 2] - g1 - t : h_p;
        if (std::fabs(g2 - g1) > g1) {
            st.remark = 1;
            Print_TStub_Note(c, "vorletzten", g1, g2);
        }
    }
}

// Returns the worst shortfall between the washers and one flange's fillet welds, as zero or a
// negative number. The rows in y and the overhang h_over must be measured from the same plate
// edge.
double Flange_Weld_Clearance(const double* y, int n, double h_over, double t_f, double a, double d_w)
{
    double e = 0;
    for (int i = 0; i < n; ++i) {
        // A row before the flange is measured to its outer face, any other row to its inner face,
        // which lies t_f further on.
        const double dist = y[i] < h_over ? h_over - y[i] : y[i] - h_over - t_f;
        // a * sqrt(2) is the leg of a fillet weld with throat a. For h_over = 80, y = 60, a = 6
        // and d_w = 30 this gives 20 - 8.5 - 15 = -3.5. At y = 40 the room is 16.5 and e stays 0.
        e = std::min(e, dist - a * M_SQRT2 - d_w / 2);
    }
    return e;
}

// Washers against the welds: the washers must clear the fillet welds of the flanges and the web (a warning).
// Returns true when the warning line was written, with its space after it.
bool Check_Weld_Clearances(Datacheck_Context& c, const Joint_Side_Record& s, const double* y)
{
    const int n = s.rows;
    const double h_p = s.end_plate.L, d_w = s.bolt.D_P;
    double z[JOINT_MAX_ROWS];
    // Row positions from the lower plate edge, so that Flange_Weld_Clearance serves the bottom
    // flange unchanged. Their order is reversed, which does not matter to a minimum.
    for (int i = 0; i < n; ++i) z[i] = h_p - y[i];
    double e_o = 0, e_u = 0, e_w = 0;
    // A butt weld has no fillet leg to keep clear of, so its clearance stays 0 and counts as kept.
    if (s.weld_flange_top.Type != WELD_BUTT)
        e_o = Flange_Weld_Clearance(y, n, s.end_plate_overhang_top, s.beam.T_FO, s.weld_flange_top.A, d_w);
    if (s.weld_flange_bottom.Type != WELD_BUTT)
        e_u = Flange_Weld_Clearance(z, n, s.end_plate_overhang_bottom, s.beam.T_FU, s.weld_flange_bottom.A, d_w);
    // The web weld concerns only rows between the two flanges. The value does not depend on the
    // row, so the first such row settles it and the loop ends.
    if (s.weld_web.Type != WELD_BUTT)
        for (int i = 0; i < n; ++i)
            if (y[i] > s.end_plate_overhang_top && z[i] > s.end_plate_overhang_bottom) {
                // B = 200, T_W = 10, e2 = 50, a = 5 and D_P = 30 give 95 - 50 - 7.1 - 15 = 22.9.
                e_w = (s.end_plate.B - s.beam.T_W) / 2 - s.e2 - s.weld_web.A * M_SQRT2 - d_w / 2;
                // With four bolts in a row the inner bolt stands w2 closer to the web than the
                // outer one from which e2 is measured.
                if (s.bolts_per_row == 4) e_w -= s.w2;
                break;
            }
    if (!(e_o < -0.001 || e_u < -0.001 || e_w < -0.001)) return false;
    // The box is shown, but no error is recorded: this check does not receive the side state.
    Show_Datacheck_Box(c, "Schraubenabstände zu den Schweißnähten überprüfen !");
    if (!c.list) return false;
    std::string values;
    char part[80];
    const struct {
        double e;
        const char* format;
    } items[] = {{e_o, SYM_DELTA "e" OLI_SUB "fl,o" OLI_RST " = %.1lf mm " SYM_LE " 0"},
                 {e_u, SYM_DELTA "e" OLI_SUB "fl,u" OLI_RST " = %.1lf mm " SYM_LE " 0"},
                 {e_w, SYM_DELTA "e" OLI_SUB "w" OLI_RST " = %.1lf mm " SYM_LE " 0"}};
    // Joins only the clearances that fall short, separated by commas, into the one warning line.
    for (const auto& item : items) {
        if (item.e >= -0.001) continue;
        std::snprintf(part, sizeof part, item.format, item.e);
        if (!values.empty()) values += ", ";
        values += part;
    }
    Printf_OLI(c.list, "%sSchraubenabstände zu den Schweißnähten überprüfen (%s) %s\n", OLI_Line_Prefix, values.c_str(),
               Get_OLI_Mark_Red_Alert());
    Add_OLI_Para_Space(0.3);
    return true;
}

// Headings belong to MODE_CHECK with a positive list level. after_error asks for a space first,
// since the column's error lines then stand directly above.
void Print_Distance_Heading(Datacheck_Context& c, int mode, bool after_error, const char* text)
{
    if (mode != MODE_CHECK || !c.list || c.level <= 0) return;
    if (after_error) Add_OLI_Para_Space(0.3);
    Printf_OLI(c.list, "%s" OLI_UNDERLINE "%s\n", OLI_Line_Prefix, text);
}

// The arguments that stay the same for all distances of one plate or cleat, so that the calls
// differ only in distance, direction and label.
struct Distance_Call {
    const Bolt_Record* bolt;
    double t_min;
    int weathering;
    int print_all;
    int maxima;
};

// Returns the bits that Distance_Verdict collects. The callers pass index 1 for distances along
// the plate's height or the direction of force and 2 for horizontal ones. They pass 0 for
// whichever of e and p is not being tested.
int Check_Distance(Datacheck_Context& c, const Distance_Call& d, double e, double p, int index, const char* prefix)
{
    return Check_Bolt_Distances(d.bolt, d.t_min, e, p, index == 1 ? 1 : 0, d.weathering, prefix, c.list, 0, d.print_all,
                                d.maxima);
}

// Turns the collected bits into messages and side state. list_text is used as a format string and
// must take exactly two strings, the line prefix and the alert mark.
void Give_Verdict(Datacheck_Context& c, Side_State& st, int mode, const Distance_Verdict& v, const char* list_text,
                  const char* box)
{
    if (mode == MODE_REPORT) {
        // In this mode a violated maximum is passed over, and a violated minimum gives a remark
        // only.
        if (v.minimum) {
            st.remark = 1;
            if (c.list)
                Printf_OLI(c.list,
                           "%s%sNach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und Lochabstände von Schrauben "
                           "einzuhalten !!%s\n",
                           OLI_Line_Prefix, Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
        }
        return;
    }
    // A violated maximum gives advice in the list and leaves the side state alone. Only a violated
    // minimum goes on to Side_Error.
    if (v.maximum && c.list)
        Printf_OLI(c.list, "%s" OLI_SMALL "Maximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion "
                           "sowie zur Verhinderung lokalen Beulens eingehalten werden.\n",
                   OLI_Line_Prefix);
    if (!v.minimum) return;
    if (c.list) {
        Printf_OLI(c.list, "%s" OLI_SMALL "Minimale Rand- und Lochabstände müssen immer eingehalten werden %s\n",
                   OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
        Printf_OLI(c.list, list_text, OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    }
    Side_Error(c, st, box);
}

// Welded flanges along the end plate: the flanges and haunch flanges welded to the end plate, from the top.
int List_End_Plate_Elements(const Datacheck_Context& c, const Joint_Side_Record& s, double* t, double* m)
{
    const double phi = c.g->config == JOINT_FRAME_CORNER && c.g->variant == 3 ? s.end_plate_angle : 90.0;
    // With phi = 90 this is the negative beam slope. Dividing by its cosine gives the length a
    // sloping flange takes up on the plate: at 30 degrees a 15 mm flange covers 15 / 0.866 = 17.3
    // mm.
    const double angle = M_PI / 2 - (phi + s.beam_angle) * DEG;
    const double cs = std::fabs(angle) <= 0.001 ? 1.0 : std::cos(angle);
    const double h_b = s.beam.H, t_fo = s.beam.T_FO, t_fu = s.beam.T_FU, t_fv = s.haunch_flange_thickness;
    const double h_v = Calc_Haunch_Height(s.haunch_length, s.beam_angle, s.haunch_angle, nullptr, 0);
    // Centre distance of the two beam flanges: a 300 mm high beam with 15 mm flanges gives 285
    // when it is not sloped.
    const double m_b = (h_b - (t_fo + t_fu) / 2) / cs;
    int count;
    // The cases depend on whether there is a haunch, whether it sits on both faces and whether the
    // beam is rolled. With a haunch, a rolled beam's flange on the haunched face stays in the list
    // as an element of its own. For a beam that is not rolled, the haunch flange takes its place.
    if (!s.haunch_present) {
        t[0] = t_fo / cs, t[1] = t_fu / cs, m[0] = m_b, count = 2;
    } else if (!s.haunch_both_faces && !s.beam.Rolled) {
        t[0] = t_fo / cs, t[1] = t_fv, m[0] = m_b + t_fu / 2 + h_v - t_fv / 2, count = 2;
    } else if (!s.haunch_both_faces) {
        t[0] = t_fo / cs, t[1] = t_fu, t[2] = t_fv, m[0] = m_b, m[1] = (t_fu - t_fv) / 2 + h_v, count = 3;
    } else if (!s.beam.Rolled) {
        t[0] = t_fv, t[1] = t_fv, m[0] = h_b + 2 * h_v - t_fv, count = 2;
    } else {
        t[0] = t_fv, t[1] = t_fo / cs, t[2] = t_fu, t[3] = t_fv;
        m[0] = (t_fo - t_fv) / 2 + h_v, m[1] = h_b - (t_fo + t_fu) / 2, m[2] = (t_fu - t_fv) / 2 + h_v, count = 4;
    }
    // Elements that coincide or would overlap to a negative distance are set to 0, which the
    // caller then finds to be below the thickness.
    for (int i = 0; i < count - 1; ++i)
        if (m[i] < 0.001) m[i] = 0;
    return count;
}

// Checks the elements against one another and then the bolt rows against the elements. Errors are
// set whatever the mode, since the mode is not passed in.
void Check_Stiffening_Elements(Datacheck_Context& c, Side_State& st, const Joint_Side_Record& s)
{
    const int n = s.rows;
    const double h_po = s.end_plate_overhang_top, h_pu = s.end_plate_overhang_bottom;
    // True when the first two rows, or the only row, lie in the top overhang. Such a layout, or
    // its counterpart at the bottom, skips the whole check.
    const bool top_rows = s.e_top <= h_po + 0.001 && (n <= 1 || s.e_top + s.row_pitch[0] <= h_po + 0.001);
    const bool bottom_rows = s.e_bottom <= h_pu + 0.001 && (n <= 1 || s.e_bottom + s.row_pitch[n - 2] <= h_pu + 0.001);
    if (top_rows || bottom_rows) return;
    double t[4] = {}, m[4] = {};
    const int count = List_End_Plate_Elements(c, s, t, m);
    double sum = 0;
    for (int i = 0; i < count - 1; ++i) {
        sum += m[i];
        // Neighbouring elements need a centre distance greater than the thickness of the upper
        // one: m = 10 with t = 15 is an error, and the message numbers the pair from 1.
        if (m[i] >= t[i] + 0.001) continue;
        st.error = 1;
        if (c.list)
            Printf_OLI(c.list,
                       "%sAbstand zwischen den Steifen (Flansche) p" OLI_SUB "st,%d-%d" OLI_RST " = %.1lf mm " SYM_LE
                       " t" OLI_SUB "st" OLI_RST " = %.1lf mm\n",
                       OLI_Line_Prefix, i + 1, i + 2, m[i], t[i]);
        char box[120];
        std::snprintf(box, sizeof box, "Abstand zwischen den Steifen (Flansche) pst,%d-%d = %.1lf mm " SYM_LE " %.1lf mm",
                      i + 1, i + 2, m[i], t[i]);
        Show_Datacheck_Box(c, box);
    }
    // All elements fall together, so there is no distance along the plate to place rows in.
    if (sum < 0.01) st.error = 1;
    const double phi = c.g->config == JOINT_FRAME_CORNER && c.g->variant == 3 ? s.end_plate_angle : 90.0;
    const double angle = M_PI / 2 - (phi + s.beam_angle) * DEG;
    const double cs = std::fabs(angle) <= 0.001 ? 1.0 : std::cos(angle);
    // Distance from the first row down to the centre of the top flange: an overhang of 80, e_top =
    // 30 and T_FO = 15 give 57.5 for an unsloped beam. It is negative when the first row lies
    // below that centre.
    const double y_0 = h_po - s.e_top + s.beam.T_FO / (2 * cs);
    const double no_welds[4] = {};
    if (Check_Bolt_Rows_At_Stiffener(n, s.row_pitch, y_0, count, m, y_0, t, no_welds, s.bolt.D_P, c.list, c.msg))
        st.error = 1;
}

// Returns the thinner of the two connected parts and reports weathering steel if either part has
// it. In a beam splice the second part is taken from the same end plate record, otherwise it is
// the column flange.
double Plate_Two_Thickness(const Datacheck_Context& c, const Joint_Side_Record& s, int* weathering)
{
    const bool splice = c.g->config == JOINT_BEAM_SPLICE;
    const Profile_Record& col = c.g->column.profile;
    const double t2 = splice ? s.end_plate.T : col.T_FU;
    const int grade_2 = splice ? s.end_plate.Material.Grade_Index : col.Material.Grade_Index;
    *weathering = Is_Grade_Weathering(s.end_plate.Material.Grade_Index) || Is_Grade_Weathering(grade_2);
    return std::min(s.end_plate.T, t2);
}

// Runs the checks of an end plate in the order of their output: overhang rows, welds, distances,
// stiffening elements. y holds the rows measured from the top edge of the plate.
void Check_End_Plate_Distances(Datacheck_Context& c, Side_State& st, const Joint_Side_Record& s, int mode,
                               double e2c, bool column_error)
{
    Check_TStub_Rows(c, st, s);
    double y[JOINT_MAX_ROWS] = {};
    Calc_Prefix_Sums(s.rows, y, s.e_top, s.row_pitch);
    const bool spaced = Check_Weld_Clearances(c, s, y);
    // Check_Weld_Clearances has already added the space if it wrote its line, so this avoids a
    // double gap. The remark may also come from the column clearances.
    if (st.remark && !spaced && c.list) Add_OLI_Para_Space(0.3);
    int weathering = 0;
    const double t_min = Plate_Two_Thickness(c, s, &weathering);
    const Distance_Call d{&s.bolt, t_min, weathering, mode == MODE_CHECK ? 1 : 0, c.level > 0 ? 1 : 0};
    Print_Distance_Heading(c, mode, column_error, "Schraubenabstände am Stirnblech");
    // w2 counts only with four bolts in a row. Setting it to 0 otherwise keeps a leftover value
    // out of the distances below.
    const double w2 = s.bolts_per_row == 4 ? s.w2 : 0.0;
    Distance_Verdict v;
    v.Add(Check_Distance(c, d, s.e2, w2, 2, "horizontal:"));
    // Gap between the two innermost bolts: B = 400, e2 = 50 and w2 = 80 give 400 - 260 = 140.
    v.Add(Check_Distance(c, d, 0.0, s.end_plate.B - 2 * (s.e2 + w2), 2, "horizontal:"));
    v.Add(Check_Distance(c, d, s.e_top, 0.0, 1, "oben-unten:"));
    v.Add(Check_Distance(c, d, s.e1_column, 0.0, 1, "oben-unten:"));
    for (int i = 0; i < s.rows - 1; ++i) v.Add(Check_Distance(c, d, 0.0, s.row_pitch[i], 1, "oben-unten:"));
    v.Add(Check_Distance(c, d, s.e_bottom, 0.0, 1, "oben-unten:"));
    // A splice has no column. A value of zero or below has already been reported by
    // Check_Column_Clearances and is not tested again.
    if (c.g->config != JOINT_BEAM_SPLICE && e2c > 0.001) {
        Print_Distance_Heading(c, mode, column_error, "Schraubenabstand vom Stützenrand");
        v.Add(Check_Distance(c, d, e2c, 0.0, 2, "horizontal:"));
    }
    Give_Verdict(c, st, mode, v, "%sSchraubenabstände am Stirnblech überprüfen %s\n",
                 "Schraubenabstände am Stirnblech überprüfen !");
    Check_Stiffening_Elements(c, st, s);
}

// Reports one cleat clearance according to the mode. Both list texts are format strings taking the
// line prefix and the alert mark.
void Cleat_Clearance(Datacheck_Context& c, Side_State& st, int mode, bool short_of, const char* check_list,
                     const char* box, const char* report_list)
{
    if (!short_of) return;
    if (mode == MODE_REPORT) {
        st.remark = 1;
        if (c.list) Printf_OLI(c.list, report_list, OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
        return;
    }
    if (c.list) Printf_OLI(c.list, check_list, OLI_Line_Prefix, Get_OLI_Mark_Red_Alert());
    Side_Error(c, st, box);
}

// Flange cleats: the washer or nut (r_w) clear of the flange edges and the cleat's edges.
void Check_Cleat_Distances(Datacheck_Context& c, Side_State& st, const Joint_Side_Record& s, double w, int mode,
                           bool column_error)
{
    const Bolt_Record& b = s.bolt;
    // Half of the larger of the washer diameter and the mean of S and E: D_P = 30, S = 24 and E =
    // 26 give 15. A bolt axis nearer than this to an edge lets the washer or nut stand over.
    const double r_w = std::max(b.D_P, (b.S + b.E) / 2) / 2;
    const Profile_Record& col = c.g->column.profile;
    Cleat_Clearance(c, st, mode, (col.B_FU - w) / 2 < r_w, "%sStützenflansch: Abstände überprüfen %s\n",
                    "Stützenflansch: Abstände überprüfen !", "%sStützenflansch: Abstände nicht ausführbar %s\n");
    Cleat_Clearance(c, st, mode, (s.beam.B_FO - w) / 2 < r_w, "%sTrägerflansch: Abstände überprüfen %s\n",
                    "Trägerflansch: Abstände überprüfen !", "%sTrägerflansch: Abstände nicht ausführbar %s\n");
    Cleat_Clearance(c, st, mode, s.e2 < r_w || s.e_top < r_w, "%sFlanschwinkel: Abstände überprüfen %s\n",
                    "Flanschwinkel: Abstände überprüfen !\n", "%sFlanschwinkel: Abstände nicht ausführbar %s\n");
    // The three clearances above apply in any case; the distances on the cleat legs need at least
    // one cleat row.
    if (s.cleat_rows <= 0) return;
    const Profile_Record& a = s.cleat_profile;
    const double t_min = std::min(a.T_W, s.beam.T_FO);
    const int weathering = Is_Grade_Weathering(a.Material.Grade_Index) || Is_Grade_Weathering(s.beam.Material.Grade_Index);
    const Distance_Call d{&b, t_min, weathering, mode == MODE_CHECK ? 1 : 0, c.level > 0 ? 1 : 0};
    const double w2 = s.bolts_per_row == 4 ? s.w2 : 0.0;
    Distance_Verdict v;
    Print_Distance_Heading(c, mode, column_error, "Schraubenabstände am Winkelschenkel 2 (Stütze)");
    v.Add(Check_Distance(c, d, s.e2, w2, 2, "horizontal:"));
    v.Add(Check_Distance(c, d, 0.0, s.cleat_length - 2 * (s.e2 + w2), 2, "horizontal:"));
    v.Add(Check_Distance(c, d, s.e_top, 0.0, 1, "oben-unten:"));
    if (s.e1_column > 0.001) v.Add(Check_Distance(c, d, s.e1_column, 0.0, 1, "oben-unten:"));
    // Spacing between the bolts of the upper and lower cleat across the beam: B_FO = 150, e_top =
    // 50 and H = 300 give 2 * 100 + 300 = 500.
    v.Add(Check_Distance(c, d, 0.0, 2 * (a.B_FO - s.e_top) + s.beam.H, 1, "oben-unten:"));
    Print_Distance_Heading(c, mode, column_error, "Schraubenabstände am Winkelschenkel 1 (Trägerflansch)");
    v.Add(Check_Distance(c, d, s.cleat_e, 0.0, 1, "in Kraftrichtung:"));
    v.Add(Check_Distance(c, d, 0.0, s.cleat_p, 1, "in Kraftrichtung:"));
    Give_Verdict(c, st, mode, v, "%sSchraubenabstände an den Winkelschenkeln überprüfen %s\n",
                 "Schraubenabstände an den Winkelschenkeln überprüfen !");
}

// Checks one side and carries its error into the context. The heading and the extra indent appear
// only when the joint has both sides.
void Check_Side_Bolts(Datacheck_Context& c, int k, int mode)
{
    const Joint_Geometry_Record* g = c.g;
    const Joint_Side_Record& s = g->side[k];
    const bool two = g->sides == JOINT_SIDES_BOTH;
    if (two && c.list && c.level > 0) {
        Printf_OLI(c.list, "%sSchrauben %s:\n", OLI_Line_Prefix, k == 0 ? "rechts" : "links");
        Set_OLI_Para_Indent(Get_OLI_Para_Indent() + INDENT);
    }
    Side_State st;
    const double B = s.joint_type == JOINT_END_PLATE ? s.end_plate.B : s.cleat_length;
    // Distance between the outermost bolt axes, also with four bolts in a row: B = 200 and e2 = 50
    // give 100. For cleats the cleat length takes the place of the plate width.
    const double w = B - 2 * s.e2;
    Check_Beam_Flange_Edges(c, s, w);
    double e2c = 0;
    if (g->config != JOINT_BEAM_SPLICE) e2c = Check_Column_Clearances(c, st, s, w, mode);
    // Taken now because later checks may also set st.error, while the headings need to know only
    // whether the column check wrote error lines.
    const bool column_error = st.error != 0;
    if (s.joint_type == JOINT_END_PLATE)
        Check_End_Plate_Distances(c, st, s, mode, e2c, column_error);
    else
        Check_Cleat_Distances(c, st, s, w, mode, column_error);
    // In this mode the distances have been gone through one by one, so the OK mark below is not
    // written.
    if (mode == MODE_CHECK) st.reported = true;
    if (!st.error && !st.remark && !st.reported && two && c.list && c.level > 0)
        Printf_OLI(c.list, "%s%s\n", OLI_Line_Prefix, Get_OLI_Mark_Ok());
    // The flag is only raised here, so an error from the other side or an earlier section
    // survives.
    if (st.error) c.error = 1;
    // The condition must match the one that added the indent, or all later output would be
    // shifted.
    if (two && c.list && c.level > 0) Set_OLI_Para_Indent(Get_OLI_Para_Indent() - INDENT);
}

}  // namespace

// Entry point of the bolt checks. It does nothing when the option is off or for configurations
// outside the list below, which leaves out variant 2 of the frame corner.
void Check_Bolt_Section(Datacheck_Context& c)
{
    const Joint_Geometry_Record* g = c.g;
    const int mode = g->opt_check_bolt_distances;
    if (mode <= MODE_OFF) return;
    const bool gated = g->config == JOINT_BEAM_TO_COLUMN || g->config == JOINT_BEAM_SPLICE ||
                       (g->config == JOINT_FRAME_CORNER && g->variant != 2);
    if (!gated) return;
    for (int k = 0; k < 2; ++k) {
        if (!Has_Joint_Side(g, k)) continue;
        const Joint_Side_Record& s = g->side[k];
        // Cover plates have bolt layouts of their own, so they go to Check_Splice_Layouts instead
        // of the plate and cleat checks.
        if (g->config == JOINT_BEAM_SPLICE && s.joint_type == JOINT_COVER_PLATES) {
            Check_Splice_Layouts(c);
            continue;
        }
        if (s.joint_type == JOINT_END_PLATE || s.joint_type == JOINT_FLANGE_CLEATS) Check_Side_Bolts(c, k, mode);
    }
}
