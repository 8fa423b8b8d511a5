// The basic components kept from case to case and from joint to joint within one run of kept
// values: a joint computed after others in the same run, and cases that differ only in the forces
// a component takes, give the list and the plot file of a computation made with nothing kept, byte
// for byte, and its returned results within 1e-9.
#include "kept_run_fixture.h"

#include <vector>

#include "material/profile_check.h"
#include "material/profile_library.h"

namespace {

// Flush and extended IPE 300 on HE 180 B, the extended one on HE 200 B too (the same beam side,
// another column: only the joint's own record tells them apart), the IPE 300 splice extended at
// both ends: joints that share profiles and bolts but not their components.
const Run_Joint Joints[] = {
    {"extended", 0, 10050, "HE180B"},
    {"flush", 0, 10049, "HE180B"},
    {"splice", 1, 10051, nullptr},
    {"extended, HE 200 B", 0, 10050, "HE200B"},
};

struct Load {
    double N, M, V;  // N, N mm, N
};

using Outputs = Kept_Run_Outputs;

class Kept_Components : public Kept_Run_Test {
public:
    void Set_Position(const Run_Joint &c, const std::vector<Load> &loads)
    {
        // The result table: the components of a case are not listed, so that they are kept.
        Set_Joint(c, 3);
        Init_Load_Cases(&record.loads, int(loads.size()), LOAD_KIND_PLANE);
        for (size_t i = 0; i < loads.size(); ++i) {
            Load_Case_Row_Record &l = record.loads.plane_cases[i];
            std::snprintf(l.label, sizeof l.label, "LK %zu", i + 1);
            l.values[0] = loads[i].N;
            l.values[1] = loads[i].M;
            l.values[2] = loads[i].V;
        }
    }
    void Expect_Same(const Outputs &kept, const Outputs &anew)
    {
        EXPECT_TRUE(kept.list == anew.list) << "the list differs";
        EXPECT_TRUE(kept.plot == anew.plot) << "the plot file differs";
        // the results the computation returns: within 1e-9 (the M-N-V solves of the kept run start
        // from other bases)
        EXPECT_EQ(Differing_Results(kept.results, anew.results), 0) << "the returned results differ";
    }
};

// Bending with shear; the first and the third case differ in N alone, the second and the fourth in
// the direction of V (the bolts in bearing take it), the fifth has no axial force at all.
const std::vector<Load> Loads = {
    {-60e3, 70e6, 60e3}, {0.0, 90e6, -40e3}, {60e3, 70e6, 60e3}, {0.0, 90e6, 40e3}, {0.0, 40e6, 30e3},
};

// The first linear program of a thread is solved in a new model, every later one in the kept
// model, and the two may differ in the last bits of a result: a computation before the compared
// ones makes every solve of these tests one in the kept model.
void Warm_Up(Kept_Components *t)
{
    t->Set_Position(Joints[0], Loads);
    t->Compute(false);
}

TEST_F(Kept_Components, EachJointAsIfComputedAlone)
{
    Warm_Up(this);
    std::vector<Outputs> alone;
    for (const Run_Joint &c : Joints) {
        Set_Position(c, Loads);
        alone.push_back(Compute(false));
        ASSERT_FALSE(alone.back().results.empty()) << c.name;
        EXPECT_EQ(record.error_flag, 0) << c.name;
    }
    // One run: each joint after the others, the first again after the last.
    Kept_Profile_Values_Scope run;
    for (int k : {0, 1, 2, 3, 0, 2}) {
        SCOPED_TRACE(Joints[k].name);
        Set_Position(Joints[k], Loads);
        Expect_Same(Compute(true), alone[size_t(k)]);
    }
}

// Cases that differ from each other only in N or only in M get their own results: the forces
// change them when nothing is kept (sigma_com,Ed = N_c/A_c + M_c/W_w,c of the column web reduces
// k_wc of component 2 above 0.7 f_y; the linear program), and the kept run gives each case its own.
// Moments from 30 to 150 kNm of both signs; the last two cases differ in N alone, the first two
// in M alone.
TEST_F(Kept_Components, ChangedForcesGiveEachCaseItsOwnResults)
{
    Warm_Up(this);
    const std::vector<Load> loads = {{0.0, 30e6, 40e3},     {0.0, 120e6, 40e3},     {20e3, 60e6, 40e3},
                                     {-20e3, -75e6, 50e3},  {0.0, 90e6, 60e3},      {20e3, 105e6, 70e3},
                                     {0.0, -135e6, 90e3},   {20e3, 150e6, 100e3},   {-20e3, 150e6, 100e3}};
    Set_Position(Joints[0], loads);
    const Outputs anew = Compute(false);
    const size_t one = sizeof(Load_Case_Summary_Record);
    ASSERT_EQ(anew.results.size(), loads.size() * one);
    EXPECT_NE(anew.results.substr(0, one), anew.results.substr(one, one)) << "M changes nothing";
    EXPECT_NE(anew.results.substr(7 * one, one), anew.results.substr(8 * one, one)) << "N changes nothing";
    Kept_Profile_Values_Scope run;
    Expect_Same(Compute(true), anew);
}

// Component 7 (the beam flange in compression) keeps what it forms of the beam's section from case
// to case; the shear force it takes anew. V_pl,Rd of the IPE 300 is A_v,z f_y / (sqrt3 gamma_M0) =
// 2568 mm2 * 235 / 1.732 = 348 kN: above half of it (174 kN) the flange's yield strength is reduced
// (EN 1993-1-1 6.2.8), below it not; the cases alternate between the two.
TEST_F(Kept_Components, ShearAboveHalfOfVplReducesTheFlangeOnlyInItsOwnCases)
{
    Warm_Up(this);
    const std::vector<Load> loads = {{0.0, 60e6, 40e3},   {0.0, 60e6, 250e3}, {0.0, 60e6, 40e3},
                                     {0.0, 60e6, 300e3},  {0.0, -60e6, 250e3}, {0.0, 60e6, 170e3}};
    for (const Run_Joint &c : {Joints[0], Joints[2]}) {
        SCOPED_TRACE(c.name);
        Set_Position(c, loads);
        const Outputs anew = Compute(false);
        ASSERT_FALSE(anew.results.empty());
        Kept_Profile_Values_Scope run;
        Expect_Same(Compute(true), anew);
    }
}

}  // namespace
