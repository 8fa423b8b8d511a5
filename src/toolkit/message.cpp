// Message routine: formats a message and delivers it by the message mode, with typed messages,
// a one-message mode switch and ten collected message lists.
#include "toolkit/message.h"
#include "base/basic_tools.h"
#include "base/datafile.h"
#include "gui/zeb.h"
#include "toolkit/labels.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

int Messages_Enabled = 1;
int Message_Mode = MESSAGE_MODE_GUI;
void *Message_Redirect = nullptr;
int Message_X = 0;
int Message_Y = 0;
int Current_Message_List = 0;
Message_List_Record Message_Lists[MESSAGE_LIST_SLOTS] = {
    {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""},
    {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""},
    {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""}, {1, -1, 0, 0, nullptr, ""},
    {1, -1, 0, 0, nullptr, ""}};

namespace {
const int Message_Line_Step = 16;
const int Message_Small_Step = 8;

void Reset_Message_Position(void)
{
    Message_X = 15;
    Message_Y = 20;
}

// Codes "^b", "^p", "^2" lead a text; the console and the GUI box do not show them.
const char *Skip_Code_Pairs(const char *text)
{
    while (text[0] == '^' && text[1] != '\0')
        text += 2;
    return text[0] == '^' ? text + 1 : text;
}

void Deliver_Console(const char *text) { std::puts(Skip_Code_Pairs(text)); }

// The duplicate rule compares over the new text's length only: a beginning of a stored entry
// (longer than two characters) is refused, a longer text that begins with one is stored.
bool Is_Collected(const Message_List_Record &list, const char *text)
{
    size_t n = std::strlen(text);
    if (n <= 2)
        return false;
    for (int i = 0; i < list.count; ++i)
        if (std::strncmp(list.entries + i * MESSAGE_BUFFER_SIZE, text, n) == 0)
            return true;
    return false;
}

void Deliver_Collect(const char *text)
{
    Message_List_Record &list = Message_Lists[Current_Message_List];
    if (list.free || Is_Collected(list, text))
        return;
    if (list.count >= list.capacity) {
        list.capacity += MESSAGE_LIST_GROW;
        list.entries = static_cast<char *>(Realloc_Counted_Mem(
            list.entries, static_cast<size_t>(list.capacity) * MESSAGE_BUFFER_SIZE, 0));
    }
    std::snprintf(list.entries + list.count * MESSAGE_BUFFER_SIZE, MESSAGE_BUFFER_SIZE, "%.498s\n",
                  text);
    ++list.count;
}

void Deliver_View_Area(char *text)
{
    size_t n = std::strlen(text);
    if (n > 0 && text[n - 1] == '\n')
        text[n - 1] = '\0';
    int flags = 0x1000;
    int step = Message_Line_Step;
    while (text[0] == '^' && text[1] != '\0') {
        if (text[1] == 'b')
            flags += TOOLKIT_FONT_BOLD;
        else if (text[1] == 'p')
            flags ^= 0x1000;
        else if (text[1] == '2')
            step = Message_Small_Step;
        text += 2;
    }
    Set_Text_Font_Flags(flags);
    Add_Rich_Text_to_View_Area(Message_X, Message_Y, text);
    Message_Y += step;
}

void Deliver(char *text)
{
    if (Message_Redirect != nullptr &&
        (Message_Mode == MESSAGE_MODE_GUI || Message_Mode == MESSAGE_MODE_VIEW_AREA))
        Message_Mode = MESSAGE_MODE_CONSOLE;
    switch (Message_Mode) {
    case MESSAGE_MODE_CONSOLE: Deliver_Console(text); break;
    case MESSAGE_MODE_COLLECT: Deliver_Collect(text); break;
    case MESSAGE_MODE_SILENT: break;
    case MESSAGE_MODE_VIEW_AREA: Deliver_View_Area(text); break;
    default: PrintMessage(Skip_Code_Pairs(text)); break;
    }
}

void Format_And_Deliver(const char *fmt, va_list args)
{
    if (!Messages_Enabled || fmt == nullptr || fmt[0] == '\0')
        return;
    char *buffer = static_cast<char *>(Realloc_Counted_Mem(nullptr, MESSAGE_BUFFER_SIZE + 1, 0));
    std::vsnprintf(buffer, MESSAGE_BUFFER_SIZE + 1, fmt, args);
    Deliver(buffer);
    Free_Counted_Mem(&buffer);
}

// Hands a finished text over without using it as a format again, so that a per-cent sign in
// it reaches the engineer as it is.
void Deliver_Literal(int mode, const char *text)
{
    if (mode < 0)
        Print_Message_Formatted("%s", text);
    else
        Print_Message_In_Mode(mode, "%s", text);
}

char Typed_Text[MESSAGE_BUFFER_SIZE];

void Print_Typed(int mode, const char *frame, const char *fmt, va_list args)
{
    if (!Messages_Enabled || fmt == nullptr)
        return;
    char caller[MESSAGE_BUFFER_SIZE];
    std::vsnprintf(caller, sizeof caller, fmt, args);
    std::snprintf(Typed_Text, sizeof Typed_Text, frame, caller);
    Deliver_Literal(mode, Typed_Text);
}

bool Is_Open_Slot(int i) { return i >= 0 && i < MESSAGE_LIST_SLOTS && !Message_Lists[i].free; }
}

void Print_Message_Formatted(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Format_And_Deliver(fmt, args);
    va_end(args);
}

