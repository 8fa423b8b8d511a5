// Stopgap for the viewer level of the graphic stream: this system carries level 338.
#include "base/stopgap_viewer_level.h"

int Get_GR_Viewer_Level() { return 338; }
