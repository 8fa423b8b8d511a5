// Choice decoding and efficient-connection search of the typed connection.
#include "app/typv_choice.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "app/typv_calc.h"
#include "app/typv_datacheck.h"
#include "app/typv_joint.h"
#include "base/datafile.h"
#include "base/utilisation_rule.h"
#include "frame/print_control.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "proof/proof_driver.h"

TypV_IM_Choice TypV_IM_Choice_State = {};
TypV_IM_Row_Record TypV_IM_Display_Rows[TYPV_IM_FILTER_SIZE] = {};
TypV_IM_Choice_Entry TypV_IM_Series_List[TYPV_IM_SERIES] = {};
TypV_IM_Choice_Entry TypV_IM_Height_List[TYPV_IM_HEIGHTS] = {};
TypV_IM_Choice_Entry TypV_IM_Bolt_List[TYPV_IM_BOLTS] = {};
TypV_IM_Choice_Entry TypV_IM_Kind_List[TYPV_IM_KINDS] = {};
const int TypV_IM_Nominal_Heights[TYPV_IM_HEIGHTS] = {80,  100, 120, 140, 160, 180, 200, 220, 240,
                                                      260, 270, 280, 300, 320, 330, 340, 360, 400,
                                                      450, 500, 550, 600, 650, 700, 800, 900, 1000};
const int TypV_IM_Bolt_Diameters[TYPV_IM_BOLTS] = {12, 16, 20, 22, 24, 27, 30, 36};

