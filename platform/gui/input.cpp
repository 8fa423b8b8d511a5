// Mouse ints, the key queue, the close flag and the message wait on the event source.
#include "gui/mouse_keys.h"

#include "gui/call_always.h"
#include "gui/event_source.h"
#include "gui/input_internal.h"
#include "gui/zeb.h"
#include "render/canvas.h"

#include <algorithm>
#include <deque>
#include <vector>

// Turns events into mouse ints, a key queue and a close flag that callers poll or wait on. Each
// wait gets its event from Next_Event, which hands out given-back events before it asks the
// source, and passes it to Take, which sorts it into the shared state. Keys leave the queue at
// both ends: getkey and Take_Queued_Key take the oldest, GetZEBMessage and Drop_Key the newest. A
// close stays pending until Refuse_Close or Reset_Input clears it.
int M_LEFT = 0, M_RIGHT = 0, M_SCROLL = 0, M_XPOS = 0, M_YPOS = 0;

namespace {

std::deque<int> Keys;
std::deque<Input_Event> Returned;  // events given back to be taken again (a click that ends an editor)
bool Close_Pending = false;
int Cursor = 0;
int Saved_X = 0, Saved_Y = 0;
int Hidden_Levels = 0;
// Nested limits for the pointer, the innermost last; empty means the pointer moves freely.
std::vector<Pixel_Rect> Restrictions;

void Confine(int* x, int* y)
{
    if (Restrictions.empty()) return;
    const Pixel_Rect& r = Restrictions.back();
    *x = std::clamp(*x, r.x1, r.x2);
    *y = std::clamp(*y, r.y1, r.y2);
}

// Takes an event into the mouse ints, key queue and close flag; its message kind.
int Take(const Input_Event& e)
{
    if (e.kind == Input_Kind::Close) {
        Close_Pending = true;
        return ZEB_MSG_SYSTEM;
    }
    if (e.kind == Input_Kind::Key) {
        Keys.push_back(e.key);
        return ZEB_MSG_KEY;
    }
    int x = e.x, y = e.y;
    Confine(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
    switch (e.kind) {
    case Input_Kind::Move: return ZEB_MSG_MOVE;
    case Input_Kind::Down:
        (e.button == 2 ? M_RIGHT : M_LEFT) = 1;
        return e.button == 2 ? ZEB_MSG_RIGHT_DOWN : ZEB_MSG_LEFT_DOWN;
    case Input_Kind::Up:
        (e.button == 2 ? M_RIGHT : M_LEFT) = 0;
        return e.button == 2 ? ZEB_MSG_RIGHT_UP : ZEB_MSG_LEFT_UP;
    case Input_Kind::Wheel:
        // Notches add up until a reader sets M_SCROLL back to 0, so two quick ones are not lost.
        M_SCROLL += e.wheel;
        return ZEB_MSG_WHEEL;
    default: return 0;
    }
}

bool Next_Event(Event_Source& source, Input_Event* e, int timeout_ms)
{
    if (!Returned.empty()) {
        *e = Returned.front();
        Returned.pop_front();
        return true;
    }
    return Wait_Calling_Allways(source, *e, timeout_ms);
}

void Fill(ZEB_Message* m, int kind)
{
    m->kind = kind;
    m->x = M_XPOS;
    m->y = M_YPOS;
    // Take has just put the key at the back, so the newest is the one this message is about; keys
    // typed ahead stay in front of it.
    m->key = kind == ZEB_MSG_KEY && !Keys.empty() ? Keys.back() : 0;
    m->buttons = (M_LEFT ? 1 : 0) | (M_RIGHT ? 2 : 0);
}

} // namespace

void InitZEBMessage(ZEB_Message* message)
{
    *message = ZEB_Message{0, M_XPOS, M_YPOS, 0, 0, 100};
}

int GetZEBMessage(int mask, ZEB_Message* message)
{
    Event_Source& source = Current_Event_Source();
    const int interval = message->wait_ms > 0 ? message->wait_ms : 100;
    // Ticks come when the mask asks for them or ZEBSetTimer(-1) gives 1, so ZEB_MSG_TIMER can be
    // returned unasked; otherwise the wait has no time limit.
    const bool ticks = (mask & ZEB_MSG_TIMER) != 0 || ZEBSetTimer(-1) == 1;
    Reap_Started_Programs();
    for (;;) {
        if (Close_Pending) {
            Fill(message, ZEB_MSG_SYSTEM);
            return ZEB_MSG_SYSTEM;
        }
        Input_Event e;
        if (!Next_Event(source, &e, ticks ? interval : -1)) {
            Fill(message, ZEB_MSG_TIMER);
            return ZEB_MSG_TIMER;
        }
        const int kind = Take(e);
        if (kind == ZEB_MSG_KEY && !(mask & ZEB_MSG_KEY)) {
            // The key stays queued for getkey. A wait that asks for ticks ends with one at once: its
            // caller looks at the queue at every tick (a hover that a key ends) and sees it now.
            if (!(mask & ZEB_MSG_TIMER)) continue;
            Fill(message, ZEB_MSG_TIMER);
            return ZEB_MSG_TIMER;
        }
        // A close passes whatever the mask says. An event not asked for has still changed the
        // mouse ints, and the loop then waits a whole interval anew.
        if (kind & (mask | ZEB_MSG_SYSTEM)) {
            Fill(message, kind);
            // Only after Fill, which reads this key from the queue.
            if (kind == ZEB_MSG_KEY) Keys.pop_back();
            return kind;
        }
    }
}

void Give_Back_ZEB_Press(const ZEB_Message* message)
{
    if (message == nullptr || (message->kind != ZEB_MSG_LEFT_DOWN && message->kind != ZEB_MSG_RIGHT_DOWN)) return;
    Input_Event press;
    press.kind = Input_Kind::Down;
    press.x = message->x;
    press.y = message->y;
    press.button = message->kind == ZEB_MSG_RIGHT_DOWN ? 2 : 1;
    Give_Back_Input(press);
}

int Get_Mouse_Event(void)
{
    if (Close_Pending) {
        M_LEFT = M_RIGHT = 0;  // release loops end once a close is asked for
        return 0;
    }
    Input_Event e;
    if (!Next_Event(Current_Event_Source(), &e, 10)) return 0;
    Take(e);
    if (Close_Pending) M_LEFT = M_RIGHT = 0;
    return 1;
}

int hitkey(void) { return Keys.empty() ? -1 : Keys.front(); }

int getkey(void)
{
    while (Keys.empty()) {
        // Keys already queued are handed out first; only an empty queue turns a pending close into
        // Esc, so a caller's key loop can end.
        if (Close_Pending) return ZEB_KEY_ESC;
        Input_Event e;
        if (Next_Event(Current_Event_Source(), &e, -1)) Take(e);
    }
    const int key = Keys.front();
    Keys.pop_front();
    return key;
}

int getkeymask(void) { return Close_Pending ? 1 : 0; }

void setMouseCursor(int shape)
{
    Cursor = shape;
    Current_Event_Source().cursor(shape);
}
int currentMouseCursor(void) { return Cursor; }
void msStCu(int x, int y)
{
    Confine(&x, &y);
    M_XPOS = x;
    M_YPOS = y;
    Current_Event_Source().warp(x, y);
}
// Hiding nests: a negative mode adds a level, any other takes one off, down to 0 at the least, and
// the source is told only when the pointer changes. After -1, -1, 1 the level is 1 and the pointer
// still hidden; one more 1 shows it.
int msVisi(int mode)
{
    const int before = Hidden_Levels;
    Hidden_Levels = mode < 0 ? Hidden_Levels + 1 : std::max(0, Hidden_Levels - 1);
    if ((before == 0) != (Hidden_Levels == 0)) Current_Event_Source().pointer(Hidden_Levels == 0);
    return Hidden_Levels;
}
void Save_Mouse_Position(void) { Saved_X = M_XPOS, Saved_Y = M_YPOS; }
void Restore_Mouse_Position(void) { msStCu(Saved_X, Saved_Y); }
// Adds a limit on top of the others; Push_Mouse_Move_Restriction is the call that takes it off
// again.
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2)
{
    Restrictions.push_back(Normalised(x1, y1, x2, y2));
    const Pixel_Rect& r = Restrictions.back();
    Current_Event_Source().confine(true, r.x1, r.y1, r.x2, r.y2);
    msStCu(M_XPOS, M_YPOS);
}
void Push_Mouse_Move_Restriction(void)
{
    if (!Restrictions.empty()) Restrictions.pop_back();
    const Pixel_Rect r = Restrictions.empty() ? Pixel_Rect{0, 0, -1, -1} : Restrictions.back();
    Current_Event_Source().confine(!Restrictions.empty(), r.x1, r.y1, r.x2, r.y2);
}

