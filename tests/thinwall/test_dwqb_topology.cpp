// Winged-edge topology (links, faces, cells, parts, Euler check) and the shear groups of the
// extended computation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_results.h"

namespace {

std::string Topology_Output() {
  testing::internal::CaptureStderr();
  _Winged_Edge_Structure();
  return testing::internal::GetCapturedStderr();
}

int Count_Closed_Sides() {
  int n = 0;
  for (DWQB_Line_Record* l = First_DWQB_Line(); l; l = l->Next)
    n += ((l->Side_Flags_Left & FACE_CLOSED) ? 1 : 0) + ((l->Side_Flags_Right & FACE_CLOSED) ? 1 : 0);
  return n;
}

TEST(Thinwall_Topology, OpenISectionIsOnePartWithoutCells) {
  Start_Model(Path::Extended);
  Lay_I(20, 1.5, 1.0, 28.5);
  EXPECT_EQ(Topology_Output(), "");
  DWQB_Line_Record* first = First_DWQB_Line();
  for (DWQB_Line_Record* l = first; l; l = l->Next) {
    EXPECT_EQ(l->Part_Line, first);
    EXPECT_TRUE(l->Side_Flags_Left & FACE_OPEN);
    EXPECT_TRUE(l->Side_Flags_Right & FACE_OPEN);
    EXPECT_EQ(l->Face_Left, first);  // one face around the whole part
    EXPECT_EQ(l->Face_Right, first);
  }
  EXPECT_EQ(Count_Closed_Sides(), 0);
}

TEST(Thinwall_Topology, BoxHasOneClosedInnerFace) {
  // nodes counter-clockwise: the left sides face the inside
  Start_Model(Path::Extended);
  Lay_Box(20, 10, 1);
  EXPECT_EQ(Topology_Output(), "");
  for (DWQB_Line_Record* l = First_DWQB_Line(); l; l = l->Next) {
    EXPECT_TRUE(l->Side_Flags_Left & FACE_CLOSED);
    EXPECT_TRUE(l->Side_Flags_Right & FACE_OPEN);
  }
  DWQB_Line_Record* l1 = Find_DWQB_Line(1);
  EXPECT_EQ(l1->Link_A_Left, Find_DWQB_Line(4));
  EXPECT_EQ(l1->Link_B_Left, Find_DWQB_Line(2));
}

TEST(Thinwall_Topology, LipInsideACellKeepsTheCellClosed) {
  Start_Model(Path::Extended);
  Lay_Box(20, 10, 1);
  Add_DWQB_Node(5, 10, 0);
  // split the bottom wall at node 5 and hang a lip into the cell
  Reset_DWQB();
  DWQB_Exchange.Options = DWQB_OPT_EXTENDED;
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 20, 0);
  Add_DWQB_Node(4, 20, 10);
  Add_DWQB_Node(5, 0, 10);
  Add_DWQB_Node(6, 10, 4);
  Add_DWQB_Plate_Line(1, 1, 2, 1);
  Add_DWQB_Plate_Line(2, 2, 3, 1);
  Add_DWQB_Plate_Line(3, 3, 4, 1);
  Add_DWQB_Plate_Line(4, 4, 5, 1);
  Add_DWQB_Plate_Line(5, 5, 1, 1);
  Add_DWQB_Plate_Line(6, 2, 6, 1);
  EXPECT_EQ(Topology_Output(), "");
  DWQB_Line_Record* lip = Find_DWQB_Line(6);
  EXPECT_EQ(lip->Face_Left, lip->Face_Right);
  EXPECT_TRUE(lip->Side_Flags_Left & FACE_CLOSED);
  EXPECT_TRUE(lip->Side_Flags_Right & FACE_CLOSED);
}

TEST(Thinwall_Topology, SingleLineIsOneOpenFaceWithoutLinks) {
  Start_Model(Path::Extended);
  Lay_Plate(5, 1);
  EXPECT_EQ(Topology_Output(), "");
  DWQB_Line_Record* l = First_DWQB_Line();
  EXPECT_EQ(l->Link_A_Left, nullptr);
  EXPECT_EQ(l->Link_B_Right, nullptr);
  EXPECT_EQ(l->Face_Left, l);
  EXPECT_EQ(l->Face_Right, l);
  EXPECT_TRUE(l->Side_Flags_Left & FACE_OPEN);
}

TEST(Thinwall_Topology, UnusedNodeBreaksTheEulerRelation) {
  Start_Model(Path::Extended);
  Lay_Plate(5, 1);
  Add_DWQB_Node(9, 3, 3);
  EXPECT_EQ(Topology_Output(),
            "_Winged_Edge_Structure: n_nodes + n_cells - n_lines - n_parts = 3 + 0 - 1 - 1 = 1 != 0\n");
}

