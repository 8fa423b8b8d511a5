// The rolled-section series of the profile table with their nominal dimensions (EN 10365 for
// I, H and channel sections, EN 10056-1 angles, EN 10055 tees, EN 10210-2 hollow sections)
// and the computation of each record's values from the outline with its root fillets.
#include "section_series.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "section_polygon.h"

namespace {

// Value slots of one record (cm units). Slots 5, 11, 12, 27 to 30 are carried by the program
// unread; they hold the mass per metre, the radii of gyration, A_vz, the coated surface per
// metre and the elastic moduli about y and z, for readers of the table.
enum Slot {
  V_H = 0, V_B = 1, V_TW = 2, V_TF = 3, V_A = 4, V_MASS = 5, V_ZS_BOTTOM = 6, V_YS_LEFT = 7,
  V_TAN_ALPHA = 8, V_IY = 9, V_IZ = 10, V_IY_RADIUS = 11, V_IZ_RADIUS = 12, V_I_XI = 13,
  V_W_XI_1 = 14, V_W_XI_2 = 15, V_WPL_Y = 16, V_WPL_Y_2 = 17, V_I_ETA = 18, V_W_ETA_1 = 19,
  V_W_ETA_2 = 20, V_WPL_Z = 21, V_WPL_Z_2 = 22, V_IT = 23, V_IW = 24, V_R = 25, V_R2 = 26,
  V_AVZ = 27, V_SURFACE = 28, V_WEL_Y = 29, V_WEL_Z = 30
};

constexpr double STEEL_DENSITY = 7850.0;   // kg/m³

struct I_Dims {
  const char* Size;
  double h, b, t_w, t_f, r;
};

// EN 10365, parallel-flange I and H sections: h, b, t_w, t_f, r in mm.
const I_Dims IPE_Series[] = {
  {"80", 80, 46, 3.8, 5.2, 5},       {"100", 100, 55, 4.1, 5.7, 7},
  {"120", 120, 64, 4.4, 6.3, 7},     {"140", 140, 73, 4.7, 6.9, 7},
  {"160", 160, 82, 5.0, 7.4, 9},     {"180", 180, 91, 5.3, 8.0, 9},
  {"200", 200, 100, 5.6, 8.5, 12},   {"220", 220, 110, 5.9, 9.2, 12},
  {"240", 240, 120, 6.2, 9.8, 15},   {"270", 270, 135, 6.6, 10.2, 15},
  {"300", 300, 150, 7.1, 10.7, 15},  {"330", 330, 160, 7.5, 11.5, 18},
  {"360", 360, 170, 8.0, 12.7, 18},  {"400", 400, 180, 8.6, 13.5, 21},
  {"450", 450, 190, 9.4, 14.6, 21},  {"500", 500, 200, 10.2, 16.0, 21},
  {"550", 550, 210, 11.1, 17.2, 24}, {"600", 600, 220, 12.0, 19.0, 24},
};

const I_Dims HEAA_Series[] = {
  {"100", 91, 100, 4.2, 5.5, 12},    {"120", 109, 120, 4.2, 5.5, 12},
  {"140", 128, 140, 4.3, 6.0, 12},   {"160", 148, 160, 4.5, 7.0, 15},
  {"180", 167, 180, 5.0, 7.5, 15},   {"200", 186, 200, 5.5, 8.0, 18},
  {"220", 205, 220, 6.0, 8.5, 18},   {"240", 224, 240, 6.5, 9.0, 21},
  {"260", 244, 260, 6.5, 9.5, 24},   {"280", 264, 280, 7.0, 10.0, 24},
  {"300", 283, 300, 7.5, 10.5, 27},  {"320", 301, 300, 8.0, 11.0, 27},
  {"340", 320, 300, 8.5, 11.5, 27},  {"360", 339, 300, 9.0, 12.0, 27},
  {"400", 378, 300, 9.5, 13.0, 27},  {"450", 425, 300, 10.0, 13.5, 27},
  {"500", 472, 300, 10.5, 14.0, 27}, {"550", 522, 300, 11.5, 15.0, 27},
  {"600", 571, 300, 12.0, 15.5, 27}, {"650", 620, 300, 12.5, 16.0, 27},
  {"700", 670, 300, 13.0, 17.0, 27}, {"800", 770, 300, 14.0, 18.0, 30},
  {"900", 870, 300, 15.0, 20.0, 30}, {"1000", 970, 300, 16.0, 21.0, 30},
};

const I_Dims HEA_Series[] = {
  {"100", 96, 100, 5.0, 8.0, 12},    {"120", 114, 120, 5.0, 8.0, 12},
  {"140", 133, 140, 5.5, 8.5, 12},   {"160", 152, 160, 6.0, 9.0, 15},
  {"180", 171, 180, 6.0, 9.5, 15},   {"200", 190, 200, 6.5, 10.0, 18},
  {"220", 210, 220, 7.0, 11.0, 18},  {"240", 230, 240, 7.5, 12.0, 21},
  {"260", 250, 260, 7.5, 12.5, 24},  {"280", 270, 280, 8.0, 13.0, 24},
  {"300", 290, 300, 8.5, 14.0, 27},  {"320", 310, 300, 9.0, 15.5, 27},
  {"340", 330, 300, 9.5, 16.5, 27},  {"360", 350, 300, 10.0, 17.5, 27},
  {"400", 390, 300, 11.0, 19.0, 27}, {"450", 440, 300, 11.5, 21.0, 27},
  {"500", 490, 300, 12.0, 23.0, 27}, {"550", 540, 300, 12.5, 24.0, 27},
  {"600", 590, 300, 13.0, 25.0, 27}, {"650", 640, 300, 13.5, 26.0, 27},
  {"700", 690, 300, 14.5, 27.0, 27}, {"800", 790, 300, 15.0, 28.0, 30},
  {"900", 890, 300, 16.0, 30.0, 30}, {"1000", 990, 300, 16.5, 31.0, 30},
};

const I_Dims HEB_Series[] = {
  {"100", 100, 100, 6.0, 10.0, 12},  {"120", 120, 120, 6.5, 11.0, 12},
  {"140", 140, 140, 7.0, 12.0, 12},  {"160", 160, 160, 8.0, 13.0, 15},
  {"180", 180, 180, 8.5, 14.0, 15},  {"200", 200, 200, 9.0, 15.0, 18},
  {"220", 220, 220, 9.5, 16.0, 18},  {"240", 240, 240, 10.0, 17.0, 21},
  {"260", 260, 260, 10.0, 17.5, 24}, {"280", 280, 280, 10.5, 18.0, 24},
  {"300", 300, 300, 11.0, 19.0, 27}, {"320", 320, 300, 11.5, 20.5, 27},
  {"340", 340, 300, 12.0, 21.5, 27}, {"360", 360, 300, 12.5, 22.5, 27},
  {"400", 400, 300, 13.5, 24.0, 27}, {"450", 450, 300, 14.0, 26.0, 27},
  {"500", 500, 300, 14.5, 28.0, 27}, {"550", 550, 300, 15.0, 29.0, 27},
  {"600", 600, 300, 15.5, 30.0, 27}, {"650", 650, 300, 16.0, 31.0, 27},
  {"700", 700, 300, 17.0, 32.0, 27}, {"800", 800, 300, 17.5, 33.0, 30},
  {"900", 900, 300, 18.5, 35.0, 30}, {"1000", 1000, 300, 19.0, 36.0, 30},
};

const I_Dims HEM_Series[] = {
  {"100", 120, 106, 12.0, 20.0, 12}, {"120", 140, 126, 12.5, 21.0, 12},
  {"140", 160, 146, 13.0, 22.0, 12}, {"160", 180, 166, 14.0, 23.0, 15},
  {"180", 200, 186, 14.5, 24.0, 15}, {"200", 220, 206, 15.0, 25.0, 18},
  {"220", 240, 226, 15.5, 26.0, 18}, {"240", 270, 248, 18.0, 32.0, 21},
  {"260", 290, 268, 18.0, 32.5, 24}, {"280", 310, 288, 18.5, 33.0, 24},
  {"300", 340, 310, 21.0, 39.0, 27}, {"320", 359, 309, 21.0, 40.0, 27},
  {"340", 377, 309, 21.0, 40.0, 27}, {"360", 395, 308, 21.0, 40.0, 27},
  {"400", 432, 307, 21.0, 40.0, 27}, {"450", 478, 307, 21.0, 40.0, 27},
  {"500", 524, 306, 21.0, 40.0, 27}, {"550", 572, 306, 21.0, 40.0, 27},
  {"600", 620, 305, 21.0, 40.0, 27}, {"650", 668, 305, 21.0, 40.0, 27},
  {"700", 716, 304, 21.0, 40.0, 27}, {"800", 814, 303, 21.0, 40.0, 30},
  {"900", 910, 302, 21.0, 40.0, 30}, {"1000", 1008, 302, 21.0, 40.0, 30},
};

// Wide-flange column sections of the HD series (name: nominal size x mass per metre).
const I_Dims HD_Series[] = {
  {"260X54.1", 244, 260, 6.5, 9.5, 24},
  {"320X97.6", 310, 300, 9.0, 15.5, 27},
  {"400X187", 368, 391, 15.0, 24.0, 15},
};

// EN 10365 UPE channels (parallel flanges): h, b, t_w, t_f, r.
const I_Dims UPE_Series[] = {
  {"80", 80, 50, 4.0, 7.0, 10},     {"100", 100, 55, 4.5, 7.5, 10},
  {"120", 120, 60, 5.0, 8.0, 12},   {"140", 140, 65, 5.0, 9.0, 12},
  {"160", 160, 70, 5.5, 9.5, 12},   {"180", 180, 75, 5.5, 10.5, 12},
  {"200", 200, 80, 6.0, 11.0, 13},  {"220", 220, 85, 6.5, 12.0, 13},
  {"240", 240, 90, 7.0, 12.5, 15},  {"270", 270, 95, 7.5, 13.5, 15},
  {"300", 300, 100, 9.5, 15.0, 15},
};

struct Leg_Dims {
  const char* Name;
  double h, b, t_w, t_f, r, r2;   // angles: legs h, b, thickness t; tees: h, b, t_w, t_f
};

// EN 10056-1 angles: legs, thickness, root radius r1 and toe radius r2.
const Leg_Dims Angle_Series[] = {
  {"L50X5", 50, 50, 5, 5, 7, 3.5},         {"L60X6", 60, 60, 6, 6, 8, 4},
  {"L80X8", 80, 80, 8, 8, 10, 5},          {"L100X10", 100, 100, 10, 10, 12, 6},
  {"L120X10", 120, 120, 10, 10, 13, 6.5},  {"L120X12", 120, 120, 12, 12, 13, 6.5},
  {"L150X15", 150, 150, 15, 15, 16, 8},    {"L100X50X8", 100, 50, 8, 8, 8, 4},
  {"L150X100X10", 150, 100, 10, 10, 12, 6},
};

// EN 10055 tees with equal flange and stem thickness, root radius r1 and toe radius r2; the
// inner flange faces and both stem faces slope 2 % (see Tapered_Tee_Outline).
const Leg_Dims Tee_Series[] = {
  {"T50", 50, 50, 6, 6, 6, 3},       {"T60", 60, 60, 7, 7, 7, 3.5},
  {"T80", 80, 80, 9, 9, 9, 4.5},     {"T100", 100, 100, 11, 11, 11, 5.5},
  {"T120", 120, 120, 13, 13, 13, 6.5}, {"T140", 140, 140, 15, 15, 15, 7.5},
};

// Z sections: h, flange width from the web's back b_f, t_w, t_f, root and toe radius.
const Leg_Dims Z_Series[] = {
  {"Z80", 80, 50, 6, 7, 7, 3.5},     {"Z100", 100, 55, 6.5, 8, 8, 4},
  {"Z120", 120, 60, 7, 9, 9, 4.5},   {"Z140", 140, 65, 8, 10, 10, 5},
};

struct Box_Dims {
  const char* Name;
  double h, b, t;
};

// EN 10210-2 hot-finished square and rectangular hollow sections (r_o = 1.5t, r_i = t).
const Box_Dims RHS_Series[] = {
  {"QR100X100X5", 100, 100, 5},    {"QR100X100X8", 100, 100, 8},
  {"QR200X200X10", 200, 200, 10},  {"QR300X300X12.5", 300, 300, 12.5},
  {"RR200X100X8", 200, 100, 8},    {"RR300X200X10", 300, 200, 10},
};

const Box_Dims Flat_Series[] = {
  {"FL100X10", 100, 10, 10}, {"FL120X10", 120, 10, 10}, {"FL200X20", 200, 20, 20},
};

// Circular hollow sections: the diameters with their range of wall thicknesses, as the
// program's tube selection lists them.
const char* const Tube_Thickness[] = {
  "1.0", "1.2", "1.4", "1.6", "1.8", "2.0", "2.3", "2.6", "2.9", "3.2", "3.6", "4.0", "4.5",
  "5.0", "5.6", "6.3", "7.1", "8.0", "8.8", "10.0", "11.0", "12.5", "14.2", "16.0", "17.5",
  "20.0", "22.2", "25.0", "28.0", "30.0", "32.0", "36.0", "40.0", "45.0", "50.0", "55.0",
  "60.0", "65.0"};

struct Tube_Row {
  const char* D;
  int First, Last;
};

const Tube_Row Tube_Series[] = {
  {"10.2", 0, 7},    {"13.5", 0, 10},   {"16.0", 0, 11},   {"17.2", 0, 12},   {"19.0", 0, 13},
  {"20.0", 0, 13},   {"21.3", 0, 13},   {"25.0", 0, 15},   {"26.9", 0, 16},   {"30.0", 0, 16},
  {"31.8", 0, 17},   {"33.7", 0, 17},   {"38.0", 0, 18},   {"42.4", 1, 19},   {"44.5", 1, 20},
  {"48.3", 1, 21},   {"51.0", 1, 22},   {"54.0", 1, 22},   {"57.0", 1, 23},   {"60.3", 1, 23},
  {"63.5", 2, 23},   {"70.0", 3, 24},   {"73.0", 3, 24},   {"76.1", 3, 25},   {"82.5", 3, 26},
  {"88.9", 3, 27},   {"101.6", 5, 28},  {"108.0", 5, 29},  {"114.3", 5, 30},  {"127.0", 5, 31},
  {"133.0", 5, 31},  {"139.7", 5, 32},  {"152.4", 5, 33},  {"159.0", 5, 33},  {"168.3", 8, 34},
  {"177.8", 8, 35},  {"193.7", 8, 36},  {"219.1", 9, 37},  {"244.5", 9, 37},  {"273.0", 9, 37},
  {"298.5", 9, 37},  {"323.9", 9, 37},  {"355.6", 9, 37},  {"406.4", 10, 37}, {"457.0", 10, 37},
  {"508.0", 10, 37}, {"559.0", 12, 37}, {"610.0", 12, 37}, {"660.0", 12, 37}, {"711.0", 12, 30},
  {"762.0", 12, 31}, {"813.0", 12, 32}, {"864.0", 12, 32}, {"914.0", 12, 32}, {"1016.0", 12, 32},
};

// Section values of one outline before they are written in cm units.
struct Section_Values {
  double h, b, t_w, t_f, r, r2;
  Polygon_Values P;
  double I_T, I_w, A_vz, Perimeter;
};

// Torsion constant of a rolled T junction of two plates with a root fillet on both sides
// (web t_w into flange t_f): coefficient α and inscribed-circle diameter D after
// El Darwish and Johnston, as used for the published I_T of rolled I sections.
double Junction_T(double t_w, double t_f, double r) {
  double alpha = (t_w / t_f) * (0.145 + 0.1 * r / t_f);
  double D = ((r + t_w / 2) * (r + t_w / 2) + (r + t_f) * (r + t_f) - r * r) / (2 * r + t_f);
  return alpha * std::pow(D, 4);
}

// The same for an L junction of two plates with one root fillet.
double Junction_L(double t1, double t2, double r) {
  double t_min = std::min(t1, t2), t_max = std::max(t1, t2);
  double alpha = (t_min / t_max) * (0.07 + 0.076 * r / t_max);
  double D = 2.0 * ((3 * r + t1 + t2) - std::sqrt(2.0 * (2 * r + t1) * (2 * r + t2)));
  return alpha * std::pow(D, 4);
}

double Rect_Torsion(double l, double t) {
  return l * t * t * t / 3.0 * (1.0 - 0.63 * t / l + 0.052 * std::pow(t / l, 5));
}

// Outline of an I section, y from the left flange tip, z from the top edge.
Outline_Ring I_Outline(double h, double b, double t_w, double t_f, double r) {
  double yl = (b - t_w) / 2, yr = (b + t_w) / 2;
  return {{{0, 0, 0}, {b, 0, 0}, {b, t_f, 0}, {yr, t_f, r}, {yr, h - t_f, r}, {b, h - t_f, 0},
           {b, h, 0}, {0, h, 0}, {0, h - t_f, 0}, {yl, h - t_f, r}, {yl, t_f, r}, {0, t_f, 0}},
          false};
}

// Tee: flange on top, stem centred below; toes of flange and stem rounded by r2.
Outline_Ring Tee_Outline(double h, double b, double t_w, double t_f, double r, double r2) {
  double yl = (b - t_w) / 2, yr = (b + t_w) / 2;
  return {{{0, 0, 0}, {b, 0, 0}, {b, t_f, r2}, {yr, t_f, r}, {yr, h, r2}, {yl, h, r2},
           {yl, t_f, r}, {0, t_f, r2}},
          false};
}

// EN 10055 tee, flange on top: the underside of each flange half and both stem faces slope
// by 2 %, the nominal thickness t holding a quarter of the width from the flange tips and
// half-way down the stem below the flange. Parallel faces would overstate I_y by 6 to 8 %.
Outline_Ring Tapered_Tee_Outline(double h, double b, double t, double r, double r2) {
  constexpr double slope = 0.02;
  double z_m = (t + h) / 2;
  // Corner of the flange underside z = t + slope·(y - b/4) with the stem face
  // y = b/2 - t/2 - slope·(z_m - z), solved for z.
  double z_i = (t + slope * (b / 4 - t / 2 - slope * z_m)) / (1 - slope * slope);
  double y_i = b / 2 - t / 2 - slope * (z_m - z_i);
  double z_tip = t - slope * b / 4;
  double half_toe = t / 2 - slope * (h - z_m);
  return {{{0, 0, 0}, {b, 0, 0}, {b, z_tip, r2}, {b - y_i, z_i, r}, {b / 2 + half_toe, h, r2},
           {b / 2 - half_toe, h, r2}, {y_i, z_i, r}, {0, z_tip, r2}},
          false};
}

// Angle: leg 1 (h) vertical along the left edge, leg 2 (b) along the bottom.
Outline_Ring Angle_Outline(double h, double b, double t, double r, double r2) {
  return {{{0, 0, 0}, {t, 0, r2}, {t, h - t, r}, {b, h - t, r2}, {b, h, 0}, {0, h, 0}}, false};
}

// Channel: web along the left edge, parallel flanges.
Outline_Ring Channel_Outline(double h, double b, double t_w, double t_f, double r) {
  return {{{0, 0, 0}, {b, 0, 0}, {b, t_f, 0}, {t_w, t_f, r}, {t_w, h - t_f, r}, {b, h - t_f, 0},
           {b, h, 0}, {0, h, 0}},
          false};
}

// Z: upper flange to the left of the web, lower flange to the right; f = flange width
// including the web, so the overall width is 2f - t_w.
Outline_Ring Z_Outline(double h, double f, double t_w, double t_f, double r, double r2) {
  double B = 2 * f - t_w;
  return {{{0, 0, 0}, {f, 0, 0}, {f, h - t_f, r}, {B, h - t_f, r2}, {B, h, 0}, {f - t_w, h, 0},
           {f - t_w, t_f, r}, {0, t_f, r2}},
          false};
}

Outline_Ring Rect_Outline(double h, double b, double r, double y0, double z0, bool hole) {
  return {{{y0, z0, r}, {y0 + b, z0, r}, {y0 + b, z0 + h, r}, {y0, z0 + h, r}}, hole};
}

double Outline_Perimeter(const Polygon_Values& p) {
  double u = 0;
  size_t n = p.Y.size();
  for (size_t i = 0; i < n; ++i) u += std::hypot(p.Y[(i + 1) % n] - p.Y[i], p.Z[(i + 1) % n] - p.Z[i]);
  return u;
}

// Writes the values in cm units; principal axes in the record's frame (y = -distance from
// the left edge, z downward), so that I_yz = -(I_xi - I_eta)/2 · sin 2α.
Table_Entry Make_Entry(const std::string& name, char letter, const Section_Values& s) {
  Table_Entry e{};
  e.Name = name;
  std::memcpy(e.Code, "   ", 3);
  e.Code[3] = letter;
  const Polygon_Values& p = s.P;
  double I_yz = -p.I_yz;
  double alpha = 0.0, I_xi = p.I_y, I_eta = p.I_z;
  if (std::fabs(I_yz) > 1e-6 * (p.I_y + p.I_z)) {
    alpha = 0.5 * std::atan2(-2.0 * I_yz, p.I_y - p.I_z);
    double m = (p.I_y + p.I_z) / 2, R = std::hypot((p.I_y - p.I_z) / 2, I_yz);
    I_xi = m + R;
    I_eta = m - R;
  }
  // Extreme fibres about the principal axes: v across ξ, u across η.
  double ca = std::cos(alpha), sa = std::sin(alpha);
  double v_min = 0, v_max = 0, u_min = 0, u_max = 0;
  for (size_t i = 0; i < p.Y.size(); ++i) {
    double y = -(p.Y[i] - p.y_s), z = p.Z[i] - p.z_s;
    double u = y * ca + z * sa, v = -y * sa + z * ca;
    v_min = std::min(v_min, v);
    v_max = std::max(v_max, v);
    u_min = std::min(u_min, u);
    u_max = std::max(u_max, u);
  }
  float* v = e.Values;
  v[V_H] = s.h / 10;
  v[V_B] = s.b / 10;
  v[V_TW] = s.t_w / 10;
  v[V_TF] = s.t_f / 10;
  v[V_A] = p.A / 100;
  v[V_MASS] = p.A * 1e-6 * STEEL_DENSITY;
  v[V_ZS_BOTTOM] = (p.z_max - p.z_s) / 10;
  v[V_YS_LEFT] = (p.y_s - p.y_min) / 10;
  v[V_TAN_ALPHA] = std::tan(alpha);
  v[V_IY] = p.I_y / 1e4;
  v[V_IZ] = p.I_z / 1e4;
  v[V_IY_RADIUS] = std::sqrt(p.I_y / p.A) / 10;
  v[V_IZ_RADIUS] = std::sqrt(p.I_z / p.A) / 10;
  v[V_I_XI] = I_xi / 1e4;
  v[V_W_XI_1] = I_xi / -v_min / 1e3;
  v[V_W_XI_2] = -I_xi / v_max / 1e3;
  v[V_WPL_Y] = v[V_WPL_Y_2] = p.W_pl_y / 1e3;
  v[V_I_ETA] = I_eta / 1e4;
  v[V_W_ETA_1] = I_eta / u_max / 1e3;
  v[V_W_ETA_2] = -I_eta / -u_min / 1e3;
  v[V_WPL_Z] = v[V_WPL_Z_2] = p.W_pl_z / 1e3;
  v[V_IT] = s.I_T / 1e4;
  v[V_IW] = s.I_w / 1e6;
  v[V_R] = s.r / 10;
  v[V_R2] = s.r2 / 10;
  v[V_AVZ] = s.A_vz / 100;
  v[V_SURFACE] = s.Perimeter / 1000;
  v[V_WEL_Y] = p.I_y / std::max(p.z_s - p.z_min, p.z_max - p.z_s) / 1e3;
  v[V_WEL_Z] = p.I_z / std::max(p.y_s - p.y_min, p.y_max - p.y_s) / 1e3;
  return e;
}

// I_T of rolled I sections: two flanges and the web as rectangles plus the two T junctions;
// I_w of the flanges alone, t_f b³ (h - t_f)²/24, as the section tables define it (the whole
// I_z with web and fillets would put it 0.15 to 0.45 % higher); A_vz by EN 1993-1-1 6.2.6(3)a.
Table_Entry I_Entry(const std::string& name, const I_Dims& d) {
  Section_Values s{d.h, d.b, d.t_w, d.t_f, d.r, 0, {}, 0, 0, 0, 0};
  s.P = Calc_Outline_Values({I_Outline(d.h, d.b, d.t_w, d.t_f, d.r)});
  s.I_T = 2.0 / 3.0 * (d.b - 0.63 * d.t_f) * std::pow(d.t_f, 3) +
          (d.h - 2 * d.t_f) * std::pow(d.t_w, 3) / 3.0 + 2.0 * Junction_T(d.t_w, d.t_f, d.r);
  s.I_w = d.t_f * std::pow(d.b, 3) * (d.h - d.t_f) * (d.h - d.t_f) / 24.0;
  s.A_vz = std::max(s.P.A - 2 * d.b * d.t_f + (d.t_w + 2 * d.r) * d.t_f, (d.h - 2 * d.t_f) * d.t_w);
  s.Perimeter = Outline_Perimeter(s.P);
  return Make_Entry(name, 'D', s);
}

// Half I section: a tee cut at mid-height (no toe roundings).
Table_Entry Half_I_Entry(const std::string& name, const I_Dims& d) {
  double h = d.h / 2;
  Section_Values s{h, d.b, d.t_w, d.t_f, d.r, 0, {}, 0, 0, 0, 0};
  s.P = Calc_Outline_Values({Tee_Outline(h, d.b, d.t_w, d.t_f, d.r, 0)});
  s.I_T = (d.b - 0.63 * d.t_f) * std::pow(d.t_f, 3) / 3.0 + (h - d.t_f) * std::pow(d.t_w, 3) / 3.0 +
          Junction_T(d.t_w, d.t_f, d.r);
  s.A_vz = s.P.A - d.b * d.t_f + (d.t_w + 2 * d.r) * d.t_f / 2;
  s.Perimeter = Outline_Perimeter(s.P);
  return Make_Entry(name, 'T', s);
}

Table_Entry Tee_Entry(const Leg_Dims& d) {
  Section_Values s{d.h, d.b, d.t_w, d.t_f, d.r, d.r2, {}, 0, 0, 0, 0};
  s.P = Calc_Outline_Values({Tapered_Tee_Outline(d.h, d.b, d.t_w, d.r, d.r2)});
  s.I_T = (d.b - 0.63 * d.t_f) * std::pow(d.t_f, 3) / 3.0 +
          (d.h - d.t_f - 0.63 * d.t_w / 2) * std::pow(d.t_w, 3) / 3.0 + Junction_T(d.t_w, d.t_f, d.r);
  s.A_vz = s.P.A - d.b * d.t_f + (d.t_w + 2 * d.r) * d.t_f / 2;
  s.Perimeter = Outline_Perimeter(s.P);
  return Make_Entry(d.Name, 'T', s);
}

Table_Entry Angle_Entry(const Leg_Dims& d) {
  Section_Values s{d.h, d.b, d.t_w, d.t_f, d.r, d.r2, {}, 0, 0, 0, 0};
  s.P = Calc_Outline_Values({Angle_Outline(d.h, d.b, d.t_w, d.r, d.r2)});
  s.I_T = (d.h - 0.63 * d.t_w / 2) * std::pow(d.t_w, 3) / 3.0 +
          (d.b - d.t_w - 0.63 * d.t_w / 2) * std::pow(d.t_w, 3) / 3.0 + Junction_L(d.t_w, d.t_w, d.r);
  s.A_vz = s.P.A * d.h / (d.b + d.h);
  s.Perimeter = Outline_Perimeter(s.P);
  return Make_Entry(d.Name, 'L', s);
}

// Channel: I_w with the shear centre of a parallel-flange channel (b' = b - t_w/2, h' = h - t_f).
Table_Entry Channel_Entry(const std::string& name, const I_Dims& d) {
  Section_Values s{d.h, d.b, d.t_w, d.t_f, d.r, 0, {}, 0, 0, 0, 0};
  s.P = Calc_Outline_Values({Channel_Outline(d.h, d.b, d.t_w, d.t_f, d.r)});
  s.I_T = 2.0 / 3.0 * (d.b - 0.63 * d.t_f / 2) * std::pow(d.t_f, 3) +
          (d.h - 2 * d.t_f) * std::pow(d.t_w, 3) / 3.0 + 2.0 * Junction_L(d.t_w, d.t_f, d.r);
  double bp = d.b - d.t_w / 2, hp = d.h - d.t_f;
  s.I_w = d.t_f * std::pow(bp, 3) * hp * hp / 12.0 * (3 * bp * d.t_f + 2 * hp * d.t_w) /
          (6 * bp * d.t_f + hp * d.t_w);
  s.A_vz = s.P.A - 2 * d.b * d.t_f + (d.t_w + d.r) * d.t_f;
  s.Perimeter = Outline_Perimeter(s.P);
  return Make_Entry(name, 'U', s);
}

// Z: the table holds the overall width 2f - t_w; I_w of the point-symmetric Z.
Table_Entry Z_Entry(const Leg_Dims& d) {
  double B = 2 * d.b - d.t_w;
  Section_Values s{d.h, B, d.t_w, d.t_f, d.r, d.r2, {}, 0, 0, 0, 0};
  s.P = Calc_Outline_Values({Z_Outline(d.h, d.b, d.t_w, d.t_f, d.r, d.r2)});
  s.I_T = 2.0 / 3.0 * (d.b - 0.63 * d.t_f / 2) * std::pow(d.t_f, 3) +
          (d.h - 2 * d.t_f) * std::pow(d.t_w, 3) / 3.0 + 2.0 * Junction_L(d.t_w, d.t_f, d.r);
  double bp = d.b - d.t_w / 2, hp = d.h - d.t_f;
  s.I_w = d.t_f * std::pow(bp, 3) * hp * hp / 12.0 * (bp * d.t_f + 2 * hp * d.t_w) /
          (2 * bp * d.t_f + hp * d.t_w);
  s.A_vz = d.t_w * (d.h - 2 * d.t_f);
  s.Perimeter = Outline_Perimeter(s.P);
  return Make_Entry(d.Name, 'Z', s);
}

// Hot-finished hollow section: outer corner radius 1.5t, inner t; I_T by EN 10210-2
// (Bredt with the mean corner radius R_c).
Table_Entry RHS_Entry(const Box_Dims& d) {
  double t = d.t, ro = 1.5 * t, ri = t;
  Section_Values s{d.h, d.b, t, t, ro, ri, {}, 0, 0, 0, 0};
  s.P = Calc_Outline_Values({Rect_Outline(d.h, d.b, ro, 0, 0, false),
                             Rect_Outline(d.h - 2 * t, d.b - 2 * t, ri, t, t, true)});
  double Rc = (ro + ri) / 2;
  double h_p = 2 * ((d.b - t) + (d.h - t)) - 2 * Rc * (4 - M_PI);
  double A_h = (d.b - t) * (d.h - t) - Rc * Rc * (4 - M_PI);
  double K = 2 * A_h * t / h_p;
  s.I_T = t * t * t * h_p / 3 + 2 * K * A_h;
  s.A_vz = s.P.A * d.h / (d.b + d.h);
  s.Perimeter = 2 * (d.h + d.b) - 2 * ro * (4 - M_PI);
  return Make_Entry(d.Name, 'R', s);
}

Table_Entry Flat_Entry(const Box_Dims& d) {
  Section_Values s{d.h, d.t, d.t, 0, 0, 0, {}, 0, 0, 0, 0};
  s.P = Calc_Outline_Values({Rect_Outline(d.h, d.t, 0, 0, 0, false)});
  s.I_T = Rect_Torsion(d.h, d.t);
  s.A_vz = s.P.A;
  s.Perimeter = 2 * (d.h + d.t);
  return Make_Entry(d.Name, 'F', s);
}

// Circular hollow section by its closed forms (I_T = 2I for the thin-walled tube).
Table_Entry Tube_Entry(const Tube_Row& row, int k) {
  double D = std::atof(row.D), t = std::atof(Tube_Thickness[k]), d = D - 2 * t;
  Polygon_Values p{};
  p.A = M_PI / 4 * (D * D - d * d);
  p.I_y = p.I_z = M_PI / 64 * (std::pow(D, 4) - std::pow(d, 4));
  p.W_pl_y = p.W_pl_z = (std::pow(D, 3) - std::pow(d, 3)) / 6;
  p.y_s = p.z_s = D / 2;
  p.y_max = p.z_max = D;
  for (int i = 0; i < 256; ++i) {
    p.Y.push_back(D / 2 + D / 2 * std::cos(2 * M_PI * i / 256));
    p.Z.push_back(D / 2 + D / 2 * std::sin(2 * M_PI * i / 256));
  }
  Section_Values s{D, D, t, t, 0, 0, p, 2 * p.I_y, 0, 2 * p.A / M_PI, M_PI * D};
  return Make_Entry(std::string("R") + row.D + "X" + Tube_Thickness[k], 'K', s);
}

}  // namespace

