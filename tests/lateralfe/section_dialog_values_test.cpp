/*
 * Checks section_dialog_values against hand-worked perimeter, area and inertia for every section
 * index from 1 to 5. The rows include edge shapes such as an H whose web spans the full width, and
 * a pipe with zero bore, which must match the solid circle. Indices outside 1 to 5 must give an
 * empty result.
 */
#include "lateralfe/tools/section_dialog_values.h"

#include <gtest/gtest.h>

#include <cmath>

namespace borvane::lateralfe {
namespace {

constexpr double kPi = 3.141592653589793;

struct Row {
  const char* name;
  std::int32_t index;
  double d1, d2, t_f, t_w;
  double perimeter, area, inertia;  // worked by hand from the section formulas
};

TEST(SectionDialogValues, EverySectionType) {
  const Row rows[] = {
      {"circular D 1", 1, 1.0, 0, 0, 0, 3.141592653589793, 0.7853981633974483, kPi / 64.0},
      {"rectangular 2 x 1", 2, 2.0, 1.0, 0, 0, 6.0, 2.0, 2.0 / 12.0},
      // 8 d / (1 + sqrt 2), 2 (sqrt 2 - 1) d^2 and the axial engine's 0.0547 d^4, d = 2.
      {"octagonal d 2", 3, 2.0, 0, 0, 0, 6.627416997969522, 3.313708498984761, 0.8752},
      // B = H = 0.3, t_f 0.02, t_w 0.01: (0.3 0.3^3 - 0.29 0.26^3) / 12; rectangle's perimeter, area.
      {"H 0.3 x 0.3", 4, 0.3, 0.3, 0.02, 0.01, 1.2, 0.09, 0.0002502466666666665},
      {"H with web as wide as B", 4, 0.4, 0.6, 0.05, 0.4, 2.0, 0.24, 0.4 * 0.216 / 12.0},
      // pi (0.6^4 - 0.5^4) / 64 and the annulus pi (0.36 - 0.25) / 4.
      {"pipe 0.6 / 0.5", 5, 0.6, 0.5, 0, 0, 0.6 * kPi, 0.0863937979737193, 0.003293763547748048},
      {"pipe with no bore", 5, 1.0, 0.0, 0, 0, 3.141592653589793, 0.7853981633974483, kPi / 64.0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const auto v = section_dialog_values(r.index, r.d1, r.d2, r.t_f, r.t_w);
    ASSERT_TRUE(v.has_value());
    // Tolerances scale with the expected value, so they stay meaningful from the H section's
    // 2.5e-4 inertia to the rectangle's 6.0 perimeter; inertia gets a bound ten times looser than
    // perimeter and area.
    EXPECT_NEAR(v->perimeter, r.perimeter, 1e-14 * r.perimeter);
    EXPECT_NEAR(v->area, r.area, 1e-14 * r.area);
    EXPECT_NEAR(v->inertia, r.inertia, 1e-13 * r.inertia);
  }
}

TEST(SectionDialogValues, IndexOutsideTheFiveTypesGivesNothing) {
  for (const std::int32_t index : {0, 6, -1, 1013}) {
    EXPECT_FALSE(section_dialog_values(index, 1.0, 0.5, 0.1, 0.1).has_value()) << index;
  }
}

}  // namespace
}  // namespace borvane::lateralfe
