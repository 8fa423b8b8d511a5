// Test support for everything that reads the shipped profile table (data/data/PROFIL): no
// program directory, DATA at the installed data, the profile manager and value cache afresh.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "base/datafile.h"
#include "material/profil_table.h"
#include "material/profman.h"

inline void Use_Shipped_Profile_Table()
{
    unsetenv("EXEC");
    Reset_Profile_Manager_State();
    setenv("DATA", (std::string(PROJECT_DATA_DIR) + "/data").c_str(), 1);
    Clear_Profile_Values_Cache();
}

// A quiet run (no message boxes) on the shipped profile table.
class Shipped_Profiles_Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        Use_Shipped_Profile_Table();
        Refresh_Mode = 1;
    }
    void TearDown() override { Refresh_Mode = 0; }
};