namespace {
const char *const Series_Names[TYPV_IM_SERIES] = {"IPE", "HEAA", "HEA", "HEB", "HEM"};
const char *const Kind_Texts[TYPV_IM_KINDS] = {"  O  ", "  I  ", "  Y  ", "  X  "};

void Default_Search_Compute(TypV_IM_Record *record) { Calc_TypV_IM_Connection(record, nullptr); }

int Height_Index_Of(int height)
{
    for (int i = 0; i < TYPV_IM_HEIGHTS; ++i)
        if (TypV_IM_Nominal_Heights[i] == height) return i;
    return -1;
}

// Series and height text of a profile name such as HEAA300 or IPE80, in either case: the catalogue
// check takes "ipe300" for its row IPE300, and so does the choice.
void Decode_Profile(const char *name, TypV_IM_Choice *c)
{
    const char *height = "";
    const auto letter = [name](int i) { return std::toupper(static_cast<unsigned char>(name[i])); };
    if (letter(0) == 'H' && std::strlen(name) >= 3) {
        if (letter(2) == 'M') c->series = 4, height = name + 3;
        else if (letter(2) == 'B') c->series = 3, height = name + 3;
        else if (letter(3) == 'A') c->series = 1, height = name + 4;
        else c->series = 2, height = name + 3;
    } else if (letter(0) == 'I' && std::strlen(name) >= 3) {
        c->series = 0;
        height = name + 3;
    }
    int h = 0;
    if (std::sscanf(height, "%d", &h) == 1) c->height_index = Height_Index_Of(h);
}

int Diameter_Of(const char *bolt)
{
    int d = 0;
    if (std::strlen(bolt) < 2) return 0;
    char digits[3] = {bolt[1], bolt[2], '\0'};
    return std::sscanf(digits, "%d", &d) == 1 ? d : 0;
}

void Fill_Display_Rows(const int *ids, int grade_index, int bolt_class_index, const TypV_IM_Row_Record *row)
{
    TypV_IM_Choice &c = TypV_IM_Choice_State;
    for (TypV_IM_Row_Record &r : TypV_IM_Display_Rows) Clear_TypV_IM_Row(&r);
    c.row_count = 0;
    for (int i = 0; ids && i < TYPV_IM_FILTER_SIZE && ids[i] > 0; ++i) {
        TypV_IM_Display_Rows[i].id = ids[i];
        Load_TypV_IM_Row(&TypV_IM_Display_Rows[i], grade_index, bolt_class_index);
        ++c.row_count;
    }
    if (c.row_count == 0) {
        Copy_TypV_IM_Row(row, &TypV_IM_Display_Rows[0]);
        TypV_IM_Display_Rows[0].id = 0;
    }
}

int Count_Ids(const int *ids)
{
    int n = 0;
    while (ids && n < TYPV_IM_FILTER_SIZE && ids[n] > 0) ++n;
    return n;
}

bool Lists_Id(const int *ids, int id)
{
    for (int i = 0; i < Count_Ids(ids); ++i)
        if (ids[i] == id) return true;
    return false;
}

// The ids of the display list of a row: the catalogue's rows of its profile, bolt and end-plate
// kind that pass the overhang filter, and the row itself among them where the filter leaves it out:
// a filter chooses which rows are offered besides the connection, never the connection. A row whose
// arrangement code names another kind than the catalogue's row of its id is listed last: the page
// shows the connection the position holds.
void List_Display_Ids(const TypV_IM_Row_Record *row, int grade_index, int bolt_class_index, int overhang,
                      int *ids)
{
    int passing[TYPV_IM_FILTER_SIZE] = {};
    if (const int *found = Filter_TypV_IM_Rows(row, grade_index, bolt_class_index, overhang, 6))
        std::memcpy(passing, found, sizeof passing);
    const int *all = Filter_TypV_IM_Rows(row, grade_index, bolt_class_index, 3, 6);
    int kept = 0;
    for (int i = 0; all && i < TYPV_IM_FILTER_SIZE && all[i] > 0; ++i)
        if (all[i] == row->id || Lists_Id(passing, all[i])) ids[kept++] = all[i];
    if (row->id > 0 && kept < TYPV_IM_FILTER_SIZE && !Lists_Id(ids, row->id) &&
        Lists_Id(Filter_TypV_IM_Rows(row, grade_index, bolt_class_index, 3, 2), row->id))
        ids[kept] = row->id;
}

// The row and filter last told of (Tell_Row_Outside_Filter).
struct Outside_Key {
    int id, overhang, grade_index, bolt_class_index;
    bool operator==(const Outside_Key &) const = default;
};
Outside_Key Told_Outside = {};

void Build_Lists()
{
    for (int s = 0; s < TYPV_IM_SERIES; ++s) {
        std::snprintf(TypV_IM_Series_List[s].text, sizeof TypV_IM_Series_List[s].text, "%s", Series_Names[s]);
        TypV_IM_Series_List[s].colour = s == 0 ? TYPV_IM_BLUE : TYPV_IM_GREEN;
    }
    for (int i = 0; i < TYPV_IM_HEIGHTS; ++i) {
        const int h = TypV_IM_Nominal_Heights[i];
        std::snprintf(TypV_IM_Height_List[i].text, sizeof TypV_IM_Height_List[i].text, "%4d", h);
        int colour = TYPV_IM_BLACK;
        if (h == 270 || h == 330) colour = TYPV_IM_BLUE;
        for (int g : {80, 260, 280, 320, 340, 650, 700, 800, 900, 1000})
            if (h == g) colour = TYPV_IM_GREEN;
        TypV_IM_Height_List[i].colour = colour;
    }
    for (int i = 0; i < TYPV_IM_BOLTS; ++i) {
        std::snprintf(TypV_IM_Bolt_List[i].text, sizeof TypV_IM_Bolt_List[i].text, "M %2d", TypV_IM_Bolt_Diameters[i]);
        TypV_IM_Bolt_List[i].colour = TYPV_IM_BLACK;
    }
    for (int k = 0; k < TYPV_IM_KINDS; ++k) {
        std::snprintf(TypV_IM_Kind_List[k].text, sizeof TypV_IM_Kind_List[k].text, "%s", Kind_Texts[k]);
        TypV_IM_Kind_List[k].colour = TYPV_IM_BLACK;
    }
    TypV_IM_Choice_State.lists_built = 1;
}

// Heights that the series does not roll are moved to the nearest one it does.
int Correct_Height(int series, int index)
{
    if (index < 0) return index;
    const int h = TypV_IM_Nominal_Heights[index];
    int to = h;
    if (series == 0) {
        if (h == 260 || h == 280) to = 270;
        else if (h == 320 || h == 340) to = 330;
        else if (h > 600) to = 600;
    } else {
        if (series == 4 && h < 140) to = 140;
        else if (series != 4 && h <= 80) to = 100;
        else if (h == 270) to = 260;
        else if (h == 330) to = 320;
    }
    return Height_Index_Of(to);
}

// The engineer chose a height the series does not roll: the page shows the height taken, and
// the message says why.
void Tell_Height_Corrected(int series, int chosen, int taken)
{
    if (chosen < 0 || taken < 0) return;
    char text[160];
    std::snprintf(text, sizeof text, "Die Profilreihe %s hat keine Nennhöhe %d.\nDie Nennhöhe wurde auf %d gesetzt.",
                  Series_Names[series], TypV_IM_Nominal_Heights[chosen], TypV_IM_Nominal_Heights[taken]);
    TypV_IM_Choice_Tell(text);
}

// The catalogue has no row of the profile with the chosen bolt: the bolt of its first row is
// taken, and the message says so, as it does for a corrected height.
void Tell_Bolt_Corrected(const char *profile, const char *chosen, const char *taken)
{
    char text[200];
    std::snprintf(text, sizeof text,
                  "Der Katalog enthält für das Profil %s keine Verbindung mit der Schraube M %d.\n"
                  "Die Schraube wurde auf M %d gesetzt.",
                  profile, Diameter_Of(chosen), Diameter_Of(taken));
    TypV_IM_Choice_Tell(text);
}

void Rebuild_Row(TypV_IM_Record *r)
{
    TypV_IM_Choice &c = TypV_IM_Choice_State;
    if (r->connection_type == 0) {
        c.kind = 0;
        c.kinds_offered = 1;
    } else {
        c.kinds_offered = 4;
    }
    if (c.series >= 0 && c.series < TYPV_IM_SERIES) {
        const int chosen = c.height_index;
        c.height_index = Correct_Height(c.series, chosen);
        if (c.height_index != chosen) Tell_Height_Corrected(c.series, chosen, c.height_index);
    }
    // A choice outside the tables keeps the record's profile: nothing is read outside them.
    if (c.height_index >= 0 && c.height_index < TYPV_IM_HEIGHTS) {
        const char *series = c.series <= 0 || c.series >= TYPV_IM_SERIES ? "IPE" : Series_Names[c.series];
        std::snprintf(r->row.profile, sizeof r->row.profile, "%s%-4d", series, TypV_IM_Nominal_Heights[c.height_index]);
        Trim_String(r->row.profile);
    }
    if (c.kind < 0 || c.kind >= TYPV_IM_KINDS) c.kind = 0;
    if (c.bolt_index < 0 || c.bolt_index >= TYPV_IM_BOLTS) c.bolt_index = 0;
    r->row.code = c.kind * 10;
    std::snprintf(r->row.bolt, sizeof r->row.bolt, "M%2d", TypV_IM_Bolt_Diameters[c.bolt_index]);
    r->row.id = 0;
    if (!c.lists_built) Build_Lists();
}

int Kind_Of_Code_Colour(int code)
{
    if (code < 10) return 0;
    if (code < 20) return 1;
    if (code < 30) return 2;
    return 3;
}

// The bolt and kind lists coloured by what the catalogue holds for the key's profile (and bolt),
// and the picture of the kinds it holds.
void Colour_Availability(const TypV_IM_Row_Record &key, int g, int b)
{
    TypV_IM_Row_Record row;
    int copy[TYPV_IM_FILTER_SIZE];
    if (const int *ids = Filter_TypV_IM_Rows(&key, g, b, 3, 0)) {
        std::memcpy(copy, ids, sizeof copy);
        for (TypV_IM_Choice_Entry &e : TypV_IM_Bolt_List) e.colour = TYPV_IM_RED;
        for (int i = 0; i < Count_Ids(copy); ++i) {
            row.id = copy[i];
            Load_TypV_IM_Row(&row, g, b);
            const int d = Diameter_Of(row.bolt);
            for (int k = 0; k < TYPV_IM_BOLTS; ++k)
                if (TypV_IM_Bolt_Diameters[k] == d) TypV_IM_Bolt_List[k].colour = TYPV_IM_BLACK;
        }
    }
    if (const int *ids = Filter_TypV_IM_Rows(&key, g, b, 3, 2)) {
        std::memcpy(copy, ids, sizeof copy);
        for (TypV_IM_Choice_Entry &e : TypV_IM_Kind_List) e.colour = TYPV_IM_RED;
        int kinds = 0;
        for (int i = 0; i < Count_Ids(copy); ++i) {
            row.id = copy[i];
            Load_TypV_IM_Row(&row, g, b);
            const int k = Kind_Of_Code_Colour(row.code);
            TypV_IM_Kind_List[k].colour = TYPV_IM_BLACK;
            kinds |= 1 << k;
        }
        TypV_IM_Choice_State.picture_number = Get_TypV_IM_Kind_Picture(kinds);
    }
}

// Where a row stands in the display list that the decode builds for it (the rows of its profile,
// bolt and end-plate kind that pass the overhang filter): the sheet takes the selected display row
// into the record, so a row found must be selected there. 0 when the list does not hold it.
int Get_Display_Position(const TypV_IM_Row_Record *row, int grade_index, int bolt_class_index, int overhang)
{
    const int *ids = Filter_TypV_IM_Rows(row, grade_index, bolt_class_index, overhang, 6);
    for (int i = 0; i < Count_Ids(ids); ++i)
        if (ids[i] == row->id) return i;
    return 0;
}

// Whether the overhang filter offers the row: the search's candidates are the rows it offers.
bool Is_Offered_By_Filter(const TypV_IM_Row_Record &row, int grade_index, int bolt_class_index, int overhang)
{
    return Lists_Id(Filter_TypV_IM_Rows(&row, grade_index, bolt_class_index, overhang, 6), row.id);
}

// The row shown that the overhang filter does not offer, in words: "" when it offers it (or no
// catalogue row is shown, or the row is none that the whole catalogue offers under its arrangement
// code, which is no matter of the filter: the input check tells what differs).
std::string Describe_Row_Outside_Filter(const TypV_IM_Row_Record &row, int grade_index, int bolt_class_index,
                                        int overhang)
{
    if (row.id <= 0 || overhang < 0 || overhang > 3 || Is_Offered_By_Filter(row, grade_index, bolt_class_index, overhang) ||
        !Is_Offered_By_Filter(row, grade_index, bolt_class_index, 3))
        return "";
    std::string filter = TypV_IM_Overhang_Texts[overhang];
    filter.erase(filter.find_last_not_of(' ') + 1);
    return "Die gezeigte Verbindung Nr. " + std::to_string(row.id) + " gehört nicht zum Überstandsfilter „" + filter + "“.";
}

void Load_Into_Record(TypV_IM_Record *r, int id)
{
    r->row.id = id;
    Load_TypV_IM_Row(&r->row, r->grade_index, r->bolt_class_index);
}

// `before` is the record's row as it came into Find_TypV_IM_Efficient_Row: the rebuild has
// cleared the id of the record's row since, so a failed search that only put back the rebuilt row
// would compute a row that is no catalogue row (no results, utilisation 0 as if it carried the
// loads). A failed search leaves the catalogue row the record held before it.
void Run_Search(TypV_IM_Record *r, const int *list, const TypV_IM_Row_Record &before)
{
    TypV_IM_Choice &c = TypV_IM_Choice_State;
    c.search_requested = 0;
    // A position that a refresh run refuses is not computed, and its loads, never computed, count
    // as none: the engineer is told the reason the refresh run, the export and the save give (a
    // member that makes no section, a row the input check refuses, a joint the data check refuses),
    // for the row the position held when the search was asked for.
    TypV_IM_Record held = *r;
    held.row = before;
    const std::string problem = Find_TypV_IM_Refusal(&held);
    if (!problem.empty()) {
        TypV_IM_Choice_Tell(
            (std::string(TYPV_IM_SEARCH_NOT_RUN) + "\n" + TYPV_IM_NOT_COMPUTED_HEAD + "\n" + problem).c_str());
        return;
    }
    // The search compares utilisations under the entered loads: a position for its resistances
    // alone has none, and nothing is searched; the engineer is told why.
    if (!r->loads_given) {
        TypV_IM_Choice_Tell(TYPV_IM_SEARCH_WITHOUT_LOADS);
        return;
    }
    int ids[TYPV_IM_FILTER_SIZE] = {};
    const int n = Count_Ids(list);
    for (int i = 0; i < n; ++i) ids[i] = list[i];
    const TypV_IM_Row_Record saved = r->row;
    // The rows of one search share the column and the beam: their section values are computed once.
    Kept_Profile_Values_Scope kept_profiles;
    const double accepted = Get_TypV_IM_Accepted_Utilisation(r);
    // A candidate with one combination above the accepted utilisation cannot be chosen, whatever
    // the others give: its computation ends at that combination (with its results flag set, so
    // that it reports no utilisation).
    const double stop_before = Stop_Cases_Above_Utilisation;
    Stop_Cases_Above_Utilisation = accepted;
    // The candidates are computed from the last to the first: the first rows are the lightest, and
    // the first that carries the loads is the one mostly chosen. When it is, the record already
    // holds its whole computation (a chosen row had no combination above the accepted utilisation,
    // so none of its combinations was left out) and is not computed a second time.
    double u[TYPV_IM_FILTER_SIZE];
    for (int i = n - 1; i >= 0; --i) {
        Load_Into_Record(r, ids[i]);
        TypV_IM_Search_Compute(r);
        u[i] = r->max_utilisation;
    }
    Stop_Cases_Above_Utilisation = stop_before;
    const int chosen = Choose_TypV_IM_Efficient(u, n, accepted);
    if (chosen > 0) {
        Load_Into_Record(r, ids[chosen]);
        TypV_IM_Search_Compute(r);
    } else if (chosen < 0) {
        r->row = before.id > 0 ? before : saved;
        TypV_IM_Search_Compute(r);
    }
    if (chosen >= 0) c.selected_row = Get_Display_Position(&r->row, r->grade_index, r->bolt_class_index, r->overhang_filter);
    std::string told = chosen >= 0 ? "Effiziente Verbindung wurde gefunden." : "Effiziente Verbindung konnte nicht gefunden werden.";
    // The row shown before the search is none of its candidates where the filter does not offer it:
    // the engineer learns why it was passed over, whatever it carries.
    const std::string outside = Describe_Row_Outside_Filter(before, r->grade_index, r->bolt_class_index, r->overhang_filter);
    if (!outside.empty()) told += "\n" + outside + "\nDie Suche wählt nur unter den Verbindungen des Filters; diese wurde nicht berechnet.";
    TypV_IM_Choice_Tell(told.c_str());
}
}

