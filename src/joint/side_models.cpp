// Per-load-case side models of a computation model.

#include "joint/side_models.h"

#include "joint/side_case_model.h"
#include "joint/side_result.h"

// Sends each present side of every load case through Fill_Side_Case_Model, which writes into that
// case's result; a null model or one without results is left alone. Side 0 is right, 1 left.
int Is_Side_Present(const Joint_Geometry_Record* g, int side)
{
    return side == 0 ? g->sides != JOINT_SIDE_LEFT : g->sides != JOINT_SIDE_RIGHT;
}

void Calc_All_Design_Forces(Joint_Record* model)
{
    if (!model || !model->results) return;
    for (int s = 0; s < 2; ++s) {
        if (!Is_Side_Present(&model->geometry, s)) continue;
        for (int k = 0; k < model->load_cases.count; ++k)
            Fill_Side_Case_Model(model, k, s, &model->results[k], model->geometry.derived_splice_model);
    }
}
