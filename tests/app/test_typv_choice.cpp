// Choice decoding and the efficient-connection search: series and heights, availability
// colours and pictures, fall-backs where the catalogue lacks a choice, and the acceptance rule.
#include "typv_fixture.h"

#include <cstring>
#include <limits>
#include <vector>

#include "app/typv_choice.h"
#include "material/profile_library.h"

namespace {
class Choice : public TypV_Test {
protected:
    void SetUp() override
    {
        TypV_Test::SetUp();
        Init_TypV_IM_Choice();
    }
};

TEST_F(Choice, DecodeRowIntoTheChoice)
{
    Choose_Row(11491);   // HEB400 M24 code 22
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    const TypV_IM_Choice &c = TypV_IM_Choice_State;
    EXPECT_EQ(c.series, 3);
    EXPECT_EQ(TypV_IM_Nominal_Heights[c.height_index], 400);
    EXPECT_EQ(TypV_IM_Bolt_Diameters[c.bolt_index], 24);
    EXPECT_EQ(c.kind, 2);
    EXPECT_EQ(c.variant, 2);
    EXPECT_EQ(c.row_count, 3);   // the three overhangs of kind 2
    EXPECT_EQ(c.selected_row, 2);
    EXPECT_EQ(TypV_IM_Display_Rows[2].id, 11491);
    EXPECT_EQ(c.most_pitches, 4);
    // HEAA names carry the height from the fifth character.
    std::strcpy(record.row.profile, "HEAA300");
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    EXPECT_EQ(c.series, 1);
    EXPECT_EQ(TypV_IM_Nominal_Heights[c.height_index], 300);
    // An arrangement code of 15 is kind 0 with variant 5.
    record.row.code = 15;
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    EXPECT_EQ(c.kind, 0);
    EXPECT_EQ(c.variant, 5);
    // No row of an unknown profile: the display list holds the record's row without its id.
    std::strcpy(record.row.profile, "HEAA310");
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    EXPECT_EQ(c.height_index, -1);
    EXPECT_EQ(c.row_count, 0);
    EXPECT_EQ(TypV_IM_Display_Rows[0].id, 0);
    EXPECT_STREQ(TypV_IM_Display_Rows[0].profile, "HEAA310");
}

// The display list offers the rows that the overhang filter passes and the record's own row among
// them where the filter leaves it out: row 10049 (IPE 300, M20, h_p = 320, e_1 = 55, p_1 = 105 + 105,
// u_1 = 10) has u_2 = 320 - 10 - 300 = 10 mm below the beam and 320 - 55 - 210 = 55 mm below its last
// bolt row, no overhang at the top (u_1 < e_1); the filter "einseit. Überstand" offers 10050 of its
// kind and not it. The list shows both, in the catalogue's order, the record's row selected; the
// filter of no overhang offers it, and the one-sided 10050 not. A name in lower case ("ipe300", as
// the catalogue check takes it) decodes to the same choice.
TEST_F(Choice, DisplayListHoldsTheRecordsRowWhateverTheFilter)
{
    const struct {
        const char *profile;
        int overhang;
        std::vector<int> ids;
    } cases[] = {{"IPE300", 1, {10049, 10050}}, {"IPE300", 0, {10049}}, {"ipe300", 1, {10049, 10050}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile << ", overhang filter " << c.overhang);
        Choose_Row(10049);
        std::snprintf(record.row.profile, sizeof record.row.profile, "%s", c.profile);
        Decode_TypV_IM_Choice(&record.row, 0, 6, c.overhang);
        const TypV_IM_Choice &s = TypV_IM_Choice_State;
        EXPECT_EQ(s.series, 0);
        EXPECT_EQ(TypV_IM_Nominal_Heights[s.height_index], 300);
        ASSERT_EQ(s.row_count, static_cast<int>(c.ids.size()));
        for (int i = 0; i < s.row_count; ++i) EXPECT_EQ(TypV_IM_Display_Rows[i].id, c.ids[i]);
        ASSERT_EQ(s.selected_row, 0);
    }
}

TEST_F(Choice, SelectedRowTakesTheCatalogueRow)
{
    Choose_Row(10049);
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    TypV_IM_Choice_State.selected_row = 1;
    TypV_IM_Row_Record row{};
    Get_Selected_TypV_IM_Row(&row, 0, 6);
    EXPECT_EQ(row.id, 10050);
    EXPECT_DOUBLE_EQ(row.h_p, 375);
}

struct Height_Case {
    int series, height, expected;
};

TEST_F(Choice, HeightCorrectionAndProfileName)
{
    const Height_Case cases[] = {{0, 280, 270}, {0, 340, 330}, {0, 700, 600}, {4, 100, 140},
                                 {2, 80, 100},  {3, 270, 260}, {1, 330, 320}, {0, 80, 80}};
    const char *series[] = {"IPE", "HEAA", "HEA", "HEB", "HEM"};
    Choose_Row(10049);
    for (const Height_Case &h : cases) {
        SCOPED_TRACE(testing::Message() << series[h.series] << h.height);
        TypV_IM_Choice_State.series = h.series;
        for (int i = 0; i < TYPV_IM_HEIGHTS; ++i)
            if (TypV_IM_Nominal_Heights[i] == h.height) TypV_IM_Choice_State.height_index = i;
        Find_TypV_IM_Efficient_Row(&record);
        EXPECT_EQ(TypV_IM_Nominal_Heights[TypV_IM_Choice_State.height_index], h.expected);
        EXPECT_EQ(std::string(record.row.profile), series[h.series] + std::to_string(h.expected));
    }
}

TEST_F(Choice, BeamToColumnHasKindZeroOnly)
{
    Choose_Row(11491);
    record.connection_type = 0;
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    Find_TypV_IM_Efficient_Row(&record);
    EXPECT_EQ(TypV_IM_Choice_State.kind, 0);
    EXPECT_EQ(TypV_IM_Choice_State.kinds_offered, 1);
    EXPECT_EQ(record.row.code, 2);
}

TEST_F(Choice, PicturesOfTheAvailableKinds)
{
    EXPECT_EQ(Get_TypV_IM_Kind_Picture(0b0001), 0);
    EXPECT_EQ(Get_TypV_IM_Kind_Picture(0b0111), 2);
    EXPECT_EQ(Get_TypV_IM_Kind_Picture(0b1111), 3);
    EXPECT_EQ(Get_TypV_IM_Kind_Picture(0b1011), 12);   // O, I, X
    EXPECT_EQ(Get_TypV_IM_Kind_Picture(0b0101), 3);    // O, Y
    EXPECT_EQ(Get_TypV_IM_Kind_Picture(0b1101), 10);
    EXPECT_EQ(Get_TypV_IM_Kind_Picture(0), 3);
}

// HEB400 in S235 / 10.9 offers M24 (kinds 0-3), M27, M30, M36 (kind 0 only).
TEST_F(Choice, ColoursAndFallbacks)
{
    Choose_Row(11491);
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    Find_TypV_IM_Efficient_Row(&record);
    EXPECT_EQ(TypV_IM_Bolt_List[0].colour, TYPV_IM_RED);     // M12
    EXPECT_EQ(TypV_IM_Bolt_List[4].colour, TYPV_IM_BLACK);   // M24
    EXPECT_EQ(TypV_IM_Bolt_List[7].colour, TYPV_IM_BLACK);   // M36
    EXPECT_EQ(TypV_IM_Choice_State.picture_number, 3);
    EXPECT_STREQ(TypV_IM_Bolt_List[4].text, "M 24");
    // M30 has kind 0 only: kind 2 falls back to the code of the first row of that bolt.
    TypV_IM_Choice_State.bolt_index = 6;
    Find_TypV_IM_Efficient_Row(&record);
    EXPECT_STREQ(record.row.bolt, "M30");
    EXPECT_EQ(record.row.code, 0);
    EXPECT_EQ(TypV_IM_Choice_State.picture_number, 0);
    EXPECT_EQ(TypV_IM_Kind_List[2].colour, TYPV_IM_RED);
    // M12 is not offered for HEB400: the bolt of the first row of the profile is taken.
    TypV_IM_Choice_State.bolt_index = 0;
    Find_TypV_IM_Efficient_Row(&record);
    EXPECT_STREQ(record.row.bolt, "M24");
}

struct Search_Case {
    double u[3];
    double tolerance;
    int chosen;
};

// Only what the final result counts as carried is accepted: a figure up to 1, or 1 + the engineer's
// tolerance of the result. Below 1.001 a U counts as 1, as the final result counts it: 1.0009 is
// carried without a tolerance and chosen, 1.0011 is not.
TEST_F(Choice, AcceptanceRule)
{
    const Search_Case cases[] = {
        {{0.95, 0.9505, 1.005}, 0.5, 2},
        {{0.95, 0.9505, 1.005}, 1.0, 2},
        {{0.95, 0.9505, 1.005}, 0.0, 0},
        {{0.95, 0.9505, 1.005}, 0.4, 0},
        {{0.95, 0.9505, 1.02}, 0.5, 0},
        {{0.0005, 0.001, 0.0}, 0.0, -1},
        {{1.2, 1.5, 2.0}, 0.0, -1},
        // An excess however little is no carried connection: 1.0009 (figure 1.001) as 1.0011;
        // within a millionth of 1 it is 1.
        {{0.5, 0.8, 1.0009}, 0.0, 1},
        {{0.5, 0.8, 1.0 + 5e-7}, 0.0, 2},
        {{0.5, 0.8, 1.0011}, 0.0, 1},
        {{0.5, 0.8, 1.0}, 0.0, 2},
        // Judged by the figure the list prints: 1.0104 prints 1.010, carried by 1 %; 1.0106 prints
        // 1.011, which is not.
        {{0.5, 0.8, 1.0104}, 1.0, 2},
        {{0.5, 0.8, 1.0106}, 1.0, 1},
    };
    for (const Search_Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.u[2] << " tolerance " << c.tolerance);
        record.print_control.tolerance = c.tolerance;
        EXPECT_EQ(Choose_TypV_IM_Efficient(c.u, 3, Get_TypV_IM_Accepted_Utilisation(&record)), c.chosen);
    }
}

