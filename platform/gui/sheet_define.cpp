// Defining sheets and adding their elements: the sheet stack, handles, displacement, activity,
// scroll positions and the decorations drawn straight onto a sheet.
#include "gui/sheet_model.h"

#include "gui/event_source.h"
#include "gui/mouse_keys.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "render/text_codec.h"

#include <algorithm>
#include <cstdio>

namespace {

// Keeps the stack of sheets with their elements and carries out the calls that define, show, move
// and remove them. Defining pushes a sheet, the adding calls append to the top sheet and return
// handles built from stack depth and element index, and activating saves the pixels below before
// drawing. Many later changes go through a handle and redraw only when the sheet is active.
// Undefining puts the saved pixels back, so sheets come off newest first. Element rectangles stay
// in the sheet's undisplaced coordinates; Screen_Rect adds the displacement.
std::deque<Sheet> Stack;
// Holds for one sheet: the next Define_Prop_Sheet takes it over and clears it.
bool Next_Frameless = false;
// The part of the screen sheets are kept on; until a program sets it, the whole screen.
bool Base_Set = false;
Pixel_Rect Base;

// Adds an element to the top sheet; its handle, 0 when no sheet is defined.
int Add(Element e)
{
    Sheet* s = Top_Sheet();
    if (s == nullptr) return 0;
    // Appending can move the elements in memory, so an Element pointer fetched before this call
    // must be fetched again after it.
    s->elems.push_back(std::move(e));
    return Element_Handle(static_cast<int>(Stack.size()) - 1, static_cast<int>(s->elems.size()) - 1);
}

// Writes the displacement to the caller's variables, where the sheet has been given any.
void Publish_Displacement(Sheet& s)
{
    if (s.disp_x) *s.disp_x = s.dx;
    if (s.disp_y) *s.disp_y = s.dy;
}

Element Make(Elem_Kind kind, Pixel_Rect r)
{
    Element e;
    e.kind = kind;
    e.r = r;
    return e;
}

// Undoes the index half of Element_Handle; it checks nothing, so the handle should have passed
// Element_Of.
int Index_Of(int handle) { return (handle - 1) & 0xFFF; }

// The last element of a kind on the top sheet.
Element* Last_Of(Elem_Kind kind)
{
    Sheet* s = Top_Sheet();
    if (s == nullptr) return nullptr;
    for (auto it = s->elems.rbegin(); it != s->elems.rend(); ++it)
        if (it->kind == kind) return &*it;
    return nullptr;
}

// With an extent of 300 and a view of 100 the position runs from 0 to 200; an extent smaller than
// the view leaves only 0.
int Clamp_Scroll(int pos, int extent, int view) { return std::clamp(pos, 0, std::max(0, extent - view)); }

// An area's scroll position, kept within its extent less its view.
void Set_Scroll(Element& area, int sx, int sy)
{
    // Rectangles include both edges, hence the + 1 for the size of the view.
    area.sx = Clamp_Scroll(sx, area.extent_w, area.r.x2 - area.r.x1 + 1);
    area.sy = Clamp_Scroll(sy, area.extent_h, area.r.y2 - area.r.y1 + 1);
}

// A slider's strip beside (vertical) or below (horizontal) its area.
Pixel_Rect Slider_Rect(const Pixel_Rect& area, Elem_Kind kind)
{
    // The strip starts one pixel past the area and is exactly PS_SLIDER_WIDTH thick; the area
    // itself is not made smaller for it.
    return kind == Elem_Kind::VSlider ? Pixel_Rect{area.x2 + 1, area.y1, area.x2 + PS_SLIDER_WIDTH, area.y2}
                                      : Pixel_Rect{area.x1, area.y2 + 1, area.x2, area.y2 + PS_SLIDER_WIDTH};
}

} // namespace

