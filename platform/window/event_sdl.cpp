// The window source: the screen canvas shown in an SDL2 window through a streaming texture, input
// from the window through the one key table, the desktop's clipboard, cursors, pointer warp and
// confinement. One window per process; window pixels are framebuffer pixels times the scale.
#include "gui/event_source.h"

#include "gui/px.h"
#include "gui/window_size.h"
#include "gui/zeb.h"
#include "render/canvas.h"
#include "render/text_codec.h"
#include "window/host_calls.h"
#include "window/sdl_keys.h"
#include "window/x11_windows.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <vector>

namespace {

class Window_Source : public Event_Source {
public:
    explicit Window_Source(int scale) : scale_(scale < 1 ? 1 : scale) {}
    ~Window_Source() override
    {
        for (SDL_Cursor* c : cursors_)
            if (c) SDL_FreeCursor(c);
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool open(std::string* error)
    {
        // The window manager's close is one request: SDL would add a quit event of its own for
        // the last window after it, which would answer the program's question at once.
        SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(error);
        title(ZEBGetFrameTitle());
        const Canvas& screen = Screen_Canvas();
        window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   screen.width() * scale_, screen.height() * scale_, 0);
        if (!window_) return fail(error);
        renderer_ = SDL_CreateRenderer(window_, -1, 0);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return fail(error);
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");  // whole pixels, never blurred
        SDL_StartTextInput();
        present();
        return true;
    }

    bool wait(Input_Event& event, int timeout_ms) override
    {
        const Uint64 start = SDL_GetTicks64();
        for (;;) {
            if (!pending_.empty()) {
                event = pending_.front();
                pending_.pop_front();
                return true;
            }
            present();
            int left = -1;  // no limit
            if (timeout_ms >= 0) {
                const Uint64 spent = SDL_GetTicks64() - start;
                left = spent >= static_cast<Uint64>(timeout_ms) ? 0 : timeout_ms - static_cast<int>(spent);
            }
            SDL_Event e;
            // With no time left only what is already queued is taken.
            const bool got = left < 0 ? SDL_WaitEvent(&e) != 0 : left == 0 ? SDL_PollEvent(&e) != 0
                                                                        : SDL_WaitEventTimeout(&e, left) != 0;
            if (!got) {
                if (timeout_ms >= 0) return false;
                continue;
            }
            if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) shown_.clear();
            for (const Input_Event& input : Input_Events_Of(e, scale_)) pending_.push_back(input);
        }
    }
    std::int64_t now_ms() override { return static_cast<std::int64_t>(SDL_GetTicks64()); }
    void sleep_ms(int ms) override
    {
        present();  // a step of an animation is seen before the pause
        if (ms > 0) SDL_Delay(static_cast<Uint32>(ms));
    }

