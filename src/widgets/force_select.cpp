// Internal-force import through the desktop's selection tool: start, wait, and the two forms of
// its answer file (several cuts with an exchange object each, or one cut with info texts).
#include "widgets/force_select.h"
#include "widgets/archive.h"
#include "widgets/desktop_tools.h"
#include "base/text_time.h"
#include "base/filenames.h"
#include "base/zebexport.h"
#include "gui/zeb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

ZEB_Component_Record *Last_Component = nullptr;
int Valid = 0;
int Set_Count = 0;
int Values_Per_Set = 0;
BeamCut_Result_Set_Record *Sets = nullptr;
int Sets_Allocated = 0;  // records in Sets
int Cut_Count = 0;
ZEBExport_Object_Record *Cut_Objects[BEAMCUT_MAX_CUTS] = {};
int Sets_Per_Cut[BEAMCUT_MAX_CUTS] = {};

const char Tool_Title[] = "ZEB - Schnittgrößenauswahl";
const int Tool_Title_Length = 26;
const char Tool_Caption[] = "Bitte wählen Sie Schnittgrößen aus";
const int Tool_Caption_Length = 34;
const char Answer_Name[] = "Forcepick.res";
const char Archive_Member[] = "AAAA.EX2";

void Free_Set(BeamCut_Result_Set_Record *set)
{
    std::free(set->values);
    std::free(set->text1);
    std::free(set->text2);
    for (char *&info : set->info)
        std::free(info);
    *set = BeamCut_Result_Set_Record{};
}

// A «...» text: 1 when read (an empty text gives none), 0 when the opening mark is missing. A
// zero byte ends the text (the tool writes C strings), so a text that starts with one is empty.
int Read_Owned_Text(FILE *file, char **text)
{
    char buffer[QUOTED_TEXT_MAX + 1];
    if (Scan_Quoted_Text(file, buffer) < 0)
        return 0;
    *text = buffer[0] != '\0' ? strdup(buffer) : nullptr;
    return 1;
}

// One number of a set: "%f" also takes "nan", "inf" and values beyond the range of a float (as
// infinity), which are no forces.
int Read_Finite_Float(FILE *file, float *value)
{
    return std::fscanf(file, "%f", value) == 1 && std::isfinite(*value);
}

// One result set: the values, the integer and the number, text 1 and text 2. A set that is not
// read completely keeps nothing.
int Read_Set(FILE *file, BeamCut_Result_Set_Record *set)
{
    set->values = static_cast<float *>(std::calloc(static_cast<size_t>(Values_Per_Set), sizeof(float)));
    int ok = set->values != nullptr;
    for (int k = 0; ok && k < Values_Per_Set; ++k)
        ok = Read_Finite_Float(file, &set->values[k]);
    ok = ok && std::fscanf(file, "%d", &set->integer) == 1 && Read_Finite_Float(file, &set->number);
    ok = ok && Read_Owned_Text(file, &set->text1);
    ok = ok && Read_Owned_Text(file, &set->text2);
    if (!ok)
        Free_Set(set);
    return ok;
}

// The set array grows as sets are read, so that an answer announcing many sets but holding few
// costs no more than what it holds.
int Allocate_And_Read_Sets(FILE *file)
{
    for (int i = 0; i < Set_Count; ++i) {
        if (i == Sets_Allocated) {
            const int grown = std::min(Set_Count, std::max(64, 2 * Sets_Allocated));
            auto *sets = static_cast<BeamCut_Result_Set_Record *>(
                std::realloc(Sets, static_cast<size_t>(grown) * sizeof(BeamCut_Result_Set_Record)));
            if (sets == nullptr)
                return 0;
            std::fill(sets + Sets_Allocated, sets + grown, BeamCut_Result_Set_Record{});
            Sets = sets;
            Sets_Allocated = grown;
        }
        if (!Read_Set(file, &Sets[i]))
            return 0;
    }
    return 1;
}

const BeamCut_Result_Set_Record *Set_At(int i)
{
    if (!Valid || Sets == nullptr || i < 0 || i >= Set_Count || i >= Sets_Allocated)
        return nullptr;
    return &Sets[i];
}

const char *Info_At(int i, int k)
{
    const BeamCut_Result_Set_Record *set = Set_At(i);
    return set != nullptr ? set->info[k] : nullptr;
}

// Step of both imports: the component, asked again or chosen in the selection tool.
ZEB_Component_Record *Choose_Component(ZEB_Component_Record *component)
{
    if (component != nullptr) {
        Last_Component = component;
        return component;
    }
    if (Last_Component != nullptr) {
        char line[ZEB_COMPONENT_TEXT_SIZE + 8];
        std::snprintf(line, sizeof line, "(%s)", Last_Component->name);
        Init_Message();
        Fill_Message("Gleiches Bauteil");
        Fill_Message(line);
        Fill_Message("wie zuvor?");
        if (Answer_is_Yes(1))
            return Last_Component;
    }
    ZEB_Component_Record *chosen = Select_ZEB_Component(3);
    if (chosen == nullptr)
        return nullptr;
    Last_Component = chosen;
    return chosen;
}

