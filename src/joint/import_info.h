// The information box of the position's desktop imports: its draw callback.
#pragma once

// Draw callback of the information box: the heading, then every line of the import information
// file, 22 px below the heading and 18 px apart.
void Show_Import_Info(int view_area, int x, int* y, void* data);
