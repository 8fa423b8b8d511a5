// Stress-strain laws of the general section: the law record, the named default laws, the
// bilinear law of steel, the strain limits and the preparation into closed-form segments.
#include <cmath>
#include <cstring>

#include "base/zeb_mem.h"
#include "gensection/xmasque.h"

namespace {

// Strains are in per mille and strengths in kN/m²: 500000 at 2.381 corresponds to a modulus of
// about 210000 N/mm². Typ 1 is a one-sided law, typ 2 a two-sided one.
struct Named_Law_Row {
  const char* Name;
  int Id, Typ;
  double Beta, EpsD, EpsZ, Epsu, Exponent;
};

constexpr Named_Law_Row NAMED_ROWS[] = {
    {"B15", -15, 1, 10500, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 10500, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 10500, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 17500, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 17500, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 17500, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 23000, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 23000, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 23000, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 27000, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 27000, -2.03, 0, -3.1, 2},
    {"C60/75", -6075, 1, 30000, -2.06, 0, -2.7, 1.9},
    {"C70/85", -7085, 1, 30000, -2.1, 0, -2.5, 1.8},
    {"C80/95", -8095, 1, 30000, -2.14, 0, -2.4, 1.7},
    {"C90/105", -90105, 1, 30000, -2.17, 0, -2.3, 1.6},
    {"C100/115", -100115, 1, 30000, -2.2, 0, -2.2, 1.55},
    {"BSt 500 SA", -5001, 2, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, -2.5, 2.5, 25, 1},
};
constexpr int NAMED_COUNT = sizeof NAMED_ROWS / sizeof NAMED_ROWS[0];

// Fills the table on the first call and hands out the same static records afterwards, so a change
// made through a returned pointer is seen by later users of that law.
XMASQUE_Law_Record* Named_Laws() {
  static XMASQUE_Law_Record laws[NAMED_COUNT];
  static bool made = false;
  if (!made) {
    for (int i = 0; i < NAMED_COUNT; ++i) {
      const Named_Law_Row& r = NAMED_ROWS[i];
      XMASQUE_Law_Record& l = laws[i];
      Init_XMASQUE_Header(&l, &XMASQUE_Law_Descriptor, r.Id, 1);
      l.Type_Word = XMASQUE_LAW_EXTERN + r.Typ;
      l.Name = const_cast<char*>(r.Name);  // static text, never freed
      // One-sided rows get a tension strength too, but with EpsZ = 0 Prepare_Fkt_0_4 builds no
      // tension piece from it.
      l.Params.BetaD = l.Params.BetaZ = r.Beta;
      l.Params.EpsD = r.EpsD;
      l.Params.EpsZ = r.EpsZ;
      l.Params.Epsu = r.Epsu;
      l.Params.Exponent = r.Exponent;
      l.Base_Factor = -1.0;
    }
    made = true;
  }
  return laws;
}

// Null can mean "no name" or "no memory", so callers compare the result with the source name to
// tell them apart.
char* Copy_Name(const char* name) { return name ? Strdup_ZEB_Mem(__FILE__, __LINE__, "law", name) : nullptr; }

// A piece without stress. Builders set Kind 0 for a constant mostly when its stress is non-zero,
// so a stress-free piece keeps the kind given here.
constexpr XMASQUE_Law_Segment EMPTY_SEGMENT = {0, 0, 0, 0, 0, 0, 1.0, 0, -1, 0};

// Builds the pieces of one law from the most negative strain upwards.
struct Piece_Builder {
  // Add does not check the bound. The longest path, Prepare_Fkt_5_6, adds up to 10 pieces before
  // merging, so a new piece there needs a look at this size.
  XMASQUE_Law_Segment s[XMASQUE_MAX_SEGMENTS + 4];
  int n = 0;
  // S0 is the stress at strain R, and the piece reaches up to End. Pieces have to be added with
  // ascending ends, since Previous_Kink and Merge_Pieces rely on neighbours.
  XMASQUE_Law_Segment* Add(double r, double end) {
    XMASQUE_Law_Segment* p = &s[n++];
    *p = EMPTY_SEGMENT;
    p->R = r;
    p->End = end;
    return p;
  }
  // Kink is the change of slope at a piece's upper end. A piece enters minus its own end slope,
  // and its successor adds its starting slope here: 200 followed by 50 leaves -150. The first
  // piece has no predecessor and is skipped.
  void Previous_Kink(double d) {
    if (n >= 2) s[n - 2].Kink += d;
  }
  // A constant piece, or a linear one with the given slope and its kink bookkeeping.
  void Constant_Or_Slope(XMASQUE_Law_Segment* p, double slope) {
    if (slope == 0) {
      if (p->S0 != 0) p->Kind = 0;
      return;
    }
    p->Kind = 1;
    p->A = slope;
    p->N = 1;
    p->Kink = -slope;
    Previous_Kink(slope);
  }
  // The piece beyond a strain limit: hardening slope or constant.
  void Beyond_Limit(XMASQUE_Law_Segment* p, bool hardening, double H, bool previous) {
    // Hardening starts from the stress S0 at the limit itself, so the stress stays continuous
    // there.
    if (hardening) {
      p->Kind = 1;
      p->A = H;
      p->B = 1;
      p->N = 1;
      p->Kink = -H;
      if (previous) Previous_Kink(H);
    } else if (p->S0 != 0) {
      p->Kind = 0;
    }
  }
};

void Prepare_Fkt_0_4(const XMASQUE_Law_Params& p, int fkt, bool two_sided, double L, double U, bool hardening,
                     double H, Piece_Builder& b) {
  // Pieces follow in the order below L, up to EpsD, up to 0, up to EpsZ, up to U and beyond; a
  // range of no width is left out.
  XMASQUE_Law_Segment* q = b.Add(L, L);
  // Stress reached at the limit along the sloped branch: L = -3.5, EpsD = -2, slope 100 and BetaD
  // 17500 give -150 - 17500 = -17650. For fkt 4 the stress has fallen to zero by then.
  q->S0 = fkt == 4 ? 0 : (L - p.EpsD) * p.Steigung - p.BetaD;
  b.Beyond_Limit(q, hardening, H, false);
  if (L < p.EpsD) {
    q = b.Add(p.EpsD, p.EpsD);
    q->S0 = -p.BetaD;
    if (fkt == 4) {
      if (p.Exponent != 0) {
        q->Kind = 1;
        // Falls linearly from full strength at EpsD to zero at L. With 17500 over a strain of -1.5
        // the slope is -11666.7, and at L the sum is -17500 + 17500 = 0.
        q->A = p.BetaD / (L - p.EpsD);
        q->N = 1;
        q->Kink = -q->A;
        b.Previous_Kink(q->A);
      }
    } else if (fkt == 3) {
      if (p.Exponent != 0) {
        double n = p.Exponent, eta = L / p.EpsD;
        // The curve of the next piece is carried on past EpsD with the same coefficients, so it is
        // measured from strain 0 and not from EpsD.
        q->R = 0;
        q->S0 = 0;
        q->A = -p.BetaD;
        q->B = 1 / p.EpsD;
        q->N = n;
        q->Kind = 4;
        double d = 1 + eta * (n - 2);
        b.Previous_Kink(((eta * (n - 2) + 2) * eta - n) * q->A * q->B / (d * d));
      }
    } else {
      b.Constant_Or_Slope(q, p.Steigung);
    }
  }
  if (p.EpsD < 0) {
    q = b.Add(0, 0);
    if (p.Exponent != 0) {
      // B scales the strain so that the curve runs from 0 at zero strain to 1 at EpsD.
      q->A = -p.BetaD;
      q->B = 1 / p.EpsD;
      q->N = p.Exponent;
      if (fkt == 2 || fkt == 4) {
        q->Kind = 5;
        // The starting slope of this curve is 1.5·BetaD/|EpsD| and does not depend on the
        // exponent.
        q->Kink = -1.5 * q->A * q->B;
      } else if (fkt == 1 || fkt == 3) {
        q->Kind = 4;
        q->Kink = -q->A * q->B * q->N;
      } else {
        // The slope at zero strain is N·A·B. With BetaD 17500, EpsD -2 and exponent 2 it is 17500,
        // and Kink = -17500 records its loss where no tension piece follows.
        q->Kink = -q->A * q->B * q->N;
        if (q->N == 2) {
          q->Kind = 2;
        } else if (q->N == 1) {
          q->Kind = 1;
          // A straight line already has its full slope at EpsD, so the piece before it needs an
          // entry; the curved kinds get none there.
          b.Previous_Kink(-q->Kink);
        } else {
          q->Kind = 3;
        }
      }
    }
  }
  if (p.EpsZ > 0) {
    q = b.Add(0, p.EpsZ);
    // A one-sided law with a tension part rises linearly to BetaZ, whatever the exponent says.
    if (!two_sided) {
      if (p.BetaZ != 0) {
        q->Kind = 1;
        q->A = p.BetaZ;
        q->B = 1 / p.EpsZ;
        q->N = 1;
        q->Jump = -p.BetaZ;  // the tension stress of a one-sided law drops to zero
        q->Kink = -p.BetaZ / p.EpsZ;
        b.Previous_Kink(p.BetaZ / p.EpsZ);
      }
    } else if (p.Exponent != 0) {
      q->A = p.BetaZ;
      q->B = 1 / p.EpsZ;
      q->N = p.Exponent;
      if (fkt == 2 || fkt == 4) {
        q->Kind = 5;
        b.Previous_Kink(1.5 * q->A * q->B);
      } else if (fkt == 1 || fkt == 3) {
        q->Kind = 4;
        b.Previous_Kink(q->N * q->A * q->B);
      } else {
        if (q->N == 2) {
          q->Kind = 2;
        } else if (q->N == 1) {
          q->Kind = 1;
          // Only the linear case still has a slope at EpsZ that must be taken off at its end.
          q->Kink = -q->A * q->B;
        } else {
          q->Kind = 3;
        }
        b.Previous_Kink(q->N * q->A * q->B);
      }
    }
  }
  // Past EpsZ a two-sided law stays at its tension strength, while a one-sided law goes on from
  // zero.
  double plateau = two_sided ? p.BetaZ : 0;
  if (p.EpsZ < U) {
    q = b.Add(p.EpsZ, std::fmin(U, XMASQUE_HUGE));
    q->S0 = plateau;
    b.Constant_Or_Slope(q, p.Steigung);
  }
  // For a one-sided law U is XMASQUE_HUGE, so the piece above already covers the rest of the
  // strain axis.
  if (U < XMASQUE_HUGE) {
    q = b.Add(U, XMASQUE_HUGE);
    // Stress where the sloped branch ends: BetaZ 500000, EpsZ 2.5, U 25 and slope 100 give 2250 +
    // 500000 = 502250.
    q->S0 = (U - p.EpsZ) * p.Steigung + plateau;
    b.Beyond_Limit(q, hardening, H, true);
  }
}

void Linear_Piece(Piece_Builder& b, double r, double end, double s0, double slope) {
  XMASQUE_Law_Segment* q = b.Add(r, end);
  q->S0 = s0;
  q->Kind = 1;
  q->A = slope;
  q->N = 1;
  q->Kink = -slope;
  b.Previous_Kink(slope);
}

// Needs no Kink entry because its slope is zero at both ends.
void Constant_Piece(Piece_Builder& b, double r, double end, double s0) {
  XMASQUE_Law_Segment* q = b.Add(r, end);
  q->S0 = s0;
  q->Kind = 0;
}

// Steel with a rounded transition: steigung is E, betaZ the proportional limit, betaD the
// strength at epsD, epsZ the end of the plateau, epsu the final strain U on both sides, whatever
// the law's typ.
void Prepare_Fkt_5_6(const XMASQUE_Law_Params& p, int fkt, double U, bool hardening, double H, Piece_Builder& b) {
  double E = p.Steigung;
  // Strain at the proportional limit. A modulus of zero or less gives 0 and thereby drops the
  // elastic pieces.
  double ey = E > 0 ? p.BetaZ / E : 0;
  double S, n, k;
  // Without a strength above the proportional limit there is nothing to round: k = ey suppresses
  // the transition pieces on both sides.
  if (p.BetaD <= p.BetaZ) {
    S = p.BetaZ, n = 2.01, k = ey;
  } else {
    S = p.BetaD;
    if (p.EpsD <= ey) {
      n = 2.01, k = ey;
    } else {
      // Ratio of the elastic modulus to the secant of the transition: E = 200, ey = 2, EpsD = 10,
      // BetaZ = 400 and BetaD = 500 give 8·200/100 = 16. The floor of 2.01 keeps n - 2 positive,
      // which is a divisor and stands under a root below.
      n = std::fmax((p.EpsD - ey) * E / (p.BetaD - p.BetaZ), 2.01);
      k = p.EpsD;
    }
  }
  double Su = S, Sp = p.BetaZ, Ec = E, x = p.Exponent;
  // In these laws a negative Exponent is a stress by which the compression side is reduced. With x
  // = -100, S = 500, BetaZ = 400 and ey = 2 it gives Su = 400, Sp = 300 and Ec = 150; tension
  // keeps its values.
  if (x < 0) {
    // The reduction uses up the whole strength, so the compression side carries nothing.
    if (S + x <= 0) {
      Su = Sp = Ec = 0;
    } else {
      Sp = std::fmax(p.BetaZ + x, 0);
      Su = S + x;
      Ec = ey > 0 ? Sp / ey : 0;
    }
  }
  bool soft = fkt == 6;
  if (U < XMASQUE_HUGE) {
    XMASQUE_Law_Segment* q = b.Add(-U, -U);
    q->S0 = soft ? 0 : -Su;
    b.Beyond_Limit(q, hardening, H, false);
  }
  if (p.EpsZ < U) {
    // The soft law drops to zero at the final strain. On the tension side S = 500, EpsZ = 20 and U
    // = 25 give a slope of -100 and 500 - 5·100 = 0; compression mirrors this with Su.
    if (soft) Linear_Piece(b, -p.EpsZ, -p.EpsZ, -Su, Su / (p.EpsZ - U));
    else Constant_Piece(b, -p.EpsZ, -p.EpsZ, -Su);
  }
  if (k < p.EpsZ) Constant_Piece(b, -k, -k, -Su);
  double root = std::sqrt((n - 2) * n);
  if (k > ey) {
    // The transition is measured from its plateau end -k, where the stress is -Su, back towards
    // the elastic range.
    XMASQUE_Law_Segment* q = b.Add(-k, -ey);
    q->Kind = 6;
    q->S0 = -Su;
    q->A = (Su - Sp) * (n - 1) / (n - 2);
    q->B = root / ((k - ey) * (n - 1));
    q->N = n;
    // The elastic piece added next puts +Ec on this entry, so the sum is zero and the join at -ey
    // is smooth.
    q->Kink = -Ec;
  }
  if (ey > 0) {
    // Split at 0 because the two sides may differ in modulus; Merge_Pieces joins them again when
    // Ec equals E.
    Linear_Piece(b, 0, 0, 0, Ec);
    Linear_Piece(b, 0, ey, 0, E);
  }
  if (k > ey) {
    XMASQUE_Law_Segment* q = b.Add(k, k);
    q->Kind = 6;
    q->S0 = S;
    q->A = (p.BetaZ - S) * (n - 1) / (n - 2);
    q->B = root / ((n - 1) * (ey - k));
    q->N = n;
    // Cancels the -E left by the elastic piece, since the transition starts with the elastic
    // slope.
    b.Previous_Kink(E);
  }
  if (k < p.EpsZ) Constant_Piece(b, k, p.EpsZ, S);
  if (p.EpsZ < U) {
    if (soft) Linear_Piece(b, p.EpsZ, U, S, S / (p.EpsZ - U));
    else Constant_Piece(b, p.EpsZ, U, S);
  }
  XMASQUE_Law_Segment* q = b.Add(U, XMASQUE_HUGE);
  q->S0 = soft ? 0 : S;
  b.Beyond_Limit(q, hardening, H, true);
}

// Neighbouring constant or linear pieces that continue each other become one.
int Merge_Pieces(const XMASQUE_Law_Params& p, const Piece_Builder& b, XMASQUE_Law_Segment* out) {
  // The tolerance is relative to the strengths. Multiplying slopes by the strain width w turns
  // them into stresses, so jumps and slope differences can be measured against the same t.
  double t = 1e-10 * (std::fabs(p.BetaD) + std::fabs(p.BetaZ));
  double w = std::fabs(p.EpsZ) + std::fabs(p.EpsD);
  int n = 0;
  for (int i = 0; i < b.n; ++i) {
    const XMASQUE_Law_Segment& s = b.s[i];
    if (n > 0) {
      XMASQUE_Law_Segment& last = out[n - 1];
      bool same = last.Kind == s.Kind && (s.Kind == 0 || s.Kind == 1) &&
                  std::fabs(last.Jump) + std::fabs(last.Kink) * w < t &&
                  std::fabs(last.A * last.B - s.A * s.B) * w < t;
      if (same) {
        // Both pieces describe the same line, so the later one can replace the earlier and brings
        // the higher End with it.
        last = s;
        continue;
      }
    }
    if (n == XMASQUE_MAX_SEGMENTS) break;
    out[n++] = s;
  }
  return n;
}

}  // namespace

