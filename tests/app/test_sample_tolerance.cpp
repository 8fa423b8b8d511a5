// Every sample position with loads that take its largest utilisation just above 1 and the
// engineer's tolerance of the final result set to carry it ("Toleranz im Endergebnis"), computed
// by the program itself: no line of the list says "nicht ok" for a U the final result calls
// carried; with the tolerance 0 the same loads fail, and every line with such a U says so. And the
// first sample swept across the limit: every figure printed beside a verdict is the one judged, the
// sign beside it is true of it, and the final result says what its largest figure says.
#include "typv_fixture.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "gui/run_program.h"
#include "joint/load_cases.h"
#include "support/verdict_lines.h"

namespace {

struct Sample_Loads {
    int id;              // TV01_0<id>
    double factor;       // every internal force of every combination scaled by it
    int combination;     // from 1: the combination given M and V below (0: none)
    double M, V;         // N mm, N
    double tolerance;    // per cent
    const char* U_max;   // the final result's "max U", as the list prints it
};

// Samples 1 and 2 carry their loads (U_max 0.851 and 0.849): scaled by 1.182 and 1.185 their
// governing checks (the M-N-V interaction of Lk 1, the welds of Lk 1) reach 1.006 and 1.007.
// Sample 3 lists resistances alone (M_j,Rd = 596.5 kNm for a positive moment): one combination
// M = 600 kNm, V = 100 kN gives U = 600/596.5 = 1.006. Sample 4 as it is: the column's stiffener
// of Lk 5 at 1.084, carried by 10 %; and with M = 227.4 kNm in Lk 5 the stiffener's flange section
// at F_Ed = 276.87 kN against F_Rd = 275.21 kN, U = 1.006, carried by 1 %.
const Sample_Loads Cases[] = {{1, 1.182, 0, 0, 0, 1.0, "1.006"},
                              {2, 1.185, 0, 0, 0, 1.0, "1.007"},
                              {3, 1.0, 1, 600e6, 100e3, 1.0, "1.006"},
                              {4, 1.0, 0, 0, 0, 10.0, "1.084"},
                              {4, 1.0, 5, 227.4e6, 130e3, 1.0, "1.006"}};

// One line of the list that judges a utilisation: "= U  sign  1  mark".
struct Verdict_Line {
    double U;
    std::string sign;
    bool not_ok;
    std::string text;
};

// Each line of the list (without its line feed) that the pattern finds, with its match.
template <typename Take>
void For_Each_Match(const std::string& list, const std::regex& pattern, Take take)
{
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        const std::string line = list.substr(start, end - start);
        std::smatch m;
        if (std::regex_search(line, m, pattern)) take(line, m);
        start = end + 1;
    }
}

std::vector<Verdict_Line> Verdict_Lines(const std::string& list)
{
    static const std::regex verdict(R"(= (\d+\.\d{3})  (\S{1,3})  1  (.*)$)");
    std::vector<Verdict_Line> lines;
    For_Each_Match(list, verdict, [&](const std::string& line, const std::smatch& m) {
        lines.push_back({std::stod(m[1]), m[2].str(), m[3].str().find("nicht ok") != std::string::npos, line});
    });
    return lines;
}

// The sign a figure of three decimals has to 1, as the list writes it ("\xF3" its less-or-equal).
std::string Sign_Of(const std::string& figure)
{
    return figure < "1.000" ? "<" : figure == "1.000" ? "\xF3" : ">";
}

class Sample_Tolerance : public TypV_Test {
protected:
    // The sample's position with its loads changed and the tolerance given, written by the
    // program's own writer; what follows the record (the annex set) as it stands.
    std::string Position(int id, double tolerance, const std::function<void(Load_Cases_Record&)>& change)
    {
        const std::string stem = "TV01_0" + std::to_string(id);
        const std::string sample = Read_File(PROJECT_DATA_DIR "/sample/" + stem + ".INP");
        FILE* in = File_With(sample);
        EXPECT_EQ(Read_TypV_IM_Input(in, &record), 0) << stem;
        const std::string rest = sample.substr(static_cast<size_t>(std::ftell(in)));
        std::fclose(in);
        Load_Cases_Record& loads = record.loads;
        if (loads.kind == LOAD_KIND_NONE) Init_Load_Cases(&loads, 1, LOAD_KIND_PLANE);
        change(loads);
        record.print_control.tolerance = tolerance;
        FILE* out = std::tmpfile();
        EXPECT_EQ(Write_TypV_IM_Input(out, &record), 0);
        const std::string written = File_Bytes(out);
        std::fclose(out);
        return written + rest;
    }

