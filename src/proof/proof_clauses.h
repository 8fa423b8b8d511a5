// The clauses of the codes a proof follows, printed beside its check when the print control asks
// for the code references ("Vorschriften").
#pragma once

#include <cstdio>

#include "joint/joint_record.h"

// The clauses the checks of the proofs cite.
constexpr const char* CLAUSE_SECTION = "DIN EN 1993-1-1, 6.2.1, 6.2.6, 6.2.8 und 6.2.9; c/t: 5.5, Tabelle 5.2";
constexpr const char* CLAUSE_MNV = "DIN EN 1993-1-8, 6.2.7; MNV-Interaktion nach Vandermeer";
constexpr const char* CLAUSE_BENDING = "DIN EN 1993-1-8, 6.2.7.1(1), Gl. (6.22)";
constexpr const char* CLAUSE_BENDING_NORMAL = "DIN EN 1993-1-8, 6.2.7.1(3), Gl. (6.23)";
constexpr const char* CLAUSE_BOLT_SHEAR = "DIN EN 1993-1-8, 6.2.2(2) und Tabelle 3.4";
constexpr const char* CLAUSE_WEB_PANEL = "DIN EN 1993-1-8, 5.3(3) und 6.2.6.1";
constexpr const char* CLAUSE_HALF_V_PL = "DIN EN 1993-1-1, 6.2.6; Bedingung der typisierten Anschlüsse";
constexpr const char* CLAUSE_END_PLATE_SHEAR = "DIN EN 1993-1-1, 6.2.6; DIN EN 1993-1-8, 4.5.3";
constexpr const char* CLAUSE_WELDS_DIRECTIONAL = "DIN EN 1993-1-8, 4.5.3.2 mit NA, richtungsbezogenes Verfahren";
constexpr const char* CLAUSE_WELDS_SIMPLIFIED = "DIN EN 1993-1-8, 4.5.3.3 mit NA, vereinfachtes Verfahren";
constexpr const char* CLAUSE_STIFFNESS = "DIN EN 1993-1-8, 6.3.1, Tabellen 6.8 und 6.11, 6.3.3.1";
// The stiffeners checked as ribs: their flange forces over the lever arm (EN 1993-1-8 6.2.7), the
// rib's cross-section at the loaded end with its corner snipe (EN 1993-1-5 9.4(1)) and at the web,
// each with the yield criterion of EN 1993-1-1 6.2.1(5) on F and H = F e_F/e_H, the outstand's
// c/t (Table 5.2) and the welds (EN 1993-1-8 4.5.3).
constexpr const char* CLAUSE_STIFFENERS =
    "Steifen als Rippen: DIN EN 1993-1-8, 6.2.7 (Flanschkräfte); DIN EN 1993-1-5, 9.4(1) (Querschnitt am belasteten "
    "Ende mit Eckausschnitt); DIN EN 1993-1-1, 6.2.1(5), 6.2.3 bis 6.2.6, c/t: Tabelle 5.2; Schweißnähte: DIN EN 1993-1-8, 4.5.3";

// "  (clause)" when the joint's print control asks for the code references, else "".
const char* Get_Proof_Clause(const Joint_Record* joint, const char* clause);
// A line "(clause)" under a proof's heading when the print control asks for the code references.
void Print_Proof_Clause_Line(const Joint_Record* joint, FILE* list, const char* clause);
// A proof's line (its text formatted as printf does, without its line end, after the line prefix)
// with its clause when the print control asks for the code references: "  (clause)" after the text
// where the whole line fits the list's width in the next paragraph's style and indent, else the
// clause on a line of its own under it, so that the line keeps the type of the lines around it.
void Print_Proof_Line(const Joint_Record* joint, FILE* list, const char* clause, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
