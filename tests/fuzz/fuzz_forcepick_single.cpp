// Fuzz target of the internal-force selection tool's one-cut answer (values, texts, info texts).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "fuzz_beamcut.h"
#include "fuzz_support.h"
#include "widgets/force_select.h"


// Reads a one-cut answer, checks the values and texts of each set, then that an index past the end
// gives nothing. The results outlive the reader call, so they are freed before returning and the
// next input does not meet them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_Quiet();
  FILE* file = Fuzz_Open(data, size);
  if (file == nullptr) return 0;
  const int sets = Read_BeamCut_Single_Answer(file);
  std::fclose(file);
  FUZZ_ASSERT(sets >= 0 && sets <= BEAMCUT_MAX_RESULT_SETS);
  // Allocated once and reused, with room for the largest set, as the getter is told no buffer
  // size.
  static std::vector<float> values(BEAMCUT_MAX_VALUES_PER_SET);
  for (int i = 0; i < sets; ++i) {
    FUZZ_ASSERT(Get_BeamCut_Result_Values(i, values.data()) == 1);
    Check_Answer_Text(Get_BeamCut_Result_Text1(i));
    Check_Answer_Text(Get_BeamCut_Result_Text2(i));
    Check_Answer_Text(Get_BeamCut_Result_Info(i));
    Check_Answer_Text(Get_BeamCut_Result_Info2(i));
    Check_Answer_Text(Get_BeamCut_Result_Info3(i));
    Check_Answer_Text(Get_BeamCut_Result_Info4(i));
    Check_Answer_Text(Get_BeamCut_Result_Info5(i));
  }
  // Index sets is one past the last set; with no sets this asks for index 0, which must be refused
  // as well.
  FUZZ_ASSERT(Get_BeamCut_Result_Values(sets, values.data()) == 0);
  // Export objects are expected only from the multi-cut answer.
  FUZZ_ASSERT(Get_BeamCut_Export_Object(0) == nullptr);
  Free_BeamCut_Results();
  // After the release even the first index has to answer null, not a pointer to freed text.
  FUZZ_ASSERT(Get_BeamCut_Result_Text1(0) == nullptr);
  return 0;
}
