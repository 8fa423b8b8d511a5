// lp_solve's make_lp looks for an external BLAS library by the bare name "libmyBLAS.so" every time
// none is loaded: some hundred failing look-ups over the loader's whole search path, half a
// millisecond of a one-combination refresh run. Were a library of that name found on some machine,
// it would replace lp_solve's own vector routines and the M-N-V answers could differ from one
// machine to the next. Every program that links this library calls dlopen through this function
// (the link options of src/method/CMakeLists.txt): it answers "no such library" for that one name
// at once, and passes every other call on unchanged. The names are the linker's (--wrap).
#include <cstring>

namespace {
constexpr const char* LP_SOLVE_EXTERNAL_BLAS = "libmyBLAS.so";
}

extern "C" void* __real_dlopen(const char* file, int mode);

extern "C" void* __wrap_dlopen(const char* file, int mode)
{
    if (file != nullptr && std::strcmp(file, LP_SOLVE_EXTERNAL_BLAS) == 0)
        return nullptr;
    return __real_dlopen(file, mode);
}
