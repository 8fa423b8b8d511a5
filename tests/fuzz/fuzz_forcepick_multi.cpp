// Fuzz target of the internal-force selection tool's multi-cut answer: the first byte chooses the
// number of cuts asked for (0 to 11, eleven being refused), the rest is the answer file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/zebexport.h"
#include "fuzz_beamcut.h"
#include "fuzz_support.h"
#include "widgets/force_select.h"


// Reads an answer for n cuts into results held by the tool itself, then queries them through the
// getters by index, both within and just outside the range, and finally frees them and checks that
// they are gone.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  int n = 0;
  // The count gives choices 0 to BEAMCUT_MAX_CUTS + 1, so exactly one choice lies above the limit.
  FILE* file = Fuzz_Open_Selected(data, size, BEAMCUT_MAX_CUTS + 2, &n);
  if (file == nullptr) return 0;
  const int sets = Read_BeamCut_Multi_Answer(file, n);
  std::fclose(file);
  FUZZ_ASSERT(sets >= 0 && sets <= BEAMCUT_MAX_RESULT_SETS);
  // With n = 11 the first half is false, so the answer must have given no sets.
  FUZZ_ASSERT(n <= BEAMCUT_MAX_CUTS || sets == 0);
  if (sets > 0) {
    int total = 0;
    for (int i = 0; i < n; ++i) total += Get_BeamCut_Cut_Set_Count(i);
    // Every set belongs to exactly one cut: with 2 cuts holding 3 and 1 sets, the total has to be
    // 4.
    FUZZ_ASSERT(total == sets);
    for (int i = 0; i < n; ++i) {
      const ZEBExport_Object_Record* object = Get_BeamCut_Export_Object(i);
      if (object != nullptr && object->base.name != nullptr) (void)std::strlen(object->base.name);
    }
    // Cuts count from 0, so n is the first index past the end.
    FUZZ_ASSERT(Get_BeamCut_Export_Object(n) == nullptr);
    static float values[6 * BEAMCUT_MAX_CUTS];
    for (int i = 0; i < sets; ++i) {
      FUZZ_ASSERT(Get_BeamCut_Result_Values(i, values) == 1);
      Check_Answer_Text(Get_BeamCut_Result_Text1(i));
      Check_Answer_Text(Get_BeamCut_Result_Text2(i));
      FUZZ_ASSERT(Get_BeamCut_Result_Info(i) == nullptr);
    }
  }
  // Also holds for an empty or refused answer, where sets is 0 and index 0 is already out of
  // range.
  FUZZ_ASSERT(Get_BeamCut_Result_Text1(sets) == nullptr);
  FUZZ_ASSERT(Get_BeamCut_Result_Int(-1) == 0);
  Free_BeamCut_Results();
  FUZZ_ASSERT(Get_BeamCut_Result_Int(0) == 0 && Get_BeamCut_Export_Object(0) == nullptr);
  return 0;
}
