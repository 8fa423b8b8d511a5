// German number words ("einundzwanzig", "Zweimillioneneins") and enumerations
// ("1, 3 bis 5 und 9") for the texts of the output list. Words are written together.
#include "base/basic_tools.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
// Spells unsigned numbers as German words and collects list items into one sentence fragment. The
// Word_ helpers form a chain: each splits off its own power of ten and hands the remainder to the
// next smaller one, and a value outside a helper's range yields Error_Word. The public getters
// copy the finished word into static buffers, so a returned pointer shows new text after the next
// call of the same getter. Enumerations share Enum_Text and Enum_Count: clear first, add the
// items, add the last one, then read.
const char *const Error_Word = "-Fehler-";
// Indexed by the number itself. Entry 1 is the compound form "ein"; Word_1_19 supplies "eins"
// where the word stands at the end.
const char *const Words_1_19[20] = {
    "", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn",
    "elf", "zwölf", "dreizehn", "vierzehn", "fünfzehn", "sechszehn", "siebzehn", "achtzehn",
    "neunzehn"};
const char *const Tens_Words[10] = {"", "", "zwanzig", "dreissig", "vierzig", "fünfzig",
                                    "sechzig", "siebzig", "achtzig", "neunzig"};
const char *const Count_Words[10] = {"keiner", "einer", "zwei", "drei", "vier",
                                     "fünf", "sechs", "sieben", "acht", "neun"};

// Each function keeps its result in a buffer of its own, so that they can build on each other.
const char *Keep(char *buffer, size_t size, const std::string &text)
{
    // Text longer than the buffer is cut, and the result is still terminated.
    std::snprintf(buffer, size, "%s", text.c_str());
    return buffer;
}

std::string Word_1_19(unsigned n, int full_one)
{
    if (n < 1 || n > 19)
        return Error_Word;
    return (n == 1 && full_one) ? "eins" : Words_1_19[n];
}

std::string Word_99(unsigned n, int full_one)
{
    if (n < 1 || n > 99)
        return Error_Word;
    if (n < 20)
        return Word_1_19(n, full_one);
    if (n % 10 == 0)
        return Tens_Words[n / 10];
    // German puts the ones before the tens: 21 gives "ein" + "und" + "zwanzig". The table is read
    // directly because "eins" is wrong inside a compound, whatever full_one says.
    return std::string(Words_1_19[n % 10]) + "und" + Tens_Words[n / 10];
}

std::string Word_999(unsigned n, int full_one)
{
    // The limit is 1999 because n / 100 may go up to 19 in the word table: 1250 gives
    // "zwölfhundertfünfzig".
    if (n < 1 || n > 1999)
        return Error_Word;
    if (n < 100)
        return Word_99(n, full_one);
    std::string word = std::string(Words_1_19[n / 100]) + "hundert";
    if (n % 100 != 0)
        word += Word_99(n % 100, full_one);
    return word;
}

std::string Word_Thousands(unsigned n)
{
    if (n < 1 || n > 999999)
        return Error_Word;
    if (n < 1000)
        return Word_999(n, 1);
    // The thousands are a prefix, so full_one is 0 there and 1 for the remainder: 21001 gives
    // "einundzwanzig" + "tausend" + "eins".
    std::string word = Word_999(n / 1000, 0) + "tausend";
    if (n % 1000 != 0)
        word += Word_999(n % 1000, 1);
    return word;
}

std::string Word_Millions(unsigned n)
{
    if (n < 1 || n > 999999999)
        return Error_Word;
    unsigned millions = n / 1000000;
    if (millions == 0)
        return Word_Thousands(n);
    // A single million needs its own singular form; 2000001 gives "zweimillionen" + "eins".
    std::string word = (millions == 1) ? "einemillion" : Word_999(millions, 0) + "millionen";
    if (n % 1000000 != 0)
        word += Word_Thousands(n % 1000000);
    return word;
}

std::string Word_Billions(unsigned n)
{
    if (n < 1)
        return Error_Word;
    // With a 32-bit unsigned this is at most 4, so no upper range check is needed.
    unsigned billions = n / 1000000000u;
    if (billions == 0)
        return Word_Millions(n);
    std::string word = (billions == 1) ? "einemilliarde" : Word_999(billions, 0) + "milliarden";
    if (n % 1000000000u != 0)
        word += Word_Millions(n % 1000000000u);
    return word;
}

char Buffer_1_19[32], Buffer_Tens[32], Buffer_99[64], Buffer_999[128], Buffer_Thousands[256];
char Buffer_Millions[384], Buffer_Billions[512], Buffer_Number[512], Buffer_Count[16];

char Enum_Text[ENUM_TEXT_SIZE];
int Enum_Count = 0;

// Appends at the end of the shared text and cuts what does not fit. The text passed in must not
// point into Enum_Text, since snprintf does not allow overlapping buffers.
void Append_Enum(const char *text)
{
    size_t used = std::strlen(Enum_Text);
    std::snprintf(Enum_Text + used, sizeof Enum_Text - used, "%s", text);
}

