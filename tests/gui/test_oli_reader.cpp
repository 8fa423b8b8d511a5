// List viewer, reading: the blocks of the output list as the writers produce them, escapes and
// font bytes of text lines, and damaged or unreadable lists.
#include "gui/oli_pages.h"
#include "gui/oli_reader.h"
#include "gui/oli_runs.h"

#include "support/files.h"

#include <gtest/gtest.h>

namespace {

OLI_Document Parse(const std::string& bytes)
{
    OLI_Document document;
    std::string error;
    EXPECT_EQ(Parse_OLI_Document(bytes, &document, &error), 0) << error;
    return document;
}

std::vector<OLI_Block_Kind> Kinds(const OLI_Document& d)
{
    std::vector<OLI_Block_Kind> kinds;
    for (const OLI_Block& b : d.blocks) kinds.push_back(b.kind);
    return kinds;
}

using K = OLI_Block_Kind;

} // namespace

// The first paragraph of a run as the writer writes it: opening, flags 0x0, style 4, "-1".
TEST(OliReader, PlainParagraph)
{
    const OLI_Document d = Parse("\n#SHOWPARA\n0x0\n4\n-1\n abc\n \n#END_OF_TEXT\n0x0\n-1\n");
    ASSERT_EQ(Kinds(d), std::vector<K>{K::Paragraph});
    const OLI_Paragraph_Record& p = d.blocks[0].paragraph;
    EXPECT_EQ(p.style, 4);
    EXPECT_EQ(p.lines, (std::vector<std::string>{"abc", ""}));
    EXPECT_EQ(p.trailer_flags, 0);
    EXPECT_FALSE(p.has_tab_block);
}

// Space, indent and tab block in the header; a chained paragraph after trailer 0x1004 with the
// space of the closed one; a single special stop "0x2".
TEST(OliReader, HeaderLinesAndChain)
{
    const OLI_Document d = Parse("\n#SHOWPARA\n0x70\n5\n2 0.6\n2 0.3 2 0\n0x0 2\n2 22\n1 4.5\n-1\n a\n"
                                 "#END_OF_TEXT\n0x1004\n2 0.3\n0x40\n4\n0x2\n2 3\n-1\n b\n#END_OF_TEXT\n0x0\n-1\n");
    ASSERT_EQ(Kinds(d), (std::vector<K>{K::Paragraph, K::Paragraph}));
    const OLI_Paragraph_Record& a = d.blocks[0].paragraph;
    EXPECT_EQ(a.style, 5);
    EXPECT_DOUBLE_EQ(a.space_before, 0.6);
    EXPECT_DOUBLE_EQ(a.left_indent, 0.3);
    ASSERT_EQ(a.tabs.size(), 2u);
    EXPECT_EQ(a.tabs[0].kind, 2);
    EXPECT_DOUBLE_EQ(a.tabs[0].position, 22);
    EXPECT_EQ(a.tabs[1].kind, 1);
    EXPECT_DOUBLE_EQ(a.tabs[1].position, 4.5);
    EXPECT_EQ(a.trailer_flags, 0x1004);
    EXPECT_DOUBLE_EQ(a.space_after, 0.3);
    const OLI_Paragraph_Record& b = d.blocks[1].paragraph;
    EXPECT_EQ(b.style, 4);
    ASSERT_EQ(b.tabs.size(), 1u);
    EXPECT_DOUBLE_EQ(b.tabs[0].position, 3);
    EXPECT_EQ(b.lines, std::vector<std::string>{"b"});
}

// Layout calls made while a paragraph is open stand between its lines.
TEST(OliReader, DirectiveInsideParagraphSplitsIt)
{
    const OLI_Document d = Parse("\n#SHOWPARA\n0x0\n4\n-1\n one\n#LAYOUT setYPositionCM 1 0.254\n two\n"
                                 "#END_OF_TEXT\n0x0\n-1\n");
    ASSERT_EQ(Kinds(d), (std::vector<K>{K::Paragraph, K::Directive, K::Paragraph}));
    EXPECT_EQ(d.blocks[0].paragraph.trailer_flags & 0x4, 0x4);
    EXPECT_EQ(d.blocks[1].directive.name, "setYPositionCM");
    EXPECT_EQ(d.blocks[1].directive.numbers, (std::vector<double>{1, 0.254}));
    EXPECT_EQ(d.blocks[2].paragraph.lines, std::vector<std::string>{"two"});
    EXPECT_EQ(d.damaged, 0);
}

