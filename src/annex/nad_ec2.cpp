// EN 1992 block of a national-annex set: built-in defaults, the "#EC2" section
// body (written as data version 18, read from every version 0 to 18), the
// switch check, comparison, copy and the initialisers for concrete sets.
#include "annex/nad_ec2.h"
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>
#include "annex/nad_io.h"
#include "annex/nad_set.h"

namespace {

// Fills, stores and compares the parameters of one EN 1992 block. Init_NAD_EC2 gives each record
// its defaults, and Read_NAD_EC2 starts from them, so a value that an older data version lacks
// keeps its default unless a preset replaces it. The reader takes the common values first, then
// the version number, then the groups that later versions added, in exactly the order
// Write_NAD_EC2 puts them out. The option decides which bridge presets apply, and version below 1
// marks a block without usable values. A new field has to be added to defaults, writer, reader and
// comparison together.
void Init_EC2_Names(NAD_EC2_Record* b)
{
    const char* exposure[12] = {"---", "X0 ", "XC1", "XC2", "XC3", "XC4",
                                "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    const char* surfaces[4] = {"verzahnt", "rau", "glatt", "sehr glatt"};
    // cp850 bytes: 0x84 is the a-umlaut, as the set files store it
    const char* situations[4] = {"st\x84ndig/ver\x84nderlich", "Erm\x81" "dung", "Erdbeben",
                                 "au\xE1" "ergew\x94hnlich"};
    // The strings above are split after 0x81 and 0xE1 because the next letters, d and e, are hex
    // digits and would be drawn into the escape. The sizes count the terminator: "sehr glatt" has
    // 10 characters for 11 places, and the first situation name 20 for 21.
    for (int i = 0; i < 12; i++) Copy_NAD_Text(b->exposure_class_names[i], 5, exposure[i]);
    for (int i = 0; i < 4; i++) Copy_NAD_Text(b->joint_surface_names[i], 11, surfaces[i]);
    for (int i = 0; i < 4; i++) Copy_NAD_Text(b->situation_names[i], 21, situations[i]);
}

void Set4(double* v, double a, double b, double c, double d)
{
    v[0] = a;
    v[1] = b;
    v[2] = c;
    v[3] = d;
}

void Init_EC2_Covers(NAD_EC2_Record* b)
{
    // Covers in cm, in the order of exposure_class_names: index 4 is XC3 with 2.5, that is 25 mm.
    // Index 0, the "---" entry, has no cover.
    const double c_min[12] = {0, 1.0, 1.5, 2.5, 2.5, 3.0, 3.5, 4.0, 4.5, 3.5, 4.0, 4.5};
    for (int i = 0; i < 12; i++) {
        b->c_min_dur[i] = c_min[i];
        b->delta_c_dur_gamma[i] = 0;
    }
    b->delta_c_dev = 1.0;
    b->delta_c_dur_st = 0;
    b->delta_c_dur_add = 0;
}

void Init_EC2_Factors(NAD_EC2_Record* b)
{
    // The four entries follow situation_names, so the last one, 1.2 for concrete and 1.0 for
    // steel, belongs to the accidental situation.
    Set4(b->gamma_c, 1.5, 1.5, 1.5, 1.2);
    Set4(b->gamma_s, 1.15, 1.15, 1.15, 1.0);
    Set4(b->gamma_c_bridge, 1.5, 1.5, 1.5, 1.2);
    Set4(b->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
    b->gamma_c_sls = 1.0;
    b->gamma_s_sls = 1.0;
    b->alpha_cc = 1.0;
    b->alpha_ct = 1.0;
    b->alpha_cc_pl = 0.8;
    b->alpha_ct_pl = 0.8;
    b->alpha_lcc = 0.85;
    b->alpha_lct = 0.85;
    b->gamma_cE = 1.2;
    b->gamma_F_fat = 1.0;
}

void Init_EC2_Reinforcement(NAD_EC2_Record* b)
{
    b->as_min_beam_coef = 0.26;
    b->as_min_column_coef = 0.1;
    b->as_vmin_wall_coef = 0.002;
    b->as_min_beam_lower = 0.0013;
    b->as_min_column_lower = 0.002;
    b->k1_redist = 0.44;
    b->k2_redist = 1.25;
    b->k3_redist = 0.54;
    b->k4_redist = 1.25;
    b->k5_redist = 0.7;
    b->k6_redist = 0.8;
    b->v12_factor = 0.7;
    b->rho_w_min_coef = 0.08;
    b->k1_bar_spacing = 1.0;
    b->beta_1 = 0.15;
    b->beta_2 = 0.25;
}

void Init_EC2_Shear(NAD_EC2_Record* b)
{
    b->C_Rd_c = 0.18;
    // Holds the factor gamma_c already: 0.035 * 1.5 = 0.0525. Read_EC2_Up_To_6 brings the values
    // of old files to the same form.
    b->v_min_coef = 0.0525;
    b->k1_shear = 0.15;
    b->nu_V = 0.6;
    b->nu_T = 0.6;
    b->C_lRd_c = 0.15;
    b->v_l_min_coef = 0.042;
    b->k_l1 = 0.15;
    b->nu_l_V = 0.5;
    b->nu_l_T = 0.5;
    b->cot_theta_min = 1.0;
    b->cot_theta_max = 2.5;
    b->nu_1 = 0.6;
    b->nu_1l = 0.5;
    b->alpha_cw = 1.0;
    b->k_flange_joint = 0.4;
    // Joint values are indexed like joint_surface_names, from "verzahnt" at 0 to "sehr glatt" at
    // 3.
    Set4(b->joint_c, 0.5, 0.4, 0.2, 0.05);
    Set4(b->joint_mu, 0.9, 0.7, 0.6, 0.5);
    Set4(b->joint_nu, 0.6, 0.6, 0.6, 0.6);
    b->cot_theta_fz = 1.0;
    b->cot_theta_fd = 1.2;
}

void Init_EC2_Misc(NAD_EC2_Record* b)
{
    b->k_p = 1.5;
    b->k3_crack = 3.4;
    b->k4_crack = 0.425;
    b->k1_fatigue = 0.85;
    const double k_span[5] = {1.0, 1.3, 1.5, 1.2, 0.4};
    for (int i = 0; i < 5; i++) b->K_span[i] = k_span[i];
    // Only the denominator is stored: 200 stands for a basic inclination of 1/200.
    b->theta_0_denominator = 200;
    b->lambda_c_x = 0.5;
    b->k_hsc_section = 1.1;
    b->k_hsc_moment = 0.95;
    // Product of the constant factors in the slenderness limit: 20 * 0.7 * 1.1 * 0.7 = 10.78.
    b->lambda_lim_coef = 10.78;
}

void Init_EC2_Bridge(NAD_EC2_Record* b)
{
    b->alpha_cc_bridge = 0.85;
    b->alpha_ct_bridge = 1.0;
    b->C_Rd_c_bridge = 0.18;
    b->v_min_coef_bridge = 0.0525;
    b->k1_shear_bridge = 0.15;
    b->cot_theta_min_bridge = 1.0;
    b->cot_theta_max_bridge = 2.5;
    b->alpha_cw_bridge = 1.0;
    b->nu_1_bridge = 0.6;
    b->k1_fatigue_bridge = 0.85;
    b->k1_stress = 0.6;
    b->k2_stress = 0.45;
    b->k3_stress = 0.8;
    b->k4_stress = 1.0;
    b->k5_stress = 0.65;
    b->as_min_column_coef_bridge = 0.1;
    b->as_min_column_lower_bridge = 0.002;
    // These four differ from what Preset_EC2_Bridge_Factors sets for option 0, where they become
    // 1.0. A fresh block and one read from version 16 or older therefore do not agree here.
    b->P_sup_immediate = 1.05;
    b->P_sup_post = 1.1;
    b->P_inf_immediate = 0.95;
    b->P_inf_post = 0.9;
}

void Init_EC2_Switches(NAD_EC2_Record* b)
{
    // The same list stands in Check_NAD_EC2_Switches, which accepts 1 and 2 only. A switch left at
    // the 0 of the memset would be counted there as invalid.
    int* fixed_or_function[] = {&b->sw_as_min_beam, &b->sw_as_min_column, &b->sw_as_vmin_wall,
                                &b->sw_k2_redist, &b->sw_k4_redist, &b->sw_v_min, &b->sw_nu,
                                &b->sw_v_l_min, &b->sw_nu_l, &b->sw_nu_1, &b->sw_nu_1l,
                                &b->sw_rho_w_min, &b->sw_lambda_lim, &b->sw_as_min_column_bridge,
                                &b->sw_v_min_bridge, &b->sw_nu_1_bridge};
    for (int* sw : fixed_or_function) *sw = 2;
    b->sw_lambda_c = 1;
    b->steel_class_fire = 0;
    b->hsc_class = 1;
}

}  // namespace

void Init_NAD_EC2(NAD_EC2_Record* b)
{
    if (!b) return;
    // Clears what the steps below do not set, such as option, extra_switch and the two extra
    // values. The reader relies on this for versions that lack them.
    memset(b, 0, sizeof *b);
    // Marks the block as filled; Equal_NAD_EC2 does not compare a block whose version is below 1.
    b->version = 1;
    Init_EC2_Names(b);
    Init_EC2_Covers(b);
    Init_EC2_Factors(b);
    Init_EC2_Reinforcement(b);
    Init_EC2_Shear(b);
    Init_EC2_Misc(b);
    Init_EC2_Bridge(b);
    Init_EC2_Switches(b);
}

void Set_NAD_EC2_Option(NAD_EC2_Record* b, int option)
{
    // Stores the number only. The values that depend on it follow when
    // Preset_NAD_EC2_Option_Values is called.
    if (b) b->option = option;
}

namespace {

void Write_Doubles(FILE* f, std::initializer_list<double> values)
{
    // %lf keeps six decimals, so 0.0525 is stored as 0.052500 and finer digits are lost on reading
    // back.
    for (double v : values) NAD_Fprintf(f, " %lf", v);
    NAD_Fprintf(f, "\n");
}

}  // namespace

int Write_NAD_EC2(FILE* f, const NAD_EC2_Record* b)
{
    if (!f || !b) return 0;
    // The file carries no field names: the place of a number alone says what it is. Moving a value
    // here without the same move in the readers shifts what follows it.
    NAD_Fprintf(f, " %d %d %d %d %d %d %d %d %d", b->sw_k2_redist, b->sw_k4_redist, b->sw_as_min_beam,
                b->sw_v_min, b->sw_nu, b->sw_v_l_min, b->sw_nu_l, b->sw_nu_1, b->sw_rho_w_min);
    Write_Doubles(f, {b->delta_c_dev, b->delta_c_dur_st, b->delta_c_dur_add, b->gamma_F_fat, b->alpha_ct});
    Write_Doubles(f, {b->as_min_beam_coef, b->rho_w_min_coef, b->cot_theta_fz, b->cot_theta_fd,
                      b->k1_redist, b->k2_redist, b->k3_redist, b->k4_redist});
    Write_Doubles(f, {b->k5_redist, b->k6_redist, b->nu_T, b->C_Rd_c, b->v_min_coef, b->k1_shear,
                      b->nu_V, b->C_lRd_c, b->v_l_min_coef, b->k_l1});
    Write_Doubles(f, {b->nu_l_V, b->cot_theta_min, b->cot_theta_max, b->extra_value_b, b->nu_1,
                      b->alpha_cw, b->k_flange_joint, b->k1_fatigue, b->k3_crack, b->k4_crack});
    // Written as pairs, c and mu of one surface side by side. joint_nu came with version 7 and
    // therefore stands in its own line further down.
    for (int i = 0; i < 4; i++) NAD_Fprintf(f, " %lf %lf", b->joint_c[i], b->joint_mu[i]);
    NAD_Fprintf(f, "\n");
    for (int i = 0; i < 12; i++) NAD_Fprintf(f, " %lf", b->c_min_dur[i]);
    NAD_Fprintf(f, "\n");
    for (int i = 0; i < 12; i++) NAD_Fprintf(f, " %lf", b->delta_c_dur_gamma[i]);
    // The version comes after the common values, not at the head. A new value belongs behind
    // theta_0_denominator with a higher number here and a matching condition in the reader, or
    // files already stored would be read out of step.
    NAD_Fprintf(f, "\n 18\n");
    NAD_Fprintf(f, " %d %lf %lf\n", b->sw_nu_1l, b->nu_1l, b->extra_value_a);
    NAD_Fprintf(f, " %d %lf %d %lf\n", b->sw_as_min_column, b->as_min_column_coef, b->sw_as_vmin_wall,
                b->as_vmin_wall_coef);
    NAD_Fprintf(f, " %d %lf %d\n", b->sw_lambda_c, b->lambda_c_x, b->steel_class_fire);
    Write_Doubles(f, {b->K_span[0], b->K_span[1], b->K_span[2], b->K_span[3], b->K_span[4]});
    Write_Doubles(f, {b->alpha_cc, b->alpha_cc_pl, b->alpha_ct_pl});
    Write_Doubles(f, {b->k_p});
    Write_Doubles(f, {b->beta_1, b->nu_l_T, b->k1_bar_spacing, b->beta_2, b->gamma_c_sls,
                      b->gamma_s_sls, b->as_min_column_lower, b->as_min_beam_lower});
    for (int i = 0; i < 4; i++) NAD_Fprintf(f, " %lf %lf", b->gamma_c[i], b->gamma_s[i]);
    // The option has to stand before the bridge values, since the reader needs it to choose
    // presets for versions that lack them.
    NAD_Fprintf(f, "\n %d %d\n", b->extra_switch, b->option);
    Write_Doubles(f, {b->joint_nu[0], b->joint_nu[1], b->joint_nu[2], b->joint_nu[3]});
    Write_Doubles(f, {b->alpha_lcc, b->alpha_lct});
    NAD_Fprintf(f, " %d %lf\n", b->hsc_class, b->k_hsc_section);
    NAD_Fprintf(f, " %lf\n", b->gamma_cE);
    NAD_Fprintf(f, " %lf\n", b->k_hsc_moment);
    NAD_Fprintf(f, " %d %lf\n", b->sw_lambda_lim, b->lambda_lim_coef);
    NAD_Fprintf(f, " %lf\n", b->v12_factor);
    Write_Doubles(f, {b->alpha_cc_bridge, b->alpha_ct_bridge, b->C_Rd_c_bridge, b->v_min_coef_bridge,
                      b->k1_shear_bridge, b->cot_theta_min_bridge, b->cot_theta_max_bridge,
                      b->alpha_cw_bridge, b->nu_1_bridge, b->k1_fatigue_bridge,
                      b->as_min_column_coef_bridge, b->as_min_column_lower_bridge});
    NAD_Fprintf(f, " %d %d %d\n", b->sw_as_min_column_bridge, b->sw_v_min_bridge, b->sw_nu_1_bridge);
    NAD_Fprintf(f, " %lf  %lf  %lf  %lf %lf\n", b->k1_stress, b->k2_stress, b->k3_stress, b->k4_stress,
                b->k5_stress);
    for (int i = 0; i < 4; i++) NAD_Fprintf(f, " %lf %lf", b->gamma_c_bridge[i], b->gamma_s_bridge[i]);
    NAD_Fprintf(f, "\n");
    // Upper and lower factor alternate, first immediate, then post; the reader uses the same
    // order, which is not that of Init_EC2_Bridge.
    Write_Doubles(f, {b->P_sup_immediate, b->P_inf_immediate, b->P_sup_post, b->P_inf_post});
    return NAD_Fprintf(f, " %lf\n", b->theta_0_denominator);
}

namespace {

// Version 12 holds placeholders that need not be numbers: skipped as words.
int Skip_Words(FILE* f, int n)
{
    // Takes up to 63 characters of a word; a longer one would count as two and put the following
    // reads out of step.
    char word[64];
    for (int i = 0; i < n; i++)
        if (fscanf(f, "%63s", word) != 1) return 0;
    return 1;
}

// Writer lines 1 to 6, present in every data version. The place of
// extra_value_b is kept as a word: version 12 holds a non-number there.
int Read_EC2_Common(FILE* f, NAD_EC2_Record* b, char* word, int word_size)
{
    if (!Read_NAD_Ints(f, {&b->sw_k2_redist, &b->sw_k4_redist, &b->sw_as_min_beam, &b->sw_v_min,
                       &b->sw_nu, &b->sw_v_l_min, &b->sw_nu_l, &b->sw_nu_1, &b->sw_rho_w_min}))
        return 0;
    if (!Read_NAD_Doubles(f, {&b->delta_c_dev, &b->delta_c_dur_st, &b->delta_c_dur_add, &b->gamma_F_fat,
                          &b->alpha_ct, &b->as_min_beam_coef, &b->rho_w_min_coef, &b->cot_theta_fz,
                          &b->cot_theta_fd, &b->k1_redist, &b->k2_redist, &b->k3_redist,
                          &b->k4_redist, &b->k5_redist, &b->k6_redist, &b->nu_T, &b->C_Rd_c,
                          &b->v_min_coef, &b->k1_shear, &b->nu_V, &b->C_lRd_c, &b->v_l_min_coef,
                          &b->k_l1, &b->nu_l_V, &b->cot_theta_min, &b->cot_theta_max}))
        return 0;
    // Builds the width from the buffer size: 64 gives "%63s", which leaves one byte for the
    // terminator.
    char format[16];
    snprintf(format, sizeof format, "%%%ds", word_size - 1);
    if (fscanf(f, format, word) != 1) return 0;
    if (!Read_NAD_Doubles(f, {&b->nu_1, &b->alpha_cw, &b->k_flange_joint, &b->k1_fatigue, &b->k3_crack,
                          &b->k4_crack}))
        return 0;
    for (int i = 0; i < 4; i++)
        if (!Read_NAD_Doubles(f, {&b->joint_c[i], &b->joint_mu[i]})) return 0;
    return Read_NAD_Doubles(f, b->c_min_dur, 12) && Read_NAD_Doubles(f, b->delta_c_dur_gamma, 12);
}

int Convert_Word(const char* word, double* value)
{
    char* end = nullptr;
    double v = strtod(word, &end);
    // The whole word must be a number: "1.5" passes, "1.5x" and an empty word fail and leave the
    // value as it was.
    if (end == word || *end != '\0') return 0;
    *value = v;
    return 1;
}

int Read_EC2_Up_To_6(FILE* f, NAD_EC2_Record* b, int K, const char* word)
{
    // Only now is the version known, so the word kept by Read_EC2_Common can be judged. For
    // version 12 it is dropped and extra_value_b stays 0 from the defaults.
    if (K != 12 && !Convert_Word(word, &b->extra_value_b)) return 0;
    if (K >= 1) {
        if (!Read_NAD_Int(f, &b->sw_nu_1l) || !Read_NAD_Double(f, &b->nu_1l)) return 0;
        // Version 12 has a placeholder in this place too. It must still be consumed, or the switch
        // that follows would be read from it.
        if (K == 12 ? !Skip_Words(f, 1) : !Read_NAD_Double(f, &b->extra_value_a)) return 0;
    }
    // Each condition K > n reads what version n + 1 added. Version 3, for example, passes this
    // group and the next one and stops before K_span.
    if (K > 1 && !(Read_NAD_Int(f, &b->sw_as_min_column) && Read_NAD_Double(f, &b->as_min_column_coef) &&
                   Read_NAD_Int(f, &b->sw_as_vmin_wall) && Read_NAD_Double(f, &b->as_vmin_wall_coef)))
        return 0;
    if (K > 2 && !(Read_NAD_Int(f, &b->sw_lambda_c) && Read_NAD_Double(f, &b->lambda_c_x) &&
                   Read_NAD_Int(f, &b->steel_class_fire)))
        return 0;
    if (K > 3 && !Read_NAD_Doubles(f, b->K_span, 5)) return 0;
    if (K > 4 && !Read_NAD_Doubles(f, {&b->alpha_cc, &b->alpha_cc_pl, &b->alpha_ct_pl})) return 0;
    if (K > 5 && !Read_NAD_Double(f, &b->k_p)) return 0;
    if (K <= 6) {
        // up to version 6 v_min was stored without the factor 1.5 = gamma_c
        b->v_min_coef *= 1.5;
        // nu_T was read with the common values but is replaced by nu_V up to version 6, while
        // nu_l_T is stored only from version 7 on and takes nu_l_V here.
        b->nu_T = b->nu_V;
        b->nu_l_T = b->nu_l_V;
    }
    return 1;
}

int Read_EC2_7_To_12(FILE* f, NAD_EC2_Record* b, int K)
{
    if (K > 6) {
        if (!Read_NAD_Doubles(f, {&b->beta_1, &b->nu_l_T, &b->k1_bar_spacing, &b->beta_2})) return 0;
        // The two placeholders of version 12 stand where the other versions hold the sls factors.
        if (K == 12 ? !Skip_Words(f, 2) : !Read_NAD_Doubles(f, {&b->gamma_c_sls, &b->gamma_s_sls}))
            return 0;
        if (!Read_NAD_Doubles(f, {&b->as_min_column_lower, &b->as_min_beam_lower})) return 0;
        for (int i = 0; i < 4; i++)
            if (!Read_NAD_Doubles(f, {&b->gamma_c[i], &b->gamma_s[i]})) return 0;
        // Versions up to 6 never get here, so their option stays 0 and the option presets in
        // Read_EC2_From_15 do not apply to them.
        if (!Read_NAD_Ints(f, {&b->extra_switch, &b->option})) return 0;
        if (!Read_NAD_Doubles(f, b->joint_nu, 4) || !Read_NAD_Doubles(f, {&b->alpha_lcc, &b->alpha_lct}))
            return 0;
    }
    if (K > 7 && !(Read_NAD_Int(f, &b->hsc_class) && Read_NAD_Double(f, &b->k_hsc_section))) return 0;
    if (K > 8 && !Read_NAD_Double(f, &b->gamma_cE)) return 0;
    if (K > 9 && !Read_NAD_Double(f, &b->k_hsc_moment)) return 0;
    if (K > 10 && !(Read_NAD_Int(f, &b->sw_lambda_lim) && Read_NAD_Double(f, &b->lambda_lim_coef)))
        return 0;
    if (K > 11 && !Read_NAD_Double(f, &b->v12_factor)) return 0;
    // Versions 7 to 13, except 12, do hold these two numbers. They are read to keep the place in
    // the file and then replaced by 1.0; only from version 14 on do the stored ones count.
    if (K <= 13) b->gamma_c_sls = b->gamma_s_sls = 1.0;
    return 1;
}

// Bridge values of sets with a non-zero option that older versions lack
// (EN 1992-2 with the German national annex).
void Preset_EC2_Bridge_By_Option(NAD_EC2_Record* b)
{
    b->alpha_cc_bridge = 0.85;
    b->alpha_ct_bridge = 1.0;
    // Differs from the general defaults here and in k1 (0.12 for 0.15), the upper cot theta (1.75
    // for 2.5), nu_1, the fatigue factor and the column minimum.
    b->C_Rd_c_bridge = 0.15;
    b->v_min_coef_bridge = 0.0525;
    b->k1_shear_bridge = 0.12;
    b->cot_theta_min_bridge = 1.0;
    b->cot_theta_max_bridge = 1.75;
    b->alpha_cw_bridge = 1.0;
    b->nu_1_bridge = 0.75;
    b->k1_fatigue_bridge = 1.0;
    b->as_min_column_coef_bridge = 0.15;
    b->as_min_column_lower_bridge = 0.003;
    b->sw_as_min_column_bridge = 2;
    b->sw_v_min_bridge = 2;
    // The fixed 0.75 above goes with switch value 1, whereas Init_EC2_Switches sets 2 together
    // with 0.6.
    b->sw_nu_1_bridge = 1;
}

void Preset_EC2_Stress_Factors(NAD_EC2_Record* b)
{
    // The same numbers as in Init_EC2_Bridge, so a freshly read old block does not change. They
    // matter for Preset_NAD_EC2_Option_Values, where edited values may stand in the block.
    b->k1_stress = 0.6;
    b->k2_stress = 0.45;
    b->k3_stress = 0.8;
    b->k4_stress = 1.0;
    b->k5_stress = 0.65;
}

void Preset_EC2_Bridge_Factors(NAD_EC2_Record* b)
{
    // A non-zero option changes the accidental concrete factor from 1.2 to 1.3 and brings in the
    // spread of the P factors; with option 0 these are 1.0 and have no effect.
    int on = b->option != 0;
    Set4(b->gamma_c_bridge, 1.5, 1.5, 1.5, on ? 1.3 : 1.2);
    Set4(b->gamma_s_bridge, 1.15, 1.15, 1.15, 1.0);
    b->P_sup_immediate = on ? 1.05 : 1.0;
    b->P_sup_post = on ? 1.1 : 1.0;
    b->P_inf_immediate = on ? 0.95 : 1.0;
    b->P_inf_post = on ? 0.9 : 1.0;
}

int Read_EC2_From_15(FILE* f, NAD_EC2_Record* b, int K)
{
    if (K >= 15) {
        if (!Read_NAD_Doubles(f, {&b->alpha_cc_bridge, &b->alpha_ct_bridge, &b->C_Rd_c_bridge,
                              &b->v_min_coef_bridge, &b->k1_shear_bridge, &b->cot_theta_min_bridge,
                              &b->cot_theta_max_bridge, &b->alpha_cw_bridge, &b->nu_1_bridge,
                              &b->k1_fatigue_bridge, &b->as_min_column_coef_bridge,
                              &b->as_min_column_lower_bridge}))
            return 0;
        if (!Read_NAD_Ints(f, {&b->sw_as_min_column_bridge, &b->sw_v_min_bridge, &b->sw_nu_1_bridge}))
            return 0;
    }
    if (K >= 16 && !Read_NAD_Doubles(f, {&b->k1_stress, &b->k2_stress, &b->k3_stress, &b->k4_stress,
                                     &b->k5_stress}))
        return 0;
    // The presets fill only what the version did not store. Version 15 with a non-zero option
    // keeps the bridge values just read and gets stress and partial factors; version 14 gets all
    // three groups.
    if (K <= 14 && b->option) Preset_EC2_Bridge_By_Option(b);
    if (K <= 15 && b->option) Preset_EC2_Stress_Factors(b);
    // Runs for option 0 as well, unlike the two lines above, because the function itself chooses
    // by option.
    if (K <= 16) Preset_EC2_Bridge_Factors(b);
    if (K >= 17) {
        for (int i = 0; i < 4; i++)
            if (!Read_NAD_Doubles(f, {&b->gamma_c_bridge[i], &b->gamma_s_bridge[i]})) return 0;
        if (!Read_NAD_Doubles(f, {&b->P_sup_immediate, &b->P_inf_immediate, &b->P_sup_post,
                              &b->P_inf_post}))
            return 0;
    }
    if (K > 17 && !Read_NAD_Double(f, &b->theta_0_denominator)) return 0;
    return 1;
}

int Read_EC2_Body(FILE* f, NAD_EC2_Record* b, int* K)
{
    // Keeps the text in the place of extra_value_b until the version number, which comes later in
    // the file, tells whether it must be a number.
    char word[64] = "";
    if (!Read_EC2_Common(f, b, word, sizeof word)) return 0;
    if (!Read_NAD_Int(f, K)) return 0;
    // The order is fixed by the file. The && stops at the first group that fails, and the values
    // read up to then stay in the block.
    return Read_EC2_Up_To_6(f, b, *K, word) && Read_EC2_7_To_12(f, b, *K) &&
           Read_EC2_From_15(f, b, *K);
}

}  // namespace

int Read_NAD_EC2(FILE* f, NAD_EC2_Record* b)
{
    if (!f || !b) return 0;
    Init_NAD_EC2(b);
    // Stays 0 when reading fails, which marks the partly filled block as unusable for
    // Equal_NAD_EC2.
    b->version = 0;
    int K = 0;
    if (!Read_EC2_Body(f, b, &K)) {
        NAD_Trace_Printf(" EC2:              (failed)");
        // -1 stands for a body that could not be read. Otherwise the result is the number of
        // invalid switches, so 0 means that none was found.
        return -1;
    }
    if (K != 0) b->version = K;
    NAD_Trace_Printf(" EC2: version=%2d  (ok)\n", K);
    // Counts without repairing, but with a non-zero option this call still sets both k_hsc values
    // to 1.0, whatever the file held.
    return Check_NAD_EC2_Switches(b, 0);
}

void Preset_NAD_EC2_Option_Values(NAD_EC2_Record* b)
{
    if (!b) return;
    // With option 0 only the bridge partial factors and P factors are set below; the other bridge
    // values keep what they hold.
    if (b->option) {
        Preset_EC2_Bridge_By_Option(b);
        Preset_EC2_Stress_Factors(b);
        b->k_hsc_section = b->k_hsc_moment = 1.0;
    }
    Preset_EC2_Bridge_Factors(b);
}

int Check_NAD_EC2_Switches(NAD_EC2_Record* b, int repair)
{
    if (!b) return 0;
    // Done in either mode, not only when repairing, because a non-zero option ties both factors to
    // 1.0.
    if (b->option) b->k_hsc_section = b->k_hsc_moment = 1.0;
    int invalid = 0;
    // Counts a value outside low..high even when it is repaired. A switch of 3 in the range 1 to 2
    // adds one to the result and becomes 2 only if repair is set.
    auto check = [&](int* field, int low, int high, int repair_value) {
        if (*field >= low && *field <= high) return;
        invalid++;
        if (repair) *field = repair_value;
    };
    int* fixed_or_function[] = {&b->sw_as_min_beam, &b->sw_as_min_column, &b->sw_as_vmin_wall,
                                &b->sw_k2_redist, &b->sw_k4_redist, &b->sw_v_min, &b->sw_nu,
                                &b->sw_v_l_min, &b->sw_nu_l, &b->sw_nu_1, &b->sw_nu_1l,
                                &b->sw_rho_w_min, &b->sw_lambda_lim, &b->sw_as_min_column_bridge,
                                &b->sw_v_min_bridge, &b->sw_nu_1_bridge};
    for (int* sw : fixed_or_function) check(sw, 1, 2, 2);
    check(&b->steel_class_fire, 0, 1, 0);
    // The repair value is 1, although a default block holds 0 here; both lie in the accepted
    // range.
    check(&b->extra_switch, 0, 2, 1);
    check(&b->hsc_class, 1, 3, 1);
    return invalid;
}

namespace {

std::vector<double> EC2_Compared_Doubles(const NAD_EC2_Record* b)
{
    // A double missing from this list is never seen as a change. extra_value_a and extra_value_b
    // are left out, in line with Copy_NAD_EC2, which does not carry them over.
    std::vector<double> v(b->c_min_dur, b->c_min_dur + 12);
    v.insert(v.end(), b->delta_c_dur_gamma, b->delta_c_dur_gamma + 12);
    for (const double* arr : {b->gamma_c, b->gamma_s, b->gamma_c_bridge, b->gamma_s_bridge,
                              b->joint_c, b->joint_mu, b->joint_nu})
        v.insert(v.end(), arr, arr + 4);
    v.insert(v.end(), b->K_span, b->K_span + 5);
    v.insert(v.end(), {b->gamma_c_sls, b->gamma_s_sls, b->delta_c_dev, b->delta_c_dur_st,
                       b->delta_c_dur_add, b->alpha_cc, b->alpha_ct, b->alpha_cc_pl, b->alpha_ct_pl,
                       b->alpha_lcc, b->alpha_lct, b->gamma_cE, b->as_min_beam_coef,
                       b->as_min_column_coef, b->as_vmin_wall_coef, b->as_min_beam_lower,
                       b->as_min_column_lower, b->k1_redist, b->k2_redist, b->k3_redist,
                       b->k4_redist, b->k5_redist, b->k6_redist, b->v12_factor, b->C_Rd_c,
                       b->v_min_coef, b->k1_shear, b->nu_V, b->nu_T, b->C_lRd_c, b->v_l_min_coef,
                       b->k_l1, b->nu_l_V, b->nu_l_T, b->cot_theta_min, b->cot_theta_max, b->nu_1,
                       b->nu_1l, b->alpha_cw, b->k_flange_joint, b->rho_w_min_coef, b->cot_theta_fz,
                       b->cot_theta_fd, b->k_p, b->k3_crack, b->k4_crack, b->k1_fatigue,
                       b->gamma_F_fat, b->k1_bar_spacing, b->beta_1, b->beta_2,
                       b->theta_0_denominator, b->lambda_c_x, b->k_hsc_section, b->k_hsc_moment,
                       b->lambda_lim_coef, b->alpha_cc_bridge, b->alpha_ct_bridge, b->C_Rd_c_bridge,
                       b->v_min_coef_bridge, b->k1_shear_bridge, b->cot_theta_min_bridge,
                       b->cot_theta_max_bridge, b->alpha_cw_bridge, b->nu_1_bridge,
                       b->k1_fatigue_bridge, b->k1_stress, b->k2_stress, b->k3_stress, b->k4_stress,
                       b->k5_stress, b->as_min_column_coef_bridge, b->as_min_column_lower_bridge,
                       b->P_sup_immediate, b->P_sup_post, b->P_inf_immediate, b->P_inf_post});
    return v;
}

std::vector<int> EC2_Compared_Ints(const NAD_EC2_Record* b)
{
    // The option is compared too, so two blocks with equal numbers but different options differ.
    // The version is not.
    return {b->option, b->sw_as_min_beam, b->sw_as_min_column, b->sw_as_vmin_wall,
            b->sw_k2_redist, b->sw_k4_redist, b->sw_v_min, b->sw_nu, b->sw_v_l_min, b->sw_nu_l,
            b->sw_nu_1, b->sw_nu_1l, b->sw_rho_w_min, b->sw_lambda_c, b->steel_class_fire,
            b->hsc_class, b->sw_lambda_lim, b->sw_as_min_column_bridge, b->sw_v_min_bridge,
            b->sw_nu_1_bridge, b->extra_switch};
}

}  // namespace

int Equal_NAD_EC2(const NAD_EC2_Record* a, const NAD_EC2_Record* b)
{
    if (!a || !b) return 1;
    // A block that was never filled or failed to read counts as equal, so it is not reported as a
    // change. A null pointer, by contrast, counts as different.
    if (a->version < 1 || b->version < 1) return 0;
    if (EC2_Compared_Ints(a) != EC2_Compared_Ints(b)) return 1;
    std::vector<double> x = EC2_Compared_Doubles(a), y = EC2_Compared_Doubles(b);
    // Both lists come from the same function, so they have the same length and order, and one size
    // serves for both.
    return NAD_Values_Differ(x.data(), y.data(), x.size());
}

void Copy_NAD_EC2(NAD_EC2_Record* dest, const NAD_EC2_Record* src)
{
    if (!dest || !src) return;
    // Copies the whole record and then puts back what belongs to the target: version, names and
    // the two extra values. A new field is thus copied unless it is restored here.
    NAD_EC2_Record kept = *dest;
    *dest = *src;
    dest->version = kept.version;
    memcpy(dest->exposure_class_names, kept.exposure_class_names, sizeof kept.exposure_class_names);
    memcpy(dest->joint_surface_names, kept.joint_surface_names, sizeof kept.joint_surface_names);
    memcpy(dest->situation_names, kept.situation_names, sizeof kept.situation_names);
    dest->extra_value_a = kept.extra_value_a;
    dest->extra_value_b = kept.extra_value_b;
}

void Init_EC2_Params_For_Norm(int type, NAD_EC2_Record* b)
{
    if (!b) return;
    Init_NAD_EC2(b);
    b->option = 0;
    b->version = 1;
    // A concrete material set's block carries no names: only the blocks of national-annex sets,
    // which the sheet and the list show, have them.
    memset(b->exposure_class_names, 0, sizeof b->exposure_class_names);
    memset(b->joint_surface_names, 0, sizeof b->joint_surface_names);
    memset(b->situation_names, 0, sizeof b->situation_names);
    b->extra_value_a = b->extra_value_b = 0;
    b->extra_switch = 0;
    // Reached with the defaults in place, so these two types end up with the plain EN 1992 values
    // without names.
    if (type == 4 || type == 21) return;  // the Eurocode 2 citation types keep the defaults
    // Other types depart from the defaults in a few values: 1.3 for 1.2 in the accidental
    // situation, a cover allowance of 1.5 cm for 1.0, alpha_cc 0.85 for 1.0 and gamma_cE 1.5 for
    // 1.2. The bridge values stay as they are.
    Set4(b->gamma_c, 1.5, 1.5, 1.5, 1.3);
    Set4(b->gamma_s, 1.15, 1.15, 1.15, 1.0);
    b->delta_c_dev = 1.5;
    b->alpha_cc = 0.85;
    b->gamma_cE = 1.5;
    b->sw_k2_redist = 1;
    b->sw_k4_redist = 1;
}

void Init_EC2_Params_Default(NAD_EC2_Record* b)
{
    // Kept for the life of the program, so the set is loaded once and later calls copy from
    // memory. A change to the values file while the program runs does not show here.
    static NAD_Record german;
    static int loaded = 0;
    if (!b) return;
    if (!loaded) {
        // Prepares what Copy_NAD_EC2 will leave alone in the target, namely names, version and
        // extra values, since they do not come from the loaded set.
        Init_EC2_Names(b);
        b->version = 1;
        b->option = 0;
        b->extra_value_a = b->extra_value_b = 0;
        b->extra_switch = 0;
        Reset_NAD_Record(&german);
        Load_NAD(0, "Deutschland", &german);
        loaded = 1;
    }
    // Copy_NAD_EC2 takes over the option of the source, so it has to be saved before the copy and
    // put back after it.
    int option = b->option;  // the concrete set keeps its own option
    Copy_NAD_EC2(b, &german.ec2);
    b->option = option;
}
