// The position's input file and its output list: reading the record with its national annex,
// writing the list beside and renaming it, and the silent refresh run that the desktop starts.
#pragma once

#include <string>

// Process results of a refresh run: the list was written, or it could not be (input file,
// catalogue or list missing); a failed run leaves no list behind that looks current.
constexpr int TYPV_IM_REFRESH_DONE = 1;
constexpr int TYPV_IM_REFRESH_FAILED = 2;

// 0 read (or a new position's defaults), 1 no input file, 2 read or input error (anything but a
// regular file at its name too: the read error says what), 3 catalogue missing or damaged (the
// read error says where), 4 (refresh run) the name of the annex set cannot be read, 5 (refresh run)
// the annex set the position names is not there or cannot be loaded.
int Load_TypV_IM_Input_File();
// 0 written, 1 not opened, 2 write error (the last good list stays). The sheet keeps the typed
// result values of every combination for its pages, a refresh run those of the first only.
int Write_TypV_IM_List(bool every_result_row = true);
// The list just written (Write_TypV_IM_List) against what was asked of it: TYPV_IM_REFRESH_DONE when
// it holds a result for every combination (or the resistances asked for); else
// TYPV_IM_REFRESH_FAILED and reason says why, as standard error says it: the joint could not be
// built (*keep_list false: the list holds its head alone and goes), no combination carries a load,
// or some combinations have no result (the list says why and stays). A refresh run and a save of
// the sheet end with it alike.
int Get_TypV_IM_List_Outcome(std::string *reason, bool *keep_list);
int Run_TypV_IM_Refresh();
