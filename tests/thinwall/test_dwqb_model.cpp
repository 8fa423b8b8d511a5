// The model interface of the engine: state codes of degenerate models, look-ups, the compact
// tables, the section-cache keys and the mended failures (oversized models, failed buffers).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "dwqb_test_models.h"
#include "thinwall/dwqb_internal.h"
#include "thinwall/dwqb_stress.h"

namespace {

struct State_Case {
  const char* Name;
  Path P;
  void (*Lay)();
  int Expected;
};

void Zero_Length() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 0);
  Add_DWQB_Plate_Line(1, 1, 2, 1.0);
}
void Equal_Node_Ids() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Plate_Line(1, 1, 1, 1.0);
}
void Zero_Thickness() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 5);
  Add_DWQB_Line(1, 0, 1, 2, nullptr);
}
void Nodes_Only() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 5);
}
void Disconnected() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 5);
  Add_DWQB_Node(3, 10, 0);
  Add_DWQB_Node(4, 10, 5);
  Add_DWQB_Plate_Line(1, 1, 2, 1.0);
  Add_DWQB_Plate_Line(2, 3, 4, 1.0);
}
void Second_Node_Alone() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 5, 5);
  Add_DWQB_Node(3, 0, 5);
  Add_DWQB_Plate_Line(1, 1, 3, 1.0);
}
void Line_Before_Nodes() {
  Add_DWQB_Plate_Line(1, 1, 2, 1.0);
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 5);
}
// A chain of 101 nodes: more than the compact tables hold.
void Too_Many_Nodes() {
  for (int i = 1; i <= 101; ++i) Add_DWQB_Node(i, 0.0, i);
  for (int i = 1; i <= 100; ++i) Add_DWQB_Plate_Line(i, i, i + 1, 0.5);
}
void Too_Many_Lines() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 5);
  for (int i = 1; i <= 101; ++i) Add_DWQB_Plate_Line(i, 1, 2, 0.5);
}
// Imported geometry with a coordinate that is no number, or beyond double range once squared,
// and a plate of unknown thickness.
void Nan_Coordinate() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, std::nan(""), 5);
  Add_DWQB_Plate_Line(1, 1, 2, 1.0);
}
void Huge_Coordinate() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 1e300, 5);
  Add_DWQB_Plate_Line(1, 1, 2, 1.0);
}
void Infinite_Thickness() {
  Add_DWQB_Node(1, 0, 0);
  Add_DWQB_Node(2, 0, 5);
  Add_DWQB_Plate_Line(1, 1, 2, HUGE_VAL);
}
void Hundred_Nodes() {
  for (int i = 1; i <= 100; ++i) Add_DWQB_Node(i, 0.0, i);
  for (int i = 1; i <= 99; ++i) Add_DWQB_Plate_Line(i, i, i + 1, 0.5);
}

class State_Codes : public ::testing::TestWithParam<State_Case> {};

