// Results of a joint side and of a load case. The arrays of a computation are allocated
// zero-filled and copied as bytes, which the records allow only while they stay plain data.
#include "method/side_result.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

static_assert(std::is_trivially_copyable_v<Joint_Side_Result_Record> &&
                  std::is_standard_layout_v<Load_Case_Result_Record>,
              "result records are allocated zero-filled and copied as bytes");

void Copy_Side_Summary(const Joint_Side_Result_Record* from, Joint_Side_Result_Record* to)
{
    std::memcpy(static_cast<void*>(to), from, offsetof(Joint_Side_Result_Record, N_d));
}
