// Basic tools: the counted allocator with its out-of-memory stop, the guarded fprintf of the
// graphic stream, console and timing messages, German number words, enumerations, version
// stamps, a text-file substitution, the stack of the sheets' periodic callback.
#pragma once

#include <cstddef>
#include <cstdio>

// Counted memory: every block is counted while it lives; running out of memory ends the program.
void *Realloc_Counted_Mem(void *block, size_t size, int zero);
void *Calloc_Counted_Mem(size_t size);
double **Alloc_Double_Matrix(double **block, int rows, int columns);
char *Strdup_Counted(const char *text);
double *Copy_Doubles_Grow(int n, double **array, const double *values);
void Free_Counted_Mem(void *pointer_to_block);
void *Check_Alloc(void *block);
void Set_Alloc_Surplus(int n);
void Reset_Alloc_Count(void);
int Get_Alloc_Count(void);
// Process result of a run ended by a memory shortage: never 0, which the desktop takes for a
// finished run.
constexpr int MEMORY_SHORTAGE_EXIT_CODE = 3;
[[noreturn]] void Out_Of_Memory_Exit(void);
// The report of a memory shortage before the program ends. The program's message routine lives in
// the dialog toolkit above the basic tools, so the toolkit registers it here
// (Register_Memory_Shortage_Report); it answers false when it did not report (the text then goes
// to standard error). Without a registered report the text goes to standard error.
using Memory_Shortage_Report = bool (*)(const char *text);
void Set_Memory_Shortage_Report(Memory_Shortage_Report report);

int Fprintf_If_Open(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Set_Console_Output(long value);
int Print_Console_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Set_Calc_Timing(int on);
void Start_Calc_Timer(int index);
void Stop_Calc_Timer(int index, const char *text);

// German number words; each result stays valid until the next call of a number-word function.
const char *Get_German_Word_1_19(unsigned n, int full_one);
const char *Get_German_Tens_Word(unsigned n);
const char *Get_German_Word_99(unsigned n, int full_one);
const char *Get_German_Word_999(unsigned n, int full_one);
const char *Get_German_Word_Thousands(unsigned n);
const char *Get_German_Word_Millions(unsigned n);
const char *Get_German_Word_Billions(unsigned n);
const char *Get_German_Number_Text(unsigned n);
const char *Get_German_Count_Word(int n);

// Enumerations such as "1, 3 bis 5 und 9", collected in one shared buffer.
constexpr int ENUM_TEXT_SIZE = 2048;
void Clear_Enum_Text(void);
void Clear_Enum_Text_Alias(void);
void Add_Enum_Item(const char *text);
void Add_Enum_Int(int n);
void Add_Last_Enum_Item(const char *text);
void Add_Last_Enum_Int(int n);
const char *Get_Enum_Text(void);
const char *Format_Int_Ranges(int n, const int *ints);

void Parse_Version_Stamp(const char *text, int *first, int *second, char *suffix);
int Compare_Version_Stamps(const char *a, const char *b);

int Replace_In_Text_File(const char *path, const char *pattern, const char *replacement);

typedef void (*Sheet_Callback)(void);
void Push_Sheet_Callback(Sheet_Callback function);
void Pop_Sheet_Callback(void);
void Suspend_Sheet_Callbacks(void);
void Resume_Sheet_Callbacks(void);
void Clear_Sheet_Callbacks(void);

int Is_Plax_Installed(void);
int Trim_Trailing_Blanks(char *text);
double Interpolate_Unsorted(int n, const double *xs, const double *ys, double x);
// The module's two constant answers (1 and 0), kept for callers that need a fixed callback.
int Basic_Tools_True(void);
int Basic_Tools_False(void);
