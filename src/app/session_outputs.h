// The position's list, its plot file and the list's PDF as a sheet session found them. Previews,
// prints and the plan editor write the list and plot file of the position as it is edited, and the
// list viewer and printer the PDF beside the list; a session that ends without saving puts back
// what it found, and one that saves makes the PDF anew from the list as saved, so that the list,
// PDF, plot file and input file left behind belong together.
#pragma once

#include <string>

// Reads the position's list, plot file and PDF (or notes that there is none).
void Keep_Session_Outputs();
// Puts the kept files back byte for byte where the session changed them (each written beside and
// renamed over), and removes those it made; 0 done, else the count that could not be restored
// (said on standard error).
int Restore_Session_Outputs();
// After the position was saved: a PDF beside the list (a preview's, a print's or one found at the
// start) is made anew from the list when list_saved, the list written from the position as saved;
// it is removed when the list was not saved or cannot be rendered, and standard error says why.
// No PDF stays none. 0 made anew or none there; 1 removed.
int Finish_Session_List_PDF(bool list_saved);
// A PDF beside list_name is removed, so that a run that writes the list anew without rendering it
// leaves no PDF of an older list; standard error names it with the reason where it cannot be
// removed, and where it was removed when say_removed. 0 none there; 1 removed or named.
int Remove_List_PDF_Beside(const std::string &list_name, const std::string &reason, bool say_removed);
