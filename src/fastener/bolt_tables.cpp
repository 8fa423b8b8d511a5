// Constant fastener tables of EN 1993-1-8 and their accessors; an index outside a table returns the
// caller's default, so a non-standard fastener keeps the value it already holds.
#include "fastener/bolt_tables.h"
#include <cmath>
#include <cstdio>
#include "fastener/bolt.h"

namespace {

// Looks fastener data up by row index in constant arrays and derives hole sizes and minimum
// distances from them. Accessors that take an index test it with Is_Size, Is_Class, Is_Pair or an
// equal range check before they read a row, and otherwise hand back the caller's default or an
// empty name. The functions that take a Bolt_Record read no table: they start from the record's
// own values, and the minimum distances all go through Get_Bolt_Hole_Diameter. The tables are
// never written, so calls need no order, but the name functions share one static buffer per
// function between calls.
struct Set_Dims { double s, e, t_p, d_p, t_k, t_m; };

// One bolt size with two sets of head, nut and washer dimensions. Get_Set_Dims picks the set, so
// the other readers need not know which sizes lack a preloadable one.
struct Bolt_Size_Row {
  double d;
  double delta_d;
  double A_s_cm2;          // held in cm², every reader multiplies by 100
  Set_Dims normal;
  Set_Dims hv;             // preloadable sets, M12 to M36 only
};

// The row position is the size index that callers pass in, so rows may not be reordered. M12 has
// to stay at position 4 to match BOLT_FIRST_HV_SIZE, and the rising diameters make
// Get_Nearest_Bolt_Size settle a tie on the smaller size.
const Bolt_Size_Row Bolt_Size_Table[BOLT_SIZE_COUNT] = {
  {5, 1, 0.142, {8, 8.63, 1.0, 10, 3.5, 5.6}, {0, 0, 0, 0, 0, 0}},
  {6, 1, 0.201, {10, 10.89, 1.6, 12, 4.0, 6.1}, {0, 0, 0, 0, 0, 0}},
  {8, 1, 0.366, {13, 14.2, 1.6, 16, 5.3, 7.9}, {0, 0, 0, 0, 0, 0}},
  {10, 1, 0.580, {16, 18.72, 2.0, 20, 6.4, 9.5}, {0, 0, 0, 0, 0, 0}},
  {12, 1, 0.843, {18, 20.88, 2.5, 24, 7.5, 12.2}, {22, 23.91, 3, 24, 7.5, 10}},
  {16, 2, 1.57, {24, 26.17, 3.0, 30, 10.0, 15.9}, {27, 29.56, 4, 30, 10.0, 13}},
  {20, 2, 2.45, {30, 32.95, 3.0, 37, 12.5, 19.0}, {32, 35.03, 4, 37, 12.5, 16}},
  {22, 2, 3.03, {34, 35.72, 3.0, 39, 14.0, 20.2}, {36, 39.55, 4, 39, 14.0, 18}},
  {24, 2, 3.53, {36, 39.55, 4.0, 44, 15.0, 22.3}, {41, 45.2, 4, 44, 15.0, 20}},
  {27, 3, 4.59, {41, 45.2, 4.0, 50, 17.0, 24.7}, {46, 50.85, 5, 50, 17.0, 22}},
  {30, 3, 5.61, {46, 50.85, 4.0, 56, 18.7, 26.4}, {50, 55.37, 5, 56, 18.7, 24}},
  {36, 3, 8.17, {55, 60.74, 5.0, 66, 22.5, 31.5}, {60, 66.44, 6, 66, 22.5, 29}},
};

struct Bolt_Class_Row { double nominal, f_yb, f_ub, elongation; };

// Stainless classes 50, 70, 80 carry the factor of 0.6/0.4/0.3 x d / L in place of a tabulated elongation.
const Bolt_Class_Row Bolt_Class_Table[BOLT_CLASS_COUNT] = {
  {4.6, 240, 400, 22}, {4.8, 320, 400, 22}, {5.6, 300, 500, 20}, {5.8, 400, 500, 20},
  {6.8, 480, 600, 20}, {8.8, 640, 800, 12}, {10.9, 900, 1000, 9},
  {50, 210, 500, 0.6}, {70, 450, 700, 0.4}, {80, 600, 800, 0.3},
};

struct Named_Strength { char name[23]; double f_y, f_u; };

const Named_Strength Rivet_Steel_Table[2] = {{"USt 36", 205, 330}, {"RSt 38", 225, 370}};
// The second name is padded with blanks to the 21 characters of the first, so both come out
// equally wide. They fit the 23-byte buffers with their terminator.
const Named_Strength Pin_Material_Table[2] = {{"Festigkeitsklasse 4.8", 340, 420},
                                              {"S235J2 + C450        ", 350, 450}};

struct Slip_Class_Row { char letter[2]; double mu; };
const Slip_Class_Row Slip_Class_Table[SLIP_CLASS_COUNT] = {{"A", 0.5}, {"B", 0.4}, {"C", 0.3}, {"D", 0.2}};

bool Is_Size(int i) { return i >= 0 && i < BOLT_SIZE_COUNT; }
bool Is_Class(int i) { return i >= 0 && i < BOLT_CLASS_COUNT; }
bool Is_Pair(int i) { return i == 0 || i == 1; }

// Reads the row without a range test, so callers check Is_Size first. Below M12 the hv flag is
// ignored and the normal set is returned, because the hv columns there hold only zeros.
const Set_Dims &Get_Set_Dims(int size_index, int hv)
{
  const Bolt_Size_Row &row = Bolt_Size_Table[size_index];
  return hv && size_index >= BOLT_FIRST_HV_SIZE ? row.hv : row.normal;
}

// Slotted holes (type 2 and more) need 1.5 d0 end and edge distance, Table 3.3 note.
double Edge_Factor(const Bolt_Record *bolt) { return bolt->Hole_Type >= 2 ? 1.5 : 1.2; }

}  // namespace

