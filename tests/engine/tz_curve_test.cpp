#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/tz_curve.h"

namespace borvane::engine {
namespace {

struct TzCase {
  const char* name;
  std::int32_t code;
  double d, k, fs, z;
  double expected;
  double tolerance;
};

// Expected values worked by hand from the curve definitions.
TEST(TzCurve, PointsByHand) {
  const TzCase cases[] = {
      // General rock, fs 395.3 kPa, D 0.6 m, Er-m 340 MPa at the last table point z = 0.03 m:
      // 0.03 / (0.03/395.3 + 1.5/340000) = 373.58 (about 374).
      {"rock at 5 % of D", 241, 0.6, 340000.0, 395.3, 0.03, 373.5827554, 1e-6},
      {"user rock same curve", 400, 0.6, 340000.0, 395.3, 0.03, 373.5827554, 1e-6},
      {"rock negative z uses |z|", 241, 0.6, 340000.0, 395.3, -0.03, 373.5827554, 1e-6},
      // API clay peaks at fs at 1 % of D and falls to 0.9 fs at 2 % and beyond.
      {"API clay 1 %", 121, 0.6, 0.0, 100.0, 0.006, 100.0, 1e-9},
      {"API clay 2 %", 121, 0.6, 0.0, 100.0, 0.012, 90.0, 1e-9},
      {"API clay 5 %", 121, 0.6, 0.0, 100.0, 0.03, 90.0, 1e-9},
      {"API clay 1.5 % (softening)", 121, 0.6, 0.0, 100.0, 0.009, 95.0, 1e-9},
      {"API clay 0.16 %", 121, 1.0, 0.0, 100.0, 0.0016, 30.0, 1e-9},
      // API sand: fs x / 0.00254 below 0.1 in: 80 * 0.001 / 0.00254 = 31.496.
      {"API sand rising", 131, 0.6, 0.0, 80.0, 0.001, 31.49606299, 1e-7},
      {"API sand at 0.1 in", 131, 0.6, 0.0, 80.0, 0.00254, 80.0, 1e-9},
      {"API sand beyond", 131, 0.6, 0.0, 80.0, 0.02, 80.0, 0.0},
      // Coyle and Reese: at 0.0008 m, 0.38 + 0.41 (0.000292/0.000508) = 0.615669.
      {"Coyle-Reese between points", 123, 0.6, 0.0, 100.0, 0.0008, 61.56692913, 1e-7},
      {"Coyle-Reese peak", 124, 0.6, 0.0, 100.0, 0.002032, 100.0, 1e-9},
      {"Coyle-Reese residual", 200, 0.6, 0.0, 100.0, 0.01, 93.0, 1e-9},
      // Mosher: 0.001 / (1/K + 0.001/50) with K(33) = 21331.138.
      {"Mosher hyperbola", 133, 0.6, 21331.13817, 50.0, 0.001, 14.95219249, 1e-6},
      {"Mosher no constant", 300, 0.6, 0.0, 50.0, 0.001, 0.0, 0.0},
      {"rock no modulus", 241, 0.6, 0.0, 395.3, 0.01, 0.0, 0.0},
      // O'Neill and Reese bored clay: 0.593157 fs at 0.12 %, 0.978929 at 0.74 %, 0.833 beyond 2 %.
      {"bored clay 0.12 %", 221, 1.0, 0.0, 100.0, 0.0012, 59.3157, 1e-9},
      {"bored clay 0.74 %", 250, 1.0, 0.0, 100.0, 0.0074, 97.89287181, 1e-6},
      {"bored clay 1.5 %", 221, 1.0, 0.0, 100.0, 0.015, 97.8929 - 11.5817 * 0.76, 1e-9},
      {"bored clay 3 %", 221, 1.0, 0.0, 100.0, 0.03, 83.3, 1e-9},
      // O'Neill and Reese bored sand: 4.15p - 7.36p^2 + 6.34p^3 - 2.16p^4 at p = 0.908333 is
      // 0.978112, continuous with the constant part.
      {"bored sand at 0.908333 % (either side)", 231, 1.0, 0.0, 100.0, 0.00908333, 97.81121318, 2e-5},
      {"bored sand beyond", 350, 1.0, 0.0, 100.0, 0.02, 97.8112, 1e-9},
      // Null layers and codes without a family.
      {"null air", 100, 0.6, 1.0, 100.0, 0.01, 0.0, 0.0},
      {"null water", 150, 0.6, 1.0, 100.0, 0.01, 0.0, 0.0},
      {"code 125", 125, 0.6, 1.0, 100.0, 0.01, 0.0, 0.0},
      {"code 135", 135, 0.6, 1.0, 100.0, 0.01, 0.0, 0.0},
      {"code 136", 136, 0.6, 1.0, 100.0, 0.01, 0.0, 0.0},
      {"code 234", 234, 0.6, 1.0, 100.0, 0.01, 0.0, 0.0},
      // Undefined points give 0, never 0/0: z = 0 with fs = 0 (a general-rock alpha of 0).
      {"rock fs 0 at z 0", 241, 0.6, 340000.0, 0.0, 0.0, 0.0, 0.0},
      {"rock fs 0", 241, 0.6, 340000.0, 0.0, 0.01, 0.0, 0.0},
      {"Mosher fs 0 at z 0", 133, 0.6, 11243.84, 0.0, 0.0, 0.0, 0.0},
      {"negative fs", 221, 0.6, 0.0, -5.0, 0.01, 0.0, 0.0},
  };
  for (const TzCase& c : cases) {
    const double t = evaluate_tz_curve(c.code, c.d, c.k, c.fs, c.z);
    EXPECT_TRUE(std::isfinite(t)) << c.name;
    EXPECT_NEAR(t, c.expected, c.tolerance) << c.name;
  }
}

TEST(TzCurve, ZeroAtZeroDisplacementForEveryFamily) {
  for (std::int32_t code : {100, 121, 123, 124, 131, 133, 134, 200, 221, 231, 232, 233, 241, 250,
                            300, 350, 400}) {
    EXPECT_EQ(evaluate_tz_curve(code, 0.6, 20000.0, 100.0, 0.0), 0.0) << code;
  }
}

// Family boundaries are continuous (no jump where one branch hands over to the next).
TEST(TzCurve, ContinuousAtBranchPoints) {
  struct Joint {
    std::int32_t code;
    double z;  // m, with D = 1 m
  };
  const Joint joints[] = {{221, 0.0012}, {221, 0.0074}, {221, 0.02}, {231, 0.00908333},
                          {121, 0.01},   {121, 0.02},   {131, 0.00254}, {123, 0.004064}};
  for (const Joint& j : joints) {
    const double below = evaluate_tz_curve(j.code, 1.0, 0.0, 100.0, j.z * (1.0 - 1e-9));
    const double above = evaluate_tz_curve(j.code, 1.0, 0.0, 100.0, j.z * (1.0 + 1e-9));
    EXPECT_NEAR(below, above, 1e-3) << j.code << " at " << j.z;
  }
}

struct SandCase {
  double phi;
  double expected;
};

// K = (52.26 phi - 1170.4) phi + 3043.2 with phi limited to 28..38 degrees.
TEST(TzCurve, SandConstantByHand) {
  const SandCase cases[] = {{28.0, 11243.84}, {20.0, 11243.84}, {38.0, 34031.44},
                            {45.0, 34031.44}, {33.0, 21331.14}, {std::nan(""), 11243.84}};
  for (const SandCase& c : cases) {
    EXPECT_NEAR(sand_tz_constant(c.phi), c.expected, 0.005) << c.phi;
  }
}

TEST(TzCurve, FamiliesAndNames) {
  EXPECT_EQ(tz_curve_family(100), 1);
  EXPECT_EQ(tz_curve_family(150), 1);
  EXPECT_EQ(tz_curve_family(121), 2);
  EXPECT_EQ(tz_curve_family(131), 3);
  EXPECT_EQ(tz_curve_family(200), 4);
  EXPECT_EQ(tz_curve_family(134), 5);
  EXPECT_EQ(tz_curve_family(250), 6);
  EXPECT_EQ(tz_curve_family(233), 7);
  EXPECT_EQ(tz_curve_family(400), 8);
  EXPECT_EQ(tz_curve_family(135), 0);
  EXPECT_STREQ(tz_curve_name(150), "Null Material under Water");
  EXPECT_STREQ(tz_curve_name(100), "Null Material above Water");
  EXPECT_STREQ(tz_curve_name(241), "O'Neill and Hassan (1994) Rock");
  EXPECT_STREQ(tz_curve_name(234), "");
}

}  // namespace
}  // namespace borvane::engine
