// The codec in both code pages, the committed metrics table against the installed fonts, the
// screen font advances and the BMP reader.
#include "render/bmp_reader.h"
#include "render/dejavu_widths.h"
#include "render/font_metrics.h"
#include "render/paint_module.h"
#include "render/screen_fonts.h"
#include "render/text_codec.h"

#include <gtest/gtest.h>

#include "support/special_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

TEST(TextCodec, SheetFontIsCp1252WithSymbols)
{
    struct Case { unsigned char byte; unsigned cp; };
    const Case cases[] = {{'A', 'A'}, {0xE4, 0xE4 /* ä */}, {0xDF, 0xDF /* ß */}, {0x80, 0x20AC /* € */},
                          {0xC0, 0x03B3 /* γ */}, {0xE0, 0x03B1 /* α */}, {0xB0, 0x03B8 /* θ */},
                          {0xC5, 0x03BB}, {0xC7, 0x03BD}, {0xC6, 0x03BC}, {0xA3, 0x0394}, {0xCB, 0x03C1},
                          {0xBB, 0x03B2}, {0xC1, 0x03B7}, {0xBA, 0x03B1 /* α of the angle labels */}, {0x81, 0}};
    for (const Case& c : cases) EXPECT_EQ(Screen_Byte_Code_Point(c.byte), c.cp) << int(c.byte);
}

TEST(TextCodec, ListFontIsCp850WithSymbols)
{
    struct Case { unsigned char byte; unsigned cp; };
    const Case cases[] = {{0x84, 0xE4 /* ä */}, {0x94, 0xF6}, {0x81, 0xFC}, {0xE1, 0xDF /* ß */},
                          {0x8E, 0xC4}, {0xFD, 0xB2 /* ² */}, {0xFA, 0xB3 /* ³ */}, {0xEC, 0x221E},
                          {0x88, 0x2192}, {0x8C, 0x2300}, {0xB2, 0x03A3}, {0xF3, 0x2264}, {0xF2, 0x2265},
                          {0xB8, 0x03C8 /* the stiffness exponent's psi */}, {0x05, 0x20}};
    for (const Case& c : cases) EXPECT_EQ(List_Font_Code_Point(c.byte), c.cp) << int(c.byte);
    EXPECT_EQ(CP850_Code_Point(0xB2), 0x2593u);  // plain cp850 keeps its shade glyph
}

TEST(TextCodec, Utf8FirstThenSheetBytes)
{
    // "Maß" in UTF-8, then a lone 0xE0 (α of the sheet font), an overlong form and a cut sequence.
    EXPECT_EQ(Decode_Screen_Text("Ma\xC3\x9F", -1), (std::vector<unsigned>{'M', 'a', 0xDF}));
    EXPECT_EQ(Decode_Screen_Text("\xE0=1", -1), (std::vector<unsigned>{0x03B1, '=', '1'}));
    EXPECT_EQ(Decode_Screen_Text("\xE0\x80\x80", -1), (std::vector<unsigned>{0x03B1, 0x20AC, 0x20AC}));
    EXPECT_EQ(Decode_Screen_Text("\xC3", -1), (std::vector<unsigned>{0xC3}));
    EXPECT_EQ(Decode_Screen_Text("abc", 2).size(), 2u);
    std::string out;
    Append_UTF8(&out, 0x2264);
    EXPECT_EQ(out, "\xE2\x89\xA4");
}

// Advances from DejaVu Sans's hmtx table (1/2048 em), as the list layout has measured them.
TEST(FontMetrics, CommittedTableHoldsKnownAdvances)
{
    EXPECT_EQ(Face_Advance_Units(Metric_Sans, 'I'), 604);
    EXPECT_EQ(Face_Advance_Units(Metric_Sans, 'P'), 1235);
    EXPECT_EQ(Face_Advance_Units(Metric_Sans, 0xDF), 1290);
    EXPECT_EQ(Face_Advance_Units(Metric_Mono, 'W'), 1233);
    EXPECT_EQ(Face_Advance_Units(Metric_Mono_Bold, 0xE4), 1233);
    // The list viewer's bold and italic runs: DejaVu Sans Bold, Oblique and Bold Oblique.
    EXPECT_EQ(Face_Advance_Units(Metric_Sans_Bold, 'L'), 1305);
    EXPECT_EQ(Face_Advance_Units(Metric_Sans_Oblique, 'A'), 1401);
    EXPECT_EQ(Face_Advance_Units(Metric_Sans_Bold_Oblique, 'k'), 1362);
    EXPECT_EQ(DejaVu_Advance['I'], 604);
    EXPECT_EQ(DejaVu_Advance[0xE1], 1290);  // ß in cp850
    EXPECT_EQ(DejaVu_Advance[0x05], 0);
}

