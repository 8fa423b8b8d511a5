// The call-always function of the GUI library and the waits that call it; the activity query of
// sheet buttons.
#include "gui/call_always.h"
#include "gui/sheet_model.h"

#include <algorithm>

namespace {
Call_Allways_Fct Function = nullptr;
bool Switched_On = false;
bool Running = false;  // the function itself may wait (a box): no second call inside it

void Call_Function(void)
{
    if (!Call_Allways_Function_Active() || Running) return;
    Running = true;
    Function();
    Running = false;
}
} // namespace

void Define_Call_Allways_Function(Call_Allways_Fct function) { Function = function; }
void Activate_Call_Allways_Function(int on) { Switched_On = on != 0; }
int Call_Allways_Function_Active(void) { return Function != nullptr && Switched_On ? 1 : 0; }

bool Wait_Calling_Allways(Event_Source& source, Input_Event& event, int timeout_ms)
{
    if (!Call_Allways_Function_Active()) return source.wait(event, timeout_ms);
    int left = timeout_ms;
    for (;;) {
        Call_Function();
        const int slice = left < 0 ? CALL_ALLWAYS_TICK_MS : std::min(CALL_ALLWAYS_TICK_MS, left);
        if (source.wait(event, slice)) return true;
        if (left >= 0) {
            left -= slice;
            if (left <= 0) return false;
        }
        if (!Call_Allways_Function_Active()) return source.wait(event, left);
    }
}

// An escape area answers like a button: a wizard page's area is on the screen while its escape
// area is switched on, and the page registers its area for hovering with that escape area.
int ActivState_of_Button_PS(int button)
{
    const Element* e = Element_Of(button);
    return e != nullptr && (e->kind == Elem_Kind::Button || e->kind == Elem_Kind::Escape) ? e->activity : 0;
}
