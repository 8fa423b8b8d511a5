// Cover-plate splice blocks and their bolt-layout rows. Plates, distances and switches are edited
// in the splice record; the row counts, "= rechts" and the fillers in Variant_Sheet_Values.
#include "elementcheck/variant_splice.h"

#include <algorithm>

#include "frame/sheet_widgets.h"
#include "elementcheck/element_rows.h"
#include "elementcheck/variant_rows.h"
#include "elementcheck/variant_values.h"
#include "graphics/screen_draw.h"
#include "material/steel_grade_rows.h"

namespace {

// Builds the rows of one cover-plate group, k from 0 to 2 with 1 for the web. The plate function
// draws the switches, plates and fillers, then calls the layout function for the left bolts and,
// unless both sides are set equal, for the right ones. A running y passes through both and ends
// below the group. Fields point straight into the splice record and Variant_Sheet_Values, so both
// must outlive the sheet.
int Always_Active = 1;
// Number_Row recognises this slot by its address, not by its value 0, and then installs no
// callback; other slots get the clamp even while inactive.
int Never_Active = 0;

struct Layout_Counts {
    double* n1;
    double* n2;
};

// Returns pointers so that the fields edit the shared arrays directly. k is an unchecked index
// here; the caller rejects values outside 0 to 2 first.
Layout_Counts Counts_Of(int k, int j)
{
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    return j == 0 ? Layout_Counts{&v.layout0_rows1[k], &v.layout0_rows2[k]}
                  : Layout_Counts{&v.layout1_rows1[k], &v.layout1_rows2[k]};
}

// A labelled number row: label at lx, symbol and subscript at fx - 30, the field at fx, unit at fx + 65.
void Number_Row(const Variant_Row_Style& s, int lx, int fx, int y, const char* label, const char* letter,
                const char* sub, int sub_dx, double* value, const char* format, int* active, const char* unit)
{
    if (label) Variant_Text(s, lx, y, label, VARIANT_FONT_NORMAL, s.text_colour);
    Variant_Symbol(s, fx - 30, y, letter, sub, sub_dx, s.text_colour);
    Variant_Number(s, fx, y, value, format, active == &Never_Active ? nullptr : Clamp_Non_Negative_Callback, unit,
                   fx + 65, active);
}

// The label width of the layout rows: the plate rows' W, wider when the widest label would reach
// the symbols at W - 30 in the sheet's font.
int Layout_Label_Width(int W)
{
    int widest = 0;
    for (const char* label : {"Anzahl", "Randabstand", "Zwischen-", "Mitte", "Trägerrand"})
        widest = std::max(widest, Element_Text_Width(label, VARIANT_FONT_NORMAL));
    // The symbol starts 30 px before the field and needs 4 px of air after the label. With W 90
    // and a widest label of 70 the result is 104, so the symbol stands at 74.
    return std::max(W, widest + 4 + 30);
}

// The shank's radio button at x + 130, further right when the thread's label ("Gewinde ........"
// from x + 20) would reach its mark, which stands 20 px before it.
int Shank_Radio_X()
{
    // A thread label 100 px wide ends at 120 and gives 144, which puts the mark at 124; at 80 px
    // the sum is 124 and the default 130 wins.
    return std::max(130, 20 + Element_Text_Width("Gewinde ........", VARIANT_FONT_NORMAL) + 4 + 20);
}

} // namespace

