// Every sample position with loads that take its largest utilisation just above 1 and the
// engineer's tolerance of the final result set to carry it ("Toleranz im Endergebnis"), computed
// by the program itself: no line of the list says "nicht ok" for a U the final result calls
// carried; with the tolerance 0 the same loads fail, and every line with such a U says so.
#include "typv_fixture.h"

#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "gui/run_program.h"
#include "joint/load_cases.h"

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
    bool not_ok;
    std::string text;
};

std::vector<Verdict_Line> Verdict_Lines(const std::string& list)
{
    static const std::regex verdict(R"(= (\d+\.\d{3})  \S{1,3}  1  (.*)$)");
    std::vector<Verdict_Line> lines;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('\n', start);
        if (end == std::string::npos) end = list.size();
        const std::string line = list.substr(start, end - start);
        std::smatch m;
        if (std::regex_search(line, m, verdict))
            lines.push_back({std::stod(m[1]), m[2].str().find("nicht ok") != std::string::npos, line});
        start = end + 1;
    }
    return lines;
}

class Sample_Tolerance : public TypV_Test {
protected:
    // The sample's position with its loads set for the case and the tolerance given, written by
    // the program's own writer; what follows the record (the annex set) as it stands.
    std::string Position(const Sample_Loads& c, double tolerance)
    {
        const std::string stem = "TV01_0" + std::to_string(c.id);
        const std::string sample = Read_File(PROJECT_DATA_DIR "/sample/" + stem + ".INP");
        FILE* in = File_With(sample);
        EXPECT_EQ(Read_TypV_IM_Input(in, &record), 0) << stem;
        const std::string rest = sample.substr(static_cast<size_t>(std::ftell(in)));
        std::fclose(in);
        Load_Cases_Record& loads = record.loads;
        if (loads.kind == LOAD_KIND_NONE) Init_Load_Cases(&loads, 1, LOAD_KIND_PLANE);
        if (loads.kind != LOAD_KIND_PLANE || c.combination > loads.count) {
            ADD_FAILURE() << stem << ": no combination " << c.combination << " of plane loads";
            return sample;
        }
        for (int i = 0; i < loads.count; ++i)
            for (double& v : loads.plane_cases[i].values) v *= c.factor;
        if (c.combination > 0) {
            loads.plane_cases[c.combination - 1].values[1] = c.M;
            loads.plane_cases[c.combination - 1].values[2] = c.V;
        }
        record.print_control.tolerance = tolerance;
        FILE* out = std::tmpfile();
        EXPECT_EQ(Write_TypV_IM_Input(out, &record), 0);
        const std::string written = File_Bytes(out);
        std::fclose(out);
        return written + rest;
    }

    // The program's refresh run on the position in a folder of its own; its list (cp850 bytes).
    std::string Listed(const Sample_Loads& c, double tolerance)
    {
        namespace fs = std::filesystem;
        const std::string stem = "TV01_0" + std::to_string(c.id);
        const std::string dir = Scratch_Path("sample_tolerance_" + stem + "_" + std::to_string(tolerance));
        fs::remove_all(dir);
        fs::create_directories(dir);
        Write_File(dir + "/" + stem + ".INP", Position(c, tolerance));
        fs::copy_file(PROJECT_DATA_DIR "/sample/" + stem + ".TXT", dir + "/" + stem + ".TXT");
        setenv("EXEC", PROJECT_DATA_DIR "/exec", 1);
        setenv("DRAM", dir.c_str(), 1);
        setenv("TEMP", dir.c_str(), 1);
        const fs::path here = fs::current_path();
        fs::current_path(dir);
        const Program_Result program =
            Run_Program({TYPVERB_IM_PATH, "TV01", "0", std::to_string(c.id), "1", "-refresh"});
        fs::current_path(here);
        EXPECT_EQ(program.status, 1) << stem << ": " << program.err;
        return Read_File(dir + "/" + stem + ".OLI");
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