TEST(OliReader, DirectivesWithTexts)
{
    const OLI_Document d = Parse("#LAYOUT setBookmark 16 \xAE\xCE@1. Eingabe\xAF\n#LAYOUT setBookmark 17\n"
                                 "#LAYOUT setMarginsCM 0x1 13 0\n#CONTENTS\n POS. 1: Titel\n");
    ASSERT_EQ(Kinds(d), (std::vector<K>{K::Directive, K::Directive, K::Directive, K::Contents}));
    EXPECT_TRUE(d.blocks[0].directive.has_text);
    EXPECT_EQ(d.blocks[0].directive.text, "\xCE@1. Eingabe");
    EXPECT_FALSE(d.blocks[1].directive.has_text);
    EXPECT_EQ(d.blocks[2].directive.numbers, (std::vector<double>{1, 13, 0}));
    EXPECT_EQ(d.contents_title, "POS. 1: Titel");
}

// A table of the general table writer, a one-cell table and a block of title lines only.
TEST(OliReader, Tables)
{
    const OLI_Document d = Parse("#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n 4.000000 13.000000 22.000000\n"
                                 " \xCEr Lk \xCEr M\n \xCEr    \xCEr kNm\n   1    120.5\n#END_OF_TEXT\n"
                                 "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n \xCESBanner\n#END_OF_TEXT\n"
                                 "#SHOWTABLE\n 0 1 0\n Literatur und Normen:\n 0 0 0 0\n");
    ASSERT_EQ(Kinds(d), (std::vector<K>{K::Table, K::Table, K::Table}));
    const OLI_Table_Block_Record& t = d.blocks[0].table;
    EXPECT_EQ(t.heading_lines, 1);
    EXPECT_EQ(t.unit_lines, 1);
    EXPECT_EQ(t.separators, 3);
    EXPECT_EQ(t.positions, (std::vector<double>{4, 13, 22}));
    ASSERT_EQ(t.rows.size(), 3u);
    EXPECT_EQ(t.rows[2], "  1    120.5");
    EXPECT_EQ(d.blocks[1].table.separators, -1);
    EXPECT_EQ(d.blocks[1].table.rows, std::vector<std::string>{"\xCESBanner"});
    EXPECT_EQ(d.blocks[2].table.title_counts[1], 1);
    EXPECT_EQ(d.blocks[2].table.titles, std::vector<std::string>{"Literatur und Normen:"});
    EXPECT_TRUE(d.blocks[2].table.rows.empty());
}

// Captions 2 and 5 present; the window line; opcode lines with texts; a picture line.
TEST(OliReader, GraficBlock)
{
    const OLI_Document d = Parse("\n#SHOWGRAFIC\n 0 1 0\n Schnitt A-A\n 0 1 0\n Ma\xE1stab 1:10\n-1\n"
                                 "0.000000 20.000000 10.000000 0.000000\n 1  0.000000 0.000000 4.000000 2.000000\n"
                                 " 9 1.000000 2.000000 1.000000 2.000000 212 \xAE" "b = 150\xAF\n"
                                 " 27 0 5.0 %FONT%\\bild.ocm\n 18 3 0 0 1 0 1 1 \n -1\n");
    ASSERT_EQ(Kinds(d), std::vector<K>{K::Grafic});
    const OLI_Grafic_Record& g = d.blocks[0].grafic;
    EXPECT_EQ(g.captions_top, std::vector<std::string>{"Schnitt A-A"});
    EXPECT_EQ(g.captions_bottom, std::vector<std::string>{"Ma\xE1stab 1:10"});
    EXPECT_EQ(g.kind, -1);
    EXPECT_DOUBLE_EQ(g.x2, 20);
    EXPECT_DOUBLE_EQ(g.y1, 10);
    EXPECT_DOUBLE_EQ(g.y2, 0);
    ASSERT_EQ(g.ops.size(), 4u);
    EXPECT_EQ(g.ops[1].code, 9);
    EXPECT_EQ(g.ops[1].numbers.back(), 212);
    EXPECT_EQ(g.ops[1].text, "b = 150");
    EXPECT_EQ(g.ops[2].code, 27);
    EXPECT_EQ(g.ops[2].text, "%FONT%\\bild.ocm");
    EXPECT_EQ(g.ops[3].numbers.size(), 7u);
    EXPECT_EQ(g.unknown_ops, 0);
}

