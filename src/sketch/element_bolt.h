// One fastener of a bolt record in the sketches: side view through a plate package (bolt,
// injection bolt, rivet, pin) with its size label, plan view along the axis, and the label switch.
#pragma once

#include <cstdio>

struct Bolt_Record;

// 1 at program start; returns the value stored.
int Set_Bolt_Label_Flag(int on);
int Get_Bolt_Label_Flag();
// Head on the side of smaller y: layers p1 (y - p1 .. y), pm, p2 (no nut when p2 <= 0.001); pins:
// p1 the middle plate centred on y, c the gaps, p2 the outer plates.
void Draw_Element_Bolt_Side(FILE* list, double size, double x, double y, const Bolt_Record* bolt, double p1,
                            double p2, double pm, double c, int thread_in_p1);
void Draw_Element_Bolt_Plan(FILE* list, double offset, double x, double y, const Bolt_Record* bolt,
                            int with_dimensions);
