// Joint resistance of one side of a joint for one load case: selects and computes the basic
// components, then takes the route of the side's joint type (bolt rows of an end plate, welded or
// cleat side, M-N-V interaction), the shear resistances and the summary line "Gesamt".
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "component/tstub.h"
#include "component/column_web_routines.h"
#include "method/joint_resistance.h"
#include "joint/kept_components.h"
#include "joint/lever_arm.h"
#include "gui/zeb.h"
#include "listlayout/oli_layout.h"
#include "joint/joint_heading_level.h"

// Computes what one side of a joint can carry in one load case. Calc_Joint_Resistance clears the
// run flags, adjusts the component mask, lets Select_Components list what applies, computes that
// list and then passes the side to Calc_Side_Route. The listed run computes each component afresh,
// while the unlisted one may take over results kept from an earlier case. Results travel in the
// side's result record, which later steps read, so components must come before resistances. The
// selection flags below are shared state: Select_Components sets them and the note and headings
// read them.
const int Joint_GK_Order[15] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};

// Set to 1 once a component passes the filters, even one that is then dropped because the side is
// in pure compression. It says that something applied, not that something is computed.
int GK_Any_Selected = 0;
// Stays 0 when the side is in pure compression and also when nothing was taken. Calc_Side_Route
// reads it together with the load kind to choose the compression heading.
int GK_Not_Compression_Only = 0;
// Derived in Calc_Side_Route from the chosen heading. Both bending flags stay 0 for a welded
// splice, which has no such heading.
int Bending_In_Tension_State = 0;
int Bending_In_Compression_State = 0;
// Phrase naming what failed in the last run, empty after a run without failure. It is written with
// snprintf, so longer text is cut to the buffer size.
char Joint_Resistance_Failure[JOINT_RESISTANCE_FAILURE_SIZE] = "";
// Points at text owned elsewhere. It is appended in brackets to the failure phrase, and null means
// there is no detail.
const char* GK_Failure_Detail = nullptr;

namespace {

constexpr int BOOKMARK_CLOSE_FRAME = 0x11;

// Tells which components exist for a joint type. A splice loses components 1 to 4: a welded
// splice, for example, keeps just 19. An unlisted type has none, so the side ends with an empty
// selection.
bool Is_Type_Component(int type, bool splice, int gk)
{
    auto in = [gk](std::initializer_list<int> list) { return std::find(list.begin(), list.end(), gk) != list.end(); };
    switch (type) {
    case JOINT_WELDED:
        return splice ? gk == 19 : in({1, 2, 3, 4, 7, 19, 20});
    case JOINT_END_PLATE:
        return splice ? in({5, 7, 8, 10, 11, 12, 15, 19, 20}) : in({1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 19, 20});
    case JOINT_FLANGE_CLEATS:
        return in({1, 2, 3, 4, 6, 10, 11, 12});
    case JOINT_COVER_PLATES:
        return true;
    default:
        return false;
    }
}

// The components of the side in the order of computation; sets the run flags.
int Select_Components(const Joint_Record* joint, int side, const Joint_Side_Result_Record* r, int mask, int* taken)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    const bool haunch = r->beam_data.haunch_present != 0;
    // On the mirrored model of a one-face haunch the side is treated as if it had no haunch. Of
    // components 7 and 20, the two tests below therefore let through 7 here and 20 for other
    // haunched sides.
    const bool mirrored_one_face = r->mirrored && !r->beam_data.haunch_both_faces;
    const bool any_switch = joint->bending_resistance || joint->partial_forces || joint->beam_section_proof;
    // Calc_Side_Route picks its row count by the same option. The two must agree, or the
    // components and the heading would describe different rows.
    const int tension_rows = g->opt_rows_individually ? r->tension_rows : r->tension_group_rows;
    // Load kind 1 is compression. Without a row in tension, the tension components have nothing to
    // act on and are left out below.
    const bool compression_only = s->joint_type != JOINT_WELDED && r->load_kind == 1 && tension_rows < 1;
    int n = 0;
    for (int gk : Joint_GK_Order) {
        // Component 9 has a place in the order but is not computed here, even when its bit is in
        // the mask.
        if (gk == 9) continue;
        // With selection 1 the mask alone decides here and the web panel switch is not consulted.
        // With other selections the mask is ignored and that switch can remove component 1. The
        // type and geometry filters below apply in both cases.
        if (joint->component_selection == 1 ? !(mask & GK_Bit(gk)) : (gk == 1 && !joint->column_web_panel)) continue;
        if (gk == 7 && haunch && !mirrored_one_face) continue;
        if (gk == 20 && !(haunch && !mirrored_one_face)) continue;
        if (gk == 15 && !s->thermal_layer) continue;
        if (gk == 19 && !((r->beam_data.haunch_present || r->beam_data.beam_inclined) &&
                          joint->simplified_weld_method == 1 && joint->weld_component_off == 0))
            continue;
        if (gk == 4 && s->joint_type == JOINT_WELDED && g->column.stiffeners) continue;
        // With bending resistance, partial forces and beam section proof all off, nothing is taken
        // and both selection flags stay 0.
        if (!any_switch) continue;
        if ((gk == 11 || gk == 12) && !(joint->shear_bolts && s->joint_type > 0)) continue;
        if (!Is_Type_Component(s->joint_type, g->config == JOINT_BEAM_SPLICE, gk)) continue;
        const bool tension_component = gk == 3 || gk == 4 || gk == 5 || gk == 6 || gk == 8 || gk == 10;
        // The dropped component still counts as selected, but leaves GK_Not_Compression_Only at 0.
        // That combination is how later code recognises a pure compression connection.
        if (compression_only && tension_component) {
            GK_Any_Selected = 1;
            continue;
        }
        if (!compression_only) GK_Not_Compression_Only = 1;
        GK_Any_Selected = 1;
        // The array must hold every entry of the order table. The caller gives it 15 places, and
        // skipping component 9 leaves at most 14 to fill.
        taken[n++] = gk;
    }
    return n;
}