TEST_P(State_Codes, CalcReturnsTheCode) {
  const State_Case& c = GetParam();
  Start_Model(c.P);
  c.Lay();
  EXPECT_EQ(Calc_DWQB(), c.Expected);
  EXPECT_EQ(Get_DWQB_State(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Thinwall, State_Codes,
    ::testing::Values(State_Case{"ZeroLength", Path::Extended, Zero_Length, DWQB_ZERO_LENGTH},
                      State_Case{"ZeroLengthClassic", Path::Classic, Zero_Length, DWQB_ZERO_LENGTH},
                      State_Case{"EqualNodeIds", Path::Extended, Equal_Node_Ids, DWQB_ZERO_LENGTH},
                      State_Case{"ZeroThickness", Path::Extended, Zero_Thickness, DWQB_ZERO_THICKNESS},
                      State_Case{"NodesOnly", Path::Extended, Nodes_Only, DWQB_NO_NODES_OR_LINES},
                      State_Case{"DisconnectedClassic", Path::Classic, Disconnected, DWQB_NOT_CONNECTED},
                      State_Case{"SecondNodeAlone", Path::Classic, Second_Node_Alone, DWQB_NOT_CONNECTED},
                      State_Case{"LineBeforeNodes", Path::Extended, Line_Before_Nodes, DWQB_UNKNOWN_NODE},
                      State_Case{"TooManyNodes", Path::Extended, Too_Many_Nodes, DWQB_TOO_LARGE},
                      State_Case{"TooManyNodesClassic", Path::Classic, Too_Many_Nodes, DWQB_TOO_LARGE},
                      State_Case{"TooManyLines", Path::Extended, Too_Many_Lines, DWQB_TOO_LARGE},
                      State_Case{"HundredNodesFit", Path::Extended, Hundred_Nodes, DWQB_OK},
                      State_Case{"NanCoordinate", Path::Extended, Nan_Coordinate, DWQB_NOT_FINITE},
                      State_Case{"NanCoordinateClassic", Path::Classic, Nan_Coordinate, DWQB_NOT_FINITE},
                      State_Case{"HugeCoordinateClassic", Path::Classic, Huge_Coordinate, DWQB_NOT_FINITE},
                      State_Case{"InfiniteThickness", Path::Extended, Infinite_Thickness, DWQB_NOT_FINITE},
                      State_Case{"EqualNodeIdsClassic", Path::Classic, Equal_Node_Ids, DWQB_ZERO_LENGTH}),
    [](const ::testing::TestParamInfo<State_Case>& i) { return std::string(i.param.Name); });

TEST(Thinwall_Model, EqualNodeIdsCountTheNodeTwice) {
  Start_Model(Path::Extended);
  DWQB_Node_Record* n = Add_DWQB_Node(1, 0, 0);
  DWQB_Line_Record* l = Add_DWQB_Plate_Line(1, 1, 1, 1.0);
  EXPECT_EQ(n->Use_Count, 2);
  EXPECT_EQ(l->Node_A, n);
  EXPECT_EQ(l->Node_B, n);
}

TEST(Thinwall_Model, NonZeroStateIsStickyUntilReset) {
  Start_Model(Path::Extended);
  Line_Before_Nodes();
  EXPECT_EQ(Calc_DWQB(), DWQB_UNKNOWN_NODE);
  Add_DWQB_Plate_Line(2, 1, 2, 1.0);
  EXPECT_EQ(Calc_DWQB(), DWQB_UNKNOWN_NODE);
  Start_Model(Path::Extended);
  Lay_Plate(5.0, 1.0);
  EXPECT_EQ(Calc_DWQB(), DWQB_OK);
}

TEST(Thinwall_Model, DegenerateInertiaIsSetButTheCallSucceeds) {
  // a thin plate on the centre line has I_z = 0: state 5, the call itself returns 0
  Start_Model(Path::Classic);
  Lay_Plate(5.0, 1.0);
  EXPECT_EQ(Calc_DWQB(), DWQB_OK);
  EXPECT_EQ(Get_DWQB_State(), DWQB_DEGENERATE_INERTIA);
  EXPECT_NEAR(Row(DWQB_A), 5.0, 1e-12);
  EXPECT_EQ(Calc_DWQB(), DWQB_DEGENERATE_INERTIA);
}

TEST(Thinwall_Model, DisconnectedModelHasTwoPartsInTheExtendedComputation) {
  Start_Model(Path::Extended);
  Disconnected();
  ASSERT_EQ(Calc_DWQB(), DWQB_OK);
  ASSERT_NE(DWQB_Model.Root, nullptr);
  EXPECT_EQ(DWQB_Model.Root->Child_Count, 2);
  EXPECT_NEAR(Row(DWQB_A), 10.0, 1e-12);
  EXPECT_NEAR(Row(DWQB_I_T), 2 * 5.0 / 3.0, 1e-12);
}

TEST(Thinwall_Model, ResetClearsTheExchangeBlock) {
  Start_Model(Path::Extended);
  Lay_Plate(5.0, 1.0);
  Calc_DWQB();
  Reset_DWQB();
  EXPECT_STREQ(DWQB_Exchange.Name, " ");
  EXPECT_EQ(DWQB_Exchange.Section_Kind, -1);
  EXPECT_EQ(DWQB_Exchange.Header[0], -1);
  EXPECT_EQ(DWQB_Exchange.Header[1], -1);
  EXPECT_EQ(DWQB_Exchange.Options, 0);
  EXPECT_EQ(DWQB_Exchange.Node_Count, 0);
  for (double r : DWQB_Exchange.DWQB_Section_Result) EXPECT_EQ(r, 0.0);
}

TEST(Thinwall_Model, FindLineRemembersAndForgets) {
  Start_Model(Path::Extended);
  Lay_Channel(10, 20, 1, 0.5);
  DWQB_Line_Record* l = Find_DWQB_Line(2);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Id, 2);
  EXPECT_EQ(Find_DWQB_Line(2), l);
  EXPECT_EQ(Find_DWQB_Line_Result(2), &l->Segments[0]);
  EXPECT_EQ(Find_DWQB_Line(7), nullptr);
  Free_DWQB();
  EXPECT_EQ(Find_DWQB_Line(2), nullptr);
}

TEST(Thinwall_Model, LineWarpingAndStrandLookups) {
  Start_Model(Path::Classic);
  Lay_I(20, 1.5, 1.0, 28.5);
  ASSERT_EQ(Calc_DWQB(), DWQB_OK);
  double wa = 0, wb = 0;
  ASSERT_EQ(Get_DWQB_Line_Warping(1, &wa, &wb), 1);
  // flange tip of the I: ω = (b/2)(h_s/2) about the shear centre, 0 at the web
  EXPECT_NEAR(std::fabs(wa), 10.0 * 14.25, 1e-9);
  EXPECT_NEAR(wb, 0.0, 1e-9);
  EXPECT_EQ(Get_DWQB_Line_Warping(99, &wa, &wb), 0);
  int kind = -9;
  double width = 0;
  EXPECT_EQ(Get_DWQB_Line_Strand(99, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(Get_DWQB_Line_Strand(5, &kind, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &width, nullptr), 1);
  EXPECT_EQ(kind, 3);
  EXPECT_NEAR(width, 28.5, 1e-12);
}

TEST(Thinwall_Model, CompactTablesHoldHundredNodes) {
  Start_Model(Path::Extended);
  Hundred_Nodes();
  ASSERT_EQ(Calc_DWQB(), DWQB_OK);
  EXPECT_EQ(DWQB_Exchange.Node_Count, 100);
  EXPECT_EQ(DWQB_Exchange.Line_Count, 99);
  EXPECT_EQ(DWQB_Exchange.Node_Id[99], 100);
  EXPECT_EQ(DWQB_Exchange.Line_Node_A[98], 98);
  EXPECT_EQ(DWQB_Exchange.Line_Node_B[98], 99);
  EXPECT_FLOAT_EQ(DWQB_Exchange.Line_T[0], 0.5f);
}

TEST(Thinwall_Model, ExportStopsAtTheHundredFirstNode) {
  Reset_DWQB();
  Too_Many_Nodes();
  EXPECT_EQ(Export_DWQB_Tables(), 1);
  EXPECT_EQ(DWQB_Exchange.Node_Count, 100);
  EXPECT_EQ(DWQB_Exchange.Line_Count, 0);
}

TEST(Thinwall_Model, SectionKeysCompareAndCopy) {
  Section_Model_Key a{}, b{};
  EXPECT_EQ(Compare_Section_Key(nullptr, nullptr), 0);
  EXPECT_EQ(Compare_Section_Key(nullptr, &a), -1);
  EXPECT_EQ(Compare_Section_Key(&a, nullptr), 1);
  a.Key_Type = 1;
  std::strcpy(a.Key_Name, "IPE 300");
  unsigned char blob[3] = {1, 2, 3};
  a.Blob = blob;
  a.Blob_Length = 3;
  a.Blob_Capacity = 3;
  EXPECT_NE(Compare_Section_Key(&a, &b), 0);
  ASSERT_EQ(Copy_Section_Key(&b, &a), 1);
  EXPECT_EQ(Compare_Section_Key(&a, &b), 0);
  EXPECT_NE(b.Blob, a.Blob);
  b.Blob[2] = 9;
  EXPECT_LT(Compare_Section_Key(&a, &b), 0);
  Free_Section_Key(&b);
  EXPECT_EQ(b.Blob, nullptr);
  EXPECT_EQ(Copy_Section_Key(nullptr, &a), 0);
}

// Allocator that refuses every growth after a number of successful ones, and counts refusals.
int Grants_Left = 0;
int Refusals = 0;
void* Limited_Realloc(void* block, std::size_t size) {
  if (Grants_Left <= 0) {
    ++Refusals;
    return nullptr;
  }
  --Grants_Left;
  return std::realloc(block, size);
}

// The engine's work buffers keep their size for the whole process: once a run of the tests (a
// repeated one) has computed the largest model, no computation asks them to grow any more, and
// the refusal cannot be shown in this process.
#define SKIP_WITHOUT_GROWTH()                                                  \
  if (Refusals == 0) {                                                         \
    DWQB_Realloc = saved_;                                                     \
    GTEST_SKIP() << "the buffers were grown by an earlier run in this process"; \
  }

class Failed_Growth : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = DWQB_Realloc; }
  void TearDown() override { DWQB_Realloc = saved_; }
  void* (*saved_)(void*, std::size_t) = nullptr;
};

// The largest result buffer a model can ask for: 100 lines in 50 parts (pairs of lines).
void Fifty_Parts() {
  for (int k = 0; k < 50; ++k) {
    Add_DWQB_Node(2 * k + 1, 10.0 * k, 0.0);
    Add_DWQB_Node(2 * k + 2, 10.0 * k, 5.0);
    Add_DWQB_Plate_Line(2 * k + 1, 2 * k + 1, 2 * k + 2, 0.5);
    Add_DWQB_Plate_Line(2 * k + 2, 2 * k + 1, 2 * k + 2, 0.5);
  }
}

TEST_F(Failed_Growth, ResultBufferFailsTheComputation) {
  // a computed section, then one that needs a larger result buffer than any before
  Start_Model(Path::Extended);
  Lay_Plate(4.0, 1.0);
  ASSERT_EQ(Calc_DWQB(), DWQB_OK);
  const double stale_a = Row(DWQB_A);
  Reset_DWQB();
  DWQB_Exchange.Options = DWQB_OPT_EXTENDED;
  Fifty_Parts();
  Grants_Left = 0;
  Refusals = 0;
  DWQB_Realloc = Limited_Realloc;
  const int state = Calc_DWQB();
  SKIP_WITHOUT_GROWTH();
  EXPECT_EQ(state, DWQB_NO_MEMORY);
  EXPECT_EQ(Get_DWQB_State(), DWQB_NO_MEMORY);
  EXPECT_EQ(DWQB_Exchange.Cell_Count, 0);
  EXPECT_NE(Row(DWQB_A), stale_a);
  // nothing of the failed section reaches the exchange block: it keeps the reset values, and
  // there are no extended results to read
  EXPECT_EQ(Row(DWQB_A), 0.0);
  EXPECT_EQ(Row(DWQB_I_Y), 0.0);
  EXPECT_EQ(DWQB_Model.Root, nullptr);
  DWQB_Stress_Point_Record p = DWQB_Default_Stress_Point;
  EXPECT_EQ(Init_DWQB_Stress_Point(1, 0, 2, 0, 1, 0, 0, 1, 0, 2, 0, 0, &p), 0);
  // the state is sticky; the same model computes once memory is there again
  EXPECT_EQ(Calc_DWQB(), DWQB_NO_MEMORY);
  DWQB_Realloc = saved_;
  Reset_DWQB();
  DWQB_Exchange.Options = DWQB_OPT_EXTENDED;
  Fifty_Parts();
  ASSERT_EQ(Calc_DWQB(), DWQB_OK);
  EXPECT_NEAR(Row(DWQB_A), 100 * 5.0 * 0.5, 1e-9);
  EXPECT_EQ(DWQB_Model.Root->Child_Count, 50);
}

// A strip of twelve closed cells 10 x 10 in one part: more than the first growth of the
// cells buffer (eleven cells) holds.
void Cell_Strip() {
  for (int k = 0; k <= 12; ++k) {
    Add_DWQB_Node(k + 1, 10.0 * k, 0);
    Add_DWQB_Node(k + 101, 10.0 * k, 10);
  }
  int id = 0;
  for (int k = 0; k < 12; ++k) {
    Add_DWQB_Plate_Line(++id, k + 1, k + 2, 1.0);
    Add_DWQB_Plate_Line(++id, k + 102, k + 101, 1.0);
  }
  for (int k = 0; k <= 12; ++k) Add_DWQB_Plate_Line(++id, k + 1, k + 101, 1.0);
}

TEST_F(Failed_Growth, CellsBufferFailsTheComputation) {
  Start_Model(Path::Extended);
  Hundred_Nodes();
  ASSERT_EQ(Calc_DWQB(), DWQB_OK);  // the result buffer is now large enough
  Start_Model(Path::Extended);
  Cell_Strip();
  Grants_Left = 0;
  Refusals = 0;
  DWQB_Realloc = Limited_Realloc;
  testing::internal::CaptureStderr();
  const int state = Calc_DWQB();
  const std::string out = testing::internal::GetCapturedStderr();
  SKIP_WITHOUT_GROWTH();
  EXPECT_EQ(state, DWQB_NO_MEMORY);
  EXPECT_NE(out.find("REALLOC_DWQB_CELLS_BUFFER: ncells = "), std::string::npos);
  DWQB_Realloc = saved_;
  Start_Model(Path::Extended);
  Cell_Strip();
  ASSERT_EQ(Calc_DWQB(), DWQB_OK);
  EXPECT_EQ(DWQB_Exchange.Cell_Count, 12);
}

}  // namespace