const char *Int_Text(int n)
{
    // Overwritten by the next call, so callers copy the text at once.
    static char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    return text;
}
}

const char *Get_German_Word_1_19(unsigned n, int full_one)
{
    return Keep(Buffer_1_19, sizeof Buffer_1_19, Word_1_19(n, full_one));
}

const char *Get_German_Tens_Word(unsigned n)
{
    // Takes the whole number, not the tens digit: 47 gives "vierzig". Below 20 or above 99 the
    // error word results.
    unsigned tens = n / 10;
    return Keep(Buffer_Tens, sizeof Buffer_Tens,
                (tens >= 2 && tens <= 9) ? Tens_Words[tens] : Error_Word);
}

const char *Get_German_Word_99(unsigned n, int full_one)
{
    return Keep(Buffer_99, sizeof Buffer_99, Word_99(n, full_one));
}

const char *Get_German_Word_999(unsigned n, int full_one)
{
    return Keep(Buffer_999, sizeof Buffer_999, Word_999(n, full_one));
}

const char *Get_German_Word_Thousands(unsigned n)
{
    return Keep(Buffer_Thousands, sizeof Buffer_Thousands, Word_Thousands(n));
}

const char *Get_German_Word_Millions(unsigned n)
{
    return Keep(Buffer_Millions, sizeof Buffer_Millions, Word_Millions(n));
}

const char *Get_German_Word_Billions(unsigned n)
{
    return Keep(Buffer_Billions, sizeof Buffer_Billions, Word_Billions(n));
}

const char *Get_German_Number_Text(unsigned n)
{
    if (n == 0)
        return Keep(Buffer_Number, sizeof Buffer_Number, "Null");
    std::string word = Word_Billions(n);
    // Shifts the first letter to upper case in ASCII. This works because every number word starts
    // with a plain letter a to z; umlauts occur only further inside.
    word[0] = static_cast<char>(word[0] - 'a' + 'A');
    return Keep(Buffer_Number, sizeof Buffer_Number, word);
}

const char *Get_German_Count_Word(int n)
{
    // Only 0 to 9 have words; negative values and those from 10 on are written in digits.
    if (n >= 0 && n <= 9)
        return Keep(Buffer_Count, sizeof Buffer_Count, Count_Words[n]);
    return Keep(Buffer_Count, sizeof Buffer_Count, Int_Text(n));
}

void Clear_Enum_Text(void)
{
    Enum_Text[0] = '\0';
    Enum_Count = 0;
}

void Clear_Enum_Text_Alias(void) { Clear_Enum_Text(); }

void Add_Enum_Item(const char *text)
{
    Append_Enum(text ? text : "");
    // The separator is written after each item, so the text ends in ", " until Add_Last_Enum_Item
    // replaces it.
    Append_Enum(", ");
    ++Enum_Count;
}

void Add_Enum_Int(int n) { Add_Enum_Item(Int_Text(n)); }

void Add_Last_Enum_Item(const char *text)
{
    size_t used = std::strlen(Enum_Text);
    // Turns the trailing separator into " und ": "1, 3 bis 5, " plus "9" becomes "1, 3 bis 5 und
    // 9". A sole item finds no separator and stands alone. Nothing is left after the last item to
    // part it from another, so this call has to end the enumeration.
    if (Enum_Count > 0 && used >= 2 && std::strcmp(Enum_Text + used - 2, ", ") == 0) {
        Enum_Text[used - 2] = '\0';
        Append_Enum(" und ");
    }
    Append_Enum(text ? text : "");
    ++Enum_Count;
}

void Add_Last_Enum_Int(int n) { Add_Last_Enum_Item(Int_Text(n)); }

const char *Get_Enum_Text(void) { return Enum_Text; }

// A run "a bis b" lasts while each next value is one greater; the last value of the array always
// stands alone behind " und ".
const char *Format_Int_Ranges(int n, const int *ints)
{
    // Uses the shared enumeration text, so an enumeration begun earlier is lost.
    Clear_Enum_Text();
    int i = 0;
    while (i < n - 1) {
        int j = i;
        // The bound n - 1 keeps the last value out of a run: 3, 4, 5 gives "3 bis 4 und 5", and 1,
        // 3, 4, 5, 9 gives "1, 3 bis 5 und 9".
        while (j + 1 < n - 1 && ints[j + 1] == ints[j] + 1)
            ++j;
        if (j > i) {
            char run[48];
            std::snprintf(run, sizeof run, "%d bis %d", ints[i], ints[j]);
            Add_Enum_Item(run);
        } else {
            Add_Enum_Int(ints[i]);
        }
        i = j + 1;
    }
    // With n of 0 or less nothing is read from the array and the text stays empty.
    if (n >= 1)
        Add_Last_Enum_Int(ints[n - 1]);
    return Enum_Text;
}
