// The table of the program's functions the module calls (gui/window_host.h), set as the module
// opens its window and kept for the process.
#pragma once

#include "gui/window_host.h"

void Set_Window_Host(const Window_Host* host);