void (*TypV_IM_Search_Compute)(TypV_IM_Record *record) = Default_Search_Compute;
void (*TypV_IM_Choice_Tell)(const char *text) = PrintMessage;
const char *const TYPV_IM_SEARCH_NOT_RUN = "Es wurde keine effiziente Verbindung gesucht:";
const char *const TypV_IM_Overhang_Texts[4] = {"ohne Überstand     ", "einseit. Überstand ", "beidseit. Überstand",
                                                "Gesamtangebot      "};
const char *const TYPV_IM_SEARCH_WITHOUT_LOADS =
    "Es wurde keine effiziente Verbindung gesucht:\n"
    "Die Position hat keine Schnittgrößen (nur Tragfähigkeiten ermitteln).\n"
    "Die Suche vergleicht die Ausnutzungen unter den Lastkombinationen\n"
    "des Registers Lasten.";

void Init_TypV_IM_Choice()
{
    TypV_IM_Choice_State = TypV_IM_Choice{};
    Told_Outside = {};
    TypV_IM_Choice_State.series = TypV_IM_Choice_State.height_index = -1;
    TypV_IM_Choice_State.kinds_offered = 4;
    TypV_IM_Choice_State.most_pitches = 9;
}

double Get_Profile_Height_By_Name(const char *name)
{
    // The filter asks for the same few names again and again: the last ones are kept.
    struct Cached {
        char name[TYPV_IM_PROFILE_NAME_SIZE];
        double h;
    };
    static Cached cache[8] = {};
    static int next = 0;
    if (!name) return 0;
    for (const Cached &c : cache)
        if (c.name[0] && std::strcmp(c.name, name) == 0) return c.h;
    Profile_Record p{};
    Set_Profile_Default_HE280A(&p);
    char key[TYPV_IM_PROFILE_NAME_SIZE];
    std::snprintf(key, sizeof key, "%s", name);
    Normalize_HE_Profile_Name(key);
    const double h = Set_Profile_By_Name(&p, key) == 0 ? p.H : 0.0;
    std::snprintf(cache[next].name, sizeof cache[next].name, "%s", name);
    cache[next].h = h;
    next = (next + 1) % 8;
    return h;
}

