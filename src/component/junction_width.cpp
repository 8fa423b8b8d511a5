// The width at a column's flange-to-web junction: the terms of EN 1993-1-8 (6.10) to (6.12) that
// lie above the junction, and their line in the list.
#include "component/junction_width.h"

#include <cmath>

#include "base/printed_terms.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"

namespace {

// The width of its terms t_b, a_b, t_fc and s_p by (6.10) to (6.12).
double Add_Junction_Width(int kind, const double* v)
{
    switch (kind) {
    case JUNCTION_WIDTH_WELDED: return v[0] + 2.0 * std::sqrt(2.0) * v[1] + 5.0 * v[2];
    case JUNCTION_WIDTH_END_PLATE: return v[0] + 2.0 * std::sqrt(2.0) * v[1] + 5.0 * v[2] + v[3];
    case JUNCTION_WIDTH_CLEAT: return 2.0 * v[0] + 0.6 * v[1] + 5.0 * v[2];
    default: return 0.0;
    }
}

// The kinds whose width (6.10) to (6.12) add up from their terms.
bool Has_Width_Terms(int kind)
{
    return kind == JUNCTION_WIDTH_WELDED || kind == JUNCTION_WIDTH_END_PLATE || kind == JUNCTION_WIDTH_CLEAT;
}

}  // namespace

Junction_Width Make_Junction_Width(int kind, double t_b, double a_b, double t_fc, double s_p)
{
    if (!Has_Width_Terms(kind))
        return Junction_Width{JUNCTION_WIDTH_NONE, 0.0, 0.0, 0.0, 0.0, 0.0};
    Junction_Width w{kind, t_b, a_b, t_fc, kind == JUNCTION_WIDTH_END_PLATE ? s_p : 0.0, 0.0};
    const double terms[4] = {w.t_b, w.a_b, w.t_fc, w.s_p};
    w.b = Add_Junction_Width(kind, terms);
    return w;
}

Junction_Width Make_Junction_Width_Of(int kind, double b)
{
    return Junction_Width{kind, 0.0, 0.0, 0.0, 0.0, b};
}

void Print_Junction_Width(FILE* list, const Junction_Width& w)
{
    if (!list) return;
    const char* ts = OLI_Times_Sign;
    const char* root2 = "2" OLI_SUP "1/2" OLI_RST;
    // The terms with the decimals that give the width's figure (s_p = 22.93 mm, not 22.9, where the
    // four printed with one decimal would add up to 142.7 beside 142.8 mm).
    Printed_Term t[4] = {{w.t_b, 1}, {w.a_b, 1}, {w.t_fc, 1}, {w.s_p, 1}};
    const int n = w.kind == JUNCTION_WIDTH_END_PLATE ? 4 : 3;
    if (Has_Width_Terms(w.kind))
        Choose_Term_Decimals(n, t, [&w](const double* v) { return Add_Junction_Width(w.kind, v); }, w.b, 1);
    switch (w.kind) {
    case JUNCTION_WIDTH_WELDED:
        Printf_OLI(list, " = t" OLI_SUB "fb" OLI_RST " + 2%s%s%sa" OLI_SUB "b" OLI_RST " + 5%st" OLI_SUB "fc" OLI_RST
                         " = %.*lf + 2%s%s%s%.*lf + 5%s%.*lf",
                   ts, root2, ts, ts, t[0].decimals, w.t_b, ts, root2, ts, t[1].decimals, w.a_b, ts, t[2].decimals, w.t_fc);
        break;
    case JUNCTION_WIDTH_END_PLATE:
        Printf_OLI(list, " = t" OLI_SUB "fb" OLI_RST " + 2%s%s%sa" OLI_SUB "p" OLI_RST " + 5%st" OLI_SUB "fc" OLI_RST
                         " + s" OLI_SUB "p" OLI_RST " = %.*lf + 2%s%s%s%.*lf + 5%s%.*lf + %.*lf",
                   ts, root2, ts, ts, t[0].decimals, w.t_b, ts, root2, ts, t[1].decimals, w.a_b, ts, t[2].decimals, w.t_fc,
                   t[3].decimals, w.s_p);
        break;
    case JUNCTION_WIDTH_CLEAT:
        Printf_OLI(list, " = 2%st" OLI_SUB "a" OLI_RST " + 0.6%sr" OLI_SUB "a" OLI_RST " + 5%st" OLI_SUB "fc" OLI_RST
                         " = 2%s%.*lf + 0.6%s%.*lf + 5%s%.*lf",
                   ts, ts, ts, ts, t[0].decimals, w.t_b, ts, t[1].decimals, w.a_b, ts, t[2].decimals, w.t_fc);
        break;
    case JUNCTION_WIDTH_BOLT_ROWS:
        Printf_OLI(list, " = l" OLI_SUB "eff" OLI_RST " der Zugreihen zusammen (Gk 4)");
        break;
    case JUNCTION_WIDTH_COLUMN_END:
        Printf_OLI(list, " (am Stützenende, Gk 3)");
        break;
    default:
        break;
    }
    Printf_OLI(list, " = %.1lf mm", w.b);
}
