// The sketch palette of 30 RGB slots with the slot ids and fill patterns the sketch code uses,
// the styled line, circle and ring elements, and the two small roundings the sketches share.
#pragma once

constexpr int PLOT_PALETTE_SLOTS = 30;

struct Plot_Palette_Slot {
    int r, g, b;  // a negative channel marks the slot unset
};

extern Plot_Palette_Slot Plot_Palette[PLOT_PALETTE_SLOTS];

extern int Plot_Slot_Black, Plot_Slot_White, Plot_Slot_Grey, Plot_Slot_Light_Red, Plot_Slot_Red,
    Plot_Slot_Light_Blue, Plot_Slot_Blue, Plot_Slot_Dark_Blue, Plot_Slot_Light_Green, Plot_Slot_Dark_Green,
    Plot_Slot_Green, Plot_Slot_Light_Yellow, Plot_Slot_Yellow, Plot_Slot_Brown, Plot_Slot_Olive,
    Plot_Slot_Light_Grey, Plot_Slot_Slate, Plot_Slot_Pale_Grey, Plot_Slot_Purple, Plot_Slot_Dark_Red;

extern int Plot_Fill_Pattern_34, Plot_Fill_Pattern_43, Plot_Fill_Pattern_26, Plot_Fill_Pattern_59;

void Init_Plot_Palette();
void Set_GR_Palette_Colour(int slot);
// 1 for a slot out of 0..29 or unset (outputs 0), else 0 with the slot's colour.
int Get_Plot_Palette_Colour(int slot, int* r, int* g, int* b);

void Draw_GR_Line_Styled(double x1, double y1, double x2, double y2, int slot, int width_class);
void Draw_GR_Circle_Styled(double x, double y, double radius, int fill_slot, int fill_pattern, int width_class,
                           int outline_slot);
void Draw_GR_Ring_Styled(double x, double y, double r_outer, double r_inner, int n, int fill_slot, int fill_pattern,
                         int outline_switch, int outline_slot);

// sign(x) trunc(|x| + 5/9): a fraction of 4/9 or more rounds away from zero.
int Round_To_Int_Bias(double x);
// Exactly 0, 1 or -1 within 0.001, else x: sines and cosines of quarter turns.
double Snap_Unit_Value(double x);
