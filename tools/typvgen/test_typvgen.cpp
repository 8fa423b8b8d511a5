// Tests of the catalogue generator: the worked examples of the detailing rules, the counts of
// the four files, and every row against the code rules and the program's own checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <set>

#include "typv_rules.h"

namespace {

class TypVGen : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        setenv("DATA", PROJECT_DATA_DIR "/data", 1);
        ASSERT_TRUE(Load_TypV_Beams(&beams));
        for (int series : {2, 3})
            for (int n : TypV_HE_Sizes) {
                TypV_Column c;
                ASSERT_TRUE(Load_TypV_Column(series, n, &c));
                columns.push_back(c);
            }
        for (int f = 0; f < 4; ++f) files[f] = Make_TypV_Catalogue(beams, f / 2, f % 2 == 1);
    }
    static const TypV_Beam &Beam(const std::string &name)
    {
        for (const TypV_Beam &b : beams)
            if (b.name == name) return b;
        static TypV_Beam none;
        return none;
    }
    static const TypV_Column &Column(int series, int nominal)
    {
        for (const TypV_Column &c : columns)
            if (c.nominal == nominal && c.name[2] == (series == 2 ? 'A' : 'B')) return c;
        static TypV_Column none;
        return none;
    }
    // The named columns of check 10: every HE A and HE B column up to the reference size whose
    // flange is wide enough for the row, b_c >= w + 2 * 1.2 d_0.
    static std::vector<const TypV_Column *> Named_Columns(const TypV_Beam &beam, double w, const TypV_Bolt_Size &bolt)
    {
        std::vector<const TypV_Column *> named;
        for (const TypV_Column &c : columns)
            if (c.nominal <= beam.column.nominal && c.b >= w + 2 * 1.2 * bolt.d_0 - 0.001) named.push_back(&c);
        return named;
    }
    static std::vector<TypV_Beam> beams;
    static std::vector<TypV_Column> columns;     // HE A and HE B, 100 .. 1000
    static std::vector<TypV_Gen_Row> files[4];   // S235/8.8, S235/10.9, S355/8.8, S355/10.9
};
std::vector<TypV_Beam> TypVGen::beams;
std::vector<TypV_Column> TypVGen::columns;
std::vector<TypV_Gen_Row> TypVGen::files[4];

std::string Lines(const std::vector<TypV_Gen_Row> &rows, int first_id, int n)
{
    std::string text;
    for (const TypV_Gen_Row &r : rows)
        if (r.id >= first_id && r.id < first_id + n) text += Format_TypV_Row(r);
    return text;
}

TEST_F(TypVGen, ProfileDataAreThoseOfTheRules)
{
    ASSERT_EQ(beams.size(), 112u);
    const TypV_Beam &ipe = Beam("IPE300");
    EXPECT_NEAR(ipe.h, 300, 1e-3);
    EXPECT_NEAR(ipe.b, 150, 1e-3);
    EXPECT_NEAR(ipe.t_w, 7.1, 1e-3);
    EXPECT_NEAR(ipe.t_f, 10.7, 1e-3);
    const TypV_Beam &hem = Beam("HEM1000");
    EXPECT_NEAR(hem.h, 1008, 1e-3);
    EXPECT_NEAR(hem.b, 302, 1e-3);
}

TEST_F(TypVGen, RoundingRules)
{
    EXPECT_EQ(Ceil_5(67.1), 70);
    EXPECT_EQ(Ceil_5(70.0005), 70);
    EXPECT_EQ(Floor_5(259.3), 255);
    EXPECT_EQ(Floor_5(254.9995), 255);
    EXPECT_EQ(Ceil_Throat(4.94), 5);
    EXPECT_EQ(Ceil_Throat(4.05), 4);
    EXPECT_EQ(Std_Plate(20.0), 20);
    EXPECT_EQ(Std_Plate(17.1), 20);
    EXPECT_NEAR(Weld_Factor_K(TypV_Grades[0]), 0.4616, 5e-5);
    EXPECT_NEAR(Weld_Factor_K(TypV_Grades[1]), 0.5537, 5e-5);
    EXPECT_NEAR(Bolt_Tension_Resistance(TypV_Bolt_Sizes[2], true), 176400, 1);
    EXPECT_NEAR(Bolt_Tension_Resistance(TypV_Bolt_Sizes[0], false), 48556.8, 1);
}

