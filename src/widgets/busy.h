// State of the widget kit's busy animation: its position and run flag. This program never runs
// the animation thread; the state is kept so that the dialog toolkit's calls behave alike.
#pragma once

struct Busy_Animation_State {
    int x;
    int y;
    int running;
};

extern Busy_Animation_State Busy_Animation;

int Start_Busy_Animation(int x, int y);
void Stop_Busy_Animation(void);