int Wait_Input(Input_Event* event, int timeout_ms)
{
    Reap_Started_Programs();
    if (Close_Pending) {
        *event = Input_Event{};
        return ZEB_MSG_SYSTEM;
    }
    if (!Next_Event(Current_Event_Source(), event, timeout_ms)) return ZEB_MSG_TIMER;
    return Take(*event);
}

void Give_Back_Input(const Input_Event& event)
{
    // Take sets the button again when the press comes round; until then a loop waiting for the
    // release does not hang on it.
    if (event.kind == Input_Kind::Down) (event.button == 2 ? M_RIGHT : M_LEFT) = 0;
    Returned.push_front(event);
}

void Drop_Key(void)
{
    if (!Keys.empty()) Keys.pop_back();
}

bool Take_Queued_Key(int* key)
{
    if (Keys.empty()) return false;
    *key = Keys.front();
    Keys.pop_front();
    return true;
}

bool Close_Requested(void) { return Close_Pending; }
void Refuse_Close(void) { Close_Pending = false; }

void Reset_Input(void)
{
    Returned.clear();
    Keys.clear();
    Close_Pending = false;
    M_LEFT = M_RIGHT = M_SCROLL = M_XPOS = M_YPOS = 0;
    Restrictions.clear();
    Hidden_Levels = 0;
}
