// The active national-annex set: the list of available sets (two standard
// sets and the numbered user files), activation by name with its fallback,
// the lazy getters every computation reads through, and the "ACTIV_NADNAME"
// entry of position files.
#include "annex/nad_active.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "annex/nad_apps.h"
#include "annex/nad_io.h"
#include "annex/nad_pages.h"
#include "base/datafile.h"
#include "base/filenames.h"
#include "files/regular_file.h"
#include "base/quoted.h"
#include "gui/zeb.h"
#include "base/text_time.h"
#include "text/cp850.h"

NAD_Record Active_NAD = {-1, -1, -1, "", {}, {}, {}, {}, {}, {}, {}};
NAD_Set_List_Record NAD_Set_List;
NAD_Selection_Sheet_Fct NAD_Selection_Sheet_Hook = nullptr;
NAD_Warning_Sheet_Fct NAD_Warning_Sheet_Hook = nullptr;

namespace {

const char* const NAD_STANDARD_NAME = "EC-Standardparameter";
const char* const NAD_GERMAN_NAME = "Deutschland";

std::string Activ_NAD_Name;
bool Has_Activ_NAD_Name = false;
// The active set was taken because nothing named one (no entry in the position, first use).
bool Activ_NAD_By_Default = false;
// Why the last activation did not load the set it was asked for; empty when it did.
std::string Activation_Problem;
int Activ_NAD_Country_Code = 0;
int NAD_EC1_Tables_Pending = 1;

bool Set_List_Overflow_Told = false;

void Report_NAD(const std::string& text)
{
    if (Refresh_Mode)
        Print_Visible(stderr, "%s\n", text.c_str());
    else
        PrintMessage(text.c_str());
}

void Add_NAD_Set(int number, int code, const char* name)
{
    int i = NAD_Set_List.count;
    char field[NAD_NAME_SIZE];
    Copy_NAD_Text(field, NAD_NAME_SIZE, name);
    NAD_Set_List.file_number[i] = number;
    NAD_Set_List.country_code[i] = code;
    NAD_Set_List.name[i] = strdup(field);
    NAD_Set_List.count = i + 1;
}

void Clear_User_Sets()
{
    if (NAD_Set_List.count == 0) {
        Add_NAD_Set(0, 19, NAD_STANDARD_NAME);
        Add_NAD_Set(0, 18, NAD_GERMAN_NAME);
        return;
    }
    for (int i = 2; i < NAD_Set_List.count; i++) {
        free(NAD_Set_List.name[i]);
        NAD_Set_List.name[i] = nullptr;
    }
    NAD_Set_List.count = 2;
}

// Header of a user set file: first line skipped, then code and «name».
int Read_User_Set_Entry(const char* dram, int n)
{
    FILE* file = Open_Regular_File(Join_Path(Join_Path(dram, "NADS"), std::to_string(n) + ".NAD").c_str());
    if (!file) return 0;
    char line[202];
    int code = 0;
    char name[100] = "";
    if (fgets(line, sizeof line, file) && fscanf(file, " %d", &code) == 1) Read_Quoted_String(file, name);
    fclose(file);
    Add_NAD_Set(n, code, name);
    return 1;
}

// User files beyond the table are refused with a message, once a run: the list would otherwise
// end silently and hide them.
void Refuse_Set_List_Overflow(const char* dram)
{
    const int n = NAD_SET_LIST_SIZE - 1;  // the first file number without a place
    FILE* file = Open_Regular_File(Join_Path(Join_Path(dram, "NADS"), std::to_string(n) + ".NAD").c_str());
    if (!file) return;
    fclose(file);
    if (Set_List_Overflow_Told) return;
    Set_List_Overflow_Told = true;
    Report_NAD("Es können höchstens " + std::to_string(NAD_SET_LIST_SIZE - 2) +
               " benutzerdefinierte Parametersätze verwaltet werden.\nDie Sätze ab Nummer " + std::to_string(n) +
               " werden nicht angeboten.");
}

int Activate_NAD_Name(const char* name)
{
    Set_NAD_Activ_Name(name);
    NAD_Trace_Printf("\nSET: Preparing %s ...\n", Activ_NAD_Name.c_str());
    return Activate_NAD();
}

// Deutschland, as no set is named: a position without the entry, or a getter before any choice.
int Activate_Default_NAD()
{
    Read_NAD_Set_List();
    const int loaded = Activate_NAD_Name(NAD_GERMAN_NAME);
    Activ_NAD_By_Default = true;
    return loaded;
}

void Ensure_Active_NAD_Name()
{
    Scan_NAD_Applications();
    if (!Has_Activ_NAD_Name) Activate_Default_NAD();
}

void Ensure_Active_NAD()
{
    Ensure_Active_NAD_Name();
    if (Active_NAD.country_code < 0) Reset_NAD_Defaults();
}

int Find_NAD_Set(const std::string& name)
{
    for (int i = 0; i < NAD_Set_List.count; i++)
        if (name == NAD_Set_List.name[i]) return i;
    return -1;
}

void Add_Activation_Problem(const std::string& text)
{
    Activation_Problem += (Activation_Problem.empty() ? "" : "; ") + text;
}

// A set that cannot be loaded leaves the built-in recommended values in force;
// the active name then says so, and the engineer is told. A refresh run, which has no one to
// tell, ends with the activation's problem instead of computing with other values.
void Report_NAD_Load_Failure(int index)
{
    std::string wanted = Activ_NAD_Name;
    Add_Activation_Problem("der Parametersatz \"" + wanted + "\" kann nicht geladen werden (" + Get_NAD_Load_Failure() + ")");
    Set_NAD_Activ_Name(NAD_STANDARD_NAME);
    Activ_NAD_Country_Code = NAD_Set_List.country_code[0];
    if (index == 0 || Refresh_Mode) return;
    Report_NAD("Der Parametersatz \"" + wanted + "\" konnte nicht geladen werden.\n" + Get_NAD_Load_Failure() +
               ".\nEs gelten die Standardwerte \"" + NAD_STANDARD_NAME + "\".");
}

// Without a screen (the refresh run) nobody could choose another set: the run ends with the
// activation's problem.
int Default_Warning_Sheet(const char* requested, const char* active)
{
    return Refresh_Mode ? 0 : Run_NAD_Warning_Sheet(requested, active);
}

}  // namespace

