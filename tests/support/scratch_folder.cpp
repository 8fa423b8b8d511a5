// Linked into every test program: the scratch folder named in TEST_TMP_DIR lies in the system's
// temporary folder, which may have been emptied since the build was configured (a reboot, a
// cleaner of old files); it is made again before the first test writes into it. A test program
// started by hand, without CTest's TEST_TMP_DIR, makes a folder of its own for the run, so that it
// writes nothing into the shared temporary folder or the folder it was started from.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

// Runs before any static object of a test file could read the variable.
__attribute__((constructor(101))) void Make_Own_Scratch_Folder()
{
    const char* dir = std::getenv("TEST_TMP_DIR");
    if (dir != nullptr && *dir != '\0') return;
    const char* temp = std::getenv("TMPDIR");
    std::string pattern = (temp != nullptr && temp[0] == '/' ? std::string(temp) : std::string("/tmp")) +
                          "/typverb-test-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        std::fprintf(stderr, "Testordner %s kann nicht angelegt werden: %s\n", pattern.c_str(), std::strerror(errno));
        std::exit(2);
    }
    ::setenv("TEST_TMP_DIR", name.data(), 1);
    std::fprintf(stderr, "Testordner (ohne TEST_TMP_DIR): %s\n", name.data());
}

struct Scratch_Folder : testing::Environment {
    void SetUp() override
    {
        const char* dir = std::getenv("TEST_TMP_DIR");
        ASSERT_TRUE(dir != nullptr && *dir != '\0');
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
