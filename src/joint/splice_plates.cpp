// Cover plates of a beam splice: defaults, copies, comparisons and their text form inside the
// joint record file; the distances derived by the data check are not stored.
#include "joint/splice_plates.h"

#include <cmath>

#include "base/readers.h"
#include "base/stdio_table.h"
#include "material/plate.h"

namespace {

// Absolute tolerance for a pair of lengths: 60.00 and 60.009 count as equal, 60.00 and 60.02 do
// not, so small rounding in the text form does not make two records differ.
constexpr double LENGTH_EQUAL_TOLERANCE = 0.01;   // mm

// Zeroes the whole layout, the derived distances included, before the bolt gets its initial state;
// in the other order the zeroing would wipe what Init_Bolt sets.
void Init_Bolt_Layout(Splice_Bolt_Layout_Record* layout)
{
    *layout = Splice_Bolt_Layout_Record{};
    Init_Bolt(&layout->bolt);
}

// The flange columns fill the default outer plate across the force: 30 + 65 + 65 + 30 = 190 mm.
// With a single column there is no second bolt for p2 to reach, so it is 0, and 50 mm on either
// side make up the 100 mm of the inner plate.
void Set_Bolt_Layout_Default(Splice_Bolt_Layout_Record* layout, int flange)
{
    Init_Bolt_Layout(layout);
    Set_Bolt_Defaults(&layout->bolt);
    layout->thread_in_shear_plane = 0;
    layout->rows = 3;
    layout->e1 = 30;
    layout->p1 = 60;
    layout->columns = flange ? 3 : 1;
    layout->e2 = flange ? 30 : 50;
    layout->p2 = flange ? 65 : 0;
}

void Set_Plate_Size(Plate_Record* plate, double t, double b, double l)
{
    Init_Plate(plate);
    plate->T = t;
    plate->B = b;
    plate->L = l;
}

bool Near(double a, double b) { return std::fabs(a - b) <= LENGTH_EQUAL_TOLERANCE; }

// The order of the tokens is the file format: bolt, counts, distances, thread flag.
// Read_Bolt_Layout expects the same order, so both must change together. A negative fprintf result
// is turned into the return value 1.
int Write_Bolt_Layout(FILE* file, Splice_Bolt_Layout_Record* layout)
{
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    if (Write_Bolt(file, &layout->bolt)) return 1;
    if (io->fprintf(file, " %d %d %lf %lf %lf %lf\n", layout->rows, layout->columns, layout->e1, layout->p1,
                    layout->e2, layout->p2) < 0)
        return 1;
    return io->fprintf(file, " %d\n", layout->thread_in_shear_plane) < 0 ? 1 : 0;
}

int Read_Bolt_Layout(FILE* file, Splice_Bolt_Layout_Record* layout, int version)
{
    if (Read_Bolt(file, &layout->bolt)) return 1;
    int* const counts[] = {&layout->rows, &layout->columns};
    double* const distances[] = {&layout->e1, &layout->p1, &layout->e2, &layout->p2};
    if (Read_Int_Tokens(file, counts, 2) || Read_Double_Tokens(file, distances, 4)) return 1;
    // Blocks older than version 32 hold no thread flag; asking for it there would consume the next
    // token and shift what follows. The field then keeps the value it had before the call.
    if (version >= 32 && Read_Int_Token(file, &layout->thread_in_shear_plane)) return 1;
    return 0;
}

}  // namespace

void Init_Splice_Plates(Splice_Plates_Record* record)
{
    if (!record) return;
    *record = Splice_Plates_Record{};
    Init_Plate(&record->outer_plate);
    Init_Plate(&record->inner_plate);
    Init_Bolt_Layout(&record->layout_left);
    Init_Bolt_Layout(&record->layout_right);
}

// Just the value 1 selects the flange sizes; any other value gives the 260 mm outer plate and the
// single bolt column.
void Set_Splice_Plates_Default(Splice_Plates_Record* record, int flange)
{
    if (!record) return;
    Init_Splice_Plates(record);
    record->outer_present = 1;
    record->inner_present = 1;
    Set_Plate_Size(&record->outer_plate, 8, flange == 1 ? 190 : 260, 400);
    Set_Plate_Size(&record->inner_plate, 8, 100, 400);
    Set_Bolt_Layout_Default(&record->layout_left, flange == 1);
    Set_Bolt_Layout_Default(&record->layout_right, flange == 1);
}

