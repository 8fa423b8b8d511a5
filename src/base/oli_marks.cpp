// Coloured verdict marks and proof lines of the output list: every proof's "ok", "nicht ok !!",
// relation sign or failure line is coloured and worded alike through these strings.
#include "base/oli_marks.h"

#include "base/numeric.h"
#include "base/oli.h"
#include "base/oli_symbols.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// Builds coloured marks, signs and whole lines by setting a colour escape before the text and the
// colour reset after it. The getters that build text keep it in a static buffer or string of their
// own, so different ones can be combined in one Printf_OLI call, but a second call of the same
// getter overwrites the first result. The line printers put OLI_Line_Prefix in front and return 0
// without a file. Two settings last between calls: Plain_Marks, which blanks the short marks, and
// EC3_Rule_Note_Pending, which lets one note through.
const char* OLI_Line_Prefix = "";
const char* OLI_Times_Sign = OLI_SUP "." OLI_RST;
const char* OLI_Perpendicular_Sign = "s";
const char* OLI_Parallel_Sign = "p";

// Nonzero requests the note of Print_OLI_ZO318_Condition_Once, which sets it back to 0, so one
// request gives one line however many proofs ask for it.
int EC3_Rule_Note_Pending = 0;

namespace {

// Blanks only marks built with obeys_plain true. Proof texts, wrapped texts, failing relation
// signs and the colours of the printed lines stay.
int Plain_Marks = 0;

// A colour escape formatted into the static string of its caller.
const char* Colour(char* buffer, size_t size, int red, int green, int blue)
{
    std::snprintf(buffer, size, "\xCE{C %d %d %d %d}", 1, red, green, blue);
    return buffer;
}

// A mark: colour escape, text, colour reset, in the mark's own static string.
const char* Mark(std::string& storage, const char* colour, const char* text, bool obeys_plain)
{
    // An empty string rather than null, since callers hand the result straight to "%s".
    if (obeys_plain && Plain_Marks) return "";
    storage = colour;
    storage += text;
    storage += Get_OLI_Colour_Reset();
    return storage.c_str();
}

// Wrapped texts are kept whole, so a long text can never turn into a verdict.
const char* Wrap(std::string& storage, const char* colour, const char* before, const char* text, const char* after)
{
    // The storage is overwritten before text is read, so text must not be an earlier result of the
    // same getter. A null text leaves just the words around it.
    storage = colour;
    storage += before;
    storage += text ? text : "";
    storage += after;
    storage += Get_OLI_Colour_Reset();
    return storage.c_str();
}

// The formats already have a blank before the subject, so this adds the one after it only when
// there is a subject: "Berechnung X !!" but "Berechnung !!", never two blanks.
const char* Subject_Gap(const char* subject) { return subject && *subject ? " " : ""; }

} // namespace

const char* Get_OLI_Colour_Grey()
{
    static char buffer[32];
    return Colour(buffer, sizeof buffer, 110, 110, 110);
}

const char* Get_OLI_Colour_Purple()
{
    static char buffer[32];
    return Colour(buffer, sizeof buffer, 165, 75, 165);
}

const char* Get_OLI_Colour_Blue()
{
    static char buffer[32];
    return Colour(buffer, sizeof buffer, 40, 140, 255);
}

const char* Get_OLI_Colour_Red()
{
    static char buffer[32];
    return Colour(buffer, sizeof buffer, 230, 0, 0);
}

const char* Get_OLI_Colour_Reset()
{
    static char buffer[16];
    // The content is the same at each call, so this result, unlike the wrapped texts, may appear
    // several times in one print call.
    std::snprintf(buffer, sizeof buffer, "\xCE{C %d}", 768);
    return buffer;
}

const char* Get_OLI_Mark_Ok()
{
    static std::string mark;
    return Mark(mark, Get_OLI_Colour_Blue(), "\xCEHok", true);
}

const char* Get_OLI_Mark_Not_Ok()
{
    static std::string mark;
    return Mark(mark, Get_OLI_Colour_Red(), "\xCEHnicht ok !!", true);
}

const char* Get_OLI_Mark_EC3_Condition()
{
    static std::string mark;
    return Mark(mark, Get_OLI_Colour_Red(), "EC 3-Bedingung !!", true);
}

const char* Get_OLI_Mark_Red_Alert()
{
    static std::string mark;
    return Mark(mark, Get_OLI_Colour_Red(), "\xCEH!!", true);
}

const char* Get_OLI_Mark_Blue_Alert()
{
    static std::string mark;
    return Mark(mark, Get_OLI_Colour_Blue(), "\xCEH!!", true);
}

const char* Get_OLI_Proof_Ok_Text()
{
    static std::string text;
    // Passes false so that the verdict sentence is still printed when plain marks are on; the
    // short "ok" disappears then.
    return Mark(text, Get_OLI_Colour_Blue(), "Nachweis erbracht", false);
}

const char* Get_OLI_Capacity_Failed_Text()
{
    static std::string text;
    return Mark(text, Get_OLI_Colour_Red(), "Tragfähigkeit nicht gewährleistet !!", false);
}

const char* Get_OLI_Text_Red(const char* text)
{
    static std::string wrapped;
    return Wrap(wrapped, Get_OLI_Colour_Red(), "\xCEH", text, " !!");
}

const char* Get_OLI_Text_Purple(const char* text)
{
    static std::string wrapped;
    return Wrap(wrapped, Get_OLI_Colour_Purple(), "", text, "");
}

const char* Get_OLI_Text_Grey(const char* text)
{
    static std::string wrapped;
    return Wrap(wrapped, Get_OLI_Colour_Grey(), "", text, "");
}

