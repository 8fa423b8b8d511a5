// Every sample position of data/sample (whichever are there) computed by the program and its
// list rendered as the engineer reads it: no text line of the PDF starts with a verdict torn
// from its line ("1 ok", "1 nicht ok") or is a lone unit, no word runs past the right margin,
// and the list's pictures are drawn, none shown as missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "sample_run.h"
#include "text/cp850.h"

namespace {

constexpr double Points_Per_CM = 72.0 / 2.54;
constexpr double Body_Right_CM = 2.5 + 17.0;

// A line that begins with the tail of a verdict ("< 1 ok", "1 nicht ok !!") or with a unit standing
// alone.
bool Starts_With_Torn_Verdict(const std::string &line)
{
    static const std::regex torn(
        R"(^\s*(([<>=≤≥]\s*)?1\s+(nicht )?ok|(mm|cm|cm²|cm³|cm4|kN|kNm|N/mm²|MNm/rad|kNm/rad|kN/cm)\s*(,.*)?$))");
    return std::regex_search(line, torn);
}

// A formula the layout broke at the margin: a line that ends on its equals sign, a plus or the
// product dot behind a figure ("2·7.0·298.0·"), or that starts with the rest of a quotient
// ("360.0/3^1/2 = 867.13 kN") or with the equals sign of a formula whose symbol stands on the line
// before ("= min(Vp,Rd, Fw,Rd)"). The list breaks a long formula itself, between its terms.
bool Has_Formula_Torn_At_The_Margin(const std::string &line)
{
    static const std::regex torn(R"((^\s*\d+(\.\d+)?/\d)|(^\s*=\s)|([=+]\s*$)|(\d\.\d+\.$))");
    return std::regex_search(line, torn);
}

// The lists a sweep of a sample reads: as it is, with "Zwischenergebnisse", and with them for the
// resistances alone (its loads taken away), where the rows' limits of the compression side and of
// groups stand.
std::vector<const Sample_Run *> Sample_Variants(const Sample &s)
{
    return {&Run_Sample(s), &Run_Sample(s, true), &Run_Sample_Changed(s, "tragfaehigkeiten", [](TypV_IM_Record *r) {
                r->print_control.intermediate_results = 1;
                r->loads.kind = LOAD_KIND_NONE;
            })};
}

// The list's text with its page heads taken out (a page break may fall between two lines of one
// statement) and every run of white space made one blank.
std::string Flowing_Text(const std::string &text)
{
    const std::string body = std::regex_replace(text, std::regex(R"(POS\. \d+:[^\n]*Seite \d+ von \d+)"), "");
    return std::regex_replace(body, std::regex(R"(\s+)"), " ");
}

// The text of the section whose heading line ends with title, up to the next numbered heading.
std::string Section_Text(const std::string &text, const std::string &title)
{
    const std::regex heading(R"(\n\d+(\.\d+)*\. [^\n]*)");
    for (std::sregex_iterator i(text.begin(), text.end(), heading), end; i != end; ++i) {
        const std::string line = i->str();
        if (line.size() < title.size() || line.compare(line.size() - title.size(), title.size(), title) != 0) continue;
        const std::size_t from = i->position() + i->length();
        std::smatch next;
        const std::string rest = text.substr(from);
        return std::regex_search(rest, next, heading) ? rest.substr(0, next.position()) : rest;
    }
    return "";
}

TEST(Sample_Lists, NoVerdictTornFromItsLineAndNothingPastTheMargin)
{
    const std::vector<Sample> samples = Sample_Positions();
    ASSERT_FALSE(samples.empty());
    for (const Sample &s : samples) {
      for (const Sample_Run *variant : Sample_Variants(s)) {
        const Sample_Run &run = *variant;
        SCOPED_TRACE(run.dir);
        const std::string boxes = run.dir + "/boxes.html";
        ASSERT_EQ(Run_Program({"pdftotext", "-bbox", run.pdf, boxes}).status, 0) << s.stem;
        std::istringstream lines(run.text);
        std::string line;
        int count = 0;
        while (std::getline(lines, line)) {
            EXPECT_FALSE(Starts_With_Torn_Verdict(line)) << s.stem << ": \"" << line << "\"";
            EXPECT_FALSE(Has_Formula_Torn_At_The_Margin(line)) << s.stem << ": \"" << line << "\"";
            ++count;
        }
        EXPECT_GT(count, 50) << s.stem;
        const std::string words = Read_File(boxes);
        const std::regex word(R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)" yMax="[\d.]+">([^<]*)</word>)re");
        for (auto m = std::sregex_iterator(words.begin(), words.end(), word); m != std::sregex_iterator(); ++m)
            EXPECT_LE(std::stod((*m)[1]), Body_Right_CM * Points_Per_CM + 1.0) << s.stem << ": " << (*m)[2];
        const std::string &all = run.text;
        EXPECT_EQ(all.find("schnittgr_"), std::string::npos) << s.stem << ": a picture is missing";
        EXPECT_EQ(all.find("%FONT%"), std::string::npos) << s.stem;
        if (Read_File(run.list).find("schnittgr_") != std::string::npos) {
            EXPECT_NE(all.find("KoS"), std::string::npos) << s.stem << ": sign convention not drawn";
        }
      }
    }
}

// The texts of a page below the page head, as lines: the items of one baseline, top to bottom,
// each line's items left to right as it reads.
std::vector<std::vector<const Page_Item *>> Body_Lines(const Page &page)
{
    std::vector<const Page_Item *> texts;
    for (const Page_Item &item : page.items)
        if (item.kind == Page_Item_Kind::Text && item.angle == 0 && item.y > OLI_BODY_TOP_CM &&
            item.text.find_first_not_of(' ') != std::string::npos)
            texts.push_back(&item);
    std::sort(texts.begin(), texts.end(), [](const Page_Item *a, const Page_Item *b) { return a->y < b->y; });
    std::vector<std::vector<const Page_Item *>> lines;
    for (const Page_Item *t : texts) {
        if (lines.empty() || t->y - lines.back().front()->y > 0.15) lines.emplace_back();
        lines.back().push_back(t);
    }
    for (auto &line : lines)
        std::stable_sort(line.begin(), line.end(), [](const Page_Item *a, const Page_Item *b) { return a->x < b->x; });
    return lines;
}

// A heading never stands alone at the foot of a page: below every heading of the outline its page
// holds more text, and no page but the last ends with a line set wholly bold (a caption such as
// "Teilschnittgrößen" or "Rotationssteifigkeit") away from the figures.
TEST(Sample_Lists, HeadingsGoWithTheLinesThatFollowThem)
{
    for (const Sample &s : Sample_Positions()) {
        const OLI_Pages pages = Sample_Pages(Run_Sample(s));
        for (const Outline_Entry &e : pages.outline) {
            ASSERT_LT(static_cast<std::size_t>(e.page), pages.pages.size());
            const auto lines = Body_Lines(pages.pages[static_cast<std::size_t>(e.page)]);
            int below = 0;
            for (const auto &line : lines) below += line.front()->y > e.y + 1.0;
            EXPECT_GT(below, 0) << s.stem << ": \"" << e.title << "\" alone at the foot of page " << e.page + 1;
        }
        for (std::size_t p = 0; p + 1 < pages.pages.size(); ++p) {
            const auto lines = Body_Lines(pages.pages[p]);
            if (lines.empty()) continue;
            bool bold = true;
            std::string text;
            for (const Page_Item *item : lines.back()) {
                bold = bold && item->face == Face_Bold && item->colour.r + item->colour.g + item->colour.b < 0.01;
                text += item->text;
            }
            EXPECT_FALSE(bold) << s.stem << ": page " << p + 1 << " ends with \"" << text << "\"";
        }
    }
}

// Nor does a plain caption of the short or detailed list ("Reihe 2", "Modus 1: …", "Tragfähigkeit
// der Flansche", a line ending in a colon) end a page, its values on the next one.
TEST(Sample_Lists, PlainCaptionsGoWithTheLinesThatFollowThem)
{
    const std::regex caption(
        R"(^\s*(Reihe \d+|Modus \d.*|Tragfähigkeit (der|des|eines) .*|Biegetragfähigkeit|Berechnung mit dem .*Verfahren|.*:)\s*$)");
    for (const Sample &s : Sample_Positions()) {
        const OLI_Pages pages = Sample_Pages(Run_Sample(s));
        for (std::size_t p = 0; p + 1 < pages.pages.size(); ++p) {
            const auto lines = Body_Lines(pages.pages[p]);
            if (lines.empty()) continue;
            std::string text;
            for (const Page_Item *item : lines.back()) text += (text.empty() ? "" : " ") + item->text;
            EXPECT_FALSE(text.find('=') == std::string::npos && std::regex_match(text, caption))
                << s.stem << ": page " << p + 1 << " ends with \"" << text << "\"";
        }
    }
}

// A line that introduces the lines after it (a caption set bold, a line ending in a colon) has at
// least three lines below it on its page, when it is not on the last: "Ergebnis:" with its weld
// and its verdict, "Äquivalenter T-Stummelflansch (Schraubengruppe 1):" with its lengths.
TEST(Sample_Lists, IntroducingLinesKeepTheLinesTheyIntroduce)
{
    for (const Sample &s : Sample_Positions()) {
        const OLI_Pages pages = Sample_Pages(Run_Sample(s));
        for (std::size_t p = 0; p + 1 < pages.pages.size(); ++p) {
            const auto lines = Body_Lines(pages.pages[p]);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                bool bold = true;
                std::string text;
                for (const Page_Item *item : lines[i]) {
                    bold = bold && item->face == Face_Bold;
                    text += item->text;
                }
                const std::size_t end = text.find_last_not_of(' ');
                const bool introducing = (bold && text.find('=') == std::string::npos) || (end != std::string::npos && text[end] == ':');
                if (introducing) {
                    EXPECT_GE(lines.size() - i - 1, 3u) << s.stem << ": \"" << text << "\" near the foot of page " << p + 1;
                }
            }
        }
    }
}

// Sample 4's joint drawing stands on the page of its load table, drawn a little smaller there,
// rather than leave that page blank below the table.
TEST(Sample_Lists, DrawingFillsThePageOfTheLoadTable)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        const OLI_Pages pages = Sample_Pages(Run_Sample(s));
        int table = -1, drawing = -1;
        for (std::size_t p = 0; p < pages.pages.size(); ++p)
            for (const Page_Item &item : pages.pages[p].items) {
                if (item.text.find("Schnittgrößen im Anschnitt der Verbindung") != std::string::npos && table < 0)
                    table = static_cast<int>(p);
                if (item.text == "Schnitt A-A" && drawing < 0) drawing = static_cast<int>(p);
            }
        EXPECT_GE(table, 0);
        EXPECT_EQ(drawing, table);
    }
}

// What the samples show a newcomer: samples 1 and 2 the input parameters with the strengths of
// the materials, the material safety factors and the code references; samples 1 and 4 the
// governing combination in detail with its basic components.
TEST(Sample_Lists, SamplesPrintWhatAnEngineerFiles)
{
    for (const Sample &s : Sample_Positions()) {
        const std::string &text = Run_Sample(s).text;
        if (s.stem == "TV01_01" || s.stem == "TV01_02") {
            for (const char *shown : {"Eingabeprotokoll", "Streckgrenze", "fub", "Materialsicherheitsbeiwerte", "γM0",
                                      "DIN EN 1993-1-8"})
                EXPECT_NE(text.find(shown), std::string::npos) << s.stem << ": " << shown;
        }
        if (s.stem == "TV01_04") {
            for (const char *shown : {"Grundkomponenten", "Gk 5: Stirnblech mit Biegung", "Gk 10: Schrauben mit Zugbeanspruchung"})
                EXPECT_NE(text.find(shown), std::string::npos) << s.stem << ": " << shown;
        }
        // Sample 1's column is chosen outside the catalogue: its print control lists the basic
        // components, the column's among them with their resistances.
        if (s.stem == "TV01_01") {
            for (const char *shown : {"Gk 1: Stützenstegfeld mit Schubbeanspruchung", "Gk 2: Stützensteg mit Querdruckbeanspruchung",
                                      "Gk 3: Stützensteg mit Querzugbeanspruchung", "Gk 4: Stützenflansch mit Biegung",
                                      "Vwp,Rd = ", "Fc,w,Rd = ", "Ft,wc,Rd,1 = ", "Ft,fc,Rd,1 = "})
                EXPECT_NE(text.find(shown), std::string::npos) << s.stem << ": " << shown;
        }
    }
}

// Every value is printed as what it is: the halved plastic shear resistance as 0.5·V_pl,Rd with
// its rule; the forces of the M-N-V distribution with force symbols and the sentence that says so;
// V_ep,Rd one value only (the plate alone is V_p,Rd, with its terms); the terms of M_c2 and the
// rib's lever arms printed where they are used, with the terms they are formed from.
TEST(Sample_Lists, EverySymbolIsWhatItsValueIs)
{
    struct Case {
        const char *stem;
        std::vector<std::string> shown, not_shown;
    };
    const Case cases[] = {
        {"TV01_01",
         {"0.5.Vpl,Rd = 174.2 kN (Bedingung der typisierten Anschlüsse, s. Quelle der Katalogdatei)", "VEd/(0.5.Vpl,Rd) = 0.545",
          "Ftr, Fc, Fvr: Kräfte der Verteilung unter der Grenzlast", "Ftr = 289.0 kN", "unten: Fc = 510.4 kN",
          "Fvr = 111.6 kN", "Stirnblech: Vp,Rd = τRd.t.dw = 135.677.20.0.248.6 = 674.59 kN", "Vep,Rd = Fw,Rd = 413.36 kN",
          "mit Nc = 0.00 kN, Vc = 0.00 kN, Mc = 0.00 kNm", "e1 = 150.0 mm, e3 = 144.6 mm, e6 = 289.3 mm"},
         {"Ftr,Rd", "Fc,Rd", "Fvr,Rd", "Vep,Rd = 674.59"}},
        {"TV01_02", {"0.5.Vpl,Rd = 174.2 kN", "Ftr = 264.6 kN"}, {"Ftr,Rd", "Fvr,Rd"}},
        {"TV01_03", {"0.5.Vpl,Rd = 474.7 kN (Bedingung der typisierten Anschlüsse, s. Quelle der Katalogdatei)"}, {}},
        {"TV01_04",
         {"0.5.Vpl,Rd = 437.5 kN", "eF = bR - b1/2 = 127.25 - 86.75/2 = 83.9 mm, eH = lR = h - 2.tf = 400.0 - 2.24.0 = 352.0 mm",
          "Stirnblech: Vp,Rd = τRd.t.dw = 204.959.20.0.331.0 = 1356.83 kN"},
         {"Ftr,Rd =", "Vep,Rd = 1356.83"}},
    };
    const std::regex bare_V_pl(R"((^|[\s(/])Vpl,Rd = )");
    for (const Sample &s : Sample_Positions())
        for (const Case &c : cases) {
            if (s.stem != c.stem) continue;
            const std::string &text = Run_Sample(s).text;
            for (const std::string &shown : c.shown) EXPECT_NE(text.find(shown), std::string::npos) << s.stem << ": " << shown;
            for (const std::string &gone : c.not_shown) EXPECT_EQ(text.find(gone), std::string::npos) << s.stem << ": " << gone;
            // V_pl,Rd of the beam itself may appear (the stiffener check), never for the halved value.
            std::smatch m;
            std::string rest = text;
            while (std::regex_search(rest, m, bare_V_pl)) {
                const std::string after = m.suffix().str().substr(0, 40);
                EXPECT_NE(after.find("(Av.fy)"), std::string::npos) << s.stem << ": Vpl,Rd = " << after;
                rest = m.suffix().str();
            }
        }
}