// The match is exact, including case and spaces. The result is a shared static record with static
// text as its name, so it must not go to Free_XMASQUE_Law.
XMASQUE_Law_Record* Find_XMASQUE_Named_Law(const char* name) {
  if (!name) return nullptr;
  XMASQUE_Law_Record* laws = Named_Laws();
  for (int i = 0; i < NAMED_COUNT; ++i)
    if (std::strcmp(laws[i].Name, name) == 0) return &laws[i];
  return nullptr;
}

XMASQUE_Law_Record* Find_XMASQUE_Law_By_Name(const char* name) { return Find_XMASQUE_Named_Law(name); }

// The caller owns the new record, which holds its own copies of name and parameters. Its segments
// do not exist until Prepare_XMASQUE_Law has run.
XMASQUE_Law_Record* Create_XMASQUE_Law(int id, int type_word, const char* name, const XMASQUE_Law_Params* params) {
  if (!params) return nullptr;
  XMASQUE_Law_Record* law =
      static_cast<XMASQUE_Law_Record*>(Calloc_ZEB_Mem(__FILE__, __LINE__, "law", 1, sizeof(XMASQUE_Law_Record)));
  if (!law) return nullptr;
  Init_XMASQUE_Header(law, &XMASQUE_Law_Descriptor, id, 0);
  law->Type_Word = type_word;
  law->Params = *params;
  law->Base_Factor = -1.0;
  if (name && !(law->Name = Copy_Name(name))) {
    Free_ZEB_Mem(__FILE__, __LINE__, "law", law);
    return nullptr;
  }
  return law;
}

