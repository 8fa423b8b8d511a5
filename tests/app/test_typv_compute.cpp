// The compute driver with the joint proofs: results of a computation with loads, the
// resistances of the six unit cases, and a search that a full computation confirms.
#include "typv_fixture.h"

#include <algorithm>
#include <string>

#include "app/typv_calc.h"
#include "app/typv_choice.h"
#include "base/utilisation_rule.h"
#include "graphics/oli_heading.h"
#include "joint/side_result.h"
#include "support/case_summaries.h"
#include "support/oli_capture.h"

namespace {
using Compute = TypV_Test;

void Set_Moment(TypV_IM_Record *r, double M_kNm, double V_kN)
{
    Init_Load_Cases(&r->loads, 2, LOAD_KIND_PLANE);
    r->loads.plane_cases[0].values[1] = M_kNm * 1e6;
    r->loads.plane_cases[0].values[2] = V_kN * 1e3;
    r->loads.plane_cases[1].values[1] = 0.5 * M_kNm * 1e6;
    r->loads.plane_cases[1].values[2] = 0.5 * V_kN * 1e3;
}

TEST_F(Compute, ResultsWithLoads)
{
    Choose_Row(10049);
    Set_Moment(&record, 40, 50);
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(record.loads_given, 1);
    EXPECT_EQ(record.result_count, 2);
    EXPECT_EQ(record.governing, 0);   // the larger moment governs
    // Beam section at the cut, elastic-plastic (EN 1993-1-1 6.2.5, 6.2.8): V_Ed = 50 kN below
    // 0.5 V_pl,Rd = 0.5 * 2568 * 235 / sqrt 3 = 174.2 kN, so M_pl,Rd = W_pl f_y = 628.4 cm³ * 235
    // = 147.7 kNm unreduced and U = 40 / 147.7 = 0.271. The section model's plastic method takes
    // the web's shear off its normal stresses for any shear, which costs a few per cent here.
    EXPECT_NEAR(record.results[0].v[0], 0.271, 0.01);
    // The beam's moment resistance at the cut, M_c,Rd = M_pl,Rd (N mm).
    EXPECT_NEAR(record.results[0].v[10], 147.7e6, 0.01 * 147.7e6);
    EXPECT_GT(record.results[0].v[22], record.results[1].v[22]);
    // Half the moment, about half the bending utilisation (linear in M below the resistance).
    EXPECT_NEAR(record.results[1].v[11], 0.5 * record.results[0].v[11], 0.02);
}

// A run without the sheet's pages (the refresh run) keeps the typed values of the first
// combination only; its list, its summary values and its result for every combination are
// those of the run that keeps them all.
TEST_F(Compute, FirstResultRowOnlyWritesTheSameList)
{
    Choose_Row(10049);
    Set_Moment(&record, 40, 50);
    std::string lists[2];
    double first[2][TYPV_IM_RESULT_VALUES];
    for (int every = 0; every < 2; ++every) {
        Restart_OLI_Writer();
        Init_OLI_Headings(0, 0, 1);
        List_Capture list;
        Calc_TypV_IM_Connection(&record, list.file, every == 1);
        lists[every] = list.Text();
        ASSERT_NE(record.results, nullptr);
        EXPECT_EQ(record.result_count, every ? 2 : 1);
        std::copy(record.results[0].v, record.results[0].v + TYPV_IM_RESULT_VALUES, first[every]);
        EXPECT_EQ(record.governing, 0);
        EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "");
    }
    EXPECT_TRUE(lists[0] == lists[1]);
    EXPECT_GT(lists[0].size(), 1000u);
    EXPECT_TRUE(std::equal(first[0], first[0] + TYPV_IM_RESULT_VALUES, first[1]));
    EXPECT_GT(first[0][22], 0.0);
}

