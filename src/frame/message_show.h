// Showing a collected message list at once: as a message box of the GUI library, on the console,
// as the toolkit's own scrollable message box (optionally with a check box), as a yes/no question,
// or as a framed text block in the output list.
#pragma once

#include <cstdio>

// Display kinds (the message mode the display leaves behind).
constexpr int MESSAGE_SHOW_CONSOLE = 1;
constexpr int MESSAGE_SHOW_TOOLKIT_BOX = 4;  // any other kind: the GUI library's box

constexpr int MESSAGE_BOX_MAX_WIDTH = 800;

extern int Message_Box_Colour;        // negative: cream
extern int Message_Box_List;
extern int Message_Box_Width;
extern int Message_Box_Hint_Option;
extern const char *Message_Box_Check_Text;
extern int Message_Box_Check_State;

void Set_Message_Box_Colour(int colour);
void Show_Message_List(int i, int kind);
void Show_Current_Message_List(int kind);
// 1: show the messages again next time; 0: the engineer ticked "Diesen Hinweis nicht nochmal
// anzeigen".
int Show_Current_Message_List_With_Hint_Option(void);
// 1 when the caller's check box was ticked, else 0 (also when nothing was shown).
int Show_Current_Message_List_With_Check_Box(const char *text);
int Ask_Current_Message_List_Default_Yes(void);
int Ask_Current_Message_List_Default_No(void);
// The current list as a framed text block; nothing for a list that is not open.
void Print_Current_Message_List_to_OLI(FILE *file);
void Display_Message_List(int i, int kind);
// The draw callback of the toolkit's message box page.
void Draw_Message_Box_Callback(int area, int table);
