// The four input pages of the single-element check: the bolted connection, the weld connection,
// the T-stub in tension and the T-stub in compression on a base plate, each a row family on a view
// area. The host converts the element record to sheet units before the page is first built, builds
// it again after each change and converts back when the engineer leaves the page.
#pragma once

#include "component/tstub.h"
#include "component/tstub_compr.h"
#include "fastener/bolt_conn.h"
#include "fastener/weld_conn.h"

// (record, area, x, y pointer, line step, pair step, right edge, active); each writes the y below
// the page back and returns it.
int Add_Bolt_Conn_Rows_to_View_Area(Bolt_Conn_Record *record, int area, int x, int *y, int step, int pair_step,
                                    int right_edge, int active);
int Add_Weld_Conn_Rows_to_View_Area(Weld_Conn_Record *record, int area, int x, int *y, int step, int pair_step,
                                    int right_edge, int active);
int Add_TStub_Rows_to_View_Area(TStub_Record *record, int area, int x, int *y, int step, int pair_step,
                                int right_edge, int active);
int Add_TStub_Compr_Rows_to_View_Area(TStub_Compr_Record *record, int area, int x, int *y, int step,
                                      int pair_step, int right_edge, int active);

// Shared by the pages: the last maximum utilisation as "U_max = value" in green (with "≤ 1  ok"),
// red (with "> 1  nicht ok !!") or six grey letters X when it is no sensible number; the
// symbol at x_symbol (subscript 10 px right of it) and the value at x_value, both bold.
void Add_Utilisation_Items(int area, int x_symbol, int x_value, int y, double U);
// The text of the utilisation and its colour (tests read it).
const char *Format_Utilisation(double U, int *colour);
// A separating line in grey (130, 130, 130).
void Add_Grey_Line(int area, int x1, int y1, int x2, int y2);
