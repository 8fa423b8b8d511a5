// Fuzz target of the keyword text data file: the first byte chooses the reader (the block with
// names as the internal-force import reads it, the block by columns, block after block, or a text
// line); the rest is the file. Counts must stay within the rows asked for, names terminated.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fuzz_support.h"
#include "joint/keyword_file.h"

namespace {

constexpr int MAX_ROWS = 64;
constexpr int PER_ROW = 12;

void Check_Block_With_Names(FILE* file, char key)
{
    std::vector<double> values(static_cast<size_t>(MAX_ROWS) * PER_ROW);
    std::vector<char> names(static_cast<size_t>(MAX_ROWS) * KEYWORD_IMPORT_NAME_SIZE, 'x');
    int rows = -1;
    int result = Read_Keyword_Block_From(file, values.data(), &rows, PER_ROW, PER_ROW, MAX_ROWS,
                                         names.data(), KEYWORD_IMPORT_NAME_SIZE, key);
    FUZZ_ASSERT(rows >= 0 && rows <= MAX_ROWS);
    FUZZ_ASSERT(result == (rows > 0 ? 1 : 0));
    // A fault is reported with its line.
    const char* error = Get_Keyword_Read_Error();
    FUZZ_ASSERT(error[0] == '\0' || std::strncmp(error, "Zeile ", 6) == 0);
    for (int r = 0; r < rows; ++r)
        FUZZ_ASSERT(std::memchr(&names[static_cast<size_t>(r) * KEYWORD_IMPORT_NAME_SIZE], '\0',
                                KEYWORD_IMPORT_NAME_SIZE) != nullptr);
}

void Check_Columns(FILE* file)
{
    // Blocks A, B and C one after another, as a reader of several tables does.
    double c1[MAX_ROWS], c2[MAX_ROWS], c3[MAX_ROWS];
    for (char key : {'A', 'B', 'C'}) {
        int rows = -1;
        int result = Read_Keyword_Block_Columns(file, c1, c2, c3, 3, &rows, MAX_ROWS, key);
        FUZZ_ASSERT(rows >= 0 && rows <= MAX_ROWS);
        FUZZ_ASSERT(result == (rows > 0 ? 1 : 0));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int choice = 0;
    FILE* file = Fuzz_Open_Selected(data, size, 3, &choice);
    if (!file) return 0;
    if (choice == 0) {
        Check_Block_With_Names(file, KEYWORD_IMPORT_KEY);
    } else if (choice == 1) {
        Check_Columns(file);
    } else {
        for (int i = 0; i < 8; ++i) FUZZ_ASSERT(std::strlen(Read_Text_Line(file, 300)) <= 255);
    }
    std::fclose(file);
    return 0;
}
