// Growable array of pointers: the array owns its slot storage, never the pointed-to records.
// Used by the exchange-object search, the graphic point lists and the section model.
#pragma once

struct Ptr_Array_Record {
    void** items;  // slot storage, none exactly when capacity is 0
    int count;     // used slots 0 .. count-1
    int capacity;  // allocated slots
};

typedef int (*Ptr_Array_Match_Fct)(const void* item, const void* key);
typedef int (*Ptr_Array_Compare_Fct)(const void* a, const void* b);

Ptr_Array_Record* New_Ptr_Array(int capacity);
int Init_Ptr_Array(Ptr_Array_Record* array, int capacity);
int Set_Ptr_Array_Capacity(Ptr_Array_Record* array, int capacity);
void Clear_Ptr_Array(Ptr_Array_Record* array);
void Free_Ptr_Array(Ptr_Array_Record* array);
int Get_Ptr_Array_Count(const Ptr_Array_Record* array);
int Get_Ptr_Array_Capacity(const Ptr_Array_Record* array);
void* Get_Ptr_Array_Item(const Ptr_Array_Record* array, int i);
void* Set_Ptr_Array_Item(Ptr_Array_Record* array, int i, void* item);
void* Insert_Ptr_Array_Item(Ptr_Array_Record* array, int i, void* item);
void* Remove_Ptr_Array_Item(Ptr_Array_Record* array, int i);
// compare(a, b) receives two items; none items sort after all others.
Ptr_Array_Record* Sort_Ptr_Array(Ptr_Array_Record* array, Ptr_Array_Compare_Fct compare);
// match(item, key) != 0 means found; index = position, or count when nothing matches.
void* Find_Ptr_Array_Item(const Ptr_Array_Record* array, const void* key, Ptr_Array_Match_Fct match, int* index);
// compare(address of item, address of key) == 0 means equal.
void* Search_Ptr_Array(const Ptr_Array_Record* array, const void* key, Ptr_Array_Compare_Fct compare, int* index);
void* Bsearch_Ptr_Array(const Ptr_Array_Record* array, const void* key, Ptr_Array_Compare_Fct compare, int* index);