// The row stiffness k_eff follows from the coefficients printed on its line by the formula printed
// there: 1/Σ(1/k_i) at a column, 1/(2/k_5 + 1/k_10) where an end plate is on either side.
TEST(Sample_Lists, RowStiffnessFollowsFromItsPrintedFormula)
{
    const std::regex line(R"(k5 = ([\d.]+) mm, k10 = ([\d.]+) mm → keff,\d+ = (1 / \(2/k5 \+ 1/k10\)|1 / Σ\(1/ki,\d+\)) = ([\d.]+) mm)");
    const std::regex k34(R"(k3 = ([\d.]+) mm, k4 = ([\d.]+) mm, $)");
    int checked = 0;
    for (const Sample &s : Sample_Positions()) {
        std::istringstream in(Run_Sample(s).text);
        for (std::string text; std::getline(in, text);) {
            std::smatch m;
            if (!std::regex_search(text, m, line)) continue;
            const double k5 = std::stod(m[1]), k10 = std::stod(m[2]), k_eff = std::stod(m[4]);
            double sum = 1.0 / k10;
            if (m[3].str()[4] == '(') {
                sum += 2.0 / k5;
            } else {
                sum += 1.0 / k5;
                std::smatch k;
                const std::string before = m.prefix().str();
                const std::size_t at = before.find("k3 = ");
                ASSERT_NE(at, std::string::npos) << text;
                const std::string head = before.substr(at);
                ASSERT_TRUE(std::regex_search(head, k, k34)) << text;
                sum += 1.0 / std::stod(k[1]) + 1.0 / std::stod(k[2]);
            }
            EXPECT_NEAR(1.0 / sum, k_eff, 0.002 * k_eff) << s.stem << ": " << text;
            ++checked;
        }
    }
    EXPECT_GE(checked, 4);
}

// The section and weld checks print N and M with the member's signs, not the load table's: each
// section that prints them says so before its forces.
TEST(Sample_Lists, ChecksWithTheMembersSignsSaySo)
{
    const std::regex heading(R"(^\d+(\.\d+)*\. \S)");
    int checked = 0;
    for (const Sample &s : Sample_Positions()) {
        std::istringstream in(Run_Sample(s).text);
        bool said = false;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, heading)) said = false;
            if (line.find("Vorzeichen am Stab: N > 0 Zug, My > 0 unten Zug (Lasttabelle, EC3-KoS: N > 0 Druck, M > 0 oben Zug)") !=
                std::string::npos)
                said = true;
            if (line.find("plastischer Spannungsnachweis für") != std::string::npos ||
                line.find("Bemessungsgrößen bezogen auf den Schwerpunkt des Profils") != std::string::npos) {
                EXPECT_TRUE(said) << s.stem << ": " << line;
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 4);
}

// The first number after "name = " on a line, or NaN.
double Value_After(const std::string &line, const std::string &name)
{
    const std::size_t at = line.find(name + " = ");
    return at == std::string::npos ? std::nan("") : std::atof(line.c_str() + at + name.size() + 3);
}

// Every figure of the column side is traced to the values it is formed from, each printed where it
// is used: V_c,w,Ed (EN 1993-1-8, 5.3(3)) with M_d, V_c1 and V_c2 on the line below; the joint
// panel's distances e_1, e_3, e_6 with what each is; k_2 and the row coefficients k_3, k_4, k_5
// (Table 6.11) with b_eff, l_eff, m, t and d_c; M_j,Ed with M_d, N_d and z_bu.
TEST(Sample_Lists, ColumnSideFiguresFollowFromTheirPrintedTerms)
{
    int checked = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_01" && s.stem != "TV01_04") continue;
        std::vector<std::string> lines;
        std::istringstream in(Run_Sample(s).text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        double t_wc = 0, d_c = 0, t_fc = 0, t_p = 0;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            const std::string &l = lines[i], &next = lines[i + 1];
            if (l.find("Vc,w,Ed = Md/z - (Vc1-Vc2)/2 = ") != std::string::npos) {
                ASSERT_NE(next.find("mit Md = "), std::string::npos) << s.stem << ": " << next;
                const double V = std::atof(l.c_str() + l.find("/2 = ") + 5), z = Value_After(l, "z");
                const double M = Value_After(next, "Md"), V_c1 = Value_After(next, "Vc"), V_c2 = Value_After(next, "Vc2");
                EXPECT_NEAR(M / z * 1000 - (V_c1 - V_c2) / 2, V, 0.002 * V) << s.stem << ": " << l << " / " << next;
                ++checked;
            }
            if (l.find("Abstände: e1 = ") != std::string::npos) {
                EXPECT_NE(next.find("(Knotenabstände: e1 Stützenachse bis Anschlussebene"), std::string::npos) << s.stem;
                ++checked;
            }
            if (l.find("k2 = 0.7.beff,c,wc.twc / dc = ") != std::string::npos) {
                EXPECT_NEAR(0.7 * Value_After(l, "beff,c,wc") * Value_After(l, "twc") / Value_After(l, ", dc"),
                            Value_After(l, "/ dc"), 0.01) << s.stem << ": " << l;
                ++checked;
            }
            if (l.find(" twc = ") != std::string::npos && l.find(" tfc = ") != std::string::npos) {
                t_wc = Value_After(l, "twc");
                d_c = Value_After(l, "dc");
                t_fc = Value_After(l, "tfc");
                t_p = Value_After(l, "tp");
            }
            if (l.find("Stützenflansch: beff,t,wc = leff = ") != std::string::npos) {
                const std::string &row = lines[i - 1];
                ASSERT_GT(t_wc * d_c * t_fc * t_p, 0) << s.stem << ": no shared values above " << row;
                const double b = Value_After(l, "leff"), m_fc = Value_After(l, "m");
                const std::string plate = l.substr(l.find("Stirnblech:"));
                const double l_ep = Value_After(plate, "leff"), m_ep = Value_After(plate, "m");
                EXPECT_NEAR(0.7 * b * t_wc / d_c, Value_After(row, "k3"), 0.01) << s.stem << ": " << row;
                EXPECT_NEAR(0.9 * b * std::pow(t_fc / m_fc, 3), Value_After(row, "k4"), 0.01 * Value_After(row, "k4")) << row;
                EXPECT_NEAR(0.9 * l_ep * std::pow(t_p / m_ep, 3), Value_After(row, "k5"), 0.01 * Value_After(row, "k5")) << row;
                ++checked;
            }
            if (l.find("Moment bzgl. des Druckpunkts: Mj,Ed = ") != std::string::npos) {
                std::smatch m;
                if (std::regex_search(l, m, std::regex(R"(= (-?[\d.]+) - \((-?[\d.]+)\).([\d.]+) = ([\d.]+) kNm)"))) {
                    EXPECT_NEAR(std::stod(m[1]) - std::stod(m[2]) * std::stod(m[3]), std::stod(m[4]), 0.01) << l;
                    const std::string below = next + lines[std::min(i + 2, lines.size() - 1)];
                    EXPECT_NE(below.find("|Mj,Ed| = " + m[4].str() + " kNm"), std::string::npos) << below;
                }
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 9);
}

// Each check of the beam's end says where it takes its forces and prints each of N, M_y and V_z,
// a zero as 0.00: the section at the cut to the end plate with M'_d, the welds at the connection
// face with M_d; the computed beam's cut in the design forces shows N_d = 0.00 too. A plastic
// total names what governs it.
TEST(Sample_Lists, BeamEndChecksSayWhereTheirForcesAreTaken)
{
    int checked = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_01" && s.stem != "TV01_02") continue;
        const std::string &text = Run_Sample(s).text;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Am Schnitt Träger-Blech \(s. Teilschnittgrößen\): N = -N ?d = (-?[\d.]+) kN, My = -M'd = (-?[\d.]+) kNm, Vz = Vd = ([\d.]+) kN\n.*für .*M ?y = (-?[\d.]+) kNm)")))
            << s.stem;
        EXPECT_EQ(m[2].str(), m[4].str()) << s.stem;
        const std::string section_M = m[2];
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Am Anschnitt der Verbindung: N = -N ?d = (-?[\d.]+) kN, My = -M ?d = (-?[\d.]+) kNm, Vz = Vd = ([\d.]+) kN)")))
            << s.stem;
        const std::string weld_M = m[2];
        EXPECT_NE(weld_M, section_M) << s.stem;
        EXPECT_NE(text.find("My,Ed = " + weld_M + " kNm"), std::string::npos) << s.stem;
        EXPECT_NE(text.find("statt M'd = " + section_M.substr(1) + " kNm: auf der sicheren Seite"), std::string::npos) << s.stem;
        for (std::size_t at = text.find("Gesamt (ggf. aus Laststeigerung)"); at != std::string::npos;
             at = text.find("Gesamt (ggf. aus Laststeigerung)", at + 1)) {
            const std::size_t next = text.find('\n', at);
            EXPECT_NE(text.substr(next + 1, text.find('\n', next + 1) - next).find("maßgebend: "), std::string::npos) << s.stem;
            ++checked;
        }
    }
    for (const Sample &s : Sample_Positions())
        if (s.stem == "TV01_02") {
            EXPECT_NE(Run_Sample(s).text.find("Anschnitt Träger\nNd = 0.00 kN, Md = 95.00 kNm, Vd = 60.00 kN"), std::string::npos);
            EXPECT_TRUE(std::regex_search(Run_Sample(s).text,
                                          std::regex(R"(maßgebend: Laststeigerung aller Schnittgrößen zusammen \(Einzelwerte: U ?My = 0.639, U ?τ,S = )")));
        }
    EXPECT_GE(checked, 2);
}

// The references: "Vorschriften" names the catalogue by the one name the list's head gives it
// (the source its file names), the handbook the head cites for the M-N-V interaction, the
// amendment A1 as an amendment; with the code references asked for, every check of the governing
// case cites its clause, on its line or under its section's heading.
TEST(Sample_Lists, ReferencesNameWhatTheListCites)
{
    int cited = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_01" && s.stem != "TV01_02") continue;
        const std::string &text = Run_Sample(s).text;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Quelle laut Katalogdatei: ([^\n]+))"))) << s.stem;
        const std::string source = m[1];
        const std::size_t codes = text.find("4. Vorschriften\n");
        ASSERT_NE(codes, std::string::npos) << s.stem;
        const std::size_t governing = text.find("5. Lk ", codes);
        ASSERT_NE(governing, std::string::npos) << s.stem;
        const std::string references = text.substr(codes, governing - codes);
        EXPECT_NE(references.find(source), std::string::npos) << s.stem << ": " << source;
        EXPECT_EQ(references.find("Ergänzungsband"), std::string::npos) << s.stem;
        EXPECT_NE(references.find("Vellmar, Peter Tessloff: Design of Joints in Steel and Composite Structures"), std::string::npos)
            << s.stem;
        EXPECT_NE(text.find("(in Vellmar/Tessloff: Design of Joints in Steel and Composite Structures)"), std::string::npos) << s.stem;
        EXPECT_NE(references.find("DIN EN 1993-1-1/A1, Änderung A1"), std::string::npos) << s.stem;
        EXPECT_EQ(text.find("Contructional"), std::string::npos) << s.stem;
        std::istringstream in(text.substr(governing));
        const std::regex heading(R"(^\d+(\.\d+)*\. \S)");
        bool under_clause = false;
        for (std::string line; std::getline(in, line);) {
            if (std::regex_search(line, heading)) under_clause = false;
            if (line.rfind("(DIN EN ", 0) == 0) under_clause = true;
            // The result of the section sums up the checks above it.
            if (line.find(" ok") == std::string::npos || line.rfind("Maximale Ausnutzung", 0) == 0) continue;
            EXPECT_TRUE(under_clause || line.find("(DIN EN ") != std::string::npos) << s.stem << ": " << line;
            ++cited;
        }
    }
    EXPECT_GE(cited, 20);
}

// Sample 3 is a resistance run (six unit cases): no rotation of a unit load is listed; a case that
// gets no stiffness says why although its title names a moment; the final result gives the initial
// stiffness of either sign where unit cases 1 (M+) and 2 (M-) differ, each the value of its case.
TEST(Sample_Lists, ResistanceRunListsWhatItComputes)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_03") continue;
        const std::string &text = Run_Sample(s).text;
        EXPECT_EQ(text.find("Verdrehung"), std::string::npos);
        EXPECT_EQ(text.find("φj,Ed"), std::string::npos);
        std::vector<double> cases;
        const std::regex stiffness(R"(Anfangsrotationssteifigkeit: Sj,ini = \(E.z²\) / Σ\(1/ki\) = ([\d.]+) kNm/rad)");
        for (std::sregex_iterator i(text.begin(), text.end(), stiffness), end; i != end; ++i)
            cases.push_back(std::stod((*i)[1]) / 1000.0);
        ASSERT_GE(cases.size(), 2u);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Anfangssteifigkeit \(M\+\):\s+Sj1,ini\s+= ([\d.]+) MNm/rad)")));
        EXPECT_NEAR(std::stod(m[1]), cases[0], 0.051);
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Anfangssteifigkeit \(M-\):\s+Sj2,ini\s+= ([\d.]+) MNm/rad)")));
        EXPECT_NEAR(std::stod(m[1]), cases[1], 0.051);
        std::size_t at = 0;
        int none = 0;
        while ((at = text.find("nur für biegebeanspruchte Verbindungen ermittelt", at)) != std::string::npos) {
            const std::size_t next = text.find('\n', at);
            EXPECT_EQ(text.compare(next + 1, 37, "(hier steht der Anschluss ganz unter "), 0) << text.substr(at, 200);
            at = next;
            ++none;
        }
        EXPECT_EQ(none, 4);
        // ΣF_tr,Rd* of each case follows from its starred rows printed before it, and the final
        // result names the case whose value it gives.
        const std::regex starred(R"(\(Zug\): ΣFtr,Rd\* = ([\d. +]+) = ([\d.]+) kN)");
        const std::regex sum_line(R"(ΣFtr,Rd\* = ([\d.]+) kN \(Komponentenmethode, Zugreihen dieses Lastfalls\))");
        std::vector<double> sums;
        for (std::sregex_iterator i(text.begin(), text.end(), starred), end; i != end; ++i) {
            std::istringstream parts(std::regex_replace((*i)[1].str(), std::regex(R"(\+)"), " "));
            double total = 0;
            for (double v; parts >> v;) total += v;
            EXPECT_NEAR(total, std::stod((*i)[2]), 0.251) << (*i)[0];
            sums.push_back(std::stod((*i)[2]));
        }
        std::vector<double> stated;
        for (std::sregex_iterator i(text.begin(), text.end(), sum_line), end; i != end; ++i) stated.push_back(std::stod((*i)[1]));
        EXPECT_EQ(sums, stated);
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Zugtragfähigkeit:.*Komponentenmethode ([\d.]+) kN \(Lk (\d)\))")));
        const int named = std::stoi(m[2]);
        ASSERT_GE(named, 3);
        ASSERT_LE(static_cast<std::size_t>(named), stated.size() + 2);
        // Cases 1 to 4 state ΣF_tr,Rd* in order; the named case's is the final one's component value.
        ASSERT_GE(stated.size(), 4u);
        EXPECT_DOUBLE_EQ(std::stod(m[1]), stated[static_cast<std::size_t>(named) - 1]);
        // Each unit case ends with the resistance it determines, the component method's value under
        // the component symbol and pointing to the final result's name for the accepted resistance,
        // never with the unit load's max U (1 kN against thousands stays at 0.00x).
        EXPECT_EQ(text.find("max U = 0.000"), std::string::npos);
        // Nor does the section of the unit cases' result: it says what they are for.
        EXPECT_EQ(text.find("max U ="), std::string::npos);
        EXPECT_NE(text.find("Die Einheitslastfälle dienen nur der Ermittlung der Tragfähigkeiten"), std::string::npos);
        const std::regex result(R"(Ergebnis Lk (\d): (\S+) = ([\d.]+) kNm? \(Komponentenmethode; im Endergebnis neben ([^)]+)\))");
        const char *const symbols[] = {"Mj,Rd", "Mj,Rd", "ΣFtr,Rd*", "ΣFtr,Rd*", "Nj,c,Rd", "Nj,c,Rd"};
        const char *const final_symbols[] = {"Mj1,Rd", "Mj2,Rd", "Njt,Rd", "Njt,Rd", "Njc,Rd", "Njc,Rd"};
        std::vector<double> results;
        for (std::sregex_iterator i(text.begin(), text.end(), result), end; i != end; ++i) {
            ASSERT_LT(results.size(), 6u) << (*i)[0];
            EXPECT_EQ(std::stoi((*i)[1]), static_cast<int>(results.size()) + 1) << (*i)[0];
            EXPECT_EQ((*i)[2].str(), symbols[results.size()]) << (*i)[0];
            // The text layer may part a name from its index ("N jt,Rd").
            EXPECT_EQ(std::regex_replace((*i)[4].str(), std::regex(" "), ""), final_symbols[results.size()]) << (*i)[0];
            results.push_back(std::stod((*i)[3]));
        }
        ASSERT_EQ(results.size(), 6u);
        EXPECT_DOUBLE_EQ(results[2], stated[2]);
        EXPECT_DOUBLE_EQ(results[3], stated[3]);
        EXPECT_DOUBLE_EQ(std::stod(m[1]), results[static_cast<std::size_t>(named) - 1]);
        const std::pair<const char *, int> finals[] = {{"Mj1,Rd", 1}, {"Mj2,Rd", 2}, {"Njc,Rd", 5}};
        for (const auto &[symbol, k] : finals) {
            ASSERT_TRUE(std::regex_search(text, m, std::regex(std::string(symbol) + R"(\s+= [\d.]+ kNm?,\s+Komponentenmethode ([\d.]+) kNm? \(Lk (\d)\))")))
                << symbol;
            EXPECT_EQ(std::stoi(m[2]), k) << symbol;
            EXPECT_DOUBLE_EQ(std::stod(m[1]), results[static_cast<std::size_t>(k) - 1]) << symbol;
        }
    }
}