// Ends the bookmark frame that a heading printed with OLI_Bookmark_Open began. A null list is
// accepted, so callers can pass an inactive component list without testing it.
void Close_Frame(FILE* list)
{
    if (!list) return;
    End_OLI_Paragraph(list);
    OLI_setBookmark(list, BOOKMARK_CLOSE_FRAME, nullptr);
}

void Print_Normal_Force_Note(FILE* list, const Joint_Side_Result_Record* r, const int* taken, int n)
{
    // Tension is noted when no component applied at all, so its list is empty and prints as "--".
    // Compression is noted when none was taken outside pure compression, and there the remaining
    // components can be listed.
    const bool tension = r->load_kind == 2 && GK_Any_Selected == 0;
    const bool compression = r->load_kind == 1 && GK_Not_Compression_Only == 0;
    if (!tension && !compression) return;
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    Printf_OLI(list, "Normalkraftanschluss (%s):", tension ? "Zug" : "Druck");
    if (n == 0) {
        Printf_OLI(list, " --\n");
    } else {
        for (int i = 0; i < n; ++i) Printf_OLI(list, "%s %d", i ? "," : "", taken[i]);
        Printf_OLI(list, "\n");
    }
    Add_OLI_Para_Space(0.3);
}

// Why each failed component could not be computed, beside the failure line: the component's own
// lines are printed only with the intermediate results.
void Print_Failure_Reasons(FILE* list, const std::vector<std::pair<int, std::string>>& reasons)
{
    for (const auto& [gk, reason] : reasons)
        Printf_OLI(list, "%sGrundkomponente %d: %s  " SYM_ARROW "  nicht ermittelbar\n", OLI_Line_Prefix, gk,
                   reason.c_str());
}

void Append_Failure(std::string* text, int gk)
{
    // Each number brings its own leading space and, after the first, a comma: failures of 2 and 7
    // give " 2, 7". The caller can therefore join the text directly to its phrase. Numbers are
    // added while the text is shorter than 50 characters.
    if (text->size() < 50) {
        if (!text->empty()) *text += ",";
        *text += " " + std::to_string(gk);
    } else if (text->size() <= 54) {
        *text += " ...";
    }
}

