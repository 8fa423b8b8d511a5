// lp_solve looks for an external BLAS library by a bare name when it makes a model. The programs
// never take one: with a library of that name where the loader looks (a copy of the maths library
// in the folder LD_LIBRARY_PATH names, for a child run of this test), a model is made and solved
// with lp_solve's own routines and the library is not loaded, although the loader finds it.
#include <gtest/gtest.h>

#include <lpsolve/lp_lib.h>
#undef FR

#include <dlfcn.h>
#include <math.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/files.h"

extern "C" void* __real_dlopen(const char* file, int mode);

namespace {

const char* const External_BLAS = "libmyBLAS.so";

bool Mapped(const char* name)
{
    std::ifstream maps("/proc/self/maps");
    const std::string all((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    return all.find(name) != std::string::npos;
}

}  // namespace

TEST(LP_Solve_BLAS, AnExternalLibraryOfThatNameIsNeverLoaded)
{
    if (std::getenv("TYPV_BLAS_CHILD")) {
        // max x + y with x + 2y <= 4, 3x + y <= 6: x = 8/5, y = 6/5, 14/5.
        lprec* lp = make_lp(0, 2);
        ASSERT_NE(lp, nullptr);
        set_verbose(lp, 1);
        set_maxim(lp);
        REAL objective[3] = {0, 1, 1}, first[3] = {0, 1, 2}, second[3] = {0, 3, 1};
        ASSERT_TRUE(set_obj_fn(lp, objective));
        ASSERT_TRUE(add_constraint(lp, first, LE, 4));
        ASSERT_TRUE(add_constraint(lp, second, LE, 6));
        ASSERT_EQ(solve(lp), OPTIMAL);
        EXPECT_NEAR(get_objective(lp), 14.0 / 5.0, 1e-12);
        delete_lp(lp);
        EXPECT_FALSE(Mapped(External_BLAS));
        // The loader does find the library: lp_solve alone is kept from it.
        void* found = __real_dlopen(External_BLAS, RTLD_LAZY | RTLD_LOCAL);
        EXPECT_NE(found, nullptr);
        EXPECT_TRUE(Mapped(External_BLAS));
        if (found) dlclose(found);
        return;
    }
    const std::filesystem::path dir = Scratch_Path("external_blas");
    std::filesystem::create_directories(dir);
    // The maths library this program has loaded, wherever the system keeps it.
    Dl_info maths{};
    double (*const cosine)(double) = &::cos;
    ASSERT_NE(dladdr(reinterpret_cast<void*>(cosine), &maths), 0);
    ASSERT_NE(maths.dli_fname, nullptr);
    std::filesystem::copy_file(maths.dli_fname, dir / External_BLAS, std::filesystem::copy_options::overwrite_existing);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string filter = "--gtest_filter=LP_Solve_BLAS.AnExternalLibraryOfThatNameIsNeverLoaded";
    const std::string child = "TYPV_BLAS_CHILD=1", path = "LD_LIBRARY_PATH=" + dir.string();
    const char* argv[] = {self.c_str(), filter.c_str(), nullptr};
    const char* envp[] = {child.c_str(), path.c_str(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, const_cast<char* const*>(argv),
                          const_cast<char* const*>(envp)),
              0);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child run failed (its output is above)";
}
