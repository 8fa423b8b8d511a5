// The higher layer of the fixture.
#pragma once

#include "low/low.h"
