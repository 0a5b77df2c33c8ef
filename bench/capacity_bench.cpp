// Speed of the capacity engine and the axial run core.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/axial_run.h"
#include "engine/capacity_profile.h"
#include "model/codes.h"
#include "model/project.h"
#include "model/results.h"

namespace {

using namespace borvane;

// 50 layers of 2 m cycling through the models of every family, dry over submerged.
model::Project mixed_project(int element_count) {
  static constexpr struct {
    std::int32_t code, type;
    double strength;
  } kModels[] = {{121, 2, 60.0},  {123, 2, 50.0},  {124, 2, 80.0}, {221, 2, 120.0},
                 {131, 3, 32.0},  {133, 3, 34.0},  {134, 3, 33.0}, {231, 3, 35.0},
                 {232, 3, 37.0},  {233, 3, 40.0},  {241, 2, 5.0},  {400, 2, 8.0},
                 {200, 2, 50.0},  {300, 3, 30.0}};
  model::Project p;
  p.options.element_count = element_count;
  p.options.socket_method = model::SocketMethod::kLoadTransfer;
  p.options.toe_plugged = 1;
  p.options.fleming_ms = 0.005;
  p.options.fleming_ke = 0.5;
  p.options.interface_cohesion = 100.0;
  p.options.interface_friction = 30.0;
  p.options.interface_dilation = 1.0;
  p.options.rock_mass_default = 1;
  p.pile.section_type = model::SectionType::kCircular;
  p.pile.section_dim = {1.2, 0.0, 0.0, 0.0};
  p.pile.diameter = 1.2;
  p.pile.length = 95.0;
  p.pile.youngs_modulus = 3.5e7;
  p.pile.head_load = 5000.0;
  p.pile.load_direction = model::LoadDirection::kCompression;
  auto& t = p.layers;
  t.layer_count = 50;
  for (int i = 0; i < 50; ++i) {
    const auto& m = kModels[i % std::size(kModels)];
    t.thickness[i] = 2.0;
    t.layer_type[i] = m.type;
    t.model_code[i] = m.code;
    t.water_state[i] = i >= 3 ? 1 : 0;
    t.default_py_para[i] = 1;
    t.params[i] = {19.0, m.strength, 0.5, 5.0, 2.5, 4e5, 0.25, 0.0};
    if (m.code == 124) t.params[i] = {19.0, m.strength, 2.0, 5.0, 25.0, 0.0, 0.0, 1.0};
    if (m.code == 134) t.params[i][2] = 29.0;
    if (m.code == 241) t.params[i] = {24.0, m.strength, 0.25, 0.5, 2.5, 4.8e5, 0.25, 0.0};
    t.fs_max[i] = 1000.0;
    t.fb_max[i] = 90000.0;
  }
  return p;
}

void BM_CapacityProfile(benchmark::State& state) {
  const auto p = mixed_project(static_cast<int>(state.range(0)));
  const engine::Section s{p.pile.section_type, p.pile.section_dim};
  engine::CapacityProfileResult out;
  if (engine::compute_capacity_profile(p.options.element_count, s, p.pile.length, p.layers,
                                       p.options.toe_plugged, 1.0, out) != engine::Status::kOk) {
    state.SkipWithError("the benchmark project has no capacity profile");
    return;
  }
  for (auto _ : state) {
    const engine::Status status = engine::compute_capacity_profile(
        p.options.element_count, s, p.pile.length, p.layers, p.options.toe_plugged, 1.0, out);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(out.total_shaft_resistance.data());
  }
}
BENCHMARK(BM_CapacityProfile)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_AxialRun(benchmark::State& state) {
  const auto p = mixed_project(static_cast<int>(state.range(0)));
  auto results = std::make_unique<model::Results>();
  // Measure a run that computes, not one that stops at the input check.
  if (!engine::compute_axial_analysis(p, *results, {}).capacity_computed) {
    state.SkipWithError("the benchmark project does not pass the input check");
    return;
  }
  for (auto _ : state) {
    const auto outcome = engine::compute_axial_analysis(p, *results, {});
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(results->capacity.total_shaft_resistance.data());
  }
}
BENCHMARK(BM_AxialRun)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
