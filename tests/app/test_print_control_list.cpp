// List writers of the print control: utilisation cells with colour and underline, running list
// items, pictures and the remarks paragraph.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

#include "frame/list_picture.h"
#include "frame/print_control_list.h"
#include "text/cp850.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "support/oli_capture.h"

namespace {
std::string Cell(void (*writer)(FILE *, double, double), double governing, double value)
{
    List_Capture list;
    writer(list.file, governing, value);
    return list.Bytes();
}

// The three-decimal cell, red where the verdict with the tolerance (per cent) does not carry it.
std::string Cell(void (*writer)(FILE *, double, double, double), double governing, double value, double tolerance = 0.0)
{
    List_Capture list;
    writer(list.file, governing, value, tolerance);
    return list.Bytes();
}

TEST(PrintControlList, UtilisationCells)
{
    const std::string red = Get_OLI_Colour_Red(), reset = Get_OLI_Colour_Reset();
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, 1.0 + 5e-7), "   1.000");   // red only where the verdict says so
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 1.002, 1.002), " " + red + "\xCEu  1.002\xCEr" + reset);
    // The cell shows the figure its colour judges: an excess however little reads at least 1.001,
    // red (1.0005 and 1.0008, and 1.0003 that three decimals would print 1.000); with 1 % a figure
    // of 1.001 or 1.010 is carried, 1.011 is not.
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, 1.0005), " " + red + "  1.001" + reset);
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, 1.0008), " " + red + "  1.001" + reset);
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, 1.0003), " " + red + "  1.001" + reset);
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, 1.0003, 1.0), "   1.001");
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, 1.0104, 1.0), "   1.010");
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, 1.0106, 1.0), " " + red + "  1.011" + reset);
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, 0.00005), "   ---  ");
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, -0.5), red + "  Fehler" + reset);
    EXPECT_EQ(Cell(Print_Utilisation_Cell, -2.0, 0.25), "   0.250");
    EXPECT_EQ(Cell(Print_Utilisation_Cell_2, 0.5, 1.5), "    1.50");
    EXPECT_EQ(Cell(Print_Utilisation_Cell_2, 0.5, 0.0), "    --- ");
    // The two-decimal cell underlines the governing value but is never red; a failed check is.
    EXPECT_EQ(Cell(Print_Utilisation_Cell_2, 1.25, 1.25), " \xCEu   1.25\xCEr");
    EXPECT_EQ(Cell(Print_Utilisation_Cell_2, 0.5, -0.2), red + "  Fehler" + reset);
    // -0.0001 is no longer zero: the check failed.
    EXPECT_EQ(Cell(Print_Utilisation_Cell, 0.5, -0.0001), red + "  Fehler" + reset);
    // Without a list nothing happens.
    Print_Utilisation_Cell(nullptr, 0.5, 0.5, 0.0);
    Print_Utilisation_Cell_2(nullptr, 0.5, 0.5);
}

// A cell's number reads as "%7.3lf" / "%7.2lf" print it: ties of the binary value rounded to even,
// values a little below a tie down, wide values unpadded, infinity and NaN as printf names them.
TEST(PrintControlList, UtilisationCellNumbersAsPrintfPrintsThem)
{
    const double values[] = {0.0625, 0.1235, 2.675, 0.9985, 0.9995, 999.9995, 1234.5678, 12345678.9, 1e25, 1e40,
                             -3.14159, -0.0004, std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (double v : values) {
        char three[400], two[400];   // room for the whole text: a wide value is printed whole
        std::snprintf(three, sizeof three, "%7.3lf", v);
        std::snprintf(two, sizeof two, "%7.2lf", v);
        // Below a governing value of -1.1 every value stands unmarked after its space.
        EXPECT_EQ(Cell(Print_Utilisation_Cell, -2.0, v), std::string(" ") + three) << v;
        EXPECT_EQ(Cell(Print_Utilisation_Cell_2, -2.0, v), std::string(" ") + two) << v;
    }
}

TEST(PrintControlList, ListItemsBreakEveryThird)
{
    Restart_OLI_Writer();
    List_Capture list;
    for (int i = 0; i < 7; ++i) Print_OLI_List_Item(list.file, i, 0, std::to_string(i).c_str());
    Print_OLI_List_Item(list.file, 7, 0, "");
    const std::string text = list.Text();
    EXPECT_NE(text.find(" 0;  1;  2\n 3;  4;  5\n 6\n"), std::string::npos) << text;
}

TEST(PrintControlList, PictureAndRemarks)
{
    List_Capture small;
    Print_OLI_Picture(small.file, "bild", 3.0, 0.4);
    EXPECT_EQ(small.Bytes(), "");
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(Print_OLI_Remarks(list.file, ""), 0);
    EXPECT_EQ(list.Bytes(), "");
    Print_OLI_Remarks(list.file, "Erste Zeile\n\nDritte Zeile");
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    EXPECT_NE(text.find(" \xE2\x95\xACHVorbemerkungen\n Erste Zeile\n  \n Dritte Zeile\n"), std::string::npos) << text;
}

// The remarks come from the position's file (cp850, read as UTF-8): an escape sequence, a bell and
// the list's escape character "╬" (cp850 0xCE, which would start "╬H" a heading or "╬u" an
// underline) are written as their stand-ins, the line feeds parting the remarks' lines stay. The
// list holds no 0xCE but that of its own heading and no byte below 0x20 but its line ends.
TEST(PrintControlList, RemarksFromTheFileAreWrittenWithStandIns)
{
    struct Case {
        const char *name, *remarks, *lines;   // remarks in UTF-8 as read; lines: the list's bytes after the heading
    };
    const Case cases[] = {
        {"escape sequence", "Rot\x1B[31m!", " Rot<U+001B>[31m!\n"},
        {"bell and backspace", "A\x07" "B\x08", " A<U+0007>B<U+0008>\n"},
        {"the list's escape character", "╬Hfett ╬u", " <U+256C>Hfett <U+256C>u\n"},
        {"a tab", "a\tb", " a<U+0009>b\n"},
        {"two lines, the second with DEL", "eins\nzw\x7F" "ei", " eins\n zw<U+007F>ei\n"},
        {"umlauts stay", "Stoß ä", " Sto\xE1 \x84\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Restart_OLI_Writer();
        List_Capture list;
        Print_OLI_Remarks(list.file, c.remarks);
        const std::string bytes = list.Text();
        const std::string heading = "\xCEHVorbemerkungen\n";
        const size_t at = bytes.find(heading);
        ASSERT_NE(at, std::string::npos) << bytes;
        EXPECT_EQ(bytes.substr(at + heading.size(), std::string(c.lines).size()), c.lines) << bytes;
        EXPECT_EQ(bytes.find('\xCE', at + 1), std::string::npos) << bytes;
        for (char b : bytes.substr(at)) EXPECT_TRUE(static_cast<unsigned char>(b) >= 0x20 || b == '\n') << int(b);
    }
}
}
