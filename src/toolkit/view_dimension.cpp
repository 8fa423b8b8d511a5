// Dimension lines and view texts: built in the frame of the measured line (turned so that it runs
// along +x), then turned back and put through the model-view transform and its pixel rounding.
#include "toolkit/view_dimension.h"

#include "base/numeric.h"
#include "toolkit/gr_transform.h"
#include "gui/px.h"
#include "gui/zeb.h"
#include "toolkit/model_view.h"
#include "base/text_time.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

constexpr int FONT_BOLD_FLAG = 0x10000;
// Centred on the point both ways (the h = 4, v = 4 entry of the alignment table).
constexpr int ALIGN_CENTRE_MIDDLE = 210;
constexpr double TEXT_HEIGHT = 12.0;
constexpr double SUP_HEIGHT = 8.4;

int Text_Length(const char *text) { return static_cast<int>(std::strlen(text)); }

// The width of a graphic text at the current height, unturned.
int Graphic_Text_Width(const char *text)
{
    int xs[4], ys[4];
    pxOrnt(0.0, 0.0);
    pxQGTX(text, Text_Length(text), xs, ys);
    return xs[1] - xs[0];
}

// Pixel positions along one screen axis turned into the model coordinate of that axis, for the
// dimension kinds 0 and 1; in an unrotated view origin + pixels / scale.
double Pixel_To_Model(double pixels, double origin, double scale)
{
    return origin + std::cos(Model_View_Transform.phi) * pixels / scale;
}

// pxText at the point's pixel in the font, once or (bold) twice one pixel apart.
void Put_View_Text(double x, double y, const char *text, int font, int bold)
{
    if (text == nullptr)
        return;
    Pop_RFont(font);
    int X, Y;
    Model_To_Screen_Pixel(x, y, &X, &Y);
    pxText(X, Y, text, Text_Length(text));
    if (bold != 0)
        pxText(X + 1, Y, text, Text_Length(text));
    Push_RFont();
}

} // namespace

void Draw_View_Dimension(int kind, double x1, double y1, double x2, double y2, const char *text, const char *sup,
                         double ext)
{
    pxExpF(0.7);
    pxSpac(0.1);
    pxChH(TEXT_HEIGHT);
    double w = 0.0;
    const bool show_text = text && text[0] != '\0';
    if (text)
        w = Graphic_Text_Width(text);
    pxChH(SUP_HEIGHT);
    const bool show_sup = sup && sup[0] != '\0';
    if (sup)
        w += Graphic_Text_Width(sup);

    const Model_View_Transform_Record &t = Model_View_Transform;
    if (kind == 0) {
        y1 = Pixel_To_Model(y1, t.y0, t.sy);
        y2 = Pixel_To_Model(y2, t.y0, t.sy);
    } else if (kind == 1) {
        x1 = Pixel_To_Model(x1, t.x0, t.sx);
        x2 = Pixel_To_Model(x2, t.x0, t.sx);
    }

    // In the turned frame the line runs from (xi1, eta) to (xi2, eta), xi2 >= xi1.
    const double beta = Calc_Direction_Angle(x1, y1, x2, y2);
    double xi[2] = {x1, x2}, eta[2] = {y1, y2};
    Transform_Points(xi, eta, 2, 0.0, 0.0, beta, 1.0);
    const double a = std::fabs(t.sx), b = std::fabs(t.sy);
    const double e = 5.0 / a, g = ext / b;
    const double sigma = xi[1] - xi[0] >= 0.0 ? 1.0 : -1.0;
    const double m = (xi[0] + xi[1]) / 2.0;
    // P2 … P9 of the dimension: ends of the extension lines, of the dimension line, text points.
    double px[8] = {xi[0], xi[0] - sigma * e, xi[0], xi[1], xi[1] + sigma * e, xi[1], m, m - sigma * (w / 2.0) / a};
    double py[8] = {eta[0] - e, eta[0], eta[0] + g, eta[1] - e, eta[1], eta[1] + g, eta[0] + 10.0 / b,
                    eta[0] + 10.0 / b + sigma * g / 2.0};
    Transform_Points(px, py, 8, 0.0, 0.0, -beta, 1.0);
    int X[8], Y[8];
    for (int i = 0; i < 8; i++)
        Model_To_Screen_Pixel(px[i], py[i], &X[i], &Y[i]);
    enum { P2, P3, P4, P5, P6, P7, P8, P9 };
    pxLine(X[P3], Y[P3], X[P6], Y[P6]);
    pxLine(X[P2], Y[P2], X[P4], Y[P4]);
    pxLine(X[P5], Y[P5], X[P7], Y[P7]);

    pxOrnt(static_cast<float>(M_PI - beta), 0.0f);
    pxChH(TEXT_HEIGHT);
    if (show_text)
        pxGBTt(X[P8], Y[P8], X[P8], Y[P8], text, Text_Length(text), ALIGN_CENTRE_MIDDLE);
    pxChH(SUP_HEIGHT);
    if (show_sup)
        pxGBTt(X[P9], Y[P9], X[P9], Y[P9], sup, Text_Length(sup), ALIGN_CENTRE_MIDDLE);
}

