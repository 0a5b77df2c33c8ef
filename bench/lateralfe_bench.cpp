#include <benchmark/benchmark.h>

#include <array>

#include "lateralfe/lateral_model.h"
#include "lateralfe/pylaws/py_curves.h"
#include "lateralfe/pylaws/py_laws.h"
#include "model/project.h"
#include "model/py_curve_codes.h"

namespace {

using namespace borvane;

// One representative node per law: 1 m pile at 4 m depth, static load.
lateralfe::PyCurveParams node_of(std::int32_t code) {
  return {code, 1, 10, 1.0, 4.0, 50000.0, 0.3, 1.5e6, 400.0, 250.0, 0.005};
}

// Twenty deflections from 0.1 mm to about 0.3 m per iteration, as the spring stiffness and the
// tables evaluate a curve.
void BM_EvaluatePyCurve(benchmark::State& state) {
  lateralfe::PyCurveParams node = node_of(static_cast<std::int32_t>(state.range(0)));
  for (auto _ : state) {
    double sum = 0.0;
    double y = 1e-4;
    for (int i = 0; i < 20; ++i, y *= 1.5) sum += lateralfe::evaluate_py_curve(node, y).value_or(0.0);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 20);
}
BENCHMARK(BM_EvaluatePyCurve)->ArgName("code")->Apply([](benchmark::internal::Benchmark* b) {
  for (const model::PyCurveCodeInfo& info : model::py_curve_code_table()) b->Arg(info.code);
});

// A 30 m pile of 1.2 m through five layers of mixed models: soft clay, sand (Reese), stiff clay
// with free water, weak rock and massive rock (the last continuing below its bottom).
model::LayerTable five_layers() {
  model::LayerTable t;
  t.layer_count = 5;
  const struct {
    std::int32_t type, water;
    double thickness;
    std::array<double, 8> slots;
  } layers[] = {
      {2, 1, 4.0, {17.0, 20.0, 0.02, 0.5, 0, 22.0, 2.0, 0}},
      {3, 1, 6.0, {19.0, 34.0, 0, 0, 25000.0, 32.0, 0, 0}},
      {2, 1, 5.0, {19.5, 120.0, 0.005, 0.5, 500000.0, 25.0, 5.0, 0}},
      {4, 1, 7.0, {22.0, 8.0, 0.0005, 200000.0, 50.0, 41.0, 0.2, 0}},
      {4, 1, 10.0, {24.0, 40.0, 15.0, 2e6, 60.0, 43.0, 0, 0}},
  };
  for (int k = 0; k < 5; ++k) {
    t.layer_type[k] = layers[k].type;
    t.water_state[k] = layers[k].water;
    t.thickness[k] = layers[k].thickness;
    t.params[k] = layers[k].slots;
  }
  return t;
}

// Goal: linear in n. Each node's equivalent depth costs a bounded number of integrals of 100
// steps, whatever n is.
void BM_BuildPyCurves(benchmark::State& state) {
  lateralfe::PyCurveSetup setup;
  setup.element_count = static_cast<std::int32_t>(state.range(0));
  setup.diameter = 1.2;
  setup.length = 30.0;
  setup.load_kind = 1;
  setup.head_horizontal_force = 500.0;
  setup.p_multiplier.fill(1.0);
  const model::LayerTable layers = five_layers();
  lateralfe::PyNodeTable out;
  for (auto _ : state) {
    const lateralfe::PyCurveStatus status = lateralfe::build_py_curves(setup, layers, out);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(out.ultimate_resistance.data());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BuildPyCurves)->Arg(75)->Arg(150)->Arg(300)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
