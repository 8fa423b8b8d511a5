// Nodes and lines of a thin-walled section text, shared by the printouts and the geometry queries.
#pragma once

#include <vector>

#include "material/qimport.h"

struct QImport_Thin_Node {
  int Number;
  double Y, Z;  // cm
};
struct QImport_Thin_Line {
  int Number;
  double T;  // cm
  int A, B;  // node indices
};

// Reads the "NODES" and "LINES" blocks; false when a block is missing, a line is short, a
// coordinate or thickness lies beyond the engine's bound (Is_DWQB_Length) or a line names an
// unknown node.
bool Read_QImport_Thin_Geometry(const QImport_Section_Record* entry, std::vector<QImport_Thin_Node>& nodes,
                                std::vector<QImport_Thin_Line>& lines);
// Index of the node with the given number, -1 when there is none.
int Find_QImport_Thin_Node(const std::vector<QImport_Thin_Node>& nodes, int number);
