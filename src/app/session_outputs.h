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
// renamed over), and removes those it made; a file that cannot be put back (a full disk) is removed
// rather than left as the session's. 0 done, else the count that could not be restored (said on
// standard error with the cause).
int Restore_Session_Outputs();
// After the position and its list were saved: a PDF beside the list (a preview's, a print's or one
// found at the start) is made anew from the list written from the position as saved; it is removed
// when the list cannot be rendered, and standard error says why (*reason gets why it was not made,
// the renderer's message with its cause). No PDF stays none.
// 0 made anew or none there; 1 removed; 2 there and cannot be removed.
int Finish_Session_List_PDF(std::string *reason = nullptr);
// The position was saved and its list could not be written: the list, plot file and PDF beside it
// belong to the position as it was and are removed (standard error names each with the reason),
// and an end without saving leaves the saved position without them.
void Drop_Outputs_Of_Former_Position(const std::string &reason);
// A PDF beside list_name is removed, so that a run that writes the list anew without rendering it
// leaves no PDF of an older list; standard error names it with the reason where it cannot be
// removed, and where it was removed when say_removed. 0 none there; 1 removed; 2 named.
int Remove_List_PDF_Beside(const std::string &list_name, const std::string &reason, bool say_removed);
