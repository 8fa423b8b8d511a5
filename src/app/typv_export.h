// Joint export of the typed connection: the general joint record with its loads and the active
// national annex, written for the general steel-connection program into the TEMP directory.
#pragma once

#include <cstdio>
#include <string>

#include "app/typv_input.h"

// File name inside TEMP.
constexpr const char *TYPV_IM_EXPORT_FILE = "V6-RO3VU#export.dat";

// The joint built from the record, with the record's column and loads as its file holds them.
int Export_TypV_IM_Joint(FILE *file, const TypV_IM_Record *record);
// Writes the export file beside and renames it; 0 written, 1 TEMP unset, 2 not opened,
// 3 write error (the last good file stays), 4 refused (nothing written): unread is not empty (the
// refresh run's words for an input file the sheet could not read, Get_Session_Unread_Words), or
// Find_TypV_IM_Refusal gives a reason; 5 a text the file cannot hold whole (a label of more than
// 40 characters of cp850) was named before writing and the engineer did not confirm (nothing
// written). Messages as the desktop shows them.
int Export_TypV_IM_File_Of(const TypV_IM_Record *record, const std::string &unread = "");
void Export_TypV_IM_File();
void Refuse_TypV_IM_Import();
