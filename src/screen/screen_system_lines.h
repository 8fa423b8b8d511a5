// The node markers of a side in the screen joint drawing: drawn after the side's dimension
// chains, a blue dot where the beam's system line meets the connection face and a red one at
// the node on the column's system line.
#pragma once

struct Screen_Frame;
struct Screen_Side;

// The column's upper end as its system line and the end view show it: the free column end (the
// first bolt row less e'1) when e'1 is given, else the top of the area; in the frame corners and
// column heads the node on the beam's system line.
int Get_Screen_Column_Top(const Screen_Frame* f, const Screen_Side* side);
void Draw_Screen_Node_Markers(const Screen_Frame* f, const Screen_Side* side);
