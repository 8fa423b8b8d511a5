// Preview pictures of the element pages: the bolted connection, the weld connection and the
// T-stubs in tension and in compression, true to scale inside the page, with the screen drawing
// routines they use and two guards of the T-stub pages' fields.
//
// The pages hold their record in sheet units. A picture needs the record in N and mm and checked,
// so the page prepares the picture when it is built (Prepare_*): a copy of the record is converted
// to calculation units, checked silently and kept. The paint callbacks only draw that copy: a
// repaint changes neither the record nor the page globals and shows no message.
#pragma once

#include "component/tstub.h"
#include "component/tstub_compr.h"
#include "fastener/bolt.h"
#include "fastener/bolt_conn.h"
#include "fastener/weld_conn.h"

// Height in pixels of the picture last prepared: 60 after the error note, 0 for no picture.
extern int Preview_Picture_Height;

// Prepare the picture of a record in sheet units for a rectangle w × h pixels; sets
// Preview_Picture_Height and returns it.
int Prepare_Bolt_Conn_Preview(const Bolt_Conn_Record *record, int w, int h);
int Prepare_Weld_Conn_Preview(const Weld_Conn_Record *record, int w, int h);
int Prepare_TStub_Preview(const TStub_Record *record, int w, int h);
int Prepare_TStub_Compr_Preview(const TStub_Compr_Record *record, int w, int h);

// Paint callbacks of the user-drawn items (user: the record the picture was prepared for).
void Draw_Bolt_Conn_Preview(int x1, int y1, int x2, int y2, void *record);
void Draw_Weld_Conn_Preview(int x1, int y1, int x2, int y2, void *record);
void Draw_TStub_Preview(int x1, int y1, int x2, int y2, void *record);
void Draw_TStub_Compr_Preview(int x1, int y1, int x2, int y2, void *record);

// Field guards: beta_j below 0.01 becomes 2/3; a row count is held to 1 … 20.
void Clamp_Joint_Coefficient(int value, double *number);
void Clamp_Bolt_Row_Count(int value, double *number);

// ---- screen drawing of the pictures (pixels, y downwards) ---------------------------------------
// Right triangle with its right angle at (x, y): orientation != 0 legs up and left, 0 right and up.
void Draw_Screen_Weld_Corner(int x, int y, int leg, int orientation, int colour);
// The plate on both sides of a hole centred at x: from y down by height, left and right of it.
void Draw_Screen_Plates_Beside_Hole(int x, int y, int hole, int height, int left, int right, int colour);
// Side view of a hexagon head or nut of width f standing on the line y, centred at x: straight
// part c, upper chamfer d, lower chamfer e.
void Draw_Screen_Hex_Part(int x, int y, int c, int d, int e, int f, int colour);
// The fastener through plates of pixel thicknesses t1, t2, t3 (packing: the packing, for pins the
// clearance between the eye bars), centred at x; y is the reference line of the package.
void Draw_Screen_Fastener(int x, int y, const Bolt_Record *bolt, double scale, int t1, int t2, int t3, int packing);
void Draw_Screen_Fastener_At(int x, int y, double scale, const Bolt_Record *bolt, int t1, int t2, int t3, int packing);
// One weld section (types fillet and butt only) with its corner at (x, y), legs along x and y
// (mirrored: to the left, turned: by 90 degrees), with its throat dimension when asked.
void Draw_Screen_Weld_Section(int x, int y, int h_leg, int v_leg, int mirrored, int type, int width, int turned,
                              int with_measures);
// The plates of a weld connection: in line (butt joint) or an attached plate standing at the
// angle (degrees) on a base plate above a gap.
void Draw_Screen_Weld_Plates(int x, int y, int packing, int width, int gap, int t1, int t2, int text1, int text2,
                             double angle, int line_width, int in_line, int with_measures);
// The welds at the foot of the attached plate; sides 0 both, 1 left, 2 right.
void Draw_Screen_Weld_Pair(int x, int y, int throat, int penetration, int t_attached, int gap, int type,
                           int through, int sides, double angle, int line_width, int with_measures);