// Sample 3's unit cases list no utilisation (they carry a unit load): each says so under its
// proofs and ends with the resistance it gives, under the component method's symbol, a name apart
// from the accepted resistance of the final result; each case's ΣF_tr,Rd* and N_j,c,Rd says it is the component sum of its
// case's rows or flanges; V_ep,Rd shows the plate's and the welds' resistance it is the smaller of; S_j,ini
// follows from E z² / Σ(1/k_i) as printed (E = 210000 N/mm²); M+ and M- are defined.
TEST(Sample_Lists, UnitCasesGiveTheirResistancesTraceably)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_03") continue;
        const std::string &text = Run_Sample(s).text;
        // The headings of the body, after those of the contents (their numbers follow the sections
        // the print control puts before them).
        const std::size_t first = text.rfind(". Lk 1: "), summary = text.rfind(". Ergebnis der Einheitslastfälle");
        ASSERT_NE(first, std::string::npos);
        ASSERT_NE(summary, std::string::npos);
        const std::string cases = text.substr(first, summary - first);
        EXPECT_EQ(cases.find(" ok"), std::string::npos);
        EXPECT_EQ(cases.find("Uc/t"), std::string::npos);
        std::size_t said = 0;
        for (std::size_t at = cases.find("Mit der Einheitslast gerechnet; ihre Ausnutzungen werden nicht angegeben.");
             at != std::string::npos; at = cases.find("Mit der Einheitslast gerechnet", at + 1))
            ++said;
        EXPECT_EQ(said, 6u);
        const std::regex component(R"((^|\n)(ΣFtr,Rd\*|Nj,c,Rd = ΣFc,Rd\*) = [\d.]+ kN( \(Komponentenmethode, (Zugreihen|Flansche) dieses Lastfalls\))?)");
        int sums = 0;
        for (std::sregex_iterator i(cases.begin(), cases.end(), component), end; i != end; ++i, ++sums)
            EXPECT_TRUE((*i)[3].matched) << (*i)[0];
        EXPECT_GE(sums, 8);
        const std::regex result(R"(Ergebnis Lk \d: \S+ = [\d.]+ kNm? \(Komponentenmethode; im Endergebnis neben [^)]+\))");
        EXPECT_EQ(std::distance(std::sregex_iterator(cases.begin(), cases.end(), result), std::sregex_iterator()), 6);
        std::smatch m;
        // V_ep,Rd with the rule it is formed by on its line, the terms of V_p,Rd and F_w,Rd on lines of
        // their own below it.
        const std::string flowing = Flowing_Text(cases);
        const std::regex v_ep(R"(Vep,Rd = min\(Vp,Rd, Fw,Rd\) = ([\d.]+) kN mit Vp,Rd = τRd.t.dw = (\d+\.\d+).(\d+\.\d+).(\d+\.\d+) = ([\d.]+) kN, Fw,Rd = 2.a.dw.\S+ = 2.(\d+\.\d+). ?(\d+\.\d+). ?(\d+\.\d+)/31/2 = ([\d.]+) kN)");
        EXPECT_EQ(cases.find("= min(Vp,Rd, Fw,Rd):"), std::string::npos);
        ASSERT_TRUE(std::regex_search(flowing, m, v_ep));
        const auto v = [&](int k) { return std::stod(m[k]); };
        // Each figure again from its printed terms, within its last digit.
        EXPECT_NEAR(v(2) * v(3) * v(4) / 1000, v(5), 0.005);
        EXPECT_NEAR(2 * v(6) * v(7) * v(8) / std::sqrt(3.0) / 1000, v(9), 0.005);
        EXPECT_NEAR(std::min(v(5), v(9)), v(1), 0.005);
        const std::regex stiffness(R"(Sj,ini = \(E.z²\) / Σ\(1/ki\) = ([\d.]+) kNm/rad, z = zeq = ([\d.]+) mm, Σ\(1/ki\) = ([\d.]+) mm)");
        int stiff = 0;
        for (std::sregex_iterator i(cases.begin(), cases.end(), stiffness), end; i != end; ++i, ++stiff) {
            const double z = std::stod((*i)[2]), sum = std::stod((*i)[3]);
            EXPECT_NEAR(210000.0 * z * z / sum * 1e-6, std::stod((*i)[1]), 0.001 * std::stod((*i)[1])) << (*i)[0];
        }
        EXPECT_EQ(stiff, 2);
        EXPECT_NE(text.find("M+: Biegemoment mit Zug oben (Lk 1), M-: Biegemoment mit Zug unten (Lk 2)."), std::string::npos);
    }
}

// Sample 4's bolts (the M22 HV set, d_m = (s + e)/2 = (36 + 39.55)/2 = 37.775 mm) punch through the 20 mm end
// plate of S355 (f_u = 490) and the 24 mm flange of the S235 column (f_u = 360): the flange has the
// smaller t·f_u (8640 < 9800 N/mm), and the list says so under the column flange's own symbol t_fc
// (t_p is the end plate throughout the list). The line names d_m with the digits that give its B_p,Rd
// (37.8 would give 492.46 kN), so that it can be formed again.
// B_p,Rd = 0.6·π·37.775·24·360 / 1.25 = 492.16 kN.
TEST(Sample_Lists, PunchedPlateIsNamedWithItsThicknessAndStrength)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        const std::string &text = Run_Sample(s).text;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Durchstanzen mit dem kleineren t.fu: Stützenflansch tfc = ([\d.]+) mm, fu = ([\d.]+) N/mm² \(Stirnblech: ([\d.]+) mm, ([\d.]+) N/mm²\))")));
        EXPECT_DOUBLE_EQ(std::stod(m[1]), 24.0);
        EXPECT_DOUBLE_EQ(std::stod(m[2]), 360.0);
        EXPECT_DOUBLE_EQ(std::stod(m[3]), 20.0);
        EXPECT_DOUBLE_EQ(std::stod(m[4]), 490.0);
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Bp,Rd = \(0.6.π.dm.tfc.fu\) / γM2 = ([\d.]+) kN, dm = ([\d.]+) mm, tfc = 24.0 mm)")));
        EXPECT_NEAR(std::stod(m[1]), 0.6 * M_PI * 37.775 * 24.0 * 360.0 / 1.25 / 1000.0, 0.006);
        EXPECT_NEAR(std::stod(m[1]), 492.16, 0.005);
        EXPECT_EQ(m[2].str(), "37.775");
        EXPECT_NEAR(std::round(0.6 * M_PI * std::stod(m[2]) * 24.0 * 360.0 / 1.25 / 10.0) / 100.0, std::stod(m[1]), 1e-9);
        EXPECT_EQ(text.find("Stützenflansch tp"), std::string::npos);
    }
}

// Sample 4 gives the column no forces of its own (a typed position has no field for them): each check
// that takes them as zero says so at its line, the lower column cut of the joint's equilibrium and
// V_c1 in the web panel's shear; the longitudinal stress sigma_com,Ed behind k_wc of the column web
// takes the upper cut that the equilibrium derives instead, and says so.
TEST(Sample_Lists, ChecksThatTakeTheColumnForcesAsZeroSaySo)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        std::string text = Run_Sample(s).text;
        text = std::regex_replace(text, std::regex(R"(\s+)"), " ");
        const std::string note = "Stützenschnittgrößen in der Position nicht angegeben: zu 0 angenommen";
        EXPECT_NE(text.find("Mc = 0.00 kNm (Anschnitt Stütze unten) Nc, Vc, Mc: " + note), std::string::npos);
        EXPECT_NE(text.find("Nc2, Mc2 aus dem Gleichgewicht am Knoten (s. Bemessungsgrößen; Stützenschnittgrößen in der "
                            "Position nicht angegeben): Normalkraft als Druck angesetzt"),
                  std::string::npos);
        // z with the digits that give V_c,w,Ed = M_d/z from the figures printed (344.3 mm to a tenth).
        std::smatch m;
        EXPECT_TRUE(std::regex_search(text, m, std::regex("z = (344\\.\\d+) mm mit Md = 245.00 kNm, Vc1 = Vc = 0.00 kN, Vc2 = "
                                                          "0.00 kN \\(Stütze unten, oben; s. Bemessungsgrößen\\) Vc1 = 0: " +
                                                          note)));
        if (!m.empty()) {
            EXPECT_NEAR(std::stod(m[1]), 344.3, 0.05);
        }
    }
}

// sigma_com,Ed of k_wc (EN 1993-1-8 6.2.6.2(2)) is the largest compressive stress at the column web's
// root. The positions give the column no forces; the joint's equilibrium puts the beam's into the
// upper cut, and since the column may as well carry them from below, their normal force counts as
// compression: sigma = |N_c2|/A_c + |M_c2| (h_c/2 - t_fc - r_c) / I_y,c.
//   sample 1, HEB 300 (A 149.1 cm2, I_y 25170 cm4, z 150 - 19 - 27 = 104): N_c2 = -95 kN, M_c2 =
//   -96.36 kNm: 6.37 + 39.81 = 46.19 N/mm2
//   sample 4, HEB 400 (A 197.8 cm2, I_y 57680 cm4, z 200 - 24 - 27 = 149): N_c2 = -130 kN, M_c2 =
//   -271 kNm: 6.57 + 70.00 = 76.58 N/mm2
// Both lie below 0.7 f_y = 164.5 N/mm2 (S235): k_wc = 1, F_c,wc,Rd and M_j,Rd stay as they were.
TEST(Sample_Lists, ColumnWebStressTakesTheColumnCutTheEquilibriumDerives)
{
    struct Hand {
        const char *stem;
        double N, M, A, I, z;
    };
    const Hand hands[] = {{"TV01_01", 95e3, 96.36e6, 14910.0, 25170e4, 104.0},
                          {"TV01_04", 130e3, 271e6, 19780.0, 57680e4, 149.0}};
    int seen = 0;
    for (const Sample &s : Sample_Positions()) {
        for (const Hand &h : hands) {
            if (s.stem != h.stem) continue;
            ++seen;
            SCOPED_TRACE(h.stem);
            const std::string text = std::regex_replace(Run_Sample(s).text, std::regex(R"(\s+)"), " ");
            const double sigma = h.N / h.A + h.M * h.z / h.I;
            std::smatch m;
            ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Längsdruckspannung im Stützensteg σcom,Ed = \|Nc2\|/Ac \+ \|Mc2\|/Ww,c = ([\d.]+) N/mm²)")));
            EXPECT_NEAR(std::stod(m[1]), sigma, 0.05);
            // k_w = 1 where sigma_com,Ed is at most 0.7 f_y,wc.
            ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(kw = 1.0 für σcom,Ed = ([\d.]+) N/mm² < 0.7.fy,w = 164.5 N/mm²)")));
            EXPECT_NEAR(std::stod(m[1]), sigma, 0.05);
            EXPECT_EQ(text.find("σcom,Ed = 0"), std::string::npos);
        }
    }
    EXPECT_EQ(seen, 2);
    EXPECT_NEAR(95e3 / 14910.0 + 96.36e6 * 104.0 / 25170e4, 46.19, 0.01);
    EXPECT_NEAR(130e3 / 19780.0 + 271e6 * 149.0 / 57680e4, 76.58, 0.01);
}

// Bearing of sample 1's first row (EN 1993-1-8 Table 3.4): its bolts bear on the end plate towards
// the upper edge (V > 0), e_1 = 55 mm away, with the beam flange in between: alpha_b = min(e_1/(3 d_0)
// = 55/66, f_ub/f_u, 1) = 0.833, k_1 = min(2.8 e_2/d_0 - 1.7 = 2.8 * 27.5/22 - 1.7, 2.5) = 1.8:
// F_b,Rd = 1.8 * 0.833 * 360 * 20 * 20 / 1.25 = 172.80 kN a bolt, 345.60 kN the row (without e_1,
// alpha_b = 1, it was 207.36 kN).
TEST(Sample_Lists, EndRowBearsWithItsDistanceToThePlateEnd)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_01") continue;
        const std::string text = std::regex_replace(Run_Sample(s).text, std::regex(R"(\s+)"), " ");
        const double F = 1.8 * (55.0 / 66.0) * 360.0 * 20.0 * 20.0 / 1.25 / 1000.0;
        EXPECT_NEAR(F, 172.80, 0.005);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Reihe 1 Stirnblech \(für Vb > 0\): e1 = 55.0 mm \(bis zum Blechrand in Kraftrichtung\), e ?2 = 27.5 mm, p2 = 105.0 mm Lochleibungstragfähigkeit Fb,Rd = \(k1.αb.fu.d.t\) / γM2 = ([\d.]+) kN, k1 = 1.80, αb = 0.83)")));
        EXPECT_NEAR(std::stod(m[1]), F, 0.005);
        EXPECT_NE(text.find("Fb,Rd,1 = 345.60 kN (Stirnblech maßgebend)"), std::string::npos);
        EXPECT_EQ(text.find("kein Überstand"), std::string::npos);
    }
}

