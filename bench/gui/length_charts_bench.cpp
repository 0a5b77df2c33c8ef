// Drawing the capacity chart (quantities 4 and 5) into a bitmap of picture field 1169's size and the load
// transfer plot into picture field 1187, for a project of 300 elements.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/new_project.h"
#include "model/results.h"
#include "results/capacity_chart.h"
#include "results/load_transfer_plot.h"

namespace {

using namespace borvane;

// Setup builds a 300-element default project with made-up capacity and axial-force results. Both
// charts read it.
struct Setup {
  model::Project project;
  std::unique_ptr<model::Results> results = std::make_unique<model::Results>();

  Setup() {
    // The last argument 0 means an existing QT_QPA_PLATFORM setting is kept; the offscreen value
    // is used only when the variable is unset.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    kit::init(kit::Mode::test);
    std::int32_t state = 0;
    model::init_new_project_defaults(project, state, model::FixedClock({2026, 1, 1}));
    project.options.element_count = 300;
    results->capacity.analysed_pile_length = project.pile.length;
    // Nodes 1 to 301 of the 300 elements span depth z from 0 to the full pile length. For example,
    // j = 301 gives z = length.
    for (int j = 1; j <= 301; ++j) {
      const double z = (j - 1) * project.pile.length / 300.0;
      results->capacity.total_shaft_resistance[j - 1] = 180.0 * z;
      results->capacity.end_bearing_resistance[j - 1] = 900.0 + 60.0 * z;
      // There are five axial-force rows, each scaled by e. At z = 0, row e is 500e.
      for (int e = 1; e <= 5; ++e) results->load_distribution.axial_force[e - 1][j - 1] = e * (500.0 - 30.0 * z);
    }
  }
};

void BM_DrawCapacityChart(benchmark::State& st) {
  Setup s;
  // Dialog 140 must be loaded before picture_size can read the size of field 1169.
  kit::dialog_load(140);
  const kit::Size size = kit::picture_size(140, 1169);
  const kit::Target target = kit::Target::bitmap(kit::create_bitmap(size.width, size.height));
  // The quantity comes from the argument, 4 or 5, and picks which capacity quantity the chart
  // draws.
  const int quantity = static_cast<int>(st.range(0));
  for (auto _ : st) benchmark::DoNotOptimize(results::draw_capacity_chart(s.project, *s.results, quantity, target));
}
BENCHMARK(BM_DrawCapacityChart)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_DrawLoadTransferPlot(benchmark::State& st) {
  Setup s;
  kit::dialog_load(145);
  // The load-transfer plot draws straight into picture field 1187 of the loaded dialog 145, not
  // into a bitmap.
  const kit::Target target = kit::Target::field(145, 1187);
  for (auto _ : st) results::draw_load_transfer_plot(s.project, *s.results, target);
}
BENCHMARK(BM_DrawLoadTransferPlot)->Unit(benchmark::kMillisecond);

}  // namespace
