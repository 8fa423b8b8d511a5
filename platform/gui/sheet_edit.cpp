// Edit_Prop_Sheet: waits for one event at a time and dispatches it in a fixed order: a close
// request, a key, a left press (title bar, member, button, help, slider, float field, escape
// area, outside), a move over a move-reporting escape area, the wheel over a scrollable area.
// Esc on a popup without a cancel button counts as a click outside it; on a message box it is the
// box's close button.
#include "gui/input_internal.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/sheet_model.h"
#include "gui/zeb.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

long Last_Ended_Sheet = 0;  // the serial of the sheet whose edit ended last

int Ended(const Sheet& s, int result)
{
    Last_Ended_Sheet = s.serial;
    Transcript("sheet -> " + std::to_string(result));
    return result;
}

bool Usable(const Element& e) { return e.activity > 0; }

// The first usable element of a kind under the point, -1 none.
int Hit(const Sheet& s, Elem_Kind kind, int x, int y)
{
    for (std::size_t i = 0; i < s.elems.size(); ++i)
        if (s.elems[i].kind == kind && Usable(s.elems[i]) && Inside(Screen_Rect(s, s.elems[i]), x, y)) return static_cast<int>(i);
    return -1;
}

// The first usable button showing a face, -1 none; for a key, only a button whose action state
// lets the key press it.
int Button_With(const Sheet& s, const Face_Raster_Record* face, bool by_key = false)
{
    for (std::size_t i = 0; i < s.elems.size(); ++i) {
        const Element& e = s.elems[i];
        if (e.kind == Elem_Kind::Button && e.face == face && Usable(e) && (!by_key || e.action)) return static_cast<int>(i);
    }
    return -1;
}

// The sheet's default button, -1 none.
int Default_Button(const Sheet& s)
{
    for (std::size_t i = 0; i < s.elems.size(); ++i)
        if (s.elems[i].kind == Elem_Kind::Button && s.elems[i].is_default) return static_cast<int>(i);
    return -1;
}

// The button a key presses: Esc the break face; Enter the default button where the sheet names one
// (none while Enter may not press it), else the OK face. -1 none.
int Button_Of_Key(const Sheet& s, int key)
{
    if (key == ZEB_KEY_ESC) return Button_With(s, SYMBOLIC_BREAK_RASTER, true);
    if (key != ZEB_KEY_ENTER) return -1;
    const int d = Default_Button(s);
    if (d < 0) return Button_With(s, SYMBOLIC_OK_RASTER, true);
    const Element& e = s.elems[static_cast<std::size_t>(d)];
    return Usable(e) && e.action ? d : -1;
}

// The usable button with a comment under the point, -1 none.
int Commented_Button_At(const Sheet& s, int x, int y)
{
    const int i = Hit(s, Elem_Kind::Button, x, y);
    return i >= 0 && !s.elems[static_cast<std::size_t>(i)].comment.empty() ? i : -1;
}

int Move_Escape_At(const Sheet& s, int x, int y)
{
    for (std::size_t i = 0; i < s.elems.size(); ++i) {
        const Element& e = s.elems[i];
        if (e.kind == Elem_Kind::Escape && e.move_events && Usable(e) && Inside(Screen_Rect(s, e), x, y)) return static_cast<int>(i);
    }
    return -1;
}

// A close request. The sheet's own close result ends the edit; a dialog without one takes its
// break button; otherwise the close function decides: 0x8000 (or no function) ends the process.
bool Close(Sheet& s, int* result)
{
    const int brk = Button_With(s, SYMBOLIC_BREAK_RASTER);
    const bool main_sheet = &s == &Sheet_Stack().front();
    if (s.close_result != 0 || (!main_sheet && brk >= 0)) {
        Refuse_Close();
        *result = s.close_result != 0 ? s.close_result : s.elems[static_cast<std::size_t>(brk)].code;
        return true;
    }
    // The close is taken before the function runs: its own question must wait for an answer.
    Refuse_Close();
    ZEB_Close_Fct function = ZEBGetCloseFct();
    const int answer = function ? function() : 0x8000;
    if (answer == 0x8000 || !Current_Event_Source().has_screen()) {
        // Without a screen nobody could take the refusal back: the wait would report the close again.
        Transcript("close -> end");
        std::fflush(nullptr);
        std::exit(0);
    }
    Transcript("close -> refused");
    return false;
}

