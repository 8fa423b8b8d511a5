// List layout library (our stand-in): page-layout calls of the output list and text measurement.
// Each layout call writes one directive line into the list for the viewer that lays out pages.
//
// Directive lines. A directive stands on a line of its own between the blocks of the list and
// begins with "#LAYOUT " (text lines of a paragraph always begin with a blank, so the two never
// mix). Numbers are printf "%d", "0x%x" (flags) or "%.6g" (lengths in cm):
//   #LAYOUT setYPositionCM <mode> <cm>      mode 1: move by cm (negative: up); mode 4: page-top reset
//   #LAYOUT reserveSpaceCM <cm>             break the page unless cm are free before the next block
//   #LAYOUT setMarginsCM 0x<mode> <left> <right>
//   #LAYOUT pushMargins                     save the margins
//   #LAYOUT popMargins 0x<flags>            restore the saved margins
//   #LAYOUT resetMaxMargin                  end a block printed beside others
//   #LAYOUT storeYPosition <index>          remember the vertical position under index 0..9
//   #LAYOUT restoreYPosition <index>        return to it
//   #LAYOUT setFlags 0x<flags>              layout flags of the following blocks
//   #LAYOUT setBookmark <kind> «<text>»     kind 16 opens, 17 (no text part) closes, 0 fixed, 15 box
//   #LAYOUT setConvertionFlags <on>
//   #LAYOUT setLayout <layout>
// The bookmark text stands between the bytes 0xAE and 0xAF; a line feed in it becomes a blank.
// Lines are written through the stdio table the program handed to the desktop (ZEB_STDIO_FCT),
// so texts reach the list in cp850 like every other list line.
#pragma once

#include <cstdio>

void OLI_setYPositionCM(FILE* file, int mode, double cm);
void OLI_reserveSpaceCM(FILE* file, double cm);
void OLI_setMarginsCM(FILE* file, int mode, double left, double right);
void OLI_pushMargins(FILE* file);
void OLI_popMargins(FILE* file, int flags);
void OLI_resetMaxMargin(FILE* file);
void OLI_storeYPosition(FILE* file, int index);
void OLI_restoreYPosition(FILE* file, int index);
int OLI_setFlags(FILE* file, int flags);
void OLI_setBookmark(FILE* file, int kind, const char* text);
void OLI_setConvertionFlags(FILE* file, int on);
void OLI_setLayout(FILE* file, int layout);

// Display width of a list text in characters: escapes ("\xCE" and the character after it,
// "\xCE{...}" groups) are not counted; a well-formed UTF-8 sequence counts as one character.
int MT_String_Length(const char* text);

// Width in cm of a list text (cp850 bytes) set in DejaVu Sans at the given size in points,
// escapes not counted. Fixed metrics, so that every machine lays out the same.
double MT_String_Width_CM(const char* text, double points);

// Whether a list text line (cp850 bytes, escapes as the list carries them) set in a paragraph of
// the given style and left indent (cm) fits the list's text width at its natural size: the pages
// set a line a little too wide in smaller type than the lines around it.
bool MT_Fits_List_Line(const char* text, int style, double indent_cm);

// Colours of the list tables (RGB packed as 0x00BBGGRR) and the colour index of their buttons.
struct OLI_Table_Colours_Record {
    unsigned long header_background;
    unsigned long key_background;
    unsigned long text;
    unsigned long grid;
    int button_colour;
};

// The library keeps one set of table colours for the tables it shows on screen.
int getOLITableColours(OLI_Table_Colours_Record* record);
void setOLITableColours(const OLI_Table_Colours_Record* record);

// A list table read back from a "#SHOWTABLE" block: its text rows, each without the leading
// blank of a list line, up to the "#END_OF_TEXT" line. Rows longer than OLI_TABLE_ROW_MAX
// characters are cut; the rest of such a row is read and dropped.
constexpr int OLI_TABLE_ROW_MAX = 1000;
struct OLI_Table_Record;
OLI_Table_Record* readOLITableFromFILE(FILE* file);
int OLI_Table_Row_Count(const OLI_Table_Record* table);
const char* OLI_Table_Row(const OLI_Table_Record* table, int row);
void deleteOLITable(OLI_Table_Record* table);

// Placement of the table sheet: flags, margins, size and centre in screen pixels, the rest 0.
struct OLI_Table_Sheet_Params {
    int flags;
    int margin_x;
    int margin_y;
    int width;
    int height;
    int centre_x;
    int centre_y;
    int rest[4];
};

// Shows the table in a sheet with the title. Without a screen the sheet goes to standard error
// like a message box: "[Tabelle] title", then each row indented. Returns 0 when it was closed.
int OLITablePropSheet(const OLI_Table_Record* table, const char* title, const OLI_Table_Sheet_Params* params);

// Margins given in cm plus a number of characters of the list font:
//   #LAYOUT setMarginsChar 0x<mode> <left cm> <left chars> <right cm> <right chars>
// Mode bit 0x80000 measures the left margin from the right end of the widest table written
// since the last resetMaxMargin, so that the next table stands beside it.
constexpr int OLI_MARGIN_BESIDE_MAX = 0x80000;
void OLI_setMarginsChar(FILE* file, int mode, float left_cm, int left_chars, float right_cm, int right_chars);
