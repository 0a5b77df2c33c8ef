// Speed of the lateral pile analysis: a whole load-step run and one iteration's kernels.
#include <benchmark/benchmark.h>

#include <vector>

#include "lateralfe/beam/beam_kernels.h"
#include "lateralfe/pylaws/py_curves.h"
#include "lateralfe/solver/lateral_run.h"
#include "lateralfe/solver/py_springs.h"

namespace {

using namespace borvane;
using namespace borvane::lateralfe;

// A 24 m pile, 1.2 m wide, E I 2.5e6 kN.m2, under 300 kN and 200 kN.m at the head, in five layers:
// soft clay, sand, stiff clay, sand (Reese) and weak rock.
LateralRunInput five_layer_input(std::int32_t n) {
  // The run stops after 50 iterations per step or 200 load steps. A step converges at a tolerance
  // of 1e-3.
  LateralRunInput in;
  in.element_count = n;
  in.max_iterations_per_step = 50;
  in.max_load_steps = 200;
  in.convergence_tolerance = 1e-3;
  in.max_head_displacement = 5.0;
  in.initial_load_step = 0.1;
  in.pile_length = 24.0;
  in.pile_diameter = 1.2;
  // A Young's modulus of 2.5e6 with an inertia of 1.0 gives the header's EI of 2.5e6 kN.m2.
  in.youngs_modulus = 2.5e6;
  in.inertia = 1.0;
  struct Layer {
    double thickness;
    std::int32_t type;
    std::array<double, 8> params;
  };
  // Thicknesses 4 + 5 + 5 + 5 + 10 make 29 m, more than the 24 m pile, so the weak rock continues
  // below the toe.
  const Layer layers[] = {
      {4.0, 2, {17.0, 20.0, 0.02, 0.5, 0, 22, 1.0, 0}},
      {5.0, 3, {19.0, 32.0, 0, 0, 2e4, 31, 0, 0}},
      {5.0, 2, {19.0, 100.0, 0.005, 0.5, 0, 23, 2.0, 0}},
      {5.0, 3, {20.0, 36.0, 0, 0, 4e4, 32, 0, 0}},
      {10.0, 4, {22.0, 5.0, 0.0005, 1e5, 50, 41, 0, 0}},
  };
  in.layers.layer_count = 5;
  for (int k = 0; k < 5; ++k) {
    in.layers.thickness[k] = layers[k].thickness;
    in.layers.layer_type[k] = layers[k].type;
    in.layers.params[k] = layers[k].params;
    // A p-multiplier of 1 leaves every layer's p-y resistance unscaled.
    in.p_multiplier[k] = 1.0;
  }
  in.static_load = 1;
  in.cycle_count = 1;
  in.head_horizontal_force = 300.0;
  in.head_moment = 200.0;
  return in;
}

void BM_LateralSolve(benchmark::State& state) {
  const auto in = five_layer_input(static_cast<std::int32_t>(state.range(0)));
  // A single result is reused; after the loop it holds only the last run's status and step count.
  LateralRunResult r;
  for (auto _ : state) {
    run_lateral_load_steps(in, r);
    benchmark::DoNotOptimize(r.deflection.data());
  }
  // The status is checked after timing, so a run that does not settle still reports its time but
  // is flagged with an error.
  if (r.status != LateralRunStatus::settled) state.SkipWithError("the run did not settle");
  state.counters["steps"] = r.last_step;
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LateralSolve)->Arg(38)->Arg(75)->Arg(150)->Arg(300)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// One equilibrium iteration's kernels at the largest pile: springs, two stiffness builds, one
// factor-and-solve, one product.
void BM_LateralIterationKernels(benchmark::State& state) {
  // n = 300 is the largest element count used by BM_LateralSolve.
  const std::int32_t n = 300;
  const auto in = five_layer_input(n);
  PyCurveSetup setup;
  setup.element_count = n;
  setup.diameter = in.pile_diameter;
  setup.length = in.pile_length;
  setup.load_kind = 1;
  setup.head_horizontal_force = in.head_horizontal_force;
  setup.p_multiplier = in.p_multiplier;
  PyNodeTable table;
  // The p-y table is built once, outside the loop; only one iteration's kernels are timed.
  if (build_py_curves(setup, in.layers, table) != PyCurveStatus::ok) {
    state.SkipWithError("p-y data refused");
    return;
  }
  // Each node has two degrees of freedom, so m = 2 * 301 = 602.
  const std::size_t nodes = n + 1, m = 2 * nodes;
  const std::vector<double> ei(nodes, in.youngs_modulus);
  std::vector<double> u(m), f(m, 0.0), x(m), f_int(m), tangent(nodes), secant(nodes);
  // Only the even entries, the node deflections, are set. They go from 0.02 at the head down to 0
  // at the toe, and the odd entries stay 0.
  for (std::size_t i = 0; i < nodes; ++i) u[2 * i] = 0.02 * (1.0 - static_cast<double>(i) / n);
  // The only load is the 300 kN head force, in the head node's first degree of freedom.
  f[0] = in.head_horizontal_force;
  BeamMatrix k_t, k_s;
  for (auto _ : state) {
    compute_py_spring_stiffness(table, 1, 1, in.pile_diameter, ei, u, tangent, secant);
    build_beam_stiffness_matrix(ei, secant, in.pile_length, n, k_s, 0, 0.0);
    build_beam_stiffness_matrix(ei, tangent, in.pile_length, n, k_t, 0, 0.0);
    benchmark::DoNotOptimize(solve_profile_beam(k_t, f, x, n));
    multiply_beam_stiffness(k_s, u, f_int, n);
    benchmark::DoNotOptimize(f_int.data());
  }
}
BENCHMARK(BM_LateralIterationKernels)->Unit(benchmark::kMicrosecond);

}  // namespace