void Copy_Bolt_Layout(const Splice_Bolt_Layout_Record* src, Splice_Bolt_Layout_Record* dst)
{
    if (!src || !dst || src == dst) return;
    *dst = *src;
    Copy_Bolt(&src->bolt, &dst->bolt);
}

void Copy_Splice_Plates(const Splice_Plates_Record* src, Splice_Plates_Record* dst)
{
    if (!src || !dst || src == dst) return;
    *dst = *src;
    // The nested records go through their own copy routines after the struct assignment, which
    // would otherwise overwrite what those routines set in dst.
    Copy_Plate(&src->outer_plate, &dst->outer_plate);
    Copy_Plate(&src->inner_plate, &dst->inner_plate);
    Copy_Bolt_Layout(&src->layout_left, &dst->layout_left);
    Copy_Bolt_Layout(&src->layout_right, &dst->layout_right);
}

int Is_Equal_Bolt_Layout(const Splice_Bolt_Layout_Record* a, const Splice_Bolt_Layout_Record* b)
{
    // A null layout equals nothing, not even another null.
    if (!a || !b) return 0;
    if (a->rows != b->rows || a->columns != b->columns || a->thread_in_shear_plane != b->thread_in_shear_plane)
        return 0;
    if (!Compare_Bolt(&a->bolt, &b->bolt)) return 0;
    // The derived e11 and e22 take part, so a layout with these distances filled in can differ
    // from the same input without them.
    return Near(a->e1, b->e1) && Near(a->p1, b->p1) && Near(a->e2, b->e2) && Near(a->p2, b->p2) &&
           Near(a->e11, b->e11) && Near(a->e22, b->e22);
}

int Is_Equal_Splice_Plates(const Splice_Plates_Record* a, const Splice_Plates_Record* b)
{
    if (!a || !b) return 0;
    // The plate offsets and the middle distances w1 and w2 are left out of the comparison, unlike
    // the derived distances of the layouts.
    return a->outer_present == b->outer_present && a->inner_present == b->inner_present &&
           Is_Plate_Equal(&a->outer_plate, &b->outer_plate) && Is_Plate_Equal(&a->inner_plate, &b->inner_plate) &&
           Is_Equal_Bolt_Layout(&a->layout_left, &b->layout_left) &&
           Is_Equal_Bolt_Layout(&a->layout_right, &b->layout_right) && a->chamfered == b->chamfered;
}

int Write_Splice_Plates(FILE* file, Splice_Plates_Record* record)
{
    if (!file || !record) return 1;
    ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
    if (io->fprintf(file, " %d %d\n", record->outer_present, record->inner_present) < 0) return 1;
    if (Write_Plate(file, &record->outer_plate) || Write_Plate(file, &record->inner_plate)) return 1;
    if (Write_Bolt_Layout(file, &record->layout_left) || Write_Bolt_Layout(file, &record->layout_right)) return 1;
    return io->fprintf(file, " %d\n", record->chamfered) < 0 ? 1 : 0;
}

// Stops at the first token that fails and returns 1; the fields read up to then keep their new
// values, so the record is a mixture after a failure.
int Read_Splice_Plates(FILE* file, Splice_Plates_Record* record, int version)
{
    if (!file || !record) return 1;
    int* const present[] = {&record->outer_present, &record->inner_present};
    if (Read_Int_Tokens(file, present, 2)) return 1;
    if (Read_Plate(file, &record->outer_plate) || Read_Plate(file, &record->inner_plate)) return 1;
    if (Read_Bolt_Layout(file, &record->layout_left, version)) return 1;
    if (Read_Bolt_Layout(file, &record->layout_right, version)) return 1;
    // The last token of the block, present from version 30. For older blocks the field stays as
    // the caller left it, so the record needs its defaults before the call.
    if (version >= 30 && Read_Int_Token(file, &record->chamfered)) return 1;
    return 0;
}
