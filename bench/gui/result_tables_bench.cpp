// Filling the largest result tables: the summary of analysis results and the capacity table with 300
// elements (301 node rows), and the layer input summary with 50 layers (52 columns of 31 rows).

#include <benchmark/benchmark.h>

#include <memory>

#include "kit/kit.h"
#include "kit/testing.h"
#include "model/new_project.h"
#include "model/results.h"
#include "results/capacity_chart.h"
#include "results/input_summaries.h"
#include "results/result_views.h"

namespace {

using namespace borvane;

struct Setup {
  model::Project project;
  std::unique_ptr<model::Results> results = std::make_unique<model::Results>();
  Setup() {
    kit::init(kit::Mode::test);
    kit::MainWindowSpec spec;
    // The main window is opened first; the tables open their windows over it.
    spec.size = {1536, 864};
    kit::open_main_window(spec);
    std::int32_t results_state = 0;
    model::init_new_project_defaults(project, results_state, model::FixedClock({2026, 3, 5}));
    project.options.element_count = 300;
    project.layers.layer_count = 50;
    // The 50 layers of 0.2 m each make 10 m. Each layer copies slot 0's model and parameters, and
    // colour i copies colour i % 2.
    for (int i = 0; i < 50; ++i) {
      project.layers.thickness[i] = 0.2;
      // The colours alternate between the first two slots' colours, for example slot 2 takes slot
      // 0's colour.
      project.layers.colour[i] = project.layers.colour[i % 2];
      project.layers.model_code[i] = project.layers.model_code[0];
      project.layers.params[i] = project.layers.params[0];
    }
    results->capacity.analysed_pile_length = project.pile.length;
    // Entries 0 to 300 are the 301 node rows. At j = 300, shaft resistance is 3000 and end bearing
    // is 1500.
    for (int j = 0; j <= 300; ++j) {
      results->capacity.total_shaft_resistance[j] = 10.0 * j;
      results->capacity.end_bearing_resistance[j] = 5.0 * j;
    }
  }
  // close_last closes the window opened last, if any, so that repeated shows do not pile up open
  // windows across iterations.
  static void close_last() {
    const auto w = kit::testing::open_windows();
    if (!w.empty()) kit::close_window(w.back());
  }
};

void BM_CapacitySummaryTable300Elements(benchmark::State& st) {
  Setup s;
  for (auto _ : st) {
    results::show_capacity_summary_table(s.project, *s.results);
    Setup::close_last();
  }
}
BENCHMARK(BM_CapacitySummaryTable300Elements)->Unit(benchmark::kMillisecond);

void BM_CapacityTable300Elements(benchmark::State& st) {
  Setup s;
  for (auto _ : st) results::fill_results_table(s.project, *s.results, 9);
}
BENCHMARK(BM_CapacityTable300Elements)->Unit(benchmark::kMillisecond);

void BM_LayerSummary50Layers(benchmark::State& st) {
  Setup s;
  for (auto _ : st) {
    results::show_layer_input_summary(s.project);
    Setup::close_last();
  }
}
BENCHMARK(BM_LayerSummary50Layers)->Unit(benchmark::kMillisecond);

}  // namespace
