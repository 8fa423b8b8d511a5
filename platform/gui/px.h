// The px* drawing calls, colours, fonts and bitmaps of the GUI library, on the one screen
// surface (NPIXEL_X × NPIXEL_Y). Integer pixels, y down, rectangles inclusive in either corner
// order; text at y = baseline.
#pragma once

#include "render/canvas.h"

#include <string>
#include <vector>

// The screen is drawn from a second thread too: the busy animation draws its frames while the
// program's thread goes on. A Screen_Lock held over a frame and taken by every px* call, the
// message box, the screenshot and the window's presentation keeps two drawings from
// overlapping (the canvas, its colour, clip and mode, and the saved blocks are one state).
// It is recursive, as px* calls call each other and a frame calls them under its lock.
class Screen_Lock {
public:
    Screen_Lock();
    ~Screen_Lock();
    Screen_Lock(const Screen_Lock&) = delete;
    Screen_Lock& operator=(const Screen_Lock&) = delete;
};

// The screen surface; made at the screen size on first use.
Canvas& Screen_Canvas(void);
// A new blank (white) screen of w × h pixels, drawing state back to its start (tests, scripts).
void Reset_Screen(int width, int height);

extern int BLACK_CI;
// The white colour index; the program stores it at its start (Nearest_Color_Index).
extern int WHITE_CI;

void pxFgc(int colour);
int  pxQFgc(void);
void pxQFgc(int* colour);
void pxRect(int x1, int y1, int x2, int y2);
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);
// Polygon of at most PX_FILL_POINTS points: the screen ring of two 64-point circles has 130.
constexpr int PX_FILL_POINTS = 130;
void pxFill(int n, const int* xs, const int* ys);
void pxCrcl(int x, int y, int r);
void pxTri(int x1, int y1, int x2, int y2, int x3, int y3);
void pxDot(int x, int y);
void pxArc(int x, int y, int r, double a1, double a2);  // degrees, counter-clockwise
void pxSUFA(const int* pattern);                     // 16 rows of 16 bits (bit 15 leftmost) for fills
void pxSFA(int style);                               // 0: solid fills again
void pxQVwp(int* x1, int* y1, int* x2, int* y2);     // the clip
void pxSBop(int mode);                               // 3 XOR, 0 copy
// 1-bit picture in the colour: rows of bytes_per_row bytes, high bit leftmost.
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* rows, int bytes_per_row);
void pxSLn(int style);                               // 0 solid, 1 dotted, 2 construction, 3/4 dashed, 5 dash-dot
void pxSULn(unsigned pattern);                       // own pattern, bit 31 first
void pxText(int x, int y, const char* text, int n = -1);
// Text aligned in a box: code 0x08 left, 0x10 centre, 0x20 right; 0x04 top, 0x02 middle,
// 0x01 bottom, each direction left or bottom without its bit; the base 0xC0 alone centres both
// ways (the leg numbers of the screen sketches). 0x11 (17) is the point code of the screen text
// primitive: the text starts at x1 on the bottom line y2. 0x100, 0x200, 0x400 turn the text by
// 90°, 180°, 270° counter-clockwise, aligned in the box as turned with it.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int n, int code);
void pxRTxt(int x, int y, const char* text, int n, int code);
void pxSFnt(int font);
void pxView(int x1, int y1, int x2, int y2);         // clip
int  pxBuff(int mode);                               // -1 asks; returns the former mode
void pxFlsh(void);
void pxQCR(int colour, int* r, int* g, int* b);
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle(int x1, int y1, int x2, int y2);
// Save blocks in the caller's memory: pxQSvR gives the bytes a rectangle needs (4 a pixel, rows
// top down), pxSvRc copies the screen into them, pxStRc puts them back. Pixels off the screen are
// kept as 0 and not restored.
int  pxQSvR(int x1, int y1, int x2, int y2);
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
void pxStRc(int x1, int y1, int x2, int y2, const void* buffer);
// Graphic text: a line of DejaVu Sans whose capitals are pxChH pixels high, widened by pxExpF,
// pxSpac × the height apart between characters, turned by pxOrnt (radians, counter-clockwise)
// and slanted by its second angle. pxQGTX gives the four corners of its box from the start of
// the baseline (bottom left, bottom right, top right, top left, as turned); pxGBTt aligns it in
// a box with the codes of pxBTxt, about the aligned point.
void pxExpF(double expansion);
void pxSpac(double spacing);
void pxChH(double height);
void pxOrnt(double angle, double slant);
void pxQGTX(const char* text, int n, int xs[4], int ys[4]);
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int n, int code);
// Tests: while a trace is set, every px* drawing call (colour, line style and font included)
// appends one line to it, e.g. "pxFill 3 10,20 30,20 30,40" or "pxBTxt 80,100 80,100 \"abc\" 3 17 f4096".
void Set_Px_Trace(std::vector<std::string>* trace);
int  Nearest_Color_Index(int r, int g, int b);
int  Nearest_RGB_Color(int r, int g, int b);
int  GetZEBColor(int desktop_colour);                // palette index of a desktop-scheme colour
// Part of a BMP (source -1, -1, ... = whole) into a rectangle; pixels of r, g, b stay transparent.
void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int x1, int y1,
                                 int x2, int y2, int mode, int flag, int r, int g, int b);
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int flag, int r, int g, int b);
void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
