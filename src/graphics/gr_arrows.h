// Arrows at any angle, between two points, labelled and curved, and load symbols (rows of arrows
// along a line or a member). Head types: 0 open, 1 closed outline, 2 filled (pattern 55).
#pragma once

void Draw_GR_Arrow(double x, double y, double angle, double length, double head_length, double head_width,
                   int head_type);
// The label stands one head width beyond the tail, aligned by the arrow's direction.
void Draw_GR_Arrow_Labelled(double x, double y, double angle, double length, double head_length, double head_width,
                            int head_type, double text_height, const char* label);
// Tip on point 1, tail on point 2.
void Draw_GR_Arrow_Between(double x1, double y1, double x2, double y2, double head_length, double head_width,
                           int head_type);
void Draw_GR_Moment_Arrow(double x, double y, double radius, double start_angle, double end_angle,
                          double head_length, double head_width, int head_type, double text_height,
                          const char* label);
void Draw_GR_Line_Load_Uniform(double x1, double y1, double x2, double y2, double height, double text_height,
                               const char* text);
void Draw_GR_Line_Load_Linear(double x1, double y1, double x2, double y2, double h1, double h2,
                              double text_height, const char* text);
// Members given with y pointing down; ordinates run linearly from q1 at point 1 to q2 at point 2.
void Draw_GR_Member_Load_1(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_GR_Member_Load_2(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_GR_Member_Load_3(double x1, double y1, double x2, double y2, double q1, double q2);
void Draw_GR_Member_Load_4(double x1, double y1, double x2, double y2, double q1, double q2);