void Free_XMASQUE_Law(XMASQUE_Law_Record* law) {
  if (!law) return;
  Free_ZEB_Mem(__FILE__, __LINE__, "law", law->Name);
  // Base is read from the record, so its reference has to be given back before the record itself
  // is freed.
  Release_XMASQUE_Ref(law->Base);
  Free_ZEB_Mem(__FILE__, __LINE__, "law", law);
}

int Set_XMASQUE_Law_Params(XMASQUE_Section_Record* section, XMASQUE_Law_Record* law, const XMASQUE_Law_Params* params) {
  if (!law || !params) return 0;
  law->Params = *params;
  // The segments still describe the old parameters until the laws are prepared again, which the
  // cleared bit signals. Without a section the caller has to see to that itself.
  if (section) section->State &= ~XMASQUE_ST_LAWS;
  return 1;
}

int Copy_XMASQUE_Law(XMASQUE_Law_Record* target, const XMASQUE_Law_Record* source) {
  if (!target || !source) return 0;
  // The new name is made before anything is released, so a failed copy leaves the target
  // unchanged, and copying a law onto itself works.
  char* name = Copy_Name(source->Name);
  if (source->Name && !name) return 0;
  Free_ZEB_Mem(__FILE__, __LINE__, "law", target->Name);
  target->Name = name;
  target->Type_Word = source->Type_Word;
  target->Params = source->Params;
  // The reference is exchanged only when the base really changes. The prepared segments are not
  // copied, so the target needs preparing before use.
  if (target->Base != source->Base) {
    Release_XMASQUE_Ref(target->Base);
    target->Base = source->Base;
    Add_XMASQUE_Ref(target->Base);
  }
  target->Base_Factor = source->Base_Factor;
  target->Base_Number = source->Base_Number;
  target->Reserved1 = source->Reserved1;
  target->Reserved2 = source->Reserved2;
  return 1;
}

