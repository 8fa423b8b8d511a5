// Print control of an output list: defaults, deep copy and the text block with its remarks.
#include "frame/print_control.h"

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "text/cp850.h"
#include "text/value_range.h"
#include "base/datafile.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "base/text_time.h"
#include "base/zeb_mem.h"
#include "gui/zeb.h"

namespace {

// The remarks are stored as their length and the text with '~' for every blank, read back
// character by character after the separating blank.
int Read_Remarks(FILE* file, Print_Control_Record* record)
{
    int length = 0;
    if (Read_Int_Token(file, &length)) return 1;
    // A length of 0 or below counts as success and leaves record->remarks as it was. The writer
    // puts just the 0 for empty remarks, so no separating blank is consumed here.
    if (length <= 0) return 0;
    if (length > PRINT_CONTROL_MAX_REMARKS) {
        Note_Read_Error(file, "Bemerkungen mit %d Zeichen, höchstens %d sind möglich", length, PRINT_CONTROL_MAX_REMARKS);
        return 1;
    }
    auto* text = static_cast<char*>(Malloc_ZEB_Mem(__FILE__, __LINE__, "remarks", static_cast<size_t>(length) + 1));
    if (!text) Exit_On_Memory_Shortage();
    // Consumes the one character between the length and the text. Without this step the text would
    // start with the blank and lose its last byte.
    bool ok = std::fgetc(file) != EOF;
    for (int i = 0; ok && i < length; ++i) {
        const int c = std::fgetc(file);
        ok = c != EOF;
        text[i] = static_cast<char>(c);
    }
    if (!ok) {
        Free_ZEB_Mem(__FILE__, __LINE__, "remarks", text);
        return 1;
    }
    text[length] = '\0';
    for (char* p = text; *p; ++p)
        if (*p == '~') *p = ' ';
    // The stored length counts cp850 bytes, and UTF-8 may need more: "für" is 3 bytes in the file
    // and 4 afterwards. The result therefore gets a block of its own instead of going back into
    // the read buffer.
    const std::string utf8 = Convert_CP850_To_UTF8(text);
    Free_ZEB_Mem(__FILE__, __LINE__, "remarks", text);
    // The old remarks are released only now, after the whole text has been read, so a truncated
    // file leaves the record's remarks intact.
    Free_ZEB_Mem(__FILE__, __LINE__, "remarks", record->remarks);
    record->remarks = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", utf8.c_str());
    if (!record->remarks) Exit_On_Memory_Shortage();
    return 0;
}

// Switches of the list; coded: each 0 (off) or 1 (on), named in a message as the dialog names them.
int Read_Switches(FILE* file, bool coded, std::initializer_list<std::pair<int*, const char*>> switches)
{
    // Stops at the first switch that fails; those before it have already been stored in the
    // record.
    for (const auto& s : switches) {
        const std::string field = std::string("Ausdrucksteuerung: ") + s.second;
        if (coded ? Read_Flag_Token(file, s.first, field.c_str()) : Read_Int_Token(file, s.first)) return 1;
    }
    return 0;
}

}  // namespace

const Value_Range Print_Control_Scale_Range = {0.0, HUGE_VAL, 0, ""};
const Value_Range Print_Control_Tolerance_Range = {0.0, 10.0, 0, "%"};

void Free_Print_Control(Print_Control_Record* record)
{
    if (!record) return;
    Free_ZEB_Mem(__FILE__, __LINE__, "remarks", record->remarks);
    // Clearing the pointer keeps a later Init_Print_Control or Copy_Print_Control on the same
    // record from releasing the old block again.
    record->remarks = nullptr;
}