// A polygon whose points follow one a line (the section sketches write it so) takes them; a
// line that is no point makes the polygon unknown and goes with it; reading goes on after it.
TEST(OliReader, PolygonPointsOnLinesOfTheirOwn)
{
    const OLI_Document d = Parse("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n 18 3\n 0.5 1.0\n 2.0 1.0\n 2.0 3.0\n"
                                 " 18 2\n 1.0 1.0\n 50 0 0 0\n 60\n -1\n");
    ASSERT_EQ(Kinds(d), std::vector<K>{K::Grafic});
    const OLI_Grafic_Record& g = d.blocks[0].grafic;
    ASSERT_EQ(g.ops.size(), 2u);
    EXPECT_EQ(g.ops[0].numbers, (std::vector<double>{3, 0.5, 1.0, 2.0, 1.0, 2.0, 3.0}));
    EXPECT_EQ(g.ops[1].code, 60);
    EXPECT_EQ(g.unknown_ops, 1);
}

// A picture line with embedded bytes ("{" hex lines "}").
TEST(OliReader, EmbeddedPictureBytes)
{
    const OLI_Document d = Parse("#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 10 0 5\n75 4096 1 2 \xAE.png\xAF\n{89504e47\n0d0a}\n -1\n");
    ASSERT_EQ(Kinds(d), std::vector<K>{K::Grafic});
    ASSERT_EQ(d.blocks[0].grafic.ops.size(), 1u);
    EXPECT_EQ(d.blocks[0].grafic.ops[0].data, (std::vector<unsigned char>{0x89, 'P', 'N', 'G', 0x0D, 0x0A}));
}

// Damaged parts become marker blocks; the good blocks around them are all kept.
TEST(OliReader, GarbledListKeepsGoodBlocks)
{
    OLI_Document d;
    std::string error;
    ASSERT_EQ(Read_OLI_Document(Test_Data_Path("garbled.OLI").c_str(), &d, &error), 0);
    std::vector<std::string> texts;
    for (const OLI_Block& b : d.blocks)
        if (b.kind == K::Paragraph) texts.push_back(b.paragraph.lines.at(0));
    EXPECT_EQ(texts, (std::vector<std::string>{"Erster Absatz ist gut.", "Zweiter guter Absatz \xCEQ mit unbekanntem Zeichen.",
                                               "Letzter Absatz ist gut."}));
    std::vector<std::string> messages;
    for (const OLI_Block& b : d.blocks)
        if (b.kind == K::Damaged) messages.push_back(b.text);
    EXPECT_EQ(messages, (std::vector<std::string>{"[Absatzkopf unlesbar, Zeile 14]", "[Tabelle unlesbar, Zeile 32]",
                                                  "[Grafik ohne Ende, Zeile 34]"}));
    int grafics = 0;
    for (const OLI_Block& b : d.blocks)
        if (b.kind == K::Grafic) {
            ++grafics;
            EXPECT_EQ(b.grafic.ops.size(), 1u);
            EXPECT_EQ(b.grafic.unknown_ops, 1);
        }
    EXPECT_EQ(grafics, 1);
}

TEST(OliReader, UnknownLinesAndCutLines)
{
    const std::string long_line(OLI_READ_LINE_MAX + 10, 'x');
    const OLI_Document d = Parse("Quatsch\nnoch mehr\n\n#SHOWPARA\n0x0\n4\n-1\n " + long_line + "\n#END_OF_TEXT\n0x0\n-1\n");
    ASSERT_EQ(Kinds(d), (std::vector<K>{K::Damaged, K::Paragraph, K::Damaged}));
    EXPECT_EQ(d.blocks[0].text, "[unlesbarer Teil der Liste: 3 Zeile(n) ab Zeile 1]");
    EXPECT_EQ(d.blocks[1].paragraph.lines[0].size(), OLI_READ_LINE_MAX - 1);
    EXPECT_EQ(d.blocks[2].text, "[Zeile 8 gekürzt]");
}

// Lists that cannot be read at all: missing, not a list, empty.
TEST(OliReader, UnreadableLists)
{
    OLI_Document d;
    std::string error;
    EXPECT_EQ(Read_OLI_Document(Test_Data_Path("missing.OLI").c_str(), &d, &error), 1);
    EXPECT_NE(error.find("kann nicht geöffnet werden"), std::string::npos);
    EXPECT_EQ(Read_OLI_Document(Test_Data_Path("not_a_list.OLI").c_str(), &d, &error), 1);
    EXPECT_EQ(error, "Die Datei enthält keine Ausgabeliste.");
    EXPECT_EQ(Parse_OLI_Document("", &d, &error), 1);
    EXPECT_EQ(Parse_OLI_Document("#LAYOUT reserveSpaceCM 6\n", &d, &error), 1);
}

