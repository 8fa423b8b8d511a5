// Section-model builder and its cache: the key of a request (type, profile, numbers, name,
// sign, transformation) is compared with the key of the model built last; only a different
// key lays and computes a new model with its stress points and part table.
#include "material/section_builder.h"

#include <cmath>
#include <cstring>
#include <string>

#include "base/quoted.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "material/qimport.h"
#include "material/profil_table.h"
#include "material/profile_outline.h"
#include "material/profman.h"
#include "thinwall/dwqb_outline.h"
#include "thinwall/section_util.h"
#include "material/standard_shapes.h"
#include "thinwall/stress_tables.h"

int Section_Value_Mask = 0x1E;

namespace {

constexpr int LINE_BUFFER = 100;
constexpr int WIDE_LINE_BUFFER = 200;

Section_Model_Key& Cached_Key = *Get_Section_Cache_Key();

// Signature of the model the cached key stands for: a model reset, freed or moved by any
// other caller no longer matches it, and the cache must not answer for it.
struct Model_Signature {
  const DWQB_Node_Record* First_Node;
  int Nodes, Lines;
  double Sum;
};
Model_Signature Built_Signature = {nullptr, -1, -1, 0.0};

Model_Signature Current_Signature() {
  Model_Signature s{First_DWQB_Node(), 0, 0, 0.0};
  for (const DWQB_Node_Record* n = First_DWQB_Node(); n; n = n->Next) {
    ++s.Nodes;
    s.Sum += n->Id * 1.0e-3 + n->Y * 1.7 + n->Z * 3.1;
  }
  for (const DWQB_Line_Record* l = First_DWQB_Line(); l; l = l->Next) ++s.Lines;
  return s;
}

bool Same_Signature(const Model_Signature& a, const Model_Signature& b) {
  return a.First_Node == b.First_Node && a.Nodes == b.Nodes && a.Lines == b.Lines && a.Sum == b.Sum;
}

void Message(FILE* file, const char* text) {
  if (file) Get_ZEB_Stdio()->fprintf(file, " %s\n", text);
}

void Transform_Point(const double* tr, double* y, double* z) {
  double c = std::cos(tr[2]), s = std::sin(tr[2]);
  double y1 = *y + tr[0], z1 = *z + tr[1];
  *y = c * y1 - s * z1;
  *z = s * y1 + c * z1;
}

// Values by formulas: 17 values of a rectangle or circle as the key's numbers.
void Set_Bar_Key(Section_Model_Key* key, int kind, double d1, double d2, int* mode) {
  double v[17];
  const float dims[2] = {float(d1), float(d2)};
  Calc_Simple_Section_Values(kind, dims, v, 17);
  key->Key_Type = -1;
  key->Key_Profile = 0;
  // A, I_y, W_y up, W_y low, A_vz, I_z, W_z max, W_z min, A_vy, W_T, I_T, 0, 0, extents.
  const int order[17] = {0, 8, 2, 3, 6, 9, 4, 5, 7, 1, 10, -1, -1, 13, 14, 15, 16};
  double y_s = v[11], z_s = v[12];
  for (int i = 0; i < 17; ++i) {
    double value = order[i] < 0 ? 0.0 : v[order[i]];
    if (i == 13 || i == 14) value -= y_s;
    if (i == 15 || i == 16) value -= z_s;
    key->Key_Numbers[i] = float(value);
  }
  if (*mode == 1) *mode = 5;
  else if (*mode == 2) *mode = 6;
}

// A section given by values gets four corner points (both bending axes, both shears, torsion)
// under these modes, else two points on the z axis.
bool Four_Stress_Points(int mode) { return mode == 1 || mode == 2 || mode == 5 || mode == 6 || mode == 7; }

// The stress points of a section given by values under a mode: 0 two points (modes 0, 3, 4),
// 1 four corners (1, 2), 2 four corners under the resultant shear (5, 6, 7), where a section
// without a shear area of its own takes 1.5/A (see Shear_Coefficient).
int Values_Layout(int mode) {
  if (!Four_Stress_Points(mode)) return 0;
  return mode >= 5 ? 2 : 1;
}

// The part of a key that the request's name and numbers do not hold: what the mode and the
// program's switches make of the section (see Section_Model_Key).
void Set_Key_Context(Section_Model_Key* key, int mode) {
  key->Key_Layout = key->Key_Type < 0 ? Values_Layout(mode) : 0;
  if (key->Key_Type == 0 && key->Key_Profile > 0) key->Key_Value_Mask = Section_Value_Mask & 0x1E;
  else if (key->Key_Type >= 1 && key->Key_Type <= 98) key->Key_Value_Mask = Section_Value_Mask & 0x1E000;
  else key->Key_Value_Mask = 0;
  key->Key_Extended = DWQB_Enabled ? 1 : 0;
  key->Key_Manager = key->Key_Type == 0 && key->Key_Profile > 0 && Is_Profile_Manager_Active() ? 1 : 0;
}

// Composes the key of a request; returns false when a named bar is unknown (the build fails).
bool Compose_Key(Section_Model_Key* key, const double* tr, const Section_Code_Record* code,
                 const Section_Name_Record* name, const Section_Numbers_Record* numbers, int* mode, FILE* msg) {
  // Keys are compared byte by byte: the padding must be zero as well.
  std::memset(key, 0, sizeof *key);
  key->Key_Sign = ' ';
  key->Key_Type = code->Shape_Code;
  key->Key_Profile = code->Profile_Number;
  char trimmed[36] = {};
  if (name) {
    char raw[37];
    std::memcpy(raw, name->Name, 36);
    raw[36] = '\0';
    Copy_String_Trimmed(raw, trimmed, 36, 3);
    if (name->Sign) key->Key_Sign = name->Sign;
  }
  std::memcpy(key->Key_Name, trimmed, 36);
  if (tr && (tr[0] != 0.0 || tr[1] != 0.0 || tr[2] != 0.0)) {
    key->Key_Transformed = 1;
    for (int i = 0; i < 3; ++i) key->Key_Transformation[i] = tr[i];
  }
  const float* n = numbers ? numbers->Shape_Numbers : nullptr;
  static const float zero[8] = {};
  if (!n) n = zero;
  if (code->Shape_Code < 0) {
    key->Key_Numbers[0] = n[0] * 1e4f;
    key->Key_Numbers[1] = n[1] * 1e8f;
    key->Key_Numbers[2] = std::fabs(n[3] * 1e6f);
    key->Key_Numbers[3] = -std::fabs(n[2] * 1e6f);
    return true;
  }
  if (code->Shape_Code == 99) return true;
  if (code->Profile_Number > 0) {
    int shape = Get_Profile_Type_Of_Name(key->Key_Name);
    float v[PROFILE_VALUE_COUNT];
    char found[5];
    if (shape == 11 || shape == 12) {
      if (Get_Profile_Values(key->Key_Name, v, found) == 0 || found[0] == 'E') {
        // An unknown bar would be built with zero values: it fails instead.
        Message(msg, "Profil nicht bekannt.");
        return false;
      }
      bool turned = key->Key_Sign == '-';
      if (shape == 11) Set_Bar_Key(key, 1, turned ? v[0] : v[1], turned ? v[1] : v[0], mode);
      else Set_Bar_Key(key, 4, v[0], 0.0, mode);
      return true;
    }
    key->Key_Type = 0;
    if (Cached_Key.Key_Type == 0 && Cached_Key.Key_Profile == key->Key_Profile &&
        std::memcmp(Cached_Key.Key_Name, key->Key_Name, 36) == 0) {
      std::memcpy(key->Key_Numbers, Cached_Key.Key_Numbers, sizeof key->Key_Numbers);
      return true;
    }
    // A profile the tables do not give (unknown, or refused for impossible values) is not built
    // with zero values either.
    if (Get_Profile_Values(key->Key_Name, v, found) == 0 || found[0] == 'E') {
      Message(msg, "Profil nicht bekannt.");
      return false;
    }
    for (int i = 0; i < PROFILE_VALUE_COUNT; ++i) key->Key_Numbers[i] = v[i];
    return true;
  }
  if (code->Shape_Code == 11) {
    Set_Bar_Key(key, 1, n[1], n[0], mode);
    return true;
  }
  if (code->Shape_Code == 12) {
    Set_Bar_Key(key, 4, n[0], n[1], mode);
    return true;
  }
  Get_Standard_Shape_Numbers(code->Shape_Code, key->Key_Numbers, n, key->Key_Name);
  if (code->Shape_Code == 14) key->Key_Sign = '-';
  return true;
}

void Set_Stress_Point(int p, double y, double z, double t) {
  Section_Stress.Point_Y[p] = y;
  Section_Stress.Point_Z[p] = z;
  Section_Stress.Point_T[p] = t;
}

double Inv(double d) { return d != 0.0 ? 1.0 / d : 0.0; }

// The shear stress per unit shear force, τ/V = 1/A_s, by the section's own shear area A_s (value
// `area` of the key) in every mode: the elastic maximum of the closed formulas, 2A/3 for a
// rectangle, 3A/4 for a solid circle and A/2 for a tube, whose wall carries 2V/A at the neutral
// axis (1.5/A there would be 25 % low). The rectangle and the circle have the same A_s in every
// direction, so the resultant shear of modes 5 to 7 meets it as well. A section given by values
// brings no shear area: under the resultant shear it keeps the rectangle's 1.5/A.
double Shear_Coefficient(const float* k, int area, int mode) {
  if (k[area] != 0.0f) return Inv(k[area]);
  return mode >= 5 ? 1.5 * Inv(k[0]) : 0.0;
}

// Stage 1: a section given by its values: no plate model, two or four stress points.
int Build_From_Values(const Section_Model_Key& key, int mode) {
  const float* k = key.Key_Numbers;
  double* r = DWQB_Exchange.DWQB_Section_Result;
  r[DWQB_A] = k[0];
  r[DWQB_I_Y] = r[DWQB_I_Y0] = r[DWQB_I_U] = k[1];
  r[DWQB_I_Z] = r[DWQB_I_Z0] = r[DWQB_I_V] = k[5];
  r[DWQB_Y_S] = k[11];
  r[DWQB_Z_S] = k[12];
  r[DWQB_Z_MIN] = k[15];
  r[DWQB_Z_MAX] = k[16];
  r[DWQB_W_U_VMAX] = k[2];
  r[DWQB_W_U_VMIN] = k[3];
  r[DWQB_T_MAX] = std::fmin(k[14] - k[13], k[16] - k[15]);
  Section_Stress_Tables& s = Section_Stress;
  s.Part_Count = 0;
  s.Station_Count = 1;
  double t = k[14] - k[13];
  if (Four_Stress_Points(mode)) {
    r[DWQB_I_T] = k[10];
    r[DWQB_Y_MIN] = k[13];
    r[DWQB_Y_MAX] = k[14];
    r[DWQB_W_V_UMAX] = k[6];
    r[DWQB_W_V_UMIN] = k[7];
    const double corners[4][2] = {{k[14], k[16]}, {k[13], k[16]}, {k[14], k[15]}, {k[13], k[15]}};
    s.Point_Count = 4;
    for (int p = 0; p < 4; ++p) {
      Set_Stress_Point(p, corners[p][0], corners[p][1], t);
      s.Coef_N[p] = Inv(k[0]);
      s.Coef_My[p] = p < 2 ? Inv(k[2]) : Inv(k[3]);
      s.Coef_Mz[p] = (p % 2 == 0) ? Inv(k[6]) : Inv(k[7]);
      s.Coef_Vy[p] = Shear_Coefficient(k, 8, mode);
      s.Coef_Vz[p] = Shear_Coefficient(k, 4, mode);
      s.Coef_T[p] = Inv(k[9]);
    }
  } else {
    s.Point_Count = 2;
    Set_Stress_Point(0, 0.0, k[16], t);
    Set_Stress_Point(1, 0.0, k[15], t);
    for (int p = 0; p < 2; ++p) {
      s.Coef_N[p] = Inv(k[0]);
      s.Coef_My[p] = p == 0 ? Inv(k[2]) : Inv(k[3]);
      s.Coef_Vz[p] = Shear_Coefficient(k, 4, mode);
    }
  }
  if (key.Key_Transformed) {
    const double* tr = key.Key_Transformation;
    Transform_Point(tr, &r[DWQB_Y_S], &r[DWQB_Z_S]);
    Transform_Point(tr, &r[DWQB_Y_M], &r[DWQB_Z_M]);
    for (int p = 0; p < s.Point_Count; ++p) {
      Transform_Point(tr, &s.Point_Y[p], &s.Point_Z[p]);
      r[DWQB_Y_MIN] = p == 0 ? s.Point_Y[p] : std::fmin(r[DWQB_Y_MIN], s.Point_Y[p]);
      r[DWQB_Y_MAX] = p == 0 ? s.Point_Y[p] : std::fmax(r[DWQB_Y_MAX], s.Point_Y[p]);
      r[DWQB_Z_MIN] = p == 0 ? s.Point_Z[p] : std::fmin(r[DWQB_Z_MIN], s.Point_Z[p]);
      r[DWQB_Z_MAX] = p == 0 ? s.Point_Z[p] : std::fmax(r[DWQB_Z_MAX], s.Point_Z[p]);
    }
  }
  return 0;
}

// The largest magnitude of a length in an imported section: 1e14 cm (1e15 mm). The engine
// forms squares and higher powers of coordinates, thicknesses and arc rises (a chord's c², the
// sixth powers of the warping constant); a bound far beyond any member keeps them inside the
// double range, where a value such as 1e308 gives inf - inf = NaN and a NaN count of arc steps.
constexpr double IMPORT_LENGTH_LIMIT_CM = 1e14;

// The section input file from the section's marker on: lines counted from the marker (the line
// after it is 1), so that a refusal can name the line, and the messages of the build.
struct Import_Reader {
  FILE* File;
  FILE* Msg;
  const char* Marker;
  int Line = 0;

