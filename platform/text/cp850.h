// Code page 850: the byte encoding of every text the program writes to a file.
// Source literals are UTF-8; they become cp850 on the way out and back on the way in.
#pragma once

#include <string>
#include <string_view>

// Turns each well-formed UTF-8 sequence whose code point cp850 holds into that
// one byte, and one whose code point it lacks into the stand-in "<U+XXXX>" with
// the code point in hex, at least four digits ("Halle – 3" becomes "Halle <U+2013> 3").
// Every byte outside a well-formed sequence passes unchanged, so list escapes
// ("\xCE") and symbol bytes ("\xF3") written as hex escapes reach the file as they are.
std::string Convert_UTF8_To_CP850(std::string_view text);

// The reverse for reading: every byte 0x80..0xFF becomes its UTF-8 sequence.
std::string Convert_CP850_To_UTF8(std::string_view text);

// Whether a file in cp850 can hold the character (ASCII, or one of the table's 128).
bool Is_CP850_Character(unsigned code_point);
