// Helpers of the exported-member tests: a member object built from its cut point, local axes,
// rotation, relative cut position and length, and the comparison of a vector.
#pragma once

#include <gtest/gtest.h>

#include "base/zebexport.h"
#include "base/zebparam.h"

struct Vec {
    double x, y, z;
};

inline const Vec EX = {1, 0, 0}, EY = {0, 1, 0}, EZ = {0, 0, 1};

// A member object (type 3 with kind-1 handler data, so that t and L count): cut point O,
// local axes, rotation phi, relative cut position t and length L.
inline ZEBExport_Object_Record* Make_Member(Vec o, Vec x, Vec y, Vec z, double phi, double t, double length)
{
    ZEBExport_Object_Record* m = New_ZEBExport_Object(3, 0, 1, "Stab", 1, nullptr);
    Resize_ZEBExport_Params(&m->params, 0, 16, 0);
    double* d = m->params.doubles;
    d[1] = o.x;
    d[2] = o.y;
    d[3] = o.z;
    const Vec axes[3] = {x, y, z};
    for (int c = 0; c < 3; c++) {
        d[4 + c] = axes[c].x;  // stored row by row; the columns are the local axes
        d[7 + c] = axes[c].y;
        d[10 + c] = axes[c].z;
    }
    d[13] = phi;
    d[14] = t;
    d[15] = length;
    return m;
}

inline void Expect_Vec(Vec expected, const double* v, const char* what)
{
    EXPECT_NEAR(expected.x, v[0], 1e-12) << what;
    EXPECT_NEAR(expected.y, v[1], 1e-12) << what;
    EXPECT_NEAR(expected.z, v[2], 1e-12) << what;
}
