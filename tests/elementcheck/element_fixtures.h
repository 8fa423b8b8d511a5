// Elements of the single-element check worked by hand to EN 1993-1-8 (the arithmetic stands in
// the tests that use them): a bolted lap joint, two fillet welds, a column-flange T-stub in
// tension and a base plate in compression.
#pragma once
#include "element_check_test_util.h"
#include "fastener/bolt_tables.h"

// Single-lap joint of two S235 plates t = 10 mm with one M20 10.9 bolt field, thread in the shear
// plane: e1 = 40, p1 = 70, e2 = 30, p2 = 60 mm, d0 = 22 mm, F_v,Ed = 50 kN per bolt.
inline void Set_Lap_Joint(Bolt_Conn_Record &b, int category)
{
  Init_Bolt_Conn(&b);
  Set_Bolt_Defaults(&b.Bolt);
  Set_S235_Plate(&b.Plate_1, 10);
  Set_S235_Plate(&b.Plate_2, 10);
  b.E1_1 = b.E1_2 = 40;
  b.P1 = 70;
  b.E2 = 30;
  b.P2 = 60;
  b.Shear_Cat = category;
  b.Tension_Cat = BC_CAT_NONE;
  b.Shear_Planes = 1;
  b.Options = BC_OPT_THREAD_IN_SHEAR;
  b.Check_Block = b.Angle = 0;
  b.F_v_Ed = 50000;
  if (category == BC_CAT_C) {
    b.Bolt.Controlled_Preload = 1;
    b.Slip_Class = 0;   // class A: mu = 0.5
    b.A_Net = 1500;
    b.Sum_F_v_Ed = 200000;
  }
}

// Two fillet welds a = 5 mm, l_w = 110 mm (l_eff = 110 - 2a = 100 mm) joining plate 2 (t = 10 mm)
// at right angles to plate 1 (t = 20 mm), S235, N = 100 kN in plate 2.
inline void Set_Fillet_Welds(Weld_Conn_Record &w, int directional)
{
  Init_Weld_Conn(&w);
  Set_Weld_Defaults(&w.Weld);
  w.Weld.A = 5;
  w.Weld.L_w = 110;
  w.Weld.Full_Length = 0;
  Set_S235_Plate(&w.Plate_1, 20);
  Set_S235_Plate(&w.Plate_2, 10);
  w.Options = directional ? WC_OPT_DIRECTIONAL : 0;
  w.N = 100000;
}

// Unstiffened column flange, one inner row of two M20 10.9 bolts (preloadable), m = 30 mm,
// e = 50 mm, e1 = 60 mm, S235, F_t,Ed = 120 kN per bolt.
inline void Set_Column_Flange(TStub_Record &t, double t_f)
{
  Init_TStub(&t);
  t.N_Sr = 2;
  t.N_B = 1;
  t.Inner = 1;
  t.Part = TSTUB_PART_COLUMN_FLANGE;
  t.E = 50;
  t.M = 30;
  t.E1 = 60;
  Set_S235_Plate(&t.Flange, t_f);
  Set_Bolt_Defaults(&t.Bolt);
  t.F_t_Ed[0] = 120000;
}

// Base plate t_p = 20, b_p = 250, l_p = 400 mm (S235) under a column plate t_s = 10, b_s = 250 mm,
// c_1 = 40 mm, c_2 computed; C20/25, beta_j = 2/3, A_c1/A_c0 = 1, F_C,Ed = 150 kN.
inline void Set_Base_Plate(TStub_Compr_Record &c)
{
  Init_TStub_Compr(&c);
  Set_S235_Plate(&c.Plate, 20);
  c.Plate.B = 250;
  c.Plate.L = 400;
  c.C_1 = 40;
  c.C_2 = 0;
  c.T_S = 10;
  c.B_S = 250;
  c.F_C_Ed = 150000;
}

