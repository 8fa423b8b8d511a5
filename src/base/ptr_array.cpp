// Growable array of pointers: slot storage through the memory wrappers, linear and binary
// search, sort with none items last. The pointed-to records stay the caller's.
#include "base/ptr_array.h"

#include <cstdlib>
#include <cstring>

#include "base/zeb_mem.h"

namespace {

// New capacity for a needed position p: the larger of p + 1 and the old capacity + 10.
int Grown_Capacity(int capacity, int p)
{
    // From capacity 10, position 10 gives 20 slots and position 50 gives 51, so appending one item
    // at a time reallocates only at every tenth item.
    return p + 1 > capacity + 10 ? p + 1 : capacity + 10;
}

// Reallocates to exactly capacity slots; new slots are none. 0 on failure (nothing changes).
int Resize_Slots(Ptr_Array_Record* array, int capacity)
{
    // The result goes to a local first: on failure the record still holds its old slots, count and
    // capacity.
    void** items = static_cast<void**>(
        Realloc_ZEB_Mem(__FILE__, __LINE__, "null", array->items, sizeof(void*) * static_cast<size_t>(capacity)));
    if (items == nullptr)
        return 0;
    // Runs only when the array grows. With the clearing in Remove_Ptr_Array_Item it keeps every
    // slot from count up to capacity none, which Set_Ptr_Array_Item and Insert_Ptr_Array_Item rely
    // on when they write beyond count.
    for (int i = array->capacity; i < capacity; i++)
        items[i] = nullptr;
    array->items = items;
    array->capacity = capacity;
    // Shrinking cuts off the items beyond the new capacity. Their records are not freed, so the
    // caller must still hold them elsewhere.
    if (array->count > capacity)
        array->count = capacity;
    return 1;
}

// qsort has no argument for passing context, so the caller's compare travels through this
// variable. It is set only while Sort_Ptr_Array runs; a compare must not start another sort, and
// two threads must not sort at once.
Ptr_Array_Compare_Fct Sort_Compare = nullptr;

// Puts none items after all others and hands the other pairs to the caller's compare.
int Compare_Sort_Slots(const void* a, const void* b)
{
    // qsort passes the addresses of the slots; one dereference gives the items that the caller's
    // compare expects.
    const void* item_a = *static_cast<void* const*>(a);
    const void* item_b = *static_cast<void* const*>(b);
    // A none item against a set one gives 1 - 0 = 1 and goes behind it; two none items give 0. The
    // caller's compare therefore never sees a null pointer.
    if (item_a == nullptr || item_b == nullptr)
        return (item_a == nullptr) - (item_b == nullptr);
    return Sort_Compare(item_a, item_b);
}

}  // namespace

int Init_Ptr_Array(Ptr_Array_Record* array, int capacity)
{
    // The old field values are overwritten unread, so this also suits raw memory. An array that
    // already owns slots must go through Clear_Ptr_Array first, or they leak.
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
    if (capacity < 1)
        return 1;
    return Resize_Slots(array, capacity);
}

Ptr_Array_Record* New_Ptr_Array(int capacity)
{
    auto* array = static_cast<Ptr_Array_Record*>(Malloc_ZEB_Mem(__FILE__, __LINE__, "null", sizeof(Ptr_Array_Record)));
    if (array == nullptr)
        return nullptr;
    if (!Init_Ptr_Array(array, capacity)) {
        Free_ZEB_Mem(__FILE__, __LINE__, "null", array);
        return nullptr;
    }
    return array;
}

int Set_Ptr_Array_Capacity(Ptr_Array_Record* array, int capacity)
{
    // No slots means items none and capacity 0, a state that only Clear_Ptr_Array produces from a
    // filled array.
    if (capacity < 1) {
        Clear_Ptr_Array(array);
        return 1;
    }
    return Resize_Slots(array, capacity);
}

void Clear_Ptr_Array(Ptr_Array_Record* array)
{
    if (array == nullptr)
        return;
    Free_ZEB_Mem(__FILE__, __LINE__, "null", array->items);
    array->items = nullptr;
    array->count = 0;
    array->capacity = 0;
}

void Free_Ptr_Array(Ptr_Array_Record* array)
{
    if (array == nullptr)
        return;
    // The slots go first, because their address is stored in the record freed next.
    Clear_Ptr_Array(array);
    Free_ZEB_Mem(__FILE__, __LINE__, "null", array);
}

int Get_Ptr_Array_Count(const Ptr_Array_Record* array)
{
    return array == nullptr ? 0 : array->count;
}

int Get_Ptr_Array_Capacity(const Ptr_Array_Record* array)
{
    return array == nullptr ? 0 : array->capacity;
}

void* Get_Ptr_Array_Item(const Ptr_Array_Record* array, int i)
{
    if (array == nullptr || i < 0 || i >= array->count)
        return nullptr;
    return array->items[i];
}

