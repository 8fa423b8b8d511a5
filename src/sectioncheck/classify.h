// Width-to-thickness classification of single plate parts by EN 1993-1-1 Table 5.2: the material
// factor epsilon, the class of one part under compression and bending, and the stiffener condition.
#pragma once

#include <cstdio>
#include <string>

// Plate kinds of the c/t classification.
constexpr int CT_KIND_INTERNAL = 0;      // both edges supported
constexpr int CT_KIND_OUTSTAND = 1;      // one edge supported
constexpr int CT_KIND_ROUND_TUBE = 2;    // d/t of a circular hollow section against epsilon²
constexpr int CT_KIND_ANGLE_LEG = 3;     // angle condition h/t
constexpr int CT_KIND_ANGLE_MEAN = 4;    // angle condition (b + h)/2t

// Compression ratio that stands for a part wholly in compression.
constexpr double CT_ALPHA_FULL = 1000.0;

// Class from the c/t utilisations m1, m2, m3 of classes 1 to 3 (c/t over the class's max c/t; the
// largest of a section's parts): the first class whose limit holds, class 4 when even class 3 is
// exceeded. A limit holds where the figure of its utilisation is at most 1 (Get_Utilisation_Figure):
// an excess over 1, however little, fails it, so a class never contradicts its printed U. The one decision of a part's and a section's class.
int Get_Section_CT_Class(double m1, double m2, double m3);

// The compressed fraction of the part that alpha stands for, 0 to 1 (CT_ALPHA_FULL and a wholly
// compressed part with a stress gradient, alpha > 1: 1), whichever edge of an outstand it lies at.
double Get_Compressed_Fraction(double alpha);
// The alpha of the class 1 and 2 limits of a part: EN 1993-1-1 Table 5.2 forms it from the plastic
// stress distribution (alpha_pl; 0 where none is known), which under compression compresses more
// of the part than the elastic one; the elastic alpha stands where it is the larger (tension,
// pure bending), on the safe side. The class-3 limit keeps psi of the elastic alpha.
double Get_Class_12_Alpha(double alpha, double alpha_pl);

long double Calc_Epsilon_235(double f_y, double E, FILE* list);
// The raised epsilon of a class-3 limit (EN 1993-1-1 5.5.2(9)) with what it is formed from, so that
// it can be formed again: "ε' = ε·(f_y,d/σ_com,Ed)^0.5 = 0.81362·(355.0/141.27)^0.5 = 1.2898  (EC
// 3-1-1, 5.5.2(9))", epsilon' with eps_decimals and its terms with the digits that give that figure.
std::string Get_Raised_Epsilon_Text(double eps, double f_yd, double sigma_com, double eps_raised, int eps_decimals);
// The class of a part by its elastic alpha alone (pure compression, or where nothing plastic is known).
int Calc_Plate_CT_Class(int kind, int reference_class, double* U, double c_t, double f_y, double E,
                        double alpha, double sigma_com_Ed, double gamma_M0, FILE* list, int level,
                        const char* label);
// The class of a part whose plastic compressed fraction alpha_pl is known as well (same sign rule
// as alpha): the class 1/2 limits take Get_Class_12_Alpha, and the printed alpha says "plastisch"
// where the plastic one stands.
int Calc_Plate_CT_Class_Plastic(int kind, int reference_class, double* U, double c_t, double f_y, double E,
                                double alpha, double alpha_pl, double sigma_com_Ed, double gamma_M0, FILE* list,
                                int level, const char* label);
int Check_Plate_CT(int kind, double c, double t, double f_y, double N_Ed, double gamma_M0, FILE* list,
                   int level);
int Check_Stiffener_CT(double c, double t, double f_y, double unused, double N_Ed, double gamma_M0,
                       FILE* list, int level);
