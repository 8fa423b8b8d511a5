// List writers that live with the print control: the remarks paragraph; the item of a running
// list and the cells of utilisation tables come from the tables' own module.
#pragma once

#include <cstdio>

#include "frame/user_comment.h"
#include "frame/utilisation_cells.h"

int Print_OLI_Remarks(FILE *file, const char *text);

