// Stopgap for the desktop's file copy (ZEBCopyFile) until the desktop stand-in provides it.
#pragma once

// Copies the file from to the file to; with flag non-zero an existing target is kept and the
// copy fails. The copy goes to a temporary file beside the target, renamed over it at the end.
// Returns 1 on success, 0 on failure.
int ZEBCopyFile(const char* from, const char* to, int flag);
