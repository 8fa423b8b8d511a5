// The member sheet of the general connection editor: column block and beam-side blocks, each
// with the profile on the left, the reinforcements in the middle and a section sketch on the
// right. Rows hidden by the expert switch clear the values they would show.
#include "elementcheck/variant_members.h"

#include <algorithm>
#include <cstdio>

#include "frame/sheet_widgets.h"
#include "elementcheck/variant_helpers.h"
#include "elementcheck/element_rows.h"
#include "elementcheck/variant_rows.h"
#include "elementcheck/variant_values.h"
#include "graphics/screen_draw.h"
#include "material/steel_grade_rows.h"
#include "material/profile_block.h"

namespace {

constexpr int LABEL_W = 110;   // plate label width of the long labels
// A row below a small note starts at least this far below the note's baseline (the field frames
// reach 13 px above their baseline).
constexpr int NOTE_CLEARANCE = 16;
// Notes stand 12 px below their row; the second weld row follows its neighbour's note 14 px lower.
constexpr int NOTE_BELOW_ROW = 12;
constexpr int WELD_AFTER_NOTE = 14;
// A note that runs on under the row's number field stands below the field's frame, which reaches
// 5 px under its baseline.
constexpr int NOTE_BELOW_FIELD = 14;
// The middle column ends at x + 680 with its separator, the right column with the section sketch
// starts 20 px further, and the sketch ends 40 px before the area's right edge.
constexpr int MIDDLE_END = 680;
constexpr int RIGHT_GAP = 20;
constexpr int SKETCH_RIGHT_MARGIN = 40;
constexpr int SIDE_NOTE_X = 543;

// The y of the row after a row at y whose note stands at note_y: one line step below the row, or
// lower when the line step would put the row's field over the note.
int Row_After_Note(int y, int c, int note_y)
{
    return std::max(y + c, note_y + NOTE_CLEARANCE);
}

const int I_Shapes[] = {4, 5, 7, 10, 13, -1};
const int Any_Shape[] = {0, -1};

// One column of a block: the area, the running y and the current activity slot.
struct Block {
    int area;
    int x;
    int A;
    int c, d;
    int common;           // the joint's uniform material: no material rows
    Variant_Row_Style s;
    void fresh(int active) { Variant_Next_Slot(&s, active); }
    int T() const { return *s.slot ? Screen_Black : Screen_Grey; }
    // A small note in T: blue while T is black.
    int note() const { return *s.slot ? Screen_Blue : Screen_Grey; }
    void text(int dx, int y, const char* t, int font, int colour) const
    {
        Variant_Text(s, x + dx, y, t, font, colour);
    }
    // A small blue note with its subscript, shown beside the plate rows of an active group.
    void side_note(int dx, int y, const char* t, const char* sub, int sub_dx) const
    {
        if (!*s.slot) return;
        text(dx, y, t, VARIANT_FONT_SMALL, Screen_Blue);
        if (sub) text(sub_dx, y + 2, sub, VARIANT_FONT_SMALL, Screen_Blue);
    }
    // "Schweißnahtdicke" a_sub with a number field on *value.
    void weld_row(int y, const char* sub, double* value, int field_dx, int unit_dx) const
    {
        text(340, y, "Schweißnahtdicke", VARIANT_FONT_NORMAL, T());
        Variant_Symbol(s, x + 485, y, "a", sub, 8, T());
        Variant_Number(s, x + field_dx, y, value, "%6.1f", Clamp_Non_Negative_Callback, "mm", x + unit_dx, s.slot);
    }
    int plates(Plate_Record* p, int* y, int flags, const char* sub) const
    {
        return Add_Plate_Rows_to_View_Area(p, area, x + 340, y, c, 0, 0, *s.slot, Screen_Black, flags, sub);
    }
    // The note under a group's check box and, with the expert switch off, the hint below it; the
    // group's first row keeps clear of both.
    void group_note(int* y, int y_box, const char* note, int X, int dx = 340) const
    {
        int line = y_box;
        if (note) {
            line += 12;
            text(dx, line, note, VARIANT_FONT_SMALL, this->note());
        }
        if (X == 0 && Variant_Sheet_Hints) {
            line += 12;
            Variant_Hint(area, x + dx, line);
        }
        *y = std::max(*y, line + NOTE_CLEARANCE);
    }
    // The two stiffener welds a_st,f and a_st,w, each with its note below.
    void stiffener_welds(int* y, double* a_f, double* a_w, const char* at_flange, const char* at_web) const
    {
        weld_row(*y, "st,f", a_f, 520, 585);
        const int flange_note = *y + NOTE_BELOW_ROW;
        text(340, flange_note, at_flange, VARIANT_FONT_SMALL, note());
        *y = flange_note + WELD_AFTER_NOTE;
        weld_row(*y, "st,w", a_w, 520, 585);
        text(340, *y + NOTE_BELOW_ROW, at_web, VARIANT_FONT_SMALL, note());
        *y = Row_After_Note(*y, c, *y + NOTE_BELOW_ROW);
    }
    // A group's check box (heading font) on *state; when ticked, its note and the hint, and a fresh
    // slot for the group's rows that is active only while the box is ticked.
    bool group(int* y, const char* label, int* state, const char* note, int X, int dx = 340,
               int font = VARIANT_FONT_HEADING)
    {
        const int y_box = *y;
        Add_Check_Box_to_View_Area(area, x + dx, *y, label, font, T(), state, s.slot);
        *y += d;
        if (!*state) return false;
        group_note(y, y_box, note, X, dx);
        fresh(A && *state);
        return true;
    }
    // The weld-throat note under a web plate's a_s.
    void web_weld_note(int y, int dimension_check, double t_s) const
    {
        text(340, y + NOTE_BELOW_FIELD,
             dimension_check && t_s < 0.1 ? "as = 0: kein Nachweis, sonst as = ts (durchgeschweißt)"
                                          : "as = 0: kein Nachweis, as \xE2\x89\xA5 ts: durchgeschweißt",
             VARIANT_FONT_SMALL, note());
    }
    // The cut-out row c_st with its note (c = 1.5 × root radius or weld leg).
    void cutout_rows(int* y, const char* sub, double* value, int rolled, const char* where, bool always_weld) const
    {
        text(340, *y, "Aussparung", VARIANT_FONT_NORMAL, T());
        Variant_Symbol(s, x + 340 + LABEL_W - 30, *y, "c", sub, 8, T());
        Variant_Number(s, x + 340 + LABEL_W, *y, value, "%6.1f", Clamp_Non_Negative_Callback, "mm",
                       x + 405 + LABEL_W, s.slot);
        if (*s.slot) {
            char note[64];
            std::snprintf(note, sizeof note, "c    = 0:  %.1lfx%s", 1.5,
                          rolled && !always_weld ? "Rundungsradius" : "Nahtschenkel");
            side_note(543, *y, note, sub, 549);
        }
        text(340, *y + NOTE_BELOW_ROW, where, VARIANT_FONT_SMALL, note());
        *y = Row_After_Note(*y, c, *y + NOTE_BELOW_ROW);
    }
};

bool Two_Sided_Config(const Joint_Geometry_Record* g)
{
    return g->config == 0 || g->config == 2 || (g->config == 3 && g->variant == 1);
}

// The hint of a hidden group at (x, y) when the expert switch is off.
void Hint(int area, int x, int y, int X)
{
    if (X == 0) Variant_Hint(area, x, y);
}

// The profile of a member with its material rows unless the joint uses one material.
// The separator of the middle column, moved right as far as the widest side note beside the plate
// rows ("c    = 0:  1.5xRundungsradius" at x + 543) reaches in the sheet's small font, so that the
// line does not run through it.
int Middle_End()
{
    const int note_end = SIDE_NOTE_X + Element_Text_Width("c    = 0:  1.5xRundungsradius", VARIANT_FONT_SMALL) + 5;
    return std::max(MIDDLE_END, note_end);
}

// The side of the section sketch's square in the right column.
int Sketch_Side(int w)
{
    return w - (Middle_End() + RIGHT_GAP) - SKETCH_RIGHT_MARGIN;
}

int Profile_Block(Profile_Record* p, const Block& b, int* y, int w, const int* shapes, int instance, int X)
{
    const int flags = b.common ? 0 : PROFILE_BLOCK_MATERIAL | 0x02 | 0x04;
    return Add_Profile_Block_to_PS(p, b.area, b.x, y, b.c, b.d, w, *b.s.slot, shapes, flags, instance, X, 26, 0, "");
}

void Separator_Lines(int area, int x, int y0, int y_end)
{
    Add_Line_to_View_Area(area, x + 300, y0, x + 300, y_end, Screen_Grey);
    Add_Line_to_View_Area(area, x + Middle_End(), y0, x + Middle_End(), y_end, Screen_Grey);
}

// Web plates of a beam side (only with the variant switch).
void Beam_Web_Plates(Joint_Geometry_Record* g, Joint_Side_Record* S, int side, Block& b, int* y, int V, int X)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    if (V != 1) {
        v.web_plates[side] = 0;
        return;
    }
    if (!b.group(y, "Verstärkung des Trägerprofils durch Stegbleche", &v.web_plates[side],
                 "nur bei Variante 2 / T-Anschluss", X))
        return;
    Add_Radio_Button_to_View_Area(b.area, b.x + 360, *y, "ein Stegblech", VARIANT_FONT_NORMAL, b.T(), 1,
                                  &v.web_plate_count[side], b.s.slot);
    Add_Radio_Button_to_View_Area(b.area, b.x + 490, *y, "zwei Stegbleche", VARIANT_FONT_NORMAL, b.T(), 2,
                                  &v.web_plate_count[side], b.s.slot);
    *y += b.c;
    int flags;
    if (X == 0)
        flags = g->config == 2 || b.common ? 0x40 : 0x41;
    else if (g->config == 2)
        flags = 0x40 | (v.stiffeners[side] == 0 ? 0x10 : 0);
    else
        flags = b.common ? 0x70 : 0x71;
    const int y_plate = *y;
    b.plates(&S->web_plate, y, flags, "s");
    b.side_note(543, y_plate, "t   = 0:  Stegdicke", "s", 546);
    if (X == 0) {
        S->web_plate.B = 0, S->web_plate.L = 0;
    } else {
        int row = y_plate + b.c;
        if (flags & 0x20) b.side_note(543, row, "b   = 0:  Steghöhe", "s", 549), row += b.c;
        if (flags & 0x10) b.side_note(543, row, "l   = 0:  Stützenhöhe", "s", 546);
    }
    b.weld_row(*y, "s", &S->web_plate_weld, 520, 585);
    b.web_weld_note(*y, g->opt_check_web_plates, S->web_plate.T);
    *y = Row_After_Note(*y, b.c, *y + NOTE_BELOW_FIELD);
    if (g->config == 0 || (g->config == 3 && g->variant == 1)) {
        Add_Filled_Rect_to_View_Area(b.area, b.x + 335, *y - 15, b.x + 655, *y + 7, Screen_Pale_Red);
        Add_Check_Box_to_View_Area(b.area, b.x + 360, *y, "Kontrolle der Abmessungen", VARIANT_FONT_NORMAL, b.T(),
                                   &g->opt_check_web_plates, b.s.slot);
        *y += b.c;
    }
    b.fresh(b.A);
}