int Get_TypV_IM_Kind_Picture(int kinds)
{
    static const int pictures[16] = {3, 0, 4, 1, 7, 3, 5, 2, 9, 11, 3, 12, 8, 10, 6, 3};
    return pictures[kinds & 15];
}

void Decode_TypV_IM_Choice(const TypV_IM_Row_Record *row, int grade_index, int bolt_class_index, int overhang)
{
    TypV_IM_Choice &c = TypV_IM_Choice_State;
    c.series = c.height_index = -1;
    Decode_Profile(row->profile, &c);
    c.kind = Get_TypV_IM_Kind(row->code);
    c.variant = row->code % 10;
    const int d = Diameter_Of(row->bolt);
    for (int i = 0; i < TYPV_IM_BOLTS; ++i)
        if (TypV_IM_Bolt_Diameters[i] == d) c.bolt_index = i;
    int ids[TYPV_IM_FILTER_SIZE] = {};
    List_Display_Ids(row, grade_index, bolt_class_index, overhang, ids);
    Fill_Display_Rows(ids[0] > 0 ? ids : nullptr, grade_index, bolt_class_index, row);
    // The selection is the row the record holds (none when it is not a row of the list).
    c.selected_row = -1;
    for (int i = 0; i < c.row_count; ++i)
        if (ids[i] == row->id) c.selected_row = i;
    c.most_pitches = 0;
    for (int i = 0; i < c.row_count; ++i) {
        int n = 0;
        for (double p : TypV_IM_Display_Rows[i].p_1)
            if (p > 0.1) ++n;
        if (n > c.most_pitches) c.most_pitches = n;
    }
}

