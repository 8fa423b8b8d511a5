// Ready-made drawing symbols: a labelled direction arrow, triangle marks, a triangle symbol, a
// hatched base, a double arrow with texts, a reinforcing-bar label, bold text and numbered
// symbols. Sizes are paper cm times the caller's size factor.
#pragma once

void Draw_GR_Direction_Arrow(double x, double y, double size, double angle, const char* text);
void Draw_GR_Triangle_Mark(double x, double y, const char* text, int filled, double size);
void Draw_GR_Triangle_Mark_Leader(double x, double y, double leader_length, const char* text,
                                  const char* second_text, int fill_pattern, double size);
void Draw_GR_Triangle_Mark_Lined(double x, double y, const char* text, double size);
void Draw_GR_Triangle_Symbol(double x, double y, double angle, int fill_pattern, int circle, int line, double size);
void Draw_GR_Hatched_Base(double x, double y, double angle, double size);
void Draw_GR_Double_Arrow_Texts(double x1, double y1, double x2, double y2, const char* text1, const char* text2);
// Nothing for a bar shorter than 5 drawing units.
void Draw_GR_Rebar_Label(double x1, double y1, double x2, double y2, double size, int grade, int diameter_index,
                         double slash_value, double area, double c, double v, int position);
void Draw_GR_Text_Bold(double x, double y, const char* text);
void Draw_GR_Type_Symbol(int unused, int type, double w, double x, double y, double length);
