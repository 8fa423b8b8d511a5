// Wizard records and the state of running wizards: defaults of descriptions and pages, the level
// stack, the page operations, the tables of scaled values, int mirrors and limited fields that a
// level hands back when it is left, and the limited number field.
#include "toolkit/wizard_state.h"
#include "toolkit/labels.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "widgets/view_area.h"

#include <cmath>
#include <cstdio>
#include <cstring>

std::deque<Wizard_Level> Wizard_Levels;
int Wizard_Depth = 0;
int Wizard_Close_Request = 0, Wizard_Cancel_Request = 0, Wizard_Redraw_Request = 0;

namespace {

int Origin_X = 0, Origin_Y = 0;
const void *Mouse_Target = &Origin_X;  // any non-null pointer: the mouse goes to the default button
int Check_Done = 0;

// Entries carry the serial of the level that added them (0 outside any wizard, -1 a free slot), so that entries a finished level leaves behind are never taken for
// those of a later level at the same depth. Slots never move: view items point at the shadows.
struct Scaled_Entry {
    double *value;
    double factor;
    int owner;
};
struct Mirror_Entry {
    int *value;
    double shadow;
    int owner;
};
struct Limit_Entry {
    double *value;
    double min, max;
    int owner;
};
const int Free_Slot = -1;
const int Any_Owner = -1;  // find: an entry of any level
template <class Entry> struct Value_Table {
    Entry slot[WIZARD_TABLE_ENTRIES];
    Value_Table()
    {
        for (Entry &e : slot)
            e.owner = Free_Slot;
    }
    Entry *find(const void *value, int owner)
    {
        for (Entry &e : slot)
            if (e.owner != Free_Slot && e.value == value && (owner == Any_Owner || e.owner == owner))
                return &e;
        return nullptr;
    }
    Entry *take(int owner)
    {
        for (Entry &e : slot)
            if (e.owner == Free_Slot) {
                e.owner = owner;
                return &e;
            }
        return nullptr;
    }
    void remove(int owner)
    {
        for (Entry &e : slot)
            if (e.owner == owner)
                e.owner = Free_Slot;
    }
    int count() const
    {
        int n = 0;
        for (const Entry &e : slot)
            n += e.owner != Free_Slot;
        return n;
    }
};
Value_Table<Scaled_Entry> Scaled;
Value_Table<Mirror_Entry> Mirrors;
Value_Table<Limit_Entry> Limits;
std::vector<int> Level_Serial;  // serial of each running level
int Next_Serial = 1;

int Current_Owner() { return Wizard_Depth > 0 ? Level_Serial[Wizard_Depth - 1] : 0; }

Wizard_Level *Innermost() { return Wizard_Depth > 0 ? &Wizard_Levels[Wizard_Depth - 1] : nullptr; }

bool Is_Page(const Wizard_Level *level, int page) { return level != nullptr && page >= 0 && page < level->count; }

// Half away from zero, held to the int range.
int Round_Half_Away(double v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483647.0)
        return 2147483647;
    if (v <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(std::lround(v));
}

void Apply_Conversions(int owner)
{
    for (const Scaled_Entry &e : Scaled.slot)
        if (e.owner == owner)
            *e.value /= e.factor;
    Scaled.remove(owner);
}

void Round_Mirrors(int owner, bool remove)
{
    for (const Mirror_Entry &e : Mirrors.slot)
        if (e.owner == owner)
            *e.value = Round_Half_Away(e.shadow);
    if (remove)
        Mirrors.remove(owner);
}

// The page checks of level (0-based); the first answer other than 0.
int Run_Page_Checks(int level)
{
    if (level < 0 || level >= Wizard_Depth)
        return 0;
    Wizard_Level &l = Wizard_Levels[level];
    for (int i = 0; i < l.count; ++i)
        if (l.pages[i].check != nullptr)
            if (int r = l.pages[i].check(l.data[i]))
                return r;
    return 0;
}

void Clamp_Callback(int, double *value) { Clamp_Fixed_Range_Float(value); }

const int Fixed_Range_Width = 8, Fixed_Range_Decimals = 1;
const double Fixed_Range_Min = 500.0, Fixed_Range_Max = 2200.0;
const int Fixed_Range_Field_Width = 79;

} // namespace

