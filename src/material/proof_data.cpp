// Section proof-data record: float-held control words, the shared method slot of the plastic
// methods, the proof data block and the standard descriptor of a proof object.
#include "material/proof_data.h"

#include <cstring>

#include "base/zeb_mem.h"

int Get_Control_Word(float value, int standard_code) {
  // A float keeps 24 significant bits: the cast truncates toward zero as the writers expect.
  int word = static_cast<int>(value);
  if (standard_code == 1 || standard_code == 2) return word >> 16;
  return word & 0xFFFF;
}

float Make_Control_Word(int word) { return static_cast<float>(word + 0.1); }

// The three plastic methods share one slot; each triple reaches the same fields.
void Set_TSV_Options(Section_Code_Record*, Section_Proof_Data_Record* data, int word) { data->Method_Options = word; }
int Get_TSV_Options(const Section_Code_Record*, const Section_Proof_Data_Record* data) { return data->Method_Options; }
float* Get_TSV_Data(const Section_Code_Record*, Section_Proof_Data_Record* data) { return data->Method_Data; }
void Set_PLO_Options(Section_Code_Record* code, Section_Proof_Data_Record* data, int word) {
  Set_TSV_Options(code, data, word);
}
int Get_PLO_Options(const Section_Code_Record* code, const Section_Proof_Data_Record* data) {
  return Get_TSV_Options(code, data);
}
float* Get_PLO_Data(const Section_Code_Record* code, Section_Proof_Data_Record* data) { return Get_TSV_Data(code, data); }
void Set_TSVEX_Options(Section_Code_Record* code, Section_Proof_Data_Record* data, int word) {
  Set_TSV_Options(code, data, word);
}
int Get_TSVEX_Options(const Section_Code_Record* code, const Section_Proof_Data_Record* data) {
  return Get_TSV_Options(code, data);
}
float* Get_TSVEX_Data(const Section_Code_Record* code, Section_Proof_Data_Record* data) {
  return Get_TSV_Data(code, data);
}

const Proof_Standard_Record* Get_Proof_Standard(const Proof_Object_Record* object) {
  return object ? object->Standard : nullptr;
}

int Get_Proof_Standard_Code(const Proof_Object_Record* object) {
  const Proof_Standard_Record* s = Get_Proof_Standard(object);
  return s ? s->Code : 0;
}

int Get_Proof_Standard_Value(const Proof_Object_Record* object) {
  const Proof_Standard_Record* s = Get_Proof_Standard(object);
  return s ? s->Value : 0;
}

Proof_Data_Block* Create_Proof_Data_Block(int kind_id, int n_doubles, int n_ints, Proof_Descriptor_Lookup lookup) {
  const int* descriptor = lookup ? lookup(kind_id) : nullptr;
  int n_slots = (descriptor && descriptor[2] >= 0) ? descriptor[2] : 0;
  if (n_doubles < 0) n_doubles = 0;
  if (n_ints < 0) n_ints = 0;
  auto* block = static_cast<Proof_Data_Block*>(
      Malloc_ZEB_Mem(__FILE__, __LINE__, "Proof_Data_Block", sizeof(Proof_Data_Block)));
  if (!block) return nullptr;
  size_t bytes = sizeof(double) * n_doubles + sizeof(int) * n_ints + 4 * static_cast<size_t>(n_slots);
  // One allocation: the doubles first, then the ints, then the 4-byte slots.
  auto* data = static_cast<double*>(Malloc_ZEB_Mem(__FILE__, __LINE__, "Proof_Data_Block", bytes ? bytes : 1));
  if (!data) {
    Free_ZEB_Mem(__FILE__, __LINE__, "Proof_Data_Block", block);
    return nullptr;
  }
  std::memset(data, 0, bytes);
  block->Kind_Id = kind_id;
  block->Double_Count = n_doubles;
  block->Data = data;
  block->Int_Count = n_ints;
  block->Ints = reinterpret_cast<int*>(data + n_doubles);
  block->Slots = block->Ints + n_ints;
  block->Descriptor = descriptor;
  block->Reserved = 0;
  return block;
}

void Free_Proof_Data_Block(Proof_Data_Block* block) {
  if (!block) return;
  Free_ZEB_Mem(__FILE__, __LINE__, "Proof_Data_Block", block->Data);
  Free_ZEB_Mem(__FILE__, __LINE__, "Proof_Data_Block", block);
}
