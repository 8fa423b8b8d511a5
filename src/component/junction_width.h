// The width over which a beam flange's force reaches the junction of a column's flange and web,
// where a welded column's neck welds lie: the dispersion of EN 1993-1-8 6.2.6.2(1) and 6.2.6.3(3)
// as far as the junction, shared by the web components that take it and the neck-weld proof.
#pragma once

#include <cstdio>

// What spreads the force: a flange welded to the column (6.11, 6.16), an end plate (6.10), a
// flange cleat (6.12), the bolt rows of the column flange's T-stub (6.2.6.3(3)), or a welded
// flange near the column's end, whose reduced width has no terms of its own here.
enum Junction_Width_Kind {
    JUNCTION_WIDTH_NONE,
    JUNCTION_WIDTH_WELDED,
    JUNCTION_WIDTH_END_PLATE,
    JUNCTION_WIDTH_CLEAT,
    JUNCTION_WIDTH_BOLT_ROWS,
    JUNCTION_WIDTH_COLUMN_END
};

// The width and its terms (mm): t_b is the beam flange's t_fb (a cleat's t_a), a_b its weld's
// throat a_b or a_p (a cleat's root radius r_a), s_p the end plate's spread.
struct Junction_Width {
    int kind;
    double t_b, a_b, t_fc, s_p;
    double b;
};

// The width of a welded flange, an end plate or a cleat from its terms: b_eff of (6.10) to (6.12)
// without 5 s, the spread through the column's root radius or weld leg s, which lies beyond the
// junction (the flange spreads the force 1:2.5 over its thickness t_fc alone).
Junction_Width Make_Junction_Width(int kind, double t_b, double a_b, double t_fc, double s_p);

// A width that the web component found as a whole: the column flange's effective length of the
// bolt rows, whose yield lines end at the junction (the T-stub's root), or a welded flange's width
// near the column end.
Junction_Width Make_Junction_Width_Of(int kind, double b);

// The width's formula and figures after its symbol, " = t_fb + 2·2^1/2·a_p + 5·t_fc + s_p = 10.7 +
// ... = 142.8 mm", in the list's notation; nothing without a list.
void Print_Junction_Width(FILE* list, const Junction_Width& w);
