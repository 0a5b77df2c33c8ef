/*
 * Times each settlement method, the load-transfer curve builder and the whole axial run on fixture
 * projects. The fixture takes an element count and a second value of 1, 2 or 3. The method
 * benchmarks take the count from their argument (100 or 300) and fix the second value. The
 * run-core benchmark fixes the count at 300 and varies the second value. Inputs and results are
 * built before the timed loop, so only the call under test is measured.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/axial_run.h"
#include "engine/engine_fixture.h"
#include "engine/settlement.h"
#include "model/codes.h"
#include "model/new_project.h"
#include "model/project.h"
#include "model/results.h"
#include "model/settlement_methods.h"

namespace {

using namespace borvane;

using engine::testing::fifty_layer_bored_project;

void BM_FlemingMethod(benchmark::State& state) {
  // The element count comes from the benchmark argument, 100 or 300. The second value, 1, matches
  // the first of the three values BM_AxialRunCore passes.
  const model::Project p = fifty_layer_bored_project(static_cast<int>(state.range(0)), 1);
  // The settlement input is derived once from the project; the loop reuses it.
  const engine::SettlementInput in = engine::settlement_input_of(p);
  for (auto _ : state) {
    // The method parameters are fixed constants and the options are default-constructed; the
    // result is kept so the call is not optimised away.
    benchmark::DoNotOptimize(engine::run_fleming_method(in, {0.005, 0.5}, {}));
  }
}
BENCHMARK(BM_FlemingMethod)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_KulhawyCarterMethod(benchmark::State& state) {
  const model::Project p = fifty_layer_bored_project(static_cast<int>(state.range(0)), 2);
  const engine::SettlementInput in = engine::settlement_input_of(p);
  for (auto _ : state) {
    // The Kulhawy-Carter run takes a four-field parameter set here, with only the first field
    // non-zero, plus default options.
    benchmark::DoNotOptimize(engine::run_kulhawy_carter_method(in, {1, 0.0, 0.0, 0.0}, {}));
  }
}
BENCHMARK(BM_KulhawyCarterMethod)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_LoadTransferMethod(benchmark::State& state) {
  const model::Project p = fifty_layer_bored_project(static_cast<int>(state.range(0)), 3);
  const engine::SettlementInput in = engine::settlement_input_of(p);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::run_load_transfer_method(in, {}));
  }
}
BENCHMARK(BM_LoadTransferMethod)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_BuildLoadTransferCurves(benchmark::State& state) {
  const model::Project p = fifty_layer_bored_project(static_cast<int>(state.range(0)), 3);
  // One untimed load-transfer run supplies the unit shaft resistances and toe end bearing the
  // curve builder reads.
  const engine::SettlementResult r = engine::run_load_transfer_method(engine::settlement_input_of(p), {});
  // The results object is allocated once; each iteration overwrites its t-z tables and q-w table.
  auto results = std::make_unique<model::Results>();
  for (auto _ : state) {
    engine::build_load_transfer_curves(p, r.tz_unit_shaft_resistance, r.toe_unit_end_bearing,
                                       results->tz_tables, results->qw_table);
    // The builder returns nothing, so ClobberMemory makes its writes to the tables count as
    // observed.
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BuildLoadTransferCurves)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The whole run core at N = 300 per method (should stay far below one display frame).
void BM_AxialRunCore(benchmark::State& state) {
  // Here the element count is fixed at 300, and the argument (1 to 3) becomes the fixture's second
  // value.
  const model::Project p = fifty_layer_bored_project(300, static_cast<std::int32_t>(state.range(0)));
  auto results = std::make_unique<model::Results>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::compute_axial_analysis(p, *results, {}));
  }
}
BENCHMARK(BM_AxialRunCore)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

// The whole run core of a new project (two rock layers, 100 elements) per method.
void BM_AxialRunCoreNewProject(benchmark::State& state) {
  model::Project p;
  std::int32_t results_state = 0;
  model::init_new_project_defaults(p, results_state, model::FixedClock({2026, 3, 5}));
  // The argument 1 to 3 is written straight into socket_method on a default new project.
  p.options.socket_method = static_cast<std::int32_t>(state.range(0));
  auto results = std::make_unique<model::Results>();
  // One untimed run checks the status first. If that method does not succeed on the default
  // project, the benchmark is skipped rather than timing a failing run.
  if (!model::RunStatus::is_success(engine::compute_axial_analysis(p, *results, {}).run_status)) {
    state.SkipWithError("the new project does not carry its design load");
    return;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::compute_axial_analysis(p, *results, {}));
  }
}
BENCHMARK(BM_AxialRunCoreNewProject)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
