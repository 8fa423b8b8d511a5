// Fuzz target of the bitmap decoder of the pictures: a picture decoded from any bytes has a size
// within the limits and one pixel for each place; a refused one says why.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "render/bmp_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Bitmap bitmap;
    std::string error;
    if (!Decode_BMP(bytes, &bitmap, &error)) {
        FUZZ_ASSERT(!error.empty());
        return 0;
    }
    FUZZ_ASSERT(bitmap.width > 0 && bitmap.width <= 16384 && bitmap.height > 0 && bitmap.height <= 16384);
    FUZZ_ASSERT(bitmap.pixels.size() == static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    for (const std::uint32_t pixel : bitmap.pixels) FUZZ_ASSERT(pixel <= 0xFFFFFF);
    return 0;
}
