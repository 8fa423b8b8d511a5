// String lists of the sheets: appending coloured entries.
#include "gui/string_list.h"

void Fill_Stringlist_of_PS(PS_String_List* list, int colour, const char* text)
{
    if (list == nullptr || text == nullptr) return;
    list->entries.push_back({colour, text});
}
