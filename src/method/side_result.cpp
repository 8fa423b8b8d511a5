// Results of a joint side and of a load case. The arrays of a computation are allocated
// zero-filled and copied as bytes, which the records allow only while they stay plain data.
#include "method/side_result.h"

#include <type_traits>

static_assert(std::is_trivially_copyable_v<Load_Case_Result_Record> &&
                  std::is_trivially_copyable_v<Load_Case_Summary_Record>,
              "result records are allocated zero-filled and copied as bytes");

void Copy_Case_Summary(const Load_Case_Result_Record* from, Load_Case_Summary_Record* to)
{
    to->U_Joint = from->U_Joint;
    for (int s = 0; s < 2; ++s) to->side[s] = from->side[s];
}
