// The connection-choice register page of the typed IM connection sheet and its table of
// catalogue rows.
#pragma once

#include "widgets/view_area.h"

// The choice lists' texts and screen colours as the page's choices show them (refreshed at
// every build from the choice lists of the search).
const View_Choice_Entry* Get_TypV_IM_Series_Choices();
const View_Choice_Entry* Get_TypV_IM_Height_Choices();
const View_Choice_Entry* Get_TypV_IM_Bolt_Choices();

// The table of the catalogue rows of the current choice from *y on (header, units, the choice
// row, one line per listed row, pitch px apart); *y ends below it. With active 0 the header is
// grey and the choices inactive.
void Draw_TypV_IM_Catalogue_Table(int area, int x, int* y, int pitch, int active);
// The overhang filter's list: four black entries of 19 characters.
extern View_Choice_Entry TypV_IM_Overhang_List[4];
// The check of the column's dimension fields: the lines that refuse a value typed into the field of
// the parametrised column when the column would make no section with it, or nullptr when it takes it.
const char* Refuse_TypV_IM_Column_Value(const double* field, double value);