// A null base detaches the law, with the factor still stored. The number of the base is kept
// beside the pointer and has to change along with it.
void Set_XMASQUE_Base_Law(XMASQUE_Law_Record* law, XMASQUE_Law_Record* base, double factor) {
  if (!law) return;
  Release_XMASQUE_Ref(law->Base);
  law->Base = nullptr;
  law->Reserved1 = law->Reserved2 = 0;
  law->Base_Number = 0;
  law->Base_Factor = factor;
  if (base) {
    law->Base = base;
    law->Base_Number = Get_XMASQUE_Number(base);
    Add_XMASQUE_Ref(base);
  }
}

XMASQUE_Law_Record* Clone_XMASQUE_Law(const XMASQUE_Law_Record* law) {
  if (!law) return nullptr;
  XMASQUE_Law_Record* c =
      static_cast<XMASQUE_Law_Record*>(Malloc_ZEB_Mem(__FILE__, __LINE__, "law", sizeof(XMASQUE_Law_Record)));
  if (!c) return nullptr;
  std::memcpy(c, law, sizeof *c);
  // After the memcpy both records share one name and one counted base. The name is replaced here,
  // and the reference is added once nothing can fail any more, which is why the error path frees
  // just the bare record.
  c->Name = Copy_Name(law->Name);
  if (law->Name && !c->Name) {
    Free_ZEB_Mem(__FILE__, __LINE__, "law", c);
    return nullptr;
  }
  Add_XMASQUE_Ref(c->Base);
  return c;
}

