// Fillet welds between a beam and its end plate (or the column) seen on the plate's face: bands
// outside and inside both flanges and on both faces of the web, with their throat labels.

#include <algorithm>
#include <cmath>

#include "drawing/drawing_internal.h"
#include "material/profile_check.h"
#include "sketch/sketch_primitives.h"

namespace {

// Draws the fillet welds around a beam's section as filled bands on the plate's face, y growing
// downwards from the beam's upper edge. Draw_Beam_Weld_Bands turns each throat into a leg width,
// then handles upper flange, lower flange and web in turn, passing rectangles to Band and throat
// values to Label. The view record supplies the position, the room beyond the flanges and the
// label handling. A weld with a throat of 0.1 or less is left out with its labels.
void Band(double x1, double y1, double x2, double y2)
{
    if (std::fabs(x2 - x1) < 1e-6 || std::fabs(y2 - y1) < 1e-6) return;
    Draw_Sketch_Rect(x1, y1, x2, y2, DR_WELD, 59, 1, DR_WELD);
}

void Label(const Weld_Band_View& v, double x, double y, double a, int direction, bool both)
{
    if (!v.labels) return;
    // With a queue the label is stored, not drawn, so the bands can come first and the caller must
    // draw the waiting labels itself.
    if (v.queue) {
        v.queue->waiting.push_back({x, y, x, y, a, direction, both});
        return;
    }
    if (both) Draw_Sketch_Weld_Label_Double(x, y, a, direction, v.k, -1, 1, 0);
    else Draw_Sketch_Weld_Label(x, y, a, direction, v.k, -1, 1, 0);
}

}  // namespace

void Draw_Beam_Weld_Bands(const Joint_Side_Record& s, const Profile_Record& p, double alpha, const Weld_Band_View& v)
{
    Draw_Beam_Weld_Bands(s, p, alpha, alpha, v);
}

// The second angle affects just the lower flange's legs, for a beam whose lower edge has its own
// slope.
void Draw_Beam_Weld_Bands(const Joint_Side_Record& s, const Profile_Record& p, double alpha, double alpha_lower,
                          const Weld_Band_View& v)
{
    const double x = v.x_c, tw = p.T_W / 2;
    const double y_b = v.y_t + p.H;
    // Half the angle between flange and plate turns throat into leg: at 10 degrees a throat of 5
    // gives 5 / cos 40° = 6.5 outside the upper flange and 5 / cos 50° = 7.8 inside.
    const double cos_out = std::cos((DR_PI / 2 - alpha) / 2), cos_in = std::cos((alpha + DR_PI / 2) / 2);
    const double cos_out_u = std::cos((DR_PI / 2 - alpha_lower) / 2), cos_in_u = std::cos((alpha_lower + DR_PI / 2) / 2);
    double c_o = 0, c_u = 0;
    Get_Profile_Corner_Sizes(&p, &c_o, &c_u, nullptr);
    const Weld_Record& wo = s.weld_flange_top;
    const Weld_Record& ww = s.weld_web;
    const Weld_Record& wu = s.weld_flange_bottom;
    const double L_o = wo.L_w >= 0.001 ? wo.L_w : std::min(p.B_FO, v.b_p);
    const double L_u = wu.L_w >= 0.001 ? wu.L_w : std::min(p.B_FU, v.b_p);

    if (wo.A > 0.1) {
        const double s_out = wo.A / cos_out, s_in = wo.A / cos_in;
        if (s_out <= v.u_o + 0.001) {
            Band(x - L_o / 2, v.y_t - s_out, x + L_o / 2, v.y_t);
            Label(v, x, v.y_t - s_out, wo.A, 0, false);
        }
        // A plate ending within the flange thickness still carries the inner weld; the width test
        // drops bands that the web and its corner would swallow.
        if (v.u_o > -p.T_FO && L_o / 2 > tw + c_o) {
            const double y1 = v.y_t + p.T_FO, y2 = y1 + s_in;
            Band(x - L_o / 2, y1, x - tw - c_o, y2);
            Label(v, x - (L_o / 2 + tw + c_o) / 2, y2, wo.A, 2, false);
            Band(x + tw + c_o, y1, x + L_o / 2, y2);
            Label(v, x + (L_o / 2 + tw + c_o) / 2, y2, wo.A, 3, false);
        }
    }
    if (wu.A > 0.1) {
        // The cosines swap roles here, because the slope opens the angle below the lower flange
        // and closes it above.
        const double s_out = wu.A / cos_in_u, s_in = wu.A / cos_out_u;
        if (s_out <= v.u_u + 0.001) {
            Band(x - L_u / 2, y_b, x + L_u / 2, y_b + s_out);
            Label(v, x, y_b + s_out, wu.A, v.lower_direction, false);
        }
        if (v.u_u > -p.T_FU && L_u / 2 > tw + c_u) {
            const double y1 = y_b - p.T_FU - s_in, y2 = y_b - p.T_FU;
            Band(x - L_u / 2, y1, x - tw - c_u, y2);
            Label(v, x - L_u / 2, y1, wu.A, 1, false);
            Band(x + tw + c_u, y1, x + L_u / 2, y2);
            Label(v, x + L_u / 2, y1, wu.A, 0, false);
        }
    }
    if (ww.A > 0.1) {
        double h = p.H, t_fu = p.T_FU, cu = c_u;
        // A plate that stops above the beam's lower edge ends the web weld at its edge.
        if (v.h_p - v.u_o + 0.1 < p.H) {
            h = v.h_p - v.u_o;
            t_fu = cu = 0;
        }
        const double clear = h - p.T_FO - t_fu;
        const double length = ww.L_w >= 0.001 ? ww.L_w : clear - c_o - cu;
        // Middle of the straight web part: with clear 180 and corners of 15 and 0 it lies 97.5
        // below the flange, not 90.
        const double y_m = v.y_t + p.T_FO + (c_o - cu + clear) / 2;
        const double w = ww.A * DR_SQRT2;
        Band(x - tw - w, y_m - length / 2, x - tw, y_m + length / 2);
        Band(x + tw, y_m - length / 2, x + tw + w, y_m + length / 2);
        if (v.web_label_each_face) {
            Label(v, x - tw - w, y_m, ww.A, 1, false);
            Label(v, x + tw + w, y_m, ww.A, 0, false);
        } else {
            Label(v, x + tw + w, y_m, ww.A, 0, true);
        }
    }
}
