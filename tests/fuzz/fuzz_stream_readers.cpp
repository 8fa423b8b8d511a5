// The line, text and number readers of the text files that the file readers are built from, each
// on any bytes (the first byte chooses): numbers of one line or of the stream into a fixed array,
// a strict int field, a bounded line, a skipped line, a «...» text, a version stamp and a text
// copied into the list. Each fills no more than its array or buffer and leaves every element it
// did not read zero.
#include <cstring>
#include <string>

#include "base/basic_tools.h"
#include "base/quoted.h"
#include "base/readers.h"
#include "frame/position_text.h"
#include "fuzz_support.h"

namespace {

constexpr int Count = 6;

template <typename T, int (*Read)(FILE*, T*, int)>
void Read_Numbers(FILE* file)
{
    // One element more than asked for: the reader never touches it.
    T values[Count + 1];
    for (int pass = 0; pass < 3; ++pass) {
        values[Count] = 7;
        const int read = Read(file, values, Count);
        FUZZ_ASSERT(read >= 0 && read <= Count && values[Count] == 7);
    }
}

// Values beyond the stream's numbers are zero.
template <typename T, int (*Read)(FILE*, T*, int)>
void Read_Stream(FILE* file)
{
    T values[Count];
    std::memset(values, 0x55, sizeof values);
    const int read = Read(file, values, Count);
    FUZZ_ASSERT(read >= 0 && read <= Count);
    for (int i = read; i < Count; ++i)
        FUZZ_ASSERT(values[i] == 0);
}

void Read_Int_Field(FILE* file)
{
    Clear_Read_Error();
    for (int pass = 0; pass < 3; ++pass) {
        int value = -9;
        if (Read_Int_Token_Field(file, &value, "Anzahl", 1, 20) == 0)
            FUZZ_ASSERT(value >= 1 && value <= 20);
        else
            FUZZ_ASSERT(*Get_Read_Error() != '\0');
    }
}

void Read_Lines(FILE* file)
{
    char line[16];
    for (int pass = 0; pass < 4; ++pass) {
        std::memset(line, 'z', sizeof line);
        const int stored = Read_Line(file, line, sizeof line - 4);
        FUZZ_ASSERT(stored >= 1 && stored <= static_cast<int>(sizeof line) - 4);
        FUZZ_ASSERT(line[stored - 1] == '\0' && line[sizeof line - 4] == 'z');
        Skip_Line(file);
    }
}

void Read_Quoted(FILE* file)
{
    char text[102];
    text[101] = 'z';
    if (Read_Quoted_Text(file, text) == 0)
        FUZZ_ASSERT(std::memchr(text, '\0', 101) != nullptr);
    FUZZ_ASSERT(text[101] == 'z');
}

void Read_Version_Stamp(FILE* file)
{
    char text[64] = "";
    if (std::fgets(text, sizeof text, file) == nullptr)
        return;
    int first = -1, second = -1;
    char suffix[5];
    Parse_Version_Stamp(text, &first, &second, suffix);
    FUZZ_TERMINATED(suffix);
    Compare_Version_Stamps(text, "1.0");
}

// The text is copied into the list whole.
void Append_Text(FILE* file)
{
    static FILE* list = std::fopen("/dev/null", "w");
    FUZZ_ASSERT(list != nullptr);
    FUZZ_ASSERT(Append_List_Text(list, file) == 0);
}

using Reader = void (*)(FILE*);
const Reader Readers[] = {Read_Numbers<double, Read_Line_Doubles>, Read_Numbers<int, Read_Line_Ints>,
                          Read_Stream<double, Read_Doubles>, Read_Stream<int, Read_Ints>, Read_Int_Field,
                          Read_Lines, Read_Quoted, Read_Version_Stamp, Append_Text};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return Fuzz_Read_Selected(Readers, data, size);
}