// The text lives in a static buffer that the next call overwrites, so copy it before asking for a
// second name. Ordinary classes keep one decimal (8.8), stainless ones none (70), and an index
// outside the table gives an empty string.
const char *Get_Bolt_Class_Name(int class_index)
{
  static char text[16];
  text[0] = '\0';
  if (Is_Class(class_index))
    snprintf(text, sizeof text, class_index < BOLT_FIRST_STAINLESS_CLASS ? "%.1lf" : "%.0lf",
             Bolt_Class_Table[class_index].nominal);
  return text;
}

const char *Get_Bolt_Size_Name(int size_index)
{
  static char text[16];
  text[0] = '\0';
  if (Is_Size(size_index)) snprintf(text, sizeof text, "M%.0lf", Bolt_Size_Table[size_index].d);
  return text;
}

const char *Get_Rivet_Steel_Name(int material_index)
{
  static char text[23];
  snprintf(text, sizeof text, "%s", Is_Pair(material_index) ? Rivet_Steel_Table[material_index].name : "");
  return text;
}

const char *Get_Pin_Material_Name(int material_index)
{
  static char text[23];
  snprintf(text, sizeof text, "%s", Is_Pair(material_index) ? Pin_Material_Table[material_index].name : "");
  return text;
}

const char *Get_Slip_Class_Name(int slip_class)
{
  static char text[2];
  snprintf(text, sizeof text, "%s",
           slip_class >= 0 && slip_class < SLIP_CLASS_COUNT ? Slip_Class_Table[slip_class].letter : "");
  return text;
}

double Get_Bolt_Class_Fyb(int class_index, double dflt)
{
  return Is_Class(class_index) ? Bolt_Class_Table[class_index].f_yb : dflt;
}

double Get_Bolt_Class_Fub(int class_index, double dflt)
{
  return Is_Class(class_index) ? Bolt_Class_Table[class_index].f_ub : dflt;
}

// For ordinary classes d and L play no part. A stainless class needs both: class 50 with d = 20
// and L = 100 gives 0.6 x 20 / 100 x 100 = 12 %. A length of 0.001 or less returns the default
// instead of dividing by it.
double Get_Bolt_Class_Elongation(int class_index, double d, double L, double dflt)
{
  if (!Is_Class(class_index)) return dflt;
  const double value = Bolt_Class_Table[class_index].elongation;
  if (class_index < BOLT_FIRST_STAINLESS_CLASS) return value;
  return L > 0.001 ? value * d / L * 100.0 : dflt;
}

double Get_Rivet_Steel_Fy(int i, double dflt) { return Is_Pair(i) ? Rivet_Steel_Table[i].f_y : dflt; }
double Get_Rivet_Steel_Fu(int i, double dflt) { return Is_Pair(i) ? Rivet_Steel_Table[i].f_u : dflt; }
double Get_Pin_Material_Fy(int i, double dflt) { return Is_Pair(i) ? Pin_Material_Table[i].f_y : dflt; }
double Get_Pin_Material_Fu(int i, double dflt) { return Is_Pair(i) ? Pin_Material_Table[i].f_u : dflt; }

double Get_Slip_Factor(int slip_class, double dflt)
{
  return slip_class >= 0 && slip_class < SLIP_CLASS_COUNT ? Slip_Class_Table[slip_class].mu : dflt;
}

