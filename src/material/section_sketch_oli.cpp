// Outline of a section sketch model as graphic commands of the output list: every element's
// outline polygon filled and edged, scaled into a box of the page (cm) and centred in it.
#include <algorithm>
#include <cstdio>

#include "base/stdio_table.h"
#include "material/section_sketch.h"

int Write_Section_Sketch_OLI(FILE* file, const Section_Sketch_Record* m, double x0, double y0, double width,
                             double height) {
  if (!file || !m) return 0;
  double dy = m->Y_Max - m->Y_Min, dz = m->Z_Max - m->Z_Min;
  if (!(dy > 0) || !(dz > 0)) return 0;
  double s = std::min(width / dy, height / dz);
  double ox = x0 + (width - s * dy) / 2 - s * m->Y_Min, oy = y0 + (height - s * dz) / 2 - s * m->Z_Min;
  ZEB_Stdio_Functions* io = Get_ZEB_Stdio();
  for (int i = 0; i < m->Element_Count; ++i) {
    const Section_Sketch_Element* e = m->Elements[i];
    int n = e ? e->Outline_Point_Count : 0;
    if (n < 3) continue;
    io->fprintf(file, "18 %d\n", n);
    for (int k = 0; k < n; ++k)
      io->fprintf(file, "%.3f %.3f%s", ox + s * e->Points_Y[k], oy + s * e->Points_Z[k], k + 1 < n ? "  " : "\n");
    for (int k = 0; k < n; ++k) {
      int j = (k + 1) % n;
      io->fprintf(file, " 1 %f %f %f %f\n", ox + s * e->Points_Y[k], oy + s * e->Points_Z[k], ox + s * e->Points_Y[j],
                  oy + s * e->Points_Z[j]);
    }
  }
  return 1;
}
