// Constant fastener tables of EN 1993-1-8: bolt sizes M5 to M36, strength classes, rivet steels,
// pin materials, slip classes and the minimum-distance factors of Table 3.3, read by index.
#pragma once

// Declares lookups by index into the size, class, material and slip tables, and distance rules
// that work on a whole bolt record. An index lookup takes the value to return when the index lies
// outside its table, so callers can pass the value they already hold. Bolt_Record is only named
// here, since the functions take it by pointer.
struct Bolt_Record;

// The counts set both the array lengths and the index tests. Raised without adding a row, a count
// would leave a zero-filled row that passes the test as valid.
constexpr int BOLT_SIZE_COUNT = 12;
constexpr int BOLT_CLASS_COUNT = 10;
constexpr int BOLT_FIRST_HV_SIZE = 4;      // preloadable (HV) sets exist from M12 on
// From this index on, the class name is printed without decimals and the elongation depends on d /
// L.
constexpr int BOLT_FIRST_STAINLESS_CLASS = 7;
constexpr int SLIP_CLASS_COUNT = 4;

const char *Get_Bolt_Class_Name(int class_index);
const char *Get_Bolt_Size_Name(int size_index);
const char *Get_Rivet_Steel_Name(int material_index);
const char *Get_Pin_Material_Name(int material_index);
const char *Get_Slip_Class_Name(int slip_class);

double Get_Bolt_Class_Fyb(int class_index, double dflt);
double Get_Bolt_Class_Fub(int class_index, double dflt);
double Get_Bolt_Class_Elongation(int class_index, double d, double L, double dflt);
double Get_Rivet_Steel_Fy(int material_index, double dflt);
double Get_Rivet_Steel_Fu(int material_index, double dflt);
double Get_Pin_Material_Fy(int material_index, double dflt);
double Get_Pin_Material_Fu(int material_index, double dflt);
double Get_Slip_Factor(int slip_class, double dflt);

double Get_Bolt_Hole_Clearance(int size_index, double dflt, int fitted);
double Get_Bolt_Diameter(int size_index, double dflt, int fitted);
double Get_Bolt_Shank_Area(int size_index, double dflt, int fitted);
double Get_Bolt_Stress_Area(int size_index, double dflt);
double Get_Bolt_Width_Across_Flats(int size_index, double dflt, int hv);
double Get_Bolt_Width_Across_Corners(int size_index, double dflt, int hv);
double Get_Washer_Thickness(int size_index, double dflt, int hv);
double Get_Washer_Diameter(int size_index, double dflt, int hv);
double Get_Bolt_Head_Height(int size_index, double dflt, int hv);
double Get_Nut_Height(int size_index, double dflt, int hv);
int Get_Nearest_Bolt_Size(double d);

double Get_Bolt_Hole_Diameter(const Bolt_Record *bolt);
double Get_Bolt_Clearance(const Bolt_Record *bolt);
double Get_Bolt_Min_E1(const Bolt_Record *bolt);
double Get_Bolt_Min_E2(const Bolt_Record *bolt);
double Get_Bolt_Min_P1(const Bolt_Record *bolt);
double Get_Bolt_Min_P2(const Bolt_Record *bolt);
double Get_Bolt_Min_Distance(const Bolt_Record *bolt);
