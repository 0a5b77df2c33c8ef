#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine/head_curve_search.h"

namespace borvane::engine {
namespace {

struct BracketCase {
  const char* name;
  std::vector<double> loads;
  double h;
  int k;            // expected 0-based lower point, -1 not found
  double expected;  // interpolated settlement with settlements 0, 1, 2, ... (point index)
};

TEST(HeadCurveSearch, BracketAndInterpolation) {
  const BracketCase cases[] = {
      {"inside first interval", {0, 10, 20, 20, 30}, 5.0, 0, 0.5},
      {"first pair wins at a shared point", {0, 10, 20, 20, 30}, 10.0, 0, 1.0},
      // H on a plateau: the settlement of the first point that reaches H.
      {"on a plateau", {0, 10, 20, 20, 30}, 20.0, 1, 2.0},
      {"plateau at the end", {0, 10, 10, 10}, 10.0, 0, 1.0},
      {"top of the curve", {0, 10, 20, 20, 30}, 30.0, 3, 4.0},
      {"above the curve", {0, 10, 20, 20, 30}, 30.5, -1, 0.0},
      {"negative load", {0, 10, 20}, -1.0, -1, 0.0},
      // Equal loads in the bracket: the lower point's settlement (no division by zero).
      {"equal loads at zero", {0, 0, 10}, 0.0, 0, 0.0},
      {"interpolation", {0, 10, 30}, 25.0, 1, 1.75},
  };
  for (const BracketCase& c : cases) {
    const CurveBracket b = find_curve_bracket(c.loads, c.h);
    EXPECT_EQ(b.k, c.k) << c.name;
    std::vector<double> s(c.loads.size());
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<double>(i);
    EXPECT_DOUBLE_EQ(interpolate_in_bracket(b, s), c.expected) << c.name;
  }
}

TEST(HeadCurveSearch, NewtonOnALineStopsAfterOneUpdate) {
  // g(w) = 1362.28 - 1.0416e6 w: root 1.30787e-3, reached by the first update up to rounding.
  const NewtonResult r = newton_from_zero([](double w) { return 1362.28 - 1041600.0 * w; });
  EXPECT_EQ(r.updates, 1);
  EXPECT_TRUE(r.converged);
  EXPECT_NEAR(r.root, 1362.28 / 1041600.0, 1e-15);
}

TEST(HeadCurveSearch, NewtonAlreadyAtRoot) {
  const NewtonResult r = newton_from_zero([](double w) { return 5e-6 + w; });
  EXPECT_EQ(r.updates, 0);
  EXPECT_EQ(r.root, 0.0);
  EXPECT_TRUE(r.converged);
}

TEST(HeadCurveSearch, NewtonZeroSlope) {
  const NewtonResult r = newton_from_zero([](double) { return 3.0; });
  EXPECT_TRUE(r.zero_slope);
  EXPECT_FALSE(r.converged);
  EXPECT_EQ(r.updates, 0);
  EXPECT_EQ(r.root, 0.0);
}

TEST(HeadCurveSearch, NewtonWithoutRootStopsAfter24Updates) {
  int calls = 0;
  const NewtonResult r = newton_from_zero([&](double w) {
    ++calls;
    return w * w + 1.0;  // no real root
  });
  EXPECT_FALSE(r.converged);
  EXPECT_FALSE(r.zero_slope);
  EXPECT_EQ(r.updates, 24);
  EXPECT_TRUE(std::isfinite(r.root));
  // One start value, then four difference points and one new residual per update.
  EXPECT_EQ(calls, 1 + 24 * 5);
}

TEST(HeadCurveSearch, NewtonFiveStepDifferenceIsExactOnCubic) {
  // The five-point forward difference is exact for polynomials up to degree 4; on
  // g = (w - 0.01)^3 + 0.001 (w - 0.01) the iteration converges to 0.01.
  const NewtonResult r = newton_from_zero([](double w) {
    const double x = w - 0.01;
    return 1e6 * (x * x * x + 0.001 * x);
  });
  EXPECT_TRUE(r.converged);
  EXPECT_NEAR(r.root, 0.01, 1e-8);
}

}  // namespace
}  // namespace borvane::engine