int Format_Metric_Dimension(double L, char text[32], char sup[2])
{
    text[0] = '\0';
    sup[0] = '\0';
    L = Round_To_Decimals(L, 3);
    if (!(L >= 0.01))
        return 0;
    // Centimetres: m whole ones (as a double, so that no length overflows an int) and the rest f.
    const double H = 100.0 * L;
    const double m = std::trunc(H + 0.0001);
    const double f = H - m;
    const double t = Round_To_Decimals(f, 2);
    const bool half = t >= 0.25 && t < 0.74999;
    if (L < 1.0) {
        if (half)
            std::snprintf(text, 32, "%.0f", m);
        else
            std::snprintf(text, 32, "%.0f", H);
    } else {
        const double cm = Round_To_Decimals(f - 0.75, 2) >= 0.0 ? m + 1.0 : m;
        std::snprintf(text, 32, "%.2f", 0.01 * cm);
    }
    if (half)
        std::strcpy(sup, "5");
    return 1;
}

void Draw_View_Dimension_Metric(int kind, double x1, double y1, double x2, double y2, double ext)
{
    char text[32], sup[2];
    if (Format_Metric_Dimension(std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)), text, sup))
        Draw_View_Dimension(kind, x1, y1, x2, y2, text, sup, ext);
}

void Draw_View_Text(double x, double y, const char *text, int font, int bold) { Put_View_Text(x, y, text, font, bold); }
void Draw_View_Text_Plain(double x, double y, const char *text, int font) { Put_View_Text(x, y, text, font, 0); }
void Draw_View_Text_Bold(double x, double y, const char *text, int font) { Put_View_Text(x, y, text, font, 1); }

void Draw_View_Text_Right(double x, double y, const char *text, int font)
{
    if (text == nullptr)
        return;
    Pop_RFont(font);
    int X, Y;
    Model_To_Screen_Pixel(x, y, &X, &Y);
    // A bold face is measured in its plain font and counted two pixels wider.
    const int extra = (font & FONT_BOLD_FLAG) ? 2 : 0;
    Pop_RFont(font & ~FONT_BOLD_FLAG);
    const int width = Get_Text_Pixel_Width(text);
    Push_RFont();
    pxText(X - (width + extra - 2), Y, text, Text_Length(text));
    Push_RFont();
}

void Draw_View_Text_Aligned(double x, double y, const char *text, int font, int h, int v)
{
    if (text == nullptr)
        return;
    const int horizontal = h == 0 ? 0x08 : h == 4 ? 0x10 : 0x20;
    const int vertical = v == 1 ? 0x04 : v == 4 ? 0x02 : 0x01;
    Pop_RFont(font);
    int X, Y;
    Model_To_Screen_Pixel(x, y, &X, &Y);
    pxBTxt(X - 5, Y - 5, X + 5, Y + 5, text, Text_Length(text), 0xC0 + horizontal + vertical);
    Push_RFont();
}