// The strength f is reached at strain e on the second branch, not at yield. With E = 200000, f =
// 550, e = 25 and Eh = 1000, ey is 525000/199000 = 2.638 and the yield stress about 527638; adding
// 22.362·1000 gives 550000 again.
int Init_XMASQUE_Bilinear_Law(double E, double f, double e, double Eh, XMASQUE_Law_Params* out) {
  if (!out) return 0;
  *out = XMASQUE_Law_Params{};
  if (e <= 0) e = 150;
  double F = 1000 * f;  // N/mm² to kN/m²
  double g = E;
  if (F > g * e) g = F / e;  // the yield strain may not exceed the strain limit
  double l = Eh;
  // Keeping the second slope below the first keeps the divisor g - l above zero when g is
  // positive.
  if (Eh >= 0.9999 * g) l = 0.9999 * g;
  else if (Eh < 0) l = 0;
  double ey = (F - e * l) / (g - l);  // the second branch reaches F at the strain e
  out->BetaD = out->BetaZ = g * ey;
  out->EpsD = -ey;
  out->EpsZ = ey;
  out->Epsu = e;
  out->Exponent = 1.0;
  out->Steigung = l;
  return 1;
}

// The low 15 bits hold the typ; Prepare_XMASQUE_Law reads the curve number fkt from the top byte
// of the same word.
int Get_XMASQUE_Law_Typ(const XMASQUE_Law_Record* law) { return law ? law->Type_Word & 0x7fff : 0; }

