// Plastic neutral axis of the section model last stressed, under the normal force of its load
// case, and the compressed fraction alpha of each plate part there: the stress distribution by
// which EN 1993-1-1 Table 5.2 classes parts for classes 1 and 2.
#pragma once

// One plate part at the plastic neutral axis; lengths in mm.
struct Part_Plastic_State {
  // Compressed fraction of the part's c length, 0 for none; negative for an outstand whose free
  // edge lies in tension (its compressed fraction then lies at the supported edge), the sign
  // convention of Calc_Plate_CT_Class.
  double Alpha;
  double c, t, c_c;   // c length, thickness and its compressed length
  // The plastic neutral axis of pure bending (N = 0) halves the part: for a web of a doubly
  // symmetric section alpha is then 0.5 + N/(2 c t f_y,d), at most 1.
  int Mid_Axis;
};

// The plastic neutral axis of the current section model: parallel to the elastic zero line of
// the bending stresses of the last stress evaluation (normal force N in kN, tension positive, the
// one it was evaluated with), shifted so that f_y,d (N/mm²) times the compressed area less the
// tensioned area equals the compression -N. Fills the state of every part index below count
// (parts the model does not have: all 0) and returns the number of parts of the model. The model's
// pieces are measured once, and the area below a level of its bending field tabulated once for the
// field's direction: a load case whose field is a multiple of one met before finds its level in a
// segment of that table.
int Calc_Section_Plastic_States(double N, double f_yd, Part_Plastic_State* states, int count);
