// Member-pair geometry, frame angles and projection against hand-worked vectors.
#include <gtest/gtest.h>

#include <cmath>

#include "base/member_geometry.h"
#include "member_test_support.h"

TEST(MemberGeometry, ParallelMembers)
{
    ZEBExport_Object_Record* p = Make_Member({3, 0, 0}, EX, EY, EZ, 0, 0, 5);
    // Parallel axes have no single crossing, so the foot of p's origin on q's axis serves: (3, 0,
    // 0) . (1, 0, 0) = 3. The same distance appears with a negative sign in g[0].
    ZEBExport_Object_Record* q = Make_Member({0, 0, 0}, EX, EY, EZ, 0, 1, 10);
    ZEBExport_Pair_Geometry_Record g;
    ASSERT_EQ(1, Calc_ZEBExport_Pair_Geometry_Unmirrored(p, q, &g));
    Expect_Vec(EY, g.frame_a.y, "y of the second member");
    Expect_Vec(EZ, g.frame_a.z, "z");
    Expect_Vec({3, 0, 0}, g.point, "crossing at s = O_p . x_q = 3");
    EXPECT_NEAR(-3.0, g.g[0], 1e-12);
    EXPECT_NEAR(0.0, g.g[2], 1e-12);
    EXPECT_NEAR(M_PI / 2, g.g[5], 1e-12);
    Expect_Vec({3, 0, 0}, g.frame_b.origin, "frame B at the first cut");
    // The objects belong to the test, and the geometry call doesn't take them over.
    Free_ZEBExport_Object(p);
    Free_ZEBExport_Object(q);
}

TEST(MemberGeometry, CrossingAtTheSecondCutFlipsFrameA)
{
    // q starts at its cut (t = 0) at the origin along x; p comes down the y axis to it.
    ZEBExport_Object_Record* q = Make_Member({0, 0, 0}, EX, EY, EZ, 0, 0, 10);
    // From (0, 4, 0) a length of 4 along -y ends exactly at the origin, where q starts. The axes
    // given are right-handed: (0, -1, 0) x (1, 0, 0) = (0, 0, 1).
    ZEBExport_Object_Record* p = Make_Member({0, 4, 0}, {0, -1, 0}, EX, EZ, 0, 1, 4);
    ZEBExport_Pair_Geometry_Record g;
    ASSERT_EQ(1, Calc_ZEBExport_Pair_Geometry(p, q, &g, 0));
    // Flipping x alone would leave a left-handed frame. The three expected axes stay right-handed:
    // (-1, 0, 0) x (0, 0, 1) = (0, 1, 0).
    Expect_Vec({-1, 0, 0}, g.frame_a.x, "A x flipped");
    Expect_Vec(EZ, g.frame_a.y, "A y flipped twice");
    Expect_Vec(EY, g.frame_a.z, "A z flipped by the offset");
    EXPECT_NEAR(0.0, g.g[0], 1e-12);
    // The 4 is p's full length, measured from its origin to the crossing.
    EXPECT_NEAR(4.0, g.g[3], 1e-12);
    EXPECT_NEAR(0.0, g.g[4], 1e-12);
    EXPECT_NEAR(0.0, g.g[5], 1e-12);
    Expect_Vec(EY, g.frame_b.x, "B x = -x_p");
    Expect_Vec(EX, g.frame_b.z, "B z");

    // The last argument asks for the mirrored geometry in the same record. A's y, B's x and the
    // sign of g[3] turn round, and the cut calls below work on this mirrored result.
    ASSERT_EQ(1, Calc_ZEBExport_Pair_Geometry(p, q, &g, 1));
    Expect_Vec({0, 0, -1}, g.frame_a.y, "mirrored A y");
    Expect_Vec({0, -1, 0}, g.frame_b.x, "mirrored B x");
    EXPECT_NEAR(-4.0, g.g[3], 1e-12);

    ZEBExport_Cut_Record r;
    ASSERT_EQ(1, Calc_ZEBExport_Cut_Record_For_Pair(&g, p, &r, 1));
    EXPECT_EQ(0, Calc_ZEBExport_Cut_Record_For_Pair(nullptr, p, &r, 1));
    // The set is allocated by the build call and released through the pointer's address. Its count
    // of 2 matches the members passed.
    ZEBExport_Cut_Set_Record* set = nullptr;
    ZEBExport_Object_Record* members[2] = {p, q};
    ASSERT_EQ(1, Build_ZEBExport_Cut_Set_For_Pair(&g, members, nullptr, 2, &set));
    EXPECT_EQ(2, set->count);
    Free_ZEBExport_Cut_Set(&set);

    ZEBExport_Object_Record* other = New_ZEBExport_Object(4, 0, 1, "F", 0, nullptr);
    // A refused pair returns 0 but still fills the record with default axes, so the result has to
    // be checked before the geometry is used.
    EXPECT_EQ(0, Calc_ZEBExport_Pair_Geometry(p, other, &g, 0));
    Expect_Vec(EX, g.frame_a.x, "defaults");
    Free_ZEBExport_Object(other);
    Free_ZEBExport_Object(p);
    Free_ZEBExport_Object(q);
}

