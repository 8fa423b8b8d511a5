// Notes on the calculation model of a joint: the place of a "Hinweise" block before the design
// forces and of a verdict line after the proofs. This program writes neither.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// Number of notes written: always 0, and nothing reaches the list.
int Print_Joint_Notes(const Joint_Record* joint, FILE* list, int final_flag);
