// Joint export of the typed connection: the general joint record with its loads and the active
// national annex, written for the general steel-connection program into the TEMP directory.
#pragma once

#include <cstdio>

#include "app/typv_input.h"

// File name inside TEMP.
constexpr const char *TYPV_IM_EXPORT_FILE = "V6-RO3VU#export.dat";

int Export_TypV_IM_Joint(FILE *file, const TypV_IM_Record *record);
// Writes the export file beside and renames it; 0 written, 1 TEMP unset, 2 not opened,
// 3 write error (the last good file stays), 4 refused: a member makes no section
// (Find_TypV_IM_Member_Problem; nothing written). Messages as the desktop shows them.
int Export_TypV_IM_File_Of(const TypV_IM_Record *record);
void Export_TypV_IM_File();
void Refuse_TypV_IM_Import();
