// Drawing of a graphic block of the output list ("#SHOWGRAFIC"): the opcode lines turned into
// page items inside the block's window, placed on the page at a given top left corner.
#pragma once

#include "gui/oli_pages.h"
#include "gui/oli_reader.h"

#include <vector>

struct Grafic_Frame {
    double left;                   // page x of the window's left edge, cm
    double top;                    // page y of the window's top edge, cm
    double scale;                  // paper cm of the window to page cm (1 unless shrunk to fit)
};

void Layout_Grafic_Ops(const OLI_Grafic_Record& grafic, const Grafic_Frame& frame, std::vector<Page_Item>* items);

// Offset of a text's baseline start from its anchor, in the text's own axes (x along the
// baseline, y downwards), for the stream's alignment number (horizontal bits 0x08 end at the
// anchor, 0x10 centred, 0x20 start; vertical bits 0x01 stand on it, 0x02 centred, 0x04 hang).
void Text_Anchor_Offset(int alignment, double advance, double em, double* dx, double* dy);
