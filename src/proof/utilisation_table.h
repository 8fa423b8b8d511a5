// The "Ausnutzung" table of a computation model: one row per load case with every check that
// carried load, the governing U of the side, the thermal layer and the rotational stiffness.
#pragma once

#include <cstdio>
#include <string>

#include "joint/joint_record.h"
#include "joint/side_result.h"

void Print_Utilisation_Table(const Joint_Record* joint, FILE* list, const char* title);

// The three stiffness cells of a table row (S_j,ini, S_j in MNm/rad, phi_j in degrees); "---" for
// S_j and phi_j where the side has no moment resistance to determine them.
void Print_Rotation_Cells(FILE* list, const Joint_Side_Summary_Record& r);
// The marks a table's governing cells carry: "*" at the maximum, "!" where the verdict fails.
struct Governing_Marks {
    bool star = false, alert = false;
    Governing_Marks& operator|=(const Governing_Marks& other)
    {
        star = star || other.star;
        alert = alert || other.alert;
        return *this;
    }
};

// The governing-U cell: the figure the verdict judges (Get_Utilisation_Figure), blue with "*" at
// the maximum (marker off with star 0), red with "!" where the verdict with the tolerance (per
// cent) does not carry it; a failing maximum carries both ("1.526*!"). Returns the marks printed,
// which the table's legend then explains.
Governing_Marks Print_Governing_Cell(FILE* list, double U, double maximum, int star, double tolerance);

// The legend of the marks a table's cells carry, joined by ";  ": "*) maximale Ausnutzung",
// "!) Nachweis nicht erfüllt"; empty where no cell carries a mark.
std::string Get_Governing_Marks_Legend(const Governing_Marks& marks);

// The check of side `side` of one load case that governs it: the first that failed (below
// -0.001), else the one with the largest utilisation; its legend text ("U_wp: Ausnutzung aus
// Schub im Stützensteg"), or null when no check carried load.
const char* Get_Governing_Check_Legend(const Joint_Record* joint, const Joint_Side_Summary_Record& r, int side);