// The low 12 bits hold the index and the bits above them the depth, plus 1 so that 0 can mean no
// element. Depth 1 and index 1 give (4096 | 1) + 1 = 4098. An index must stay below 4096, or it
// would run into the depth.
int Element_Handle(int depth, int index) { return ((depth << 12) | index) + 1; }
std::deque<Sheet>& Sheet_Stack(void) { return Stack; }
// A deque leaves references to its sheets valid when another sheet is pushed; the pointer ends
// with its own sheet.
Sheet* Top_Sheet(void) { return Stack.empty() ? nullptr : &Stack.back(); }

// Returns null for 0, for negative handles and for positions that do not exist, and then leaves
// *sheet as it was. A handle names a position only, so it must not be kept beyond its sheet: a
// later sheet at the same depth would answer to it.
Element* Element_Of(int handle, Sheet** sheet)
{
    if (handle <= 0) return nullptr;
    const int depth = (handle - 1) >> 12, index = Index_Of(handle);
    if (depth >= static_cast<int>(Stack.size()) || index >= static_cast<int>(Stack[depth].elems.size())) return nullptr;
    if (sheet) *sheet = &Stack[depth];
    return &Stack[depth].elems[index];
}

Pixel_Rect Screen_Rect(const Sheet& s, const Element& e)
{
    return {e.r.x1 + s.dx, e.r.y1 + s.dy, e.r.x2 + s.dx, e.r.y2 + s.dy};
}
Pixel_Rect Screen_Rect(const Sheet& s) { return {s.r.x1 + s.dx, s.r.y1 + s.dy, s.r.x2 + s.dx, s.r.y2 + s.dy}; }
// Both edges belong to the rectangle; one whose x2 is less than its x1 contains no point.
bool Inside(const Pixel_Rect& r, int x, int y) { return x >= r.x1 && x <= r.x2 && y >= r.y1 && y <= r.y2; }

// The graphics mode is the screen picture at the size the settings give (Init_RFont read them);
// leaving it keeps the picture for a last screenshot.
// The graphics mode also lets a display present choose the window (event_sources.cpp).
void Init_Grafik_Mode(void)
{
    // When the canvas already has the configured size, the reset is skipped.
    if (Screen_Canvas().width() != NPIXEL_X || Screen_Canvas().height() != NPIXEL_Y) Reset_Screen(NPIXEL_X, NPIXEL_Y);
    Enter_Screen_Mode(true);
}
void Exit_Grafik_Mode(void) { Enter_Screen_Mode(false); }

void Init_Prop_Sheets(void) { Reset_Prop_Sheets(); }

// Every sheet still defined is taken down, the newest first, each putting back the screen below.
void Exit_Prop_Sheets(void)
{
    while (!Stack.empty()) Undefine_Prop_Sheet();
}

void Set_NoFrameFlag_to_Next_PropSheet(void) { Next_Frameless = true; }

// Returns the sheet's depth in the stack, which is not an element handle. Nothing is drawn until
// Activate_Prop_Sheet.
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int a, int b, const char* title, int capacity, int d)
{
    Sheet s;
    s.r = Normalised(x1, y1, x2, y2);
    s.title = title ? title : "";
    s.a = a;
    s.b = b;
    s.capacity = capacity;
    s.d = d;
    s.depth = static_cast<int>(Stack.size());
    // Counts on through the whole run, Reset_Prop_Sheets included, so two sheets that stood at the
    // same depth still have different serials.
    static long serials = 0;
    s.serial = ++serials;
    s.frameless = Next_Frameless;
    Next_Frameless = false;
    // The capacity only reserves room in advance; adding more elements than that is not refused.
    if (capacity > 0) s.elems.reserve(static_cast<std::size_t>(capacity));
    Stack.push_back(std::move(s));
    return static_cast<int>(Stack.size()) - 1;
}

// The first call saves the screen below and draws; further calls only draw the sheet again.
void Activate_Prop_Sheet(void)
{
    Sheet* s = Top_Sheet();
    if (s == nullptr) return;
    // A second save would pick up the sheet's own pixels, and undefining would then put the sheet
    // back instead of what lay below it.
    if (!s->active) {
        const Pixel_Rect r = Screen_Rect(*s);
        s->underlay = Screen_Canvas().save(r.x1, r.y1, r.x2, r.y2);
        s->active = true;
    }
    Draw_Sheet(*s);
}

