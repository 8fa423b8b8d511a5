// Tests of the column and beam checks of a joint: minimum weld throats, stiffener lengths, the
// haunch rules, the section in the joint and the admitted profile kinds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "joint/member_checks.h"
#include "joint_fixtures.h"
#include "material/profile.h"
#include "support/oli_capture.h"

namespace {

// A column ready for the checks: an HE 280 A with stiffeners switched on and a stiffener plate 12
// mm thick. Check_Joint_Column writes its corrections back into the record, so the loops below
// build a new one for each case; reusing one would feed the corrected value of one case into the
// next.
struct Column_Case {
    Joint_Column_Record c;
    Column_Case()
    {
        Init_Joint_Column(&c);
        Set_Profile_Default_HE280A(&c.profile);
        c.stiffeners = 1;
        c.stiffener_plate.T = 12;
    }
};

}  // namespace

TEST(MemberChecks, ThroatsBelowThreeMillimetresAreRaisedWithANote)
{
    // A throat of 0 or 0.005 mm is left as it is and gets no note, so only a throat clearly above
    // zero is raised: 2.5 becomes 3.0. The limit itself passes unchanged.
    struct Case {
        double a, after;
        bool note;
    } cases[] = {{2.5, 3.0, true}, {0.0, 0.0, false}, {0.005, 0.005, false}, {3.0, 3.0, false}, {5.0, 5.0, false}};
    for (const Case& k : cases) {
        Column_Case col;
        col.c.stiffener_weld_flange = k.a;
        Restart_OLI_Writer();
        List_Capture list;
        Check_Joint_Column(&col.c, 1, list.file, 1, 0);
        EXPECT_EQ(col.c.stiffener_weld_flange, k.after) << k.a;
        // The check is given the list file with its flag at 1 and the last argument at 0, so the
        // note is looked for in the list alone.
        const std::string note = " Stegsteifen: wirksame Nahtdicke a\xCE\\st,f\xCEr < 3.0 mm, wird auf a\xCE\\st,f\xCEr = "
                                 "3.0 mm gesetzt.\n";
        EXPECT_EQ(list.Text().find(note) != std::string::npos, k.note) << k.a;
    }
}

TEST(MemberChecks, StiffenerLengthIsLimitedToTheClearWeb)
{
    // HE 280 A: h_w = 270 - 2 * 13 = 244 mm
    struct Case {
        // An entered length of 300 is cut to the clear web of 244 and counts as full height, while
        // 200 stays a partial stiffener. Length 0 stands for full height, and 30 with a cutout of
        // 20 falls back to it. 243.95 is close enough to 244 to count as full, yet the length is
        // not rounded up.
        double l, cutout, after;
        int full;
    } cases[] = {{300, 0, 244, 1}, {200, 0, 200, 0}, {30, 20, 0, 1}, {0, 0, 0, 1}, {243.95, 0, 243.95, 1}};
    for (const Case& k : cases) {
        Column_Case col;
        col.c.stiffener_plate.L = k.l;
        col.c.stiffener_cutout = k.cutout;
        Check_Joint_Column(&col.c, 1, nullptr, 0, 0);
        EXPECT_NEAR(col.c.stiffener_plate.L, k.after, 1e-5) << k.l;
        EXPECT_EQ(col.c.stiffener_full_height, k.full) << k.l;
    }
}

