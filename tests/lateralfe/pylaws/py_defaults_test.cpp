/*
 * Checks the default soil-parameter helpers against tabulated values. It covers clay J, eps50 and
 * stiff-clay k at the edges of their strength bands, the sand modulus from the friction angle, and
 * the rock-mass modulus from compressive strength. Each test only calls free functions and
 * compares results, exactly or to a relative tolerance.
 */
#include "lateralfe/pylaws/py_defaults.h"

#include <gtest/gtest.h>

#include <cmath>

namespace borvane::lateralfe {
namespace {

// Each strength sits just below or above a band edge, so moving a boundary between < and <= shows
// up: 25.0 already takes eps50 0.01 while J only drops to 0.25 above 25, and 100.0 keeps the lower
// k while 100.5 doubles it.
TEST(PyDefaults, ClayConstantsAtTheirBounds) {
  const struct {
    double su, j, eps50, k_static, k_cyclic;
  } cases[] = {
      {10.0, 0.5, 0.02, 135700, 54300},   {24.0, 0.5, 0.02, 135700, 54300},
      {25.0, 0.5, 0.01, 135700, 54300},   {25.01, 0.25, 0.01, 135700, 54300},
      {48.0, 0.25, 0.01, 135700, 54300},  {48.5, 0.25, 0.007, 135700, 54300},
      {96.0, 0.25, 0.007, 135700, 54300}, {100.0, 0.25, 0.005, 135700, 54300},
      {100.5, 0.25, 0.005, 271400, 108500}, {192.0, 0.25, 0.005, 271400, 108500},
      {193.0, 0.25, 0.004, 271400, 108500}, {200.0, 0.25, 0.004, 271400, 108500},
      {250.0, 0.25, 0.004, 543000, 217000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(default_clay_j(c.su), c.j) << c.su;
    EXPECT_EQ(default_clay_eps50(c.su), c.eps50) << c.su;
    EXPECT_EQ(default_stiff_clay_k(c.su, 1), c.k_static) << c.su;
    EXPECT_EQ(default_stiff_clay_k(c.su, 2), c.k_cyclic) << c.su;
    // Load code 0 gets the cyclic k, as code 2 does; only code 1 gives the static value.
    EXPECT_EQ(default_stiff_clay_k(c.su, 0), c.k_cyclic) << c.su;
  }
}

// k = 3.2837e-5 phi^5.6945 below the water table and 4.14201e-6 phi^6.4161 above it, phi within
// 20..40 degrees (values worked in python3 from these powers).
TEST(PyDefaults, SandModulusFromTheFrictionAngle) {
  const struct {
    double phi, below, above;
  } cases[] = {
      {15.0, 841.54778892990714, 922.03986453859682},
      {20.0, 841.54778892990714, 922.03986453859682},
      {30.0, 8468.9673384405451, 12432.796508621217},
      {40.0, 43580.689153009436, 78738.702402382885},
      {45.0, 43580.689153009436, 78738.702402382885},
  };
  // Angles 15 and 45 give the same moduli as 20 and 40, so the angle is held to 20..40 before the
  // power is taken; the tolerance is relative, 1e-9 of the expected value.
  for (const auto& c : cases) {
    EXPECT_NEAR(*default_sand_k(c.phi, 1), c.below, 1e-9 * c.below) << c.phi;
    EXPECT_NEAR(*default_sand_k(c.phi, 0), c.above, 1e-9 * c.above) << c.phi;
  }
  // Water states other than 0 and 1 give an empty result instead of a modulus.
  EXPECT_FALSE(default_sand_k(30.0, 2));
  EXPECT_FALSE(default_sand_k(30.0, -1));
}

TEST(PyDefaults, RockMassModulus) {
  EXPECT_NEAR(rock_mass_modulus_from_ucs(2.5), 339944.84846810083, 1e-8);  // 215000 sqrt 2.5
  EXPECT_EQ(rock_mass_modulus_from_ucs(4.0), 430000.0);
  // Zero strength gives zero modulus, and a negative strength gives NaN rather than a clamped or
  // absolute value.
  EXPECT_EQ(rock_mass_modulus_from_ucs(0.0), 0.0);
  EXPECT_TRUE(std::isnan(rock_mass_modulus_from_ucs(-1.0)));
}

}  // namespace
}  // namespace borvane::lateralfe
