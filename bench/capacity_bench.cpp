// Speed of the capacity engine and the axial run core.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/axial_run.h"
#include "engine/capacity_profile.h"
#include "engine/engine_fixture.h"
#include "model/codes.h"
#include "model/project.h"
#include "model/results.h"

namespace {

using namespace borvane;

using engine::testing::fifty_layer_mixed_project;

void BM_CapacityProfile(benchmark::State& state) {
  // Each argument (100 or 300) goes to the shared fixture, which builds the fifty-layer mixed
  // project.
  const auto p = fifty_layer_mixed_project(static_cast<int>(state.range(0)));
  const engine::Section s{p.pile.section_type, p.pile.section_dim};
  engine::CapacityProfileResult out;
  // This untimed first call checks that the project yields a profile. Without it, a run that fails
  // early would be timed as if it were a real profile computation.
  if (engine::compute_capacity_profile(p.options.element_count, s, p.pile.length, p.layers,
                                       p.options.toe_plugged, 1.0, out) != engine::Status::kOk) {
    state.SkipWithError("the benchmark project has no capacity profile");
    return;
  }
  // The same out is reused and overwritten on each iteration. DoNotOptimize on its data pointer
  // keeps the writes from being removed.
  for (auto _ : state) {
    const engine::Status status = engine::compute_capacity_profile(
        p.options.element_count, s, p.pile.length, p.layers, p.options.toe_plugged, 1.0, out);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(out.total_shaft_resistance.data());
  }
}
BENCHMARK(BM_CapacityProfile)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_AxialRun(benchmark::State& state) {
  const auto p = fifty_layer_mixed_project(static_cast<int>(state.range(0)));
  // A single Results is rewritten by every run, so after the first checking run no allocation
  // happens inside the loop.
  auto results = std::make_unique<model::Results>();
  // Measure a run that computes, not one that stops at the input check.
  if (!engine::compute_axial_analysis(p, *results, {}).capacity_computed) {
    state.SkipWithError("the benchmark project does not pass the input check");
    return;
  }
  for (auto _ : state) {
    // The empty braces pass a default progress callback, so no progress work is added to the
    // measured core.
    const auto outcome = engine::compute_axial_analysis(p, *results, {});
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(results->capacity.total_shaft_resistance.data());
  }
}
BENCHMARK(BM_AxialRun)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