void Get_Selected_TypV_IM_Row(TypV_IM_Row_Record *row, int grade_index, int bolt_class_index)
{
    const int i = TypV_IM_Choice_State.selected_row;
    row->id = i >= 0 && i < TYPV_IM_FILTER_SIZE ? TypV_IM_Display_Rows[i].id : 0;
    if (row->id >= 1) Load_TypV_IM_Row(row, grade_index, bolt_class_index);
}

double Get_TypV_IM_Accepted_Utilisation(const TypV_IM_Record *record)
{
    return Get_Carried_Utilisation_Limit(Get_TypV_IM_Tolerance(record));
}

// The first of nearly equal utilisations wins; only a utilisation the final result carries counts,
// judged by the figure its list prints.
int Choose_TypV_IM_Efficient(const double *u, int n, double accepted)
{
    double best = 0;
    int chosen = -1;
    for (int i = 0; i < n; ++i)
        if (Is_Utilisation_Within(u[i], accepted) && u[i] > best + 0.001) {
            chosen = i;
            best = u[i];
        }
    return chosen;
}

void Find_TypV_IM_Efficient_Row(TypV_IM_Record *r)
{
    TypV_IM_Choice &c = TypV_IM_Choice_State;
    const TypV_IM_Row_Record before = r->row;
    Rebuild_Row(r);
    const int g = r->grade_index, b = r->bolt_class_index;
    Colour_Availability(r->row, g, b);
    r->row.code += c.variant;
    TypV_IM_Row_Record key = r->row;
    if (!Filter_TypV_IM_Rows(&key, g, b, 3, 2)) {
        if (const int *ids = Filter_TypV_IM_Rows(&key, g, b, 3, 0)) {
            TypV_IM_Row_Record first;
            first.id = ids[0];
            Load_TypV_IM_Row(&first, g, b);
            Tell_Bolt_Corrected(r->row.profile, r->row.bolt, first.bolt);
            std::snprintf(r->row.bolt, sizeof r->row.bolt, "%s", first.bolt);
        }
    }
    key = r->row;
    int mode = 6;
    if (!Filter_TypV_IM_Rows(&key, g, b, 3, mode)) {
        mode = 2;
        const int *same_bolt = Filter_TypV_IM_Rows(&key, g, b, 3, mode);
        if (!same_bolt) {
            c.search_requested = 0;
            return;
        }
        TypV_IM_Row_Record first;
        first.id = same_bolt[0];
        Load_TypV_IM_Row(&first, g, b);
        r->row.code = first.code;
    }
    if (!c.search_requested) return;
    // The candidates are the rows the engineer is offered: those of the overhang filter among them.
    // A row outside the filter could not be selected in the display list, and the sheet would take
    // another row than the one the search reports found.
    int list[TYPV_IM_FILTER_SIZE] = {};
    if (const int *ids = Filter_TypV_IM_Rows(&r->row, g, b, r->overhang_filter, mode)) std::memcpy(list, ids, sizeof list);
    Run_Search(r, list, before);
}

