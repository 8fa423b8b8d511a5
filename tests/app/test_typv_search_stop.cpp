// The efficient-connection search ends a candidate's computation at its first combination above
// the accepted utilisation: the combinations before it are computed as in a whole run, the row
// chosen is the one that whole computations of every candidate choose, and the record after the
// search holds the results of a fresh computation of that row, byte for byte.
#include "typv_fixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "app/typv_calc.h"
#include "app/typv_choice.h"
#include "base/utilisation_rule.h"
#include "material/profile_library.h"
#include "joint/load_case_results.h"
#include "proof/proof_driver.h"
#include "support/case_summaries.h"

namespace {
class Search_Stop : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        Init_TypV_IM_Choice();
    }
    void TearDown() override
    {
        Stop_Cases_Above_Utilisation = 0.0;
        TypV_Test::TearDown();
    }
    // IPE 300 / M20 on an HE 180 B: the three overhangs 10049 (flush), 10050, 10051 are the
    // candidates. Bending in twelfths of `M_max` kNm in a mixed order, with shear and axial force.
    void Set_Position(int row, double M_max)
    {
        Choose_Row(row);
        record.connection_type = 0;
        ASSERT_EQ(Set_Profile_By_Name(&record.column, "HE180B"), 0);
        record.print_control.result_mode = 3;
        const int n = 12;
        Init_Load_Cases(&record.loads, n, LOAD_KIND_PLANE);
        for (int i = 0; i < n; ++i) {
            Load_Case_Row_Record &l = record.loads.plane_cases[i];
            std::snprintf(l.label, sizeof l.label, "LK %d", i + 1);
            l.values[0] = (i % 3 - 1) * 10e3;
            l.values[1] = M_max * (1 + (i * 5) % n) / n * 1e6;
            l.values[2] = (20 + 5 * i) * 1e3;
        }
        record.loads_given = 1;
    }
    std::string Summaries(int count) const
    {
        const Joint_Record &j = Joint_Model;
        return Summary_Bytes(j, count);
    }
    std::string Results() const
    {
        return std::string(reinterpret_cast<const char *>(record.results), size_t(record.result_count) * sizeof *record.results);
    }
};

// The largest utilisation of case k over the values the governing case is found from (side 0,
// the only side of a beam-to-column joint).
double Case_Utilisation(const Joint_Record &j, int k)
{
    const Joint_Side_Summary_Record c = j.summaries->Get_Side(k, 0);
    double U = c.U_Side;
    for (double v : {c.U_Second_Model, c.U_Intermediate_Plate, c.U_Splice_Plates})
        if (v > U) U = v;
    return U;
}

TEST_F(Search_Stop, CasesBeforeTheStopAreThoseOfTheWholeRun)
{
    Set_Position(10049, 120);
    Calc_TypV_IM_Connection(&record, nullptr);
    const Joint_Record &j = Joint_Model;
    ASSERT_EQ(j.results_flag, 0);
    const int n = j.load_cases.count;
    const std::string whole = Summaries(n);
    const double whole_max = record.max_utilisation;
    // A bound below the largest utilisation and above the first case's: the run ends at the
    // first case above it.
    const double bound = 0.5 * (Case_Utilisation(j, 0) + whole_max);
    int first_above = -1;
    for (int k = 0; k < n && first_above < 0; ++k)
        if (!Is_Utilisation_Within(Case_Utilisation(j, k), bound)) first_above = k;
    ASSERT_GT(first_above, 0);
    ASSERT_LT(first_above, n - 1);
    Stop_Cases_Above_Utilisation = bound;
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(j.results_flag, 1);
    EXPECT_EQ(record.max_utilisation, 0.0);
    EXPECT_TRUE(Summaries(first_above + 1) == whole.substr(0, size_t(first_above + 1) * sizeof(Load_Case_Summary_Record)));
    // A run with a list always computes every case.
    Stop_Cases_Above_Utilisation = bound;
    FILE *list = std::tmpfile();
    ASSERT_NE(list, nullptr);
    Calc_TypV_IM_Connection(&record, list);
    std::fclose(list);
    EXPECT_EQ(j.results_flag, 0);
    EXPECT_EQ(record.max_utilisation, whole_max);
    // A bound that no case exceeds changes nothing.
    Stop_Cases_Above_Utilisation = whole_max + 1.0;
    Calc_TypV_IM_Connection(&record, nullptr);
    EXPECT_EQ(j.results_flag, 0);
    EXPECT_TRUE(Summaries(n) == whole);
}

