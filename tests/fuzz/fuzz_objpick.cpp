// Fuzz target of the component selection tool's answer: every field stays terminated within its
// size, whatever the answer holds; a field a text does not reach keeps its former content.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz_support.h"
#include "widgets/desktop_tools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_Quiet();
  FILE* file = Fuzz_Open(data, size);
  if (file == nullptr) return 0;
  ZEB_Component_Record record = {};
  std::strcpy(record.last_action, "vorher");
  std::strcpy(record.archive_path, "alt");
  Read_ZEB_Component_Answer(file, &record);
  std::fclose(file);
  FUZZ_TERMINATED(record.name);
  FUZZ_TERMINATED(record.text2);
  FUZZ_TERMINATED(record.last_action);
  FUZZ_TERMINATED(record.file_base_path);
  FUZZ_TERMINATED(record.text5);
  FUZZ_TERMINATED(record.text6);
  FUZZ_TERMINATED(record.archive_path);
  FUZZ_ASSERT(record.archive_flag != 0 || record.archive_path[0] == '\0');
  return 0;
}