TEST(MemberChecks, StiffenerWiderThanTheOutstandIsNarrowedWithABox)
{
    Column_Case col;
    // Each stiffener may be no wider than the flange outstand beside the web: (280 - 8) / 2 = 136
    // mm, so 200 is cut back. No list file is passed; the last argument of 1 asks for the box,
    // whose text arrives on stderr.
    col.c.stiffener_plate.B = 200;
    testing::internal::CaptureStderr();
    Check_Joint_Column(&col.c, 1, nullptr, 0, 1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NEAR(col.c.stiffener_plate.B, (280.0 - 8.0) / 2, 1e-5);
    EXPECT_NE(err.find("Stütze: Breite der Stegsteife geändert"), std::string::npos);
}

TEST(MemberChecks, NegativeHaunchAngleRemovesTheHaunchWithBothMessages)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    Joint_Side_Record& s = g.side[0];
    s.beam_angle = 5;
    // The haunch angle is measured from the same line as the beam angle, not from the beam. With 3
    // against 5 degrees the difference is -2, so there is no haunch below the beam.
    s.haunch_angle = 3;
    s.haunch_length = 500;
    Restart_OLI_Writer();
    List_Capture list;
    testing::internal::CaptureStderr();
    Check_Joint_Beam(&s, 1, 0, nullptr, list.file, 1, 1);
    const std::string err = testing::internal::GetCapturedStderr();
    // Removing the haunch sets its angle to that of the beam, which makes the difference zero, and
    // clears the present flag.
    EXPECT_EQ(s.haunch_angle, 5);
    EXPECT_EQ(s.haunch_present, 0);
    // The literal is split after \xBA because the following b is a hex digit and would otherwise
    // be read as part of the escape.
    EXPECT_NE(err.find("  Voute: Differenzwinkel negativ (\xA3\xBAv = \xBAv-\xBA" "b = 3.0 - 5.0 = -2.0 < 0)\n  Die Voute "
                       "wird ignoriert!"),
              std::string::npos);
    EXPECT_NE(list.Text().find(In_List(" Träger: Voute: Differenzwinkel negativ (\xA3\xBAv = \xBAv-\xBA" "b = 3.0 - 5.0 = -2.0 < 0)  "
                               "\x88  Die Voute wird ignoriert ")),
              std::string::npos);
}

TEST(MemberChecks, HaunchOfLengthZeroIsRemovedSilently)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    Joint_Side_Record& s = g.side[0];
    s.haunch_angle = 10;
    // A zero length alone removes the haunch, although the angle of 10 is valid. Both outputs are
    // switched on, so the empty stderr and the list without "Voute" show that nothing is reported.
    s.haunch_length = 0;
    s.haunch_both_faces = 1;
    Restart_OLI_Writer();
    List_Capture list;
    testing::internal::CaptureStderr();
    Check_Joint_Beam(&s, 1, 0, nullptr, list.file, 1, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(s.haunch_angle, 0);
    EXPECT_EQ(s.haunch_both_faces, 0);
    EXPECT_EQ(list.Text().find("Voute"), std::string::npos);
}

TEST(MemberChecks, HaunchOfAWeldedBeamIsTheBeamsOwnSection)
{
    Joint_Geometry_Record g;
    Set_Flush_Joint(&g);
    Joint_Side_Record& s = g.side[0];
    s.haunch_angle = 10;
    s.haunch_length = 400;
    // These entries differ from the beam on purpose: for a welded beam the check overwrites them
    // with the web of 7 and flange width of 150 of the beam itself.
    s.haunch_web_thickness = 20;
    s.haunch_flange_width = 300;
    Check_Joint_Beam(&s, 1, 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(s.haunch_web_thickness, 7);
    EXPECT_EQ(s.haunch_flange_width, 150);
    EXPECT_EQ(s.haunch_flange_thickness, 10);
    EXPECT_EQ(s.haunch_weld, 4);
    // section in the joint: h + h_v with h_v = 400 tan 10 deg = 70.53 mm; joint angle (0 + 10)/2
    EXPECT_NEAR(s.joint_section.H, 300 + 400 * std::tan(10 * M_PI / 180), 1e-9);
    // The sloping haunch flange is cut vertically at the joint, so its thickness grows to 10 / cos
    // 10° = 10.15 mm.
    EXPECT_NEAR(s.joint_section.T_FU, 10 / std::cos(10 * M_PI / 180), 1e-9);
    EXPECT_EQ(s.joint_angle, 5);
}

TEST(MemberChecks, HaunchThinnerThanTheBeamGivesTheEC3Notes)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    Joint_Side_Record& s = g.side[0];   // rolled HE 280 A
    // One record triggers two notes: 50° exceeds the 45° limit, and the 10 mm haunch flange is
    // thinner than the 13 mm beam flange. The return value stays 0, because these are notes and
    // not errors.
    s.haunch_angle = 50;
    s.haunch_length = 200;
    s.haunch_flange_thickness = 10;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(Check_Joint_Beam(&s, 1, 0, nullptr, list.file, 1, 0), 0);
    const std::string text = list.Text();
    EXPECT_NE(text.find(In_List("Voutenflanschdicke t\xCE\\" "f,v\xCEr = 10.0 mm < Trägerflanschdicke t\xCE\\" "f,b\xCEr = 13.0 mm")),
              std::string::npos);
    EXPECT_NE(text.find(In_List("Voutenneigung \xA3\xBA\xCE\\v\xCEr = \xBA\xCE\\v\xCEr-\xBA\xCE\\" "b\xCEr = 50.0° > 45°")),
              std::string::npos);
    EXPECT_EQ(text.find("Voutenflanschbreite"), std::string::npos);   // 280 taken from the beam
}