// ---- text lines --------------------------------------------------------------------------

TEST(OliRuns, SubscriptSuperscriptAndReset)
{
    const std::vector<OLI_Piece> p = Split_OLI_Text("t\xCE\\p\xCEr cm\xCE/4\xCEr");
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(p[0].text, "t");
    EXPECT_EQ(p[0].style.shift, 0);
    EXPECT_EQ(p[1].text, "p");
    EXPECT_EQ(p[1].style.shift, -1);
    EXPECT_EQ(p[2].text, " cm");
    EXPECT_EQ(p[2].style.shift, 0);
    EXPECT_EQ(p[3].text, "4");
    EXPECT_EQ(p[3].style.shift, 1);
}

// The verdict marks: a colour set, bold text, a colour reset that keeps the bold.
TEST(OliRuns, ColourMarks)
{
    const std::vector<OLI_Piece> p = Split_OLI_Text("x \xCE{C 1 230 0 0}\xCEHnicht ok !!\xCE{C 768} y");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_TRUE(p[1].style.coloured);
    EXPECT_EQ(p[1].style.r, 230);
    EXPECT_TRUE(p[1].style.bold);
    EXPECT_EQ(p[1].text, "nicht ok !!");
    EXPECT_FALSE(p[2].style.coloured);
}

TEST(OliRuns, TabsInlineFiguresAndUnknownEscapes)
{
    const std::vector<OLI_Piece> p =
        Split_OLI_Text("a\xCEtb \xCE{\xCEL 0 -1 -1 0.500000 0.500000 } \xCE{\xCER 3904 1 5 0 1 }\xCEQ\xCE{C 1 2");
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[1].kind, OLI_Piece_Kind::Tab);
    EXPECT_EQ(p[3].kind, OLI_Piece_Kind::Line);
    EXPECT_DOUBLE_EQ(p[3].x1, -1);
    EXPECT_DOUBLE_EQ(p[3].y2, 0.5);
    EXPECT_EQ(p[5].kind, OLI_Piece_Kind::Rect);
    EXPECT_EQ(p[5].code, 3904);
    EXPECT_DOUBLE_EQ(p[5].x2, 5);
    EXPECT_EQ(p[6].kind, OLI_Piece_Kind::Marker);
    EXPECT_EQ(p[7].kind, OLI_Piece_Kind::Marker);   // a brace group without its end
    EXPECT_EQ(OLI_Display_Length("a\xCEtb \xCE{C 1 1 1 1}c"), 4);
}

// Bytes of the list font: cp850 letters and the symbols of the list's font.
TEST(OliRuns, ListFontBytes)
{
    struct Case {
        unsigned char byte;
        const char* utf8;
    };
    const Case cases[] = {{0x84, "ä"}, {0x94, "ö"}, {0x81, "ü"}, {0x9A, "Ü"}, {0xE1, "ß"}, {0xF8, "°"},
                          {0xF3, "≤"}, {0xF2, "≥"}, {0xEC, "∞"}, {0xFD, "²"}, {0xFA, "³"}, {0x88, "→"},
                          {0x8C, "⌀"}, {0xB2, "Σ"}, {0xA3, "Δ"}, {0xBA, "α"}, {0xBB, "β"}, {0xC0, "γ"},
                          {0xC5, "λ"}, {0xCC, "σ"}, {0xD6, "τ"}, {0xCB, "ρ"}, {0xDA, "φ"}, {0xCA, "θ"}};
    for (const Case& c : cases)
        EXPECT_EQ(OLI_Text_To_UTF8(std::string(1, static_cast<char>(c.byte))), c.utf8) << int(c.byte);
    EXPECT_EQ(Strip_OLI_Text("\xCEH\xCE@1. St\x81tze\xCEr"), "1. St\x81tze");
}

// Every cut-off prefix of a list written by the writers reads (as a list with markers or as no
// list at all) and lays out without a crash or an overrun.
TEST(OliReader, EveryPrefixOfAListReads)
{
    const std::string bytes = Read_File(Test_Data_Path("sample_list.OLI"));
    ASSERT_GT(bytes.size(), 1000u);
    for (std::size_t n = 0; n <= bytes.size(); n += 7) {
        OLI_Document d;
        std::string error;
        if (Parse_OLI_Document(bytes.substr(0, n), &d, &error) != 0) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        OLI_Pages pages;
        Layout_OLI_Pages(d, "", &pages);
        EXPECT_GE(pages.pages.size(), 1u);
    }
}