// Starts the tool for one component with the extra arguments, waits for it and opens its answer.
// The answer file of an earlier import is removed before the start, so that a tool that does not
// start or is cancelled never hands over stale forces. nullptr when there is nothing to read.
FILE *Run_Tool(ZEB_Component_Record *component, const std::vector<std::string> &extra)
{
    const char *temp = ZEBGetEnv("TEMP");
    if (temp == nullptr)
        return nullptr;
    component = Choose_Component(component);
    if (component == nullptr)
        return nullptr;

    std::string exchange;
    bool temporary = false;
    if (component->archive_flag == 0) {
        exchange = std::string(component->file_base_path) + ".EX2";
    } else {
        // Without the extracted exchange file the tool has nothing to select from: stop here.
        if (Unpack_Archive_File(component->archive_path, Archive_Member, temp) != 0)
            return nullptr;
        exchange = Join_Path(temp, Archive_Member);
        temporary = true;
    }
    auto drop_exchange = [&]() {
        if (temporary)
            std::remove(exchange.c_str());
    };

    if (Tool_Window_Open(Tool_Title, Tool_Title_Length, "Das ZEB-Werkzeug zur Auswahl von Schnittgrößen-",
                         "sätzen ist bereits aktiv. Bitte schließen Sie")) {
        drop_exchange();
        return nullptr;
    }
    const char *exec = ZEBGetEnv("EXEC");
    if (exec == nullptr) {
        drop_exchange();
        return nullptr;
    }

    const std::string answer = Join_Path(temp, Answer_Name);
    std::remove(answer.c_str());

    const std::string program = Join_Path(exec, "Forcepick.exe");
    std::vector<const char *> arguments = {program.c_str(), exchange.c_str()};
    for (const std::string &text : extra)
        arguments.push_back(text.c_str());
    arguments.push_back(nullptr);
    const int ran = Run_Tool_And_Wait(arguments.data(), Tool_Caption, Tool_Caption_Length, TOOL_CAPTION_X_SELECT,
                                      Tool_Title, Tool_Title_Length);
    drop_exchange();
    return ran ? Open_Regular_File(answer.c_str()) : nullptr;
}

std::vector<std::string> Decimal_Texts(std::initializer_list<int> values)
{
    std::vector<std::string> texts;
    for (int v : values)
        texts.push_back(std::to_string(v));
    return texts;
}

} // namespace

int Is_Force_Selection_Tool_Present(void)
{
    const char *exec = ZEBGetEnv("EXEC");
    if (exec == nullptr)
        return 0;
    return Find_Program_File(Join_Path(exec, "Forcepick.exe").c_str());
}

void Free_BeamCut_Result_Sets(void)
{
    for (int i = 0; i < Sets_Allocated; ++i)
        Free_Set(&Sets[i]);
    std::free(Sets);
    Sets = nullptr;
    Sets_Allocated = 0;
}

void Free_BeamCut_Results(void)
{
    Free_BeamCut_Result_Sets();
    for (int i = 0; i < BEAMCUT_MAX_CUTS; ++i) {
        if (Cut_Objects[i] != nullptr)
            Free_ZEBExport_Object(Cut_Objects[i]);
        Cut_Objects[i] = nullptr;
        Sets_Per_Cut[i] = 0;
    }
    Set_Count = 0;
    Values_Per_Set = 0;
    Valid = 0;
    Cut_Count = 0;
}

int Read_BeamCut_Multi_Answer(FILE *file, int n)
{
    Free_BeamCut_Result_Sets();
    Valid = 0;
    Set_Count = 0;
    if (file == nullptr || n < 0 || n > BEAMCUT_MAX_CUTS)
        return 0;
    if (!Find_Keyword_Line("MULTICUT", file, nullptr))
        return 0;
    int count = -1;
    if (std::fscanf(file, "%d", &count) != 1 || count != n)
        return 0;
    Cut_Count = count;
    for (int i = 0; i < n; ++i) {
        if (Cut_Objects[i] != nullptr)
            Free_ZEBExport_Object(Cut_Objects[i]);
        Cut_Objects[i] = Read_ZEBExport_Object(file);
    }
    if (!Find_Keyword_Line("RESULTS", file, nullptr))
        return 0;
    long total = 0;
    for (int i = 0; i < n; ++i) {
        int sets = 0;
        if (std::fscanf(file, "%d", &sets) != 1 || sets < 0 || sets > BEAMCUT_MAX_RESULT_SETS)
            return 0;
        Sets_Per_Cut[i] = sets;
        total += sets;
    }
    if (total <= 0 || total > BEAMCUT_MAX_RESULT_SETS)
        return 0;
    Set_Count = static_cast<int>(total);
    Values_Per_Set = BEAMCUT_VALUES_PER_CUT * n;
    if (!Allocate_And_Read_Sets(file))
        return 0;
    Valid = 1;
    return Set_Count;
}

