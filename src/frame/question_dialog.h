// Two small modal sheets of one build: the finish dialog (save and end, end without saving, back
// to editing) and the program's question or information box, whose text the caller draws
// through a callback into the box's view area.
#pragma once

// Adds the box's items to the view area from x, starting at *y (20) and moving *y on below them.
typedef void (*Question_Draw_Fct)(int view_area, int x, int* y, void* data);

// Box kinds: below 0 an information box "Info" with the break button only; 0 a question
// "Nachfrage" with break and OK, the mouse on break; 1 the same with the mouse on OK; 2 and above
// "Nachfrage" with the break button only.
constexpr int QUESTION_KIND_INFO = -1;
constexpr int QUESTION_KIND_CANCEL = 0;
constexpr int QUESTION_KIND_OK = 1;

// 1 when the engineer confirms with OK, 0 when the box is left with the break button (an
// information box therefore always gives 0). help_topic may be null (no help button).
int Show_Question_Dialog(int kind, int width, int height, const char* help_topic, void* data, Question_Draw_Fct draw);
// "BEARBEITUNG BEENDEN": 1 save and end, 0 end without saving, -1 back to editing.
int Show_Finish_Dialog(void);
