// The settings page of the program hints: how many of the four hint boxes the engineer switched
// off, and a button that switches all of them on again at the next build of the page.
#pragma once

constexpr int PROGRAM_HINT_COUNT = 4;

// 1: the hint is shown, 0: switched off (owned by the caller, kept with its settings).
struct Program_Hint_Flags {
    int shown[PROGRAM_HINT_COUNT];
};

extern int Hints_Reactivate;

void Add_Program_Hints_Page(int area, Program_Hint_Flags *flags, int width);
// The module's operation that takes nothing and does nothing.
void Program_Hints_Idle(void);