// The shortage report of the allocator: formatted into a fixed buffer, because the allocator that
// ran out cannot give the message buffer.
void Print_Message_Fixed(const char *text)
{
    static char fixed[MESSAGE_BUFFER_SIZE + 1];
    if (!Messages_Enabled || text == nullptr || text[0] == '\0')
        return;
    std::snprintf(fixed, sizeof fixed, "%s", text);
    Deliver(fixed);
}

int Message_Shows_Modal_Box(void)
{
    if (Message_Redirect != nullptr && (Message_Mode == MESSAGE_MODE_GUI || Message_Mode == MESSAGE_MODE_VIEW_AREA))
        return 0;
    return Message_Mode < MESSAGE_MODE_CONSOLE || Message_Mode > MESSAGE_MODE_VIEW_AREA ? 1 : 0;
}

namespace {
// The report takes no memory (the fixed buffer). A quiet refresh run has nobody to close a modal
// box, so there the report that would open one is left to the allocator's standard error.
bool Report_Memory_Shortage(const char *text)
{
    if (Refresh_Mode && Message_Shows_Modal_Box())
        return false;
    Print_Message_Fixed(text);
    return true;
}
}

void Register_Memory_Shortage_Report(void) { Set_Memory_Shortage_Report(Report_Memory_Shortage); }

int Set_Message_Mode(int mode)
{
    Message_Mode = mode;
    if (mode == MESSAGE_MODE_VIEW_AREA)
        Reset_Message_Position();
    return mode;
}

void Disable_Messages(void) { Messages_Enabled = 0; }
void Enable_Messages(void) { Messages_Enabled = 1; }
void Set_Message_Redirect(void *pointer) { Message_Redirect = pointer; }

namespace {
// Formats into a buffer made on first use and kept for the run, then delivers the text in the
// given mode and restores the mode in force.
void Format_In_Mode(int mode, const char *fmt, va_list args)
{
    static char *text = nullptr;
    if (!Messages_Enabled || fmt == nullptr || fmt[0] == '\0')
        return;
    if (text == nullptr)
        text = static_cast<char *>(Realloc_Counted_Mem(nullptr, MESSAGE_BUFFER_SIZE + 1, 1));
    std::vsnprintf(text, MESSAGE_BUFFER_SIZE + 1, fmt, args);
    int previous = Message_Mode;
    Set_Message_Mode(mode);
    Print_Message_Formatted("%s", text);
    Set_Message_Mode(previous);
}
}

void Print_Message_In_Mode(int mode, const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Format_In_Mode(mode, fmt, args);
    va_end(args);
}

void Collect_Message(const char *fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    Format_In_Mode(MESSAGE_MODE_COLLECT, fmt, args);
    va_end(args);
}

#define TYPED_MESSAGE(name, mode_expr, frame, ...)                                                \
    void name(__VA_ARGS__ const char *fmt, ...)                                                   \
    {                                                                                             \
        va_list args;                                                                             \
        va_start(args, fmt);                                                                      \
        Print_Typed(mode_expr, frame, fmt, args);                                                 \
        va_end(args);                                                                             \
    }

TYPED_MESSAGE(Print_Error_In_Mode, mode, "^bFEHLER: %s!", int mode,)
TYPED_MESSAGE(Print_Warning_In_Mode, mode, "^bWARNUNG: %s!", int mode,)
TYPED_MESSAGE(Print_Hint_In_Mode, mode, "^bHINWEIS: %s.", int mode,)
TYPED_MESSAGE(Print_Error_Message, -1, "^bFEHLER: %s!", )
TYPED_MESSAGE(Print_Warning_Message, -1, "^bWARNUNG: %s!", )
TYPED_MESSAGE(Print_Hint_Message, -1, "^bHINWEIS: %s.", )

int Open_Message_List(void)
{
    for (int i = 0; i < MESSAGE_LIST_SLOTS; ++i) {
        Message_List_Record &list = Message_Lists[i];
        if (!list.free)
            continue;
        list.free = 0;
        list.count = 0;
        list.capacity = 0;
        list.symbol = -1;
        Current_Message_List = i;
        return i;
    }
    return -1;
}

int Select_Message_List(int i)
{
    if (i >= MESSAGE_LIST_SLOTS)
        return 2;
    if (!Is_Open_Slot(i))
        return 1;
    Current_Message_List = i;
    return 0;
}

int Set_Message_List_Title(int i, const char *title)
{
    if (i >= MESSAGE_LIST_SLOTS)
        return 2;
    if (!Is_Open_Slot(i))
        return 1;
    std::snprintf(Message_Lists[i].title, MESSAGE_LIST_TITLE_SIZE, "%s", title ? title : "");
    return 0;
}

int Get_Message_List_Count(int i) { return Is_Open_Slot(i) ? Message_Lists[i].count : 0; }
int Get_Current_Message_Count(void) { return Get_Message_List_Count(Current_Message_List); }

void Set_Message_List_Symbol(int i, int symbol)
{
    if (i >= 0 && i < MESSAGE_LIST_SLOTS)
        Message_Lists[i].symbol = symbol;
}

void Close_Message_List(int i)
{
    if (!Is_Open_Slot(i))
        return;
    Message_List_Record &list = Message_Lists[i];
    list.title[0] = '\0';
    if (list.capacity > 0)
        Free_Counted_Mem(&list.entries);
    list.entries = nullptr;
    list.capacity = 0;
    list.count = 0;
    list.free = 1;
}

const char *Get_Message_List_Entry(int i, int n)
{
    if (!Is_Open_Slot(i) || n < 0 || n >= Message_Lists[i].count)
        return nullptr;
    return Message_Lists[i].entries + n * MESSAGE_BUFFER_SIZE;
}
