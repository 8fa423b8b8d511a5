// Basic tools: counted memory and its out-of-memory stop, guarded list output, console and
// timing messages, German number words, enumerations, version stamps and small utilities.
#include "base/basic_tools.h"
#include "gui/zeb.h"
#include "support/files.h"
#include "support/special_files.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using testing::internal::CaptureStdout;
using testing::internal::GetCapturedStdout;

TEST(CountedMem, AllocateZeroedCountAndFreeOnce)
{
    // The expected counts below are absolute, so the count starts from zero here; blocks still
    // held from elsewhere would shift them.
    Reset_Alloc_Count();
    // A null old block makes the resize call an allocation, and the last argument 1 asks for
    // zeroed bytes.
    unsigned char *block = static_cast<unsigned char *>(Realloc_Counted_Mem(nullptr, 10, 1));
    ASSERT_NE(block, nullptr);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(block[i], 0);
    EXPECT_EQ(Get_Alloc_Count(), 1);
    Free_Counted_Mem(&block);
    EXPECT_EQ(Get_Alloc_Count(), 0);
    EXPECT_EQ(block, nullptr);
    // The first free has set the pointer to null, so this second one must change nothing: the
    // count stays at 0 and does not drop to -1.
    Free_Counted_Mem(&block);
    EXPECT_EQ(Get_Alloc_Count(), 0);
}

TEST(CountedMem, ResizeKeepsOrZeroesAndZeroSizeGivesNone)
{
    Reset_Alloc_Count();
    char *block = static_cast<char *>(Realloc_Counted_Mem(nullptr, 4, 0));
    // The 4 bytes are the three letters and the terminating zero, which fill the block exactly.
    std::memcpy(block, "abc", 4);
    // Growing from 4 to 64 bytes without the zero flag has to carry the text over. It is still the
    // same one block to the counter, hence the count of 1 below.
    block = static_cast<char *>(Realloc_Counted_Mem(block, 64, 0));
    EXPECT_STREQ(block, "abc");
    EXPECT_EQ(Get_Alloc_Count(), 1);
    // With the flag set, a resize clears the old contents too: byte 0 held 'a' and must now read
    // 0.
    block = static_cast<char *>(Realloc_Counted_Mem(block, 8, 1));
    EXPECT_EQ(block[0], 0);
    Free_Counted_Mem(&block);
    EXPECT_EQ(Realloc_Counted_Mem(nullptr, 0, 1), nullptr);
    EXPECT_EQ(Get_Alloc_Count(), 0);
    // Even with a negative surplus set, a request for no bytes has to give null and must not turn
    // into a size below zero.
    Set_Alloc_Surplus(-3);
    EXPECT_EQ(Realloc_Counted_Mem(nullptr, 0, 1), nullptr);
}

// Row pointers and doubles share one block; on a 64-bit machine the pointers need 8 bytes each.
TEST(CountedMem, DoubleMatrixHoldsEveryCell)
{
    // Each cell gets a value of its own, 10 * row + column, so rows that overlapped would show up:
    // cell [2][3] must read 23. Reading [0][0] afterwards shows that the later writes did not run
    // over the first cell.
    double **m = Alloc_Double_Matrix(nullptr, 3, 4);
    ASSERT_NE(m, nullptr);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = 10.0 * r + c;
    EXPECT_DOUBLE_EQ(m[2][3], 23.0);
    EXPECT_DOUBLE_EQ(m[0][0], 0.0);
    // The larger matrix replaces the old pointer. Its cells are all written anew before one is
    // read, so nothing here relies on the 3 x 4 values surviving the resize.
    m = Alloc_Double_Matrix(m, 5, 6);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 6; ++c)
            m[r][c] = 1.0;
    EXPECT_DOUBLE_EQ(m[4][5], 1.0);
    // One free is enough for the row pointers and the cells, because they lie in one block.
    Free_Counted_Mem(&m);
    EXPECT_EQ(Alloc_Double_Matrix(nullptr, 0, 4), nullptr);
}

