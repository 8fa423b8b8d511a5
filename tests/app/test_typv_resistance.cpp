// Resistances of a run without loads: each one the summary states is the largest load of its
// action that the complete proofs of a computation with loads carry (99 % carried, 101 % not),
// named with the check that limits it and printed beside the component method's value.
#include "typv_fixture.h"

#include <cstring>
#include <filesystem>
#include <vector>

#include "app/typv_calc.h"
#include "base/cp850.h"
#include "material/profile_library.h"
#include "support/oli_capture.h"

namespace {
using Accepted = TypV_Test;

// One action alone at the beam end in the connection plane (load kind 2): N in N with tension
// negative as in the unit cases, M in N mm with the top in tension positive, V in N.
struct Action {
    const char *name;
    double TypV_IM_Record::*field;   // kN or kNm
    double to_N;                     // kN → N, kNm → N mm
    double N, M, V;                  // direction
};
const Action Actions[] = {
    {"M_j1,Rd", &TypV_IM_Record::M_j1_Rd, 1e6, 0, 1, 0},
    {"M_j2,Rd", &TypV_IM_Record::M_j2_Rd, 1e6, 0, -1, 0},
    {"N_jt,Rd", &TypV_IM_Record::N_jt_Rd, 1e3, -1, 0, 0},
    {"N_jc,Rd", &TypV_IM_Record::N_jc_Rd, 1e3, 1, 0, 0},
    {"V_j,Rd", &TypV_IM_Record::V_j_Rd, 1e3, 0, 0, 1},
};

void Compute_Resistances(TypV_IM_Record *r)
{
    Init_Load_Cases(&r->loads, 1, LOAD_KIND_NONE);
    Calc_TypV_IM_Connection(r, nullptr);
}

// A computation of the position with the action alone at magnitude x (kN or kNm): every proof
// fulfilled?
bool Carries(TypV_IM_Record *r, const Action &a, double x)
{
    Init_Load_Cases(&r->loads, 1, LOAD_KIND_PLANE);
    double *v = r->loads.plane_cases[0].values;
    v[0] = a.N * x * a.to_N, v[1] = a.M * x * a.to_N, v[2] = a.V * x * a.to_N;
    Calc_TypV_IM_Connection(r, nullptr);
    return r->error_flag == 0 && r->max_utilisation <= 1.0;
}

// Every resistance the run states is carried at 99 % and not at 101 %; returns how many it states.
int Check_Stated_Resistances(TypV_IM_Record *r)
{
    Compute_Resistances(r);
    double stated[std::size(Actions)];
    for (size_t i = 0; i < std::size(Actions); ++i) stated[i] = r->*Actions[i].field;
    int count = 0;
    for (size_t i = 0; i < std::size(Actions); ++i) {
        if (stated[i] <= 0.001) continue;
        ++count;
        EXPECT_TRUE(Carries(r, Actions[i], 0.99 * stated[i])) << Actions[i].name << " = " << stated[i];
        EXPECT_FALSE(Carries(r, Actions[i], 1.01 * stated[i])) << Actions[i].name << " = " << stated[i];
    }
    return count;
}

// The sample positions as they are shipped, whatever they hold: a position whose column does
// not take the row's gauge states no resistance (the summary says why), the others do.
TEST_F(Accepted, SamplePositionsCarryTheirStatedResistances)
{
    std::vector<std::filesystem::path> inputs;
    for (const auto &entry : std::filesystem::directory_iterator(PROJECT_DATA_DIR "/sample"))
        if (entry.path().extension() == ".INP") inputs.push_back(entry.path());
    ASSERT_FALSE(inputs.empty());
    int stated = 0;
    for (const auto &path : inputs) {
        SCOPED_TRACE(path.filename().string());
        FILE *f = std::fopen(path.c_str(), "r");
        ASSERT_NE(f, nullptr);
        const int read = Read_TypV_IM_Input(f, &record);
        std::fclose(f);
        ASSERT_EQ(read, 0);
        stated += Check_Stated_Resistances(&record);
    }
    EXPECT_GE(stated, 4);
}

struct Position {
    int id, grade, bolt_class, connection_type;
    const char *column;
};

// Positions from catalogue rows: beam-to-column on columns whose flange takes the row's gauge,
// and splices, in S235 and S355 with bolts 8.8 and 10.9.
TEST_F(Accepted, CataloguePositionsCarryTheirStatedResistances)
{
    const Position positions[] = {
        {10050, 0, 6, 0, "HE180B"},   // IPE 300 extended, M20 10.9, w = 70 mm
        {10049, 0, 6, 0, "HE180A"},   // IPE 300 flush
        {10049, 0, 6, 1, ""},         // IPE 300 flush splice
        {10051, 0, 6, 1, ""},         // IPE 300 extended at both ends, splice
        {10050, 2, 6, 0, "HE180B"},   // S355 IPE 300 extended, M24 10.9, w = 80 mm
        {10049, 2, 5, 1, ""},         // S355 IPE 330 flush splice, M24 8.8
    };
    for (const Position &p : positions) {
        SCOPED_TRACE(testing::Message() << p.id << " grade " << p.grade << " column " << p.column);
        Choose_Row(p.id, p.grade, p.bolt_class);
        record.connection_type = p.connection_type;
        if (*p.column) {
            ASSERT_EQ(Set_Profile_By_Name(&record.column, p.column), 0);
            record.column.Material.Grade_Index = p.grade;
        }
        EXPECT_GE(Check_Stated_Resistances(&record), 4);
    }
}
}
