// The tree images of the list library and their drawing with the screen's pixel calls.
#include "listlayout/tree_image.h"
#include "gui/px.h"

namespace {

// Holds five built-in pictures as rows of characters and draws pictures of that form one pixel at
// a time. Tree_Image_Shape_Rows gives out the rows and size of a built-in picture; the caller puts
// them into a Tree_Image_Record with its own colours and passes that to Draw_TreeViewImage. The
// rows hold only colour numbers, so the record's colour list must follow the numbering of the
// picture it belongs to.
const char *const Delete_Row[16] = {
    "....00000....", "....00000....", "0000000000000", "0444444444440", "0000000000000", ".01222222220.",
    ".01232323220.", ".01232323220.", ".01232323220.", ".01232323220.", ".01232323220.", ".01232323220.",
    ".01232323220.", ".01232323220.", ".02222222220.", "..000000000..",
};

const char *const Duplicate_Row[16] = {
    "44444444444..353.", "43333333334.33533", "43333333334.55555", "43330000000033533",
    "4333011111111353.", "433301111111110..", "433301222222210..", "433301111111110..",
    "433301222222210..", "433301111111110..", "433301222222210..", "444401111111110..",
    "....01222222210..", "....01111111110..", "....01111111110..", "....00000000000..",
};

// Numbered differently from Duplicate_Row, so the two cannot share a colour list: the middle of
// the plus is 5 there and 3 here, the top left corner 4 there and 0 here.
const char *const Duplicate_Row_Off[16] = {
    "00000000000..131.", "01111111110.11311", "01111111110.33333", "01114444444411311",
    "0111411111111131.", "011141111111114..", "011141222222214..", "011141111111114..",
    "011141222222214..", "011141111111114..", "011141222222214..", "000041111111114..",
    "....41222222214..", "....41111111114..", "....41111111114..", "....44444444444..",
};

const char *const Append_Row[16] = {
    "...................................", "...................................",
    "....222............................", "....222............................",
    "....222......0000000000000000000000", "....222......0111111011111101111110",
    "22222222222..0111111011111101111110", "22222222222..0111111011111101111110",
    "22222222222..0111111011111101111110", "....222......0111111011111101111110",
    "....222......0111111011111101111110", "....222......0000000000000000000000",
    "....222............................", "...................................",
    "...................................", "...................................",
};

const char *const Column_Menu[16] = {
    "000000000000000000000000000", "011111111111111111111111140", "015555555555555555555555540",
    "015533333333555555555555540", "015533333333555555555555540", "015535555553555555555555540",
    "015536666663555522222225540", "015535555553555552222255540", "015536666663555555222555540",
    "015535555553555555525555540", "015536666663555555555555540", "015535555553555555555555540",
    "015536666663555555555555540", "015555555555555555555555540", "044444444444444444444444440",
    "000000000000000000000000000",
};

struct Shape {
    const char *const *rows;
    int width, height;
};
// Indexed by Tree_Image_Shape, so the order must follow the enum. The sizes are written by hand
// and have to match the strings above.
const Shape Shapes[TREE_IMAGE_SHAPE_COUNT] = {
    {Delete_Row, 13, 16}, {Duplicate_Row, 17, 16}, {Duplicate_Row_Off, 17, 16}, {Append_Row, 35, 16},
    {Column_Menu, 27, 16},
};

} // namespace

const char *const *Tree_Image_Shape_Rows(int shape, int *width, int *height)
{
    // Checked before any indexing; an unknown shape still writes 0 to both sizes, so the caller
    // never reads stale ones.
    const bool known = shape >= 0 && shape < TREE_IMAGE_SHAPE_COUNT;
    if (width != nullptr)
        *width = known ? Shapes[shape].width : 0;
    if (height != nullptr)
        *height = known ? Shapes[shape].height : 0;
    return known ? Shapes[shape].rows : nullptr;
}

void Draw_TreeViewImage(const Tree_Image_Record *image, int x, int y, int colour)
{
    if (image == nullptr || image->rows == nullptr || image->width <= 0 || image->height <= 0)
        return;
    // With a width of 17 and x = 100 the columns run from 92 to 108; with a height of 16 and y =
    // 50 the rows run from 42 to 57.
    const int left = x - image->width / 2, top = y - image->height / 2;
    // The pen colour is shared screen state that the loop changes, so it is kept here and put back
    // at the end.
    const int former = pxQFgc();
    for (int r = 0; r < image->height; ++r) {
        // A null row is skipped but still takes up its line, so the rows below keep their place.
        const char *row = image->rows[r];
        if (row == nullptr)
            continue;
        // A row shorter than the width ends at its terminator; the rest is left as it is.
        for (int c = 0; c < image->width && row[c] != '\0'; ++c) {
            // '.' gives -2 and '*' gives -6, so neither passes as a digit. The test against
            // TREE_IMAGE_COLOURS keeps the index inside colours even if colour_count is larger.
            const int n = row[c] - '0';
            if (row[c] == '*')
                pxFgc(colour);
            else if (n >= 0 && n <= 9 && n < image->colour_count && n < TREE_IMAGE_COLOURS)
                pxFgc(image->colours[n]);
            else
                continue;
            pxDot(left + c, top + r);
        }
    }
    pxFgc(former);
}
