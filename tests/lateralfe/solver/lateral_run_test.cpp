#include "lateralfe/solver/lateral_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <vector>

#include "lateral_run_fixtures.h"
#include "lateralfe/beam/beam_kernels.h"
#include "lateralfe/pylaws/py_curves.h"
#include "lateralfe/solver/py_springs.h"

namespace borvane::lateralfe {
namespace {

using testing::elastic_layer;
using testing::pile_input;
using testing::soft_clay_layer;

constexpr double kPi = 3.141592653589793;

double max_abs(const std::vector<double>& v) {
  double m = 0.0;
  for (const double e : v) m = std::max(m, std::abs(e));
  return m;
}

bool all_finite(const LateralRunResult& r) {
  for (const auto* v : {&r.deflection, &r.rotation, &r.bending_moment, &r.shear_force,
                        &r.soil_reaction, &r.secant_spring, &r.node_ei, &r.step_load_factor,
                        &r.step_head_deflection, &r.step_head_rotation, &r.step_max_moment,
                        &r.py_nodes.py_depth, &r.py_nodes.ultimate_resistance,
                        &r.py_nodes.residual_resistance, &r.py_nodes.reference_deflection}) {
    for (const double e : *v) {
      if (!std::isfinite(e)) return false;
    }
  }
  return std::isfinite(r.accepted_load_factor);
}

// The pile's head deflection under the full load by a direct solve of K_S(U) U = F: secant
// iteration with the same springs and beam kernels, without load steps.
double direct_head_deflection(const LateralRunInput& in) {
  PyCurveSetup setup;
  setup.element_count = in.element_count;
  setup.diameter = in.pile_diameter;
  setup.length = in.pile_length;
  setup.load_kind = in.static_load;
  setup.head_horizontal_force = in.head_horizontal_force;
  setup.p_multiplier = in.p_multiplier;
  PyNodeTable table;
  EXPECT_EQ(build_py_curves(setup, in.layers, table), PyCurveStatus::ok);
  const std::int32_t n = in.element_count;
  const std::size_t nodes = static_cast<std::size_t>(n) + 1;
  const std::vector<double> ei(nodes, in.youngs_modulus * in.inertia);
  std::vector<double> f(2 * nodes, 0.0), u(2 * nodes, 0.0), next(2 * nodes);
  f[0] = in.head_horizontal_force;
  f[1] = in.head_moment;
  std::vector<double> tangent(nodes), secant(nodes);
  BeamMatrix k;
  for (int it = 0; it < 500; ++it) {
    compute_py_spring_stiffness(table, in.static_load, in.cycle_count, in.pile_diameter, ei, u,
                                tangent, secant);
    build_beam_stiffness_matrix(ei, secant, in.pile_length, n, k, in.head_connection,
                                in.rotational_spring);
    EXPECT_TRUE(solve_profile_beam(k, f, next, n));
    // Relaxed secant iteration: converges on the softening curve.
    for (std::size_t i = 0; i < u.size(); ++i) next[i] = 0.5 * (u[i] + next[i]);
    const double change = std::abs(next[0] - u[0]);
    u = next;
    if (change <= 1e-12 * std::abs(u[0])) break;
  }
  return u[0];
}

TEST(LateralRun, ElasticPileAgainstBeamOnElasticFoundation) {
  // EI 1e6 kN.m2, k 2e4 kPa: beta = (k / 4EI)^(1/4) = 0.26591 1/m; L 30 m (beta L = 7.98),
  // n 80 (beta h = 0.0997); H 100 kN. Hetenyi (1946), semi-infinite beam:
  //   free head:  y0 = 2 H beta / k = 0.0026591 m, max |M| = (H / beta) e^(-pi/4) sin(pi/4) = 121.24
  //   rigid head: y0 = H beta / k = 0.0013296 m, M0 = -H / (2 beta) = -188.03 kN.m (M = EI y'').
  const double beta = 0.26591479484724945;
  for (const std::int32_t head : {0, 1}) {
    SCOPED_TRACE(head);
    auto in = pile_input(80, 30.0, 1e6, {elastic_layer(40.0, 2e4)}, 100.0, 0.0, head);
    std::vector<double> lambdas;
    LateralRunResult r;
    run_lateral_load_steps(in, r, {},
                           [&](std::int32_t, std::int32_t, double lambda, double, double) {
                             lambdas.push_back(lambda);
                           });
    ASSERT_EQ(r.status, LateralRunStatus::settled);
    EXPECT_NEAR(r.accepted_load_factor, 1.0, in.convergence_tolerance);
    if (head == 0) {
      EXPECT_NEAR(r.deflection[0], 0.0026591479484724947, 0.005 * 0.0026591479484724947);
      EXPECT_NEAR(max_abs(r.bending_moment), 121.24069370793387, 0.005 * 121.24069370793387);
      // Where the moment peaks: beta x = pi / 4.
      const auto peak = std::max_element(r.bending_moment.begin(), r.bending_moment.end(),
                                         [](double a, double b) { return std::abs(a) < std::abs(b); });
      EXPECT_NEAR((peak - r.bending_moment.begin()) * 30.0 / 80.0, kPi / 4.0 / beta, 0.375);
    } else {
      EXPECT_NEAR(r.deflection[0], 0.0013295739742362474, 0.005 * 0.0013295739742362474);
      EXPECT_NEAR(r.bending_moment[0], -188.03015465431966, 0.005 * 188.03015465431966);
    }
    // The first predictor raises the load factor by the first step; a linear step converges in one
    // iteration, so the arc grows by sqrt(8) (single precision) for the second.
    ASSERT_GE(lambdas.size(), 2u);
    EXPECT_DOUBLE_EQ(lambdas[0], 0.1);
    EXPECT_DOUBLE_EQ(lambdas[1], 0.1 * (1.0 + static_cast<double>(std::sqrt(8.0f))));
    EXPECT_DOUBLE_EQ(r.step_load_factor[0], 0.1);
  }
}

TEST(LateralRun, ArcLengthGrowsToTenTimesTheFirstThenAimsAtTheFullLoad) {
  // Linear pile, first step 0.01: each one-iteration step grows the arc by sqrt 8 up to ten times
  // the first (load-factor increments 0.01, 0.0283, 0.08, then 0.1); past 0.85 the arc is aimed at
  // the full load by straight extrapolation, which a linear pile reaches in one more step.
  auto in = pile_input(30, 20.0, 5e5, {elastic_layer(30.0, 1e4)}, 100.0, 0.0);
  in.initial_load_step = 0.01;
  std::vector<double> lambdas{0.0};
  LateralRunResult r;
  run_lateral_load_steps(in, r, {}, [&](std::int32_t, std::int32_t, double lambda, double, double) {
    lambdas.push_back(lambda);
  });
  ASSERT_EQ(r.status, LateralRunStatus::settled);
  const float root8 = std::sqrt(8.0f);
  EXPECT_NEAR(lambdas[2] - lambdas[1], 0.01 * root8, 1e-12);
  EXPECT_NEAR(lambdas[3] - lambdas[2], 0.01 * root8 * root8, 1e-12);
  EXPECT_NEAR(lambdas[4] - lambdas[3], 0.1, 1e-12);  // capped: 0.08 x sqrt 8 would be 0.226
  std::size_t past = 0;
  while (lambdas[past] <= 0.85) {
    if (past > 0) {
      EXPECT_LE(lambdas[past] - lambdas[past - 1], 0.1 + 1e-12) << past;
    }
    ++past;
  }
  EXPECT_NEAR(lambdas.back(), 1.0, 1e-9);
  EXPECT_LE(lambdas.size() - past, 3u);
}

TEST(LateralRun, RotationCountsAgainstTheDisplacementLimit) {
  // A moment at the head of a short-wave pile (beta = (k / 4 EI)^(1/4) = 0.84 1/m): the head turns
  // by 2 beta times its deflection, about 1.7 times. A limit between the two stops the run.
  auto in = pile_input(40, 15.0, 1e4, {elastic_layer(20.0, 2e4)}, 0.0, 50.0);
  LateralRunResult free_run;
  run_lateral_load_steps(in, free_run);
  ASSERT_EQ(free_run.status, LateralRunStatus::settled);
  const double y = max_abs(free_run.deflection), theta = max_abs(free_run.rotation);
  ASSERT_GT(theta, 1.5 * y);
  in.max_head_displacement = 0.5 * (y + theta);
  LateralRunResult limited;
  run_lateral_load_steps(in, limited);
  EXPECT_EQ(limited.status, LateralRunStatus::displacement_limit);
}

TEST(LateralRun, OvershootNeverReportsAPartialLoadAsFull) {
  // Linear piles of many sizes and step lengths: a halved step that lands just past the full load
  // must not end the run with the state of an earlier, lower load factor.
  std::mt19937 rng(1040);
  std::uniform_int_distribution<std::int32_t> elements(10, 30);
  std::uniform_real_distribution<double> step(0.03, 0.5), force(10.0, 300.0), modulus(5e3, 5e4);
  for (int trial = 0; trial < 500; ++trial) {
    const std::int32_t n = elements(rng);
    auto in = pile_input(n, 20.0, 5e5, {elastic_layer(30.0, modulus(rng))}, force(rng), 0.0,
                         trial % 3 == 0 ? 1 : 0);
    in.initial_load_step = step(rng);
    LateralRunResult r;
    run_lateral_load_steps(in, r);
    ASSERT_EQ(r.status, LateralRunStatus::settled) << "trial " << trial;
    // The direct linear solution, springs k at every node.
    const std::size_t nodes = static_cast<std::size_t>(n) + 1;
    BeamMatrix k;
    build_beam_stiffness_matrix(std::vector<double>(nodes, 5e5), r.secant_spring, 20.0, n, k,
                                in.head_connection, 0.0);
    std::vector<double> f(2 * nodes, 0.0), u(2 * nodes);
    f[0] = in.head_horizontal_force;
    ASSERT_TRUE(solve_profile_beam(k, f, u, n));
    EXPECT_NEAR(r.deflection[0], u[0], in.convergence_tolerance * std::abs(u[0])) << "trial " << trial;
    EXPECT_LE(r.accepted_load_factor, 1.0);
  }
}

TEST(LateralRun, NonlinearClayAgreesWithADirectSolve) {
  for (const std::int32_t head : {0, 1}) {
    SCOPED_TRACE(head);
    auto in = pile_input(40, 20.0, 4e5, {soft_clay_layer(30.0, 25.0)}, 120.0, 60.0, head);
    LateralRunResult r;
    run_lateral_load_steps(in, r);
    ASSERT_EQ(r.status, LateralRunStatus::settled);
    const double direct = direct_head_deflection(in);
    EXPECT_NEAR(r.deflection[0], direct, 5.0 * in.convergence_tolerance * std::abs(direct));
    EXPECT_GT(r.last_step, 3);  // a nonlinear path takes several steps
  }
}

TEST(LateralRun, SoilMovementRunsTheOuterIteration) {
  auto in = pile_input(20, 15.0, 3e5, {soft_clay_layer(20.0, 30.0)}, 50.0, 0.0);
  in.rows = {{3, 0, 0, 40.0}, {4, 0, 0, 30.0}, {5, 0, 0, 20.0}};  // soil moving 20-40 mm
  std::set<std::int32_t> outer;
  LateralRunResult r;
  run_lateral_load_steps(in, r, {},
                         [&](std::int32_t k, std::int32_t, double, double, double) { outer.insert(k); });
  EXPECT_EQ(r.status, LateralRunStatus::settled);
  EXPECT_GT(outer.size(), 1u);
  EXPECT_TRUE(all_finite(r));
  // The moving soil pushes the pile the way it moves: the reaction at a moving node points along
  // the movement where the soil outruns the pile.
  EXPECT_GT(r.deflection[3], 0.0);
}

TEST(LateralRun, StatusPaths) {
  const auto base = pile_input(20, 15.0, 3e5, {soft_clay_layer(20.0, 30.0)}, 80.0, 20.0);
  struct Row {
    const char* name;
    LateralRunInput in;
    LateralRunStatus status;
  };
  std::vector<Row> rows;
  {
    auto in = base;
    in.max_load_steps = 3;
    in.initial_load_step = 0.05;
    rows.push_back({"steps used up", in, LateralRunStatus::steps_used_up});
  }
  {
    auto in = base;
    in.max_head_displacement = 1e-4;
    rows.push_back({"displacement limit", in, LateralRunStatus::displacement_limit});
  }
  {
    // Soil moving 100 mm at node 5: each outer iteration carries the full load, but the movement
    // forces settle more slowly than ten outer iterations allow at this tolerance.
    auto in = base;
    in.rows = {{5, 0, 0, 100.0}};
    in.max_load_steps = 10;
    in.convergence_tolerance = 1e-5;
    in.initial_load_step = 0.3;
    rows.push_back({"outer iterations used up", in, LateralRunStatus::full_load});
  }
  rows.push_back({"settled without rows", base, LateralRunStatus::settled});
  {
    auto in = base;
    in.rows = {{5, 0, 0, 10.0}, {21, 5.0, 0, 0}};
    rows.push_back({"settled with rows", in, LateralRunStatus::settled});
  }
  {
    auto in = base;
    in.max_iterations_per_step = 0;
    in.max_load_steps = 7;
    rows.push_back({"no iterations allowed", in, LateralRunStatus::steps_used_up});
  }
  for (auto& row : rows) {
    SCOPED_TRACE(row.name);
    LateralRunResult r;
    run_lateral_load_steps(row.in, r);
    EXPECT_EQ(r.status, row.status);
    EXPECT_TRUE(all_finite(r));
    EXPECT_LE(r.accepted_load_factor, 1.0);
  }
}

TEST(LateralRun, NoIterationsRecordsZeroLoadEveryStep) {
  auto in = pile_input(10, 10.0, 3e5, {soft_clay_layer(20.0, 30.0)}, 80.0, 0.0);
  in.max_iterations_per_step = 0;
  in.max_load_steps = 5;
  LateralRunResult r;
  run_lateral_load_steps(in, r);
  EXPECT_EQ(r.status, LateralRunStatus::steps_used_up);
  EXPECT_EQ(r.last_step, 5);
  EXPECT_EQ(r.step_load_factor, std::vector<double>(5, 0.0));
  EXPECT_EQ(r.deflection, std::vector<double>(11, 0.0));
}

TEST(LateralRun, NothingToCarryOrNothingToHoldThePile) {
  // No load at all: settled at once, the p-y table filled, results zero.
  auto unloaded = pile_input(10, 10.0, 3e5, {soft_clay_layer(20.0, 30.0)}, 0.0, 0.0);
  LateralRunResult r0;
  run_lateral_load_steps(unloaded, r0);
  EXPECT_EQ(r0.status, LateralRunStatus::settled);
  EXPECT_EQ(r0.last_step, 0);
  EXPECT_EQ(r0.deflection, std::vector<double>(11, 0.0));
  EXPECT_GT(r0.py_nodes.ultimate_resistance[5], 0.0);

  // An all-air profile holds a free-headed pile nowhere: no step, no NaN.
  auto air = pile_input(10, 10.0, 3e5, {{20.0, 1, {0, 0, 0, 0, 0, 11, 0, 0}}}, 50.0, 0.0);
  LateralRunResult r1;
  run_lateral_load_steps(air, r1);
  EXPECT_EQ(r1.status, LateralRunStatus::steps_used_up);
  EXPECT_EQ(r1.last_step, 0);
  EXPECT_TRUE(all_finite(r1));
  EXPECT_EQ(r1.deflection, std::vector<double>(11, 0.0));
}

TEST(LateralRun, NoStepsAllowedWritesNothing) {
  auto in = pile_input(10, 10.0, 3e5, {soft_clay_layer(20.0, 30.0)}, 80.0, 0.0);
  in.max_load_steps = 0;
  LateralRunResult r;
  r.last_step = 42;
  r.status = LateralRunStatus::displacement_limit;
  r.deflection = {7.0};
  run_lateral_load_steps(in, r);
  EXPECT_EQ(r.last_step, 42);
  EXPECT_EQ(r.status, LateralRunStatus::displacement_limit);
  EXPECT_EQ(r.deflection, std::vector<double>{7.0});
}

TEST(LateralRun, RefusedInput) {
  const auto base = pile_input(10, 10.0, 3e5, {soft_clay_layer(20.0, 30.0)}, 80.0, 0.0);
  struct Row {
    const char* name;
    void (*change)(LateralRunInput&);
  };
  constexpr double bad_real = std::numeric_limits<double>::quiet_NaN();
  const Row rows[] = {
      {"no elements", [](LateralRunInput& in) { in.element_count = 0; }},
      {"301 elements", [](LateralRunInput& in) { in.element_count = 301; }},
      {"zero length", [](LateralRunInput& in) { in.pile_length = 0.0; }},
      {"negative diameter", [](LateralRunInput& in) { in.pile_diameter = -1.0; }},
      {"zero EI", [](LateralRunInput& in) { in.inertia = 0.0; }},
      {"infinite E", [](LateralRunInput& in) { in.youngs_modulus = INFINITY; }},
      {"11 segments", [](LateralRunInput& in) {
         in.segment_count = 11;
         in.segment_length.assign(11, 1.0);
         in.segment_ei.assign(11, 1e5);
       }},
      {"negative segment count", [](LateralRunInput& in) { in.segment_count = -1; }},
      {"segment count beyond its values", [](LateralRunInput& in) { in.segment_count = 2; }},
      {"zero segment value", [](LateralRunInput& in) {
         in.segment_count = 1;
         in.segment_length = {10.0};
         in.segment_ei = {0.0};
       }},
      {"no layers", [](LateralRunInput& in) { in.layers.layer_count = 0; }},
      {"51 layers", [](LateralRunInput& in) { in.layers.layer_count = 51; }},
      {"302 rows", [](LateralRunInput& in) { in.rows.assign(302, LateralLoadRow{2, 1.0, 0, 0}); }},
      {"NaN tolerance", [](LateralRunInput& in) { in.convergence_tolerance = bad_real; }},
      {"NaN head force", [](LateralRunInput& in) { in.head_horizontal_force = bad_real; }},
      {"NaN row value", [](LateralRunInput& in) { in.rows = {{3, 0, 0, bad_real}}; }},
      {"NaN layer slot", [](LateralRunInput& in) { in.layers.params[0][1] = bad_real; }},
      {"NaN p-multiplier", [](LateralRunInput& in) { in.p_multiplier[0] = bad_real; }},
      {"too many steps asked", [](LateralRunInput& in) { in.max_load_steps = kMaxLateralLoadSteps + 1; }},
      {"layers the curve builder refuses", [](LateralRunInput& in) { in.layers.thickness[0] = -5.0; }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto in = base;
    row.change(in);
    LateralRunResult r;
    r.accepted_load_factor = 3.0;
    run_lateral_load_steps(in, r);
    EXPECT_EQ(r.status, LateralRunStatus::refused);
    EXPECT_EQ(r.last_step, 0);
    EXPECT_EQ(r.accepted_load_factor, 0.0);
    EXPECT_TRUE(all_finite(r));
    for (const auto* v : {&r.deflection, &r.bending_moment, &r.step_load_factor,
                          &r.py_nodes.ultimate_resistance}) {
      EXPECT_EQ(max_abs(*v), 0.0);
    }
  }
}

TEST(LateralRun, DebugLinesPerNodeAndOuterIteration) {
  auto in = pile_input(3, 6.0, 3e5, {soft_clay_layer(20.0, 30.0)}, 80.0, -15.0);
  in.rows = {{2, 4.5, 1.5, 0.0}, {2, 7.0, 2.0, 0.0}, {9, 1.0, 1.0, 0.0}};  // the last row of node 2 wins
  std::vector<std::string> lines;
  model::DebugSink sink;
  sink.log_integer = [&](const std::string& c, std::int32_t v) {
    lines.push_back(c + std::to_string(v));
  };
  sink.log_double = [&](const std::string& c, double v, const std::string&) {
    lines.push_back(c + std::to_string(v));
  };
  LateralRunResult r;
  run_lateral_load_steps(in, r, sink);
  ASSERT_EQ(r.status, LateralRunStatus::settled);
  ASSERT_EQ(lines.size(), 12u);  // four nodes, one outer iteration
  EXPECT_EQ(lines[0], "i = 1");
  EXPECT_EQ(lines[1], "DLH = 80.000000");
  EXPECT_EQ(lines[2], "DLM = -15.000000");
  EXPECT_EQ(lines[3], "i = 2");
  EXPECT_EQ(lines[4], "DLH = 7.000000");
  EXPECT_EQ(lines[5], "DLM = 2.000000");
  EXPECT_EQ(lines[10], "DLH = 0.000000");
}

TEST(LateralRun, PropertiesOverEveryLaw) {
  // Every p-y law with plausible slots, random piles, loads and settings: the run ends with a status
  // of the set, every output finite, never more than the full load accepted, no record past the
  // last step.
  const std::vector<testing::LayerSpec> laws = {
      {5, 1, {0, 0, 0, 0, 0, 11, 0, 0}},        {5, 1, {10, 0, 0, 0, 0, 12, 0, 0}},
      {5, 2, {17, 25, 0.02, 0.5, 0, 21, 1, 0}},  {5, 2, {17, 25, 0.01, 0.5, 0, 22, 1, 0}},
      {5, 2, {19, 100, 0.005, 0.5, 0, 23, 2, 0}}, {5, 2, {19, 100, 0.005, 0.5, 1e5, 24, 2, 0}},
      {5, 2, {19, 100, 0.005, 0.5, 1e5, 25, 2, 0}}, {5, 3, {19, 32, 0, 0, 2e4, 31, 0, 0}},
      {5, 3, {19, 34, 0, 0, 2e4, 32, 0, 0}},     {5, 3, {19, 20, 0, 0, 0, 33, 0, 0}},
      {5, 4, {22, 5, 0.0005, 1e5, 50, 41, 0, 0}}, {5, 4, {24, 20, 0, 0, 0, 42, 0, 0}},
      {5, 4, {24, 30, 10, 2e6, 60, 43, 0, 0}},   {5, 4, {24, 30, 0, 2e6, 0.25, 44, 0, 0}},
      {5, 2, {18, 40, 0.01, 5e4, 0.3, 51, 0, 0}}, {5, 3, {18, 30, 0, 5e4, 0.3, 51, 0, 0}},
      {5, 4, {22, 5, 0, 1e5, 0.3, 51, 0, 0}},    {5, 2, {18, 0, 0, 3e4, 0, 52, 0, 0}},
  };
  std::mt19937 rng(6104);
  std::uniform_int_distribution<std::size_t> pick(0, laws.size() - 1);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  const std::set<LateralRunStatus> ends = {
      LateralRunStatus::refused, LateralRunStatus::full_load, LateralRunStatus::steps_used_up,
      LateralRunStatus::displacement_limit, LateralRunStatus::settled};
  for (int trial = 0; trial < 120; ++trial) {
    const std::int32_t n = trial % 40 == 39 ? 300 : 1 + static_cast<std::int32_t>(unit(rng) * 25);
    std::vector<testing::LayerSpec> layers;
    const int layer_count = 1 + static_cast<int>(unit(rng) * 4);
    for (int k = 0; k < layer_count; ++k) layers.push_back(laws[pick(rng)]);
    auto in = pile_input(n, 8.0 + 20.0 * unit(rng), 1e4 + 1e6 * unit(rng), layers,
                         -300.0 + 600.0 * unit(rng), -200.0 + 400.0 * unit(rng),
                         static_cast<std::int32_t>(unit(rng) * 3));
    in.rotational_spring = 1e5 * unit(rng);
    in.static_load = unit(rng) < 0.5 ? 1 : 2;
    in.cycle_count = 1 + static_cast<std::int32_t>(unit(rng) * 100);
    in.max_iterations_per_step = static_cast<std::int32_t>(unit(rng) * 30);
    in.max_load_steps = 1 + static_cast<std::int32_t>(unit(rng) * 40);
    in.initial_load_step = 0.02 + 0.6 * unit(rng);
    in.convergence_tolerance = std::pow(10.0, -1.0 - 4.0 * unit(rng));
    in.max_head_displacement = 0.01 + unit(rng);
    if (unit(rng) < 0.3) {
      in.stiffness_nonlinear = 1;
      in.segment_count = 2;
      in.segment_length = {in.pile_length / 2, in.pile_length / 2};
      in.segment_ei = {500.0 + 5000.0 * unit(rng), 500.0 + 5000.0 * unit(rng)};
    }
    if (unit(rng) < 0.4) in.rows = {{1 + static_cast<std::int32_t>(unit(rng) * (n + 1)),
                                     50.0 * unit(rng), 0.0, 50.0 * (unit(rng) - 0.3)}};
    SCOPED_TRACE(::testing::Message() << "trial " << trial << " n " << n);
    LateralRunResult r;
    run_lateral_load_steps(in, r);
    EXPECT_TRUE(ends.count(r.status)) << static_cast<int>(r.status);
    EXPECT_TRUE(all_finite(r));
    EXPECT_LE(r.accepted_load_factor, 1.0);
    ASSERT_EQ(r.step_load_factor.size(), static_cast<std::size_t>(in.max_load_steps));
    for (std::size_t s = static_cast<std::size_t>(r.last_step); s < r.step_load_factor.size(); ++s) {
      EXPECT_EQ(r.step_load_factor[s], 0.0);
      EXPECT_EQ(r.step_head_deflection[s], 0.0);
      EXPECT_EQ(r.step_max_moment[s], 0.0);
    }
  }
}

}  // namespace
}  // namespace borvane::lateralfe
