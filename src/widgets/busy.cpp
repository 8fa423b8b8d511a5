// Busy animation state: position and run flag. The drawing thread is not started by this
// program; starting and stopping keep the state and the pause that the callers rely on.
#include "widgets/busy.h"
#include "gui/zeb.h"

Busy_Animation_State Busy_Animation = {0, 0, 0};

namespace {
const int Busy_Half_Size = 41;  // half of the 84-pixel animation square, rounded down
const int Busy_Stop_Wait_Ms = 300;
}

// Either coordinate negative: the animation is centred on the screen.
int Start_Busy_Animation(int x, int y)
{
    if (x < 0 || y < 0) {
        x = NPIXEL_X / 2 - Busy_Half_Size;
        y = NPIXEL_Y / 2 - Busy_Half_Size;
    }
    Busy_Animation.x = x;
    Busy_Animation.y = y;
    Busy_Animation.running = 1;
    return 0;
}

void Stop_Busy_Animation(void)
{
    if (!Busy_Animation.running)
        return;
    Busy_Animation.running = 0;
    ZEBSleep(Busy_Stop_Wait_Ms);
}
