// Input fields of the dialog toolkit on the output view area: text fields, check boxes, radio
// buttons, choice lists (also of grade choice records) and picture fields. Each adds its items
// at (x, base line y), returns its width and leaves its rectangle in Last_Item_Rect. Activity:
// 1 editable, -1 display only, any other value inactive (grey).
#pragma once

#include "toolkit/grade_choice.h"

int Add_Text_Edit_Field(int x, int y, char *buffer, int unused, const int *active);
// The buffer (size bytes) rewritten to exactly length characters, padded with blanks or cut;
// a length that does not fit the buffer is cut to size - 1.
int Add_Padded_Text_Edit_Field(int x, int y, char *buffer, int size, int length, const int *active);
int Add_Text_Edit_Field_With_Width(int x, int y, char *buffer, int size, int length, int visible, const int *active);
int Add_Check_Box_Field(int x, int y, const char *label, int *state, const int *active);
int Add_Radio_Field(int x, int y, const char *label, int own_value, int *state, int *active);
int Add_Choice_Field(int x, int y, const char *texts, const int *colours, int entry_width, int count, int *index,
                     const int *active);
int Add_Grade_Choice_Field(int x, int y, const Grade_Choice_Record *record, int *index, const int *active);
int Get_Choice_Field_Width(const char *texts, int entry_width, int count, int flags);
void Add_Picture_Click_Field(int area, int x, int y, double w, double h, int vertical, int horizontal,
                             const char *picture, const char *inactive_picture, int transparent, int value,
                             int *result, const int *active);
// The picture fields add to the given area, but like every field nothing while no output area
// is open. pictures: selected and active, unselected and active, selected and inactive, unselected and
// inactive (check field: ticked and clear in the same order).
int Add_Picture_Radio_Field(int area, int x, int y, int own_value, int *state, const char *const pictures[4],
                            int *active);
int Add_Picture_Check_Field(int area, int x, int y, int *state, const char *const pictures[4], const int *active);
// Frees the choice tables the fields handed to their items (program end, tests).
void Free_Choice_Field_Tables(void);
