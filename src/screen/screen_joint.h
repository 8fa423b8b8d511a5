// The dimensioned joint drawn on the screen while the engineer edits the connection: elevation
// with column, beams, haunches, plates, bolts, welds, system lines and dimension chains, and the
// end view of each side. Works on the geometry only.
#pragma once

#include <string>

struct Joint_Geometry_Record;

extern int Sketch_Elevation_Only;    // non-zero: elevation only
extern int Sketch_Side_Selection;    // both sides present: 0 right, 1 left, 2 both detailed
extern int Sketch_Mirrored_Flag;     // the typed input's mirrored switch, set by the caller
extern int Sketch_Point_X[16], Sketch_Point_Y[16];   // corner buffer shared by the stages

// A fitted splice with end plates (and a corner with a diagonal plate) keeps this much of its
// rectangle's height below the measured drawing, for the row of its plate's width chain: the
// scale is fitted to the rest, so that the drawing stays inside the rectangle.
constexpr int SKETCH_SPLICE_BELOW_BOX = 40;

// The first call sets up the screen colours; returns the side selection.
int Set_Screen_Sketch_Mode(int mode, int side_selection);
// Draws into the rectangle; a scale below 0.001 px/mm fits the drawing and may shrink the
// rectangle. Returns the height used in px, 0 when nothing could be drawn.
int Draw_Joint_Sketch_Screen(int x1, int y1, int x2, int y2, double scale, const Joint_Geometry_Record* geometry);

// Starts the profile manager in its transfer mode (program PROFILE in EXEC, arguments "TRANSFER"
// and the exchange folder it writes its answer file PROFIL into) and takes over the profile
// name it answers with. 1 when a name was read; 0 when the manager could not be started or gave
// no, an empty or an over-long answer, the name then stays as it was.
int Run_Profile_Manager_Transfer();
const char* Get_Profile_Manager_Transfer_Name();
// The answer file alone (the step after the manager has ended): its one word taken over as the
// transfer name, 1; 0 for a missing, empty or garbled answer or a word too long for the name.
int Read_Transfer_Answer(const std::string& answer);
