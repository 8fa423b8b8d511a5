// Stopgap for the graphic-stream calls of the framed text blocks: the window opening of a graphic
// block without captions and the four line opcodes of a rectangle on the current stream.
#include "base/stopgap_graphics.h"

#include "base/stdio_table.h"

namespace {

FILE* Current_Stream = nullptr;

}  // namespace

void Open_GR_Window_Uniform(FILE* list, double x1, double y1, double x2, double y2, double, double,
                            const GR_Caption_Record*)
{
    Current_Stream = list;
    if (list == nullptr)
        return;
    Get_ZEB_Stdio()->fprintf(list, "\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n %lf %lf %lf %lf\n", x1, x2, y1, y2);
}

void Draw_GR_Rect_Outline(double x1, double y1, double x2, double y2)
{
    if (Current_Stream == nullptr)
        return;
    const double corners[5][2] = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}, {x1, y1}};
    for (int i = 0; i < 4; i++)
        Get_ZEB_Stdio()->fprintf(Current_Stream, " 1  %lf %lf %lf %lf\n", corners[i][0], corners[i][1],
                                 corners[i + 1][0], corners[i + 1][1]);
}