std::vector<Table_Entry> Build_All_Entries() {
  std::vector<Table_Entry> all;
  for (const I_Dims& d : IPE_Series) all.push_back(I_Entry(std::string("IPE") + d.Size, d));
  // HE sections under both names in use: HE300A (the program's own spelling) and HEA300.
  struct HE_Series {
    const char* Letters;
    const I_Dims* Rows;
    size_t Count;
  } he[] = {{"AA", HEAA_Series, std::size(HEAA_Series)}, {"A", HEA_Series, std::size(HEA_Series)},
            {"B", HEB_Series, std::size(HEB_Series)}, {"M", HEM_Series, std::size(HEM_Series)}};
  for (const HE_Series& series : he)
    for (size_t i = 0; i < series.Count; ++i) {
      const I_Dims& d = series.Rows[i];
      all.push_back(I_Entry(std::string("HE") + d.Size + series.Letters, d));
      all.push_back(I_Entry(std::string("HE") + series.Letters + d.Size, d));
    }
  for (const I_Dims& d : HD_Series) all.push_back(I_Entry(std::string("HD") + d.Size, d));
  for (const I_Dims& d : UPE_Series) all.push_back(Channel_Entry(std::string("UPE") + d.Size, d));
  for (const I_Dims& d : IPE_Series)
    if (d.h >= 200) all.push_back(Half_I_Entry(std::string("1/2IPE") + d.Size, d));
  for (const Leg_Dims& d : Angle_Series) all.push_back(Angle_Entry(d));
  for (const Leg_Dims& d : Tee_Series) all.push_back(Tee_Entry(d));
  for (const Leg_Dims& d : Z_Series) all.push_back(Z_Entry(d));
  for (const Box_Dims& d : RHS_Series) all.push_back(RHS_Entry(d));
  for (const Box_Dims& d : Flat_Series) all.push_back(Flat_Entry(d));
  for (const Tube_Row& row : Tube_Series)
    for (int k = row.First; k <= row.Last; ++k) all.push_back(Tube_Entry(row, k));
  return all;
}