    // Every force of every combination scaled by the case's factor, and the case's combination
    // given its M and V.
    std::string Position(const Sample_Loads& c, double tolerance)
    {
        return Position(c.id, tolerance, [&](Load_Cases_Record& loads) {
            if (loads.kind != LOAD_KIND_PLANE || c.combination > loads.count) {
                ADD_FAILURE() << "TV01_0" << c.id << ": no combination " << c.combination << " of plane loads";
                return;
            }
            for (int i = 0; i < loads.count; ++i)
                for (double& v : loads.plane_cases[i].values) v *= c.factor;
            if (c.combination > 0) {
                loads.plane_cases[c.combination - 1].values[1] = c.M;
                loads.plane_cases[c.combination - 1].values[2] = c.V;
            }
        });
    }

    // The program's refresh run on a position in a folder of its own (named by tag); its list
    // (cp850 bytes).
    std::string Run(int id, const std::string& tag, const std::string& position)
    {
        namespace fs = std::filesystem;
        const std::string stem = "TV01_0" + std::to_string(id);
        const std::string dir = Scratch_Path("sample_tolerance_" + stem + "_" + tag);
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write_File(dir + "/" + stem + ".INP", position);
        fs::copy_file(PROJECT_DATA_DIR "/sample/" + stem + ".TXT", dir + "/" + stem + ".TXT");
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        setenv("DRAM", dir.c_str(), 1);
        setenv("TEMP", dir.c_str(), 1);
        const fs::path here = fs::current_path();
        fs::current_path(dir);
        const Program_Result program =
            Run_Program({TYPVERB_IM_PATH, "TV01", "0", std::to_string(id), "1", "-refresh"});
        fs::current_path(here);
        EXPECT_EQ(program.status, 1) << stem << ": " << program.err;
        return Read_File(dir + "/" + stem + ".OLI");
    }

    std::string Listed(const Sample_Loads& c, double tolerance)
    {
        return Run(c.id, std::to_string(tolerance), Position(c, tolerance));
    }
};

TEST_F(Sample_Tolerance, NoLineSaysNotOkForAUtilisationTheFinalResultCarries)
{
    for (const Sample_Loads& c : Cases) {
        SCOPED_TRACE(testing::Message() << "TV01_0" << c.id << ", max U " << c.U_max << " with " << c.tolerance << " %");
        const double limit = 1.0 + c.tolerance / 100.0;
        const std::string list = Listed(c, c.tolerance);
        const std::string percent = c.tolerance == 10.0 ? "10" : "1";
        // The final result: its largest U carried by the tolerance, which it names.
        EXPECT_NE(list.find(std::string("max U = ") + c.U_max + "  >  1  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}  (" +
                            percent + "% Toleranz)"),
                  std::string::npos);
        EXPECT_NE(list.find("Nachweis erbracht\xCE{C 768}\xCEr  (" + percent + "% Toleranz)"), std::string::npos);
        EXPECT_EQ(list.find("nicht gew\x84hrleistet"), std::string::npos);
        EXPECT_EQ(list.find("Versagen beim"), std::string::npos);
        int above_one = 0;
        for (const Verdict_Line& v : Verdict_Lines(list)) {
            EXPECT_LE(v.U, limit) << v.text;
            EXPECT_FALSE(v.not_ok) << v.text;
            above_one += v.U > 1.0005;
        }
        EXPECT_GT(above_one, 0);
    }
}

TEST_F(Sample_Tolerance, WithoutToleranceTheSameLoadsFailWhereUExceedsOne)
{
    for (const Sample_Loads& c : Cases) {
        SCOPED_TRACE(testing::Message() << "TV01_0" << c.id << ", max U " << c.U_max << " with " << c.tolerance << " %");
        const std::string list = Listed(c, 0.0);
        EXPECT_NE(list.find(std::string("max U = ") + c.U_max + "  >  1  \xCE{C 1 230 0 0}\xCEHnicht ok !!"),
                  std::string::npos);
        EXPECT_NE(list.find("Tragf\x84higkeit nicht gew\x84hrleistet !!"), std::string::npos);
        int failing = 0;
        for (const Verdict_Line& v : Verdict_Lines(list)) {
            // A U printed 1.000 may be one just above 1 that counts as 1.
            EXPECT_EQ(v.not_ok, v.U > 1.0005) << v.text;
            failing += v.not_ok;
        }
        EXPECT_GT(failing, 0);
    }
}

}  // namespace

