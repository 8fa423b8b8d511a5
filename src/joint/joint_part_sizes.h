// Sizes of a side's small parts as both joint drawings (printed and on screen) derive them from
// the joint record: triangular rib, beam web stiffener, thermal separation layer and packing
// plate behind the column flange. Lengths in mm.
#pragma once

#include "joint/joint_geometry_record.h"

// The bolt rows a side's arrays hold, whatever count the record says.
int Bounded_Rows(int rows);
// The rib's width along the flange: its width, or its length when no width is given.
double Get_Rib_Width(const Joint_Side_Record* s);
// The snipe cut off the rib's corner at the flange: the stored cut-out, or 1.5 sqrt 2 times the
// throat a of the flange weld it lets pass.
double Get_Rib_Snipe(const Joint_Side_Record* s, double a);
// The beam web stiffener's length: its own, or the clear web between the flanges.
double Get_Beam_Stiffener_Length(const Joint_Side_Record* s);
// The separation layer's length: its own, or the end plate's.
double Get_Thermal_Layer_Length(const Joint_Side_Record* s);
// The packing plate behind the column flange: its thickness when the side has one, else 0.
double Get_Packing_Plate_Thickness(const Joint_Side_Record* s);
