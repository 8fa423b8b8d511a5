// Windows bitmaps (uncompressed, 1, 4, 8, 16, 24 and 32 bits a pixel), read once and kept, and
// written as 24 bits a pixel (the pictures our tools make).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, rows top down
};

// Decodes a BMP file's bytes; false with the reason in error for a damaged or unsupported file.
bool Decode_BMP(const std::string& bytes, Bitmap* bitmap, std::string* error);
// The picture of a file, cached by its path. The name is matched case-insensitively in its folder
// when the exact name does not exist (names in the program are written as on the desktop, with
// backslashes allowed). nullptr when missing or unreadable; the reason goes to stderr once a path.
const Bitmap* Load_Bitmap(const std::string& path);
void Clear_Bitmap_Cache(void);
// The bytes of a 24-bit bottom-up BMP of the picture (rows padded to 4 bytes, 2835 px/m).
std::string Encode_BMP(const Bitmap& bitmap);