namespace {

// The first sample's first combination (Lk 1: N = -20 kN, M = 85 kNm, V = 95 kN) governs with
// U = 0.851, and its U grows with the factor f it is scaled by: at f = 1.1745 U lies in [0.9995, 1)
// (once printed "1.000 < 1"), at 1.1750 in (1, 1.0005) (once "1.000 > 1"), at 1.1755 in [1.0005,
// 1.001) (once printed "1.001" and judged as 1), at 1.1760 in [1.001, 1.0015); at 1.1862 in
// [1.0095, 1.010] and at 1.1864 in (1.010, 1.0105) (once "1.010" failing 1 %). An excess however
// little fails, with at least the figure 1.001, and three decimals would print the one at 1.1750 as
// 1.000: it shows the digits of its excess, 1.0004, beside that figure. So these print 1.000 ("<="
// and ok), 1.0004 (als kleinste Zahl über 1: 1.001), 1.001 and 1.001 (above 1, failed without a
// tolerance), 1.010 and 1.010 (both carried by 1 %). 1.1876 adds 0.0012 x 0.851 = 0.001 to the U of
// 1.1864: 1.011, beyond the 1 % limit.
struct Sweep_Case {
    double factor, tolerance;
    const char* figure;  // the final result's "max U", as the rule prints it
    bool carried;
    const char* shown;   // the text before its sign where the figure hides an excess, else null
};
const Sweep_Case Sweep[] = {{1.1745, 0.0, "1.000", true, nullptr},
                            {1.1750, 0.0, "1.001", false, "1.0004 (als kleinste Zahl \x81" "ber 1: 1.001)"},
                            {1.1755, 0.0, "1.001", false, nullptr}, {1.1760, 0.0, "1.001", false, nullptr},
                            {1.1862, 1.0, "1.010", true, nullptr}, {1.1864, 1.0, "1.010", true, nullptr},
                            {1.1876, 1.0, "1.011", false, nullptr}};

}  // namespace

TEST_F(Sample_Tolerance, SweepAcrossTheLimitJudgesThePrintedFigure)
{
    for (const Sweep_Case& c : Sweep) {
        SCOPED_TRACE(testing::Message() << "Lk 1 times " << c.factor << " with " << c.tolerance << " %");
        const std::string position = Position(1, c.tolerance, [&](Load_Cases_Record& loads) {
            for (double& v : loads.plane_cases[0].values) v *= c.factor;
        });
        char tag[32];
        std::snprintf(tag, sizeof tag, "sweep_%.4f_%.0f", c.factor, c.tolerance);
        const std::string list = Run(1, tag, position);
        const double limit = 1.0 + c.tolerance / 100.0;
        const bool by_tolerance = c.carried && std::string(c.figure) > "1.000";
        // The final result: its figure, the sign true of it and the verdict of the rule on it.
        EXPECT_NE(list.find(std::string("max U = ") + (c.shown ? c.shown : c.figure) + "  " + Sign_Of(c.figure) + "  1  " +
                            Listed_Mark(c.carried, by_tolerance) + "\n"),
                  std::string::npos)
            << list;
        EXPECT_EQ(list.find("Nachweis erbracht") != std::string::npos, c.carried);
        EXPECT_EQ(list.find("Tragf\x84higkeit nicht gew\x84hrleistet !!") != std::string::npos, !c.carried);
        EXPECT_EQ(list.find("Nachweis erbracht\xCE{C 768}\xCEr  (1% Toleranz)") != std::string::npos, by_tolerance);
        // Every line that prints a utilisation beside a verdict: the sign is true of the figure and
        // the verdict is the rule's on the figure, wherever the line stands.
        int lines = 0;
        for (const Verdict_Line& v : Verdict_Lines(list)) {
            char figure[16];
            std::snprintf(figure, sizeof figure, "%.3lf", v.U);
            EXPECT_EQ(v.sign, Sign_Of(figure)) << v.text;
            EXPECT_EQ(v.not_ok, v.U > limit + 1e-9) << v.text;
            EXPECT_EQ(v.text.find("Toleranz") != std::string::npos, v.U > 1.0 && v.U <= limit + 1e-9) << v.text;
            ++lines;
        }
        EXPECT_GT(lines, 1);
    }
}

