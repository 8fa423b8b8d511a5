// Section proof of an imported section: a plate 200 × 10 mm written through the exchange file,
// listed in the section input file and referred to by a section selection record. Elastic
// stresses by hand: I_y = 1·20³/12 = 666.67 cm⁴, W = 66.67 cm³; M_y = 10 kNm gives
// σ = ±1000 kNcm / 66.67 cm³ = ±15 kN/cm² = ±150 N/mm²; N = 100 kN adds 100/20 = 5 kN/cm².
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/datafile.h"
#include "base/filenames.h"
#include "material/qimport.h"
#include "material/section_sel.h"
#include "sectioncheck/section_proof.h"
#include "support/files.h"
#include "thinwall/dwqb.h"

namespace {

int Plate_Node(void*, int i, int* number, double* y, double* z) {
  *number = i + 1, *y = 0, *z = i == 0 ? -10 : 10;
  return 1;
}
int Plate_Line(void*, int, int* number, int* a, int* b, double* t) {
  *number = 1, *a = 1, *b = 2, *t = 1;
  return 1;
}

}  // namespace

TEST(Section_Proof_Import, PlateFromTheExchangeFile) {
  Refresh_Mode = 1;
  std::string dir = Scratch_Path("proof_import");
  std::filesystem::create_directories(dir);
  Set_Component_Prefix((dir + "/POS1").c_str());
  Free_All_QImport_Sections();
  QImport_Write_Request request{"Platte", 1, 2, 1, Plate_Node, Plate_Line, nullptr};
  QImport_Section_Record* entry = Write_QImport_Exchange_File(&request);
  ASSERT_NE(entry, nullptr);
  Section_Sel_Record sel;
  Init_Section_Sel(&sel);
  Init_Section_Sel_Imported(&sel, 5, 110, entry);
  ASSERT_EQ(Store_Imported_Sections(0), 1);  // conversion file and input file
  // The session ends and starts again: the list comes back from the conversion file.
  Release_Section_Sel(&sel);
  Free_All_QImport_Sections();
  ASSERT_EQ(Reload_Imported_Sections(0), 1);
  ASSERT_EQ(Count_QImport_Sections(), 1);
  Init_Section_Sel_Imported(&sel, 5, 110, Get_QImport_Section(1));

  Section_Code_Record code{};
  Section_Proof_Data_Record data{};
  char name[SECTION_NAME_SIZE + 1] = {};
  ASSERT_EQ(Get_Section_Code_At(&sel, 0.5, &code, &data, name), 1);
  EXPECT_EQ(code.Shape_Code, 99);
  data.Elastic_Word = Make_Control_Word(1 << 16);  // σ by EN 1993
  FILE* ein = Open_QImport_EIN_File("r");
  ASSERT_NE(ein, nullptr);
  Section_Proof_Options o = {{1, 0}};
  double O[10] = {};
  Section_Proof_Result_Record record{};
  int r = Check_Section_Proof(&o, 100, 0, 0, 0, 10, 0, 0, 0, &code, name, &data, 1.0, &O[0], &O[1], &O[2], &O[3],
                              &O[4], &O[5], &O[6], &O[7], &O[8], 1.0, &O[9], 0, 0, ein, 0, &record);
  std::fclose(ein);
  EXPECT_EQ(r & 0x1F000000, 0);  // the model was built from the input file
  EXPECT_NE(r & PROOF_R_SIGMA, 0);
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_A], 20.0, 1e-9);
  EXPECT_NEAR(DWQB_Exchange.DWQB_Section_Result[DWQB_I_Y], 666.6667, 1e-3);
  // σ = N/A ± M/W in kN/cm²: 5 − 15 = −10 and 5 + 15 = 20.
  EXPECT_NEAR(record.Points[POINT_SIGMA_MIN].Sigma, -10.0, 1e-6);
  EXPECT_NEAR(record.Points[POINT_SIGMA_MAX].Sigma, 20.0, 1e-6);
  // Utilisation by EN 1993-1-1 6.2.1(5): 200 N/mm² against f_y = 235 (S235, γ_M0 1.0).
  EXPECT_NEAR(record.U_Sigma, 200.0 / 235.0, 1e-6);
  Release_Section_Sel(&sel);
  Free_All_QImport_Sections();
  Refresh_Mode = 0;
}