TEST(CountedMem, CopyDoublesGrowAndStrdup)
{
    double *array = nullptr;
    const double values[] = {1.5, 2.5, 3.5};
    // The array is passed by address and starts as null; the call has to allocate it before
    // copying the three values.
    ASSERT_NE(Copy_Doubles_Grow(3, &array, values), nullptr);
    EXPECT_DOUBLE_EQ(array[2], 3.5);
    // A count of zero gives null and also sets the caller's pointer to null, which is why no free
    // of the array follows.
    EXPECT_EQ(Copy_Doubles_Grow(0, &array, values), nullptr);
    EXPECT_EQ(array, nullptr);
    char *copy = Strdup_Counted("Stirnplatte");
    EXPECT_STREQ(copy, "Stirnplatte");
    Free_Counted_Mem(&copy);
    void *zeros = Calloc_Counted_Mem(3);
    EXPECT_EQ(static_cast<char *>(zeros)[2], 0);
    Free_Counted_Mem(&zeros);
}

TEST(CountedMemDeathTest, MissingBlockEndsTheProgramWithAFailureCode)
{
    // EXPECT_EXIT runs the call in a child process, so the test goes on after the exit. It
    // compares both the exit code and the message, which is read from stderr.
    EXPECT_EXIT(Check_Alloc(nullptr), testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE), "Speicher nicht aussreichend!");
    EXPECT_EXIT(Out_Of_Memory_Exit(), testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE), "Speicher nicht aussreichend!");
    int value = 0;
    EXPECT_EQ(Check_Alloc(&value), &value);
}

// A request the heap cannot serve ends the program through the shortage report. The sanitizer's
// allocator stops the program itself on such a request, so the test runs without it only.
TEST(CountedMemDeathTest, HeapExhaustionEndsTheProgramWithAFailureCode)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer ends the program on an impossible allocation";
#else
    // Half of the largest size_t is 9223372036854775807 bytes on a 64-bit machine, more than any
    // heap can hand out.
    EXPECT_EXIT(Realloc_Counted_Mem(nullptr, static_cast<size_t>(-1) / 2, 0),
                testing::ExitedWithCode(MEMORY_SHORTAGE_EXIT_CODE), "Speicher nicht aussreichend!");
#endif
}

TEST(BasicOutput, FprintfIfOpenWritesCp850OrNothing)
{
    EXPECT_EQ(Fprintf_If_Open(nullptr, "%d", 5), 0);
    std::string path = Scratch_Path("fprintf_if_open.txt");
    FILE *file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The result is only required to be positive; the bytes are checked from the file. The ü must
    // arrive as the single CP850 byte 0x81. In the expected literal the hex escape ends there
    // because the following 't' is no hex digit.
    EXPECT_GT(Fprintf_If_Open(file, "Stahlgüte %d\n", 235), 0);
    std::fclose(file);
    EXPECT_EQ(Read_File(path), "Stahlg\x81te 235\n");
}

TEST(BasicOutput, ConsoleMessagesBehindTheirSwitch)
{
    Set_Console_Output(0);
    CaptureStdout();
    EXPECT_EQ(Print_Console_Message("aus %d", 1), 0);
    EXPECT_EQ(GetCapturedStdout(), "");
    Set_Console_Output(1);
    CaptureStdout();
    // The return value is the number of characters printed, 4 for "an 2"; with the switch off it
    // is 0.
    EXPECT_EQ(Print_Console_Message("an %d", 2), 4);
    EXPECT_EQ(GetCapturedStdout(), "an 2");
}

