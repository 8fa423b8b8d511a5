// Aluminium grade table (EN 1999-1-1 wrought alloys): 97 built-in grades, user grades added at
// run time, the fallback record, and the single values of a grade id.
#pragma once

struct Alu_Grade_Record {
  int Id;
  const char* Name;
  const char* Alloy;
  const char* Temper;
  double T_From, T_To;      // mm
  double E, G, Nu;
  double Alpha_T;           // 1/K
  double F0;                // 0.2 % proof strength
  double Fu;
  double A50;               // minimum elongation in %
  double F0_Haz, Fu_Haz;    // heat-affected zone
  double Rho_0_Haz, Rho_U_Haz;
  const char* Class;        // buckling class "A" or "B"
  int Reserved;
  double N_P;               // Ramberg-Osgood exponent
};

constexpr int ALU_GRADE_ROWS = 97;
constexpr int ALU_GRADE_USER_BIT = 0x8000;

const Alu_Grade_Record* Get_Alu_Grade(int id);
double Get_Alu_Grade_T_From(int id);
double Get_Alu_Grade_T_To(int id);
double Get_Alu_Grade_F0(int id);
double Get_Alu_Grade_Fu(int id);
const char* Get_Alu_Grade_Name(int id);
const char* Get_Alu_Grade_Alloy(int id);
const char* Get_Alu_Grade_Temper(int id);
double Get_Alu_Grade_E_G(int id, double* G);
int Is_Alu_Grade_Class_B(int id);
int Add_Alu_Grade(const Alu_Grade_Record* grade);
int Remove_Alu_Grade(int id);
void Clear_Alu_Grades();
int Get_Alu_Grade_Count();
const Alu_Grade_Record* Get_User_Alu_Grade(int position);
const Alu_Grade_Record* Get_Alu_Fallback_Grade();