// Names are held as the set record holds them: at most 27 characters.
void Set_NAD_Activ_Name(const char* name)
{
    char field[NAD_NAME_SIZE];
    Copy_NAD_Text(field, NAD_NAME_SIZE, name);
    Activ_NAD_Name = field;
    Has_Activ_NAD_Name = true;
}

const char* Read_NAD_Set_List()
{
    Safeguard_Proper_Version();
    Clear_User_Sets();
    const char* dram = getenv("DRAM");
    if (!dram) return nullptr;
    for (int n = 1; NAD_Set_List.count < NAD_SET_LIST_SIZE; n++)
        if (!Read_User_Set_Entry(dram, n)) break;
    if (NAD_Set_List.count == NAD_SET_LIST_SIZE) Refuse_Set_List_Overflow(dram);
    if (!Has_Activ_NAD_Name) Set_NAD_Activ_Name(NAD_GERMAN_NAME);
    return Activ_NAD_Name.c_str();
}

void Reset_NAD_Defaults()
{
    if (NAD_EC1_Tables_Pending) Read_NAD_EC1_Table_Defs(&Active_NAD.ec1);
    Reset_NAD_Record(&Active_NAD);
    NAD_EC1_Tables_Pending = 0;
}

int Activate_NAD()
{
    Activation_Problem.clear();
    Activ_NAD_By_Default = false;
    if (NAD_Set_List.count == 0) Clear_User_Sets();
    if (!Has_Activ_NAD_Name) Set_NAD_Activ_Name(NAD_GERMAN_NAME);
    int i = Find_NAD_Set(Activ_NAD_Name);
    if (i < 0) {
        NAD_Trace_Printf("Can't find %s, taking Deutschland instead\n", Activ_NAD_Name.c_str());
        Add_Activation_Problem("der Parametersatz \"" + Activ_NAD_Name + "\" ist weder ein Standardsatz noch unter " +
                               "DRAM/NADS vorhanden");
        Set_NAD_Activ_Name(NAD_GERMAN_NAME);
        i = 1;
    }
    int number = NAD_Set_List.file_number[i];
    Activ_NAD_Country_Code = NAD_Set_List.country_code[i];
    const char* base = i == 0 ? "Standard" : NAD_GERMAN_NAME;
    Reset_NAD_Defaults();
    int loaded = Load_NAD(number, base, &Active_NAD);
    if (!loaded) Report_NAD_Load_Failure(i);
    return loaded;
}

