// Message boxes of the GUI library without a screen: a box is collected line by line and written
// to standard error with its title; questions take their default answer.
#include "gui/zeb.h"

#include "gui/event_source.h"

#include <optional>
#include <string>

#include <cstdio>
#include <cstring>

namespace {
struct Message_Box {
    char title[ZEB_MESSAGE_LINE_SIZE];
    char lines[ZEB_MESSAGE_MAX_LINES][ZEB_MESSAGE_LINE_SIZE];
    int count;
    int symbol;
};
Message_Box Box = {};

void Copy_Bounded(char *dest, const char *src)
{
    std::snprintf(dest, ZEB_MESSAGE_LINE_SIZE, "%s", src ? src : "");
}

void Write_Box(const char *kind)
{
    if (Box.title[0] != '\0')
        std::fprintf(stderr, "[%s] %s\n", kind, Box.title);
    else
        std::fprintf(stderr, "[%s]\n", kind);
    for (int i = 0; i < Box.count; ++i)
        std::fprintf(stderr, "  %s\n", Box.lines[i]);
}
}

void PrintMessage(const char *text)
{
    std::fprintf(stderr, "[Meldung]\n");
    Transcript(std::string("box Meldung ") + (text ? text : ""));
    const char *line = text ? text : "";
    for (;;) {
        const char *end = std::strchr(line, '\n');
        int n = end ? static_cast<int>(end - line) : static_cast<int>(std::strlen(line));
        std::fprintf(stderr, "  %.*s\n", n, line);
        if (end == nullptr || end[1] == '\0')
            break;
        line = end + 1;
    }
    std::fflush(stderr);
}

void Init_Message(void) { Box = Message_Box{}; }

void Set_Message_Title(const char *title) { Copy_Bounded(Box.title, title); }

// Lines beyond the box's capacity are dropped, as a box of fixed height would cut them off.
void Fill_Message(const char *line)
{
    if (Box.count < ZEB_MESSAGE_MAX_LINES)
        Copy_Bounded(Box.lines[Box.count++], line);
}

void Set_Message_Symbol(int symbol, int a, int b, int c)
{
    (void)a;
    (void)b;
    (void)c;
    Box.symbol = symbol;
}

void Draw_Message(void)
{
    Write_Box("Meldung");
    Transcript(std::string("box Meldung ") + Box.title);
    Current_Event_Source().take_answer();
    std::fflush(stderr);
}

void Show_Message(void)
{
    Write_Box("Hinweis");
    Transcript(std::string("box Hinweis ") + Box.title);
    std::fflush(stderr);
}

void Quit_Message(void) { Box = Message_Box{}; }

int Answer_is_Yes(int default_yes)
{
    Write_Box("Frage");
    if (std::optional<std::string> answer = Current_Event_Source().take_answer()) {
        const int yes = *answer == "yes" || *answer == "ok" ? 1 : 0;
        Transcript(std::string("box Frage ") + Box.title + " -> " + (yes ? "Ja" : "Nein"));
        std::fprintf(stderr, "  -> %s\n", yes ? "Ja" : "Nein");
        std::fflush(stderr);
        return yes;
    }
    Transcript(std::string("box Frage ") + Box.title + " -> Vorgabe");
    std::fprintf(stderr, "  -> %s (Vorgabe)\n", default_yes ? "Ja" : "Nein");
    std::fflush(stderr);
    return default_yes ? 1 : 0;
}
