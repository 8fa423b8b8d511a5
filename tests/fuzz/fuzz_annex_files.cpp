// Annex files the program opens by name and by number: a user set NADS/1.NAD loaded whole (with
// its EN 1991 values), the user sets' EN 1991 values file ZUZO-NADs.def (read, and appended to),
// the old combined file NADs-EC2.DEF converted into numbered user sets the first time the list of
// sets is read, and an application file APPnnnn.DEF under EXEC that says which Eurocode parts a
// program uses. The first byte chooses; the input is written where the program looks, then the
// program's reader opens it.
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "annex/nad_active.h"
#include "annex/nad_apps.h"
#include "annex/nad_ec1.h"
#include "annex/nad_set.h"
#include "base/filenames.h"
#include "fuzz_support.h"

namespace {

// Two tables of the EN 1991 block, as the installed definitions give them: the values file fills
// the grids of the tables defined.
const char Table_Definitions[] =
    "#TAB1\nSchneelastzone\nZone\n 1 2 3 4\n 11 12 13 14\n 2 2 x\n"
    "#TAB8\nWind A\nw\n 0 0 0 0\n 0 0 0 0\n 1 1 y\n";

// The scratch folder as DATA (with the table definitions), DRAM and EXEC.
const std::string& Dir()
{
    static const std::string dir = [] {
        const std::string made = Fuzz_Scratch_Dir();
        mkdir(Join_Path(made, "NAD").c_str(), 0700);
        mkdir(Join_Path(made, "prog").c_str(), 0700);
        Fuzz_Write_File(Join_Path(Join_Path(made, "NAD"), "ZUZO-Tabs.def"), std::string(Table_Definitions));
        setenv("DATA", made.c_str(), 1);
        setenv("DRAM", made.c_str(), 1);
        setenv("EXEC", made.c_str(), 1);
        return made;
    }();
    return dir;
}

std::string User_Sets() { return Join_Path(Dir(), "NADS"); }

void Check_Tables(const NAD_EC1_Record& block)
{
    for (const NAD_EC1_Table_Record* table : block.tables)
        if (table != nullptr)
            FUZZ_ASSERT(table->columns > 0 && table->rows > 0 && table->values != nullptr);
}

void Load_User_Set(const std::string& bytes)
{
    mkdir(User_Sets().c_str(), 0700);
    Fuzz_Write_File(Join_Path(User_Sets(), "1.NAD"), bytes);
    static NAD_Record set;
    Reset_NAD_Record(&set);
    Read_NAD_EC1_Table_Defs(&set.ec1);
    Load_NAD(1, nullptr, &set);
    FUZZ_TERMINATED(set.name);
    Check_Tables(set.ec1);
    Free_NAD_EC1_Tables(&set.ec1);
}

// The values of two sets, then a set appended: the file keeps what it held before.
void Load_User_Values(const std::string& bytes)
{
    const std::string path = Join_Path(Dir(), "ZUZO-NADs.def");
    Fuzz_Write_File(path, bytes);
    static NAD_EC1_Record block;
    Read_NAD_EC1_Table_Defs(&block);
    for (const char* name : {"A", "Deutschland"})
        Load_NAD_EC1_Values(1, name, &block);
    Check_Tables(block);
    FUZZ_ASSERT(Write_NAD_EC1_File(1, "Angefügt", &block) == 1);
    const std::string kept = Fuzz_Read_File(path);
    FUZZ_ASSERT(kept.size() > bytes.size() && kept.compare(0, bytes.size(), bytes) == 0);
    Free_NAD_EC1_Tables(&block);
}

// The conversion runs while DRAM/NADS is missing: it writes one numbered set per "#NAD" block.
void Convert_Old_Sets(const std::string& bytes)
{
    std::filesystem::remove_all(User_Sets());
    Fuzz_Write_File(Join_Path(Dir(), "NADs-EC2.DEF"), bytes);
    Read_NAD_Set_List();
    FUZZ_ASSERT(std::filesystem::is_directory(User_Sets()));
    std::filesystem::remove_all(User_Sets());
    std::remove(Join_Path(Dir(), "NADs-EC2.DEF").c_str());
}

void Scan_Application_File(const std::string& bytes)
{
    Fuzz_Write_File(Join_Path(Join_Path(Dir(), "prog"), "APP0168.DEF"), bytes);
    Reset_NAD_Applications();
    const int count = Get_NAD_Application_Count();
    FUZZ_ASSERT(count == 0 || count == 1);
    if (const NAD_Application_Record* entry = Get_NAD_Application_Entry(0)) {
        FUZZ_ASSERT(entry->name != nullptr && entry->group != nullptr);
        for (int eurocode = 0; eurocode < 10; ++eurocode)
            for (int position = 0; position < 12; ++position) {
                const int flag = Get_NAD_Application_Part_Flag(eurocode, position);
                FUZZ_ASSERT(flag == 0 || flag == 1);
            }
    }
    Reset_NAD_Applications();
}

using Reader = void (*)(const std::string&);
const Reader Readers[] = {Load_User_Set, Load_User_Values, Convert_Old_Sets, Scan_Application_File};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dir();
    return Fuzz_Pass_Selected(Readers, data, size);
}
