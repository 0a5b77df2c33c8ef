#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "axialfe/drivers/head_response.h"
#include "axialfe/drivers/lateral_end_forces.h"
#include "axialfe/drivers/load_transfer_run.h"
#include "engine/axial_run.h"
#include "engine/capacity_profile.h"
#include "engine/engine_fixture.h"
#include "lateralfe/beam/beam_end_forces.h"
#include "model/codes.h"

namespace borvane::axialfe {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

void fill_results(model::Results& r, double v) {
  auto& c = r.capacity;
  for (auto* a : {&c.unit_shaft_resistance, &c.total_shaft_resistance, &c.end_bearing_resistance,
                  &c.effective_vertical_stress, &c.pile_weight, &c.tz_unit_shaft_resistance}) {
    a->fill(v);
  }
  r.head_curve.load.fill(v);
  r.head_curve.settlement.fill(v);
}

TEST(LoadTransferRun, RunsTheLoadTransferMethodWhateverTheSocketMethod) {
  model::Project reference_project = engine::testing::one_rock_layer_project(100);
  reference_project.options.socket_method = model::SocketMethod::kLoadTransfer;
  model::Results reference;
  const engine::RunOutcome expected = engine::compute_axial_analysis(reference_project, reference, {});
  ASSERT_EQ(expected.run_status, model::RunStatus::kLoadTransferDone);

  for (const std::int32_t method : {model::SocketMethod::kFleming,
                                    model::SocketMethod::kKulhawyCarter,
                                    model::SocketMethod::kLoadTransfer}) {
    SCOPED_TRACE(method);
    model::Project p = reference_project;
    p.options.socket_method = method;
    model::Results r;
    int steps = 0;
    const engine::RunOutcome out = compute_load_transfer_analysis(p, r, [&](int) { ++steps; });
    EXPECT_EQ(out.run_status, model::RunStatus::kLoadTransferDone);
    EXPECT_GT(steps, 0);
    // A circular pile with lambda 1 in the model: the same numbers as the run command's own
    // load-transfer run.
    EXPECT_EQ(r.head_curve.load, reference.head_curve.load);
    EXPECT_EQ(r.head_curve.settlement, reference.head_curve.settlement);
    EXPECT_EQ(r.summary.design_load_settlement, reference.summary.design_load_settlement);
    EXPECT_EQ(r.capacity.total_shaft_resistance, reference.capacity.total_shaft_resistance);
  }
  // A design load beyond the head curve: 401.
  model::Project p = reference_project;
  p.options.socket_method = model::SocketMethod::kFleming;
  p.pile.head_load = 1e7;
  model::Results r;
  EXPECT_EQ(compute_load_transfer_analysis(p, r, {}).run_status, model::RunStatus::kLoadTransferFailed);
}

TEST(LoadTransferRun, OpenPipeOnItsOwnSectionWithTheModelsInnerWallFactor) {
  model::Project p = engine::testing::one_rock_layer_project(50);
  p.pile.section_type = model::SectionType::kPipe;
  p.pile.section_dim = {0.6, 0.5, 0.0, 0.0};
  p.options.toe_plugged = 0;  // unplugged
  p.options.inner_wall_factor = 0.5;
  model::Results r;
  const engine::RunOutcome out = compute_load_transfer_analysis(p, r, {});
  ASSERT_TRUE(out.capacity_computed);

  const engine::Section pipe{model::SectionType::kPipe, p.pile.section_dim};
  engine::CapacityProfileResult half, full;
  ASSERT_EQ(engine::compute_capacity_profile(50, pipe, 10.0, p.layers, 0, 0.5, half),
            engine::Status::kOk);
  ASSERT_EQ(engine::compute_capacity_profile(50, pipe, 10.0, p.layers, 0, 1.0, full),
            engine::Status::kOk);
  EXPECT_EQ(r.capacity.total_shaft_resistance[50], half.total_shaft_resistance[50]);
  EXPECT_NE(r.capacity.total_shaft_resistance[50], full.total_shaft_resistance[50]);

  // The settlement method sees the pipe, not a circle of d1: its end bearing is on the pipe's
  // gross area and its shaft on the pipe's perimeter, both of which equal the circle's; the pile's
  // axial stiffness is the steel ring's. Compare with the method run on each section.
  engine::SettlementInput in = engine::settlement_input_of(p);
  in.section = pipe;
  const engine::SettlementResult on_pipe = engine::run_load_transfer_method(in, {});
  in.section = engine::Section{model::SectionType::kCircular, p.pile.section_dim};
  const engine::SettlementResult on_circle = engine::run_load_transfer_method(in, {});
  EXPECT_EQ(r.summary.design_load_settlement, on_pipe.design_load_settlement);
  EXPECT_NE(on_pipe.design_load_settlement, on_circle.design_load_settlement);
  EXPECT_EQ(out.run_status, on_pipe.run_status);
}

TEST(LoadTransferRun, CopiesNodesOfThePileAndClearsOnlyTheCumulativeArrays) {
  model::Project p = engine::testing::one_rock_layer_project(100);
  model::Results r;
  fill_results(r, 7.0);
  ASSERT_EQ(compute_load_transfer_analysis(p, r, {}).run_status, model::RunStatus::kLoadTransferDone);
  const auto& c = r.capacity;
  for (int j = 0; j <= 100; ++j) EXPECT_NE(c.total_shaft_resistance[j], 7.0) << j;
  for (int j = 101; j < model::kMaxNodes; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(c.total_shaft_resistance[j], 0.0);
    EXPECT_EQ(c.end_bearing_resistance[j], 0.0);
    EXPECT_EQ(c.unit_shaft_resistance[j], 7.0);
    EXPECT_EQ(c.effective_vertical_stress[j], 7.0);
    EXPECT_EQ(c.pile_weight[j], 7.0);
    EXPECT_EQ(c.tz_unit_shaft_resistance[j], 7.0);
  }
  // qb A at the toe: 2.5 x 2.5 MPa x pi 0.6^2 / 4 = 1767.15 kN.
  EXPECT_NEAR(c.end_bearing_resistance[100], 6250.0 * 3.141592653589793 * 0.09, 1e-9);

  // No layer: the profile check answers 21 and the run 101 with the blocks cleared.
  p.layers.layer_count = 0;
  fill_results(r, 7.0);
  const engine::RunOutcome none = compute_load_transfer_analysis(p, r, {});
  EXPECT_EQ(none.check_code, model::ProfileCheckCode::kAllNull);
  EXPECT_EQ(none.run_status, model::RunStatus::kFlemingFailed);
  EXPECT_EQ(r.capacity.unit_shaft_resistance[0], 0.0);
  EXPECT_EQ(r.head_curve.load[0], 0.0);
}

TEST(LateralEndForces, CopiesTheSixArraysOfThePileAndKeepsTheRest) {
  const int n = 100;
  const double length = 20.0;
  std::vector<double> solution(2 * (n + 1));
  for (int j = 0; j <= n; ++j) {
    solution[2 * j] = 0.01 * (1.0 - j / 50.0);  // a tilted rigid pile: w = 0.01 - 0.001 z
    solution[2 * j + 1] = -0.001;
  }
  const std::vector<double> ei(n, 5.0e5);
  const std::vector<double> spring(n + 1, 2.0e4);
  model::LateralNodeResults results;
  for (auto* a : {&results.deflection, &results.rotation, &results.bending_moment,
                  &results.shear_force, &results.depth, &results.soil_reaction}) {
    a->fill(9.0);
  }
  ASSERT_EQ(compute_lateral_node_results(n, length, solution, ei, spring, results),
            LateralEndForceStatus::done);

  std::vector<double> w(n + 1), th(n + 1), m(n + 1), v(n + 1), z(n + 1), p(n + 1);
  ASSERT_TRUE(lateralfe::compute_beam_end_forces(solution, length, n, w, th, m, v, ei, spring, z, p));
  for (int j = 0; j <= n; ++j) {
    SCOPED_TRACE(j);
    EXPECT_EQ(results.deflection[j], w[j]);
    EXPECT_EQ(results.rotation[j], th[j]);
    EXPECT_EQ(results.bending_moment[j], m[j]);
    EXPECT_EQ(results.shear_force[j], v[j]);
    EXPECT_EQ(results.soil_reaction[j], p[j]);
    // By hand: node j at depth j L / N, the rigid pile's deflection and rotation as given.
    EXPECT_NEAR(results.depth[j], j * 0.2, 1e-12);
    EXPECT_NEAR(results.deflection[j], 0.01 - 0.0002 * j, 1e-15);
    EXPECT_EQ(results.rotation[j], -0.001);
  }
  for (int j = n + 1; j < model::kMaxNodes; ++j) {
    EXPECT_EQ(results.deflection[j], 9.0);
    EXPECT_EQ(results.soil_reaction[j], 9.0);
    EXPECT_EQ(results.depth[j], 9.0);
  }

  // Refused: nothing written.
  struct Row {
    const char* name;
    int n;
    double length;
    std::size_t solution_size;
    double poison;  // written into the solution's first entry
  };
  const Row rows[] = {
      {"N 0", 0, 1.0, 2, 0.0},          {"N 301", 301, 1.0, 604, 0.0},
      {"L 0", 2, 0.0, 6, 0.0},          {"L NaN", 2, kNaN, 6, 0.0},
      {"short solution", 2, 1.0, 5, 0.0}, {"NaN in solution", 2, 1.0, 6, kNaN},
  };
  model::LateralNodeResults before = results;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<double> u(row.solution_size, 0.001);
    if (!u.empty()) u[0] = row.poison;
    const std::size_t nodes = row.n >= 0 ? static_cast<std::size_t>(row.n) + 1 : 0;
    const std::vector<double> e(nodes > 0 ? nodes - 1 : 0, 1.0), k(nodes, 1.0);
    EXPECT_EQ(compute_lateral_node_results(row.n, row.length, u, e, k, results),
              LateralEndForceStatus::refused);
    EXPECT_EQ(results, before);
  }
}

