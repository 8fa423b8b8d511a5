// User-grade list shared by the steel and the aluminium grade tables: grades registered at run
// time under their 15-bit number with the user bit set, held in an array that grows in steps.
#pragma once

#include <cstddef>
#include <cstring>

#include "base/zeb_mem.h"

constexpr int USER_GRADE_MAX = 0x8000;   // grade numbers are 15 bits wide
constexpr int USER_GRADE_STEP = 10;

template <typename Grade>
struct User_Grade_List {
  const char* Source;       // module tag of the memory wrappers
  const char* Unknown;      // the name of an unknown grade: never allocated, never freed
  Grade* Grades = nullptr;
  int Count = 0;
  int Capacity = 0;
  int Last = 0;             // position of the last successful lookup, tried first
};

inline int User_Grade_Key(int id, int user_bit) { return (id & 0x7fff) | user_bit; }

// Position of the grade with this key, or -1.
template <typename Grade>
int Find_User_Grade(User_Grade_List<Grade>* list, int key) {
  // The remembered position may lie behind the end after a removal or a clear.
  if (list->Last < list->Count && list->Grades[list->Last].Id == key) return list->Last;
  for (int i = 0; i < list->Count; i++) {
    if (list->Grades[i].Id == key) {
      list->Last = i;
      return i;
    }
  }
  return -1;
}

// A copy of a user grade's text owned by the list; the unknown name where there is none.
template <typename Grade>
const char* Duplicate_User_Grade_Text(const User_Grade_List<Grade>* list, const char* text) {
  if (text == nullptr) return list->Unknown;
  char* copy = Strdup_ZEB_Mem(list->Source, __LINE__, "Text", text);
  return copy != nullptr ? copy : list->Unknown;
}

template <typename Grade>
void Free_User_Grade_Text(const User_Grade_List<Grade>* list, const char** text) {
  if (*text != nullptr && *text != list->Unknown)
    Free_ZEB_Mem(list->Source, __LINE__, "Text", const_cast<char*>(*text));
  *text = nullptr;
}

template <typename Grade>
bool Grow_User_Grades(User_Grade_List<Grade>* list) {
  if (list->Capacity >= USER_GRADE_MAX) return false;
  const int capacity = list->Capacity + USER_GRADE_STEP;
  void* grown = Realloc_ZEB_Mem(list->Source, __LINE__, "User_Grades", list->Grades,
                                sizeof(Grade) * static_cast<size_t>(capacity));
  if (grown == nullptr) return false;
  list->Grades = static_cast<Grade*>(grown);
  list->Capacity = capacity;
  return true;
}

// The slot for the grade with this key: its old entry, texts freed, or a new one at the end;
// -1 where the list cannot grow.
template <typename Grade>
int Reserve_User_Grade(User_Grade_List<Grade>* list, int key, void (*free_texts)(Grade*)) {
  int position = Find_User_Grade(list, key);
  if (position >= 0) {
    free_texts(&list->Grades[position]);
  } else {
    if (list->Count >= list->Capacity && !Grow_User_Grades(list)) return -1;
    position = list->Count++;
  }
  return position;
}

template <typename Grade>
void Remove_User_Grade_At(User_Grade_List<Grade>* list, int position, void (*free_texts)(Grade*)) {
  free_texts(&list->Grades[position]);
  std::memmove(&list->Grades[position], &list->Grades[position + 1],
               sizeof(Grade) * static_cast<size_t>(list->Count - position - 1));
  list->Count--;
}

template <typename Grade>
void Clear_User_Grade_List(User_Grade_List<Grade>* list, void (*free_texts)(Grade*)) {
  for (int i = 0; i < list->Count; i++) free_texts(&list->Grades[i]);
  list->Count = 0;
}