// A fitted bolt gets no clearance, while its diameter grows by 1 mm in Get_Bolt_Diameter. Pass the
// same flag to both: M20 then gives 20 + 2 = 22 mm normally and 21 + 0 = 21 mm fitted.
double Get_Bolt_Hole_Clearance(int size_index, double dflt, int fitted)
{
  if (!Is_Size(size_index)) return dflt;
  return fitted ? 0.0 : Bolt_Size_Table[size_index].delta_d;
}

double Get_Bolt_Diameter(int size_index, double dflt, int fitted)
{
  if (!Is_Size(size_index)) return dflt;
  // The shank of a fitted bolt is 1 mm thicker than its thread.
  return Bolt_Size_Table[size_index].d + (fitted ? 1.0 : 0.0);
}

// Uses the diameter that includes the extra millimetre of a fitted bolt, so M20 gives 314.2 mm²
// normally and 346.4 mm² fitted.
double Get_Bolt_Shank_Area(int size_index, double dflt, int fitted)
{
  if (!Is_Size(size_index)) return dflt;
  const double d = Get_Bolt_Diameter(size_index, dflt, fitted);
  return M_PI / 4.0 * d * d;
}

// The table holds cm² and callers get mm²: M20 is 2.45 x 100 = 245 mm². The default is passed
// through unscaled and so must already be in mm².
double Get_Bolt_Stress_Area(int size_index, double dflt)
{
  return Is_Size(size_index) ? Bolt_Size_Table[size_index].A_s_cm2 * 100.0 : dflt;
}

double Get_Bolt_Width_Across_Flats(int i, double dflt, int hv) { return Is_Size(i) ? Get_Set_Dims(i, hv).s : dflt; }
double Get_Bolt_Width_Across_Corners(int i, double dflt, int hv) { return Is_Size(i) ? Get_Set_Dims(i, hv).e : dflt; }
double Get_Washer_Thickness(int i, double dflt, int hv) { return Is_Size(i) ? Get_Set_Dims(i, hv).t_p : dflt; }
double Get_Washer_Diameter(int i, double dflt, int hv) { return Is_Size(i) ? Get_Set_Dims(i, hv).d_p : dflt; }
double Get_Bolt_Head_Height(int i, double dflt, int hv) { return Is_Size(i) ? Get_Set_Dims(i, hv).t_k : dflt; }
double Get_Nut_Height(int i, double dflt, int hv) { return Is_Size(i) ? Get_Set_Dims(i, hv).t_m : dflt; }

// Always returns a valid index, also for diameters far outside the table: anything below M5 gives
// 0. For 18 mm, M16 and M20 are equally near and M16 wins.
int Get_Nearest_Bolt_Size(double d)
{
  int best = 0;
  for (int i = 1; i < BOLT_SIZE_COUNT; ++i)   // strict '<': the smaller size wins a tie
    if (std::fabs(Bolt_Size_Table[i].d - d) < std::fabs(Bolt_Size_Table[best].d - d)) best = i;
  return best;
}

double Get_Bolt_Clearance(const Bolt_Record *bolt)
{
  return bolt->Hole_Type == 1 ? bolt->Hole_Extra : bolt->Delta_D;
}

// A rivet's hole is taken as entered. For the other kinds it is built from the diameter and the
// clearance, which hole type 1 takes from Hole_Extra in place of Delta_D.
double Get_Bolt_Hole_Diameter(const Bolt_Record *bolt)
{
  if (bolt->Kind == BOLT_KIND_RIVET) return bolt->Hole_D;
  return bolt->D + Get_Bolt_Clearance(bolt);
}

// With a 22 mm hole this gives 1.2 x 22 = 26.4 mm, or 1.5 x 22 = 33 mm for a slotted hole. The
// spacings below use fixed factors whatever the hole type.
double Get_Bolt_Min_E1(const Bolt_Record *bolt) { return Edge_Factor(bolt) * Get_Bolt_Hole_Diameter(bolt); }
double Get_Bolt_Min_E2(const Bolt_Record *bolt) { return Edge_Factor(bolt) * Get_Bolt_Hole_Diameter(bolt); }
double Get_Bolt_Min_P1(const Bolt_Record *bolt) { return 2.2 * Get_Bolt_Hole_Diameter(bolt); }
double Get_Bolt_Min_P2(const Bolt_Record *bolt) { return 2.4 * Get_Bolt_Hole_Diameter(bolt); }
double Get_Bolt_Min_Distance(const Bolt_Record *bolt) { return 1.2 * Get_Bolt_Hole_Diameter(bolt); }
