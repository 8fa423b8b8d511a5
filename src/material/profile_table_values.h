// The values of a profile-table record (the 35 values of PROFIL in cm units) computed from the sizes
// of a rolled section: its outline with root fillets and toe roundings, its torsion and warping
// constants. The table's writer makes its records with it, the look-ups check records against it.
#pragma once

enum Profile_Table_Shape {
  TABLE_SHAPE_I,            // D: I or H section (EN 10365; DIN 1025-1 IPN with sloping flanges)
  TABLE_SHAPE_TEE,          // T: tee with parallel faces, as cut from an I section
  TABLE_SHAPE_TAPERED_TEE,  // T: tee with sloping flange underside and stem faces (EN 10055: 2 %)
  TABLE_SHAPE_CHANNEL,      // U: channel (UPE; DIN 1026-1 UPN with sloping flanges)
  TABLE_SHAPE_ANGLE,        // L
  TABLE_SHAPE_Z,            // Z
  TABLE_SHAPE_BOX,          // R: rectangular or square hollow section
  TABLE_SHAPE_TUBE,         // K: circular hollow section
  TABLE_SHAPE_ELLIPSE,      // E: elliptical hollow section
  TABLE_SHAPE_FLAT,         // F
  TABLE_SHAPE_BAR,          // O: round bar
};

// The sizes of a record in mm, as its values 0 to 3, 25 and 26 hold them: h the height (tube and
// bar: the diameter); b the width (Z: overall, 2·flange - t_w); t_w the web (angle: the leg along h;
// hollow sections: the wall); t_f the flange (angle: the leg along b, 0 when both legs are t_w;
// ellipse: the wall); r the root radius (box: the outer corner); r2 the toe radius (box: the inner
// corner). An outline is laid only from sizes that fit their shape (Find_Impossible_Profile_Value).
// s_f and s_w are the slopes (%) of the flanges' inner faces and of a tee's stem faces, 0 for
// parallel ones: an I section's flange holds t_f a quarter of its width from the tip, a channel's
// half its width, a tee's flange a quarter and its stem half-way down (TABLE_SHAPE_TAPERED_TEE).
struct Profile_Table_Sizes {
  double h, b, t_w, t_f, r, r2, s_f, s_w;
};

// The shape letter of the table's code (D, T, U, L, Z, R, K, E, F, O).
char Get_Profile_Table_Shape_Letter(Profile_Table_Shape shape);
// Every value of the record: 0 to 3 and 25, 26 the sizes; 4 A; 5 mass per metre (kg/m, steel);
// 6 the centroid above the lower edge, 7 from the left edge; 8 tan α of the principal axes; 9, 10
// I_y, I_z; 11, 12 the radii of gyration; 13 I_ξ with 14, 15 its elastic moduli at the fibres of
// smallest and largest v (the latter negative); 16, 17 W_pl,y; 18 I_η with 19, 20 its moduli at the
// fibres of largest and smallest u (the latter negative); 21, 22 W_pl,z; 23 I_T; 24 I_w; 27 A_vz;
// 28 the surface per metre (m²/m); 29, 30 W_el,y and W_el,z; 31 to 34 are 0.
void Calc_Profile_Table_Values(Profile_Table_Shape shape, const Profile_Table_Sizes& s, float* values);
