/*
 * Runs 250 random piles from a fixed seed through the arc-length solver and checks that each run
 * ends in a defined, finite state. Each case draws one to five layers from kCodes, a solid or pipe
 * section, a head load scaled from the pile's own estimated ultimate resistance, and random solver
 * controls that include edge values. Every case is solved twice, once with a progress stream and
 * once without, and both runs must give identical results. Refused inputs are skipped, but more
 * than nine tenths of the cases must run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <vector>

#include "axial_fixtures.h"
#include "axialfe/solver/arc_length.h"
#include "engine/capacity_profile.h"
#include "model/section_geometry.h"

namespace borvane::axialfe {
namespace {

namespace code = model::LayerModelCode;

// Pairs a model code with the layer type it belongs to, so a sampled layer's type always matches
// its model.
struct CodeOfType {
  std::int32_t code;
  std::int32_t layer_type;
};

// Every analysis model, with the layer type it belongs to.
constexpr CodeOfType kCodes[] = {
    {code::kNullAir, 1},        {code::kNullWater, 1},      {code::kApiClay, 2},
    {code::kUsaceClay, 2},      {code::kIcpClay, 2},        {code::kUserClayDriven, 2},
    {code::kApiSand, 3},        {code::kUsaceSand, 3},      {code::kIcpSand, 3},
    {code::kUserSandDriven, 3}, {code::kFhwaClay, 2},       {code::kUserClayBored, 2},
    {code::kFhwaSand, 3},       {code::kRollinsGravellySand, 3}, {code::kRollinsGravel, 3},
    {code::kUserSandBored, 3},  {code::kGeneralRock, 2},    {code::kUserRock, 2},
};

// An empty vector counts as finite.
bool all_finite(const std::vector<double>& v) {
  for (const double x : v) {
    if (!std::isfinite(x)) return false;
  }
  return true;
}

TEST(ArcLengthSolverProperty, RandomPilesEndInADefinedFiniteState) {
  // The fixed seed makes every case repeatable; the trace prints the seed and case number when a
  // check fails.
  const std::uint32_t seed = 20261214;
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  // Maps a uniform draw in [0, 1) onto [lo, hi).
  const auto between = [&](double lo, double hi) { return lo + (hi - lo) * unit(rng); };
  const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

  int ran = 0;
  const int cases = 250;
  for (int k = 0; k < cases; ++k) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", case " << k);
    model::LayerTable layers;
    layers.layer_count = pick(1, 5);
    for (int i = 0; i < layers.layer_count; ++i) {
      const CodeOfType c = kCodes[pick(0, std::size(kCodes) - 1)];
      engine::testing::LayerSpec s;
      s.thickness = between(1.0, 8.0);
      s.layer_type = c.layer_type;
      s.model_code = c.code;
      s.water_state = pick(0, 1);
      s.default_params = pick(0, 1);
      s.params = {between(16.0, 24.0), between(1.0, 40.0), between(0.1, 1.0), between(0.1, 1.0),
                  between(1.0, 5.0),   between(1e5, 1e6),  between(0.1, 0.35), 0.0};
      s.fs_max = between(0.0, 500.0);
      s.fb_max = between(1000.0, 10000.0);
      engine::testing::set_layer(layers, i, s);
    }
    // Uses 1 to 80 elements; the head load passed here is replaced below once the resistance is
    // known.
    testing::PileFixture f(layers, pick(1, 80), 1.0);
    f.input.length = between(3.0, 20.0);
    f.input.diameter = between(0.3, 1.5);
    f.input.section = engine::testing::circle(f.input.diameter);
    // Half the cases use a pipe whose inner dimension is 0.9 of the outer one.
    if (pick(0, 1) == 1) {
      f.input.section = {model::SectionType::kPipe,
                         {f.input.diameter, 0.9 * f.input.diameter, 0.0, 0.0}};
    }
    f.input.youngs_modulus = between(2e7, 2e8);

    // P from 1 % to 150 % of the ultimate resistance, either sign.
    engine::NodeResistances nodes;
    ASSERT_EQ(engine::compute_node_resistances(f.input.element_count, f.input.section,
                                               f.input.length, f.layers, nodes),
              engine::Status::kOk);
    model::SectionProperties props;
    ASSERT_TRUE(model::compute_section_properties(f.input.section.type, f.input.section.dims, props));
    // Toe end bearing times gross area, plus each node's unit shaft resistance times perimeter
    // times tributary length. For example, fs = 100, D = 0.6, L = 10 and qb = 5000 give 1885.0 +
    // 1413.7 kN.
    double ultimate = nodes.toe_unit_end_bearing * nodes.gross_area;
    for (int j = 0; j <= f.input.element_count; ++j) {
      ultimate += nodes.unit_shaft_resistance[j] * props.perimeter *
                  nodes.nodes[j].tributary_length;
    }
    // The negated test also catches NaN, so a zero, negative or undefined estimate falls back to
    // 100.
    if (!(ultimate > 0.0)) ultimate = 100.0;
    // For example, ultimate 3298.7, factor 0.5 and a negative sign give -1649.35.
    f.input.head_load = (pick(0, 1) == 1 ? -1.0 : 1.0) * between(0.01, 1.5) * ultimate;

    ArcLengthControls c;
    // Limits of -1 and 0 exercise the no-iteration path. The tolerance is log-uniform between 1e-8
    // and 1e-1.
    c.iteration_limit = pick(-1, 30);
    c.step_budget = pick(1, 100);
    c.final_tolerance = std::pow(10.0, between(-8.0, -1.0));
    c.displacement_limit = between(0.001, 1.0);
    c.initial_step_fraction = between(0.01, 1.5);

    std::ostringstream progress;
    const ArcLengthResult r = solve_axial_pile_arc_length(f.input, c, &progress);
    const ArcLengthResult quiet = solve_axial_pile_arc_length(f.input, c, nullptr);

    // Refused runs are not counted in ran.
    if (r.status == ArcLengthStatus::refused) continue;
    ++ran;
    EXPECT_TRUE(r.status == ArcLengthStatus::converged ||
                r.status == ArcLengthStatus::budget_used ||
                r.status == ArcLengthStatus::displacement_limit)
        << static_cast<int>(r.status);
    EXPECT_LE(r.steps_taken, c.step_budget);
    // One load-factor entry for each step taken, rejected steps included.
    EXPECT_EQ(r.load_factor.size(), static_cast<std::size_t>(r.steps_taken));
    for (const auto* v : {&r.effective_vertical_stress, &r.unit_shaft_resistance,
                          &r.axial_rigidity, &r.displacement, &r.shaft_spring_force,
                          &r.secant_stiffness, &r.load_factor, &r.head_displacement}) {
      EXPECT_TRUE(all_finite(*v));
    }
    for (const auto& row : r.axial_force) EXPECT_TRUE(all_finite(row));
    EXPECT_TRUE(std::isfinite(r.toe_force) && std::isfinite(r.toe_secant_stiffness) &&
                std::isfinite(r.toe_unit_end_bearing));
    if (r.status == ArcLengthStatus::converged) {
      ASSERT_GE(r.steps_taken, 1);
      // The final test bounds |F - Rint|; Rint balances LF F within the iteration tolerance 1e-6.
      EXPECT_LE(std::abs(1.0 - r.load_factor.back()), c.final_tolerance + 1e-6);
    }
    // A progress stream changes nothing.
    EXPECT_EQ(quiet.status, r.status);
    // Exact equality: writing progress must not touch the arithmetic.
    EXPECT_EQ(quiet.load_factor, r.load_factor);
    EXPECT_EQ(quiet.head_displacement, r.head_displacement);
    EXPECT_EQ(quiet.axial_force, r.axial_force);
    EXPECT_EQ(quiet.displacement, r.displacement);
    EXPECT_EQ(quiet.shaft_spring_force, r.shaft_spring_force);
    EXPECT_EQ(quiet.secant_stiffness, r.secant_stiffness);
  }
  // With 250 cases, more than 225 must have run.
  EXPECT_GT(ran, cases * 9 / 10);
}

}  // namespace
}  // namespace borvane::axialfe
