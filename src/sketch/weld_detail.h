// Weld detail views of the sketches: one weld section and the weld sections of a joint of a
// standing plate on a base plate (T-joint at the weld angle) or of two plates in line.
#pragma once

#include <cstdio>

struct Weld_Record;

void Draw_Weld_Detail_Triangle(int mirrored, int type, int no_leg_dimension, double h, double x, double y, double c,
                               double d, double e, double g1, double g2, int turned, int with_dimension);
// side_mode 0 both sides, 1 left only, 2 right only; t_f packing plate, t2 standing plate.
void Draw_Weld_Detail_Welds(FILE* list, double h, double x0, double y0, const Weld_Record* weld, int side_mode,
                            double t_f, double t2);
// The plates of the joint: base plate t1 (or left in-line plate) with number1, standing plate t2
// (or right in-line plate) with number2, packing plate t_f; thickness dimensions at x_dim (the
// left in-line plate's at x_dim_inline, a right-angled standing plate's at y_dim_right_angle).
void Draw_Weld_Detail_Plates(FILE* list, double h, double x0, double y0, const Weld_Record* weld, int side_mode,
                             double t_f, double t1, double t2, int number1, int number2, double x_dim_inline,
                             double y_dim_right_angle, double x_dim);
