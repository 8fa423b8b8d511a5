// Heading level of the joint's output list: the proof driver sets it and steps it around its
// sections; the parts of a joint computation print their headings at this level.
#pragma once

constexpr int JOINT_HEADING_LEVEL_START = 1;

extern int Joint_Heading_Level;
