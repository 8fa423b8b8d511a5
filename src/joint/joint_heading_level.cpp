// Heading level of the joint's output list.
#include "joint/joint_heading_level.h"

int Joint_Heading_Level = JOINT_HEADING_LEVEL_START;
