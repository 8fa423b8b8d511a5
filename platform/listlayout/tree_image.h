// The list library's tree images: small multi-colour pictures (the buttons of the sheet tables,
// the marks of check boxes) drawn pixel by pixel, centred at a point.
#pragma once

constexpr int TREE_IMAGE_COLOURS = 10;

// An image: height rows of width pixels, one character a pixel: '.' leaves the screen as it is,
// '0' … '9' take colours[n] (palette indexes; a digit at or above colour_count is left out), '*'
// takes the colour the caller passes.
struct Tree_Image_Record {
    int width, height;
    int colour_count;
    int colours[TREE_IMAGE_COLOURS];
    const char *const *rows;
};

// The library's own pictures. Each is drawn with the colours of its owner, numbered as the
// owner lists them.
enum Tree_Image_Shape {
    TREE_IMAGE_DELETE_ROW,          // 13 × 16: waste bin; black, white, yellow, gold, brown
    TREE_IMAGE_DUPLICATE_ROW,       // 17 × 16: two sheets and a plus; black, white, blue, pink, grey, red
    TREE_IMAGE_DUPLICATE_ROW_OFF,   // 17 × 16: the same, faded (five pale colours)
    TREE_IMAGE_APPEND_ROW,          // 35 × 16: a plus before a row of three cells; black, white, red
    TREE_IMAGE_COLUMN_MENU,         // 27 × 16: a button with a column and a menu arrow; seven colours
    TREE_IMAGE_SHAPE_COUNT
};

// The rows of a library picture and its size; nullptr (size 0 × 0) for an unknown shape.
const char *const *Tree_Image_Shape_Rows(int shape, int *width, int *height);

// Draws the image centred at (x, y): its left column is x − width / 2 and its top row
// y − height / 2 (halves truncated), so an odd width has as many pixels left of x as right of it
// and an even one one more on the left. Nothing without an image or rows.
void Draw_TreeViewImage(const Tree_Image_Record *image, int x, int y, int colour);