void Init_Wizard_Sheet_Desc(Wizard_Sheet_Desc *d)
{
    std::memset(d, 0, sizeof *d);
    d->item_budget = 40;
    d->height = 150;
    d->width = 200;
    d->frame_top = d->frame_bottom = d->frame_left = d->frame_right = 8;
    d->last_page = -1;
    d->preset_result = -1;
}

void Init_Wizard_Pages(int n, Wizard_Page_Record *pages)
{
    for (int i = 0; i < n; ++i) {
        Wizard_Page_Record &p = pages[i];
        std::memset(&p, 0, sizeof p);
        p.kind = WIZARD_PAGE_ENABLED;
        p.caption_colour = -9;
        p.disabled_colour = -6;
        p.area_x = p.area_y = p.area_width = p.area_height = -1;
        p.scroll_x = p.scroll_y = -1;
        p.table_width = -1;
        p.table_x = 30;
        p.table_top = 10;
    }
}

void Set_Wizard_Page_Kind(int page, int kind)
{
    Wizard_Level *l = Innermost();
    if (Is_Page(l, page))
        l->pages[page].kind = kind;
}

int Get_Wizard_Page_Kind(int page)
{
    Wizard_Level *l = Innermost();
    return Is_Page(l, page) ? l->pages[page].kind : WIZARD_PAGE_HIDDEN;
}

// A refused change leaves the new page's register member selected: the runner draws the old page
// again, the tab row keeps what the engineer clicked.
void Select_Wizard_Page(int page)
{
    Wizard_Level *l = Innermost();
    if (!Is_Page(l, page) || page == l->current)
        return;
    const int old = l->current;
    l->current = page;
    if (!l->member.empty())
        Set_Selected_Register_Member(l->member[page]);
    if (l->desc != nullptr && l->desc->page_change != nullptr && l->desc->page_change(old, page) != 0)
        l->current = old;
}

int Get_Wizard_Page(void)
{
    const Wizard_Level *l = Innermost();
    return l != nullptr ? l->current : -1;
}

void Set_Wizard_Page_Value(int page, int value)
{
    Wizard_Level *l = Innermost();
    if (Is_Page(l, page))
        l->value[page] = value;
}

int Get_Wizard_Page_Value(int page)
{
    const Wizard_Level *l = Innermost();
    return Is_Page(l, page) ? l->value[page] : 0;
}

void Get_Wizard_Origin(int *x, int *y)
{
    *x = Origin_X;
    *y = Origin_Y;
}

void Set_Wizard_Origin(int x, int y)
{
    Origin_X = x;
    Origin_Y = y;
}

void Forget_Wizard_Check(void) { Check_Done = 0; }

void Reset_Wizard_State(void)
{
    Wizard_Levels.clear();
    Level_Serial.clear();
    Wizard_Depth = 0;
    Scaled = Value_Table<Scaled_Entry>();
    Mirrors = Value_Table<Mirror_Entry>();
    Limits = Value_Table<Limit_Entry>();
    Wizard_Close_Request = Wizard_Cancel_Request = Wizard_Redraw_Request = 0;
    Check_Done = 0;
    Origin_X = Origin_Y = 0;
    Mouse_Target = &Origin_X;
}

void Request_Wizard_Close(void) { Wizard_Close_Request = 1; }
void Request_Wizard_Cancel(void) { Wizard_Cancel_Request = 1; }
void Request_Wizard_Page_Redraw(void) { Wizard_Redraw_Request = 1; }

void Set_Wizard_Mouse_Target(const void *target) { Mouse_Target = target; }
void Enable_Wizard_Mouse_Target(void) { Mouse_Target = &Origin_X; }
void Disable_Wizard_Mouse_Target(void) { Mouse_Target = nullptr; }
const void *Get_Wizard_Mouse_Target(void) { return Mouse_Target; }

int Leave_Wizard_Level(int level)
{
    const int owner = Current_Owner();
    Apply_Conversions(owner);
    Round_Mirrors(owner, Check_Done != 0);
    return Run_Page_Checks(level);
}

// The conversions are those of the innermost level only: an outer level's pages are still on
// the screen with their scaled values.
int Check_All_Wizard_Pages(void)
{
    Check_Done = 0;
    for (int level = Wizard_Depth - 1; level >= 0; --level) {
        Apply_Conversions(Current_Owner());
        Round_Mirrors(Level_Serial[level], false);
        if (int r = Run_Page_Checks(level)) {
            Check_Done = 1;
            return r;
        }
    }
    Check_Done = 1;
    return 0;
}

