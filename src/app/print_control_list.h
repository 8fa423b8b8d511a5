// List writers that live with the print control: the remarks paragraph; the item of a running
// list and the cells of utilisation tables come from the tables' own module.
#pragma once

#include <cstdio>

#include "app/user_comment.h"
#include "app/utilisation_cells.h"

int Print_OLI_Remarks(FILE *file, const char *text);

