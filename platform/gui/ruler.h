// The ruler of the GUI library: scales along the edges of a screen rectangle, marked in the world
// units of a drawing whose transform the caller hands over as four functions. The settings stay
// until they are set again; Draw_Lineal draws with the settings of the moment.
#pragma once

typedef int (*Lineal_To_Screen_Fct)(float world);
typedef float (*Lineal_From_Screen_Fct)(int pixel);

// The edges that carry a scale, as a sum: 1 top, 2 bottom, 4 left, 8 right (15 all four).
void Set_Lineal_Type(int edges);
// The bands' ground colour, the colour of their frame, marks and numbers, and the length in
// pixels of a small mark (a numbered mark is twice as long).
void Set_Lineal_Color(int ground, int marks, int mark_length);
// The width of a band in pixels and the rectangle along whose edges the bands lie, inside it.
void Set_Lineal_Viewport(int band, int x1, int y1, int x2, int y2);
// World to screen column, world to screen row, and back: the top and bottom bands are marked in
// the world coordinate that runs across the screen, the left and right bands in the one that
// runs down it. Either direction may be mirrored.
void Set_Lineal_Transform(Lineal_To_Screen_Fct to_column, Lineal_To_Screen_Fct to_row,
                          Lineal_From_Screen_Fct from_column, Lineal_From_Screen_Fct from_row);
// Draws the bands; nothing before a viewport and a transform are set.
void Draw_Lineal(void);
// Back to the state at the program's start: no edges, no viewport, no transform (tests).
void Reset_Lineal(void);
