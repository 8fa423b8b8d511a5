// The width at a column's flange-to-web junction: the terms of EN 1993-1-8 (6.10) to (6.12) that
// lie above the junction, and their line in the list.
#include "component/junction_width.h"

#include <cmath>

#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"

Junction_Width Make_Junction_Width(int kind, double t_b, double a_b, double t_fc, double s_p)
{
    Junction_Width w{kind, t_b, a_b, t_fc, 0.0, 0.0};
    switch (kind) {
    case JUNCTION_WIDTH_WELDED:
        w.b = t_b + 2.0 * std::sqrt(2.0) * a_b + 5.0 * t_fc;
        break;
    case JUNCTION_WIDTH_END_PLATE:
        w.s_p = s_p;
        w.b = t_b + 2.0 * std::sqrt(2.0) * a_b + 5.0 * t_fc + s_p;
        break;
    case JUNCTION_WIDTH_CLEAT:
        w.b = 2.0 * t_b + 0.6 * a_b + 5.0 * t_fc;
        break;
    default:
        w = Junction_Width{JUNCTION_WIDTH_NONE, 0.0, 0.0, 0.0, 0.0, 0.0};
        break;
    }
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
    switch (w.kind) {
    case JUNCTION_WIDTH_WELDED:
        Printf_OLI(list, " = t" OLI_SUB "fb" OLI_RST " + 2%s%s%sa" OLI_SUB "b" OLI_RST " + 5%st" OLI_SUB "fc" OLI_RST
                         " = %.1lf + 2%s%s%s%.1lf + 5%s%.1lf",
                   ts, root2, ts, ts, w.t_b, ts, root2, ts, w.a_b, ts, w.t_fc);
        break;
    case JUNCTION_WIDTH_END_PLATE:
        Printf_OLI(list, " = t" OLI_SUB "fb" OLI_RST " + 2%s%s%sa" OLI_SUB "p" OLI_RST " + 5%st" OLI_SUB "fc" OLI_RST
                         " + s" OLI_SUB "p" OLI_RST " = %.1lf + 2%s%s%s%.1lf + 5%s%.1lf + %.1lf",
                   ts, root2, ts, ts, w.t_b, ts, root2, ts, w.a_b, ts, w.t_fc, w.s_p);
        break;
    case JUNCTION_WIDTH_CLEAT:
        Printf_OLI(list, " = 2%st" OLI_SUB "a" OLI_RST " + 0.6%sr" OLI_SUB "a" OLI_RST " + 5%st" OLI_SUB "fc" OLI_RST
                         " = 2%s%.1lf + 0.6%s%.1lf + 5%s%.1lf",
                   ts, ts, ts, ts, w.t_b, ts, w.a_b, ts, w.t_fc);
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
