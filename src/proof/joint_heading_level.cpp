// Heading level of the joint's output list.
#include "proof/joint_heading_level.h"

int Joint_Heading_Level = 1;
