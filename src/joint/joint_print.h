// Printout of the input parameters of a joint: the column, each present side with its bolts,
// beam, haunch, web plates and stiffeners, and the proof parameters by joint type, the welds,
// a triangular rib and a bolted end-plate splice in the beam.
#pragma once

#include <cstdio>

#include "joint/joint_geometry_record.h"

// extra: the print-control switch "zusätzliche Informationen". Returns 1 when the column or a
// beam has a shape outside the admitted groups (the message stands in the list), else 0.
int Print_Joint_Parameters(Joint_Geometry_Record* geometry, FILE* list, int extra);
