// State the sheet loop of the typed IM connection program shares with its register pages: the
// radios, the page requests, the active page and the two run flags.
#include "app/typv_sheet.h"

TypV_IM_Radio_Values TypV_IM_Radios = {};
TypV_IM_Request_Values TypV_IM_Requests = {};
int TypV_IM_Page = TYPV_IM_PAGE_CONNECTION;
int TypV_IM_Page_Fresh = 0;
int TypV_IM_Loads_Kind_Shown = -1;
int Ask_Many_Combinations = 1;
