// The pictures of the dialog toolkit that picgen writes into EXEC: the text-button backgrounds,
// the import-button strip with its V6 badge, the desktop-button strip with the file explorer
// and the button that switches the program hints on again; and the widget kit's busy animation.
#pragma once

#include "render/bmp_reader.h"
#include "render/canvas.h"

#include <string>
#include <vector>

struct Named_Picture {
    std::string file;
    Bitmap picture;
};

std::vector<Named_Picture> Toolkit_Pictures(void);
// The canvas's pixels as a picture.
Bitmap To_Bitmap(const Canvas& c);
// "Anima2.bmp": the busy animation's twelve frames.
Bitmap Busy_Animation_Picture(void);
