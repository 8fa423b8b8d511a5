// Version histories of the EN 1993 and EN 1995 section bodies: each older
// version reads the fields it had and leaves the others at their presets.
#include <gtest/gtest.h>
#include <array>
#include <functional>
#include <string>
#include "annex/nad_ec3.h"
#include "annex/nad_ec5.h"
#include "nad_test_env.h"

namespace {

// Fields 1 to 14 of the EN 1993-1-1 sub-block in the order of the file.
std::array<double, 14> Ec3_1_Fields(const NAD_EC3_1_Record& s)
{
    // The position in this array is the link to the expected values: index i here must be field i
    // + 1 of the file, or the tests compare the wrong pair. The casts are explicit because braces
    // refuse an implicit narrowing to double.
    return {s.gamma_M0,   s.gamma_M1,      s.gamma_M2,  s.gamma_M0_acc, s.gamma_M1_acc,
            s.gamma_M2_acc, (double)s.apply_f_ltb, s.gamma_M_fi, s.lambda_LT0, s.beta_LT,
            (double)s.f_given, s.f_value, (double)s.kc_from_table, s.kc_value};
}

// Fields 1 to 13 of the EN 1993-1-8 sub-block in the order of the file.
std::array<double, 13> Ec3_8_Fields(const NAD_EC3_8_Record& s)
{
    // gamma_M_ser stands last, apart from gamma_M3_ser, because the order follows the file and a
    // later version appended it.
    return {s.gamma_M3,        s.gamma_M4,        s.gamma_M5,         s.gamma_M6_ser, s.gamma_M7,
            s.gamma_M3_ser,    (double)s.shear_lag_note, s.eta,   s.gamma_Mf_dt_low, s.gamma_Mf_sl_low,
            s.gamma_Mf_dt_high, s.gamma_Mf_sl_high, s.gamma_M_ser};
}

// Versions only append fields, so one prefix length describes what a version reads. With {2, 7},
// indexes 0 to 6 must match the file and indexes 7 and up the defaults.
struct Version_Case {
    int version;
    int fields_read;  // fields 1 to n come from the file
};

}  // namespace

TEST(NadEc3Versions, Ec3_1ReadsTheFieldsOfItsVersion)
{
    // Each value differs from the default at the same index, so a field wrongly skipped or wrongly
    // read shows up. Keep that when changing either array.
    const std::array<double, 14> file = {1.11, 1.12, 1.13, 1.21, 1.22, 1.23, 1, 1.31, 0.21, 0.61, 1, 0.91, 0, 0.81};
    const std::array<double, 14> defaults = {1.0, 1.0, 1.25, 1.0, 1.0, 1.25, 0, 1.0, 0.4, 0.75, 0, 1.0, 1, 1.0};
    // Version 1 adds the accidental factors (fields 4 to 6), version 2 field 7, version 3 field 8
    // and version 4 the remaining six. Version 5 has a higher number but no further field, and is
    // still accepted.
    const Version_Case cases[] = {{0, 3}, {1, 6}, {2, 7}, {3, 8}, {4, 14}, {5, 14}};
    for (const Version_Case& c : cases) {
        // The body is always the full one of 14 values. An older version must stop after its own
        // fields and still return 0, with the surplus values left unread.
        Text_File in(" " + std::to_string(c.version) +
                     " 1.11 1.12 1.13 1.21 1.22 1.23 1 1.31\n 0.21 0.61 1 0.91 0 0.81\n");
        // The record is handed over uninitialised, so the defaults expected below can only have
        // been set by the reader itself.
        NAD_EC3_1_Record s;
        EXPECT_EQ(Read_NAD_EC3_1(in.file, &s), 0) << c.version;
        EXPECT_EQ(s.version, c.version);
        const std::array<double, 14> got = Ec3_1_Fields(s);
        for (int i = 0; i < 14; i++)
            EXPECT_DOUBLE_EQ(got[i], i < c.fields_read ? file[i] : defaults[i])
                << "version " << c.version << ", field " << i + 1;
    }
}

TEST(NadEc3Versions, Ec3_8ReadsTheFieldsOfItsVersion)
{
    const std::array<double, 13> file = {1.31, 1.41, 1.51, 1.61, 1.71, 1.81, 2, 1.02, 1.05, 1.25, 1.3, 1.5, 1.07};
    const std::array<double, 13> defaults = {1.25, 1.0, 1.0, 1.0, 1.1, 1.1, 3, 1.2, 1.0, 1.15, 1.15, 1.35, 1.0};
    // Versions 0 and 1 read the same six fields. Version 2 adds two, version 3 four and version 4
    // one, and version 6 is read like version 4.
    const Version_Case cases[] = {{0, 6}, {1, 6}, {2, 8}, {3, 12}, {4, 13}, {6, 13}};
    for (const Version_Case& c : cases) {
        // The line breaks fall where the format grew: 6 values, then 2, 4 and 1.
        Text_File in(" " + std::to_string(c.version) +
                     " 1.31 1.41 1.51 1.61 1.71 1.81\n 2 1.02\n 1.05 1.25 1.3 1.5\n 1.07\n");
        NAD_EC3_8_Record s;
        EXPECT_EQ(Read_NAD_EC3_8(in.file, &s), 0) << c.version;
        EXPECT_EQ(s.version, c.version);
        const std::array<double, 13> got = Ec3_8_Fields(s);
        for (int i = 0; i < 13; i++)
            EXPECT_DOUBLE_EQ(got[i], i < c.fields_read ? file[i] : defaults[i])
                << "version " << c.version << ", field " << i + 1;
    }
}

