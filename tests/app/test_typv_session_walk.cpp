// A working session on each sample position, started as the desktop starts the program (four
// arguments, no -refresh): every register, a resistances-only look with the resistance popup,
// another connection chosen (joint kind, steel grade, bolt class, profile, bolt, end-plate kind,
// catalogue row), a load value edited and two combinations imported from a text file, the
// efficient-connection search, every menu command with the list previewed and printed, and the
// finish with saving. The saved position, list and plot file are compared with goldens, the list
// with a refresh run's of the saved position; the saved record carries the chosen connection, one
// bolt resistance of the list is worked by hand, and the results page's utilisation bars are
// measured against the list's utilisations. Screenshots are compared with goldens a person has
// looked at.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "base/datafile.h"
#include "app/typv_input.h"
#include "support/golden.h"
#include "base/text_time.h"
#include "typv_session_fixture.h"


namespace {

// The sheet's connection page: joint kind, grade and bolt class radios, the search button, the
// resistance popup's button (shown while only resistances are asked for).
const std::string Splice = "click 135 91\n", Grade_S235 = "click 175 131\n", Grade_S355 = "click 255 131\n",
                  Class_88 = "click 175 152\n", Class_109 = "click 255 152\n", Search = "click 424 92\n",
                  Popup = "click 686 132\n";

// A choice list of the catalogue table opened at (x, y): up to its first entry, down to entry
// index, taken with Enter; Enter walks on into the next field, which Esc leaves unchanged.
std::string Choose(int x, int y, int index, int entries)
{
    std::string s = "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    for (int i = 0; i < entries; ++i) s += "key Up\n";
    for (int i = 0; i < index; ++i) s += "key Down\n";
    return s + "key Enter\nkey Esc\n";
}

// The table's choices sit at y 247 under the beam-to-column heading and at 224 without it
// (splice). Entries: series IPE, HEAA, HEA, HEB, HEM; heights 80 … 1000 (300 is 12, 330 is 14);
// bolts M12, M16, M20, M22, M24, M27, M30, M36; kinds O, I, Y, X.
std::string Series(int y, int index) { return Choose(110, y, index, 5); }
std::string Height(int y, int index) { return Choose(183, y, index, 27); }
std::string Bolt(int y, int index) { return Choose(251, y, index, 8); }
std::string Kind(int y, int index) { return Choose(313, y + 9, index, 4); }
std::string Row(int y) { return "click 20 " + std::to_string(y) + "\n"; }

// The loads page: a radio line of the load kinds, the M field of the table's first row edited to
// value, and the text import (its question box, the file dialog's browse button with the file,
// OK). The table and the import button lie 18 px higher on a splice's page (one radio less).
std::string Loads_Radio(int y) { return "click 60 " + std::to_string(y) + "\n"; }
// The table stands right of its row numbers, by the width of the widest ("10000:").
std::string Edit_First_Moment(int table_y, const std::string &value)
{
    return "click " + std::to_string(172 + Get_Text_Pixel_Width_In_Font("10000:", 0x1000)) + " " +
           std::to_string(table_y) + "\nkey End\nkey BS\nkey BS\nkey BS\nkey BS\nkey BS\nkey BS\ntype \"" + value + "\"\nkey Enter\nkey Esc\n";
}
// The file is the fixture's copy in the scratch folder, which the test makes before it starts: the
// fixture's own path in a clone that lies deep would not fit the file dialog's 260 characters.
std::string Import_Text(int button_y)
{
    return "click 638 " + std::to_string(button_y) + "\nkey Enter\nclick 819 505\nanswer file " +
           Scratch_Path("session_loads.txt") + "\nkey Enter\n";
}

struct Walk_Case {
    int file_id;
    std::string resistances_only;  // loads page: the radio "keine Schnittgrößen" (empty: already so)
    std::string choose;            // connection page: the new connection
    std::string loads;             // loads page: a kind with a table, an edit and the import
    // The saved record.
    int connection_type, grade_index, bolt_class_index, kind;
    const char *profile, *bolt;
    // EN 1993-1-8 Table 3.4: F_t,Rd = k_2 f_ub A_s / gamma_M2 with k_2 = 0.9, gamma_M2 = 1.25 (kN).
    double F_t_Rd;
    bool intermediate;             // the sample's print control has the intermediate results on
};

const Walk_Case Cases[] = {
    // IPE 300 on HEB 300, S235, 10.9, M20: S355, 8.8, IPE 330, M24, the second row;
    // the search then takes the row of the highest utilisation below 1.
    // M24 8.8: 0.9 * 800 * 353 / 1.25 = 203 328 N.
    {1, Loads_Radio(138),
     Grade_S355 + Class_88 + Height(247, 14) + Bolt(247, 4) + Row(289),
     Loads_Radio(106) + Edit_First_Moment(268, "110") + Import_Text(174),
     0, 2, 5, 0, "IPE330", "M24", 203.328, true},
    // Splice IPE 300, S235, 10.9, M20, kind O: S355, 8.8, HEB 300, M24, kind Y (four and two bolts).
    // M24 8.8: 203.328 kN as above.
    {2, Loads_Radio(120),
     Grade_S355 + Class_88 + Series(224, 3) + Bolt(224, 4) + Kind(224, 2) + Row(268),
     Loads_Radio(88) + Edit_First_Moment(250, "80") + Import_Text(156),
     1, 2, 5, 2, "HEB300", "M24", 203.328, false},
    // Splice HEB 400, S235, 10.9, M24, kind Y, resistances only: S355, 8.8 (whose table has no HEB
    // 400 with M24: the bolt moves to M36), HEB 300, M24 again, kind I (four bolts a row); then
    // loads in the connection plane.
    {3, "",
     Grade_S355 + Class_88 + Height(224, 12) + Bolt(224, 4) + Kind(224, 1) + Row(268),
     Loads_Radio(88) + Edit_First_Moment(250, "120") + Import_Text(156),
     1, 2, 5, 1, "HEB300", "M24", 203.328, false},
    // IPE 400 on HEB 400, S355, 8.8, M22: a splice of HEB 400, S235, 10.9, M24, kind X.
    // M24 10.9: 0.9 * 1000 * 353 / 1.25 = 254 160 N.
    {4, Loads_Radio(138),
     Splice + Grade_S235 + Class_109 + Series(224, 3) + Bolt(224, 4) + Kind(224, 3) + Row(268),
     Loads_Radio(88) + Edit_First_Moment(250, "150") + Import_Text(156),
     1, 0, 6, 3, "HEB400", "M24", 254.160, true},
};

// The list's text with its escapes taken out (0xCE with a {...} block or one character).
std::string Plain_List(const std::string &bytes)
{
    std::string out;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) != 0xCE) {
            out += bytes[i];
        } else if (i + 1 < bytes.size() && bytes[i + 1] == '{') {
            i = bytes.find('}', i);
            if (i == std::string::npos) break;
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<std::string> Words(const std::string &line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The utilisation U of each combination in the list's result table (the column headed "U").
std::vector<double> List_Utilisations(const std::string &list)
{
    std::istringstream lines(Plain_List(list));
    std::vector<double> u;
    int column = -1;
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> w = Words(line);
        if (column < 0) {
            if (!w.empty() && w[0] == "Lk")
                for (size_t i = 0; i < w.size(); ++i)
                    if (w[i] == "U") column = static_cast<int>(i);
            continue;
        }
        if (line.rfind("#END_OF_TEXT", 0) == 0) break;
        if (static_cast<int>(w.size()) > column && std::isdigit(static_cast<unsigned char>(w[0][0])))
            u.push_back(std::stod(w[column]));
    }
    return u;
}

// The bolt's F_t,Rd the list gives first (kN), -1 when none.
double List_F_t_Rd(const std::string &list)
{
    const std::string plain = Plain_List(list);
    const size_t at = plain.find("Ft,Rd = (k");
    if (at == std::string::npos) return -1;
    const size_t value = plain.find(") / ", at);
    const size_t equals = plain.find("= ", value);
    return equals == std::string::npos ? -1 : std::stod(plain.substr(equals + 2));
}

// A utilisation bar of the results page as the screenshot shows it: its row y, the green length
// (the bar's fill runs from x to x + f for u = f / 100) or red, and whether its line carries the
// stiffness columns (a combination's line; breakdown lines leave them empty).
struct Shown_Bar {
    int y, f;
    bool red, combination;
};

bool Is_Frame(std::uint32_t p) { return p == 0x787878; }
bool Is_Green(std::uint32_t p) { return (p >> 16 & 0xFF) < 40 && (p >> 8 & 0xFF) > 60 && (p & 0xFF) < 40; }
bool Is_Red(std::uint32_t p) { return (p >> 16 & 0xFF) > 200 && (p >> 8 & 0xFF) < 40 && (p & 0xFF) < 40; }
bool Is_Ink(std::uint32_t p) { return (p >> 16 & 0xFF) < 100 && (p >> 8 & 0xFF) < 100 && (p & 0xFF) < 100; }

// The bars' left frame runs at screen x 348 from y - 10 to y + 1 (the page's view area starts at
// x 9, the bars at 340 in it); the stiffness and rotation texts end at 559 and 701.
std::vector<Shown_Bar> Shown_Bars(const std::string &png)
{
    std::vector<Shown_Bar> bars;
    cairo_surface_t *s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return bars;
    const int h = cairo_image_surface_get_height(s);
    for (int y = 60; y + 12 < h; ++y) {
        int run = 0;
        while (y + run < h && Is_Frame(Surface_Pixel(s, 348, y + run))) ++run;
        if (run != 12) {
            y += run;
            continue;
        }
        Shown_Bar b{y + 10, -1, Is_Red(Surface_Pixel(s, 352, y + 5)), false};
        for (int x = 349; x <= 449; ++x)
            if (Is_Green(Surface_Pixel(s, x, y + 5))) b.f = x - 349;
        for (int x = 520; x <= 702 && !b.combination; ++x)
            for (int yy = y + 1; yy <= y + 10 && !b.combination; ++yy)
                b.combination = x != 496 && x != 616 && Is_Ink(Surface_Pixel(s, x, yy));
        bars.push_back(b);
        y += run;
    }
    cairo_surface_destroy(s);
    return bars;
}

// The bar of a utilisation the list prints as u (three decimals, so u ± 0.0005): f = the integer
// part of 100 u + 5/9 pixels of green (the screen's pixel rounding), or red above 1.
void Expect_Bar(const Shown_Bar &bar, double u, const std::string &what)
{
    if (u > 1.0) {
        EXPECT_TRUE(bar.red) << what;
        return;
    }
    const auto f = [](double v) { return static_cast<int>(std::floor(100.0 * v + 5.0 / 9.0)); };
    EXPECT_GE(bar.f, f(u - 0.0005)) << what << ": u " << u;
    EXPECT_LE(bar.f, f(u + 0.0005)) << what << ": u " << u;
}

// The bars of a screenshot's lines that carry the stiffness columns: the combinations' and the
// total's.
std::vector<Shown_Bar> Combination_Bars(const std::string &png)
{
    std::vector<Shown_Bar> lines;
    for (const Shown_Bar &b : Shown_Bars(png))
        if (b.combination) lines.push_back(b);
    return lines;
}

// Each combination's bar and the total's agree with the list's utilisations. The page's top (top)
// shows the first combinations, its end (end, scrolled down as far as it goes) the last ones and
// the total; a page of a few combinations shows them all in both.
void Expect_Bars_Agree(const std::string &top, const std::string &end, const std::vector<double> &u)
{
    std::vector<Shown_Bar> first = Combination_Bars(top);
    const std::vector<Shown_Bar> last = Combination_Bars(end);
    ASSERT_FALSE(first.empty()) << top;
    ASSERT_FALSE(last.empty()) << end;
    if (first.size() > u.size()) first.pop_back();   // the total, when the top shows the whole page
    const size_t shown_last = last.size() - 1;      // the end's last line is the total
    ASSERT_LE(shown_last, u.size()) << end;
    EXPECT_GE(first.size() + shown_last, u.size()) << "a combination shows neither at the top nor at the end";
    for (size_t k = 0; k < first.size(); ++k) Expect_Bar(first[k], u[k], "combination " + std::to_string(k + 1));
    for (size_t i = 0; i < shown_last; ++i) {
        const size_t k = u.size() - shown_last + i;
        Expect_Bar(last[i], u[k], "combination " + std::to_string(k + 1) + " at the end");
    }
    Expect_Bar(last.back(), *std::max_element(u.begin(), u.end()), "total");
}

// The walk's sessions: the sheet's fixture, with the tools when asked.
using Session_Walk = Sheet_Session;

}  // namespace

