// Run and printed proof of the single-element check: one section per element (heading, citation,
// input, partial factors, resistance), then the result, the national-annex table and the rules.
#include "elementcheck/element_check_run.h"
#include "annex/nad_active.h"
#include "annex/nad_citation.h"
#include "annex/nad_print.h"
#include "frame/print_control_list.h"
#include "base/oli.h"
#include "graphics/oli_heading.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/utilisation_rule.h"
#include "fastener/bolt_proof.h"
#include "listlayout/oli_layout.h"
#include "material/gamma_m.h"
#include "sketch/connection_sketch.h"
#include "sketch/tstub_sketch.h"

namespace {

// Computes the switched-on elements in a fixed order, links each to the record's shared settings
// just before use, and folds its utilisation into U_Max. With an output list the same calculation
// runs inside a printed section, so text and numbers come from one pass; without one, only the
// numbers are produced. An element kind selects the matching branch in a set of small switch
// functions. The result section comes after all element sections because it reads the finished
// U_Max and the error fields the calculations leave in the record.
constexpr double NEGATIVE_U = -0.001;

// A utilisation below -0.001 (not computable) replaces the maximum and then holds it.
void Apply_Utilisation_Rule(double U, double *U_max)
{
  // With a maximum of 0.5, a U of 0.8 raises it to 0.8 and a U of -1 replaces it by -1. From then
  // on the first condition is false, so a later 0.9 or -2 changes nothing. A U of -0.0005 counts
  // as an ordinary small value and does not replace 0.
  if (*U_max > NEGATIVE_U && (U < NEGATIVE_U || U > *U_max)) *U_max = U;
}

void Refresh_Gamma_M(Gamma_M_Record &g)
{
  // With Genormt at 0 the factors in the record are used as they stand.
  if (g.Genormt) Update_Gamma_M(&g);
}

// The T-stub in tension as a single element: the four-bolt method note, the effective lengths
// (or the engineer's), e_min and m, then the resistance.
void Calc_TStub_Steps(TStub_Record &t, FILE *list, int depth)
{
  const int part = t.Part;
  if (t.N_Sr == 4) {
    // -1 stays in place when no variant applies: for the other methods, and for the thesis method
    // when the part is not extended and the T-stub is not both inner and adjacent.
    int option = -1;
    if (t.Four_Bolt_Method == TSTUB_METHOD_THESIS) {
      if (part == TSTUB_PART_EXTENDED) option = 0;
      else if (t.Inner && t.Adjacent) option = t.IH2;
    }
    Print_TStub_Method_Ref(t.Four_Bolt_Method, option, list, depth);
  }
  // For an extended part B_P follows the flange length on every run, so a B_P stored before is
  // overwritten. This has to precede the effective lengths, which work on the same T-stub.
  if (part == TSTUB_PART_EXTENDED) t.B_P = t.Flange.L;
  // With given lengths the entered e and m are taken over unchanged, and neither the effective
  // lengths nor the distance checks run.
  if (t.Lengths_Given) {
    t.E_Min = t.E;
    if (list && depth >= 2) {
      Printf_OLI(list, "%sminimaler Abstand der Schraubenachse vom Flanschrand e" OLI_SUB "min" OLI_RST " = e = %.1lf mm\n",
                 OLI_Line_Prefix, t.E);
      Add_OLI_Para_Space(0.3);
    }
    t.M_Mode = t.M;
  } else {
    // A T-stub with a single row is treated as individual. The value is written to the record and
    // remains there after the run.
    if (t.N_B == 1) t.Individual = 1;
    // The distance checks take the washer diameter of the T-stub's own bolt.
    Calc_TStub_Effective_Lengths(&t, part, t.Bolt.D_P, list, depth, 0);
    t.E_Min = Check_TStub_Distance_E(part, 0.0, 0.0, t.E, t.E1, list, depth);
    t.M_Mode = Check_TStub_Distance_M(part, 0.0, 0.0, 0.0, 0.0, t.M1, t.M, list, depth);
  }
  // Both branches have set E_Min and M_Mode by now, so the resistance is computed from this run's
  // distances.
  Calc_TStub(&t, list, depth, 0);
}

// The elements in their fixed order.
enum Element_Kind { ELEMENT_BOLT, ELEMENT_WELD, ELEMENT_TSTUB, ELEMENT_TSTUB_COMPR, ELEMENT_COUNT };

// Returns the stored switch as it is, so callers should test for non-zero rather than for 1.
int Is_Element_On(const Element_Check_Record &r, int kind)
{
  switch (kind) {
  case ELEMENT_BOLT: return r.Bolt_Check_On;
  case ELEMENT_WELD: return r.Weld_Check_On;
  case ELEMENT_TSTUB: return r.TStub_Check_On;
  default: return r.TStub_Compr_Check_On;
  }
}

// Called directly before each use, so the element sees the owner's current switches and the
// address of this record's partial factors, even if the record was read or copied since the last
// run.
void Link_Element(Element_Check_Record &r, int kind)
{
  switch (kind) {
  case ELEMENT_BOLT: Link_Bolt_Conn(&r); break;
  case ELEMENT_WELD: Link_Weld_Conn(&r); break;
  case ELEMENT_TSTUB: Link_TStub(&r); break;
  default: Link_TStub_Compr(&r); break;
  }
}

// Computes one element (printing into list when given) and returns its maximum utilisation.
double Calc_Element(Element_Check_Record &r, int kind, FILE *list, int depth)
{
  // Each element keeps its maximum in a place of its own: the bolted connection in a slot of its
  // Results array, the others in a plain field.
  switch (kind) {
  case ELEMENT_BOLT:
    Calc_Bolt_Conn_Proof(&r.Bolt_Conn, list, depth);
    return r.Bolt_Conn.Results[BC_U_MAX];
  case ELEMENT_WELD:
    Calc_Weld_Conn(&r.Weld_Conn, list, depth, 1, "");
    return r.Weld_Conn.U_Max;
  case ELEMENT_TSTUB:
    Calc_TStub_Steps(r.TStub, list, depth);
    return r.TStub.U_Max;
  default:
    Calc_TStub_Compr(&r.TStub_Compr, list, depth);
    return r.TStub_Compr.U;
  }
}

// The error fields are coded differently. Any non-zero value counts for the weld, but only the
// lowest bit for the T-stub in tension and only the second bit for compression: a compression
// Status of 1 is no error, 2 or 3 is one.
int Has_Element_Error(const Element_Check_Record &r, int kind)
{
  switch (kind) {
  case ELEMENT_BOLT: return (r.Bolt_Conn.Error_Bits & BC_ERR_ANY) != 0;
  case ELEMENT_WELD: return r.Weld_Conn.Result_Flags != 0;
  case ELEMENT_TSTUB: return (r.TStub.Error_Bits & 1) != 0;
  default: return (r.TStub_Compr.Status & 2) != 0;
  }
}

const char *Get_Element_Title(const Element_Check_Record &r, int kind)
{
  switch (kind) {
  case ELEMENT_BOLT:
    if (r.Bolt_Conn.Bolt.Kind == BOLT_KIND_RIVET) return "Nietverbindung";
    if (r.Bolt_Conn.Bolt.Kind == BOLT_KIND_PIN) return "Bolzenverbindung";
    return "Schraubenverbindung";
  case ELEMENT_WELD: return "Schweißverbindung";
  case ELEMENT_TSTUB: return "T-Stummel mit Zugbeanspruchung";
  default: return "T-Stummel mit Druckbeanspruchung";
  }
}

// Which partial factors a bolted connection prints (Print_Gamma_M bits): the shear category
// decides between gamma_M2 alone, with gamma_M3,ser (B) or with gamma_M3 (C).
int Get_Bolt_Gamma_Mask(const Bolt_Conn_Record &b)
{
  // Only bolts and injection bolts add these bits: a bolt in category B gives 0x81, an injection
  // bolt in category C gives 0x120, while a rivet stays at 0x10 in every category.
  const int category_bits = b.Shear_Cat == BC_CAT_B ? 0x80 : b.Shear_Cat == BC_CAT_C ? 0x100 : 0;
  switch (b.Bolt.Kind) {
  case BOLT_KIND_BOLT: return 0x01 | category_bits;
  case BOLT_KIND_INJECTION: return 0x20 | category_bits;
  case BOLT_KIND_RIVET: return 0x10;
  case BOLT_KIND_PIN: return 0x40;
  default: return 0;
  }
}

int Get_Gamma_Mask(const Element_Check_Record &r, int kind)
{
  switch (kind) {
  case ELEMENT_BOLT: return Get_Bolt_Gamma_Mask(r.Bolt_Conn);
  case ELEMENT_WELD: return 0x02;
  default: return 0x04;
  }
}

void Draw_Element_Sketch(Element_Check_Record &r, int kind, FILE *list, double scale)
{
  switch (kind) {
  case ELEMENT_BOLT: Draw_Sketch_Bolted_Connection(&r.Bolt_Conn, list, scale); break;
  case ELEMENT_WELD: Draw_Sketch_Welded_Connection(&r.Weld_Conn, list, scale); break;
  case ELEMENT_TSTUB:
    Draw_Sketch_TStub_Tension(&r.TStub, list, scale, 1);
    Draw_Sketch_TStub_Tension(&r.TStub, list, scale, 0);
    break;
  default: Draw_Sketch_TStub_Compression(&r.TStub_Compr, list, scale); break;
  }
}

void Print_Element_Input(const Element_Check_Record &r, int kind, FILE *list, int extra)
{
  switch (kind) {
  case ELEMENT_BOLT: Print_Bolt_Conn(&r.Bolt_Conn, list, extra); break;
  case ELEMENT_WELD: Print_Weld_Conn(&r.Weld_Conn, list, extra); break;
  case ELEMENT_TSTUB: Print_TStub(&r.TStub, list, extra); break;
  default: Print_TStub_Compr(&r.TStub_Compr, list, extra); break;
  }
}

void Begin_Section(FILE *list, double reserve_cm, int level, const char *title)
{
  // An open paragraph is closed first, so that the reserved space and the heading do not become
  // part of it.
  End_OLI_Paragraph(list);
  OLI_reserveSpaceCM(list, reserve_cm);
  // The title goes through "%s", so a percent sign in it is printed and not read as a format.
  if (level == 1) Print_OLI_Heading_Flags(list, 1, 0, "%s", title);
  else Print_OLI_Heading(list, level, "%s", title);
}

void Print_Element_Section(Element_Check_Record &r, int kind, FILE *list)
{
  const Print_Control_Record &pc = r.Print_Control;
  // Comes before sketch, input and calculation, so all three work with the owner's current
  // settings.
  Link_Element(r, kind);
  // With a sketch 10 cm are reserved instead of 3, since the drawing follows close behind the
  // heading.
  Begin_Section(list, pc.graphics ? 10.0 : 3.0, 1, Get_Element_Title(r, kind));
  Printf_OLI(list, " " OLI_SMALL "%s, NA: %s\n", Get_Norm_Citation(13, 1, 1), Get_NAD_Display_Name());
  Add_OLI_Para_Space(0.3);
  // The input heading also covers the partial factors, so either option brings it; a sketch on its
  // own appears without it.
  if (pc.input || pc.material_factors) {
    Begin_Section(list, 3.0, 2, "Eingabeprotokoll");
    Add_OLI_Para_Space(0.3);
  }
  if (pc.graphics) {
    End_OLI_Paragraph(list);
    Draw_Element_Sketch(r, kind, list, pc.scale);
  }
  if (pc.input) Print_Element_Input(r, kind, list, pc.extra_information);
  if (pc.material_factors) {
    Printf_OLI(list, "%s" OLI_HEAD "Materialsicherheitsbeiwerte\n", OLI_Line_Prefix);
    // The indent is raised by 0.3 and lowered by the same amount below. The two calls must stay
    // paired, or every further section would move to the right.
    Set_OLI_Para_Indent(Get_OLI_Para_Indent() + 0.3);
    Print_Gamma_M(&r.Gamma_M, list, Get_Gamma_Mask(r, kind));
    Set_OLI_Para_Indent(Get_OLI_Para_Indent() - 0.3);
  }
  Begin_Section(list, 3.0, 2, "Tragfähigkeit");
  Add_OLI_Para_Space(0.3);
  // This call prints the proof and computes it at once; its result goes through the same rule as
  // in a run without a list.
  Apply_Utilisation_Rule(Calc_Element(r, kind, list, pc.detail), &r.U_Max);
  Add_OLI_Para_Space(0.3);
}

// The closing line of the result: failed, fulfilled, or fulfilled within the tolerance, by the one
// rule of a utilisation that the joint's final result follows too.
void Print_Final_Line(const Element_Check_Record &r, FILE *list, int error_printed)
{
  const char *P = OLI_Line_Prefix;
  const Utilisation_Verdict v = Get_Utilisation_Verdict(r.U_Max, r.Print_Control.tolerance);
  Add_OLI_Para_Space(0.3);
  // A compression error is reported here and not in the caller's loop. It outranks the verdict:
  // even with U_Max at 0.6 the line says that the proof failed.
  if (r.TStub_Compr_Check_On && Has_Element_Error(r, ELEMENT_TSTUB_COMPR)) {
    Printf_OLI(list, "%sFehler - T-Stummel unter Druckbelastung %s\n", P, Get_OLI_Mark_Red_Alert());
    Printf_OLI(list, "%s" OLI_ESC "B%s\n", P, Get_OLI_Capacity_Failed_Text());
  } else if (!v.carried || error_printed) {
    Printf_OLI(list, "%s" OLI_ESC "B%s\n", P, Get_OLI_Capacity_Failed_Text());
  } else if (v.by_tolerance) {
    // A proof that holds only through the tolerance is printed at every detail level, together
    // with its note.
    Printf_OLI(list, "%s" OLI_ESC "B%s" OLI_RST "  %s\n", P, Get_OLI_Proof_Ok_Text(), v.note.c_str());
  } else if (r.Print_Control.detail >= 1) {
    // The plain success line needs detail 1 or more; at detail 0 an ordinary fulfilled proof ends
    // without a closing line.
    Printf_OLI(list, "%s" OLI_ESC "B%s\n", P, Get_OLI_Proof_Ok_Text());
  }
  Add_OLI_Para_Space(0.3);
}

void Print_Result_Section(const Element_Check_Record &r, FILE *list)
{
  // Counts the switched-on elements, each as one whatever its non-zero value. Bolt and weld
  // together give 2 and a result section; a single element gives 1 and none.
  int on = 0;
  for (int kind = 0; kind < ELEMENT_COUNT; ++kind) on += Is_Element_On(r, kind) != 0;
  if (on < 2) return;
  const char *P = OLI_Line_Prefix;
  End_OLI_Paragraph(list);
  Print_OLI_Heading_Flags(list, 1, 0, "Ergebnis");
  Add_OLI_Para_Space(0.3);
  const double U = r.U_Max;
  // Leaves out a zero maximum, the negative value for "not computable" and values from 999.999
  // upwards; the error lines and the closing line still follow.
  if (U > 0.001 && U < 999.999) {
    Printf_OLI(list, "%s" OLI_HEAD "Maximale Ausnutzung:  ", P);
    Printf_OLI(list, "U" OLI_SUB "max" OLI_RST OLI_HEAD " = %s",
               Get_Utilisation_Proof_Text_For(U, r.Print_Control.tolerance).c_str());
    Printf_OLI(list, "\n");
  }
  // Indexed by element kind, so the order must match the first three values of Element_Kind. The
  // loop stops there because Print_Final_Line handles compression.
  static const char *const error_lines[] = {"%sFehler - Schraubenverbindung %s\n", "%sFehler - Schweißverbindung %s\n",
                                            "%sFehler - T-Stummel unter Zugbelastung %s\n"};
  int error_printed = 0;
  for (int kind = ELEMENT_BOLT; kind <= ELEMENT_TSTUB; ++kind) {
    // The switch is tested first, because an element that is off was not computed in this run and
    // its error field may stem from an earlier one.
    if (!Is_Element_On(r, kind) || !Has_Element_Error(r, kind)) continue;
    Printf_OLI(list, error_lines[kind], P, Get_OLI_Mark_Red_Alert());
    error_printed = 1;
  }
  Print_Final_Line(r, list, error_printed);
}

void Print_Annex_Section(const Element_Check_Record &r, FILE *list)
{
  Begin_Section(list, 3.0, 1, "Ausgewählte Bemessungsparameter des nationalen Anhangs");
  Print_NAD_EC3_1_1(list);
  if (r.TStub_Compr_Check_On) Print_NAD_EC2(list);
}

// The title lines of one standard; true when it had any.
bool Print_Norm_Title(FILE *list, int standard)
{
  // A pointer to rows of fixed length. The call sets it and returns the number of rows; with 0
  // neither a line nor the space after it is printed.
  char(*lines)[NAD_TITLE_LINE_SIZE] = nullptr;
  const int n = Get_Norm_Title_Lines(standard, &lines);
  for (int i = 0; i < n; ++i) Printf_OLI(list, "%s%s\n", OLI_Line_Prefix, lines[i]);
  if (n > 0) Add_OLI_Para_Space(0.3);
  return n > 0;
}

void Print_Four_Bolt_Literature(int method, FILE *list)
{
  const char *P = OLI_Line_Prefix;
  if (method == TSTUB_METHOD_AIF) {
    Printf_OLI(list, "%sSchlussbericht: Entwicklung eines Bemessungsmodells für geschraubte, momententragfähige "
                     "Kopfplattenverbindungen\n", P);
    Printf_OLI(list, "%s  mit 4 Schrauben in einer Schraubenreihe auf Grundlage der prEN 1993-1-8:2003, Forschungsprojekt, "
                     "AIF-Nr. 15059\n", P);
  } else if (method == TSTUB_METHOD_THESIS) {
    Printf_OLI(list, "%sTobias Kramer: Zum Tragverhalten von geschraubten momententragfähigen Stirnplattenverbindungen\n", P);
    Printf_OLI(list, "%s  mit 4 Schrauben in jeder Schraubenreihe, Dissertation, TU Dortmund, 2008\n", P);
  } else if (method == TSTUB_METHOD_HANDBOOK) {
    Printf_OLI(list, "%sArno Hallstedt: Stahlbau-Praxis nach Eurocode 3, Band 3, Beuth Verlag GmbH, 2014\n", P);
  }
  // Also reached when the method matches none of the texts above; then only the blank line and the
  // space appear.
  Printf_OLI(list, "\n");
  Add_OLI_Para_Space(0.3);
}

void Print_Rules_Section(const Element_Check_Record &r, FILE *list)
{
  Begin_Section(list, 3.0, 1, "Vorschriften");
  Add_OLI_Para_Space(0.3);
  Print_Norm_Title(list, 11);
  if (r.TStub_Compr_Check_On) Print_Norm_Title(list, 4);
  Print_Norm_Title(list, 12);
  // Print_Norm_Title must stay the first operand because it does the printing. Behind the T-stub
  // conditions, the title would be missing whenever no T-stub with four bolts per row is checked.
  if (Print_Norm_Title(list, 13) && r.TStub_Check_On && r.TStub.N_Sr == 4)
    Print_Four_Bolt_Literature(r.TStub.Four_Bolt_Method, list);
  End_OLI_Paragraph(list);
}

}  // namespace

