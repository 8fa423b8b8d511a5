// Printouts of imported sections in the output list: the dimensioned sketch of a thin-walled
// section with its point and line tables, the values variant with the section outline, and the
// values table of a thick-walled section. Section texts are in cm; the sketch is drawn in mm.
#include <cmath>
#include <cstring>
#include <vector>

#include "base/oli_symbols.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "material/qimport.h"
#include "material/qimport_geometry.h"
#include "material/section_sketch.h"
#include "material/section_sketch_draw.h"
#include "thinwall/dwqb.h"

namespace {

// Multiplies the sketch's width times height to give the size number written ahead of the graphic:
// a sketch of 7 by 7 gives 1710 * 49 = 83790.
int Sketch_Factor = 1710;

using Node = QImport_Thin_Node;
using Line = QImport_Thin_Line;

template <typename... Args>
int Out(FILE* f, const char* format, Args... args) {
  return Get_ZEB_Stdio()->fprintf(f, format, args...);
}

int Find_Node(const std::vector<Node>& nodes, int number) { return Find_QImport_Thin_Node(nodes, number); }

bool Read_Thin_Geometry(const QImport_Section_Record* e, std::vector<Node>& nodes, std::vector<Line>& lines) {
  return Read_QImport_Thin_Geometry(e, nodes, lines);
}

void Heading(FILE* f, const QImport_Section_Record* e, const char* type) {
  Out(f, " Sonderquerschnitt: %s\n", e->Name);
  Out(f, " importiert aus dem Programm " OLI_HEAD OLI_UNDERLINE "V6-PLAX" OLI_RST ",  Typ: %s\n", type);
}

// The block's heading switch, with the two heading lines unless the caller writes them.
void Thin_Heading(FILE* f, const QImport_Section_Record* e, int flags) {
  if (flags & QIMPORT_PRINT_NO_HEADING) {
    Out(f, "0 0 0\n");
  } else {
    Out(f, "1 0 1\n");
    Heading(f, e, "dünnwandig");
  }
}

// Leader arrow from P towards Q with its label, inside the window.
void Axis_Arrow(FILE* f, double py, double pz, double qy, double qz, const double window[4], double r, double s,
                const char* label) {
  Out(f, " 6 0.04\n");
  // Half the distance from P to the nearest window side, so the shaft cannot leave the window.
  // With P at (2, 3) in a window from 0 to 10 both ways the distances are 2, 8, 3 and 7, and u is
  // 1. Points and window are in cm; r turns them into drawing units.
  double u = std::fmin(std::fmin(py - window[0], window[1] - py), std::fmin(pz - window[2], window[3] - pz)) / 2;
  double dy = qy - py, dz = qz - pz, L = std::hypot(dy, dz);
  // Only the direction of Q matters from here on. P and Q must differ, since L is the divisor.
  dy /= L, dz /= L;
  double ey = py + u * dy, ez = pz + u * dz;
  Out(f, " 1 %f %f %f %f\n", r * py, r * pz, r * ey, r * ez);
  Out(f, " 6 0.01\n");
  Out(f, " 20 10\n");
  double ny = -dz, nz = dy;
  // The arrow head is a triangle on the end of the shaft: its tip lies 0.3 s ahead, its base
  // corners 0.1 s to either side along the normal (ny, nz).
  Out(f, "18 3 %f %f %f %f %f %f\n", r * ey + 0.3 * s * dy, r * ez + 0.3 * s * dz, r * ey + 0.1 * s * ny,
      r * ez + 0.1 * s * nz, r * ey - 0.1 * s * ny, r * ez - 0.1 * s * nz);
  Out(f, " 7 5\n");
  Out(f, " 23 0 0\n");
  // The label stands 0.6 s beyond the end of the shaft. s is already in drawing units, so it is
  // divided by r before the whole sum is multiplied by r.
  double ly = r * (py + (u + 0.6 * s / r) * dy), lz = r * (pz + (u + 0.6 * s / r) * dz);
  Out(f, " 9 %f %f %f %f 210 \xAE%s\xAF\n", ly, lz, ly, lz, label);
}

// The four corners of a plate strip (mm): the line offset by ± half its thickness.
void Strip_Corners(const Node& a, const Node& b, double t, double c[8]) {
  // The offset is the line's direction turned by 90° and scaled to t / 2. From (0, 0) to (10, 0)
  // cm with t = 1 the corners are (0, -5), (100, -5), (100, 5) and (0, 5) mm, in order around the
  // strip. The two nodes must not coincide, as L is the divisor; callers test Has_Length first.
  double dy = b.Y - a.Y, dz = b.Z - a.Z, L = std::hypot(dy, dz);
  double oy = dz / L * t / 2, oz = -dy / L * t / 2;
  const double p[8] = {a.Y + oy, a.Z + oz, b.Y + oy, b.Z + oz, b.Y - oy, b.Z - oz, a.Y - oy, a.Z - oz};
  for (int i = 0; i < 8; ++i) c[i] = 10 * p[i];
}

// Lines whose end nodes coincide are left out of the sketch but still appear in the line table.
bool Has_Length(const std::vector<Node>& nodes, const Line& l) {
  return nodes[l.A].Y != nodes[l.B].Y || nodes[l.A].Z != nodes[l.B].Z;
}

void Sketch(FILE* f, const QImport_Section_Record* e, const std::vector<Node>& nodes, const std::vector<Line>& lines,
            int flags, double* left_margin) {
  // The extents start from the first node, so the caller must bring at least one.
  double y_min = nodes[0].Y, y_max = y_min, z_min = nodes[0].Z, z_max = z_min, t_max = 0;
  for (const Node& n : nodes) {
    y_min = std::fmin(y_min, n.Y), y_max = std::fmax(y_max, n.Y);
    z_min = std::fmin(z_min, n.Z), z_max = std::fmax(z_max, n.Z);
  }
  for (const Line& l : lines) t_max = std::fmax(t_max, l.T);
  // Strips reach half their thickness past the nodes on both sides; adding the largest thickness
  // once covers both.
  double D = y_max - y_min + t_max, E = z_max - z_min + t_max;
  // The margin makes the framed area 1.5 times the bare one.
  double Z = std::sqrt((E + D) * (E + D) / 4 + E * D / 2) - (E + D) / 2;
  D += Z, E += Z;
  double width, height;
  // Fits the frame into 7 by 9 with its proportions kept; the limit is 7 / 9. D / E = 1 gives 7 by
  // 7 with left margin 8.5, D / E = 0.5 gives 4.5 by 9 with margin 6. The margin is the width plus
  // 1.5 in both cases.
  if (E > 0 && D / E > 0.7777777777777778) {
    width = 7, height = 7 * E / D, *left_margin = 8.5;
  } else {
    height = 9, width = E > 0 ? 9 * D / E : 0, *left_margin = width + 1.5;
  }
  int size = int(Sketch_Factor * width * height);
  // Millimetres of the section per unit of drawing width: D = 35 cm on a width of 7 gives 50.
  // Label offsets and arrow heads are multiples of s, so they keep their drawn size whatever the
  // size of the section.
  double s = width > 0 ? 10 * D / width : 0;
  double y_c = (y_min + y_max) / 2, z_c = (z_min + z_max) / 2;
  Out(f, "#SETFLAGS\n");
  Out(f, " %d\n\n", 4295);
  Out(f, "#SETYPOS\n%d 1\n", 768);
  Out(f, "#SHOWGRAFIC\n");
  Thin_Heading(f, e, flags);
  Out(f, "0 0 0\n");
  Out(f, "%d\n", size);
  Out(f, "%f %f %f %f\n", 10 * (y_c + D / 2), 10 * (y_c - D / 2), 10 * (z_c + E / 2), 10 * (z_c - E / 2));
  Out(f, "20 11\n");
  double c[8];
  // The strips are written in a pass of their own, so that in a graphic drawn in order no strip
  // covers the outline, centre line or number of another line.
  for (const Line& l : lines) {
    if (!Has_Length(nodes, l)) continue;
    Strip_Corners(nodes[l.A], nodes[l.B], l.T, c);
    Out(f, "18 4\n");
    Out(f, "%.2f %.2f  %.2f %.2f  %.2f %.2f  %.2f %.2f\n", c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
  }
  Out(f, " 7 3\n");
  Out(f, " 20 0\n");
  Out(f, " 21 1\n");
  Out(f, " 23 1 0\n");
  for (const Line& l : lines) {
    if (!Has_Length(nodes, l)) continue;
    const Node &a = nodes[l.A], &b = nodes[l.B];
    Strip_Corners(a, b, l.T, c);
    Out(f, " 6 0.01\n");
    // The indices wrap at 8, so the last edge (k = 3) runs from the fourth corner back to the
    // first.
    for (int k = 0; k < 4; ++k)
      Out(f, " 1 %f %f %f %f\n", c[2 * k], c[2 * k + 1], c[(2 * k + 2) % 8], c[(2 * k + 3) % 8]);
    Out(f, " 6 0.03\n");
    Out(f, " 1 %f %f %f %f\n", 10 * a.Y, 10 * a.Z, 10 * b.Y, 10 * b.Z);
    Out(f, " 4 1\n");
    // Midpoint in mm: half the sum of the cm coordinates times 10, so ends at 0 and 10 cm give 50.
    double my = 5 * (a.Y + b.Y), mz = 5 * (a.Z + b.Z);
    Out(f, " 9 %f %f %f %f 210 \xAE%d \xAF\n", my, mz, my, mz, l.Number);
  }
  Out(f, " 7 2\n");
  for (const Node& n : nodes) {
    Out(f, " 34 %f %f Global_Node_Mask\n", 10 * n.Y, 10 * n.Z);
    double ly = 10 * n.Y - 0.2 * s, lz = 10 * n.Z - 0.1 * s;
    Out(f, " 9 %f %f %f %f 210 \xAE %d  \xAF\n", ly, lz, ly, lz, n.Number);
  }
  double e_y, e_z;
  // The axes and the centroid mark need both coordinates; if either is missing, the sketch is
  // written without them. The second point of each arrow lies 1 cm off merely to give the
  // direction.
  if (Get_QImport_Value(e, ".EY_", &e_y) && Get_QImport_Value(e, ".EZ_", &e_z)) {
    const double window[4] = {y_c - D / 2, y_c + D / 2, z_c - E / 2, z_c + E / 2};
    Axis_Arrow(f, e_y, e_z, e_y + 1, e_z, window, 10, s, "m");
    Axis_Arrow(f, e_y, e_z, e_y, e_z + 1, window, 10, s, "n");
    Out(f, " 34 %f %f Global_Node_Mask\n", 10 * e_y, 10 * e_z);
    Out(f, " 9 %f %f %f %f 210 \xAES\xAF\n", 10 * e_y - 0.3 * s, 10 * e_z - 0.1 * s, 10 * e_y - 0.3 * s,
        10 * e_z - 0.1 * s);
  }
  Out(f, "-1\n\n");
}

void Tables(FILE* f, const std::vector<Node>& nodes, const std::vector<Line>& lines) {
  Out(f, "#SHOWTABLE\n");
  Out(f, " 0 1 0\n");
  Out(f, " " OLI_HEAD OLI_UNDERLINE "Punktkoordinaten" OLI_RST "\n");
  Out(f, " 1 1 -1 -1 1\n");
  Out(f, " 5.4\n");
  Out(f, "   Nr.      y       z\n");
  Out(f, "    -      mm      mm\n");
  for (const Node& n : nodes) Out(f, " " OLI_BOLD "%4d" OLI_RST " %8.1f%8.1f\n", n.Number, 10 * n.Y, 10 * n.Z);
  Out(f, "#END_OF_TEXT\n");
  Out(f, "#SHOWTABLE\n");
  Out(f, " 0 1 0\n");
  Out(f, " " OLI_HEAD OLI_UNDERLINE "Linienelemente" OLI_RST "\n");
  Out(f, " 1 1 -1 -1 1\n");
  Out(f, " 5.4\n");
  Out(f, "   Nr.  PktA PktE Dicke\n");
  Out(f, "    -     -    -    mm\n");
  // A and B are indices into nodes; the table shows the numbers the section text uses.
  for (const Line& l : lines)
    Out(f, " " OLI_BOLD "%4d" OLI_RST " %5d%5d %6.1f\n", l.Number, nodes[l.A].Number, nodes[l.B].Number, 10 * l.T);
  Out(f, "#END_OF_TEXT\n");
}

// One values line per key present; moduli as absolute values.
struct Value_Line {
  const char* key;
  const char* format;
  bool absolute;
};

void Value_Lines(FILE* f, const QImport_Section_Record* e, const Value_Line* lines, int n) {
  double v;
  for (int i = 0; i < n; ++i)
    if (Get_QImport_Value(e, lines[i].key, &v)) Out(f, lines[i].format, lines[i].absolute ? std::fabs(v) : v);
}

#define CM2 " cm" OLI_SUP "2" OLI_RST "\n"
#define CM3 " cm" OLI_SUP "3" OLI_RST "\n"
#define CM4 " cm" OLI_SUP "4" OLI_RST "\n"

}  // namespace

void Set_QImport_Sketch_Factor(int factor) { Sketch_Factor = factor; }

int Print_QImport_Thin_Section(FILE* f, const QImport_Section_Record* e, int flags) {
  std::vector<Node> nodes;
  std::vector<Line> lines;
  // The geometry is read before the first output, so a return of 0 leaves nothing written to the
  // list.
  if (!f || !Read_Thin_Geometry(e, nodes, lines)) return 0;
  double left_margin = 0;
  Sketch(f, e, nodes, lines, flags, &left_margin);
  // The tables get the left margin Sketch worked out, 1.5 more than the sketch's width. It is set
  // back to 0 after them, or the output that follows would keep the indentation.
  Out(f, "#SETMARGINS\n%d %f 0\n", 257, left_margin);
  Out(f, "#SETYPOS\n%d 1\n", 1024);
  if (!(flags & QIMPORT_PRINT_NO_HEADING)) Out(f, "#SETYPOS\n%d 1.0\n", 256);
  Tables(f, nodes, lines);
  Out(f, "#SETMARGINS\n%d 0 0\n", 257);
  Out(f, "#SETYPOS\n%d 0\n", 4);
  return 1;
}

int Print_QImport_Thick_Section(FILE* f, const QImport_Section_Record* e) {
  if (!f || !e) return 0;
  Out(f, "#SHOWTABLE\n");
  Out(f, "1 0 1\n");
  Heading(f, e, "dickwandig (ohne Abbildung)");
  Out(f, " 1 0 -1 -1 0\n");
  Out(f, " Kennwerte\n");
  static const Value_Line values[] = {
      {".A__", "     Querschnittsfläche         A   = %12.2f" CM2, false},
      {".ALF", "     Hauptachsenwinkel          " SYM_ALPHA "   = %12.2f °\n", false},
      {".I11", "     Trägheitsmoment            I" OLI_SUB SYM_XI OLI_RST "  = %12.2f" CM4, false},
      {".I22", "     Trägheitsmoment            I" OLI_SUB SYM_ETA OLI_RST "  = %12.2f" CM4, false},
      {".W1+", "     Widerstandsmoment          W" SYM_XI "+ = %12.2f" CM3, true},
      {".W1-", "     Widerstandsmoment          W" SYM_XI "- = %12.2f" CM3, true},
      {".W2+", "     Widerstandsmoment          W" SYM_ETA "+ = %12.2f" CM3, true},
      {".W2-", "     Widerstandsmoment          W" SYM_ETA "- = %12.2f" CM3, true},
  };
  // The last argument is the number of rows above; a row added there is not printed until this
  // number is raised too.
  Value_Lines(f, e, values, 8);
  Out(f, "#END_OF_TEXT\n");
  return 1;
}

int Print_QImport_Section(FILE* f, const QImport_Section_Record* e, int flags) {
  return (flags & QIMPORT_PRINT_VALUES) ? Print_QImport_Thin_Section_Values(f, e, flags)
                                        : Print_QImport_Thin_Section(f, e, flags);
}

int Print_QImport_Section_Short(FILE* f, const QImport_Section_Record* e) { return Print_QImport_Thin_Section(f, e, 0); }

// Returns how many marked sections were really printed, since each printer answers 1 or 0. The
// flags reach the thin-walled sections alone; a kind other than 1 goes to the thick-walled table.
int Print_QImport_Sections(FILE* f, int flags) {
  int printed = 0;
  for (QImport_Section_Record* e = Get_QImport_Section(1); e; e = e->Next) {
    if (e->Print_Mark != 1) continue;
    printed += e->Kind == 1 ? Print_QImport_Section(f, e, flags) : Print_QImport_Thick_Section(f, e);
  }
  return printed;
}

int Print_QImport_Sections_Short(FILE* f) { return Print_QImport_Sections(f, 0); }

namespace {

// The plate elements (k = 0) of the element-lines block with the nodes relative to the centroid
// as a section sketch model; null without the block or when the model cannot be made.
Section_Sketch_Record* Make_Sketch_Model(const QImport_Section_Record* e) {
  std::vector<Node> nodes;
  std::vector<Line> lines;
  // The block search has to come last before the reading loop, because Read_QImport_Line follows
  // the cursor it sets.
  if (!Read_Thin_Geometry(e, nodes, lines) || !Find_QImport_Block(e, "NEWLINES", nullptr)) return nullptr;
  struct Element {
    int a, b;
    double t_a, t_b, v, w[4], alpha[2];
  };
  std::vector<Element> plates;
  char text[512];
  while (Read_QImport_Line(text, sizeof text)) {
    int number, a, b, i1, i2, k, i3, i4;
    Element x{};
    int got = std::sscanf(text, "%d%d%d%d%d%lf%lf%lf%d%lf%lf%lf%lf%d%lf%lf%d", &number, &a, &b, &i1, &i2, &x.t_a,
                          &x.t_b, &x.v, &k, &x.w[0], &x.w[1], &x.w[2], &x.w[3], &i3, &x.alpha[0], &x.alpha[1], &i4);
    // A line that does not start with a number, or starts with a negative one, ends the block
    // normally. A data line with fewer than 16 values or one out of bounds gives up the whole
    // model instead; the 17th value may be missing.
    if (got < 1 || number < 0) break;
    // Thicknesses, sagitta and fillet radii are lengths of the outline: the engine's bound holds.
    if (got < 16 || !Are_DWQB_Lengths({x.t_a, x.t_b, x.v, x.w[0], x.w[1], x.w[2], x.w[3]}) ||
        !Are_Finite({x.alpha[0], x.alpha[1]}))
      return nullptr;
    if (k != 0) continue;
    // The text names nodes by number, the model takes indices. A plate with an unknown node gives
    // up the model rather than being skipped.
    x.a = Find_Node(nodes, a), x.b = Find_Node(nodes, b);
    if (x.a < 0 || x.b < 0) return nullptr;
    plates.push_back(x);
  }
  if (plates.empty()) return nullptr;
  double e_y = 0, e_z = 0;
  // Looked up only now because each look-up moves the cursor the loop above was reading from.
  Get_QImport_Value(e, ".EY_", &e_y);
  Get_QImport_Value(e, ".EZ_", &e_z);
  Section_Sketch_Record* m = New_Section_Sketch(int(nodes.size()), int(plates.size()));
  if (!m) return nullptr;
  for (size_t i = 0; i < nodes.size(); ++i) Set_Section_Sketch_Node(m, int(i), nodes[i].Y - e_y, nodes[i].Z - e_z);
  for (size_t i = 0; i < plates.size(); ++i) {
    const Element& x = plates[i];
    // The second and third radius change places on the way into the model: radii 1 2 3 4 in the
    // text are passed as 1 3 2 4.
    Set_Section_Sketch_Element(m, int(i), x.a, x.b, x.v, x.t_a, x.t_b, x.alpha[0], x.alpha[1], x.w[0], x.w[2], x.w[1],
                               x.w[3]);
  }
  // The outline comes from the engine's extended computation, switched on with the import.
  int outlined = Calc_Section_Sketch_Outline(m);
  // Written as negated comparisons so that a NaN extent fails as well. The caller divides by the
  // height and by the ratio of width to height, so both must be above 0. On success the caller
  // owns the model and must free it.
  if (!outlined || !(m->Y_Max > m->Y_Min) || !(m->Z_Max > m->Z_Min)) {
    Free_Section_Sketch(m);
    return nullptr;
  }
  return m;
}

double Value_Or_Zero(const QImport_Section_Record* e, const char* key) {
  double v = 0;
  // The result of the look-up decides, not v itself: a number that was read but refused as not
  // finite may already stand in v.
  return Get_QImport_Value(e, key, &v) ? v : 0.0;
}

}  // namespace

int Print_QImport_Thin_Section_Values(FILE* f, const QImport_Section_Record* e, int flags) {
  if (!f || !e) return 0;
  Section_Sketch_Record* m = Make_Sketch_Model(e);
  // Without a model the section still gets printed, as the dimensioned sketch with its tables and
  // under the same flags. Nothing has been written up to here, so no heading appears twice.
  if (!m) return Print_QImport_Thin_Section(f, e, flags);
  double q = (m->Y_Max - m->Y_Min) / (m->Z_Max - m->Z_Min);
  // Fits the outline into 6 by 4.5 with its proportions kept; the limit is 6 / 4.5. q = 2 gives 6
  // by 3, q = 0.5 gives 2.25 by 4.5.
  double width = q > 1.3333333333333333 ? 6 : 4.5 * q, height = q > 1.3333333333333333 ? 6 / q : 4.5;
  double y_min = Value_Or_Zero(e, ".YMN"), y_max = Value_Or_Zero(e, ".YMX"), z_min = Value_Or_Zero(e, ".ZMN"),
         z_max = Value_Or_Zero(e, ".ZMX"), e_y = Value_Or_Zero(e, ".EY_"), e_z = Value_Or_Zero(e, ".EZ_"),
         y_m = Value_Or_Zero(e, ".YM_"), z_m = Value_Or_Zero(e, ".ZM_"), alpha = Value_Or_Zero(e, ".ALF");
  Out(f, "#SHOWTABLE\n");
  Thin_Heading(f, e, flags);
  Out(f, " 0 0 -1 -1 0\n");
  bool mm = flags & QIMPORT_PRINT_MM;
  // Factor and format belong together: 12.34 cm comes out as "123.4 mm" or "12.34 cm". They serve
  // the dimension lines of the heading; the values table below stays in cm.
  double k = mm ? 10 : 1;
  const char* u = mm ? "%.1f mm" : "%.2f cm";
  char format[512];
  // Formatting runs in two steps: snprintf puts the unit format u in place of each %s, then Out
  // fills in the numbers. A conversion meant for the second step, like that of the angle below,
  // needs a doubled percent sign here.
  std::snprintf(format, sizeof format,
                " Querschnittsabmessungen:  y" OLI_SUB "min" OLI_RST " = %s, y" OLI_SUB "max" OLI_RST " = %s, z" OLI_SUB
                "min" OLI_RST " = %s, z" OLI_SUB "max" OLI_RST " = %s\n",
                u, u, u, u);
  Out(f, format, k * y_min, k * y_max, k * z_min, k * z_max);
  std::snprintf(format, sizeof format, " Querschnittsbreite/höhe:  b = %s, h = %s\n", u, u);
  // Width and height come from the computed outline, not from the extreme values printed in the
  // line before.
  Out(f, format, k * (m->Y_Max - m->Y_Min), k * (m->Z_Max - m->Z_Min));
  std::snprintf(format, sizeof format,
                " Schwerpunkt, Hauptachsendrehwinkel:  e" OLI_SUB "y" OLI_RST " = %s, e" OLI_SUB "z" OLI_RST
                " = %s, " SYM_ALPHA " = %%.2f °\n",
                u, u);
  // The angle is taken as radians and multiplied by 180 / π: 0.5 prints as 28.65°.
  Out(f, format, k * e_y, k * e_z, alpha * 57.29577951308232);
  if (flags & QIMPORT_PRINT_SHEAR_CENTRE) {
    std::snprintf(format, sizeof format,
                  " Abstand Schubmittelpunkt vom Schwerpunkt:  y" OLI_SUB "SM" OLI_RST " = %s, z" OLI_SUB "SM" OLI_RST
                  " = %s\n",
                  u, u);
    // Both points are stored in the section's own coordinates, so the distance is their
    // difference: y_m = 3 and e_y = 1 give 2.
    Out(f, format, k * (y_m - e_y), k * (z_m - e_z));
  }
  Out(f, "#END_OF_TEXT\n");
  Out(f, "#SETFLAGS\n");
  Out(f, " %d\n\n", 4231);
  Out(f, "#SETYPOS\n%d 1\n", 768);
  Out(f, "#SHOWGRAFIC\n");
  Out(f, "0 0 0\n");
  Out(f, "0 0 0\n");
  Out(f, "%d\n", -1);
  // The window has the same width and height as the box handed to Write_Section_Sketch_OLI, so the
  // sketch fills it exactly.
  Out(f, "%f %f %f %f\n", 0.0, width, 0.0, height);
  Write_Section_Sketch_OLI(f, m, 0, 0, width, height);
  Out(f, "%d\n", -1);
  // Last use of the model; the function has no return between its creation and this point, and a
  // new one would have to free it.
  Free_Section_Sketch(m);
  Out(f, "#SETMARGINS\n%d %f 0\n", 257, 8.5);
  Out(f, "#SETYPOS\n%d 1\n", 1024);
  Out(f, "#SETYPOS\n%d -0.25\n", 256);
  Out(f, "#SHOWTABLE\n");
  Out(f, "0 0 0\n");
  Out(f, " 0 0 -1 -1 0\n");
  static const Value_Line values[] = {
      {".A__", " Querschnittsfläche         A   = %12.2f" CM2, false},
      {".I11", " Biegeträgheitsmoment       I" OLI_SUB SYM_XI OLI_RST "  = %12.2f" CM4, false},
      {".I22", " Biegeträgheitsmoment       I" OLI_SUB SYM_ETA OLI_RST "  = %12.2f" CM4, false},
      {".W1+", " Widerstandsmoment          W" SYM_XI "+ = %12.2f" CM3, true},
      {".W1-", " Widerstandsmoment          W" SYM_XI "- = %12.2f" CM3, true},
      {".W2+", " Widerstandsmoment          W" SYM_ETA "+ = %12.2f" CM3, true},
      {".W2-", " Widerstandsmoment          W" SYM_ETA "- = %12.2f" CM3, true},
      {".IT_", " Torsionsträgheitsmoment    I" OLI_SUB "T" OLI_RST "  = %12.2f" CM4, false},
  };
  Value_Lines(f, e, values, 8);
  if (flags & QIMPORT_PRINT_SHEAR_CENTRE) {
    static const Value_Line more[] = {
        {".CM_", " Wölbträgheitsmoment        I" OLI_SUB SYM_OMEGA OLI_RST "  = %12.2f cm" OLI_SUP "6" OLI_RST "\n", false},
        {".iM_", " Querschnittsstrecke        i" OLI_SUB "M" OLI_RST "  = %12.2f cm\n", false},
        {".r1_", " Querschnittsstrecke        r" OLI_SUB SYM_XI OLI_RST "  = %12.2f cm\n", false},
        {".r2_", " Querschnittsstrecke        r" OLI_SUB SYM_ETA OLI_RST "  = %12.2f cm\n", false},
        {".rom", " Querschnittsstrecke        r" OLI_SUB SYM_OMEGA OLI_RST "  = %12.2f\n", false},
    };
    Value_Lines(f, e, more, 5);
  }
  Out(f, "#END_OF_TEXT\n");
  Out(f, "#SETMARGINS\n%d 0 0\n", 257);
  Out(f, "#SETYPOS\n%d 0\n", 4);
  return 1;
}
