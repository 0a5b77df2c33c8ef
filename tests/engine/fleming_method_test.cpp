#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/fleming_method.h"

namespace borvane::engine {
namespace {

// The default rock socket: Us = 395.28 kPa x pi 0.6 x 10 m, Ub = 6250 kPa x 0.09 pi,
// Eb = 340 MPa, D = 0.6 m, Ms = 0.005.
constexpr double kUs = 7450.941199347076;
constexpr double kUb = 1767.1458676442583;
constexpr double kEb = 340000.0;
constexpr double kD = 0.6;
constexpr double kMs = 0.005;

struct RigidCase {
  const char* name;
  double p, us, ub, eb;
  double expected;  // m, found by bisection on the two laws, independent of the quadratic
};

TEST(FlemingMethod, RigidSettlementByHand) {
  const RigidCase cases[] = {
      {"start", 0.0, kUs, kUb, kEb, 0.0},
      {"tiny load keeps its digits", 1e-3, kUs, kUb, kEb, 3.5415194906008477e-10},
      {"1 kN", 1.0, kUs, kUb, kEb, 3.541915931614426e-07},
      {"100 kN", 100.0, kUs, kUb, kEb, 3.581638536974394e-05},
      {"5000 kN", 5000.0, kUs, kUb, kEb, 0.0039538737351961575},
      {"8000 kN (above Us)", 8000.0, kUs, kUb, kEb, 0.022288193896703654},
      {"last step", 0.95 * (kUs + kUb), kUs, kUb, kEb, 0.06479974666432542},
      // No base: the shaft law alone, Ms D P / (Us - P).
      {"no base", 5000.0, kUs, 0.0, kEb, 0.006120097864443243},
      {"no base, no base modulus", 5000.0, kUs, 0.0, 0.0, 0.006120097864443243},
  };
  for (const RigidCase& c : cases) {
    const std::optional<double> s = solve_fleming_rigid_settlement(c.p, c.us, c.ub, c.eb, kD, kMs);
    ASSERT_TRUE(s.has_value()) << c.name;
    // Relative tolerance: the cancellation-free roots keep their digits at small loads.
    EXPECT_NEAR(*s, c.expected, 1e-9 * c.expected) << c.name;
  }
}

// At the root both laws give back the load.
TEST(FlemingMethod, RootSatisfiesBothLaws) {
  for (double p = 0.5; p < 0.95 * (kUs + kUb); p *= 1.7) {
    const double s = *solve_fleming_rigid_settlement(p, kUs, kUb, kEb, kD, kMs);
    const double back = kUs * s / (kMs * kD + s) + kUb * kEb * kD * s / (0.6 * kUb + kEb * kD * s);
    EXPECT_NEAR(back / p, 1.0, 1e-10) << p;
  }
}

TEST(FlemingMethod, RigidSettlementUndefined) {
  // A base without stiffness, and loads the laws never reach.
  EXPECT_FALSE(solve_fleming_rigid_settlement(100.0, kUs, kUb, 0.0, kD, kMs));
  EXPECT_FALSE(solve_fleming_rigid_settlement(kUs + kUb, kUs, kUb, kEb, kD, kMs));
  EXPECT_FALSE(solve_fleming_rigid_settlement(kUs, kUs, 0.0, kEb, kD, kMs));
  EXPECT_FALSE(solve_fleming_rigid_settlement(0.0, 0.0, 0.0, kEb, kD, kMs));
}

struct ShorteningCase {
  const char* name;
  double p, length, h0;
  double expected;
};

TEST(FlemingMethod, ElasticShorteningByHand) {
  // 4 P (h0 + Ke L0) / (pi D^2 E) below Us; 4 (P L - Us (1 - Ke) L0) / (pi D^2 E) above, E = 35 GPa.
  const ShorteningCase cases[] = {
      {"no free length: 4 P Ke L / (pi D^2 E)", 5000.0, 10.0, 0.0, 0.0025262689379665928},
      {"free length 2 m", 5000.0, 12.0, 2.0, 0.0035367765131532297},
      {"above Us", 8000.0, 12.0, 2.0, 0.005936256459686502},
      {"zero load", 0.0, 12.0, 2.0, 0.0},
  };
  for (const ShorteningCase& c : cases) {
    EXPECT_NEAR(fleming_elastic_shortening(c.p, kUs, c.length, c.h0, 0.5, kD, 3.5e7), c.expected,
                1e-15)
        << c.name;
  }
  // Continuous at P = Us.
  EXPECT_NEAR(fleming_elastic_shortening(kUs * (1 - 1e-12), kUs, 12.0, 2.0, 0.5, kD, 3.5e7),
              fleming_elastic_shortening(kUs * (1 + 1e-12), kUs, 12.0, 2.0, 0.5, kD, 3.5e7), 1e-12);
}

TEST(FlemingMethod, BaseModulusSlotByToeModel) {
  NodeRecord toe;
  toe.params = {24.0, 2.5, 0.25, 0.5, 2.5, 340000.0, 0.2, 0.0};
  toe.model_code = 241;  // general rock: slot 6
  EXPECT_EQ(fleming_base_modulus(toe), 340000.0);
  toe.model_code = 400;  // user-defined rock: slot 5
  EXPECT_EQ(fleming_base_modulus(toe), 2.5);
}

}  // namespace
}  // namespace borvane::engine
