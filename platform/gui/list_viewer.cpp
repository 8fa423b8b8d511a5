// The full-screen list viewer on the screen layer: pages drawn by the list renderer into a small
// cache of images, a button row drawn with the px calls, input through the message wait.
#include "gui/list_viewer.h"

#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/oli_render.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Runs a modal loop: draw the page, wait for one message, apply it to the List_Viewer_State, and
// start over until Esc, the close button or a pending close ends it. Keys, buttons and wheel
// change only the state; the next Draw_Viewer makes it visible. Draw_Viewer also works out
// scroll_max and pulls scroll into its range, so the scrolling code relies on the drawing before
// it. Page images come from a cache that lives as long as the loop.
constexpr int Button_Left = 8, Button_Width = 104, Button_Gap = 6;
constexpr int Scroll_Step = 40;          // pixels a line key or a wheel notch scrolls at 100 %
constexpr double Screen_DPI = 96.0;
constexpr std::size_t Cache_Size = 6;     // pages kept as images

struct Cached_Page {
    int page;
    double pixels_per_cm;
    Bitmap image;
};

// Entries stand from least to most recently used. The cache keeps only a reference to the pages,
// so they must outlive it, and an image it returns is good only until the next call, which may
// move or erase entries.
class Page_Cache {
public:
    explicit Page_Cache(const OLI_Pages& pages) : pages_(pages) {}

    // The page as an image at that many pixels a cm; the least recently used image goes first.
    // Without the painter the page stays white.
    const Bitmap& image(int page, double pixels_per_cm)
    {
        for (std::size_t i = 0; i < cache_.size(); ++i)
            if (cache_[i].page == page && cache_[i].pixels_per_cm == pixels_per_cm) {
                // Moves the hit to the back and closes the gap: pages 0 1 2 3 with a hit on 1
                // become 0 2 3 1.
                std::rotate(cache_.begin() + static_cast<long>(i), cache_.begin() + static_cast<long>(i) + 1, cache_.end());
                return cache_.back().image;
            }
        if (cache_.size() == Cache_Size) cache_.erase(cache_.begin());
        Bitmap image;
        image.width = static_cast<int>(std::lround(OLI_PAGE_WIDTH_CM * pixels_per_cm));
        image.height = static_cast<int>(std::lround(OLI_PAGE_HEIGHT_CM * pixels_per_cm));
        image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0xFFFFFFu);
        if (const Paint_Functions* paint = Paint_Module(nullptr))
            paint->draw_page({reinterpret_cast<unsigned char*>(image.pixels.data()), image.width, image.height, image.width * 4},
                             pixels_per_cm, pages_.pages[static_cast<std::size_t>(page)]);
        cache_.push_back({page, pixels_per_cm, std::move(image)});
        return cache_.back().image;
    }

private:
    const OLI_Pages& pages_;
    std::vector<Cached_Page> cache_;
};

int View_Height() { return NPIXEL_Y - VIEWER_BAR_HEIGHT - 8; }

// 100 % is 96 / 2.54, about 37.8 pixels a cm. Fitting takes the smaller of the height and width
// scales, so neither side runs over the view.
double Pixels_Per_CM(const List_Viewer_State& s)
{
    if (!s.fit) return Screen_DPI / 2.54;
    return std::min(View_Height() / OLI_PAGE_HEIGHT_CM, (NPIXEL_X - 16) / OLI_PAGE_WIDTH_CM);
}

void Go_To(List_Viewer_State* s, int page)
{
    // The inner max keeps the upper bound at 0 or more even without pages, as std::clamp needs.
    s->page = std::clamp(page, 0, std::max(s->pages - 1, 0));
    s->scroll = 0;
}

void Scroll(List_Viewer_State* s, int pixels) { s->scroll = std::clamp(s->scroll + pixels, 0, s->scroll_max); }

void Draw_Button(int i, const char* label)
{
    const int x1 = Button_Left + i * (Button_Width + Button_Gap), x2 = x1 + Button_Width - 1;
    pxFgc(GetZEBColor(-15));
    pxRect(x1, 5, x2, VIEWER_BAR_HEIGHT - 6);
    pxFgc(BLACK_CI);
    pxLine(x1, VIEWER_BAR_HEIGHT - 6, x2, VIEWER_BAR_HEIGHT - 6);
    pxLine(x2, 5, x2, VIEWER_BAR_HEIGHT - 6);
    pxBTxt(x1, 5, x2, VIEWER_BAR_HEIGHT - 6, label, -1, 0xC0 + 0x10 + 0x02);
}

