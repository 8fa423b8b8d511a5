// Reinforcing bars: the standard diameters, the rules for choosing and counting bars (areas,
// bars per length, pitches in a width, bars on a circle) and the bar-area picker sheet.
#pragma once

constexpr int BAR_DIAMETER_COUNT = 10;
constexpr int BAR_PICKER_ROWS = 9;  // 6 to 28 mm
constexpr double BAR_NO_VALUE = 1e100;

// The standard diameters in metres, 6 to 32 mm (18 and 22 mm are not standard here).
extern const double Bar_Diameter_Table[BAR_DIAMETER_COUNT];
// The picker's counts for 6 ... 28 mm, kept from one opening to the next.
extern double Bar_Counts[BAR_PICKER_ROWS];
struct Bar_Picker_Centre_Record {
    int x, y;
    int set;
};
extern Bar_Picker_Centre_Record Bar_Picker_Centre;

// The sheet "Bew.fläche Stabstahl": the total area in m² after "übernehmen", -1.0 after "abbrechen".
double Pick_Bar_Area(void);

// A and d in one unit system, lengths in the same unit. Counts that no int can hold (a zero
// diameter, a not-a-number input) are -1.
double Get_Next_Smaller_Bar_Diameter(double d);  // -1 when d <= 6 mm
double Calc_Bar_Axis_Distance(double a, double b, int n, double d);
int Calc_Bar_Count_For_Area(double A, double d);
int Calc_Bar_Count_For_Area_Net(double A, double d, int m, double A0);
double Calc_Bar_Area_Per_Length_Rounded(double s, double d);
double Calc_Bar_Area_Per_Length(double s, double d);
double Calc_Bars_Area(int m, double d);
double Calc_Bundles_Area(int m, int k, double d);
int Find_Bar_Diameter_For_Area(double A, int m, int k);
// The smallest count from m on, and for it the first index of i1 ... i2, with k bundles of that
// many bars covering A (areas in m², the table's diameters); -1 and nothing stored when the
// arguments cannot give one (k < 1, A not finite, indices outside 0 ... 9 or i1 > i2, a count
// beyond the int range).
int Find_Bar_Count_And_Diameter(double A, int m, int i1, int i2, int k, int *m_out, int *i_out);
int Calc_Bar_Count_For_Length(double L, double s);
int Calc_Bar_Pitches_In_Width(double W, double c, double e, double d);
double Calc_Circle_Chord(int n, double r);
double Calc_Bar_Spacing(int n, double L);
int Calc_Bar_Count_On_Circle(double s, double r);
