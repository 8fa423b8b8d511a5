// Choice of a typed connection by profile series, nominal height, bolt size and end-plate kind:
// decoding the record's catalogue row, the display list of matching rows, the availability
// colours of the choice lists with their picture, and the efficient-connection search.
#pragma once

#include "app/typv_input.h"

constexpr int TYPV_IM_SERIES = 5;
constexpr int TYPV_IM_HEIGHTS = 27;
constexpr int TYPV_IM_BOLTS = 8;
constexpr int TYPV_IM_KINDS = 4;

// Screen colours of the choice lists as RGB.
constexpr int TYPV_IM_BLACK = 0x000000, TYPV_IM_RED = 0xFF0000, TYPV_IM_GREEN = 0x008000, TYPV_IM_BLUE = 0x0402FC;

struct TypV_IM_Choice_Entry {
    int colour;
    char text[8];
};

struct TypV_IM_Choice {
    int series;              // 0 IPE, 1 HEAA, 2 HEA, 3 HEB, 4 HEM; -1 none
    int height_index;        // into TypV_IM_Nominal_Heights, -1 none
    int bolt_index;          // into the bolt sizes M12 .. M36
    int kind;                // end-plate kind 0..3
    int variant;
    int selected_row;        // in the display list; -1 none (the record's row is none of it)
    int row_count;
    int picked;              // an entry of the choice picked by the engineer since it was last shown
    int row_picked;          // the radio of a display row clicked since the choice was last shown
    int kinds_offered;       // 1 beam-to-column, 4 beam splice
    int most_pitches;
    int picture_number;      // "ANSCHLUSSTYP_list_%d.bmp"
    int search_requested;
    int lists_built;
};

extern TypV_IM_Choice TypV_IM_Choice_State;
extern TypV_IM_Row_Record TypV_IM_Display_Rows[TYPV_IM_FILTER_SIZE];
extern TypV_IM_Choice_Entry TypV_IM_Series_List[TYPV_IM_SERIES];
extern TypV_IM_Choice_Entry TypV_IM_Height_List[TYPV_IM_HEIGHTS];
extern TypV_IM_Choice_Entry TypV_IM_Bolt_List[TYPV_IM_BOLTS];
extern TypV_IM_Choice_Entry TypV_IM_Kind_List[TYPV_IM_KINDS];
extern const int TypV_IM_Nominal_Heights[TYPV_IM_HEIGHTS];
extern const int TypV_IM_Bolt_Diameters[TYPV_IM_BOLTS];

// The overhang filter's entries as the connection page lists them, 19 characters each.
extern const char *const TypV_IM_Overhang_Texts[4];

// Start state of the choice (a new run).
void Init_TypV_IM_Choice();
// The choice of a row: its series, height, bolt and kind, the display list of its profile, bolt
// and kind that the overhang filter offers (the row itself among them), and the row selected there.
void Decode_TypV_IM_Choice(const TypV_IM_Row_Record *row, int grade_index, int bolt_class_index, int overhang);
void Get_Selected_TypV_IM_Row(TypV_IM_Row_Record *row, int grade_index, int bolt_class_index);
void Find_TypV_IM_Efficient_Row(TypV_IM_Record *record);
// The choice as the pages show it for the record: the kinds offered, the choice lists and their
// availability colours, and the record's row decoded (Decode_TypV_IM_Choice). Nothing of the record
// changes. A row that the overhang filter does not offer stays the record's and is listed; the
// engineer is told so once for the row and filter (at the sheet's opening, or when the filter is
// changed), since the search chooses among the rows the filter offers alone.
void Show_TypV_IM_Choice(TypV_IM_Record *record);
// After an event of the pages: where the engineer clicked the radio of a display row, the record's
// row becomes the catalogue's row listed there; where he picked another entry of the choice
// (Note_TypV_IM_Choice_Picked), the row chosen (Find_TypV_IM_Efficient_Row, then the chosen display
// row); a requested search runs (a search that computes no candidate keeps the row). Otherwise the
// record keeps the row it holds, whatever the catalogue, the overhang filter or the choices offer (a
// row of four bolts a row at a column, an arrangement code of another kind than the catalogue's):
// nothing but an entry picked changes it. Then the choice is shown.
void Sync_TypV_IM_Choice(TypV_IM_Record *record);
// Change callback of the choices of series, height, bolt and kind and of the kind of joint, grade and
// bolt class: the engineer picked another entry than the one shown.
void Note_TypV_IM_Choice_Picked(int value, double *number);
// Change callback of the radio of a display row: the row is picked, also the one already selected
// (a row of the file whose values are not the catalogue's takes the catalogue's so).
void Note_TypV_IM_Row_Picked(int value, double *number);
double Get_Profile_Height_By_Name(const char *name);
// The picture of the available kinds of the current choice, "ANSCHLUSSTYP_list_%d.bmp": the
// kinds one under the other (35 px a cell; the grey look 35 px to the right) for the choice, and
// side by side in its top row for the arrangement cell.
const char *Get_TypV_IM_Arrangement_Picture();
// Draw callback over the arrangement choice of the resistance page: the cell of the chosen kind
// of the picture of the available kinds, drawn into (x + 3, y + 3)-(x + 38, y + 38).
void Draw_TypV_IM_Arrangement_Cell(int x, int y);
// Picture number of the set of available kinds (bit k: kind k).
int Get_TypV_IM_Kind_Picture(int kinds);
// Largest figure of a utilisation that a search still accepts: what the final result counts as
// carried (1, or 1 + the engineer's tolerance of the final result in per cent), so that the
// connection found is "ok" on every page and in the list.
double Get_TypV_IM_Accepted_Utilisation(const TypV_IM_Record *record);
// The search over candidate utilisations: index of the chosen one, -1 none; a candidate counts
// when the figure its list prints lies within accepted (Is_Utilisation_Within).
int Choose_TypV_IM_Efficient(const double *u, int n, double accepted);
// Computation used by the search (the compute driver without a list); replaceable by tests.
extern void (*TypV_IM_Search_Compute)(TypV_IM_Record *record);
// How the choice tells the engineer what it did on its own: the search's outcome ("Effiziente
// Verbindung wurde gefunden." or "... konnte nicht gefunden werden.", or why nothing was
// searched), a nominal height that the chosen series does not roll, set to the nearest it does,
// and a bolt the catalogue lacks for the profile, set to its first row's: a message box at once;
// the sheet takes the text and shows it once its page shows the choice.
extern void (*TypV_IM_Choice_Tell)(const char *text);
// Why a requested search ran no computation: its first line, then the reason: the position has
// no loads (resistances only), or a refresh run refuses it (TYPV_IM_NOT_COMPUTED_HEAD and the
// reason of Find_TypV_IM_Refusal for the row it held, on lines of their own).
extern const char *const TYPV_IM_SEARCH_NOT_RUN;
extern const char *const TYPV_IM_SEARCH_WITHOUT_LOADS;
