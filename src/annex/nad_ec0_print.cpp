// Printed EN 1990 tables of the active set: partial factors on actions per
// design situation (two by two side by side) and the combination factors,
// for buildings and for bridges as the running application declares them.
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "annex/nad_ec0_names.h"
#include "annex/nad_io.h"
#include "annex/nad_print.h"
#include "text/cp850.h"
#include "base/oli_symbols.h"
#include "listlayout/oli_layout.h"

namespace {

// Tables are sent to the list as text blocks between #SHOWTABLE and #END_OF_TEXT, with layout
// calls in between that set position and margins. The four situation tables must be printed in
// ascending order, because the right one of each pair returns to the height its left neighbour
// stored. Afterwards the position is released again for the tables that use the full width. The
// numbers come from the active set, and the parts printed are chosen by the same query as on the
// editing page.
const char* const GAMMA_SUP = SYM_GAMMA OLI_SUB "F,sup" OLI_RST;
const char* const GAMMA_INF = SYM_GAMMA OLI_SUB "F,inf" OLI_RST;
const char* const PSI[4] = {SYM_PSI OLI_SUB "0" OLI_RST, SYM_PSI OLI_SUB "1" OLI_RST, SYM_PSI OLI_SUB "2" OLI_RST,
                            SYM_PSI OLI_SUB "2E" OLI_RST};

// Names are converted before they are formatted: an umlaut has two bytes in UTF-8 but one in
// CP850, and padding such as %-36s counts bytes.
std::string Cp850(const char* text) { return Convert_UTF8_To_CP850(text); }

void Heading(FILE* list, const char* title)
{
    OLI_setFlags(list, 0x380);
    // Space is requested ahead of the heading, so that it does not end up alone at the foot of a
    // page.
    OLI_reserveSpaceCM(list, 6.0);
    NAD_Fprintf(list, "#SHOWTABLE\n1 1 0\n %s\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", title, Get_NAD_Activ_Name());
    OLI_setYPositionCM(list, 1, -0.5);
}

// Rows of the actions whose name is given and whose bit is set in rows.
void Situation_Table(FILE* list, int situation, const double (*pairs)[2], const char* const* actions, int n,
                     unsigned rows)
{
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 2\n Teilsicherheitsfaktoren für Einwirkungen\n %s\n", NAD_EC0_SITUATION_NAMES[situation]);
    NAD_Fprintf(list, "1 0 -1 -1 2\n 37 43\n %-36s %s %s\n", "Einwirkungsart", GAMMA_SUP, GAMMA_INF);
    // Both conditions must hold. The index a stays that of the record, so skipping an action does
    // not shift the values of those behind it.
    for (int a = 0; a < n; a++)
        if (actions[a] && (rows >> a & 1u))
            NAD_Fprintf(list, " %-36s %5.2lf  %5.2lf\n", Cp850(actions[a]).c_str(), pairs[a][0], pairs[a][1]);
    NAD_Fprintf(list, "#END_OF_TEXT\n");
}

// Left, right; then below: left, right.
void Place_Situation_Table(FILE* list, int situation)
{
    // The second pair first moves below the first pair and back to the left margin, and only then
    // stores its own height further down.
    if (situation == 2) {
        OLI_setYPositionCM(list, 4, 0);
        OLI_setMarginsCM(list, 1, 0, 0);
        OLI_reserveSpaceCM(list, 5.0);
    }
    if (situation == 0) {
        OLI_storeYPosition(list, 4);
        OLI_setMarginsCM(list, 1, 0, 0);
    } else if (situation == 2) {
        OLI_storeYPosition(list, 4);
    } else {
        // Situations 1 and 3 go back to the height stored by 0 and 2 and are set in by 9 cm, which
        // puts them beside the left table.
        OLI_restoreYPosition(list, 4);
        OLI_setMarginsCM(list, 0x10001, 9.0, 0);
    }
}

// Needed after the last situation, which leaves the margin at 9 cm; the following tables would
// otherwise start there.
void End_Situation_Tables(FILE* list)
{
    OLI_setYPositionCM(list, 4, 0);
    OLI_setMarginsCM(list, 1, 0, 0);
}

std::string Psi_Value(double psi)
{
    char text[16];
    // The letter is padded to five places like a number, so the column stays aligned: -0.1 gives "
    // a", 0.5 gives " 0.50", and 0 is printed as a number.
    if (psi < 0)
        snprintf(text, sizeof text, "%5s", "a");  // the track factor a
    else
        snprintf(text, sizeof text, "%5.2lf", psi);
    return text;
}

void Psi_Table(FILE* list, const char* title, const double (*rows)[3], const char* const* names, int n)
{
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 1\n %s\n1 0 -1 -1 3\n 37 43 49\n %-36s %s    %s    %s\n", title, "Einwirkung",
                PSI[0], PSI[1], PSI[2]);
    for (int r = 0; r < n; r++) {
        std::string name = Cp850(names[r]);
        size_t split = name.find('\n');
        // The first part of a two-line name is printed alone and the values stand beside the
        // second: "Horizontaler Erddruck infolge" has no numbers, the line below it has 0.80, a
        // and 0.00 with the default factors.
        if (split != std::string::npos) {
            NAD_Fprintf(list, " %s\n", name.substr(0, split).c_str());
            name = name.substr(split + 1);
        }
        NAD_Fprintf(list, " %-36s %5.2lf %s %5.2lf\n", name.c_str(), rows[r][0], Psi_Value(rows[r][1]).c_str(),
                    rows[r][2]);
    }
    NAD_Fprintf(list, "#END_OF_TEXT\n");
}

