// Values kept within a computation (section values of the profiles, the section model at the
// cut, the profile table's look-ups) change no byte of the output list or the plot file, in a
// long run of many combinations too, nor of the results returned to the caller: every position is
// computed with every value computed anew, then twice with values kept (the second time on what
// the first left), and the lists and plot files are compared byte for byte.
#include "kept_run_fixture.h"

#include <cmath>
#include <cstring>

#include "graphics/gr_line_text.h"
#include "material/profile_check.h"
#include "material/profile_library.h"
#include "joint/kept_components.h"
#include "proof/proof_driver.h"

namespace {
struct Kept_Case {
    const char *name;
    int connection_type;
    int row_id;
    const char *column;  // beam-to-column only
    int combinations;    // 0: resistances only
    int result_mode;     // 2 every intermediate value, 3 the result table
    bool high_shear;     // shear forces beyond V_pl,Rd/2 of the beam among those below it
    bool random_loads;   // N, M and V drawn at random, so that sigma_com,Ed of the column differs
};

// Joints that compute completely: flush and extended IPE 300 on HE 180 B, the IPE 300 splice
// extended at both ends and the HE 260 A splice with four bolts per row.
const Kept_Case Kept_Cases[] = {
    {"flush, detailed", 0, 10049, "HE180B", 4, 2, false, false},
    {"extended, detailed", 0, 10050, "HE180B", 4, 2, false, false},
    {"extended, table", 0, 10050, "HE180B", 9, 3, false, false},
    {"extended, resistances", 0, 10050, "HE180B", 0, 2, false, false},
    {"splice, detailed", 1, 10051, nullptr, 4, 2, false, false},
    {"four bolts per row, detailed", 1, 10875, nullptr, 4, 2, false, false},
    {"four bolts per row, table", 1, 10875, nullptr, 9, 3, false, false},
    // Long runs as the desktop's refresh computes them: values kept from case to case, and only
    // the summary of each case kept in the model.
    {"extended, long run", 0, 10050, "HE180B", 1000, 3, false, false},
    {"four bolts per row, long run", 1, 10875, nullptr, 600, 3, false, false},
    // The basic components are kept from case to case; the flange in compression (component 7)
    // takes V_Ed only where it exceeds V_pl,Rd/2 (A_v f_y / (2 sqrt3 gamma_M0) = 2568 * 235 / 3.464
    // = 174 kN for the IPE 300): shear forces from 50 to 325 kN lie on both sides of it.
    {"extended, high shear, detailed", 0, 10050, "HE180B", 24, 2, true, false},
    {"extended, high shear, long run", 0, 10050, "HE180B", 600, 3, true, false},
    {"splice, high shear, long run", 1, 10051, nullptr, 600, 3, true, false},
    // The column web in compression (component 2) takes sigma_com,Ed of the column, which the
    // moments of the beam change from case to case: it is computed again on what the other
    // components of a kept case left, and nothing else is.
    {"flush, random loads, table", 0, 10049, "HE180B", 60, 3, false, true},
    {"extended, random loads, detailed", 0, 10050, "HE180B", 30, 2, false, true},
    {"extended, random loads, long run", 0, 10050, "HE180B", 700, 3, false, true},
};

// The returned results of two computations, value by value. A kept value may differ from one
// computed anew in its last bits (U_m of the flush joint's first case does, 5e-16 apart, below
// every printed digit); anything more, a value missing or one returned that is not, shows here.
void Expect_Same_Results(const std::string &kept, const std::string &anew)
{
    ASSERT_EQ(kept.size(), anew.size());
    int differing = 0;
    for (size_t b = 0; b + sizeof(double) <= kept.size(); b += sizeof(double)) {
        double x, y;
        std::memcpy(&x, kept.data() + b, sizeof x);
        std::memcpy(&y, anew.data() + b, sizeof y);
        if (std::memcmp(&x, &y, sizeof x) != 0 && !(std::fabs(x - y) <= 1e-12 * std::fabs(y))) ++differing;
    }
    EXPECT_EQ(differing, 0) << "the returned results differ";
}

// A number in [0, 1) from a small linear congruential generator, the same on every machine.
double Next_Random(unsigned *seed)
{
    *seed = *seed * 1103515245u + 12345u;
    return double((*seed >> 8) & 0xFFFF) / 65536.0;
}

using Outputs = Kept_Run_Outputs;

class Kept_Values : public Kept_Run_Test {
protected:
    void Set_Position(const Kept_Case &c)
    {
        Choose_Row(c.row_id);
        record.connection_type = c.connection_type;
        if (c.column) {
            ASSERT_EQ(Set_Profile_By_Name(&record.column, c.column), 0);
        }
        record.print_control.result_mode = c.result_mode;
        Init_Load_Cases(&record.loads, c.combinations, c.combinations ? LOAD_KIND_PLANE : LOAD_KIND_NONE);
        unsigned seed = 43;
        for (int i = 0; i < c.combinations; ++i) {
            Load_Case_Row_Record &l = record.loads.plane_cases[i];
            std::snprintf(l.label, sizeof l.label, "LK %d", i + 1);
            // Twelve load patterns over and over: a long run has fulfilled and failed cases alike.
            const int p = i % 12;
            l.values[0] = (i % 3 - 1) * 20e3;
            l.values[1] = (30 + 15 * p) * 1e6 * (i % 4 == 3 ? -1 : 1);
            l.values[2] = (c.high_shear ? 50 + 25 * p : 20 + 10 * p) * 1e3;
            if (c.random_loads) {
                // N from -150 to 150 kN, M from -90 to 90 kNm, V from -120 to 120 kN.
                l.values[0] = (Next_Random(&seed) - 0.5) * 300e3;
                l.values[1] = (Next_Random(&seed) - 0.5) * 180e6;
                l.values[2] = (Next_Random(&seed) - 0.5) * 240e3;
            }
        }
    }
};

TEST_F(Kept_Values, ListAndPlotFileAreTheSameByteForByte)
{
    for (const Kept_Case &c : Kept_Cases) {
        SCOPED_TRACE(c.name);
        Set_Position(c);
        const Outputs anew = Compute(false);
        ASSERT_FALSE(anew.list.empty());
        ASSERT_FALSE(anew.plot.empty());
        // Every benched joint computes completely: no step failed in the reference.
        EXPECT_EQ(record.error_flag, 0);
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE(pass);
            const unsigned web_compression_before = Kept_Web_Compression_Count();
            const Outputs kept = Compute(true);
            // Cases of random loads differ from a kept one in sigma_com,Ed alone, and take it.
            if (c.random_loads) {
                EXPECT_GT(Kept_Web_Compression_Count(), web_compression_before);
            }
            EXPECT_TRUE(kept.list == anew.list) << "the list differs";
            EXPECT_TRUE(kept.plot == anew.plot) << "the plot file differs";
            Expect_Same_Results(kept.results, anew.results);
        }
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
    }
}
}

