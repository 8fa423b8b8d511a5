// Start of the typed IM connection program for one position: the desktop's arguments, the
// position's file names, its title and the environment checks.
#pragma once

#include "frame/start_record.h"

// Process results of an interactive run, saying what became of the position's input file: ended
// without saving (the input as it was); saved (the input and its list); or the input holds an edit
// of the session without a list of it (saved while the list could not be written, and the session
// then ended without saving, or saved and not readable back), as a refresh run that wrote no list
// ends; a save whose list lacks a result ends with that code as well, as a refresh run of the saved
// position does (Get_TypV_IM_List_Outcome). A position or list that cannot be written ends nothing:
// the sheet says why and goes on with the edit. A start the program refuses (a File-Id or Pos-Id
// that is no whole number) ends with the failure code of the refresh run, which the desktop reads
// as a run that did not do its work.
constexpr int TYPV_IM_END_WITHOUT_SAVING = 0;
constexpr int TYPV_IM_END_SAVED = 1;
constexpr int TYPV_IM_END_SAVED_WITHOUT_LIST = 2;

// Start-up steps 1 to 7: arguments, file names, title, environment, stdio. 1 when the run goes
// on, 0 when it ends here with *result.
int Start_TypV_IM_Program(int argc, const char *const *argv, int *result);
// The program's main function: the start-up, then the refresh run or the full-screen sheet.
// Returns the process result.
int TypV_IM_Main(int argc, const char *const *argv);

// ---- the full-screen sheet (typv_sheet.cpp) ----------------------------------------------------
struct TypV_IM_Record;

// Sets up the screen and the sheet, runs the sheet loop until the engineer ends the work and
// returns the process result.
int Run_TypV_IM_Sheet();
// The close callback of the desktop: asks "Aktuelle Bearbeitung abbrechen?"; 0 goes on, 0x8000
// after leaving the sheets and the graphics mode (nothing is saved).
int Ask_Close_Request();
// Serves one result of the sheet edit on the active page; the next page goes to TypV_IM_Page.
// -1 while the work goes on, else the process result after the finish.
int Serve_TypV_IM_Sheet_Result(int result);
// Serves a command of the picture menu on the active page; -1 or the process result as above.
int Serve_TypV_IM_Menu_Command(int id);
// The list request of the preview (2), print (3) and plot (4) commands: 0 the list was written,
// 1 the engineer broke off at the question, 2 the list could not be written (said in a box).
int Request_TypV_IM_List(int ask);
// Draw callback of the question before a list of more than 10 combinations.
void Draw_Many_Combinations_Question(int view_area, int x, int *y, void *data);
// The list of combination n alone, shown in the viewer.
void Preview_TypV_IM_Combination(int n);
// The stem of the import information file name: this program has none.
const char *Get_TypV_IM_Exchange_Name();
// Keeps a message for the sheet: shown in a box once the page has been drawn again (after the
// event that caused it, so that the page shows what it tells of).
void Keep_TypV_IM_Sheet_Message(const char *text);
// The column block (with bit 0 of flags, on a beam-to-column joint) and the joint sketch beside
// it, from *y; *y moves below both.
void Add_TypV_IM_Column_Block(int view_area, int x, int *y, int a, int b, int w, int flags);
// Draw callback of the sketch: the record's joint drawn into the rectangle.
void Draw_TypV_IM_Sketch(int x1, int y1, int x2, int y2, void *record);
// Serves the page requests, fits the load kind to the connection and runs the search.
void Sync_TypV_IM_Record(TypV_IM_Record *record);
void Copy_TypV_IM_Record_To_Radios(TypV_IM_Record *record);
void Copy_Radios_To_TypV_IM_Record(TypV_IM_Record *record);
// Whether the radios of the kind of joint, the steel grade and the bolt class give the record's.
bool Are_TypV_IM_Radios_Of_Record(const TypV_IM_Record *record);
