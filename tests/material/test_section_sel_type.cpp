// Change of the type of a section selection record: parametrised shapes through the uniform set,
// named profiles through the built-in series lists, tubes from the tube table, imported sections.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "material/qimport.h"
#include "material/section_sel.h"
#include "support/shipped_profiles.h"

namespace {

class Section_Sel_Type_Test : public Shipped_Profiles_Test {
 protected:
  void TearDown() override {
    Free_All_QImport_Sections();
    Shipped_Profiles_Test::TearDown();
  }
};

// An IPE 300 as a parametrised I-section: h 30, b 15, t_w 0.71, t_f 1.07 cm.
Section_Sel_Record Parametrised_I(int tapered, double h_end) {
  const double start[10] = {30, 15, 0.71, 1.07, 15, 15, 3, 3, 1.07, 1.07};
  double end[10];
  std::memcpy(end, start, sizeof end);
  end[0] = h_end;
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  Init_Section_Sel_Shape(&s, 5, 100, 0, tapered, start, end);
  return s;
}

TEST_F(Section_Sel_Type_Test, SeriesListsByTheirLengthsAndKnownNames) {
  const int lengths[SECTION_SEL_SERIES_COUNT] = {43, 22, 19, 193, 114, 109, 3, 390, 6, 19, 24, 175, 9};
  int total = 0;
  for (int series = 1; series <= SECTION_SEL_SERIES_COUNT; ++series) {
    EXPECT_EQ(Get_Section_Sel_Series_Length(series), lengths[series - 1]) << series;
    total += Get_Section_Sel_Series_Length(series);
  }
  EXPECT_EQ(total, 1126);
  EXPECT_EQ(Get_Section_Sel_Series_Length(0), 0);
  EXPECT_EQ(Get_Section_Sel_Series_Length(14), 0);
  EXPECT_STREQ(Get_Section_Sel_Series_Name(5, 32), "IPE300");
  EXPECT_STREQ(Get_Section_Sel_Series_Name(8, 1), "MSH40X40X2.6");
  EXPECT_EQ(Get_Section_Sel_Series_Name(7, 4), nullptr);  // beyond the list of three
  EXPECT_EQ(Get_Section_Sel_Series_Name(5, 0), nullptr);
}

// Types 0 to 6 keep R0, R1, R5, R6; the others take what their shape stores of the uniform set
// (U0 h, U1 b, U2 t_w, U3 t_f, U6 = 0.2·b).
TEST_F(Section_Sel_Type_Test, ParametrisedShapeKeepsItsSize) {
  struct Case {
    int type, n;  // the n places the type stores
    int index[5];
    double value[5];
  } cases[] = {
      {1, 4, {0, 1, 5, 6}, {30, 15, 1.07, 0.71}},
      {6, 4, {0, 1, 5, 6}, {30, 15, 1.07, 0.71}},
      {10, 2, {0, 1}, {30, 0.71}},
      {11, 1, {0}, {0.71}},
      {7, 5, {2, 0, 4, 1, 3}, {15, 1.07, 3, 0.71, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Section_Sel_Record s = Parametrised_I(0, 30);
    ASSERT_EQ(Change_Section_Sel_Type(c.type, &s), 1);
    EXPECT_EQ(s.Type, c.type);
    EXPECT_EQ(s.Parametrised, 1);
    for (int k = 0; k < c.n; ++k) EXPECT_NEAR(s.Dims_1[c.index[k]], c.value[k], 1e-12) << c.index[k];
    EXPECT_EQ(std::memcmp(s.Dims_1, s.Dims_2, sizeof s.Dims_1), 0);
    EXPECT_STREQ(s.Name, "IPE300");
  }
  // A tapered member keeps both ends.
  Section_Sel_Record t = Parametrised_I(1, 50);
  ASSERT_EQ(Change_Section_Sel_Type(3, &t), 1);
  EXPECT_EQ(t.Tapered, 1);
  EXPECT_DOUBLE_EQ(t.Dims_1[0], 30);
  EXPECT_DOUBLE_EQ(t.Dims_2[0], 50);
}

TEST_F(Section_Sel_Type_Test, NamedProfileMovesToASeriesOfItsType) {
  struct Case {
    int series, pos, type;
    const char* name;  // null: refused, the record unchanged
    int new_series, new_pos;
  } cases[] = {
      {5, 32, 0, "IPE300", 5, 32},          // the I-series stays
      {12, 1, 0, "W130X130X23.8", 12, 1},   // so do the other I and H series
      {7, 1, 0, "M100X100X19.3", 7, 1},
      {6, 1, 0, "I100", 5, 1},              // angles become the I-series
      {5, 1, 1, "MSH40X40X2.6", 8, 1},
      {11, 1, 2, "U30", 11, 1},
      {5, 1, 2, "C150X51X12.2", 2, 1},
      {1, 1, 3, "1/2I300", 1, 1},
      {5, 1, 3, "T20", 10, 1},
      {5, 1, 4, "L20X3", 6, 1},
      {5, 0, 4, "L20X3", 6, 1},             // a position below the list is its first
      {5, 1, 5, "Z30", 13, 1},
      {5, 32, 4, nullptr, 5, 32},           // position 32 of the angles is not known
      {7, 32, 0, nullptr, 7, 32},           // cut to 3, whose name is not known either
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.series) + "/" + std::to_string(c.pos) + " -> " + std::to_string(c.type));
    Section_Sel_Record s;
    Init_Section_Sel(&s);
    Init_Section_Sel_Named(&s, 5, 100, "IPE300");
    s.Series = c.series, s.Series_Pos = c.pos;
    ASSERT_EQ(Change_Section_Sel_Type(c.type, &s), c.name ? 1 : 0);
    EXPECT_EQ(s.Series, c.new_series);
    EXPECT_EQ(s.Series_Pos, c.new_pos);
    EXPECT_EQ(s.Parametrised, 0);
    EXPECT_EQ(s.Type, c.name ? c.type : 0);
    EXPECT_STREQ(s.Name, c.name ? c.name : "IPE300");
  }
}

// Tube sizes counted through the table: 10.2 mm has the thicknesses 0 to 7 (eight sizes), so size
// 8 is the first of 13.5 mm.
TEST_F(Section_Sel_Type_Test, TubeFromTheTubeTable) {
  struct Case {
    int index;
    const char* name;
  } cases[] = {{0, "R10.2X1.0"}, {7, "R10.2X2.6"}, {8, "R13.5X1.0"}, {9, "R13.5X1.2"}, {-3, "R10.2X1.0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Section_Sel_Record s;
    Init_Section_Sel(&s);
    Init_Section_Sel_Named(&s, 5, 100, "IPE300");
    s.Tube_Index = c.index;
    ASSERT_EQ(Change_Section_Sel_Type(6, &s), 1);
    EXPECT_EQ(s.Type, 6);
    EXPECT_EQ(s.Parametrised, 0);
    EXPECT_STREQ(s.Name, c.name);
    EXPECT_GT(s.Profile_Number, 0);  // found in the profile table
  }
}

// A named IPE 300 becomes a parametrised flat bar of its height and web: 300 × 7.1 mm.
TEST_F(Section_Sel_Type_Test, NamedProfileBecomesParametrised) {
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  Init_Section_Sel_Named(&s, 5, 100, "IPE300");
  ASSERT_EQ(Change_Section_Sel_Type(10, &s), 1);
  EXPECT_EQ(s.Type, 10);
  EXPECT_EQ(s.Parametrised, 1);
  EXPECT_NEAR(s.Dims_1[0], 30, 1e-5);
  EXPECT_NEAR(s.Dims_1[1], 0.71, 1e-5);
  EXPECT_NEAR(s.Dims_2[1], 0.71, 1e-5);
}

TEST_F(Section_Sel_Type_Test, ImportedSectionGivesUpItsReference) {
  QImport_Section_Record* e = New_QImport_Section();
  for (int type : {0, 10}) {
    SCOPED_TRACE(type);
    Section_Sel_Record s;
    Init_Section_Sel(&s);
    Init_Section_Sel_Imported(&s, 5, 100, e);
    ASSERT_EQ(e->References, 1);
    ASSERT_EQ(Change_Section_Sel_Type(type, &s), 1);
    EXPECT_EQ(e->References, 0);
    EXPECT_EQ(s.Imported, nullptr);
    EXPECT_EQ(s.Type, type);
    if (type == 0) {
      EXPECT_STREQ(s.Name, "IPE300");
    } else {
      // The fallback set 20, 10, 1, 1: a flat bar 20 × 1 cm.
      EXPECT_DOUBLE_EQ(s.Dims_1[0], 20);
      EXPECT_DOUBLE_EQ(s.Dims_1[1], 1);
    }
  }
}

TEST_F(Section_Sel_Type_Test, RefusedArguments) {
  Section_Sel_Record s;
  Init_Section_Sel(&s);
  EXPECT_EQ(Change_Section_Sel_Type(13, &s), 0);
  EXPECT_EQ(Change_Section_Sel_Type(-1, &s), 0);
  EXPECT_EQ(Change_Section_Sel_Type(0, nullptr), 0);
  EXPECT_EQ(s.Type, 0);
  EXPECT_STREQ(s.Name, "IPE300");
}

}  // namespace