void Beam_Stiffeners(Joint_Side_Record* S, int side, Block& b, int* y, int V, int X)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    if (b.group(y, "Verstärkung des Trägerprofils durch Stegsteifen", &v.stiffeners[side],
                V == 0 ? "nur bei Vouten" : "nur bei Variante 1 (gevoutet) ohne Stirnblechstoß  /  Variante 2 / T-Anschluss",
                X)) {
        if (X == 0) {
            b.plates(&S->stiffener_plate, y, b.common ? 0x40 : 0x41, "st");
            S->stiffener_cutout = 0, S->stiffener_plate.B = 0, S->stiffener_plate.L = 0;
        } else {
            const int y_plate = *y;
            b.plates(&S->stiffener_plate, y, b.common ? 0x70 : 0x71, "st");
            b.side_note(543, y_plate + b.c, "b    = 0:  Flanschrand - Steg", "st", 549);
            b.side_note(543, y_plate + 2 * b.c, "l    = 0:  Flansch - Flansch", "st", 545);
            b.cutout_rows(y, "st", &S->stiffener_cutout, S->beam.Rolled, "an den Steifen", false);
        }
        b.stiffener_welds(y, &S->stiffener_weld_flange, &S->stiffener_weld_web, "am Trägerflansch", "am Trägersteg");
    }
    v.stiffener_kind_2[side] = 0;   // beam stiffeners are of kind 1
    b.fresh(b.A);
}

