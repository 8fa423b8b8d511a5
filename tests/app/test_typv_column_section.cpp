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

// Bounds worked by hand: the limit of the named field is the tightest that all the rules holding
// it give, the other dimensions kept (a rolled column: 2·t_f < h, 2·t_f + 2·r < h, t_w < b_f,
// t_w + 2·r < b_f; a fillet-welded one with the leg a·√2 in place of r):
// t_f < min(300 / 2, (300 − 2·27) / 2) = min(150, 123) = 123; h > max(2·19, 2·19 + 2·27) = 92;
// t_w < min(300, 300 − 2·27) = 246; b_f > max(11, 11 + 2·27) = 65 (8 and 20 alike, not 11 first
// and 65 next); r < min((300 − 38) / 2, (300 − 11) / 2) = min(131, 144.5) = 131, with h = 600
// min(281, 144.5) = 144.5; a < min((300 − 38) / (2·√2), (300 − 11) / (2·√2)) = min(92.631,
// 102.18) = 92.631. A limit that is no whole millimetre is told as the last whole millimetre that
// keeps the rule: r up to 144 (11 + 2·144 = 299 < 300), a up to 92 (38 + 2·√2·92 = 298.2 < 300),
// and with a = 5 mm b_f from 26 (11 + 2·√2·5 = 25.14 < 26). A web of no height (t_f = 150 with
// r = 0: both flange rules give 150) is none; a fillet weld of no throat joins nothing; a
// full-penetration weld takes no room and needs no throat; a column of the profile tables is not
// checked here.
TEST(Column_Section, LimitsNameTheFieldAndItsBound)
{
    const Section_Case cases[] = {
        {"HE 300 B", [](Profile_Record *) {}, false, ""},
        {"flange 160", [](Profile_Record *c) { c->T_FO = c->T_FU = 160.0; }, false,
         "Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)"},
        {"flange 150", [](Profile_Record *c) { c->T_FO = c->T_FU = 150.0; c->R = 0.0; }, false,
         "Stütze: Flanschdicke t_f = 150 mm (zulässig: unter 150 mm, damit 2·t_f < h)"},
        {"flange 149.9 without radius", [](Profile_Record *c) { c->T_FO = c->T_FU = 149.9; c->R = 0.0; }, false, ""},
        {"height 30 typed", [](Profile_Record *c) { c->H = 30.0; }, true,
         "Stütze: Profilhöhe h = 30 mm (zulässig: über 92 mm, damit 2·t_f + 2·r < h)"},
        {"web 320", [](Profile_Record *c) { c->T_W = 320.0; }, false,
         "Stütze: Stegdicke t_w = 320 mm (zulässig: unter 246 mm, damit t_w + 2·r < b_f)"},
        {"flange width 8 typed", [](Profile_Record *c) { c->B_FO = 8.0; }, true,
         "Stütze: Flanschbreite b_f = 8 mm (zulässig: über 65 mm, damit t_w + 2·r < b_f)"},
        {"flange width 20 typed", [](Profile_Record *c) { c->B_FO = 20.0; }, true,
         "Stütze: Flanschbreite b_f = 20 mm (zulässig: über 65 mm, damit t_w + 2·r < b_f)"},
        {"radius 150", [](Profile_Record *c) { c->R = 150.0; }, false,
         "Stütze: Ausrundungsradius r = 150 mm (zulässig: unter 131 mm, damit 2·t_f + 2·r < h)"},
        {"radius 150 on h 600", [](Profile_Record *c) { c->H = 600.0; c->R = 150.0; }, false,
         "Stütze: Ausrundungsradius r = 150 mm (zulässig: bis 144 mm, damit t_w + 2·r < b_f)"},
        {"fillet weld 95", [](Profile_Record *c) { c->Rolled = 0; c->A_O = c->A_U = 95.0; }, false,
         "Stütze: Halsnaht a = 95 mm (zulässig: bis 92 mm, damit 2·t_f + 2·√2·a < h)"},
        {"fillet weld 0", [](Profile_Record *c) { c->Rolled = 0; c->A_O = c->A_U = 0.0; }, false,
         "Stütze: Halsnaht a = 0 mm (zulässig: über 0 bis 100 mm)"},
        {"butt weld", [](Profile_Record *c) { c->Rolled = 0; c->A_O = 95.0; c->Full_Pen_O = c->Full_Pen_U = 2; }, false,
         ""},
        {"butt weld without throat", [](Profile_Record *c) { c->Rolled = 0; c->Full_Pen_O = c->Full_Pen_U = 2; }, false,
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

// A fillet-welded column (a = 5 mm) whose flange width is typed as 20: the limit of b_f is
// max(11, 11 + 2·√2·5) = 25.14 mm, told as the first whole millimetre that keeps the rule (26).
TEST(Column_Section, LimitBeyondAWholeMillimetreIsTheNextWholeOne)
{
    Profile_Record before = Column();
    before.Rolled = 0;
    before.A_O = before.A_U = 5.0;
    Profile_Record column = before;
    column.B_FO = column.B_FU = 20.0;
    std::string problem;
    EXPECT_FALSE(Check_TypV_IM_Column_Section(column, &before, &problem));
    EXPECT_EQ(problem, "Stütze: Flanschbreite b_f = 20 mm (zulässig: ab 26 mm, damit t_w + 2·√2·a < b_f)");
    column.B_FO = column.B_FU = 26.0;
    EXPECT_TRUE(Check_TypV_IM_Column_Section(column, &before, &problem));
}
