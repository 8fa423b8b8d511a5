// Fuzz target of the section import's readers: the first byte chooses the exchange file (0 mod 4),
// the section input file of the thin-walled builder (2 mod 4) or the conversion file (odd); the
// rest is the file. What was read from an exchange or conversion file then takes one further step,
// chosen by the first byte divided by 4 (mod 3), so that each input does one step's work: 0 it is
// written to the input file and built into the thin-walled model, 1 it is printed, 2 it goes
// through the conversion file and must come back unchanged.
#include <sys/stat.h>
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
#include "material/qimport.h"
#include "thinwall/dwqb.h"
#include "material/section_builder.h"
#include "thinwall/section_code.h"

// The builder's records are large and made afresh for every input: the sanitizer's fill of new
// memory (0xbe over each block's first 4 KB) and its 256 MB quarantine of freed memory made the
// process write and fault in fresh pages for every input. Neither helps to find a fault here;
// a smaller quarantine still holds what many inputs freed.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:max_malloc_fill_size=0"; }

namespace {

// One scratch directory for the whole run; the component prefix points into it.
// The program files are stand-ins, so that the input file carries its extended part and the
// builder reads it.
void Use_Scratch_Prefix() {
  static std::string prefix;
  if (prefix.empty()) {
    const std::string dir = Fuzz_Scratch_Dir();
    std::string exec = dir + "/exec";
    std::string program = exec + "/V6-PLAX";
    if (mkdir(exec.c_str(), 0700) != 0 || mkdir(program.c_str(), 0700) != 0) std::abort();
    for (const char* name : {"/P.EXE", "/Shapedit.exe"})
      if (FILE* f = std::fopen((program + name).c_str(), "w")) std::fclose(f);
    setenv("EXEC", exec.c_str(), 1);
    Enable_QImport();
    prefix = dir + "/FUZZ";
  }
  Set_Component_Prefix(prefix.c_str());
}

void Check_Entry(const QImport_Section_Record* e) {
  FUZZ_TERMINATED(e->Name);
  FUZZ_ASSERT(e->Kind == 0 || std::strlen(e->Name) == QIMPORT_NAME_SIZE);
  FUZZ_ASSERT((e->Text == nullptr) == (e->Length == 0));
  if (e->Text) FUZZ_ASSERT(e->Length >= 1 && e->Text[e->Length - 1] == '\0');
}

// Builds the imported section of the given number from the input file into the thin-walled model.
void Build_From_Input_File(int number) {
  FILE* f = Open_QImport_EIN_File("r");
  if (!f) return;
  Section_Code_Record code{};
  code.Shape_Code = 99;
  Section_Name_Record name;
  std::memset(&name, ' ', sizeof name);
  char marker[16];
  std::snprintf(marker, sizeof marker, "#Q%06d", number);
  std::memcpy(name.Name, marker, std::strlen(marker));
  Invalidate_Section_Cache();
  if (Build_Section_Model_Default(&code, &name, nullptr, 1, f, nullptr) == 0) {
    FUZZ_ASSERT(DWQB_Exchange.Node_Count >= 0 && DWQB_Exchange.Node_Count <= DWQB_TABLE_SIZE);
    FUZZ_ASSERT(DWQB_Exchange.Line_Count >= 0 && DWQB_Exchange.Line_Count <= DWQB_TABLE_SIZE);
    FUZZ_TERMINATED(DWQB_Exchange.Name);
  }
  std::fclose(f);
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

// Every printout of the sections read, into the null device (opened once).
void Print_All() {
  static FILE* out = std::fopen("/dev/null", "w");
  if (!out) std::abort();
  Print_QImport_Sections(out, 0);
  Print_QImport_Sections(out, QIMPORT_PRINT_VALUES | QIMPORT_PRINT_SHEAR_CENTRE | QIMPORT_PRINT_MM);
  for (QImport_Section_Record* e = Get_QImport_Section(1); e; e = e->Next) Print_QImport_Thick_Section(out, e);
  std::fflush(out);
}

// Entries with a text and a name survive the conversion file unchanged.
void Check_Conversion_Round_Trip() {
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
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Fuzz_Quiet();
  if (size == 0) return 0;
  Use_Scratch_Prefix();
  Free_All_QImport_Sections();
  if (data[0] % 4 == 2) {
    FILE* f = Open_QImport_EIN_File("wb");
    if (!f) std::abort();
    if (size > 1) std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    Build_From_Input_File(1);
    return 0;
  }
  if (data[0] % 2 == 0) {
    Fuzz_Write_File(Get_QImport_Exchange_Path(), data + 1, size - 1);
    Read_QImport_Exchange_File(New_QImport_Section());
  } else {
    Fuzz_Write_File(Get_QImport_Conversion_Path(0), data + 1, size - 1);
    Read_QImport_Conversion_File(0);
  }
  for (QImport_Section_Record* e = Get_QImport_Section(1); e; e = e->Next) {
    Check_Entry(e);
    Mark_QImport_Section(e);
  }
  switch (data[0] / 4 % 3) {
  case 0:
    Write_QImport_EIN_File();
    for (int i = 1; i <= Count_QImport_Sections(); ++i)
      if (Get_QImport_Section(i)->Kind == 1) Build_From_Input_File(i);
    break;
  case 1:
    Print_All();
    break;
  default:
    Check_Conversion_Round_Trip();
    break;
  }
  Free_All_QImport_Sections();
  return 0;
}