TEST(BasicOutput, CalcTimingMessages)
{
    Set_Console_Output(1);
    CaptureStdout();
    // Switching on announces itself, and the second of the two switch-offs below prints nothing
    // more. Timer 100 and the stop after switching off must leave no line either. A null label
    // drops the bracketed name. The expected 0.00 relies on the timed stretch being too short to
    // show in two decimals.
    Set_Calc_Timing(1);
    Start_Calc_Timer(3);
    Start_Calc_Timer(4);
    Stop_Calc_Timer(3, "Bauteil");
    Stop_Calc_Timer(4, nullptr);
    Start_Calc_Timer(100);
    Stop_Calc_Timer(100, "nie");
    Set_Calc_Timing(0);
    Set_Calc_Timing(0);
    Stop_Calc_Timer(3, "aus");
    EXPECT_EQ(GetCapturedStdout(),
              "\n>> Rechenzeitmessung aktiviert\n"
              ">> Rechenzeit  3:       0.00 sec (Bauteil)\n"
              ">> Rechenzeit  4:       0.00 sec\n"
              "\n>> Rechenzeitmessung deaktiviert\n");
}

// The words are copied at once: each function's buffer is overwritten by its next call.
struct Word_Case {
    std::string word;
    const char *expected;
};

TEST(GermanWords, NumberWords)
{
    // The second argument chooses between "eins" at the end of a number and "ein" otherwise. Units
    // come before tens, so 71 is ein + und + siebzig. Values outside a function's range give
    // "-Fehler-"; the hundreds function still words 1900 as neunzehnhundert but refuses 2000.
    // 4000000000 does not fit a signed 32-bit int, hence the unsigned suffix. The count word turns
    // to digits for 12.
    const Word_Case cases[] = {
        {Get_German_Word_1_19(1, 1), "eins"},
        {Get_German_Word_1_19(1, 0), "ein"},
        {Get_German_Word_1_19(16, 0), "sechszehn"},
        {Get_German_Word_1_19(12, 0), "zwölf"},
        {Get_German_Word_1_19(20, 0), "-Fehler-"},
        {Get_German_Tens_Word(37), "dreissig"},
        {Get_German_Tens_Word(5), "-Fehler-"},
        {Get_German_Word_99(71, 0), "einundsiebzig"},
        {Get_German_Word_99(32, 0), "zweiunddreissig"},
        {Get_German_Word_99(50, 0), "fünfzig"},
        {Get_German_Word_99(100, 0), "-Fehler-"},
        {Get_German_Word_999(100, 0), "einhundert"},
        {Get_German_Word_999(101, 1), "einhunderteins"},
        {Get_German_Word_999(101, 0), "einhundertein"},
        {Get_German_Word_999(1900, 0), "neunzehnhundert"},
        {Get_German_Word_999(2000, 0), "-Fehler-"},
        {Get_German_Word_Thousands(1001), "eintausendeins"},
        {Get_German_Word_Thousands(21500), "einundzwanzigtausendfünfhundert"},
        {Get_German_Word_Millions(1000000), "einemillion"},
        {Get_German_Word_Millions(3000021), "dreimillioneneinundzwanzig"},
        {Get_German_Word_Billions(1000000000u), "einemilliarde"},
        {Get_German_Number_Text(2000001), "Zweimillioneneins"},
        {Get_German_Number_Text(0), "Null"},
        {Get_German_Number_Text(4000000000u), "Viermilliarden"},
        {Get_German_Number_Text(1), "Eins"},
        {Get_German_Count_Word(0), "keiner"},
        {Get_German_Count_Word(1), "einer"},
        {Get_German_Count_Word(5), "fünf"},
        {Get_German_Count_Word(12), "12"},
    };
    for (const Word_Case &c : cases)
        EXPECT_EQ(c.word, c.expected);
}

TEST(GermanWords, EachFunctionKeepsItsOwnBuffer)
{
    // This pointer is read only after the next call. Building "einhundert" needs the word "ein",
    // and that must not overwrite the buffer still holding "neunzehn".
    const char *nineteen = Get_German_Word_1_19(19, 0);
    const char *hundred = Get_German_Word_999(100, 0);
    EXPECT_STREQ(nineteen, "neunzehn");
    EXPECT_STREQ(hundred, "einhundert");
}

struct Range_Case {
    std::vector<int> values;
    const char *text;
};

