// Bridge from the section proofs to the section-model builder: the builder reads only the
// profile number and shape code of the section code, the 40-character name record and the
// eight shape numbers, which are handed over here field by field.
#include "sectioncheck/section_proof_model.h"

#include <cstring>

#include "thinwall/section_builder.h"

int Build_Proof_Section_Model(int profile_number, int shape_code, const char* name, const float* numbers, int mode,
                              FILE* import_file, FILE* message_file) {
  Section_Code_Record code{};
  code.Profile_Number = profile_number;
  code.Shape_Code = shape_code;
  Section_Name_Record name_record;
  std::memset(&name_record, ' ', sizeof name_record);
  if (name) std::memcpy(&name_record, name, sizeof name_record);
  Section_Numbers_Record number_record{};
  if (numbers) std::memcpy(number_record.Shape_Numbers, numbers, sizeof number_record.Shape_Numbers);
  return Build_Section_Model_Default(&code, &name_record, &number_record, mode, import_file, message_file);
}
