// Text fields and button popups on a scripted 640 × 480 screen: field rectangles and colours by
// pixel, the popups' buttons found where their layout puts them, the pointer memory, the move onto
// the screen, and screenshots a person has looked at.
#include "toolkit/button_popups.h"
#include "toolkit/text_fields.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "support/golden.h"
#include "../widgets/sheet_script.h"
#include "gui/event_source.h"

#include <gtest/gtest.h>

#include "support/files.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

namespace {

std::uint32_t Rgb_Of(int colour)
{
    int r = 0, g = 0, b = 0;
    pxQCR(colour, &r, &g, &b);
    return static_cast<std::uint32_t>(r << 16 | g << 8 | b);
}

std::uint32_t At(int x, int y) { return Screen_Canvas().pixel(x, y); }

// A 24-bit picture of cells side by side (across) or one below the other: each cell light grey
// (192, 192, 192: transparent) with a coloured square in its middle.
std::string Write_Cells_Bmp(const std::string &name, int cell_w, int cell_h, int n, bool across)
{
    const int w = across ? cell_w * n : cell_w, h = across ? cell_h : cell_h * n;
    const int row = (w * 3 + 3) / 4 * 4, size = 54 + row * h;
    std::vector<unsigned char> bytes(static_cast<size_t>(size), 0);
    auto put = [&](int at, int v, int k) {
        for (int i = 0; i < k; ++i)
            bytes[static_cast<size_t>(at + i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    bytes[0] = 'B', bytes[1] = 'M';
    put(2, size, 4), put(10, 54, 4), put(14, 40, 4), put(18, w, 4), put(22, h, 4), put(26, 1, 2), put(28, 24, 2);
    const unsigned colours[3] = {0xC03030, 0x30A030, 0x3050C0};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int cell = across ? x / cell_w : y / cell_h;
            const int cx = across ? x % cell_w : x, cy = across ? y : y % cell_h;
            const bool inside = cx > cell_w / 4 && cx < cell_w * 3 / 4 && cy > cell_h / 4 && cy < cell_h * 3 / 4;
            const unsigned c = inside ? colours[cell % 3] : 0xC0C0C0;
            const int at = 54 + (h - 1 - y) * row + x * 3;
            bytes[static_cast<size_t>(at)] = c & 0xFF;
            bytes[static_cast<size_t>(at + 1)] = c >> 8 & 0xFF;
            bytes[static_cast<size_t>(at + 2)] = c >> 16 & 0xFF;
        }
    const std::string path = Scratch_Path(name);
    Write_File(path, std::string(bytes.begin(), bytes.end()));
    return path;
}

const char *const Side_Comments[3] = {"links", "mitte", "rechts"};
const char *const Joint_Comments[3] = {"Stirnplatte", "Laschenstoß", "Fußplatte"};

// The script's session, with the places the pointer was put at recorded.
class Warp_Recorder : public Event_Source {
public:
    explicit Warp_Recorder(std::unique_ptr<Event_Source> script, std::vector<std::pair<int, int>> *warps)
        : script_(std::move(script)), warps_(warps)
    {
    }
    bool wait(Input_Event &event, int timeout_ms) override { return script_->wait(event, timeout_ms); }
    std::int64_t now_ms() override { return script_->now_ms(); }
    void sleep_ms(int ms) override { script_->sleep_ms(ms); }
    void warp(int x, int y) override { warps_->push_back({x, y}); }
    std::optional<std::string> take_answer() override { return script_->take_answer(); }
    const char *name() const override { return script_->name(); }
    bool has_screen() const override { return true; }

private:
    std::unique_ptr<Event_Source> script_;
    std::vector<std::pair<int, int>> *warps_;
};

// A scripted screen without sheets; the popups define their own.
struct Popup_Session {
    std::vector<std::pair<int, int>> warps;
    explicit Popup_Session(const std::string &script)
    {
        Reset_Screen(640, 480);
        Reset_Input();
        Reset_Prop_Sheets();
        std::string error;
        auto source = Make_Script_Source(script, Scratch_Dir(), &error);
        EXPECT_TRUE(source != nullptr) << error;
        Set_Event_Source(std::make_unique<Warp_Recorder>(std::move(source), &warps));
        Popup_Pointer_Memory[0] = Popup_Pointer_Memory[1] = {0, 0};
    }
    ~Popup_Session() { End_Sheet_Script(); }
};

} // namespace

// Field of 2.5 characters at (100, 50): the rectangle (99, 53) to (120, 40), inclusive.
TEST(TextFields, FillAndClearTheFieldRectangle)
{
    Reset_Screen(200, 100);
    const int red = Nearest_RGB_Color(255, 0, 0), blue = Nearest_RGB_Color(0, 0, 255);
    Fill_Text_Field(100, 50, 2.5, red);
    EXPECT_EQ(pxQFgc(), red);
    for (auto [x, y] : {std::pair{99, 40}, {120, 53}, {99, 53}, {120, 40}})
        EXPECT_EQ(At(x, y), 0xFF0000u) << x << "," << y;
    for (auto [x, y] : {std::pair{98, 45}, {121, 45}, {110, 39}, {110, 54}})
        EXPECT_EQ(At(x, y), 0xFFFFFFu) << x << "," << y;
    pxFgc(blue);
    Clear_Text_Field(100, 50, 2.5);
    EXPECT_EQ(pxQFgc(), blue);
    EXPECT_EQ(At(99, 40), Rgb_Of(GetZEBColor(-1)));
    EXPECT_EQ(At(120, 53), Rgb_Of(GetZEBColor(-1)));
    Reset_Screen(1280, 1024);
}

// States -1, 0 and any other give the colours -6, -1 and -9; 1 and 5 draw alike.
TEST(TextFields, TextInTheColourOfItsState)
{
    const struct {
        int state, colour;
    } cases[] = {{-1, -6}, {0, -1}, {1, -9}, {5, -9}};
    const auto draw = [](bool by_state, int value) {
        Reset_Screen(100, 40);
        pxFgc(Nearest_RGB_Color(0, 200, 0));
        pxRect(0, 0, 99, 39);
        const int keep = Nearest_RGB_Color(12, 34, 56);
        pxFgc(keep);
        if (by_state)
            Draw_Text_State(5, 25, "MMMM", 0x1000, value);
        else
            Draw_Text_Coloured(5, 25, "MMMM", 0x1000, value);
        EXPECT_EQ(pxQFgc(), keep);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 100; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    };
    for (const auto &c : cases) {
        const std::vector<std::uint32_t> by_state = draw(true, c.state);
        EXPECT_EQ(by_state, draw(false, c.colour)) << c.state;
        EXPECT_EQ(std::count(by_state.begin(), by_state.end(), Rgb_Of(c.colour)) > 0, true) << c.state;
    }
    Reset_Screen(1280, 1024);
}

// Three 40 × 30 buttons under a narrower title: W = 3·40 + 2·5 + 16 = 146, the first button 7
// from the left, each next 45 further; the buttons start fh + 12 below the top.
TEST(ButtonPopups, BarPopupReturnsTheButtonPressed)
{
    const std::string bmp = Write_Cells_Bmp("popup_cells.bmp", 45, 30, 3, true);
    Pop_RFont(0);
    const int fh = RFONT_HEIGHT;
    Push_RFont();
    const int by = 100 + fh + 12 + 15;  // the buttons' middle row
    const struct {
        const char *why;
        std::string script;
        int result;
    } cases[] = {
        {"the second button", "click " + std::to_string(200 + 7 + 45 + 20) + " " + std::to_string(by) + "\n", 2},
        {"the third button", "click " + std::to_string(200 + 7 + 90 + 20) + " " + std::to_string(by) + "\n", 3},
        {"beside the buttons", "click 203 " + std::to_string(by) + "\n", POPUP_ESCAPE},
        {"outside the popup", "click 20 20\n", POPUP_ESCAPE},
    };
    for (const auto &c : cases) {
        Popup_Session s(c.script);
        EXPECT_EQ(Run_Button_Bar_Popup(150, 90, 200, 100, "Lage", 40, 30, 3, Side_Comments, bmp.c_str()), c.result)
            << c.why;
        EXPECT_EQ(At(20, 20), 0xFFFFFFu) << c.why;  // the screen below is back
    }
}

// The pointer goes first to the middle of the first button (w/2 + 8, h/2 + fh + 12); after a
// click it is remembered relative to the popup, and the next opening elsewhere puts it there.
TEST(ButtonPopups, PointerIsRememberedRelativeToThePopup)
{
    const std::string bmp = Write_Cells_Bmp("popup_cells.bmp", 45, 30, 3, true);
    Pop_RFont(0);
    const int fh = RFONT_HEIGHT;
    Push_RFont();
    Popup_Session s("click 272 " + std::to_string(100 + fh + 20) + "\nclick 20 20\n");
    EXPECT_EQ(Run_Button_Bar_Popup(0, 0, 200, 100, "Lage", 40, 30, 3, Side_Comments, bmp.c_str()), 2);
    ASSERT_FALSE(s.warps.empty());
    EXPECT_EQ(s.warps.back(), std::make_pair(200 + 20 + 8, 100 + 15 + fh + 12));
    EXPECT_EQ(Popup_Pointer_Memory[0].x, 72);
    EXPECT_EQ(Popup_Pointer_Memory[0].y, fh + 20);
    EXPECT_EQ(Run_Button_Bar_Popup(0, 0, 50, 300, "Lage", 40, 30, 3, Side_Comments, bmp.c_str()), POPUP_ESCAPE);
    EXPECT_EQ(s.warps.back(), std::make_pair(50 + 72, 300 + fh + 20));
    EXPECT_EQ(Popup_Pointer_Memory[0].x, 20 - 50);
    EXPECT_EQ(Popup_Pointer_Memory[0].y, 20 - 300);
    EXPECT_EQ(Popup_Pointer_Memory[1].x, 0);  // the column popup keeps its own
    EXPECT_EQ(Popup_Pointer_Memory[1].y, 0);
}

// A title wider than the buttons: the popup is the title's width + 16 and the buttons are
// centred: title "Bitte Lage der Platte angeben" of 29 characters of 8 px = 232, W = 248,
// m = (248 − 130)/2 = 59, the first button at 58.
TEST(ButtonPopups, WideTitleCentresTheButtons)
{
    const std::string bmp = Write_Cells_Bmp("popup_cells.bmp", 45, 30, 3, true);
    Pop_RFont(0);
    const int fh = RFONT_HEIGHT;
    int box[4];
    pxQTxX("Bitte Lage der Platte angeben", -1, box);
    Push_RFont();
    ASSERT_EQ(box[1] - box[0], 232);
    const int by = 100 + fh + 12 + 15;
    Popup_Session s("click " + std::to_string(200 + 58 + 2) + " " + std::to_string(by) + "\nclick " +
                    std::to_string(200 + 56) + " " + std::to_string(by) + "\n");
    EXPECT_EQ(Run_Button_Bar_Popup(0, 0, 200, 100, "Bitte Lage der Platte angeben", 40, 30, 3, Side_Comments,
                                   bmp.c_str()),
              1);
    EXPECT_EQ(Run_Button_Bar_Popup(0, 0, 200, 100, "Bitte Lage der Platte angeben", 40, 30, 3, Side_Comments,
                                   bmp.c_str()),
              POPUP_ESCAPE);  // 2 px left of the first button: beside it
}

// Wished at x 600 on a 640-pixel screen, the 146-pixel popup is moved to 640 − 1 − 146 = 493.
TEST(ButtonPopups, PopupNearTheEdgeIsMovedOntoTheScreen)
{
    const std::string bmp = Write_Cells_Bmp("popup_cells.bmp", 45, 30, 3, true);
    Pop_RFont(0);
    const int fh = RFONT_HEIGHT;
    Push_RFont();
    Popup_Session s("click " + std::to_string(493 + 7 + 20) + " " + std::to_string(100 + fh + 12 + 15) + "\n");
    EXPECT_EQ(Run_Button_Bar_Popup(600, 100, 600, 100, "Lage", 40, 30, 3, Side_Comments, bmp.c_str()), 1);
}

// No buttons: the popup waits for a click and answers 99.
TEST(ButtonPopups, NoButtonsWaitForAClick)
{
    Popup_Session s("click 210 110\n");
    EXPECT_EQ(Run_Button_Bar_Popup(0, 0, 200, 100, "Lage", 40, 30, 0, nullptr, "fehlt.bmp"), POPUP_ESCAPE);
    Popup_Session t("click 210 110\n");
    EXPECT_EQ(Run_Button_List_Popup(0, 0, 200, 100, "Lage", 40, 30, 0, nullptr, "fehlt.bmp"), POPUP_ESCAPE);
}

// The column popup: buttons at the right edge, U − 8 − w from the left, one below the other 35
// apart; each comment left of its button.
TEST(ButtonPopups, ListPopupReturnsTheButtonPressed)
{
    const std::string bmp = Write_Cells_Bmp("popup_rows.bmp", 40, 35, 3, false);
    Pop_RFont(0);
    const int fh = RFONT_HEIGHT;
    int box[4];
    pxQTxX("Laschenstoß", -1, box);
    Push_RFont();
    const int U = 40 + (box[1] - box[0]) + 21;  // the widest comment
    const int bx = 200 + U - 8 - 40 + 20, by = 100 + fh + 12 + 2 * 35 + 15;
    Popup_Session s("click " + std::to_string(bx) + " " + std::to_string(by) + "\n");
    const int font = Get_RFont();
    EXPECT_EQ(Run_Button_List_Popup(0, 0, 200, 100, "Anschluss", 40, 30, 3, Joint_Comments, bmp.c_str()), 3);
    EXPECT_EQ(Get_RFont(), font);  // the font is given back
}

// Looked at by a person: the row popup with its bold title and three picture buttons; the
// column popup with the comments left of the buttons.
TEST(ButtonPopups, Goldens)
{
    const std::string across = Write_Cells_Bmp("popup_cells.bmp", 45, 30, 3, true);
    const std::string down = Write_Cells_Bmp("popup_rows.bmp", 40, 35, 3, false);
    {
        Popup_Session s("screenshot popup_bar_shot\nclick 20 20\n");
        Run_Button_Bar_Popup(150, 90, 200, 100, "Lage wählen", 40, 30, 3, Side_Comments, across.c_str());
    }
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("popup_bar_shot.png"), "popup_bar"));
    {
        Popup_Session s("screenshot popup_list_shot\nclick 20 20\n");
        Run_Button_List_Popup(150, 90, 200, 100, "Anschluss", 40, 30, 3, Joint_Comments, down.c_str());
    }
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("popup_list_shot.png"), "popup_list"));
}

// The eye button on a sheet: 35 × 20 with the eye; its comment shows when the pointer rests on it.
TEST(ButtonPopups, VisualCheckButtonShowsItsComment)
{
    Start_Sheet_Script("move 117 60\nwait 600\nscreenshot popup_eye_shot\nclick 117 60\n");
    Undefine_Prop_Sheet();
    Define_Prop_Sheet(60, 20, 300, 160, 1, 1, "Kontrolle", 10, 1);
    const int b = Add_Visual_Check_Button(100, 50, 7);
    EXPECT_GT(b, 0);
    Activate_Prop_Sheet();
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    Undefine_Prop_Sheet();
    End_Sheet_Script();
    EXPECT_TRUE(Matches_Golden_File(Scratch_Path("popup_eye_shot.png"), "popup_eye"));
}