void Undefine_Prop_Sheet(void)
{
    Sheet* s = Top_Sheet();
    if (s == nullptr) return;
    // A sheet that was never activated has no saved pixels to put back. This comes before the pop
    // because the saved block belongs to the sheet.
    if (s->active) Screen_Canvas().restore(s->underlay);
    Stack.pop_back();
}

// Forgets the sheets without restoring any pixels, unlike Exit_Prop_Sheets, and also drops the
// screen base and a pending frameless flag.
void Reset_Prop_Sheets(void)
{
    Stack.clear();
    Next_Frameless = false;
    Base_Set = false;
    LAST_SHEET_EDIT_KEY = 0;
}

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2)
{
    Base = Normalised(x1, y1, x2, y2);
    Base_Set = true;
}

// Shifts a rectangle into the base without changing its size, and writes the result back with its
// corners in order.
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2)
{
    const Pixel_Rect b = Base_Set ? Base : Pixel_Rect{0, 0, NPIXEL_X - 1, NPIXEL_Y - 1};
    const Pixel_Rect r = Normalised(*x1, *y1, *x2, *y2);
    const int w = r.x2 - r.x1, h = r.y2 - r.y1;
    // With a base of 0 to 639, a sheet from 600 to 699 has w = 99 and moves to 540, so it ends at
    // 639. A sheet wider than the base starts at the base's left edge and runs over on the right,
    // because the outer max wins; rows work the same way.
    const int nx = std::max(b.x1, std::min(r.x1, b.x2 - w));
    const int ny = std::max(b.y1, std::min(r.y1, b.y2 - h));
    *x1 = nx, *y1 = ny, *x2 = nx + w, *y2 = ny + h;
}

Pixel_Rect Centred_Sheet_Rect(int w, int h)
{
    // On a screen 640 wide, a width of 200 gives 220 to 419.
    int x1 = (NPIXEL_X - w) / 2, y1 = (NPIXEL_Y - h) / 2, x2 = x1 + w - 1, y2 = y1 + h - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    return {x1, y1, x2, y2};
}

// The pointers are kept and written again at every move, so the variables must live as long as the
// sheet. With no sheet defined nothing is stored.
void Prop_Sheet_Displacement(int* dx, int* dy)
{
    Sheet* s = Top_Sheet();
    if (s == nullptr) return;
    s->disp_x = dx;
    s->disp_y = dy;
    Publish_Displacement(*s);
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy)
{
    const Sheet* s = Top_Sheet();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
}

// Expects a sheet that has been activated, since its saved underlay is what fills the place it
// leaves.
void Move_Sheet(Sheet& s, int dx, int dy)
{
    if (dx == 0 && dy == 0) return;
    Canvas& c = Screen_Canvas();
    const Pixel_Rect r = Screen_Rect(s);
    // Taken before the underlay goes back, which overwrites these pixels.
    Pixel_Block own = c.save(r.x1, r.y1, r.x2, r.y2);
    c.restore(s.underlay);
    s.dx += dx;
    s.dy += dy;
    const Pixel_Rect n = Screen_Rect(s);
    // Saved only after the old place has been restored: where old and new place overlap, an
    // earlier save would have caught the sheet itself.
    s.underlay = c.save(n.x1, n.y1, n.x2, n.y2);
    // The sheet's own pixels move with it, whatever the program drew on it; parts that were off
    // the screen keep what lies there.
    own.r = {own.r.x1 + dx, own.r.y1 + dy, own.r.x2 + dx, own.r.y2 + dy};
    c.restore(own);
    Publish_Displacement(s);
}

void Set_Windows_Break_Button(void)
{
    if (Sheet* s = Top_Sheet()) s->close_result = 2;
}
// Writes the same field as Set_Windows_Break_Button, so the later of the two calls counts.
void Set_Windows_OK_Button(int result)
{
    if (Sheet* s = Top_Sheet()) s->close_result = result;
}
void Set_Prop_Sheet_Edit_Float_Auto_Mode(void)
{
    if (Sheet* s = Top_Sheet()) s->float_auto = true;
}
void Set_ClickOutsideEvent_to_PS(int code)
{
    if (Sheet* s = Top_Sheet()) s->click_outside = code;
}

