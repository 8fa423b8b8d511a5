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

// The kept text of the value (counted as reused), or null when none is kept for it.
const Kept_Number* Kept_Text(double value)
{
    if (!Keep_Computed_Values) return nullptr;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const Kept_Number& slot = Number_Slot(bits);
    if (slot.length == 0 || slot.bits != bits) return nullptr;
    ++Numbers_Reused;
    return &slot;
}

}  // namespace

unsigned GR_Number_Texts_Made() { return Numbers_Made; }
unsigned GR_Number_Texts_Reused() { return Numbers_Reused; }

std::size_t Format_Fixed_Six(char (&text)[FIXED_TEXT_ROOM], double value)
{
    if (const Kept_Number* kept = Kept_Text(value)) {
        std::memcpy(text, kept->text, kept->length);
        return kept->length;
    }
    ++Numbers_Made;
    if (const std::size_t length = Format_Fixed_Fast(text, value, 6)) {
        if (Keep_Computed_Values && length <= sizeof(Kept_Number::text)) {
            Kept_Number& slot = Number_Slot(std::bit_cast<std::uint64_t>(value));
            slot.bits = std::bit_cast<std::uint64_t>(value);
            slot.length = static_cast<unsigned char>(length);
            std::memcpy(slot.text, text, length);
        }
        return length;
    }
    const std::to_chars_result r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    return static_cast<std::size_t>(r.ptr - text);
}

void Append_Fixed_Six(std::string& out, double value)
{
    char text[FIXED_TEXT_ROOM];
    out.append(text, Format_Fixed_Six(text, value));
}

void GR_Line_Text::Spill(const char* bytes, std::size_t n)
{
    if (!spilled) {
        large.assign(small, length);
        spilled = true;
    }
    large.append(bytes, n);
}

GR_Line_Text& GR_Line_Text::Number(double value)
{
    // A kept text goes straight into the line, as one block of the slot's room where the line has
    // room for it (the bytes past the text's end are overwritten by what follows or not written).
    if (!spilled && length + sizeof(Kept_Number::text) <= sizeof small)
        if (const Kept_Number* kept = Kept_Text(value)) {
            std::memcpy(small + length, kept->text, sizeof kept->text);
            length += kept->length;
            return *this;
        }
    char buffer[FIXED_TEXT_ROOM];
    Append(buffer, Format_Fixed_Six(buffer, value));
    return *this;
}

GR_Line_Text& GR_Line_Text::Integer(int value)
{
    char buffer[16];
    const std::to_chars_result r = std::to_chars(buffer, buffer + sizeof buffer, value);
    Append(buffer, static_cast<std::size_t>(r.ptr - buffer));
    return *this;
}

int GR_Line_Text::Write(FILE* file) const
{
    if (file == nullptr)
        return 0;
    const char* data = spilled ? large.data() : small;
    const std::size_t size = spilled ? large.size() : length;
    if (size == 0)
        return 0;
    if (Get_ZEB_Stdio()->fwrite(data, 1, size, file) != size)
        return -1;
    return static_cast<int>(size);
}