void Show_Failure_Message(const std::string& text, int intermediate)
{
    Init_Message();
    Fill_Message(("Fehler bei Berechnung " + text + ".").c_str());
    // The advice to switch on the intermediate results is shown just when that switch is off.
    if (!intermediate) {
        Fill_Message("*****");
        Fill_Message("Nähere Informationen erhalten Sie bei Aktivierung");
        Fill_Message("des Schalters 'Zwischenergebnisse'");
        Fill_Message("im Modus 'standard' oder 'ausführlich'");
        Fill_Message("in den Druckeinstellungen.");
    }
    Draw_Message();
}

void Print_Row_Distances(FILE* list, const Joint_Side_Record* s, const Joint_Side_Result_Record* r, int n_rows, double z)
{
    if (s->joint_type == JOINT_END_PLATE) {
        Printf_OLI(list, "%sAbstand der Zug-Schraubenreihe%s vom Druckpunkt:", OLI_Line_Prefix, n_rows >= 2 ? "n" : "");
        if (n_rows == 0) {
            // Up to three rows share the line of the introduction. From four rows on they get an
            // indented block of their own.
            Printf_OLI(list, "\n");
        } else if (n_rows <= 3) {
            Printf_OLI(list, " ");
            for (int i = 0; i < n_rows; ++i)
                Printf_OLI(list, "%sh╬\\%d╬r = %.1lf mm", i ? ",  " : "", i + 1, r->row_height[i]);
            Printf_OLI(list, "\n");
        } else {
            Printf_OLI(list, "\n");
            Add_OLI_Para_Indent(0.3);
            Printf_OLI(list, "%s", OLI_Line_Prefix);
            for (int i = 0; i < n_rows; ++i) {
                // Breaks before indices 7, 14 and so on. Nine rows thus print as seven on the
                // first line and two on the second, and no separator is left hanging at a line
                // end.
                if (i > 0 && i % 7 == 0) Printf_OLI(list, "\n%s", OLI_Line_Prefix);
                else if (i > 0) Printf_OLI(list, ",  ");
                Printf_OLI(list, "h╬\\%d╬r = %.1lf mm", i + 1, r->row_height[i]);
            }
            Printf_OLI(list, "\n");
            // Takes back the indent added above, which would otherwise carry on into the following
            // paragraphs.
            Add_OLI_Para_Indent(-0.3);
        }
    } else if (s->joint_type == JOINT_FLANGE_CLEATS) {
        Printf_OLI(list, "%sAbstand der Schraubenreihe vom Druckpunkt:  z = %.1lf mm\n", OLI_Line_Prefix, z);
    } else {
        Printf_OLI(list, "%sAbstand der Zugkraft vom Druckpunkt:  z = %.1lf mm\n", OLI_Line_Prefix, z);
    }
    Add_OLI_Para_Space(0.3);
}

void Print_Summary(FILE* list, const Joint_Side_Result_Record* r, int detail)
{
    // Pairs a printf format with the value already converted to the unit the format names.
    struct Item {
        const char* format;
        double value;
    };
    const Item items[8] = {
        {"M╬\\j,Rd╬r = %.1lf kNm  ", r->M_j_Rd * 1e-6},  {SYM_F_TR_RD_SUM " = %.1lf kN  ", r->N_j_t_Rd * 0.001},
        {"N╬\\j,c,Rd╬r = %.1lf kN  ", r->N_j_c_Rd * 0.001}, {"V╬\\j,Rd╬r = %.1lf kN  ", r->V_j_Rd * 0.001},
        {"V╬\\j,b,Rd╬r = %.1lf kN  ", r->V_j_b_Rd * 0.001}, {"V╬\\wp,Rd╬r = %.1lf kN  ", r->V_wp_Rd_joint * 0.001},
        {SYM_HALF_V_PL " = %.1lf kN  ", r->V_pl_Rd * 0.001},  {"V╬\\ep,Rd╬r = %.1lf kN  ", r->V_ep_Rd * 0.001},
    };
    // The unconverted values, in the same order as items, since the loop uses one index for both.
    // The factors above turn N into kN and Nmm into kNm: 125000000 becomes 125.0 kNm.
    const double raw[8] = {r->M_j_Rd, r->N_j_t_Rd, r->N_j_c_Rd, r->V_j_Rd, r->V_j_b_Rd, r->V_wp_Rd_joint, r->V_pl_Rd,
                           r->V_ep_Rd};
    bool any = false;
    for (double v : raw) any = any || v > 0.001;
    // Returning before the heading avoids an empty "Gesamt" section when no resistance was
    // determined.
    if (!any) return;
    End_OLI_Paragraph(list);
    Print_OLI_Heading(list, Joint_Heading_Level, "Gesamt");
    if (detail >= 1) Add_OLI_Para_Space(0.3);
    Printf_OLI(list, "%s", OLI_Line_Prefix);
    int printed = 0;
    for (int i = 0; i < 8; ++i) {
        // Tests the unconverted value, so the limit is 0.001 N or Nmm. The negated comparison also
        // skips a value that is not a number.
        if (!(raw[i] > 0.001)) continue;
        // Counts printed entries and not table positions, so the break comes before the seventh
        // value shown. With eight entries at most, one break is enough.
        if (printed == 6) Printf_OLI(list, "\n%s", OLI_Line_Prefix);
        Printf_OLI(list, items[i].format, items[i].value);
        ++printed;
    }
    Printf_OLI(list, "\n");
    Add_OLI_Para_Space(0.3);
}