// Sample 4's column (HEB 400, S235) has stiffeners at the beam flanges, each of two plates welded to
// the flange on both faces over b_1 = b_R - r_R = 127.25 - 40.5 = 86.75 mm (a = 8 mm). A T-stub of
// the column flange checks those welds where a stiffener lies beside it, with their own length
// l_w = 2 b_1 = 173.5 mm a stiffener and the directional method (EN 1993-1-8 4.5.3.2):
// F_T,w,Rd = sqrt2 f_1w,d a l_w = sqrt2 * 360/(0.8 * 1.25) * 8 * 173.5 = 706.65 kN; the group of rows
// 2 to 4 between both stiffeners 2 * 706.65 = 1413.31 kN. Row 3, away from both, checks none.
TEST(Sample_Lists, ColumnFlangeChecksTheStiffenerWeldsBesideIt)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        const std::string text = Flowing_Text(Run_Sample(s).text);
        const double F_w = std::sqrt(2.0) * 360.0 / (0.8 * 1.25) * 8.0 * 2.0 * 86.75 / 1000.0;
        EXPECT_NEAR(F_w, 706.65, 0.01);
        const std::regex weld(R"(Schweißnähte der Steifen am Stützenflansch: a = 8.0 mm, l ?(\S+) = (\d).b ?1 = ([\d.]+) mm Zugtragfähigkeit der Schweißnähte: F ?T,w,Rd = 2 ?1/2.f ?1w,d.a.l ?w = ([\d.]+) kN)");
        int ones = 0, twos = 0;
        for (auto i = std::sregex_iterator(text.begin(), text.end(), weld); i != std::sregex_iterator(); ++i) {
            const int stiffeners = std::stoi((*i)[2]) / 2;
            EXPECT_EQ((*i)[1], "w");
            EXPECT_NEAR(std::stod((*i)[3]), stiffeners * 173.5, 0.05);
            EXPECT_NEAR(std::stod((*i)[4]), stiffeners * F_w, 0.01);
            (stiffeners == 1 ? ones : twos) += 1;
        }
        EXPECT_EQ(ones, 5);   // rows 1, 2 and 4, the groups of rows 2-3 and 3-4
        EXPECT_EQ(twos, 1);   // the group of rows 2 to 4
        EXPECT_EQ(text.find("Schweißnähte der Steifen am Stützenflansch: a = 8.0 mm, l eff"), std::string::npos);
    }
}

// Sample 4's stiffeners fail in load case 5. Their design force is the beam flange's force over the
// inner lever arm (EN 1993-1-8 6.2.7): with N_d = 0, F_c,Ed = F_t,Ed = M_d / z_eq = 245 kNm / 344.3
// mm = 711.6 kN, z_eq as the rotational stiffness takes it. The list gives the force with its terms
// and where they stand, and names the model of the check: three-sided rib connection, directional
// weld method.
TEST(Sample_Lists, StiffenerForceIsTracedToItsSource)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        const std::string text = Flowing_Text(Run_Sample(s).text);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Sj,ini = [^,]+, z = zeq = ([\d.]+) mm)")));
        const double z_eq = std::stod(m[1]);
        EXPECT_NEAR(z_eq, 344.3, 1e-9);
        for (const char *flange : {R"(Fc,Ed = NR,c = \(Nd.z ?t \+ Md\) / z)", R"(Ft,Ed = NR,t = \(-Nd.zbu \+ Md\) / z)"}) {
            SCOPED_TRACE(flange);
            ASSERT_TRUE(std::regex_search(text, m, std::regex(std::string(flange) +
                                                               R"( = ([\d.]+) kN mit Nd = 0.00 kN, Md = 245.00 kNm \(Anschnitt Träger, s. Bemessungsgrößen\) z = zeq = 344.3 mm \(innerer Hebelarm, s. Rotationssteifigkeit\), (z ?t = z - z ?bu = [\d.]+ mm, )?z ?bu = [\d.]+ mm Die Schweißnähte werden mit dem richtungsbezogenen Verfahren nachgewiesen. Kräfte je Rippe F = [^\n]*? dreiseitiger Rippenanschluss: b1 = bR - rR)")));
            EXPECT_NEAR(std::stod(m[1]), 245e3 / z_eq, 0.15);
        }
        EXPECT_NEAR(245e3 / 344.3, 711.6, 0.05);
    }
}

// Every section printed has content: no heading of the outline is followed by another of its own
// level or above (an empty weld section of a unit case, say) or ends the list.
TEST(Sample_Lists, NoSectionIsPrintedEmpty)
{
    const std::regex heading(R"(^(\d+(\.\d+)*)\. \S)");
    const std::regex contents_line(R"(\s\d+\s*$)");
    for (const Sample &s : Sample_Positions()) {
        std::istringstream in(Run_Sample(s).text);
        std::string open;   // the number of the heading that waits for its content
        for (std::string line; std::getline(in, line);) {
            if (line.find_first_not_of(" \f") == std::string::npos || line.rfind("POS. ", 0) == 0 ||
                line.find("Seite ") != std::string::npos)
                continue;
            std::smatch m;
            const bool is_heading = std::regex_search(line, m, heading) && !std::regex_search(line, contents_line);
            if (is_heading && !open.empty()) {
                const std::string number = m[1];
                // A subsection (1.3 below 1.) is content of its parent; a sibling or a parent is not.
                EXPECT_TRUE(number.size() > open.size() && number.compare(0, open.size() + 1, open + ".") == 0)
                    << s.stem << ": section " << open << " is empty, next: " << line;
            }
            open = is_heading ? m[1].str() : "";
        }
        EXPECT_TRUE(open.empty()) << s.stem << ": the list ends with the heading " << open;
    }
}


// What the samples file as an engineer files a calculation: every sample the partial factors and
// the code list, and every proof line its clause (samples 1, 2 and 4: the unit cases of sample 3
// print no proof lines).
TEST(Sample_Lists, EverySamplePrintsItsFactorsCodesAndClauses)
{
    for (const Sample &s : Sample_Positions()) {
        const std::string &text = Run_Sample(s).text;
        for (const char *shown : {"Materialsicherheitsbeiwerte", "Beanspruchbarkeit von Querschnitten γM0 = ",
                                  "\nVorschriften\n", "DIN EN 1993-1-8, Eurocode 3: Bemessung und Konstruktion von Stahlbauten"})
            EXPECT_NE(std::regex_replace(text, std::regex(R"(\n\d+(\.\d+)*\. )"), "\n").find(shown), std::string::npos)
                << s.stem << ": " << shown;
        if (s.stem != "TV01_03") {
            EXPECT_NE(text.find("< 1 ok (DIN EN 1993-1-8, 6.2.7"), std::string::npos) << s.stem;
        }
    }
}

// A title says what the sample computes: the kind of joint the list names (a beam at a column or a
// beam splice; the program computes no frame corner), the beam and the column by their profiles.
TEST(Sample_Lists, TitlesSayWhatTheSamplesCompute)
{
    const std::regex title(R"(POS\. \d+: (.*?)\s{2,}Seite)"), beam(R"(Trägerprofil (IPE|HEAA|HEA|HEB|HEM)(\d+))"),
        column(R"(Stütze: Profil HE(\d+)(A|AA|B|M))");
    for (const Sample &s : Sample_Positions()) {
        const std::string &text = Run_Sample(s).text;
        std::smatch t, b, c;
        ASSERT_TRUE(std::regex_search(text, t, title)) << s.stem;
        const std::string name = t[1];
        EXPECT_EQ(name.find("Rahmenecke"), std::string::npos) << s.stem << ": " << name;
        // The title file's title whole, as the position's title takes it: at most 50 characters
        // (cp850, one byte each).
        std::istringstream file(Read_File(PROJECT_DATA_DIR "/sample/" + s.stem + ".TXT"));
        std::string line;
        for (int i = 0; i < 3; ++i) std::getline(file, line);
        EXPECT_LE(line.size(), 50u) << s.stem << ": " << line;
        ASSERT_TRUE(std::regex_search(text, b, beam)) << s.stem;
        EXPECT_NE(name.find(b[1].str() + " " + b[2].str()), std::string::npos) << s.stem << ": " << name;
        if (text.find("Träger-Stützenverbindung") != std::string::npos) {
            ASSERT_TRUE(std::regex_search(text, c, column)) << s.stem;
            EXPECT_NE(name.find("Stütze HE" + c[2].str() + " " + c[1].str()), std::string::npos) << s.stem << ": " << name;
            EXPECT_EQ(name.find("stoß"), std::string::npos) << s.stem << ": " << name;
        } else {
            EXPECT_NE(text.find("Trägerstoß, Stahlgüte"), std::string::npos) << s.stem;
            EXPECT_NE(name.find("Trägerstoß"), std::string::npos) << s.stem << ": " << name;
        }
    }
}

// One symbol, one figure: a case's sum of its bolt rows' tension resistances is named ΣF_tr,Rd*, and
// only the joint's tension resistance of the final result carries its name N_jt,Rd (sample 3, a
// resistance run whose unit cases give 2300.2, 1833.0 and 2267.1 kN as their sums).
TEST(Sample_Lists, OneTensionSymbolNamesOneFigure)
{
    for (const Sample &s : Sample_Positions()) {
        const std::string &text = Run_Sample(s).text;
        EXPECT_EQ(text.find("Nj,t,Rd"), std::string::npos) << s.stem;
        std::set<std::string> figures;
        const std::regex named(R"(N ?jt,Rd\s*= ([\d.]+) kN)");
        for (std::sregex_iterator i(text.begin(), text.end(), named), end; i != end; ++i) figures.insert((*i)[1]);
        EXPECT_LE(figures.size(), 1u) << s.stem;
        if (s.stem == "TV01_03") {
            EXPECT_EQ(figures.size(), 1u);
            std::set<std::string> sums;
            const std::regex sum(R"(ΣFtr,Rd\* = ([\d.]+) kN \(Komponentenmethode, Zugreihen dieses Lastfalls\))");
            for (std::sregex_iterator i(text.begin(), text.end(), sum), end; i != end; ++i) sums.insert((*i)[1]);
            EXPECT_EQ(sums, (std::set<std::string>{"2300.2", "1833.0", "2267.1"}));
        }
    }
}

} // namespace

// One symbol, one figure: z_bo is the beam's centroid to its upper flange's centre wherever it is
// printed (sample 4, IPE 400: z_b = 400 - 13.5 = 386.5 mm, z_bo = z_b/2 = 193.25 mm). The stiffener
// check forms its compression force over z_eq instead, with the lever of N_d to the tension point,
// its own symbol z_t = z_eq - z_bu = 344.3 - 193.25 = 151.05 mm, defined where it is used.
TEST(Sample_Lists, OneLeverSymbolNamesOneFigure)
{
    int seen = 0;
    for (const Sample &s : Sample_Positions()) {
        const std::string text = Flowing_Text(Run_Sample(s).text);
        std::set<std::string> figures;
        const std::regex z_bo(R"(z ?bo = ([\d.]+) mm)");
        for (std::sregex_iterator i(text.begin(), text.end(), z_bo), end; i != end; ++i) figures.insert((*i)[1]);
        EXPECT_LE(figures.size(), 1u) << s.stem;
        if (s.stem != "TV01_04") continue;
        ++seen;
        EXPECT_EQ(figures, (std::set<std::string>{"193.2"}));
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Fc,Ed = NR,c = \(Nd.z ?t \+ Md\) / z = [\d.]+ kN mit Nd = 0.00 kN, Md = 245.00 kNm \(Anschnitt Träger, s. Bemessungsgrößen\) z = zeq = ([\d.]+) mm \(innerer Hebelarm, s. Rotationssteifigkeit\), z ?t = z - z ?bu = ([\d.]+) mm, z ?bu = ([\d.]+) mm)")));
        const double z = std::stod(m[1]), z_t = std::stod(m[2]), z_bu = std::stod(m[3]);
        EXPECT_NEAR(z_bu, (400.0 - 13.5) / 2.0, 0.051);
        EXPECT_NEAR(z_t, 344.3 - (400.0 - 13.5) / 2.0, 0.051);
        EXPECT_NEAR(z_t + z_bu, z, 0.11);
    }
    EXPECT_EQ(seen, 1);
}

// A case's sum of its rows' tension resistances is named as a sum, ΣF_tr,Rd*, also where its terms
// are listed, and what the star means is said once, below the line that first uses it: the rows
// alone and in groups (EN 1993-1-8 6.2.7.2(6), (8)) without the reduction by the compression side
// (6.2.7.2(7)). Sample 3's sums by hand: 750.1 + 533.5 + 508.3 + 508.3 = 2300.2 kN (unit case 1),
// 434.1 + 508.3 + 462.9 + 427.7 = 1833.0 kN (case 2), the same + 434.1 = 2267.1 kN (cases 3, 4).
// The flanges' star of ΣF_c,Rd* is said in the same way.
TEST(Sample_Lists, StarredSumsAreNamedAsSumsAndTheirStarSaid)
{
    // Each star's symbol and the note that says it (the list's reader may part a symbol from its
    // subscript by a blank).
    struct Star {
        const char *symbol, *note;
    };
    const Star stars[] = {
        {"Ftr,Rd*", R"(F ?tr,Rd\*: Tragfähigkeit der Reihe bei reinem Zug \(EC 3-1-8, 6.2.7.2\(6\), \(8\); ohne Abminderung durch die Druckseite, \(7\)\))"},
        {"Fc,Rd*", R"(F ?c,Rd\*: Drucktragfähigkeit eines Flanschs, kleinster Wert aus Gk 1, 2, 7, 15, 20; ΣF ?c,Rd\*: beide Flansche, reiner Druck)"}};
    int sums = 0;
    for (const Sample &s : Sample_Positions()) {
        const std::string text = Flowing_Text(Run_Sample(s).text);
        EXPECT_FALSE(std::regex_search(text, std::regex(R"((^|[^Σ])F ?tr,Rd\* =)"))) << s.stem;
        for (const Star &star : stars) {
            const std::size_t first_use = text.find(std::string(star.symbol) + " =");
            if (first_use == std::string::npos) continue;
            std::smatch m;
            const std::regex note(star.note);
            ASSERT_TRUE(std::regex_search(text, m, note)) << s.stem << ": " << star.symbol;
            const std::size_t said = static_cast<std::size_t>(m.position());
            EXPECT_FALSE(std::regex_search(m.suffix().str(), note)) << s.stem << ": " << star.symbol << " said twice";
            EXPECT_LT(first_use, said) << s.stem;
            // Right below the line of its first use: no other use of the symbol between them.
            EXPECT_EQ(text.substr(first_use + 1, said - first_use - 1).find(star.symbol), std::string::npos) << s.stem;
        }
        if (s.stem != "TV01_03") continue;
        for (const char *sum : {"Tragfähigkeit je Schraubenreihe (Zug): ΣFtr,Rd* = 750.1 + 533.5 + 508.3 + 508.3 = 2300.2 kN",
                                "Tragfähigkeit je Schraubenreihe (Zug): ΣFtr,Rd* = 434.1 + 508.3 + 462.9 + 427.7 = 1833.0 kN",
                                "Tragfähigkeit je Schraubenreihe (Zug): ΣFtr,Rd* = 434.1 + 508.3 + 462.9 + 427.7 + 434.1 = 2267.1 kN"}) {
            EXPECT_NE(text.find(sum), std::string::npos) << sum;
            ++sums;
        }
    }
    EXPECT_EQ(sums, 3);
    EXPECT_NEAR(750.1 + 533.5 + 508.3 + 508.3, 2300.2, 1e-9);
    EXPECT_NEAR(434.1 + 508.3 + 462.9 + 427.7, 1833.0, 1e-9);
    EXPECT_NEAR(434.1 + 508.3 + 462.9 + 427.7 + 434.1, 2267.1, 1e-9);
}

