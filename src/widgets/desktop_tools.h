// Starting the desktop's small tool programs (component selection, plan editor, picture viewer)
// as separate processes, the wait box shown while a tool's window is open, and the component
// selection tool's answer file.
#pragma once

#include <cstdio>

constexpr int ZEB_COMPONENT_TEXT_SIZE = 40;   // name and the short texts of the answer
constexpr int ZEB_COMPONENT_PATH_SIZE = 260;  // file base path and archive path

// The component selection tool's answer: one static instance that every selection overwrites.
struct ZEB_Component_Record {
    int first_number;
    int second_number;
    int archive_flag;                          // not 0: the files lie in the archive (last field)
    char name[ZEB_COMPONENT_TEXT_SIZE];
    char text2[ZEB_COMPONENT_TEXT_SIZE];
    char last_action[ZEB_COMPONENT_TEXT_SIZE];
    char file_base_path[ZEB_COMPONENT_PATH_SIZE];  // the exchange file is this path + ".EX2"
    char text5[ZEB_COMPONENT_TEXT_SIZE];
    char text6[ZEB_COMPONENT_TEXT_SIZE];
    char archive_path[ZEB_COMPONENT_PATH_SIZE];
};

// Caption x of the wait box (left edge of the caption relative to the screen centre).
constexpr int TOOL_CAPTION_X_SELECT = -110;
constexpr int TOOL_CAPTION_X_PLAN = -130;

// Shows the wait box until the tool's window has come (at most about 3 s) and gone. The lengths
// count characters (the window titles are compared in the desktop's single-byte code page).
void Wait_For_Tool_Window(const char *caption, int caption_length, int caption_x, const char *title,
                          int title_length);

// Starts the component selection tool with the mode as its argument and reads its answer; nullptr
// when the tool is open already, EXEC or TEMP is not set, or nothing was chosen.
ZEB_Component_Record *Select_ZEB_Component(int mode);
// Reads an answer of the component selection tool into record (the fields a text does not reach
// keep their content). A text (at most 255 bytes) longer than a 40-byte field is cut to 39 bytes.
void Read_ZEB_Component_Answer(FILE *file, ZEB_Component_Record *record);

// Starts the plan editor for file (with option as second argument when given) and waits for its
// window; 1 after it closed, 0 when it was open already, EXEC is not set or it could not start.
int Run_Plan_Editor(const char *file, const char *option);
int Start_Plan_Editor(const char *file);

// Starts the picture viewer for file, or brings the running viewer to the front.
int Show_Picture_Viewer(const char *file);

// Shows a picture file of width x height pixels centred in a modal sheet titled title, until
// its OK button is clicked (Enter does not close it).
void Show_Picture_Sheet(const char *title, const char *picture, int width, int height);

// 1 when the tool's window (title, title_length characters) is open already; a message box then
// says so: the two lines, then the request to close the window and try again.
int Tool_Window_Open(const char *title, int title_length, const char *first_line, const char *second_line);
// Starts the tool arguments[0] with the arguments (nullptr-terminated, the program first) and shows
// the wait box until its window has come and gone; 0 when it could not start.
int Run_Tool_And_Wait(const char *const *arguments, const char *caption, int caption_length, int caption_x,
                      const char *title, int title_length);

// Whether a program file of the desktop exists: the name as given, else without ".exe" (any
// letter case), as the spawn service looks for it.
int Find_Program_File(const char *path);

// Bytes of the first count characters of a UTF-8 text (all of it when it is shorter).
int UTF8_Prefix_Bytes(const char *text, int count);
