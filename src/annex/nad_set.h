// National-annex set record and set file ("NAD/Version 1"): writer, reader,
// loader, section search inside old blocks and the one-time conversion of
// the old combined file NADs-EC2.DEF.
#pragma once
#include <cstdio>
#include "annex/nad_ec0.h"
#include "annex/nad_ec1.h"
#include "annex/nad_ec2.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec5.h"
#include "annex/nad_ec6.h"
#include "annex/nad_ec9.h"

enum { NAD_NAME_SIZE = 28 };  // name field with its terminator: at most 27 characters

struct NAD_Record {
    int country_code;  // 19 built-in defaults, 18 "Deutschland", 17 local definitions; < 0 never built
    int user_set;      // 1 when loaded from a numbered user file
    int option;        // third value of the header line
    char name[NAD_NAME_SIZE];
    NAD_EC0_Record ec0;
    NAD_EC1_Record ec1;
    NAD_EC2_Record ec2;
    NAD_EC3_Record ec3;
    NAD_EC5_Record ec5;
    NAD_EC6_Record ec6;
    NAD_EC9_Record ec9;
};

extern int NAD_Trace;  // diagnostic switch, off; on prints progress lines to stdout

// Copies a name into the 28-byte field, cut to 27 characters.
void Set_NAD_Record_Name(NAD_Record* set, const char* name);
// Resets every field of a set to the built-in state ("EC-Standard", code 19);
// the EC1 tables of the record are kept.
void Reset_NAD_Record(NAD_Record* set);

int Write_NAD(FILE* file, const NAD_Record* set);
// Writes the set beside the file and renames it over the old one, so that a failed write keeps
// the last good file. 1 when written, 0 otherwise.
int Write_NAD_Set_File(const char* path, const NAD_Record* set);
int Read_NAD(FILE* file, NAD_Record* set);  // 1 read, 0 no "NAD/Version" header
int Load_NAD(int number, const char* name, NAD_Record* set);  // 1 loaded, 0 not
// Why the last Load_NAD loaded nothing: the file and what stands under its name, or the variable
// that is not set ("" after a load).
const char* Get_NAD_Load_Failure();
int Write_NAD_File(int number, const NAD_Record* set);
// 1 found (number stored when given), 2 stop marker first, 0 end of file.
int Find_NAD_Section_Line(FILE* file, const char* title, const char* stop, int* number);
void Safeguard_Proper_Version();

// Start-up hook of the national-annex module; the sets are read on first use, so it has nothing to do.
void Init_NAD(int n);
int Edit_NAD_Selection();
int Save_NAD_Activ_Name(FILE* file, int unused);
int Save_NAD_Activ_Name_Twin(FILE* file, int unused);
