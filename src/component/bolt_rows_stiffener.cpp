// Bolt-row positions at stiffeners and flanges: row count, m_2 and the collision check.
#include "component/bolt_rows_stiffener.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "fastener/fastener_util.h"

namespace {

double Row_Positions[BOLT_ROWS_MAX];
double Level_Positions[BOLT_ROWS_MAX];

int Clamp_Count(int n)
{
    return std::clamp(n, 0, BOLT_ROWS_MAX);
}

// Rows from max(a, 0); levels from c + max(a, 0).
void Place_Rows_And_Levels(int n, const double* p, double a, int L, const double* s, double c, double* x, double* y)
{
    std::memset(x, 0, sizeof(double) * BOLT_ROWS_MAX);
    std::memset(y, 0, sizeof(double) * BOLT_ROWS_MAX);
    const double first = std::max(a, 0.0);
    Calc_Prefix_Sums(Clamp_Count(n), x, first, p);
    Calc_Prefix_Sums(Clamp_Count(L), y, c + first, s);
}

double Zone_Half_Width(double t, double a_w, double d)
{
    return t / 2.0 + a_w + d / 2.0;
}

// The same text goes into the list with the not-ok mark and into the box with " !".
void Report_Collision(FILE* list, int messages, const char* text)
{
    if (list != nullptr)
        Printf_OLI(list, "%s%s  %s\n", OLI_Line_Prefix, text, Get_OLI_Mark_Not_Ok());
    Show_Fastener_Message(messages, "%s !", text);
}

}  // namespace

void Calc_Prefix_Sums(int n, double* out, double x, const double* p)
{
    if (n <= 0)
        return;
    out[0] = x;
    for (int i = 1; i < n; i++)
        out[i] = out[i - 1] + p[i - 1];
}

void Calc_Bolt_Row_Positions(int* n, const double* p, double a, int L, const double* s, double c, const double* t,
                             const double* a_w, double d)
{
    // Every call starts from cleared positions, also with one row: no m_2 may come from an earlier joint.
    Place_Rows_And_Levels(*n, p, a, L, s, c, Row_Positions, Level_Positions);
    const int rows = Clamp_Count(*n);
    const int levels = Clamp_Count(L);
    if (rows <= 1 || levels < 1)
        return;
    const int last = levels - 1;
    const double h = Level_Positions[last] - a_w[last] - t[last] / 2.0 - d / 2.0 + 0.001;
    for (int i = 0; i < rows; i++) {
        if (Row_Positions[i] > h) {
            *n = i;
            return;
        }
    }
}

const double* Bolt_Row_Positions()
{
    return Row_Positions;
}

const double* Bolt_Level_Positions()
{
    return Level_Positions;
}

double Calc_Row_Stiffener_Distance(int i, int n, const double* x, const double* z, int L, const double* y)
{
    L = Clamp_Count(L);
    const double x_i = x[i];
    // The first level below the row (larger position); past the last level the position counts as 0.
    int k = 0;
    while (k < L && y[k] <= x_i)
        k++;
    // No level below the row: the place after the last level lies at 0, above every row.
    if (k >= L)
        return 0.0;
    const double y_k = y[k];
    if (x_i + 0.001 > y_k)
        return 0.0;
    double d_up = 0.0;
    if (k > 0 && z[k - 1] > 0.001) {
        d_up = std::max(x_i - y[k - 1] - z[k - 1], 0.0);
        if (i > 0 && d_up > x_i - x[i - 1])
            d_up = 0.0;
    }
    double d_dn = 0.0;
    if (z[k] > 0.001) {
        d_dn = std::max(y_k - x_i - z[k], 0.0);
        if (i < n - 1 && d_dn > x[i + 1] - x_i)
            d_dn = 0.0;
    }
    if (d_up > 0.001 && d_dn > 0.001)
        return std::min(d_up, d_dn);
    return d_up > 0.001 ? d_up : d_dn;
}

int Check_Bolt_Rows_At_Stiffener(int n, const double* p, double a, int L, const double* s, double c, const double* t,
                                 const double* a_w, double d, FILE* list, int messages)
{
    if (n == 0)
        return 0;
    // More rows or levels than the arrays hold is a data error, never an overrun.
    if (n < 0 || n > BOLT_ROWS_MAX || L < 1 || L > BOLT_ROWS_MAX)
        return 1;
    double x[BOLT_ROWS_MAX], y[BOLT_ROWS_MAX];
    Place_Rows_And_Levels(n, p, a, L, s, c, x, y);
    int error = 0;
    const double u_1 = Zone_Half_Width(t[0], a_w[0], d);
    if (x[0] < y[0] - u_1) {
        if (n >= 2 && x[1] < y[0] - u_1) {
            error = 1;
            Report_Collision(list, messages,
                             "Es befinden sich mehr als eine Schraubenreihe oberhalb der Steife (des Flanschs)");
        }
    } else if (x[0] <= y[0] + u_1) {
        error = 1;
        Report_Collision(list, messages, "Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)");
    }
    for (int r = 0; r < n; r++) {
        for (int j = 0; j < L; j++) {
            const double u = Zone_Half_Width(t[j], a_w[j], d);
            if (y[j] - u + 0.001 < x[r] && x[r] < y[j] + u - 0.001) {
                error = 1;
                char text[100];
                std::snprintf(text, sizeof text, "Schraubenreihe %d befindet sich in Höhe einer Steife (eines Flanschs)",
                              r + 1);
                Report_Collision(list, messages, text);
                break;
            }
        }
    }
    return error;
}
