// Single-element check of the connection library: one bolted connection, one weld connection, one
// T-stub in tension and one T-stub in compression with shared partial factors, common material,
// load switch and print control; the record, the link of its elements and its data-file block.
#pragma once
#include <cstdio>
#include "frame/print_control.h"
#include "component/tstub.h"
#include "component/tstub_compr.h"
#include "fastener/bolt_conn.h"
#include "fastener/weld_conn.h"
#include "material/material.h"

constexpr int ELEMENT_CHECK_VERSION = 0;

// The partial factors stand first: the element calculations read the owner through them.
struct Element_Check_Record {
  Gamma_M_Record Gamma_M;
  int Common_Material_On;     // 1: all plates use the common material, no material rows per plate
  Material_Record Common_Material;
  int Host_Value;             // the host program's own value, kept with the record
  int With_Design_Loads;      // 1: design forces, utilisations and the result
  int Bolt_Check_On;
  Bolt_Conn_Record Bolt_Conn;
  int Weld_Check_On;
  Weld_Conn_Record Weld_Conn;
  int TStub_Check_On;
  TStub_Record TStub;
  int TStub_Compr_Check_On;
  TStub_Compr_Record TStub_Compr;
  double U_Max;               // largest utilisation of the last run; never stored
  Print_Control_Record Print_Control;
};

// The record must be zero-initialised or initialised before (the remarks text is released).
void Init_Element_Check(Element_Check_Record *record);
// Releases the remarks text of a record going out of use.
void Free_Element_Check(Element_Check_Record *record);

// The link blocks of the embedded elements, written from the owner's fields; nothing for null.
Element_Check_Record *Link_Bolt_Conn(Element_Check_Record *record);
Element_Check_Record *Link_Weld_Conn(Element_Check_Record *record);
Element_Check_Record *Link_TStub(Element_Check_Record *record);
Element_Check_Record *Link_TStub_Compr(Element_Check_Record *record);

// 0 when everything was written, 1 at the first failed write.
int Write_Element_Check(FILE *file, Element_Check_Record *record);
// 0 on success. A block of a negative version gives the example input. On any failure the
// record is reset to its initial values and, outside a quiet run, a message says so; 1.
int Read_Element_Check(FILE *file, Element_Check_Record *record);