// The components taken, one after the other, as the list shows them. `before_web_compression`,
// where given, gets the side result as it stands before component 2 (when that is taken).
Component_Outcome Calc_Taken_Components(Joint_Record* joint, int side, Load_Case_Result_Record* results,
                                        const int* taken, int n, FILE* gk_list, int detail, int sketches,
                                        std::optional<Joint_Side_Result_Record>* before_web_compression = nullptr)
{
    Component_Outcome outcome;
    // The components report through this global. Clearing it keeps the detail of an earlier side
    // out of this outcome.
    GK_Failure_Detail = nullptr;
    for (int i = 0; i < n; ++i) {
        // Cleared for each component, so that a reason left by one is not attributed to the next.
        Clear_TStub_Failure_Reason();
        // Copied at this moment because component 2 comes after component 1 in the order. The copy
        // holds what ran before it and nothing from component 2 or later.
        if (taken[i] == 2 && before_web_compression) *before_web_compression = results->side[side];
        // Zero means success. A failure does not stop the loop, so the later components still run
        // and one message can name all that failed.
        if (!Calc_Joint_GK(taken[i], joint, side, results, gk_list, detail, sketches)) continue;
        Append_Failure(&outcome.failures, taken[i]);
        // A component can fail without giving a reason. It then appears in the failure numbers but
        // gets no line of its own.
        if (*Get_TStub_Failure_Reason()) outcome.reasons.emplace_back(taken[i], Get_TStub_Failure_Reason());
    }
    outcome.detail = GK_Failure_Detail;
    return outcome;
}

// Component 2 computed again on the side as it stood before it in a kept computation: true when it
// computes without failure; the failure detail of the kept computation stays.
bool Calc_Web_Compression_Again(Joint_Record* joint, int side, Load_Case_Result_Record* results, int detail,
                                int sketches)
{
    // The repeated computation may overwrite the global, while the outcome being reused belongs to
    // the kept run. The pointer is therefore saved and put back.
    const char* kept_detail = GK_Failure_Detail;
    Clear_TStub_Failure_Reason();
    // A return of 0 is not enough: a reason left behind also counts as failure, and the caller
    // then computes all components.
    const bool done = Calc_Joint_GK(2, joint, side, results, nullptr, detail, sketches) == 0 && !*Get_TStub_Failure_Reason();
    GK_Failure_Detail = kept_detail;
    return done;
}

