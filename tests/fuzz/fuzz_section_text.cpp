// Fuzz target of the general-section text format: any input is read as a section; a section
// that reads back is written again, read again and must give the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gensection/xmasque.h"

namespace {

std::string Text_Of(const XMASQUE_Section_Record* s) {
  FILE* f = std::tmpfile();
  if (!f) return {};
  Write_XMASQUE_Section(f, s);
  std::rewind(f);
  std::string text;
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

XMASQUE_Section_Record* Read_Bytes(const uint8_t* data, size_t size) {
  FILE* f = std::tmpfile();
  if (!f) return nullptr;
  std::fwrite(data, 1, size, f);
  std::rewind(f);
  XMASQUE_Section_Record* s = Read_XMASQUE_Section(f);
  std::fclose(f);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  XMASQUE_Section_Record* s = Read_Bytes(data, size);
  if (!s) return 0;
  FILE* dump = std::fopen("/dev/null", "w");
  if (dump) {
    Dump_XMASQUE_Section(dump, s);
    std::fclose(dump);
  }
  std::string first = Text_Of(s);
  XMASQUE_Section_Record* again = Read_Bytes(reinterpret_cast<const uint8_t*>(first.data()), first.size());
  // What was written must read back and give the same text.
  if (!again || Text_Of(again) != first) std::abort();
  Free_XMASQUE_Section(again);
  Free_XMASQUE_Section(s);
  return 0;
}