    // Copies the framebuffer to the texture only when it differs from what the window shows.
    void present() override
    {
        const Screen_Lock lock;
        const Canvas& screen = Screen_Canvas();
        const int w = screen.width(), h = screen.height();
        const Pixel_Image image = screen.surface();
        const int stride = image.stride;
        const unsigned char* pixels = image.data;
        const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(h);
        if (w != texture_w_ || h != texture_h_) resize(w, h);
        if (!texture_ || (shown_.size() == bytes && std::memcmp(shown_.data(), pixels, bytes) == 0)) return;
        shown_.assign(pixels, pixels + bytes);
        SDL_UpdateTexture(texture_, nullptr, pixels, stride);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    void warp(int x, int y) override { SDL_WarpMouseInWindow(window_, x * scale_ + scale_ / 2, y * scale_ + scale_ / 2); }

    void cursor(int shape) override
    {
        const SDL_SystemCursor kind = shape == 6 ? SDL_SYSTEM_CURSOR_WAIT : shape == 18 ? SDL_SYSTEM_CURSOR_HAND
                                                                                      : SDL_SYSTEM_CURSOR_ARROW;
        if (!cursors_[kind]) cursors_[kind] = SDL_CreateSystemCursor(kind);
        if (cursors_[kind]) SDL_SetCursor(cursors_[kind]);
    }

    void pointer(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }
    void confine(bool on, int x1, int y1, int x2, int y2) override
    {
        if (!on) {
            SDL_SetWindowMouseRect(window_, nullptr);
            return;
        }
        const SDL_Rect r{x1 * scale_, y1 * scale_, (x2 - x1 + 1) * scale_, (y2 - y1 + 1) * scale_};
        SDL_SetWindowMouseRect(window_, &r);
    }

    void title(const std::string& text) override
    {
        title_ = UTF8_Of_Screen_Text(text);
        if (window_) SDL_SetWindowTitle(window_, title_.c_str());
    }

    bool clipboard(std::string* text) override
    {
        char* utf8 = SDL_GetClipboardText();
        if (!utf8) return false;
        *text = Screen_Text_Of_UTF8(utf8);
        SDL_free(utf8);
        return true;
    }
    bool set_clipboard(const std::string& text) override
    {
        return SDL_SetClipboardText(UTF8_Of_Screen_Text(text).c_str()) == 0;
    }

    // The desktop's windows by their names (X displays; elsewhere none is found).
    int find_window(const std::string& title, int n) override { return desktop().find(title, n); }
    int show_process_window(int pid) override { return desktop().raise_process(pid); }

    // The configured size within the display's usable area (less the window's frame where the
    // window manager tells it), at most 1600 × 1200.
    bool screen_size(int* w, int* h) const override
    {
        Screen_Extent configured;
        const bool set = Configured_Screen_Size(&configured.width, &configured.height);
        int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
        if (display < 0) display = 0;
        Screen_Extent usable;
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(display, &area) == 0) usable = {area.w, area.h};
        int top = 0, left = 0, bottom = 0, right = 0;
        if (window_ && SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) == 0 && usable.width > 0) {
            usable.width = std::max(usable.width - left - right, 1);
            usable.height = std::max(usable.height - top - bottom, 1);
        }
        const Screen_Extent s = Window_Screen_Size(set ? &configured : nullptr, usable, scale_);
        *w = s.width;
        *h = s.height;
        return true;
    }

    const char* name() const override { return "window"; }
    bool has_screen() const override { return true; }

private:
    X11_Windows& desktop()
    {
        if (!desktop_) desktop_ = std::make_unique<X11_Windows>();  // connects on first use
        return *desktop_;
    }

    bool fail(std::string* error)
    {
        if (error) *error = SDL_GetError();
        return false;
    }

    // The window in the middle of the display's usable area, its frame included, so that a
    // window as large as that area is wholly seen.
    void place()
    {
        const int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
        SDL_Rect area{};
        if (SDL_GetDisplayUsableBounds(display, &area) != 0) return;
        int top = 0, left = 0, bottom = 0, right = 0;
        if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        SDL_SetWindowPosition(window_, area.x + left + std::max((area.w - w - left - right) / 2, 0),
                              area.y + top + std::max((area.h - h - top - bottom) / 2, 0));
    }

    // A new screen size (the program sized its screen): the window and the texture follow.
    void resize(int w, int h)
    {
        if (texture_) SDL_DestroyTexture(texture_);
        SDL_SetWindowSize(window_, w * scale_, h * scale_);
        place();
        // The screen's pixels are native-endian 32-bit words 0xAARRGGBB (cairo's RGB24).
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        texture_w_ = w;
        texture_h_ = h;
        shown_.clear();
    }

    int scale_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int texture_w_ = 0, texture_h_ = 0;
    std::vector<unsigned char> shown_;
    std::deque<Input_Event> pending_;
    SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS] = {};
    std::string title_ = "ZEB";
    std::unique_ptr<X11_Windows> desktop_;
};

} // namespace

// The module's one entry, looked up by name when a window is first asked for.
extern "C" Event_Source* Open_Window_Source(const Window_Host* host, int scale, std::string* error)
{
    Set_Window_Host(host);
    auto source = std::make_unique<Window_Source>(scale);
    if (!source->open(error)) return nullptr;
    return source.release();
}