int Select_NAD_By_Name(const char* name)
{
    Read_NAD_Set_List();
    Has_Activ_NAD_Name = false;
    if (!name || !*name || strcmp(name, "lokale Definitionen") == 0) return Activate_NAD_Name(NAD_GERMAN_NAME);
    char wanted[NAD_NAME_SIZE];
    Copy_NAD_Text(wanted, NAD_NAME_SIZE, name);
    Activate_NAD_Name(wanted);
    if (Activ_NAD_Name == wanted) return 0;
    NAD_Warning_Sheet_Fct warn = NAD_Warning_Sheet_Hook ? NAD_Warning_Sheet_Hook : Default_Warning_Sheet;
    if (warn(wanted, Activ_NAD_Name.c_str())) return Edit_NAD_Selection_Sheet();
    return 0;
}

int Edit_NAD_Selection_Sheet()
{
    if (NAD_Selection_Sheet_Hook) return NAD_Selection_Sheet_Hook();
    if (!Refresh_Mode) return Run_NAD_Selection_Sheet();
    // The refresh run has no screen: the set named stays, as after OK.
    Read_NAD_Set_List();
    if (!Has_Activ_NAD_Name) Set_NAD_Activ_Name(NAD_GERMAN_NAME);
    NAD_Trace_Printf("\nSELECT: Preparing %s ...\n", Activ_NAD_Name.c_str());
    return Activate_NAD();
}

const char* Get_NAD_Activ_Name()
{
    Ensure_Active_NAD_Name();
    return Activ_NAD_Name.c_str();
}

const char* Get_NAD_Display_Name()
{
    static char display[64];
    Ensure_Active_NAD_Name();
    if (Activ_NAD_Name == NAD_GERMAN_NAME || Activ_NAD_Name == NAD_STANDARD_NAME)
        return Activ_NAD_Name.c_str();
    snprintf(display, sizeof display, "%s (benutzerdefiniert)", Activ_NAD_Name.c_str());
    return display;
}

int Get_NAD_Country_Code()
{
    Ensure_Active_NAD_Name();
    return Activ_NAD_Country_Code;
}

NAD_EC0_Record* Get_NAD_EC0() { Ensure_Active_NAD(); return &Active_NAD.ec0; }
NAD_EC1_Record* Get_NAD_EC1() { Ensure_Active_NAD(); return &Active_NAD.ec1; }
NAD_EC2_Record* Get_NAD_EC2() { Ensure_Active_NAD(); return &Active_NAD.ec2; }
NAD_EC3_Record* Get_NAD_EC3() { Ensure_Active_NAD(); return &Active_NAD.ec3; }
NAD_EC5_Record* Get_NAD_EC5() { Ensure_Active_NAD(); return &Active_NAD.ec5; }
NAD_EC6_Record* Get_NAD_EC6() { Ensure_Active_NAD(); return &Active_NAD.ec6; }
NAD_EC9_Record* Get_NAD_EC9() { Ensure_Active_NAD(); return &Active_NAD.ec9; }