void Beam_Ribs(Joint_Geometry_Record* g, Joint_Side_Record* S, Block& b, int* y, int V, int X)
{
    if (V == 0 && g->config == 1) {
        S->rib = 0;
        *y += b.d;
        return;
    }
    const char* label = "Verstärkung der Verbindung durch Dreieckrippen";
    const char* note = "nicht bei geneigten oder gevouteten Anschlüssen";
    if (V == 1 && g->config != 3) {
        label = "Verstärkung der Verbindung durch eine Dreieckrippe";
        note = "nur bei Variante 1, nicht geneigt oder gevoutet";
    }
    if (b.group(y, label, &S->rib, note, X)) {
        const int y_plate = *y;
        b.plates(&S->rib_plate, y, b.common ? 0x70 : 0x71, "R");
        b.side_note(543, y_plate + b.c, "b    = 0:  wie Länge", "R", 549);
        if (X == 0)
            S->rib_cutout = 0;
        else
            b.cutout_rows(y, "R", &S->rib_cutout, 0, "an den Rippen", true);
        b.weld_row(*y, "R", &S->rib_weld, 520, 585);
        *y += b.c;
    }
    b.fresh(b.A);
}

void Intermediate_Stiffeners(Joint_Geometry_Record* g, Joint_Side_Record* S, Block& b, int* y, int V, int X)
{
    const bool offered = (g->config == 0 || g->config == 2) && g->column.stiffeners != 0 &&
                         g->column.web_plate_count == 0 && g->sides < 2;
    if (!offered) {
        S->intermediate_stiffeners = 0;
        return;
    }
    if (!b.group(y, "Verstärkung der Verbindung durch Zwischensteifen", &S->intermediate_stiffeners,
                 V == 0 ? "nur beim Träger-Stützenanschluss" : "nur bei Variante 1", X))
        return;
    const int field = 340 + LABEL_W;
    auto row = [&](const char* label, const char* symbol, int symbol_dx, double* value) {
        b.text(340, *y, label, VARIANT_FONT_NORMAL, b.T());
        Variant_Symbol(b.s, b.x + field - symbol_dx, *y, symbol, "st,z", 8, b.T());
        Variant_Number(b.s, b.x + field, *y, value, "%6.1f", Clamp_Non_Negative_Callback, "mm", b.x + field + 65,
                       b.s.slot);
    };
    row("Abstand", "d", 35, &S->intermediate_stiffener_position);
    b.text(340, *y + NOTE_BELOW_ROW, "von den oberen Stützensteifen", VARIANT_FONT_SMALL, b.note());
    *y = Row_After_Note(*y, b.c, *y + NOTE_BELOW_ROW);
    if (X == 0) {
        S->intermediate_stiffener_thickness = 0;
    } else {
        row("Blechdicke", "t", 30, &S->intermediate_stiffener_thickness);
        b.side_note(543, *y, "t       = 0:  wie Stützensteifen", "st,z", 546);
        *y += b.c;
    }
    row("Blechlänge", "l", 30, &S->intermediate_stiffener_length);
    b.side_note(543, *y - 5, "l       = 0:  wie Stützensteifen", "st,z", 545);
    if (*b.s.slot) {
        b.text(543, *y + 6, "b, c, a  , a    s. Stützensteifen", VARIANT_FONT_SMALL, Screen_Blue);
        b.text(571, *y + 8, "f", VARIANT_FONT_SMALL, Screen_Blue);
        b.text(588, *y + 8, "w", VARIANT_FONT_SMALL, Screen_Blue);
    }
    *y += b.c;
}