// Resistances only: M_j1,Rd of the flush IPE 300 plate lies below the beam's plastic moment
// M_pl,Rd = W_pl f_y = 628.4 cm³ * 235 N/mm² = 147.7 kNm.
TEST_F(Compute, ResistancesOfTheUnitCases)
{
    Choose_Row(10049);
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(record.loads_given, 0);
    EXPECT_GT(record.M_j1_Rd, 0.0);
    EXPECT_LT(record.M_j1_Rd, 147.7);
    EXPECT_GT(record.M_j2_Rd, 0.0);
    EXPECT_GT(record.V_j_Rd, 0.0);
}

// The search over the three overhangs of IPE 300 / M20 picks the row with the highest accepted
// utilisation; computing that row again confirms it carries the loads. 160 kNm lie beyond the
// beam's own plastic moment M_pl,Rd = W_pl f_y = 628.4 cm³ * 235 N/mm² = 147.7 kNm, so that no
// row carries them (u >= 160 / 147.7 = 1.083): the search finds none and keeps the row.
TEST_F(Compute, SearchIsConfirmedByAFullComputation)
{
    struct Case {
        double M_kNm, V_kN;
        bool found;
    };
    const Case cases[] = {{60, 60, true}, {160, 60, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.M_kNm);
        Choose_Row(10049);
        Set_Moment(&record, c.M_kNm, c.V_kN);
        Init_TypV_IM_Choice();
        Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
        Calc_TypV_IM_Connection(&record, nullptr);
        double u[3];
        for (int i = 0; i < 3; ++i) {
            record.row.id = 10049 + i;
            Load_TypV_IM_Row(&record.row, 0, 6);
            Calc_TypV_IM_Connection(&record, nullptr);
            EXPECT_EQ(record.error_flag, 0) << record.row.id;
            u[i] = record.max_utilisation;
            if (!c.found) {
                EXPECT_GE(u[i], 160.0 / 147.7 - 0.001) << record.row.id;
            }
        }
        // A row counts when the final result carries its figure: the one rule with the
        // position's tolerance (none here: a figure up to 1).
        const double tolerance = record.print_control.tolerance;
        EXPECT_EQ(tolerance, 0.0);
        const int expected = Choose_TypV_IM_Efficient(u, 3, Get_Carried_Utilisation_Limit(tolerance));
        EXPECT_EQ(expected >= 0, c.found);
        record.row.id = 10049;
        Load_TypV_IM_Row(&record.row, 0, 6);
        testing::internal::CaptureStderr();
        TypV_IM_Choice_State.search_requested = 1;
        Find_TypV_IM_Efficient_Row(&record);
        const std::string message = testing::internal::GetCapturedStderr();
        if (c.found) {
            EXPECT_NE(message.find("Effiziente Verbindung wurde gefunden."), std::string::npos) << message;
            EXPECT_EQ(record.row.id, 10049 + expected);
            EXPECT_NEAR(record.max_utilisation, u[expected], 1e-9);
            EXPECT_TRUE(Is_Utilisation_Ok_For(record.max_utilisation, tolerance)) << record.max_utilisation;
        } else {
            EXPECT_NE(message.find("Effiziente Verbindung konnte nicht gefunden werden."), std::string::npos) << message;
            EXPECT_EQ(record.row.id, 10049);
            EXPECT_FALSE(Is_Utilisation_Ok_For(record.max_utilisation, tolerance)) << record.max_utilisation;
        }
    }
}
}

namespace {
// A result for every load case is what lets a refresh run report success: a computed position
// has one; a row id of 0 builds no joint and leaves every case without one; a case whose
// computation failed (utilisation -1) is named.
TEST_F(Compute, CasesWithoutResultAreNamed)
{
    Choose_Row(10049);
    Set_Moment(&record, 40, 50);
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "");
    TypV_IM_Joint.results_flag = 1;
    EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "alle Lastkombinationen");
    Set_Case_U_Joint(TypV_IM_Joint, 1, -1.0);
    EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "Lk 2");
    record.row.id = 0;
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(Find_TypV_IM_Cases_Without_Result(), "alle Lastkombinationen");
}
}
