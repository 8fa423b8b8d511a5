// Complete proof of one bolted, riveted or pinned connection (EN 1993-1-8 3.4 to 3.13): every check
// that the categories and switches select, each resistance against its design force, with the
// utilisation rule shared by all proofs and the closing summary.
#pragma once
#include <cstdio>
#include "base/utilisation_rule.h"
#include "fastener/bolt_conn.h"

// Bits of Bolt_Conn_Record::Error_Bits set by a failed check.
constexpr int BC_ERR_ANY = 0x01;
constexpr int BC_ERR_SHEAR = 0x02;
constexpr int BC_ERR_TENSION = 0x04;
constexpr int BC_ERR_PIN_BENDING = 0x80;
constexpr int BC_ERR_BEARING = 0x100;
constexpr int BC_ERR_GEOMETRY = 0x200;
constexpr int BC_ERR_PUNCHING = 0x400;

// Returns 0 when every check passed, 1 when one failed, a resistance was negative or the input
// was refused. Results, U_max and the error word stay in the record.
int Calc_Bolt_Conn_Proof(Bolt_Conn_Record *rec, FILE *out, int level);

// One check of the proof: how its action E and resistance R are printed (label texts with the
// list's escapes, printf formats of one double, factor from N or N·m to the printed unit) and
// which error bits a failure sets.
struct Proof_Check {
  const char *e_label;   // "F\xCE\\v,Ed\xCEr/2"
  const char *e_format;  // "%.1lf kN"
  const char *r_symbol;  // "F\xCE\\v,Rd\xCEr"
  const char *r_format;  // "%.2lf kN"
  double scale;          // 0.001 for kN and kNm, 1 for N/mm²
  int bits;
};

// E against R as the check's proof line prints them: its figures' decimals, sign, U and verdict
// (Get_Proof_Relation with the decimals of its formats).
Proof_Relation Get_Proof_Check_Relation(const Proof_Check &check, double E, double R);
// What it judges alone (Get_Proof_Verdict), where no line is printed.
Proof_Verdict Get_Proof_Check_Verdict(const Proof_Check &check, double E, double R);

// The check protocol shared by the bolt and pin proofs: label line (level 1 and up underlined, at
// level 0 followed by ": "), and at level 2 the indent of the check's block.
void Begin_Proof_Check(FILE *out, int level, const char *label, const char *suffix);
void End_Proof_Check(FILE *out, int level);
// Compares E with R: result line without forces, error line for a negative resistance,
// not-performed line where neither E nor R exceeds 0.001, otherwise the proof line of
// Get_Proof_Relation (figures, sign, U and mark agree; a load against no resistance fails); raises
// U_max and sets the check's error bits on a failure.
void Compare_Proof_Check(Bolt_Conn_Record *rec, FILE *out, int level, const Proof_Check &check, int negative,
                         double E, double R);

// The pin checks of EN 1993-1-8 3.13 that the proof runs for fastener kind 3 (pin_proof.cpp).
void Run_Pin_Proof(Bolt_Conn_Record *rec, FILE *out, int level);
