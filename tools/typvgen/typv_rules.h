// Detailing rules of the typed end-plate connections: from h, b, t_w and t_f of a rolled beam,
// a bolt size, a steel grade and a bolt class, the catalogue rows the program reads (plate,
// bolt layout, weld throats), and the choice of bolt sizes, kinds and variants per profile.
#pragma once

#include <string>
#include <vector>

struct TypV_Bolt_Size {
    int d;
    double d_0, A_s, d_p, e;   // mm, mm², washer diameter, nut width across corners
};

struct TypV_Grade {
    const char *name;          // "S235", "S355"
    double f_y, f_u, beta_w;
};

// A rolled column of the HE A or HE B series: what the column side of a two-bolt row needs.
struct TypV_Column {
    std::string name;          // HEA300, HEB300
    int nominal;
    double b, t_w, r;          // flange width, web thickness, root radius
};

struct TypV_Beam {
    std::string name;          // IPE300, HEAA300, ...
    int series;                // 0 IPE, 1 HEAA, 2 HEA, 3 HEB, 4 HEM
    int nominal;
    double h, b, t_w, t_f;
    TypV_Column column;        // reference column HE n B of the two-bolt gauge
};

// One catalogue row in the order of the file.
struct TypV_Gen_Row {
    int id;
    std::string profile, bolt;
    int t_p, b_p, h_p, e_1;
    int p[9];
    int u_1, w, p_2, a_f, a_w, code;
};

// Detailing of one profile with one bolt for one file (grade and class).
struct TypV_Detail {
    int t_p;
    double e_max, p_max;
    int a_f, a_w;
    double c_f, c_w;
    int w_0, b_p0;             // beam gauge and fit width: sizes and four-bolt rows
    int w, b_p;                // two-bolt rows: gauge set for the reference column too
    bool widened, fits;
    int y_1, y_n, k;
    std::vector<int> q;        // web pitches q_1 .. q_k
    int u_f, m_x, e_x, y_b, y_e;
    bool four_fit;
    int p_2;
};

constexpr int TYPV_BOLT_COUNT = 8;
extern const TypV_Bolt_Size TypV_Bolt_Sizes[TYPV_BOLT_COUNT];
extern const TypV_Grade TypV_Grades[2];

// Rounding of lengths: up or down to 5 mm, weld throats up to 1 mm, the plate series.
int Ceil_5(double x);
int Floor_5(double x);
int Ceil_Throat(double x);
int Std_Plate(double x);

double Weld_Factor_K(const TypV_Grade &grade);
// F_t,Rd = 0.9 f_ub A_s / gamma_M2 in N; f_ub 800 (8.8) or 1000 (10.9).
double Bolt_Tension_Resistance(const TypV_Bolt_Size &bolt, bool class_109);
TypV_Detail Detail_TypV_Profile(const TypV_Beam &beam, const TypV_Bolt_Size &bolt, const TypV_Grade &grade,
                                bool class_109);
// Indices into TypV_Bolt_Sizes chosen for the profile (ascending) and whether each gets kinds 1-3.
void Choose_TypV_Bolts(const TypV_Beam &beam, const TypV_Grade &grade, bool class_109, std::vector<int> *sizes,
                       std::vector<bool> *four);
// The rows of one profile, ids counted on from *next_id.
void Make_TypV_Profile_Rows(const TypV_Beam &beam, const TypV_Grade &grade, bool class_109, int *next_id,
                            std::vector<TypV_Gen_Row> *rows);
// The 112 beams of the choice lists with their dimensions and reference columns from the
// profile table under the DATA directory; false when a profile is missing there.
bool Load_TypV_Beams(std::vector<TypV_Beam> *beams);
// The HE A (series 2) or HE B (series 3) column of a nominal size from the profile table.
bool Load_TypV_Column(int series, int nominal, TypV_Column *column);
// Nominal size n of the reference column HE n B: the largest HE size not above the beam's
// nominal size (IPE: its height), at least 100.
int Reference_Column_Size(const TypV_Beam &beam);
// The HE sizes 100 .. 1000 of the choice lists.
extern const std::vector<int> TypV_HE_Sizes;
// File text of a catalogue: the row count, the rows, then the source line, which no row
// reader reaches; file names of the four files in the order S235/8.8, S235/10.9, S355/8.8,
// S355/10.9.
std::string Format_TypV_Catalogue(const std::vector<TypV_Gen_Row> &rows);
std::string Format_TypV_Row(const TypV_Gen_Row &row);
std::vector<TypV_Gen_Row> Make_TypV_Catalogue(const std::vector<TypV_Beam> &beams, int grade, bool class_109);
extern const char *const TypV_Catalogue_Files[4];
// What the source line after the rows names (UTF-8 here, cp850 in the file).
extern const char *const TypV_Catalogue_Source;
