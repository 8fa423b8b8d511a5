// The engineer's free text for the output list: the modal comment sheet, and the printing of the
// text word-wrapped to a pixel width in the list font.
#pragma once

#include <cstdio>

// The list font of a printed comment, and the pixels of it a comment line may take (600 at start;
// the remarks are printed so, and the comment sheet's editor shows its lines so).
constexpr int COMMENT_LIST_FONT = 4096;
constexpr int COMMENT_WRAP_WIDTH = 600;
extern int Comment_Wrap_Width;

// Runs the comment sheet on text (owned by the caller, may be null). Confirmed: a new copy of the
// edited text, the old text freed. Cancelled: the text passed in.
char* Edit_User_Comment(char* text, const char* title);
// One list line for each wrapped line; an empty line is written as " ".
void Wrap_OLI_Comment_Text(FILE* file, const char* text);
// The number of list lines the text is printed in, wrapped in the list font.
int Count_OLI_Comment_Lines(const char* text);
// The text under the comment logo, with its own margins and y positions; and without them.
void Print_OLI_User_Comment(FILE* file, const char* text);
void Print_OLI_User_Comment_Plain(FILE* file, const char* text);
// Adds the wrapped lines as text items from (x, *y), line_step apart; *y ends below the last line.
void Draw_Wrapped_Text_to_View_Area(int view_area, int x, int wrap_width, int* y, const char* text, int font,
                                    int colour, int line_step);