namespace {

// A line that prints a load beside its resistance and U: "E = a unit  sign  R = b unit  → U = figure
// sign 1 mark" (the arrow is the list's byte 0x88).
struct Load_Line {
    double a, b, U;
    std::string sign, U_sign, text;
    bool not_ok;
};

std::vector<Load_Line> Load_Lines(const std::string& list)
{
    static const std::regex line(
        R"(= (\d+\.\d+) (kN|kN/cm|N/mm\xFD)  (<|\xF3|>)  \S+ = (\d+\.\d+) \2.*\x88  \S*U\S* = (\d+\.\d+)(?: \(als kleinste Zahl \x81ber 1: (\d+\.\d{3})\))?  (\S{1,3})  1  (.*)$)");
    std::vector<Load_Line> lines;
    For_Each_Match(list, line, [&](const std::string& text, const std::smatch& m) {
        // U's figure: the one named beside the digits of an excess, else the three decimals shown.
        const double U = std::stod(m[6].matched ? m[6].str() : m[5].str());
        lines.push_back({std::stod(m[1]), std::stod(m[4]), U, m[3].str(), m[7].str(), text,
                         m[8].str().find("nicht ok") != std::string::npos});
    });
    return lines;
}

// Sample 4 with every load scaled: the rib of the column's compression stiffener in Lk 5 (its
// flange cross-section) prints F_Ed against F_Rd = 275.21 kN. Times 0.9228 the load is 275.27 kN,
// 1.000218 times the resistance (275.27 / 275.21 = 1.000218): an excess however little, which three
// decimals would print 1.000: the line shows 1.0002 beside the smallest figure above 1, 1.001, it is
// judged by: "nicht ok" without a tolerance and the side's max U and the final result the same;
// carried by 1 % with its note.
// Times 0.9226 the load prints 275.21 kN like its resistance: "≤" and 1.000, carried.
struct Rib_Case {
    double factor, tolerance;
    const char* E;       // the rib's F_Ed as printed
    const char* sign;    // between F_Ed and F_Rd
    const char* U_max;   // the rib's U, the final result's max U, as their lines show it
    const char* figure;  // its figure
    bool carried;
};
const Rib_Case Rib_Cases[] = {{0.9228, 0.0, "275.27", ">", "1.0002 (als kleinste Zahl \x81" "ber 1: 1.001)", "1.001", false},
                              {0.9228, 1.0, "275.27", ">", "1.0002 (als kleinste Zahl \x81" "ber 1: 1.001)", "1.001", true},
                              {0.9226, 0.0, "275.21", "\xF3", "1.000", "1.000", true}};

}  // namespace

TEST_F(Sample_Tolerance, TheRibLineIsTrueOfItsPrintedFiguresAndTheResultAgrees)
{
    for (const Rib_Case& c : Rib_Cases) {
        SCOPED_TRACE(testing::Message() << "TV01_04 times " << c.factor << " with " << c.tolerance << " %");
        const std::string position = Position(4, c.tolerance, [&](Load_Cases_Record& loads) {
            for (int i = 0; i < loads.count; ++i)
                for (double& v : loads.plane_cases[i].values) v *= c.factor;
        });
        char tag[32];
        std::snprintf(tag, sizeof tag, "rib_%.4f_%.0f", c.factor, c.tolerance);
        const std::string list = Run(4, tag, position);
        const bool by_tolerance = c.carried && std::string(c.figure) > "1.000";
        const std::string mark = Listed_Mark(c.carried, by_tolerance);
        const std::string figure_sign = std::string(c.figure) > "1.000" ? ">" : "\xF3";
        // The rib's flange cross-section: its printed figures, their sign and U's verdict.
        EXPECT_NE(list.find(std::string("F\xCE\\Ed\xCEr = ") + c.E + " kN  " + c.sign + "  F\xCE\\Rd\xCEr = 275.21 kN  \x88  U = " +
                            c.U_max + "  " + figure_sign + "  1  " + mark),
                  std::string::npos)
            << list;
        // The final result: the same figure, sign and verdict.
        EXPECT_NE(list.find(std::string("max U = ") + c.U_max + "  " + figure_sign + "  1  " + mark + "\n"), std::string::npos)
            << list;
        EXPECT_EQ(list.find("Tragf\x84higkeit nicht gew\x84hrleistet !!") != std::string::npos, !c.carried);
        EXPECT_EQ(list.find("Nachweis erbracht") != std::string::npos, c.carried);
        // Every line of a load beside its resistance: the sign is that of the printed figures, and a
        // load printed above its resistance has a U above 1, failing without a tolerance.
        int lines = 0;
        for (const Load_Line& l : Load_Lines(list)) {
            const std::string sign = l.a < l.b ? "<" : l.a == l.b ? "\xF3" : ">";
            EXPECT_EQ(l.sign, sign) << l.text;
            if (l.a > l.b) {
                EXPECT_GT(l.U, 1.0) << l.text;
                EXPECT_EQ(l.not_ok, l.U > 1.0 + c.tolerance / 100.0 + 1e-9) << l.text;
            }
            ++lines;
        }
        EXPECT_GT(lines, 10);
    }
}