void Add_Bolt_Layout_Rows_to_View_Area(Splice_Plates_Record* r, int k, int j, int area, int x, int* y, int c, int d,
                                       int w, int A, int B, int G)
{
    if (!r || !y || k < 0 || k > 2) return;
    Splice_Bolt_Layout_Record* L = j == 0 ? &r->layout_left : &r->layout_right;
    const Layout_Counts n = Counts_Of(k, j);
    // The fields hold doubles; the cast drops the fraction, so 1.9 counts as one row and hides the
    // spacing field below.
    const int N1 = static_cast<int>(*n.n1), N2 = static_cast<int>(*n.n2);
    const int W = Layout_Label_Width(Set_Plate_Label_Mode(0));
    const bool web = k == 1;
    // Without the outer plate, or with A other than 1, the rows are still drawn, but grey and
    // inactive.
    Variant_Row_Style s = Variant_Style(area, A == 1 && r->outer_present);
    // Both radio buttons share one variable: 1 selects the thread, 0 the shank.
    Add_Radio_Button_to_View_Area(area, x + 20, *y, "Gewinde ........", VARIANT_FONT_NORMAL, s.text_colour, 1,
                                  &L->thread_in_shear_plane, s.slot);
    Add_Radio_Button_to_View_Area(area, x + Shank_Radio_X(), *y, "Schaft liegt in der Scherfuge", VARIANT_FONT_NORMAL,
                                  s.text_colour, 0, &L->thread_in_shear_plane, s.slot);
    *y += c;
    // Any other B leaves out the bolt's own rows and the dividing line, and the counts follow the
    // radio buttons directly.
    if (B == 0) {
        Add_Bolt_Rows_to_View_Area(&L->bolt, area, x, y, c, d, w, 1, 6, G);
        *y -= 5;
        Add_Line_to_View_Area(area, x + 10, *y, x + 320, *y, Screen_Green);
        *y += c;
    }
    // With x 10 and W 104 the first field stands at 114, its symbol at 84 and its unit at 179; the
    // second column is 140 px further right.
    const int fx = x + W, fx2 = x + 140 + W;
    int row = *y;
    // First column: counts and distances along the force.
    Number_Row(s, x, fx, row, "Anzahl", "n", "r1", 8, n.n1, "%6.0f", s.slot, "");
    Number_Row(s, x, fx2, row, nullptr, "n", "r2", 8, n.n2, "%6.0f", s.slot, "");
    if (web) {
        Variant_Text(s, x, row + 14, "Schraubenreihen", VARIANT_FONT_SMALL, s.text_colour);
        Variant_Text(s, fx, row + 14, "horizontal", VARIANT_FONT_SMALL, Screen_Green);
        Variant_Text(s, fx2, row + 14, "vertikal", VARIANT_FONT_SMALL, Screen_Green);
    } else {
        Variant_Text(s, x, row + 14, "Schraubenreihen je Träger und Flanschseite", VARIANT_FONT_SMALL, s.text_colour);
    }
    // 14 px for the small caption under the counts, then a normal row step.
    row += 14 + c;
    Number_Row(s, x, fx, row, "Randabstand", "e", "1", 8, &L->e1, "%6.1f", s.slot, "mm");
    Number_Row(s, x, fx2, row, nullptr, "e", "2", 8, &L->e2, "%6.1f", s.slot, "mm");
    row += c;
    Variant_Text(s, x, row, "Zwischen-", VARIANT_FONT_NORMAL, s.text_colour);
    // A spacing needs at least two rows. With one row the field is left out, but the line keeps
    // its label and height, so the rows below do not move.
    if (N1 > 1) Number_Row(s, x, fx, row, nullptr, "p", "1", 8, &L->p1, "%6.1f", s.slot, "mm");
    if (N2 > 1) Number_Row(s, x, fx2, row, nullptr, "p", "2", 8, &L->p2, "%6.1f", s.slot, "mm");
    row += c;
    Variant_Text(s, x, row, "Mitte", VARIANT_FONT_NORMAL, s.text_colour);
    // w1 and w2 belong to the plates record, so the left and right layouts show the same values;
    // e11 and e22 are held per layout. All four are display only.
    Number_Row(s, x, fx, row, nullptr, "w", "1", 10, &r->w1, "%6.1f", &Never_Active, "mm");
    if (!web && r->outer_present) Number_Row(s, x, fx2, row, nullptr, "w", "2", 10, &r->w2, "%6.1f", &Never_Active, "mm");
    row += c;
    Variant_Text(s, x, row, "Trägerrand", VARIANT_FONT_NORMAL, s.text_colour);
    Number_Row(s, x, fx, row, nullptr, "e", "11", 8, &L->e11, "%6.1f", &Never_Active, "mm");
    if (web || r->inner_present) Number_Row(s, x, fx2, row, nullptr, "e", "22", 8, &L->e22, "%6.1f", &Never_Active, "mm");
    *y = row + c;
    if (web) {
        // The button is bound to a request value for this side; no distance is changed here. Index
        // 1 is k, since only the web gets here.
        Add_Action_Button(area, x + 140 + W - 45, *y, &Variant_Sheet_Values.spread_request[1][j],
                          "Schrauben gleichmäßig", 0);
        *y += d;
    }
}

