// Cut and node transforms of exported members: frames, node axes, cut records and forces,
// checked against hand-worked vectors.
#include <gtest/gtest.h>

#include <cmath>

#include "base/zebexport_transform.h"
#include "member_test_support.h"

// Builds member objects from hand-chosen vectors and compares the frames, node axes, cut records
// and transformed forces computed from them with values worked out by hand. Member origin, axes,
// rotation, position t and length go in through Make_Member. The node axes come from an array of
// such members, and the cut records from a node frame, members and one flag per member. The cut
// set built there is then the input of the force transform, so it has to be built before forces
// are turned and freed afterwards. Objects are freed by the tests themselves.
TEST(ZEBExportTransform, MemberFrameRotation)
{
    ZEBExport_Object_Record* m = Make_Member({1, 2, 3}, EX, EY, EZ, M_PI / 2, 0, 1);
    ZEBExport_Frame_Record f;
    ASSERT_EQ(1, Get_ZEBExport_Frame(m, &f, 1, 1));
    Expect_Vec({1, 2, 3}, f.origin, "origin");
    Expect_Vec(EX, f.x, "x");
    // A quarter turn about x gives y' = cos·y - sin·z = -z and z' = sin·y + cos·z = y, so a
    // positive angle turns y away from z.
    Expect_Vec({0, 0, -1}, f.y, "y turns to -z");
    Expect_Vec(EY, f.z, "z turns to y");
    ASSERT_EQ(1, Get_ZEBExport_Frame(m, &f, 2, 1));
    Expect_Vec({0, 0, -1}, f.y, "mode 2 y");
    // Element 13 of the doubles holds the rotation angle, so overwriting it changes the next frame
    // without rebuilding the member.
    m->params.doubles[13] = 1e-10;
    Get_ZEBExport_Frame(m, &f, 1, 1);
    Expect_Vec(EY, f.y, "no rotation at 1e-10");
    Free_ZEBExport_Object(m);

    ZEBExport_Object_Record* frame_object = New_ZEBExport_Object(4, 0, 1, "F", 0, nullptr);
    Resize_ZEBExport_Params(&frame_object->params, 0, 12, 0);
    // Origin first, then the axes row by row: x = (0, 1, 0), y = (-1, 0, 0), z = (0, 0, 1). Read
    // by columns, the first axis would be (0, -1, 0), which the check on f.x tells apart.
    const double values[12] = {5, 6, 7, 0, 1, 0, -1, 0, 0, 0, 0, 1};
    for (int i = 0; i < 12; i++)
        frame_object->params.doubles[i] = values[i];
    Get_ZEBExport_Frame(frame_object, &f, 0, 0);
    Expect_Vec({5, 6, 7}, f.origin, "type 4 origin");
    Expect_Vec({0, 1, 0}, f.x, "type 4 first row");
    // A null object returns 0 but still fills the frame. f.x held (0, 1, 0) from the call before,
    // so finding EX shows that the identity was written.
    EXPECT_EQ(0, Get_ZEBExport_Frame(nullptr, &f, 0, 1));
    Expect_Vec(EX, f.x, "identity");
    Free_ZEBExport_Object(frame_object);
}

TEST(ZEBExportTransform, TypedValuesNeedHandlerData)
{
    ZEBExport_Object_Record* m = Make_Member({0, 0, 0}, EX, EY, EZ, 0, 0.25, 8);
    EXPECT_DOUBLE_EQ(8.0, Get_ZEBExport_Typed_Double(m, 3, 15));
    // The type passed has to match the object: index 15, which gave the length 8 for type 3, gives
    // 0 for type 4.
    EXPECT_DOUBLE_EQ(0.0, Get_ZEBExport_Typed_Double(m, 4, 15));
    ZEBExport_Object_Record* plain = New_ZEBExport_Object(3, 0, 1, "S", 0, nullptr);
    // plain now has the same type number and the same parameters as m, yet reads 0 and an empty
    // string, so these two alone do not make typed values readable.
    Copy_ZEBExport_Params(&plain->params, &m->params);
    EXPECT_DOUBLE_EQ(0.0, Get_ZEBExport_Typed_Double(plain, 3, 15));
    EXPECT_STREQ("", Get_ZEBExport_Typed_String(plain, 3, 0));

    ZEBExport_Member_Data_Record data = {{1, 2, 3, 4, 5}, {0.5, 1, 2, 3, 4, 5, 6, 7.5}, "Profil"};
    ASSERT_EQ(1, Set_ZEBExport_Member_Data(m, &data));
    ZEBExport_Member_Data_Record back;
    ASSERT_EQ(1, Get_ZEBExport_Member_Data(m, &back));
    // The last int and the last double are compared, so a copy that stops short of either array's
    // end shows up.
    EXPECT_EQ(5, back.ints[4]);
    EXPECT_DOUBLE_EQ(7.5, back.doubles[7]);
    EXPECT_STREQ("Profil", back.text);
    // Null is accepted as data and clears the stored record: ints[0] was 1 and reads back as 0.
    ASSERT_EQ(1, Set_ZEBExport_Member_Data(m, nullptr));
    Get_ZEBExport_Member_Data(m, &back);
    EXPECT_EQ(0, back.ints[0]);
    EXPECT_EQ(0, Set_ZEBExport_Member_Data(plain, &data));
    EXPECT_EQ(0, Get_ZEBExport_Member_Data(plain, &back));
    Free_ZEBExport_Object(m);
    Free_ZEBExport_Object(plain);
}

