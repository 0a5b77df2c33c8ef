#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "engine/axial_run.h"
#include "engine/settlement.h"
#include "model/codes.h"
#include "model/project.h"
#include "model/results.h"

namespace {

using namespace borvane;

// A 50 m bored pile of 1 m through 50 layers of 1 m, cycling through bored clay, bored sand,
// general rock and user-defined rock.
model::Project fifty_layer_project(int element_count, std::int32_t method) {
  model::Project p;
  p.options.element_count = element_count;
  p.options.socket_method = method;
  p.options.fleming_ms = 0.005;
  p.options.fleming_ke = 0.5;
  p.options.rock_mass_default = 1;
  p.options.toe_plugged = 1;
  p.options.inner_wall_factor = 1.0;
  p.pile.installation_type = model::PileInstallationType::kRockSocket;
  p.pile.section_type = model::SectionType::kCircular;
  p.pile.section_dim = {1.0, 0.0, 0.0, 0.0};
  p.pile.diameter = 1.0;
  p.pile.length = 50.0;
  p.pile.youngs_modulus = 3.5e7;
  p.pile.head_load = 5000.0;
  p.pile.load_direction = model::LoadDirection::kCompression;
  model::LayerTable& l = p.layers;
  l.layer_count = 50;
  for (int i = 0; i < 50; ++i) {
    l.thickness[i] = 1.0;
    l.water_state[i] = 0;
    l.strength_input_type[i] = 1;
    l.fs_max[i] = 1000.0;
    l.fb_max[i] = 90000.0;
    l.default_py_para[i] = 1;
    switch (i % 4) {
      case 0:
        l.layer_type[i] = model::LayerType::kCohesiveOrRock;
        l.model_code[i] = model::LayerModelCode::kFhwaClay;
        l.params[i] = {19.0, 120.0, 0.55, 0.0, 0.0, 0.0, 0.0, 0.0};
        break;
      case 1:
        l.layer_type[i] = model::LayerType::kGranular;
        l.model_code[i] = model::LayerModelCode::kFhwaSand;
        l.params[i] = {19.0, 36.0, 0.8, 0.0, 0.0, 0.0, 0.0, 0.0};
        break;
      case 2:
        l.layer_type[i] = model::LayerType::kCohesiveOrRock;
        l.model_code[i] = model::LayerModelCode::kGeneralRock;
        l.params[i] = {24.0, 5.0, 0.25, 0.5, 2.5, 480000.0, 0.2, 0.0};
        break;
      default:
        l.layer_type[i] = model::LayerType::kCohesiveOrRock;
        l.model_code[i] = model::LayerModelCode::kUserRock;
        l.params[i] = {24.0, 5.0, 300.0, 6000.0, 400000.0, 0.25, 0.0, 0.0};
        break;
    }
  }
  return p;
}

void BM_FlemingMethod(benchmark::State& state) {
  const model::Project p = fifty_layer_project(static_cast<int>(state.range(0)), 1);
  const engine::SettlementInput in = engine::settlement_input_of(p);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::run_fleming_method(in, {0.005, 0.5}, {}));
  }
}
BENCHMARK(BM_FlemingMethod)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_KulhawyCarterMethod(benchmark::State& state) {
  const model::Project p = fifty_layer_project(static_cast<int>(state.range(0)), 2);
  const engine::SettlementInput in = engine::settlement_input_of(p);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::run_kulhawy_carter_method(in, {1, 0.0, 0.0, 0.0}, {}));
  }
}
BENCHMARK(BM_KulhawyCarterMethod)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_LoadTransferMethod(benchmark::State& state) {
  const model::Project p = fifty_layer_project(static_cast<int>(state.range(0)), 3);
  const engine::SettlementInput in = engine::settlement_input_of(p);
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::run_load_transfer_method(in, {}));
  }
}
BENCHMARK(BM_LoadTransferMethod)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_BuildLoadTransferCurves(benchmark::State& state) {
  const model::Project p = fifty_layer_project(static_cast<int>(state.range(0)), 3);
  const engine::SettlementResult r = engine::run_load_transfer_method(engine::settlement_input_of(p), {});
  auto results = std::make_unique<model::Results>();
  for (auto _ : state) {
    engine::build_load_transfer_curves(p, r.tz_unit_shaft_resistance, r.toe_unit_end_bearing,
                                       results->tz_tables, results->qw_table);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_BuildLoadTransferCurves)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

// The whole run core at N = 300 per method (should stay far below one display frame).
void BM_AxialRunCore(benchmark::State& state) {
  const model::Project p = fifty_layer_project(300, static_cast<std::int32_t>(state.range(0)));
  auto results = std::make_unique<model::Results>();
  for (auto _ : state) {
    benchmark::DoNotOptimize(engine::compute_axial_analysis(p, *results, {}));
  }
}
BENCHMARK(BM_AxialRunCore)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
