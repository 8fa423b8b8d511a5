// Texts of the graphic stream and the plot file: they stand between the guillemet bytes 0xAE and
// 0xAF on one line, so those bytes and line ends inside a text are substituted; formatted texts
// are cut to the 255 characters of the viewers' text buffers.
#pragma once

#include <cstdarg>
#include <string>

constexpr int GR_TEXT_MAX = 255;  // characters (cp850 bytes) of one formatted text

// The text with "«" -> "<", "»" -> ">" and CR or LF -> blank; umlauts stay as they are.
std::string Clean_GR_Text(const char* text);
// Length of the text as the file holds it (cp850 bytes).
int GR_Text_Length(const std::string& text);
// printf into at most GR_TEXT_MAX characters; a longer result is cut at the limit.
std::string Format_GR_Text_V(const char* format, va_list args);
std::string Format_GR_Text(const char* format, ...) __attribute__((format(printf, 1, 2)));
