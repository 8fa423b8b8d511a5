// General section model: numbering, look-ups, edges, options, reference systems, references.
#include <gtest/gtest.h>

#include <cmath>

#include "gensection/xmasque.h"

// A node without a number gets the section's largest number plus one. A number set beforehand is
// kept and can only raise the maximum.
TEST(XmasqueModel, NumberingFollowsTheLargestNumber) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(5, 0);
  XMASQUE_Node_Record* a = Create_XMASQUE_Node(1, 0, 0);
  XMASQUE_Node_Record* b = Create_XMASQUE_Node(2, 1, 0);
  XMASQUE_Node_Record* c = Create_XMASQUE_Node(3, 2, 0);
  ASSERT_EQ(Add_XMASQUE_Node(s, a), 1);
  EXPECT_EQ(Get_XMASQUE_Number(a), 1);
  // Duplicate ids are accepted: both nodes with id 9 go in and take numbers 2 and 3.
  Add_XMASQUE_Node(s, Create_XMASQUE_Node(9, 0, 0));
  Add_XMASQUE_Node(s, Create_XMASQUE_Node(9, 0, 0));
  EXPECT_EQ(s->Largest_Number, 3);
  // Numbered before it is added, b keeps 7 and lifts the maximum from 3 to 7. The next node, c,
  // therefore gets 8, and 4 to 6 stay unused.
  Set_XMASQUE_Number(b, 7);
  Add_XMASQUE_Node(s, b);
  EXPECT_EQ(s->Largest_Number, 7);
  Add_XMASQUE_Node(s, c);
  EXPECT_EQ(Get_XMASQUE_Number(c), 8);
  // -2 is neither a valid index nor the -1 that reports a miss, so both look-ups must really write
  // the variable.
  int index = -2;
  EXPECT_EQ(Find_XMASQUE_Node(s, 9, &index), Get_XMASQUE_Node(s, 1));  // the first of two with id 9
  EXPECT_EQ(index, 1);
  EXPECT_EQ(Find_XMASQUE_Node_Number(s, 7, nullptr), b);
  EXPECT_EQ(Find_XMASQUE_Node(s, 42, &index), nullptr);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(Index_XMASQUE_Node(s, c), 4);
  // Numbers start at 1, so a result of 0 is free to mean that nothing was added.
  EXPECT_EQ(Add_XMASQUE_Node(nullptr, c), 0);
  EXPECT_EQ(Add_XMASQUE_Node(s, nullptr), 0);
  Free_XMASQUE_Section(s);
}

// Neither the edge nor the nodes are added to a section, so the test has to free each of them
// itself.
TEST(XmasqueModel, EdgeTypeFollowsTheSagittaAndNodesAreCounted) {
  XMASQUE_Node_Record* a = Create_XMASQUE_Node(1, 0, 0);
  XMASQUE_Node_Record* b = Create_XMASQUE_Node(2, 1, 0);
  // The refused edge must leave no reference on a: the count of 1 checked below belongs to the
  // valid edge alone.
  EXPECT_EQ(Create_XMASQUE_Edge(1, a, nullptr, 0), nullptr);
  XMASQUE_Edge_Record* e = Create_XMASQUE_Edge(1, a, b, 0);
  EXPECT_EQ(e->Type, 0);
  EXPECT_EQ(Get_XMASQUE_Refs(a), 1);
  // A sagitta other than 0 makes the edge type 1, and a negative one does so too.
  Set_XMASQUE_Edge_Stich(e, -0.2);
  EXPECT_EQ(e->Type, 1);
  XMASQUE_Node_Record* old = nullptr;
  // Both ends now lie on b, which is counted once for each: a drops from 1 to 0 and b rises from 1
  // to 2. The replaced node is handed back, not freed.
  EXPECT_EQ(Set_XMASQUE_Edge_Start_Node(e, b, &old), 1);
  EXPECT_EQ(old, a);
  EXPECT_EQ(Get_XMASQUE_Refs(a), 0);
  EXPECT_EQ(Get_XMASQUE_Refs(b), 2);
  // The edge goes before its nodes, because freeing it still lowers their counts.
  Free_XMASQUE_Edge(e);
  EXPECT_EQ(Get_XMASQUE_Refs(b), 0);
  Free_XMASQUE_Node(a);
  Free_XMASQUE_Node(b);
}

