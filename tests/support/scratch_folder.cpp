// Linked into every test program: the scratch folder named in TEST_TMP_DIR lies in the system's
// temporary folder, which may have been emptied since the build was configured (a reboot, a
// cleaner of old files); it is made again before the first test writes into it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

struct Scratch_Folder : testing::Environment {
    void SetUp() override
    {
        const char* dir = std::getenv("TEST_TMP_DIR");
        if (dir == nullptr || *dir == '\0') return;
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        ASSERT_TRUE(std::filesystem::is_directory(dir)) << "scratch folder " << dir << " cannot be made: " << error.message();
    }
};

const bool Registered = [] {
    testing::AddGlobalTestEnvironment(new Scratch_Folder);
    return true;
}();

}  // namespace
