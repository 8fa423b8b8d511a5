// Triangulation of the plate-line outlines of the thin-walled model: every node carries the
// unit-stress coefficients of its point, so that stresses can be evaluated over the whole area.
#pragma once

#include "thinwall/dwqb.h"
#include "thinwall/dwqb_stress.h"

struct DWQB_Tri_Node {
  int Index;
  int Line_Index;
  int Line_Id;
  double Y, Z;
  double Value;  // further value of the stress point (wall thickness)
  double X, T;   // local coordinates on the line
  double C_N, C_My, C_Mz, C_Vy, C_Vz, C_T, C_B, C_Tw;
};

struct DWQB_Tri_Triangle {
  int Index;
  int Line_Index;
  int Line_Id;
  int Node[3];
};

struct DWQB_Triangulation {
  int Node_Count, Triangle_Count;
  DWQB_Tri_Node* Nodes;
  DWQB_Tri_Triangle* Triangles;
  int Node_Capacity, Triangle_Capacity;
};

struct DWQB_Tri_Control {
  int Main_Min, Main_Max;  // steps of the main region (10, 20)
  int End_Min, End_Max;    // steps of an end region (1, 10)
  int Level;               // subdivision of every triangle (1)
  int Flags;               // 0x1: also the weld-seam lines (part number 1)
};

// Stress-point settings handed to Init_DWQB_Stress_Point for every node.
struct DWQB_Tri_Settings {
  int Type;
  double Y0, Z0;
  int Axes;
  double Beta;
  int Kind;
  double G, H;
};

DWQB_Triangulation* Triangulate_DWQB_Outlines(const DWQB_Tri_Settings* settings, const DWQB_Tri_Control* control);
void Free_DWQB_Triangulation(DWQB_Triangulation* t);
int Add_Tri_Node_At(DWQB_Triangulation* t, int line_index, int line_id, const DWQB_Line_Record* line, double x,
                    double c, const DWQB_Tri_Settings* settings);
int Add_Tri_Node_On_Outline(DWQB_Triangulation* t, int line_index, int line_id, const DWQB_Outline_Segment* seg,
                            double s, const DWQB_Tri_Settings* settings);
int Add_Tri_Triangle(DWQB_Triangulation* t, int line_index, int line_id, int a, int b, int c, int level,
                     const DWQB_Tri_Settings* settings);
int Triangulate_Outline_Region(const DWQB_Line_Record* line, int line_index, int line_id, DWQB_Triangulation* t,
                               const DWQB_Tri_Settings* settings, int* idx, const DWQB_Outline_Segment* first,
                               const DWQB_Outline_Segment* second, int min_steps, int max_steps, int level);
int Calc_DWQB_OUTLINE_TRIANGULATION_NODE_Stresses(const DWQB_Tri_Node* node, const DWQB_Force_Record* f,
                                                  DWQB_Point_Stress_Record* out);
int Calc_DWQB_TRI_Stress_MinMax(const DWQB_Triangulation* t, const DWQB_Force_Record* f, DWQB_Point_Stress_Record* min,
                                DWQB_Point_Stress_Record* max);
int Calc_DWQB_TRI_Stress_MinMax_Of_Index(const DWQB_Triangulation* t, int key, const DWQB_Force_Record* f,
                                         DWQB_Point_Stress_Record* min, DWQB_Point_Stress_Record* max);
int Calc_DWQB_TRI_Stress_MinMax_Of_Line(const DWQB_Triangulation* t, int key, const DWQB_Force_Record* f,
                                        DWQB_Point_Stress_Record* min, DWQB_Point_Stress_Record* max);