// Keeps a button pressed while the left button is held; true when released over it.
bool Track_Button(const Sheet& s, const Element& b)
{
    const Pixel_Rect r = Screen_Rect(s, b);
    bool over = true;
    Draw_Button_Element(s, b, true);
    for (;;) {
        Input_Event e;
        const int kind = Wait_Input(&e, -1);
        if (kind == ZEB_MSG_SYSTEM) over = false;
        if (kind == ZEB_MSG_KEY) Drop_Key();
        if (kind == ZEB_MSG_SYSTEM || kind == ZEB_MSG_LEFT_UP) break;
        if (kind == ZEB_MSG_MOVE && Inside(r, e.x, e.y) != over) {
            over = !over;
            Draw_Button_Element(s, b, over);
        }
    }
    over = over && Inside(r, M_XPOS, M_YPOS);
    Draw_Button_Element(s, b, false);
    return over;
}


// Drags the sheet by its title bar until the button is released.
void Drag(Sheet& s)
{
    int x = M_XPOS, y = M_YPOS;
    for (;;) {
        Input_Event e;
        const int kind = Wait_Input(&e, -1);
        if (kind == ZEB_MSG_KEY) Drop_Key();
        if (kind == ZEB_MSG_MOVE || kind == ZEB_MSG_LEFT_UP) {
            Move_Sheet(s, M_XPOS - x, M_YPOS - y);
            x = M_XPOS, y = M_YPOS;
        }
        if (kind == ZEB_MSG_SYSTEM || kind == ZEB_MSG_LEFT_UP) return;
    }
}

void Scroll_By(Sheet& s, const Element& slider, int amount)
{
    const Element& area = s.elems[static_cast<std::size_t>(slider.parent)];
    if (slider.kind == Elem_Kind::VSlider) Scroll_Area_To(s, slider.parent, area.sx, area.sy + amount);
    else Scroll_Area_To(s, slider.parent, area.sx + amount, area.sy);
}

int Step_Of(const Slider_Parts& p, const Element& slider) { return std::max(1, static_cast<int>(slider.speed * p.view)); }

// A press on a slider: an arrow steps, the track pages, the thumb follows the pointer.
void Press_Slider(Sheet& s, int index)
{
    const Element& slider = s.elems[static_cast<std::size_t>(index)];
    const Slider_Parts p = Slider_Layout(s, slider);
    const bool vertical = slider.kind == Elem_Kind::VSlider;
    const int at = vertical ? M_YPOS : M_XPOS;
    if (Inside(p.back, M_XPOS, M_YPOS)) Scroll_By(s, slider, -Step_Of(p, slider));
    else if (Inside(p.forward, M_XPOS, M_YPOS)) Scroll_By(s, slider, Step_Of(p, slider));
    else if (at < (vertical ? p.thumb.y1 : p.thumb.x1)) Scroll_By(s, slider, -p.view);
    else if (at > (vertical ? p.thumb.y2 : p.thumb.x2)) Scroll_By(s, slider, p.view);
    else {
        const int room = vertical ? (p.track.y2 - p.track.y1) - (p.thumb.y2 - p.thumb.y1) : (p.track.x2 - p.track.x1) - (p.thumb.x2 - p.thumb.x1);
        const int start = p.pos;
        for (;;) {
            Input_Event e;
            const int kind = Wait_Input(&e, -1);
            if (kind == ZEB_MSG_KEY) Drop_Key();
            if ((kind == ZEB_MSG_MOVE || kind == ZEB_MSG_LEFT_UP) && room > 0) {
                const int moved = (vertical ? M_YPOS : M_XPOS) - at;
                const Element& area = s.elems[static_cast<std::size_t>(slider.parent)];
                const int pos = start + moved * (p.extent - p.view) / room;
                Scroll_Area_To(s, slider.parent, vertical ? area.sx : pos, vertical ? pos : area.sy);
            }
            if (kind == ZEB_MSG_SYSTEM || kind == ZEB_MSG_LEFT_UP) return;
        }
    }
}

