// Test support of the tests that check whole positions by hand: the position computed with the
// six unit cases of a resistance run, each unit case's side 0 kept as the component method left it
// in the joint's model, before the search for the loads the proofs accept computes further models.
#pragma once

#include <cstdio>
#include <vector>

#include "typv_fixture.h"

#include "app/typv_calc.h"
#include "joint/side_result.h"
#include "proof/proof_driver.h"

class TypV_Unit_Case_Test : public TypV_Test {
protected:
    // Computes the record (with its list when one is given) and keeps the unit cases.
    void Compute(FILE *list = nullptr)
    {
        Unit_Cases.clear();
        Proofs = TypV_IM_Run_Proofs;
        TypV_IM_Run_Proofs = Keep_Unit_Cases;
        Calc_TypV_IM_Connection(&record, list);
        TypV_IM_Run_Proofs = Proofs;
    }
    // Side 0 of unit case k (0 M+, 1 M-, 2 tension with M+, 3 tension with M-, 4 and 5
    // compression).
    const Joint_Side_Result_Record &Case(int k) const { return Unit_Cases.at(k); }

    static inline std::vector<Joint_Side_Result_Record> Unit_Cases;
    static inline int (*Proofs)(Joint_Record *, FILE *) = nullptr;
    static int Keep_Unit_Cases(Joint_Record *joint, FILE *list)
    {
        const int result = Proofs(joint, list);
        if (Unit_Cases.empty() && Joint_Model.results)
            for (int k = 0; k < Joint_Model.load_cases.count; ++k) Unit_Cases.push_back(Joint_Model.results[k].side[0]);
        return result;
    }
};