void* Set_Ptr_Array_Item(Ptr_Array_Record* array, int i, void* item)
{
    if (i < 0)
        return nullptr;
    if (i >= array->capacity && !Resize_Slots(array, Grown_Capacity(array->capacity, i)))
        return nullptr;
    // A replaced item is handed back, so the caller can release it. A null result is ambiguous: it
    // may mean a negative index, failed growth, a previous none item or a write beyond the end.
    if (i < array->count) {
        void* previous = array->items[i];
        array->items[i] = item;
        return previous;
    }
    // Writing beyond the end may leave a gap: with count 3 and i = 5, slots 3 and 4 count as none
    // items and count becomes 6.
    array->count = i + 1;
    array->items[i] = item;
    return nullptr;
}

void* Insert_Ptr_Array_Item(Ptr_Array_Record* array, int i, void* item)
{
    if (i < 0)
        return nullptr;
    // At or beyond the end nothing has to move, and a gap before i stays none. Unlike
    // Set_Ptr_Array_Item, success returns the new item itself.
    if (i >= array->count) {
        if (i >= array->capacity && !Resize_Slots(array, Grown_Capacity(array->capacity, i)))
            return nullptr;
        array->items[i] = item;
        array->count = i + 1;
        return item;
    }
    if (array->count == array->capacity && !Resize_Slots(array, Grown_Capacity(array->capacity, array->count)))
        return nullptr;
    // With count 5 and i = 2, the three pointers in slots 2 to 4 move to 3 to 5. Room for slot
    // count must exist by now, and the ranges overlap, hence memmove.
    memmove(&array->items[i + 1], &array->items[i], sizeof(void*) * static_cast<size_t>(array->count - i));
    array->items[i] = item;
    array->count++;
    return item;
}

void* Remove_Ptr_Array_Item(Ptr_Array_Record* array, int i)
{
    if (i < 0 || i >= array->count)
        return nullptr;
    void* removed = array->items[i];
    memmove(&array->items[i], &array->items[i + 1], sizeof(void*) * static_cast<size_t>(array->count - i - 1));
    array->count--;
    // After the shift the last pointer stands twice; clearing the vacated slot keeps the slots
    // beyond count none.
    array->items[array->count] = nullptr;
    return removed;
}

Ptr_Array_Record* Sort_Ptr_Array(Ptr_Array_Record* array, Ptr_Array_Compare_Fct compare)
{
    if (array->count > 1 && compare != nullptr) {
        Sort_Compare = compare;
        qsort(array->items, static_cast<size_t>(array->count), sizeof(void*), Compare_Sort_Slots);
        Sort_Compare = nullptr;
    }
    return array;
}

void* Find_Ptr_Array_Item(const Ptr_Array_Record* array, const void* key, Ptr_Array_Match_Fct match, int* index)
{
    int i = 0;
    // match gets the item itself and also meets none items, so it must accept a null item if the
    // array can hold one.
    for (; i < array->count; i++)
        if (match(array->items[i], key) != 0)
            break;
    if (index != nullptr)
        *index = i;
    return i < array->count ? array->items[i] : nullptr;
}

void* Search_Ptr_Array(const Ptr_Array_Record* array, const void* key, Ptr_Array_Compare_Fct compare, int* index)
{
    int i = 0;
    // Here compare gets the addresses of two pointers, unlike in Sort_Ptr_Array, which passes the
    // items. One function cannot serve both unchanged.
    for (; i < array->count; i++)
        if (compare(&array->items[i], &key) == 0)
            break;
    if (index != nullptr)
        *index = i;
    return i < array->count ? array->items[i] : nullptr;
}

// The items must be in ascending order under this compare. On a miss index is the place where the
// key belongs, ready for Insert_Ptr_Array_Item. Among equal items, the one found need not be the
// first.
void* Bsearch_Ptr_Array(const Ptr_Array_Record* array, const void* key, Ptr_Array_Compare_Fct compare, int* index)
{
    int found = 0;
    int position = 0;
    if (array->count >= 1) {
        // Checking the last item first settles a key at or beyond the end with one call, the usual
        // case when items arrive in order.
        int last = compare(&array->items[array->count - 1], &key);
        if (last <= 0) {
            found = last == 0;
            position = found ? array->count - 1 : array->count;
        } else {
            int first = compare(&array->items[0], &key);
            if (first >= 0) {
                found = first == 0;
            } else {
                int lo = 0;
                int hi = array->count;
                // In 10, 20, 30 the key 25 gives mid 1 (20, so lo = 2), then mid 2 (30, so hi =
                // 2), and position 2 lies before 30.
                while (lo < hi && !found) {
                    int mid = (lo + hi) / 2;
                    int c = compare(&array->items[mid], &key);
                    if (c == 0) {
                        found = 1;
                        lo = mid;
                    } else if (c < 0) {
                        lo = mid + 1;
                    } else {
                        hi = mid;
                    }
                }
                position = lo;
            }
        }
    }
    if (index != nullptr)
        *index = position;
    return found ? array->items[position] : nullptr;
}
