// The proof tests read their profiles from the shipped profile table.
#include <gtest/gtest.h>

#include "support/shipped_profiles.h"

namespace {

struct Shipped_Table_Environment : testing::Environment {
    void SetUp() override { Use_Shipped_Profile_Table(); }
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new Shipped_Table_Environment);

}  // namespace
