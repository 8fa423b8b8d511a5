// The section a parametrised I column makes: the limits that leave its web and flanges room
// (2·t_f < h, t_w < b_f, and with root radii r or fillet welds of leg a·√2 beside them), the field
// each message names, and the input check that refuses a position whose column breaks them.
#include <gtest/gtest.h>

#include <string>

#include "app/typv_datacheck.h"
#include "material/profile.h"

namespace {

// HE 300 B as a parametrised rolled column: h = 300, t_w = 11, b_f = 300, t_f = 19, r = 27 mm.
Profile_Record Column()
{
    Profile_Record c{};
    c.Kind = 0;
    c.Shape_Type = 5;
    c.H = 300.0;
    c.T_W = 11.0;
    c.B_FO = c.B_FU = 300.0;
    c.T_FO = c.T_FU = 19.0;
    c.Rolled = 1;
    c.R = 27.0;
    return c;
}

struct Section_Case {
    const char *name;
    void (*change)(Profile_Record *);
    bool named_from_before;   // the column before the change is given
    const char *problem;      // "" when the column holds the limits
};

} // namespace

// Bounds worked by hand from the limit that fails, the other dimensions kept:
// t_f < 300 / 2 = 150; h > 2 · 19 = 38; t_w < 300; b_f > 11; r < (300 − 2 · 19) / 2 = 131;
// with h = 600 the flange's room r < (300 − 11) / 2 = 144.5; a fillet weld's leg a·√2 gives
// a < (300 − 38) / (2·√2) = 92.631. A web of no height (t_f = 150) is none; a full-penetration
// weld takes no room; a column of the profile tables is not checked here.
TEST(Column_Section, LimitsNameTheFieldAndItsBound)
{
    const Section_Case cases[] = {
        {"HE 300 B", [](Profile_Record *) {}, false, ""},
        {"flange 160", [](Profile_Record *c) { c->T_FO = c->T_FU = 160.0; }, false,
         "Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 150 mm, damit 2·t_f < h)"},
        {"flange 150", [](Profile_Record *c) { c->T_FO = c->T_FU = 150.0; c->R = 0.0; }, false,
         "Stütze: Flanschdicke t_f = 150 mm (zulässig: unter 150 mm, damit 2·t_f < h)"},
        {"flange 149.9 without radius", [](Profile_Record *c) { c->T_FO = c->T_FU = 149.9; c->R = 0.0; }, false, ""},
        {"height 30 typed", [](Profile_Record *c) { c->H = 30.0; }, true,
         "Stütze: Profilhöhe h = 30 mm (zulässig: über 38 mm, damit 2·t_f < h)"},
        {"web 320", [](Profile_Record *c) { c->T_W = 320.0; }, false,
         "Stütze: Stegdicke t_w = 320 mm (zulässig: unter 300 mm, damit t_w < b_f)"},
        {"flange width 8 typed", [](Profile_Record *c) { c->B_FO = 8.0; }, true,
         "Stütze: Flanschbreite b_f = 8 mm (zulässig: über 11 mm, damit t_w < b_f)"},
        {"radius 150", [](Profile_Record *c) { c->R = 150.0; }, false,
         "Stütze: Ausrundungsradius r = 150 mm (zulässig: unter 131 mm, damit 2·t_f + 2·r < h)"},
        {"radius 150 on h 600", [](Profile_Record *c) { c->H = 600.0; c->R = 150.0; }, false,
         "Stütze: Ausrundungsradius r = 150 mm (zulässig: unter 144.5 mm, damit t_w + 2·r < b_f)"},
        {"fillet weld 95", [](Profile_Record *c) { c->Rolled = 0; c->A_O = c->A_U = 95.0; }, false,
         "Stütze: Halsnaht a = 95 mm (zulässig: unter 92.631 mm, damit 2·t_f + 2·√2·a < h)"},
        {"butt weld", [](Profile_Record *c) { c->Rolled = 0; c->A_O = 95.0; c->Full_Pen_O = c->Full_Pen_U = 2; }, false,
         ""},
        {"table profile", [](Profile_Record *c) { c->Kind = 1; c->T_FO = c->T_FU = 160.0; }, false, ""},
    };
    for (const Section_Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Profile_Record before = Column();
        Profile_Record column = before;
        c.change(&column);
        std::string problem;
        const bool holds = Check_TypV_IM_Column_Section(column, c.named_from_before ? &before : nullptr, &problem);
        EXPECT_EQ(holds, *c.problem == '\0');
        if (!holds) { EXPECT_EQ(problem, c.problem); }
    }
}
