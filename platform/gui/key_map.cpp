// A typed character as the program reads it: the byte of the sheet font that shows it. The
// script source and the window's text input both type through it.
#include "gui/key_map.h"

#include "render/text_codec.h"

int Key_Of_Character(unsigned code_point)
{
    if (code_point < 0x80) return static_cast<int>(code_point);
    for (int b = 0x80; b < 0x100; ++b)
        if (Screen_Byte_Code_Point(static_cast<unsigned char>(b)) == code_point) return b;
    return '?';
}
