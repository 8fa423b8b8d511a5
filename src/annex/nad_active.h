// The active national-annex set: list of available sets, activation by name,
// lazy getters of its blocks and the "ACTIV_NADNAME" entry of position files.
#pragma once
#include <cstdio>
#include "annex/nad_set.h"

enum { NAD_SET_LIST_SIZE = 300 };  // 2 standard sets and up to 298 user sets

struct NAD_Set_List_Record {
    int count;
    int file_number[NAD_SET_LIST_SIZE];   // 0 for the standard sets
    int country_code[NAD_SET_LIST_SIZE];
    char* name[NAD_SET_LIST_SIZE];        // owned
};

extern NAD_Record Active_NAD;
extern NAD_Set_List_Record NAD_Set_List;

const char* Read_NAD_Set_List();
int Activate_NAD();
int Select_NAD_By_Name(const char* name);
const char* Get_NAD_Activ_Name();
const char* Get_NAD_Display_Name();
int Get_NAD_Country_Code();
NAD_EC0_Record* Get_NAD_EC0();
NAD_EC1_Record* Get_NAD_EC1();
NAD_EC2_Record* Get_NAD_EC2();
NAD_EC3_Record* Get_NAD_EC3();
NAD_EC5_Record* Get_NAD_EC5();
NAD_EC6_Record* Get_NAD_EC6();
NAD_EC9_Record* Get_NAD_EC9();
int Get_NAD_Option();
// The "ACTIV_NADNAME" entry of a position file: absent, its «name» read into name, or unreadable
// (no « » of cp850 around a name on one line, the closing mark missing, an empty name: name then
// holds the line as it stands). name has NAD_ACTIV_NAME_ROOM bytes.
enum { NAD_NAME_ABSENT = 0, NAD_NAME_READ = 1, NAD_NAME_UNREADABLE = 2, NAD_ACTIV_NAME_ROOM = 100 };
int Find_NAD_Activ_Name(FILE* file, char* name);
int Read_NAD_Activ_Name(FILE* file);
// 1 when the active set was taken because nothing named one (a position without the entry, a
// getter before any choice): the list says so.
int Is_NAD_Chosen_By_Default();
// Why the last activation did not load the set it was asked for (not in the list, its file missing
// or unreadable: the active set is then another); "" when it loaded it.
const char* Get_NAD_Activation_Problem();
int Write_NAD_Activ_Name(FILE* file);
int Write_NAD_EC2_File(const char* base_path);
int Load_NAD_EC1_Standard_Values();
void Reset_NAD_Defaults();

// Makes name (cut to 27 characters) the active name; the set is loaded by the next activation.
void Set_NAD_Activ_Name(const char* name);

// The selection sheet and the warning sheet run on the screen; the refresh run has none and
// takes the set named (the warning goes to standard error). A hook set here replaces a sheet:
// the warning hook gets the requested and the active name and returns 1 when the engineer asks
// for another set.
typedef int (*NAD_Selection_Sheet_Fct)();
typedef int (*NAD_Warning_Sheet_Fct)(const char* requested, const char* active);
extern NAD_Selection_Sheet_Fct NAD_Selection_Sheet_Hook;
extern NAD_Warning_Sheet_Fct NAD_Warning_Sheet_Hook;
int Edit_NAD_Selection_Sheet();

// Forgets the set list, the active name and the active record, as at program start.
void Reset_NAD_Module();