TEST(Thinwall_Topology, LineWithBothEndsAtTheNodeLeavesItAsFromNodeB) {
  // At node 1: line 1 leaves at 0, line 2 at pi/2; line 3 joins node 1 to itself (chord angle 0,
  // no arc) and leaves as from its node b, at 0 + pi. Sorted by angle the node holds 1, 2, 3.
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 10, 0);
  Add_DWQB_Node(3, 0, 10);
  DWQB_Line_Record* l1 = Add_DWQB_Plate_Line(1, 1, 2, 1);
  DWQB_Line_Record* l2 = Add_DWQB_Plate_Line(2, 1, 3, 1);
  DWQB_Line_Record* l3 = Add_DWQB_Plate_Line(3, 1, 1, 1);
  Topology_Output();
  EXPECT_EQ(l1->Link_A_Left, l2);  // next counter-clockwise
  EXPECT_EQ(l1->Link_A_Right, l3);
  EXPECT_EQ(l2->Link_A_Left, l3);
  EXPECT_EQ(l2->Link_A_Right, l1);
  EXPECT_EQ(l3->Link_A_Left, l1);  // node a is the node: the links of end a
  EXPECT_EQ(l3->Link_A_Right, l2);
}

struct Entry {
  int Line_Id;
  int Flags;
};

std::vector<Entry> Shear_Group(int part) {
  std::vector<Entry> out;
  const DWQB_Result_Group_Record* p = DWQB_Model.Root->Children[part];
  for (int i = 0; i < p->Entry_Count; ++i)
    out.push_back({p->Entries[i].Line->Id, p->Entries[i].Flags & ~DWQB_ENTRY_DONE});
  return out;
}

TEST(Thinwall_Topology, FlatBarIsOneChainFromNodeA) {
  Start_Model(Path::Extended);
  Lay_Plate(5, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  const auto g = Shear_Group(0);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].Flags, DWQB_CHAIN_FREE | DWQB_RUN_AB | DWQB_CHAIN_LAST);
}

TEST(Thinwall_Topology, BoxIsCutAtItsFirstLine) {
  Start_Model(Path::Extended);
  Lay_Box(20, 10, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  const auto g = Shear_Group(0);
  ASSERT_EQ(g.size(), 4u);
  EXPECT_EQ(g[0].Line_Id, 1);
  EXPECT_EQ(g[0].Flags, DWQB_CHAIN_CELL | DWQB_RUN_AB);
  EXPECT_EQ(g[1].Flags, DWQB_RUN_AB);
  EXPECT_EQ(g[2].Flags, DWQB_RUN_AB);
  EXPECT_EQ(g[3].Flags, DWQB_RUN_AB | DWQB_CHAIN_LAST);
  EXPECT_EQ(DWQB_Model.Root->Children[0]->Reserved, 1);
}

TEST(Thinwall_Topology, ChainsStopAtABranchNode) {
  // a T: two lines meet at node 2, a third ends in the air there
  Start_Model(Path::Extended);
  Add_DWQB_Node(1, -5, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Node(3, 5, 0);
  Add_DWQB_Node(4, 0, -8);
  Add_DWQB_Plate_Line(1, 1, 2, 1);
  Add_DWQB_Plate_Line(2, 2, 3, 1);
  Add_DWQB_Plate_Line(3, 4, 2, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  const auto g = Shear_Group(0);
  ASSERT_EQ(g.size(), 3u);
  // the first chain stops at the branch node, which still has two lines; the second comes in
  // from the other free end and, the branch node now having one line left, runs on along it
  EXPECT_EQ(g[0].Line_Id, 1);
  EXPECT_EQ(g[0].Flags, DWQB_CHAIN_FREE | DWQB_RUN_AB | DWQB_CHAIN_LAST);
  EXPECT_EQ(g[1].Line_Id, 2);
  EXPECT_EQ(g[1].Flags, DWQB_CHAIN_FREE | DWQB_RUN_BA);
  EXPECT_EQ(g[2].Line_Id, 3);
  EXPECT_EQ(g[2].Flags, DWQB_RUN_BA | DWQB_CHAIN_LAST);
}

TEST(Thinwall_Topology, GroupCodeOfALine) {
  Start_Model(Path::Extended);
  Lay_Box(20, 10, 1);
  ASSERT_EQ(Calc_DWQB(), 0);
  int dir = 0;
  // first entry: 0 + 1001 (chain start) + 10000 (cut of a cell)
  EXPECT_EQ(Get_DWQB_Line_Group_Code(1, &dir), 11001);
  EXPECT_EQ(dir, 1);
  EXPECT_EQ(Get_DWQB_Line_Group_Code(4, &dir), 2004);
  EXPECT_EQ(Get_DWQB_Line_Group_Code(77, &dir), 0);
  EXPECT_EQ(dir, 0);
}

}  // namespace