// Sample 4's stiffener check names its model's clauses (EN 1993-1-5 9.4(1) for the rib's section at
// its loaded end with the corner snipe) and says where the flange force's share beside the ribs
// goes: F_c,Ed - 2 F = 711.57 * (2 r + t_w)/b_f = 711.57 * (54 + 13.5)/300 = 160.10 kN into the column
// web, whose transverse compression (component 2, F_c,w,Rd = 772.9 kN with the stiffeners) and tension
// (component 3) the joint's resistance takes; 772.9 kN >= 711.57 kN, the whole flange force. The
// references name EN 1993-1-5, which the check cites.
TEST(Sample_Lists, StiffenerCheckCitesItsModelAndCarriesTheWebShare)
{
    int seen = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        ++seen;
        const std::string text = Flowing_Text(Run_Sample(s).text);
        EXPECT_NE(text.find("Nachweis der Stegsteifen (Steifen als Rippen: DIN EN 1993-1-8, 6.2.7 (Flanschkräfte); "
                            "DIN EN 1993-1-5, 9.4(1) (Querschnitt am belasteten Ende mit Eckausschnitt); DIN EN 1993-1-1, "
                            "6.2.1(5), 6.2.3 bis 6.2.6, c/t: Tabelle 5.2; Schweißnähte: DIN EN 1993-1-8, 4.5.3) Drucksteife (unten)"),
                  std::string::npos);
        const double share = 711.57 * (2 * 27.0 + 13.5) / 300.0;
        EXPECT_NEAR(share, 160.10, 0.005);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Steglastanteil Fc,Ed - 2.F = ([\d.]+) kN: vom Stützensteg getragen, in der Anschlusstragfähigkeit mit Gk 2 nachgewiesen \(F ?c,w,Rd für die ganze Flanschkraft, EC 3-1-8, 6.2.6.2\))")));
        EXPECT_NEAR(std::stod(m[1]), share, 0.006);
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Steglastanteil Ft,Ed - 2.F = ([\d.]+) kN: vom Stützensteg getragen, in der Anschlusstragfähigkeit mit Gk 3 nachgewiesen \(F ?t,wc,Rd, EC 3-1-8, 6.2.6.3\))")));
        EXPECT_NEAR(std::stod(m[1]), share, 0.006);
        // Component 2 of both flanges carries the whole flange force the stiffener check takes.
        int resistances = 0;
        const std::regex maximum(R"(Maximale Tragfähigkeit: F ?c,w,Rd = ([\d.]+) kN)");
        for (std::sregex_iterator i(text.begin(), text.end(), maximum), end; i != end; ++i, ++resistances)
            EXPECT_GE(std::stod((*i)[1]), 711.57);
        EXPECT_EQ(resistances, 2);
        // The references name the code the check cites.
        const std::size_t codes = text.find("4. Vorschriften DIN EN 1990"), governing = text.find("5. Lk ", codes);
        ASSERT_NE(codes, std::string::npos);
        ASSERT_NE(governing, std::string::npos);
        EXPECT_NE(text.substr(codes, governing - codes).find("DIN EN 1993-1-5, Eurocode 3"), std::string::npos);
    }
    EXPECT_EQ(seen, 1);
}

// Each heading stands above what it heads: the input protocol's heading above the position's
// summary (catalogue row, materials, loads) that opens it, below the list's title; and the blocks
// of basic components 2 and 7, computed for each beam flange, are each named by their flange.
TEST(Sample_Lists, HeadingsStandAboveWhatTheyHead)
{
    int summaries = 0, blocks = 0;
    for (const Sample &s : Sample_Positions()) {
        const std::string &text = Run_Sample(s).text;
        const std::size_t title = text.find("Momententragfähiger IM-Anschluss");
        const std::size_t heading = text.find("\n1. Eingabeprotokoll\n");
        ASSERT_NE(title, std::string::npos) << s.stem;
        ASSERT_NE(heading, std::string::npos) << s.stem;
        EXPECT_LT(title, heading) << s.stem;
        for (const char *summary : {"Die Abmessungen des Trägers", "Festigkeitsklasse der Schrauben"}) {
            const std::size_t at = text.find(summary);
            ASSERT_NE(at, std::string::npos) << s.stem << ": " << summary;
            EXPECT_LT(heading, at) << s.stem << ": " << summary;
        }
        EXPECT_EQ(text.find("\n1. Eingabeprotokoll\n", heading + 1), std::string::npos) << s.stem;
        ++summaries;
        struct Component {
            const char *title, *content;
        };
        for (const Component &c : {Component{"Gk 2: Stützensteg mit Querdruckbeanspruchung", "wirksame Breite des Stützenstegs"},
                                   Component{"Gk 7: Trägerflansch und -steg mit Druckbeanspruchung", "Beanspruchung durch Biegung"}}) {
            const std::string section = Section_Text(text, c.title);
            if (section.empty()) continue;
            const std::size_t lower = section.find("Tragfähigkeit des unteren Trägerflanschs:");
            const std::size_t upper = section.find("Tragfähigkeit des oberen Trägerflanschs:");
            ASSERT_NE(lower, std::string::npos) << s.stem << ": " << c.title;
            ASSERT_NE(upper, std::string::npos) << s.stem << ": " << c.title;
            EXPECT_LT(lower, upper) << s.stem;
            const std::size_t first = section.find(c.content), second = section.find(c.content, first + 1);
            EXPECT_LT(lower, first) << s.stem << ": " << c.title;
            EXPECT_LT(first, upper) << s.stem << ": " << c.title;
            EXPECT_LT(upper, second) << s.stem << ": " << c.title;
            const std::size_t after_upper = upper + std::string("Tragfähigkeit des oberen Trägerflanschs:").size();
            EXPECT_EQ(section.find("Trägerflanschs:", after_upper), std::string::npos) << s.stem;
            ++blocks;
        }
    }
    EXPECT_EQ(summaries, static_cast<int>(Sample_Positions().size()));
    EXPECT_GE(blocks, 4);
}

namespace {

// The text lines of a list (cp850 bytes) as UTF-8, the paragraph headers of the list format left
// out.
std::vector<std::string> List_Text_Lines(const std::string &list)
{
    std::vector<std::string> lines;
    std::istringstream in(Convert_CP850_To_UTF8(Read_File(list)));
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == ' ') lines.push_back(line);
    return lines;
}

// A heading of the list: numbered ("╬@5.3.1. "), or the underlined line of a basic component in the
// short list ("╬_Gk 5: ...").
bool Is_List_Heading(const std::string &line)
{
    return line.find("╬@") != std::string::npos || line.rfind(" ╬_Gk ", 0) == 0;
}

} // namespace

// With "Zwischenergebnisse" switched on every basic component's heading stands above what it heads
// (its values, or the reason it was not computed): none is followed directly by another heading,
// in the short list of sample 3's unit cases (components 5 and 12 there) as in the standard list.
TEST(Sample_Lists, NoComponentHeadingStandsEmpty)
{
    const std::regex component(R"((╬_|╬@[\d.]+ )Gk \d+: )");
    int headings = 0;
    for (const Sample &s : Sample_Positions()) {
        const std::vector<std::string> lines = List_Text_Lines(Run_Sample(s, true).list);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!std::regex_search(lines[i], component)) continue;
            ++headings;
            std::size_t next = i + 1;
            while (next < lines.size() && lines[next].find_first_not_of(' ') == std::string::npos) ++next;
            ASSERT_LT(next, lines.size()) << s.stem << ": the list ends with " << lines[i];
            EXPECT_FALSE(Is_List_Heading(lines[next])) << s.stem << ": " << lines[i] << "\n  followed by " << lines[next];
        }
    }
    EXPECT_GT(headings, 40);
}

// Sample 3 (splice HEB 400, M24 10.9, t_p = 25 mm, S235) in its short list with "Zwischenergebnisse":
// each row's resistance has a printed origin.
// - Row 1 in the overhang has four bolts: EN 1993-1-8 does not treat them, the list names the
//   report whose method gives the value. By hand, mode 2 of its T-stub: m = u - e_1 - 0.8 sqrt2 a_f =
//   80 - 40 - 0.8 sqrt2 12 = 26.42 mm, n = min(e = 40, 1.25 m) = 33.03 mm, l_eff = w_2 + e + w_1/2 =
//   65 + 40 + 90/2 = 150 mm (w_1 = 300 - 2 (65 + 40)), M_pl,2 = l_eff t² f_y / 4 = 5.508 kNm, the four
//   bolts 4 F_t,Rd = 4 * 0.9 * 1000 * 353 / 1.25 = 1016.64 kN: F_T,2 = (2 M_pl,2 + n ΣF_t) / (m + n)
//   = 750.08 kN.
// - Row 4's 143.3 kN is neither its end plate's 508.3 kN nor the compression limit 2019.84 - 1791.9 =
//   227.9 kN: row 3 (two bolts) carries 508.32 kN > 1.9 F_t,Rd = 1.9 * 254.16 = 482.9 kN, so by
//   6.2.7.2(9) row 4 takes 508.32 * 53 / 188 = 143.30 kN.
// - F_b,Rd = 159.5 kN of row 1's shear is the bearing of an edge bolt on the end plate:
//   k_1 = min(2.8 * 40/26 - 1.7, 1.4 * 65/26 - 1.7, 2.5) = 1.8, alpha_b = 40 / (3 * 26) = 0.513:
//   F_b,Rd = 1.8 * 0.513 * 360 * 24 * 25 / 1.25 = 159.51 kN.
TEST(Sample_Lists, RowsOfFourBoltsNameTheirSourceAndEveryRowItsLimit)
{
    int seen = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_03") continue;
        ++seen;
        const std::string text = Flowing_Text(Run_Sample(s, true).text);
        const double F_t = 0.9 * 1000.0 * 353.0 / 1.25 * 0.001;
        const double m = 80.0 - 40.0 - 0.8 * std::sqrt(2.0) * 12.0, n = std::min(40.0, 1.25 * m);
        const double M_pl = (65.0 + 40.0 + (300.0 - 2.0 * (65.0 + 40.0)) / 2.0) * 25.0 * 25.0 * 235.0 / 4.0 * 1e-3;
        const double F_T2 = (2.0 * M_pl + n * 4.0 * F_t) / (m + n);
        EXPECT_NEAR(F_T2, 750.08, 0.005);
        std::smatch g;
        ASSERT_TRUE(std::regex_search(text, g, std::regex(R"(Gk 5: Stirnblech mit Biegung Verbindungen mit 4 Schrauben je Schraubenreihe werden im EC 3-1-8 nicht behandelt. Die Bemessung erfolgt nach dem Schlussbericht des AIF-Projekts 15059. Tragfähigkeit und effektive Länge eines Stirnblechs mit Biegung \(Überstand\) F ?t,ep,Rd,1 = ([\d.]+) kN, l ?eff,1 = 150.0 mm)")));
        EXPECT_NEAR(std::stod(g[1]), F_T2, 0.01);
        ASSERT_TRUE(std::regex_search(text, g, std::regex(R"(Reihe 1 \(hr = 428.0 mm\): Ftr,Rd = 750.1 kN Reihe 2 \(hr = 323.0 mm\): Ftr,Rd = 533.5 kN Reihe 3 \(hr = 188.0 mm\): Ftr,Rd = 508.3 kN Reihe 4 \(hr = 53.0 mm\): Ftr,Rd = ([\d.]+) kN maßgebend je Reihe: Reihen 1 bis 3: Gk 5 \(Stirnblech mit Biegung\) Reihe 4: F ?t3,Rd.h ?4/h ?3 = ([\d.]+).53.0/188.0 \(EC 3-1-8, 6.2.7.2\(9\)\))")));
        EXPECT_GT(2.0 * F_t, 1.9 * F_t + 0.001);
        EXPECT_NEAR(std::stod(g[2]), 2.0 * F_t, 0.05);
        EXPECT_NEAR(std::stod(g[1]), 2.0 * F_t * 53.0 / 188.0, 0.05);
        EXPECT_GT(std::fabs(std::stod(g[1]) - (2019.84 - 1791.9)), 50.0);
        const double F_b = std::min({2.8 * 40.0 / 26.0 - 1.7, 1.4 * 65.0 / 26.0 - 1.7, 2.5}) * (40.0 / 78.0) * 360.0 * 24.0 *
                           25.0 / 1.25 * 0.001;
        EXPECT_NEAR(F_b, 159.51, 0.005);
        const std::regex bearing(R"(Gk 12: Blech mit Lochleibung Lochleibungstragfähigkeit je Reihe: ΣF ?b,Rd = n.F ?b,Rd \(n Schrauben auf Abscheren, F ?b,Rd der schwächsten Schraube\) Reihe 1: ΣF ?b,Rd,1 = 2.([\d.]+) kN = ([\d.]+) kN \(2 von 4 Schrauben, Stirnblech maßgebend\))");
        ASSERT_TRUE(std::regex_search(text, g, bearing));
        EXPECT_NEAR(std::stod(g[1]), F_b, 0.05);
        EXPECT_NEAR(std::stod(g[2]), 2.0 * F_b, 0.05);
        // The shear of row 1 that takes it stands after it.
        const std::size_t shear = text.find("Reihe 1: Fvr,Rd = 91.1 kN = 0.2857.2.Fb,Rd = 0.2857.2.159.5 kN");
        ASSERT_NE(shear, std::string::npos);
        EXPECT_LT(static_cast<std::size_t>(g.position()), shear);
    }
    EXPECT_EQ(seen, 1);
}

// Sample 3's row 4 takes row 3 as x of EN 1993-1-8 6.2.7.2(9), not rows 1 and 2 that carry more: the
// list prints each earlier row with the limit it was compared with and where that limit comes from.
// By hand: F_t,Rd = 0.9 * 1000 * 353 / 1.25 = 254.16 kN; rows 1 and 2 hold four bolts, whose limit is
// 3.5 F_t,Rd = 889.56 kN (the four-bolt rule of the AIF report; the clause treats rows of two bolts):
// 750.1 and 533.5 kN stay below it; row 3 holds two bolts, 1.9 F_t,Rd = 482.90 kN, and carries 508.3 kN
// above it, so row 4 takes 508.32 * 53 / 188 = 143.30 kN. (With 1.9 F_t,Rd for rows 1 and 2 too, row 1
// would be x and row 4 would take 750.08 * 53 / 428 = 92.9 kN.) The list with and without
// "Zwischenergebnisse" prints the same lines.
TEST(Sample_Lists, RowLimitNamesEachEarlierRowsThresholdAndItsSource)
{
    const double F_t = 0.9 * 1000.0 * 353.0 / 1.25 * 0.001;
    EXPECT_NEAR(F_t, 254.16, 1e-9);
    EXPECT_LT(750.1, 3.5 * F_t);
    EXPECT_LT(533.5, 3.5 * F_t);
    EXPECT_GT(508.3, 1.9 * F_t);
    EXPECT_GT(std::fabs(750.08 * 53 / 428 - 508.32 * 53 / 188), 50.0);
    const std::regex check(R"(Kontrolle nach EC 3-1-8, 6.2.7.2\(9\): Reihe 1 \(4 Schrauben\): F ?t1,Rd = 750.1 kN ≤ lim = 3.5.F ?t,Rd = ([\d.]+) kN Reihe 2 \(4 Schrauben\): F ?t2,Rd = 533.5 kN ≤ lim = 3.5.F ?t,Rd = ([\d.]+) kN Reihe 3 \(2 Schrauben\): F ?t3,Rd = 508.3 kN > lim = 1.9.F ?t,Rd = ([\d.]+) kN → Reihen r > 3: F ?tr,Rd ≤ F ?t3,Rd.h ?r/h ?3 lim F ?tx,Rd = 3.5.F ?t,Rd für 4 Schrauben je Reihe \(Schlussbericht des AIF-Projekts 15059\) lim F ?tx,Rd = 1.9.F ?t,Rd für 2 Schrauben je Reihe \(EC 3-1-8, 6.2.7.2\(9\)\) F ?t,Rd = ([\d.]+) kN je Schraube \(Gk 10\))");
    int seen = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_03") continue;
        for (bool intermediate : {false, true}) {
            ++seen;
            const std::string text = Flowing_Text(Run_Sample(s, intermediate).text);
            std::smatch m;
            ASSERT_TRUE(std::regex_search(text, m, check)) << intermediate;
            EXPECT_NEAR(std::stod(m[1]), 3.5 * F_t, 0.05);
            EXPECT_NEAR(std::stod(m[2]), 3.5 * F_t, 0.05);
            EXPECT_NEAR(std::stod(m[3]), 1.9 * F_t, 0.05);
            EXPECT_NEAR(std::stod(m[4]), F_t, 0.005);
            // The row it limits follows from the row the check names.
            EXPECT_TRUE(std::regex_search(text, std::regex(R"(Reihe 4: F ?t3,Rd.h ?4/h ?3 = 508.3.53.0/188.0)")));
        }
    }
    EXPECT_EQ(seen, 2);
}