// Reduces the activity to 1, 0 or -1 and redraws the element at once. At 0 nothing is drawn, so
// what already stands on the screen remains until something paints over it.
void Change_Activity_PS(int element, int activity)
{
    Sheet* s = nullptr;
    Element* e = Element_Of(element, &s);
    if (e == nullptr) return;
    e->activity = activity > 0 ? 1 : activity < 0 ? -1 : 0;
    if (s->active && e->activity != 0) Draw_Element(*s, Index_Of(element));
}

int Add_Register_to_PS(int x1, int y1, int x2, int y2, int tab_height)
{
    Element e = Make(Elem_Kind::Register, Normalised(x1, y1, x2, y2));
    e.tab_height = tab_height;
    e.code = -1;  // the selected member's index, none yet
    return Add(e);
}

int Add_Member_to_Register(int reg, int x1, int x2, int active, int id)
{
    Sheet* s = nullptr;
    Element* r = Element_Of(reg, &s);
    // The parent is kept as an index within one sheet, and Add appends to the top sheet, so the
    // register has to be on that sheet as well.
    if (r == nullptr || r->kind != Elem_Kind::Register || s != Top_Sheet()) return 0;
    Element e = Make(Elem_Kind::Member, Normalised(x1, r->r.y1, x2, r->r.y1 + r->tab_height));
    e.code = id;
    e.activity = active ? 1 : -1;
    e.parent = Index_Of(reg);
    const int handle = Add(e);
    // Looked up again because Add may have moved the elements, which would leave r pointing at the
    // old place.
    Element& owner = s->elems[static_cast<std::size_t>(Index_Of(reg))];
    if (owner.code < 0) owner.code = Index_Of(handle);  // the first member is selected
    return handle;
}

// Redraws the whole register, since the old tab loses its highlight and its opening while the new
// one gains them.
void Set_Selected_Register_Member(int member)
{
    Sheet* s = nullptr;
    Element* m = Element_Of(member, &s);
    if (m == nullptr || m->kind != Elem_Kind::Member) return;
    s->elems[static_cast<std::size_t>(m->parent)].code = Index_Of(member);
    if (s->active) Draw_Element(*s, m->parent);
}

// The button takes its size from the face: one of 32 by 21 pixels at x = 10 reaches to column 41.
// Without a face it gets the three dots.
int Add_Single_Button_to_PS(int x, int y, int active, int result, int, const Face_Raster_Record* face, int)
{
    const Face_Raster_Record* f = face ? face : SYMBOLIC_MORE_RASTER;
    Element e = Make(Elem_Kind::Button, {x, y, x + f->w - 1, y + f->h - 1});
    e.code = result;
    e.activity = active ? 1 : -1;
    e.face = f;
    return Add(e);
}

namespace {
Element* Button_Of(int handle, Sheet** sheet)
{
    Element* e = Element_Of(handle, sheet);
    return e != nullptr && e->kind == Elem_Kind::Button ? e : nullptr;
}
} // namespace

void Change_Action_State_PS(int button, int state)
{
    if (Element* b = Button_Of(button, nullptr)) b->action = state != 0 ? 1 : 0;
}

// Clears the mark on every other element first, so a sheet has at most one default button. The
// full redraw paints a framed sheet's face again, which removes the old outline lying one pixel
// outside its button.
void Set_Default_Button_PS(int button)
{
    Sheet* s = nullptr;
    Element* b = Button_Of(button, &s);
    if (b == nullptr) return;
    for (Element& e : s->elems) e.is_default = false;
    b->is_default = true;
    if (s->active) Draw_Sheet(*s);
}

// Redraws only the raised edge; whatever the program painted inside the button stays.
void Reset_Button_Frame(int button)
{
    Sheet* s = nullptr;
    Element* b = Button_Of(button, &s);
    if (b == nullptr || !s->active || b->activity == 0) return;
    Draw_Button_Frame(Screen_Rect(*s, *b), false);
}