class HeadResponseTest : public ::testing::Test {
 protected:
  HeadResponseTest() {
    const model::Project p = engine::testing::one_rock_layer_project(10);
    engine::NodeResistances nodes;
    EXPECT_EQ(engine::compute_node_resistances(10, engine::Section{1, p.pile.section_dim}, 10.0,
                                               p.layers, nodes),
              engine::Status::kOk);
    const double area = 3.141592653589793 * 0.09;
    pile = engine::make_load_transfer_pile(nodes, 10, 10.0, 0.6, 6250.0, area,
                                           3.141592653589793 * 0.6, area * 3.5e7);
  }
  engine::LoadTransferPile pile;
  // Toe displacement, head load and head settlement of four curve points.
  std::vector<double> w = {0.0, 0.001, 0.002, 0.004};
  std::vector<double> q = {0.0, 100.0, 200.0, 300.0};
  std::vector<double> s = {0.0, 0.002, 0.005, 0.009};
};

TEST_F(HeadResponseTest, SegmentsOfTheCurve) {
  struct Row {
    const char* name;
    double load;
    std::size_t points;
    double toe;         // NaN: the integration's own value at the toe displacement below
    double settlement;  // NaN: from the integration
    std::int32_t status;
  };
  const Row rows[] = {
      // First segment: settlement scaled through point 2, toe displacement W(2) as it stands.
      {"P = Q(2)", 100.0, 4, 0.001, 0.002, 400},
      {"half of Q(2)", 50.0, 4, 0.001, 0.001, 400},
      {"P = 0 = Q(1)", 0.0, 4, 0.001, 0.0, 400},
      {"two points only", 100.0, 2, 0.001, 0.002, 400},
      {"two points, beyond", 150.0, 2, 0.0, 0.0, 401},
      // An interior point's load belongs to the lower segment: toe W(3), head from the integration.
      {"P = Q(3)", 200.0, 4, 0.002, kNaN, 400},
      // Later segment: w = W(4) - (W(4) - W(3)) (Q(4) - P) / (Q(4) - Q(3)) = 0.004 - 0.002 x 0.25.
      {"inside segment 3", 275.0, 4, 0.0035, kNaN, 400},
      {"above Q(n)", 300.5, 4, 0.0, 0.0, 401},
      {"below Q(1)", -1.0, 4, 0.0, 0.0, 401},
      {"NaN load", kNaN, 4, 0.0, 0.0, 401},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto first = [&](const std::vector<double>& v) {
      return std::span<const double>(v.data(), row.points);
    };
    const std::optional<HeadResponse> r =
        compute_head_response_at_load(pile, row.load, first(w), first(q), first(s));
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->status, row.status);
    EXPECT_NEAR(r->toe_displacement, row.toe, 1e-15);
    if (std::isnan(row.settlement)) {
      const double head = engine::integrate_pile_from_toe(pile, row.toe).head_displacement;
      EXPECT_EQ(r->head_settlement, head);
      // Elastic shortening and the toe movement: the head settles more than the toe moves.
      EXPECT_GT(r->head_settlement, row.toe);
    } else {
      EXPECT_NEAR(r->head_settlement, row.settlement, 1e-15);
    }
  }
}

