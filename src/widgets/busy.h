// The widget kit's busy animation: a turning figure of 84 × 84 pixels that a thread of its own
// draws every 100 ms at one position while the program's thread goes on working.
#pragma once

#include <atomic>
#include <thread>

struct Busy_Animation_State {
    int x;                     // top left corner of the square, as last started
    int y;
    std::atomic<int> running;  // set by the start, cleared by the stop; polled by the thread
    std::thread thread;
};

extern Busy_Animation_State Busy_Animation;

// Either coordinate negative: the square is centred on the screen. Starting while it runs
// changes nothing. Returns 0, or -1 when no thread could be started.
int Start_Busy_Animation(int x, int y);
// Ends the animation and waits for its thread, so that the square under it is back on the
// screen when it returns; without a running animation it does nothing.
void Stop_Busy_Animation(void);
