// The GUI library's call-always function: one function of the program that the library calls
// all the time while it waits for input (on every wait, and every few milliseconds of a wait
// while it is switched on), so that it can follow the resting mouse. And the activity of a sheet
// button as the program asks for it.
#pragma once

#include "gui/event_source.h"

typedef void (*Call_Allways_Fct)(void);

// Installs the function (nullptr: none); it runs only while switched on.
void Define_Call_Allways_Function(Call_Allways_Fct function);
// 1 switches the installed function on, 0 off.
void Activate_Call_Allways_Function(int on);
// 1 while a function is installed and switched on.
int Call_Allways_Function_Active(void);
// How often a wait calls the function while it lasts (virtual time in a script).
constexpr int CALL_ALLWAYS_TICK_MS = 50;
// A wait for the next event of the source (timeout_ms < 0: no limit) that calls the function
// before it waits and again every tick while it waits.
bool Wait_Calling_Allways(Event_Source& source, Input_Event& event, int timeout_ms);

// The activity of a button of the sheets (a handle of Add_Single_Button_to_PS, or of an escape
// area): 1 active, -1 inactive, 0 off or no such button.
int ActivState_of_Button_PS(int button);
