// EN 1990 block of a national-annex set: partial factors on actions and
// combination factors for buildings and bridges, with the "#EC0" section body.
#pragma once
#include <cstdio>

enum {
    NAD_EC0_SITUATIONS = 4,
    NAD_EC0_BLDG_ACTIONS = 7,
    NAD_EC0_BLDG_PSI_ROWS = 12,
    NAD_EC0_BRIDGE_ACTIONS = 15,
    NAD_EC0_ROAD_ROWS = 14,
    NAD_EC0_FOOT_ROWS = 7,
    NAD_EC0_RAIL_ROWS = 31
};

struct NAD_EC0_Record {
    int version;  // data version as last read (5 is written); 0 in the defaults
    double bldg_gamma[NAD_EC0_SITUATIONS][NAD_EC0_BLDG_ACTIONS][2];     // gamma_F,sup / gamma_F,inf
    double bldg_psi[NAD_EC0_BLDG_PSI_ROWS][4];                          // psi0, psi1, psi2, psi2E
    double bridge_gamma[NAD_EC0_SITUATIONS][NAD_EC0_BRIDGE_ACTIONS][2];
    double road_psi[NAD_EC0_ROAD_ROWS][3];
    double foot_psi[NAD_EC0_FOOT_ROWS][3];
    double rail_psi[NAD_EC0_RAIL_ROWS][3];  // negative psi1 stands for the track factor a
    double rail_a[3];
};

int Init_NAD_EC0(NAD_EC0_Record* block);
int Write_NAD_EC0(FILE* file, const NAD_EC0_Record* block);
// in_section 1: after "#EC0" of a set file; 0: inside an old "#NAD" block.
int Read_NAD_EC0(FILE* file, NAD_EC0_Record* block, int in_section);  // 0 read, 1 failed
int Equal_NAD_EC0(const NAD_EC0_Record* a, const NAD_EC0_Record* b);  // 0 equal, 1 differ
void Copy_NAD_EC0(NAD_EC0_Record* dest, const NAD_EC0_Record* src);