// Worked example IPE 300, M20, 10.9, S235 and the second example HEB 400, M24 with kinds 1-3.
TEST_F(TypVGen, WorkedExamples)
{
    const std::vector<TypV_Gen_Row> &s235_109 = files[1];
    EXPECT_EQ(Lines(s235_109, 10001, 3),
              "10001 IPE80 12 75 100 M12 35 30 0 0 0 0 0 0 0 0 10 40 0 3 3 0\n"
              "10002 IPE80 12 75 130 M12 20 45 30 0 0 0 0 0 0 0 40 40 0 3 3 1\n"
              "10003 IPE80 12 75 160 M12 20 45 30 45 0 0 0 0 0 0 40 40 0 3 3 2\n");
    EXPECT_EQ(Lines(s235_109, 10049, 3),
              "10049 IPE300 20 160 320 M20 55 105 105 0 0 0 0 0 0 0 10 105 0 5 4 0\n"
              "10050 IPE300 20 160 375 M20 35 75 105 105 0 0 0 0 0 0 65 105 0 5 4 1\n"
              "10051 IPE300 20 160 430 M20 35 75 105 105 75 0 0 0 0 0 65 105 0 5 4 2\n");
    EXPECT_EQ(Lines(s235_109, 11483, 12),
              "11483 HEB400 25 300 440 M24 85 135 135 0 0 0 0 0 0 0 20 115 0 12 7 0\n"
              "11484 HEB400 25 300 500 M24 40 105 135 135 0 0 0 0 0 0 80 115 0 12 7 1\n"
              "11485 HEB400 25 300 560 M24 40 105 135 135 105 0 0 0 0 0 80 115 0 12 7 2\n"
              "11486 HEB400 25 300 440 M24 85 135 135 0 0 0 0 0 0 0 20 90 65 12 7 10\n"
              "11487 HEB400 25 300 500 M24 40 105 135 135 0 0 0 0 0 0 80 90 65 12 7 11\n"
              "11488 HEB400 25 300 560 M24 40 105 135 135 105 0 0 0 0 0 80 90 65 12 7 12\n"
              "11489 HEB400 25 300 440 M24 85 135 135 0 0 0 0 0 0 0 20 90 65 12 7 20\n"
              "11490 HEB400 25 300 500 M24 40 105 135 135 0 0 0 0 0 0 80 90 65 12 7 21\n"
              "11491 HEB400 25 300 560 M24 40 105 135 135 105 0 0 0 0 0 80 90 65 12 7 22\n"
              "11492 HEB400 25 300 440 M24 85 135 135 0 0 0 0 0 0 0 20 90 65 12 7 30\n"
              "11493 HEB400 25 300 500 M24 40 105 135 135 0 0 0 0 0 0 80 90 65 12 7 31\n"
              "11494 HEB400 25 300 560 M24 40 105 135 135 105 0 0 0 0 0 80 90 65 12 7 32\n");
    // IPE 300 in S235 / 10.9 offers M16, M20, M22 (M12 too weak, M24 too strong, M27 too wide).
    std::set<std::string> bolts;
    for (const TypV_Gen_Row &r : s235_109)
        if (r.profile == "IPE300") bolts.insert(r.bolt);
    EXPECT_EQ(bolts, (std::set<std::string>{"M16", "M20", "M22"}));
}

TEST_F(TypVGen, CountsAndDefaultRow)
{
    const int counts[4] = {1443, 1764, 951, 1200};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(TypV_Catalogue_Files[f]);
        EXPECT_EQ((int)files[f].size(), counts[f]);
        EXPECT_EQ(files[f].front().id, 10001);
        EXPECT_EQ(files[f].back().id, 10000 + counts[f]);
        const TypV_Gen_Row &r = files[f][11];
        EXPECT_EQ(r.id, 10012);
        EXPECT_EQ(r.profile, "IPE140");
        EXPECT_EQ(r.bolt, "M12");
        EXPECT_EQ(r.code, 2);
    }
    int kinds[4] = {};
    for (const TypV_Gen_Row &r : files[0]) ++kinds[r.code / 10];
    EXPECT_EQ(kinds[0], 945);
    EXPECT_EQ(kinds[1], 198);
    EXPECT_EQ(kinds[2], 198);
    EXPECT_EQ(kinds[3], 102);
}

