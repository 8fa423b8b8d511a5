// Exact plastic resistance of a doubly symmetric rolled I section (two flanges, the web and the
// four root fillets) under a normal force, with the shear area of EN 1993-1-1 6.2.6(3)a at a
// reduced yield strength k·f_y for the shear force (6.2.8(3), 6.2.10(3)).
#pragma once

// Dimensions in one length unit; forces and moments follow from the unit of f_y.
struct Rolled_I_Dims {
  double h, b, t_w, t_f, r;
};

// N_pl of the section: flanges at f_y, the shear area at k·f_y.
double Calc_Rolled_I_Plastic_Force(const Rolled_I_Dims& d, double f_y, double k);
// The greatest moment about the major axis together with N (either sign): the stress blocks
// ±f_y and ±k·f_y on both sides of the plastic neutral axis. -1 when |N| exceeds N_pl.
double Calc_Rolled_I_Plastic_Moment(const Rolled_I_Dims& d, double f_y, double k, double N);
// Strength factor of the shear area under V/V_pl = u: von Mises √(1 - u²), never above
// 1 - ρ = 1 - (2u - 1)² of 6.2.8(3); 0 from u = 1 on.
double Calc_Shear_Area_Strength_Factor(double u);
