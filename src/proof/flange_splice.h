// Flange splice of a cover-plate beam splice for one beam: the shares of the outer and inner
// cover plates, the beam flange at the splice, the plates in tension or compression, the bolts
// in shear and in bearing. Forces in N, stresses in N/mm².
#pragma once

#include <cstdio>

#include "base/utilisation_rule.h"
#include "joint/joint_geometry_record.h"
#include "joint/side_result.h"

// At most this many bolts in one cover-plate group (both sides of the web of a flange).
constexpr int SPLICE_MAX_BOLTS = 100;

// A force of a splice against its resistance as the splice's proof lines print them (kN, two
// decimals), and the line "╬t<action> = ... kN  <sign>  <resistance> = ... kN  ê  U = ..." of it.
Proof_Relation Get_Splice_Force_Proof(double E, double R);
// Its U alone (Get_Proof_Verdict), where no line is printed.
double Get_Splice_Force_U(double E, double R);
void Print_Splice_Force_Proof(FILE* list, const char* action, double E, const char* resistance, double R);

// Packing under the cover plate of the beam of one side (0 left, 1 right): the record's signed
// side value, the offset of the beams' faces at the plate, belongs to the right beam when
// positive and, turned, to the left beam when negative; 0 where the beam bears on the plate.
double Get_Splice_Packing(const Splice_Plates_Record* splice, int side);

// Shear resistance F_v,Rd of one bolt of a splice layout (basic component 11) with the joint
// length of the plate and the packing t_p (EN 1993-1-8 3.6.1(12)); -1 after a failed input check
// (its data-check line is printed). With a sketch scale the component sketch is drawn (scale 0:
// the sketch chooses it and stores 0.1 × its unit).
double Calc_Splice_Bolt_Shear(const Splice_Plates_Record* splice, const Splice_Bolt_Layout_Record* layout, double gap,
                              double packing, int planes, double gamma_M2, double gamma_M3, FILE* list, int detail,
                              double* sketch_scale = nullptr);

// End distance of a layout's first row to the beam's cut end, e_11 = (l - g)/2 - e_1 - (n_1 - 1) p_1
// as the data check derives it; e_1 where it was not derived.
double Get_Splice_Beam_End_Distance(const Splice_Bolt_Layout_Record* layout);

// Distances in front of one bolt of a splice layout along the beam axis, in the part it presses
// on (EN 1993-1-8 Table 3.4: e_1 and p_1 in the direction of the load, e_1 to the end of the part
// that bears). Row 0 lies next to the beam's cut end: the beam ends there at e_11; the cover plates
// end beyond the last row at e_1 and reach across the splice to the other beam's first row at w_1.
// toward_splice: the bolt presses the part toward the splice line (the beam in tension, the
// plates in compression).
struct Splice_Axis_Distances {
    double e_1;   // to the part's end in front of the bolt; 0 where the part goes on
    double p_1;   // the spacing of the holes: the layout's p_1 at every row, at the plates' first
                  // row toward the splice no more than w_1
    int at_end;   // the part ends in front of the bolt
};
Splice_Axis_Distances Get_Splice_Axis_Distances(const Splice_Plates_Record* splice,
                                                const Splice_Bolt_Layout_Record* layout, int row, int beam,
                                                int toward_splice);

// Edge distance of a bolt of column k across the force in a cover plate: e_2 at the first column,
// at the last the plate's own e_22 where it has one (web plates, inner flange plates: own_e22 1,
// e_2 where the data check did not derive it); 0 for an inner column.
double Get_Splice_Plate_Edge_Distance(const Splice_Bolt_Layout_Record* layout, int column, int own_e22);

// Bearing resistance of one bolt on one plate (basic component 12); an end or edge distance of 0
// marks an inner position, which takes the pitch. -1 when the component fails.
double Calc_Splice_Bolt_Bearing(const Splice_Bolt_Layout_Record* layout, const Plate_Record* plate, double e_1,
                                double e_2, double p_1, double p_2, int planes, double gamma_M2,
                                FILE* sketch_list = nullptr, double* sketch_scale = nullptr);

// The first component sketch of a splice check chooses the scale; the later ones are drawn at it.
inline void Keep_Splice_Sketch_Scale(double* scale, double unit)
{
    if (*scale <= 0.0 && unit > 0.0) *scale = 0.1 * unit;
}

struct GK9_Plate_Record;
// The component sketch of one splice plate (basic component 9) in its own paragraph, at the
// splice's sketch scale.
void Show_Splice_Plate_Sketch(const GK9_Plate_Record* plate, FILE* list, double* scale);

// Share f_a of the outer plate and f_i of each inner plate (by area); without inner plates the
// outer plate takes all.
void Calc_Flange_Splice_Shares(const Splice_Plates_Record* splice, double* f_a, double* f_i);

// part 1 top flange, 3 bottom flange; sigma the net-section stresses [web, top, bottom]. Returns
// 1 when a component input check or a computation failed, else 0.
int Check_Flange_Splice(const Joint_Geometry_Record* geometry, const double sigma[3],
                        Load_Case_Result_Record* case_result, double gamma_M0, double gamma_M2, double gamma_M3,
                        int side, int part, FILE* list, int detail, int sketches, int extra, int intermediate);
