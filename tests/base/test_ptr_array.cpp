// Pointer arrays: growth rule, insert and remove, sort with none items, searches.
#include <gtest/gtest.h>

#include "base/ptr_array.h"

namespace {

// Items in these tests are addresses into this array, so the checks compare pointers and not only
// numbers; SetUp refills it with ten times the index, so P(3) points at 30.
int values[30];

void* P(int i)
{
    return &values[i];
}

int Compare_Items(const void* a, const void* b)
{
    return *static_cast<const int*>(a) - *static_cast<const int*>(b);
}

// Takes addresses of slots, one level of pointer more than Compare_Items, because Search_Ptr_Array
// and Bsearch_Ptr_Array hand over the slot and the address of the key pointer.
int Compare_Slots(const void* item_address, const void* key_address)
{
    return Compare_Items(*static_cast<void* const*>(item_address), *static_cast<void* const*>(key_address));
}

// The null check comes first, since an array may hold empty slots that must not be dereferenced.
int Match_Value(const void* item, const void* key)
{
    return item != nullptr && *static_cast<const int*>(item) == *static_cast<const int*>(key);
}

class PtrArray : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 30; i++)
            values[i] = i * 10;
        array = New_Ptr_Array(0);
        ASSERT_NE(nullptr, array);
    }
    void TearDown() override { Free_Ptr_Array(array); }
    Ptr_Array_Record* array = nullptr;
};

}  // namespace

TEST_F(PtrArray, SetBeyondCountGrows)
{
    // The return value is the item that stood there before: nullptr for a slot just made, P(5) at
    // the second call. Index 5 brings the count to 6 and leaves slots 0 to 4 null.
    EXPECT_EQ(nullptr, Set_Ptr_Array_Item(array, 5, P(5)));
    EXPECT_EQ(10, Get_Ptr_Array_Capacity(array));
    EXPECT_EQ(6, Get_Ptr_Array_Count(array));
    for (int i = 0; i < 5; i++)
        EXPECT_EQ(nullptr, Get_Ptr_Array_Item(array, i));
    EXPECT_EQ(P(5), Set_Ptr_Array_Item(array, 5, P(6)));
    EXPECT_EQ(nullptr, Set_Ptr_Array_Item(array, -1, P(1)));
    EXPECT_EQ(nullptr, Get_Ptr_Array_Item(array, 6));
}

TEST_F(PtrArray, GrowthRule)
{
    Set_Ptr_Array_Capacity(array, 10);
    // Index 12 needs 13 slots, and the full 10 grow to 20. Index 25 below needs 26, more than 20,
    // so the capacity becomes exactly 26.
    Set_Ptr_Array_Item(array, 12, P(1));
    EXPECT_EQ(20, Get_Ptr_Array_Capacity(array));
    Ptr_Array_Record* other = New_Ptr_Array(10);
    Set_Ptr_Array_Item(other, 25, P(1));
    EXPECT_EQ(26, Get_Ptr_Array_Capacity(other));
    Free_Ptr_Array(other);
}

TEST_F(PtrArray, InsertIntoFullArrayAndRemove)
{
    Set_Ptr_Array_Capacity(array, 10);
    for (int i = 0; i < 10; i++)
        Set_Ptr_Array_Item(array, i, P(i));
    // Insert returns the new item, unlike Set, and moves the later ones up: P(9) goes from index 9
    // to 10.
    EXPECT_EQ(P(20), Insert_Ptr_Array_Item(array, 0, P(20)));
    EXPECT_EQ(20, Get_Ptr_Array_Capacity(array));
    EXPECT_EQ(11, Get_Ptr_Array_Count(array));
    EXPECT_EQ(P(20), Get_Ptr_Array_Item(array, 0));
    EXPECT_EQ(P(9), Get_Ptr_Array_Item(array, 10));

    EXPECT_EQ(P(9), Remove_Ptr_Array_Item(array, 10));
    EXPECT_EQ(10, Get_Ptr_Array_Count(array));
    // Looks at the slot itself, because the getter gives nullptr beyond the count whatever is
    // stored there.
    EXPECT_EQ(nullptr, array->items[10]);
    EXPECT_EQ(P(20), Remove_Ptr_Array_Item(array, 0));
    EXPECT_EQ(P(0), Get_Ptr_Array_Item(array, 0));
    // Two removals have brought the count from 11 to 9, so index 9 is the first one outside.
    EXPECT_EQ(nullptr, Remove_Ptr_Array_Item(array, 9));
    EXPECT_EQ(nullptr, Remove_Ptr_Array_Item(array, -1));
    // Appending by insert beyond the count.
    EXPECT_EQ(P(3), Insert_Ptr_Array_Item(array, 12, P(3)));
    EXPECT_EQ(13, Get_Ptr_Array_Count(array));
}