// Sample 3's rows of four bolts in the short list with "Zwischenergebnisse": each row's value stands with
// the governing mode of the AIF report's method and the terms it takes, and follows from them again.
// By hand (HEB 400, t_p = 25 mm, S235, M24 10.9, F_t,Rd = 254.16 kN, sum F_t,Rd = 4 F_t,Rd = 1016.64 kN):
// - row 1 in the overhang (the two-bolt formulas of Table 6.2 with four bolts): m = 80 - 40 - 0.8 sqrt2 12
//   = 26.42 mm, e_min = 40 mm, n = min(e_min, 1.25 m) = 33.03 mm, M_pl = 150 * 25² * 235 / 4 = 5.508 kNm,
//   F_T,2,Rd = (2 M_pl + n sum F_t)/(m + n) = 750.08 kN;
// - row 2 below the tension flange: m = (300 - 13.5)/2 - 0.8 sqrt2 7 - 105 = 30.33 mm, w_2 = p_2 = 65 (the
//   inner to the outer bolt; w = 90 is the row's inner gauge, a symbol of its own), e_min = 40 mm,
//   n_1 = w_2, n_2 = min(e_min, 1.25 m + n_1) = 40 mm, M_pl = 0.25 l_eff t_p² f_y with the printed
//   l_eff = 242.6 mm: 8.908 kNm; mode 2 without prying F_T,2,np,Rd = (2 M_pl + 0.5 sum F_t n_1)/(m + n_1) =
//   533.5 kN governs (with prying F_T,2,p,Rd = (2 M_pl + 0.5 sum F_t (n_1² + 2 n_2² + 2 n_1 n_2)/(n_1 + n_2))
//   /(m + n_1 + n_2) = 583.3 kN). Table 6.2 alone would give 825.9 kN (mode 2 with four bolts, n = 37.91)
//   or 543.5 kN (two bolts): neither is the row's figure.
TEST(Sample_Lists, RowsOfFourBoltsPrintTheTermsOfTheirValue)
{
    const double F_t = 254.16, sum = 4 * F_t, sqrt2 = std::sqrt(2.0);
    const double m_1 = 80 - 40 - 0.8 * sqrt2 * 12, n_1row = std::min(40.0, 1.25 * m_1), M_1 = 150 * 25.0 * 25 * 235 / 4 * 1e-6;
    const double F_1 = (2 * M_1 * 1e3 + n_1row * sum) / (m_1 + n_1row);
    EXPECT_NEAR(F_1, 750.08, 0.01);
    const double m = (300 - 13.5) / 2 - 0.8 * sqrt2 * 7 - 105, w = 65, n = std::min(w + 40, 1.25 * m);
    const double n2 = std::min(40.0, 1.25 * m + w), M_2 = 0.25 * 242.6 * 25 * 25 * 235 * 1e-6;
    const double F_np = (2 * M_2 * 1e3 + 0.5 * sum * w) / (m + w);
    const double F_p = (2 * M_2 * 1e3 + 0.5 * sum * (w * w + 2 * n2 * n2 + 2 * w * n2) / (w + n2)) / (m + w + n2);
    EXPECT_NEAR(F_np, 533.5, 0.05);
    EXPECT_NEAR(F_p, 583.3, 0.05);
    EXPECT_NEAR((2 * M_2 * 1e3 + n * sum) / (m + n), 825.9, 0.1);
    EXPECT_NEAR((2 * M_2 * 1e3 + n * sum / 2) / (m + n), 543.5, 0.1);
    const std::string num = R"(([\d.]+))";
    const std::regex row_1("F ?t,ep,Rd,1 = " + num + R"( kN, l ?eff,1 = 150.0 mm Modus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs F ?T,2,Rd = \(2.M ?pl,2,Rd \+ n.ΣF ?t,Rd\) / \(m\+n\) = )" + num +
                           " kN mit m = " + num + " mm, e ?min = " + num + " mm, e ?w = d ?p/4 = " + num + R"( mm mit d ?p = [\d.]+ mm \(Durchmesser der Unterlegscheibe\) n = min\(e ?min,1.25.m\) = )" + num +
                           " mm M ?pl,1,Rd = M ?pl,2,Rd = " + num + " kNm, ΣF ?t,Rd = 4.n ?b.F ?t,Rd = 4.1." + num + " = " + num +
                           R"( kN mit M ?pl,Rd = 0.25.Σl ?eff.t ?f ?2.f ?y / γ ?M0: Σl ?eff = [\d.]+ mm, t ?f = 25.0 mm, f ?y = 235.0 N/mm², γ ?M0 = 1.00)"
                           " übrige Modi: F ?T,1,Rd = " + num + " kN, F ?T,3,Rd = " + num + " kN");
    const std::regex row_2("F ?ep,Rd,2 = " + num + R"( kN, l ?eff,2 = 242.6 mm Modus 2: Schraubenversagen gleichzeitig mit Fließen des T-Stummelflanschs F ?T,2,p,Rd = \(2.M ?pl,2,Rd \+ 0.5.ΣF ?t,Rd.\(n ?12\+2.n ?22\+2.n ?1.n ?2\)/\(n ?1\+n ?2\)\) / \(m\+n ?1\+n ?2\) = )" +
                           num + R"( kN F ?T,2,np,Rd = \(2.M ?pl,1,Rd \+ 0.5.ΣF ?t,Rd.n ?1\) / \(m\+n ?1\) = )" + num +
                           R"( kN F ?T,2,Rd = min\(F ?T,2,p,Rd,F ?T,2,np,Rd\) = )" + num + " kN mit m = " + num + " mm, w ?2 = " + num + " mm, e ?min = " + num +
                           " mm, e ?w = d ?p/4 = " + num + R"( mm mit d ?p = [\d.]+ mm \(Durchmesser der Unterlegscheibe\) n = min\(w ?2\+e ?min,1.25.m\) = )" + num + R"( mm, n ?1 = w ?2, n ?2 = min\(e ?min,1.25.m\+n ?1\) = )" +
                           num + " mm M ?pl,1,Rd = M ?pl,2,Rd = " + num + " kNm, ΣF ?t,Rd = 4.n ?b.F ?t,Rd = 4.1." + num + " = " + num +
                           R"( kN mit M ?pl,Rd = 0.25.Σl ?eff.t ?f ?2.f ?y / γ ?M0: Σl ?eff = [\d.]+ mm, t ?f = 25.0 mm, f ?y = 235.0 N/mm², γ ?M0 = 1.00)"
                           " übrige Modi: F ?T,1,Rd = " + num + " kN, F ?T,3,Rd = " + num + " kN");
    int seen = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_03") continue;
        ++seen;
        const std::string text = Flowing_Text(Run_Sample(s, true).text);
        std::smatch g;
        // e_w = d_w/4 (EN 1993-1-8 Table 6.2) with d_w the washer's diameter: the HV set has washers
        // on both sides, d_p = 44 mm (not the head's 45.2 mm across corners): 11.00 mm, the diameter
        // named where it is used, in the rows of four bolts as in those of two; w_2 named at the
        // input's p_2.
        const std::regex e_w(R"(e ?w = d ?([ep])/4 = ([\d.]+) mm mit d ?[ep] = ([\d.]+) mm \(([^)]*)\))");
        int named = 0;
        for (auto i = std::sregex_iterator(text.begin(), text.end(), e_w); i != std::sregex_iterator(); ++i, ++named) {
            EXPECT_EQ((*i)[1].str(), "p") << (*i)[0];
            EXPECT_EQ((*i)[2].str(), "11.00") << (*i)[0];
            EXPECT_EQ((*i)[3].str(), "44.00") << (*i)[0];
            EXPECT_EQ((*i)[4].str(), "Durchmesser der Unterlegscheibe") << (*i)[0];
        }
        EXPECT_GE(named, 4);
        EXPECT_TRUE(std::regex_search(text, std::regex(R"(p ?2 = w ?2 = 65 mm)"))) << text.substr(0, 3000);
        ASSERT_TRUE(std::regex_search(text, g, row_1));
        const auto v = [&](int k) { return std::stod(g[k]); };
        EXPECT_NEAR(v(1), F_1, 0.01);
        EXPECT_NEAR(v(2), v(1), 1e-9);
        EXPECT_NEAR(v(3), m_1, 0.005);
        EXPECT_NEAR(v(4), 40.0, 1e-9);
        EXPECT_NEAR(v(6), n_1row, 0.005);
        EXPECT_NEAR(v(7), M_1, 0.0005);
        EXPECT_NEAR(v(8), F_t, 0.005);
        EXPECT_NEAR(v(9), sum, 0.005);
        EXPECT_NEAR(v(11), sum, 0.005);
        // The row's figure from the printed terms (their rounding: about 0.1 kN).
        EXPECT_NEAR((2 * v(7) * 1e3 + v(6) * v(9)) / (v(3) + v(6)), v(1), 0.1);
        // Mode 1 by method 2 of Table 6.2 with e_w = 44/4 = 11 mm: (8n - 2e_w) M_pl / (2mn - e_w (m + n))
        // = (8 * 33.029 - 22) * 5.5078 / (2 * 26.424 * 33.029 - 11 * 59.453) = 1222.31 kN; from the list's
        // figures m = 26.42, n = 33.03, M_pl = 5.508 kNm: 1222.57 kN (with the head's 45.2 mm it was
        // 1239.54 kN).
        EXPECT_NEAR(v(10), 1222.31, 0.005);
        EXPECT_NEAR((8 * v(6) - 2 * v(5)) * v(7) * 1e3 / (2 * v(3) * v(6) - v(5) * (v(3) + v(6))), v(10), 0.3);
        ASSERT_TRUE(std::regex_search(text, g, row_2));
        EXPECT_NEAR(v(1), F_np, 0.05);
        EXPECT_NEAR(v(2), F_p, 0.05);
        EXPECT_NEAR(v(3), v(1), 1e-9);
        EXPECT_NEAR(v(4), v(1), 1e-9);
        EXPECT_NEAR(v(5), m, 0.005);
        EXPECT_NEAR(v(6), w, 1e-9);
        EXPECT_NEAR(v(7), 40.0, 1e-9);
        EXPECT_NEAR(v(9), n, 0.005);
        EXPECT_NEAR(v(10), n2, 0.005);
        EXPECT_NEAR(v(11), M_2, 0.005);
        EXPECT_NEAR(v(13), sum, 0.005);
        EXPECT_NEAR(v(15), 0.9 * sum, 0.005);
        // Mode 1 as in row 1 with n = 37.913, m = 30.330, M_pl = 0.25 * 242.643 * 25² * 235 = 8.910 kNm:
        // (8 * 37.913 - 22) * 8.910 / (2 * 30.330 * 37.913 - 11 * 68.243) = 1617.84 kN (45.2 mm: 1636.01).
        EXPECT_NEAR(v(14), 1617.84, 0.005);
        EXPECT_NEAR((8 * v(9) - 2 * v(8)) * v(11) * 1e3 / (2 * v(5) * v(9) - v(8) * (v(5) + v(9))), v(14), 0.3);
        EXPECT_NEAR((2 * v(11) * 1e3 + 0.5 * v(13) * v(6)) / (v(5) + v(6)), v(1), 0.05);
        EXPECT_NEAR((2 * v(11) * 1e3 + 0.5 * v(13) * (v(6) * v(6) + 2 * v(10) * v(10) + 2 * v(6) * v(10)) / (v(6) + v(10))) /
                        (v(5) + v(6) + v(10)),
                    v(2), 0.05);
    }
    EXPECT_EQ(seen, 1);
}

// Sample 4's stiffener width is one figure under one symbol: b_st = (b_f - t_w)/2 - 2 a_f = (300 - 13.5)/2 -
// 2 * 8 = 127.25 mm wherever the list gives it (the column's stiffeners, the stiffened web, the rib proof,
// which takes b_R = b_st).
TEST(Sample_Lists, StiffenerWidthIsOneFigure)
{
    const double b_st = (300.0 - 13.5) / 2 - 2 * 8.0;
    int seen = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        const std::string text = Flowing_Text(Run_Sample(s).text);
        const std::regex width(R"(b ?(st|R) = (b ?st = )?([\d.]+) mm)");
        int stiffener = 0, rib = 0;
        for (auto i = std::sregex_iterator(text.begin(), text.end(), width); i != std::sregex_iterator(); ++i) {
            EXPECT_EQ((*i)[3].str(), "127.25") << (*i)[0];
            EXPECT_NEAR(std::stod((*i)[3]), b_st, 1e-9);
            if ((*i)[1] == "R") {
                EXPECT_TRUE((*i)[2].matched) << (*i)[0];
                ++rib;
            } else {
                ++stiffener;
            }
        }
        EXPECT_GE(stiffener, 3);
        EXPECT_EQ(rib, 2);
        ++seen;
    }
    EXPECT_EQ(seen, 1);
}

