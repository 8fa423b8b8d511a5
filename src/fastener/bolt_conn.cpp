// Bolted-connection record: defaults, link to the owner's partial factors, copy, the data-file block
// (version 5 with the conversions of older blocks) and the printed input of the connection.
#include "fastener/bolt_conn.h"
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include "base/datafile.h"
#include "base/oli.h"
#include "base/oli_marks.h"
#include "base/oli_symbols.h"
#include "base/readers.h"
#include "base/stdio_table.h"
#include "fastener/bolt_calc.h"
#include "fastener/bolt_tables.h"
#include "fastener/fastener_util.h"

namespace {

// Fields of the block are named in a refusal after the record they belong to.
#define BC_FIELD "Schraubenverbindung: "

// The stored kind indexes the table directly, so the order of the words is bound to the kind
// codes. A kind outside 0 to 3 gives an empty word, which the callers can still pass to %s. The
// strings are static and must not be freed.
const char *Get_Kind_Word(const Bolt_Conn_Record *rec)
{
  static const char *const words[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen"};
  const int kind = rec->Bolt.Kind;
  return kind >= 0 && kind <= 3 ? words[kind] : "";
}

// Categories count from 1, so 1 gives 'A', 3 gives 'C' and 5 gives 'E'. The code 0, which stands
// for no connection of that sort, and anything above 5 give '?'.
char Get_Category_Letter(int category) { return category >= 1 && category <= 5 ? (char)('A' + category - 1) : '?'; }

// Version 0 held the thickness of plate 2 over both shear planes; the shear plane itself governs.
void Convert_Version_0(Bolt_Conn_Record *rec, int notice)
{
  // A version 0 block carries no flag for this, so its distances count as checked.
  rec->Distances_Unchecked = 0;
  // A pin is converted whatever its number of shear planes, while other fasteners are converted
  // only with two. The else keeps a pin with two shear planes from being halved twice: 20 mm in
  // the old block becomes 10 mm, not 5 mm.
  if (rec->Bolt.Kind == BOLT_KIND_PIN) {
    rec->Plate_2.T /= 2.0;
    Show_Fastener_Message(notice, "%s", "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech 2:\n"
                                        "Die Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das bisherige t2 wird halbiert");
  } else if (rec->Shear_Planes == 2) {
    rec->Plate_2.T /= 2.0;
    Show_Fastener_Message(notice, "%s", "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\n"
                                        "Änderung in der Eingabe der Dicke von Blech 2:\n"
                                        "Im Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das bisherige t2 wird halbiert");
  }
}

void Print_Plate_Line(const Plate_Record *plate, const char *word, int no_proof, const char *sub, int detailed,
                      FILE *out, int level)
{
  // No line end is written here. Word, remark and " mit " are the start of a line that Print_Plate
  // carries on with the plate's data, so nothing may be printed between them.
  Printf_OLI(out, "%s%s", OLI_Line_Prefix, word);
  if (no_proof) Printf_OLI(out, " (ohne Nachweis)");
  Printf_OLI(out, " mit ");
  Print_Plate(plate, out, detailed ? 0x40 : 0x41, level, sub);
}

void Print_Plates(const Bolt_Conn_Record *rec, FILE *out, int level)
{
  const bool pin = rec->Bolt.Kind == BOLT_KIND_PIN;
  const char *P = OLI_Line_Prefix;
  Printf_OLI(out, "%s" OLI_HEAD "Anschlussbleche\n", P);
  // The indent is shared by all OLI output and changed by a difference, so the same amount has to
  // be taken back before leaving. The printing functions here do their early returns before they
  // raise it, and a new return in between would shift everything printed later.
  Add_OLI_Para_Indent(0.3);
  Print_Plate_Line(&rec->Plate_1, pin ? "Augenstab 1" : "Blech 1", rec->Options & BC_OPT_PLATE1_NO_PROOF, "1",
                   rec->Detailed_Print, out, level);
  Print_Plate_Line(&rec->Plate_2, pin ? "Augenstab 2" : "Blech 2", rec->Options & BC_OPT_PLATE2_NO_PROOF, "2",
                   rec->Detailed_Print, out, level);
  // The packing flag decides, not the thickness: a thickness left in the record with the flag off
  // is not printed. Pin connections show no packing plate at all.
  if (!pin && rec->Packing) {
    Printf_OLI(out, "%sFutterblech mit ", P);
    Printf_OLI(out, "Dicke t" OLI_SUB "p" OLI_RST " = %.1lf mm\n", rec->T_Packing);
  }
  // The material values are printed for plate 1 alone, and only in the detailed printout. The last
  // argument tells pins ("p") and rivets ("r") from the other kinds, which pass an empty string.
  if (rec->Detailed_Print)
    Print_Material_By_Thickness(&rec->Plate_1.Material, out, 0, level,
                                pin ? "p" : rec->Bolt.Kind == BOLT_KIND_RIVET ? "r" : "");
  if (pin) {
    Printf_OLI(out, "%sBiegung:  Lochspiel zwischen den Augenstäben " SYM_DELTA "t = %.1lf mm\n", P, rec->Eye_Clearance);
    // Pins share the distance fields with bolts: here e_1,1 and e_2 are measured from the pin axis
    // to the edges of the eye bar. They are shown only once a geometry option is chosen.
    if (rec->Eye_Option) {
      Printf_OLI(out, "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e" OLI_SUB "1" OLI_RST " = %.1lf mm\n", P, rec->E1_1);
      Printf_OLI(out, "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e" OLI_SUB "2" OLI_RST " = %.1lf mm\n", P, rec->E2);
    }
  }
  Add_OLI_Para_Indent(-0.3);
}

void Print_Pin_Proofs(const Bolt_Conn_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  // Without forces a pin gets no proof section, not even its heading or the geometry option.
  // Print_Proofs differs here: it prints the heading and the geometry in any case and leaves out
  // just the force lines.
  if (!rec->Forces_Given) return;
  Printf_OLI(out, "%s" OLI_HEAD "Nachweise\n", P);
  Add_OLI_Para_Indent(0.3);
  // Forces are held in N and printed in kN, so 125000 appears as 125.0. For a pin, F_v_Ed holds
  // the tension in the plate.
  Printf_OLI(out, "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F" OLI_SUB "Ed" OLI_RST " = %.1lf kN\n", P,
             Get_Kind_Word(rec), rec->F_v_Ed * 0.001);
  // The force at serviceability level is shown only for a pin marked as replaceable.
  if (rec->Bolt.Replaceable)
    Printf_OLI(out, "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s F" OLI_SUB "Ed,ser" OLI_RST " = %.1lf kN\n",
               P, Get_Kind_Word(rec), rec->F_v_Ed_ser * 0.001);
  // Option 0 prints nothing, 1 prints option A, and any other value falls to option B. The reader
  // lets in no more than 0, 1 and 2.
  if (rec->Eye_Option) {
    Printf_OLI(out, "%sGeometrische Anforderungen an Augenstäbe mit ", P);
    Printf_OLI(out, rec->Eye_Option == 1 ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"
                                         : "Möglichkeit B: Geometrie ist vorgegeben");
    Printf_OLI(out, "\n");
  }
  Add_OLI_Para_Indent(-0.3);
}

void Print_Shear_Check_Names(const Bolt_Conn_Record *rec, FILE *out)
{
  // The array has room for exactly the four names below, so a further check needs a larger array.
  const char *names[4];
  int n = 0;
  if (rec->Check_Shear) names[n++] = "Abscheren";
  if (rec->Check_Bearing) names[n++] = "Lochleibungsversagen";
  // The check flags are on by default, whatever the category, so the category has to filter them
  // here. A default record of category A therefore lists "(Abscheren, Lochleibungsversagen)",
  // while category C with the same flags lists all four names.
  if (rec->Check_Slip && (rec->Shear_Cat == BC_CAT_B || rec->Shear_Cat == BC_CAT_C)) names[n++] = "Gleiten";
  if (rec->Check_Net && rec->Shear_Cat == BC_CAT_C) names[n++] = "Querschnittsversagen";
  // Leaving here avoids an empty pair of brackets when no check applies.
  if (n == 0) return;
  Printf_OLI(out, " (");
  for (int i = 0; i < n; ++i) Printf_OLI(out, "%s%s", i ? ", " : "", names[i]);
  Printf_OLI(out, ")");
}

void Print_Bearing_Geometry(const Bolt_Conn_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  // A distance up to 0.001 mm counts as not entered. The heading comes only if at least one value
  // in the direction of force is there, so it never stands above an empty line.
  if (rec->E1_1 > 0.001 || rec->E1_2 > 0.001 || rec->P1 > 0.001) {
    Printf_OLI(out, "%sLochleibung in Kraftrichtung", P);
    Printf_OLI(out, ":\n");
    Printf_OLI(out, "%s", P);
    // Either end distance is enough for the word and for the comma before p_1. With e_1,1 = 40,
    // e_1,2 = 0 and p_1 = 70 the line reads "Randabstand e1,1 = 40.0 mm,  Lochabstand p1 = 70.0
    // mm".
    const bool e1 = rec->E1_1 > 0.001 || rec->E1_2 > 0.001;
    if (e1) Printf_OLI(out, "Randabstand ");
    if (rec->E1_1 > 0.001) Printf_OLI(out, "e" OLI_SUB "1,1" OLI_RST " = %.1lf mm", rec->E1_1);
    if (rec->E1_1 > 0.001 && rec->E1_2 > 0.001) Printf_OLI(out, ", ");
    if (rec->E1_2 > 0.001) Printf_OLI(out, "e" OLI_SUB "1,2" OLI_RST " = %.1lf mm", rec->E1_2);
    if (e1 && rec->P1 > 0.001) Printf_OLI(out, ",  ");
    if (rec->P1 > 0.001) Printf_OLI(out, "Lochabstand p" OLI_SUB "1" OLI_RST " = %.1lf mm", rec->P1);
    Printf_OLI(out, "\n");
  }
  // The same scheme across the force, with one edge distance instead of two.
  if (rec->E2 > 0.001 || rec->P2 > 0.001) {
    Printf_OLI(out, "%sLochleibung quer zur Kraftrichtung", P);
    Printf_OLI(out, ":\n");
    Printf_OLI(out, "%s", P);
    if (rec->E2 > 0.001) Printf_OLI(out, "Randabstand e" OLI_SUB "2" OLI_RST " = %.1lf mm", rec->E2);
    if (rec->E2 > 0.001 && rec->P2 > 0.001) Printf_OLI(out, ",  ");
    if (rec->P2 > 0.001) Printf_OLI(out, "Lochabstand p" OLI_SUB "2" OLI_RST " = %.1lf mm", rec->P2);
    Printf_OLI(out, "\n");
  }
}

void Print_Shear_Category(const Bolt_Conn_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  const char *word = Get_Kind_Word(rec);
  // Categories B and C are the slip-resistant ones, and only they get the lines on friction
  // further down.
  const bool slip_cat = rec->Shear_Cat == BC_CAT_B || rec->Shear_Cat == BC_CAT_C;
  Printf_OLI(out, "%sScherverbindung Kategorie %c", P, Get_Category_Letter(rec->Shear_Cat));
  Print_Shear_Check_Names(rec, out);
  Printf_OLI(out, ":\n");
  Add_OLI_Para_Indent(0.3);
  if (rec->Forces_Given) {
    Printf_OLI(out, "%sBemessungswert der einwirkenden Scherkraft je %s F" OLI_SUB "v,Ed" OLI_RST " = %.1lf kN\n", P, word,
               rec->F_v_Ed * 0.001);
    // The extra force follows the category: B checks slip at serviceability level and so shows
    // F_v,Ed,ser, C shows the sum of the shear forces. Category A has the design force alone.
    if (rec->Shear_Cat == BC_CAT_B)
      Printf_OLI(out, "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F" OLI_SUB "v,Ed,ser" OLI_RST " = %.1lf kN\n",
                 P, word, rec->F_v_Ed_ser * 0.001);
    if (rec->Shear_Cat == BC_CAT_C)
      Printf_OLI(out, "%sSumme der einwirkenden Scherkräfte je %s " SYM_SUM "F" OLI_SUB "v,Ed" OLI_RST " = %.1lf kN\n", P, word,
                 rec->Sum_F_v_Ed * 0.001);
  }
  // Whether thread or shank lies in the shear plane is stated only for ordinary bolts. Both texts
  // begin with %s for the line prefix, so a changed text has to keep it.
  if (rec->Bolt.Kind == BOLT_KIND_BOLT)
    Printf_OLI(out, (rec->Options & BC_OPT_THREAD_IN_SHEAR) ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                                                             : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n", P);
  // Blocks older than version 5 have no joint length. It stays 0 after reading them, and this line
  // is left out.
  if (rec->L_j > 0.001) Printf_OLI(out, "%sAbscheren:  Langer Anschluss mit L" OLI_SUB "j" OLI_RST " = %.1lf mm\n", P, rec->L_j);
  Print_Bearing_Geometry(rec, out);
  // No spacing p_2 across the force is taken as a single row of bolts in the direction of force.
  if (rec->Shear_Planes == 1 && rec->P2 < 0.001)
    Printf_OLI(out, "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in Kraftrichtung\n", P);
  if (slip_cat) {
    Printf_OLI(out, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl " SYM_MU " = %.2lf)\n", P,
               Get_Slip_Class_Name(rec->Slip_Class), Get_Slip_Factor(rec->Slip_Class, 0.0));
    // The net area is stored in mm² and printed in cm², so 1250 mm² appears as 12.500 cm². An area
    // up to 0.1 mm² counts as not entered.
    if (rec->Shear_Cat == BC_CAT_C && rec->A_Net > 0.1)
      Printf_OLI(out, "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher A" OLI_SUB "net" OLI_RST " = %.3lf cm²\n",
                 P, rec->A_Net / 100.0);
  }
  if (rec->Distances_Unchecked) Printf_OLI(out, "Rand-/Lochabstände werden " OLI_UNDERLINE "nicht" OLI_RST " überprüft !\n");
  Add_OLI_Para_Indent(-0.3);
}

void Print_Tension_Category(const Bolt_Conn_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  Printf_OLI(out, "%sZugverbindung Kategorie %c", P, Get_Category_Letter(rec->Tension_Cat));
  // Without forces just the category is named. This path ends its own line and returns before the
  // indent is raised, so there is nothing to take back.
  if (!rec->Forces_Given) {
    Printf_OLI(out, "\n");
    return;
  }
  if (rec->Check_Punching) Printf_OLI(out, " (Zug, Durchstanzen)");
  Printf_OLI(out, ":\n");
  Add_OLI_Para_Indent(0.3);
  Printf_OLI(out, "%sBemessungswert der einwirkenden Zugkraft je %s F" OLI_SUB "t,Edr" OLI_RST " = %.1lf kN\n", P,
             Get_Kind_Word(rec), rec->F_t_Ed * 0.001);
  // The tension at serviceability level depends on the shear category, not on the tension
  // category: it belongs to the slip check of category B, where tension lowers the clamping force.
  if (rec->Shear_Cat == BC_CAT_B)
    Printf_OLI(out, "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F" OLI_SUB "t,Ed,ser" OLI_RST " = %.1lf kN\n", P,
               Get_Kind_Word(rec), rec->F_t_Ed_ser * 0.001);
  Add_OLI_Para_Indent(-0.3);
}

void Print_Group_Checks(const Bolt_Conn_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  const char *word = Get_Kind_Word(rec);
  // Block failure and the angle are independent and may both be printed. In each, the force line
  // needs given forces, while areas and counts are printed regardless.
  if (rec->Check_Block) {
    Printf_OLI(out, "%sBlockversagen von Schraubengruppen:\n", P);
    Add_OLI_Para_Indent(0.3);
    if (rec->Forces_Given)
      Printf_OLI(out, "%sBemessungswert der einwirkenden Schubkraft je %s V" OLI_SUB "eff,Ed" OLI_RST " = %.1lf kN\n", P, word,
                 rec->V_eff_Ed * 0.001);
    Printf_OLI(out, "%szugbeanspruchte Nettofläche des Blechs A" OLI_SUB "nt" OLI_RST " = %.1lf mm²\n", P, rec->A_nt);
    Printf_OLI(out, "%sschubbeanspruchte Nettofläche des Blechs A" OLI_SUB "nv" OLI_RST " = %.1lf mm²\n", P, rec->A_nv);
    // The option picks the whole sentence, and both variants take the line prefix as their one
    // argument.
    Printf_OLI(out, (rec->Options & BC_OPT_CONCENTRIC_GROUP)
                        ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                        : "%sSchraubengruppe unter exzentrischer Belastung\n", P);
    Add_OLI_Para_Indent(-0.3);
  }
  if (rec->Angle) {
    Printf_OLI(out, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", P);
    Add_OLI_Para_Indent(0.3);
    if (rec->Forces_Given)
      Printf_OLI(out, "%sBemessungswert der einwirkenden Normalkraft je %s N" OLI_SUB "Ed" OLI_RST " = %.1lf kN\n", P, word,
                 rec->N_Ed * 0.001);
    Printf_OLI(out, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", P, rec->Bolts_Per_Row);
    Printf_OLI(out, "%sNettofläche des Winkels A" OLI_SUB "net,L" OLI_RST " = %.1lf mm²\n", P, rec->A_Net_L);
    Add_OLI_Para_Indent(-0.3);
  }
}

void Print_Proofs(const Bolt_Conn_Record *rec, FILE *out)
{
  const char *P = OLI_Line_Prefix;
  const int kind = rec->Bolt.Kind;
  Printf_OLI(out, "%s" OLI_HEAD "Nachweise\n", P);
  Add_OLI_Para_Indent(0.3);
  // Any value other than 2 is printed as a single shear plane.
  Printf_OLI(out, rec->Shear_Planes == 2 ? "%szweischnittiger Anschluss\n" : "%seinschnittiger Anschluss\n", P);
  // A category of 0 means that there is no shear connection, and the whole part is dropped.
  if (rec->Shear_Cat >= BC_CAT_A && rec->Shear_Cat <= BC_CAT_C) Print_Shear_Category(rec, out);
  // Injection bolts get neither the tension nor the group part. Rivets get the tension part but no
  // block failure and no angle.
  if (kind != BOLT_KIND_INJECTION) {
    if (rec->Tension_Cat == BC_CAT_D || rec->Tension_Cat == BC_CAT_E) Print_Tension_Category(rec, out);
    if (kind != BOLT_KIND_RIVET) Print_Group_Checks(rec, out);
  }
  Add_OLI_Para_Indent(-0.3);
}

// The fields of the block after its version, each refused with its line and name when it is no
// number or lies outside what the field can take.
int Read_Bolt_Conn_Values(FILE *file, Bolt_Conn_Record &r)
{
  const Value_Range &L = Fastener_Length_Range, &A = Fastener_Area_Range;
  // Takes the value between p_2 and A_net, which belongs to no field. Write_Bolt_Conn puts a 0
  // there, and it has to be read so that the values after it stay in step.
  int constant = 0;
  // The order of the calls is the order in the file and must match the large fprintf in
  // Write_Bolt_Conn. Since || works from left to right and stops at the first non-zero result,
  // nothing more is read after a refused value, and the result is true on failure. Forces may have
  // any sign, while lengths and areas are held to their ranges.
  return Read_Code_Token(file, &r.Shear_Cat, BC_FIELD "Kategorie der Scherverbindung", {0, 1, 2, 3},
                         "0 = keine, 1 = A, 2 = B, 3 = C") ||
         Read_Code_Token(file, &r.Tension_Cat, BC_FIELD "Kategorie der Zugverbindung", {0, 4, 5},
                         "0 = keine, 4 = D, 5 = E") ||
         Read_Double_Token_Named(file, &r.F_v_Ed, BC_FIELD "Scherkraft F_v,Ed") ||
         Read_Double_Token_Named(file, &r.F_v_Ed_ser, BC_FIELD "Scherkraft F_v,Ed,ser") ||
         Read_Double_Token_Named(file, &r.Sum_F_v_Ed, BC_FIELD "Summe der Scherkräfte") ||
         Read_Double_Token_Named(file, &r.F_t_Ed, BC_FIELD "Zugkraft F_t,Ed") ||
         Read_Double_Token_Named(file, &r.F_t_Ed_ser, BC_FIELD "Zugkraft F_t,Ed,ser") ||
         Read_Double_Token_Named(file, &r.V_eff_Ed, BC_FIELD "Schubkraft V_eff,Ed") ||
         Read_Int_Token_Named(file, &r.Options, BC_FIELD "Optionen") ||
         Read_Double_Token_Field(file, &r.E1_1, BC_FIELD "Randabstand e_1,1", L) ||
         Read_Double_Token_Field(file, &r.E2, BC_FIELD "Randabstand e_2", L) ||
         Read_Double_Token_Field(file, &r.P1, BC_FIELD "Lochabstand p_1", L) ||
         Read_Double_Token_Field(file, &r.P2, BC_FIELD "Lochabstand p_2", L) ||
         Read_Int_Token_Named(file, &constant, BC_FIELD "unbenutzter Wert") ||
         Read_Double_Token_Field(file, &r.A_Net, BC_FIELD "Nettofläche A_net", A) ||
         Read_Code_Token(file, &r.Shear_Planes, BC_FIELD "Scherfugen", {1, 2}, "1 = einschnittig, 2 = zweischnittig") ||
         Read_Int_Token_Field(file, &r.Slip_Class, BC_FIELD "Gleitflächenklasse", 0, SLIP_CLASS_COUNT - 1,
                              "0 = A, 1 = B, 2 = C, 3 = D") ||
         Read_Flag_Token(file, &r.Check_Block, BC_FIELD "Blockversagen") ||
         Read_Double_Token_Field(file, &r.A_nt, BC_FIELD "Nettofläche A_nt", A) ||
         Read_Double_Token_Field(file, &r.A_nv, BC_FIELD "Nettofläche A_nv", A) ||
         Read_Flag_Token(file, &r.Angle, BC_FIELD "einseitig angeschlossener Winkel") ||
         Read_Int_Token_Field(file, &r.Bolts_Per_Row, BC_FIELD "Schrauben je Schraubenreihe", 0, INT_MAX, "ab 0") ||
         Read_Double_Token_Named(file, &r.N_Ed, BC_FIELD "Normalkraft N_Ed") ||
         Read_Double_Token_Field(file, &r.A_Net_L, BC_FIELD "Nettofläche A_net,L", A) ||
         Read_Double_Token_Field(file, &r.Eye_Clearance, BC_FIELD "Lochspiel zwischen den Augenstäben", L) ||
         Read_Code_Token(file, &r.Eye_Option, BC_FIELD "Geometrie der Augenstäbe", {0, 1, 2},
                         "0 = keine, 1 = Möglichkeit A, 2 = Möglichkeit B") ||
         Read_Flag_Token(file, &r.Check_Punching, BC_FIELD "Durchstanzen");
}

// Everything after the version: the fastener, the plates and the values, completed by version.
int Read_Bolt_Conn_Body(FILE *file, Bolt_Conn_Record *rec, int version, int notice)
{
  Bolt_Conn_Record &r = *rec;
  // The thickness of the packing plate stands here, well before the packing flag, which came with
  // version 3 and is read near the end of the block.
  if (Read_Bolt(file, &r.Bolt) || Read_Plate(file, &r.Plate_1) || Read_Plate(file, &r.Plate_2) ||
      Read_Packing_Plate(file, &r.T_Packing) || Read_Bolt_Conn_Values(file, r))
    return 1;
  // Each version has added its values at the end, so older blocks just stop sooner. A new field
  // therefore goes after L_j, under a test for a higher version, and needs a rule for blocks
  // without it.
  if (version >= 1) {
    if (Read_Flag_Token(file, &r.Distances_Unchecked, BC_FIELD "Rand-/Lochabstände nicht überprüfen")) return 1;
  } else {
    // The conversion needs the fastener kind, the shear planes and the thickness of plate 2, so it
    // can run only after all of these have been read.
    Convert_Version_0(rec, notice);
  }
  // Blocks below version 2 have no such flags and keep the value 1 set by Init_Bolt_Conn, so all
  // five checks stay on.
  if (version >= 2 && (Read_Flag_Token(file, &r.Check_Shear, BC_FIELD "Abscheren") ||
                       Read_Flag_Token(file, &r.Check_Bearing, BC_FIELD "Lochleibungsversagen") ||
                       Read_Flag_Token(file, &r.Check_Slip, BC_FIELD "Gleiten") ||
                       Read_Flag_Token(file, &r.Check_Net, BC_FIELD "Querschnittsversagen") ||
                       Read_Flag_Token(file, &r.Check_Tension, BC_FIELD "Zug")))
    return 1;
  if (version >= 3) {
    if (Read_Flag_Token(file, &r.Packing, BC_FIELD "Futterblech")) return 1;
  } else {
    // Older blocks had only the thickness: 5 mm gives a packing plate, 0 or 0.05 mm gives none.
    r.Packing = r.T_Packing > 0.1;
  }
  if (version >= 4) {
    if (Read_Double_Token_Field(file, &r.E1_2, BC_FIELD "Randabstand e_1,2", Fastener_Length_Range)) return 1;
  } else {
    // Before version 4 there was one end distance for both plates' values e_1,1 and e_1,2, so 40
    // mm in the old block becomes 40 mm in each.
    r.E1_2 = r.E1_1;
  }
  // Below version 5 the test ends at once with 0, meaning success, and L_j keeps its 0. Otherwise
  // a refused length gives 1.
  return version >= 5 && Read_Double_Token_Field(file, &r.L_j, BC_FIELD "Anschlusslänge L_j", Fastener_Length_Range);
}

}  // namespace

Bolt_Conn_Record *Init_Bolt_Conn(Bolt_Conn_Record *rec)
{
  if (!rec) return rec;
  // Clearing has to come first, as it would wipe out what the fastener and plate defaults set. It
  // also empties the link to the partial factors and zeroes forces, areas and distances.
  memset(rec, 0, sizeof *rec);
  Init_Bolt(&rec->Bolt);
  Init_Plate(&rec->Plate_1);
  Init_Plate(&rec->Plate_2);
  // From here on stand the defaults that differ from zero, apart from the slip class, where 0 is
  // itself a valid choice: class A.
  rec->Shear_Cat = BC_CAT_A;
  rec->Tension_Cat = BC_CAT_D;
  rec->Shear_Planes = 1;
  rec->Slip_Class = 0;
  // These values also serve old data: the reader starts from this record, and a flag missing in
  // the block keeps its 1.
  rec->Check_Punching = rec->Check_Shear = rec->Check_Bearing = 1;
  rec->Check_Slip = rec->Check_Net = rec->Check_Tension = 1;
  return rec;
}

Bolt_Conn_Record *Link_Bolt_Conn(Bolt_Conn_Record *rec, Gamma_M_Record *owner_gamma, int detailed_print,
                                 int forces_given)
{
  if (!rec) return rec;
  // None of these fields is in the data block, and both Read_Bolt_Conn and Copy_Bolt_Conn reset
  // the link in their target. The record therefore has to be linked again after either of them.
  rec->Detailed_Print = detailed_print;
  rec->Forces_Given = forces_given;
  rec->Summary = 1;
  // Only the pointer is kept, so the owner's factors must live as long as the record uses them,
  // and a change to them is seen here without linking again.
  rec->Gamma_M = owner_gamma;
  rec->K2_One = 0;
  return rec;
}

void Copy_Bolt_Conn(const Bolt_Conn_Record *src, Bolt_Conn_Record *dst)
{
  // Copying a record onto itself must end here, because the next step resets the target and would
  // destroy the source.
  if (!dst || src == dst) return;
  Init_Bolt_Conn(dst);
  // With no source the target is left with the defaults.
  if (!src) return;
  Copy_Bolt(&src->Bolt, &dst->Bolt);
  Copy_Plate(&src->Plate_1, &dst->Plate_1);
  Copy_Plate(&src->Plate_2, &dst->Plate_2);
  // The input fields from the packing flag to N_Ed lie together; link and results are not copied.
  const size_t begin = offsetof(Bolt_Conn_Record, Packing);
  // The end is the offset of M_Ed, so M_Ed itself is not copied. The order of the fields in the
  // record thus decides what is copied: a new input field must lie between Packing and M_Ed, or it
  // is lost without any message.
  const size_t end = offsetof(Bolt_Conn_Record, M_Ed);
  memcpy(reinterpret_cast<char *>(dst) + begin, reinterpret_cast<const char *>(src) + begin, end - begin);
}

int Write_Bolt_Conn(FILE *file, Bolt_Conn_Record *rec)
{
  // The result is 1 on failure and 0 on success. A failure further on leaves a partly written
  // block in the file.
  if (!file || !rec) return 1;
  ZEB_Stdio_Functions *io = Get_ZEB_Stdio();
  const Bolt_Conn_Record &r = *rec;
  // The version goes first, because the reader needs it to know which values follow.
  if (io->fprintf(file, " %d\n", BOLT_CONN_VERSION) < 0) return 1;
  if (Write_Bolt(file, &rec->Bolt) || Write_Plate(file, &r.Plate_1) || Write_Plate(file, &r.Plate_2) ||
      Write_Packing_Plate(file, r.T_Packing))
    return 1;
  // The fixed 0 after p_2 fills the place of the unused value. Format, arguments and the chain in
  // Read_Bolt_Conn_Values must be changed together. %lf writes six decimals, so finer digits do
  // not survive saving and loading.
  if (io->fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %d %lf %lf %lf %lf\n %d %lf %d %d %d %lf %lf %d %d %lf %lf %lf %d %d",
                  r.Shear_Cat, r.Tension_Cat, r.F_v_Ed, r.F_v_Ed_ser, r.Sum_F_v_Ed, r.F_t_Ed, r.F_t_Ed_ser, r.V_eff_Ed,
                  r.Options, r.E1_1, r.E2, r.P1, r.P2, 0, r.A_Net, r.Shear_Planes, r.Slip_Class, r.Check_Block, r.A_nt,
                  r.A_nv, r.Angle, r.Bolts_Per_Row, r.N_Ed, r.A_Net_L, r.Eye_Clearance, r.Eye_Option,
                  r.Check_Punching) < 0)
    return 1;
  // From here on the values follow in the order in which the versions added them: the distance
  // flag of version 1, the five checks of version 2, the packing flag of version 3, then e_1,2 and
  // L_j.
  if (io->fprintf(file, " %d\n", r.Distances_Unchecked) < 0) return 1;
  if (io->fprintf(file, " %d %d %d %d %d %d", r.Check_Shear, r.Check_Bearing, r.Check_Slip, r.Check_Net,
                  r.Check_Tension, r.Packing) < 0)
    return 1;
  return io->fprintf(file, " %lf %lf", r.E1_2, r.L_j) < 0 ? 1 : 0;
}

int Read_Bolt_Conn(FILE *file, Bolt_Conn_Record *rec, int notice)
{
  if (!file || !rec) return 1;
  int version = 0;
  // The two calls report in opposite ways: the reader returns non-zero on failure, the version
  // check returns zero when it refuses the block.
  if (Read_Int_Token_Named(file, &version, "Version der Schraubenverbindung") ||
      !Check_Block_Version(file, version, BOLT_CONN_VERSION, Data_Kind_Input, "der Schraubenverbindung"))
    return 1;
  // Read into a record of its own: a block that fails half-way leaves the caller's record as it was.
  Bolt_Conn_Record read;
  // The defaults are needed as well as the fresh record, since an older block fills only part of
  // the fields.
  Init_Bolt_Conn(&read);
  if (Read_Bolt_Conn_Body(file, &read, version, notice)) return 1;
  *rec = read;
  return 0;
}

void Print_Bolt_Conn(const Bolt_Conn_Record *rec, FILE *out, int level)
{
  // Without a record or an output file nothing is printed and the indent is left alone.
  if (!out || !rec) return;
  Printf_OLI(out, "%s" OLI_HEAD "Verbindungsmittel\n", OLI_Line_Prefix);
  Add_OLI_Para_Indent(0.3);
  Print_Bolt(&rec->Bolt, -1, 0, out, level);
  Add_OLI_Para_Indent(-0.3);
  Print_Plates(rec, out, level);
  // Pins have proofs of their own. All other kinds share Print_Proofs, which sorts out rivets and
  // injection bolts itself.
  if (rec->Bolt.Kind == BOLT_KIND_PIN) Print_Pin_Proofs(rec, out);
  else Print_Proofs(rec, out);
}