void Add_Splice_Plate_Rows_to_View_Area(Splice_Plates_Record* r, int k, int area, int x, int* y, int c, int d, int w,
                                        int A, int M, int B, int G)
{
    if (!r || !y || k < 0 || k > 2) return;
    Variant_Sheet_Values_Record& v = Variant_Sheet_Values;
    const bool web = k == 1;
    // Kept because the inner plate's column starts again at the top, beside the outer one.
    const int y0 = *y;
    Variant_Row_Style s = Variant_Style(area, A);
    Set_Plate_Label_Mode(0);
    // Stays visible when the outer plate is off, so that it can be switched on again; everything
    // below it in the group is then skipped.
    Add_Check_Box_to_View_Area(area, x + 20, y0, web ? "Laschen beidseitig" : "Außenlasche", VARIANT_FONT_HEADING,
                               Screen_Green, &r->outer_present, s.slot);
    *y += d;
    if (r->outer_present) {
        const int W1 = Set_Plate_Label_Mode(1);
        Add_Plate_Rows_to_View_Area(&r->outer_plate, area, x, y, c, 0, 0, *s.slot, Screen_Black, M ? 0x70 : 0x71,
                               web ? "lw" : "la");
        // -1 means that no outer filler row was drawn; the inner filler then has no line to share.
        int filler_line = -1;
        // A filler of 0.1 mm or less gets no row and takes no height.
        if (v.filler_outer[k] > 0.1) {
            filler_line = *y;
            Variant_Text(s, x, *y, "Futter", VARIANT_FONT_NORMAL, s.text_colour);
            Variant_Symbol(s, x + W1 - 30, *y, "t", web ? "flw" : "fla", 6, s.text_colour);
            Variant_Number(s, x + W1, *y, &v.filler_outer[k], "%6.1f", nullptr, "mm", x + W1 + 65, &Never_Active);
            *y += c;
        }
        if (web) {
            Add_Check_Box_to_View_Area(area, x + 20, *y, "Laschenkanten ggf. profilfolgend abgefast",
                                       VARIANT_FONT_NORMAL, Screen_Black, &r->chamfered, s.slot);
            *y += c;
        } else {
            // The two flange columns grow separately, and the longer one sets the y for the bolts
            // below.
            const int y_outer = *y;
            Add_Check_Box_to_View_Area(area, x + 220, y0, "Innenlasche", VARIANT_FONT_HEADING, Screen_Green,
                                       &r->inner_present, s.slot);
            int yi = y0 + d;
            if (r->inner_present) {
                const int W2 = Set_Plate_Label_Mode(2);
                Add_Plate_Rows_to_View_Area(&r->inner_plate, area, x + 200, &yi, c, 0, 0, *s.slot, Screen_Black, 0x60, "li");
                // The inner filler stands beside the outer one; without an outer filler row it
                // takes the line below the inner plate.
                if (v.filler_inner[k] > 0.1) {
                    // With an outer filler at 180 the inner one also goes to 180. Without it, and
                    // with the inner plate ending at 160, it goes to 160 and the column ends at
                    // 160 + c.
                    const int line = filler_line >= 0 ? filler_line : yi;
                    Variant_Symbol(s, x + 170 + W2, line, "t", "fli", 6, s.text_colour);
                    Variant_Number(s, x + 200 + W2, line, &v.filler_inner[k], "%6.1f", nullptr, "mm", x + 265 + W2,
                                   &Never_Active);
                    yi = line + c;
                }
            }
            *y = std::max(yi, y_outer);
            // Building a flange group writes to the record: only the web offers this switch, so a
            // value left from elsewhere is cleared.
            r->chamfered = 0;
        }
        Set_Plate_Label_Mode(0);
        Variant_Text(s, x, *y, "Schrauben links", VARIANT_FONT_HEADING, Screen_Green);
        // Uses Always_Active, so the switch stays operable even when A is 0 and the group's other
        // rows are grey.
        Add_Check_Box_to_View_Area(area, x + 150, *y, "= rechts",
                                   v.same_layout[k] == 1 ? VARIANT_FONT_HEADING : VARIANT_FONT_NORMAL, Screen_Green,
                                   &v.same_layout[k], &Always_Active);
        *y += c;
        Add_Bolt_Layout_Rows_to_View_Area(r, k, 0, area, x, y, c, d, w, A, B, G);
        // Equal sides only hide the right rows; nothing is copied between the two layouts here.
        if (v.same_layout[k] == 0) {
            Variant_Text(s, x, *y, "Schrauben  rechts", VARIANT_FONT_HEADING, Screen_Green);
            *y += c;
            Add_Bolt_Layout_Rows_to_View_Area(r, k, 1, area, x, y, c, d, w, A, B, G);
        }
        // The pictures move up 10 px into the gap after the last row. For the web y therefore
        // grows by 109 + 15 - 10 = 114, for a flange by 119.
        const int yp = *y - 10, white = Screen_White;
        if (web) {
            Add_Bitmap_to_View_Area(area, "lasche3.bmp", x, yp, x + 167, yp + 109, white);
            if (r->inner_present) Add_Bitmap_to_View_Area(area, "lasche2.bmp", x + 175, yp, x + 335, yp + 83, white);
            *y = yp + 109 + 15;
        } else {
            Add_Bitmap_to_View_Area(area, "lasche1.bmp", x, yp, x + 160, yp + 114, white);
            if (r->inner_present) Add_Bitmap_to_View_Area(area, "lasche2.bmp", x + 175, yp, x + 335, yp + 83, white);
            *y = yp + 114 + 15;
        }
    }
    // Called for its effect, as the pointer is dropped: the layout rows took slots with a
    // condition of their own, and the last one taken should follow A alone.
    Take_Item_Active_Slot(A ? 1 : 0);
}