TEST(ZEBExportTransform, NodeAxesOfOneMember)
{
    // t = 0.9, L = 10: A = O - 9 x = origin, B = (10, 0, 0); P0 is B. The member's y is -global y,
    // so x * y points down: y and z are negated.
    ZEBExport_Object_Record* m = Make_Member({9, 0, 0}, EX, {0, -1, 0}, {0, 0, -1}, 0, 0.9, 10);
    ZEBExport_Frame_Record node;
    // Starts at -1, a value no distance can have, so the 0 expected later must have been written
    // by the call.
    double distance = -1;
    ASSERT_EQ(1, Calc_ZEBExport_Node_Axes(&m, 1, 0, &node, &distance));
    Expect_Vec({10, 0, 0}, node.origin, "origin = B");
    Expect_Vec(EX, node.x, "x");
    Expect_Vec(EY, node.y, "y");
    Expect_Vec(EZ, node.z, "z");
    EXPECT_DOUBLE_EQ(0.0, distance);
    Free_ZEBExport_Object(m);
}

TEST(ZEBExportTransform, NodeAxesOfThreeMembersInAPlane)
{
    // Three members start at the joint point (1, 2, 3) and run in the plane spanned by
    // u = (1, 0, 0) and v = (0, 0.6, 0.8); its normal is (0, -0.8, 0.6).
    const Vec u = {1, 0, 0}, v = {0, 0.6, 0.8}, n = {0, -0.8, 0.6};
    // u and v are perpendicular unit vectors, so their sum has length sqrt(2) and the division
    // makes the third direction a unit vector too.
    const Vec dirs[3] = {u, v, {-(u.x + v.x) / std::sqrt(2.0), -(u.y + v.y) / std::sqrt(2.0),
                                -(u.z + v.z) / std::sqrt(2.0)}};
    ZEBExport_Object_Record* members[3];
    for (int k = 0; k < 3; k++) {
        const Vec& x = dirs[k];
        // z = x × n with n as the member's y, which keeps the three axes right-handed.
        Vec z = {x.y * n.z - x.z * n.y, x.z * n.x - x.x * n.z, x.x * n.y - x.y * n.x};
        members[k] = Make_Member({1, 2, 3}, x, n, z, 0, 0, 5);
    }
    ZEBExport_Frame_Record node;
    double distance = -1;
    ASSERT_EQ(1, Calc_ZEBExport_Node_Axes(members, 3, 0, &node, &distance));
    Expect_Vec({1, 2, 3}, node.origin, "origin: the near ends' mean");
    // The node's y may be n or -n, hence the absolute value of the dot product; 1 means parallel.
    EXPECT_NEAR(1.0, std::fabs(node.y[0] * n.x + node.y[1] * n.y + node.y[2] * n.z), 1e-12);
    EXPECT_GE(node.z[2], 0.0);
    EXPECT_NEAR(0.0, node.x[0] * node.y[0] + node.x[1] * node.y[1] + node.x[2] * node.y[2], 1e-12);
    // The members' axes meet in the joint point, so nothing is left over as distance.
    EXPECT_NEAR(0.0, distance, 1e-12);
    for (ZEBExport_Object_Record* m : members)
        Free_ZEBExport_Object(m);
}

TEST(ZEBExportTransform, CollinearMembersKeepFirstAxes)
{
    // With t = 1 and L = 4 the first member runs from x = -4 to 0, the second with t = 0 from 0 to
    // 4. Parallel directions span no plane from which a normal could be taken.
    ZEBExport_Object_Record* members[2] = {Make_Member({0, 0, 0}, EX, EY, EZ, 0, 1, 4),
                                           Make_Member({0, 0, 0}, EX, EY, EZ, 0, 0, 4)};
    ZEBExport_Frame_Record node;
    ASSERT_EQ(1, Calc_ZEBExport_Node_Axes(members, 2, 0, &node, nullptr));
    // First member ends at the joint (B = origin): not reversed, its axes stay.
    Expect_Vec(EX, node.x, "x");
    Expect_Vec(EY, node.y, "y");
    Expect_Vec({0, 0, 0}, node.origin, "origin");
    for (ZEBExport_Object_Record* m : members)
        Free_ZEBExport_Object(m);
}

