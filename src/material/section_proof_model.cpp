// Bridge from the section proofs to the section-model builder: the builder reads the profile
// number and shape code of the section code, the 40-character name record and the eight shape
// numbers, which are copied into the builder's records here.
#include "material/section_proof_model.h"

#include <cstring>

#include "material/section_builder.h"

int Build_Proof_Section_Model(const double* transformation, const Section_Code_Record* code, const char* name,
                              const float* numbers, int mode, FILE* import_file, FILE* message_file) {
  Section_Name_Record name_record;
  std::memset(&name_record, ' ', sizeof name_record);
  if (name) std::memcpy(&name_record, name, sizeof name_record);
  Section_Numbers_Record number_record{};
  if (numbers) std::memcpy(number_record.Shape_Numbers, numbers, sizeof number_record.Shape_Numbers);
  return Build_Section_Model(transformation, code, &name_record, &number_record, mode, import_file, message_file);
}
