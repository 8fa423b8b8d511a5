// Mouse state, keys and the message wait of the GUI library. Only the blocking calls take new
// input from the event source (GetZEBMessage, getkey, Get_Mouse_Event); hitkey and the M_* ints
// see only what was already taken.
#pragma once

extern int M_LEFT, M_RIGHT, M_SCROLL, M_XPOS, M_YPOS;

// Message kinds, also the bits of the wait mask.
constexpr int ZEB_MSG_LEFT_UP    = 0x1;
constexpr int ZEB_MSG_LEFT_DOWN  = 0x2;
constexpr int ZEB_MSG_RIGHT_UP   = 0x4;
constexpr int ZEB_MSG_RIGHT_DOWN = 0x8;
constexpr int ZEB_MSG_MOVE       = 0x20;
constexpr int ZEB_MSG_WHEEL      = 0x4000;
constexpr int ZEB_MSG_KEY        = 0x10000;
constexpr int ZEB_MSG_SYSTEM     = 0x80000;     // close request
constexpr int ZEB_MSG_TIMER      = 0x40000000;  // a tick every wait time

// Key codes: characters as their byte, other keys 256 + the PC scan code.
constexpr int ZEB_KEY_BS = 8, ZEB_KEY_TAB = 9, ZEB_KEY_ENTER = 13, ZEB_KEY_ESC = 27;
constexpr int ZEB_KEY_F1 = 315, ZEB_KEY_HOME = 327, ZEB_KEY_UP = 328, ZEB_KEY_PGUP = 329;
constexpr int ZEB_KEY_LEFT = 331, ZEB_KEY_RIGHT = 333, ZEB_KEY_END = 335, ZEB_KEY_DOWN = 336;
constexpr int ZEB_KEY_PGDN = 337, ZEB_KEY_DEL = 339, ZEB_KEY_CTRL_END = 373, ZEB_KEY_CTRL_HOME = 375;
// With Shift held, the keys that move a field editor's caret mark the text they pass over: 512 +
// the scan code (the PC's keyboard gives these keys no codes of their own).
constexpr int ZEB_KEY_SHIFT_HOME = 512 + 0x47, ZEB_KEY_SHIFT_LEFT = 512 + 0x4B, ZEB_KEY_SHIFT_RIGHT = 512 + 0x4D,
              ZEB_KEY_SHIFT_END = 512 + 0x4F;
// The key without Shift, for what does not mark text (a viewer's Home and End).
constexpr int Unshifted_Key(int key) { return key >= 512 + 0x47 && key <= 512 + 0x4F ? key - 256 : key; }

struct ZEB_Message {
    int kind;      // one ZEB_MSG_* bit, 0 none
    int x, y;      // pointer
    int key;       // for ZEB_MSG_KEY
    int buttons;   // 1 left, 2 right held
    int wait_ms;   // tick interval (100 ms after InitZEBMessage)
};

void InitZEBMessage(ZEB_Message* message);
// Waits for a message whose kind is in mask and returns its kind. Ticks come every wait time
// while the mask asks for them or the timer is on; a close request always ends the wait. A key
// the mask does not take stays queued; when the mask asks for ticks it ends the wait with one.
int GetZEBMessage(int mask, ZEB_Message* message);
// The press a message reported (ZEB_MSG_LEFT_DOWN or ZEB_MSG_RIGHT_DOWN) comes again at the next
// wait, its button released meanwhile: an editor that a click outside it ends leaves that click
// to the sheet.
void Give_Back_ZEB_Press(const ZEB_Message* message);
// Takes at most one input event (10 ms) into the M_* ints; 1 when one was taken.
int Get_Mouse_Event(void);
int hitkey(void);      // the next queued key, -1 none; the key stays queued
int getkey(void);      // takes the next key, waiting for one; Esc once a close is pending
int getkeymask(void);  // 1 while a close is pending: inner waits unwind
void setMouseCursor(int shape);  // 0 arrow, 6 busy, 18 hand
int  currentMouseCursor(void);
void msStCu(int x, int y);       // puts the pointer there
// The pointer's visibility, counted: mode < 0 hides it one level more, mode >= 0 takes one level
// back; it shows again when every hide is taken back. Returns the levels hidden now (0: shown).
int  msVisi(int mode);
void Save_Mouse_Position(void);
void Restore_Mouse_Position(void);
// Confines the pointer to a rectangle (kept on a stack); Push gives the former one back.
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Push_Mouse_Move_Restriction(void);
// Forgets queued keys, the close flag and the pointer state (tests).
void Reset_Input(void);
// The pointer's position in screen pixels as the library saw it last.
void msStat(int* x, int* y);
