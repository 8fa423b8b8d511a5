// The pointer's last position as the dialog toolkit's popups read it to remember where the
// engineer left the pointer.
#include "gui/mouse_keys.h"

void msStat(int* x, int* y)
{
    *x = M_XPOS;
    *y = M_YPOS;
}
