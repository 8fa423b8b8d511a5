// The modal question and information box of the program: a box centred where the last one was
// left, its text drawn by the caller's callback into a view area, with cancel and OK or one button.
#pragma once

// Draws the box's text into the view area from x, starting at *y and moving *y on below it; data
// and request are the caller's.
typedef void (*Question_Draw_Fct)(int view_area, int x, int* y, void* data, void* request);

// Box kinds: below 0 an information box "Info" with one button; 0 a question "Nachfrage" with
// cancel and OK, the cursor on cancel; 1 the same with the cursor on OK.
constexpr int QUESTION_KIND_INFO = -1;
constexpr int QUESTION_KIND_CANCEL = 0;
constexpr int QUESTION_KIND_OK = 1;

// 1 for OK (or the information box's button), 0 for cancel.
int Show_Question_Dialog(int kind, int width, int height, void* data, void* request, Question_Draw_Fct draw);