// The search over the three overhangs of IPE300 / M20, with the utilisations of the table.
double Search_Utilisations[3];
int Search_Computations = 0;
void Fake_Compute(TypV_IM_Record *r)
{
    ++Search_Computations;
    // The row restored after a failed search is the rebuilt choice without an id.
    const int k = r->row.id - 10049;
    r->max_utilisation = k >= 0 && k < 3 ? Search_Utilisations[k] : 0.0;
}

// A requested search of the record, its computations counted from 0; what it told.
std::string Run_Requested_Search(TypV_IM_Record *r)
{
    Search_Computations = 0;
    testing::internal::CaptureStderr();
    TypV_IM_Choice_State.search_requested = 1;
    Find_TypV_IM_Efficient_Row(r);
    return testing::internal::GetCapturedStderr();
}

TEST_F(Choice, SearchPicksTheRowAndFallsBack)
{
    void (*saved)(TypV_IM_Record *) = TypV_IM_Search_Compute;
    TypV_IM_Search_Compute = Fake_Compute;
    Choose_Row(10049);
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    record.loads_given = 1;
    record.print_control.tolerance = 0.5;
    const double u[3] = {0.95, 0.9505, 1.005};
    std::copy(u, u + 3, Search_Utilisations);
    testing::internal::CaptureStderr();
    TypV_IM_Choice_State.search_requested = 1;
    Find_TypV_IM_Efficient_Row(&record);
    EXPECT_EQ(record.row.id, 10051);
    EXPECT_EQ(TypV_IM_Choice_State.selected_row, 2);
    EXPECT_EQ(TypV_IM_Choice_State.search_requested, 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Effiziente Verbindung wurde gefunden."), std::string::npos);
    // Nothing carries the loads: the row before the search stays.
    Search_Utilisations[0] = Search_Utilisations[1] = Search_Utilisations[2] = 1.3;
    record.row.id = 10050;
    Load_TypV_IM_Row(&record.row, 0, 6);
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    TypV_IM_Choice_State.selected_row = 1;
    testing::internal::CaptureStderr();
    TypV_IM_Choice_State.search_requested = 1;
    Find_TypV_IM_Efficient_Row(&record);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Effiziente Verbindung konnte nicht gefunden werden."),
              std::string::npos);
    EXPECT_STREQ(record.row.profile, "IPE300");
    // The candidates are computed from the last to the first: a chosen first row keeps that
    // computation, another chosen row is computed again after them.
    const struct {
        double u[3];
        int computations, row;
    } orders[] = {{{0.95, 0.7, 0.6}, 3, 10049}, {{1.3, 0.9, 0.6}, 4, 10050}};
    for (const auto &o : orders) {
        std::copy(o.u, o.u + 3, Search_Utilisations);
        Run_Requested_Search(&record);
        EXPECT_EQ(Search_Computations, o.computations);
        EXPECT_EQ(record.row.id, o.row);
        EXPECT_EQ(record.max_utilisation, o.u[o.row - 10049]);
        EXPECT_EQ(TypV_IM_Choice_State.selected_row, o.row - 10049);
    }
    // Resistances only: the request is cleared without a computation.
    record.loads_given = 0;
    Search_Computations = 0;
    TypV_IM_Choice_State.search_requested = 1;
    Find_TypV_IM_Efficient_Row(&record);
    EXPECT_EQ(Search_Computations, 0);
    EXPECT_EQ(TypV_IM_Choice_State.search_requested, 0);
    TypV_IM_Search_Compute = saved;
}

