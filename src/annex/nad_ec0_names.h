// Names of the design situations, actions and rows of the EN 1990 block, as the printed tables and
// the editing page show them.
#pragma once

#include "annex/nad_ec0.h"

extern const char* const NAD_EC0_SITUATION_NAMES[NAD_EC0_SITUATIONS];
extern const char* const NAD_EC0_BLDG_ACTION_NAMES[NAD_EC0_BLDG_ACTIONS];
// Actions 11, 13 and 14 have no printed row (nullptr).
extern const char* const NAD_EC0_BRIDGE_ACTION_NAMES[NAD_EC0_BRIDGE_ACTIONS];
extern const char* const NAD_EC0_BLDG_PSI_NAMES[NAD_EC0_BLDG_PSI_ROWS][2];  // name and category
extern const char* const NAD_EC0_ROAD_NAMES[NAD_EC0_ROAD_ROWS];
extern const char* const NAD_EC0_FOOT_NAMES[NAD_EC0_FOOT_ROWS];
// A "\n" in a name continues it on a second line.
extern const char* const NAD_EC0_RAIL_NAMES[NAD_EC0_RAIL_ROWS];
