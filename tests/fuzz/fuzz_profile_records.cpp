// The records of the profile table PROFIL and of the profile manager's file ProfilData.bin as the
// look-ups take them: a profile a look-up answers with is one its shape can have (finite sizes that
// fit the section, section values those its sizes give), and one it refuses is named. The first byte chooses the file (even: PROFIL,
// odd: ProfilData.bin); the input is written where the program looks for it and the name of its
// first record is looked up, with two names of the program's own.
#include <cstdio>
#include <cstring>
#include <string>

#include "base/filenames.h"
#include "base/zeb_mem.h"
#include "fuzz_support.h"
#include "material/profil_table.h"
#include "material/profile_library.h"
#include "material/profman.h"

namespace {

// The scratch folder of the process, used as DATA and EXEC (the latter with the profile manager).
const std::string& Scratch_Dir()
{
    static const std::string dir = [] {
        const std::string made = Fuzz_Scratch_Dir();
        setenv("DATA", made.c_str(), 1);
        setenv("EXEC", made.c_str(), 1);
        return made;
    }();
    return dir;
}

// The name of the file's first record: PROFIL's up to its first blank, the manager's as its reader
// unscrambles it.
std::string First_Name(const uint8_t* body, size_t length, bool manager)
{
    if (!manager) {
        const std::string name(reinterpret_cast<const char*>(body), length < 15 ? length : 15);
        return name.substr(0, name.find_first_of(std::string(" \0", 2)));
    }
    FILE* file = Fuzz_Open(body, length);
    Profile_Manager_Record record{};
    std::string name;
    if (file && Read_Profile_Manager_Entry(file, &record) && record.Name) name = record.Name;
    Free_ZEB_Mem(__FILE__, __LINE__, "Name", record.Name);
    Free_ZEB_Mem(__FILE__, __LINE__, "Second_Name", record.Second_Name);
    if (file) std::fclose(file);
    return name;
}

void Look_Up(const std::string& name, bool manager)
{
    float values[PROFILE_VALUE_COUNT] = {};
    char code[8] = {};
    Clear_Profile_Values_Cache();
    if (Get_Profile_Values(name.c_str(), values, code) > 0) {
        // The manager's answer has negative values from index 24 on read as 0; the letter is the
        // table's for PROFIL. Either way the values taken are those of a possible section.
        FUZZ_ASSERT(*Get_Profile_Refusal() == '\0');
        if (!manager) FUZZ_ASSERT(Find_Impossible_Profile_Value(values, code[3]).empty());
    }
    FUZZ_TERMINATED(code);
    if (manager) {
        const Profile_Manager_Record* record = Find_Profile_Manager_Record(name.c_str());
        if (record) {
            float mapped[PROFILE_VALUE_COUNT];
            Map_Profile_Manager_Numbers(record, mapped);
            const float slopes[2] = {record->Numbers[37], record->Numbers[38]};
            FUZZ_ASSERT(Find_Impossible_Profile_Value(mapped, record->Shape_Letter, slopes).empty());
        }
    }
    const Profile_Data_Entry* entry = Find_Profile_Data(name.c_str());
    if (entry == nullptr) return;
    FUZZ_TERMINATED(entry->Name);
    FUZZ_ASSERT(*Get_Profile_Refusal() == '\0');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    if (size == 0)
        return 0;
    const std::string& dir = Scratch_Dir();
    const bool manager = data[0] % 2 == 1;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    Reset_Profile_Manager_State();
    std::remove(Join_Path(dir, manager ? "PROFIL" : "ProfilData.bin").c_str());
    if (manager)
        Fuzz_Write_File(Join_Path(dir, "Shapeman.exe"), body, 0);
    else
        std::remove(Join_Path(dir, "Shapeman.exe").c_str());
    Fuzz_Write_File(Join_Path(dir, manager ? "ProfilData.bin" : "PROFIL"), body, length);
    if (manager) Enable_Profile_Manager();
    const std::string first = First_Name(body, length, manager);
    for (const std::string& name : {first, std::string("IPE300"), std::string("HEA200")})
        if (!name.empty()) Look_Up(name, manager);
    if (!manager) {
        // The tube choice finds its names in PROFIL's run of "R<d>X<t>" records, and reads a stored
        // name back into its indices.
        char tube[64];
        const int d = data[0] / 2 % TUBE_DIAMETER_COUNT;
        Get_Tube_Profile_Name(d, Tube_Size_Table[d].First, tube);
        FUZZ_TERMINATED(tube);
        // An unknown name is answered with the table's names near it.
        const std::string near = Find_Near_Profile_Names(first.c_str(), 3);
        FUZZ_ASSERT(near.find('\0') == std::string::npos);
        int diameter = 0, position = 0, thickness = 0;
        if (Parse_Tube_Profile_Name(first.c_str(), &diameter, &position, &thickness)) {
            FUZZ_ASSERT(diameter >= 0 && diameter < TUBE_DIAMETER_COUNT);
            FUZZ_ASSERT(thickness >= Tube_Size_Table[diameter].First && thickness <= Tube_Size_Table[diameter].Last);
        }
    }
    Reset_Profile_Manager_State();
    return 0;
}