// The record's remarks must be null or an owned block on entry, because they are released before
// the defaults are set. A new record therefore has to be zero-initialised first, as the dialog
// does with its backup copy.
void Init_Print_Control(Print_Control_Record* record)
{
    if (!record) return;
    Free_Print_Control(record);
    *record = Print_Control_Record{};
    // Only the values that differ from zero follow. Scale 0 stays, which the dialog shows as
    // "automatisch", and so does a tolerance of 0.
    record->graphics = 1;
    record->material_factors = 1;
    record->input = 1;
    record->rules = 1;
    record->design_values = 1;
    record->intermediate_results = 1;
    record->sketches = 1;
    record->result_mode = 3;
    record->detail = 1;
}

void Copy_Print_Control(const Print_Control_Record* source, Print_Control_Record* destination)
{
    // Copying a record onto itself has to stop here, since initialising the destination would wipe
    // the source before it is read.
    if (!source || !destination || source == destination) return;
    // Releases the destination's old remarks; the assignment below would overwrite the only
    // pointer to them.
    Init_Print_Control(destination);
    *destination = *source;
    // After the assignment both records point to the source's remarks. The pointer is dropped, not
    // freed, so that each block keeps a single owner.
    destination->remarks = nullptr;
    // A copy without the remarks would lose them when it is written: no memory ends the session.
    if (source->remarks && *source->remarks) {
        destination->remarks = Strdup_ZEB_Mem(__FILE__, __LINE__, "remarks", source->remarks);
        if (!destination->remarks) Exit_On_Memory_Shortage();
    }
}

int Write_Print_Control(FILE* file, Print_Control_Record* r)
{
    if (!file || !r) return 1;
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    if (io->fprintf(file, " %d\n", PRINT_CONTROL_VERSION) < 0) return 1;
    // The order of the values is the file format, and Read_Print_Control takes them in the same
    // sequence. A freshly initialised record gives " 1 0 1 1 3 0.000000 0 1 1 1 1 1 0 0 0.000000".
    if (io->fprintf(file, " %d %d %d %d %d %lf %d %d %d %d %d %d %d %d %lf\n", r->graphics, r->extra_information,
                    r->material_factors, r->input, r->result_mode, r->scale, r->annex_parameters, r->rules,
                    r->design_values, r->intermediate_results, r->sketches, r->detail, r->no_numbering,
                    r->spare_flag, r->tolerance) < 0)
        return 1;
    // The length counts the stored cp850 bytes, which the reader reads back one by one; they are
    // written as they stand (a second conversion would take "Ãü", cp850 C7 81, for one UTF-8
    // character and write another count of bytes than the length says).
    std::string stored = Convert_UTF8_To_CP850(r->remarks ? r->remarks : "");
    // One byte replaces one byte, so the length written next still fits the text.
    for (char& c : stored)
        if (c == ' ') c = '~';
    if (io->fprintf(file, " %d", static_cast<int>(stored.size())) < 0) return 1;
    if (!stored.empty() && Write_String_Field_Word(file, stored) != 0) return 1;
    return io->fprintf(file, "\n") < 0 ? 1 : 0;
}

