// Starting the desktop's profile program from a profile input block: the preselected name and
// the shape filter handed over as arguments, the waiting box while the program's window is open,
// and the chosen name read back from the answer file PROFIL in TEMP.
#pragma once

#include <string>

constexpr int PROFILE_MANAGER_ANSWER_SIZE = 101;   // 100 characters and the terminator

// The name to preselect (blanks passed as '~'); nullptr clears it.
void Set_Profile_Manager_Default(const char* name);
// The shape letters the program offers; nullptr clears the filter.
void Set_Profile_Manager_Filter(const char* filter);
const char* Get_Profile_Manager_Default();
const char* Get_Profile_Manager_Filter();

// Starts the profile program. With transfer 0 it only starts the older program and returns
// nullptr. With transfer it waits for the program's window to close and returns the chosen name
// (trimmed, valid until the next start), or nullptr when there is none: no EXEC or TEMP, the
// program open already or not startable (both said in a box), no answer file, or an answer
// without a name or longer than 100 characters (said in a box).
const char* Start_Profile_Manager(int transfer);
// The answer file alone (the step after the program's window has gone): its first line, trimmed,
// as the chosen name. 1 with a name, 0 for no file, -1 for no name, -2 for a line over 100
// characters (both said in a box); the file is removed.
int Read_Profile_Manager_Answer(const std::string& path);
