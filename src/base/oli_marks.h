// Coloured verdict marks, relation signs and proof lines of the output list,
// with the format pieces that nearly every formula line passes as "%s".
#pragma once

#include <cstdio>

extern const char* OLI_Line_Prefix;
extern const char* OLI_Times_Sign;
extern const char* OLI_Perpendicular_Sign;
extern const char* OLI_Parallel_Sign;

// Set by parts that meet a rule of EN 1993-1-8 whose note the list must show.
extern int EC3_Rule_Note_Pending;

const char* Get_OLI_Colour_Grey();
const char* Get_OLI_Colour_Purple();
const char* Get_OLI_Colour_Blue();
const char* Get_OLI_Colour_Red();
const char* Get_OLI_Colour_Reset();
const char* Get_OLI_Mark_Ok();
const char* Get_OLI_Mark_Not_Ok();
const char* Get_OLI_Mark_EC3_Condition();
const char* Get_OLI_Mark_Red_Alert();
const char* Get_OLI_Mark_Blue_Alert();
const char* Get_OLI_Proof_Ok_Text();
const char* Get_OLI_Capacity_Failed_Text();

const char* Get_OLI_Text_Red(const char* text);
const char* Get_OLI_Text_Purple(const char* text);
const char* Get_OLI_Text_Grey(const char* text);

// a <= b (LE) or a >= b (GE) in the caller's units: "<", "=" within OLI_CHECK_SIGN_TOLERANCE, ">",
// the failing direction red and bold. The figures printed beside the sign take their decimals from
// Get_OLI_Check_Sign_Decimals, so that the sign is true of them.
constexpr double OLI_CHECK_SIGN_TOLERANCE = 0.001;
const char* Get_OLI_Check_Sign_LE(double a, double b);
const char* Get_OLI_Check_Sign_GE(double a, double b);
// The decimals with which the figures of a and b (each times scale, "%.*lf") bear the relation
// that a tolerance gives the two values: apart, in its direction, where a and b differ by more than
// the tolerance (in the caller's units), alike where they lie within it. The fewest from decimals
// up: "40.0 = 40.0" for 40.0004 against 40.0, "40.04 > 40.00" for 40.04, "39.96 < 40.00" for 39.96.
int Get_OLI_Check_Sign_Decimals(double a, double b, double scale, int decimals,
                                double tolerance = OLI_CHECK_SIGN_TOLERANCE);

int Print_OLI_Proof_Not_Done(FILE* file, const char* reference);
int Print_OLI_Calc_Error(FILE* file, const char* subject);
int Print_OLI_Red_Line(FILE* file, const char* text);
int Print_OLI_Ok_Line(FILE* file, const char* text);
int Print_OLI_ZO318_Condition_Once(FILE* file);
int Print_OLI_Calc_Not_Done(FILE* file, const char* subject);
int Print_OLI_Datacheck_Error(FILE* file, const char* subject);
int Print_OLI_Purple_Line(FILE* file, const char* text);

void Set_OLI_Plain_Marks(int on);
void Get_OLI_Default_Pair(int ignored, double* first, double* second);
