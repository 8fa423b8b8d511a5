// A text in the words of the pages (a reason, a field and its limit) that knows which of its parts
// come from outside as written: a file's path, a name that a file or the engineer gives.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The pages, message boxes and standard error show text as it stands. Only the output list reads
// the program's own words in their notation ("t_f" sets f as an index); a path such as
// ".../run/TV01_03/PROFIL" or a name is printed as written, so it is held as a literal span.
struct Page_Text_Span {
    size_t begin, length;   // bytes of text
};

struct Page_Text {
    std::string text;
    std::vector<Page_Text_Span> literal;   // in order, not overlapping
};

// The program's own words, and a text from outside, as a Page_Text; joined by +.
Page_Text Page_Words(std::string_view words);
Page_Text Page_Literal(std::string_view outside);
Page_Text operator+(Page_Text a, const Page_Text &b);
