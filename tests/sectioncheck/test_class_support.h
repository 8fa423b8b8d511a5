// Helpers of the classification and weld-group tests: a scratch list whose bytes can be read
// back, a restarted paragraph writer, and rolled I-profiles built from their catalogue dimensions.
#pragma once

#include <cstdio>
#include <string>

#include "base/cp850.h"
#include "base/oli.h"
#include "material/material.h"
#include "material/profile.h"
#include "material/profile_check.h"

struct Scratch_List {
  FILE* file = std::tmpfile();
  ~Scratch_List()
  {
    if (file) std::fclose(file);
  }
  std::string Bytes() const
  {
    std::fflush(file);
    const long end = std::ftell(file);
    std::string bytes(static_cast<size_t>(end), '\0');
    std::rewind(file);
    const size_t n = std::fread(bytes.data(), 1, bytes.size(), file);
    bytes.resize(n);
    std::fseek(file, 0, SEEK_END);
    return bytes;
  }
};

inline void Restart_OLI_Writer()
{
  Scratch_List throwaway;
  End_OLI_Paragraph(throwaway.file);
  Reset_OLI_Para_Format();
}

// A rolled I-profile (shape 4 or 5) of the given catalogue dimensions in grade index `grade`
// of the EN table (0 S235, 2 S355, 7 S460 N/NL), checked so that its section values are filled.
inline Profile_Record Make_Rolled_I(int shape, double h, double b, double t_w, double t_f, double r, int grade)
{
  Profile_Record p;
  Init_Profile(&p);
  p.Kind = 0;
  p.Shape_Type = shape;
  p.H = h;
  p.B_FO = p.B_FU = b;
  p.T_W = t_w;
  p.T_FO = p.T_FU = t_f;
  p.Rolled = 1;
  p.R = r;
  p.Material.Grade_Index = grade;
  Check_Profile(&p, nullptr, 0, "");
  return p;
}

// Contains: the list holds the byte sequence.
inline bool Has(const std::string& bytes, const std::string& part)
{
  return bytes.find(Convert_UTF8_To_CP850(part)) != std::string::npos;
}