int Is_XMASQUE_Law_Two_Sided(const XMASQUE_Law_Record* law) {
  int typ = Get_XMASQUE_Law_Typ(law);
  if (typ == 1) return 0;
  if (typ == 2) return 1;
  // For other typs the sign of Epsu decides, so a zero counts as two-sided. The law must not be
  // null here.
  return law->Params.Epsu >= 0;
}

// The return value also tells the kind of law: 1 for one-sided with no upper limit, 2 for
// two-sided, 0 for a null argument.
int Get_XMASQUE_Law_Strain_Limits(const XMASQUE_Law_Record* law, double* lower, double* upper) {
  if (!law || !lower || !upper) return 0;
  double u = std::fabs(law->Params.Epsu);
  *lower = -u;
  if (Is_XMASQUE_Law_Two_Sided(law)) {
    *upper = u;
    return 2;
  }
  *upper = XMASQUE_HUGE;
  return 1;
}

// Range1 spans the one-sided laws, from the lowest limit strain to the highest EpsD, and Range2
// the two-sided ones. C20/25 with BSt 500 SA gives -3.5 to -2 and -25 to 25.
int Calc_XMASQUE_Strain_Ranges(XMASQUE_Section_Record* section) {
  if (!section) return 0;
  double lo1 = XMASQUE_HUGE, hi1 = -XMASQUE_HUGE, lo2 = XMASQUE_HUGE, hi2 = -XMASQUE_HUGE;
  section->Reserved = 0;
  section->Analysis[0] = section->Analysis[1] = section->Analysis[2] = 0;
  section->Analysis_Word = 0;
  bool one = false, two = false;
  for (int i = 0; i < Count_XMASQUE_Laws(section); ++i) {
    const XMASQUE_Law_Record* law = Get_XMASQUE_Law(section, i);
    double u = std::fabs(law->Params.Epsu);
    if (Is_XMASQUE_Law_Two_Sided(law)) {
      two = true;
      lo2 = std::fmin(lo2, -u);
      hi2 = std::fmax(hi2, u);
    } else {
      one = true;
      lo1 = std::fmin(lo1, -u);
      hi1 = std::fmax(hi1, law->Params.EpsD);
    }
  }
  if (one) {
    section->Range1[0] = lo1, section->Range1[1] = hi1;
    // With one-sided laws alone both ranges are the same, so Range2 does not keep its huge
    // starting values.
    if (two) section->Range2[0] = lo2, section->Range2[1] = hi2;
    else section->Range2[0] = lo1, section->Range2[1] = hi1;
  } else if (two) {
    // Without one-sided laws the compression end of the ultimate states is the two-sided
    // compression limit: taking the upper end (+|epsu|) as "peak strain" would turn the uniform
    // compression state t = 0 into uniform tension.
    section->Range2[0] = lo2, section->Range2[1] = hi2;
    section->Range1[0] = section->Range1[1] = lo2;
  } else {
    section->Range1[0] = section->Range1[1] = section->Range2[0] = section->Range2[1] = 0;
  }
  section->State |= XMASQUE_ST_RANGES;
  return 1;
}

