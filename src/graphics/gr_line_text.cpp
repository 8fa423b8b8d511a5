// Number texts of the drawing layer without printf (see gr_line_text.h).
#include "graphics/gr_line_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "base/kept_values.h"
#include "base/stdio_table.h"

namespace {
// The common case without the general conversion: 2^-20 <= |value| < 2^40 or zero. The value is
// m * 2^-shift exactly (m the 53-bit mantissa, 13 <= shift <= 72), so value * 10^6 is exact in
// 128 bits; it is rounded to the nearest integer, ties to even, as printf rounds the exact binary
// value in the default rounding mode. false for every other value.
bool Append_Fixed_Six_Fast(std::string& out, double value)
{
    const double magnitude = std::fabs(value);
    if (!(magnitude < 0x1p40) || (magnitude != 0 && magnitude < 0x1p-20))
        return false;
    // A normal double: the stored 52 bits with the hidden bit, the biased exponent 1075 - shift.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    constexpr std::uint64_t Hidden_Bit = std::uint64_t{1} << 52;
    const std::uint64_t mantissa = magnitude == 0 ? 0 : (bits & (Hidden_Bit - 1)) | Hidden_Bit;
    const int shift = magnitude == 0 ? 1 : 1075 - static_cast<int>(bits >> 52);
    const unsigned __int128 scaled = static_cast<unsigned __int128>(mantissa) * 1000000u;
    auto millionths = static_cast<std::uint64_t>(scaled >> shift);
    const unsigned __int128 rest = scaled & ((static_cast<unsigned __int128>(1) << shift) - 1);
    const unsigned __int128 half = static_cast<unsigned __int128>(1) << (shift - 1);
    if (rest > half || (rest == half && (millionths & 1) != 0))
        ++millionths;
    char buffer[40];
    char* end = buffer;
    if (std::signbit(value))
        *end++ = '-';
    end = std::to_chars(end, buffer + sizeof buffer, millionths / 1000000).ptr;
    *end++ = '.';
    std::uint64_t decimals = millionths % 1000000;
    for (int i = 5; i >= 0; i--) {
        end[i] = static_cast<char>('0' + decimals % 10);
        decimals /= 10;
    }
    out.append(buffer, end + 6);
    return true;
}

// The numbers of a drawing repeat: a corner of a polygon ends one line and starts the next, and a
// chain of dimensions marks each end it shares with the next dimension twice. The texts made last
// are kept by the bits of their values (the one slot a value hashes to), so that a value seen
// again is copied instead of converted again.
struct Kept_Number {
    std::uint64_t bits;
    unsigned char length;  // 0: the slot is empty
    char text[23];         // the longest text of the fast conversion: -1099511627775.999999
};
constexpr std::size_t KEPT_NUMBER_SLOTS = 256;
thread_local std::array<Kept_Number, KEPT_NUMBER_SLOTS> Kept_Numbers{};
thread_local unsigned Numbers_Made = 0, Numbers_Reused = 0;

Kept_Number& Number_Slot(std::uint64_t bits) { return Kept_Numbers[(bits * 0x9E3779B97F4A7C15u) >> 56]; }

}  // namespace

unsigned GR_Number_Texts_Made() { return Numbers_Made; }
unsigned GR_Number_Texts_Reused() { return Numbers_Reused; }

void Append_Fixed_Six(std::string& out, double value)
{
    const auto bits = std::bit_cast<std::uint64_t>(value);
    Kept_Number* slot = Keep_Computed_Values ? &Number_Slot(bits) : nullptr;
    if (slot && slot->length > 0 && slot->bits == bits) {
        out.append(slot->text, slot->length);
        ++Numbers_Reused;
        return;
    }
    ++Numbers_Made;
    const std::size_t start = out.size();
    if (Append_Fixed_Six_Fast(out, value)) {
        const std::size_t length = out.size() - start;
        if (slot && length <= sizeof slot->text) {
            slot->bits = bits;
            slot->length = static_cast<unsigned char>(length);
            std::memcpy(slot->text, out.data() + start, length);
        }
        return;
    }
    // The longest text is -DBL_MAX: 309 digits, the sign, the point and six decimals.
    char buffer[330];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.append(buffer, r.ptr);
}

GR_Line_Text& GR_Line_Text::Number(double value)
{
    Append_Fixed_Six(text, value);
    return *this;
}

GR_Line_Text& GR_Line_Text::Integer(int value)
{
    char buffer[16];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    text.append(buffer, r.ptr);
    return *this;
}

int GR_Line_Text::Write(FILE* file) const
{
    if (file == nullptr)
        return 0;
    if (text.empty())
        return 0;
    if (Get_ZEB_Stdio()->fwrite(text.data(), 1, text.size(), file) != text.size())
        return -1;
    return static_cast<int>(text.size());
}
