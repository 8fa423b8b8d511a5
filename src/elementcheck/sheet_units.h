// Sheet units of the element pages: the pages show forces in kN, stresses in kN/cm² and net areas
// in cm², and edit some option bits through the page globals below; every calculation works in N
// and mm on the record. Each pair converts a record onto a page and back.
#pragma once
#include "component/tstub.h"
#include "component/tstub_compr.h"
#include "fastener/bolt.h"
#include "fastener/bolt_conn.h"
#include "fastener/weld.h"
#include "fastener/weld_conn.h"

// Page globals of the bolted connection (option bits 3, 4, 6, 11 and 16, eye-bar geometry and the
// bolts per row of the angle check).
extern int Bolt_Thread_In_Shear_Plane;
extern int Bolt_Single_Lap_One_Row;
extern int Bolt_Group_Symmetric;
extern int Bolt_Plate2_Without_Proof;
extern int Bolt_Plate1_Without_Proof;
extern int Eye_Bar_Geometry_Check;
extern int Eye_Bar_Geometry_Option;
extern double Bolt_Angle_Row_Count_Edit;
// Page globals of the weld connection (option bits 3 and 5).
extern int Weld_Method_Directional;
extern int Weld_Eccentricity_Stresses;
// Page globals of the T-stub in tension.
extern double TStub_Row_Count_Edit;
extern int TStub_Four_Bolts;
// The whole length of a slotted hole while the bolt is on a page, mm.
extern double Bolt_Slot_Length;

// A fastener onto the page (areas in cm², preload in kN, whole slot length) and back; the way
// back evaluates the bolt silently and returns its check's result (1: not admissible).
void Convert_Bolt_To_Page_Units(Bolt_Record *bolt);
int Convert_Bolt_From_Page_Units(Bolt_Record *bolt);
// The weld page edits the record's own units (the way there returns the record unchanged); the
// way back checks the weld silently (1: error).
Weld_Record *Convert_Weld_To_Page_Units(Weld_Record *weld);
int Convert_Weld_From_Page_Units(Weld_Record *weld);

void Bolt_Conn_to_Sheet_Units(Bolt_Conn_Record *record);
// Returns the bolt conversion's result.
int Bolt_Conn_from_Sheet_Units(Bolt_Conn_Record *record);
void Weld_Conn_to_Sheet_Units(Weld_Conn_Record *record);
int Weld_Conn_from_Sheet_Units(Weld_Conn_Record *record);
void TStub_to_Sheet_Units(TStub_Record *record);
int TStub_from_Sheet_Units(TStub_Record *record);
void TStub_Compr_to_Sheet_Units(TStub_Compr_Record *record);
void TStub_Compr_from_Sheet_Units(TStub_Compr_Record *record);