TEST(MemberChecks, PlainBeamKeepsItsSectionInTheJoint)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    Joint_Side_Record& s = g.side[0];
    // A stale height shows that the joint section is derived anew on each call and not kept from
    // the record.
    s.joint_section.H = 1;
    Check_Joint_Beam(&s, 1, 0, nullptr, nullptr, 0, 0);
    EXPECT_EQ(Is_Profile_Equal(&s.joint_section, &s.beam), 1);
    s.beam_angle = 20;
    Check_Joint_Beam(&s, 1, 0, nullptr, nullptr, 0, 0);
    // An inclined beam meets the joint in a longer cut: 270 / cos 20° = 287.3 mm.
    EXPECT_NEAR(s.joint_section.H, 270 / std::cos(20 * M_PI / 180), 1e-9);
}

TEST(MemberChecks, EndPlateSpliceRowOutsideItsPlateIsAnError)
{
    Joint_Geometry_Record g;
    Set_End_Plate_Joint(&g);
    Joint_Side_Record& s = g.side[0];
    s.beam_endplate_splice = 1;
    s.beam_splice_plate.T = 20;
    s.beam_splice_eo = 50;
    // The second row lies at 50 + 230 = 280 mm, beyond the plate length of 270, which gives the
    // error return of 1. With 200 further down it lies at 250 mm and the same record passes.
    s.beam_splice_p = 230;
    Restart_OLI_Writer();
    List_Capture list;
    EXPECT_EQ(Check_Joint_Beam(&s, 1, 0, nullptr, list.file, 1, 0), 1);
    // The test enters only the plate thickness; after the check the width and length are those of
    // the HE 280 A beam.
    EXPECT_EQ(s.beam_splice_plate.B, 280);
    EXPECT_EQ(s.beam_splice_plate.L, 270);
    EXPECT_NE(list.Text().find(In_List(" Eine Schraubenreihe befindet sich außerhalb des Stirnblechs!\n")), std::string::npos);
    s.beam_splice_p = 200;
    EXPECT_EQ(Check_Joint_Beam(&s, 1, 0, nullptr, nullptr, 0, 0), 0);
}

TEST(MemberChecks, OnlyListedProfileKindsAreAdmitted)
{
    Profile_Record angle;
    Set_Profile_Default_L150X100X10(&angle);
    // A list of admitted kinds ends with -1. The return value is 1 for a refused profile and 0 for
    // an admitted one; the refusal names the listed kinds in list order after the caller's prefix.
    const int i_and_flat[] = {4, 1, -1};
    Restart_OLI_Writer();
    List_Capture list;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Check_Profile_Type_In_List(&angle, i_and_flat, list.file, 1, "Trägerprofil: "), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Trägerprofil: Es sind nur Doppel-T-ProfileFlachstähle zugelassen!"),
              std::string::npos);
    EXPECT_NE(list.Text().find(In_List(" Trägerprofil: Es sind nur Doppel-T-ProfileFlachstähle zugelassen!\n")), std::string::npos);
    const int angles[] = {3, -1};
    EXPECT_EQ(Check_Profile_Kind_Local(&angle, angles, nullptr, 0, ""), 0);
    // The refusal is returned without a list file too, so a caller can rely on the return value
    // alone.
    const int unnamed[] = {12, -1};
    EXPECT_EQ(Check_Profile_Type_In_List(&angle, unnamed, nullptr, 0, ""), 1);
}