const char* Get_OLI_Check_Sign_LE(double a, double b)
{
    static std::string sign;
    // Values no further apart than the tolerance count as equal, and a difference of exactly the
    // tolerance still gives "=".
    if (a < b - OLI_CHECK_SIGN_TOLERANCE) return "<";
    // Only the failing side is coloured, and it ignores plain marks, so a failed relation always
    // shows its sign.
    if (a > b + OLI_CHECK_SIGN_TOLERANCE) return Mark(sign, Get_OLI_Colour_Red(), "\xCEH>\xCEr", false);
    return "=";
}

const char* Get_OLI_Check_Sign_GE(double a, double b)
{
    static std::string sign;
    if (a > b + OLI_CHECK_SIGN_TOLERANCE) return ">";
    // Mirror of the LE case: a = 2 against b = 3 fails and gives the red "<".
    if (a < b - OLI_CHECK_SIGN_TOLERANCE) return Mark(sign, Get_OLI_Colour_Red(), "\xCEH<\xCEr", false);
    return "=";
}

int Get_OLI_Check_Sign_Decimals(double a, double b, double scale, int decimals, double tolerance)
{
    // The relation is judged on the unscaled values; scale affects only the printed figures
    // compared below.
    const int relation = a < b - tolerance ? -1 : a > b + tolerance ? 1 : 0;
    // Takes the fewest decimals, from the given number up, at which the printed figures show the
    // true relation. For 2.996 against 3 with tolerance 0.001 and scale 1, one and two decimals
    // print alike, while three give 2.996 < 3.000.
    for (int d = std::max(decimals, 0); d <= MOST_PRINTED_DECIMALS; ++d) {
        if (Compare_Printed_Values(a * scale, d, b * scale, d) == relation) return d;
    }
    // No number of decimals matched, so the caller's own is kept. 14.008 against 14.00 with
    // tolerance 0.01 counts as equal, yet from two decimals up the figures differ, so 2 stays 2.
    return decimals;
}

int Print_OLI_Proof_Not_Done(FILE* file, const char* reference)
{
    if (!file) return 0;
    // The line is put together by up to three calls; only the last one ends it, and only its
    // result is returned.
    Printf_OLI(file, "%s\xCEHDer Nachweis konnte nicht erbracht werden", OLI_Line_Prefix);
    if (reference && *reference) Printf_OLI(file, ", s. %s", reference);
    return Printf_OLI(file, " %s\n", Get_OLI_Mark_Red_Alert());
}

int Print_OLI_Calc_Error(FILE* file, const char* subject)
{
    if (!file) return 0;
    return Printf_OLI(file, "%s\xCEH%sFehler bei der Berechnung %s%s!!%s\n", OLI_Line_Prefix, Get_OLI_Colour_Red(),
                      subject ? subject : "", Subject_Gap(subject), Get_OLI_Colour_Reset());
}

int Print_OLI_Red_Line(FILE* file, const char* text)
{
    if (!file) return 0;
    return Printf_OLI(file, "%s%s%s !!%s\n", OLI_Line_Prefix, Get_OLI_Colour_Red(), text ? text : "",
                      Get_OLI_Colour_Reset());
}

int Print_OLI_Ok_Line(FILE* file, const char* text)
{
    if (!file) return 0;
    // With plain marks on, the mark is empty but the text, its two blanks and the line end remain.
    return Printf_OLI(file, "%s%s  %s\n", OLI_Line_Prefix, text ? text : "", Get_OLI_Mark_Ok());
}

int Print_OLI_ZO318_Condition_Once(FILE* file)
{
    // Without a file the request stays pending for a later call; 0 here means that nothing was
    // printed.
    if (!file || !EC3_Rule_Note_Pending) return 0;
    const int result = Printf_OLI(file, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden !!%s\n",
                                  OLI_Line_Prefix, Get_OLI_Colour_Red(), Get_OLI_Colour_Reset());
    // Cleared whatever the print returned, so a failed write is not tried again.
    EC3_Rule_Note_Pending = 0;
    return result;
}

int Print_OLI_Calc_Not_Done(FILE* file, const char* subject)
{
    if (!file) return 0;
    Printf_OLI(file, "%s", OLI_Line_Prefix);
    if (subject && *subject) Printf_OLI(file, "%s: ", subject);
    return Printf_OLI(file, "Berechnung nicht durchgeführt %s\n", Get_OLI_Mark_Blue_Alert());
}

int Print_OLI_Datacheck_Error(FILE* file, const char* subject)
{
    if (!file) return 0;
    return Printf_OLI(file, "%s%sFehler beim Datencheck %s%s !%s\n", OLI_Line_Prefix, Get_OLI_Colour_Red(),
                      subject ? subject : "", Subject_Gap(subject), Get_OLI_Colour_Reset());
}

int Print_OLI_Purple_Line(FILE* file, const char* text)
{
    if (!file) return 0;
    return Printf_OLI(file, "%s%s%s !%s\n", OLI_Line_Prefix, Get_OLI_Colour_Purple(), text ? text : "",
                      Get_OLI_Colour_Reset());
}

// Holds for all later marks until the next call, so a caller that turns it on for one section has
// to turn it off again.
void Set_OLI_Plain_Marks(int on) { Plain_Marks = on; }

// The first argument is ignored: the pair is 18 and 24 for any value, and a null pointer skips its
// half.
void Get_OLI_Default_Pair(int, double* first, double* second)
{
    if (first) *first = 18.0;
    if (second) *second = 24.0;
}