// V_p,Rd of the end plate in shear and F_w,Rd of its two web welds stand with their terms in every
// sample (EN 1993-1-1 6.2.6, EN 1993-1-8 4.5.3.3, the welds in shear along their axis with
// f_1w,d/sqrt3, f_1w,d = f_u/(beta_w gamma_M2) written as it stands and the root after it), by hand:
//   samples 1 and 2, IPE 300, S235, t_p = 20 mm, d_w = 300 - 2 * 10.7 - 2 * 15 = 248.6 mm, a_w = 4 mm:
//   V_p,Rd = 235/sqrt3 * 20 * 248.6 = 674.59 kN, f_1w,d = 360/(0.8 * 1.25) = 360.0 N/mm²,
//   F_w,Rd = 2 * 4 * 248.6 * 360.0/sqrt3 = 413.36 kN;
//   sample 4, IPE 400, S355, t_p = 20 mm, d_w = 400 - 2 * 13.5 - 2 * 21 = 331 mm, a_w = 5 mm:
//   V_p,Rd = 355/sqrt3 * 20 * 331 = 1356.83 kN, f_1w,d = 490/(0.9 * 1.25) = 435.6 N/mm²,
//   F_w,Rd = 2 * 5 * 331 * 435.6/sqrt3 = 832.36 kN.
TEST(Sample_Lists, EndPlateShearAndItsWeldsStandWithTheirTerms)
{
    struct Hand {
        const char *stem;
        double f_y, f_u, beta_w, t_p, d_w, a_w;
    };
    const Hand hands[] = {{"TV01_01", 235, 360, 0.8, 20, 248.6, 4},
                          {"TV01_02", 235, 360, 0.8, 20, 248.6, 4},
                          {"TV01_04", 355, 490, 0.9, 20, 331, 5}};
    // The raised dot of a product reads as "." in the text; each factor has the decimals that give the
    // product's figure.
    const std::string factors = R"((\d+\.\d+)\.(\d+\.\d+)\.(\d+\.\d+) = (\d+\.\d\d) kN)";
    const std::regex terms("(Stirnblech: V ?p,Rd = τ ?Rd.t.d ?w = " + factors + "|= min\\(V ?p,Rd, F ?w,Rd\\) = \\d+\\.\\d\\d kN mit V ?p,Rd = τ ?Rd.t.d ?w = " +
                           factors + ",) (Schweißnähte: )?F ?w,Rd = 2.a.d ?w.f ?1w,d/31/2 = 2\\.(\\d+\\.\\d+)\\.(\\d+\\.\\d+)\\.(\\d+\\.\\d+)/31/2 = (\\d+\\.\\d\\d) kN");
    int seen = 0;
    for (const Sample &s : Sample_Positions())
        for (const Hand &h : hands) {
            if (s.stem != h.stem) continue;
            ++seen;
            const std::string text = Flowing_Text(Run_Sample(s).text);
            const double V_p = h.f_y / std::sqrt(3.0) * h.t_p * h.d_w * 0.001;
            const double f_1w = h.f_u / (h.beta_w * 1.25);
            const double F_w = 2.0 * h.a_w * h.d_w * f_1w / std::sqrt(3.0) * 0.001;
            std::smatch m;
            ASSERT_TRUE(std::regex_search(text, m, terms)) << s.stem;
            const int k = m[2].matched ? 2 : 6;
            EXPECT_NEAR(std::stod(m[k]), h.f_y / std::sqrt(3.0), 0.05) << s.stem;
            EXPECT_NEAR(std::stod(m[k + 1]), h.t_p, 1e-9) << s.stem;
            EXPECT_NEAR(std::stod(m[k + 2]), h.d_w, 1e-9) << s.stem;
            EXPECT_NEAR(std::stod(m[k + 3]), V_p, 0.005) << s.stem;
            EXPECT_NEAR(std::stod(m[11]), h.a_w, 1e-9) << s.stem;
            EXPECT_NEAR(std::stod(m[12]), h.d_w, 1e-9) << s.stem;
            EXPECT_NEAR(std::stod(m[13]), f_1w, 0.05) << s.stem;
            EXPECT_NEAR(std::stod(m[14]), F_w, 0.005) << s.stem;
            // Each figure again from its printed terms, within its last digit.
            EXPECT_NEAR(std::stod(m[k]) * std::stod(m[k + 1]) * std::stod(m[k + 2]) * 0.001, std::stod(m[k + 3]), 0.005) << s.stem;
            EXPECT_NEAR(2.0 * std::stod(m[11]) * std::stod(m[12]) * std::stod(m[13]) / std::sqrt(3.0) * 0.001, std::stod(m[14]),
                        0.005) << s.stem;
        }
    EXPECT_EQ(seen, 3);
}

// The section check at the beam's cut forms its limits N_max and M_y,max with the yield strength that
// the shear leaves in the shear area, prints M_y,max with the terms it is formed of, and names the model:
// with V_Ed at most V_pl,Rd/2 EN 1993-1-1 6.2.8(2) reduces nothing, the von Mises reduction is the
// program's own on the safe side (so the component check's "V_Ed <= V_pl,Rd/2: kein Einfluss" and
// its M_pl,Rd = 147.66 kNm of sample 1 stand beside it as the other model). By hand (6.2.6(3)a):
// A = 2 b t_f + (h - 2 t_f) t_w + (4 - π) r², A_v = A - 2 b t_f + (t_w + 2 r) t_f, τ = V/A_v,
// U = τ/(f_y/sqrt3) = V/V_pl,Rd, ξ = (1 - U²)^1/2; W_f the flanges outside the shear area (their outer
// halves over b, their inner halves over b - t_w - 2r), W_v = W_pl - W_f the shear area;
// M_y,max = f_y (W_f + ξ W_v) - N²/(4 ξ f_y t_w):
//   sample 1, IPE 300, S235, N = 20 kN, V = 95 kN: A_v = 2568.2 mm², U = 0.273, ξ = 0.962, W_f =
//   407.97 cm³, W_v = 220.39 cm³, N_max = f_y (A - (1 - ξ) A_v) = 1241.7 kN, M_y,max = 145.64 kNm;
//   sample 2, IPE 300, S235, N = 0, V = 60 kN: U = 0.172, ξ = 0.985, M_y,max = 146.89 kNm;
//   sample 4, IPE 400, S355, N = 0, V = 130 kN: A_v = 4269.5 mm², U = 0.149, ξ = 0.989, W_f = 809.49 cm³,
//   W_v = 497.66 cm³, M_y,max = 462.08 kNm.
TEST(Sample_Lists, SectionLimitsSayTheyAreReducedForShear)
{
    struct Hand {
        const char *stem;
        double h, b, t_w, t_f, r, f_y, V, N, M_max;
    };
    const Hand hands[] = {{"TV01_01", 300, 150, 7.1, 10.7, 15, 235, 95e3, 20e3, 145.64},
                          {"TV01_02", 300, 150, 7.1, 10.7, 15, 235, 60e3, 0, 146.89},
                          {"TV01_04", 400, 180, 8.6, 13.5, 21, 355, 130e3, 0, 462.08}};
    const double pi = 3.14159265358979323846;
    const std::string number = R"((-?[\d.]+))";
    // M_y,max with its terms, then the model, as the list gives them.
    const std::regex limit(R"(M ?y,max = -M ?y,min = f ?y.W ?pl,V( - N²/\(4.ξ ?y,τ,S.f ?y.t ?w\) = )" + number + " - " + number +
                           R"()? = ([\d.]+) kNm mit W ?pl,V = W ?pl,f \+ ξ ?y,τ,S.W ?pl,v = (\d+\.\d{2,}) \+ (\d\.\d{3,}).(\d+\.\d{2,}) = (\d+\.\d\d) cm³, f ?y = ([\d.]+) N/mm²(, t ?w = ([\d.]+) mm)? W ?pl,f: Gurte außerhalb der Schubfläche, W ?pl,v: Schubfläche A ?v = ([\d.]+) cm² \(EC 3-1-1, 6.2.6\(3\)a\) Grenzwerte für Querkraft abgemindert: ξ ?y,τ.f ?y in den Schubflächen nach von Mises, eigene Abminderung auf der sicheren Seite \(EC 3-1-1, 6.2.8\(2\): bei V ?Ed ≤ V ?pl,Rd/2 keine; hier U ?τ ≤ 0.5\))");
    int seen = 0;
    for (const Sample &s : Sample_Positions())
        for (const Hand &k : hands) {
            if (s.stem != k.stem) continue;
            ++seen;
            const double A = 2 * k.b * k.t_f + (k.h - 2 * k.t_f) * k.t_w + (4 - pi) * k.r * k.r;
            const double A_v = A - 2 * k.b * k.t_f + (k.t_w + 2 * k.r) * k.t_f;
            const double U = k.V / A_v / (k.f_y / std::sqrt(3.0)), xi = std::sqrt(1 - U * U);
            const double e_fillet = k.r * (10 - 3 * pi) / (12 - 3 * pi);
            const double W_pl = k.b * k.t_f * (k.h - k.t_f) + k.t_w * (k.h - 2 * k.t_f) * (k.h - 2 * k.t_f) / 4 +
                                (4 - pi) * k.r * k.r * (k.h / 2 - k.t_f - e_fillet);
            const double W_f = 2 * k.b * k.t_f / 2 * (k.h / 2 - k.t_f / 4) +
                               2 * (k.b - k.t_w - 2 * k.r) * k.t_f / 2 * (k.h / 2 - 3 * k.t_f / 4);
            const double W_v = W_pl - W_f;
            const double M_max = (k.f_y * (W_f + xi * W_v) - k.N * k.N / (4 * xi * k.f_y * k.t_w)) * 1e-6;
            EXPECT_LT(U, 0.5) << k.stem;
            EXPECT_NEAR(M_max, k.M_max, 0.005) << k.stem;
            const std::string text = Flowing_Text(Run_Sample(s).text);
            std::smatch m;
            ASSERT_TRUE(std::regex_search(text, m, limit)) << k.stem;
            const auto v = [&](int g) { return std::stod(m[g]); };
            EXPECT_NEAR(v(4), M_max, 0.005) << k.stem;
            EXPECT_NEAR(v(5), W_f * 1e-3, 0.005) << k.stem;
            EXPECT_NEAR(v(6), xi, 0.0005) << k.stem;
            EXPECT_NEAR(v(7), W_v * 1e-3, 0.005) << k.stem;
            EXPECT_NEAR(v(9), k.f_y, 1e-9) << k.stem;
            EXPECT_NEAR(v(12), A_v * 1e-2, 0.005) << k.stem;
            // The figure again from the printed terms, within its last digit.
            EXPECT_NEAR(v(5) + v(6) * v(7), v(8), 0.005) << k.stem;
            if (k.N != 0) {
                ASSERT_TRUE(m[1].matched && m[10].matched) << k.stem;
                EXPECT_NEAR(v(11), k.t_w, 1e-9) << k.stem;
                EXPECT_NEAR(v(2), v(9) * v(8) * 1e-3, 0.01) << k.stem;
                EXPECT_NEAR(v(3), k.N * k.N / (4 * v(6) * v(9) * v(11)) * 1e-6, 0.005) << k.stem;
                EXPECT_NEAR(v(2) - v(3), v(4), 0.005 + 1e-9) << k.stem;
            } else {
                EXPECT_FALSE(m[1].matched) << k.stem;
                EXPECT_NEAR(v(9) * v(8) * 1e-3, v(4), 0.01) << k.stem;
            }
            if (k.N != 0) {
                const double N_max = k.f_y * (A - (1 - xi) * A_v) * 0.001;
                EXPECT_NEAR(N_max, 1241.7, 0.05);
                std::smatch n;
                ASSERT_TRUE(std::regex_search(text, n, std::regex(R"(Grenznormalkräfte N ?max = ([\d.]+) kN)")));
                EXPECT_NEAR(std::stod(n[1]), N_max, 0.05);
            }
        }
    EXPECT_EQ(seen, 3);
}

// Sample 4's stiffeners in the column (HEB 400: b_f = 300, r = 27, t_w = 13.5, h = 400, t_f = 24 mm)
// name the member whose flange share (b_f - 2 r - t_w)/b_f the rib takes, with its values, beside the
// beam's b_f of 180 mm in the same list, and the lever arms with their terms: b_R = (300 - 13.5)/2 -
// 2 * 8 = 127.25 mm, b_1 = b_R - 1.5 r = 86.75 mm, e_F = b_R - b_1/2 = 83.875 mm, e_H = l_R = h - 2 t_f =
// 352 mm; F = 0.5 * 711.57 * (300 - 54 - 13.5)/300 = 275.73 kN, H = F e_F/e_H = 65.70 kN.
TEST(Sample_Lists, RibForcesNameTheirMemberAndLeverArms)
{
    const double b_R = (300.0 - 13.5) / 2.0 - 2.0 * 8.0, b_1 = b_R - 1.5 * 27.0, e_F = b_R - b_1 / 2.0, e_H = 400.0 - 2.0 * 24.0;
    const double F = 0.5 * 711.57 * (300.0 - 2.0 * 27.0 - 13.5) / 300.0;
    int seen = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        const std::string text = Flowing_Text(Run_Sample(s).text);
        const std::regex rib(R"(F = 0.5.F ?[ct],Ed . \(b ?f-2.r-t ?w\)/b ?f = ([\d.]+) kN, H = F . e ?F/e ?H = ([\d.]+) kN mit b ?f = 300.0 mm, r = 27.0 mm, t ?w = 13.5 mm \(Stütze HE400B\) b ?R = b ?st = 127.25 mm, e ?F = b ?R - b ?1/2 = ([\d.]+) - ([\d.]+)/2 = ([\d.]+) mm, e ?H = l ?R = h - 2.t ?f = 400.0 - 2.24.0 = ([\d.]+) mm)");
        for (auto i = std::sregex_iterator(text.begin(), text.end(), rib); i != std::sregex_iterator(); ++i) {
            ++seen;
            EXPECT_NEAR(std::stod((*i)[1]), F, 0.005);
            EXPECT_NEAR(std::stod((*i)[2]), F * e_F / e_H, 0.005);
            EXPECT_NEAR(std::stod((*i)[3]), b_R, 0.005);
            EXPECT_NEAR(std::stod((*i)[4]), b_1, 0.005);
            EXPECT_NEAR(std::stod((*i)[5]), e_F, 0.05);
            EXPECT_NEAR(std::stod((*i)[6]), e_H, 1e-9);
        }
        EXPECT_FALSE(std::regex_search(text, std::regex(R"(, e ?F = 83.9 mm, e ?H = 352.0 mm)")));
    }
    EXPECT_EQ(seen, 2);   // the compression and the tension stiffener
}

