// Small thin-walled models shared by the engine tests (lengths in cm).
#pragma once

#include "thinwall/dwqb.h"

// Which computation a test runs.
enum class Path { Classic, Extended };

inline void Start_Model(Path path) {
  Reset_DWQB();
  DWQB_Exchange.Options = path == Path::Extended ? DWQB_OPT_EXTENDED : 0;
}

inline double Row(int row) { return DWQB_Exchange.DWQB_Section_Result[row]; }

// Flat plate of width w (vertical, along z) and thickness t.
inline void Lay_Plate(double w, double t) {
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, 0.0, w);
  Add_DWQB_Plate_Line(1, 1, 2, t);
}

// One line 1 from node 1 at the origin to node 2 at (y, z), with the plate values given.
inline DWQB_Line_Record* Lay_Single_Line(double y, double z, const DWQB_Plate_Values& plate) {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, y, z);
  return Add_DWQB_Line(1, 0, 1, 2, &plate);
}

// Doubly symmetric I of flange width b, flange thickness tf, web thickness tw and distance h_s
// of the flange centre lines; each flange is two lines meeting the web at its centre node.
// With r > 0 the web-flange corners get root fillets of that radius.
inline void Lay_I(double b, double tf, double tw, double hs, double r = 0.0) {
  Add_DWQB_Node(1, -b / 2, hs / 2);
  Add_DWQB_Node(2, 0.0, hs / 2);
  Add_DWQB_Node(3, b / 2, hs / 2);
  Add_DWQB_Node(4, -b / 2, -hs / 2);
  Add_DWQB_Node(5, 0.0, -hs / 2);
  Add_DWQB_Node(6, b / 2, -hs / 2);
  const DWQB_Plate_Values to_web{tf, tf, 0, 0, 0, 0, 0, r, r};
  const DWQB_Plate_Values from_web{tf, tf, 0, 0, 0, r, r, 0, 0};
  const DWQB_Plate_Values web{tw, tw, 0, 0, 0, r, r, r, r};
  Add_DWQB_Line(1, 0, 1, 2, &to_web);
  Add_DWQB_Line(2, 0, 2, 3, &from_web);
  Add_DWQB_Line(3, 0, 4, 5, &to_web);
  Add_DWQB_Line(4, 0, 5, 6, &from_web);
  Add_DWQB_Line(5, 0, 5, 2, &web);
}

// Channel: web of height h (centre lines) at y = 0, flanges of width b towards +y.
inline void Lay_Channel(double b, double h, double tf, double tw) {
  Add_DWQB_Node(1, b, h / 2);
  Add_DWQB_Node(2, 0.0, h / 2);
  Add_DWQB_Node(3, 0.0, -h / 2);
  Add_DWQB_Node(4, b, -h / 2);
  Add_DWQB_Plate_Line(1, 1, 2, tf);
  Add_DWQB_Plate_Line(2, 2, 3, tw);
  Add_DWQB_Plate_Line(3, 3, 4, tf);
}

// Closed rectangular box of centre-line width b and height h, wall thickness t.
inline void Lay_Box(double b, double h, double t) {
  Add_DWQB_Node(1, 0.0, 0.0);
  Add_DWQB_Node(2, b, 0.0);
  Add_DWQB_Node(3, b, h);
  Add_DWQB_Node(4, 0.0, h);
  Add_DWQB_Plate_Line(1, 1, 2, t);
  Add_DWQB_Plate_Line(2, 2, 3, t);
  Add_DWQB_Plate_Line(3, 3, 4, t);
  Add_DWQB_Plate_Line(4, 4, 1, t);
}

// Box of width b and height h, t = 1, whose fourth wall (y = 0, length h) is a line of kind 1.
inline void Lay_Box_With_Kind_One_Wall(double b, double h) {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, b, 0);
  Add_DWQB_Node(3, b, h);
  Add_DWQB_Node(4, 0, h);
  Add_DWQB_Plate_Line(1, 1, 2, 1);
  Add_DWQB_Plate_Line(2, 2, 3, 1);
  Add_DWQB_Plate_Line(3, 3, 4, 1);
  const DWQB_Plate_Values p{1, 1, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(4, 1, 4, 1, &p);
}
