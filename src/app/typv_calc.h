// Compute-and-list driver of the typed connection: the head of the output list (title,
// standard, literature, catalogue row, column, loads), the general joint built from the row,
// its proofs, and the results copied back into the input record.
#pragma once

#include <cstdio>
#include <string>

#include "app/typv_input.h"
#include "joint/joint_record.h"

extern Joint_Record TypV_IM_Joint;

// Arrangement text of a catalogue code ("2 Schrauben je Reihe" ...), "  -- " for others.
const char *Get_TypV_IM_Arrangement_Text(int code);
// Computes the record's connection and writes its list when one is given. The record gets the
// typed result values of every combination for the sheet's pages; a caller that has no pages to
// show them (the refresh run) asks for those of the first combination only.
void Calc_TypV_IM_Connection(TypV_IM_Record *record, FILE *list, bool every_result_row = true);
// The same for the position as the refresh run and the sheet compute and list it: a position that
// the input check refuses is not computed, its reason standing in place of the results and in the
// list (a refresh run writes no list of it), as where a member makes no joint.
void Calc_TypV_IM_Position(TypV_IM_Record *record, FILE *list, bool every_result_row = true);
// What limits a resistance of the last computation without loads (an action of typv_resistance.h),
// as the list's final result names it: the check that fails just above the stated value, or why
// none is carried (a list text; empty when the computation searched none), and beside it the
// component method's value (in the resistance's unit, 0 none) with the unit case it comes from.
struct TypV_IM_Resistance_Limit {
    const char *limit;
    bool determined;      // a load is carried: the limit bounds it ("begrenzt durch"), else it is the reason
    double component;
    const char *unit;
    int component_case;   // from 1; 0 none
};
TypV_IM_Resistance_Limit Get_TypV_IM_Resistance_Limit(int action);
// The load cases of the last computation that have no result, as "Lk 2, Lk 5" (or "alle
// Lastkombinationen"); empty when every load case has one. A joint that could not be built, or
// whose data check stopped the proofs, has a result for none; a case whose computation failed
// carries a utilisation below U_FAILED_LIMIT.
std::string Find_TypV_IM_Cases_Without_Result();
// The list is written to a temporary beside its name (Create_File_Beside). Close_OLI_List
// completes it, moves the finished plot file of the drawing over its name and then the list over
// its own; 1 when the list could not be completed (the last good list then stays, and the plot
// file of this run is discarded).
FILE *Open_OLI_List(const char *number, const char *title, int no_new_page, double space_cm, int no_numbering);
int Close_OLI_List(FILE *file);
// errno of the last list that could not be opened or completed (a full disk: ENOSPC), which the
// messages name as the cause.
int Get_OLI_List_Error();
// Looks once more at what stands under the name of the list or plot file right before its finished
// copy is renamed over it: the writer (the refresh run, the sheet) looked at it before the list was
// computed, and another program may have put a file there since. false where the name is not to be
// replaced now: *why says what stands there and why it stays; Close_OLI_List then renames neither
// copy and returns 1, its cause Get_OLI_List_Refusal. None set: the names are replaced as they stand.
extern bool (*TypV_IM_Output_Before_Rename)(const std::string &name, std::string *why);
// Why the last list was not renamed over its name (empty: a failed write, Get_OLI_List_Error).
const std::string &Get_OLI_List_Refusal();
// Runs right before Close_OLI_List looks at the names once more (none set: nothing); a test plants
// a file there.
extern void (*TypV_IM_List_Rename_Step_Hook)();
// The proofs of the joint (all load cases, resistances, stiffness, utilisations) printed into
// the list when one is given.
extern int (*TypV_IM_Run_Proofs)(Joint_Record *joint, FILE *list);
