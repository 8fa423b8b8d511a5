// Names of the design situations, actions and rows of the EN 1990 block, shared by its printed
// tables and its editing page.
#include "annex/nad_ec0_names.h"

// The arrays are parallel to the factor tables of NAD_EC0_Record: the index of a name is the index
// of its situation, action or row. Reordering or inserting a name therefore moves the label to
// other numbers, without any message. Nothing here computes; the page and the list pick the names
// by index.
extern const char* const NAD_EC0_SITUATION_NAMES[NAD_EC0_SITUATIONS] = {
    "in der ständigen und vorübergehenden Bemessungssituation", "in der außergewöhnlichen Bemessungssituation",
    "in der Erdbebenbemessungssituation", "für Gebrauchstauglichkeits- und Ermüdungsnachweise"};

// The printed list selects these by bit number, so the accidental action must stay at 5 and the
// earthquake at 6.
extern const char* const NAD_EC0_BLDG_ACTION_NAMES[NAD_EC0_BLDG_ACTIONS] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang",
    "Vorspannung", "außergewöhnliche Einwirkungen", "Erdbeben"};

// An empty place keeps the index aligned with the record, which stores all 15 actions. Temperature
// is therefore action 12 although it is the twelfth name shown, row 11 counted from 0.
extern const char* const NAD_EC0_BRIDGE_ACTION_NAMES[NAD_EC0_BRIDGE_ACTIONS] = {
    "ständige Lasten", "Vorspannung linear", "Vorspannung nichtlinear", "Vorspannung lokal",
    "Setzung linear", "Setzung nichtlinear", "Straßenverkehr", "Fußgängerverkehr",
    "Schienenverkehr Lastgruppe 11 bis 31", "Schienenverkehr Lastgr. 16, 17, SW/2", "veränderliche Lasten",
    nullptr, "Temperatur", nullptr, nullptr};

// An empty category makes the page show the name alone, without brackets.
extern const char* const NAD_EC0_BLDG_PSI_NAMES[NAD_EC0_BLDG_PSI_ROWS][2] = {
    {"Wohn-, Büroräume", "A, B"}, {"Versammlungs-, Verkaufsräume", "C, D"}, {"Lagerräume", "E"},
    {"Fahrzeuge bis 30 kN", "F"}, {"Fahrzeuge bis 160 kN", "G"}, {"Dächer", "H"},
    {"Schnee/Eis bis 1000 m ü.NN", ""}, {"Schnee/Eis über 1000 m ü.NN", ""}, {"Wind", ""},
    {"Temperatur", ""}, {"Baugrundsetzungen", ""}, {"sonstige Einwirkungen", ""}};

extern const char* const NAD_EC0_ROAD_NAMES[NAD_EC0_ROAD_ROWS] = {
    "gr1a Doppelachse", "gr1a Gleichmäßig verteilte Last", "gr1a Geh- und Radwegbelastung",
    "gr1b (Einzelachse)", "gr2 (Horizontalkräfte)", "gr3 (Gehwegbelastung)", "gr4 (LM4 - Menschengedränge)",
    "gr5 (LM5 - Spezialfahrzeuge)", "Wind ständige Bemessungssituation", "Temperatur", "Baugrundsetzungen",
    "Temperaturlasten", "Schneelasten (Bauzeit)", "Lasten aus Bauausführung"};

extern const char* const NAD_EC0_FOOT_NAMES[NAD_EC0_FOOT_ROWS] = {"gr1", "Qfwk", "gr2", "Fwk", "Tk", "QSn,k", "Qc"};

// The list breaks a name at its first line break only, so one per name is the limit. Names may
// repeat, as rows 9 and 24 do; only the index identifies a row.
extern const char* const NAD_EC0_RAIL_NAMES[NAD_EC0_RAIL_ROWS] = {
    "LM 71", "SW/0", "SW/2", "Unbeladener Zug", "HSLM", "Seitenstoß", "Lasten auf Dienstwege",
    "Betriebslastenzug", "Horizontaler Erddruck infolge\nÜberschreitung der Verkehrslasten",
    "Aerodynamische Einwirkungen", "gr11 (LM 71 + SW/0)", "gr12 (LM 71 + SW/0)", "gr13 (Bremsen/Anfahren)",
    "gr14 (Zentrifugalkraft/Seitenstoß)", "gr15 (unbeladener Zug)", "gr16 (SW/2)", "gr17 (SW/2)",
    "gr21 (LM 71 +SW/0)", "gr22 (LM 71 +SW/0)", "gr23 (Bremsen/Anfahren)", "gr24 (Zentrifugalkraft/Seitenstoß)",
    "gr26 (SW/2)", "gr27 (SW/2)", "gr31 (LM 71 +SW/0)", "Aerodynamische Einwirkungen",
    "Allgemeine Lasten aus\nInstandhaltung für Dienstgehwege", "Fwk", "FW**", "Tk", "QSn,k (Bauzeit)", "Qc"};

