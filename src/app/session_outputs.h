// The position's list and plot file as a sheet session found them. Previews, prints and the plan
// editor write the list and plot file of the position as it is edited; a session that ends
// without saving puts back what it found, so that the list, plot file and input file left behind
// belong together.
#pragma once

// Reads the position's list and plot file (or notes that there is none).
void Keep_Session_Outputs();
// Puts the kept files back byte for byte where the session changed them (each written beside and
// renamed over), and removes those it made; 0 done, else the count that could not be restored
// (said on standard error).
int Restore_Session_Outputs();
