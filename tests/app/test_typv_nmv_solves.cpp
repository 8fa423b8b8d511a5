// The M-N-V linear program of a computation solved as a run solves it (one kept model, unscaled,
// each program started from the basis the one before ended in) and as the reference (each program
// in a model of its own, scaled by lp_solve, from the slack basis): the lists and plot files are
// the same byte for byte, the utilisation of every combination at its printed digits and the
// forces of the rows of the detailed cases with them; and a case whose program has several
// optima prints the same rows whatever model solved it.
#include "kept_run_fixture.h"

#include <cmath>
#include <cstring>
#include <sstream>
#include <utility>

#include "method/joint_nmv_solver.h"

namespace {

// A number in [0, 1) from a small linear congruential generator, the same on every machine.
double Next_Random(unsigned *seed)
{
    *seed = *seed * 1103515245u + 12345u;
    return double((*seed >> 8) & 0xFFFF) / 65536.0;
}

// The lines of the list that give a force of a bolt row ("Reihe 1: ... kN").
std::string Row_Force_Lines(const std::string &list)
{
    std::istringstream in(list);
    std::string line, rows;
    while (std::getline(in, line))
        if (line.rfind(" Reihe ", 0) == 0 && line.find(" kN") != std::string::npos) rows += line + "\n";
    return rows;
}

class NMV_Solves : public Kept_Run_Test {
protected:
    void TearDown() override
    {
        jointNMV_Reference_Solves = false;
        Kept_Run_Test::TearDown();
    }
    // n combinations of random N (-150 ... 150 kN), M (-90 ... 90 kNm) and V (-120 ... 120 kN).
    void Random_Loads(int n, unsigned seed)
    {
        Init_Load_Cases(&record.loads, n, LOAD_KIND_PLANE);
        for (int i = 0; i < n; ++i) {
            Load_Case_Row_Record &l = record.loads.plane_cases[i];
            std::snprintf(l.label, sizeof l.label, "LK %d", i + 1);
            l.values[0] = (Next_Random(&seed) - 0.5) * 300e3;
            l.values[1] = (Next_Random(&seed) - 0.5) * 180e6;
            l.values[2] = (Next_Random(&seed) - 0.5) * 240e3;
        }
    }
    Kept_Run_Outputs Compute_With(bool reference)
    {
        jointNMV_Reference_Solves = reference;
        const Kept_Run_Outputs outputs = Compute(true);
        jointNMV_Reference_Solves = false;
        return outputs;
    }
    // The joint under count random combinations at a result mode, computed with the reference
    // solves and with the kept models: the same list and plot file. Gives both outputs.
    std::pair<Kept_Run_Outputs, Kept_Run_Outputs> Expect_Kept_Run_As_Reference(const Run_Joint &b, int result_mode,
                                                                                int count, unsigned seed)
    {
        Set_Joint(b, result_mode);
        Random_Loads(count, seed + unsigned(b.row_id));
        Kept_Run_Outputs reference = Compute_With(true);
        Kept_Run_Outputs run = Compute_With(false);
        EXPECT_TRUE(run.list == reference.list) << "the list differs";
        EXPECT_TRUE(run.plot == reference.plot) << "the plot file differs";
        return {std::move(reference), std::move(run)};
    }
};

}  // namespace

TEST_F(NMV_Solves, ThousandsOfRandomCombinationsPrintAsTheReferenceSolves)
{
    // 750 combinations on each of the four joints: 3000 programs, fulfilled and failed cases alike
    int cases = 0;
    for (const Run_Joint &b : Bench_Joints) {
        SCOPED_TRACE(b.name);
        const auto [reference, run] = Expect_Kept_Run_As_Reference(b, 3, 750, 17u);
        ASSERT_FALSE(reference.list.empty());
        EXPECT_EQ(Differing_Results(run.results, reference.results), 0);
        cases += record.loads.count;
    }
    EXPECT_EQ(cases, 3000);
}

TEST_F(NMV_Solves, EveryCaseDetailedPrintsAsTheReferenceSolves)
{
    // the detailed list of every case gives the rows of each program
    for (const Run_Joint &b : Bench_Joints) {
        SCOPED_TRACE(b.name);
        const Kept_Run_Outputs reference = Expect_Kept_Run_As_Reference(b, 2, 40, 5u).first;
        ASSERT_FALSE(Row_Force_Lines(reference.list).empty());
    }
}

TEST_F(NMV_Solves, ADegenerateCasePrintsTheSameRowsFromANewAReusedAndAWarmStartedModel)
{
    // N = -15 kN, M = 20 kNm, V = 10 kN on the extended joint: the bending sets the load factor,
    // and the shear at it fits into more than one of the four rows. The rows of the compression
    // zone take it first: row 4, the lowest, carries all of it (a force F_vr at the limit load).
    const Run_Joint &extended = Bench_Joints[1];
    const auto compute = [&](int before) {
        Set_Joint(extended, 2);
        Init_Load_Cases(&record.loads, before + 1, LOAD_KIND_PLANE);
        for (int i = 0; i <= before; ++i) {
            Load_Case_Row_Record &l = record.loads.plane_cases[i];
            std::snprintf(l.label, sizeof l.label, "LK %d", i + 1);
            // earlier cases of other forces, the one studied last
            l.values[0] = i == before ? -15e3 : 40e3;
            l.values[1] = i == before ? 20e6 : (60 + 10 * i) * 1e6;
            l.values[2] = i == before ? 10e3 : 90e3;
        }
        return Compute(true).list;
    };
    const auto last_case_rows = [](const std::string &list) {
        const size_t at = list.rfind("(MNV-Interaktion)");
        const size_t from = list.rfind("Lk ", at);
        return Row_Force_Lines(list.substr(from == std::string::npos ? 0 : from));
    };
    jointNMV_Release_Kept_Model();
    const std::string fresh = last_case_rows(compute(0));
    for (const char *row : {" Reihe 1: ", " Reihe 2: ", " Reihe 3: "}) {
        const std::string line = std::string(row) + "\xCEtF\xCE\\vr\xCEr = 0.0 kN\n";
        EXPECT_NE(fresh.find(line), std::string::npos) << fresh;
    }
    EXPECT_NE(fresh.find(" Reihe 4: \xCEtF\xCE\\vr\xCEr = "), std::string::npos) << fresh;
    EXPECT_EQ(fresh.find(" Reihe 4: \xCEtF\xCE\\vr\xCEr = 0.0 kN"), std::string::npos) << fresh;
    // the kept model after a program of another shape (the flush joint's) is reset for it
    Set_Joint(Bench_Joints[0], 2);
    Random_Loads(1, 3u);
    Compute(true);
    EXPECT_EQ(last_case_rows(compute(0)), fresh);
    // after three cases of the same joint the model starts from the basis of the one before
    EXPECT_EQ(last_case_rows(compute(3)), fresh);
    EXPECT_EQ(last_case_rows(Compute_With(true).list), fresh);
}
