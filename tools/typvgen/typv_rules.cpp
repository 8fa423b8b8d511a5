// Detailing rules of the typed end-plate connections (EN 1993-1-8 Table 3.3 and 4.5, EN 1090-2
// holes): plate, gauge, bolt rows, welds and the bolt sizes, kinds and variants of a profile.
#include "typv_rules.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "text/cp850.h"
#include "material/profile.h"
#include "material/profile_library.h"

const TypV_Bolt_Size TypV_Bolt_Sizes[TYPV_BOLT_COUNT] = {
    {12, 13, 84.3, 24, 23.91}, {16, 18, 157, 30, 29.56}, {20, 22, 245, 37, 35.03},
    {22, 24, 303, 39, 39.55},  {24, 26, 353, 44, 45.20}, {27, 30, 459, 50, 50.85},
    {30, 33, 561, 56, 55.37},  {36, 39, 817, 66, 66.44},
};

const TypV_Grade TypV_Grades[2] = {{"S235", 235, 360, 0.80}, {"S355", 355, 510, 0.90}};

const char *const TypV_Catalogue_Source =
    "Konstruktionsregeln für typisierte momententragfähige Stirnplattenanschlüsse, 2. Ausgabe";

const char *const TypV_Catalogue_Files[4] = {"EC3_TypV_IM_S235_88.dat", "EC3_TypV_IM_S235_109.dat",
                                             "EC3_TypV_IM_S355_88.dat", "EC3_TypV_IM_S355_109.dat"};

namespace {
constexpr double TOL = 0.001;          // every length comparison allows 0.001 mm
constexpr double GAMMA_M0 = 1.0, GAMMA_M2 = 1.25;
const double SQRT2 = std::sqrt(2.0);

bool Le(double a, double b) { return a <= b + TOL; }
bool Ge(double a, double b) { return a >= b - TOL; }
}

int Ceil_5(double x) { return 5 * (int)std::ceil((x - TOL) / 5.0); }
int Floor_5(double x) { return 5 * (int)std::floor((x + TOL) / 5.0); }
// A throat 0.05 mm or less above a whole millimetre is not rounded up.
int Ceil_Throat(double x) { return (int)std::ceil(x - 0.05); }

int Std_Plate(double x)
{
    static const int series[] = {10, 12, 15, 20, 25, 30, 35, 40, 45, 50};
    for (int t : series)
        if (t >= x - TOL) return t;
    return 0;
}

// Full-strength double fillet weld by the directional method: a >= k t.
double Weld_Factor_K(const TypV_Grade &grade)
{
    return grade.beta_w * GAMMA_M2 * grade.f_y / (SQRT2 * grade.f_u * GAMMA_M0);
}

double Bolt_Tension_Resistance(const TypV_Bolt_Size &bolt, bool class_109)
{
    const double f_ub = class_109 ? 1000.0 : 800.0;
    return 0.9 * f_ub * bolt.A_s / GAMMA_M2;
}