namespace {
// The engineer's choice into the record: the row chosen in the display list of the choice (its
// first row where the chosen place is none of it).
void Take_Chosen_Row(TypV_IM_Record *r)
{
    TypV_IM_Choice &c = TypV_IM_Choice_State;
    const int g = r->grade_index, b = r->bolt_class_index;
    int ids[TYPV_IM_FILTER_SIZE] = {};
    List_Display_Ids(&r->row, g, b, r->overhang_filter, ids);
    Fill_Display_Rows(ids[0] > 0 ? ids : nullptr, g, b, &r->row);
    if (c.selected_row < 0 || c.selected_row >= c.row_count) c.selected_row = 0;
    Get_Selected_TypV_IM_Row(&r->row, g, b);
}
}

void Note_TypV_IM_Choice_Picked(int, double *) { TypV_IM_Choice_State.picked = 1; }
void Note_TypV_IM_Row_Picked(int, double *) { TypV_IM_Choice_State.row_picked = 1; }

namespace {
// A row the filter leaves out stays shown and chosen: told once for it and the filter.
void Tell_Row_Outside_Filter(const TypV_IM_Record *r)
{
    const Outside_Key key = {r->row.id, r->overhang_filter, r->grade_index, r->bolt_class_index};
    const std::string outside = Describe_Row_Outside_Filter(r->row, r->grade_index, r->bolt_class_index, r->overhang_filter);
    if (outside.empty() || key == Told_Outside) return;
    Told_Outside = key;
    TypV_IM_Choice_Tell((outside + "\nSie bleibt gewählt und wird berechnet, bis Sie eine andere wählen; die effiziente "
                                   "Suche wählt nur unter den Verbindungen des Filters.")
                            .c_str());
}
}

