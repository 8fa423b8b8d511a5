// c/t limits of the plate parts of a section model (outstands, internal parts, round tubes) by
// DIN 18800, EN 1993-1-1 Table 5.2 or EN 1999-1-1 Table 6.2, and their largest utilisations.
#pragma once

// Standard codes (low 16 bits of the request's code).
constexpr int CT_STANDARD_DIN18800 = 0;
constexpr int CT_STANDARD_EC3 = 1;
constexpr int CT_STANDARD_EC9 = 2;

// Option bits.
constexpr int CT_OPT_RAISED_LIMIT = 0x1;     // EN 1993-1-1 5.5.2(9)
constexpr int CT_OPT_ALPHA_ONE = 0x2;        // alpha = 1 for every stress ratio
constexpr int CT_OPT_EPS_FACTOR = 0x4;       // epsilon times the given factor
constexpr int CT_OPT_ALU_CLASS_B = 0x1000;   // aluminium buckling class B (else A)
constexpr int CT_OPT_ALU_WELDED = 0x2000;    // aluminium part with welds

// Part kinds of the section model.
constexpr int CT_PART_NONE = -2;
constexpr int CT_PART_TUBE = -1;
constexpr int CT_PART_OUTSTAND_FREE_FIRST = 0;
constexpr int CT_PART_OUTSTAND_FREE_SECOND = 1;
constexpr int CT_PART_INTERNAL = 2;

// Plate parts of a section given by the caller (stresses N/mm², tension positive).
struct Section_Part_Arrays {
  int Count;
  const int* Kind;
  const double* C_T;
  const double* S_1;
  const double* S_2;
};

struct Section_CT_Request_Record {
  int Standard;
  int Options;
  double F_y;       // f_o for aluminium
  double E;
  double F_yd;      // design strength that decides the raised class-3 limit
  double Factor;
  const Section_Part_Arrays* Arrays;   // null: the current section model of the engine
  // EN 1993-1-1: the compressed fraction of each part (by its index) at the plastic neutral axis
  // (Part_Plastic_State::Alpha, negative for an outstand with its free edge in tension); null: the
  // class-1 and class-2 limits take alpha from the elastic stresses alone.
  const double* Alpha_Plastic = nullptr;
};

// Values 1..15 of the description in V[0..14].
struct Section_CT_Result_Record {
  double V[15];
  // The part that gives V[0..5] its value: its c/t and its limit max c/t (the limit factor times
  // epsilon, EN 1993-1-1 Table 5.2), V = C_T / Limit; 0 where no part is compressed.
  double C_T[6], Limit[6];
  // Limit = Factor * Eps for a plate part (0 for a tube's d/t): Eps is epsilon, raised by
  // (f_yd / sigma_com,Ed)^0.5 where Raised is set (EN 1993-1-1 5.5.2(9)).
  double Factor[6], Eps[6];
  int Raised[6];
  // Where Raised is set, what raises it: epsilon itself and the part's largest compressive stress
  // sigma_com,Ed (N/mm²), Eps = Eps_Plain (f_yd / Sigma_Com)^0.5.
  double Eps_Plain[6], Sigma_Com[6];
  // The part's alpha for its limit (EN 1993-1-1 Table 5.2): for classes 1 and 2 the larger of the
  // elastic and the plastic one (Alpha_Is_Plastic where the plastic one stands), for class 3 the
  // elastic one with psi; Alpha_Plastic as requested (0 none, negative: free edge in tension), and
  // Part the part's index. Psi is the ratio the limits take (not below -1), Psi_Forces that of the
  // part's end stresses.
  double Alpha[6], Alpha_Elastic[6], Alpha_Plastic[6], Psi[6], Psi_Forces[6];
  int Alpha_Is_Plastic[6], Part[6];
};

struct Section_CT_Steel_Request_Record {
  int Standard;
  int Options;
  double F_y;
  double Gamma_M;
  double Factor;
  const Section_Part_Arrays* Arrays;
  const double* Alpha_Plastic = nullptr;   // as in Section_CT_Request_Record
};

// Outstands, internal parts and maxima for classes 1 to 3 in V[0..8].
struct Section_CT_Steel_Result_Record {
  double V[9];
};

struct Part_CT_Request_Record {
  int Standard;
  int Options;
  int Kind;
  double F_y;
  double E;
  double F_yd;
  double S_1, S_2;
  double Factor;
};

struct Part_CT_Result_Record {
  double Eps_1, Eps_3, Alpha, Psi, K_Sigma, L_1, L_2, L_3;
};

struct Part_CT_Steel_Request_Record {
  int Standard;
  int Options;
  int Kind;
  double F_y;
  double Gamma_M;
  double S_1, S_2;
  double Factor;
};

struct Part_CT_Steel_Result_Record {
  double Eps, Alpha, Psi, K_Sigma, L_1, L_2, L_3;
};

int Calc_Section_Model_CT(const Section_CT_Request_Record* request, Section_CT_Result_Record* result);
int Calc_Section_Model_CT_Steel(const Section_CT_Steel_Request_Record* request,
                                Section_CT_Steel_Result_Record* result);
int Calc_Part_CT_Limits(const Part_CT_Request_Record* request, Part_CT_Result_Record* result);
int Calc_Part_CT_Limits_Steel(const Part_CT_Steel_Request_Record* request, Part_CT_Steel_Result_Record* result);
