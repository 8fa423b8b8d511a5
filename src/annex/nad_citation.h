// Standard citations and bibliographic title lines of the output list.
#pragma once

enum { NAD_TITLE_LINES = 10, NAD_TITLE_LINE_SIZE = 110 };

const char* Get_Norm_Citation(int type, int with_edition, int short_form);
int Get_Norm_Title_Lines(int type, char (**lines)[NAD_TITLE_LINE_SIZE]);
void Set_Norm_Edition_Switch(int on);
int Get_Norm_Edition_Switch();
void Set_Fire_Prestandard_Switch(int on);
int Get_Fire_Prestandard_Switch();
