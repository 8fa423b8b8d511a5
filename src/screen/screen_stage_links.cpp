// Stand-ins for the stages of the screen elevation and end views that are built elsewhere, so
// that the frame links on its own. Each real stage replaces its stand-in (these definitions are
// weak); the file goes once all stages are in.

#include "screen/screen_internal.h"

#define SCREEN_STAGE_LINK(name) \
    __attribute__((weak)) void name(const Screen_Frame*, const Screen_Side*, int) {}

SCREEN_STAGE_LINK(Draw_Screen_Cover_Splice)
SCREEN_STAGE_LINK(Draw_Screen_Flange_Cleats)
SCREEN_STAGE_LINK(Draw_Screen_System_Lines)
SCREEN_STAGE_LINK(Draw_Screen_Elevation_Dimensions)

// Replaced by the real end view and its dimension chains.
__attribute__((weak)) void Draw_Screen_End_View(const Screen_Frame*, const Screen_Side*) {}
__attribute__((weak)) void Draw_Screen_End_View_Dimensions(const Screen_Frame*, const Screen_Side*) {}
