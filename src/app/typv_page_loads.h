// The loads register page of the typed IM connection sheet.
#pragma once

// The hint of the desktop-import button: the programs whose internal forces can be imported.
const char* Get_Force_Import_Source_Text();
// The force selection tool's presence, asked at the page's first build (-1 before).
extern int Force_Tool_Present;