// The components taken when none of them is listed: a case whose inputs to them are those of a case
// computed before in the run takes that case's components.
Component_Outcome Calc_Kept_Components(Joint_Record* joint, int side, Load_Case_Result_Record* results,
                                       const int* taken, int n, int detail, int sketches)
{
    Joint_Side_Result_Record* r = &results->side[side];
    Component_Outcome outcome;
    // With keeping inactive, this is the same computation as the listed one, only without output.
    if (!Kept_Components_Active())
        return Calc_Taken_Components(joint, side, results, taken, n, nullptr, detail, sketches);
    // formed for every case, into a list the thread keeps
    thread_local std::vector<double> load_values;
    // Emptied for each case, because values left from the previous one would spoil the comparison
    // of inputs. The vector keeps its capacity, which saves an allocation.
    load_values.clear();
    double web_stress = 0.0;
    const double V_Ed = Get_Component_Load_Values(joint, side, r, taken, n, detail, &load_values, &web_stress);
    const Component_Inputs in{joint, side, r, taken, n, detail, sketches, &load_values, web_stress};
    bool kept = false;
    // Three results are possible: the whole outcome is taken over, all but component 2 is taken
    // over and that one is computed again, or nothing fits and the full computation below runs.
    switch (Take_Kept_Components(in, r, &outcome)) {
    case Kept_Components_Take::Whole: kept = true; break;
    case Kept_Components_Take::Web_Compression:
        kept = Calc_Web_Compression_Again(joint, side, results, detail, sketches);
        // A successful repeat completes the takeover. After a failed one the takeover is abandoned
        // and kept stays false, so control falls through to the full computation, which replaces
        // the outcome.
        if (kept) Complete_Kept_Components(r);
        else Abandon_Kept_Components(r);
        break;
    case Kept_Components_Take::None: break;
    }
    if (kept) {
        // Component 7 serves every V_Ed up to V_pl,Rd/2 alike; the side keeps the case's own.
        if (V_Ed >= 0.0) r->V_Ed_interaction = V_Ed;
        return outcome;
    }
    std::optional<Joint_Side_Result_Record> before_web_compression;
    outcome = Calc_Taken_Components(joint, side, results, taken, n, nullptr, detail, sketches, &before_web_compression);
    // Failures are stored with the results, so a later case with the same inputs reports them as
    // well. The pointer is null when component 2 was not taken, since no copy was made.
    Keep_Components(r, before_web_compression ? &*before_web_compression : nullptr, outcome);
    return outcome;
}

