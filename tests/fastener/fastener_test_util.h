// Test helpers of the fastener tests: an output list in the scratch directory whose text is read back,
// and the records of a small bolted connection in S235 plates.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include "annex/nad_active.h"
#include "annex/nad_ec3.h"
#include "base/cp850.h"
#include "base/oli.h"
#include "material/gamma_m.h"
#include "material/plate.h"

inline std::string Scratch_Path(const std::string &name)
{
  const char *dir = std::getenv("TEST_TMP_DIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/" + name;
}

// An output list file; Text() closes it and returns its bytes (cp850 with the list escapes).
struct Test_List {
  std::string path;
  FILE *file;
  explicit Test_List(const std::string &name) : path(Scratch_Path(name)), file(std::fopen(path.c_str(), "wb"))
  {
    Reset_OLI_Para_Format();
  }
  ~Test_List()
  {
    if (file) std::fclose(file);
    std::remove(path.c_str());
  }
  std::string Text()
  {
    if (file) {
      End_OLI_Paragraph(file);
      std::fclose(file);
      file = nullptr;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

// Expected list text written like the program writes it: UTF-8 letters, list bytes as hex escapes.
inline std::string Cp850(const std::string &utf8) { return Convert_UTF8_To_CP850(utf8); }

inline void Set_NA_DE(int on) { Set_NAD_EC3_Option(Get_NAD_EC3(), on); }

inline void Set_S235_Plate(Plate_Record *p, double t)
{
  Init_Plate(p);
  Set_Material_Default(&p->Material);
  p->T = t;
}

inline Gamma_M_Record Make_Gamma(double M0, double M2, double M3, double M7)
{
  Gamma_M_Record g;
  Init_Gamma_M(&g);
  g.Gamma_M0 = M0;
  g.Gamma_M2 = M2;
  g.Gamma_M3 = M3;
  g.Gamma_M7 = M7;
  return g;
}
