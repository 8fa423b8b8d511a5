// Rows of the shipped catalogue computed by the program for resistances only (load kind 3): in
// every file a row of each series, bolt size and end-plate kind as a beam splice, and the two-bolt
// rows of each series, bolt size and variant (flush, extended at the top, extended at both ends;
// IPE 80 apart) as beam-to-column joints on their
// reference column HE n B, the largest HE size not above the beam's nominal size (IPE: its
// height), where the washer must clear the root fillet. None may fail its data check or a
// component, and M_j1,Rd must be positive.
#include "typv_fixture.h"

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "app/typv_calc.h"
#include "app/typv_choice.h"
#include "text/cp850.h"
#include "material/profile_library.h"
#include "support/oli_capture.h"

namespace {
using Catalogue_Rows = TypV_Test;

struct Table_Pair {
    int grade, bolt_class;
};
const Table_Pair Pairs[TYPV_IM_TABLES] = {{0, 6}, {2, 6}, {0, 5}, {2, 5}};

std::string Series_Of(const char *profile)
{
    std::string s;
    for (const char *c = profile; *c && (*c < '0' || *c > '9'); ++c) s += *c;
    return s;
}

// HE n B with n the largest of 100, 120, ... 1000 not above the beam's nominal size.
std::string Reference_Column(const char *profile)
{
    static const int sizes[] = {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320,
                                340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 1000};
    const std::string series = Series_Of(profile);
    const double size = series == "IPE" ? Get_Profile_Height_By_Name(profile) : std::atof(profile + series.size());
    int n = sizes[0];
    for (int s : sizes)
        if (s <= size + 0.001) n = s;
    return "HE" + std::to_string(n) + "B";
}

// The rows to compute: the first of each series, bolt and kind, its variant taking turns; on a
// column the first two-bolt row of each series, bolt and variant (IPE 80 apart, whose flange
// takes no column gauge).
std::vector<int> Representative_Rows(int k, bool column)
{
    std::set<std::string> seen;
    std::vector<int> ids;
    const TypV_IM_Table &table = TypV_IM_Catalogue[k];
    for (int i = 0; i < table.count; ++i) {
        const TypV_IM_Row_Record &r = table.rows[i];
        if (column && (r.code >= 10 || std::string(r.profile) == "IPE80")) continue;
        const std::string key = Series_Of(r.profile) + " " + r.bolt + " " + std::to_string(column ? r.code : r.code / 10);
        if (seen.count(key) || (!column && r.code % 10 != static_cast<int>(seen.size() % 3))) continue;
        seen.insert(key);
        ids.push_back(r.id);
    }
    return ids;
}

void Expect_Computes(TypV_IM_Record *record, const std::string &what)
{
    List_Capture list;
    Calc_TypV_IM_Connection(record, list.file);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    EXPECT_GT(record->M_j1_Rd, 0.0) << what;
    for (const char *bad : {"Fehler", "nicht ermittelbar", "nicht gewährleistet", "Stützensteg überprüfen"})
        EXPECT_EQ(text.find(bad), std::string::npos) << what << ": " << bad;
}

TEST_F(Catalogue_Rows, EverySeriesBoltAndKindComputesAsASplice)
{
    for (int k = 0; k < TYPV_IM_TABLES; ++k)
        for (int id : Representative_Rows(k, false)) {
            Choose_Row(id, Pairs[k].grade, Pairs[k].bolt_class);
            record.connection_type = 1;
            Expect_Computes(&record, std::string(Get_TypV_IM_Table_File(k)) + " " + std::to_string(id));
        }
}

TEST_F(Catalogue_Rows, TwoBoltRowsComputeOnTheirReferenceColumn)
{
    for (int k = 0; k < TYPV_IM_TABLES; ++k)
        for (int id : Representative_Rows(k, true)) {
            Choose_Row(id, Pairs[k].grade, Pairs[k].bolt_class);
            record.connection_type = 0;
            const std::string column = Reference_Column(record.row.profile);
            ASSERT_EQ(Set_Profile_By_Name(&record.column, column.c_str()), 0) << column;
            Expect_Computes(&record, std::string(Get_TypV_IM_Table_File(k)) + " " + std::to_string(id) + " on " + column);
        }
}

// The first edition's gauge w = 70 of IPE 300 M20 on HE 300 B (t_wc = 11, r_c = 27, d_p = 37):
// the washer sits on the root fillet, e_wc = (70 - 11)/2 - 27 - 18.5 = -16.0 mm, and the column
// flange cannot be computed, m = (70 - 11)/2 - 0.8*27 = 7.9 mm < d_p/2 = 18.5 mm. The list says
// both where the problem is, at the default detail level.
TEST_F(Catalogue_Rows, ARowThatDoesNotFitTheColumnSaysWhy)
{
    Choose_Row(10049);
    record.row.w = 70;
    record.connection_type = 0;
    ASSERT_EQ(Set_Profile_By_Name(&record.column, "HE300B"), 0);
    List_Capture list;
    Calc_TypV_IM_Connection(&record, list.file);
    const std::string text = Convert_CP850_To_UTF8(list.Text());
    for (const char *line : {
             " Schraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = -16.0 mm",
             "   úe╬\\wc╬r = (w - t╬\\wc╬r)/2 - r╬\\c╬r - d╬\\p╬r/2 < 0: die Unterlegscheibe liegt auf der "
             "Ausrundung (bzw. Halsnaht) am Stützensteg\n",
             "Fehler bei der Berechnung der Grundkomponente(n) 4 !!",
             " Grundkomponente 4: Abstand der Schraubenachse zum Steganschnitt m = 7.9 mm < d╬\\p╬r/2 = 18.5 mm"
             "  ê  nicht ermittelbar\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}
}