void Print_Building_Factors(FILE* list, const NAD_EC0_Record& b)
{
    Heading(list, "Lastfaktoren (Hochbau) des nationalen Anhangs");
    // The ascending order is what Place_Situation_Table relies on.
    for (int s = 0; s < NAD_EC0_SITUATIONS; s++) {
        Place_Situation_Table(list, s);
        // the five common actions, the accidental action in its situation, earthquake in the seismic one
        unsigned rows = 0x1Fu | (s == 1 ? 0x20u : 0) | (s == 2 ? 0x40u : 0);
        // The mask is 0x3F in situation 1, which prints actions 0 to 5, and 0x5F in situation 2,
        // which prints 0 to 4 and 6. The other two situations print only the first five.
        Situation_Table(list, s, b.bldg_gamma[s], NAD_EC0_BLDG_ACTION_NAMES, NAD_EC0_BLDG_ACTIONS, rows);
    }
    End_Situation_Tables(list);
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 1\n Kombinationsbeiwerte\n1 0 -1 -1 5\n 30 40 46 52 58\n");
    NAD_Fprintf(list, " %-29s %-9s %s    %s    %s    %s\n", "Einwirkung", "Kategorie", PSI[0], PSI[1], PSI[2],
                PSI[3]);
    // Building rows print psi1 directly, since the negative marker for the factor a belongs to the
    // railway table.
    for (int r = 0; r < NAD_EC0_BLDG_PSI_ROWS; r++)
        NAD_Fprintf(list, " %-29s %-9s %5.2lf %5.2lf %5.2lf %5.2lf\n", Cp850(NAD_EC0_BLDG_PSI_NAMES[r][0]).c_str(),
                    NAD_EC0_BLDG_PSI_NAMES[r][1], b.bldg_psi[r][0], b.bldg_psi[r][1], b.bldg_psi[r][2], b.bldg_psi[r][3]);
    NAD_Fprintf(list, "#END_OF_TEXT\n");
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n %s: %s für die Erdbebenbemessungssituation\n", PSI[3], PSI[2]);
    NAD_Fprintf(list, " Flüssigkeitsdruck/Maschinenlasten, Zwang sowie Baugrundsetzungen, sonstige Einwirkungen\n");
    NAD_Fprintf(list, " sind nicht Bestandteil der EN 1990\n#END_OF_TEXT\n");
}

void Print_Bridge_Factors(FILE* list, const NAD_EC0_Record& b)
{
    Heading(list, "Lastfaktoren (Brückenbau) des nationalen Anhangs");
    for (int s = 0; s < NAD_EC0_SITUATIONS; s++) {
        Place_Situation_Table(list, s);
        // All bits are set, so only the missing names decide, and actions 11, 13 and 14 are
        // dropped.
        Situation_Table(list, s, b.bridge_gamma[s], NAD_EC0_BRIDGE_ACTION_NAMES, NAD_EC0_BRIDGE_ACTIONS, ~0u);
    }
    End_Situation_Tables(list);
    Psi_Table(list, "Kombinationsbeiwerte Straßenbrücken", b.road_psi, NAD_EC0_ROAD_NAMES, NAD_EC0_ROAD_ROWS);
    Psi_Table(list, "Kombinationsbeiwerte Fußgängerbrücken", b.foot_psi, NAD_EC0_FOOT_NAMES, NAD_EC0_FOOT_ROWS);
    Psi_Table(list, "Kombinationsbeiwerte Eisenbahnbrücken", b.rail_psi, NAD_EC0_RAIL_NAMES, NAD_EC0_RAIL_ROWS);
    // This table gives the numbers behind the letter a in the railway table, by the number of
    // loaded tracks.
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 1\n Faktor a\n1 0 -1 -1 1\n 49\n");
    NAD_Fprintf(list, " %-47s %5.2lf\n", "wenn nur 1 Gleis belastet wird", b.rail_a[0]);
    NAD_Fprintf(list, " %-47s %5.2lf\n", "wenn 2 Gleise gleichzeitg belastet werden", b.rail_a[1]);
    // The label is too long for one line, so its end follows below the value.
    NAD_Fprintf(list, " %-47s %5.2lf\n belastet werden\n", "wenn 3 oder mehrere Gleise gleichzeitig", b.rail_a[2]);
    NAD_Fprintf(list, "#END_OF_TEXT\n");
}

}  // namespace

// Does nothing without a list. Buildings and bridges are decided separately, so one, both or
// neither may be printed, while the margin is reset in any case.
void Print_NAD_EC0(FILE* list)
{
    if (!list) return;
    const NAD_EC0_Record& b = *Get_NAD_EC0();
    if (Uses_NAD_Part(0, 0)) Print_Building_Factors(list, b);
    if (Uses_NAD_Part(0, 1)) Print_Bridge_Factors(list, b);
    OLI_resetMaxMargin(list);
}

// The load factors serve the design parts, so they are printed as soon as one of the five counts
// is not zero.
void Print_NAD_EC0_If_Used(FILE* list)
{
    if (Count_NAD_EC2_Params() || Count_NAD_EC3_Params() || Count_NAD_EC5_Params() || Count_NAD_EC6_Params() ||
        Count_NAD_EC9_Params())
        Print_NAD_EC0(list);
}

// Entry kept for the library's other programs; it prints the EN 1990 tables when any block prints.
void Print_NAD_EC0_Tables(FILE* list)
{
    Print_NAD_EC0_If_Used(list);
}
