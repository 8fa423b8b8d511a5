// Plate in bending per bolt row and per group of rows through an equivalent T-stub (EN 1993-1-8
// 6.2.6.4 and 6.2.6.5): the engine that the end plate (component 5) and the column flange
// (component 4) share; each fills the geometry, its T-stub template and the places of its results.
#pragma once
#include <cstdio>
#include "component/tstub.h"
#include "material/gamma_m.h"
#include "material/material.h"

constexpr int PLATE_BENDING_ROWS = 20;
// Groups of consecutive rows the results hold: every group of a part of up to ten rows (45).
constexpr int PLATE_BENDING_GROUPS = 45;

// The component's own words in the printed lines.
struct Plate_Bending_Texts {
  const char *noun;          // "Stirnblechs", "Stützenflanschs"
  const char *row_symbol;    // "ep" in F_ep,Rd,k; "t,fc" in F_t,fc,Rd,k
  const char *dist_symbol;   // symbol of the distributed table
  const char *group_symbol;  // symbol of the group lines
  const char *governing_format;  // value format of the governing group
};

struct Plate_Bending_Results {
  double *F_Row, *L_Eff_Row, *L_Eff_Min, *Psi_F, *M_2, *M_Row;
  double *L_Eff_Group, *F_Group;
  int *Group_First, *Group_Last;
  double *F_Governing, *L_Eff_Governing;
  int *Governing_Rows;
};

struct Plate_Bending {
  FILE *out;
  int level;
  int status;
  Plate_Bending_Texts texts;
  Plate_Bending_Results res;
  TStub_Record T;            // template: plates, bolt, part, methods, gamma; rows set per row
  TStub_Record base;
  int part;                  // TSTUB_PART_COLUMN_FLANGE or TSTUB_PART_END_PLATE
  int n_sr, four_bolt_method, auto_groups, group_mode, row_selector, distance_mode;
  bool own_group_lines;      // the caller prints the result of a single group itself
  int *bolts_per_row;
  const int *bolt_position;
  const double *p;           // spacings
  double x[PLATE_BENDING_ROWS];   // row positions
  int n_eff;                 // rows computed
  double b, b_other;         // plate width for m, the other plate's width for e_min
  double e_2, w_2, t_w, c_w, b_st, a_st, d_p;
  double l_w;                // column flange: length of one stiffener's welds at the flange (2 b_1)
  double top_e1;             // free end before the first row (column end), 0: none
  int bottom_free;           // last row at a free edge at bottom_edge
  double bottom_edge;
  int L;                     // levels for m_2
  double y[PLATE_BENDING_ROWS], z[PLATE_BENDING_ROWS];
  // Per row and per group: its resistance's terms, which the short list prints beside its value.
  TStub_Terms row_terms[PLATE_BENDING_ROWS];
  TStub_Terms group_terms[PLATE_BENDING_GROUPS];
  // A group computed so far whose first row took an inner row's lengths (2p, p) where they are
  // shorter than those of an end row of the group (EN 1993-1-8 Tables 6.4 and 6.6): its effective
  // length and resistance lie below the tables', which the lines that state them say.
  bool group_shortened;
};

// Rows r0 .. n_eff-1 alone; 1 when a T-stub step failed (the compute ends).
int Calc_Plate_Bending_Rows(Plate_Bending &c, int r0);
// The per-row table with the status of the smallest row resistance.
void Print_Plate_Bending_Row_Table(Plate_Bending &c, int r0, const char *further);
// Groups of the candidate rows first .. last: with auto groups every group of two or more
// consecutive rows (EN 1993-1-8 6.2.7.2(8) and Table 6.11 take each of them), else the one group of
// all; groups_done counts the groups stored so far and grows; the governing group is kept across
// calls in *kept (index, -1 none). 1 on a failure.
int Calc_Plate_Bending_Groups(Plate_Bending &c, int first, int last, const char *suffix, int *groups_done, int *kept);
// After all ranges: governing fields (mode 0) or the table of groups (modes 1, 2) and, in mode 1,
// the distributed row resistances.
void Finish_Plate_Bending_Groups(Plate_Bending &c, int groups, int kept, bool distributed_table);
void Print_Plate_Bending_Governing(Plate_Bending &c);
// Beneath a group's stated resistance and length: where a group's first row was held to an inner
// row's lengths (group_shortened), that they lie below the tables', on the safe side.
void Print_Plate_Bending_Shortened_Groups(const Plate_Bending &c);

// ---- Input services of the plate-in-bending records (checks and prints of rows and bolts) ----

// Results to their reset values: arrays 0, group rows -1, governing values 0.
void Reset_Plate_Bending_Results(const Plate_Bending_Results &res);
// Minimum effective lengths never reached (still at their start value) become 0.
void Clear_Plate_Bending_Lengths(double *l_eff_min);
// A check error: the message box (when asked) and the list line.
void Report_Plate_Bending_Error(FILE *out, int messages, const char *box, const char *line);
// 1 with its message when the spacing s of levels j, j+1 is not above the upper thickness t.
int Check_Stiffener_Spacing(FILE *out, int messages, int j, double s, double t);
// Four bolts per row: the washer diameter against the distance w_2 of outer and inner bolt. 1 on an error.
int Check_Plate_Bending_Inner_Bolts(FILE *out, int messages, int n_sr, double w_2, double d_p);
// The washer diameter against every row spacing; spacings beyond the rows become 0. 1 on an error.
int Check_Plate_Bending_Bolt_Spacings(FILE *out, int messages, int n, double *p, double d_p);
// Bolts per row: 2 for every row with bolts when n_sr = 2, inner position for four-bolt rows, and
// the places beyond the rows set to n_sr with position 0.
void Normalise_Plate_Bending_Bolts(int n, int n_sr, int *counts, int *positions);
// The printed row lines: count, group option, and (separately) the spacings.
void Print_Plate_Bending_Row_Count(FILE *out, int n, int n_g, int n_sr, int auto_groups, int group_mode);
void Print_Plate_Bending_Spacings(FILE *out, int n, const double *p);
// The partial factors of the T-stubs (gamma_M0, gamma_M2, gamma_M7) and the start values of the
// minimum effective lengths of the n rows; the results must be bound before.
void Start_Plate_Bending(Plate_Bending &e, Gamma_M_Record &gamma, double gamma_M0, double gamma_M2, double gamma_M7, int n);