TEST_F(HeadResponseTest, DegenerateCurves) {
  // Fewer than two points or spans of unequal length: no value.
  EXPECT_FALSE(compute_head_response_at_load(pile, 0.0, std::span(w).first(1), std::span(q).first(1),
                                             std::span(s).first(1)));
  EXPECT_FALSE(compute_head_response_at_load(pile, 50.0, w, std::span(q).first(3), s));
  // A first segment with Q(2) = 0: settlement 0, never 0 / 0.
  const std::vector<double> flat = {0.0, 0.0, 100.0};
  const auto r = compute_head_response_at_load(pile, 0.0, std::span(w).first(3), flat,
                                                std::span(s).first(3));
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->status, 400);
  EXPECT_EQ(r->head_settlement, 0.0);
  EXPECT_EQ(r->toe_displacement, 0.001);
  // A flat later segment takes the lower point's toe displacement.
  const std::vector<double> falling = {200.0, 100.0, 100.0};
  const auto f = compute_head_response_at_load(pile, 100.0, std::span(w).first(3), falling,
                                                std::span(s).first(3));
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->status, 400);
  EXPECT_EQ(f->toe_displacement, 0.001);
  EXPECT_TRUE(std::isfinite(f->head_settlement));
}

}  // namespace
}  // namespace borvane::axialfe
