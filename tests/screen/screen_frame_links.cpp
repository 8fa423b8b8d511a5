// The corner buffer of the screen joint drawing for the stage tests, which fill it by hand, as
// long as the frame that owns it is not linked in; weak, so the frame's definition wins.

__attribute__((weak)) int Sketch_Point_X[16];
__attribute__((weak)) int Sketch_Point_Y[16];
