// Legacy parameter-set list: the old combined file NADs-EC2.DEF and the local
// parameter copies ("ACTIV_NAD_EC2") of old position files.
#pragma once
#include <cstdio>
#include "annex/nad_ec2.h"
#include "annex/nad_ec3.h"
#include "annex/nad_ec5.h"

struct Load_Factors_Record {
    double pairs[28][2];
    double triples[12][3];
};

struct Legacy_NAD_Record {
    int country_code;  // 19 built-in, 17 local definitions, else from the old file
    int origin;        // 0 built-in, 1 old file, 2 local definitions
    char name[32];
    NAD_EC2_Record ec2;
    NAD_EC3_Record ec3;
    NAD_EC5_Record ec5;
    Load_Factors_Record load_factors;
    Legacy_NAD_Record* previous;
    Legacy_NAD_Record* next;
};

struct Legacy_NAD_List_Record {
    Legacy_NAD_Record* head;
    Legacy_NAD_Record* tail;
    int count;
    Legacy_NAD_Record* current;
    int loaded;
};

extern Legacy_NAD_List_Record Legacy_NAD_List;

void Init_Load_Factors(Load_Factors_Record* factors);
int Read_Load_Factors(FILE* file, Load_Factors_Record* factors);  // 0 read, 1 short
Legacy_NAD_Record* New_Legacy_NAD_Entry();
Legacy_NAD_Record* Read_Legacy_NAD_List();
int Read_Legacy_Local_NAD(FILE* file);
int Read_NAD_Activ_EC2(FILE* file);
int Read_NAD_Activ_EC2_Twin(FILE* file);
const char* Get_NAD_EC2_Set_Name();
void Free_Legacy_NAD_List();
