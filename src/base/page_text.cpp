// Texts of the pages with their literal spans: building and joining them.
#include "base/page_text.h"

Page_Text Page_Words(std::string_view words) { return {std::string(words), {}}; }

Page_Text Page_Literal(std::string_view outside)
{
    Page_Text t{std::string(outside), {}};
    if (!outside.empty()) t.literal.push_back({0, outside.size()});
    return t;
}

Page_Text operator+(Page_Text a, const Page_Text &b)
{
    const size_t shift = a.text.size();
    a.text += b.text;
    for (const Page_Text_Span &s : b.literal) a.literal.push_back({s.begin + shift, s.length});
    return a;
}
