// Plate in bending per bolt row and per group of rows through an equivalent T-stub (EN 1993-1-8
// 6.2.6.4 and 6.2.6.5): the engine that the end plate (component 5) and the column flange
// (component 4) share; each fills the geometry, its T-stub template and the places of its results.
#pragma once
#include <cstdio>
#include "component/tstub.h"
#include "material/material.h"

constexpr int PLATE_BENDING_ROWS = 20;

// The component's own words in the printed lines.
struct Plate_Bending_Texts {
  const char *noun;          // "Stirnblechs", "Stützenflanschs"
  const char *row_symbol;    // "ep" in F_ep,Rd,k; "t,fc" in F_t,fc,Rd,k
  const char *dist_symbol;   // symbol of the distributed table
  const char *group_symbol;  // symbol of the group lines
  const char *gap_limit;     // symbol of the group-closing limit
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
  int *bolts_per_row;
  const int *bolt_position;
  const double *p;           // spacings
  double x[PLATE_BENDING_ROWS];   // row positions
  int n_eff;                 // rows computed
  double b, b_other;         // plate width for m, the other plate's width for e_min
  double e_2, w_2, t_w, c_w, b_st, a_st, d_p;
  double top_e1;             // free end before the first row (column end), 0: none
  int bottom_free;           // last row at a free edge at bottom_edge
  double bottom_edge;
  int L;                     // levels for m_2
  double y[PLATE_BENDING_ROWS], z[PLATE_BENDING_ROWS];
};

// Rows r0 .. n_eff-1 alone; 1 when a T-stub step failed (the compute ends).
int Calc_Plate_Bending_Rows(Plate_Bending &c, int r0);
// The per-row table with the status of the smallest row resistance.
void Print_Plate_Bending_Row_Table(Plate_Bending &c, int r0, const char *further);
// Groups of the candidate rows first .. last; groups_done counts the groups stored so far and
// grows; the governing group is kept across calls in *kept (index, -1 none). 1 on a failure.
int Calc_Plate_Bending_Groups(Plate_Bending &c, int first, int last, const char *suffix, int *groups_done, int *kept);
// After all ranges: governing fields (mode 0) or the table of groups (modes 1, 2) and, in mode 1,
// the distributed row resistances.
void Finish_Plate_Bending_Groups(Plate_Bending &c, int groups, int kept, bool distributed_table);
void Print_Plate_Bending_Governing(Plate_Bending &c);
