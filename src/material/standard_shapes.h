// Standard shapes laid as plate lines on the wall centre lines (I, T, channel, rectangular
// hollow, angle, Z, round tube and the built-up sections Q31, Q23, Q24, Q22), with the part
// table of their plates.
#pragma once

constexpr int STANDARD_SHAPE_NAME_SIZE = 36;

int Build_Standard_Shape_Model(int profile_number, const char* name, const float* numbers, int* standard_flag);
int Get_Standard_Shape_Numbers(int shape_code, float* key_numbers, const float* request, char* key_name);

// Given values of a standard shape by the closed forms of its thin rectangles: the answer word
// tells which request bits were filled (2 the elastic values, 4 I_T; 8 I_w and 0x10 W_pl are
// never given), then 16 values: the width and the height of the shape, A, y_s, z_s (from the
// middle of width and height), I_T, alpha, I_u, I_v, W_u at the largest and the smallest v, W_v at
// the largest and the smallest u, and three zeros. Shapes without closed forms (the built-up
// sections Q31, Q23, Q24 and the turned I) answer nothing (0): their model gives every value.
struct Standard_Shape_Values {
  int Answer;
  double V[16];
};
int Get_Standard_Shape_Values(int shape_code, const float* numbers, int request, Standard_Shape_Values* out);
