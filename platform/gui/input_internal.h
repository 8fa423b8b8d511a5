// Input as the sheets take it: one event at a time into the mouse ints and the key queue, with a
// way to give an event back (a click that ends a field editor is then taken by the sheet).
#pragma once

#include "gui/event_source.h"

// Waits for one event (timeout_ms < 0: no limit) and takes it into M_*, the key queue or the close
// flag; its message kind, ZEB_MSG_TIMER when the time ran out, ZEB_MSG_SYSTEM while a close is
// pending. A key stays queued: Drop_Key takes the newest one off again.
int Wait_Input(Input_Event* event, int timeout_ms);
void Drop_Key(void);
// Takes the oldest key waiting in the queue (typed ahead, taken in by an earlier wait); false
// when none waits.
bool Take_Queued_Key(int* key);
// The event comes again at the next wait; a press given back releases its button meanwhile.
void Give_Back_Input(const Input_Event& event);
bool Close_Requested(void);
void Refuse_Close(void);  // the close function said no