// The column: profile, web plates, stiffeners and diagonal stiffeners, section sketch.
void Column_Block(Joint_Geometry_Record* g, int area, int x, int* y, int c, int d, int w, int A, int V, int X)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    Joint_Column_Record& col = g->column;
    const int y0 = *y;
    Block b{area, x, A, c, d, g->common_material_copy, Variant_Style(area, A)};
    b.text(0, y0, "Stütze", VARIANT_FONT_HEADING, b.T());
    *y = y0 + c;
    if (X == 0 && col.profile.Kind == 0 && Variant_Sheet_Hints) {
        Hint(area, x, y0 + 12, X);
        *y = y0 + 12 + c;   // the next row one line step below the hint
    }
    Profile_Block(&col.profile, b, y, w, I_Shapes, 0, X);
    const int y_left = *y;
    // Middle column.
    int ym = y0;
    b.text(320, y0, "Stütze", VARIANT_FONT_HEADING, b.T());
    ym += c;
    if (b.group(&ym, "Verstärkung des Stützenprofils durch Stegbleche", &v.column_web_plates,
                V == 1 ? "nur bei Variante 1" : nullptr, X)) {
        Add_Radio_Button_to_View_Area(area, x + 360, ym, "ein Stegblech", VARIANT_FONT_NORMAL, b.T(), 1,
                                      &v.column_web_plate_count, b.s.slot);
        Add_Radio_Button_to_View_Area(area, x + 490, ym, "zwei Stegbleche", VARIANT_FONT_NORMAL, b.T(), 2,
                                      &v.column_web_plate_count, b.s.slot);
        ym += c;
        int flags;
        if (X == 0)
            flags = V == 0 && !b.common ? 0x41 : 0x40;
        else
            flags = 0x40 | (v.column_stiffeners == 0 ? 0x10 : 0) | (V == 0 && !b.common ? 0x01 : 0);
        const int y_plate = ym;
        b.plates(&col.web_plate, &ym, flags, "s");
        b.side_note(543, y_plate, "t   = 0:  Stegdicke", "s", 546);
        if (X == 0)
            col.web_plate.B = 0, col.web_plate.L = 0;
        else if (flags & 0x10)
            b.side_note(543, y_plate + c, "l   = 0:  Trägerhöhe", "s", 546);
        b.weld_row(ym, "s", &col.web_plate_weld, 515, 580);
        b.web_weld_note(ym, g->opt_check_web_plates, col.web_plate.T);
        ym = Row_After_Note(ym, c, ym + NOTE_BELOW_FIELD);
        Add_Check_Box_to_View_Area(area, x + 360, ym, "Kontrolle der Abmessungen", VARIANT_FONT_NORMAL, b.T(),
                                   &g->opt_check_web_plates, b.s.slot);
        ym += c;
        b.fresh(A);
    }
    if (b.group(&ym, "Verstärkung des Stützenprofils durch Stegsteifen", &v.column_stiffeners,
                V == 1 ? "nur bei Variante 1" : nullptr, X)) {
        const int y_plate = ym;
        if (X == 0) {
            b.plates(&col.stiffener_plate, &ym, b.common ? 0x40 : 0x41, "st");
            col.stiffener_plate.L = 0, col.stiffener_plate.B = 0, col.stiffener_cutout = 0;
        } else if (g->config == 2 || g->sides == 2) {
            b.plates(&col.stiffener_plate, &ym, b.common ? 0x60 : 0x61, "st");
            col.stiffener_plate.L = 0;
            b.side_note(543, y_plate + c, "b    = 0:  Flanschrand - Steg", "st", 549);
            b.cutout_rows(&ym, "st", &col.stiffener_cutout, col.profile.Rolled, "an den Steifen", false);
        } else {
            b.plates(&col.stiffener_plate, &ym, b.common ? 0x70 : 0x71, "st");
            b.side_note(543, y_plate + c, "b    = 0:  Flanschrand - Steg", "st", 549);
            b.side_note(543, y_plate + 2 * c, "l    = 0:  Flansch - Flansch", "st", 545);
            b.cutout_rows(&ym, "st", &col.stiffener_cutout, col.profile.Rolled, "an den Steifen", false);
        }
        b.stiffener_welds(&ym, &col.stiffener_weld_flange, &col.stiffener_weld_web, "am Stützenflansch",
                          "am Stützensteg");
        Set_Plate_Label_Mode(0);
        if (v.column_web_plates == 1 || V == 0 || g->config != 2) {
            v.column_diagonal = 0;
        } else {
            if (b.group(&ym, "Diagonalsteifen", &v.column_diagonal, "nur bei Variante 1", 1, 360,
                        VARIANT_FONT_NORMAL)) {
                const int y_diag = ym;
                b.plates(&col.diagonal_plate, &ym, 0x40, "dg");
                if (*b.s.slot) {
                    b.text(543, y_diag, "b, c, a  , a    s. Quersteifen", VARIANT_FONT_SMALL, Screen_Blue);
                    b.text(571, y_diag + 2, "f", VARIANT_FONT_SMALL, Screen_Blue);
                    b.text(588, y_diag + 2, "w", VARIANT_FONT_SMALL, Screen_Blue);
                }
            } else {
                ym += c - d;   // an unticked box takes one line step
            }
        }
        b.fresh(A);
        if (g->sides == 2) {
            Add_Check_Box_to_View_Area(area, x + 360, ym, "Stegsteifen in Höhe aller Flansche", VARIANT_FONT_NORMAL,
                                       b.T(), &col.inner_flange_stiffeners, b.s.slot);
            ym += d;
        }
    }
    // Right column: the section sketch.
    int y_sketch = y0;
    if (A == 1) {
        const int s = Sketch_Side(w), right = Middle_End() + RIGHT_GAP;
        b.text(right, y0, "Stütze", VARIANT_FONT_HEADING, Screen_Black);
        Add_Draw_Callback_to_View_Area(area, x + right, y0 + c, x + right + s, y0 + c + s, &g->column,
                                       Draw_Column_Section_View);
        y_sketch = y0 + c + s + c;
    }
    *y = std::max({ym, y_left, y_sketch});
    Separator_Lines(area, x, y0, *y - c);
}

} // namespace