void Draw_Viewer(List_Viewer_State* s, Page_Cache* cache)
{
    const double ppcm = Pixels_Per_CM(*s);
    const Bitmap& image = cache->image(s->page, ppcm);
    const int w = image.width, h = image.height;
    s->scroll_max = s->fit ? 0 : std::max(0, h - View_Height());
    s->scroll = std::clamp(s->scroll, 0, s->scroll_max);

    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(GetZEBColor(-1));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSFnt(0x1000);
    const char* labels[VIEWER_BUTTONS] = {"Zurück", "Weiter", s->fit ? "100 %" : "Ganze Seite", "Drucken", "Schließen"};
    for (int i = 0; i < VIEWER_BUTTONS; ++i) Draw_Button(i, labels[i]);
    const std::string where = "Seite " + std::to_string(s->page + 1) + " von " + std::to_string(s->pages);
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRTxt(NPIXEL_X - 12, VIEWER_BAR_HEIGHT / 2 + 5, where.c_str(), -1, 0x20);

    // The page, centred across, from the top of the view down, cut to the view.
    Canvas& screen = Screen_Canvas();
    const int x0 = std::max(8, (NPIXEL_X - w) / 2), y0 = VIEWER_BAR_HEIGHT;
    // The clip keeps a scrolled page off the button row: with y0 = 36 and scroll = 40 the image
    // starts at y = -4.
    screen.set_clip(8, y0, NPIXEL_X - 9, y0 + View_Height() - 1);
    screen.blit(&image, {0, 0, w - 1, h - 1}, {x0, y0 - s->scroll, x0 + w - 1, y0 - s->scroll + h - 1}, -1);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Transcript("viewer " + where + (s->fit ? " ganz" : " 100 %"));
}

} // namespace

int Viewer_Button_At(int x, int y)
{
    // A place left of the row has to be ruled out first, since division rounds toward 0: x = 5
    // would give -3 / 110 = 0 and count as button 0.
    if (y < 5 || y > VIEWER_BAR_HEIGHT - 6 || x < Button_Left) return -1;
    // Buttons repeat every 110 pixels: x = 120 gives i = 1, in = 2, a hit; x = 114 gives i = 0, in
    // = 106, which lies in the gap.
    const int i = (x - Button_Left) / (Button_Width + Button_Gap);
    const int in = (x - Button_Left) % (Button_Width + Button_Gap);
    return i < VIEWER_BUTTONS && in < Button_Width ? i : -1;
}

Viewer_Action Viewer_Button(List_Viewer_State* s, int button)
{
    switch (button) {
    case 0: Go_To(s, s->page - 1); break;
    case 1: Go_To(s, s->page + 1); break;
    case 2:
        s->fit = !s->fit;
        s->scroll = 0;
        break;
    case 3: return Viewer_Action::Print;
    case 4: return Viewer_Action::Close;
    default: break;
    }
    return Viewer_Action::None;
}

Viewer_Action Viewer_Key(List_Viewer_State* s, int key)
{
    switch (Unshifted_Key(key)) {
    case ZEB_KEY_PGUP: Go_To(s, s->page - 1); break;
    case ZEB_KEY_PGDN: Go_To(s, s->page + 1); break;
    case ZEB_KEY_HOME: Go_To(s, 0); break;
    case ZEB_KEY_END: Go_To(s, s->pages - 1); break;
    case ZEB_KEY_UP: Scroll(s, -Scroll_Step); break;
    case ZEB_KEY_DOWN: Scroll(s, Scroll_Step); break;
    case ZEB_KEY_ESC: return Viewer_Action::Close;
    default: break;
    }
    return Viewer_Action::None;
}

// At 100 % the wheel scrolls; on a whole page, or at either end, it turns the page.
void Viewer_Wheel(List_Viewer_State* s, int notches)
{
    if (notches == 0) return;
    // A notch that reaches the end only stops there; the next one turns the page. With scroll_max
    // 300, a scroll of 280 goes to 300 first.
    if (!s->fit && !(notches > 0 && s->scroll == s->scroll_max) && !(notches < 0 && s->scroll == 0)) {
        Scroll(s, notches * Scroll_Step);
        return;
    }
    const int page = s->page;
    Go_To(s, s->page + (notches > 0 ? 1 : -1));
    // The scroll_max of the page just left serves here, as pages at one scale have one height. If
    // page 0 was already shown, it stays at its top.
    if (!s->fit && notches < 0 && s->page != page) s->scroll = s->scroll_max;  // up into the previous page's foot
}

void Show_List_Viewer(const OLI_Pages& pages, const char* prefix, const char* list_name)
{
    if (pages.pages.empty()) return;
    Canvas& screen = Screen_Canvas();
    // Saved before the first drawing; every way out of the loop is a break and so reaches the
    // restore.
    const Pixel_Block below = screen.save(0, 0, screen.width() - 1, screen.height() - 1);
    Page_Cache cache(pages);
    List_Viewer_State state;
    state.pages = static_cast<int>(pages.pages.size());
    ZEB_Message message;
    InitZEBMessage(&message);
    for (;;) {
        Draw_Viewer(&state, &cache);
        const int kind = GetZEBMessage(ZEB_MSG_LEFT_DOWN | ZEB_MSG_KEY | ZEB_MSG_WHEEL, &message);
        Viewer_Action action = Viewer_Action::None;
        if (kind == ZEB_MSG_SYSTEM) break;
        if (kind == ZEB_MSG_KEY) action = Viewer_Key(&state, message.key);
        if (kind == ZEB_MSG_LEFT_DOWN) action = Viewer_Button(&state, Viewer_Button_At(message.x, message.y));
        if (kind == ZEB_MSG_WHEEL) {
            // Take adds notches to M_SCROLL, so it is set to 0 once used; otherwise the next notch
            // would count these again.
            Viewer_Wheel(&state, M_SCROLL);
            M_SCROLL = 0;
        }
        if (action == Viewer_Action::Close) break;
        if (action == Viewer_Action::Print) Quick_OLI_Print(prefix, list_name);
    }
    screen.restore(below);
}
