// Section-model builder: the cached key of the section built last. Any model laid by another
// caller replaces the engine's one model, so Calc_DWQB forgets the key through
// Invalidate_Section_Cache and the next request builds again.
#include "thinwall/section_builder.h"

namespace {

Section_Model_Key Cached_Key = {SECTION_KEY_NONE, 0, 0, {}, {}, {}, ' ', 0, 0, nullptr};

}  // namespace

const Section_Model_Key* Get_Cached_Section_Key() { return &Cached_Key; }

void Invalidate_Section_Cache() { Cached_Key.Key_Type = SECTION_KEY_NONE; }