TEST(NadEc3Versions, SetFileSectionWithoutEc3_8TitleKeepsItsDefaults)
{
    // Only the EC3-1 title is present, so the search for the second sub-block finds nothing while
    // the first is read in full.
    Text_File in(" EC3-1 Parameter\n 4 1.05 1.15 1.3 1 1 1.2 1 1.1\n 0.3 0.7 0 1 0 0.9\n");
    NAD_EC3_Record b;
    Read_NAD_EC3(in.file, &b, 1);
    EXPECT_EQ(b.ec3_1.version, 4);
    EXPECT_DOUBLE_EQ(b.ec3_1.gamma_M1, 1.15);
    EXPECT_DOUBLE_EQ(b.ec3_1.kc_value, 0.9);
    EXPECT_EQ(b.ec3_8.version, 0);  // compares equal to anything
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(b.ec3_8.gamma_M_ser, 1.0);
    NAD_EC3_Record other;
    Init_NAD_EC3(&other);
    other.ec3_8.gamma_M3 = 2.0;
    // Taking over the EC3-1 block removes its real differences, such as gamma_M1 1.15 against 1.0.
    // The EC3-8 blocks still differ in gamma_M3, 1.25 against 2.0, and version 0 has to make the
    // comparison pass over that.
    other.ec3_1 = b.ec3_1;
    EXPECT_EQ(Compare_NAD_EC3(&b, &other), 0);
}

