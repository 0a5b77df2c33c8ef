#include <gtest/gtest.h>

#include <cfloat>

#include "engine/fp_mode.h"

namespace borvane::engine {
namespace {

TEST(FpMode, ProductWithSubnormalResultIsFlushedToZero) {
  set_flush_to_zero();
  ASSERT_TRUE(flush_to_zero_enabled());
  // DBL_MIN * 0.5 is exactly representable only as a subnormal; volatile keeps it from folding.
  volatile double smallest_normal = DBL_MIN;
  volatile double half = 0.5;
  const double product = smallest_normal * half;
  EXPECT_EQ(product, 0.0);
}

}  // namespace
}  // namespace borvane::engine
