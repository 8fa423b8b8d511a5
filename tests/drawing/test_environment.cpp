// Every drawing test reads its profiles (HEB 200, IPE 300) from the shipped profile table and
// runs quietly (message boxes to standard error, no screen).
#include <gtest/gtest.h>

#include "support/shipped_profiles.h"

namespace {

struct Shipped_Table_Environment : testing::Environment {
    void SetUp() override
    {
        Use_Shipped_Profile_Table();
        Refresh_Mode = 1;
    }
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new Shipped_Table_Environment);

}  // namespace
