// Busy animation: the twelve frames of "Anima2.bmp" drawn in turn at one screen square by a
// thread of its own, the square's background put back before each frame and at the end.
#include "widgets/busy.h"
#include "gui/px.h"
#include "gui/zeb.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <system_error>

Busy_Animation_State Busy_Animation = {0, 0, {0}, {}};

namespace {

const int Busy_Half_Size = 41;  // half of the 84-pixel animation square, rounded down
const int Busy_Size = 84;
const int Busy_Frames = 12;
const int Busy_Frame_Pitch = 85;  // frames lie side by side at x = 1 + 85k, y = 1, a line between
const char *const Busy_Picture = "Anima2.bmp";
const int Key_R = 255, Key_G = 255, Key_B = 0;  // the picture's transparent colour
// Real time: the pace must not follow the script's virtual clock, which would let it spin.
const std::chrono::milliseconds Busy_Frame_Pause(100);

// The stop wakes the thread from its pause at once instead of waiting out the 100 ms.
std::mutex Pause_Mutex;
std::condition_variable Pause_Wake;

// One frame under the screen lock: no drawing of the program's thread falls between putting
// back the square and drawing on it. The program's clip is set aside, as the square is the
// animation's own.
void Draw_Busy_Frame(int k, int x, int y)
{
    const Screen_Lock lock;
    Canvas &screen = Screen_Canvas();
    const Pixel_Rect clip = screen.clip();
    screen.reset_clip();
    const int buffer = pxBuff(-1);
    Restore_Screen_Rectangle(x, y, x + Busy_Size - 1, y + Busy_Size - 1);
    Save_Screen_Rectangle(x, y, x + Busy_Size - 1, y + Busy_Size - 1);
    // The layer takes the picture's part by its corners.
    const int sx = 1 + Busy_Frame_Pitch * k;
    pxDrawPartialTransparentDIB(Busy_Picture, sx, 1, sx + Busy_Size - 1, Busy_Size, x, y, x + Busy_Size - 1,
                                y + Busy_Size - 1, 0, 0, Key_R, Key_G, Key_B);
    pxBuff(buffer);
    screen.set_clip(clip.x1, clip.y1, clip.x2, clip.y2);
    pxFlsh();
}

void Restore_Busy_Square(int x, int y)
{
    const Screen_Lock lock;
    Restore_Screen_Rectangle(x, y, x + Busy_Size - 1, y + Busy_Size - 1);
    pxFlsh();
}

// False when the stop came during the pause.
bool Pause_Busy_Animation(void)
{
    std::unique_lock<std::mutex> lock(Pause_Mutex);
    return !Pause_Wake.wait_for(lock, Busy_Frame_Pause, [] { return Busy_Animation.running == 0; });
}

// The thread's body: frames at (x, y) until the run flag is cleared, then the square put back.
void Run_Busy_Animation(int x, int y)
{
    {
        const Screen_Lock lock;
        Save_Screen_Rectangle(x, y, x + Busy_Size - 1, y + Busy_Size - 1);
    }
    while (Busy_Animation.running) {
        for (int k = 0; k < Busy_Frames; ++k) {
            Draw_Busy_Frame(k, x, y);
            if (!Busy_Animation.running || !Pause_Busy_Animation())
                break;
        }
    }
    Restore_Busy_Square(x, y);
}

} // namespace

int Start_Busy_Animation(int x, int y)
{
    if (Busy_Animation.running)
        return 0;
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - Busy_Half_Size;
        y = NPIXEL_Y / 2 - Busy_Half_Size;
    }
    // A program that ends while the animation runs stops it first: a thread still joinable at
    // exit would abort the program, and the frames must not outlive the screen.
    static const bool stop_at_exit = std::atexit(Stop_Busy_Animation) == 0;
    (void)stop_at_exit;
    // A thread whose flag went down without the stop is collected before a new one takes its place.
    if (Busy_Animation.thread.joinable())
        Busy_Animation.thread.join();
    Busy_Animation.x = x;
    Busy_Animation.y = y;
    Busy_Animation.running = 1;
    try {
        // The thread gets the position as arguments: it shares only the run flag.
        Busy_Animation.thread = std::thread(Run_Busy_Animation, x, y);
    } catch (const std::system_error &) {
        Busy_Animation.running = 0;
        return -1;
    }
    return 0;
}

// Joined, not only waited for: when this returns the square is back and no frame is pending,
// so the caller can close the box under it.
void Stop_Busy_Animation(void)
{
    {
        const std::lock_guard<std::mutex> lock(Pause_Mutex);
        Busy_Animation.running = 0;
    }
    Pause_Wake.notify_all();
    if (Busy_Animation.thread.joinable())
        Busy_Animation.thread.join();
}
