// Copy of a record of the material folder (material, plate, partial factors) whose source may
// be the destination itself: the destination takes its defaults first, then the source if any.
#pragma once

template <typename Record>
int Copy_Record(const Record* src, Record* dst, int (*init)(Record*)) {
  if (dst == nullptr) return 0;
  const Record source = src != nullptr ? *src : Record{};
  init(dst);
  if (src != nullptr) *dst = source;
  return 0;
}
