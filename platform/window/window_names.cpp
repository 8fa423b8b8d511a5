// The desktop's window names as the program compares them: a window's name with a title the
// program gives in screen text, and the names Xlib hands over in ISO 8859-1.
#include "window/window_names.h"

#include "render/text_codec.h"

#include <algorithm>
#include <vector>

bool Window_Name_Matches(const std::string& name, const std::string& title, int n)
{
    const int bytes = n < 0 || n > static_cast<int>(title.size()) ? static_cast<int>(title.size()) : n;
    const std::vector<unsigned> wanted = Decode_Screen_Text(title.c_str(), bytes);
    const std::vector<unsigned> have = Decode_UTF8(name, 0xFFFD);  // a broken byte can match nothing typed
    return have.size() >= wanted.size() && std::equal(wanted.begin(), wanted.end(), have.begin());
}

std::string UTF8_Of_Latin1(const std::string& latin1)
{
    std::string out;
    for (unsigned char c : latin1) Append_UTF8(&out, c);
    return out;
}
