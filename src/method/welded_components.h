// Components of a joint side beyond the end plate, fed from the joint: component 9 (the tension
// flange of a welded side as a plate, EN 1993-1-8 Table 6.1), component 19 (the flange welds,
// 4.5), component 20 (a haunched beam in compression) and component 15 (an end plate with a
// thermal separation layer).
#pragma once

#include <cstdio>

#include "joint/joint_record.h"
#include "joint/side_result.h"

// sigma_com,Ed of the beam web at the haunch toe from N_v,d and M_v,d of the case, stored in the side
// result (printed with P).
void Calc_Beam_Web_Stress(Joint_Side_Result_Record* r, FILE* list, bool P);
// The values component 20 takes from before its own computation, ahead of the beam's class: the
// beam web's sigma_com,Ed and the flag of a haunch connection with beam stiffeners.
void Calc_GK20_Prior_Values(const Joint_Record* joint, Joint_Side_Result_Record* r, FILE* list, bool P);

// Each returns 0 when done or not needed, 1 when the input check or the computation failed.
int Calc_Joint_GK9(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
int Calc_Joint_GK19(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
int Calc_Joint_GK20(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level, int sketch = 0);
// The layer whose bolt forces are to come from the bending resistance ("Schraubenkräfte aus
// Biegetragfähigkeit") has no check: component 15 takes them from the preload and the layer's own
// pressure only. The list says so where the layer would be checked, with what follows from it
// (why), and in the final result, so that a proof made without the layer never reads as complete.
bool Is_GK15_Layer_Unchecked(const Joint_Side_Record* s);
void Print_GK15_Layer_Unchecked(FILE* list, bool why);
// With sketch set and a list, the layer's sketch stands between the check and the computation.
int Calc_Joint_GK15(const Joint_Record* joint, int side, Joint_Side_Result_Record* r, FILE* list, int level,
                    int sketch = 0);
