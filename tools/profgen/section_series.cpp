// The rolled-section series of the profile table with their nominal dimensions (EN 10365 for
// I, H and channel sections, EN 10056-1 angles, EN 10055 tees, EN 10210-2 hollow sections);
// each record's values are those its sizes give (Calc_Profile_Table_Values).
#include "section_series.h"

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "material/profile_table_values.h"

namespace {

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
// inner flange faces and both stem faces slope 2 % (TABLE_SHAPE_TAPERED_TEE).
constexpr double EN_10055_SLOPE = 2.0;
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

// A record of the table: its name, the values its sizes give and the shape letter as its code.
Table_Entry Make_Entry(const std::string& name, Profile_Table_Shape shape, const Profile_Table_Sizes& sizes) {
  Table_Entry e{};
  e.Name = name;
  std::memcpy(e.Code, "   ", 3);
  e.Code[3] = Get_Profile_Table_Shape_Letter(shape);
  Calc_Profile_Table_Values(shape, sizes, e.Values);
  return e;
}

Table_Entry I_Entry(const std::string& name, const I_Dims& d) {
  return Make_Entry(name, TABLE_SHAPE_I, {d.h, d.b, d.t_w, d.t_f, d.r, 0, 0, 0});
}

// Half I section: a tee cut at mid-height (no toe roundings).
Table_Entry Half_I_Entry(const std::string& name, const I_Dims& d) {
  return Make_Entry(name, TABLE_SHAPE_TEE, {d.h / 2, d.b, d.t_w, d.t_f, d.r, 0, 0, 0});
}

// An angle, or a tee whose flange underside and stem faces slope by `slope` (%).
Table_Entry Leg_Entry(Profile_Table_Shape shape, const Leg_Dims& d, double slope) {
  return Make_Entry(d.Name, shape, {d.h, d.b, d.t_w, d.t_f, d.r, d.r2, slope, slope});
}

// Z: the table holds the overall width 2f - t_w.
Table_Entry Z_Entry(const Leg_Dims& d) {
  return Make_Entry(d.Name, TABLE_SHAPE_Z, {d.h, 2 * d.b - d.t_w, d.t_w, d.t_f, d.r, d.r2, 0, 0});
}

// Hot-finished hollow section: outer corner radius 1.5t, inner t (EN 10210-2).
Table_Entry RHS_Entry(const Box_Dims& d) {
  return Make_Entry(d.Name, TABLE_SHAPE_BOX, {d.h, d.b, d.t, d.t, 1.5 * d.t, d.t, 0, 0});
}

Table_Entry Flat_Entry(const Box_Dims& d) {
  return Make_Entry(d.Name, TABLE_SHAPE_FLAT, {d.h, d.t, d.t, 0, 0, 0, 0, 0});
}

Table_Entry Tube_Entry(const Tube_Row& row, int k) {
  double D = std::atof(row.D), t = std::atof(Tube_Thickness[k]);
  return Make_Entry(std::string("R") + row.D + "X" + Tube_Thickness[k], TABLE_SHAPE_TUBE, {D, D, t, t, 0, 0, 0, 0});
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
  for (const I_Dims& d : UPE_Series)
    all.push_back(Make_Entry(std::string("UPE") + d.Size, TABLE_SHAPE_CHANNEL, {d.h, d.b, d.t_w, d.t_f, d.r, 0, 0, 0}));
  for (const I_Dims& d : IPE_Series)
    if (d.h >= 200) all.push_back(Half_I_Entry(std::string("1/2IPE") + d.Size, d));
  for (const Leg_Dims& d : Angle_Series) all.push_back(Leg_Entry(TABLE_SHAPE_ANGLE, d, 0));
  for (const Leg_Dims& d : Tee_Series) all.push_back(Leg_Entry(TABLE_SHAPE_TAPERED_TEE, d, EN_10055_SLOPE));
  for (const Leg_Dims& d : Z_Series) all.push_back(Z_Entry(d));
  for (const Box_Dims& d : RHS_Series) all.push_back(RHS_Entry(d));
  for (const Box_Dims& d : Flat_Series) all.push_back(Flat_Entry(d));
  for (const Tube_Row& row : Tube_Series)
    for (int k = row.First; k <= row.Last; ++k) all.push_back(Tube_Entry(row, k));
  return all;
}