// Keeps what is on the screen inside the button as its coloured layout, so that later draws of the
// button can show it again.
void Snap_Colored_Layout_of_Single_Button(int button)
{
    Sheet* s = nullptr;
    Element* b = Button_Of(button, &s);
    if (b == nullptr) return;
    // Inside the frame: 2 px in from each edge, where the button stands now.
    const Pixel_Rect r = Screen_Rect(*s, *b);
    const Pixel_Rect in{r.x1 + 2, r.y1 + 2, r.x2 - 2, r.y2 - 2};
    // Emptied first, so an early return leaves no older layout behind.
    b->layout = Pixel_Block{};
    if (in.x2 < in.x1 || in.y2 < in.y1 || in.x1 < 0 || in.y1 < 0 || in.x2 >= Screen_Canvas().width() ||
        in.y2 >= Screen_Canvas().height())
        return;  // a button (partly) off the screen keeps its plain face
    b->layout = Screen_Canvas().save(in.x1, in.y1, in.x2, in.y2);
    // Made relative to the button's corner, so the layout still fits after the sheet has moved:
    // for a button 32 wide the columns are 2 to 29.
    b->layout.r = {2, 2, in.x2 - r.x1, in.y2 - r.y1};
}

void Set_Comment_to_Button_PS(int button, const char* text)
{
    if (Element* b = Button_Of(button, nullptr)) b->comment = Sheet_Text(text, ZEB_FONT_NORMAL);
}

int Add_Help_to_PS(int x, int y, const char* topic)
{
    Element e = Make(Elem_Kind::Help, {x, y, x + 19, y + 19});
    e.text = topic ? topic : "";
    return Add(e);
}

void Set_Help_Topic_of_PS(const char* topic)
{
    if (Sheet* s = Top_Sheet()) s->help_topic = topic ? topic : "";
}

// Stores the index on the area's own sheet, which need not be the top one.
void Set_Key_Scrolled_Area_PS(int area)
{
    Sheet* s = nullptr;
    const Element* e = Element_Of(area, &s);
    if (e != nullptr && e->kind == Elem_Kind::Scroll) s->key_scrolled = Index_Of(area);
}

// Accepts the handle of any element, not only a button; the offsets count from its centre.
void Move_Mouse_Cursor_to_Button_of_PS(int button, int dx, int dy)
{
    Sheet* s = nullptr;
    Element* e = Element_Of(button, &s);
    if (e == nullptr) return;
    const Pixel_Rect r = Screen_Rect(*s, *e);
    msStCu((r.x1 + r.x2) / 2 + dx, (r.y1 + r.y2) / 2 + dy);
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int active, int code)
{
    Element e = Make(Elem_Kind::Escape, Normalised(x1, y1, x2, y2));
    e.code = code;
    e.activity = active ? 1 : -1;
    return Add(e);
}

// Applies to the escape area added last on the top sheet, so call it straight after adding that
// one.
void Set_Escape_Area_to_MouseMoveEvent(void)
{
    if (Element* e = Last_Of(Elem_Kind::Escape)) e->move_events = true;
}

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int active, int, int, int, Scroll_Draw_Fn draw,
                              void* data, int)
{
    Element e = Make(Elem_Kind::Scroll, Normalised(x1, y1, x2, y2));
    e.activity = active ? 1 : -1;
    e.draw = draw;
    e.data = data;
    // The extent starts as large as the view, so there is nothing to scroll until
    // Resize_Origin_of_Scrollable_Area_PS enlarges it.
    e.extent_w = e.r.x2 - e.r.x1 + 1;
    e.extent_h = e.r.y2 - e.r.y1 + 1;
    return Add(e);
}

