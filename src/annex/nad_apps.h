// Application catalogue (APPnnnn.DEF files under EXEC): which Eurocode parts
// each desktop program uses, the display option, and the program version text.
#pragma once

enum { NAD_APPLICATIONS = 300 };

struct NAD_Application_Record {
    char* name;
    char* group;
    char* part_flags[10];
    int eurocode_mask;
    int application_number;
    int has_part_flags;
};

void Scan_NAD_Applications();
int Uses_NAD_Part(int block, int part);
int Get_NAD_Application();
int Get_NAD_Application_Part_Flag(int eurocode, int position);
int Has_NAD_Application_Part_Flags();
int Get_NAD_Show_All_Rules();
const char* Read_Program_Version(const char* program_dir);
int Get_NAD_Application_Count();
const NAD_Application_Record* Get_NAD_Application_Entry(int index);  // nullptr outside the catalogue
// Whether an entry governs, and which: what the display options show and set.
void Get_NAD_Governing_Choice(int* governs, int* index);
void Set_NAD_Governing_Choice(int governs, int index);
// Forgets the catalogue so that the next scan reads the files again.
void Reset_NAD_Applications();