int Float_Number(const Sheet& s, int index)
{
    int n = 0;
    for (int i = 0; i < index; ++i)
        if (s.elems[static_cast<std::size_t>(i)].kind == Elem_Kind::Float) ++n;
    return n;
}

// A press on a float field: its step arrows or its editor. True when the edit ends (auto mode).
bool Press_Float(Sheet& s, int index, int* result)
{
    Element& f = s.elems[static_cast<std::size_t>(index)];
    const Pixel_Rect r = Screen_Rect(s, f);
    if (M_XPOS > r.x2) {  // the step arrows
        const double v = *f.value + (M_YPOS <= (r.y1 + r.y2) / 2 ? f.step : -f.step);
        *f.value = std::clamp(v, f.min, f.max);
    } else {
        Edit_Float_In(r.x1, r.y1, f.width, f.format.c_str(), f.value);
    }
    Draw_Element(s, index);
    *result = PS_FLOAT_ACTION + Float_Number(s, index);
    return s.float_auto;
}

// The float field (with its step arrows) under the point, -1 none.
int Hit_Float(const Sheet& s, int x, int y)
{
    for (std::size_t i = 0; i < s.elems.size(); ++i) {
        const Element& e = s.elems[i];
        if (e.kind != Elem_Kind::Float || !Usable(e) || e.value == nullptr) continue;
        Pixel_Rect r = Screen_Rect(s, e);
        if (e.stepped) r.x2 += 10;
        if (Inside(r, x, y)) return static_cast<int>(i);
    }
    return -1;
}

bool Press(Sheet& s, int* result)
{
    const int x = M_XPOS, y = M_YPOS;
    if (s.b && Inside(Title_Bar(s), x, y)) {
        Drag(s);
        return false;
    }
    int i = Hit(s, Elem_Kind::Member, x, y);
    if (i >= 0) {
        const Element& m = s.elems[static_cast<std::size_t>(i)];
        s.elems[static_cast<std::size_t>(m.parent)].code = i;
        Draw_Element(s, m.parent);
        *result = m.code;
        return true;
    }
    if ((i = Hit(s, Elem_Kind::Button, x, y)) >= 0) {
        if (!Track_Button(s, s.elems[static_cast<std::size_t>(i)])) return false;
        *result = s.elems[static_cast<std::size_t>(i)].code;
        return true;
    }
    if ((i = Hit(s, Elem_Kind::Help, x, y)) >= 0) {
        const bool released = Track_Button(s, s.elems[static_cast<std::size_t>(i)]);
        Draw_Element(s, i);  // the "?" again over the released button
        if (released && !s.elems[static_cast<std::size_t>(i)].text.empty()) Helpview(s.elems[static_cast<std::size_t>(i)].text.c_str());
        return false;
    }
    if ((i = Hit(s, Elem_Kind::VSlider, x, y)) >= 0 || (i = Hit(s, Elem_Kind::HSlider, x, y)) >= 0) {
        Press_Slider(s, i);
        return false;
    }
    if ((i = Hit_Float(s, x, y)) >= 0) return Press_Float(s, i, result);
    if ((i = Hit(s, Elem_Kind::Escape, x, y)) >= 0) {
        *result = s.elems[static_cast<std::size_t>(i)].code;  // M_LEFT stays 1 for the caller
        return true;
    }
    if (s.click_outside != 0 && !Inside(Screen_Rect(s), x, y)) {
        *result = s.click_outside;
        return true;
    }
    return false;
}

// The sheet's help: the help button's topic, else the sheet's own; empty when it has none.
std::string Help_Topic_Of(const Sheet& s)
{
    for (const Element& e : s.elems)
        if (e.kind == Elem_Kind::Help && Usable(e) && !e.text.empty()) return e.text;
    return s.help_topic;
}

