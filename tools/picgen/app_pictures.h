// The pictures of the program's own pages and dialogs that picgen writes into EXEC: the action,
// work and up/down buttons of the pages, the comment sheet's picture and its button strip, and
// the pictures of the bolt arrangements of the connection choice.
#pragma once

#include "toolkit_pictures.h"

std::vector<Named_Picture> App_Pictures(void);
