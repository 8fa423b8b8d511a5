// The EN 1992 editing sheet of a national-annex set: the parameters of EN 1992-1-1 (buildings),
// EN 1992-1-2 (fire) and EN 1992-2 (bridges) as a long form in a view area, in three sections
// that check boxes open and close, each parameter row bound to the block's field. Only the groups
// the running program declares are shown.
#include "annex/nad_apps.h"
#include "annex/nad_pages.h"
#include "gui/px.h"
#include "widgets/view_area.h"

namespace {

// Builds an editing form for one EN 1992 block by placing labels, radio buttons and edit fields in
// a view area from top to bottom. Fill_NAD_EC2_Sheet loads the group flags, stores the area and
// the block in file-level variables and then calls the section functions. Each of these takes the
// current y, draws the groups that are switched on and returns the y where the next part starts;
// the row helpers pass y on in the same way. Controls get pointers into the block, while the
// layout is fixed by the switches and the option it holds during the fill.
constexpr int FONT = 0x1000, SMALL = 0x1002, HEADER = 0x11000;
// The flags have the indexes 0 to 32. A further group needs a larger number here, since the array,
// the loading loop and the range test in Get_NAD_EC2_Sheet_Group all follow it.
constexpr int GROUPS = 33;
// ETA_1 is written as two literals because a hex escape runs on over every hex digit: "\xC11"
// would be one escape, too large for a char.
constexpr const char *GAMMA = "\xC0", *ALPHA = "\xE0", *THETA = "\xB0", *LAMBDA = "\xC5", *NU = "\xC7",
                     *MU = "\xC6", *RHO = "\xCB", *BETA = "\xBB", *ETA_1 = "\xC1" "1";

// All zero until Set_NAD_EC2_Sheet_Groups has run. Some building groups, such as the design
// strengths and the columns, need Group[30] besides their own flag; their bridge counterparts are
// shown without it.
int Group[GROUPS];
// Bound to the section check boxes and kept from one fill to the next, so a section the user has
// closed stays closed when another block is shown.
int Open_Buildings = 1, Open_Fire = 0, Open_Bridges = 1;
// Passed by address as the active flag of controls. Editable follows the last fill, Never locks
// buttons that only mirror a choice made elsewhere, and Always keeps the section check boxes
// usable on a read-only sheet.
int Editable = 0, Never = 0, Always = 1;
// Separate from Editable because a nonzero option locks the two high-strength factors while the
// other fields stay open.
int High_Strength_Active = 0;

const NAD_Page_Colours& Colours() { return Get_NAD_Page_Colours(); }

// The form being filled.
int A = -1;
// Fields and radio buttons get pointers into this block, so it has to stay alive and in place as
// long as the form is in use.
NAD_EC2_Record* B = nullptr;

int Shear(int y);

// A group takes at least its height.
int Fixed_Height(int start, int height, int y) { return y > start + height ? y : start + height; }

void Text(int x, int y, const char* text, int font = FONT)
{
    Add_Text_to_View_Area(A, x, y, text, font, Colours().black, 0);
}

// Binds the edit field straight to the variable; nothing in the sheet code copies entries back. By
// default the field follows the state of the whole sheet, and a caller passes another flag to lock
// it by itself.
void Field(int x, int y, double* value, const char* format = "%5.2f", int* active = &Editable)
{
    Add_Float_Edit_to_View_Area(A, x, y, value, format, FONT, Colours().black, active);
}

// A row band with the paragraph (normal font) and the explanation (small font); the next y.
int Row(int y, int height, const char* paragraph, const char* explanation)
{
    // A call draws with one font, so a row takes two: the first paints the band and the small
    // explanation, the second has height 0 and adds only the paragraph on the same line.
    const int next = Draw_NAD_EC2_Sheet_Row(A, y, height, nullptr, nullptr, explanation, SMALL);
    Draw_NAD_EC2_Sheet_Row(A, y, 0, paragraph, nullptr, nullptr, FONT);
    return next;
}

// A group's clause and heading below its top line y; the group then runs until y + its height.
void Heading(int y, const char* clause, const char* heading)
{
    // Both calls have height 0, so no band is drawn and y does not move. The caller has to leave
    // the room itself, typically 24 pixels before the first row for a heading of one line and 34
    // for two.
    Draw_NAD_EC2_Sheet_Row(A, y + 8, 0, clause, nullptr, nullptr, FONT);
    Draw_NAD_EC2_Sheet_Row(A, y + 8, 0, nullptr, heading, nullptr, HEADER);
}

// A parameter with its value field: symbol at x 67, field at x (136 unless given).
int Value(int y, const char* paragraph, const char* letter, const char* subscript, double* value,
          const char* explanation, const char* format = "%5.2f", int x = 136, int* active = &Editable)
{
    Add_NAD_Symbol(A, 67, y, letter, subscript);
    Field(x, y, value, format, active);
    // Moves on by 20 however many lines the explanation has, so callers with longer texts add a
    // gap or rely on Fixed_Height before the next explanation.
    return Row(y, 20, paragraph, explanation);
}

// "/gamma_c" after a coefficient given over the partial factor of concrete.
void Over_Gamma_c_Symbol(int x, int y) { Add_NAD_Symbol(A, x, y, "/\xC0", "c"); }

void Picture(int y, const char* file)
{
    // Covers x 206 to 375, the room Switch keeps free by leaving out the explanation when a
    // picture is given. A null file draws nothing.
    if (file) Add_Bitmap_to_View_Area(A, file, 206, y - 13, 375, y + 22, Colours().white);
}

// A parameter that is either a fixed value (switch 1) or the coefficient x of the standard's
// function (switch 2): two radio buttons on lines 18 apart, the field on the line that is in force.
struct Switch_Row {
    const char* paragraph;
    const char* letter;
    const char* subscript;
    // Both radio buttons write here, 1 or 2. Two rows may point to the same switch, as shear and
    // torsion do with sw_nu.
    int* sw;
    // Holds the fixed value and the coefficient x alike, so changing the switch keeps the number
    // and changes only its meaning: 0.5 is first the result itself, then the x in the function.
    double* value;
    const char* fixed_format;
    const char* function_format;
    const char* picture;
    const char* explanation;
    // Locks the radio buttons alone. The value field keeps following Editable, so a row with
    // &Never still takes its own coefficient.
    int* buttons_active = &Editable;
    bool national_rule = false;  // the German annex gives this one itself
    // Shown behind the field only while the switch is 1, as with ETA_1 in the lightweight rows.
    const char* fixed_suffix = nullptr;
    bool function_over_gamma_c = false;  // the function's coefficient is given over gamma_c
};

// Picks one of three layouts from the switch and the option at the time of the fill, so after a
// click on the other button the field moves only when the sheet is filled again. All three take
// two lines of 18 pixels, so the groups below do not shift.
int Switch(int y, const Switch_Row& s)
{
    // The bands first: the radio buttons stand on the clause column's band.
    Draw_NAD_EC2_Sheet_Row(A, y, 36, nullptr, nullptr, nullptr, SMALL);
    Draw_NAD_EC2_Sheet_Row(A, y, 0, s.paragraph, nullptr, nullptr, FONT);
    if (!s.picture) Draw_NAD_EC2_Sheet_Row(A, y, 0, nullptr, nullptr, s.explanation, SMALL);
    Add_Radio_Button_to_View_Area(A, 55, y, "    ", FONT, Colours().black, 1, s.sw, s.buttons_active);
    Add_Radio_Button_to_View_Area(A, 55, y + 18, "    ", FONT, Colours().black, 2, s.sw, s.buttons_active);
    // With a nonzero option a row marked national_rule has its function from the annex, so no x is
    // asked for.
    const bool national = s.national_rule && B->option != 0;
    // Fixed value: the field stands on the upper line, beside button 1, and the lower line says
    // that the function is ignored.
    if (*s.sw == 1) {
        Add_NAD_Symbol(A, 67, y, s.letter, s.subscript);
        Field(136, y, s.value, s.fixed_format);
        if (s.fixed_suffix) Text(176, y, s.fixed_suffix, SMALL);
        if (!national) Text(55, y + 18, "   x", FONT);
        Text(85, y + 18, "(Funktion wird ignoriert)", SMALL);
    } else if (national) {
        // The symbol moves to the lower line beside a reference to the annex. No field is drawn,
        // so the stored coefficient cannot be edited in this state.
        Text(85, y, "(Fkt. wird ignoriert)", SMALL);
        Add_NAD_Symbol(A, 67, y + 18, s.letter, s.subscript);
        Text(110, y + 18, "s. NA-DE", SMALL);
    } else {
        Add_NAD_Symbol(A, 67, y, s.letter, s.subscript);
        Text(110, y, "= Funktion von x", SMALL);
        Text(55, y + 18, "   mit x =", SMALL);
        // The field now stands beside the lower button. Any switch value other than 1 ends up here
        // if no national rule applies.
        Field(136, y + 18, s.value, s.function_format);
        if (s.function_over_gamma_c) Over_Gamma_c_Symbol(176, y + 18);
    }
    Picture(y, s.picture);
    return y + 36;
}

// A section's band with the check box that opens it, from y + 17 to y + 36; the next y.
int Section_Head(int y, const char* title, int* open)
{
    // Leaves 17 pixels free above a band of 19: from y = 26 the band runs from 43 to 62, and 62 is
    // returned.
    Add_Filled_Rect_to_View_Area(A, 4, y + 17, 382, y + 36, Colours().heading);
    Add_Check_Box_to_View_Area(A, 26, y + 30, title, HEADER, Colours().black, open, &Always);
    return y + 36;
}

// Blank band, the column headings and the rule; the first group's line.
int Column_Heads(int y)
{
    // From y = 26 the blank row lies at 37 with height 11, so y becomes 48. The headings' band
    // then covers 48 to 78, the rule lies at 74, and 98 is returned.
    y = Draw_NAD_EC2_Sheet_Row(A, y + 11, 11, nullptr, nullptr, nullptr, SMALL);
    // The headings on a band 30 pixels high, from the blank band down.
    Add_NAD_Sheet_Row(A, y + 20, 30, 20, Colours().row, "Kapitel", "Parameter", "Erläuterung", HEADER);
    Add_Line_to_View_Area(A, 4, y + 26, 382, y + 26, Colours().black);
    return y + 26 + 24;
}

// A coefficient given over gamma_c (C_Rd,c = x / gamma_c): its row; the next y.
int Over_Gamma_c(int y, const char* paragraph, const char* subscript, double* value, const char* explanation)
{
    // The field edits the numerator, not the finished coefficient: an entry of 0.18 with a gamma_c
    // of 1.5 stands for 0.12.
    Add_NAD_Symbol(A, 67, y, "C", subscript);
    Field(121, y, value);
    Over_Gamma_c_Symbol(162, y);
    return Row(y, 20, paragraph, explanation);
}

// 6.2.2 for members without shear reinforcement: C_Rd,c, v_min (fixed or x of its function) and k1.
int Shear_Without_Reinforcement(int y, const char* paragraph, double* C_Rd_c, int* sw_v_min, double* v_min,
                                double* k1)
{
    // Buildings and bridges share these rows and differ only in the paragraph and the fields
    // passed in. Together they take 20 + 36 + 20 = 76 pixels.
    y = Over_Gamma_c(y, paragraph, "Rd,c", C_Rd_c, "Beiwerte zur Ermittlung des\nQuerkraftwiderstandes");
    y = Switch(y, {nullptr, NU, "min", sw_v_min, v_min, "%5.3f", "%6.4f", "NAD\\NAD_Func2a.bmp", nullptr, &Editable,
                   false, nullptr, true});
    return Value(y, nullptr, "k", "1", k1, nullptr);
}

void Thin_Rule(int y) { Add_Line_to_View_Area(A, 60, y, 196, y, Colours().rule); }

// Partial factors by design situation: columns gamma_c and gamma_s (or r_sup and r_inf).
int Situation_Rows(int y, double* left, double* right, bool all)
{
    // In the index order of the block's four-value factor arrays, so names and values have to be
    // changed together.
    const char* names[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben", "außergewöhnlich"};
    // Without all, only index 0 is offered; the other three situations keep their stored values
    // unseen.
    for (int i = 0; i < (all ? 4 : 1); i++) {
        Field(76, y, &left[i]);
        Field(136, y, &right[i]);
        y = Row(y, 18, nullptr, names[i]);
    }
    return y;
}

// Both variants share the upper part. Buildings then end with the serviceability factors, while
// bridges go on with the prestress factors, which the building section does not offer.
int Partial_Factors(int y, double* gamma_c, double* gamma_s, bool buildings)
{
    const int start = y;
    Heading(y, "2.4.2.4", buildings ? "Teilsicherheitsbeiwerte für\nBeton und Betonstahl"
                                     : "Teilsicherheitsbeiwerte für\nBeton und Betonstahl nach Tab. 2.1DE");
    y += 28;
    Add_NAD_Symbol(A, 97, y, GAMMA, "c");
    Add_NAD_Symbol(A, 156, y, GAMMA, "s");
    y = Row(y, 20, "(1)", "im Grenzzustand der Tragfähigkeit\nBemessungssituation:");
    Thin_Rule(y - 12);
    y = Situation_Rows(y, gamma_c, gamma_s, Group[1]);
    if (buildings) {
        Field(76, y, &B->gamma_c_sls);
        Field(136, y, &B->gamma_s_sls);
        Row(y, 20, "(2)", "im Grenzzustand der\nGebrauchstauglichkeit");
        // Heading and symbols take 48 pixels, each situation 18 and serviceability 20. That is 140
        // with four situations and 86 with one, so both results leave 11 more before the next
        // group.
        return start + (Group[1] ? 151 : 97);
    }
    y += 10;
    Heading(y, "5.10.9", "Streuung der Vorspannkraft\nim Grenzz. d. Gebrauchstauglichkeit");
    y += 28;
    Add_NAD_Symbol(A, 97, y, "r", "sup");
    Add_NAD_Symbol(A, 156, y, "r", "inf");
    y = Row(y, 20, "(1)P", "und der Ermüdung");
    Field(76, y, &B->P_sup_immediate);
    Field(136, y, &B->P_inf_immediate);
    y = Row(y, 18, nullptr, "sofortiger oder ohne Verbund");
    if (Group[1]) {
        Field(76, y, &B->P_sup_post);
        Field(136, y, &B->P_inf_post);
        y = Row(y, 18, nullptr, "Nachträglicher Verbund");
    }
    return y + 10;
}

int Design_Strengths(int y, double* alpha_cc, double* alpha_ct, const char* p_cc, const char* p_ct)
{
    const int start = y;
    Heading(y, "3.1.6", "Bemessungswerte der Betondruck-\nund Betonzugfestigkeit");
    y += 23;
    if (Group[2]) y = Value(y + 11, p_cc, ALPHA, "cc", alpha_cc, "Abminderungsbeiwert für die\nBetondruckfestigkeit") + 3;
    if (Group[3]) y = Value(y + 11, p_ct, ALPHA, "ct", alpha_ct, "Abminderungsbeiwert für die\nBetonzugfestigkeit") + 19;
    // The sum repeats the steps above: with both groups 23 + 34 + 50 = 107, which is also where y
    // has arrived. A smaller gap has to be entered in both places, because the larger of the two
    // wins.
    return Fixed_Height(start, 23 + (Group[2] ? 34 : 0) + (Group[3] ? 50 : 0), y);
}

int Cover(int y)
{
    const int start = y;
    Heading(y, "4.4.1.2", "Mindestbetondeckung");
    y += 28;
    Text(59, y, "Exp.", SMALL);
    Add_NAD_Symbol(A, 94, y, "c", "min,dur");
    Add_NAD_Symbol(A, 150, y, "\xA3" "c", "dur,\xC0");
    y = Row(y, 20, "(5)", "Mindestbetondeckung in Abhängig-\nkeit von der Expositionsklasse [cm]");
    Thin_Rule(y - 12);
    // Each class has one row with two fields. The text for (6), which belongs to the right-hand
    // field, stands on the second row, below that for (5).
    for (int i = 0; i < 12; i++) {
        Text(59, y, B->exposure_class_names[i], SMALL);
        Field(94, y, &B->c_min_dur[i]);
        Field(150, y, &B->delta_c_dur_gamma[i]);
        y = Row(y, 18, i == 1 ? "(6)" : nullptr, i == 1 ? "Mindestbetondeckung: additives\nSicherheitselement [cm]" : nullptr);
    }
    if (!Editable) {
        Text(59, y, "für die Anforderungsklasse S4", SMALL);
        Text(59, y + 11, "(vgl. Tabelle 4.4N)", SMALL);
        y += 24;
    }
    y = Value(y + 6, "(7)", "\xA3" "c", "dur,st", &B->delta_c_dur_st, "Mindestbetondeckung: Verwendung\nvon rostfreiem Stahl [cm]");
    y = Value(y + 6, "(8)", "\xA3" "c", "dur,add", &B->delta_c_dur_add, "Mindestbetondeckung: Beton mit\nzusätzlichem Schutz [cm]");
    Heading(y + 8, "4.4.1.3", "Vorhaltemaß");
    y = Value(y + 30, "(1)P", "\xA3" "c", "dev", &B->delta_c_dev, "Vorhaltemaß für die\nBetondeckung [cm]");
    // On an editable sheet the rows end at start + 366, so the minimum of 385 applies. The note on
    // a read-only sheet adds 24, the rows reach start + 390, and that counts.
    return y > start + 385 ? y : start + 385;
}

// Goes through the groups in the order of the sheet. The blocks written out here keep their top
// line in s and close with Fixed_Height, so a group has a minimum height but can grow with its
// rows. A group that is off leaves y alone and so leaves no gap.
int Buildings(int y)
{
    NAD_EC2_Record& b = *B;
    const bool option = b.option != 0;
    if (Group[0]) y = Partial_Factors(y, b.gamma_c, b.gamma_s, true);
    if (Group[30] && (Group[2] || Group[3])) y = Design_Strengths(y, &b.alpha_cc, &b.alpha_ct, "(1)P", "(2)P");
    if (Group[4]) {
        const int s = y;
        Heading(y, "11.3.5", "Bemessungswerte der Betondruck-\nund Betonzugfestigkeit");
        y = Value(y + 34, "(1)", ALPHA, "lcc", &b.alpha_lcc, "Abminderungsbeiwert für die\nBetondruckfestigkeit bei\nLeichtbeton");
        y = Value(y + 10, "(2)", ALPHA, "lct", &b.alpha_lct, "Abminderungsbeiwert für die\nBetonzugfestigkeit bei\nLeichtbeton");
        y = Fixed_Height(s, 95, y);
    }
    if (Group[5]) {
        const int s = y;
        Heading(y, "12.3.1", "Bemessungswerte der Betondruck-\nund Betonzugfestigkeit");
        y = Value(y + 34, "(1)", ALPHA, "cc,pl", &b.alpha_cc_pl, "Abminderungsbeiwert für die\nBetondruckfestigkeit bei\nunbewehrtem Beton");
        y = Value(y + 10, nullptr, ALPHA, "ct,pl", &b.alpha_ct_pl, "Abminderungsbeiwert für die\nBetonzugfestigkeit bei\nunbewehrtem Beton");
        y = Fixed_Height(s, 95, y);
    }
    if (Group[6]) y = Cover(y);
    if (Group[32]) {
        const int s = y;
        Heading(y, "5.2", "Imperfektionen");
        Add_NAD_Symbol(A, 67, y + 24, THETA, "0");
        Text(121, y + 24, "1/");
        // The field takes the denominator: 200 behind the text "1/" means 1/200.
        Field(141, y + 24, &b.theta_0_denominator, "%5.0f");
        y = Fixed_Height(s, 54, Row(y + 24, 20, "(5)", "Grundwert der Schiefstellung"));
    }
    if (Group[7]) {
        const int s = y;
        Heading(y, "5.5", "Linear-elastische Berechnung mit\nbegrenzter Umlagerung");
        // The fixed coefficients first, with the explanation they share, then the two that may be
        // functions of the standard.
        y = Value(y + 34, "(4)", "k", "1", &b.k1_redist, "Linear-elastische Berechnung mit\nbegrenzter Umlagerung: Beiwerte");
        y = Value(y, nullptr, "k", "3", &b.k3_redist, "zur Ermittlung des erlaubten\nUmlagerungsverhältnisses");
        y = Value(y, nullptr, "k", "5", &b.k5_redist, nullptr);
        y = Value(y, nullptr, "k", "6", &b.k6_redist, nullptr);
        y = Switch(y, {nullptr, "k", "2", &b.sw_k2_redist, &b.k2_redist, "%5.2f", "%5.2f", "NAD\\NAD_Func1.bmp", nullptr});
        y = Switch(y, {nullptr, "k", "4", &b.sw_k4_redist, &b.k4_redist, "%5.2f", "%5.2f", "NAD\\NAD_Func1.bmp", nullptr});
        y = Fixed_Height(s, 204, y);
    }
    if (Group[8]) {
        const int s = y;
        Heading(y, "5.8.3.1", "Grenzwerte der Schlankheit für\nEinzeldruckglieder");
        // With a nonzero option the limit has neither switch nor field, only the reference to the
        // annex. Neither branch uses the y it gets back, as even the taller one ends at y + 34 +
        // 36 = y + 70, within the 73 set below.
        if (option) {
            Add_NAD_Symbol(A, 67, y + 34, LAMBDA, "lim");
            Text(110, y + 34, "s. NA-DE", SMALL);
            Row(y + 34, 20, "(1)", nullptr);
        } else {
            Switch(y + 34, {"(1)", LAMBDA, "lim", &b.sw_lambda_lim, &b.lambda_lim_coef, "%5.2f", "%5.2f",
                            "NAD\\NAD_Func8.bmp", nullptr});
        }
        y = Fixed_Height(s, 73, y + 34);
    }
    if (Group[9]) {
        const int s = y;
        Heading(y, "5.8.6", "Allgemeines Verfahren zur Ermittlung\nder Knicksicherheit (Th.II.O. im Zust.2)");
        y = Value(y + 34, "(3)", GAMMA, "cE", &b.gamma_cE, "Sicherheitsbeiwert für den E-Modul\nzur Berechnung von Formänderungen");
        y = Fixed_Height(s, 63, y);
    }
    if (Group[10]) y = Shear(y);
    if (Group[17]) {
        const int s = y;
        Heading(y, "6.8.4", "Nachweis gegen Ermüdung für\nBeton- und Spannstahl");
        y = Value(y + 34, "(1)", GAMMA, "F,fat", &b.gamma_F_fat, "Sicherheitsbeiwert für die\nEinwirkungen");
        // With the concrete check the rows end at s + 54 + 52 + 20 = s + 126, beyond the minimum
        // of 121, so the real end counts. Without it, 54 is raised to 55.
        if (Group[30]) {
            Heading(y + 8, "6.8.7", "Nachweis gegen Ermüdung des\nBetons unter Druck- oder\nQuerkraftbeanspruchung");
            y = Value(y + 52, "(1)", "k", "1", &b.k1_fatigue, "Beiwert zur Ermittlung der\nBemessungsfestigkeit des Betons");
        }
        y = Fixed_Height(s, Group[30] ? 121 : 55, y);
    }
    if (Group[18]) {
        const int s = y;
        Heading(y, "7.3.4", "Berechnung der Rissbreite");
        y = Value(y + 24, "(3)", "k", "3", &b.k3_crack, "Beiwerte zur Ermittlung des maximalen\nRissabstands bei abgeschlossenem\nRissbild");
        y = Value(y + 4, nullptr, "k", "4", &b.k4_crack, nullptr, "%5.3f");
        y = Fixed_Height(s, 72, y);
    }
    if (Group[19]) {
        const int s = y;
        Heading(y, "7.4.2", "Begrenzung der Verformungen\nohne direkte Berechnung");
        const char* spans[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        y += 30;
        // Paragraph and explanation go with the first row only; its three lines of text run down
        // beside the rows that follow.
        for (int i = 0; i < 5; i++) {
            Add_NAD_Symbol(A, 67, y, "K", spans[i]);
            Field(141, y, &b.K_span[i]);
            y = Row(y, 17, i == 0 ? "(2)" : nullptr,
                    i == 0 ? "Biegeschlankheit:\nBeiwert zur Berücksichtigung des\nstatischen Systems" : nullptr);
        }
        if (!Editable) Text(301, y - 40, "(vgl. Tabelle 7.4N)", SMALL);
        y = Fixed_Height(s, 119, y);
    }
    if (Group[20]) {
        const int s = y;
        Heading(y, "8.2", "Stababstände von Betonstählen");
        y = Value(y + 24, "(2)", "k", "1", &b.k1_bar_spacing, "Beiwert für den lichten Abstand zw.\nparellelen Einzelstählen od. Stahllagen");
        y = Fixed_Height(s, 51, y);
    }
    if (Group[21]) {
        const int s = y;
        Heading(y, "9.2.1.1", "Mindestbewehrung für Balken [cm²]");
        // The result of Switch is not needed: the y + 60 below is the 24 for the heading plus its
        // 36. As national_rule is set, a nonzero option with switch 2 leaves no coefficient to
        // edit.
        Switch(y + 24, {"(1)", "A", "s,min", &b.sw_as_min_beam, &b.as_min_beam_coef, "%5.2f", "%5.2f",
                        "NAD\\NAD_Func5.bmp", nullptr, &Editable, true});
        y = Fixed_Height(s, 73, y + 60);
    }
    if (Group[22]) {
        const int s = y;
        Heading(y, "9.2.1.2", "Mindeststützmomente\nan gelenkigen Endauflagern");
        y = Value(y + 34, "(1)", BETA, "1", &b.beta_1, "Anteil des größten Feldmoments\nam Stützmoment", "%5.3f");
        y = Fixed_Height(s, 53, y);
    }
    if (Group[23]) {
        const int s = y;
        Heading(y, "9.2.1.4", "Verankerung der unteren\nBewehrung an Endauflagern");
        y = Value(y + 34, "(1)", BETA, "2", &b.beta_2, "Mindestanteil der Feldbewehrung\nan der unteren Bewehrung", "%5.3f");
        y = Fixed_Height(s, 53, y);
    }
    if (Group[24]) {
        const int s = y;
        Heading(y, "9.2.2", "Querkraftbewehrung");
        Switch(y + 24, {"(5)", RHO, "w,min", &b.sw_rho_w_min, &b.rho_w_min_coef, "%5.3f", "%5.3f", "NAD\\NAD_Func6.bmp",
                        nullptr, &Editable, true});
        y = Fixed_Height(s, 90, y + 60);
    }
    if (Group[25] && Group[30]) {
        const int s = y;
        Heading(y + 5, "9.5.2", "Mindestbewehrung für Stützen [cm²]");
        y = Switch(y + 29, {"(2)", "A", "s,min", &b.sw_as_min_column, &b.as_min_column_coef, "%5.2f", "%5.2f",
                            "NAD\\NAD_Func3a.bmp", nullptr});
        // The lower bound has a row of its own and stays editable whichever form the switch
        // selects.
        Add_NAD_Symbol(A, 55, y, "   min A", "s,min");
        Field(136, y, &b.as_min_column_lower, "%5.3f");
        Add_NAD_Symbol(A, 178, y, "A", "c");
        y = Fixed_Height(s, 88, Row(y, 18, nullptr, nullptr));
    }
    if (Group[26]) {
        const int s = y;
        Heading(y, "9.6.2", "Vertikale Mindestbewehrung\nfür Wände [cm²]");
        Switch(y + 30, {"(1)", "A", "s,vmin", &b.sw_as_vmin_wall, &b.as_vmin_wall_coef, "%5.4f", "%5.4f",
                        "NAD\\NAD_Func3b.bmp", nullptr, &Editable, true});
        // The rows end at 30 + 36 = 66 pixels, more than the minimum of 53, so they decide where
        // the next group starts.
        y = Fixed_Height(s, 53, y + 66);
    }
    return y;
}

// Spaces its groups by adding 8 after each one's last row, without the minimum heights used for
// buildings.
int Fire(int y)
{
    NAD_EC2_Record& b = *B;
    Heading(y, "3.2.3", "Betonstahl");
    Text(67, y + 24, "Klasse", SMALL);
    Add_Radio_Button_to_View_Area(A, 132, y + 24, "N", FONT, Colours().black, 0, &b.steel_class_fire, &Editable);
    Add_Radio_Button_to_View_Area(A, 182, y + 24, "X", FONT, Colours().black, 1, &b.steel_class_fire, &Editable);
    y = Row(y + 24, 20, "(5)", "Betonstahl-Klasse") + 8;
    Heading(y, "3.3.3", "thermische Leitfähigkeit des Betons");
    Add_Radio_Button_to_View_Area(A, 55, y + 24, "    ", FONT, Colours().black, 1, &b.sw_lambda_c, &Editable);
    Add_Radio_Button_to_View_Area(A, 55, y + 42, "    ", FONT, Colours().black, 2, &b.sw_lambda_c, &Editable);
    Add_NAD_Symbol(A, 67, y + 24, LAMBDA, "c");
    // Unlike in Switch, the fixed form has no number to edit: switch 1 shows only the word for the
    // limit value, and lambda_c_x appears in the function form alone.
    if (b.sw_lambda_c == 1) {
        Text(90, y + 24, "=  Grenzwert", SMALL);
    } else {
        Text(55, y + 42, "   mit x =", SMALL);
        Field(136, y + 42, &b.lambda_c_x, "%5.3f");
    }
    Picture(y + 24, "NAD\\NAD_Func4.bmp");
    Draw_NAD_EC2_Sheet_Row(A, y + 24, 36, "(1)", nullptr, nullptr, FONT);
    y += 24 + 36 + 8;
    Heading(y, "6.1", "Hochfester Beton");
    Text(67, y + 24, "Klasse", SMALL);
    // One button each for the classes 1 to 3, at x 127, 157 and 187. The label is made from '0' +
    // k, which works for single digits only.
    for (int k = 1; k <= 3; k++) {
        char label[2] = {static_cast<char>('0' + k), '\0'};
        Add_Radio_Button_to_View_Area(A, 97 + 30 * k, y + 24, label, FONT, Colours().black, k, &b.hsc_class, &Editable);
    }
    y = Row(y + 24, 20, "(5)", "Beton-Klasse für hochfesten Beton") + 8;
    // The German annex fixes both high-strength factors at 1.0.
    High_Strength_Active = b.option != 0 ? 0 : Editable;
    if (Group[28]) {
        Heading(y, "6.4.2.1", "Stützen und Wände");
        // The 136 is the default x, spelled out because the active flag comes after it.
        // High_Strength_Active is set just before, so that an annex value is shown locked.
        y = Value(y + 24, "(3)", "k", "", &b.k_hsc_section, "Beiwert für die Querschnittsreduktion\nbei hochfestem Beton",
                  "%5.3f", 136, &High_Strength_Active) + 8;
    }
    if (Group[29]) {
        Heading(y, "6.4.2.2", "Balken und Platten");
        y = Value(y + 24, "(2)", "k", "m", &b.k_hsc_moment, "Beiwert für die Momententragfähigkeit\nbei hochfestem Beton",
                  "%5.3f", 136, &High_Strength_Active) + 8;
    }
    return y;
}

// Uses the same group flags as Buildings but binds the _bridge fields where the block has them, so
// an entry here leaves the building value as it is.
int Bridges(int y)
{
    NAD_EC2_Record& b = *B;
    if (Group[0]) y = Partial_Factors(y, b.gamma_c_bridge, b.gamma_s_bridge, false);
    if (Group[2] || Group[3]) y = Design_Strengths(y, &b.alpha_cc_bridge, &b.alpha_ct_bridge, "(101)P", "(102)P");
    if (Group[10]) {
        Heading(y, "6.2.2", "Querkraftbemesung, Bauteile ohne\nerforderliche Querkraftbewehrung");
        y = Shear_Without_Reinforcement(y + 34, "(101)", &b.C_Rd_c_bridge, &b.sw_v_min_bridge, &b.v_min_coef_bridge,
                                        &b.k1_shear_bridge);
        Heading(y + 8, "6.2.3", "Querkraftbemesung, Bauteile mit\nerforderlicher Querkraftbewehrung");
        Text(67, y + 42, "min  cot \xB0", FONT);
        Field(142, y + 42, &b.cot_theta_min_bridge);
        y = Row(y + 42, 18, "(2)", "untere Grenze");
        Text(67, y, "max cot \xB0", FONT);
        Field(142, y, &b.cot_theta_max_bridge);
        y = Row(y, 18, nullptr, "obere Grenze");
        y = Value(y, "(103)", ALPHA, "cw", &b.alpha_cw_bridge, "Beiwert zur Berücksichtigung des\nSpannungszustands im Druckgurt");
        // No picture is passed, so this row shows its explanation text.
        y = Switch(y, {nullptr, NU, "1", &b.sw_nu_1_bridge, &b.nu_1_bridge, "%5.2f", "%5.2f", nullptr,
                       "Festigkeitsabminderungsbeiwert für\nunter Querkraft gerissenem Beton"}) + 8;
    }
    if (Group[17]) {
        Heading(y, "6.8.7", "Nachweis gegen Ermüdung des\nBetons unter Druck- oder\nQuerkraftbeanspruchung");
        y = Value(y + 44, "(101)", "k", "1", &b.k1_fatigue_bridge, "Beiwert zur Ermittlung der\nBemessungsfestigkeit des Betons") + 8;
    }
    // The stress limits have no flag of their own: they come and go with Group[2], which also
    // governs alpha_cc.
    if (Group[2]) {
        Heading(y, "7.2", "Begrenzung der Spannungen");
        y = Value(y + 24, "(102)", "k", "1", &b.k1_stress, "Faktor für zulässige\nBetondruckspannung");
        y = Value(y, "(3)", "k", "2", &b.k2_stress, "Faktor fü Betondruckspannung\n(lineares Kriechen)");
        y = Value(y, "(5)", "k", "3", &b.k3_stress, "Faktor fü Stahlspannung");
        y = Value(y, "(5)", "k", "4", &b.k4_stress, "Faktor fü Stahlspannung\n(infolge indirekter Einwirkung)");
        y = Value(y, "(5)", "k", "5", &b.k5_stress, "Faktor fü Spannstahlspannung") + 8;
    }
    if (Group[25]) {
        Heading(y + 5, "9.5.2", "Mindestbewehrung für Stützen [cm²]");
        y = Switch(y + 29, {"(2)", "A", "s,min", &b.sw_as_min_column_bridge, &b.as_min_column_coef_bridge, "%5.2f",
                            "%5.2f", "NAD\\NAD_Func3a.bmp", nullptr});
        Add_NAD_Symbol(A, 55, y, "   min A", "s,min");
        Field(136, y, &b.as_min_column_lower_bridge, "%5.3f");
        Add_NAD_Symbol(A, 178, y, "A", "c");
        y = Row(y, 18, nullptr, nullptr) + 8;
    }
    return y;
}

// The groups under 6.2.2 (torsion, lightweight and plain concrete, 6.2.3 to 6.2.5): shown only
// with it.
int Shear(int y)
{
    NAD_EC2_Record& b = *B;
    const bool option = b.option != 0;
    int s = y;
    Heading(y, "6.2.2", "Querkraftbemesung, Bauteile ohne\nerforderliche Querkraftbewehrung");
    y += 23;
    // The heading above is drawn even if Group[30] is off, since the rows for (6) below follow in
    // either case. With the flag on, 23 + 11 + 76 = 110 pixels are raised to 111, counted from the
    // heading's top line.
    if (Group[30]) {
        y = Shear_Without_Reinforcement(y + 11, "(1)", &b.C_Rd_c, &b.sw_v_min, &b.v_min_coef, &b.k1_shear);
        y = Fixed_Height(s, 111, y);
    }
    s = y;
    y = Switch(y + 2, {"(6)", NU, "", &b.sw_nu, &b.nu_V, "%5.3f", "%5.3f", "NAD\\NAD_Func2b.bmp",
                       "Festigkeitsabminderungsbeiwert\nfür Querkraft"});
    y = Fixed_Height(s, 73, y);
    if (Group[11]) {
        s = y;
        Heading(y, "6.3.2(4)", nullptr);
        // Torsion uses the switch of the shear row above, so its buttons are locked and only
        // mirror the choice made there; nu_T can still be entered.
        y = Fixed_Height(s, 73, Switch(y + 2, {nullptr, NU, "", &b.sw_nu, &b.nu_T, "%5.3f", "%5.3f",
                                               "NAD\\NAD_Func2b.bmp", "Festigkeitsabminderungsbeiwert\nfür Torsion", &Never}));
    }
    if (Group[14]) {
        s = y;
        Heading(y, "11.6.1", "Querkraftbemesung, Bauteile ohne\nerforderliche Querkraftbewehrung");
        y = Over_Gamma_c(y + 34, "(1)", "lRd,c", &b.C_lRd_c,
                         "Beiwerte zur Ermittlung des Quer-\nkraftwiderstandes bei Leichtbeton");
        y = Switch(y, {nullptr, NU, "l,min", &b.sw_v_l_min, &b.v_l_min_coef, "%5.3f", "%5.3f", "NAD\\NAD_Func2c.bmp",
                       nullptr});
        y = Value(y, nullptr, "k", "l1", &b.k_l1, nullptr);
        y = Switch(y, {"(2)", NU, "l", &b.sw_nu_l, &b.nu_l_V, "%5.3f", "%5.3f", "NAD\\NAD_Func2d.bmp",
                       "Festigkeitsabminderungsbeiwert\nbei Leichtbeton für Querkraft", &Editable, false, ETA_1});
        y = Fixed_Height(s, 184, y);
    }
    if (Group[12]) {
        s = y;
        // Same pattern as for normal concrete: sw_nu_l is operated in the shear row of Group[14],
        // and the buttons here only display it.
        y = Fixed_Height(s, 73, Switch(y + 2, {nullptr, NU, "l", &b.sw_nu_l, &b.nu_l_T, "%5.3f", "%5.3f",
                                               "NAD\\NAD_Func2d.bmp", "bei Leichtbeton für Torsion", &Never}));
    }
    if (Group[13]) {
        s = y;
        Heading(y, "12.6.3", "Querkraftbemesung, Bauteile aus\nunbewehrtem Beton");
        // With a nonzero option a reference to the annex takes the place of the field, and the
        // stored k_p stays unchanged.
        Add_NAD_Symbol(A, 67, y + 34, "k", "p");
        if (option)
            Text(121, y + 34, "s. NA-DE", SMALL);
        else
            Field(121, y + 34, &b.k_p);
        y = Fixed_Height(s, 53, Row(y + 34, 20, "(2)", "Beiwert für die Bemessungs-\nspannung"));
    }
    if (Group[30]) {
        s = y;
        Heading(y, "6.2.3", "Querkraftbemesung, Bauteile mit\nerforderlicher Querkraftbewehrung");
        y = Row(y + 34, 16, "(2)", "Grenzen für die Druckstrebenneigung");
        Text(67, y, "min  cot \xB0", FONT);
        Field(142, y, &b.cot_theta_min);
        y = Row(y, 18, nullptr, "untere Grenze");
        Text(67, y, "max cot \xB0", FONT);
        Field(142, y, &b.cot_theta_max);
        y = Row(y, 18, nullptr, "obere Grenze");
        y = Row(y + 6, 22, "(3)", "Beiwerte zur Ermittlung der maximalen\nQuerkrafttragfähigkeit");
        y = Value(y, nullptr, ALPHA, "cw", &b.alpha_cw, "Beiwert zur Berücksichtigung des\nSpannungszustands im Druckgurt");
        y = Switch(y, {nullptr, NU, "1", &b.sw_nu_1, &b.nu_1, "%5.2f", "%5.2f", "NAD\\NAD_Func7a.bmp",
                       "Festigkeitsabminderungsbeiwert für\nunter Querkraft gerissenem Beton"});
        y = Fixed_Height(s, 215, y);
    }
    if (Group[14]) {
        s = y;
        Heading(y, "11.6.2", "Querkraftbemesung, Bauteile mit\nerforderlicher Querkraftbewehrung");
        y = Fixed_Height(s, 94, Switch(y + 34, {"(1)", NU, "1l", &b.sw_nu_1l, &b.nu_1l, "%5.2f", "%5.2f",
                                                "NAD\\NAD_Func7b.bmp", "Festigkeitsabminderungsbeiwert für\nunter Querkraft geriss. Leichtbeton",
                                                &Editable, false, ETA_1}));
    }
    if (Group[15]) {
        s = y;
        Heading(y, "6.2.4", "Schubkräfte zwischen Balkensteg\nund Gurten (Plattenbalken, Doppel-T)");
        y = Value(y + 34, "(4)", "cot \xB0", "fz", &b.cot_theta_fz, "Druckstrebenneigung für Zuggurte");
        y = Value(y, nullptr, "cot \xB0", "fd", &b.cot_theta_fd, "Druckstrebenneigung für Druckgurte");
        y = Fixed_Height(s, 92, Value(y, "(6)", "k", "", &b.k_flange_joint, "Beiwert für die aufnehmbare Zug-\nspannung ohne Anschlussbewehrung"));
    }
    if (Group[16]) {
        s = y;
        Heading(y, "6.2.5", "Schubkraftübertragung in Fugen");
        y += 24;
        Text(67, y, "c");
        Text(115, y, MU);
        Text(163, y, NU);
        y = Row(y, 20, "(1)", "Rauhigkeitsbeiwerte c, \xC6 und \xC7\nin Abhängigkeit von der\nOberflächenkategorie");
        Thin_Rule(y - 12);
        y += 6;
        // One row per surface, with its three coefficients under the symbols set above. The names
        // come from the block, so they follow the set being shown.
        for (int i = 0; i < 4; i++) {
            Field(62, y, &b.joint_c[i], "%4.2f");
            Field(110, y, &b.joint_mu[i], "%4.2f");
            Field(158, y, &b.joint_nu[i], "%4.2f");
            y = Row(y, 18, nullptr, b.joint_surface_names[i]);
        }
        y = Fixed_Height(s, 141, y);
    }
    return y;
}

}  // namespace

// A row at 100 with height 20 paints 95 to 120, and the next one at 120 starts its band at 115, so
// the bands overlap and leave no gap. Height 0 paints no band and returns y unchanged, which lets
// several calls put different fonts on one line.
int Draw_NAD_EC2_Sheet_Row(int area, int y, int height, const char* text1, const char* text2, const char* text3,
                           int font)
{
    // Bands from 5 pixels above the line to the row's end.
    Add_NAD_Sheet_Row(area, y, height ? height + 5 : 0, 5, Colours().row, text1, text2, text3, font);
    return y + height;
}

void Set_NAD_EC2_Sheet_Groups()
{
    for (int i = 0; i < GROUPS; i++) Group[i] = Get_NAD_Application_Part_Flag(2, i);
}

// An index outside 0 to 32 counts as a group that is off. The answer reflects the last loading of
// the flags, which each fill repeats.
int Get_NAD_EC2_Sheet_Group(int group)
{
    return group >= 0 && group < GROUPS ? Group[group] : 0;
}

// The block must not be null, since its option is read even if all sections are closed. With a
// nonzero option the call also sets both high-strength factors to 1.0, on a read-only sheet too,
// so showing a block can change it.
int Fill_NAD_EC2_Sheet(int area, NAD_EC2_Record* block, int editable)
{
    // The flags, the area and the block have to be in place before the first section is drawn,
    // because the helpers read them from the file-level variables.
    Set_NAD_EC2_Sheet_Groups();
    Editable = editable ? 1 : 0;
    A = area;
    B = block;
    Clear_View_Area(area);
    Add_Filled_Rect_to_View_Area(A, 4, 7, 382, 26, Colours().heading);
    Add_Check_Box_to_View_Area(A, 26, 20, "EN 1992-1-1 (Hochbau)", HEADER, Colours().black, &Open_Buildings, &Always);
    int y = 26;
    // A closed section is left out entirely: its fields do not exist until a fill with the box
    // ticked. This first section has no group flag, so its head is drawn in each fill.
    if (Open_Buildings) y = Buildings(Column_Heads(y));
    if (Group[27]) {
        y = Section_Head(y, "EN 1992-1-2 (Brandfall)", &Open_Fire);
        if (Open_Fire) y = Fire(Column_Heads(y));
    }
    if (Group[31]) {
        y = Section_Head(y, "EN 1992-2 (Brückenbau)", &Open_Bridges);
        if (Open_Bridges) y = Bridges(Column_Heads(y));
    }
    Draw_NAD_EC2_Sheet_Row(A, y + 10, 0, nullptr, nullptr, nullptr, FONT);
    // The German annex fixes both high-strength factors of the fire section at 1.0.
    if (block->option != 0) block->k_hsc_section = block->k_hsc_moment = 1.0;
    Update_View_Area(area);
    return 0;
}