TEST_F(Session_Walk, EachSamplePositionWorkedThroughAndSaved)
{
    Scratch_Copy_Of_Test_Data("session_loads.txt");
    for (const Walk_Case &c : Cases) {
        SCOPED_TRACE("TV01_0" + std::to_string(c.file_id));
        Prepare_With_Tools(c.file_id);
        const std::string shot = "walk_" + id + "_";
        const std::string script =
            Tab_Loads + c.resistances_only + Tab_Connection + Popup + "screenshot " + shot + "popup\nkey Esc\n" +
            c.choose + Tab_Loads + c.loads + "screenshot " + shot + "loads\n" + Tab_Connection + Search +
            "screenshot " + shot + "connection\n" + Tab_Resistance + "screenshot " + shot + "resistance\n" +
            Tab_Results + "screenshot " + shot + "results\nwheel 600 600 100\nscreenshot " + shot + "results_end\n" +
            // The print settings with intermediate results (the bolts' resistances), confirmed.
            Menu_Print_Control + (c.intermediate ? "" : "click 507 666\n") + Print_Ok + Menu_Preview + "key Esc\n" + Menu_Print +
            Menu_Plot + Plot_Box_Ok + Menu_Help + "key Esc\n" + Menu_Annex + "key Esc\n" + Menu_End + Finish_Save;
        const Gui_Session_Result r = Run(script);
        EXPECT_EQ(r.status, 1) << r.err << r.transcript;
        EXPECT_EQ(r.transcript.find("not asked for"), std::string::npos) << r.transcript;
        EXPECT_NE(r.transcript.find("file -> " + Scratch_Path("session_loads.txt")), std::string::npos);
        EXPECT_NE(r.transcript.find("box Meldung Effiziente Verbindung"), std::string::npos) << r.transcript;
        EXPECT_NE(r.transcript.find("view TV01_0" + id + ".pdf"), std::string::npos) << r.transcript;
        EXPECT_NE(r.transcript.find("print file TV01_0" + id + ".pdf"), std::string::npos) << r.transcript;
        EXPECT_NE(r.transcript.find("Drawshow"), std::string::npos) << r.transcript;
        EXPECT_NE(r.transcript.find("help zo318_register5"), std::string::npos) << r.transcript;

        const Saved_Record saved(Input());
        ASSERT_TRUE(saved.read);
        EXPECT_EQ(saved.r.connection_type, c.connection_type);
        EXPECT_EQ(saved.r.grade_index, c.grade_index);
        EXPECT_EQ(saved.r.bolt_class_index, c.bolt_class_index);
        EXPECT_EQ(saved.r.row.code / 10, c.kind);
        EXPECT_STREQ(saved.r.row.profile, c.profile);
        EXPECT_STREQ(saved.r.row.bolt, c.bolt);
        EXPECT_GE(saved.r.row.id, 10000);
        // The table's three rows, one edited, and the two imported combinations.
        EXPECT_EQ(saved.r.loads.count, c.file_id == 4 ? 8 : c.file_id == 3 ? 3 : 5);

        const std::string list = Read_File(List());
        EXPECT_NEAR(List_F_t_Rd(list), c.F_t_Rd, 0.005);
        Expect_Bars_Agree(Shot(shot + "results"), Shot(shot + "results_end"), List_Utilisations(list));
        int status = -1;
        EXPECT_TRUE(list == Refresh_List(&status)) << "the sheet's list differs from the refresh run's";
        EXPECT_EQ(status, 1);
        EXPECT_TRUE(Matches_Golden_Text(Read_File(Input()), "walk_" + stem + ".INP"));
        EXPECT_TRUE(Matches_Golden_Text(list, "walk_" + stem + ".OLI"));
        EXPECT_TRUE(Matches_Golden_Text(Read_File(Plot()), "walk_" + stem + ".SPF"));
        for (const char *page : {"popup", "loads", "connection", "resistance", "results"})
            EXPECT_TRUE(Matches_Golden_File(Shot(shot + page), shot + page)) << page;
        // The popup's figures, each the one its symbol has in the list's final result of the same
        // connection, as the golden shows them, to the pixel: one symbol, one figure.
        EXPECT_TRUE(Matches_Golden_File_In(Shot(shot + "popup"), shot + "popup", 385, 517, 915, 546));
    }
}
