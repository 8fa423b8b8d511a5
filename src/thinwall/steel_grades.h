// Steel-grade tables: the EN and the national table of 44 grades each, user grades added at
// run time, the fallback record, and the strengths and design stresses of a grade id.
#pragma once

// One grade of the steel-grade tables (ids: low 16 bits row 0..43, bit 0x8000 user grade,
// high half 1 = EN table, else national table).
struct Steel_Grade_Record {
  int Id;
  const char* Name;         // user grades: a copy owned by the user-grade list
  double E;
  double G;
  double Nu;
  double Alpha_T;           // 1/K
  double Fy;                // t up to T_Limit
  double Fy_Above_Limit;
  double T_Limit;
  double T_Max;
  double Fu;
  double Alpha_W;           // fillet-weld factor of the national rule; beta_w of kind-1 materials
};

constexpr int STEEL_GRADE_ROWS = 44;
constexpr int STEEL_GRADE_USER_BIT = 0x8000;
constexpr int STEEL_GRADE_EN_TABLE = 0x10000;   // high half 1 selects the EN table

const Steel_Grade_Record* Get_Steel_Grade(int id);
double Get_Steel_Grade_Fy(int id, double t);
double Get_Steel_Grade_E_G(int id, double* G);
const char* Get_Steel_Grade_Name(int id);
int Calc_Steel_Grade_Design_Stresses(int id, double t, double gamma, double* stresses);
int Add_Steel_Grade(const Steel_Grade_Record* grade);
int Remove_Steel_Grade(int id);
void Clear_Steel_Grades();
int Get_Steel_Grade_Count();
const Steel_Grade_Record* Get_User_Steel_Grade(int position);
const Steel_Grade_Record* Get_Steel_Fallback_Grade(int selector);

struct PS_String_List;
// Appends the name of each id (in black) to the sheet's string list; the last position whose id
// is the one sought, 0 when none is (or the array is empty).
int Fill_Steel_Grade_List_of_PS(PS_String_List* list, const int* ids, int count, int id_sought);
