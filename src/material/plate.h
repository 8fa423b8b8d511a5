// Plate record: the plate element of every joint (end plates, flanges, stiffeners, cleats)
// with its material; init, check, copy, compare, text block and print.
#pragma once

#include "material/material.h"
#include "text/value_range.h"

// Check flags of Check_Plate.
constexpr int PLATE_CHECK_MATERIAL = 0x01;
constexpr int PLATE_CHECK_LENGTH = 0x10;
constexpr int PLATE_CHECK_WIDTH = 0x20;
constexpr int PLATE_CHECK_THICKNESS = 0x40;

// A size read from a file (thickness, width, length of a plate, and the sizes of the blocks that
// hold plates): 0 mm or more, never negative.
extern const Value_Range Plate_Size_Range;

int Init_Plate(Plate_Record* p);
int Check_Plate(Plate_Record* p, FILE* list, int show, int flags, const char* prefix);
int Copy_Plate(const Plate_Record* src, Plate_Record* dst);
int Is_Plate_Equal(const Plate_Record* a, const Plate_Record* b);
int Write_Plate(FILE* file, const Plate_Record* p);
int Read_Plate(FILE* file, Plate_Record* p);
int Print_Plate(const Plate_Record* p, FILE* list, int flags, int with_values, const char* index);
int Check_Plate_Thickness_Limit(Plate_Record* p, const char* prefix, int show);
