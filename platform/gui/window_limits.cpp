// Size limits of the program's window as the desktop keeps them; the stand-in's window has the
// screen's size and is never resized, so the limits are only kept and read back.
#include "gui/zeb.h"

namespace {
int Min_W = 0, Min_H = 0, Max_W = 0, Max_H = 0;  // 0: no limit
}

void ZEBSetMinMaxSize(int min_w, int min_h, int max_w, int max_h)
{
    Min_W = min_w, Min_H = min_h, Max_W = max_w, Max_H = max_h;
}

void ZEBGetMinMaxSize(int* min_w, int* min_h, int* max_w, int* max_h)
{
    *min_w = Min_W, *min_h = Min_H, *max_w = Max_W, *max_h = Max_H;
}
