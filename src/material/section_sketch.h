// Section sketch model: nodes and plate elements (thicknesses, end rotations, corner radii,
// curvature) of a cross-section, and their outline polygons computed by the thin-walled engine.
#pragma once

#include <cstdio>

struct Section_Sketch_Node {
  int Use_Count;
  double Y, Z;
};

struct Section_Sketch_Element {
  int Node_A, Node_B;
  int Outline_Point_Count;
  double T_A, T_B;
  double Rot_A_Deg, Rot_B_Deg;
  double R_A_Pos, R_B_Pos;   // face c = +1
  double R_A_Neg, R_B_Neg;   // face c = -1
  double Sagitta;
  double* Points_Y;
  double* Points_Z;
};

struct Section_Sketch_Record {
  int Node_Count;
  int Element_Count;
  double Y_Min, Y_Max, Z_Min, Z_Max;
  Section_Sketch_Node** Nodes;        // Nodes[0] is the start of the node block
  Section_Sketch_Element** Elements;  // Elements[0] is the start of the element block
};

Section_Sketch_Record* New_Section_Sketch(int node_count, int element_count);
int Set_Section_Sketch_Node(Section_Sketch_Record* m, int i, double y, double z);
int Set_Section_Sketch_Element(Section_Sketch_Record* m, int i, int node_a, int node_b, double sagitta, double t_a,
                               double t_b, double rot_a, double rot_b, double r_a_pos, double r_b_pos,
                               double r_a_neg, double r_b_neg);
// Hands the model to the thin-walled engine (nodes in use, every element as a plate line) and
// computes it; the engine's state code.
int Calc_Section_Sketch_Model(const Section_Sketch_Record* m);
int Calc_Section_Sketch_Outline(Section_Sketch_Record* m);
void Free_Section_Sketch(Section_Sketch_Record* m);
// Writes the outline as output-list graphic commands scaled into the box (x0, y0, width, height).
int Write_Section_Sketch_OLI(FILE* file, const Section_Sketch_Record* m, double x0, double y0, double width,
                             double height);
