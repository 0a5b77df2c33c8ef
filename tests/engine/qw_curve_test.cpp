#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/qw_curve.h"

namespace borvane::engine {
namespace {

struct QwCase {
  const char* name;
  std::int32_t code;
  double d, e, nu, q_max, w;
  double expected;
  double tolerance;
};

// Expected values worked by hand from the curve definitions.
TEST(QwCurve, PointsByHand) {
  const QwCase cases[] = {
      // General rock, E 340 MPa, nu 0.2, D 0.6 m, q_max 6250 kPa: slope 4 E / (0.96 pi 0.6) =
      // 7.5157e5 kPa/m, q_max reached at w = 8.316 mm.
      {"rock slope", 241, 0.6, 340000.0, 0.2, 6250.0, 0.001, 751.5650090, 1e-6},
      {"rock just below cap", 241, 0.6, 340000.0, 0.2, 6250.0, 0.0083, 6237.989575, 1e-5},
      {"rock capped", 400, 0.6, 340000.0, 0.2, 6250.0, 0.0084, 6250.0, 0.0},
      {"rock negative w", 241, 0.6, 340000.0, 0.2, 6250.0, -0.001, 751.5650090, 1e-6},
      // API clay or sand at r = 0.05: 0.75 + 0.15 * 8/31 = 0.7887097.
      {"API clay r 0.05", 121, 1.0, 0.0, 0.0, 1000.0, 0.05, 788.7096774, 1e-6},
      {"API sand r 0.05", 131, 1.0, 0.0, 0.0, 1000.0, 0.05, 788.7096774, 1e-6},
      {"API r 0.002", 121, 1.0, 0.0, 0.0, 1000.0, 0.002, 250.0, 1e-9},
      {"API beyond 10 %", 131, 1.0, 0.0, 0.0, 1000.0, 0.2, 1000.0, 0.0},
      // Driven clay: 0.5 sqrt(0.005/0.012) = 0.3227486; q_max at 8 % of D.
      {"driven clay", 123, 0.6, 0.0, 0.0, 1000.0, 0.005, 322.7486122, 1e-6},
      {"driven clay 8 %", 200, 1.0, 0.0, 0.0, 1000.0, 0.08, 1000.0, 1e-9},
      // Driven sand: cube root of 0.005/0.06 = 0.4367902.
      {"driven sand", 133, 0.6, 0.0, 0.0, 1000.0, 0.005, 436.7902324, 1e-6},
      {"driven sand 10 %", 300, 1.0, 0.0, 0.0, 1000.0, 0.2, 1000.0, 0.0},
      // Bored clay polynomial at 6.5 % gives 0.98004, continuous with 0.98 beyond.
      {"bored clay 6.5 %", 221, 1.0, 0.0, 0.0, 1000.0, 0.065, 980.0397323, 1e-5},
      {"bored clay 7 %", 250, 1.0, 0.0, 0.0, 1000.0, 0.07, 980.0, 1e-9},
      // Bored sand: 0.99254 at 5 %, above q_max from about 5.07 %, 1.454 at 10 % and held there.
      {"bored sand 5 %", 231, 1.0, 0.0, 0.0, 1000.0, 0.05, 992.5375, 1e-6},
      {"bored sand 5.1 %", 232, 1.0, 0.0, 0.0, 1000.0, 0.051, 1003.49865, 1e-5},
      {"bored sand 10 %", 233, 1.0, 0.0, 0.0, 1000.0, 0.1, 1454.0, 1e-6},
      {"bored sand 20 % held", 350, 1.0, 0.0, 0.0, 1000.0, 0.2, 1454.0, 1e-6},
      // Null and codes without a curve.
      {"null", 100, 0.6, 0.0, 0.0, 1000.0, 0.01, 0.0, 0.0},
      {"code 135", 135, 0.6, 0.0, 0.0, 1000.0, 0.01, 0.0, 0.0},
      {"code 234", 234, 0.6, 0.0, 0.0, 1000.0, 0.01, 0.0, 0.0},
      // Undefined rock curves give 0: no modulus, nu = 1.
      {"rock E 0", 241, 0.6, 0.0, 0.2, 6250.0, 0.001, 0.0, 0.0},
      {"rock nu 1", 241, 0.6, 340000.0, 1.0, 6250.0, 0.001, 0.0, 0.0},
  };
  for (const QwCase& c : cases) {
    const double q = evaluate_qw_curve(c.code, c.d, c.e, c.nu, c.q_max, c.w);
    EXPECT_TRUE(std::isfinite(q)) << c.name;
    EXPECT_NEAR(q, c.expected, c.tolerance) << c.name;
  }
}

// A run in tension passes q_max = 0: every type gives zeros.
TEST(QwCurve, ZeroMaximumGivesZeroCurve) {
  for (std::int32_t code : {100, 121, 123, 131, 133, 221, 231, 241, 400}) {
    for (double w : {0.0, 0.001, 0.01, 0.06}) {
      EXPECT_EQ(evaluate_qw_curve(code, 0.6, 340000.0, 0.2, 0.0, w), 0.0) << code << " " << w;
    }
  }
}

TEST(QwCurve, ContinuousAtBranchPoints) {
  struct Joint {
    std::int32_t code;
    double w;  // m, with D = 1 m
  };
  const Joint joints[] = {{221, 0.065}, {123, 0.08}, {133, 0.1}, {121, 0.1}, {231, 0.1}};
  for (const Joint& j : joints) {
    const double below = evaluate_qw_curve(j.code, 1.0, 0.0, 0.0, 1000.0, j.w * (1.0 - 1e-9));
    const double above = evaluate_qw_curve(j.code, 1.0, 0.0, 0.0, 1000.0, j.w * (1.0 + 1e-9));
    EXPECT_NEAR(below, above, 0.05) << j.code;
  }
}

}  // namespace
}  // namespace borvane::engine
