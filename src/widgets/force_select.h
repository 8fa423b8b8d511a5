// Internal forces taken over from another component of the project: the desktop's internal-force
// selection tool is started for a component, and its answer file Forcepick.res (in TEMP) is read
// into result sets owned by this module. Calling order: one import; while its result is above 0,
// the getters; then Free_BeamCut_Results (also after a failed import).
#pragma once

#include <cstdio>

struct ZEB_Component_Record;
struct ZEBExport_Object_Record;

constexpr int BEAMCUT_MAX_CUTS = 10;
constexpr int BEAMCUT_INFO_TEXTS = 5;
constexpr int BEAMCUT_VALUES_PER_CUT = 6;
// Bounds of an answer (no tool hands over more): result sets and values per set. A larger count
// is a malformed answer, refused before anything is allocated.
constexpr int BEAMCUT_MAX_RESULT_SETS = 100000;
constexpr int BEAMCUT_MAX_VALUES_PER_SET = 6000;

// One imported result set (a load combination as the tool hands it over).
struct BeamCut_Result_Set_Record {
    int integer;    // the integer behind the values
    float number;   // the number behind that integer
    float *values;  // values-per-set floats, owned
    char *text1;    // owned copies; none for an empty text
    char *text2;
    char *info[BEAMCUT_INFO_TEXTS];  // info texts 1 to 5 (one-cut answer only)
};

int Is_Force_Selection_Tool_Present(void);

int Import_BeamCutMultiResults0(ZEB_Component_Record *component, int a, int b, int c, int d, int n,
                                const char *const *cut_names);
int Import_BeamCut_Results(ZEB_Component_Record *component, int a, int b, int c, int d);
int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int n, const char *const *cut_names);
int Import_BeamCut_Results_Ask(int a, int b, int c, int d);

// The two answer forms, read into the module's result sets (the imports call them on the opened
// answer file). Each first releases the previous result sets; returns the result-set count when
// the answer was read completely, else 0.
int Read_BeamCut_Multi_Answer(FILE *file, int n);
int Read_BeamCut_Single_Answer(FILE *file);

int Get_BeamCut_Result_Values(int i, float *out);
int Get_BeamCut_Result_Int(int i);
float Get_BeamCut_Result_Float(int i);
const char *Get_BeamCut_Result_Text1(int i);
const char *Get_BeamCut_Result_Text2(int i);
const char *Get_BeamCut_Result_Info(int i);
const char *Get_BeamCut_Result_Info2(int i);
const char *Get_BeamCut_Result_Info3(int i);
const char *Get_BeamCut_Result_Info4(int i);
const char *Get_BeamCut_Result_Info5(int i);
ZEBExport_Object_Record *Get_BeamCut_Export_Object(int i);
int Get_BeamCut_Cut_Set_Count(int i);
const char *Get_BeamCut_Component_File(void);

void Free_BeamCut_Result_Sets(void);
void Free_BeamCut_Results(void);