  // Reads one line of at most `size` - 1 characters; false at the end of the file.
  bool Next(char* buffer, int size) {
    if (!std::fgets(buffer, size, File)) return false;
    ++Line;
    if (!std::strchr(buffer, '\n')) {
      int c;
      while ((c = std::fgetc(File)) != EOF && c != '\n') {
      }
    }
    return true;
  }

  // A finite value of the dimension cm^power within the bound; otherwise the message names the
  // section, the line and the value, and the section is refused.
  bool In_Range(double value, int power) {
    const double limit = std::pow(IMPORT_LENGTH_LIMIT_CM, power);
    if (std::fabs(value) <= limit) return true;
    char text[200];
    std::snprintf(text, sizeof text, "V6-PLAX-Profil %.36s, Zeile %d: der Wert %g liegt außerhalb von ±%g%s.", Marker,
                  Line, value, limit, power == 1 ? " cm" : "");
    Message(Msg, text);
    return false;
  }

  bool Lengths_In_Range(std::initializer_list<double> values) {
    for (double v : values)
      if (!In_Range(v, 1)) return false;
    return true;
  }
};

// Reads the count line of the node or line table; a count beyond the model's tables gets the
// message too_many. False when the count cannot be used.
bool Read_Import_Count(Import_Reader& in, char* line, const char* too_many, int* count) {
  if (!in.Next(line, LINE_BUFFER) || std::sscanf(line, " %d", count) != 1 || *count < 0) return false;
  if (*count > DWQB_TABLE_SIZE) {
    Message(in.Msg, too_many);
    return false;
  }
  return true;
}

// The extended part of an imported section: the plate values of the first k lines (kind, three
// unused integers, t_a, t_b, sagitta, the four fillet radii and the two end-cut rotations in
// radians), then the values the cross-section program computed, by the bits of a flag word:
// 4 I_T, 8 I_w, 0x20 the warping values about the centroid and the shear centre. Both kinds of
// line are read with the wide buffer: eight values in "%f" do not fit into the narrow one.
bool Read_Import_Extension(Import_Reader& in, int lines, int* kinds, DWQB_Plate_Values* plates) {
  char line[WIDE_LINE_BUFFER];
  int k = 0;
  if (!in.Next(line, LINE_BUFFER) || std::sscanf(line, " %d", &k) != 1 || k < 0 || k > lines) return false;
  for (int i = 0; i < k; ++i) {
    int kind, unused[3];
    double d[9];
    if (!in.Next(line, WIDE_LINE_BUFFER) ||
        std::sscanf(line, " %d %d %d %d %lf %lf %lf %lf %lf %lf %lf %lf %lf", &kind, &unused[0], &unused[1],
                    &unused[2], &d[0], &d[1], &d[2], &d[3], &d[4], &d[5], &d[6], &d[7], &d[8]) != 13 ||
        !in.Lengths_In_Range({d[0], d[1], d[2], d[3], d[4], d[5], d[6]}) || !Are_Finite({d[7], d[8]}))
      return false;
    kinds[i] = kind;
    plates[i] = DWQB_Plate_Values{d[0], d[1], d[2], d[7], d[8], d[3], d[4], d[5], d[6]};
  }
  int flags = 0;
  double w[8] = {0};
  if (!in.Next(line, WIDE_LINE_BUFFER)) return false;
  int got = std::sscanf(line, " %d %lf %lf %lf %lf %lf %lf %lf %lf", &flags, &w[0], &w[1], &w[2], &w[3], &w[4], &w[5],
                        &w[6], &w[7]);
  if (got < 1) return false;
  // I_T in cm⁴, the warping constants in cm⁶, y_M, z_M and r_w in cm, the sectorial products in cm⁵.
  const int power[8] = {4, 6, 6, 1, 1, 1, 5, 5};
  for (int i = 0; i < 8; ++i)
    if (!in.In_Range(w[i], power[i])) return false;
  double* r = DWQB_Exchange.DWQB_Section_Result;
  int& opt = DWQB_Exchange.Options;
  if ((flags & 4) && got >= 2) opt |= DWQB_OPT_GIVEN_IT, r[DWQB_I_T] = w[0];
  if ((flags & 8) && got >= 3) opt |= DWQB_OPT_GIVEN_IW, r[DWQB_I_W] = w[1];
  if ((flags & 0x20) && got >= 9) {
    opt |= DWQB_OPT_GIVEN_SHEAR_CENTRE;
    r[DWQB_I_W_S] = w[2];
    r[DWQB_Y_M] = w[3];
    r[DWQB_Z_M] = w[4];
    r[DWQB_R_W] = w[5];
    r[DWQB_I_WZ] = w[6];
    r[DWQB_I_WY] = w[7];
  }
  return true;
}

// Stage 2: the imported section from the section input file (nodes and lines in cm).
int Read_Imported_Section(const Section_Model_Key& key, FILE* f, FILE* msg) {
  if (!f || !Seek_File_Marker(f, key.Key_Name, 1)) return SECTION_BUILD_IMPORT_FAILED;
  Import_Reader in{f, msg, key.Key_Name};
  DWQB_Exchange_Block& x = DWQB_Exchange;
  x.Node_Count = x.Line_Count = 0;
  x.Section_Kind = 1;
  x.Header[0] = x.Header[1] = -1;
  x.Options = 0;
  std::snprintf(x.Name, sizeof x.Name, " ?????");
  char line[WIDE_LINE_BUFFER];
  int kind = 0, extended = 0;
  if (!in.Next(line, LINE_BUFFER)) return SECTION_BUILD_IMPORT_FAILED;
  int got = std::sscanf(line, " %i %i", &kind, &extended);
  if (got < 1) return SECTION_BUILD_IMPORT_FAILED;
  x.Section_Kind = kind;
  const bool import_available = Is_QImport_Available() != 0;
  x.Header[0] = x.Header[1] = 0;
  if (!in.Next(line, LINE_BUFFER)) return SECTION_BUILD_IMPORT_FAILED;
  if (const char* q1 = std::strchr(line, '\'')) {
    if (const char* q2 = std::strchr(q1 + 1, '\'')) {
      size_t n = std::min<size_t>(size_t(q2 - q1 - 1), 27);
      std::memcpy(x.Name, q1 + 1, n);
      x.Name[n] = '\0';
    }
  }
  int nodes = 0;
  if (!Read_Import_Count(in, line, "Es sind zuviele Knoten im V6-PLAX-Profil vorhanden.", &nodes))
    return SECTION_BUILD_IMPORT_FAILED;
  for (int i = 0; i < nodes; ++i) {
    int id;
    double y, z;
    // A coordinate that is no finite number or lies beyond the bound refuses the section.
    if (!in.Next(line, LINE_BUFFER) || std::sscanf(line, " %d%lf%lf", &id, &y, &z) != 3 ||
        !in.Lengths_In_Range({y, z}))
      return SECTION_BUILD_IMPORT_FAILED;
    x.Node_Id[i] = id;
    x.Node_Y[i] = float(y);
    x.Node_Z[i] = float(z);
  }
  int lines = 0;
  if (!Read_Import_Count(in, line, "Es sind zuviele Kanten im V6-PLAX-Profil vorhanden.", &lines))
    return SECTION_BUILD_IMPORT_FAILED;
  DWQB_Plate_Values plates[DWQB_TABLE_SIZE];
  int node_a[DWQB_TABLE_SIZE], node_b[DWQB_TABLE_SIZE];
  for (int i = 0; i < lines; ++i) {
    int id, a, b;
    double thickness;
    if (!in.Next(line, LINE_BUFFER) || std::sscanf(line, " %d%d%d%lf", &id, &a, &b, &thickness) != 4 ||
        !in.Lengths_In_Range({thickness}))
      return SECTION_BUILD_IMPORT_FAILED;
    const float t = float(thickness);  // the file's thicknesses are single precision
    int ia = -1, ib = -1;
    for (int k = 0; k < nodes; ++k) {
      if (x.Node_Id[k] == a && ia < 0) ia = k;
      if (x.Node_Id[k] == b && ib < 0) ib = k;
    }
    if (ia < 0 || ib < 0) return SECTION_BUILD_IMPORT_FAILED;
    x.Line_Id[i] = id;
    x.Line_Node_A[i] = ia;
    x.Line_Node_B[i] = ib;
    x.Line_T[i] = t;
    node_a[i] = a;
    node_b[i] = b;
    plates[i] = DWQB_Plate_Values{};
    plates[i].T_A = plates[i].T_B = t;
  }
  int kinds[DWQB_TABLE_SIZE] = {0};
  if (import_available && extended > 0 && !Read_Import_Extension(in, lines, kinds, plates))
    return SECTION_BUILD_IMPORT_FAILED;
  x.Node_Count = nodes;
  x.Line_Count = lines;
  for (int i = 0; i < nodes; ++i) Add_DWQB_Node(x.Node_Id[i], x.Node_Y[i], x.Node_Z[i]);
  for (int i = 0; i < lines; ++i) Add_DWQB_Line(x.Line_Id[i], kinds[i], node_a[i], node_b[i], &plates[i]);
  return 0;
}

void Transform_Compact_Nodes(const double tr[3]) {
  for (int i = 0; i < DWQB_Exchange.Node_Count && i < DWQB_TABLE_SIZE; ++i) {
    double y = DWQB_Exchange.Node_Y[i], z = DWQB_Exchange.Node_Z[i];
    Transform_Point(tr, &y, &z);
    DWQB_Exchange.Node_Y[i] = float(y);
    DWQB_Exchange.Node_Z[i] = float(z);
  }
}

// Stage 3: centre the laid model on its bounding box; a turned section ('-') is turned by 90°.
void Centre_Model(const Section_Model_Key& key, double* y_c, double* z_c) {
  double y_min, z_min, y_max, z_max;
  Get_DWQB_Extents(&y_min, &z_min, &y_max, &z_max);
  *y_c = (y_min + y_max) / 2;
  *z_c = (z_min + z_max) / 2;
  if (key.Key_Sign == '-') {
    const double tr[3] = {-*y_c, -*z_c, M_PI / 2};
    Transform_DWQB_Model(tr);
    Transform_Compact_Nodes(tr);
  } else if (*y_c != 0.0 || *z_c != 0.0) {
    const double tr[3] = {-*y_c, -*z_c, 0.0};
    Transform_DWQB_Model(tr);
    Transform_Compact_Nodes(tr);
  }
}

// Stage 5: the table values of a named profile that the value mask accepts.
void Set_Table_Values(const Section_Model_Key& key, double y_c, double z_c) {
  const float* k = key.Key_Numbers;
  double* r = DWQB_Exchange.DWQB_Section_Result;
  int& opt = DWQB_Exchange.Options;
  if (Section_Value_Mask & 0x2) {
    opt |= DWQB_OPT_GIVEN_ELASTIC;
    r[DWQB_A] = k[4];
    r[DWQB_Y_S] = -k[7] - y_c;
    r[DWQB_Z_S] = -k[6] - z_c;
    r[DWQB_ALPHA] = std::atan(double(k[8]));
    r[DWQB_I_U] = k[13];
    r[DWQB_I_V] = k[18];
    r[DWQB_W_U_VMAX] = std::fabs(k[15]);
    r[DWQB_W_U_VMIN] = -std::fabs(k[14]);
    // The table gives W_z at the back of a channel or an angle (k19) and at its toes (k20); the
    // standard shapes are laid with their backs at the largest y, so the back's modulus belongs
    // to the fibre of largest u. Symmetric shapes have k19 = k20.
    r[DWQB_W_V_UMAX] = std::fabs(k[19]);
    r[DWQB_W_V_UMIN] = -std::fabs(k[20]);
  }
  // A record the look-up takes has W_pl,y, W_pl,z and I_T above 0, and so I_w of its I sections,
  // channels and Z sections (Find_Impossible_Profile_Value): the tests below fail only for the I_w
  // of a shape whose thin walls give none (tees, angles, hollow sections, flats, bars), which PROFIL
  // writes as 0 and ProfilData.bin may mark as not given (below 0); the model computes it then.
  if ((Section_Value_Mask & 0x10) && k[17] > 0 && k[22] > 0) {
    opt |= DWQB_OPT_GIVEN_WPL;
    r[DWQB_W_PL_Y] = k[17];
    r[DWQB_W_PL_Z] = k[22];
  }
  if ((Section_Value_Mask & 0x4) && k[23] > 0) {
    opt |= DWQB_OPT_GIVEN_IT;
    r[DWQB_I_T] = k[23];
  }
  if ((Section_Value_Mask & 0x8) && k[24] > 0) {
    opt |= DWQB_OPT_GIVEN_IW;
    r[DWQB_I_W] = k[24];
  }
  if (key.Key_Sign != '-') return;
  if (opt & DWQB_OPT_GIVEN_ELASTIC) {
    // The model was turned by +90° (Centre_Model): (y, z) -> (-z, y), so u' = -v and v' = u.
    // The fibre of largest v' is the old fibre of largest u, and the fibre of largest u' the
    // old fibre of smallest v: the moduli follow their fibres, the signs the new axes.
    double y = r[DWQB_Y_S];
    r[DWQB_Y_S] = -r[DWQB_Z_S];
    r[DWQB_Z_S] = y;
    std::swap(r[DWQB_I_U], r[DWQB_I_V]);
    double w[4] = {r[DWQB_W_U_VMAX], r[DWQB_W_U_VMIN], r[DWQB_W_V_UMAX], r[DWQB_W_V_UMIN]};
    r[DWQB_W_U_VMAX] = w[2];
    r[DWQB_W_U_VMIN] = w[3];
    r[DWQB_W_V_UMAX] = -w[1];
    r[DWQB_W_V_UMIN] = -w[0];
  }
  if ((opt & DWQB_OPT_GIVEN_WPL) && (!key.Key_Transformed || key.Key_Transformation[2] == 0.0))
    std::swap(r[DWQB_W_PL_Y], r[DWQB_W_PL_Z]);
}

// Given values of a standard shape from the shape function, by the bits of its answer word. The
// function describes the shape in its own axes: a turned section keeps the values of its model.
void Set_Standard_Shape_Values(const Section_Model_Key& key) {
  int request = 0;
  if (Section_Value_Mask & 0x2000) request |= 2;
  if (Section_Value_Mask & 0x4000) request |= 4;
  if (Section_Value_Mask & 0x8000) request |= 8;
  if (Section_Value_Mask & 0x10000) request |= 0x10;
  Standard_Shape_Values answer{};
  if (!request || key.Key_Sign == '-' || !Get_Standard_Shape_Values(key.Key_Type, key.Key_Numbers, request, &answer))
    return;
  double* r = DWQB_Exchange.DWQB_Section_Result;
  int& opt = DWQB_Exchange.Options;
  const double* v = answer.V;
  // Its first two values are the width and the height of the shape, no plastic axes: the rows
  // of y_pl and z_pl are left to the computation, which forms them from the model.
  if (answer.Answer & 2) {
    opt |= DWQB_OPT_GIVEN_ELASTIC;
    r[DWQB_A] = v[2];
    r[DWQB_Y_S] = v[3];
    r[DWQB_Z_S] = v[4];
    r[DWQB_ALPHA] = v[6];
    r[DWQB_I_U] = v[7];
    r[DWQB_I_V] = v[8];
    r[DWQB_W_U_VMAX] = v[9];
    r[DWQB_W_U_VMIN] = v[10];
    r[DWQB_W_V_UMAX] = v[11];
    r[DWQB_W_V_UMIN] = v[12];
  }
  if (answer.Answer & 0x10) {
    opt |= DWQB_OPT_GIVEN_WPL;
    r[DWQB_W_PL_Y] = v[13];
    r[DWQB_W_PL_Z] = v[14];
  }
  if (answer.Answer & 4) {
    opt |= DWQB_OPT_GIVEN_IT;
    r[DWQB_I_T] = v[5];
  }
  if (answer.Answer & 8) {
    opt |= DWQB_OPT_GIVEN_IW;
    r[DWQB_I_W] = v[15];
  }
}

void Transform_Given_Values(const Section_Model_Key& key) {
  if (!key.Key_Transformed) return;
  double* r = DWQB_Exchange.DWQB_Section_Result;
  const double* tr = key.Key_Transformation;
  int opt = DWQB_Exchange.Options;
  if (opt & DWQB_OPT_GIVEN_ELASTIC) {
    r[DWQB_ALPHA] += tr[2];
    Transform_Point(tr, &r[DWQB_Y_S], &r[DWQB_Z_S]);
  }
  if (opt & DWQB_OPT_GIVEN_SHEAR_CENTRE) {
    Transform_Point(tr, &r[DWQB_Y_M], &r[DWQB_Z_M]);
    if (!(opt & DWQB_OPT_GIVEN_ELASTIC)) r[DWQB_ALPHA] += tr[2];
  }
}

// Outline nodes and elements of a profile-manager profile, by shape letter: the outline node
// numbers in model order and the elements in line order (negative: element -e - 1 reversed).
struct Outline_Map {
  char Letter;
  int Nodes;
  int Node_Order[6];
  int Lines;
  int Elements[5];
};

const Outline_Map Outline_Maps[] = {
  {'D', 6, {0, 1, 2, 3, 4, 5}, 5, {0, 1, 2, 3, 4}},
  {'L', 3, {0, 1, 2}, 2, {0, -2}},
  {'R', 4, {2, 3, 0, 1}, 4, {-4, -3, 0, 1}},
  {'T', 4, {0, 1, 2, 3}, 3, {0, 1, -3}},
  {'U', 4, {0, 1, 2, 3}, 3, {0, 1, 2}},
  {'Z', 4, {0, 1, 2, 3}, 3, {0, 1, -3}},
};

constexpr double DEG = M_PI / 180.0;

// Lays a profile-manager outline as the model; false when the outline does not fit the table.
bool Lay_Manager_Outline(const Section_Model_Key& key) {
  if (key.Key_Profile <= 0 || !Is_Profile_Manager_Active()) return false;
  const Profile_Manager_Record* rec = Find_Profile_Manager_Record(key.Key_Name);
  if (!rec) return false;
  const Outline_Map* map = nullptr;
  for (const Outline_Map& m : Outline_Maps)
    if (m.Letter == rec->Shape_Letter) map = &m;
  if (!map) return false;
  Section_Sketch_Record* sk = Build_Profile_Outline(rec);
  if (!sk) return false;
  bool fits = sk->Node_Count == map->Nodes && sk->Element_Count == map->Lines;
  if (fits) {
    DWQB_Exchange_Block& x = DWQB_Exchange;
    int model_node[6] = {};
    for (int i = 0; i < map->Nodes; ++i) {
      const Section_Sketch_Node* n = sk->Nodes[map->Node_Order[i]];
      model_node[map->Node_Order[i]] = i + 1;
      double y = n->Y - key.Key_Numbers[1], z = n->Z - key.Key_Numbers[0];
      Add_DWQB_Node(i + 1, y, z);
      x.Node_Id[i] = i + 1;
      x.Node_Y[i] = float(y);
      x.Node_Z[i] = float(z);
    }
    for (int j = 0; j < map->Lines; ++j) {
      bool reversed = map->Elements[j] < 0;
      const Section_Sketch_Element* e = sk->Elements[reversed ? -map->Elements[j] - 1 : map->Elements[j]];
      DWQB_Plate_Values v = reversed
          ? DWQB_Plate_Values{e->T_B, e->T_A, -e->Sagitta, e->Rot_B_Deg * DEG, e->Rot_A_Deg * DEG,
                              e->R_B_Neg, e->R_B_Pos, e->R_A_Neg, e->R_A_Pos}
          : DWQB_Plate_Values{e->T_A, e->T_B, e->Sagitta, e->Rot_A_Deg * DEG, e->Rot_B_Deg * DEG,
                              e->R_A_Pos, e->R_A_Neg, e->R_B_Pos, e->R_B_Neg};
      int a = model_node[reversed ? e->Node_B : e->Node_A], b = model_node[reversed ? e->Node_A : e->Node_B];
      Add_DWQB_Line(j + 1, 0, a, b, &v);
      x.Line_Id[j] = j + 1;
      x.Line_Node_A[j] = a - 1;
      x.Line_Node_B[j] = b - 1;
      x.Line_T[j] = float((e->T_A + e->T_B) / 2);
    }
    x.Node_Count = map->Nodes;
    x.Line_Count = map->Lines;
  }
  Free_Section_Sketch(sk);
  return fits;
}

int Build_Plate_Model(const Section_Model_Key& key, int mode, FILE* file, FILE* msg) {
  int standard_flag = 0;
  double y_c = 0, z_c = 0;
  if (key.Key_Type == 99) {
    int r = Read_Imported_Section(key, file, msg);
    if (r) return r;
  } else {
    DWQB_Exchange.Section_Kind = 0;
    if (!Lay_Manager_Outline(key))
      Build_Standard_Shape_Model(key.Key_Profile, key.Key_Name, key.Key_Numbers, &standard_flag);
    std::snprintf(DWQB_Exchange.Name, sizeof DWQB_Exchange.Name, "%.27s", key.Key_Name);
    Centre_Model(key, &y_c, &z_c);
  }
  if (key.Key_Transformed) {
    Transform_DWQB_Model(key.Key_Transformation);
    Transform_Compact_Nodes(key.Key_Transformation);
  }
  if (key.Key_Type == 0 && key.Key_Profile > 0) Set_Table_Values(key, y_c, z_c);
  else if (key.Key_Type >= 1 && key.Key_Type <= 98) Set_Standard_Shape_Values(key);
  Transform_Given_Values(key);
  int state = Calc_DWQB_Section();
  if (state > 0) return state;
  int r = Build_Section_Stress_Points();
  if (r) return r;
  if (!standard_flag && (r = Build_Section_Parts_From_DWQB()) != 0) return r;
  Section_Stress.Stress_Mode = mode;
  return 0;
}

// The cached model answers for a key equal to its own when it is still the model built for it.
bool Cached_Model_Valid() {
  return Section_Stress.Stress_Mode != 0 && Same_Signature(Built_Signature, Current_Signature());
}

}  // namespace