// One raised epsilon, one figure: where both c/t lines of a section take the same ε' (one
// σ_com,Ed), both lines and the note under them print it alike, and the note's figure follows from
// its terms (EC 3-1-1 5.5.2(9)). By hand, σ_com,Ed at the compressed flange's mid-line from the
// profile table's values with the root fillets (EN 10365) and the forces at the cut:
// sample 1, IPE 300 (I_y = 8356 cm⁴, A = 53.81 cm², z = 150 - 10.7/2 = 144.65 mm), N = 20 kN tension,
//   M = 83.10 kNm: σ = 83.10e6·144.65/8356e4 - 20000/5381 = 143.85 - 3.72 = 140.14, ε' = 1.29496;
// sample 2, IPE 300, M = 93.80 kNm: σ = 162.38, ε' = (235/162.38)^0.5 = 1.20302;
// sample 4, IPE 400 (I_y = 23128 cm⁴, z = 200 - 13.5/2 = 193.25 mm), S355, M = 242.40 kNm:
//   σ = 202.54, ε' = 0.81362·(355/202.54)^0.5 = 1.07715.
// (The plates alone gave 146.42, 169.62 and 214.13 N/mm², about 5 % too high.) The moments are
// printed to 0.01 kNm and I_y to 5 figures, so the hand figure holds to 2e-5 where the note
// prints five decimals.
TEST(Sample_Lists, ARaisedEpsilonIsPrintedAsOneFigure)
{
    const std::map<std::string, double> hand = {{"TV01_01", 1.29496}, {"TV01_02", 1.20302}, {"TV01_04", 1.07715}};
    for (const Sample &s : Sample_Positions()) {
        const auto expected = hand.find(s.stem);
        if (expected == hand.end()) continue;
        SCOPED_TRACE(s.stem);
        const std::string &text = Run_Sample(s).text;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(ε' = ε.\(fy,d/σcom,Ed\)0.5 = (\d+\.\d+).\((\d+\.\d+)/(\d+\.\d+)\)0.5 = (\d+\.\d+))")));
        const std::string note = m[4];
        EXPECT_NEAR(std::stod(note), expected->second,
                    std::max(0.5 * std::pow(10.0, -static_cast<int>(note.size() - note.find('.') - 1)), 2e-5));
        EXPECT_NEAR(std::stod(m[1]) * std::sqrt(std::stod(m[2]) / std::stod(m[3])), std::stod(note),
                    0.5 * std::pow(10.0, -static_cast<int>(note.size() - note.find('.') - 1)) + 1e-9);
        int lines = 0;
        const std::regex line(R"(max c/t = \d+\.\d+ ?.ε' = \d+\.\d+.(\d+\.\d+) =)");
        for (std::sregex_iterator i(text.begin(), text.end(), line), end; i != end; ++i, ++lines)
            EXPECT_EQ((*i)[1].str(), note) << i->str();
        EXPECT_GE(lines, 1);
    }
}

// Sample 3 with every intermediate value (result mode 2): the beam web in tension (Gk 8) names each
// of its values by its bolt row or group of rows, as the end plate's (Gk 5) lines do, and the steps
// of 6.2.7.2(8) take a group's value by that name. By hand (HEB 400, t_wb = 13.5 mm, S235, γM0 = 1.0,
// EN 1993-1-8 6.2.6.8): a group's F_t,wb,Rd = Σl_eff·t_wb·f_y/γM0 over Gk 5's Σl_eff of the same rows,
// 377.6, 512.6 and 328.8 mm for rows 2-3, 2-4 and 3-4: 1198.0, 1626.2 and 1043.1 kN; the first row of a
// group, with nothing above it in the group, keeps the whole value.
TEST(Sample_Lists, BeamWebNamesTheRowOrGroupOfEachValue)
{
    int seen = 0;
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_03") continue;
        ++seen;
        const Sample_Run &run = Run_Sample_Changed(s, "alle_ergebnisse", [](TypV_IM_Record *r) {
            r->print_control.result_mode = 2;
            r->print_control.intermediate_results = 1;
        });
        const std::string text = Flowing_Text(run.text);
        std::map<std::string, double> l_eff;
        const std::regex plate_group(R"(F ?ep,Rd,(\d-\d) = [\d.]+ kN, Σl ?eff = ([\d.]+) mm)");
        for (std::sregex_iterator i(text.begin(), text.end(), plate_group), end; i != end; ++i)
            l_eff[(*i)[1].str()] = std::stod((*i)[2].str());
        ASSERT_EQ(l_eff, (std::map<std::string, double>{{"2-3", 377.6}, {"2-4", 512.6}, {"3-4", 328.8}})) << text;
        for (const auto &[rows, l] : l_eff) {
            SCOPED_TRACE(rows);
            const double F = l * 13.5 * 235.0 / 1.0 * 0.001;
            std::smatch g;
            ASSERT_TRUE(std::regex_search(
                text, g, std::regex("F ?t,wb,Rd," + rows + R"( = b ?eff,t,wb.t ?wb.f ?y,wb / γ ?M0 = ([\d.]+) kN)")));
            EXPECT_NEAR(std::stod(g[1]), F, 0.2);
            ASSERT_TRUE(std::regex_search(text, g, std::regex("Gk 8: ΔF ?tr,Rd = F ?t,wb,Rd," + rows + R"( - ΣF ?tr,Rd = ([\d.]+) kN)")));
            EXPECT_NEAR(std::stod(g[1]), F, 0.2);
        }
        // Each row's own value under its number, none without it.
        for (const char *row : {"2", "3", "4"})
            EXPECT_NE(text.find(std::string("Ft,wb,Rd,") + row + " = beff,t,wb"), std::string::npos) << row;
        EXPECT_FALSE(std::regex_search(text, std::regex(R"(F ?t,wb,Rd [=-])"))) << text;
    }
    EXPECT_EQ(seen, 1);
}

namespace {

// The text lines of a list's pages, page after page, each line's items joined as it reads; the items
// are those of the pages, which outlive the lines.
struct Laid_Line {
    std::string text;
    std::vector<const Page_Item *> items;
};

std::vector<Laid_Line> Laid_Lines(const OLI_Pages &pages)
{
    std::vector<Laid_Line> lines;
    for (const Page &page : pages.pages)
        for (const auto &items : Body_Lines(page)) {
            Laid_Line line{"", items};
            for (const Page_Item *item : items) line.text += item->text;
            lines.push_back(line);
        }
    return lines;
}

// The em a line is set in: that of its largest items (sub- and superscripts are smaller).
double Line_Em(const Laid_Line &line)
{
    double em = 0;
    for (const Page_Item *item : line.items) em = std::max(em, item->size);
    return em;
}

std::string Trimmed(const std::string &text)
{
    const std::size_t from = text.find_first_not_of(' '), to = text.find_last_not_of(' ');
    return from == std::string::npos ? "" : text.substr(from, to - from + 1);
}

}  // namespace

// The factor alpha of the T-stubs (EN 1993-1-8 Figure 6.11) with the quotients lambda_1 and lambda_2
// it is read with, as every sample prints it in the detailed result mode with "Zwischenergebnisse"
// (a line too long for the list's width): laid out on the pages, the line stays whole or breaks
// after the comma between lambda_1 and lambda_2, lambda_2 and alpha on the next line, never inside
// a quotient ("27.42 /" over "(30.33+105.00)") nor at an equals sign, and each of its lines keeps the
// type of the heading line above it.
TEST(Sample_Lists, AlphaLineBreaksOnlyBetweenItsQuotients)
{
    int alpha_lines = 0, broken = 0;
    for (const Sample &s : Sample_Positions()) {
        const Sample_Run &run = Run_Sample_Changed(s, "ausfuehrlich", [](TypV_IM_Record *r) {
            r->print_control.result_mode = 2;
            r->print_control.intermediate_results = 1;
        });
        const OLI_Pages pages = Sample_Pages(run);
        const std::vector<Laid_Line> lines = Laid_Lines(pages);
        for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
            if (lines[i].text.find("1 = m / (m+e) = ") == std::string::npos) continue;
            SCOPED_TRACE(s.stem + ": " + lines[i].text + " | " + lines[i + 1].text);
            ++alpha_lines;
            EXPECT_NE(lines[i - 1].text.find("Beiwert f\xC3\xBCr ausgesteifte"), std::string::npos);
            EXPECT_DOUBLE_EQ(Line_Em(lines[i]), Line_Em(lines[i - 1]));
            if (lines[i].text.find("\xCE\xB1 = ") != std::string::npos) continue;
            ++broken;
            const std::string first = Trimmed(lines[i].text), next = Trimmed(lines[i + 1].text);
            EXPECT_EQ(first.back(), ',');
            EXPECT_EQ(next.rfind("\xCE\xBB" "2 = m2 / (m+e) = ", 0), 0u);
            EXPECT_NE(next.find("\xE2\x86\x92  \xCE\xB1 = "), std::string::npos);
            EXPECT_DOUBLE_EQ(Line_Em(lines[i + 1]), Line_Em(lines[i - 1]));
        }
    }
    EXPECT_GT(alpha_lines, 50);
    EXPECT_GT(broken, 0);
}

// Sample 1 with its loads times 1.28716: the flange weld "Naht 1" in Lk 1, sigma_1,w,Ed = 279.74
// N/mm² under the sample's loads, reaches 279.74 * 1.28716 = 360.07 N/mm² against f_1w,d = 360.00
// N/mm² (EN 1993-1-8 4.5.3.2(6)): U_w = 360.07/360.00 = 1.0002, which the list shows in the excess
// form "1.0002 (als kleinste Zahl über 1: 1.001)". With "Zwischenergebnisse" (result mode 1) the
// point's row and the group's result are set in the type of the rows around them: the excess form
// stands below, in the column of the stresses, and every row keeps its columns ("Pkt." in line).
TEST(Sample_Lists, WeldLineInTheExcessFormKeepsTheTypeOfItsRows)
{
    const Sample s{"1", "TV01_01"};
    const Sample_Run &run = Run_Sample_Changed(s, "naht_1_0002", [](TypV_IM_Record *r) {
        r->print_control.result_mode = 1;
        r->print_control.intermediate_results = 1;
        for (int i = 0; i < r->loads.count; ++i)
            for (double &v : Get_Active_Load_Cases(&r->loads)[i].values) v *= 1.28716;
    });
    const OLI_Pages pages = Sample_Pages(run);
    const std::vector<Laid_Line> lines = Laid_Lines(pages);
    const std::string excess = "U" "w = 1.0002 (als kleinste Zahl \xC3\xBC" "ber 1: 1.001)";
    int checked = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].text.find("Nachweise in den Endpunkten der N\xC3\xA4hte") == std::string::npos) continue;
        std::size_t end = i + 1;
        while (end < lines.size() && lines[end].text.find("Nachweisergebnis") == std::string::npos &&
               lines[end].text.find("Nachweise in den Endpunkten") == std::string::npos)
            ++end;
        bool has_excess = false;
        double row_em = 0;
        for (std::size_t k = i + 1; k < end; ++k) {
            has_excess = has_excess || lines[k].text.find(excess) != std::string::npos;
            if (row_em == 0 && lines[k].text.rfind("Naht 2,", 0) == 0) row_em = Line_Em(lines[k]);
        }
        if (!has_excess) continue;
        ASSERT_GT(row_em, 0) << lines[i].text;
        double pkt_x = -1;
        for (std::size_t k = i + 1; k < end; ++k) {
            SCOPED_TRACE(lines[k].text);
            EXPECT_DOUBLE_EQ(Line_Em(lines[k]), row_em);
            if (lines[k].text.find(excess) != std::string::npos) ++checked;
            for (const Page_Item *item : lines[k].items)
                if (item->text.rfind("Pkt.", 0) == 0) {
                    if (pkt_x < 0) pkt_x = item->x;
                    EXPECT_NEAR(item->x, pkt_x, 1e-9);
                }
        }
    }
    EXPECT_GE(checked, 2);
}

namespace {

// The lists a sweep of the class blocks reads: each sample with every intermediate value, the IPE 300
// of sample 1 under a normal force beyond the web's c·t_w·f_y = 248.6·7.1·235 = 414.8 kN either way
// (its plastic alpha 0.5 ± N/(2·c·t_w·f_y) beyond 1 and below 0), and a splice of HE 1000 AA in S355
// (row 10574, bolts 10.9) compressed by N = 3000 kN with M = 300 kNm.
std::vector<const Sample_Run *> Class_Block_Variants()
{
    const auto detailed = [](TypV_IM_Record *r) {
        r->print_control.result_mode = 2;
        r->print_control.intermediate_results = 1;
    };
    std::vector<const Sample_Run *> runs;
    for (const Sample &s : Sample_Positions()) runs.push_back(&Run_Sample_Changed(s, "ausfuehrlich", detailed));
    const Sample first{"1", "TV01_01"}, third{"3", "TV01_03"};
    for (const double N : {450e3, -450e3})
        runs.push_back(&Run_Sample_Changed(first, N > 0 ? "ausfuehrlich_druck" : "ausfuehrlich_zug", [=](TypV_IM_Record *r) {
            detailed(r);
            for (int i = 0; i < r->loads.count; ++i) Get_Active_Load_Cases(&r->loads)[i].values[0] = N;
        }));
    // N, M, V of the splice's combinations: compression with a web compressed wholly (3000 kN), beyond
    // the yield strength at the flange with the web wholly compressed (7000 kN: sigma = 248.0 + 113.4 N/mm²),
    // and the web compressed in part (1503 kN)
    runs.push_back(&Run_Sample_Changed(third, "heaa1000_druck", [=](TypV_IM_Record *r) {
        detailed(r);
        r->grade_index = 2, r->bolt_class_index = 6, r->row.id = 10574;
        EXPECT_EQ(Load_TypV_IM_Row(&r->row, 2, 6), 0);
        Free_Load_Cases(&r->loads);
        const double cases[3][3] = {{3000e3, 300e6, 20e3}, {7000e3, 950e6, 20e3}, {1503e3, -2560.5e6, 20e3}};
        Init_Load_Cases(&r->loads, 3, LOAD_KIND_SECTION);
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 3; ++k) r->loads.section_cases[i].values[k] = cases[i][k];
    }));
    return runs;
}

}  // namespace

// The class blocks of the beam ("Querschnittsklasse des Trägers ...", down to "Gesamt: Q-Klasse")
// with their lines of alpha (the plastic "α = 0.5 + N/(2·c·t_w·f_y) = ... > 1  →  α = 1.000" among
// them), of the parts and of a raised epsilon', and the alpha lines of the section checks' c/t, are
// set in the type of their heading: a line too long for the list's width breaks between its parts,
// never at the margin.
TEST(Sample_Lists, ClassBlocksKeepTheTypeOfTheirHeading)
{
    int blocks = 0, alpha_lines = 0, section_alpha_lines = 0;
    for (const Sample_Run *run : Class_Block_Variants()) {
        const OLI_Pages pages = Sample_Pages(*run);
        const std::vector<Laid_Line> lines = Laid_Lines(pages);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].text.find("Querschnittsklasse des Tr\xC3\xA4gers (") == std::string::npos) continue;
            ++blocks;
            const double em = Line_Em(lines[i]);
            for (std::size_t k = i + 1; k < lines.size() && Trimmed(lines[k - 1].text).rfind("Gesamt: Q-Klasse", 0) != 0; ++k) {
                SCOPED_TRACE(run->dir + ": " + lines[k].text);
                if (lines[k].text.find("Beiwert \xCE\xB1") != std::string::npos) ++alpha_lines;
                // The sub- and superscripts of a line stand on baselines of their own, in smaller type.
                if (Line_Em(lines[k]) < 0.8 * em) continue;
                EXPECT_DOUBLE_EQ(Line_Em(lines[k]), em);
            }
        }
        // The alpha lines of the section checks: every item on their baselines (the sub- and
        // superscripts stand on baselines of their own) in the type most of the page's text is set in.
        for (const Page &page : pages.pages) {
            std::map<double, int> sizes;
            for (const Page_Item &item : page.items)
                if (item.kind == Page_Item_Kind::Text) ++sizes[item.size];
            double body = 0;
            for (const auto &s : sizes)
                if (body == 0 || s.second > sizes[body]) body = s.first;
            for (const Page_Item &start : page.items) {
                if (start.text.rfind("\xCE\xB1 = ", 0) != 0 || (start.text.find(" (plastisch):") == std::string::npos &&
                                                               start.text.find(" (elastisch):") == std::string::npos &&
                                                               start.text.find(" (ganz gedr\xC3\xBC" "ckt):") == std::string::npos))
                    continue;
                ++section_alpha_lines;
                SCOPED_TRACE(run->dir + ": " + start.text);
                ASSERT_GT(body, 0);
                for (const Page_Item &item : page.items) {
                    // its baseline and, where the width broke it, the next ones with the plastic and the
                    // elastic alpha
                    const bool on_line = std::fabs(item.y - start.y) < 1e-6 ||
                                         (item.y > start.y && item.y < start.y + 1.0 &&
                                          (item.text.rfind("plastisch ", 0) == 0 || item.text.rfind("elastisch ", 0) == 0));
                    if (on_line) {
                        EXPECT_DOUBLE_EQ(item.size, body) << item.text;
                    }
                }
            }
        }
    }
    EXPECT_GT(blocks, 20);
    EXPECT_GT(alpha_lines, 10);
    EXPECT_GE(section_alpha_lines, 4);
}