struct Row_Geometry {
    std::vector<double> y;   // bolt rows below the outer face of the top flange
    double e_b, u_2;
};

Row_Geometry Geometry_Of(const TypV_Gen_Row &r, const TypV_Beam &beam)
{
    Row_Geometry g;
    double y = r.e_1 - r.u_1, sum = 0;
    g.y.push_back(y);
    for (int i = 0; i < 9 && r.p[i] > 0; ++i) {
        y += r.p[i];
        sum += r.p[i];
        g.y.push_back(y);
    }
    g.e_b = r.h_p - r.e_1 - sum;
    g.u_2 = r.h_p - r.u_1 - beam.h;
    return g;
}

const TypV_Bolt_Size &Bolt_Of(const std::string &name)
{
    for (const TypV_Bolt_Size &b : TypV_Bolt_Sizes)
        if (name == "M" + std::to_string(b.d)) return b;
    return TypV_Bolt_Sizes[0];
}

// Check 10 on one column: m_c = (w - t_wc)/2 - 0.8 r_c >= d_p/2 (the column flange computes in
// bending), e_c = (b_c - w)/2 >= 1.2 d_0 (Table 3.3 on the column flange) and
// e_wc = (w - t_wc)/2 - r_c - d_p/2 >= 0 (the washer clears the root fillet).
bool Fits_Column(const TypV_Column &c, double w, const TypV_Bolt_Size &bolt)
{
    const double tol = 0.001;
    return (w - c.t_w) / 2 - 0.8 * c.r >= bolt.d_p / 2 - tol && (c.b - w) / 2 >= 1.2 * bolt.d_0 - tol &&
           (w - c.t_w) / 2 - c.r - bolt.d_p / 2 >= -tol;
}