// The section values of the column and the beam are computed once in a process: the typed joint's
// data check, the model's and the proofs' checks of them with the list, and a second computation,
// take them from the first. The drawing's numbers are made once each: the corners its polygons
// share and the ends its dimensions share take the text made before. The list and the plot file
// are those of the computation that computes every value anew (above).
TEST_F(Kept_Values, SectionValuesOncePerProcessAndEachNumberOfTheDrawingOnce)
{
    const Kept_Case one = Kept_Cases[1];
    ASSERT_STREQ(one.name, "extended, detailed");
    Set_Position(one);
    Forget_Kept_Profile_Values();
    const unsigned checks = Profile_Section_Checks();
    const unsigned made = GR_Number_Texts_Made(), reused = GR_Number_Texts_Reused();
    const Outputs first = Compute(true);
    ASSERT_FALSE(first.plot.empty());
    // HE 180 B and IPE 300
    EXPECT_EQ(Profile_Section_Checks() - checks, 2u);
    const unsigned made_now = GR_Number_Texts_Made() - made, reused_now = GR_Number_Texts_Reused() - reused;
    EXPECT_GT(reused_now, made_now / 2) << made_now << " made, " << reused_now << " reused";
    const Outputs second = Compute(true);
    EXPECT_EQ(Profile_Section_Checks() - checks, 2u);
    EXPECT_TRUE(second.list == first.list);
    EXPECT_TRUE(second.plot == first.plot);
}

// A long run computes one case at a time: the model reserves no record or summary per case, and
// the typed joint and the model hold the combinations once each, in the array of their kind only.
// A short run, below 128 cases, keeps every case's record in the model.
TEST_F(Kept_Values, LongRunModelReservesNothingPerCase)
{
    const Kept_Case long_run = Kept_Cases[7], short_run = Kept_Cases[1];
    ASSERT_STREQ(long_run.name, "extended, long run");
    ASSERT_STREQ(short_run.name, "extended, detailed");
    Set_Position(long_run);
    ASSERT_FALSE(Compute(true).list.empty());
    EXPECT_EQ(Joint_Model.results, nullptr);
    EXPECT_EQ(Joint_Model.summaries, nullptr);
    for (const Joint_Record *j : {&TypV_IM_Joint, &Joint_Model}) {
        EXPECT_EQ(j->load_cases.count, 1000);
        EXPECT_NE(j->load_cases.plane_cases, nullptr);
        EXPECT_EQ(j->load_cases.section_cases, nullptr);
        EXPECT_EQ(j->load_cases.node_cases, nullptr);
    }
    ASSERT_NE(TypV_IM_Joint.summaries, nullptr);
    Free_TypV_IM_Record(&record);
    Init_TypV_IM_Record(&record);
    Set_Position(short_run);
    ASSERT_FALSE(Compute(true).list.empty());
    EXPECT_NE(Joint_Model.results, nullptr);
    EXPECT_NE(Joint_Model.summaries, nullptr);
    EXPECT_NE(Joint_Model.summaries, TypV_IM_Joint.summaries);
    // whole records of 20 KB a case up to 127 cases (2.6 MB); from 128 on, as many as 511 among
    // them, only the summaries, so that no run of some hundred cases outgrows one of 10,000
    for (const int n : {127, 128, 511}) {
        SCOPED_TRACE(n);
        Free_TypV_IM_Record(&record);
        Init_TypV_IM_Record(&record);
        Kept_Case some = long_run;
        some.combinations = n;
        Set_Position(some);
        ASSERT_FALSE(Compute(true).list.empty());
        EXPECT_EQ(Joint_Model.results != nullptr, n < 128);
    }
}
