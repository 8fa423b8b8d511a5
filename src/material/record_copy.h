// Copy and comparison of the records of the material folder (material, plate, partial factors).
#pragma once

// Two stored values of a record count as equal when they differ by less than 0.01.
inline bool Near_Value(double a, double b) { return a - b < 0.01 && b - a < 0.01; }

// A copy whose source may be the destination itself: the destination takes its defaults first,
// then the source if any.
// (A source overwrites every member, so the defaults are only laid when there is none.)
template <typename Record>
int Copy_Record(const Record* src, Record* dst, int (*init)(Record*)) {
  if (dst == nullptr) return 0;
  if (src == nullptr) init(dst);
  else if (src != dst) *dst = *src;
  return 0;
}
