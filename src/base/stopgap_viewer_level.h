// Stopgap for the viewer level of the graphic stream until the output-graphics module exists.
#pragma once

// The output-list viewer level: above 334 headings and one-line texts are paragraphs.
int Get_GR_Viewer_Level();
