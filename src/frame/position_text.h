// Position title file "_NN.TXT" beside the position's input file: the position's number and
// title, read at start-up; and the small message and list helpers of the same module.
#pragma once

#include <cstdio>

constexpr int POSITION_NUMBER_MAX = 6;
constexpr int POSITION_TITLE_MAX = 50;
constexpr int TITLE_FILE_PREFIX_MAX = 4;  // characters of the component identifier in the name

struct Position_Text_Record {
    char number[POSITION_NUMBER_MAX + 1];
    char title[POSITION_TITLE_MAX + 1];
};

extern Position_Text_Record Position_Text;

// Name of the title file: up to four characters of the identifier, then the title-file suffix.
void Make_Position_Text_File_Name(char *buffer, int size, const char *identifier,
                                  const char *suffix);
// Number and title in cp850, from a file in cp850, in UTF-8 or in UTF-16 (with or without a
// byte-order mark), its lines ended by LF, CR LF or a lone CR. A character cp850 lacks, a control
// character and "╬" (whose byte is the list's escape) are the list's stand-in "<U+XXXX>", which
// the limits of 6 and 50 bytes keep whole or leave out: neither field steers a terminal or
// formats the list. 0 when read, 1 when missing or ended before the lines its layout needs.
int Read_Position_Text(const char *identifier);
int Read_Position_Text_File(const char *path);
// The lines the last reading found (0 to 3: one is the layout "number: title").
int Get_Position_Text_Lines();
// The characters cp850 lacks that the number and title of a UTF-8 title file hold, each once, in
// UTF-8 ("" when none).
const char *Get_Position_Text_Lacking();
// The number as the title file gives it (UTF-8, control characters as their stand-ins) when the
// number's 6 bytes do not hold it whole ("7–8", of which the number holds "7"); "" when they do.
const char *Get_Position_Text_Number_Written();
// The title as the title file gives it (UTF-8, control characters as their stand-ins, at most the
// 100 characters its line is read to) when the title's 50 bytes do not hold it whole; "" when they do.
const char *Get_Position_Text_Title_Written();
// The title file's name and why it was refused when something other than a regular file within
// the size limit stands under it ("TV01_01.TXT ist keine gewöhnliche Datei, sondern eine benannte Pipe");
// "" when it was read or is missing.
const char *Get_Position_Text_Refusal();

void Show_Message_Text(const char *text);
int Show_Read_Error(void);
int Show_Write_Error(void);
int Show_Data_Error(void);
void Init_OLI_Table_Colours(void);
FILE *Open_Message_Table(const char *suffix);
int Add_Message_Table_Line(FILE *file, int value, const char *text);
void Show_Message_Table(FILE *file);
int Append_List_Text(FILE *list, FILE *source);
int Append_Proof_Not_Possible(FILE *list, FILE *source);
int Read_Quoted_Text(FILE *file, char *buffer);  // buffer of at least 101 bytes
int Write_Quoted_Text(FILE *file, const char *text);
FILE *Open_OLI_List_Simple(const char *number, const char *title, int no_new_page);
// A page showing the picture "<name>.BMP" of the private data directory (else "<name>.RPC"
// drawn with the two ints) on a pale green ground, with the name in grey at the bottom right.
void Show_Picture_Page(const char *name, int first, int second);
