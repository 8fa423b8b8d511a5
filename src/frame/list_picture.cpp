// Graphic block of a named picture in the output list.
#include "frame/list_picture.h"

#include "base/stdio_table.h"

void Print_OLI_Picture(FILE* list, const char* name, double width, double height)
{
    if (!list || !name || !*name || width < 1.0 || height < 0.5) return;
    Get_ZEB_Stdio()->fprintf(list, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 %lf 0 %lf\n27 0 %lf %%FONT%%\\%s.ocm\n-1\n", width,
                             height, height, name);
}
