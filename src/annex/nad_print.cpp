// Printed national-annex parameter tables of the output list: the EN 1993
// tables (-1-1 with -1-2, -1-8, -1-5, -1-9, -6), EN 1999-1-1 and EN 1996-1-1,
// with the parts chosen by the application catalogue.
#include "annex/nad_print.h"
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "annex/nad_citation.h"
#include "annex/nad_io.h"
#include "text/cp850.h"
#include "base/geometry.h"
#include "base/oli_symbols.h"
#include "listlayout/oli_layout.h"

namespace {

const int OWN_APPLICATION = 168;
// Must equal the number of characters in the own_flags string given for EN 1993, because
// Select_Parts reads one character for each part.
const int EC3_PARTS = 10;

// EN 1993 part flags, by catalogue position: 0 partial factors, 1 gamma_M2 row,
// 2 bolt/weld lines, 3 EN 1993-1-8, 4 accidental rows, 5 lateral-torsional
// buckling, 6 EN 1993-1-5, 7 EN 1993-1-9, 8 EN 1993-6, 9 EN 1993-1-2.
int EC3_Part[EC3_PARTS];
// EN 1999 flags: 0 partial factors, 1 gamma_M2 row, 2 connections. Parts 1 and 2 have an effect
// only together with part 0.
int EC9_Part[3];
// EN 1996 flags: 0 the whole table, 1 the accidental and seismic rows inside it.
int EC6_Part[2];

// Each printed parameter of a block counts one item.
int Count_Items(int n)
{
    // The sum is 0 when no call of Count_One_Item counts, and also for n = 0, where it is not
    // called at all. Print_NAD_Parameter_Tables takes 0 as "leave this block out".
    int count = 0;
    for (int i = 0; i < n; i++) count += Count_One_Item();
    return count;
}

// Rule of every Eurocode: per-part catalogue flags when the governing entry
// has them (or none governs); else the application number decides, this
// program taking the flags of own_flags ('1' selected).
void Select_Parts(int eurocode, int* parts, int n, const char* own_flags)
{
    // Catalogue flags win even over the option to show all rules. Without them, application 168
    // with that option off gets own_flags, so "10" gives parts 1 and 0, while any other
    // application gets every part.
    bool by_flags = Has_NAD_Application_Part_Flags();
    bool all = Get_NAD_Show_All_Rules() != 0;
    int application = by_flags ? 0 : Get_NAD_Application();
    for (int i = 0; i < n; i++) {
        if (by_flags)
            parts[i] = Get_NAD_Application_Part_Flag(eurocode, i);
        else if (all || application != OWN_APPLICATION)
            parts[i] = 1;
        else
            parts[i] = own_flags[i] == '1';
    }
}

// Display width of a list text: the escape byte and its letter take no room,
// a well-formed UTF-8 sequence is one character, every other byte is one.
int Display_Width(const std::string& text)
{
    int width = 0;
    for (size_t i = 0; i < text.size(); i++) {
        unsigned char c = (unsigned char)text[i];
        // This test comes before the UTF-8 lead bytes, so 0xCE is always taken as the list's
        // escape and never as the start of a two-byte character. The letter after it is skipped
        // too.
        if (c == 0xCE) {
            i++;
            continue;
        }
        size_t extra = (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 0;
        // k counts the lead byte and the continuation bytes really present. "für" has four bytes
        // and width 3. A sequence that is cut short is not skipped, so its bytes count one by one
        // and the index never runs past the text.
        size_t k = 1;
        while (k <= extra && i + k < text.size() && ((unsigned char)text[i + k] & 0xC0) == 0x80) k++;
        if (extra && k == extra + 1) i += extra;
        width++;
    }
    return width;
}

std::string Padded(const std::string& text, int width)
{
    // Text that is already too wide is returned uncut, which pushes the following column to the
    // right instead of losing characters.
    int fill = width - Display_Width(text);
    return fill > 0 ? text + std::string((size_t)fill, ' ') : text;
}

std::string Label(const char* symbol, const char* subscript)
{
    // The reset after the subscript keeps the " = " and the value that follow in normal script.
    return std::string(symbol) + OLI_SUB + subscript + OLI_RST;
}

void Factor_Row(FILE* list, const std::string& label, double value, const char* meaning)
{
    // The meaning is converted before formatting because %-40s counts bytes: in code page 850 an
    // umlaut is one byte, so the padding matches the characters. A value of 1.1 prints as "1.10"
    // and one blank.
    NAD_Fprintf(list, "              %-11.11s = %-5.2lf               %-40s\n", label.c_str(), value,
                Convert_UTF8_To_CP850(meaning).c_str());
}

// A row with clause (column 1), value (column 14) and meaning (column 44).
void Text_Row(FILE* list, const char* clause, const std::string& value, const char* meaning)
{
    // With its leading blank "5.1(2)" is 7 wide and gets 7 more, so the value starts after 14
    // characters. The value is then padded to 30, which puts the meaning after 44. With an empty
    // meaning the value is left unpadded.
    std::string line = Padded(std::string(" ") + clause, 14);
    line += *meaning ? Padded(value, 30) + meaning : value;
    NAD_Fprintf(list, "%s\n", line.c_str());
}

void Number_Row(FILE* list, const char* clause, const std::string& label, const char* format, double value,
                const char* meaning)
{
    char number[32];
    // The format comes from the caller and must take exactly one double. Output longer than 31
    // characters is cut by the buffer size.
    snprintf(number, sizeof number, format, value);
    Text_Row(list, clause, label + " = " + number, meaning);
}

void Citation_Table(FILE* list, int type, bool with_annex)
{
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 1\n");
    NAD_Fprintf(list, " %s", Get_Norm_Citation(type, 0, 0));
    if (with_annex) NAD_Fprintf(list, ", NA %s", Get_NAD_Activ_Name());
    NAD_Fprintf(list, "\n0 0 -1 -1\n#END_OF_TEXT\n");
    OLI_setYPositionCM(list, 1, -0.5);
}

// Writes the citation as a table of its own and then leaves the clause table open. The caller adds
// its rows and must finish with Close_Clause_Table, which writes the end mark.
void Open_Clause_Table(FILE* list, int type, bool with_annex)
{
    Citation_Table(list, type, with_annex);
    NAD_Fprintf(list, "#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n");
    NAD_Fprintf(list, " Kapitel      Wert                          Bedeutung\n");
}

void Close_Clause_Table(FILE* list)
{
    NAD_Fprintf(list, "#END_OF_TEXT\n");
}

void Heading_Table(FILE* list, const char* heading)
{
    OLI_setFlags(list, 0x380);
    OLI_setMarginsCM(list, 1, 0, 0);
    OLI_reserveSpaceCM(list, 6.0);
    // The active set's name stands in the second line here, so a table that follows this heading
    // can do without the annex in its citation.
    NAD_Fprintf(list, "#SHOWTABLE\n1 1 0\n %s\n %s\n0 0 -1 -1\n#END_OF_TEXT\n", heading, Get_NAD_Activ_Name());
    OLI_setYPositionCM(list, 1, -0.5);
}

void Print_EC3_Steel_Factors(FILE* list, const NAD_EC3_1_Record& s)
{
    // With the bolt and weld lines selected, the heading leaves out the design situation and keeps
    // blanks in its place, so the meaning column stays aligned.
    if (EC3_Part[2])
        NAD_Fprintf(list, " 6.1(1)                                     Teilsicherheitsbeiwerte für Baustahl\n");
    else
        NAD_Fprintf(list, " 6.1(1)       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
    Factor_Row(list, Label(SYM_GAMMA, "M0"), s.gamma_M0, "Querschnittsversagen");
    Factor_Row(list, Label(SYM_GAMMA, "M1"), s.gamma_M1, "Stabilitätsversagen");
    // The bolt and weld lines only continue the meaning of the gamma_M2 row, so they appear only
    // when that row does.
    if (EC3_Part[1]) {
        Factor_Row(list, Label(SYM_GAMMA, "M2"), s.gamma_M2, "Bruchversagen infolge Zug");
        if (EC3_Part[2]) {
            Text_Row(list, "", "", "bzw. Beanspruchbarkeit von Schrauben,");
            Text_Row(list, "", "", "Schweißnähten, Blechen auf Lochleibung");
        }
    }
    // The accidental rows repeat the same labels with the _acc values. Their own subheading is
    // what tells them apart from the rows above.
    if (!EC3_Part[4]) return;
    NAD_Fprintf(list, "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
    Factor_Row(list, Label(SYM_GAMMA, "M0"), s.gamma_M0_acc, "Querschnittsversagen");
    Factor_Row(list, Label(SYM_GAMMA, "M1"), s.gamma_M1_acc, "Stabilitätsversagen");
    if (EC3_Part[1]) Factor_Row(list, Label(SYM_GAMMA, "M2"), s.gamma_M2_acc, "Bruchversagen infolge Zug");
}

// EN 1993-1-1 6.3.2.2(2) and 6.3.2.3: the modification factor f and kc of
// the reduction factor for lateral-torsional buckling.
void Print_EC3_Buckling(FILE* list, const NAD_EC3_1_Record& s)
{
    NAD_Fprintf(list, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
    std::string chi_LT = Label(SYM_CHI, "LT");
    Text_Row(list, "", "f auf " + chi_LT + (s.apply_f_ltb ? " ansetzen" : " nicht ansetzen"), "Allgemeiner Fall");
    Number_Row(list, "6.3.2.3(1)", Label(SYM_LAMBDA, "LT,0"), "%.2f", s.lambda_LT0, "Schlankheitsgrad Gl. (6.57)");
    Number_Row(list, "", SYM_BETA, "%.2f", s.beta_LT, "Korrekturfaktor Gl. (6.57)");
    // meaning points into text, so text must stay alive and unchanged until the last row has been
    // written.
    std::string text = "Berechnung des Abminderungsfaktors " + chi_LT;
    const char* meaning = text.c_str();
    // The order decides when several settings are present: a given f hides kc altogether, and the
    // reference to Table 6.6 hides the kc number. With both f_given and kc_from_table set, only
    // the factor f is printed.
    if (s.f_given)
        Number_Row(list, "6.3.2.3(2)", "Faktor f", "%.2f", s.f_value, meaning);
    else if (s.kc_from_table)
        Text_Row(list, "6.3.2.3(2)", Label("k", "c") + " aus Tabelle 6.6", meaning);
    else
        Number_Row(list, "6.3.2.3(2)", Label("k", "c"), "%.3f", s.kc_value, meaning);
}

}  // namespace

int Count_NAD_EC0_Params() { return Count_Items(4); }
int Count_NAD_EC2_Params() { return Count_Items(16); }
int Count_NAD_EC3_Params() { return Count_Items(4); }
int Count_NAD_EC5_Params() { return Count_Items(4); }
// With 0 items the result is always 0, so Print_NAD_Parameter_Tables leaves EN 1996 out. Its table
// appears only when Print_NAD_EC6 is called directly.
int Count_NAD_EC6_Params() { return Count_Items(0); }
int Count_NAD_EC9_Params() { return Count_Items(2); }

void Select_NAD_EC3_Print_Parts()
{
    // All zeros: this program itself (168) prints no EN 1993 part unless catalogue flags or the
    // option to show all rules select some.
    Select_Parts(3, EC3_Part, EC3_PARTS, "0000000000");
}

int Get_NAD_EC3_Print_Part(int part)
{
    // Reads the result of the last selection, so Select_NAD_EC3_Print_Parts has to run first;
    // until then every part is 0. Part numbers out of range also give 0.
    return part >= 0 && part < EC3_PARTS ? EC3_Part[part] : 0;
}

void Print_NAD_EC3_1_1(FILE* list)
{
    if (!list) return;
    // Each EN 1993 table selects the parts afresh, so it can be printed on its own and follows a
    // change of application or options.
    Select_NAD_EC3_Print_Parts();
    const NAD_EC3_1_Record& s = Get_NAD_EC3()->ec3_1;
    // The clause table is opened only when at least one of its two groups will write rows, so no
    // empty table is left in the list.
    if (EC3_Part[0] || EC3_Part[5]) {
        Open_Clause_Table(list, 12, true);
        if (EC3_Part[0]) Print_EC3_Steel_Factors(list, s);
        if (EC3_Part[5]) Print_EC3_Buckling(list, s);
        Close_Clause_Table(list);
    }
    // The fire factor belongs to another standard, so it gets a separate table under its own
    // citation, whether or not the table above was printed.
    if (!EC3_Part[9]) return;
    Open_Clause_Table(list, 31, true);
    NAD_Fprintf(list, " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
    Factor_Row(list, Label(SYM_GAMMA, "M,fi"), s.gamma_M_fi, "mechanisches Versagen");
    Close_Clause_Table(list);
}

void Print_NAD_EC3_1_8(FILE* list)
{
    if (!list) return;
    Select_NAD_EC3_Print_Parts();
    // Part 3 alone is not enough: the connection factors are partial factors and also need part 0.
    if (!EC3_Part[0] || !EC3_Part[3]) return;
    const NAD_EC3_8_Record& s = Get_NAD_EC3()->ec3_8;
    Open_Clause_Table(list, 13, true);
    NAD_Fprintf(list, " 2.2(2)                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
    Factor_Row(list, Label(SYM_GAMMA, "M3"), s.gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
    Factor_Row(list, Label(SYM_GAMMA, "M3,ser"), s.gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
    Factor_Row(list, Label(SYM_GAMMA, "M4"), s.gamma_M4, "Injektionsschrauben");
    Factor_Row(list, Label(SYM_GAMMA, "M6,ser"), s.gamma_M6_ser, "Bolzen (GZG)");
    Factor_Row(list, Label(SYM_GAMMA, "M7"), s.gamma_M7, "Vorspannung hochfester Schrauben");
    Factor_Row(list, Label(SYM_GAMMA, "M5"), s.gamma_M5, "Hohlprofile in Fachwerken");
    Close_Clause_Table(list);
}

void Print_NAD_EC3_1_5(FILE* list)
{
    if (!list) return;
    Select_NAD_EC3_Print_Parts();
    if (!EC3_Part[6]) return;
    // The EN 1993-1-5 values are kept in the ec3_8 record, as are those of EN 1993-1-9 and EN
    // 1993-6 below.
    const NAD_EC3_8_Record& s = Get_NAD_EC3()->ec3_8;
    Open_Clause_Table(list, 24, true);
    // The blanks fit a note number of one digit: 14 + 11 + 19 puts the meaning after 44
    // characters, as in Text_Row.
    NAD_Fprintf(list, " 3.1(1)       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
                s.shear_lag_note);
    Number_Row(list, "5.1(2)", SYM_ETA, "%.2f", s.eta, "Beiwert zur Berechnung des Schubbeulens");
    Close_Clause_Table(list);
}

void Print_NAD_EC3_1_9(FILE* list)
{
    if (!list) return;
    Select_NAD_EC3_Print_Parts();
    if (!EC3_Part[7]) return;
    const NAD_EC3_8_Record& s = Get_NAD_EC3()->ec3_8;
    Open_Clause_Table(list, 26, true);
    NAD_Fprintf(list, " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für Ermüdung\n");
    NAD_Fprintf(list, "              niedrig        hoch           \n");
    // Four factors in a grid: the columns give low and high consequences of failure, the rows
    // damage tolerance (dt) and failure without warning (sl). The columns must match the heading
    // line written just above.
    NAD_Fprintf(list, "              %-5.2lf          %-5.2lf          %s\n", s.gamma_Mf_dt_low,
                s.gamma_Mf_dt_high, "Schadenstoleranz");
    NAD_Fprintf(list, "              %-5.2lf          %-5.2lf          %s\n", s.gamma_Mf_sl_low,
                s.gamma_Mf_sl_high, "Versagen ohne Vorankündigung");
    Close_Clause_Table(list);
}

void Print_NAD_EC3_6(FILE* list)
{
    if (!list) return;
    Select_NAD_EC3_Print_Parts();
    if (!EC3_Part[8]) return;
    Open_Clause_Table(list, 27, true);
    Number_Row(list, "7.5(1)", Label(SYM_GAMMA, "M,ser"), "%.2f", Get_NAD_EC3()->ec3_8.gamma_M_ser,
               "Teilsicherheitsbeiwert (GZG)");
    Close_Clause_Table(list);
}

void Print_NAD_EC3(FILE* list)
{
    if (!list) return;
    Heading_Table(list, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    // The heading is written once for all five. Each of them checks its own parts and writes
    // nothing when they are not selected, so the calls can be reordered freely and only the
    // printed order changes.
    Print_NAD_EC3_1_1(list);
    Print_NAD_EC3_1_8(list);
    Print_NAD_EC3_1_5(list);
    Print_NAD_EC3_1_9(list);
    Print_NAD_EC3_6(list);
}

void Print_NAD_EC9(FILE* list)
{
    if (!list) return;
    // This program's own flags select all three parts, unlike EN 1993, where they select none.
    Select_Parts(9, EC9_Part, 3, "111");
    const NAD_EC9_Record& b = *Get_NAD_EC9();
    OLI_setFlags(list, 0x380);
    OLI_reserveSpaceCM(list, 6.0);
    Open_Clause_Table(list, 29, false);
    if (EC9_Part[0]) {
        NAD_Fprintf(list, " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n");
        Factor_Row(list, Label(SYM_GAMMA, "M0"), b.gamma_M0, "Querschnittsversagen");
        Factor_Row(list, Label(SYM_GAMMA, "M1"), b.gamma_M1, "Stabilitätsversagen");
        if (EC9_Part[1]) Factor_Row(list, Label(SYM_GAMMA, "M2"), b.gamma_M2, "Bruchversagen infolge Zug");
    }
    // The constant C depends on no part flag, so the table has content in every case and can be
    // opened without a check.
    NAD_Fprintf(list, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
    NAD_Fprintf(list, "              %-7.7s = %-5.2lf               %-40s\n", "C", b.c_constant,
                "Konstante, ANMERKUNG 2");
    // The connection factors need part 0 as well, so switching off the partial factors leaves only
    // the constant C.
    if (EC9_Part[0] && EC9_Part[2]) {
        NAD_Fprintf(list, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n");
        Factor_Row(list, Label(SYM_GAMMA, "Mp"), b.gamma_Mp, "Bolzenverbindungen");
        Factor_Row(list, Label(SYM_GAMMA, "Mw"), b.gamma_Mw, "Schweißverbindungen");
        Factor_Row(list, Label(SYM_GAMMA, "Ms,ser"), b.gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst.");
        Factor_Row(list, Label(SYM_GAMMA, "Ms,ult"), b.gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf.");
        Factor_Row(list, Label(SYM_GAMMA, "Ma"), b.gamma_Ma, "Geklebte Verbindungen");
        Factor_Row(list, Label(SYM_GAMMA, "Mp,ser"), b.gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst.");
    }
    Close_Clause_Table(list);
}

void Print_NAD_EC6(FILE* list)
{
    if (!list) return;
    // By its own flags this program prints the persistent and serviceability factors but not the
    // accidental and seismic ones.
    Select_Parts(6, EC6_Part, 2, "10");
    // Returning before the heading keeps a heading without a table out of the list.
    if (!EC6_Part[0]) return;
    const NAD_EC6_Record& b = *Get_NAD_EC6();
    Heading_Table(list, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
    Open_Clause_Table(list, 22, false);
    NAD_Fprintf(list, " 2.4.3                                      Teilsicherheitsbeiwerte für Mauerwerk\n");
    Text_Row(list, "", "", "im Grenzzustand der Tragfähigkeit für die");
    // The ultimate and serviceability rows all carry the same label, gamma with subscript M, so
    // only the meaning column distinguishes them.
    Factor_Row(list, Label(SYM_GAMMA, "M"), b.gamma_M_persistent, "- ständige und vorübergehende Bemessungssituation");
    if (EC6_Part[1]) {
        Factor_Row(list, Label(SYM_GAMMA, "M"), b.gamma_M_accidental, "- außergewöhnliche Bemessungssituation");
        Factor_Row(list, Label(SYM_GAMMA, "M"), b.gamma_M_seismic, "- Erdbeben-Bemessungssituation");
    }
    NAD_Fprintf(list, " 2.4.4                                      Teilsicherheitsbeiwert\n");
    Factor_Row(list, Label(SYM_GAMMA, "M"), b.gamma_M_ser, "im Grenzzustand der Gebrauchstauglichkeit");
    Close_Clause_Table(list);
}

void Print_NAD_Parameter_Tables(FILE* list)
{
    // The count functions act as switches here: a block is printed only if its count is not 0.
    // They are called in the order of the printed blocks. EN 1990 has a count function too, but no
    // block in this sequence.
    if (Count_NAD_EC2_Params()) Print_NAD_EC2_Block(list);
    if (Count_NAD_EC3_Params()) Print_NAD_EC3(list);
    if (Count_NAD_EC5_Params()) Print_NAD_EC5(list);
    if (Count_NAD_EC6_Params()) Print_NAD_EC6(list);
    if (Count_NAD_EC9_Params()) Print_NAD_EC9(list);
}
