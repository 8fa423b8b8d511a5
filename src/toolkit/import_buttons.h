// Import buttons of the load and support-force pages: values from other desktop components
// through the internal-force selection tool, from a text file, deleting all load combinations
// and looking for a file with the file explorer; each a picture button with its label.
#pragma once

extern int Component_Import_Active;
extern int File_Import_Active;

int Add_Component_Import_Button(int x, int y, const char *label, int value, int *result, const int *active);
int Add_File_Import_Button(int x, int y, const char *label, int value, int *result, const int *active);
int Add_Delete_Load_Cases_Button(int x, int y, const char *hint, int value, int *result, int *active);
void Add_File_Explorer_Button(int x, int y, int value, int *result, int *active);