void Show_TypV_IM_Choice(TypV_IM_Record *r)
{
    TypV_IM_Choice &c = TypV_IM_Choice_State;
    c.kinds_offered = r->connection_type == 0 ? 1 : 4;
    if (!c.lists_built) Build_Lists();
    Colour_Availability(r->row, r->grade_index, r->bolt_class_index);
    Decode_TypV_IM_Choice(&r->row, r->grade_index, r->bolt_class_index, r->overhang_filter);
    Tell_Row_Outside_Filter(r);
}

void Sync_TypV_IM_Choice(TypV_IM_Record *r)
{
    TypV_IM_Choice &c = TypV_IM_Choice_State;
    const bool search = c.search_requested != 0;
    const bool picked = c.picked != 0, row_picked = c.row_picked != 0;
    c.picked = c.row_picked = 0;
    // The row picked is the one listed where the engineer clicked, as the list showed it.
    if (row_picked && !search) Get_Selected_TypV_IM_Row(&r->row, r->grade_index, r->bolt_class_index);
    else if (search || picked) {
        const TypV_IM_Row_Record before = r->row;
        Find_TypV_IM_Efficient_Row(r);
        if (!search) Take_Chosen_Row(r);
        // A search that computed no candidate leaves the connection as it was.
        else if (r->row.id == 0) r->row = before;
    }
    Show_TypV_IM_Choice(r);
}

const char *Get_TypV_IM_Arrangement_Picture()
{
    static char name[40];
    std::snprintf(name, sizeof name, "ANSCHLUSSTYP_list_%d.bmp", TypV_IM_Choice_State.picture_number);
    return name;
}

// The picture holds the kinds side by side in its top row (35 px a cell); its white stays opaque
// here, so the cell covers the choice's grey look underneath.
void Draw_TypV_IM_Arrangement_Cell(int x, int y)
{
    const int k = TypV_IM_Choice_State.kind;
    if (k < 0 || k >= TYPV_IM_KINDS) return;
    pxDrawPartialTransparentDIB(Get_TypV_IM_Arrangement_Picture(), 35 * k, 0, 35 * k + 35, 35, x + 3, y + 3, x + 38, y + 38, 201, -1, 255, 251,
                                240);
}
