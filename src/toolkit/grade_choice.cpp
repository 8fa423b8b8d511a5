// Grade choice lists of concrete classes and reinforcing steels, built into counted memory.
#include "toolkit/grade_choice.h"

#include "base/basic_tools.h"
#include "gui/px.h"

#include <cstdio>

namespace {

const char *const Separator = "-------";

// Colour indexes for the groups of a list, looked up once per list.
struct Group_Colours {
    int older, current, lightweight, free, separator;
};

// Allocates a list with a fixed number of places that does not grow later. The entry count is not
// assigned here although Add_Entry starts from it, so the allocation has to deliver it as zero.
Grade_Choice_Record *New_Choice(int kind, int room, int entry_width)
{
    auto *r = static_cast<Grade_Choice_Record *>(Realloc_Counted_Mem(nullptr, sizeof(Grade_Choice_Record), 1));
    r->kind = kind;
    r->entry_width = entry_width;
    r->texts = static_cast<char *>(Realloc_Counted_Mem(nullptr, static_cast<size_t>(room * entry_width), 1));
    r->colours = static_cast<int *>(Realloc_Counted_Mem(nullptr, sizeof(int) * static_cast<size_t>(room), 1));
    r->flags = static_cast<int *>(Realloc_Counted_Mem(nullptr, sizeof(int) * static_cast<size_t>(room), 1));
    r->ids = static_cast<int *>(Realloc_Counted_Mem(nullptr, sizeof(int) * static_cast<size_t>(room), 1));
    return r;
}

// Appends to the four parallel arrays, with the text in a slot of entry_width bytes, where a
// longer one is cut. The caller must have reserved enough room, as the count is not checked here.
void Add_Entry(Grade_Choice_Record *r, const char *text, int colour, int flags, int id)
{
    std::snprintf(r->texts + r->count * r->entry_width, static_cast<size_t>(r->entry_width), "%s", text);
    r->colours[r->count] = colour;
    r->flags[r->count] = flags;
    r->ids[r->count] = id;
    ++r->count;
}

// The id -1 belongs to no grade, so a search for a real id passes over separators.
void Add_Separator(Grade_Choice_Record *r, int colour) { Add_Entry(r, Separator, colour, GRADE_SEPARATOR, -1); }

} // namespace

// Bits of flags: 1 adds the older classes, 2 the lightweight ones, 4 the free entry, and 8 sets
// the marker. With everything on, the list has 5 + 1 + 15 + 1 + 11 + 1 + 1 = 35 entries, which
// CONCRETE_CHOICE_ROOM must cover.
Grade_Choice_Record *Build_Concrete_Class_Choice(int full, int flags)
{
    static const char *const Older[] = {"B15", "B25", "B35", "B45", "B55"};
    static const char *const Current[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45", "C40/50", "C45/55",
                                          "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
    static const char *const Lightweight[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                              "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
    const Group_Colours c = {Nearest_Color_Index(0, 164, 0), Nearest_Color_Index(0, 0, 0),
                             Nearest_Color_Index(155, 126, 66), Nearest_Color_Index(0, 0, 255),
                             Nearest_Color_Index(234, 164, 0)};
    Grade_Choice_Record *r = New_Choice(0, full ? CONCRETE_CHOICE_ROOM : 5, CONCRETE_ENTRY_WIDTH);
    r->kind = full;
    r->marker = (flags >> 3) & 1;
    if (flags & 1)
        for (int i = 0; i < 5; ++i)
            Add_Entry(r, Older[i], c.older, GRADE_OLDER_CONCRETE, i);
    // The short list ends here; without bit 1 it is empty.
    if (!full)
        return r;
    if (flags & 1)
        Add_Separator(r, c.separator);
    for (int i = 0; i < 15; ++i)
        Add_Entry(r, Current[i], c.current, 0, 5 + i);
    // Lightweight classes share the ids 5 to 15 with the normal ones, so id 5 is both C12/15 and
    // LC12/13. The entry's flag tells them apart.
    if (flags & 2) {
        Add_Separator(r, c.separator);
        for (int i = 0; i < 11; ++i)
            Add_Entry(r, Lightweight[i], c.lightweight, GRADE_LIGHTWEIGHT, 5 + i);
    }
    if (flags & 4) {
        Add_Separator(r, c.separator);
        Add_Entry(r, "frei", c.free, GRADE_FREE_CONCRETE, FREE_CONCRETE_ID);
    }
    return r;
}

// Kind 0 gives the three older steels, other kinds eight entries. Kind 2 changes the names of ids
// 3 and 4 but not the ids.
Grade_Choice_Record *Build_Rebar_Steel_Choice(int kind)
{
    const Group_Colours c = {Nearest_RGB_Color(0, 164, 0), BLACK_CI, 0, Nearest_RGB_Color(0, 0, 255),
                             Nearest_RGB_Color(234, 164, 0)};
    Grade_Choice_Record *r = New_Choice(kind, STEEL_CHOICE_COUNT, STEEL_ENTRY_WIDTH);
    Add_Entry(r, "BSt 220/340", c.older, GRADE_OLDER_STEEL, 0);
    Add_Entry(r, "BSt 420 S", c.older, GRADE_OLDER_STEEL, 1);
    Add_Entry(r, "BSt 500 S", c.older, GRADE_OLDER_STEEL, 2);
    if (kind == 0)
        return r;
    Add_Separator(r, c.separator);
    Add_Entry(r, kind == 2 ? "B500A" : "BSt 500 (A)", c.current, 0, 3);
    Add_Entry(r, kind == 2 ? "B500B" : "BSt 500 (B)", c.current, 0, 4);
    Add_Separator(r, c.separator);
    Add_Entry(r, "frei", c.free, GRADE_FREE_STEEL, FREE_STEEL_ID);
    return r;
}

// Returns the first match; a mask of 0 accepts any flags. In a list with all groups, id 5 gives
// position 6, but with the GRADE_LIGHTWEIGHT mask position 22. An id not found gives 0, the same
// as a match on the first entry.
int Find_Grade_Choice_Entry(const Grade_Choice_Record *record, int id, int mask)
{
    for (int i = 0; i < record->count; ++i)
        if (record->ids[i] == id && (mask == 0 || (record->flags[i] & mask) != 0))
            return i;
    return 0;
}

void Get_Grade_Choice_Id(const Grade_Choice_Record *record, int position, int *id, int *flags)
{
    if (position < 0 || position >= record->count) {
        *id = -1;
        if (flags)
            *flags = 0;
        return;
    }
    // A separator stands for the entry above it: position 3 of the steel list gives id 2.
    while (position > 0 && (record->flags[position] & GRADE_SEPARATOR))
        --position;
    *id = record->ids[position];
    if (flags)
        *flags = record->flags[position];
}

void Free_Grade_Choice(Grade_Choice_Record *record)
{
    if (record == nullptr)
        return;
    // The arrays go before the record that holds their pointers. The caller's own pointer is not
    // cleared and must not be used afterwards.
    Free_Counted_Mem(&record->texts);
    Free_Counted_Mem(&record->colours);
    Free_Counted_Mem(&record->flags);
    Free_Counted_Mem(&record->ids);
    Free_Counted_Mem(&record);
}

// Points into the list's own text block, so it is valid until Free_Grade_Choice; position must be
// within the list.
const char *Get_Grade_Choice_Text(const Grade_Choice_Record *record, int position)
{
    return record->texts + position * record->entry_width;
}
