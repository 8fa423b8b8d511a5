// Corner offsets of the bolt symbols, shared by the printed and the screen bolts: the eight
// corners of a head or nut and the six of a chamfered shank end, built upright from their base
// point, and their placing in one of the four orientations. Doubles for the printed sketches,
// int pixels on the screen.
#pragma once

// Head or nut rising toward -y from its base line: a chamfer of height chamfer_bearing at the
// base, straight sides, a chamfer of height chamfer_far at the top, each chamfer moving the
// sides in by inset.
template <typename T>
void Calc_Bolt_Head_Offsets(T half, T inset, T straight, T chamfer_far, T chamfer_bearing, T dxs[8], T dys[8])
{
    const T xs[8] = {-half, -half, -half + inset, half - inset, half, half, half - inset, -half + inset};
    const T ys[8] = {-chamfer_bearing, -chamfer_bearing - straight, -chamfer_bearing - straight - chamfer_far,
                     -chamfer_bearing - straight - chamfer_far, -chamfer_bearing - straight, -chamfer_bearing, 0, 0};
    for (int i = 0; i < 8; ++i) dxs[i] = xs[i], dys[i] = ys[i];
}

// Shank end of the given length along y (either sign) from its base, its tip chamfered by
// chamfer (the sign of the length) in y and by inset toward the axis in x.
template <typename T>
void Calc_Bolt_End_Offsets(T half, T inset, T length, T chamfer, T dxs[6], T dys[6])
{
    const T xs[6] = {-half, -half, -half + inset, half - inset, half, half};
    const T ys[6] = {0, length, length + chamfer, length + chamfer, length, 0};
    for (int i = 0; i < 6; ++i) dxs[i] = xs[i], dys[i] = ys[i];
}

// Offsets from (x, y): as built in orientations 1 and 3 (and any other), turned a quarter to
// (-dy, dx) in orientations 0 and 2.
template <typename T>
void Place_Bolt_Offsets(int orientation, T x, T y, int n, const T* dxs, const T* dys, T* xs, T* ys)
{
    const bool turned = orientation == 0 || orientation == 2;
    for (int i = 0; i < n; ++i) {
        xs[i] = x + (turned ? -dys[i] : dxs[i]);
        ys[i] = y + (turned ? dxs[i] : dys[i]);
    }
}
