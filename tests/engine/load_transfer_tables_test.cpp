/*
 * Checks how the t-z and Q-W tables for the load transfer method are built, and how the sand
 * friction angle follows from the strength input type. The build helper fills every table with 7.0
 * first, so any entry the builder leaves unwritten shows up. It then passes one uniform shaft
 * resistance to all pile nodes together with an end bearing. The tests work general rock tables by
 * hand and check tension, zero shaft resistance, null layers, codes without curves, API clay
 * softening and the sand angle clamp.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/load_transfer_tables.h"
#include "engine/settlement.h"
#include "engine/tz_curve.h"
#include "model/codes.h"
#include "model/results.h"
#include "engine_fixture.h"

namespace borvane::engine {
namespace {

// slot2 feeds params[1] and slot8 feeds params[7]. The depth and the vertical effective stress
// sigma_v (kPa) enter the SPT and cone correlations.
struct AngleRow {
  const char* name;
  std::int32_t code, input_type;
  double slot2, slot8, depth, sigma_v;
  double expected;  // degrees
};

TEST(LoadTransferTables, SandFrictionAngleByStrengthInput) {
  // Input type 1 is direct, 2 is SPT and 3 is cone. A direct ICP row returns slot 2 even when slot
  // 8 is nonzero, and user sand (300) returns slot 2 for any input type.
  const AngleRow rows[] = {
      {"USACE direct", 133, 1, 33.0, 0.0, 2.0, 50.0, 33.0},
      // atan((20 / (12.2 + 20.3 x 50/101.3))^0.34) = 43.975 degrees.
      {"USACE SPT", 133, 2, 20.0, 0.0, 2.0, 50.0, 43.97506412106058},
      // qc = 10 + 0.5 x 2 = 11 MPa: atan(0.1 + 0.38 log(11000/50)) = 44.716 degrees.
      {"USACE cone", 133, 3, 10.0, 0.5, 2.0, 50.0, 44.71557392202738},
      // At the head sigma'v = 0: the stress is floored at 1 kPa.
      {"USACE cone at the head", 133, 3, 10.0, 0.5, 2.0, 0.0, 58.56054783607557},
      {"API sand SPT", 131, 2, 20.0, 0.0, 2.0, 50.0, 43.97506412106058},
      // qc = 405.2 N kPa: atan(0.1 + 0.38 log(8104/50)) = 43.219 degrees.
      {"ICP SPT", 134, 2, 20.0, 0.0, 2.0, 50.0, 43.21931769969375},
      {"ICP cone", 134, 3, 10.0, 0.5, 2.0, 50.0, 44.71557392202738},
      {"ICP direct", 134, 1, 31.0, 0.5, 2.0, 50.0, 31.0},
      {"user sand ignores the input type", 300, 3, 31.0, 0.5, 2.0, 50.0, 31.0},
  };
  for (const AngleRow& r : rows) {
    // Slot 1 holds the unit weight, 18 kN/m³. The slots between slot 2 and slot 8 are left zero.
    std::array<double, 8> params{18.0, r.slot2, 0, 0, 0, 0, 0, r.slot8};
    EXPECT_NEAR(table_sand_friction_angle(r.code, r.input_type, params, r.depth, r.sigma_v),
                r.expected, 1e-9)
        << r.name;
  }
}

// Heap allocation keeps the large Results tables off the stack. Only the two load transfer tables
// are filled with garbage.
std::unique_ptr<model::Results> build(const model::Project& p, double fs, double q_b) {
  auto results = std::make_unique<model::Results>();
  // Start from garbage so that clearing is visible.
  for (auto& c : results->tz_tables.displacement) c.fill(7.0);
  for (auto& c : results->tz_tables.unit_resistance) c.fill(7.0);
  results->qw_table.unit_end_bearing.fill(7.0);
  model::NodeArray<double> f{};
  // Only nodes 0..element_count get fs. Nodes beyond that stay zero from the value-initialised
  // array.
  for (int j = 0; j <= p.options.element_count; ++j) f[j] = fs;
  build_load_transfer_curves(p, f, q_b, results->tz_tables, results->qw_table);
  return results;
}

TEST(LoadTransferTables, GeneralRockTablesByHand) {
  const model::Project p = testing::one_rock_layer_project();
  const auto r = build(p, 395.3, 6250.0);
  const model::TzTables& tz = r->tz_tables;
  // All 11 nodes share the displacement column of node 0. The last entry follows the hyperbola
  // w/(w/fs + 1.5/340000) at w = 0.03 m, which is 5 % of D.
  for (int j = 0; j <= 10; ++j) {
    EXPECT_EQ(tz.unit_resistance[j][0], 0.0) << j;  // t(0) = 0 at every node
    for (int k = 0; k < 51; ++k) {
      EXPECT_EQ(tz.displacement[j][k], tz.displacement[0][k]) << j;  // one displacement column
    }
    // 0.03 / (0.03/395.3 + 1.5/340000) = 373.58 kPa, about 374 at the last point.
    EXPECT_NEAR(tz.unit_resistance[j][50], 373.5827554, 1e-6);
  }
  EXPECT_NEAR(tz.displacement[0][50], 0.03, 1e-15);
  EXPECT_NEAR(tz.displacement[0][1], 0.0006, 1e-15);
  // Zero beyond column N+1.
  for (int j = 11; j < model::kMaxNodes; ++j) {
    for (int k = 0; k < 51; ++k) {
      EXPECT_EQ(tz.displacement[j][k], 0.0);
      EXPECT_EQ(tz.unit_resistance[j][k], 0.0);
    }
  }
  // Q-W: 7.5157e5 kPa/m x 0.0012 m at entry 2, q_max from 8.3 mm on; w to 10 % of D.
  EXPECT_EQ(r->qw_table.unit_end_bearing[0], 0.0);
  // Entry 2 sits at 0.0012 m (0.2 % of D), giving 7.5157e5 × 0.0012 = 901.88 kPa. Index 7 already
  // lies beyond the cap and holds exactly q_max.
  EXPECT_NEAR(r->qw_table.unit_end_bearing[1], 901.8780108540736, 1e-8);
  EXPECT_EQ(r->qw_table.unit_end_bearing[7], 6250.0);
  EXPECT_NEAR(r->qw_table.displacement[50], 0.06, 1e-15);
}

// A zero end bearing, as passed in tension, must produce an all-zero Q-W column.
TEST(LoadTransferTables, TensionGivesZeroQwTable) {
  const model::Project p = testing::one_rock_layer_project();
  const auto r = build(p, 395.3, 0.0);
  for (int k = 0; k < 51; ++k) EXPECT_EQ(r->qw_table.unit_end_bearing[k], 0.0);
}

// Evaluating w/(w/fs + …) directly with fs = 0 would divide by zero, so every entry must be finite
// and exactly zero.
TEST(LoadTransferTables, ZeroShaftResistanceHasNoNaN) {
  // General rock with alpha 0 gives fs = 0 at every node.
  const model::Project p = testing::one_rock_layer_project();
  const auto r = build(p, 0.0, 6250.0);
  for (int j = 0; j <= 10; ++j) {
    for (int k = 0; k < 51; ++k) {
      EXPECT_TRUE(std::isfinite(r->tz_tables.unit_resistance[j][k]));
      EXPECT_EQ(r->tz_tables.unit_resistance[j][k], 0.0);
    }
  }
}

// Twelve elements with a 2 m free length on top, and the next layer switched to code 125, which
// has no curve. All 13 node columns come out zero and the Q-W resistances are zero, yet the Q-W
// displacements still reach 10 % of D.
TEST(LoadTransferTables, NullLayersAndCodesWithoutCurveGiveZeroColumns) {
  model::Project p = testing::one_rock_layer_project(12);
  testing::add_free_length(p, 2.0);
  p.layers.model_code[1] = 125;  // a code without a curve below the null layer
  const auto r = build(p, 100.0, 6250.0);
  for (int j = 0; j <= 12; ++j) {
    for (int k = 0; k < 51; ++k) EXPECT_EQ(r->tz_tables.unit_resistance[j][k], 0.0) << j;
  }
  for (int k = 0; k < 51; ++k) EXPECT_EQ(r->qw_table.unit_end_bearing[k], 0.0);
  EXPECT_NEAR(r->qw_table.displacement[50], 0.06, 1e-15);
}

// t peaks at fs at 1 % of D, falls to 0.9 fs by 2 % and holds there to 5 %. The test samples node
// 3.
TEST(LoadTransferTables, ApiClayColumnPeaksAndSoftens) {
  model::Project p = testing::one_rock_layer_project();
  p.layers.model_code[0] = model::LayerModelCode::kApiClay;
  const auto r = build(p, 100.0, 500.0);
  // Entry 11 is 1 % of D, entry 21 2 %, entry 51 5 %.
  EXPECT_NEAR(r->tz_tables.unit_resistance[3][10], 100.0, 1e-9);
  EXPECT_NEAR(r->tz_tables.unit_resistance[3][20], 90.0, 1e-9);
  EXPECT_NEAR(r->tz_tables.unit_resistance[3][50], 90.0, 1e-9);
}

// Angles of 20 and 45 degrees must yield columns identical to those at 28 and 38 degrees, sampled
// at node 5. Slot 4 is set to 30 while the other strength slots stay zero.
TEST(LoadTransferTables, SandAngleOutsideRangeGivesLimitCurve) {
  auto sand_project = [](double phi) {
    model::Project p = testing::one_rock_layer_project();
    p.layers.layer_type[0] = model::LayerType::kGranular;
    p.layers.model_code[0] = model::LayerModelCode::kUsaceSand;
    p.layers.params[0] = {18.0, phi, 0.0, 30.0, 0.0, 0.0, 0.0, 0.0};
    return p;
  };
  const auto low = build(sand_project(20.0), 50.0, 500.0);
  const auto at28 = build(sand_project(28.0), 50.0, 500.0);
  const auto high = build(sand_project(45.0), 50.0, 500.0);
  const auto at38 = build(sand_project(38.0), 50.0, 500.0);
  for (int k = 0; k < 51; ++k) {
    EXPECT_EQ(low->tz_tables.unit_resistance[5][k], at28->tz_tables.unit_resistance[5][k]);
    EXPECT_EQ(high->tz_tables.unit_resistance[5][k], at38->tz_tables.unit_resistance[5][k]);
  }
  // Mosher at 28 degrees, K = 11243.84: t(0.0006) = 0.0006 / (1/K + 0.0006/50).
  EXPECT_NEAR(low->tz_tables.unit_resistance[5][1], 0.0006 / (1.0 / 11243.84 + 0.0006 / 50.0),
              1e-6);
}

}  // namespace
}  // namespace borvane::engine
