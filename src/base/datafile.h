// Data-file string helpers and the block version check shared by every record reader and writer.
// String fields are stored as one word: padded to their width with blanks kept as '~'.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// The quiet flag: while set (refresh run, compute driver) no message box is shown.
extern int Refresh_Mode;

// Kinds of Check_Data_Version: the program's own input file, an imported file, a quiet read.
constexpr int Data_Kind_Input = 0;
constexpr int Data_Kind_Import = 1;
constexpr int Data_Kind_Quiet = 2;

int Check_Data_Version(int file_version, int program_version, int kind);
// The version of a block just read from the file: Check_Data_Version, and a version this program
// cannot read (newer, or negative) noted as an input error at the version's line, naming the block
// ("der Ausdrucksteuerung") and the versions it reads. 1 when the block can be read.
int Check_Block_Version(FILE* file, int version, int program_version, int kind, const char* block);

int Replace_Blank_By_Tilde(char* text);
int Replace_Tilde_By_Blank(char* text);
int Trim_String(char* text);
int Remove_All_Blanks(char* text);
void Pad_String_To_Width(char* text, int n);
void Upcase_String(char* text);

// A string field of a record block in a buffer of size bytes. The writer pads the buffer in place
// to size - 1 characters, stores its blanks as '~' and writes it as " %s"; the reader reads one
// word of at most size - 1 characters (the rest of a longer word is read and dropped), turns
// '~' back into blanks and trims. Both return 0 on success, 1 on failure.
int Write_String_Field(FILE* file, char* text, int size);
int Read_String_Field(FILE* file, char* buffer, int size);

// A string field as a data file holds it: one word in cp850, one byte a character (a character
// cp850 lacks as its stand-in "<U+2013>", text/cp850.h). The text is converted, cut after longest
// characters (what the field's reader takes back; a stand-in the cut would split goes whole, the
// field ending before it) and, where pad, padded with blanks to width (blanks beyond width are
// padding); its blanks are stored as '~', and an empty field is one '~', so that it never vanishes
// from the words.
// A field whose text would not read back as given (cut, a stand-in, a '~' that reads as a blank)
// while changes are noted (Begin_String_Field_Changes) is noted under what, the field's name.
std::string Make_String_Field(const char* text, int width, int longest, bool pad, const std::string& what);
// Text cut to at most `most` characters of cp850 (its bytes), or of stand-ins and ASCII in UTF-8, as a
// field that keeps that many holds it: where the cut would split a stand-in "<U+XXXX>" the text ends
// before it, and the blanks the cut leaves at its end go, as a reader trims them. Text no longer than
// `most` is returned as it is.
std::string Cut_Field_Text(const std::string& text, size_t most);
// While set, Make_String_Field gives each text as the record holds it, without the blanks that pad it
// and with nothing cut, converted or noted: a writer's text then tells two records apart wherever a
// text differs, also where the file would hold both alike (a cut end, "€" and its stand-in, '~' and a
// blank). For comparing a record with the one read, never for a file.
void Set_Whole_String_Fields(bool on);
// Writes " " and the field's bytes as they stand: cp850 bytes go through no second conversion.
// 0 written, 1 on a write error.
int Write_String_Field_Word(FILE* file, const std::string& field);

// A field whose text the file cannot hold as it is: its name, its text and what the file would
// hold of it (both UTF-8, blanks as blanks).
struct String_Field_Change {
    std::string what, text, written;
};
// From Begin_String_Field_Changes to End_String_Field_Changes every field that Make_String_Field
// changes is noted, each text once: a writer run on a scratch file says before the real write what
// it changes.
void Begin_String_Field_Changes();
std::vector<String_Field_Change> End_String_Field_Changes();
// Notes, while changes are noted, a text that a reader took otherwise than the file holds it (a
// label cut to what the record keeps): both UTF-8, named as above.
void Note_String_Field_Change(const std::string& what, const std::string& text, const std::string& written);
// The lines of a question that names each change, as it was and as it would be written.
std::vector<std::string> Describe_String_Field_Changes(const std::vector<String_Field_Change>& changes);
