// The headers nearly every test file includes, precompiled once per test program: the test
// framework's header alone takes longer to read than most test files take to compile.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>
