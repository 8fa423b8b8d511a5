// Shared helpers of the component sketches: temporary profiles and sections in the caller's window.
#include "sketch/component_sketch_tools.h"

#include "material/profile.h"
#include "material/profile_check.h"
#include "sketch/profile_sketch.h"

// Builds throwaway profiles from a few dimensions and draws sections at a given point and scale. A
// drawing call fills an options record first, then adds the mirroring and hands it to the profile
// sketcher.
Profile_Record Sketch_Temporary_Profile(int type, double h, double t_w, double b, double t_f, int rolled, double r)
{
    Profile_Record p{};
    Init_Profile(&p);
    p.Kind = 0;
    p.Shape_Type = type;
    p.H = h;
    p.T_W = t_w;
    p.B_FO = p.B_FU = b;
    p.T_FO = p.T_FU = t_f;
    p.Rolled = rolled;
    p.R = r;
    // Runs last, once all dimensions are set, since it evaluates the profile from them.
    Check_Profile(&p, nullptr, 0, "");
    return p;
}

Sketch_Options_Record Sketch_Section_Options(const Profile_Record* p, double x, double y, double unit, int fill_slot)
{
    Sketch_Options_Record o;
    Clear_Sketch_Options(&o);
    o.ref_x = x;
    o.ref_y = y;
    o.scale = unit;
    o.fill_slot = fill_slot;
    o.line_code = 1;
    o.outline_slot = 0;
    // Only the pointer is stored, so the profile must outlive the returned options.
    o.profile = p;
    return o;
}

void Sketch_Draw_Section(const Profile_Record* p, double x, double y, double unit, int fill_slot, int mirror_y)
{
    Sketch_Options_Record o = Sketch_Section_Options(p, x, y, unit, fill_slot);
    o.mirror_y = mirror_y;
    Draw_Sketch_Profile_Section(&o, nullptr, 0, 0, 0);
}