void Calc_Element_Check(Element_Check_Record *record, FILE *list)
{
  if (!record) return;
  Element_Check_Record &r = *record;
  // Has to start from 0 on each run: a negative maximum left by the last run would otherwise hold
  // against every new value.
  r.U_Max = 0.0;
  // Every proof of the elements judges its U as the result does, with the engineer's tolerance.
  const Utilisation_Tolerance_Scope tolerance(r.Print_Control.tolerance);
  if (!list) {
    Refresh_Gamma_M(r.Gamma_M);
    for (int kind = 0; kind < ELEMENT_COUNT; ++kind) {
      if (!Is_Element_On(r, kind)) continue;
      Link_Element(r, kind);
      Apply_Utilisation_Rule(Calc_Element(r, kind, nullptr, r.Print_Control.detail), &r.U_Max);
    }
    return;
  }
  const Print_Control_Record &pc = r.Print_Control;
  OLI_setFlags(list, 0x380);
  Refresh_Gamma_M(r.Gamma_M);
  Print_OLI_Remarks(list, pc.remarks);
  for (int kind = 0; kind < ELEMENT_COUNT; ++kind)
    if (Is_Element_On(r, kind)) Print_Element_Section(r, kind, list);
  // Without design loads there is no utilisation to judge, so the section is left out even with
  // several elements.
  if (r.With_Design_Loads) Print_Result_Section(r, list);
  if (pc.annex_parameters) Print_Annex_Section(r, list);
  if (pc.rules) Print_Rules_Section(r, list);
  End_OLI_Paragraph(list);
  // The paragraph indent is set without naming a list, so it is shared state; the reset keeps this
  // run's format out of later output.
  Reset_OLI_Para_Format();
}
