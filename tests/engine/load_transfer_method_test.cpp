/*
 * Checks the load transfer method against hand-worked values. The checks cover the geometric
 * toe-displacement sequence, the per-node curve constants chosen by layer model code, and force
 * balance when a one-layer pile is integrated up from a given toe displacement. They also cover
 * the full head load–settlement curve and the axial force levels from run_load_transfer_method.
 * Further cases push the design load below the second curve point, switch the pile to tension, and
 * set the design load beyond the end of the curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/capacity_profile.h"
#include "engine/load_transfer_method.h"
#include "engine/qw_curve.h"
#include "engine/settlement.h"
#include "model/codes.h"
#include "engine_fixture.h"

namespace borvane::engine {
namespace {

// One checked value: the name is streamed with a failure, and the tolerance is absolute and set
// per row.
struct DisplacementRow {
  const char* name;
  double actual;
  double expected;
  double tolerance;
};

TEST(LoadTransferMethod, ToeDisplacementSequenceByHand) {
  const auto w = load_transfer_toe_displacements(0.6);
  const auto big = load_transfer_toe_displacements(1.5);
  // D = 0.6 m: Delta1 = 1.5e-5 x 0.6 / 49 = 1.837e-7 m; w_3 = 2.25 Delta1;
  // w_50 = 4 Delta1 (1.25^49 - 1) = 0.04118 m, about 6.9 % of D.
  const double delta1 = 1.5e-5 * 0.6 / 49.0;
  // Each quantity appears twice, once loosely against the rounded hand value and once tightly
  // against the full-precision value.
  const DisplacementRow rows[] = {
      {"w_1", w[0], 0.0, 0.0},
      {"Delta1", w[1], 1.837e-7, 5e-11},
      {"Delta1 full", w[1], delta1, 1e-22},
      {"w_3 = 2.25 Delta1", w[2], 2.25 * delta1, 1e-21},
      {"w_50", w[49], 0.0412, 5e-5},
      {"w_50 full", w[49], 0.04118028140056603, 1e-15},
      {"w_50 in % of D", 100.0 * w[49] / 0.6, 6.9, 0.05},
      // D >= 1.2 m: the bracket is constant at 7.5e-6, Delta1 = 7.5e-6 D / 49.
      {"Delta1 D 1.5", big[1], 7.5e-6 * 1.5 / 49.0, 1e-21},
  };
  for (const DisplacementRow& r : rows) EXPECT_NEAR(r.actual, r.expected, r.tolerance) << r.name;
  // Increments grow by 1.25 each step from w[1] − w[0] = Delta1. So w[2] = Delta1 + 1.25 Delta1 =
  // 2.25 Delta1, because w[0] = 0.
  for (int k = 2; k < 50; ++k) {
    EXPECT_NEAR((w[k] - w[k - 1]) / (w[k - 1] - w[k - 2]), 1.25, 1e-9) << k;
  }
}

// Only sand and rock codes yield a nonzero k. API sand (131) and clay (221) return k = 0 and nu =
// 0.
TEST(LoadTransferMethod, NodeConstantsBySandAngleAndRock) {
  struct Row {
    const char* name;
    std::int32_t code;
    std::array<double, 8> params;
    double k, nu;
  };
  // USACE at 25 degrees gives the same k as user sand at 28, so the angle is clamped before k is
  // looked up. General rock takes k and nu from params slots 6 and 7, user rock from slots 5 and
  // 6.
  const Row rows[] = {
      // Column 7 holds the friction angle of the sand models, limited to 28..38 degrees.
      {"USACE sand 25 deg", 133, {18, 25, 0, 0, 0, 0, 25, 0}, 11243.84, 0.0},
      {"ICP sand 40 deg", 134, {18, 40, 0, 0, 0, 0, 40, 0}, 34031.44, 0.0},
      {"user sand 28 deg", 300, {18, 28, 0, 0, 0, 0, 28, 0}, 11243.84, 0.0},
      {"general rock", 241, {24, 2.5, 0.25, 0.5, 2.5, 340000, 0.2, 0}, 340000.0, 0.2},
      {"user rock", 400, {24, 2.5, 100, 5000, 250000, 0.25, 0, 0}, 250000.0, 0.25},
      {"API sand has no constant", 131, {18, 30, 0, 0, 0, 0, 30, 0}, 0.0, 0.0},
      {"clay", 221, {18, 50, 0.55, 0, 7, 8, 9, 0}, 0.0, 0.0},
  };
  for (const Row& r : rows) {
    NodeRecord node;
    node.model_code = r.code;
    node.params = r.params;
    const CurveConstants c = load_transfer_node_constants(node);
    // k is compared to 0.005 because the expected values are rounded to two decimals. nu is copied
    // from params, so it must match exactly.
    EXPECT_NEAR(c.k, r.k, 0.005) << r.name;
    EXPECT_EQ(c.nu, r.nu) << r.name;
  }
}

// Builds 11 nodes over a 10 m pile of diameter 0.6 m. The toe area is pi D²/4 = 0.28274 m², the
// perimeter is pi D and the axial stiffness is E A with E = 3.5e7. A failed status marks the test
// as failed, but a pile is still returned.
LoadTransferPile one_layer_pile(double q_max) {
  const model::Project p = testing::one_rock_layer_project();
  NodeResistances nodes;
  EXPECT_EQ(compute_node_resistances(10, Section{1, {0.6, 0, 0, 0}}, 10.0, p.layers, nodes), Status::kOk);
  const double area = 0.7853981633974483 * 0.36;
  return make_load_transfer_pile(nodes, 10, 10.0, 0.6, q_max, area, 3.141592653589793 * 0.6,
                                 3.5e7 * area);
}

// Toe displacements run from zero, through the first sequence step, up to about the last point of
// the displacement sequence.
TEST(LoadTransferMethod, IntegrationBalancesForces) {
  const LoadTransferPile pile = one_layer_pile(6250.0);
  for (double w_t : {0.0, 1e-7, 1e-4, 2e-3, 0.04}) {
    const PileIntegration r = integrate_pile_from_toe(pile, w_t);
    double shaft = 0.0;
    // The shaft force sum covers all 11 nodes, including head and toe, and must close the balance
    // head = toe + shaft to a relative 1e-9.
    for (int j = 0; j <= 10; ++j) shaft += r.shaft_force[j];
    EXPECT_NEAR(r.head_force, r.toe_force + shaft, 1e-9 * (1.0 + r.head_force)) << w_t;
    // The toe node carries q A_t, the head node the head force.
    const double q = evaluate_qw_curve(241, 0.6, 340000.0, 0.2, 6250.0, w_t);
    EXPECT_NEAR(r.node_force[10], q * pile.toe_area, 1e-9 * (1.0 + r.toe_force)) << w_t;
    EXPECT_EQ(r.node_force[0], r.head_force) << w_t;
    // The head never moves less than the toe.
    EXPECT_GE(r.head_displacement, w_t) << w_t;
  }
  // A zero toe displacement must give exactly zero head force and head displacement, not merely
  // small values.
  const PileIntegration zero = integrate_pile_from_toe(pile, 0.0);
  EXPECT_EQ(zero.head_force, 0.0);
  EXPECT_EQ(zero.head_displacement, 0.0);
}

// Curve point k is stored at index k − 1. End bearing is q_max × toe area = 6250 × 0.28274 =
// 1767.15 kN.
TEST(LoadTransferMethod, OneRockLayerCurveByHand) {
  const model::Project p = testing::one_rock_layer_project();
  std::vector<int> steps;
  const SettlementResult r =
      run_load_transfer_method(testing::settlement_input(p), [&](int k) { steps.push_back(k); });
  ASSERT_EQ(r.run_status, model::RunStatus::kLoadTransferDone);
  EXPECT_NEAR(r.shaft_capacity, 7450.941199347076, 1e-8);
  EXPECT_NEAR(r.end_bearing_capacity, 1767.1458676442587, 1e-8);
  // Point 1 is the origin.
  EXPECT_EQ(r.head_load[0], 0.0);
  EXPECT_EQ(r.head_settlement[0], 0.0);
  struct Point {
    int k;
    double load, settlement;
  };
  // Worked by integrating the pile from the toe step by step, independently of this code.
  const Point points[] = {{2, 1.6419458955887392, 8.210660385806519e-07},
                          {10, 42.01565024767212, 2.109835223505626e-05},
                          {30, 2444.029486641213, 0.001589568262967636},
                          {40, 6637.461980764443, 0.008179289485376962},
                          {50, 8929.111735431512, 0.04658174090233692}};
  for (const Point& pt : points) {
    EXPECT_NEAR(r.head_load[pt.k - 1], pt.load, 1e-9 * pt.load) << pt.k;
    EXPECT_NEAR(r.head_settlement[pt.k - 1], pt.settlement, 1e-9 * pt.settlement) << pt.k;
  }
  // Levels of H = 2500 kN: head forces near e x 500 kN, toe forces from the Q-W curve.
  const double head[] = {500.1190630689837, 1001.7542760861816, 1501.9042964812813,
                         2004.5141037428527, 2503.763494776975};
  const double toe[] = {13.19396113463057, 29.463396676758187, 49.438383183818026,
                        74.22880330364515, 104.74384848100502};
  // Level e uses node 0 for the head and node 10 for the toe. Every node past the toe must stay
  // exactly zero.
  for (int e = 0; e < 5; ++e) {
    EXPECT_NEAR(r.axial_force[e][0], head[e], 1e-8 * head[e]) << e + 1;
    EXPECT_NEAR(r.axial_force[e][10], toe[e], 1e-8 * toe[e]) << e + 1;
    for (int j = 11; j < model::kMaxNodes; ++j) EXPECT_EQ(r.axial_force[e][j], 0.0);
  }
  // The design load of 2500 kN falls between point 30 (2444 kN, 1.59 mm) and point 40, and its
  // settlement is 1.64 mm.
  EXPECT_NEAR(r.design_load_settlement, 0.0016396865702886143, 1e-14);
  // Progress for k = 2..50.
  ASSERT_EQ(steps.size(), 49u);
  for (int i = 0; i < 49; ++i) EXPECT_EQ(steps[i], i + 2);
}

// A design load below the first nonzero curve point cannot be bracketed by two computed points, so
// point 2 is used instead.
TEST(LoadTransferMethod, SmallDesignLoadUsesPointTwo) {
  model::Project p = testing::one_rock_layer_project();
  p.pile.head_load = 1.0;  // P_1 = 0.2 kN, below F_2 = 1.64 kN
  const SettlementResult r = run_load_transfer_method(testing::settlement_input(p), {});
  ASSERT_EQ(r.run_status, model::RunStatus::kLoadTransferDone);
  // s_H on the line through the origin and point 2: (1 / 1.64195 kN) x 8.21066e-7 m.
  EXPECT_NEAR(r.design_load_settlement, 8.210660385806519e-07 / 1.6419458955887392, 1e-20);
  // Every level below F_2 takes the distribution of point 2's toe displacement, unscaled: the head
  // node carries F_2 itself, not P_e.
  for (int e = 0; e < 5; ++e) {
    EXPECT_NEAR(r.axial_force[e][0], 1.6419458955887392, 1e-12) << e + 1;
    EXPECT_NEAR(r.axial_force[e][10], 0.03903061224489797, 1e-14) << e + 1;
  }
}

// load_direction 2 removes toe resistance. End bearing, toe unit bearing and every toe node force
// become zero, and the curve ends lower, at 7156.3 kN instead of 8929.1.
TEST(LoadTransferMethod, TensionCarriesNoToeLoad) {
  model::Project p = testing::one_rock_layer_project();
  p.pile.load_direction = 2;
  const SettlementResult r = run_load_transfer_method(testing::settlement_input(p), {});
  EXPECT_EQ(r.end_bearing_capacity, 0.0);
  EXPECT_EQ(r.toe_unit_end_bearing, 0.0);
  ASSERT_EQ(r.run_status, model::RunStatus::kLoadTransferDone);
  EXPECT_NEAR(r.head_load[49], 7156.29953127873, 1e-8);
  EXPECT_NEAR(r.head_settlement[49], 0.04479403617580938, 1e-15);
  for (int e = 0; e < 5; ++e) EXPECT_EQ(r.axial_force[e][10], 0.0) << e + 1;
}

// Levels that lie on the curve keep their forces and the level past the curve stays all zero. The
// run reports failure, and the design settlement is zero.
TEST(LoadTransferMethod, DesignLoadBeyondTheCurveKeepsLowerLevels) {
  model::Project p = testing::one_rock_layer_project();
  // F_50 = 8929.1 kN: levels 1..4 of 11000 kN (2200 .. 8800) lie on the curve, level 5 does not.
  p.pile.head_load = 11000.0;
  const SettlementResult r = run_load_transfer_method(testing::settlement_input(p), {});
  EXPECT_EQ(r.run_status, model::RunStatus::kLoadTransferFailed);
  EXPECT_EQ(r.design_load_settlement, 0.0);
  for (int e = 0; e < 4; ++e) EXPECT_GT(r.axial_force[e][0], 0.0) << e + 1;
  for (int j = 0; j < model::kMaxNodes; ++j) EXPECT_EQ(r.axial_force[4][j], 0.0);
  EXPECT_NEAR(r.head_load[49], 8929.111735431512, 1e-6);  // the curve is kept
}

}  // namespace
}  // namespace borvane::engine
