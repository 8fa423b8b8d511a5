// Material, plate, partial-factor and steel-grade records of every steel element,
// and the operations on the material record: EN grade table, update and check for a
// thickness, copy, compare, text block and print into the output list.
#pragma once

#include <cstdio>

#include "text/value_range.h"
#include "thinwall/steel_grades.h"

// Material of one member, plate or fastener seat. Kind 0: EN 1993-1-1 grade (EN_Grade_Table),
// kind 1: grade of the national steel-grade table, kind 2: aluminium grade. Strengths in N/mm².
struct Material_Record {
  int Grade_Index;
  char Name[26];            // always blank-padded to 25 characters
  int User_Values;          // 1: strengths, E and beta_w are the engineer's
  double Fy_40, Fu_40;      // t <= 40 mm (aluminium: f_o and f_u for every thickness)
  double Fy_80, Fu_80;      // 40 < t <= 80 mm
  double Fy_Over_80, Fu_Over_80;
  double E;
  double Beta_W;            // correlation factor of fillet welds, EN 1993-1-8 Table 4.1
  int Ref_Grade_Index;      // copy of Grade_Index written by every update
  int Kind;
  double Fy, Fu;            // strengths for the thickness of the last update
  double G;                 // E / 2.6 after an update
  double Nu;
  double Alpha_T;           // thermal expansion in 1e-5 1/K
};

// A plate with its material; lengths in mm.
struct Plate_Record {
  Material_Record Material;
  double T;
  double B;
  double L;
};

// Partial factors gamma_M of one check: from the active national annex ("genormt") or the engineer's.
struct Gamma_M_Record {
  int Genormt;
  double Gamma_M0;
  double Gamma_M1;
  double Gamma_M2;
  double Gamma_M3;
  double Gamma_M4;
  double Gamma_M5;
  double Gamma_M6_Ser;
  double Gamma_M7;
  double Gamma_M3_Ser;
  double Gamma_M_Ser;
  double Gamma_M_Fi;
  int Kind;                 // 0 steel (EN 1993 block), 2 aluminium (EN 1999 block)
};

// One row of the EN grade table: name (15 characters, blank-padded), f_y/f_u for t <= 40 mm,
// f_y/f_u for 40 < t <= 80 mm and beta_w.
struct EN_Grade_Row {
  char Name[16];
  double Fy_40, Fu_40;
  double Fy_80, Fu_80;
  double Beta_W;
};

constexpr int EN_GRADE_COUNT = 31;       // rows 26..30: stainless steels, user values only
constexpr int EN_GRADE_LAST_STEEL = 25;
extern const EN_Grade_Row EN_Grade_Table[EN_GRADE_COUNT];

// Names of the grade choice of kind-1 materials (ids 5, 6, 7, ---, 8, 10, 12, ---, 9, 11, 13).
extern char Grade_Module_List[11][16];
void Init_Steel_Grade_Choice_Names();

int Is_Grade_S235(int index);
int Is_Grade_S275(int index);
int Is_Grade_S355(int index);
int Is_Grade_S420(int index);
int Is_Grade_S460(int index);
int Is_Grade_Weathering(int index);
int Get_Steel_Grade_Id_Of_EN_Grade(int index);
int Get_EN_Grade_Of_Steel_Grade_Id(int id);
const char* Get_EN_Grade_Name(int user_values, int index);
double Get_EN_Grade_Max_Thickness(int user_values, int index, double value);

int Init_Material(Material_Record* m);
int Set_Material_Default(Material_Record* m);
int Check_Material(Material_Record* m, double t, FILE* list, int show, const char* prefix);
int Copy_Material(const Material_Record* src, Material_Record* dst);
int Copy_Material_For_Thickness(const Material_Record* src, Material_Record* dst, double t);
int Is_Material_Equal(const Material_Record* a, const Material_Record* b);
int Write_Material(FILE* file, const Material_Record* m);
int Read_Material(FILE* file, Material_Record* m);
// The strengths, E and G a material block (and every block that holds one) may give: 0 N/mm² or
// more, never negative; and its beta_w, 0 or more (an aluminium grade has none). A reader refuses
// any other, naming its field.
extern const Value_Range Material_Strength_Range;
extern const Value_Range Material_Beta_W_Range;
// The least beta_w a fillet weld of steel is proved with: EN 1993-1-8 Table 4.1 gives 0.8 to 1.0
// (the annex options 0.85 for S460 and 0.88 for S420 lie within, and so does every EN grade of the
// table). A smaller one raises f_u/(beta_w gamma_M2) of every fillet weld above what the standard
// allows; a larger one only lowers it.
constexpr double FILLET_WELD_BETA_W_MIN = 0.8;
int Print_Material(const Material_Record* m, FILE* list, int flags, int with_values, const char* index);
int Print_Material_By_Thickness(const Material_Record* m, FILE* list, int flags, int with_values,
                                const char* index);
