// The input echo of a project with every layer slot in use.

#include <benchmark/benchmark.h>

#include "axialfe/views/input_echo.h"
#include "model/limits.h"
#include "model/new_project.h"

namespace {

using namespace borvane;

void BM_InputEchoLines(benchmark::State& state) {
  model::Project p;
  std::int32_t results_state = 0;
  model::init_new_project_defaults(p, results_state, model::FixedClock({2026, 3, 5}));
  model::LayerTable& l = p.layers;
  // All slots are filled by the loop below, so the echo's cost follows only this count: 2 or 50
  // layers.
  l.layer_count = static_cast<std::int32_t>(state.range(0));
  // Each slot from 1 up copies slot 0, the default first layer, so every counted layer is a
  // complete layer and not an empty slot.
  for (int i = 1; i < model::kMaxLayers; ++i) {
    l.name[i] = l.name[0];
    l.thickness[i] = l.thickness[0];
    l.layer_type[i] = l.layer_type[0];
    l.strength_input_type[i] = l.strength_input_type[0];
    l.model_code[i] = l.model_code[0];
    l.params[i] = l.params[0];
  }
  for (auto _ : state) benchmark::DoNotOptimize(axialfe::views::input_echo_lines(p));
}
BENCHMARK(BM_InputEchoLines)->Arg(2)->Arg(50);

}  // namespace