TEST(ZEBExportTransform, CutRecordsOfBothSides)
{
    // Member x = (0.8, 0, 0.6), y = global y, z = x * y = (-0.6, 0, 0.8); A at the node origin.
    const Vec x = {0.8, 0, 0.6}, z = {-0.6, 0, 0.8};
    ZEBExport_Object_Record* m = Make_Member({8, 0, 6}, x, EY, z, 0, 1, 10);
    // The same member stands on both sides, so differences between the two records come from the
    // flags alone.
    ZEBExport_Object_Record* members[2] = {m, m};
    const int flags[2] = {0, 1};
    ZEBExport_Cut_Set_Record* set = nullptr;
    ZEBExport_Frame_Record cut_frames[2];
    ASSERT_EQ(1, Build_ZEBExport_Cut_Transforms(&ZEBExport_Identity_Frame, members, flags, 2, 0, &set, nullptr,
                                                cut_frames));
    ASSERT_EQ(2, set->count);
    Expect_Vec(x, cut_frames[0].x, "flag 0 x");
    Expect_Vec({-0.8, 0, -0.6}, cut_frames[1].x, "flag 1 x");
    // Flag 1 reverses x and z but keeps y; two reversed axes leave the frame right-handed.
    Expect_Vec({0.6, 0, -0.8}, cut_frames[1].z, "flag 1 z");
    Expect_Vec({8, 0, 6}, cut_frames[1].origin, "cut point");
    const ZEBExport_Cut_Record& r0 = set->records[0];
    const ZEBExport_Cut_Record& r1 = set->records[1];
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) {
            EXPECT_NEAR(i == j ? 1.0 : 0.0, r0.m1[i][j], 1e-12);
            // Record 1 expects diag(1, -1, 1), the negative of diag(-1, 1, -1) that the reversed x
            // and z alone would give.
            EXPECT_NEAR(i == j ? (j == 1 ? -1.0 : 1.0) : 0.0, r1.m1[i][j], 1e-12);
        }
    // Reversing a direction turns an angle a into pi - a, so the angles of the two sides add up to
    // pi.
    EXPECT_NEAR(M_PI, r0.angle[0] + r1.angle[0], 1e-12);
    EXPECT_NEAR(M_PI, r0.angle[2] + r1.angle[2], 1e-12);

    // Forces in member axes: flag 1 turns (1, 2, 3 | 4, 5, 6) into (1, -2, 3 | 4, -5, 6).
    double separate_in[12] = {1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
    double separate_out[12];
    ASSERT_EQ(1, Transform_ZEBExport_Cut_Forces(set, separate_in, separate_out));
    const double expected[12] = {1, 2, 3, 4, 5, 6, 1, -2, 3, 4, -5, 6};
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(expected[i], separate_out[i], 1e-12) << i;
    // Input and output may be the same array.
    ASSERT_EQ(1, Transform_ZEBExport_Cut_Forces(set, separate_in, separate_in));
    for (int i = 0; i < 12; i++)
        EXPECT_NEAR(expected[i], separate_in[i], 1e-12) << i;
    // Null forces count as zero. Element 7 held -2 from the first call, so the 0 shows that the
    // output is overwritten.
    ASSERT_EQ(1, Transform_ZEBExport_Cut_Forces(set, nullptr, separate_out));
    EXPECT_DOUBLE_EQ(0.0, separate_out[7]);
    EXPECT_EQ(0, Transform_ZEBExport_Cut_Forces(nullptr, separate_in, separate_out));

    Free_ZEBExport_Cut_Set(&set);
    EXPECT_EQ(nullptr, set);
    // Both array entries point to this one object, so it is freed once and not in a loop over
    // members.
    Free_ZEBExport_Object(m);
}

TEST(ZEBExportTransform, MemberAlongNodeYTakesNodeX)
{
    // The member runs along the node's y. Simply reversing its x for flag 1 would give (0, -1, 0);
    // the cut frame takes the node's x instead.
    ZEBExport_Object_Record* m = Make_Member({0, 3, 0}, EY, {-1, 0, 0}, EZ, 0, 0, 3);
    ZEBExport_Object_Record* members[2] = {m, nullptr};
    const int flags[2] = {1, 1};
    ZEBExport_Cut_Set_Record* set = nullptr;
    ZEBExport_Frame_Record cut_frames[2];
    ASSERT_EQ(1, Build_ZEBExport_Cut_Transforms(&ZEBExport_Identity_Frame, members, flags, 2, 0, &set, nullptr,
                                                cut_frames));
    Expect_Vec(EX, cut_frames[0].x, "node x");
    EXPECT_DOUBLE_EQ(1.0, set->records[1].m1[0][0]);  // no member: the template
    ASSERT_EQ(1, Resize_ZEBExport_Cut_Set(&set, 1));
    // Shrinking to one record lowers the count but keeps the room for two.
    EXPECT_EQ(2, set->capacity);
    Free_ZEBExport_Cut_Set(&set);
    Free_ZEBExport_Object(m);

    // Works on a copy, because the flip changes its argument in place and the identity frame is
    // shared.
    ZEBExport_Frame_Record f = ZEBExport_Identity_Frame;
    Flip_ZEBExport_Node_Axes(&f);
    Expect_Vec({0, -1, 0}, f.y, "flipped y");
    Expect_Vec({0, 0, -1}, f.z, "flipped z");
}
