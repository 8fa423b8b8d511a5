// The loads register page of the typed IM connection sheet.
#pragma once

#include <string>

// The hint of the desktop-import button: the programs whose internal forces can be imported.
const char* Get_Force_Import_Source_Text();
// The force selection tool's presence, asked at the page's first build (-1 before).
extern int Force_Tool_Present;
// What the engineer is told when the loads table's numbers pass from one load kind to another (a
// radio of the page, a splice turning kind 4 into 1): the loads editor keeps them as they are (all
// kinds' arrays hold the same cases), so from now on they mean forces at the new kind's place and
// with its sign rule. Empty when nothing changes or one of the kinds has no table (kind 3).
std::string Get_Load_Kind_Change_Text(int from, int to);