TEST(XmasqueModel, GroupsAcceptOnlyTheirMembers) {
  // The second argument asks for 8 extra bytes stored with the section. They start out as zero,
  // checked here on the last one.
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 8);
  int length = 0;
  unsigned char* extra = Get_XMASQUE_Section_Extra(s, &length);
  ASSERT_NE(extra, nullptr);
  EXPECT_EQ(length, 8);
  EXPECT_EQ(extra[7], 0);
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(1, 2, "L", &Find_XMASQUE_Named_Law("BSt 500 S")->Params);
  Add_XMASQUE_Law(s, law);
  EXPECT_EQ(Create_XMASQUE_Point_Group(1, nullptr), nullptr);
  XMASQUE_Group_Record* points = Create_XMASQUE_Point_Group(1, law);
  XMASQUE_Group_Record* area = Create_XMASQUE_Edge_Group(2, law);
  Add_XMASQUE_Group(s, points);
  Add_XMASQUE_Group(s, area);
  // Each group holds one reference to its law. The refused group without a law adds none.
  EXPECT_EQ(Get_XMASQUE_Refs(law), 2);
  XMASQUE_Node_Record* n = Create_XMASQUE_Node(1, 0, 0);
  XMASQUE_Node_Record* m = Create_XMASQUE_Node(2, 1, 0);
  Add_XMASQUE_Node(s, n);
  Add_XMASQUE_Node(s, m);
  XMASQUE_Edge_Record* e = Create_XMASQUE_Edge(1, n, m, 0);
  Add_XMASQUE_Edge(s, e);
  // A group of the wrong kind refuses the member and takes no reference. Otherwise n would end
  // with 3 references instead of 2.
  EXPECT_EQ(Add_XMASQUE_Group_Edge(points, e), 0);
  EXPECT_EQ(Add_XMASQUE_Group_Point(area, n, 1.0), nullptr);
  EXPECT_NE(Add_XMASQUE_Group_Point(points, n, 3.0), nullptr);
  EXPECT_EQ(Add_XMASQUE_Group_Edge(area, e), 1);
  EXPECT_EQ(Count_XMASQUE_Group_Points(points), 1);
  EXPECT_EQ(Count_XMASQUE_Group_Points(area), 0);
  EXPECT_EQ(Get_XMASQUE_Group_Edge(area, 0), e);
  EXPECT_DOUBLE_EQ(Get_XMASQUE_Group_Point(points, 0)->Value, 3.0);
  EXPECT_EQ(Get_XMASQUE_Refs(n), 2);  // the edge and the point group
  XMASQUE_Group_Params old, now{1, 0.5};
  // The group's previous parameters come out in old, which shows the defaults of a new group: no
  // flags and a factor of 1.
  Swap_XMASQUE_Group_Params(&old, points, &now);
  EXPECT_EQ(old.Flags, 0);
  EXPECT_DOUBLE_EQ(old.Factor, 1.0);
  XMASQUE_Law_Params b35;
  // Without a group the call still fills in a complete default law.
  Get_XMASQUE_Group_Law_Params(&b35, nullptr);
  EXPECT_DOUBLE_EQ(b35.BetaD, 23000);
  // Destroying frees every object whatever its reference count (checked under the sanitizer).
  Free_XMASQUE_Section(s);
}

// Preparation depends on the options, so a changed value must drop the prepared bit, while setting
// equal options again must not cost a new preparation.
TEST(XmasqueModel, OptionsClearThePreparedStateOnlyWhenChanged) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Options_Record o{1, 0.01};
  Set_XMASQUE_Options(s, &o);
  // The bit is set by hand, so the test needs no real preparation.
  s->State |= XMASQUE_ST_LAWS;
  Set_XMASQUE_Options(s, &o);
  EXPECT_TRUE(s->State & XMASQUE_ST_LAWS);
  o.Value = 0.02;
  Set_XMASQUE_Options(s, &o);
  EXPECT_FALSE(s->State & XMASQUE_ST_LAWS);
  // The return value is the bit as it was before the call: 0 at first, then the bit that the first
  // call set.
  EXPECT_EQ(Set_XMASQUE_Section_Mode_Flag(s, 1), 0);
  EXPECT_EQ(Set_XMASQUE_Section_Mode_Flag(s, 0), XMASQUE_ST_USE_HULL);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueModel, ReferenceSystemAndItsInverse) {
  // With the origin at 0 the inverse only changes the sign of the angle.
  XMASQUE_Reference_System in{0, 0, 0.3}, out;
  Invert_XMASQUE_Reference_System(&in, &out, 1);
  EXPECT_DOUBLE_EQ(out.Y0, 0);
  EXPECT_DOUBLE_EQ(out.Angle, -0.3);
  // Forward then inverse brings a point back.
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Node_Record* n = Create_XMASQUE_Node(1, 2.0, 1.0);
  Add_XMASQUE_Node(s, n);
  // Relative to the origin (1, -1) the node (2, 1) lies at (1, 2). Turned by 0.5 this gives about
  // y = 1.836 and z = 1.276. The local coordinates are read only after the update has run.
  Set_XMASQUE_Reference_System(s, 1.0, -1.0, 0.5, 0);
  Update_XMASQUE_Section(s, 0);
  double yl = n->Y_L, zl = n->Z_L;
  EXPECT_NEAR(yl, std::cos(0.5) * 1 + std::sin(0.5) * 2, 1e-12);
  EXPECT_NEAR(zl, std::cos(0.5) * 2 - std::sin(0.5) * 1, 1e-12);
  // The inverse is applied by the same formula as the forward step, shift first and then turn. Its
  // origin is therefore given in the turned system, at about (-0.398, 1.357), and is not simply
  // (-1, 1).
  XMASQUE_Reference_System back;
  Invert_XMASQUE_Reference_System(&s->Reference, &back, 1);
  double c = std::cos(back.Angle), sn = std::sin(back.Angle);
  EXPECT_NEAR(c * (yl - back.Y0) + sn * (zl - back.Z0), 2.0, 1e-12);
  EXPECT_NEAR(c * (zl - back.Z0) - sn * (yl - back.Y0), 1.0, 1e-12);
  Free_XMASQUE_Section(s);
}