namespace {
// A slider in the strip beside (vertical) or below (horizontal) its area.
int Add_Slider(int area, Elem_Kind kind)
{
    Sheet* s = nullptr;
    Element* a = Element_Of(area, &s);
    // The slider finds its area through an index on the same sheet, and Add puts it on the top
    // one.
    if (a == nullptr || a->kind != Elem_Kind::Scroll || s != Top_Sheet()) return 0;
    Element e = Make(kind, Slider_Rect(a->r, kind));
    e.parent = Index_Of(area);
    return Add(e);
}
void Set_Speed(int slider, double speed)
{
    Element* e = Element_Of(slider);
    // A speed of zero or less is ignored and the former one stays.
    if (e && (e->kind == Elem_Kind::VSlider || e->kind == Elem_Kind::HSlider) && speed > 0.0) e->speed = speed;
}
} // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, Elem_Kind::VSlider); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return Add_Slider(area, Elem_Kind::HSlider); }
void Set_VSlider_Speed(int slider, double speed, double) { Set_Speed(slider, speed); }
void Set_HSlider_Speed(int slider, double speed, double) { Set_Speed(slider, speed); }

void Resize_Origin_of_Scrollable_Area_PS(int area, int extent_w, int extent_h)
{
    Sheet* s = nullptr;
    Element* e = Element_Of(area, &s);
    if (e == nullptr || e->kind != Elem_Kind::Scroll) return;
    e->extent_w = std::max(0, extent_w);
    e->extent_h = std::max(0, extent_h);
    // A smaller extent can pull the position back: with a view of 100 rows and an extent cut to
    // 150, a position of 300 becomes 50. Nothing is redrawn here.
    Set_Scroll(*e, e->sx, e->sy);
}

namespace {
// The sliders of an area (by index), drawn again where they stand.
void Draw_Sliders_Of(Sheet& s, int area)
{
    for (std::size_t i = 0; i < s.elems.size(); ++i)
        if (s.elems[i].parent == area && s.elems[i].kind != Elem_Kind::Member) Draw_Element(s, static_cast<int>(i));
}
} // namespace

// Limits the position first, so the drawing function and the sliders both work from the corrected
// value. On an inactive sheet only the position changes.
void Scroll_Area_To(Sheet& s, int area, int sx, int sy)
{
    Set_Scroll(s.elems[static_cast<std::size_t>(area)], sx, sy);
    if (!s.active) return;
    Draw_Element(s, area);
    Draw_Sliders_Of(s, area);
}

void Set_Scrollable_Area_PS(int area, int scroll_x, int scroll_y)
{
    Sheet* s = nullptr;
    Element* e = Element_Of(area, &s);
    if (e == nullptr || e->kind != Elem_Kind::Scroll) return;
    Scroll_Area_To(*s, Index_Of(area), scroll_x, scroll_y);
}

// Switching the frame off paints its four strips, each 2 pixels thick, in the face colour; the
// area's contents are not touched.
void Set_Frameflag_of_Scrollable_Area_PS(int area, int flag)
{
    Sheet* s = nullptr;
    Element* e = Element_Of(area, &s);
    if (e == nullptr || e->kind != Elem_Kind::Scroll) return;
    e->framed = flag != 0;
    if (!s->active || e->activity == 0) return;
    const Pixel_Rect f = Area_Frame_Rect(*s, *e);
    const int keep = pxQFgc();
    if (e->framed) {
        Draw_Sunken(f);
    } else {
        pxFgc(-15);
        pxRect(f.x1, f.y1, f.x2, f.y1 + 1);
        pxRect(f.x1, f.y2 - 1, f.x2, f.y2);
        pxRect(f.x1, f.y1, f.x1 + 1, f.y2);
        pxRect(f.x2 - 1, f.y1, f.x2, f.y2);
    }
    pxFgc(keep);
    // The frame reaches 2 pixels past the area and the slider strips begin 1 pixel past it, so the
    // frame has just painted over their edge.
    Draw_Sliders_Of(*s, Index_Of(area));
}

void Inquire_Scrollable_Area_PS(int area, int* scroll_x, int* scroll_y)
{
    const Element* e = Element_Of(area);
    const bool ok = e && e->kind == Elem_Kind::Scroll;
    if (scroll_x) *scroll_x = ok ? e->sx : 0;
    if (scroll_y) *scroll_y = ok ? e->sy : 0;
}

