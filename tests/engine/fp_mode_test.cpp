#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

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

TEST(FpMode, SubnormalInputsAreStillReadAsTheyAre) {
  set_flush_to_zero();
  // Flush to zero only: a stored subnormal is not taken as zero when it is an operand.
  volatile double tiny = std::numeric_limits<double>::denorm_min();
  EXPECT_TRUE(tiny > 0.0);
  volatile double big = 0x1p60;
  EXPECT_EQ(tiny * big, 0x1p-1014);  // a normal result of a subnormal operand
}

}  // namespace
}  // namespace borvane::engine
