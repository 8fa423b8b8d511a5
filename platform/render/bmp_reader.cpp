// BMP decoding with bounds checks on every header field, and the cache of loaded pictures.
#include "render/bmp_reader.h"

#include "files/regular_file.h"
#include "render/file_names.h"
#include "text/cp850.h"

#include <cstdio>
#include <map>
#include <memory>

namespace {

// Turns BMP bytes into a Bitmap and back, and keeps loaded pictures until the cache is cleared.
// Load_Bitmap looks in the cache first; on a miss it finds the file, reads it within the size
// limit, hands the bytes to Decode_BMP and stores the result, even a null one. Decode_BMP checks
// sizes and offsets before it touches a pixel, so its row loop indexes the bytes without further
// tests. Encode_BMP works alone and writes a layout that Decode_BMP reads.
constexpr std::size_t Max_BMP_Bytes = 64u << 20;
constexpr int Max_Side = 16384;

// Little-endian. Each byte goes through unsigned char, since a plain char of 0x80 or more could be
// negative and fill the upper bits. The caller makes sure that at + 3 lies inside the string.
std::uint32_t U32(const std::string& b, std::size_t at)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
unsigned U16(const std::string& b, std::size_t at)
{
    return static_cast<unsigned>(static_cast<unsigned char>(b[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(b[at + 1])) << 8;
}

std::map<std::string, std::unique_ptr<Bitmap>>& Cache()
{
    static std::map<std::string, std::unique_ptr<Bitmap>> cache;
    return cache;
}

} // namespace

bool Decode_BMP(const std::string& b, Bitmap* bitmap, std::string* error)
{
    auto fail = [error](const char* why) {
        if (error) *error = why;
        return false;
    };
    // The fixed fields read below end before byte 54, so this one size test covers them; only the
    // masks at 54 to 65 need another.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return fail("keine BMP-Datei");
    const std::uint32_t data_at = U32(b, 10);
    const std::uint32_t header = U32(b, 14);
    if (header < 40 || 14 + static_cast<std::size_t>(header) > b.size()) return fail("BMP-Kopf beschädigt");
    const int width = static_cast<int>(U32(b, 18));
    // Negative: rows top down. Widened before negating: -0x80000000 has no int.
    const std::int64_t raw_height = static_cast<std::int32_t>(U32(b, 22));
    const unsigned bits = U16(b, 28);
    const std::uint32_t compression = U32(b, 30);
    std::uint32_t colours = U32(b, 46);
    const bool top_down = raw_height < 0;
    const std::int64_t height_64 = top_down ? -raw_height : raw_height;
    if (width <= 0 || height_64 <= 0 || width > Max_Side || height_64 > Max_Side) return fail("BMP-Größe ungültig");
    const int height = static_cast<int>(height_64);
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return fail("BMP-Farbtiefe nicht unterstützt");
    if (compression != 0 && !(compression == 3 && (bits == 16 || bits == 32)))
        return fail("komprimierte BMP-Datei nicht unterstützt");
    std::vector<std::uint32_t> table;
    if (bits <= 8) {
        // Zero stands for a full table, and a larger count is cut to what the bits can address: 8
        // bits with 0 or 300 gives 256.
        if (colours == 0 || colours > (1u << bits)) colours = 1u << bits;
        const std::size_t at = 14 + header;
        if (at + 4 * static_cast<std::size_t>(colours) > b.size()) return fail("BMP-Farbtabelle unvollständig");
        for (std::uint32_t i = 0; i < colours; ++i) table.push_back(U32(b, at + 4 * i) & 0xFFFFFF);
    }
    // Channel masks: bit fields, else 5-5-5 for 16 bits and 8-8-8 for 32 bits.
    std::uint32_t masks[3] = {0x7C00, 0x3E0, 0x1F};
    if (bits == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    if (compression == 3) {
        if (b.size() < 66) return fail("BMP-Kopf beschädigt");
        masks[0] = U32(b, 54), masks[1] = U32(b, 58), masks[2] = U32(b, 62);
    }
    // Rows fill whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
    // 16 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // data_at is compared first, because the unsigned subtraction would wrap if it lay beyond the
    // end. Past this test every row lies inside the string, and only then is the bitmap changed,
    // so a refusal leaves it as it was.
    if (data_at > b.size() || stride * static_cast<std::size_t>(height) > b.size() - data_at)
        return fail("BMP-Bilddaten unvollständig");
    bitmap->width = width;
    bitmap->height = height;
    bitmap->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // Moves the masked bits down and stretches them to 0..255: with mask 0x7C00 the shift is 10
    // and the maximum 31, so a stored 16 becomes 16 * 255 / 31 = 131. A zero mask leaves early
    // because the shift loop looks for a set bit.
    auto channel = [](std::uint32_t v, std::uint32_t mask) -> std::uint32_t {
        if (mask == 0) return 0;
        int shift = 0;
        while (!(mask >> shift & 1u)) ++shift;
        const std::uint32_t max = mask >> shift;
        return ((v & mask) >> shift) * 255u / max;
    };
    for (int row = 0; row < height; ++row) {
        // A bottom-up file stores the last row first: with height 3, row 0 comes from stored row
        // 2.
        const std::size_t line = data_at + stride * static_cast<std::size_t>(top_down ? row : height - 1 - row);
        for (int x = 0; x < width; ++x) {
            std::uint32_t v = 0;
            if (bits <= 8) {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                const unsigned byte = static_cast<unsigned char>(b[line + bit / 8]);
                // The leftmost pixel sits in the highest bits: at 4 bits, byte 0xA3 gives index 10
                // for x = 0 (shift 4) and 3 for x = 1 (shift 0).
                const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                v = index < table.size() ? table[index] : 0;
            } else if (bits == 24) {
                const std::size_t at = line + 3 * static_cast<std::size_t>(x);
                v = static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
                    static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
                    static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16;
            } else {
                const std::uint32_t raw = bits == 16 ? U16(b, line + 2 * static_cast<std::size_t>(x))
                                                     : U32(b, line + 4 * static_cast<std::size_t>(x));
                v = channel(raw, masks[0]) << 16 | channel(raw, masks[1]) << 8 | channel(raw, masks[2]);
            }
            bitmap->pixels[static_cast<std::size_t>(row) * width + x] = v;
        }
    }
    return true;
}

// The returned pointer belongs to the cache and stays valid until Clear_Bitmap_Cache, as later
// insertions do not move the Bitmap objects. The key is the path as given, so two spellings of one
// file are decoded and kept separately.
const Bitmap* Load_Bitmap(const std::string& path)
{
    auto& cache = Cache();
    auto it = cache.find(path);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<Bitmap> bitmap;
    std::string error = "Bilddatei nicht gefunden";
    const std::string file = Find_File_Case_Insensitive(path);
    if (!file.empty()) {
        // Only a regular file: a pipe under a picture's name would wait for a writer.
        std::string bytes;
        Regular_File_Refusal refusal;
        bitmap = std::make_unique<Bitmap>();
        if (Read_Regular_File(file.c_str(), static_cast<long long>(Max_BMP_Bytes), &bytes, &refusal) != 0) {
            error = refusal.state == REGULAR_FILE_TOO_LARGE ? "Bilddatei zu groß" : "Bilddatei " + refusal.reason;
            bitmap.reset();
        } else if (!Decode_BMP(bytes, bitmap.get(), &error)) {
            bitmap.reset();
        }
    }
    if (!bitmap) Print_Visible(stderr, "%s: %s\n", error.c_str(), path.c_str());
    // Taken before the move, which leaves bitmap null.
    const Bitmap* result = bitmap.get();
    cache[path] = std::move(bitmap);  // a missing picture is remembered too, so it is told once
    return result;
}

// Ends the life of every pointer Load_Bitmap has returned, and lets failed paths be tried again.
void Clear_Bitmap_Cache(void) { Cache().clear(); }

namespace {
void Put32(std::string* b, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) b->push_back(static_cast<char>(v >> (8 * i) & 0xFF));
}
void Put16(std::string* b, unsigned v)
{
    b->push_back(static_cast<char>(v & 0xFF));
    b->push_back(static_cast<char>(v >> 8 & 0xFF));
}
} // namespace

std::string Encode_BMP(const Bitmap& bitmap)
{
    const int w = bitmap.width, h = bitmap.height;
    // Three bytes a pixel rounded up to a multiple of 4: w = 5 gives 15, then 16, so each row ends
    // with one zero byte.
    const std::uint32_t row = static_cast<std::uint32_t>((w * 3 + 3) / 4 * 4);
    const std::uint32_t image = row * static_cast<std::uint32_t>(h);
    std::string b = "BM";
    Put32(&b, 54 + image);
    Put32(&b, 0);
    Put32(&b, 54);
    Put32(&b, 40);
    Put32(&b, static_cast<std::uint32_t>(w));
    Put32(&b, static_cast<std::uint32_t>(h));  // positive: bottom row first
    Put16(&b, 1);
    Put16(&b, 24);
    Put32(&b, 0);
    Put32(&b, image);
    Put32(&b, 2835);
    Put32(&b, 2835);
    Put32(&b, 0);
    Put32(&b, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = bitmap.pixels[static_cast<std::size_t>(y * w + x)];
            b.push_back(static_cast<char>(p & 0xFF));
            b.push_back(static_cast<char>(p >> 8 & 0xFF));
            b.push_back(static_cast<char>(p >> 16 & 0xFF));
        }
        b.append(row - static_cast<std::uint32_t>(w * 3), '\0');
    }
    return b;
}
