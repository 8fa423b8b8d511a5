// Guarded output of the basic tools: fprintf into a list that may not be open, console messages
// behind a switch, and the calculation-time measurement.
#include "base/basic_tools.h"
#include "base/stdio_table.h"

#include <cstdarg>
#include <ctime>
#include <string>

namespace {
long Console_Output = 1;
int Calc_Timing = 0;
int Timers_Cleared = 0;
const int Timer_Count = 100;
clock_t Timer_Start[Timer_Count];
clock_t Timer_Stop[Timer_Count];
}

// Lines go through the stdio table's fprintf, so that their texts reach the list in cp850.
int Fprintf_If_Open(FILE *file, const char *format, ...)
{
    if (file == nullptr || format == nullptr)
        return 0;
    va_list args;
    va_start(args, format);
    std::string text;
    Format_Vargs(text, format, args);  // a text that cannot be formatted is written empty
    va_end(args);
    return Get_ZEB_Stdio()->fprintf(file, "%s", text.c_str());
}

void Set_Console_Output(long value) { Console_Output = value; }

int Print_Console_Message(const char *format, ...)
{
    if (Console_Output == 0 || format == nullptr)
        return 0;
    va_list args;
    va_start(args, format);
    int n = std::vprintf(format, args);
    va_end(args);
    std::fflush(stdout);
    return n;
}

void Set_Calc_Timing(int on)
{
    if (on)
        Print_Console_Message("\n>> Rechenzeitmessung aktiviert\n");
    else if (Calc_Timing)
        Print_Console_Message("\n>> Rechenzeitmessung deaktiviert\n");
    Calc_Timing = on ? 1 : 0;
}

void Start_Calc_Timer(int index)
{
    if (!Calc_Timing || index < 0 || index >= Timer_Count)
        return;
    if (!Timers_Cleared) {
        for (clock_t &t : Timer_Start)
            t = 0;
        Timers_Cleared = 1;
    }
    Timer_Start[index] = std::clock();
}

// The clock counts CLOCKS_PER_SEC ticks a second on this machine, not milliseconds.
void Stop_Calc_Timer(int index, const char *text)
{
    if (!Calc_Timing || index < 0 || index >= Timer_Count)
        return;
    Timer_Stop[index] = std::clock();
    double seconds = static_cast<double>(Timer_Stop[index] - Timer_Start[index]) / CLOCKS_PER_SEC;
    if (text != nullptr)
        Print_Console_Message(">> Rechenzeit %2d: %10.2f sec (%s)\n", index, seconds, text);
    else
        Print_Console_Message(">> Rechenzeit %2d: %10.2f sec\n", index, seconds);
}
