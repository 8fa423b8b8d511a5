// String lists of the sheets: the coloured texts a list field of a sheet offers, filled one
// entry at a time by the caller.
#pragma once

#include <string>
#include <vector>

struct PS_String_List_Entry {
    int colour;
    std::string text;
};

struct PS_String_List {
    std::vector<PS_String_List_Entry> entries;
};

// Appends the text (copied) in the colour; a null list or text adds nothing.
void Fill_Stringlist_of_PS(PS_String_List* list, int colour, const char* text);