namespace {
// Wrench access, spanner socket and washer beside the weld toe (leg sqrt2 a).
double Clearance(const TypV_Bolt_Size &bolt, int a)
{
    const double c_s = bolt.e / 2.0 + 6.0;
    return std::fmax(std::fmax(1.5 * bolt.d, c_s), bolt.d_p / 2.0 + SQRT2 * a);
}

void Detail_Along(const TypV_Beam &beam, const TypV_Bolt_Size &bolt, TypV_Detail *t)
{
    t->y_1 = Ceil_5(beam.t_f + t->c_f);
    t->y_n = Floor_5(beam.h - beam.t_f - t->c_f);
    const int S = t->y_n - t->y_1;
    if (!Ge(S, 2.2 * bolt.d_0)) {
        t->fits = false;
        return;
    }
    t->k = (int)std::ceil((S - TOL) / t->p_max);
    if (t->k < 1) t->k = 1;
    const int N = S / 5;
    for (int i = 0; i < t->k; ++i) t->q.push_back(5 * (N / t->k + (i < N % t->k ? 1 : 0)));
    t->u_f = std::max(10, Ceil_5(SQRT2 * t->a_f));
    t->m_x = Ceil_5(t->c_f);
    t->e_x = Ceil_5(1.5 * bolt.d_0);
    t->y_b = Ceil_5(beam.h + t->c_f);
    t->y_e = Ceil_5(beam.h + t->u_f);
}

// Maxima of Table 3.3 with t = t_p, applied as fit conditions.
bool Meets_Maxima(const TypV_Detail &t)
{
    const double e_2 = (t.b_p0 - t.w_0) / 2.0;
    return Le(e_2, t.e_max) && Le(t.w_0, t.p_max) && Le(t.u_f + t.y_1, t.e_max) && Le(t.y_e - t.y_n, t.e_max) &&
           Le(t.m_x + t.y_1, t.p_max) && Le(t.y_b - t.y_n, t.p_max);
}

void Detail_Four(const TypV_Beam &beam, const TypV_Bolt_Size &bolt, TypV_Detail *t)
{
    t->four_fit = false;
    t->p_2 = Ceil_5(std::fmax(2.4 * bolt.d_0, bolt.d_p));
    if (beam.series == 0 || t->widened) return;
    const double e_24 = (t->b_p0 - t->w_0) / 2.0 - t->p_2;
    t->four_fit = Ge(e_24, 1.2 * bolt.d_0) && Le(e_24, t->e_max) && Le(t->p_2, t->p_max);
}

// Beam gauge w_0 next to the web and fit width b_p0 of the flange; M12 may widen the plate on a
// narrow flange while its axis still lies on the flange. False: the size does not fit across.
bool Detail_Across(const TypV_Beam &beam, const TypV_Bolt_Size &bolt, TypV_Detail *t)
{
    t->w_0 = Ceil_5(beam.t_w + 2.0 * t->c_w);
    t->b_p0 = Ceil_5(beam.b);
    if (Ge((t->b_p0 - t->w_0) / 2.0, 1.2 * bolt.d_0)) return true;
    if (bolt.d != 12 || !Le(t->w_0, beam.b)) return false;
    t->b_p0 = Ceil_5(t->w_0 + 2.0 * 1.2 * bolt.d_0);
    t->widened = true;
    return true;
}

// Two-bolt gauge: the washer clear of the root fillet of the reference column HE n B, as long
// as the bolt axes stay on the beam flange; the plate widens where the flange is too narrow for
// that gauge and the edge distance 1.2 d_0.
void Detail_Column_Gauge(const TypV_Beam &beam, const TypV_Bolt_Size &bolt, TypV_Detail *t)
{
    const int w_c = Ceil_5(beam.column.t_w + 2.0 * beam.column.r + bolt.d_p);
    t->w = Le(w_c, Floor_5(beam.b)) ? std::max(t->w_0, w_c) : t->w_0;
    t->b_p = std::max(t->b_p0, Ceil_5(t->w + 2.0 * 1.2 * bolt.d_0));
}
}

TypV_Detail Detail_TypV_Profile(const TypV_Beam &beam, const TypV_Bolt_Size &bolt, const TypV_Grade &grade,
                                bool class_109)
{
    TypV_Detail t{};
    const double k = Weld_Factor_K(grade);
    const int a_f0 = std::max(3, Ceil_Throat(k * beam.t_f));
    const double kappa = class_109 ? 1.0 : 0.8;
    t.t_p = Std_Plate(std::fmax(kappa * bolt.d, a_f0 / 0.7));
    t.e_max = 4.0 * t.t_p + 40.0;
    t.p_max = Floor_5(std::fmin(14.0 * t.t_p, 200.0));
    t.a_f = std::max(a_f0, Ceil_Throat(std::sqrt(std::fmax(t.t_p, beam.t_f)) - 0.5));
    t.a_w = std::max({3, Ceil_Throat(k * beam.t_w), Ceil_Throat(std::sqrt(std::fmax(t.t_p, beam.t_w)) - 0.5)});
    t.c_f = Clearance(bolt, t.a_f);
    t.c_w = Clearance(bolt, t.a_w);
    t.fits = Detail_Across(beam, bolt, &t);
    if (!t.fits) return t;
    Detail_Along(beam, bolt, &t);
    if (!t.fits) return t;
    t.fits = Meets_Maxima(t);
    Detail_Four(beam, bolt, &t);
    Detail_Column_Gauge(beam, bolt, &t);
    assert(!t.fits || (Le((t.b_p - t.w) / 2.0, t.e_max) && Le(t.w, t.p_max)));
    return t;
}

