// Section-model builder: the key of the section last built and its cache, so that repeated
// requests for one member section cost one key comparison.
#pragma once

#include "thinwall/dwqb.h"

constexpr int SECTION_KEY_NONE = 99999;

// The key of the model built last (type SECTION_KEY_NONE: nothing cached).
const Section_Model_Key* Get_Cached_Section_Key();
