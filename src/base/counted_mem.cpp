// Counted allocator of the basic tools: every block it hands out is counted until freed, and
// running out of memory ends the program with "Speicher nicht aussreichend!" and a failure exit code.
#include "base/basic_tools.h"
#include "base/datafile.h"
#include "base/zeb_mem.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
const char *const Source_Name = "base/basic_tools";
const int Source_Line = 74;
const char *const Out_Of_Memory_Text = "Speicher nicht aussreichend!";

int Alloc_Count = 0;
int Alloc_Surplus = 0;
// Set while the shortage report runs: a failure inside it (a collected list that grows) must not
// call the report again.
int Shortage_Report_Running = 0;
Memory_Shortage_Report Shortage_Report = nullptr;

void *Grow_Block(void *block, size_t total)
{
    void *grown = Realloc_ZEB_Mem(Source_Name, Source_Line, "null", block, total);
    if (grown == nullptr)
        Out_Of_Memory_Exit();
    return grown;
}
}

void Set_Memory_Shortage_Report(Memory_Shortage_Report report) { Shortage_Report = report; }

// The report must take no memory and runs once: a failure while it runs only logs.
void Out_Of_Memory_Exit(void)
{
    if (!Shortage_Report_Running) {
        Shortage_Report_Running = 1;
        if (Shortage_Report != nullptr && Shortage_Report(Out_Of_Memory_Text))
            std::exit(MEMORY_SHORTAGE_EXIT_CODE);
    }
    std::fprintf(stderr, "%s\n", Out_Of_Memory_Text);
    std::exit(MEMORY_SHORTAGE_EXIT_CODE);
}

void *Realloc_Counted_Mem(void *block, size_t size, int zero)
{
    size_t total = size + static_cast<size_t>(Alloc_Surplus);
    if (total == 0) {
        if (block != nullptr) {
            Free_ZEB_Mem(Source_Name, Source_Line, "null", block);
            --Alloc_Count;
        }
        return nullptr;
    }
    void *grown = Grow_Block(block, total);
    if (block == nullptr)
        ++Alloc_Count;
    if (zero)
        std::memset(grown, 0, total);
    return grown;
}

void *Calloc_Counted_Mem(size_t size) { return Realloc_Counted_Mem(nullptr, size, 1); }

// Row pointers first, then the doubles; the pointers are set again after every resize because
// the block may have moved.
double **Alloc_Double_Matrix(double **block, int rows, int columns)
{
    if (rows <= 0 || columns <= 0)
        return nullptr;
    size_t pointers = sizeof(double *) * static_cast<size_t>(rows);
    size_t values = sizeof(double) * static_cast<size_t>(rows) * static_cast<size_t>(columns);
    double **matrix = static_cast<double **>(Realloc_Counted_Mem(block, pointers + values, 0));
    double *first = reinterpret_cast<double *>(reinterpret_cast<char *>(matrix) + pointers);
    for (int r = 0; r < rows; ++r)
        matrix[r] = first + static_cast<size_t>(r) * static_cast<size_t>(columns);
    return matrix;
}

char *Strdup_Counted(const char *text)
{
    if (text == nullptr)
        return nullptr;
    char *copy = Strdup_ZEB_Mem(Source_Name, Source_Line, "null", text);
    if (copy == nullptr)
        Out_Of_Memory_Exit();
    ++Alloc_Count;
    return copy;
}

double *Copy_Doubles_Grow(int n, double **array, const double *values)
{
    if (n < 1) {
        Free_Counted_Mem(array);
        return nullptr;
    }
    double *grown = static_cast<double *>(
        Realloc_Counted_Mem(*array, sizeof(double) * static_cast<size_t>(n), 0));
    if (values != nullptr)
        std::memcpy(grown, values, sizeof(double) * static_cast<size_t>(n));
    *array = grown;
    return grown;
}

// Takes the address of the caller's pointer variable, of whatever pointer type.
void Free_Counted_Mem(void *pointer_to_block)
{
    if (pointer_to_block == nullptr)
        return;
    void *block = nullptr;
    std::memcpy(&block, pointer_to_block, sizeof block);
    if (block == nullptr)
        return;
    Free_ZEB_Mem(Source_Name, Source_Line, "null", block);
    --Alloc_Count;
    block = nullptr;
    std::memcpy(pointer_to_block, &block, sizeof block);
}

void *Check_Alloc(void *block)
{
    if (block == nullptr)
        Out_Of_Memory_Exit();
    return block;
}

void Set_Alloc_Surplus(int n) { Alloc_Surplus = n > 0 ? n : 0; }
void Reset_Alloc_Count(void) { Alloc_Count = 0; }
int Get_Alloc_Count(void) { return Alloc_Count; }