// Every row of the four files against the code minima and maxima (EN 1993-1-8 Table 3.3),
// the clearances, the weld rules and the program's plausibility checks and overhang filters.
TEST_F(TypVGen, EveryRowMeetsTheChecks)
{
    const double tol = 0.001, s2 = std::sqrt(2.0);
    for (int f = 0; f < 4; ++f) {
        const double k = Weld_Factor_K(TypV_Grades[f / 2]);
        std::map<std::string, int> per_profile;
        for (const TypV_Gen_Row &r : files[f]) {
            SCOPED_TRACE(std::string(TypV_Catalogue_Files[f]) + " id " + std::to_string(r.id));
            const TypV_Beam &beam = Beam(r.profile);
            const TypV_Bolt_Size &bolt = Bolt_Of(r.bolt);
            const Row_Geometry g = Geometry_Of(r, beam);
            const double t = r.t_p, e_max = 4 * t + 40, p_max = std::fmin(14 * t, 200);
            const double e_2 = (r.b_p - r.w) / 2.0, e_24 = e_2 - r.p_2;
            ++per_profile[r.profile];
            // 1, 2: minima and maxima of the distances
            for (double e : {double(r.e_1), g.e_b, e_2}) {
                EXPECT_GE(e, 1.2 * bolt.d_0 - tol);
                EXPECT_LE(e, e_max + tol);
            }
            if (r.p_2 > 0) {
                EXPECT_GE(e_24, 1.2 * bolt.d_0 - tol);
                EXPECT_LE(e_24, e_max + tol);
                EXPECT_GE(r.p_2, 2.4 * bolt.d_0 - tol);
                EXPECT_LE(r.p_2, p_max + tol);
                EXPECT_GE(r.p_2, bolt.d_p - tol);
            }
            EXPECT_GE(r.w, 2.4 * bolt.d_0 - tol);
            EXPECT_LE(r.w, p_max + tol);
            for (int i = 0; i < 9 && r.p[i] > 0; ++i) {
                EXPECT_GE(r.p[i], 2.2 * bolt.d_0 - tol);
                EXPECT_LE(r.p[i], p_max + tol);
                EXPECT_GE(r.p[i], bolt.d_p - tol);
            }
            // 3: clearances to the flange and web faces, flange zone, axes on the flange
            const double c_s = bolt.e / 2 + 6;
            const double c_f = std::fmax(std::fmax(1.5 * bolt.d, c_s), bolt.d_p / 2 + s2 * r.a_f);
            const double c_w = std::fmax(std::fmax(1.5 * bolt.d, c_s), bolt.d_p / 2 + s2 * r.a_w);
            const double zone = beam.t_f / 2 + r.a_f + bolt.d_p / 2;
            int above = 0, below = 0;
            for (double y : g.y) {
                if (y < 0) {
                    ++above;
                    EXPECT_GE(-y, c_f - tol);
                } else if (y > beam.h) {
                    ++below;
                    EXPECT_GE(y - beam.h, c_f - tol);
                } else {
                    EXPECT_GE(y - beam.t_f, c_f - tol);
                    EXPECT_GE(beam.h - beam.t_f - y, c_f - tol);
                }
                EXPECT_GE(std::fabs(y - beam.t_f / 2), zone - tol);
                EXPECT_GE(std::fabs(y - (beam.h - beam.t_f / 2)), zone - tol);
            }
            EXPECT_GE((r.w - beam.t_w) / 2, c_w - tol);
            EXPECT_LE(r.w + 2.0 * r.p_2, beam.b + tol);
            // 4: T-stub validity of the overhang rows
            const size_t n = g.y.size();
            if (above) {
                const double g_1 = -g.y[0], g_2 = g.y[1] - beam.t_f;
                EXPECT_LE(std::fabs(g_2 - g_1), g_1 + tol);
            }
            if (below) {
                const double g_1 = g.y[n - 1] - beam.h, g_2 = beam.h - beam.t_f - g.y[n - 2];
                EXPECT_LE(std::fabs(g_2 - g_1), g_1 + tol);
            }
            // 5: the rows next to the flanges count as adjacent to them (m_2 <= 2m)
            const double m = (r.w - beam.t_w) / 2 - 0.8 * s2 * r.a_w;
            EXPECT_LE(g.y[above] - beam.t_f - 0.8 * s2 * r.a_f, 2 * m + tol);
            EXPECT_LE(beam.h - beam.t_f - g.y[n - 1 - below] - 0.8 * s2 * r.a_f, 2 * m + tol);
            // 6: the program's plausibility checks
            EXPECT_GE(std::fmin(r.e_1, g.e_b), bolt.d - tol);
            EXPECT_GE(r.h_p - r.u_1, beam.h - tol);
            EXPECT_LE(above, 1);
            EXPECT_LE(below, 1);
            EXPECT_GT(g.e_b, 0);
            // 7: full-strength welds (a throat within 0.05 mm below k t is not rounded up),
            // minimum throat, throat against the plate
            EXPECT_GE(r.a_f, k * beam.t_f - 0.05);
            EXPECT_GE(r.a_w, k * beam.t_w - 0.05);
            EXPECT_GE(std::min(r.a_f, r.a_w), 3);
            EXPECT_LE(r.a_f, 0.7 * t + tol);
            // 8: grid and formats
            for (int v : {r.b_p, r.h_p, r.e_1, r.u_1, r.w, r.p_2}) EXPECT_EQ(v % 5, 0);
            for (int v : r.p) EXPECT_EQ(v % 5, 0);
            EXPECT_EQ(Std_Plate(t), r.t_p);
            EXPECT_EQ(r.p[8], 0);
            // 9: variant v meets overhang filter v and no other
            const bool f0 = r.u_1 < r.e_1 && g.u_2 < g.e_b;
            const bool f1 = r.e_1 < r.u_1 && g.u_2 < g.e_b;
            const bool f2 = r.e_1 < r.u_1 && g.e_b < g.u_2;
            const int variant = r.code % 10;
            EXPECT_EQ(f0, variant == 0);
            EXPECT_EQ(f1, variant == 1);
            EXPECT_EQ(f2, variant == 2);
            EXPECT_EQ(above, variant >= 1 ? 1 : 0);
            EXPECT_EQ(below, variant == 2 ? 1 : 0);
            EXPECT_TRUE(r.code / 10 == 0 || beam.series != 0);
            EXPECT_EQ(r.p_2 > 0, r.code >= 10);
            // 10: a two-bolt row fits every named column, the reference column HE n B among them
            if (r.code < 10 && beam.name != "IPE80") {
                bool reference = false;
                for (const TypV_Column *c : Named_Columns(beam, r.w, bolt)) {
                    EXPECT_TRUE(Fits_Column(*c, r.w, bolt)) << c->name;
                    reference = reference || c->name == beam.column.name;
                }
                EXPECT_TRUE(reference);
            }
        }
        for (const auto &p : per_profile) EXPECT_LE(p.second, 100) << p.first;
    }
}