int Prepare_XMASQUE_Law(XMASQUE_Law_Record* law, const XMASQUE_Options_Record* options) {
  if (!law) return 0;
  XMASQUE_Options_Record o = options ? *options : XMASQUE_Options_Record{};
  const XMASQUE_Law_Params& p = law->Params;
  bool two_sided = Is_XMASQUE_Law_Two_Sided(law);
  double L = -std::fabs(p.Epsu), U = two_sided ? std::fabs(p.Epsu) : XMASQUE_HUGE;
  int fkt = (law->Type_Word >> 24) & 0xff;
  law->Eval.Prestrain = XMASQUE_Polar_Plane{};
  if (!(o.Flags & XMASQUE_OPT_NO_PRESTRAIN)) law->Eval.Prestrain = XMASQUE_Polar_Plane{p.P9, p.EpsV, p.P8, 0};
  bool excluded = two_sided ? (o.Flags & XMASQUE_OPT_NOT_TWO_SIDED) : (o.Flags & XMASQUE_OPT_NOT_ONE_SIDED);
  double w = std::fabs(p.EpsD) + std::fabs(p.EpsZ);
  bool hardening = (o.Flags & XMASQUE_OPT_HARDENING) && o.Value > 0 && !excluded && w > 0;
  // Hardening slope as a fraction of the mean elastic slope: strengths of 500000, strains of ±2.5
  // and a value of 0.01 give 1000000·0.01/5 = 2000.
  double H = hardening ? (std::fabs(p.BetaD) + std::fabs(p.BetaZ)) * o.Value / w : 0;
  Piece_Builder b;
  if (p.Exponent >= 10000) {
    // Rigid-plastic: full compressive strength below 0, full tensile strength above.
    XMASQUE_Law_Segment* q = b.Add(0, 0);
    q->S0 = -p.BetaD;
    if (p.BetaD > 0) q->Kind = 0;
    // The stress steps from -BetaD to BetaZ at zero strain, so the jump is the sum of both
    // strengths.
    q->Jump = p.BetaD + p.BetaZ;
    q = b.Add(0, XMASQUE_HUGE);
    q->S0 = p.BetaZ;
    if (p.BetaZ > 0) q->Kind = 0;
    law->Eval.Segment_Count = 2;
    law->Eval.Segments[0] = b.s[0];
    law->Eval.Segments[1] = b.s[1];
    return 1;
  }
  if (fkt == 5 || fkt == 6) Prepare_Fkt_5_6(p, fkt, -L, hardening, H, b);
  else Prepare_Fkt_0_4(p, fkt, two_sided, L, U, hardening, H, b);
  law->Eval.Segment_Count = Merge_Pieces(p, b, law->Eval.Segments);
  return 1;
}