// A case ends the run only where the figure its list prints lies above the bound: with the bound
// at the three-decimal figure of the largest utilisation, below that utilisation's unrounded
// value, every case is computed, as the search then accepts a row whose final result carries it.
TEST_F(Search_Stop, CaseAtTheBoundByItsFigureDoesNotEndTheRun)
{
    bool tried = false;
    for (double M_max : {120.0, 100.0, 110.0, 90.0, 130.0}) {
        Set_Position(10049, M_max);
        Calc_TypV_IM_Connection(&record, nullptr);
        ASSERT_EQ(Joint_Model.results_flag, 0);
        const double whole_max = record.max_utilisation;
        const double bound = Get_Utilisation_Figure(whole_max);
        if (!(whole_max > bound)) continue;   // a figure rounded up: no value lies above it
        SCOPED_TRACE(M_max);
        tried = true;
        Stop_Cases_Above_Utilisation = bound;
        Calc_TypV_IM_Connection(&record, nullptr);
        EXPECT_EQ(Joint_Model.results_flag, 0);
        EXPECT_EQ(record.max_utilisation, whole_max);
        Stop_Cases_Above_Utilisation = 0.0;
    }
    EXPECT_TRUE(tried);
}

// Loads under which some overhangs carry every combination and others do not: the search
// chooses what whole computations of the candidates choose.
TEST_F(Search_Stop, ChoosesTheRowOfWholeComputations)
{
    const int rows[3] = {10049, 10050, 10051};
    int searched_with_failures = 0;
    for (double M_max : {40.0, 50.0, 55.0, 62.0, 64.0, 80.0}) {
        SCOPED_TRACE(M_max);
        // Whole computations of every candidate, as the search made them before it stopped any.
        Set_Position(rows[0], M_max);
        double u[3];
        int failing = 0;
        for (int i = 0; i < 3; ++i) {
            Choose_Row(rows[i]);
            Calc_TypV_IM_Connection(&record, nullptr);
            u[i] = record.max_utilisation;
            if (!Is_Utilisation_Within(u[i], Get_TypV_IM_Accepted_Utilisation(&record)) || Joint_Model.results_flag)
                ++failing;
        }
        const int expected = Choose_TypV_IM_Efficient(u, 3, Get_TypV_IM_Accepted_Utilisation(&record));
        if (failing > 0 && expected >= 0) ++searched_with_failures;
        // The search from the flush row.
        Set_Position(rows[0], M_max);
        Init_TypV_IM_Choice();
        Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
        TypV_IM_Choice_State.search_requested = 1;
        testing::internal::CaptureStderr();
        Find_TypV_IM_Efficient_Row(&record);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(record.row.id, expected >= 0 ? rows[expected] : rows[0]);
        EXPECT_EQ(Stop_Cases_Above_Utilisation, 0.0);
        // The record's results are those of the chosen row computed afresh (within 1e-9: the M-N-V
        // solves start from the bases the search's computations left).
        const std::string searched = Results();
        const double searched_max = record.max_utilisation;
        Calc_TypV_IM_Connection(&record, nullptr);
        EXPECT_EQ(Differing_Results(Results(), searched), 0);
        EXPECT_EQ(record.max_utilisation, searched_max);
    }
    // At least one of the load sets has a chosen row and a candidate that was stopped.
    EXPECT_GT(searched_with_failures, 0);
}
}  // namespace
