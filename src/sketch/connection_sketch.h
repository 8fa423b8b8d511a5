// Printed sketches of single connections, each in a window of its own in the output list.
#pragma once

#include <cstdio>

struct Weld_Conn_Record;
struct Bolt_Conn_Record;

// n the scale denominator, below 0.001 fitted to the page. Returns the record check's non-zero
// result (nothing drawn), else 0.
int Draw_Sketch_Welded_Connection(Weld_Conn_Record* conn, FILE* list, double n);
int Draw_Sketch_Bolted_Connection(Bolt_Conn_Record* conn, FILE* list, double n);