// The sheet's own answer to a key: Esc presses its break button, Enter its default button (else its
// OK button), F1 opens its help.
// A scroll key on a sheet whose area takes them (Set_Key_Scrolled_Area_PS): its vertical slider
// steps, pages or goes to an end, as a click on the slider's arrows or track does. False when the
// key is no scroll key or the area has no usable slider.
bool Scroll_Key(Sheet& s, int key)
{
    if (s.key_scrolled < 0) return false;
    for (const Element& slider : s.elems) {
        if (slider.kind != Elem_Kind::VSlider || slider.parent != s.key_scrolled || !Usable(slider)) continue;
        const Slider_Parts p = Slider_Layout(s, slider);
        const Element& area = s.elems[static_cast<std::size_t>(s.key_scrolled)];
        switch (Unshifted_Key(key)) {
        case ZEB_KEY_UP: Scroll_By(s, slider, -Step_Of(p, slider)); return true;
        case ZEB_KEY_DOWN: Scroll_By(s, slider, Step_Of(p, slider)); return true;
        case ZEB_KEY_PGUP: Scroll_By(s, slider, -p.view); return true;
        case ZEB_KEY_PGDN: Scroll_By(s, slider, p.view); return true;
        case ZEB_KEY_HOME: Scroll_Area_To(s, s.key_scrolled, area.sx, 0); return true;
        case ZEB_KEY_END: Scroll_Area_To(s, s.key_scrolled, area.sx, p.extent); return true;
        default: return false;
        }
    }
    return false;
}

enum class Sheet_Answer { None, Help, Button, Scrolled };
Sheet_Answer Sheet_Key(Sheet& s, int key, std::string* topic, int* result)
{
    if (Scroll_Key(s, key)) return Sheet_Answer::Scrolled;
    if (key == ZEB_KEY_F1) {
        *topic = Help_Topic_Of(s);
        return topic->empty() ? Sheet_Answer::None : Sheet_Answer::Help;
    }
    const int b = Button_Of_Key(s, key);
    if (b >= 0) {
        *result = s.elems[static_cast<std::size_t>(b)].code;
        return Sheet_Answer::Button;
    }
    // A box without a cancel button (a message with OK alone) is closed by Esc as by its window's
    // close button.
    if (key == ZEB_KEY_ESC && s.keeps_keys && s.close_result != 0) {
        *result = s.close_result;
        return Sheet_Answer::Button;
    }
    return Sheet_Answer::None;
}

// A key acts on the sheet wherever the pointer is: its buttons, help and scroll keys first. A key
// the sheet has nothing for goes to the move-reporting escape area under the pointer and stays
// queued for the caller's hitkey and getkey; Esc on a popup without a cancel button counts as a
// click outside.
bool Key(Sheet& s, int key, int* result)
{
    std::string topic;
    const Sheet_Answer answer = Sheet_Key(s, key, &topic, result);
    if (answer != Sheet_Answer::None) {
        Drop_Key();
        if (answer == Sheet_Answer::Help) Helpview(topic.c_str());
        return answer == Sheet_Answer::Button;
    }
    const int area = Move_Escape_At(s, M_XPOS, M_YPOS);
    if (area >= 0) {
        *result = s.elems[static_cast<std::size_t>(area)].code;
        return true;
    }
    // Typed while a message box stands, the key is the field's behind it (typed on after a
    // refusal): it waits there for the field's editor.
    if (s.keeps_keys) return false;
    Drop_Key();
    if (key == ZEB_KEY_ESC && s.click_outside != 0) {
        *result = s.click_outside;
        return true;
    }
    return false;
}