// EN 1995: the body of version 17 with its version number replaced is a body
// of the older version followed by values that version did not have.
TEST(NadEc5Versions, EachVersionReadsItsFieldsAndTakesTheRestFromTheOption)
{
    NAD_EC5_Record b;
    Init_NAD_EC5(&b);
    b.option = 1;
    b.na1_applies = 1;
    b.na11_applies = 1;
    // The ten factors run from 1.01 to 1.10, all distinct, so a shifted index would be noticed at
    // the first or last entry checked below.
    for (int i = 0; i < 10; i++) b.gamma_M_material[i] = 1.01 + 0.01 * i;
    b.na4_applies = b.na15_applies = b.threaded_rods_na = b.ltb_na = b.simplified_fastener_na = 1;
    b.kmod_na1_b = 1;
    b.flag_21 = 0;
    b.gamma_M_solid = 1.4;
    b.gamma_M_glulam = 1.45;
    b.gamma_M_acc = 1.05;
    b.gamma_M_fire = 1.1;
    b.k_mod[1][2] = 0.57;
    b.k_def[2] = 2.1;
    b.defl_limit[1][1] = 125;
    b.k_cr_mode = 2;
    b.k_cr_solid = 0.5;
    b.k_cr_other = 0.9;
    b.w_net_fin_comb = 2;
    b.na20_applies = b.na21_applies = b.na816_applies = b.na7_applies = 0;  // the option's presets are 1
    b.k_shape_slope = 0.1;
    b.k_shape_max = 1.6;
    b.nci_factor = 1.2;
    b.gamma_M_clt = 1.35;
    const std::string body = Written(b, Write_NAD_EC5);
    // The loop below cuts exactly three characters, the blank and two digits, to replace the
    // version. A different start of the body would make every case meaningless, hence the fatal
    // assertion.
    ASSERT_EQ(body.rfind(" 17\n", 0), 0u);

    // presets of a section with option 1
    NAD_EC5_Record preset;
    Init_NAD_EC5(&preset);
    // Init_NAD_EC5 alone gives the presets of option 0. These six values are the ones that option
    // 1 changes, for instance the k_shape slope from 0.15 to 0.05.
    preset.na20_applies = preset.na21_applies = preset.na816_applies = preset.na7_applies = 1;
    preset.k_shape_slope = 0.05;
    preset.k_shape_max = 1.3;

    using Get = std::function<double(const NAD_EC5_Record&)>;
    // since is the first version whose body contains the field; a new field needs a row here with
    // its version.
    struct Field { int since; const char* name; Get get; };
    const Field fields[] = {
        {1, "NA.1", [](const NAD_EC5_Record& r) { return r.na1_applies; }},
        {2, "NA.11", [](const NAD_EC5_Record& r) { return r.na11_applies; }},
        {3, "gamma_M LVL", [](const NAD_EC5_Record& r) { return r.gamma_M_material[0]; }},
        {3, "gamma_M gypsum", [](const NAD_EC5_Record& r) { return r.gamma_M_material[9]; }},
        {3, "NA.4", [](const NAD_EC5_Record& r) { return r.na4_applies; }},
        {4, "NA.15", [](const NAD_EC5_Record& r) { return r.na15_applies; }},
        {5, "threaded rods", [](const NAD_EC5_Record& r) { return r.threaded_rods_na; }},
        {6, "LTB", [](const NAD_EC5_Record& r) { return r.ltb_na; }},
        {6, "simplified method", [](const NAD_EC5_Record& r) { return r.simplified_fastener_na; }},
        {7, "k_mod NA.1 (b)", [](const NAD_EC5_Record& r) { return r.kmod_na1_b; }},
        {7, "gamma_M solid", [](const NAD_EC5_Record& r) { return r.gamma_M_solid; }},
        {7, "gamma_M glulam", [](const NAD_EC5_Record& r) { return r.gamma_M_glulam; }},
        {7, "gamma_M accidental", [](const NAD_EC5_Record& r) { return r.gamma_M_acc; }},
        {7, "k_mod", [](const NAD_EC5_Record& r) { return r.k_mod[1][2]; }},
        {7, "k_def", [](const NAD_EC5_Record& r) { return r.k_def[2]; }},
        {7, "w_fin cantilever", [](const NAD_EC5_Record& r) { return r.defl_limit[1][1]; }},
        {8, "k_cr mode", [](const NAD_EC5_Record& r) { return r.k_cr_mode; }},
        {8, "k_cr solid", [](const NAD_EC5_Record& r) { return r.k_cr_solid; }},
        {8, "k_cr other", [](const NAD_EC5_Record& r) { return r.k_cr_other; }},
        {9, "w_net,fin combination", [](const NAD_EC5_Record& r) { return r.w_net_fin_comb; }},
        {10, "flag 21", [](const NAD_EC5_Record& r) { return r.flag_21; }},
        {10, "gamma_M fire", [](const NAD_EC5_Record& r) { return r.gamma_M_fire; }},
        {11, "NA.21", [](const NAD_EC5_Record& r) { return r.na21_applies; }},
        {12, "NA.20", [](const NAD_EC5_Record& r) { return r.na20_applies; }},
        {13, "NA.8.1.6", [](const NAD_EC5_Record& r) { return r.na816_applies; }},
        {14, "NA.7", [](const NAD_EC5_Record& r) { return r.na7_applies; }},
        {15, "k_shape slope", [](const NAD_EC5_Record& r) { return r.k_shape_slope; }},
        {15, "k_shape max", [](const NAD_EC5_Record& r) { return r.k_shape_max; }},
        {16, "NCI 6.3.3(2)", [](const NAD_EC5_Record& r) { return r.nci_factor; }},
        {17, "gamma_M CLT", [](const NAD_EC5_Record& r) { return r.gamma_M_clt; }},
    };
    // Version 0 has none of the listed fields, so all come from the presets. Version 18 is newer
    // than the written body and must be read like 17, while keeping its own number.
    for (int version = 0; version <= 18; version++) {
        Text_File in(" " + std::to_string(version) + body.substr(3));
        NAD_EC5_Record r;
        EXPECT_EQ(Read_NAD_EC5(in.file, &r, 1), 0) << version;
        EXPECT_EQ(r.version, version);
        EXPECT_EQ(r.option, 1);
        // At version 10, for example, the fire factor comes from the file as 1.1, but NA.21, which
        // starts at 11, must be the preset 1 and not the 0 set in b.
        for (const Field& f : fields)
            EXPECT_DOUBLE_EQ(f.get(r), f.get(version >= f.since ? b : preset))
                << "version " << version << ", " << f.name;
    }
}

TEST(NadEc5Versions, OldFormatWithoutTitleKeepsThePresets)
{
    // the title stands only in the next set, behind the stop marker
    Text_File in(" 17\n 1\n 1\n#NAD\n 18 \xAEZ\xAF\n EC5 Parameter\n 17\n 1\n 1\n");
    NAD_EC5_Record r;
    // The result 1 reports that no section was read, unlike the 0 of the successful reads above.
    // The last argument 0 becomes the option and so selects the presets.
    EXPECT_EQ(Read_NAD_EC5(in.file, &r, 0), 1);
    NAD_EC5_Record d;
    Init_NAD_EC5(&d);
    EXPECT_EQ(r.option, 0);
    EXPECT_EQ(r.version, 17);
    // Both bodies in the text carry a 1 here, so 0 shows that neither the untitled one nor the
    // next set's was taken.
    EXPECT_EQ(r.na1_applies, 0);
    EXPECT_DOUBLE_EQ(r.k_shape_slope, 0.15);
    EXPECT_EQ(Compare_NAD_EC5(&r, &d), 0);
}
