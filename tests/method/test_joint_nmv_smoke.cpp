#include <gtest/gtest.h>
#include "method/joint_nmv.h"
TEST(Smoke, Builds) { auto* m = jointNMV_Create_Model(1,1,0,0); jointNMV_Free_Model(m); }