int Read_BeamCut_Single_Answer(FILE *file)
{
    Free_BeamCut_Result_Sets();
    Valid = 0;
    Set_Count = 0;
    if (file == nullptr)
        return 0;
    std::rewind(file);
    int version = 0, count = 0, per_set = 0;
    if (std::fscanf(file, "V:%d", &version) != 1)
        return 0;
    if (std::fscanf(file, "%d%d", &count, &per_set) != 2 || count <= 0 || per_set <= 0 ||
        count > BEAMCUT_MAX_RESULT_SETS || per_set > BEAMCUT_MAX_VALUES_PER_SET)
        return 0;
    Set_Count = count;
    Values_Per_Set = per_set;
    if (!Allocate_And_Read_Sets(file))
        return 0;
    Valid = 1;

    // Optional info texts: "<count> Info", then five texts per set.
    int info_count = -1, matched = -1;
    if (std::fscanf(file, "%d Info%n", &info_count, &matched) != 1 || matched < 0 || info_count != Set_Count)
        return Set_Count;
    for (int i = 0; i < Set_Count; ++i)
        for (char *&info : Sets[i].info)
            if (!Read_Owned_Text(file, &info))
                return Set_Count;
    return Set_Count;
}

int Import_BeamCutMultiResults0(ZEB_Component_Record *component, int a, int b, int c, int d, int n,
                                const char *const *cut_names)
{
    Free_BeamCut_Result_Sets();
    Valid = 0;
    if (n > BEAMCUT_MAX_CUTS)
        std::printf("Import_BeamCutMultiResults0: n=%d ? to much :-(\n", n);
    // More cuts than the ten places of the cut arrays (or a negative count) are refused.
    if (n < 0 || n > BEAMCUT_MAX_CUTS || (n > 0 && cut_names == nullptr))
        return 0;
    std::vector<std::string> extra = Decimal_Texts({a, b, c, d});
    if (n > 0) {
        extra.push_back(std::to_string(n));
        for (int i = 0; i < n; ++i)
            extra.emplace_back(cut_names[i] != nullptr ? cut_names[i] : "");
    }
    FILE *file = Run_Tool(component, extra);
    if (file == nullptr)
        return 0;
    Read_BeamCut_Multi_Answer(file, n);
    std::fclose(file);
    return Valid ? Set_Count : 0;
}

int Import_BeamCut_Results(ZEB_Component_Record *component, int a, int b, int c, int d)
{
    Free_BeamCut_Result_Sets();
    Valid = 0;
    FILE *file = Run_Tool(component, Decimal_Texts({a, b, c, d}));
    if (file == nullptr)
        return 0;
    Read_BeamCut_Single_Answer(file);
    std::fclose(file);
    return Valid ? Set_Count : 0;
}

int Import_BeamCutMultiResults_Ask(int a, int b, int c, int d, int n, const char *const *cut_names)
{
    return Import_BeamCutMultiResults0(nullptr, a, b, c, d, n, cut_names);
}

int Import_BeamCut_Results_Ask(int a, int b, int c, int d)
{
    return Import_BeamCut_Results(nullptr, a, b, c, d);
}

int Get_BeamCut_Result_Values(int i, float *out)
{
    const BeamCut_Result_Set_Record *set = Set_At(i);
    if (set == nullptr || out == nullptr || set->values == nullptr)
        return 0;
    std::memcpy(out, set->values, static_cast<size_t>(Values_Per_Set) * sizeof(float));
    return 1;
}

int Get_BeamCut_Result_Int(int i)
{
    const BeamCut_Result_Set_Record *set = Set_At(i);
    return set != nullptr ? set->integer : 0;
}

float Get_BeamCut_Result_Float(int i)
{
    const BeamCut_Result_Set_Record *set = Set_At(i);
    return set != nullptr ? set->number : 0.0f;
}

const char *Get_BeamCut_Result_Text1(int i)
{
    const BeamCut_Result_Set_Record *set = Set_At(i);
    return set != nullptr ? set->text1 : nullptr;
}

const char *Get_BeamCut_Result_Text2(int i)
{
    const BeamCut_Result_Set_Record *set = Set_At(i);
    return set != nullptr ? set->text2 : nullptr;
}

const char *Get_BeamCut_Result_Info(int i) { return Info_At(i, 0); }
const char *Get_BeamCut_Result_Info2(int i) { return Info_At(i, 1); }
const char *Get_BeamCut_Result_Info3(int i) { return Info_At(i, 2); }
const char *Get_BeamCut_Result_Info4(int i) { return Info_At(i, 3); }
const char *Get_BeamCut_Result_Info5(int i) { return Info_At(i, 4); }

ZEBExport_Object_Record *Get_BeamCut_Export_Object(int i)
{
    if (!Valid || i < 0 || i >= Cut_Count)
        return nullptr;
    return Cut_Objects[i];
}

int Get_BeamCut_Cut_Set_Count(int i)
{
    if (!Valid || i < 0 || i >= Cut_Count)
        return 0;
    return Sets_Per_Cut[i];
}

const char *Get_BeamCut_Component_File(void)
{
    return Last_Component != nullptr ? Last_Component->file_base_path : nullptr;
}