TEST(FontMetrics, RegeneratedFromInstalledFontsEqualsCommitted)
{
    const std::string dir = DejaVu_Font_Dir();
    if (!std::ifstream(dir + "/DejaVuSans.ttf").good() || !std::ifstream(dir + "/DejaVuSans-Oblique.ttf").good())
        GTEST_SKIP() << "DejaVu (fonts-dejavu-core, fonts-dejavu-extra) not installed";
    std::string error;
    const std::string generated = Generate_Font_Metrics(dir, &error);
    ASSERT_FALSE(generated.empty()) << error;
    const std::string committed_path = std::string(PROJECT_DATA_DIR) + "/../platform/render/font_metrics.inc";
    if (const char* update = std::getenv("UPDATE_METRICS"); update && *update == '1') {
        std::ofstream(committed_path + ".new", std::ios::binary) << generated;
        std::rename((committed_path + ".new").c_str(), committed_path.c_str());
    }
    std::ifstream in(committed_path, std::ios::binary);
    std::stringstream committed;
    committed << in.rdbuf();
    EXPECT_EQ(committed.str(), generated) << "font files changed: regenerate with UPDATE_METRICS=1";
}

TEST(ScreenFonts, WidthsSumTheTableAndGlyphsSitAtTheirAdvances)
{
    // "IPE" in 12 px: (604 + 1235 + 1294) · 12 / 2048 = 18.36 → 18; in 10 px 15.30 → 15.
    EXPECT_EQ(Screen_Text_Width(0x1000, "IPE", -1), 18);
    EXPECT_EQ(Screen_Text_Width(0x1002, "IPE", -1), 15);
    EXPECT_EQ(Screen_Text_Width(0x1001, "IPE", -1), 23);  // 3133 · 15 / 2048 = 22.95
    EXPECT_EQ(Screen_Text_Width(0, "abc", -1), 24);       // fixed: 8 px a character
    // Bold: I 762, P 1501, E 1399 in DejaVu Sans Bold → 3662 · 12 / 2048 = 21.46.
    EXPECT_EQ(Screen_Text_Width(0x11000, "IPE", -1), 21);
    int width = 0;
    const std::vector<double> at = Screen_Glyph_Offsets(0x1000, {'I', 'P'}, &width);
    EXPECT_DOUBLE_EQ(at[1], 604 * 12.0 / 2048);
    EXPECT_EQ(width, 11);  // 1839 · 12 / 2048 = 10.78
    EXPECT_EQ(Screen_Font_Of(0x1000).line, 16);
}

namespace {
void Put32(std::string& s, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}
// A BMP with a 40-byte header, the colour table and the pixel rows (bottom up).
std::string Make_BMP(int w, int h, int bits, const std::string& table, const std::string& rows)
{
    std::string s(54, '\0');
    s[0] = 'B', s[1] = 'M';
    Put32(s, 10, static_cast<std::uint32_t>(54 + table.size()));
    Put32(s, 14, 40);
    Put32(s, 18, static_cast<std::uint32_t>(w));
    Put32(s, 22, static_cast<std::uint32_t>(h));
    s[26] = 1;
    s[28] = static_cast<char>(bits);
    return s + table + rows;
}
} // namespace

TEST(BmpReader, OneAndTwentyFourBitsBottomUp)
{
    // 1 bit, 3 × 2: colour 0 black, 1 white; bottom row 101, top row 010 (rows padded to 4 bytes).
    const std::string table("\0\0\0\0\xFF\xFF\xFF\0", 8);
    const std::string rows("\xA0\0\0\0\x40\0\0\0", 8);
    Bitmap b;
    std::string error;
    ASSERT_TRUE(Decode_BMP(Make_BMP(3, 2, 1, table, rows), &b, &error)) << error;
    EXPECT_EQ(b.pixels, (std::vector<std::uint32_t>{0, 0xFFFFFF, 0, 0xFFFFFF, 0, 0xFFFFFF}));
    // 24 bit, 1 × 1: bytes blue, green, red.
    ASSERT_TRUE(Decode_BMP(Make_BMP(1, 1, 24, "", std::string("\x10\x20\x30\0", 4)), &b, &error));
    EXPECT_EQ(b.pixels[0], 0x302010u);
    // Truncated pixel data and an unsupported depth are refused.
    EXPECT_FALSE(Decode_BMP(Make_BMP(4, 4, 24, "", "abc"), &b, &error));
    EXPECT_FALSE(Decode_BMP(Make_BMP(1, 1, 2, "", std::string(4, '\0')), &b, &error));
}

