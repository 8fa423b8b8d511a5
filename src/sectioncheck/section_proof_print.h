// Printouts that describe a member-section proof object in words and numbers: the section, the
// material with the fire case and the plastic method's data, the proof description, a short
// material line and the elastic-proof line, written to the section-proof print log.
#pragma once

#include <cstdio>

#include "material/proof_data.h"
#include "sectioncheck/proof_settings.h"

// The records of one proof object as its supplier hands them out.
struct Section_Proof_Print_Records {
  Section_Code_Record* Code;
  Section_Proof_Data_Record* Data;
  char* Name;               // 40-character name record
  int Elastic_Check_Word;   // bits 16..31 Eurocode half, bits 0..15 DIN half (0x4 σ, 0x8 τ, 0x10 σ_v)
};

// Supplies the records of a proof object; returns non-zero when it filled them.
using Section_Proof_Records_Hook = int (*)(int object_id, Section_Proof_Print_Records* records);

// The print log stream (nothing written while it is null) and the records supplier (nothing
// printed while it supplies nothing).
extern FILE* Section_Print_Log;
void Set_Section_Proof_Records_Hook(Section_Proof_Records_Hook hook);

int Print_Section_Proof_Section(const Section_Proof_Options* options, int object_id, const Section_Code_Record* code,
                                const Section_Proof_Data_Record* data, const char* name, int spatial);
int Print_Section_Proof_Material(const Section_Proof_Options* options, int object_id, int spatial);
int Print_Section_Proof_Description(int object_id, const Proof_Standard_Record* standard, int unused_1,
                                    int unused_2, int unused_3, int spatial);
int Print_Section_Proof_Material_Line(const Section_Proof_Options* options, int object_id);
int Print_Section_Proof_Elastic_Line(int object_id, const Proof_Standard_Record* standard);
