// Code page 850: the byte encoding of every text the program writes to a file. Source literals
// are UTF-8; they become cp850 on the way out and back on the way in. Text from a file is made
// visible before it reaches a terminal or the list.
#pragma once

#include <cstdio>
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
// Whether Convert_UTF8_To_CP850 gives the text a stand-in: a well-formed UTF-8 sequence of a
// character cp850 lacks ("€", "Ł"). Bytes outside such sequences (cp850 bytes) are none.
bool Has_Character_Beyond_CP850(std::string_view text);

// Whether text of a file is UTF-8 rather than the file's cp850: well-formed UTF-8 throughout,
// holding a character beyond ASCII. German cp850 text is none: its umlauts are continuation bytes
// without a lead byte before them.
bool Is_UTF8_Beyond_ASCII(std::string_view text);

// Whether a character of text taken from a file (a title, a label, a name, a path) may not reach a
// terminal or the output list as it is: a control character (below U+0020, DEL and U+0080 to
// U+009F), which would steer the terminal or break the list's lines, and "╬" (U+256C), whose cp850
// byte 0xCE begins every escape of the list and would format it. The list has no escape that
// writes the byte 0xCE itself, so such a character is shown as its stand-in, as one that cp850
// lacks: ESC as "<U+001B>", "╬" as "<U+256C>".
bool Is_Shown_By_Stand_In(unsigned code_point);
// The stand-in naming a character: "<U+" and its code point in hex, at least four digits.
std::string Stand_In_Of(unsigned code_point);
// Text taken from a file made fit to be shown in a terminal and written into the list: read as
// the list writer reads it (each well-formed UTF-8 sequence one character, every other byte a
// cp850 character), each character above becomes its stand-in; every other byte stays as it is,
// so that the text keeps its code (UTF-8, cp850, or the sheet font's bytes of a screen text).
std::string Make_Text_Visible(std::string_view text);
// Text of several lines (a remark, a message) made visible line by line as above, its line feeds
// kept as the line ends they are.
std::string Make_Lines_Visible(std::string_view text);
// The text as the engineer confirmed it after editing it as Make_Lines_Visible showed it: what
// stands before and after the edited span (the longest common start and end of shown and edited)
// is the original's, every stand-in there put back as the character it stood for (a tab read from
// a file stays a tab); only the span the engineer edited is taken as edited. A stand-in the edit
// reaches into is taken as typed.
std::string Restore_Unedited_Stand_Ins(std::string_view original, std::string_view edited);
// Writes a message to a terminal's stream (standard error) formatted as fprintf does, every line
// of it made visible as above and its line feeds kept: a name, path or text from a file that the
// message quotes cannot steer the terminal. Returns the bytes written, or -1.
int Print_Visible(std::FILE* stream, const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 2, 3)))
#endif
    ;