// A search that can compare nothing computes nothing and says why: a position without loads
// (resistances only) has no utilisations; a beam-to-column joint whose column makes no section
// (HE 300 B parametrised with flanges of 160 mm: 2·t_f + 2·r < h holds up to
// t_f < (300 - 2·27)/2 = 123 mm) builds no joint with any row, whether the last computation left
// the loads counted as given or not, and the search names the column's field and limit, never
// that the position has no loads.
TEST_F(Choice, SearchThatRunsNothingSaysWhy)
{
    void (*saved)(TypV_IM_Record *) = TypV_IM_Search_Compute;
    TypV_IM_Search_Compute = Fake_Compute;
    const std::string not_run = "[Meldung]\n  Es wurde keine effiziente Verbindung gesucht:\n  ";
    const struct {
        double t_f;  // of the parametrised HE 300 B column of a beam-to-column joint; 0: a splice
        int loads_given;
        std::string told, not_told;
    } cases[] = {
        {0.0, 0, not_run + "Die Position hat keine Schnittgrößen (nur Tragfähigkeiten ermitteln).\n", "berechnet"},
        {160.0, 0,
         not_run + "Die Position kann so nicht berechnet werden:\n"
                   "  Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)\n",
         "keine Schnittgrößen"},
        {160.0, 1,
         not_run + "Die Position kann so nicht berechnet werden:\n"
                   "  Stütze: Flanschdicke t_f = 160 mm (zulässig: unter 123 mm, damit 2·t_f + 2·r < h)\n",
         "keine Schnittgrößen"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        Choose_Row(10049);
        record.connection_type = c.t_f > 0 ? 0 : 1;
        if (c.t_f > 0) {
            ASSERT_EQ(Set_Profile_By_Name(&record.column, "HEB300"), 0);
            record.column.Kind = 0;
            record.column.T_FO = record.column.T_FU = c.t_f;
        }
        Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
        record.loads_given = c.loads_given;
        const std::string told = Run_Requested_Search(&record);
        EXPECT_EQ(Search_Computations, 0);
        EXPECT_EQ(TypV_IM_Choice_State.search_requested, 0);
        EXPECT_NE(told.find(c.told), std::string::npos) << told;
        EXPECT_EQ(told.find(c.not_told), std::string::npos) << told;
        // Without a request nothing is said.
        testing::internal::CaptureStderr();
        Find_TypV_IM_Efficient_Row(&record);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
    TypV_IM_Search_Compute = saved;
}

// A beam whose record the profile table refuses (IPE 300 with b = NaN) builds no joint with any
// row of that beam: the search computes nothing and names the table, the profile and the value,
// as the pages and the save do, never that the position has no loads.
TEST_F(Choice, SearchOfABeamTheTableRefusesSaysWhy)
{
    void (*saved)(TypV_IM_Record *) = TypV_IM_Search_Compute;
    TypV_IM_Search_Compute = Fake_Compute;
    Choose_Row(10049);
    record.connection_type = 1;
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    record.loads_given = 1;
    const Damaged_Profile_Table damaged("IPE300", 1, std::numeric_limits<float>::quiet_NaN());
    const std::string told = Run_Requested_Search(&record);
    EXPECT_EQ(Search_Computations, 0);
    EXPECT_NE(told.find("[Meldung]\n  Es wurde keine effiziente Verbindung gesucht:\n"
                        "  Die Position kann so nicht berechnet werden:\n"
                        "  Trägerprofil \"IPE300\" kann nicht verwendet werden: " + damaged.Folder() + "/PROFIL"),
              std::string::npos) << told;
    EXPECT_NE(told.find("Breite b = nan mm ist keine Zahl"), std::string::npos) << told;
    EXPECT_EQ(told.find("keine Schnittgrößen"), std::string::npos) << told;
    TypV_IM_Search_Compute = saved;
}

// A rolled column that is not the profile table's record of its name (HE999B and XYZ the table does
// not hold; HE300A with the sizes of HE 300 B) builds no joint with any row: the search computes
// nothing and says why, as the computation does.
TEST_F(Choice, SearchWithARolledColumnNotOfTheProfileTableSaysWhy)
{
    void (*saved)(TypV_IM_Record *) = TypV_IM_Search_Compute;
    TypV_IM_Search_Compute = Fake_Compute;
    for (const Column_Not_Of_Table &c : Columns_Not_Of_Table()) {
        SCOPED_TRACE(c.name);
        Choose_Column_Named(c.name);
        Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
        record.loads_given = 1;
        const std::string told = Run_Requested_Search(&record);
        EXPECT_EQ(Search_Computations, 0);
        EXPECT_NE(told.find("[Meldung]\n  Es wurde keine effiziente Verbindung gesucht:\n"
                            "  Die Position kann so nicht berechnet werden:\n  " + c.reason + "\n"),
                  std::string::npos) << told;
    }
    TypV_IM_Search_Compute = saved;
}

// The catalogue (S 235, 10.9) has IPE300 with M16, M20 and M22, HEA300 only from M22 up: the
// series HEA for row 10049 (IPE300, M20) takes the bolt of HEA300's first row, M22, and says so;
// a bolt the profile has is kept without a word.
TEST_F(Choice, BoltTheProfileLacksIsTold)
{
    Choose_Row(10049);
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    testing::internal::CaptureStderr();
    TypV_IM_Choice_State.series = 2;   // HEA
    Find_TypV_IM_Efficient_Row(&record);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(record.row.profile, "HEA300");
    EXPECT_STREQ(record.row.bolt, "M22");
    EXPECT_NE(told.find("Der Katalog enthält für das Profil HEA300 keine Verbindung mit der Schraube M 20.\n"
                        "  Die Schraube wurde auf M 22 gesetzt."),
              std::string::npos)
        << told;
    Decode_TypV_IM_Choice(&record.row, 0, 6, 3);
    testing::internal::CaptureStderr();
    TypV_IM_Choice_State.series = 0;   // IPE300 has M22
    Find_TypV_IM_Efficient_Row(&record);
    EXPECT_STREQ(record.row.bolt, "M22");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

// IPE300 / M20 of kind 0 has the rows 10049 (no overhang), 10050 (overhang at the top) and 10051
// (at both ends). With an overhang filter the search chooses among the rows the filter offers, and
// the row found is the one the sheet then takes from the display list.
TEST_F(Choice, SearchKeepsToTheOverhangFilter)
{
    void (*saved)(TypV_IM_Record *) = TypV_IM_Search_Compute;
    TypV_IM_Search_Compute = Fake_Compute;
    const double u[3] = {0.95, 0.9505, 1.005};   // all three accepted with 0.5 % tolerance
    std::copy(u, u + 3, Search_Utilisations);
    const struct {
        int overhang, found;
    } cases[] = {{0, 10049}, {1, 10050}, {2, 10051}, {3, 10051}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "overhang filter " << c.overhang);
        Init_TypV_IM_Choice();
        Choose_Row(10049);
        record.overhang_filter = c.overhang;
        record.loads_given = 1;
        record.print_control.tolerance = 0.5;
        Decode_TypV_IM_Choice(&record.row, 0, 6, c.overhang);
        testing::internal::CaptureStderr();
        TypV_IM_Choice_State.search_requested = 1;
        Find_TypV_IM_Efficient_Row(&record);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("Effiziente Verbindung wurde gefunden."),
                  std::string::npos);
        EXPECT_EQ(record.row.id, c.found);
        // The sheet's next round: the decode, then the selected display row into the record.
        Decode_TypV_IM_Choice(&record.row, 0, 6, c.overhang);
        TypV_IM_Row_Record taken = record.row;
        Get_Selected_TypV_IM_Row(&taken, 0, 6);
        EXPECT_EQ(taken.id, c.found);
    }
    TypV_IM_Search_Compute = saved;
}

// A position that a refresh run refuses is computed by no search, and its loads, never computed,
// count as none: the search says the reason the refresh run, the export and the save give for the
// row the position holds, never that the position has no loads. Row 10049 with a web weld of 6 mm
// where the catalogue's row has 4 mm (the input check); row 10598 of the S355 table with bolts 8.8
// (four bolts a row) at a column of HE 400 B (the joint's data check).
TEST_F(Choice, SearchOfARefusedPositionSaysTheRefreshRunsReason)
{
    void (*saved)(TypV_IM_Record *) = TypV_IM_Search_Compute;
    TypV_IM_Search_Compute = Fake_Compute;
    const struct {
        const char *what;
        int id, grade, bolt_class, connection_type;
        double a_w;  // the row's web weld in the file; 0: the catalogue's
        std::string reason;
    } cases[] = {
        {"web weld off the catalogue", 10049, 0, 6, 1, 6.0,
         "laufende Nr. 10049 hat im Katalog Kehlnaht a_w = 4 mm, die Eingabedatei nennt 6 mm"},
        {"four bolts a row at a column", 10598, 2, 5, 0, 0.0,
         "4 Schrauben je Reihe können nur für einen geschraubten Stirnblechstoß nachgewiesen werden!"},
    };
    for (const auto &c : cases) {
        for (const int loads_given : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", loads given " << loads_given);
            Init_TypV_IM_Choice();
            Choose_Row(c.id, c.grade, c.bolt_class);
            record.connection_type = c.connection_type;
            ASSERT_EQ(Set_Profile_By_Name(&record.column, "HEB400"), 0);
            if (c.a_w > 0) record.row.a_w = c.a_w;
            Decode_TypV_IM_Choice(&record.row, c.grade, c.bolt_class, 3);
            record.loads_given = loads_given;
            const std::string told = Run_Requested_Search(&record);
            EXPECT_EQ(Search_Computations, 0);
            EXPECT_EQ(TypV_IM_Choice_State.search_requested, 0);
            EXPECT_NE(told.find("[Meldung]\n  Es wurde keine effiziente Verbindung gesucht:\n"
                                "  Die Position kann so nicht berechnet werden:\n  " + c.reason + "\n"),
                      std::string::npos)
                << told;
            EXPECT_EQ(told.find("keine Schnittgrößen"), std::string::npos) << told;
        }
    }
    TypV_IM_Search_Compute = saved;
}