// Every bolt size offered for a profile has kind-0 rows; id order is series, height, bolt, kind, variant.
TEST_F(TypVGen, KindZeroForEveryBoltAndOrder)
{
    for (int f = 0; f < 4; ++f) {
        std::set<std::string> with_kind0, all;
        for (const TypV_Gen_Row &r : files[f]) {
            all.insert(r.profile + " " + r.bolt);
            if (r.code < 10) with_kind0.insert(r.profile + " " + r.bolt);
        }
        EXPECT_EQ(all, with_kind0);
        std::set<std::string> profiles;
        for (const TypV_Gen_Row &r : files[f]) profiles.insert(r.profile);
        EXPECT_EQ(profiles.size(), 112u);
    }
}

// The reference column HE n B: the largest HE size not above the beam's nominal size (IPE: its
// height), at least 100; t_wc + 2 r_c as the rules tabulate it.
TEST_F(TypVGen, ReferenceColumnOfTheTwoBoltGauge)
{
    const std::map<std::string, std::string> reference = {
        {"IPE80", "HEB100"},   {"IPE180", "HEB180"},  {"IPE270", "HEB260"},   {"IPE300", "HEB300"},
        {"IPE330", "HEB320"},  {"IPE600", "HEB600"},  {"HEAA100", "HEB100"},  {"HEA650", "HEB650"},
        {"HEM140", "HEB140"},  {"HEM300", "HEB300"},  {"HEB1000", "HEB1000"},
    };
    for (const auto &[beam, column] : reference) EXPECT_EQ(Beam(beam).column.name, column) << beam;
    const double t_w_2r[24] = {30,   30.5, 31,   38, 38.5, 45,   45.5, 52,   58,   58.5, 65,   65.5,
                               66,   66.5, 67.5, 68, 68.5, 69,   69.5, 70,   71,   77.5, 78.5, 79};
    for (size_t i = 0; i < TypV_HE_Sizes.size(); ++i) {
        const TypV_Column &c = Column(3, TypV_HE_Sizes[i]);
        EXPECT_NEAR(c.t_w + 2 * c.r, t_w_2r[i], 1e-3) << c.name;
    }
}

// Worked rows: IPE 300 M20 moves from w_0 = 70 to the column gauge 105 on a plate of 160
// (w_c = ceil5(11 + 2*27 + 37 = 102)), HEB 400 M24 from 90 to 115 (ceil5(13.5 + 54 + 44 = 111.5))
// on its 300 plate; IPE 80 keeps w_0 = 40 on its widened plate of 75, because HE 100 B needs
// w_c = ceil5(6 + 24 + 24 = 54) = 55 and its flange takes only floor5(46) = 45.
TEST_F(TypVGen, ColumnGaugeOfTheWorkedRows)
{
    struct Case {
        const char *beam;
        int bolt, file;
        int w_0, b_p0, w, b_p;
        bool widened;
    };
    const Case cases[] = {
        {"IPE300", 2, 1, 70, 150, 105, 160, false},
        {"HEB400", 4, 1, 90, 300, 115, 300, false},
        {"IPE80", 0, 1, 40, 75, 40, 75, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.beam);
        const TypV_Detail t =
            Detail_TypV_Profile(Beam(c.beam), TypV_Bolt_Sizes[c.bolt], TypV_Grades[c.file / 2], c.file % 2 == 1);
        EXPECT_TRUE(t.fits);
        EXPECT_EQ(t.w_0, c.w_0);
        EXPECT_EQ(t.b_p0, c.b_p0);
        EXPECT_EQ(t.w, c.w);
        EXPECT_EQ(t.b_p, c.b_p);
        EXPECT_EQ(t.widened, c.widened);
    }
}

