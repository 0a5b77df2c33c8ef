#include "engine/capacity_profile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "engine_fixture.h"
#include "engine/end_bearing.h"
#include "engine/pile_weight.h"
#include "engine/shaft_resistance.h"

namespace borvane::engine {
namespace {

using testing::kPi;
using testing::LayerSpec;
using testing::table_of;

// General rock, sigma_c 2.5 MPa, alpha 0.25, beta 0.5, Ncr 2.5: f = 395.2847 kPa, q = 6250 kPa.
constexpr double kF = 395.28470752104744;
constexpr double kQ = 6250.0;

model::LayerTable deep_rock() {
  LayerSpec s;
  s.thickness = 30.0;
  s.water_state = 1;
  s.params[0] = 24.0;
  return table_of({s});
}

TEST(NodeResistances, UniformRockLayer) {
  NodeResistances r;
  ASSERT_EQ(compute_node_resistances(10, testing::circle(0.6), 10.0, deep_rock(), r), Status::kOk);
  EXPECT_EQ(r.node_count, 11);
  const double p = 0.6 * kPi;
  for (int j = 0; j < 11; ++j) {
    SCOPED_TRACE(j);
    EXPECT_NEAR(r.unit_shaft_resistance[j], kF, 1e-9);
    EXPECT_EQ(r.nodes[j].tributary_length, (j == 0 || j == 10) ? 0.5 : 1.0);
    EXPECT_NEAR(r.nodes[j].force, kF * p * r.nodes[j].tributary_length, 1e-9);
    EXPECT_EQ(r.nodes[j].model_code, model::LayerModelCode::kGeneralRock);
    EXPECT_NEAR(r.nodes[j].effective_stress, 14.0 * j, 1e-12);
  }
  EXPECT_NEAR(r.toe_unit_end_bearing, kQ, 1e-9);
  EXPECT_NEAR(r.gross_area, 0.09 * kPi, 1e-15);
  EXPECT_NEAR(r.perimeter, p, 1e-15);
}

TEST(NodeResistances, ToeOnTheGrossAreaWhateverTheSection) {
  // An H toe: the unit end bearing is F_g / A_g = q.
  NodeResistances r;
  ASSERT_EQ(compute_node_resistances(10, Section{4, {0.3, 0.3, 0.01, 0.02}}, 10.0, deep_rock(), r), Status::kOk);
  EXPECT_NEAR(r.toe_unit_end_bearing, kQ, 1e-9);
  EXPECT_NEAR(r.gross_area, 0.09, 1e-15);
}

TEST(NodeResistances, BadArgumentsGiveZeros) {
  struct Row {
    int n;
    Section s;
    bool layers;
    Status status;
  } rows[] = {{0, testing::circle(0.6), true, Status::kBadElementCount},
              {301, testing::circle(0.6), true, Status::kBadElementCount},
              {10, Section{7, {0.6, 0, 0, 0}}, true, Status::kUnknownSectionType},
              {10, testing::circle(0.6), false, Status::kNoLayers}};
  for (const auto& row : rows) {
    NodeResistances r;
    r.node_count = 5;
    r.unit_shaft_resistance.fill(3.0);
    r.toe_unit_end_bearing = 3.0;
    EXPECT_EQ(compute_node_resistances(row.n, row.s, 10.0,
                                       row.layers ? deep_rock() : model::LayerTable{}, r),
              row.status);
    EXPECT_EQ(r.node_count, 0);
    EXPECT_EQ(r.unit_shaft_resistance[0], 0.0);
    EXPECT_EQ(r.toe_unit_end_bearing, 0.0);
  }
}

// A pile in one general-rock layer of uniform unit resistance f: Q_s at node i is f P z_i.
TEST(CapacityProfile, UniformRockShaftAgainstLength) {
  CapacityProfileResult c;
  ASSERT_EQ(compute_capacity_profile(10, testing::circle(0.6), 10.0, deep_rock(), 1, 1.0, c), Status::kOk);
  ASSERT_EQ(c.total_shaft_resistance.size(), 11u);
  const double p = 0.6 * kPi;
  for (int i = 0; i <= 10; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_NEAR(c.total_shaft_resistance[i], kF * p * i, 1e-9);
    EXPECT_NEAR(c.unit_shaft_resistance[i], kF, 1e-9);
    EXPECT_NEAR(c.end_bearing_resistance[i], kQ * 0.09 * kPi, 1e-9);
    EXPECT_NEAR(c.effective_vertical_stress[i], 14.0 * i, 1e-12);
  }
  EXPECT_EQ(c.total_shaft_resistance[0], 0.0);                         // toe at the head
  EXPECT_NEAR(c.total_shaft_resistance[10], kF * p * 10.0, 1e-9);      // f P L
  EXPECT_NEAR(c.total_shaft_resistance[9], kF * p * (10.0 - 1.0), 1e-9);  // f P (L - L/N)
}

TEST(CapacityProfile, HeadToeTakesTheTopLayer) {
  // Rock 2 m (sigma_c 4: q = 10000) over rock (sigma_c 2.5).
  LayerSpec top;
  top.thickness = 2.0;
  top.params[1] = 4.0;
  LayerSpec low;
  low.thickness = 20.0;
  CapacityProfileResult c;
  ASSERT_EQ(compute_capacity_profile(10, testing::circle(0.6), 10.0, table_of({top, low}), 1, 1.0, c), Status::kOk);
  EXPECT_EQ(c.total_shaft_resistance[0], 0.0);
  EXPECT_NEAR(c.end_bearing_resistance[0], 10000.0 * 0.09 * kPi, 1e-9);
  EXPECT_NEAR(c.end_bearing_resistance[10], kQ * 0.09 * kPi, 1e-9);
}

// Shaft multiplier and toe area by section and plug condition, in one rock layer, L = 10, N = 10.
TEST(CapacityProfile, SectionsAndPlugConditions) {
  const double pipe_gross = 0.09 * kPi, pipe_net = 0.11 * kPi / 4.0;  // 0.6 / 0.5
  struct Row {
    const char* name;
    Section s;
    std::int32_t plug;
    double lambda;
    double perimeter;   // P of the unit resistance, m
    double multiplier;  // on the shaft resistance
    double toe_area;    // m2
  } rows[] = {
      // Solid sections ignore the plug condition.
      {"circle plugged", {1, {0.6, 0, 0, 0}}, 1, 1.0, 0.6 * kPi, 1.0, 0.09 * kPi},
      {"circle unplugged", {1, {0.6, 0, 0, 0}}, 0, 1.0, 0.6 * kPi, 1.0, 0.09 * kPi},
      {"rectangle plugged", {2, {0.5, 0.8, 0, 0}}, 1, 1.0, 2.6, 1.0, 0.4},
      {"rectangle unplugged", {2, {0.5, 0.8, 0, 0}}, 0, 1.0, 2.6, 1.0, 0.4},
      {"octagon plugged", {3, {1.0, 0, 0, 0}}, 1, 1.0, 8.0 / 2.414213562373095, 1.0, 0.8284271247461903},
      {"octagon unplugged", {3, {1.0, 0, 0, 0}}, 2, 1.0, 8.0 / 2.414213562373095, 1.0, 0.8284271247461903},
      {"user plugged", {6, {0.6, 2.0, 0.4, 0.01}}, 1, 1.0, 2.0, 1.0, 0.4},
      {"user unplugged", {6, {0.6, 2.0, 0.4, 0.01}}, 0, 1.0, 2.0, 1.0, 0.4},
      // Plugged H: the box perimeter 2 (B + H) and the gross area.
      {"H plugged", {4, {0.3, 0.3, 0.01, 0.02}}, 1, 1.0, 1.2, 1.0, 0.09},
      // Unplugged H: the steel perimeter 2 H + 4 B - 2 t = 1.78 against 1.2, the steel area.
      {"H unplugged", {4, {0.3, 0.3, 0.01, 0.02}}, 0, 1.0, 1.2, 1.78 / 1.2, 0.0146},
      {"H plug code 2 is unplugged", {4, {0.3, 0.3, 0.01, 0.02}}, 2, 1.0, 1.2, 1.78 / 1.2, 0.0146},
      {"pipe plugged", {5, {0.6, 0.5, 0, 0}}, 1, 1.0, 0.6 * kPi, 1.0, pipe_gross},
      // Unplugged pipe: 1 + 0.5 / 0.6 times the shaft, the annulus at the toe.
      {"pipe unplugged", {5, {0.6, 0.5, 0, 0}}, 0, 1.0, 0.6 * kPi, 1.0 + 0.5 / 0.6, pipe_net},
      {"pipe unplugged, lambda 0.5", {5, {0.6, 0.5, 0, 0}}, 0, 0.5, 0.6 * kPi, 1.0 + 0.25 / 0.6, pipe_net},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    CapacityProfileResult c;
    ASSERT_EQ(compute_capacity_profile(10, row.s, 10.0, deep_rock(), row.plug, row.lambda, c), Status::kOk);
    for (int i = 0; i <= 10; ++i) {
      EXPECT_NEAR(c.unit_shaft_resistance[i], kF, 1e-9);
      EXPECT_NEAR(c.total_shaft_resistance[i], kF * row.perimeter * i * row.multiplier, 1e-9);
      EXPECT_NEAR(c.end_bearing_resistance[i], kQ * row.toe_area, 1e-9);
    }
    // The node resistances report the same unit shaft resistances.
    NodeResistances r;
    ASSERT_EQ(compute_node_resistances(10, row.s, 10.0, deep_rock(), r), Status::kOk);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(r.unit_shaft_resistance[i], c.unit_shaft_resistance[i]);
  }
}

// A layer boundary exactly on node 6: the node belongs to the lower layer in the shaft, the end
// bearing and the weight alike.
TEST(CapacityProfile, BoundaryOnANodeTakesTheLowerLayer) {
  LayerSpec top;  // dry rock, sigma_c 2.5: q = 6250
  top.thickness = 5.0;
  top.params[0] = 22.0;
  LayerSpec low;  // submerged user rock: fs 77, fb 1234
  low.thickness = 10.0;
  low.water_state = 1;
  low.model_code = model::LayerModelCode::kUserRock;
  low.params = {24.0, 3.0, 77.0, 1234.0, 1e5, 0.25, 0, 0};
  const auto layers = table_of({top, low});
  const Section s = testing::circle(0.6);
  const double p = 0.6 * kPi, a = 0.09 * kPi;

  CapacityProfileResult c;
  ASSERT_EQ(compute_capacity_profile(10, s, 10.0, layers, 1, 1.0, c), Status::kOk);
  EXPECT_NEAR(c.unit_shaft_resistance[4], kF, 1e-9);
  EXPECT_NEAR(c.unit_shaft_resistance[5], 77.0, 1e-12);
  EXPECT_NEAR(c.effective_vertical_stress[5], 110.0, 1e-12);  // 22 x 5, the lower layer's top
  EXPECT_NEAR(c.effective_vertical_stress[6], 124.0, 1e-12);  // + 14 x 1
  EXPECT_NEAR(c.end_bearing_resistance[4], kQ * a, 1e-9);
  EXPECT_NEAR(c.end_bearing_resistance[5], 1234.0 * a, 1e-9);

  NodeResistances r;
  ASSERT_EQ(compute_node_resistances(10, s, 10.0, layers, r), Status::kOk);
  EXPECT_EQ(r.nodes[5].model_code, model::LayerModelCode::kUserRock);
  EXPECT_EQ(r.nodes[5].params[2], 77.0);
  EXPECT_NEAR(r.nodes[5].force, 77.0 * p, 1e-12);

  // Weight: 24 kN/m3 dry down to 5 m, then 14 below water.
  std::vector<double> w(11);
  ASSERT_EQ(compute_pile_weight(10, s.dims, 10.0, 1, layers, w), Status::kOk);
  EXPECT_NEAR(w[5], a * 24.0 * 5.0, 1e-12);
  EXPECT_NEAR(w[6], a * 24.0 * 5.0 + a * 14.0, 1e-12);
  EXPECT_NEAR(w[10], a * 24.0 * 5.0 + a * 14.0 * 5.0, 1e-12);
}

// Invariants on a mixed profile: Q_s,1 = 0, Q_s,N+1 = sum of the node forces, unit x V P = F,
// Q_s never falls while the forces are not negative.
TEST(CapacityProfile, InvariantsOnAMixedProfile) {
  LayerSpec clay;
  clay.thickness = 3.3;
  clay.model_code = model::LayerModelCode::kFhwaClay;
  clay.params = {18.0, 60.0, 0.5, 0, 0, 0, 0, 3.0};
  LayerSpec sand;
  sand.thickness = 4.1;
  sand.layer_type = model::LayerType::kGranular;
  sand.model_code = model::LayerModelCode::kFhwaSand;
  sand.water_state = 1;
  sand.params = {19.0, 34.0, 0.5, 0, 0, 0, 0, 0};
  LayerSpec rock;
  rock.thickness = 30.0;
  rock.water_state = 1;
  const auto layers = table_of({clay, sand, rock});
  for (int n : {1, 2, 7, 100, 300}) {
    SCOPED_TRACE(n);
    const Section s = testing::circle(0.9);
    CapacityProfileResult c;
    ASSERT_EQ(compute_capacity_profile(n, s, 17.3, layers, 1, 1.0, c), Status::kOk);
    NodeResistances r;
    ASSERT_EQ(compute_node_resistances(n, s, 17.3, layers, r), Status::kOk);
    double sum = 0.0;
    for (int j = 0; j <= n; ++j) {
      sum += r.nodes[j].force;
      EXPECT_NEAR(c.unit_shaft_resistance[j] * r.nodes[j].tributary_length * r.perimeter,
                  r.nodes[j].force, 1e-9 * std::max(1.0, r.nodes[j].force));
      EXPECT_EQ(c.unit_shaft_resistance[j], r.unit_shaft_resistance[j]);
      if (j > 0) {
        EXPECT_GE(c.total_shaft_resistance[j], c.total_shaft_resistance[j - 1]);
      }
    }
    EXPECT_EQ(c.total_shaft_resistance[0], 0.0);
    EXPECT_NEAR(c.total_shaft_resistance[n], sum, 1e-9 * sum);
    EXPECT_NEAR(r.toe_unit_end_bearing * r.gross_area, c.end_bearing_resistance[n],
                1e-12 * c.end_bearing_resistance[n]);
  }
}

// The ICP models measure h = L - z from the toe of the whole pile, also for the shorter piles
// of the capacity profile: the one shaft pass serves every toe. One dry layer (gamma 20), D = 1
// (R* = 0.5), L = 10, N = 10; node j at z = j - 1 with sigma' = 20 z.
// ICP clay (YSR 2, St 5, delta_f 25): F_j = 0.8 pi V_j tan 25 K_j 20 z_j with
// K_j = (2.2 + 0.032 - 0.87 log 5) 2^0.42 max(2 (10 - z_j), 8)^-0.2. Q_s at node 5 (z = 4):
// 239.1495 kN (h from the 4 m toe instead would give 268.7851). ICP sand (phi 30, delta_cv 29):
// 59.7856 kN (71.6818 from the 4 m toe).
TEST(CapacityProfile, IcpHeightFromTheFullPileForEveryToe) {
  struct Row {
    const char* name;
    std::int32_t code;
    std::int32_t type;
    std::array<double, 8> params;
    double shaft_at_node5;
  } rows[] = {
      {"ICP clay", model::LayerModelCode::kIcpClay, model::LayerType::kCohesiveOrRock,
       {20.0, 50.0, 2.0, 5.0, 25.0, 0, 0, 0}, 239.14950891823645},
      {"ICP sand", model::LayerModelCode::kIcpSand, model::LayerType::kGranular,
       {20.0, 30.0, 29.0, 0, 0, 0, 0, 0}, 59.78560099564193},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    LayerSpec s;
    s.thickness = 20.0;
    s.model_code = row.code;
    s.layer_type = row.type;
    s.params = row.params;
    CapacityProfileResult c;
    ASSERT_EQ(compute_capacity_profile(10, testing::circle(1.0), 10.0, table_of({s}), 1, 1.0, c), Status::kOk);
    EXPECT_NEAR(c.total_shaft_resistance[4], row.shaft_at_node5, 1e-9);
  }
}

// Every strength is read as the direct value of slots 2 and 8, whatever StrengthInputType says:
// an SPT or cone input type gives the same capacity as a direct value.
TEST(CapacityProfile, StrengthInputTypeIsNotRead) {
  LayerSpec clay;
  clay.thickness = 20.0;
  clay.model_code = model::LayerModelCode::kFhwaClay;
  clay.params = {20.0, 40.0, 0.5, 0, 0, 0, 0, 2.0};
  const auto direct = table_of({clay});
  CapacityProfileResult expected;
  ASSERT_EQ(compute_capacity_profile(10, testing::circle(1.0), 10.0, direct, 1, 1.0, expected), Status::kOk);
  // FHWA clay, node 6 (z = 5): su = 40 + 2 x 5 = 50, alpha 0.55: 27.5 kPa; toe 10 m:
  // min(6 (1 + 2), 9) x su(10) = 9 x 60 = 540 kPa on pi / 4.
  EXPECT_NEAR(expected.unit_shaft_resistance[5], 27.5, 1e-12);
  EXPECT_NEAR(expected.end_bearing_resistance[10], 540.0 * kPi / 4.0, 1e-9);
  for (std::int32_t input : {model::StrengthInputType::kSpt, model::StrengthInputType::kCone}) {
    SCOPED_TRACE(input);
    auto layers = direct;
    layers.strength_input_type[0] = input;
    CapacityProfileResult c;
    ASSERT_EQ(compute_capacity_profile(10, testing::circle(1.0), 10.0, layers, 1, 1.0, c), Status::kOk);
    EXPECT_EQ(c.unit_shaft_resistance, expected.unit_shaft_resistance);
    EXPECT_EQ(c.total_shaft_resistance, expected.total_shaft_resistance);
    EXPECT_EQ(c.end_bearing_resistance, expected.end_bearing_resistance);
  }
}

TEST(CapacityProfile, BadArgumentsLeaveEmptyArrays) {
  CapacityProfileResult c;
  c.total_shaft_resistance.assign(4, 1.0);
  EXPECT_EQ(compute_capacity_profile(0, testing::circle(0.6), 10.0, deep_rock(), 1, 1.0, c),
            Status::kBadElementCount);
  EXPECT_TRUE(c.total_shaft_resistance.empty());
  EXPECT_EQ(compute_capacity_profile(10, Section{0, {0.6, 0, 0, 0}}, 10.0, deep_rock(), 1, 1.0, c),
            Status::kUnknownSectionType);
  EXPECT_EQ(compute_capacity_profile(10, testing::circle(0.6), 10.0, model::LayerTable{}, 1, 1.0, c),
            Status::kNoLayers);
  EXPECT_TRUE(c.unit_shaft_resistance.empty());
}

}  // namespace
}  // namespace borvane::engine