void Choose_TypV_Bolts(const TypV_Beam &beam, const TypV_Grade &grade, bool class_109, std::vector<int> *sizes,
                       std::vector<bool> *four)
{
    const double N_f = beam.b * beam.t_f * grade.f_y / GAMMA_M0;
    std::vector<int> F;
    std::vector<bool> fit4;
    for (int i = 0; i < TYPV_BOLT_COUNT; ++i) {
        const TypV_Detail t = Detail_TypV_Profile(beam, TypV_Bolt_Sizes[i], grade, class_109);
        if (!t.fits) continue;
        F.push_back(i);
        fit4.push_back(t.four_fit);
    }
    sizes->clear();
    four->clear();
    if (F.empty()) return;
    auto rho = [&](int i, int n) { return n * Bolt_Tension_Resistance(TypV_Bolt_Sizes[i], class_109) / N_f; };
    std::vector<bool> in(F.size(), false);
    bool any = false;
    for (size_t j = 0; j < F.size(); ++j) {
        const double r = rho(F[j], 4);
        in[j] = r >= 0.75 && r <= 2.5;
        any = any || in[j];
    }
    if (!any) {
        if (rho(F.back(), 4) < 0.75) in.back() = true;   // all too weak
        else in.front() = true;                          // all too strong
    }
    // Four bolts per row exist to use a smaller bolt than two per row would need.
    for (size_t j = F.size(); j-- > 0;)
        if (fit4[j]) {
            if (rho(F[j], 8) >= 0.75) in[j] = true;
            break;
        }
    for (size_t j = 0; j < F.size(); ++j)
        if (in[j]) {
            sizes->push_back(F[j]);
            four->push_back(fit4[j]);
        }
}

namespace {
TypV_Gen_Row Make_Row(const TypV_Beam &beam, const TypV_Bolt_Size &bolt, const TypV_Detail &t, int kind,
                      int variant)
{
    TypV_Gen_Row r{};
    r.profile = beam.name;
    char name[8];
    std::snprintf(name, sizeof name, "M%d", bolt.d);
    r.bolt = name;
    r.t_p = t.t_p;
    // Four-bolt rows serve splices only and keep the beam gauge on the flange-wide plate.
    r.b_p = kind == 0 ? t.b_p : t.b_p0;
    r.w = kind == 0 ? t.w : t.w_0;
    r.p_2 = kind == 0 ? 0 : t.p_2;
    r.a_f = t.a_f;
    r.a_w = t.a_w;
    r.code = 10 * kind + variant;
    std::vector<int> pitches;
    if (variant == 0) {
        r.u_1 = t.u_f;
        r.e_1 = t.u_f + t.y_1;
        r.h_p = t.u_f + t.y_e;
    } else {
        r.u_1 = t.m_x + t.e_x;
        r.e_1 = t.e_x;
        pitches.push_back(t.m_x + t.y_1);
        r.h_p = variant == 1 ? t.m_x + t.e_x + t.y_e : t.m_x + t.e_x + t.y_b + t.e_x;
    }
    pitches.insert(pitches.end(), t.q.begin(), t.q.end());
    if (variant == 2) pitches.push_back(t.y_b - t.y_n);
    assert(pitches.size() <= 9);
    for (size_t i = 0; i < pitches.size() && i < 9; ++i) r.p[i] = pitches[i];
    return r;
}
}

void Make_TypV_Profile_Rows(const TypV_Beam &beam, const TypV_Grade &grade, bool class_109, int *next_id,
                            std::vector<TypV_Gen_Row> *rows)
{
    std::vector<int> sizes;
    std::vector<bool> four;
    Choose_TypV_Bolts(beam, grade, class_109, &sizes, &four);
    for (size_t j = 0; j < sizes.size(); ++j) {
        const TypV_Bolt_Size &bolt = TypV_Bolt_Sizes[sizes[j]];
        const TypV_Detail t = Detail_TypV_Profile(beam, bolt, grade, class_109);
        const int kinds = !four[j] ? 1 : (t.k >= 2 ? 4 : 3);
        for (int kind = 0; kind < kinds; ++kind)
            for (int variant = 0; variant < 3; ++variant) {
                TypV_Gen_Row r = Make_Row(beam, bolt, t, kind, variant);
                r.id = (*next_id)++;
                rows->push_back(r);
            }
    }
}