int Read_Print_Control(FILE* file, Print_Control_Record* r, int reading)
{
    if (!file || !r) return 1;
    int version = 0;
    if (Read_Int_Token(file, &version) ||
        !Check_Block_Version(file, version, PRINT_CONTROL_VERSION, Data_Kind_Input, "der Ausdrucksteuerung"))
        return 1;
    const bool coded = reading == PRINT_CONTROL_CODED;
    // The short-circuit chain reads in file order and ends at the first failure, leaving the
    // values already read in the record.
    if (Read_Switches(file, coded,
                      {{&r->graphics, "Grafik"},
                       {&r->extra_information, "zusätzliche Informationen"},
                       {&r->material_factors, "Materialsicherheitsbeiwerte"},
                       {&r->input, "Eingabeparameter"}}) ||
        (coded ? Read_Code_Token(file, &r->result_mode, "Ausdrucksteuerung: Ergebnisse", {0, 1, 2, 3, 4, 5},
                                 "0 = minimal, 1 = standard, 2 = ausführlich, 3 = tabellarisch, 4 = maßgebende "
                                 "Lastkombination, 5 = eine Lastkombination")
               : Read_Int_Token(file, &r->result_mode)) ||
        Read_Double_Token_Field(file, &r->scale, "Ausdrucksteuerung: Maßstab 1 :", Print_Control_Scale_Range) ||
        Read_Switches(file, coded,
                      {{&r->annex_parameters, "Parameter des nationalen Anhangs"},
                       {&r->rules, "Vorschriften"},
                       {&r->design_values, "Bemessungsgrößen"}}))
        return 1;
    // From here on a value is read only if the block's version has it. Otherwise the field keeps
    // what the record held before, so the caller should set defaults first.
    if (version >= 1 && Read_Switches(file, coded, {{&r->intermediate_results, "Zwischenergebnisse"}})) return 1;
    if (version >= 2 && Read_Switches(file, coded, {{&r->sketches, "Erläuterungsskizzen"}})) return 1;
    // The detail is a combination number in the typed program's list and a depth in others.
    if (version >= 3 && Read_Int_Token(file, &r->detail)) return 1;
    if (version >= 4 && Read_Switches(file, coded, {{&r->no_numbering, "Abschnittsnummerierung unterdrücken"}})) return 1;
    if (version >= 6 && Read_Switches(file, coded, {{&r->spare_flag, "Reserveschalter"}})) return 1;
    if (version >= 7 && Read_Double_Token_Field(file, &r->tolerance, "Ausdrucksteuerung: Toleranz im Endergebnis",
                                                Print_Control_Tolerance_Range))
        return 1;
    // Remarks came with version 5 but stand last in the block, hence the test after those for 6
    // and 7. In a version 5 block they directly follow the numbering switch.
    if (version >= 5 && Read_Remarks(file, r)) return 1;
    return 0;
}

// With a count of 6, details 1, 0 and -6 pass, while 2 fails the first test and -7 the second (7
// <= 6).
bool Is_Print_Control_Detail_Case(int detail, int count) { return detail <= 1 && -detail <= count; }

const char* Get_Print_Control_Detail_Problem(int number, int count)
{
    // The returned pointer refers to this static string and holds only until the next call, which
    // overwrites the text.
    static std::string text;
    text = "Lastkombination detailliert: Nr. " + std::to_string(number) + "; die Position hat " +
           (count <= 0   ? std::string("keine Lastkombination")
            : count == 1 ? std::string("1 Lastkombination")
                         : std::to_string(count) + " Lastkombinationen") +
           ".";
    return text.c_str();
}

std::string Get_Print_Control_Detail_Coding(int detail, int count)
{
    std::string text = "detaillierte Lastkombination = " + std::to_string(detail) + " (zulässig: 1 = die maßgebende, 0 = keine";
    // A single combination gets its own wording, avoiding "-1 bis -1"; with none, just 1 and 0 are
    // listed as allowed.
    if (count == 1) text += ", -1 = Lastkombination 1";
    else if (count > 1)
        text += ", -1 bis -" + std::to_string(count) + " = Lastkombination 1 bis " + std::to_string(count);
    return text + ")";
}

// Only shows the message and changes no setting; the dialog's Keep_Detail_Case_Of_List switches
// the choice to the governing combination after calling it.
void Tell_Print_Control_Detail_Reset(int number, int count)
{
    Init_Message();
    Set_Message_Title("Ausdrucksteuerung");
    Fill_Message(Get_Print_Control_Detail_Problem(number, count));
    Fill_Message("Detailliert ausgegeben wird nun die maßgebende Lastkombination.");
    Draw_Message();
}

// Changes the value in place: -3 becomes 0, 12.5 becomes 10, and both limits themselves are kept.
void Clamp_Float_0_10(double* value)
{
    if (!value) return;
    if (*value < 0) *value = 0;
    if (*value > 10) *value = 10;
}