void Set_Wizard_Int_Value(int *value, int v)
{
    if (Mirror_Entry *e = Mirrors.find(value, Any_Owner)) {
        *value = v;
        e->shadow = v;
    }
}

int Get_Wizard_Int_Value(const int *value)
{
    return Mirrors.find(value, Any_Owner) != nullptr ? *value : WIZARD_INT_NOT_MIRRORED;
}

int Register_Wizard_Scaled_Value(double *value, double factor)
{
    const int owner = Current_Owner();
    if (Scaled.find(value, owner) != nullptr)
        return 0;
    Scaled_Entry *e = Scaled.take(owner);
    if (e == nullptr)
        return -1;
    e->value = value;
    e->factor = factor;
    *value *= factor;
    return 1;
}

double *Register_Wizard_Int_Mirror(int *value)
{
    const int owner = Current_Owner();
    Mirror_Entry *e = Mirrors.find(value, owner);
    if (e == nullptr && (e = Mirrors.take(owner)) != nullptr) {
        e->value = value;
        e->shadow = *value;
    }
    return e != nullptr ? &e->shadow : nullptr;
}

int Count_Wizard_Scaled_Values(void) { return Scaled.count(); }
int Count_Wizard_Int_Mirrors(void) { return Mirrors.count(); }
int Count_Wizard_Limits(void) { return Limits.count(); }

int Add_Fixed_Range_Float_Field(int x, int y, double *value, const int *active)
{
    static int editable = 1, fixed = 0;
    const int area = Get_Output_View_Area();
    if (area < 0)
        return 0;
    char format[16];
    std::snprintf(format, sizeof format, "%%%d.%df", Fixed_Range_Width, Fixed_Range_Decimals);
    const int owner = Current_Owner();
    if (Limits.find(value, owner) == nullptr)
        if (Limit_Entry *e = Limits.take(owner)) {
            e->value = value;
            e->min = Fixed_Range_Min;
            e->max = Fixed_Range_Max;
        }
    const bool inactive = *active != 1 && *active != -1;
    const int colour = inactive ? Get_Inactive_Label_Colour() : Get_Text_Colour();
    Add_Float_Edit_to_View_Area(area, x + 7, y, value, format, Get_Text_Font_Flags() & 0x70000, colour,
                                *active == 1 ? &editable : &fixed);
    Set_View_Item_Callback(area, Clamp_Callback);
    return Fixed_Range_Field_Width;
}

void Clamp_Fixed_Range_Float(double *value)
{
    if (const Limit_Entry *e = Limits.find(value, Current_Owner())) {
        if (*value < e->min)
            *value = e->min;
        else if (*value > e->max)
            *value = e->max;
    }
}

Wizard_Level &Push_Wizard_Level(Wizard_Sheet_Desc *desc, int n, Wizard_Page_Record *pages)
{
    Wizard_Level level;
    level.desc = desc;
    level.pages = pages;
    level.count = n;
    level.current = 0;
    level.value.assign(n, 0);
    level.data.assign(n, -1);
    level.table_switch.assign(n, 0);
    level.area.assign(n, -1);
    level.escape.assign(n, -1);
    level.hover.assign(n, 0);
    Wizard_Levels.resize(Wizard_Depth);
    Wizard_Levels.push_back(std::move(level));
    Level_Serial.resize(Wizard_Depth);
    Level_Serial.push_back(Next_Serial++);
    ++Wizard_Depth;
    return Wizard_Levels.back();
}

void Write_Back_Wizard_Level(bool round_mirrors)
{
    const int owner = Current_Owner();
    Apply_Conversions(owner);
    if (round_mirrors)
        Round_Mirrors(owner, Check_Done != 0);
    Limits.remove(owner);
}

void Pop_Wizard_Level(void)
{
    if (Wizard_Depth == 0)
        return;
    // Nothing finds a finished level's entries again (its serial is never given out twice): the
    // slots it still holds, the int mirrors of a level left without a completed check of all
    // pages among them, are given back, so that the tables cannot fill up.
    const int owner = Current_Owner();
    Scaled.remove(owner);
    Mirrors.remove(owner);
    Limits.remove(owner);
    --Wizard_Depth;
    Wizard_Levels.resize(Wizard_Depth);
    Level_Serial.resize(Wizard_Depth);
}
