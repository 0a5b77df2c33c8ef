#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "lateralfe/pylaws/py_resistance.h"

namespace borvane::lateralfe {
namespace {

using Lookup = std::optional<double> (*)(double, double, std::int32_t);

// Chart coefficients against z/D. Expected values are the three-point Lagrange quadratic through
// the chart points worked by hand (e.g. A_s at z/D = 0.25 through 0, 0.5, 1: weights 0.375, 0.75,
// -0.125 give 0.235 x 0.375 + 0.364 x 0.75 - 0.459 x 0.125 = 0.30375), the others printed by
// tests/lateralfe/pylaws/reference/py_laws_reference.py. z/D = 1.2 uses points 1, 1.5, 2 and
// z/D = 2.7 (clay) or 4.7 (sand) the last three points.
TEST(PyCharts, InterpolateThroughThreePointsAndHoldTheEndValue) {
  struct Case {
    const char* chart;
    Lookup lookup;
    int load_kind;
    double ratio;
    double expected;
  };
  const Case cases[] = {
      {"clay As", lookup_stiff_clay_chart, 1, 0.0, 0.235},
      {"clay As", lookup_stiff_clay_chart, 1, 0.25, 0.30375},
      {"clay As", lookup_stiff_clay_chart, 1, 1.2, 0.48828},
      {"clay As", lookup_stiff_clay_chart, 1, 2.7, 0.5964},
      {"clay As", lookup_stiff_clay_chart, 1, 3.0, 0.6},
      {"clay As", lookup_stiff_clay_chart, 1, 40.0, 0.6},
      {"clay Ac", lookup_stiff_clay_chart, 2, 0.25, 0.233},
      {"clay Ac", lookup_stiff_clay_chart, 0, 1.2, 0.2952},
      {"clay Ac", lookup_stiff_clay_chart, 2, 3.0, 0.3},
      {"sand As", lookup_sand_chart_a, 1, 0.25, 2.6575},
      {"sand As", lookup_sand_chart_a, 1, 1.2, 1.9616},
      {"sand As", lookup_sand_chart_a, 1, 4.7, 0.886},
      {"sand As", lookup_sand_chart_a, 1, 5.0, 0.88},
      {"sand Ac", lookup_sand_chart_a, 2, 1.2, 1.1004},
      {"sand Ac", lookup_sand_chart_a, 2, 9.0, 0.88},
      {"sand Bs", lookup_sand_chart_b, 1, 2.7, 0.7928},
      {"sand Bs", lookup_sand_chart_b, 1, 4.7, 0.509},
      {"sand Bs", lookup_sand_chart_b, 1, 5.0, 0.5},
      // The cyclic B chart holds single-precision values: 0.53f, and 0.55f in the flat end piece.
      {"sand Bc", lookup_sand_chart_b, 2, 0.0, 0.5299999713897705},
      {"sand Bc", lookup_sand_chart_b, 2, 1.2, 0.85040000200271604},
      {"sand Bc", lookup_sand_chart_b, 2, 4.5, 0.550000011920929},
      {"sand Bc", lookup_sand_chart_b, 2, 4.7, 0.550000011920929},
      {"sand Bc", lookup_sand_chart_b, 2, 5.0, 0.55},
  };
  for (const Case& c : cases) {
    // Width 2 m: the ratio, not the depth, is looked up.
    const std::optional<double> v = c.lookup(2.0, 2.0 * c.ratio, c.load_kind);
    ASSERT_TRUE(v.has_value()) << c.chart << " at " << c.ratio;
    EXPECT_NEAR(*v, c.expected, 1e-14) << c.chart << " at " << c.ratio;
  }
  // The end values are exact.
  EXPECT_EQ(lookup_sand_chart_b(1.0, 6.0, 2), 0.55);
  EXPECT_EQ(lookup_sand_chart_b(1.0, 6.0, 1), 0.5);
  EXPECT_EQ(lookup_sand_chart_a(1.0, 6.0, 2), 0.88);
}

TEST(PyCharts, NoValueAboveTheSurfaceOrForNaN) {
  for (const Lookup lookup : {lookup_stiff_clay_chart, lookup_sand_chart_a, lookup_sand_chart_b}) {
    EXPECT_FALSE(lookup(1.0, -0.01, 1));
    EXPECT_FALSE(lookup(1.0, std::nan(""), 2));
    EXPECT_FALSE(lookup(0.0, 0.0, 1));    // 0 / 0
    EXPECT_TRUE(lookup(0.0, 1.0, 1));     // z / 0 = infinity: the end value
    EXPECT_FALSE(lookup(-1.0, 1.0, 1));   // negative ratio
  }
}

}  // namespace
}  // namespace borvane::lateralfe
