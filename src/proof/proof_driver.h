// The joint proof driver: normalises the caller's joint, copies it into the computation model,
// writes the input, checks the data, computes every load case and side (design forces, section
// at the cut, component method, proofs, rotational stiffness), writes the tables, the final
// result and the closing sections, and copies the results back into the caller's joint.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>

#include "joint/joint_record.h"

// The computation models of the last run (static, not reentrant).
extern Joint_Record Joint_Model;
extern Joint_Record Joint_Splice_Model;

// The position's plot file (TypV_IM_Start.plot_file_name) after the last run: not asked for
// (no list, "Grafik" off or no name), written, or asked for and not written. A file that could
// not be made or written has been reported by the message routine and is not left under the name.
enum { JOINT_PLOT_FAILED = -1, JOINT_PLOT_NOT_ASKED = 0, JOINT_PLOT_WRITTEN = 1 };
extern int Joint_Plot_File_State;

// Room of the failure list " Lk 1, Lk 2 ..." that the final result names.
constexpr size_t FAILED_CASES_SIZE = 56;

// A run without a list that only has to tell whether the joint carries its loads may end at the
// first case that settles it does not: a failed case, a utilisation below U_FAILED_LIMIT or one
// whose printed figure lies above this bound (Is_Utilisation_Within). Such a run ends with its results flag set, as a run with a failed case does;
// the cases before it are computed as in a whole run. 0 (the default): every case is computed.
extern double Stop_Cases_Above_Utilisation;

// The catalogue the typed connection's rows come from, as its file names its source ("Quelle:"):
// the literature of the closing sections names the catalogue so, as the list's head does. None
// or empty: the printed catalogue of the typed connections. Set by the caller before the run.
extern const char* Joint_Catalogue_Source;

// The input protocol's heading "Eingabeprotokoll", which a run with a list opens when the print
// control asks for the input or the material safety factors. A caller that lists an input summary
// of its own before the run opens it above that summary and sets Joint_Input_Heading_Open before
// the run: the run's prologue then goes on under it instead of opening it a second time below the
// summary. Every run clears the flag.
void Open_Joint_Input_Heading(FILE* list);
extern int Joint_Input_Heading_Open;

// A caller that states a final result of its own from the run's results (the typed connection's
// resistances, searched before the listed run) prints it through this hook: a run with a list
// calls it once, after its own result and before the closing sections (national annex, rules and
// literature), so that the proof ends with it. Set by the caller before the run; every run clears it.
extern std::function<void(FILE* list)> Joint_Caller_Final_Result;

void Run_Joint_Proofs(Joint_Record* joint, FILE* list);

// One-line notes of the component selection.
#include "method/component_notes.h"

// Appends " Lk n" (with a comma after the first) while the list is short; once no further item
// and the closing " ..." fit, " ..." is appended once. The text never exceeds its room.
void Append_Failed_Case(char text[FAILED_CASES_SIZE], int number);
// Governing case and Max_Utilisation over the cases (a failure, once found, stays governing;
// equal maxima keep the earlier case), and per side the smallest S_j with its S_j,ini and phi_j.
void Find_Governing_Case(Joint_Record* model);
void Find_Min_Stiffness(Joint_Record* model);
// The verdict of the final result with the tolerance of the print control in per cent.
void Print_Final_Verdict(FILE* list, const Joint_Record* model, int result_mode, double tolerance);