void Add_Beam_Side_Rows_to_View_Area(Joint_Geometry_Record* g, int side, int area, int x, int* y, int c, int d, int w,
                                     int A, int V, int L, int X, int N)
{
    if (!g || !y || side < 0 || side > 1) return;
    Joint_Side_Record* S = &g->side[side];
    const int y0 = *y;
    Set_Plate_Label_Mode(0);
    Block b{area, x, A, c, d, g->common_material_copy, Variant_Style(area, A)};
    const char* side_title = side == 0 ? "Träger rechts" : "Träger links";
    const bool titled = g->config == 0 || (g->config == 3 && g->variant == 1);
    b.text(0, y0, titled ? side_title : "Träger", VARIANT_FONT_HEADING, b.T());
    *y = y0 + c;
    if (S->beam.Kind == 0 && X == 0 && Variant_Sheet_Hints) {
        Hint(area, x, y0 + 12, X);
        *y = y0 + 12 + c;   // the next row one line step below the hint
    }
    Profile_Block(&S->beam, b, y, w, X == 0 ? I_Shapes : Any_Shape, N, X);
    const int y_left = *y;
    if (L == 2) {
        b.fresh(A);
        *y = y_left;
        return;
    }
    // Middle column.
    b.fresh(A);
    int ym = y0;
    Set_Plate_Label_Mode(0);
    b.text(320, y0, g->config == 0 ? side_title : "Träger / Anschluss", VARIANT_FONT_HEADING, b.T());
    ym += c;
    Beam_Web_Plates(g, S, side, b, &ym, V, X);
    Beam_Stiffeners(S, side, b, &ym, V, X);
    Beam_Ribs(g, S, b, &ym, V, X);
    Intermediate_Stiffeners(g, S, b, &ym, V, X);
    // Right column.
    b.fresh(A);
    const int right = Middle_End() + RIGHT_GAP;
    b.text(right, y0, g->config == 0 ? side_title : "Träger", VARIANT_FONT_HEADING, Screen_Black);
    const int s = Sketch_Side(w), y1 = y0 + c;
    Add_Draw_Callback_to_View_Area(area, x + right, y1, x + right + s, y1 + s, S, Draw_Beam_Section_View);
    *y = std::max({ym, y1 + s, y_left});
    Separator_Lines(area, x, y0, *y - c);
    b.fresh(A);
}

void Add_Members_Sheet_to_View_Area(Joint_Geometry_Record* g, int area, int x, int* y, int c, int d, int w, int A,
                                    int V, int L, int X)
{
    if (!g || !y) return;
    Calc_Section_Sketch_Scale(g, Sketch_Side(w) - 20, Sketch_Side(w) - 20);
    Variant_Hint_Colour = Screen_Grey;
    const bool column = g->config != 1;
    if (column) Column_Block(g, area, x, y, c, d, w, A, V, X);
    const bool two_sided = Two_Sided_Config(g);
    if (!(two_sided && g->sides == 1)) {
        if (column) {
            Add_Line_to_View_Area(area, x, *y, w - 10, *y, Screen_Grey);
            *y += c;
        }
        Add_Beam_Side_Rows_to_View_Area(g, 0, area, x, y, c, d, w, A, V, L, X, 1);
    }
    if (two_sided && (g->sides == 1 || g->sides == 2)) {
        Add_Line_to_View_Area(area, x, *y, w - 10, *y, Screen_Grey);
        *y += c;
        Add_Beam_Side_Rows_to_View_Area(g, 1, area, x, y, c, d, w, A, V, L, X, 3);
    }
    Take_Item_Active_Slot(A ? 1 : 0);
}
