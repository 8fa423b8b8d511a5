// A typed character as the program reads it: the byte of the sheet font that shows it. The
// script source and the window's text input both type through it.
#include "gui/key_map.h"

#include "render/text_codec.h"

int Key_Of_Character(unsigned code_point)
{
    if (code_point < 0x80) return static_cast<int>(code_point);
    // From the top: of two bytes that show one letter the higher is typed (α is 0xE0; 0xBA shows
    // it too, for the joint drawing's angle labels).
    for (int b = 0xFF; b >= 0x80; --b)
        if (Screen_Byte_Code_Point(static_cast<unsigned char>(b)) == code_point) return b;
    return '?';
}
