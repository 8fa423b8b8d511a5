// Lines of the output list that keep to its width, so that the pages never set one in smaller type
// nor break it at the margin inside a term: whether a line fits the current paragraph, and a
// formula of several parts that takes as many lines as it needs, broken only between its parts.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

// The text of a part of a formula line: printf's format with its values (any length).
std::string Format_OLI_Part(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The same with the values of a variadic caller.
std::string Format_OLI_Part_Args(const char* format, va_list args) __attribute__((format(printf, 1, 0)));

// Whether a list line (as the writers hand it to Printf_OLI: UTF-8 with the list's escapes and
// symbol bytes) fits the width of the current paragraph (its style and left indent) at its natural
// size.
bool Fits_OLI_Para_Line(const std::string& line);

// Prints head and the parts joined by two blanks and ends the line. A part that would take the line
// past the list's width starts a line of its own, set under the first part (two blanks in where the
// rest would not fit there): a long formula breaks after the comma or before the sign that joins two parts,
// never inside one. Empty parts are left out. Where not even the first part fits beside the head,
// the head stands alone and the parts follow under it, two blanks in. A head that starts with a tab
// has its lines start there.
void Print_OLI_Formula_Parts(FILE* file, const std::string& head, const std::vector<std::string>& parts);
// The same where parts that share a line are joined by joins[k] before parts[k] (two blanks where
// joins holds none for k: "c/t = 54.25 (...) < 42.00·ε = 34.17" joins its limit by one), and with
// end_line false the last line is left open for the caller to go on or end.
void Print_OLI_Formula_Parts(FILE* file, const std::string& head, const std::vector<std::string>& parts,
                             const std::vector<std::string>& joins, bool end_line);
