// Outline walkers over the thin-walled section model: the section's (y, z) become the drawing's
// (x, y). Pieces 2 and 7, the two long sides along the line, get twice the stored subdivision.
#include "thinwall/gr_dwqb_outline.h"

#include "base/basic_tools.h"
#include "graphics/gr_shapes.h"
#include "graphics/gr_stream.h"
#include "thinwall/dwqb.h"
#include "thinwall/dwqb_outline.h"

namespace {
constexpr int Pieces_Per_Line = 10;

// The outlines exist with sections of the cross-section program or the model's extended option.
bool Outlines_Available() { return DWQB_Enabled || (DWQB_Exchange.Options & DWQB_OPT_EXTENDED); }

int Subdivision(int piece, const DWQB_Outline_Segment& s)
{
    const int n = s.N_Points > 0 ? s.N_Points : 1;
    return piece == 2 || piece == 7 ? 2 * n : n;
}

// Calls visit(y1, z1, y2, z2) for every sub-piece of every present piece of the lines.
template <class Visit>
void Walk_Lines(int line_count, const int* line_ids, Visit visit)
{
    if (!Outlines_Available() || line_ids == nullptr)
        return;
    for (int l = 0; l < line_count; l++) {
        const DWQB_Outline_Segment* pieces = Find_DWQB_Line_Result(line_ids[l]);
        if (pieces == nullptr)
            continue;
        for (int p = 0; p < Pieces_Per_Line; p++) {
            const DWQB_Outline_Segment& s = pieces[p];
            if (!Is_DWQB_Segment_Valid(&s))
                continue;
            const int n = Subdivision(p, s);
            double y1, z1;
            Get_DWQB_Line_Point(-1.0, &s, &y1, &z1);
            for (int i = 1; i <= n; i++) {
                double y2, z2;
                Get_DWQB_Line_Point(i == n ? 1.0 : -1.0 + 2.0 * i / n, &s, &y2, &z2);
                visit(y1, z1, y2, z2, i == 1);
                y1 = y2;
                z1 = z2;
            }
        }
    }
}
}  // namespace

int Collect_DWQB_Outline_Points(int line_count, const int* line_ids, double** xs, double** ys)
{
    int count = 0;
    auto Add = [&](double x, double y) {
        *xs = static_cast<double*>(Realloc_Counted_Mem(*xs, sizeof(double) * (count + 1), 0));
        *ys = static_cast<double*>(Realloc_Counted_Mem(*ys, sizeof(double) * (count + 1), 0));
        (*xs)[count] = x;
        (*ys)[count] = y;
        count++;
    };
    Walk_Lines(line_count, line_ids, [&](double y1, double z1, double y2, double z2, bool first) {
        if (first)
            Add(y1, z1);
        Add(y2, z2);
    });
    return count;
}

void Draw_DWQB_Outlines(int line_count, const int* line_ids, double x0, double y0, double scale)
{
    if (!Outlines_Available())
        return;
    Begin_GR_Element();
    Fprintf_If_Open(GR_Stream, " 4 %d\n", 2);
    Walk_Lines(line_count, line_ids, [&](double y1, double z1, double y2, double z2, bool) {
        Draw_GR_Line(x0 + scale * (y1 - x0), y0 + scale * (z1 - y0), x0 + scale * (y2 - x0), y0 + scale * (z2 - y0));
    });
    End_GR_Element();
}
