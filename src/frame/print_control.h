// Print control ("Ausdrucksteuerung") of an output list: which sections are printed, how
// detailed the results are, drawing scale, tolerance of the final result and the remarks;
// its defaults, copy and text block (version 7).
#pragma once

#include <cstdio>
#include <string>

constexpr int PRINT_CONTROL_VERSION = 7;
// Remarks are lines that the list wraps at its width; a longer stored length is garbage.
constexpr int PRINT_CONTROL_MAX_REMARKS = 65536;
struct Value_Range;
// What the drawing scale (1 : n, n from 0) and the tolerance of the final result (0 to 10 %) take,
// where the dialog's fields take them and where a file gives them.
extern const Value_Range Print_Control_Scale_Range;
extern const Value_Range Print_Control_Tolerance_Range;

struct Print_Control_Record {
    int graphics;
    int extra_information;
    int material_factors;
    int input;
    int annex_parameters;
    int rules;
    int design_values;
    int intermediate_results;
    int sketches;
    int result_mode;             // 0 minimal .. 3 tabular, 4 governing combination, 5 one combination
    int detail;
    int no_numbering;
    int spare_flag;
    double scale;
    double tolerance;            // per cent
    char* remarks;               // owned; lines separated by "\n"
};

void Init_Print_Control(Print_Control_Record* record);
void Copy_Print_Control(const Print_Control_Record* source, Print_Control_Record* destination);
// Releases the remarks (a record going out of use).
void Free_Print_Control(Print_Control_Record* record);
int Write_Print_Control(FILE* file, Print_Control_Record* record);
// Field callback of the tolerance: holds the value within 0 to 10 (per cent).
void Clamp_Float_0_10(double* value);
// How the switches and the result mode are read: the typed program's position file holds them as
// its dialog stores them (each switch 0 or 1, the mode 0 to 5), and another value there is an input
// error; the files of the other programs take any switch but 0 for on. Scale and tolerance are read
// within their ranges either way.
enum Print_Control_Reading { PRINT_CONTROL_ANY_SWITCH = 0, PRINT_CONTROL_CODED = 1 };
int Read_Print_Control(FILE* file, Print_Control_Record* record, int reading = PRINT_CONTROL_ANY_SWITCH);

// Whether the detail of the tabular list names a combination of a list of count: 1 the governing
// one, 0 none, -n combination n, from 1 to count.
bool Is_Print_Control_Detail_Case(int detail, int count);
// Why combination number is none of count, in the dialog's words: "Lastkombination detailliert:
// Nr. 5; die Position hat 1 Lastkombination."
const char* Get_Print_Control_Detail_Problem(int number, int count);
// The box that tells the engineer so where a number left behind becomes the governing combination
// printed in detail ("Ausdrucksteuerung").
void Tell_Print_Control_Detail_Reset(int number, int count);
// The detail as a position file codes it, with what the coding allows for count combinations:
// "detaillierte Lastkombination = 9 (zulässig: 1 = die maßgebende, 0 = keine, -1 bis -6 =
// Lastkombination 1 bis 6)".
std::string Get_Print_Control_Detail_Coding(int detail, int count);

// The modal dialog. Its OK keeps what was typed and clicked; its cancel (the break button, Esc)
// leaves the record as it stood when the dialog opened, remarks included. 0.
int Edit_Print_Control(Print_Control_Record* record);
// The number of load combinations of the list the dialog sets up (below 0: none known, any number
// from 1): the number of the combination printed in detail is refused where it is typed when it
// is none of them, and one left so when the dialog ends is told and becomes the governing
// combination.
void Set_Print_Control_Combination_Count(int count);
// Serves the dialog's remarks request through the comment sheet (1 when it did) and counts the
// lines the list prints the remarks in, for the dialog.
int Prepare_Print_Control_Remarks(Print_Control_Record* record);
// The dialog's items in the view area.
void Add_Print_Control_Items(Print_Control_Record* record, int view_area);