// Takes screen coordinates, unlike the adding calls, and moves the area's sliders along with it.
// It draws nothing.
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int)
{
    Sheet* s = nullptr;
    Element* e = Element_Of(area, &s);
    if (e == nullptr || e->kind != Elem_Kind::Scroll) return;
    // Takes the displacement off again, because Screen_Rect will add it.
    e->r = Normalised(x1 - s->dx, y1 - s->dy, x2 - s->dx, y2 - s->dy);
    for (Element& slider : s->elems)
        if (slider.parent == Index_Of(area) && (slider.kind == Elem_Kind::VSlider || slider.kind == Elem_Kind::HSlider))
            slider.r = Slider_Rect(e->r, slider.kind);
    Set_Scroll(*e, e->sx, e->sy);
}

// The box runs from 13 pixels above y to 5 below it, with 8 pixels for each character and 8 to
// spare: a width of 10 at x = 100 reaches to 188. The value pointer is kept and read at each
// drawing, so it must outlive the sheet.
int Add_Float_to_PS(int x, int y, int width, const char* format, int, int, double* value)
{
    const int chars = std::max(1, width);
    Element e = Make(Elem_Kind::Float, {x, y - 13, x + chars * 8 + 8, y + 5});
    // Float_Text hands the format to snprintf with a single double, so it must contain exactly one
    // matching conversion.
    e.format = format ? format : "%g";
    e.value = value;
    e.width = chars;
    return Add(e);
}

void Add_SingleStep_to_Float(int field, double min, double step, double max)
{
    Element* e = Element_Of(field);
    if (e == nullptr || e->kind != Elem_Kind::Float) return;
    e->stepped = true;
    e->min = min;
    e->step = step;
    e->max = max;
}

// Text beyond 63 characters is cut off, and a field without a value shows 0.
std::string Float_Text(const Element& e)
{
    char text[64];
    std::snprintf(text, sizeof text, e.format.c_str(), e.value ? *e.value : 0.0);
    return text;
}

// Decorations: drawn at once on an active sheet (where it stands now); on a sheet still being
// defined they are kept and drawn with it, since activating paints the sheet's face first.
namespace {
void Decorate(Element e)
{
    Sheet* s = Top_Sheet();
    // A kept decoration becomes an element and returns with each redraw of the sheet. One drawn on
    // an active sheet is not recorded, so a redraw of the face wipes it.
    if (s != nullptr && !s->active) {
        s->elems.push_back(std::move(e));
        return;
    }
    // Draw_Decoration expects screen coordinates; without any sheet the given ones are taken as
    // such.
    if (s != nullptr) e.r = Screen_Rect(*s, e);
    Draw_Decoration(e);
}
} // namespace

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int)
{
    Element e = Make(Elem_Kind::Decor_Area, Normalised(x1, y1, x2, y2));
    e.code = style;
    Decorate(e);
}

std::string Sheet_Text(const char* text, int font)
{
    return UTF8_Of(Decode_Text(text, -1, font == 0 ? List_Font_Code_Point : Screen_Byte_Code_Point));
}

// Font 0 is the fixed font of the old text screens: its bytes are the list font's (cp850 with
// its symbols, so 0x8C is the diameter sign and 0xB2 the sum). Any style is black text; UTF-8
// literals stay what they are.
void Draw_Funny_Text_to_PS(int x, int y, const char* text, int font, int)
{
    // Only the corner counts for a text, so the rectangle is a single point. The font goes into
    // the width field below, where Draw_Decoration reads it.
    Element e = Make(Elem_Kind::Decor_Text, {x, y, x, y});
    e.text = Sheet_Text(text, font);
    e.width = font;
    Decorate(e);
}

void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2)
{
    Element e = Make(Elem_Kind::Decor_Line, {x1, y1, x2, y2});  // the ends as given
    e.code = style;
    Decorate(e);
}

// A raised box in the face colour, drawn at once (a wait box over whatever is there).
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) { Draw_Sheet_Face(Normalised(x1, y1, x2, y2), nullptr); }
