// Every sample position of data/sample (whichever are there) computed by the program and its
// list rendered as the engineer reads it: no text line of the PDF starts with a verdict torn
// from its line ("1 ok", "1 nicht ok") or is a lone unit, no word runs past the right margin,
// and the list's pictures are drawn, none shown as missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>
#include <string>

#include "sample_run.h"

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

TEST(Sample_Lists, NoVerdictTornFromItsLineAndNothingPastTheMargin)
{
    const std::vector<Sample> samples = Sample_Positions();
    ASSERT_FALSE(samples.empty());
    for (const Sample &s : samples) {
        const Sample_Run &run = Run_Sample(s);
        const std::string boxes = run.dir + "/boxes.html";
        ASSERT_EQ(Run_Program({"pdftotext", "-bbox", run.pdf, boxes}).status, 0) << s.stem;
        std::istringstream lines(run.text);
        std::string line;
        int count = 0;
        while (std::getline(lines, line)) {
            EXPECT_FALSE(Starts_With_Torn_Verdict(line)) << s.stem << ": \"" << line << "\"";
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

// The texts of a page below the page head, as lines: the items of one baseline, top to bottom.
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
// the materials, the material safety factors and the code references; sample 4 the governing
// combination in detail with its basic components.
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
    }
}

// Every value is printed as what it is: the halved plastic shear resistance as 0.5·V_pl,Rd with
// its rule; the forces of the M-N-V distribution with force symbols and the sentence that says so;
// V_ep,Rd one value only (the plate alone is V_p,Rd); the terms of M_c2 and the rib's lever arms
// printed where they are used.
TEST(Sample_Lists, EverySymbolIsWhatItsValueIs)
{
    struct Case {
        const char *stem;
        std::vector<std::string> shown, not_shown;
    };
    const Case cases[] = {
        {"TV01_01",
         {"0.5.Vpl,Rd = 174.2 kN (Bedingung, s. 'Typisierte Anschlüsse')", "VEd/(0.5.Vpl,Rd) = 0.545",
          "Ftr, Fc, Fvr: Kräfte der Verteilung unter der Grenzlast", "Ftr = 289.0 kN", "unten: Fc = 510.4 kN",
          "Fvr = 111.6 kN", "Stirnblech: Vp,Rd = 674.59 kN", "Vep,Rd = Fw,Rd = 413.36 kN",
          "mit Nc = 0.00 kN, Vc = 0.00 kN, Mc = 0.00 kNm", "e1 = 150.0 mm, e3 = 144.6 mm, e6 = 289.3 mm"},
         {"Ftr,Rd", "Fc,Rd", "Fvr,Rd", "Vep,Rd = 674.59"}},
        {"TV01_02", {"0.5.Vpl,Rd = 174.2 kN", "Ftr = 264.6 kN"}, {"Ftr,Rd", "Fvr,Rd"}},
        {"TV01_03", {"0.5.Vpl,Rd = 474.7 kN (Bedingung, s. 'Typisierte Anschlüsse')"}, {}},
        {"TV01_04", {"0.5.Vpl,Rd = 437.5 kN", "eF = 83.9 mm, eH = 352.0 mm", "Stirnblech: Vp,Rd = 1356.83 kN"},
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
        // N_j,t,Rd = ΣF_tr,Rd* of each case follows from its starred rows printed before it, and the
        // final result names the case whose value it gives.
        const std::regex starred(R"(\(Zug\): Ftr,Rd\* = ([\d. +]+) = ([\d.]+) kN)");
        const std::regex sum_line(R"(Nj,t,Rd = ΣFtr,Rd\* = ([\d.]+) kN)");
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
        // Cases 1 to 4 state N_j,t,Rd in order; the named case's is the final one's component value.
        ASSERT_GE(stated.size(), 4u);
        EXPECT_DOUBLE_EQ(std::stod(m[1]), stated[static_cast<std::size_t>(named) - 1]);
        // Each unit case ends with the resistance it determines, named as the final result names
        // it, never with the unit load's max U (1 kN against thousands stays at 0.00x).
        EXPECT_EQ(text.find("max U = 0.000"), std::string::npos);
        // Nor does the section of the unit cases' result: it says what they are for.
        EXPECT_EQ(text.find("max U ="), std::string::npos);
        EXPECT_NE(text.find("Die Einheitslastfälle dienen nur der Ermittlung der Tragfähigkeiten"), std::string::npos);
        const std::regex result(R"(Ergebnis Lk (\d): (\S+) = ([\d.]+) kN)");
        const char *const symbols[] = {"Mj1,Rd", "Mj2,Rd", "Njt,Rd", "Njt,Rd", "Njc,Rd", "Njc,Rd"};
        std::vector<double> results;
        for (std::sregex_iterator i(text.begin(), text.end(), result), end; i != end; ++i) {
            ASSERT_LT(results.size(), 6u) << (*i)[0];
            EXPECT_EQ(std::stoi((*i)[1]), static_cast<int>(results.size()) + 1) << (*i)[0];
            EXPECT_EQ((*i)[2].str(), symbols[results.size()]) << (*i)[0];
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

// Sample 4's bolts (M24, d_m = (s + e)/2 = (36 + 39.55)/2 = 37.775 mm) punch through the 20 mm end
// plate of S355 (f_u = 490) and the 24 mm flange of the S235 column (f_u = 360): the flange has the
// smaller t·f_u (8640 < 9800 N/mm), and the list says so beside its t_p.
// B_p,Rd = 0.6·π·37.775·24·360 / 1.25 = 492.16 kN.
TEST(Sample_Lists, PunchedPlateIsNamedWithItsThicknessAndStrength)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        const std::string &text = Run_Sample(s).text;
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Durchstanzen mit dem kleineren t.fu: Stützenflansch tp = ([\d.]+) mm, fu = ([\d.]+) N/mm² \(Stirnblech: ([\d.]+) mm, ([\d.]+) N/mm²\))")));
        EXPECT_DOUBLE_EQ(std::stod(m[1]), 24.0);
        EXPECT_DOUBLE_EQ(std::stod(m[2]), 360.0);
        EXPECT_DOUBLE_EQ(std::stod(m[3]), 20.0);
        EXPECT_DOUBLE_EQ(std::stod(m[4]), 490.0);
        ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(Bp,Rd = \(0.6.π.dm.tp.fu\) / γM2 = ([\d.]+) kN, tp = 24.0 mm)")));
        EXPECT_NEAR(std::stod(m[1]), 0.6 * M_PI * 37.775 * 24.0 * 360.0 / 1.25 / 1000.0, 0.006);
    }
}

// Sample 4 gives the column no forces of its own (a typed position has no field for them): each check
// that takes them as zero says so at its line, the lower column cut of the joint's equilibrium, the
// longitudinal stress sigma_com,Ed behind k_wc of the column web, and V_c1 in the web panel's shear.
TEST(Sample_Lists, ChecksThatTakeTheColumnForcesAsZeroSaySo)
{
    for (const Sample &s : Sample_Positions()) {
        if (s.stem != "TV01_04") continue;
        std::string text = Run_Sample(s).text;
        text = std::regex_replace(text, std::regex(R"(\s+)"), " ");
        const std::string note = "Stützenschnittgrößen in der Position nicht angegeben: zu 0 angenommen";
        EXPECT_NE(text.find("Mc = 0.00 kNm (Anschnitt Stütze unten) Nc, Vc, Mc: " + note), std::string::npos);
        EXPECT_NE(text.find("Längsdruckspannung im Stützensteg σcom,Ed = 0: " + note), std::string::npos);
        EXPECT_NE(text.find("z = 344.3 mm Vc1 = 0: " + note), std::string::npos);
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

} // namespace
