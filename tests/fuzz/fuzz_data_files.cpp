// Data files the program opens by name: the profile table PROFIL, the profile manager's file, the EN 1991
// table definitions of the annex sets, the program version file and the position title file (cp850,
// UTF-8 or UTF-16). The input is written where the program looks for the file, then the program's
// own reader opens it.
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "annex/nad_apps.h"
#include "annex/nad_ec1.h"
#include "frame/position_text.h"
#include "base/filenames.h"
#include "fuzz_support.h"
#include "material/profil_table.h"
#include "material/profman.h"
#include "text/cp850.h"

namespace {

// The scratch folder of the process, used as DATA and EXEC.
const std::string& Scratch_Dir()
{
    static const std::string dir = [] {
        const std::string made = Fuzz_Scratch_Dir();
        mkdir(Join_Path(made, "NAD").c_str(), 0700);
        mkdir(Join_Path(made, "prog").c_str(), 0700);
        setenv("DATA", made.c_str(), 1);
        setenv("EXEC", made.c_str(), 1);
        return made;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Fuzz_Quiet();
    if (size == 0)
        return 0;
    const std::string& dir = Scratch_Dir();
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    switch (data[0] % 5) {
    case 0: {
        Fuzz_Write_File(Join_Path(dir, "PROFIL"), body, length);
        Clear_Profile_Values_Cache();
        float values[PROFILE_VALUE_COUNT] = {};
        char code[8] = {};
        Get_Profile_Values("IPE300", values, code);
        Clear_Profile_Values_Cache();
        Get_Profile_Values("RO 88.9x5", values, code);
        FUZZ_TERMINATED(code);
        // The same table as the profile functions look a name up in it (no manager here).
        if (const Profile_Data_Entry* entry = Find_Profile_Data("IPE300")) FUZZ_TERMINATED(entry->Name);
        break;
    }
    case 1: {
        Fuzz_Write_File(Join_Path(dir, "ProfilData.bin"), body, length);
        // Found records are the caller's: looked up through the cache, which the reset frees.
        Find_Profile_Manager_Record("HEA300");
        Find_Profile_Manager_Record("zz");
        Reset_Profile_Manager_State();
        break;
    }
    case 2: {
        Fuzz_Write_File(Join_Path(Join_Path(dir, "NAD"), "ZUZO-Tabs.def"), body, length);
        static NAD_EC1_Record block;
        Read_NAD_EC1_Table_Defs(&block);
        Free_NAD_EC1_Tables(&block);
        break;
    }
    case 3: {
        Fuzz_Write_File(Join_Path(Join_Path(dir, "prog"), "VERSION"), body, length);
        const char* version = Read_Program_Version("prog");
        FUZZ_ASSERT(version == nullptr || std::strlen(version) < 256);
        break;
    }
    default: {
        const std::string path = Join_Path(dir, "POS_01.TXT");
        Fuzz_Write_File(path, body, length);
        Read_Position_Text_File(path.c_str());
        // Number and title within their fields whatever the file's code page and line ends.
        FUZZ_ASSERT(std::strlen(Position_Text.number) <= POSITION_NUMBER_MAX);
        FUZZ_ASSERT(std::strlen(Position_Text.title) <= POSITION_TITLE_MAX);
        FUZZ_ASSERT(Get_Position_Text_Lines() >= 0 && Get_Position_Text_Lines() <= 3);
        // Neither field steers a terminal or formats the list: no control character, no list escape.
        for (const char* field : {Position_Text.number, Position_Text.title})
            for (const char* c = field; *c; ++c)
                FUZZ_ASSERT(static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7F && static_cast<unsigned char>(*c) != 0xCE);
        const std::string written = Get_Position_Text_Number_Written();
        FUZZ_ASSERT(Make_Text_Visible(written) == written);
        break;
    }
    }
    return 0;
}
