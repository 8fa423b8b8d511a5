// View transform of the ruler and the caption box's inner rectangle.
#include "widgets/screen_transform.h"
#include "gui/prop_sheet.h"
#include "gui/px.h"
#include "gui/zeb.h"

// Until a drawing sets it, one world unit is one pixel and both origins are 0, so y = 5 lands on
// row -5.
View_Transform_Record View_Transform = {1.0f, 0.0f, 0.0f, 0, 0};

int World_To_Screen_X(float x)
{
    const View_Transform_Record &t = View_Transform;
    // With scale 2, ref_x 10 and origin_column 100, x = 12.3 gives 104.6 and so column 104.
    // Because the cut goes towards zero, -0.6 also lands on column 0.
    return static_cast<int>((x - t.ref_x) * t.scale + static_cast<float>(t.origin_column));
}

int World_To_Screen_Y(float y)
{
    const View_Transform_Record &t = View_Transform;
    return static_cast<int>((t.ref_y - y) * t.scale + static_cast<float>(t.origin_row));
}

float Screen_To_World_X(int column)
{
    const View_Transform_Record &t = View_Transform;
    // The scale must not be 0. The fraction cut on the way to the screen stays lost: column 104 of
    // the example above comes back as 12.0, not 12.3.
    return static_cast<float>(column - t.origin_column) / t.scale + t.ref_x;
}

float Screen_To_World_Y(int row)
{
    const View_Transform_Record &t = View_Transform;
    return t.ref_y - static_cast<float>(row - t.origin_row) / t.scale;
}

Caption_Box_Inner Caption_Box_Inner_Rect(int x1, int y1, int x2, int y2, int frame_style)
{
    const int inset = frame_style <= 0 ? 0 : frame_style <= 2 ? 1 : 2;
    return {x1 + inset, y1 + inset, x2 - inset, y2 - inset};
}

void Draw_Caption_Box(int x1, int y1, int x2, int y2, const char *text, int alignment, int frame_style, int font,
                      int text_colour, int fill_colour)
{
    const int colour = pxQFgc();
    int vx1 = 0, vy1 = 0, vx2 = 0, vy2 = 0;
    pxQVwp(&vx1, &vy1, &vx2, &vy2);
    const Caption_Box_Inner inner = Caption_Box_Inner_Rect(x1, y1, x2, y2, frame_style);
    pxView(x1, y1, x2, y2);
    if (frame_style > 0)
        Draw_Funny_Area_to_PS(frame_style, x1, y1, x2, y2, 0);
    // The view is narrowed after the frame is drawn, so fill and text are confined to the inside
    // and cannot overwrite the frame.
    pxView(inner.x1, inner.y1, inner.x2, inner.y2);
    if (fill_colour != CAPTION_NO_COLOUR) {
        pxFgc(fill_colour);
        pxRect(inner.x1, inner.y1, inner.x2, inner.y2);
    }
    if (text != nullptr && text_colour != CAPTION_NO_COLOUR) {
        if (font >= 0)
            Pop_RFont(font);
        pxFgc(text_colour);
        if (frame_style > 0)
            pxBTxt(inner.x1 + 3, inner.y1, inner.x2 - 1, inner.y2, text, -1, alignment);
        else
            pxBTxt(x1, y1, x2, y2, text, -1, alignment);
        if (font >= 0)
            Push_RFont();
    }
    pxFgc(colour);
    // The caller's colour and view were read on entry and are put back here, since both were
    // changed on the way.
    pxView(vx1, vy1, vx2, vy2);
    pxFlsh();
}