TEST(MemberGeometry, Angles)
{
    const double z[3] = {0, 0, 1}, y[3] = {0, 1, 0}, zero[3] = {0, 0, 0};
    // A null frame measures from the y axis: y itself gives 0 and z gives -90 degrees.
    EXPECT_NEAR(-M_PI / 2, Calc_ZEBExport_Frame_Angle(nullptr, z), 1e-12);
    EXPECT_NEAR(0.0, Calc_ZEBExport_Frame_Angle(nullptr, y), 1e-12);
    // A null vector stands for a fixed direction at right angles to y, and two nulls therefore
    // enclose no angle.
    EXPECT_NEAR(M_PI / 2, Calc_ZEBExport_Vector_Angle(y, nullptr), 1e-12);
    EXPECT_NEAR(0.0, Calc_ZEBExport_Vector_Angle(nullptr, nullptr), 1e-12);
    // A vector of zero length has no direction; the angle is 0 rather than the NaN a division by
    // its length would give.
    EXPECT_NEAR(0.0, Calc_ZEBExport_Vector_Angle(zero, y), 1e-12);
}

TEST(MemberGeometry, Projection)
{
    ZEBExport_Frame_Record g = ZEBExport_Identity_Frame;
    g.origin[0] = 1;
    g.origin[1] = 2;
    g.origin[2] = 3;
    g.x[0] = 0;
    g.x[2] = 1;
    const double placement[3] = {10, 20, 0};
    double pos[3];
    ZEBExport_Frame_Record out;
    ASSERT_EQ(1, Project_ZEBExport_Frames(nullptr, placement, &g, 1, pos, &out));
    // The projection drops the y coordinate: 10 + 1 = 11 comes from x and 20 + 3 = 23 from z,
    // while the origin's y of 2 appears nowhere. The third value is the angle of the frame's x
    // axis, which points along z here.
    EXPECT_NEAR(11.0, pos[0], 1e-12);
    EXPECT_NEAR(23.0, pos[1], 1e-12);
    EXPECT_NEAR(-M_PI / 2, pos[2], 1e-12);
    // Turned by 90 degrees about y: a = c x - s z = -z, b = c z + s x = x.
    const double turned[3] = {0, 0, M_PI / 2};
    ASSERT_EQ(1, Project_ZEBExport_Frames(nullptr, turned, &g, 1, pos, &out));
    EXPECT_NEAR(-3.0, pos[0], 1e-12);
    EXPECT_NEAR(1.0, pos[1], 1e-12);
    Expect_Vec({0, 0, -1}, out.x, "a");
    // Without a frame the call reports 0 and still sets the output frame to the identity,
    // overwriting the turned one.
    EXPECT_EQ(0, Project_ZEBExport_Frames(nullptr, nullptr, nullptr, 0, pos, &out));
    Expect_Vec(EX, out.x, "identity");
}