std::vector<TypV_Gen_Row> Make_TypV_Catalogue(const std::vector<TypV_Beam> &beams, int grade, bool class_109)
{
    std::vector<TypV_Gen_Row> rows;
    int id = 10001;
    for (const TypV_Beam &beam : beams) Make_TypV_Profile_Rows(beam, TypV_Grades[grade], class_109, &id, &rows);
    return rows;
}

std::string Format_TypV_Row(const TypV_Gen_Row &r)
{
    char line[256];
    std::snprintf(line, sizeof line, "%d %s %d %d %d %s %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d %d\n", r.id,
                  r.profile.c_str(), r.t_p, r.b_p, r.h_p, r.bolt.c_str(), r.e_1, r.p[0], r.p[1], r.p[2], r.p[3],
                  r.p[4], r.p[5], r.p[6], r.p[7], r.p[8], r.u_1, r.w, r.p_2, r.a_f, r.a_w, r.code);
    return line;
}

std::string Format_TypV_Catalogue(const std::vector<TypV_Gen_Row> &rows)
{
    std::string text = std::to_string(rows.size()) + "\n";
    for (const TypV_Gen_Row &r : rows) text += Format_TypV_Row(r);
    return text + "Quelle: " + Convert_UTF8_To_CP850(TypV_Catalogue_Source) + "\n";
}

const std::vector<int> TypV_HE_Sizes = {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320,
                                        340, 360, 400, 450, 500, 550, 600, 650, 700, 800, 900, 1000};

namespace {
bool Read_Profile(const std::string &name, Profile_Record *p)
{
    char key[PROFILE_NAME_WIDTH];
    // A name the table's field cannot hold would be looked up cut, as another profile.
    if (std::snprintf(key, sizeof key, "%s", name.c_str()) >= static_cast<int>(sizeof key)) return false;
    Normalize_HE_Profile_Name(key);
    *p = Profile_Record{};
    return Set_Profile_By_Name(p, key) == 0 && p->H >= 1.0;
}
}

bool Load_TypV_Column(int series, int nominal, TypV_Column *column)
{
    column->name = (series == 2 ? "HEA" : "HEB") + std::to_string(nominal);
    column->nominal = nominal;
    Profile_Record p;
    if (!Read_Profile(column->name, &p)) return false;
    column->b = p.B_FO;
    column->t_w = p.T_W;
    column->r = p.R;
    return true;
}

int Reference_Column_Size(const TypV_Beam &beam)
{
    const double size = beam.series == 0 ? beam.h : beam.nominal;
    int n = TypV_HE_Sizes.front();
    for (int s : TypV_HE_Sizes)
        if (Le(s, size)) n = s;
    return n;
}

bool Load_TypV_Beams(std::vector<TypV_Beam> *beams)
{
    static const char *const series[5] = {"IPE", "HEAA", "HEA", "HEB", "HEM"};
    static const std::vector<int> ipe = {80, 100, 120, 140, 160, 180, 200, 220, 240,
                                         270, 300, 330, 360, 400, 450, 500, 550, 600};
    static const std::vector<int> hem(TypV_HE_Sizes.begin() + 2, TypV_HE_Sizes.end());
    const std::vector<int> *const heights[5] = {&ipe, &TypV_HE_Sizes, &TypV_HE_Sizes, &TypV_HE_Sizes, &hem};
    beams->clear();
    for (int s = 0; s < 5; ++s)
        for (int n : *heights[s]) {
            TypV_Beam beam;
            beam.name = series[s] + std::to_string(n);
            beam.series = s;
            beam.nominal = n;
            Profile_Record p;
            if (!Read_Profile(beam.name, &p)) return false;
            beam.h = p.H;
            beam.b = p.B_FO;
            beam.t_w = p.T_W;
            beam.t_f = p.T_FO;
            if (!Load_TypV_Column(3, Reference_Column_Size(beam), &beam.column)) return false;
            beams->push_back(beam);
        }
    return true;
}