// Row 10049 (IPE300 / M20, no overhang) under the filters that leave it out: "einseit. Überstand"
// offers 10050 alone, "beidseit. Überstand" 10051 alone. The row stays shown and chosen; showing it
// says so once for the row and filter, and again for another filter, never for one that offers it.
// A search then computes the filter's rows alone and says why the row shown was passed over.
TEST_F(Choice, RowTheOverhangFilterLeavesOutIsToldOnShowingAndBySearch)
{
    const auto outside = [](const char *filter) {
        return std::string("[Meldung]\n  Die gezeigte Verbindung Nr. 10049 gehört nicht zum Überstandsfilter „") + filter +
               "“.\n";
    };
    const std::string stays = "  Sie bleibt gewählt und wird berechnet, bis Sie eine andere wählen; die effiziente Suche "
                              "wählt nur unter den Verbindungen des Filters.\n";
    const struct {
        int overhang;
        std::string told;
    } shows[] = {{1, outside("einseit. Überstand") + stays}, {1, ""}, {3, ""}, {0, ""},
                 {2, outside("beidseit. Überstand") + stays}, {2, ""}};
    Choose_Row(10049);
    for (const auto &c : shows) {
        SCOPED_TRACE(testing::Message() << "overhang filter " << c.overhang);
        record.overhang_filter = c.overhang;
        testing::internal::CaptureStderr();
        Show_TypV_IM_Choice(&record);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.told);
        EXPECT_EQ(record.row.id, 10049);
        EXPECT_EQ(TypV_IM_Display_Rows[TypV_IM_Choice_State.selected_row].id, 10049);
    }
    void (*saved)(TypV_IM_Record *) = TypV_IM_Search_Compute;
    TypV_IM_Search_Compute = Fake_Compute;
    const double u[3] = {0.851, 0.777, 0.9};
    std::copy(u, u + 3, Search_Utilisations);
    const struct {
        int overhang, found, computations;
        std::string passed_over;
    } searches[] = {
        {1, 10050, 1,
         "  Die gezeigte Verbindung Nr. 10049 gehört nicht zum Überstandsfilter „einseit. Überstand“.\n"
         "  Die Suche wählt nur unter den Verbindungen des Filters; diese wurde nicht berechnet.\n"},
        {3, 10051, 4, ""},
    };
    for (const auto &c : searches) {
        SCOPED_TRACE(testing::Message() << "search, overhang filter " << c.overhang);
        Choose_Row(10049);
        record.overhang_filter = c.overhang;
        record.loads_given = 1;
        Decode_TypV_IM_Choice(&record.row, 0, 6, c.overhang);
        const std::string told = Run_Requested_Search(&record);
        EXPECT_EQ(Search_Computations, c.computations);
        EXPECT_EQ(record.row.id, c.found);
        EXPECT_NE(told.find("[Meldung]\n  Effiziente Verbindung wurde gefunden.\n" + c.passed_over), std::string::npos)
            << told;
        if (c.passed_over.empty()) {
            EXPECT_EQ(told.find("gehört nicht"), std::string::npos) << told;
        }
    }
    TypV_IM_Search_Compute = saved;
}
}

