// Text file of a joint record (version 18, geometry block version 43): the writer of the
// export file and the reader that converts every older version.
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

constexpr int JOINT_FILE_VERSION = 18;
constexpr int JOINT_GEOMETRY_VERSION = 43;

int Write_Joint(FILE* file, Joint_Record* joint);
int Write_Joint_Member(FILE* file, Joint_Side_Record* side);
// 0 read, 1 read error (the joint then holds the defaults of Init_Joint), 2 the file asks for
// the default joint.
int Read_Joint(FILE* file, Joint_Record* joint);
int Read_Joint_Member(FILE* file, Joint_Side_Record* side, int version);