int Get_NAD_Option()
{
    Ensure_Active_NAD();
    return Active_NAD.option;
}

namespace {

// The «name» after the keyword, whole on one line: a name without its closing mark (a file cut
// off inside it) or an empty one is not taken for a set's name.
bool Read_Closed_Name(FILE* file, char* name)
{
    if (Skip_Blank_Chars(file) != Quoted_Open_Byte) return false;
    int n = 0;
    for (int c = fgetc(file); c != EOF && c != '\n' && n < NAD_ACTIV_NAME_ROOM - 1; c = fgetc(file)) {
        if (c == Quoted_Close_Byte) {
            name[n] = '\0';
            return n > 0;
        }
        name[n++] = static_cast<char>(c);
    }
    return false;
}

}  // namespace

int Find_NAD_Activ_Name(FILE* file, char* name)
{
    name[0] = '\0';
    if (!file || !Find_Keyword_Line("ACTIV_NADNAME", file, nullptr)) return NAD_NAME_ABSENT;
    if (Read_Closed_Name(file, name)) return NAD_NAME_READ;
    // The line as it stands (delimiters that an editor turned into other bytes, say), for the
    // warning that names it.
    Find_Keyword_Line("ACTIV_NADNAME", file, nullptr);
    if (!std::fgets(name, NAD_ACTIV_NAME_ROOM, file)) name[0] = '\0';
    name[std::strcspn(name, "\r\n")] = '\0';
    if (!name[0]) std::snprintf(name, NAD_ACTIV_NAME_ROOM, "(kein Name)");
    return NAD_NAME_UNREADABLE;
}

int Read_NAD_Activ_Name(FILE* file)
{
    char name[NAD_ACTIV_NAME_ROOM];
    // A name that cannot be read is warned about as an unknown one is, never passed over.
    if (Find_NAD_Activ_Name(file, name) != NAD_NAME_ABSENT) return Select_NAD_By_Name(name);
    return Activate_Default_NAD();
}

int Is_NAD_Chosen_By_Default() { return Activ_NAD_By_Default ? 1 : 0; }

const char* Get_NAD_Activation_Problem() { return Activation_Problem.c_str(); }

int Write_NAD_Activ_Name(FILE* file)
{
    if (!file) return -1;
    Ensure_Active_NAD_Name();
    NAD_Fprintf(file, "\n\nACTIV_NADNAME\n");
    return NAD_Fprintf(file, "\xAE%s\xAF\n", Activ_NAD_Name.c_str());
}

// 1 when the whole active set was written, 0 otherwise.
int Write_NAD_EC2_File(const char* base_path)
{
    if (!base_path) return 0;
    const std::string path = std::string(base_path) + "_EC2.NAD";
    return Write_NAD_Set_File(path.c_str(), &Active_NAD);
}

int Load_NAD_EC1_Standard_Values()
{
    return Load_NAD_EC1_Values(0, "DIN 1055-(4+5)", Get_NAD_EC1());
}

void Reset_NAD_Module()
{
    for (int i = 0; i < NAD_Set_List.count; i++) {
        free(NAD_Set_List.name[i]);
        NAD_Set_List.name[i] = nullptr;
    }
    NAD_Set_List.count = 0;
    Activ_NAD_Name.clear();
    Has_Activ_NAD_Name = false;
    Activ_NAD_By_Default = false;
    Activation_Problem.clear();
    Activ_NAD_Country_Code = 0;
    Set_List_Overflow_Told = false;
    Free_NAD_EC1_Tables(&Active_NAD.ec1);
    Active_NAD.country_code = Active_NAD.user_set = Active_NAD.option = -1;
    NAD_EC1_Tables_Pending = 1;
}