namespace {

// The record's row, every field as the catalogue or the file gives it.
bool Same_Row(const TypV_IM_Row_Record &a, const TypV_IM_Row_Record &b)
{
    const auto values = [](const TypV_IM_Row_Record &r) {
        std::vector<double> v = {r.t_p, r.b_p, r.h_p, r.e_1, r.u_1, r.w, r.p_2, r.a_f, r.a_w};
        v.insert(v.end(), r.p_1, r.p_1 + TYPV_IM_PITCHES);
        return v;
    };
    return a.id == b.id && a.code == b.code && std::strcmp(a.profile, b.profile) == 0 &&
           std::strcmp(a.bolt, b.bolt) == 0 && values(a) == values(b);
}

}  // namespace

// Rows a beam-to-column joint's choice does not offer, at a column (S235 / 10.9): row 11491 (HEB400,
// M24, code 22: four and two bolts a row, listed with its kind's rows 11489 to 11491) and row 10049
// (IPE300, M20) named with code 11, whose catalogue row has code 0 (no IPE row of four bolts
// exists). Shown, the choice holds the row's kind as it is and lists the row (selected), and nothing
// says it lies outside the overhang filter "Gesamtangebot"; synchronised without an entry picked,
// the record keeps the row field for field. The radio of a listed row picks that very row as the
// catalogue has it; another kind picked ("O") picks a row of two bolts a row of the profile.
TEST_F(Choice, RowTheJointIsNotOfferedIsKeptUntilAnEntryIsPicked)
{
    const struct {
        int id, code, kind;
        std::vector<int> listed;
    } cases[] = {{11491, 22, 2, {11489, 11490, 11491}}, {10049, 11, 1, {10049}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id);
        Choose_Row(c.id);
        record.row.code = c.code;
        record.connection_type = 0;
        record.overhang_filter = 3;
        const TypV_IM_Row_Record held = record.row;
        testing::internal::CaptureStderr();
        Show_TypV_IM_Choice(&record);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        const TypV_IM_Choice &s = TypV_IM_Choice_State;
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.kinds_offered, 1);
        ASSERT_EQ(s.row_count, static_cast<int>(c.listed.size()));
        for (int i = 0; i < s.row_count; ++i) EXPECT_EQ(TypV_IM_Display_Rows[i].id, c.listed[i]);
        ASSERT_GE(s.selected_row, 0);
        EXPECT_EQ(TypV_IM_Display_Rows[s.selected_row].id, c.id);
        Sync_TypV_IM_Choice(&record);
        EXPECT_TRUE(Same_Row(record.row, held));

        // The first listed row's radio.
        TypV_IM_Choice_State.selected_row = 0;
        Note_TypV_IM_Row_Picked(0, nullptr);
        Sync_TypV_IM_Choice(&record);
        TypV_IM_Row_Record listed{};
        listed.id = c.listed[0];
        ASSERT_EQ(Load_TypV_IM_Row(&listed, 0, 6), 0);
        EXPECT_TRUE(Same_Row(record.row, listed));

        // Kind "O" picked in the arrangement choice.
        TypV_IM_Choice_State.kind = 0;
        Note_TypV_IM_Choice_Picked(0, nullptr);
        Sync_TypV_IM_Choice(&record);
        EXPECT_LT(record.row.code, 10);
        EXPECT_STREQ(record.row.profile, held.profile);
        EXPECT_STREQ(record.row.bolt, held.bolt);
    }
}