// The route of the side after its components: resistances, shear and summary. Returns the
// failure of the interaction or of the M12 check.
int Calc_Side_Route(Joint_Record* joint, int side, Joint_Side_Result_Record* r, Joint_Resistance_Print* print)
{
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    FILE* list = print->list;
    const int detail = print->detail;
    // The interaction applies to end plates alone. The option has no effect on other joint types.
    const bool mnv = s->joint_type == JOINT_END_PLATE && g->opt_mnv_interaction;
    int failed = 0;
    bool mnv_solved = false;

    if (list) {
        End_OLI_Paragraph(list);
        OLI_reserveSpaceCM(list, 3.0);
        Print_OLI_Heading_Flags(list, Joint_Heading_Level, OLI_Bookmark_Open, "Anschlusstragfähigkeit");
        Add_OLI_Para_Space(0.3);
        if (detail >= 1 && r->beta_j > 0.1) {
            Printf_OLI(list, "%sÜbertragungsparameter:  ╗╬\\j╬r = %.2lf\n", OLI_Line_Prefix, r->beta_j);
            Add_OLI_Para_Space(0.3);
        }
    }
    // A beam splice skips this check, and so does a column without web plates.
    if (g->config != JOINT_BEAM_SPLICE && g->column.web_plate_count > 0) {
        if (Check_Web_Plate(&g->column.web_plate, 0.0, 0.0, 0.0, &g->column.profile.Material, r->b_eff_t_wc,
                            r->b_eff_c_wc, 0.0, g->opt_check_web_plates, list, 0, 0)) {
            if (list) {
                Printf_OLI(list, "%s╬HFehler in den Abmessungen des Stegblechs %s\n", OLI_Line_Prefix,
                           Get_OLI_Mark_Red_Alert());
                Add_OLI_Para_Space(0.3);
                Close_Frame(list);
            }
            // The negative value tells the caller that the error line is printed and the frame
            // closed, so it must do neither again. This return comes before the heading level is
            // raised and leaves it balanced.
            return -1;
        }
    }
    // Lowered again just before the final return. A return added in between would shift the level
    // of all later headings.
    if (list) ++Joint_Heading_Level;
    // The interaction gives forces, not resistances: said once at every detail level, so that the
    // force symbols F_tr, F_c, F_vr of the tables below read as what they are.
    if (mnv && list) {
        if (detail >= 2)
            Printf_OLI(list,
                       "%sDie MNV-Interaktion berechnet die optimale Verteilung der Kräfte auf die Traganteile der "
                       "Verbindung.\n",
                       OLI_Line_Prefix);
        Printf_OLI(list,
                   "%sF╬\\tr╬r, F╬\\c╬r, F╬\\vr╬r: Kräfte der Verteilung unter der Grenzlast (Schnittgrößen / "
                   "U╬\\MNV╬r), keine Tragfähigkeiten.\n",
                   OLI_Line_Prefix);
        if (detail >= 2)
            Printf_OLI(list, "%sMaximal aufnehmbare Größen (M╬\\j,Rd╬r, V╬\\j,Rd╬r etc.) werden nicht ermittelt.\n",
                       OLI_Line_Prefix);
    }
    const bool welded_splice = s->joint_type == JOINT_WELDED && g->config == JOINT_BEAM_SPLICE;
    // A welded splice has no lever arm or bending part here. It goes straight to the shear
    // resistances and the summary.
    if (!welded_splice) {
        const double z = Calc_Inner_Lever_Arm(g, side, r, nullptr, nullptr, nullptr, 0);
        const int n_rows = g->opt_rows_individually ? r->tension_rows : r->tension_group_rows;
        const bool end_plate = s->joint_type == JOINT_END_PLATE;
        const char* heading = nullptr;
        bool no_rows = false;
        // The order of these tests matters. Pure compression and tension without a lever arm come
        // first, as they need no tension rows. Only then does a missing row rule out an end plate.
        // With the interaction active, the last case leaves the heading null.
        if (r->load_kind == 1 && GK_Not_Compression_Only == 0)
            heading = "Drucktragfähigkeit";
        else if (r->load_kind == 2 && z < 0.001)
            heading = "Zugtragfähigkeit";
        else if (end_plate && n_rows < 1)
            no_rows = true;
        else if (!mnv)
            heading = r->load_kind == 1 ? "Biege-/Drucktragfähigkeit"
                                        : r->load_kind == 2 ? "Biege-/Zugtragfähigkeit" : "Biegetragfähigkeit";
        // The first letter serves as the test: the three bending headings begin with B, the others
        // with D or Z. Rewording a heading can therefore change the two flags below and the
        // printing of the distances.
        const bool bending = heading && heading[0] == 'B';
        Bending_In_Compression_State = r->load_kind == 1 && bending;
        Bending_In_Tension_State = r->load_kind == 2 && bending;
        // An end plate without tension rows, outside the two pure normal force cases, gets no
        // resistance computed here. Shear and summary still follow.
        if (!no_rows) {
            if (list && heading) {
                End_OLI_Paragraph(list);
                Print_OLI_Heading(list, Joint_Heading_Level, "%s", heading);
                if (detail >= 1) Add_OLI_Para_Space(0.3);
            }
            // The distances belong to a bending resistance, or to the interaction's rows: a side in
            // pure compression or tension has no lever arm to state, and a list without its rows
            // would be an empty line.
            const bool distances = bending || (mnv && n_rows >= 1);
            if (list && detail >= 1 && distances) Print_Row_Distances(list, s, r, n_rows, z);
            if (end_plate && mnv) {
                const int fail = Calc_Joint_NMV_Resistance(joint, side, r, z, print);
                failed |= fail;
                // Passed on to the shear step, and it suppresses the summary. If the interaction
                // fails, both proceed as they do without it.
                mnv_solved = !fail;
            } else if (end_plate) {
                Calc_End_Plate_Row_Resistances(joint, side, r, z, print);
            } else if (s->joint_type == JOINT_WELDED) {
                Calc_Welded_Side_Resistance(joint, side, r, z, print);
            } else if (s->joint_type == JOINT_FLANGE_CLEATS) {
                Calc_Cleat_Side_Resistance(joint, side, r, z, print);
            }
        }
    }
    // Runs even after a failed interaction, so the list still shows the shear part. A failure here
    // is added to the earlier one and does not replace it.
    if (Calc_Joint_Shear_Resistances(joint, side, r, 1, mnv_solved, print)) failed = 1;
    if (list && !mnv_solved) Print_Summary(list, r, detail);
    if (list) --Joint_Heading_Level;
    return failed;
}

}  // namespace