int Prepare_XMASQUE_Laws(XMASQUE_Section_Record* section) {
  if (!section) return 0;
  // Cleared first and set again by any law whose prestrain has a non-zero Eps0 or Kappa, so the
  // bit does not outlive a removed prestrain.
  section->State &= ~XMASQUE_ST_PRESTRAIN;
  int ok = 1;
  for (int i = 0; i < Count_XMASQUE_Laws(section); ++i) {
    XMASQUE_Law_Record* law = Get_XMASQUE_Law(section, i);
    // A failing law does not stop the loop; the remaining laws are still prepared and the result
    // is 0.
    if (!Prepare_XMASQUE_Law(law, &section->Options)) ok = 0;
    else if (law->Eval.Prestrain.Eps0 != 0 || law->Eval.Prestrain.Kappa != 0)
      section->State |= XMASQUE_ST_PRESTRAIN;
  }
  section->State |= XMASQUE_ST_LAWS;
  return ok;
}

// Side 1 removes the compression stresses and side 2 the tension stresses. The cut segments stay
// in the laws with XMASQUE_ST_LAWS set, so a later full analysis has to have the laws prepared
// again.
int Prepare_XMASQUE_Laws_Cut(XMASQUE_Section_Record* section, int side) {
  int ok = Prepare_XMASQUE_Laws(section);
  if (!section) return 0;
  for (int i = 0; i < Count_XMASQUE_Laws(section); ++i) {
    XMASQUE_Law_Eval_Block& e = Get_XMASQUE_Law(section, i)->Eval;
    // An emptied piece ends at 0: the ends stay in ascending order, and no stress is found on
    // the emptied side of 0. The piece that runs across 0 (the elastic piece of a steel law)
    // keeps its compression part up to 0 when the tension side is emptied.
    if (side == 1) {
      for (int k = 0; k < e.Segment_Count && e.Segments[k].End <= 0; ++k) e.Segments[k] = EMPTY_SEGMENT;
    } else if (side == 2) {
      for (int k = e.Segment_Count - 1; k >= 0 && e.Segments[k].End > 0; --k) {
        // With ends at -2.5, 2.5 and XMASQUE_HUGE the last piece is emptied, while the middle one,
        // whose predecessor ends below 0, is shortened to end at 0.
        if (k == 0 || e.Segments[k - 1].End < 0) e.Segments[k].End = 0;
        else e.Segments[k] = EMPTY_SEGMENT;
      }
    }
  }
  return ok;
}
