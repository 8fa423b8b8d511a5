// typverb_im: design program for typed moment-resisting end-plate connections, started by the
// desktop for one position.
#include "app/startup.h"

int main(int argc, char **argv) { return TypV_IM_Main(argc, argv); }
