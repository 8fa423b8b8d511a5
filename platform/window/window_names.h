// The desktop's window names as the program compares them with its own titles.
#pragma once

#include <string>

// Whether the window name (UTF-8) begins with the first n bytes of title (screen text: UTF-8 or
// sheet-font bytes); n < 0 or beyond the title's end: the whole title. Characters are compared
// as characters, exactly (letter case counts).
bool Window_Name_Matches(const std::string& name, const std::string& title, int n);
// A window name of the X type STRING (ISO 8859-1) as UTF-8.
std::string UTF8_Of_Latin1(const std::string& latin1);