const Section_Model_Key* Get_Cached_Section_Key() { return &Cached_Key; }

int Reuse_Cached_Section_Model(const Section_Model_Key* key, int mode) {
  if (!key) return 0;
  // The key as it would be composed now: the mode and the switches may have changed since.
  Section_Model_Key now = *key;
  Set_Key_Context(&now, mode);
  if (Compare_Section_Key(&now, &Cached_Key) != 0 || !Cached_Model_Valid()) return 0;
  Section_Stress.Stress_Mode = mode;
  return 1;
}

int Build_Section_Model(const double* transformation, const Section_Code_Record* code,
                        const Section_Name_Record* name, const Section_Numbers_Record* numbers, int mode,
                        FILE* section_file, FILE* message_file) {
  if (!code) return 1;
  Section_Model_Key key;
  bool known = Compose_Key(&key, transformation, code, name, numbers, &mode, message_file);
  Set_Key_Context(&key, mode);
  if (Compare_Section_Key(&key, &Cached_Key) == 0) {
    if (Cached_Model_Valid()) {
      Section_Stress.Stress_Mode = mode;
      return 0;
    }
    if (Section_Stress.Stress_Mode == 0) return 1;
  }
  if (!Copy_Section_Key(&Cached_Key, &key)) {
    Section_Stress.Stress_Mode = 0;
    return 1;
  }
  Reset_DWQB();
  Clear_Section_Stress_Tables();
  int result = 1;
  if (!known) result = 1;
  else if (key.Key_Type < 0) result = Build_From_Values(key, mode);
  else result = Build_Plate_Model(key, mode, section_file, message_file);
  Section_Stress.Stress_Mode = result == 0 ? mode : 0;
  Built_Signature = Current_Signature();
  return result;
}

int Build_Section_Model_Default(const Section_Code_Record* code, const Section_Name_Record* name,
                                const Section_Numbers_Record* numbers, int mode, FILE* section_file,
                                FILE* message_file) {
  return Build_Section_Model(nullptr, code, name, numbers, mode, section_file, message_file);
}
