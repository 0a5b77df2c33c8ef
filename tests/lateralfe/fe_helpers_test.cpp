#include "lateralfe/beam/fe_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace borvane::lateralfe {
namespace {

constexpr double kUnset = -999.0;  // marks a root the case must not write

TEST(SolveQuadratic, RootsAndFlags) {
  struct Row {
    const char* name;
    double a, b, c;
    std::int32_t flag;
    double x1, x2, x3;  // kUnset: left as it was
  };
  const Row rows[] = {
      {"two roots, a > 0", 1, -3, 2, 0, 2, 1, kUnset},
      {"two roots, a < 0", -1, 3, -2, 0, 1, 2, kUnset},
      {"double root", 1, 2, 1, 1, -1, kUnset, -1},
      {"linear", 0, 2, -4, 1, 2, kUnset, 2},
      {"no real root", 1, 0, 1, 2, kUnset, kUnset, kUnset},
      {"no equation", 0, 0, 5, 2, kUnset, kUnset, kUnset},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    QuadraticRoots roots{kUnset, kUnset, kUnset, -1};
    solve_quadratic(r.a, r.b, r.c, roots);
    EXPECT_EQ(roots.flag, r.flag);
    EXPECT_DOUBLE_EQ(roots.x1, r.x1);
    EXPECT_DOUBLE_EQ(roots.x2, r.x2);
    EXPECT_DOUBLE_EQ(roots.x3, r.x3);
  }
}

// Entry (r, c) of a column-ordered m x m matrix.
double entry(const std::vector<double>& k, std::size_t m, std::size_t r, std::size_t c) {
  return k[r + m * c];
}

TEST(BuildBeamSoilStiffness, OneElementOnSprings) {
  // EI 1, L 1, springs 2 at both nodes: 12 EI/h^3 + h k / 2 = 13, 4 EI/h = 4; the rigid head adds
  // 5000 EI to the head rotation only.
  const std::vector<double> ei{1.0}, spring{2.0, 2.0};
  for (const std::int32_t head : {0, 1}) {
    SCOPED_TRACE(head);
    std::vector<double> k(16, kUnset);
    build_beam_soil_stiffness(ei, spring, 1.0, 1, k, head);
    EXPECT_EQ(entry(k, 4, 0, 0), 13.0);
    EXPECT_EQ(entry(k, 4, 1, 1), head == 1 ? 5004.0 : 4.0);
    EXPECT_EQ(entry(k, 4, 2, 2), 13.0);
    EXPECT_EQ(entry(k, 4, 3, 3), 4.0);
    // Off the diagonal: 6, -12, 6 / -6, 2 / -6, symmetric.
    EXPECT_EQ(entry(k, 4, 0, 1), 6.0);
    EXPECT_EQ(entry(k, 4, 0, 2), -12.0);
    EXPECT_EQ(entry(k, 4, 1, 2), -6.0);
    EXPECT_EQ(entry(k, 4, 1, 3), 2.0);
    EXPECT_EQ(entry(k, 4, 2, 3), -6.0);
    for (std::size_t r = 0; r < 4; ++r) {
      for (std::size_t c = 0; c < 4; ++c) EXPECT_EQ(entry(k, 4, r, c), entry(k, 4, c, r));
    }
  }
}

TEST(BuildBeamSoilStiffness, DegenerateCountsAndLengths) {
  std::vector<double> k(16, kUnset);
  build_beam_soil_stiffness({}, {}, 1.0, 0, k, 0);  // n = 0: a 2 x 2 zero matrix, nothing else
  EXPECT_EQ(std::vector<double>(k.begin(), k.begin() + 4), std::vector<double>(4, 0.0));
  EXPECT_EQ(k[4], kUnset);

  std::vector<double> untouched(16, kUnset);
  build_beam_soil_stiffness({}, {}, 1.0, -1, untouched, 0);
  EXPECT_EQ(untouched, std::vector<double>(16, kUnset));

  // A zero or non-finite length assembles nothing rather than dividing by zero.
  for (const double length : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
    std::vector<double> zero(16, kUnset);
    build_beam_soil_stiffness(std::vector<double>{1.0}, std::vector<double>{2.0, 2.0}, length, 1,
                              zero, 1);
    EXPECT_EQ(zero, std::vector<double>(16, 0.0)) << length;
  }
}

TEST(DenseVectorHelpers, CountIsInPairs) {
  // n = 1 is a 2 x 2 matrix in column order: [[1, 3], [2, 4]] times (1, 1) = (4, 6).
  const std::vector<double> k{1, 2, 3, 4};
  std::vector<double> y{kUnset, kUnset, kUnset};
  multiply_square_matrix(k, std::vector<double>{1, 1}, y, 1);
  EXPECT_EQ(y, (std::vector<double>{4, 6, kUnset}));

  std::vector<double> c(5, kUnset);
  add_vectors(std::vector<double>{1, 2, 3, 4}, std::vector<double>{10, 20, 30, 40}, c, 2);
  EXPECT_EQ(c, (std::vector<double>{11, 22, 33, 44, kUnset}));
  add_vectors(std::vector<double>{1, 2}, std::vector<double>{1, 2}, c, 0);  // nothing written
  EXPECT_EQ(c[0], 11.0);
}

TEST(RelativeChangeNorm, Ratios) {
  const std::vector<double> y{3, 4, 0, 0};
  std::vector<double> d(4, kUnset);
  double ratio = kUnset;
  relative_change_norm(y, y, 2, d, ratio);
  EXPECT_EQ(ratio, 0.0);
  relative_change_norm(std::vector<double>(4, 0.0), y, 2, d, ratio);
  EXPECT_EQ(ratio, 1.0);
  EXPECT_EQ(d, y);
  // x = (0, 0, 3, 4) against y: d = (3, 4, -3, -4), |d| = sqrt 50, |y| = 5.
  relative_change_norm(std::vector<double>{0, 0, 3, 4}, y, 2, d, ratio);
  EXPECT_DOUBLE_EQ(ratio, std::sqrt(50.0) / 5.0);

  // No pairs: ratio 0, d untouched (not 0/0).
  std::vector<double> d0(4, kUnset);
  relative_change_norm(y, y, 0, d0, ratio);
  EXPECT_EQ(ratio, 0.0);
  EXPECT_EQ(d0, std::vector<double>(4, kUnset));
  // A zero reference: 0 when nothing changed, a finite "far off" otherwise.
  relative_change_norm(std::vector<double>(4, 0.0), std::vector<double>(4, 0.0), 2, d, ratio);
  EXPECT_EQ(ratio, 0.0);
  relative_change_norm(y, std::vector<double>(4, 0.0), 2, d, ratio);
  EXPECT_TRUE(std::isfinite(ratio));
  EXPECT_GT(ratio, 1e300);
}

}  // namespace
}  // namespace borvane::lateralfe
