// lp_solve looks for an external BLAS library by a bare name when it makes a model. The programs
// never take one: with a library of that name where the loader looks (a copy of the maths library
// in the folder LD_LIBRARY_PATH names, for a child run of this test), a model is made and solved
// with lp_solve's own routines and the library is not loaded, although the loader finds it.
#include <gtest/gtest.h>

#include <lpsolve/lp_lib.h>
#undef FR

#include <dlfcn.h>

#include <cstdlib>

#include "support/stray_library.h"

extern "C" void* __real_dlopen(const char* file, int mode);

namespace {

const char* const External_BLAS = "libmyBLAS.so";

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
        EXPECT_FALSE(Library_Mapped(External_BLAS));
        // The loader does find the library: lp_solve alone is kept from it.
        void* found = __real_dlopen(External_BLAS, RTLD_LAZY | RTLD_LOCAL);
        EXPECT_NE(found, nullptr);
        EXPECT_TRUE(Library_Mapped(External_BLAS));
        if (found) dlclose(found);
        return;
    }
    const std::filesystem::path dir = Stray_Library_Folder("external_blas", External_BLAS);
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(Run_Test_Child("LP_Solve_BLAS.AnExternalLibraryOfThatNameIsNeverLoaded", "TYPV_BLAS_CHILD=1", dir), 0)
        << "the child run failed (its output is above)";
}
