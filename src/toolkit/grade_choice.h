// Grade choice lists: the concrete strength classes and reinforcing-steel grades of the material
// pages as a list of grouped entries (older standard, current, lightweight, free definition)
// with separator lines and a colour per group, and the mapping between positions and numbers.
#pragma once

constexpr int GRADE_OLDER_CONCRETE = 0x1;
constexpr int GRADE_LIGHTWEIGHT = 0x2;
constexpr int GRADE_FREE_CONCRETE = 0x4;
constexpr int GRADE_OLDER_STEEL = 0x10;
constexpr int GRADE_FREE_STEEL = 0x20;
constexpr int GRADE_SEPARATOR = 0x1000;
constexpr int CONCRETE_ENTRY_WIDTH = 9;
constexpr int STEEL_ENTRY_WIDTH = 13;
constexpr int CONCRETE_CHOICE_ROOM = 35;
constexpr int STEEL_CHOICE_COUNT = 8;
constexpr int FREE_CONCRETE_ID = 20;
constexpr int FREE_STEEL_ID = 5;

struct Grade_Choice_Record {
    int kind;
    int marker;
    int count;
    int entry_width;
    char *texts;   // count × entry_width chars
    int *colours;
    int *flags;
    int *ids;
};

// full 0: at most the older classes. Flags: 1 older classes first, 2 lightweight classes, 4 the
// free definition, 8 the marker.
Grade_Choice_Record *Build_Concrete_Class_Choice(int full, int flags);
// kind 0: the three older grades; 2: the current grades under the newer names; else the
// current grades under the older names.
Grade_Choice_Record *Build_Rebar_Steel_Choice(int kind);
int Find_Grade_Choice_Entry(const Grade_Choice_Record *record, int id, int mask);
void Get_Grade_Choice_Id(const Grade_Choice_Record *record, int position, int *id, int *flags);
void Free_Grade_Choice(Grade_Choice_Record *record);
// The text of an entry.
const char *Get_Grade_Choice_Text(const Grade_Choice_Record *record, int position);
