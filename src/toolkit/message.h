// Message routine of the basic tools and the dialog toolkit: formats a message and delivers it
// by the message mode (GUI box, console, collected list, silent, view-area line); message lists.
#pragma once

constexpr int MESSAGE_BUFFER_SIZE = 500;      // characters of one formatted message
constexpr int MESSAGE_LIST_SLOTS = 10;
constexpr int MESSAGE_LIST_GROW = 10;         // entries added when a list is full
constexpr int MESSAGE_LIST_TITLE_SIZE = 200;

// Where Print_Message_Formatted delivers.
enum {
    MESSAGE_MODE_GUI = 0,
    MESSAGE_MODE_CONSOLE = 1,
    MESSAGE_MODE_COLLECT = 2,
    MESSAGE_MODE_SILENT = 3,
    MESSAGE_MODE_VIEW_AREA = 4
};

// One collected list; entry i starts at entries + i * MESSAGE_BUFFER_SIZE and ends in "\n".
struct Message_List_Record {
    int free;
    int symbol;
    int count;
    int capacity;
    char *entries;
    char title[MESSAGE_LIST_TITLE_SIZE];
};

extern int Messages_Enabled;
extern int Message_Mode;
extern void *Message_Redirect;
extern int Message_X;
extern int Message_Y;
extern int Current_Message_List;
extern Message_List_Record Message_Lists[MESSAGE_LIST_SLOTS];

void Print_Message_Formatted(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Delivers a finished text by the message mode without taking memory from the counted allocator
// (the memory-shortage report).
void Print_Message_Fixed(const char *text);
// 1 when the current mode hands a message to the GUI library's modal box.
int Message_Shows_Modal_Box(void);
// Makes the message routine the basic tools' memory-shortage report (Set_Memory_Shortage_Report):
// a program calls it at its start.
void Register_Memory_Shortage_Report(void);
int Set_Message_Mode(int mode);
void Disable_Messages(void);
void Enable_Messages(void);
void Set_Message_Redirect(void *pointer);
void Print_Message_In_Mode(int mode, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void Collect_Message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

void Print_Error_In_Mode(int mode, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void Print_Warning_In_Mode(int mode, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void Print_Hint_In_Mode(int mode, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
void Print_Error_Message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Print_Warning_Message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Print_Hint_Message(const char *fmt, ...) __attribute__((format(printf, 1, 2)));

int Open_Message_List(void);
int Select_Message_List(int i);
int Set_Message_List_Title(int i, const char *title);
int Get_Message_List_Count(int i);
int Get_Current_Message_Count(void);
void Set_Message_List_Symbol(int i, int symbol);
void Close_Message_List(int i);
// Entry n of list i without copying (nullptr when out of range); the text ends in "\n".
const char *Get_Message_List_Entry(int i, int n);