// Check 10 by name: IPE 300 M20 (w = 105) names HE 160-300 A and B (b_c >= 105 + 52.8), HEB 400
// M24 (w = 115) names HE 180-400 A and B (b_c >= 115 + 62.4). The first edition's w = 70 fails
// on HE 300 B: m_c = (70 - 11)/2 - 0.8*27 = 7.9 < 18.5 and e_wc = 29.5 - 27 - 18.5 = -16 < 0.
TEST_F(TypVGen, NamedColumnsOfTheWorkedRows)
{
    const auto names = [](int from, int to) {
        std::set<std::string> s;
        for (int n : TypV_HE_Sizes)
            if (n >= from && n <= to) {
                s.insert("HEA" + std::to_string(n));
                s.insert("HEB" + std::to_string(n));
            }
        return s;
    };
    struct Case {
        const char *beam;
        int bolt, w;
        std::set<std::string> named;
    };
    const Case cases[] = {{"IPE300", 2, 105, names(160, 300)}, {"HEB400", 4, 115, names(180, 400)}};
    for (const Case &c : cases) {
        std::set<std::string> named;
        for (const TypV_Column *col : Named_Columns(Beam(c.beam), c.w, TypV_Bolt_Sizes[c.bolt])) {
            named.insert(col->name);
            EXPECT_TRUE(Fits_Column(*col, c.w, TypV_Bolt_Sizes[c.bolt])) << c.beam << " on " << col->name;
        }
        EXPECT_EQ(named, c.named) << c.beam;
    }
    EXPECT_FALSE(Fits_Column(Column(3, 300), 70, TypV_Bolt_Sizes[2]));
    EXPECT_TRUE(Fits_Column(Column(3, 300), 105, TypV_Bolt_Sizes[2]));
}

// Kind-0 rows the column gauge changes, per file: w > w_0, of these b_p > b_p0 (IPE only),
// w = w_0, of these IPE 80; kinds 1-3 keep w_0 on b_p0; w from 40 to 145 and the widest plate
// above its flange 235 (IPE 600 M36).
TEST_F(TypVGen, KindZeroRowsTheColumnGaugeChanges)
{
    const int expected[4][5] = {
        {945, 897, 72, 48, 3}, {1059, 1002, 60, 57, 3}, {699, 651, 69, 48, 3}, {840, 792, 72, 48, 3}};
    int w_min = 1000, w_max = 0, b_p_widest = 0;
    std::string widest;
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE(TypV_Catalogue_Files[f]);
        int counts[5] = {};
        for (const TypV_Gen_Row &r : files[f]) {
            const TypV_Beam &beam = Beam(r.profile);
            const TypV_Detail t = Detail_TypV_Profile(beam, Bolt_Of(r.bolt), TypV_Grades[f / 2], f % 2 == 1);
            w_min = std::min(w_min, r.w);
            w_max = std::max(w_max, r.w);
            if (r.code >= 10) {
                EXPECT_EQ(r.w, t.w_0) << r.id;
                EXPECT_EQ(r.b_p, t.b_p0) << r.id;
                continue;
            }
            ++counts[0];
            if (r.w > t.w_0) ++counts[1];
            if (r.w > t.w_0 && r.b_p > t.b_p0) ++counts[2];
            if (r.w == t.w_0) ++counts[3];
            if (r.w == t.w_0 && r.profile == "IPE80") ++counts[4];
            EXPECT_GE(r.w, t.w_0) << r.id;
            if (r.b_p > t.b_p0) {
                EXPECT_EQ(beam.series, 0) << r.id;
                if (r.b_p > b_p_widest) {
                    b_p_widest = r.b_p;
                    widest = r.profile + " " + r.bolt;
                }
            }
        }
        for (int i = 0; i < 5; ++i) EXPECT_EQ(counts[i], expected[f][i]) << i;
    }
    EXPECT_EQ(w_min, 40);
    EXPECT_EQ(w_max, 145);
    EXPECT_EQ(b_p_widest, 235);
    EXPECT_EQ(widest, "IPE600 M36");
}

// The file text: the row count, n rows, then the source line in cp850 that names the rules.
TEST_F(TypVGen, FileTextEndsWithTheSourceLine)
{
    const std::string text = Format_TypV_Catalogue(files[1]);
    EXPECT_EQ(text.substr(0, 5), "1764\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1766);
    const std::string source = "Quelle: Konstruktionsregeln f\x81r typisierte momententragf\x84hige "
                               "Stirnplattenanschl\x81sse, 2. Ausgabe\n";
    ASSERT_GT(text.size(), source.size());
    EXPECT_EQ(text.substr(text.size() - source.size()), source);
}

}
