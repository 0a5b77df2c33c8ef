#include "model/section_geometry.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace borvane::model {
namespace {

constexpr double kPi = 3.141592653589793;

struct SectionCase {
  const char* name;
  std::int32_t type;
  std::array<double, 4> dims;
  double perimeter, gross, net, inertia;
};

// Expected values worked by hand from the section formulas.
TEST(SectionProperties, EachTypeByHand) {
  const SectionCase cases[] = {
      // Circle D = 0.6: 0.6 pi, 0.09 pi, pi 0.6^4 / 64.
      {"circular", 1, {0.6, 0, 0, 0}, 1.884955592153876, 0.2827433388230814, 0.2827433388230814,
       0.006361725123519332},
      // Rectangle 0.5 x 0.8: 2.6, 0.4, 0.5 * 0.512 / 12.
      {"rectangular", 2, {0.5, 0.8, 0, 0}, 2.6, 0.4, 0.4, 0.021333333333333333},
      // Octagon across flats 1.0: 8/2.41421356 = 3.3137085, 0.8284271, 0.0547.
      {"octagonal", 3, {1.0, 0, 0, 0}, 3.313708498984761, 0.8284271247461903, 0.8284271247461903,
       0.0547},
      // H: B 0.3, H 0.3, t 0.01, T 0.02: net 2*0.3*0.02 + 0.01*0.26 = 0.0146;
      // I = (0.3*0.027 - 0.26^3 * 0.29)/12 = (0.0081 - 0.00509704)/12 = 2.50246667e-4.
      {"H", 4, {0.3, 0.3, 0.01, 0.02}, 1.2, 0.09, 0.0146, 2.5024666666666667e-4},
      // Pipe 0.6 / 0.5: net (0.36-0.25) pi/4 = 0.0863937980; I = pi (0.1296-0.0625)/64.
      {"pipe", 5, {0.6, 0.5, 0, 0}, 1.884955592153876, 0.2827433388230814, 0.08639379797371932,
       kPi * 0.0671 / 64.0},
      {"user", 6, {9.0, 2.5, 0.4, 0.01}, 2.5, 0.4, 0.4, 0.01},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SectionProperties p{};
    ASSERT_TRUE(compute_section_properties(c.type, c.dims, p));
    EXPECT_NEAR(p.perimeter, c.perimeter, 1e-12);
    EXPECT_NEAR(p.gross_area, c.gross, 1e-12);
    EXPECT_NEAR(p.net_area, c.net, 1e-12);
    EXPECT_NEAR(p.inertia, c.inertia, 1e-14);
  }
}

TEST(SectionProperties, DegenerateShapesAndUnknownType) {
  SectionProperties p{};
  ASSERT_TRUE(compute_section_properties(5, {0.6, 0.0, 0, 0}, p));
  EXPECT_NEAR(p.net_area, p.gross_area, 1e-15);
  // t = B and T = H/2: the H section is solid.
  ASSERT_TRUE(compute_section_properties(4, {0.3, 0.4, 0.3, 0.2}, p));
  EXPECT_NEAR(p.net_area, 0.3 * 0.4, 1e-15);

  SectionProperties kept{1.0, 2.0, 3.0, 4.0};
  for (int bad : {0, 7, -1}) {
    EXPECT_FALSE(compute_section_properties(bad, {0.6, 0, 0, 0}, kept));
    EXPECT_EQ(kept.perimeter, 1.0);
    EXPECT_EQ(kept.gross_area, 2.0);
    EXPECT_EQ(kept.net_area, 3.0);
    EXPECT_EQ(kept.inertia, 4.0);
  }
}

}  // namespace
}  // namespace borvane::model
