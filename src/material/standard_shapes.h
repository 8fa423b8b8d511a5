// Standard shapes laid as plate lines on the wall centre lines (I, T, channel, rectangular
// hollow, angle, Z, round tube and the built-up sections Q31, Q23, Q24, Q22), with the part
// table of their plates.
#pragma once

constexpr int STANDARD_SHAPE_NAME_SIZE = 36;

int Build_Standard_Shape_Model(int profile_number, const char* name, const float* numbers, int* standard_flag);
int Get_Standard_Shape_Numbers(int shape_code, float* key_numbers, const float* request, char* key_name);

// Given values of standard shapes: this engine lays every standard shape as a plate model and
// answers no request (0), so the builder computes the values from the model.
int Get_Standard_Shape_Values(int shape_code, const float* numbers, int request, void* buffer);
