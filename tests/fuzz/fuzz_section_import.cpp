// Fuzz target of the section import's readers: the first byte chooses the exchange file or the
// conversion file, the rest is the file. What was read is written to the input file and printed;
// the list then goes through the conversion file and must come back unchanged.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "base/filenames.h"
#include "fuzz_support.h"
#include "gensection/qimport.h"

namespace {

// One scratch directory for the whole run; the component prefix points into it.
void Use_Scratch_Prefix() {
  static std::string prefix;
  if (prefix.empty()) {
    char dir[] = "/tmp/fuzz_qimportXXXXXX";
    if (!mkdtemp(dir)) std::abort();
    prefix = std::string(dir) + "/FUZZ";
  }
  Set_Component_Prefix(prefix.c_str());
}

void Write_Bytes(const char* path, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(path, "wb");
  if (!f) std::abort();
  if (size) std::fwrite(data, 1, size, f);
  std::fclose(f);
}

void Check_Entry(const QImport_Section_Record* e) {
  FUZZ_TERMINATED(e->Name);
  FUZZ_ASSERT(e->Kind == 0 || std::strlen(e->Name) == QIMPORT_NAME_SIZE);
  FUZZ_ASSERT((e->Text == nullptr) == (e->Length == 0));
  if (e->Text) FUZZ_ASSERT(e->Length >= 1 && e->Text[e->Length - 1] == '\0');
}

struct Saved {
  int kind;
  std::string name, text;
};

std::vector<Saved> Snapshot() {
  std::vector<Saved> list;
  for (QImport_Section_Record* e = Get_QImport_Section(1); e; e = e->Next)
    list.push_back({e->Kind, e->Name, e->Text ? std::string(e->Text, size_t(e->Length - 1)) : std::string()});
  return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_Quiet();
  if (size == 0) return 0;
  Use_Scratch_Prefix();
  Free_All_QImport_Sections();
  if (data[0] % 2 == 0) {
    Write_Bytes(Get_QImport_Exchange_Path(), data + 1, size - 1);
    Read_QImport_Exchange_File(New_QImport_Section());
  } else {
    Write_Bytes(Get_QImport_Conversion_Path(0), data + 1, size - 1);
    Read_QImport_Conversion_File(0);
  }
  for (QImport_Section_Record* e = Get_QImport_Section(1); e; e = e->Next) {
    Check_Entry(e);
    Mark_QImport_Section(e);
  }
  Write_QImport_EIN_File();
  if (FILE* out = std::fopen("/dev/null", "w")) {
    Print_QImport_Sections(out, 0);
    Print_QImport_Sections(out, QIMPORT_PRINT_VALUES | QIMPORT_PRINT_SHEAR_CENTRE | QIMPORT_PRINT_MM);
    for (QImport_Section_Record* e = Get_QImport_Section(1); e; e = e->Next) Print_QImport_Thick_Section(out, e);
    std::fclose(out);
  }
  // Entries with a text and a name survive the conversion file unchanged.
  for (QImport_Section_Record* e = Get_QImport_Section(1); e;) {
    QImport_Section_Record* next = e->Next;
    if (!e->Text || e->Kind == 0) Delete_QImport_Section(e);
    e = next;
  }
  std::vector<Saved> before = Snapshot();
  Write_QImport_Conversion_File(0);
  Read_QImport_Conversion_File(0);
  std::vector<Saved> after = Snapshot();
  FUZZ_ASSERT(after.size() == before.size());
  for (size_t i = 0; i < before.size(); ++i)
    FUZZ_ASSERT(after[i].kind == before[i].kind && after[i].name == before[i].name && after[i].text == before[i].text);
  Free_All_QImport_Sections();
  return 0;
}