// Keys left queued since the sheet's last edit (a hover loop of the widget kit ended on a key, a
// menu's wait passed it by, the caller did not take one routed to it) act on it as they would
// have then; a key it has nothing for is stale and goes, and so do keys typed for another sheet
// (before this one was opened). True with *result when one ends the edit.
bool Queued_Keys(Sheet& s, int* result)
{
    // A message box leaves the keys typed before it for the field they were typed into.
    if (s.keeps_keys) return false;
    const bool mine = s.serial == Last_Ended_Sheet;
    while (hitkey() != -1) {
        if (!mine) {
            getkey();
            continue;
        }
        std::string topic;
        const Sheet_Answer answer = Sheet_Key(s, getkey(), &topic, result);
        if (answer == Sheet_Answer::Button) return true;
        if (answer == Sheet_Answer::Help) Helpview(topic.c_str());
    }
    return false;
}

// The wheel notches in M_SCROLL scroll the area under the pointer that has a slider, by the
// slider's step a notch (negative: towards the start); the notches are then used up.
void Wheel(Sheet& s)
{
    if (M_SCROLL == 0 || !Get_MouseWheel_Activity()) return;
    for (std::size_t i = 0; i < s.elems.size(); ++i) {
        const Element& slider = s.elems[i];
        if ((slider.kind != Elem_Kind::VSlider && slider.kind != Elem_Kind::HSlider) || !Usable(slider)) continue;
        const Element& area = s.elems[static_cast<std::size_t>(slider.parent)];
        if (!Usable(area) || !Inside(Screen_Rect(s, area), M_XPOS, M_YPOS)) continue;
        Scroll_By(s, slider, M_SCROLL * Step_Of(Slider_Layout(s, slider), slider));
        M_SCROLL = 0;
        return;
    }
}

} // namespace

int Show_Sheet_Help(void)
{
    const Sheet* s = Top_Sheet();
    const std::string topic = s ? Help_Topic_Of(*s) : std::string();
    if (topic.empty()) return 0;
    // An editor may have clipped the drawing to its field: the help is drawn on the whole screen.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    pxQVwp(&x1, &y1, &x2, &y2);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Helpview(topic.c_str());
    pxView(x1, y1, x2, y2);
    return 1;
}

int Edit_Prop_Sheet(void)
{
    Sheet* s = Top_Sheet();
    if (s == nullptr) return 0;
    if (!s->active) Activate_Prop_Sheet();
    Wheel(*s);  // a notch a hover loop took before this edit
    int queued = 0;
    if (Queued_Keys(*s, &queued)) return Ended(*s, queued);
    bool hint = false;
    for (;;) {
        Input_Event e;
        // Resting on a commented button (no button held) for the hint delay shows its comment;
        // the next event takes it away before anything else happens.
        const int commented = hint || M_LEFT || M_RIGHT ? -1 : Commented_Button_At(*s, M_XPOS, M_YPOS);
        const int kind = Wait_Input(&e, commented >= 0 ? PS_HINT_DELAY_MS : -1);
        if (kind == ZEB_MSG_TIMER) {
            if (commented >= 0) Show_Button_Hint(s->elems[static_cast<std::size_t>(commented)].comment);
            hint = commented >= 0;
            continue;
        }
        if (hint) Hide_Button_Hint();
        hint = false;
        int result = 0;
        if (kind == ZEB_MSG_SYSTEM) {
            if (Close(*s, &result)) return Ended(*s, result);
        } else if (kind == ZEB_MSG_KEY) {
            if (Key(*s, e.key, &result)) return Ended(*s, result);
        } else if (kind == ZEB_MSG_LEFT_DOWN) {
            if (Press(*s, &result)) return Ended(*s, result);
        } else if (kind == ZEB_MSG_RIGHT_DOWN) {
            const int i = Hit(*s, Elem_Kind::Escape, M_XPOS, M_YPOS);  // M_RIGHT stays 1 for the caller
            if (i >= 0) return Ended(*s, s->elems[static_cast<std::size_t>(i)].code);
        } else if (kind == ZEB_MSG_MOVE) {
            const int i = Move_Escape_At(*s, M_XPOS, M_YPOS);
            if (i >= 0) return Ended(*s, s->elems[static_cast<std::size_t>(i)].code);
        } else if (kind == ZEB_MSG_WHEEL) {
            Wheel(*s);
        }
    }
}