TEST_F(PtrArray, CapacityAndClear)
{
    for (int i = 0; i < 5; i++)
        Set_Ptr_Array_Item(array, i, P(i));
    // A capacity below the count cuts off the items beyond it, here 5 down to 3.
    EXPECT_EQ(1, Set_Ptr_Array_Capacity(array, 3));
    EXPECT_EQ(3, Get_Ptr_Array_Count(array));
    EXPECT_EQ(3, Get_Ptr_Array_Capacity(array));
    EXPECT_EQ(1, Set_Ptr_Array_Capacity(array, 0));
    EXPECT_EQ(nullptr, array->items);
    EXPECT_EQ(0, Get_Ptr_Array_Count(array));
    EXPECT_EQ(0, Get_Ptr_Array_Count(nullptr));
}

TEST_F(PtrArray, SortPutsNoneLast)
{
    // Slot 1 is left null on purpose: Compare_Items dereferences both arguments, so the sort has
    // to keep null items away from it.
    Set_Ptr_Array_Item(array, 0, P(3));
    Set_Ptr_Array_Item(array, 2, P(1));
    Set_Ptr_Array_Item(array, 3, P(2));
    Sort_Ptr_Array(array, Compare_Items);
    EXPECT_EQ(P(1), Get_Ptr_Array_Item(array, 0));
    EXPECT_EQ(P(2), Get_Ptr_Array_Item(array, 1));
    EXPECT_EQ(P(3), Get_Ptr_Array_Item(array, 2));
    EXPECT_EQ(nullptr, Get_Ptr_Array_Item(array, 3));
}

TEST_F(PtrArray, Searches)
{
    for (int i = 0; i < 5; i++)
        Set_Ptr_Array_Item(array, i, P(2 * i + 1));  // values 10, 30, 50, 70, 90
    int index = -1;
    int key = 50;
    EXPECT_EQ(P(5), Find_Ptr_Array_Item(array, &key, Match_Value, &index));
    EXPECT_EQ(2, index);
    key = 40;
    EXPECT_EQ(nullptr, Find_Ptr_Array_Item(array, &key, Match_Value, &index));
    // A miss sets the index to the count.
    EXPECT_EQ(5, index);

    int value = 70;
    EXPECT_EQ(P(7), Search_Ptr_Array(array, &value, Compare_Slots, &index));
    EXPECT_EQ(3, index);

    // For a missing key the index is the place where it would be inserted: 40 belongs between 30
    // and 50, hence 2, and 95 after the last item, hence 5.
    struct Case {
        int key;
        int found;
        int index;
    } cases[] = {{5, 0, 0}, {10, 1, 0}, {30, 1, 1}, {40, 0, 2}, {70, 1, 3}, {90, 1, 4}, {95, 0, 5}};
    for (const Case& c : cases) {
        void* item = Bsearch_Ptr_Array(array, &c.key, Compare_Slots, &index);
        EXPECT_EQ(c.found, item != nullptr) << c.key;
        EXPECT_EQ(c.index, index) << c.key;
    }
    Clear_Ptr_Array(array);
    // The index still holds 5 from the last case, so the 0 shows that an empty array writes it
    // too.
    EXPECT_EQ(nullptr, Bsearch_Ptr_Array(array, &value, Compare_Slots, &index));
    EXPECT_EQ(0, index);
}
