#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/fleming_method.h"
#include "engine/settlement.h"
#include "model/codes.h"
#include "engine_fixture.h"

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

TEST(FlemingMethod, OneRockLayerCurveByHand) {
  const model::Project p = testing::one_rock_layer_project();
  std::vector<int> steps;
  const SettlementResult r = run_fleming_method(testing::settlement_input(p), testing::fleming_options(p),
                                                [&](int k) { steps.push_back(k); });
  ASSERT_EQ(r.run_status, model::RunStatus::kFlemingDone);
  EXPECT_NEAR(r.shaft_capacity, 7450.941199347076, 1e-8);
  EXPECT_NEAR(r.end_bearing_capacity, 1767.1458676442587, 1e-8);
  EXPECT_NEAR(r.pile_weight_total, 67.85840131753953, 1e-9);
  // The first step is (0, 0).
  EXPECT_EQ(r.head_load[0], 0.0);
  EXPECT_EQ(r.head_settlement[0], 0.0);
  // P_i = 0.95f (Us + Ub) (i - 1)/49; s_i = rigid root (by bisection) + shortening.
  struct Point {
    int i;
    double load, settlement;
  };
  const Point points[] = {{2, 178.7180123215022, 0.0001548839806379907},
                          {26, 4467.950308037554, 0.005386441261946978},
                          {50, 8757.182603753607, 0.0698843134501143}};
  for (const Point& pt : points) {
    EXPECT_NEAR(r.head_load[pt.i - 1], pt.load, 1e-9 * pt.load) << pt.i;
    EXPECT_NEAR(r.head_settlement[pt.i - 1], pt.settlement, 1e-9 * pt.settlement) << pt.i;
  }
  // H = 2500 kN between steps 14 and 15.
  EXPECT_NEAR(r.design_load_settlement, 0.0024899409661185597, 1e-12);
  ASSERT_EQ(steps.size(), 50u);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(steps[k], k + 1);
  for (const auto& level : r.axial_force) {
    for (double f : level) EXPECT_EQ(f, 0.0);
  }
}

TEST(FlemingMethod, DesignLoadAboveTheCurveFails) {
  model::Project p = testing::one_rock_layer_project();
  p.pile.head_load = 8760.0;  // above 0.95 (Us + Ub) = 8757.18 kN
  const SettlementResult r = run_fleming_method(testing::settlement_input(p), testing::fleming_options(p), {});
  EXPECT_EQ(r.run_status, model::RunStatus::kFlemingFailed);
  EXPECT_EQ(r.design_load_settlement, 0.0);
  EXPECT_NEAR(r.head_load[49], 8757.182603753607, 1e-6);  // the curve is kept
}

TEST(FlemingMethod, TensionRunsToNinetyFivePercentOfShaft) {
  model::Project p = testing::one_rock_layer_project();
  p.pile.load_direction = 2;
  const SettlementResult r = run_fleming_method(testing::settlement_input(p), testing::fleming_options(p), {});
  ASSERT_EQ(r.run_status, model::RunStatus::kFlemingDone);
  EXPECT_EQ(r.end_bearing_capacity, 0.0);
  EXPECT_EQ(r.toe_unit_end_bearing, 0.0);
  // Shaft law alone: Ms D P / (Us - P) + 4 P Ke L / (pi D^2 E) at P = 0.95f Us.
  EXPECT_NEAR(r.head_load[49], 7078.394050557581, 1e-8);
  EXPECT_NEAR(r.head_settlement[49], 0.06057637109901085, 1e-12);
}

// A user-defined rock toe with end bearing but Er-m 0 has no base law: no curve in compression;
// in tension the base carries nothing and the run succeeds whatever the toe modulus.
TEST(FlemingMethod, UserRockToeWithoutModulus) {
  model::Project p = testing::one_rock_layer_project();
  p.layers.model_code[0] = model::LayerModelCode::kUserRock;
  p.layers.params[0] = {24.0, 2.5, 300.0, 5000.0, 0.0, 0.2, 0.0, 0.0};
  int calls = 0;
  SettlementResult r = run_fleming_method(testing::settlement_input(p), testing::fleming_options(p),
                                          [&](int) { ++calls; });
  EXPECT_EQ(r.run_status, model::RunStatus::kFlemingFailed);
  EXPECT_GT(r.end_bearing_capacity, 0.0);  // capacities kept
  for (int k = 0; k < 50; ++k) {
    EXPECT_EQ(r.head_load[k], 0.0);
    EXPECT_EQ(r.head_settlement[k], 0.0);
  }
  EXPECT_EQ(calls, 0);
  p.pile.load_direction = 2;
  r = run_fleming_method(testing::settlement_input(p), testing::fleming_options(p), {});
  EXPECT_EQ(r.run_status, model::RunStatus::kFlemingDone);
  EXPECT_GT(r.design_load_settlement, 0.0);
}

TEST(FlemingMethod, BaseModulusComesFromTheToeLayer) {
  // User-defined rock: Er-m in slot 5 (250 MPa), general rock: slot 6.
  model::Project p = testing::one_rock_layer_project();
  p.layers.model_code[0] = model::LayerModelCode::kUserRock;
  p.layers.params[0] = {24.0, 2.5, 300.0, 5000.0, 250000.0, 0.2, 0.0, 0.0};
  const SettlementResult r = run_fleming_method(testing::settlement_input(p), testing::fleming_options(p), {});
  ASSERT_EQ(r.run_status, model::RunStatus::kFlemingDone);
  const double us = r.shaft_capacity, ub = r.end_bearing_capacity;
  for (int i = 1; i < 50; ++i) {
    const double s_r = r.head_settlement[i] - fleming_elastic_shortening(r.head_load[i], us, 10.0,
                                                                         0.0, 0.5, 0.6, 3.5e7);
    const double back = us * s_r / (0.003 + s_r) + ub * 250000.0 * 0.6 * s_r /
                                                       (0.6 * ub + 250000.0 * 0.6 * s_r);
    EXPECT_NEAR(back / r.head_load[i], 1.0, 1e-9) << i + 1;
  }
}

TEST(FlemingMethod, NoResistanceGivesZeroCurve) {
  model::Project p = testing::one_rock_layer_project();
  p.layers.params[0][2] = 0.0;  // alpha 0: no shaft resistance
  p.layers.params[0][4] = 0.0;  // Ncr 0: no end bearing
  const SettlementResult r = run_fleming_method(testing::settlement_input(p), testing::fleming_options(p), {});
  EXPECT_EQ(r.run_status, model::RunStatus::kFlemingFailed);
  for (int k = 0; k < 50; ++k) {
    EXPECT_EQ(r.head_load[k], 0.0);
    EXPECT_EQ(r.head_settlement[k], 0.0);
  }
}

}  // namespace
}  // namespace borvane::engine