TEST(Enumeration, IntRanges)
{
    // The last number stands alone after "und", even when it continues a run; only the numbers
    // before it are joined with "bis". So 7, 8, 9, 10 becomes "7 bis 9" and then "und 10", and 1,
    // 2, 3 becomes "1 bis 2 und 3". An empty list gives an empty text.
    const Range_Case cases[] = {
        {{1, 2, 3, 5}, "1 bis 3 und 5"}, {{1, 3, 4, 5, 9}, "1, 3 bis 5 und 9"},
        {{1, 2, 3}, "1 bis 2 und 3"},    {{1, 2}, "1 und 2"},
        {{4, 6}, "4 und 6"},             {{7, 8, 9, 10}, "7 bis 9 und 10"},
        {{8}, "8"},                      {{}, ""},
    };
    for (const Range_Case &c : cases)
        EXPECT_STREQ(Format_Int_Ranges(static_cast<int>(c.values.size()), c.values.data()), c.text);
}

TEST(Enumeration, ItemsWithLastSeparator)
{
    // The text builds up over several calls in state shared between them, so it has to be cleared
    // before each new enumeration.
    Clear_Enum_Text();
    Add_Enum_Item("Schrauben");
    Add_Enum_Int(4);
    Add_Last_Enum_Item("Schweißnähte");
    EXPECT_STREQ(Get_Enum_Text(), "Schrauben, 4 und Schweißnähte");
    Clear_Enum_Text_Alias();
    // With nothing before it, the last item gets no "und" in front.
    Add_Last_Enum_Int(7);
    EXPECT_STREQ(Get_Enum_Text(), "7");
}

TEST(Enumeration, LongListStaysInItsBuffer)
{
    Clear_Enum_Text();
    // Twenty items of 300 characters come to 6000 before any separators. The length must stay
    // strictly below the buffer size, which leaves room for the terminating zero.
    std::string item(300, 'x');
    for (int i = 0; i < 20; ++i)
        Add_Enum_Item(item.c_str());
    Add_Last_Enum_Item("Ende");
    EXPECT_LT(std::strlen(Get_Enum_Text()), static_cast<size_t>(ENUM_TEXT_SIZE));
}

TEST(VersionStamp, ParseAndCompare)
{
    int first = -1, second = -1;
    // Room for four characters and the terminating zero, which "beta" fills exactly.
    char suffix[5];
    Parse_Version_Stamp("Programmversion 3.12.beta", &first, &second, suffix);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 12);
    EXPECT_STREQ(suffix, "beta");
    Parse_Version_Stamp("ohne", &first, &second, suffix);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    EXPECT_STREQ(suffix, "???");
    // The second number is compared before the first: 10 against 9 decides here although 2 is less
    // than 3. The first number counts when the second ones are equal, and the suffix when both
    // are.
    EXPECT_EQ(Compare_Version_Stamps("V 2.10.a", "V 3.9.a"), 1);
    EXPECT_EQ(Compare_Version_Stamps("V 3.9.a", "V 2.9.a"), 1);
    EXPECT_EQ(Compare_Version_Stamps("V 2.9.a", "V 3.9.a"), -1);
    EXPECT_EQ(Compare_Version_Stamps("V 2.9.a", "V 2.9.a"), 0);
    EXPECT_LT(Compare_Version_Stamps("V 2.9.a", "V 2.9.b"), 0);
}

TEST(TextFile, ReplaceInTextFile)
{
    std::string path = Scratch_Path("replace.txt");
    Write_File(path, "IPE 300 und IPE 400\nHEA 200\n");
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "IPE", "HEB"), 2);
    EXPECT_EQ(Read_File(path), "HEB 300 und HEB 400\nHEA 200\n");
    // No file with the underscore name may remain beside the text once the replacement is done.
    EXPECT_NE(access(Scratch_Path("_replace.txt").c_str(), F_OK), 0);
    EXPECT_EQ(Replace_In_Text_File(Scratch_Path("fehlt.txt").c_str(), "a", "b"), 0);
}