// Heights whose sign says top down or bottom up: −1 is one row top down; 0x80000000 (−2³¹) has no
// positive int and is refused with the size message, as are 0 and a height beyond the limit.
TEST(BmpReader, HeightsAtTheEndsOfTheirRange)
{
    Bitmap b;
    std::string error;
    ASSERT_TRUE(Decode_BMP(Make_BMP(1, -1, 24, "", std::string("\x10\x20\x30\0", 4)), &b, &error)) << error;
    EXPECT_EQ(b.height, 1);
    EXPECT_EQ(b.pixels[0], 0x302010u);
    for (const std::int64_t height : {std::int64_t{-2147483647 - 1}, std::int64_t{0}, std::int64_t{16385},
                                      std::int64_t{-16385}, std::int64_t{2147483647}}) {
        error.clear();
        EXPECT_FALSE(Decode_BMP(Make_BMP(1, static_cast<int>(height), 24, "", std::string(4, '\0')), &b, &error))
            << height;
        EXPECT_EQ(error, "BMP-Größe ungültig") << height;
    }
}

// A picture written as 24-bit BMP: 54 header bytes, rows of 3 × 3 = 9 bytes padded to 12, the
// bottom row first; read back it is the same picture.
TEST(BmpWriter, TwentyFourBitsRoundTrip)
{
    Bitmap b;
    b.width = 3;
    b.height = 2;
    b.pixels = {0x102030, 0x405060, 0x708090, 0xA0B0C0, 0xD0E0F0, 0x010203};
    const std::string bytes = Encode_BMP(b);
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[2]), 78u);  // file size
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24u);  // bits a pixel
    EXPECT_EQ(static_cast<unsigned char>(bytes[54]), 0xC0u);  // bottom row first, blue green red
    EXPECT_EQ(static_cast<unsigned char>(bytes[56]), 0xA0u);
    Bitmap back;
    std::string error;
    ASSERT_TRUE(Decode_BMP(bytes, &back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.pixels, b.pixels);
}

TEST(BmpReader, CaseInsensitiveCachedMissingOnce)
{
    const std::string dir = std::getenv("TEST_TMP_DIR") ? std::getenv("TEST_TMP_DIR") : ".";
    std::ofstream(dir + "/Knopf.bmp", std::ios::binary) << Make_BMP(1, 1, 24, "", std::string("\0\0\xFF\0", 4));
    Clear_Bitmap_Cache();
    const Bitmap* b = Load_Bitmap(dir + "/KNOPF.BMP");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->pixels[0], 0xFF0000u);
    EXPECT_EQ(Load_Bitmap(dir + "/KNOPF.BMP"), b);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Load_Bitmap(dir + "/fehlt.bmp"), nullptr);
    EXPECT_EQ(Load_Bitmap(dir + "/fehlt.bmp"), nullptr);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.find("fehlt.bmp"), said.rfind("fehlt.bmp"));  // told once
    EXPECT_NE(said.find("fehlt.bmp"), std::string::npos);
}

// A named pipe under a picture's name is no picture: refused at once with what it is, instead of
// the screen waiting for a writer.
TEST(BmpReader, PipeIsRefusedAtOnce)
{
    const std::string dir = std::getenv("TEST_TMP_DIR") ? std::getenv("TEST_TMP_DIR") : ".";
    const std::string path = dir + "/Rohr.bmp";
    Make_Named_Pipe(path);
    Clear_Bitmap_Cache();
    testing::internal::CaptureStderr();
    EXPECT_EQ(Exit_Code_Within(20, [&] { return Load_Bitmap(path) == nullptr ? 0 : 1; }), 0);
    testing::internal::GetCapturedStderr();
    std::filesystem::remove(path);
}