TEST(XmasqueModel, StrainOffsetsCountOnlyWithTheModeBit) {
  // Both offsets carry the in-use flag. An offset is active only if the mode bit is set as well
  // and its values are not all zero.
  XMASQUE_Strain_Offset on{0.1, 0, 0, XMASQUE_OFFSET_IN_USE}, zero{0, 0, 0, XMASQUE_OFFSET_IN_USE};
  // The mode is global, so it is saved here and put back below to keep other tests unaffected.
  int saved = Get_XMASQUE_Mode();
  Set_XMASQUE_Mode(0);
  EXPECT_EQ(Is_XMASQUE_Strain_Offset_Active(&on), 0);
  EXPECT_DOUBLE_EQ(Get_XMASQUE_Strain_Offset_Value(&on, 1, 1), 0);
  Set_XMASQUE_Mode(XMASQUE_MODE_OFFSETS);
  EXPECT_EQ(Is_XMASQUE_Strain_Offset_Active(&on), 1);
  EXPECT_EQ(Is_XMASQUE_Strain_Offset_Active(&zero), 0);
  EXPECT_DOUBLE_EQ(Get_XMASQUE_Strain_Offset_Value(&zero, 1, 1), 0);
  Set_XMASQUE_Mode(saved);
  double f[4];
  // A null pointer resets the factors to 1. The getter then returns null but still fills the
  // array.
  Set_XMASQUE_Force_Factors(nullptr);
  EXPECT_EQ(Get_XMASQUE_Force_Factors(f), nullptr);
  for (double v : f) EXPECT_DOUBLE_EQ(v, 1.0);
}

TEST(XmasqueModel, DestroyingReleasesABaseLawOutsideTheSection) {
  // A law based on a named default law: the named law outlives the section and gets its
  // reference back when the section goes.
  XMASQUE_Law_Record* named = Find_XMASQUE_Named_Law("B25");
  // Named laws are shared by the whole program, so the count is compared with its earlier value
  // and not with a fixed number.
  int before = Get_XMASQUE_Refs(named);
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  XMASQUE_Law_Record* law = Create_XMASQUE_Law(1, 1, "C25/30 abgemindert", &named->Params);
  Add_XMASQUE_Law(s, law);
  Set_XMASQUE_Base_Law(law, named, 0.85);
  EXPECT_EQ(Get_XMASQUE_Refs(named), before + 1);
  Free_XMASQUE_Section(s);
  EXPECT_EQ(Get_XMASQUE_Refs(named), before);
}

TEST(XmasqueModel, UpdateInvalidatesTheHullWhenItPreparesTheLaws) {
  XMASQUE_Section_Record* s = Create_XMASQUE_Section(1, 0);
  Add_XMASQUE_Law(s, Clone_XMASQUE_Law(Find_XMASQUE_Named_Law("BSt 500 S")));
  ASSERT_EQ(Update_XMASQUE_Section(s, 0), 1);
  // The bit is set by hand; no hull is computed in this test.
  s->State |= XMASQUE_ST_HULL;
  // The preparation alone leaves the hull bit to the update.
  Prepare_XMASQUE_Laws(s);
  EXPECT_TRUE(s->State & XMASQUE_ST_HULL);
  EXPECT_TRUE(s->State & XMASQUE_ST_LAWS);
  // The laws already count as prepared, yet the update is asked for them again. It must then drop
  // the hull bit, since a hull belongs to the laws it was computed from.
  EXPECT_EQ(Update_XMASQUE_Section(s, XMASQUE_ST_LAWS), 1);
  EXPECT_FALSE(s->State & XMASQUE_ST_HULL);
  EXPECT_TRUE(s->State & XMASQUE_ST_LAWS);
  Free_XMASQUE_Section(s);
}
