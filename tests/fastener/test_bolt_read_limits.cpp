// A bolt block from a damaged or hostile file: indices must address the bolt tables and every number
// must be finite, or the block is a read error (the caller then resets the record to its defaults).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "fastener/bolt.h"
#include "fastener/bolt_tables.h"
#include "fastener_test_util.h"

namespace {

// Version 5 bolt block: kind, class, controlled preload, hole type, head height, HV, fitted, size,
// user strengths and dimensions, then the dimensions, then the version 2-5 fields and the material.
std::string Bolt_Block(const std::string& version, const std::string& ints_head, const std::string& size,
                       const std::string& first_double)
{
    return version + "\n " + ints_head + " 0.000000 1 0 " + size + " 0 0 " + first_double +
           " 1000.0 20.0 2.0 22.0 314.15 245.0 32.0 35.03 4.0 37.0 12.5 16.0 0.0 0.0 0.0 0 0\n"
           " 0 0.0 0.0\n 0.0\n 0.0\n 1\n 2\n 0 0 0.0 0.0 0.8 210000.0 0.3 80769.2 1.2 235 360 215 360 195 340\n"
           " S235~~~~~~~~~~~~~~~~~~~~~\n";
}

// Version 0 bolt block: the 28 fields of the first line, then at once the material.
std::string Version_0_Block(const std::string& size)
{
    return "0\n 0 6 0 0 0.000000 1 0 " + size +
           " 0 0 900.0 1000.0 20.0 2.0 22.0 314.15 245.0 32.0 35.03 4.0 37.0 12.5 16.0 0.0 0.0 0.0 0 0\n"
           " 2\n 0 0 0.0 0.0 0.8 210000.0 0.3 80769.2 1.2 235 360 215 360 195 340\n"
           " S235~~~~~~~~~~~~~~~~~~~~~\n";
}

int Read_Block(const std::string& text, Bolt_Record* b)
{
    FILE* file = std::tmpfile();
    std::fputs(text.c_str(), file);
    std::rewind(file);
    const int result = Read_Bolt(file, b);
    std::fclose(file);
    return result;
}

class BoltReadLimits : public Quiet_Fastener_Test {};

}  // namespace

TEST_F(BoltReadLimits, SoundBlockReads)
{
    Bolt_Record b;
    Init_Bolt(&b);
    ASSERT_EQ(Read_Block(Bolt_Block("5", "0 6 0 0", "8", "900.0"), &b), 0);
    EXPECT_EQ(b.Size_Index, 8);
    EXPECT_EQ(b.Class_Index, 6);
    Init_Bolt(&b);
    ASSERT_EQ(Read_Block(Version_0_Block("2"), &b), 0);
    EXPECT_EQ(b.Size_Index, 6);   // index 2 of M12, M16, M20 ... is M20
}

TEST_F(BoltReadLimits, OutOfRangeIndicesAndNonFiniteNumbersAreReadErrors)
{
    const struct {
        const char* what;
        std::string block;
    } cases[] = {
        {"class beyond the table", Bolt_Block("5", "0 60 0 0", "8", "900.0")},
        {"negative size", Bolt_Block("5", "0 6 0 0", "-1", "900.0")},
        {"size beyond the table", Bolt_Block("5", "0 6 0 0", "12", "900.0")},
        {"unknown kind", Bolt_Block("5", "7 6 0 0", "8", "900.0")},
        {"unknown hole type", Bolt_Block("5", "0 6 0 9", "8", "900.0")},
        {"nan strength", Bolt_Block("5", "0 6 0 0", "8", "nan")},
        {"infinite strength", Bolt_Block("5", "0 6 0 0", "8", "inf")},
        // Version 0 counted sizes from M12: the shift of a huge size overflowed.
        {"version 0 with a huge size", Bolt_Block("0", "0 6 0 0", "2147483647", "900.0")},
        // Version 0 knew the eight sizes M12 to M36 only: index 8 shifts to 12, beyond the table.
        {"version 0 with a size beyond M36", Version_0_Block("8")},
    };
    for (const auto& c : cases) {
        Bolt_Record b;
        Init_Bolt(&b);
        EXPECT_EQ(Read_Block(c.block, &b), 1) << c.what;
    }
}
