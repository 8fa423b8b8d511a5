// A fuzz target of its own for the test of reach_readers.py (fuzz_reach_readers_outcomes): two
// readers of the input's bytes, one kept out of line (its entry stays, with or without line
// tables) and one always inlined (seen only by its lines). "E" first reaches the first, "I" second
// the second.
#include <cstddef>
#include <cstdint>

#if defined(__clang__)
#define PROBE_OUT_OF_LINE __attribute__((noinline))
#else
#define PROBE_OUT_OF_LINE __attribute__((noipa))
#endif

PROBE_OUT_OF_LINE int Read_Probe_Entry(const uint8_t *data, size_t size)
{
    int sum = 0;
    for (size_t i = 0; i < size; ++i) sum += data[i];
    return sum;
}

static inline __attribute__((always_inline)) int Read_Probe_Inline(const uint8_t *data, size_t size)
{
    int count = 0;
    for (size_t i = 0; i < size; ++i) count += data[i] == 'I';
    return count;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    volatile int read = 0;
    if (size > 0 && data[0] == 'E') read = Read_Probe_Entry(data, size);
    if (size > 1 && data[1] == 'I') read = Read_Probe_Inline(data, size);
    return read & 0;
}
