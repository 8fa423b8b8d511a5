// Standard citations and bibliographic title lines of the output list: short
// and long citations with editions, and the German national-annex lines added
// when the active set is "Deutschland".
#include "annex/nad_citation.h"
#include <cstdio>
#include <cstring>
#include <string>
#include "annex/nad_active.h"

namespace {

// Turns a standard's type number into the citation text for the output. The number indexes a fixed
// table of long form, short form and edition; for some types Norm_Edition_Switch chooses between
// two editions instead. Get_Norm_Citation joins form and edition in one static buffer, so a result
// lasts only until the next call. The setters take effect from the next citation on.
int Norm_Edition_Switch = 1;
int Fire_Prestandard_Switch = 0;

struct Norm_Citation_Entry {
    const char* citation;  // empty: the type has title lines only
    const char* short_form;
    const char* edition;   // month.year of the edition the program follows
};

const int NORM_TYPES = 33;

// The position is the type number, so empty entries must stay to keep later numbers in place. Each
// entry needs real strings, since the lookup reads the first character of citation.
const Norm_Citation_Entry NORM_CITATIONS[NORM_TYPES] = {
    {"DIN 1045", "DIN 1045", "7.88"},
    {"DIN 1045-1", "DIN 1045-1", "7.01"},
    {"DIN-Fachbericht 102", "DIN-Fb 102", "3.03"},
    {"ÖNORM B 4700", "ÖN B 4700", "6.01"},
    {"DIN EN 1992-1-1 (EC 2, Hochbau)", "EC 2", "1.11"},
    {"DIN-Fachbericht 101", "DIN-Fb 101", "3.03"},
    {"DIN-Fachbericht 103", "DIN-Fb 103", "3.03"},
    {"DIN-Fachbericht 104", "DIN-Fb 104", "3.03"},
    {"DIN 1055-100", "DIN 1055-100", "3.01"},
    {"DIN 1053-100", "DIN 1053-100", "9.07"},
    {"DIN EN 1992-1-2 (EC 2, Brandfall)", "EC 2-1-2", "12.10"},
    {"DIN EN 1990 (EC 0)", "EC 0", "12.10"},
    {"DIN EN 1993-1-1 (EC 3, Hochbau)", "EC 3-1-1", "12.10"},
    {"DIN EN 1993-1-8 (EC 3, Anschlüsse)", "EC 3-1-8", "12.10"},
    {"", "", ""},
    {"", "", ""},
    {"DIN 18800", "DIN 18800", "11.08"},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"", "", ""},
    {"DIN EN 1992-2 (EC 2, Betonbrücken)", "EC 2-2", "12.10"},
    {"DIN EN 1996-1-1 (EC 6)", "EC 6", "2.13"},
    {"DIN EN 1991 (EC 1)", "EC 1", "12.10"},
    {"DIN EN 1993-1-5 (EC 3, Plattenbeulen)", "EC 3-1-5", "10.19"},
    {"DIN 18800", "DIN 18800", "11.08"},
    {"DIN EN 1993-1-9 (EC 3, Ermüdung)", "EC 3-1-9", "12.10"},
    {"DIN EN 1993-6 (EC 3, Kranbahnen)", "EC 3-6", "12.10"},
    {"", "", ""},
    {"DIN EN 1999-1-1 (EC 9)", "EC 9-1-1", "3.14"},
    {"", "", ""},
    {"DIN EN 1993-1-2 (EC 3, Brandfall)", "EC 3-1-2", "12.10"},
    {"DIN EN 1991-1-2 (EC 1, Brandfall)", "EC 1-1-2", "12.10"},
};

// The newer editions of DIN 1045-1 and the DIN technical reports.
const char* Norm_Edition(int type)
{
    // Nonzero means the older editions: type 2 gives 3.03 with the switch on and 3.09 with it off.
    // For the types listed here the table's edition is not read.
    bool older = Norm_Edition_Switch != 0;
    switch (type) {
    case 1: return older ? "7.01" : "8.08";
    case 2: case 5: case 6: case 7: return older ? "3.03" : "3.09";
    default: return NORM_CITATIONS[type].edition;
    }
}

// "DIN 1045" -> "DIN 1045 (7.88)"; "DIN EN 1990 (EC 0)" -> "DIN EN 1990 (EC 0, 12.10)".
std::string Add_Edition(const std::string& text, const char* edition)
{
    // Drops the closing bracket so that the edition joins the text already inside. The empty test
    // protects back(), which needs at least one character.
    if (!text.empty() && text.back() == ')') return text.substr(0, text.size() - 1) + ", " + edition + ")";
    return text + " (" + edition + ")";
}

}  // namespace

const char* Get_Norm_Citation(int type, int with_edition, int short_form)
{
    static char citation[128];
    citation[0] = '\0';
    // An unknown type or an empty entry yields an empty string, not a null pointer.
    if (type < 0 || type >= NORM_TYPES || !*NORM_CITATIONS[type].citation) return citation;
    const Norm_Citation_Entry& e = NORM_CITATIONS[type];
    std::string text = short_form ? e.short_form : e.citation;
    if (with_edition) {
        text = short_form ? text + " (" + Norm_Edition(type) + ")" : Add_Edition(text, Norm_Edition(type));
        // The corrigendum belongs to the 7.01 edition only, and only to the long form: "DIN 1045-1
        // (7.01) mit Ber.2 (6.05)".
        if (type == 1 && !short_form && Norm_Edition_Switch) text += " mit Ber.2 (6.05)";
    }
    snprintf(citation, sizeof citation, "%s", text.c_str());
    return citation;
}

void Set_Norm_Edition_Switch(int on) { Norm_Edition_Switch = on; }
int Get_Norm_Edition_Switch() { return Norm_Edition_Switch; }
// Only stored and handed back here; Get_Norm_Citation does not consult it.
void Set_Fire_Prestandard_Switch(int on) { Fire_Prestandard_Switch = on; }
int Get_Fire_Prestandard_Switch() { return Fire_Prestandard_Switch; }