// A named pipe under the text file's name is no text file: refused at once, and left as it is.
TEST(TextFile, ReplaceInAPipeIsRefusedAtOnce)
{
    const std::string path = Scratch_Path("replace_pipe.txt");
    Make_Named_Pipe(path);
    // Opening a pipe for reading can block until a writer appears, so the call runs under a time
    // limit. The expected 0 is the lambda's own result, meaning no replacements.
    EXPECT_EQ(Exit_Code_Within(20, [&] { return Replace_In_Text_File(path.c_str(), "IPE", "HEB"); }), 0);
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    std::filesystem::remove(path);
}

namespace {
// The bodies are empty because the tests compare only the addresses.
void First_Callback() {}
void Second_Callback() {}
}

TEST(SheetCallbacks, StackInstallsTheTop)
{
    Clear_Sheet_Callbacks();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Push_Sheet_Callback(First_Callback);
    Push_Sheet_Callback(Second_Callback);
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &Second_Callback);
    // Suspending takes the callback out of the sheet but keeps the stack, so resuming puts the
    // same top entry back.
    Suspend_Sheet_Callbacks();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    Resume_Sheet_Callbacks();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &Second_Callback);
    Pop_Sheet_Callback();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), &First_Callback);
    Pop_Sheet_Callback();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
    // One pop more than there were pushes must leave the empty stack as it is.
    Pop_Sheet_Callback();
    EXPECT_EQ(Get_CallSometimesFunc_of_PS(), nullptr);
}

TEST(SmallTools, TrimTrailingBlanks)
{
    // The texts are arrays, not pointers to literals, because the function shortens them in place.
    // It returns the index of the last character kept: 1 for "ab", and -1 when nothing is left.
    // The newline is trimmed like a blank.
    char line[] = "ab  \n";
    EXPECT_EQ(Trim_Trailing_Blanks(line), 1);
    EXPECT_STREQ(line, "ab");
    char blanks[] = "   ";
    EXPECT_EQ(Trim_Trailing_Blanks(blanks), -1);
    EXPECT_STREQ(blanks, "");
    EXPECT_EQ(Basic_Tools_True(), 1);
    EXPECT_EQ(Basic_Tools_False(), 0);
}

TEST(SmallTools, InterpolateUnsorted)
{
    const double xs[] = {3.0, 1.0, 2.0};
    const double ys[] = {30.0, 10.0, 20.0};
    // The neighbours are found by value, not by position: 2.5 lies between 2 and 3, giving 20 +
    // 0.5 * 10 = 25. Outside the points the nearest line is extended, so 5 gives 30 + 2 * 10 = 50.
    // A single point gives its own value for any x, and no points give 0.
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, xs, ys, 2.5), 25.0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, xs, ys, 0.0), 0.0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(3, xs, ys, 5.0), 50.0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(1, xs, ys, 9.0), 30.0);
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(0, xs, ys, 9.0), 0.0);
    const double same_x[] = {1.0, 1.0};
    const double other_y[] = {1.0, 2.0};
    // Two points with the same x have no slope to extend, and the result is then -1e100.
    EXPECT_DOUBLE_EQ(Interpolate_Unsorted(2, same_x, other_y, -1.0), -1e100);
}

TEST(SmallTools, PlaxInstalledUnderExec)
{
    std::string exec = Scratch_Path("exec_plax");
    mkdir(exec.c_str(), 0755);
    mkdir((exec + "/V6-PLAX").c_str(), 0755);
    Write_File(exec + "/V6-PLAX/P.exe", "");
    // EXEC has to point to the prepared folder before the first call in this process, since that
    // answer is kept. An empty P.exe is enough for the check.
    setenv("EXEC", exec.c_str(), 1);
    EXPECT_EQ(Is_Plax_Installed(), 1);
    unsetenv("EXEC");
    EXPECT_EQ(Is_Plax_Installed(), 1);  // tested once, then kept
}
