// Speed of the axial finite-element solver and its kernels: each should cost time linear in the
// element count.
#include <benchmark/benchmark.h>

#include <vector>

#include "axialfe/solver/arc_length.h"
#include "axialfe/solver/bar_kernels.h"
#include "engine/capacity_profile.h"
#include "model/codes.h"
#include "model/project.h"

namespace {

using namespace borvane;

// A 10 m bored pile of 0.6 m in one user-defined rock layer (fs 100 kPa, qb 5000 kPa, Er-m 250 MPa)
// at about two thirds of its ultimate resistance (2200 of 3299 kN).
struct NonlinearPile {
  model::LayerTable layers;
  axialfe::AxialPileInput input;

  // input.layers is pointed at this object's own layer table, so a copy of NonlinearPile would
  // still point at the source's table. The benchmarks build each pile in place and use it where it
  // was built.
  explicit NonlinearPile(int n) {
    layers.layer_count = 1;
    // The 20 m layer is twice the 10 m pile length, so this single layer covers the whole shaft
    // and the toe.
    layers.thickness[0] = 20.0;
    layers.layer_type[0] = model::LayerType::kCohesiveOrRock;
    layers.model_code[0] = model::LayerModelCode::kUserRock;
    layers.strength_input_type[0] = model::StrengthInputType::kDirect;
    // The 100, 5000 and 250000 entries are the fs, qb and Er-m of the header, with the rock
    // modulus given in kPa.
    layers.params[0] = {24.0, 2.5, 100.0, 5000.0, 250000.0, 0.25, 0.0, 0.0};
    input.element_count = n;
    input.length = 10.0;
    input.diameter = 0.6;
    input.youngs_modulus = 2.5e7;
    input.section = engine::Section{model::SectionType::kCircular, {0.6, 0.0, 0.0, 0.0}};
    input.head_load = 2200.0;
    input.layers = &layers;
  }
};

void BM_ArcLengthSolve(benchmark::State& state) {
  // The pile is built once, outside the timed loop, so only the arc-length solve is measured.
  const NonlinearPile pile(static_cast<int>(state.range(0)));
  axialfe::ArcLengthControls controls;
  controls.final_tolerance = 1e-6;
  for (auto _ : state) {
    axialfe::ArcLengthResult r = axialfe::solve_axial_pile_arc_length(pile.input, controls, nullptr);
    benchmark::DoNotOptimize(r);
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ArcLengthSolve)->Arg(75)->Arg(150)->Arg(300)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

axialfe::SpringModel spring_model(int n) {
  const NonlinearPile pile(n);
  engine::NodeResistances nodes;
  (void)engine::compute_node_resistances(n, pile.input.section, pile.input.length, pile.layers,
                                         nodes);
  // The last argument is the shaft perimeter, pi times the 0.6 m diameter passed just before it.
  return axialfe::make_spring_model(nodes, n, 0.6, 3.141592653589793 * 0.6);
}

void BM_SpringUpdate(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const axialfe::SpringModel model = spring_model(n);
  std::vector<double> u(n + 1);
  // u falls linearly from 0.004 at the head (j = 0) to 0.002 at the toe (j = n). For n = 75 and j
  // = 75 this gives 0.004 - 0.002 = 0.002.
  for (int j = 0; j <= n; ++j) u[j] = 0.004 - 0.002 * j / n;  // every spring beyond its linear zone
  axialfe::SpringStiffness k;
  for (auto _ : state) {
    benchmark::DoNotOptimize(axialfe::compute_tz_qw_spring_stiffness(model, u, k));
    // ClobberMemory makes the stores into k count as observed, so the stiffness update cannot be
    // dropped.
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_SpringUpdate)->Arg(75)->Arg(150)->Arg(300)->Complexity(benchmark::oN);

void BM_SolveProfileBar(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  axialfe::BarMatrix k;
  // EA and the node springs are uniform over all n + 1 nodes. The matrix is assembled once, before
  // the loop, so only the profile solve is timed.
  const std::vector<double> ea(n + 1, 7.0e6);
  const std::vector<double> spring(n + 1, 1.0e4);
  (void)axialfe::build_bar_stiffness_matrix(ea, spring, 1.6e5, 10.0, n, k);
  std::vector<double> b(n + 1, 0.0), x(n + 1, 0.0);
  // The only load is 1000 at node 0, the pile head; every other entry of b stays zero.
  b[0] = 1000.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(axialfe::solve_profile_bar(k, b, x, n));
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(n);
}
BENCHMARK(BM_SolveProfileBar)->Arg(75)->Arg(150)->Arg(300)->Complexity(benchmark::oN);

}  // namespace