// Returns 0 on success, which includes runs with nothing to compute, and a nonzero value on
// failure with the reason in Joint_Resistance_Failure. A null list suppresses the listing but not
// the computation.
int Calc_Joint_Resistance(Joint_Record* joint, int side, Load_Case_Result_Record* results, FILE* list, int detail,
                          int sketches, int intermediate, int message_box)
{
    Joint_Side_Result_Record* r = &results->side[side];
    const Joint_Geometry_Record* g = &joint->geometry;
    const Joint_Side_Record* s = &g->side[side];
    // These fields are reset because not every run computes them. A component left out this time
    // would otherwise leave the value of an earlier run in the record.
    r->beta_j = 0.0;
    r->M_j_Rd_bending = 0.0;
    r->sigma_com_Ed_column = r->V_Ed_interaction = r->sigma_com_Ed_beam = 0.0;
    r->section_class = r->column_stiffeners_effective = r->haunch_proof_with_stiffeners = 0;
    // The selection flags describe the side computed now: a side of an earlier load case must not
    // decide the headings, the normal-force note or the interaction rule of this one.
    GK_Any_Selected = 0;
    GK_Not_Compression_Only = 0;
    Bending_In_Tension_State = 0;
    Bending_In_Compression_State = 0;
    Joint_Resistance_Failure[0] = '\0';
    // Selection 2 computes nothing. Returning after the resets leaves no flags or failure text
    // from an earlier side.
    if (joint->component_selection == 2) return 0;

    const bool ir_switch = joint->print_control.intermediate_results != 0;
    // Null unless the intermediate results are wanted. This pointer also decides further down
    // between the listed computation and the kept one.
    FILE* gk_list = list && intermediate ? list : nullptr;
    if (gk_list) {
        End_OLI_Paragraph(gk_list);
        OLI_reserveSpaceCM(gk_list, 4.0);
        Print_OLI_Heading_Flags(gk_list, Joint_Heading_Level, OLI_Bookmark_Open, "Grundkomponenten");
        Add_OLI_Para_Space(0.3);
        End_OLI_Paragraph(gk_list);
        double tab = 0.0;
        if (s->joint_type == JOINT_WELDED) tab = g->config == JOINT_BEAM_SPLICE ? 20.0 : 24.0;
        if (s->joint_type == JOINT_FLANGE_CLEATS) tab = 24.0;
        if (s->joint_type == JOINT_END_PLATE) tab = g->config == JOINT_BEAM_SPLICE ? 20.0 : 16.0;
        if (tab > 0.0) Set_OLI_Para_Single_Tab(2, tab);
    }

    // Mask correction for haunches: the weld component belongs to a haunched or inclined side, and
    // on the mirrored model of a one-sided haunch the straight flange is in compression.
    if (r->beam_data.haunch_present || r->beam_data.beam_inclined)
        joint->component_mask |= GK_Bit(19);
    else
        joint->component_mask &= ~GK_Bit(19);
    if (r->beam_data.haunch_present && joint->component_selection == 1 && r->mirrored &&
        !r->beam_data.haunch_both_faces) {
        if (joint->component_mask & GK_Bit(20)) {
            joint->component_mask &= ~GK_Bit(20);
            joint->component_mask |= GK_Bit(7) | GK_Bit(19);
        } else if (joint->component_mask & GK_Bit(7)) {
            joint->component_mask &= ~GK_Bit(7);
            joint->component_mask |= GK_Bit(19) | GK_Bit(20);
        }
    }

    // Called without a list as well, because its return value is needed: nonzero means the
    // selection does not fit the joint type.
    const int refusal = Print_Joint_GK_Selection(joint, side, gk_list, detail);
    if (refusal) {
        std::snprintf(Joint_Resistance_Failure, sizeof Joint_Resistance_Failure, "%s",
                      "der Grundkomponenten (keine der Auswahl passt zur Anschlussart)");
        Close_Frame(gk_list);
        return refusal;
    }
    int taken[15];
    const int n = Select_Components(joint, side, r, joint->component_mask, taken);
    if (gk_list && detail >= 1) Print_Normal_Force_Note(gk_list, r, taken, n);
    // An empty selection is not an error. The side ends here, before any resistance is computed.
    if (n == 0) {
        if (gk_list && detail >= 2) {
            Printf_OLI(gk_list, "%sEs werden keine Grundkomponenten berechnet %s\n", OLI_Line_Prefix,
                       Get_OLI_Mark_Blue_Alert());
            Add_OLI_Para_Space(0.3);
        }
        Close_Frame(gk_list);
        return 0;
    }
    if (gk_list) ++Joint_Heading_Level;
    // Kept results carry no printed lines, so a run that lists its components has to compute them.
    const Component_Outcome outcome =
        gk_list ? Calc_Taken_Components(joint, side, results, taken, n, gk_list, detail, sketches)
                : Calc_Kept_Components(joint, side, results, taken, n, detail, sketches);
    const std::string& failures = outcome.failures;
    const auto& reasons = outcome.reasons;
    // When an outcome is taken over, the components did not run and the global does not hold their
    // detail. Setting it from the outcome makes both ways report alike.
    GK_Failure_Detail = outcome.detail;
    if (gk_list) --Joint_Heading_Level;
    if (gk_list && detail == 0) Add_OLI_Para_Space(0.3);
    if (!failures.empty()) {
        // Failures of 2 and 7 give "der Grundkomponente(n) 2, 7", followed by the detail in
        // brackets if there is one.
        std::string text = "der Grundkomponente(n)" + failures;
        if (GK_Failure_Detail) text += std::string(" (") + GK_Failure_Detail + ")";
        std::snprintf(Joint_Resistance_Failure, sizeof Joint_Resistance_Failure, "%s", text.c_str());
        if (list) {
            Print_OLI_Calc_Error(list, text.c_str());
            Print_Failure_Reasons(list, reasons);
            Add_OLI_Para_Space(0.3);
        }
        if (message_box) Show_Failure_Message(text, ir_switch);
        Close_Frame(gk_list);
        return 1;
    }
    if (list) {
        // Each computed component is expected to have its bit in component_flags. One that
        // reported no failure but lacks the bit is pointed out in the list, and the run goes on.
        bool missing = false;
        for (int i = 0; i < n; ++i)
            if (!(r->component_flags & GK_Bit(taken[i]))) {
                Printf_OLI(list, "%sGrundkomponente %d wurde nicht berechnet %s\n", OLI_Line_Prefix, taken[i],
                           Get_OLI_Mark_Red_Alert());
                missing = true;
            }
        if (missing) Add_OLI_Para_Space(0.3);
    }
    // The component frame must end before Calc_Side_Route opens the one for the resistances.
    Close_Frame(gk_list);

    Joint_Resistance_Print print{list, detail, ir_switch && detail >= 1, joint->component_selection == 0};
    // Without the bending resistance, partial forces still need the shear values. If only the beam
    // section proof is on, the components alone are enough and the run ends here.
    if (!joint->bending_resistance) {
        if (!joint->partial_forces) return 0;
        if (list) {
            End_OLI_Paragraph(list);
            Print_OLI_Heading(list, Joint_Heading_Level, "Schubtragfähigkeit");
            if (detail >= 1) Add_OLI_Para_Space(0.3);
        }
        Calc_Joint_Shear_Resistances(joint, side, r, 0, 0, &print);
        if (list) Add_OLI_Para_Space(0.3);
        return 0;
    }
    const int failed = Calc_Side_Route(joint, side, r, &print);
    if (failed) std::snprintf(Joint_Resistance_Failure, sizeof Joint_Resistance_Failure, "%s",
                              failed < 0 ? "der Abmessungen des Stegblechs" : "der Biegetragfähigkeit");
    // The web plate error was already printed and its frame closed, so the error output below is
    // skipped.
    if (failed < 0) return 1;
    if (failed) {
        if (list) {
            Print_OLI_Calc_Error(list, "der Biegetragfähigkeit");
            Add_OLI_Para_Space(0.3);
            Close_Frame(list);
        }
        return 1;
    }
    // Closes the frame that Calc_Side_Route opened with its heading and left open on this path.
    Close_Frame(list);
    return 0;
}
