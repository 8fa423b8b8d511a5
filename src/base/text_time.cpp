// Text and time services of the widget kit: deadlines on the processor clock, the memory-shortage
// exit, readers of keyword lines and «...» texts, and pixel widths of texts.
#include "base/text_time.h"
#include "gui/zeb.h"
#include "base/basic_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
double Deadline = 0.0;
int Hit_Tolerance = 3;
const int Quote_Open = 0xAE;   // « in cp850
const int Quote_Close = 0xAF;  // » in cp850
const int Keyword_Line_Size = 511;

double Clock_Seconds(void) { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }
}

void Set_Deadline_Seconds(double seconds) { Deadline = Clock_Seconds() + seconds; }

int Is_Deadline_Passed(void) { return Clock_Seconds() >= Deadline ? 1 : 0; }

void Exit_On_Memory_Shortage(void)
{
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
    Draw_Message();
    std::exit(MEMORY_SHORTAGE_EXIT_CODE);
}

// Lines longer than the buffer are read in pieces, each tested on its own.
int Find_Keyword_Line(const char *keyword, FILE *file, int *number)
{
    if (keyword == nullptr || file == nullptr)
        return 0;
    std::rewind(file);
    size_t n = std::strlen(keyword);
    char line[Keyword_Line_Size];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, keyword, n) != 0)
            continue;
        int value = 0;
        if (number != nullptr && std::sscanf(line + n, "%d", &value) == 1)
            *number = value;
        return 1;
    }
    return 0;
}

int Scan_Quoted_Text(FILE *file, char *buffer)
{
    if (file == nullptr || buffer == nullptr)
        return -1;
    int c = EOF;
    do
        c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n');
    if (c != Quote_Open) {
        buffer[0] = '\0';
        return -1;
    }
    int n = 0;
    while (n < QUOTED_TEXT_MAX && (c = std::fgetc(file)) != EOF && c != Quote_Close)
        buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    // A text of exactly the longest length still ends at its closing mark: take it, so that it is
    // not read as a missing opening mark of the next text.
    if (n == QUOTED_TEXT_MAX) {
        c = std::fgetc(file);
        if (c != Quote_Close && c != EOF)
            std::ungetc(c, file);
    }
    return n;
}

char *Read_Text_Line(char *buffer, int size, FILE *file)
{
    if (buffer == nullptr || size <= 0 || file == nullptr)
        return nullptr;
    if (std::fgets(buffer, size, file) == nullptr)
        return nullptr;
    size_t n = std::strlen(buffer);
    if (n > 0 && buffer[n - 1] == '\n')
        buffer[n - 1] = '\0';
    return buffer;
}

int Skip_File_Blanks(FILE *file)
{
    if (file == nullptr)
        return EOF;
    int c = EOF;
    do
        c = std::fgetc(file);
    while (c == ' ' || c == '\t' || c == '\n');
    return c;
}

int Get_Text_Pixel_Width(const char *text)
{
    if (text == nullptr)
        return 0;
    int box[4];
    pxQTxX(text, static_cast<int>(std::strlen(text)), box);
    return box[1] - box[0];
}

int Get_Text_Pixel_Width_In_Font(const char *text, int font)
{
    Pop_RFont(font);
    int width = Get_Text_Pixel_Width(text);
    Push_RFont();
    return width;
}

int Sign_Of(double x) { return x >= 0.0 ? 1 : -1; }

void Set_Hit_Tolerance(int n) { Hit_Tolerance = n; }
int Get_Hit_Tolerance(void) { return Hit_Tolerance; }

int Is_Point_Near_Segment(int x1, int y1, int x2, int y2, int px, int py)
{
    int t = Hit_Tolerance;
    if (px < std::min(x1, x2) - t || px > std::max(x1, x2) + t)
        return 0;
    if (py < std::min(y1, y2) - t || py > std::max(y1, y2) + t)
        return 0;
    double dx = x2 - x1, dy = y2 - y1;
    double length = std::sqrt(dx * dx + dy * dy);
    if (length <= 0.0)
        return 0;
    double distance = std::fabs(dx * (py - y1) - dy * (px - x1)) / length;
    return distance <= t ? 1 : 0;
}
