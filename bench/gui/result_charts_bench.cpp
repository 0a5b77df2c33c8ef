// Drawing the result charts at their field sizes: the T-Z chart with all 301 nodes of a 300-element pile
// (field 1200), filling the T-Z node grid with 301 rows, the Q-W chart (field 1221) and the load-settlement
// chart (field 1181).

#include <benchmark/benchmark.h>

#include <memory>

#include "gui/command_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/new_project.h"
#include "model/results.h"
#include "results/load_settlement_view.h"
#include "results/result_views.h"

namespace {

using namespace borvane;

// ChartSetup fills made-up T-Z, Q-W and head-curve tables for a 300-element project. It also
// creates the T-Z and Q-W bitmaps at the size of their picture fields.
struct ChartSetup {
  model::Project project;
  std::unique_ptr<model::Results> results = std::make_unique<model::Results>();
  model::PlotBitmaps bitmaps;
  ChartSetup() {
    kit::init(kit::Mode::test);
    std::int32_t results_state = 0;
    model::init_new_project_defaults(project, results_state, model::FixedClock({2026, 3, 5}));
    project.options.element_count = 300;
    // Every node slot is marked selected, numbered 1 to kMaxNodes, so the T-Z view draws a curve
    // for each.
    project.selected_tz_nodes.node_count = model::kMaxNodes;
    for (int j = 1; j <= model::kMaxNodes; ++j) {
      project.selected_tz_nodes.nodes[static_cast<std::size_t>(j - 1)] = j;
      const double peak = 50.0 + j;
      for (int k = 0; k < model::kCurvePoints; ++k) {
        const double z = 0.0002 * k;
        results->tz_tables.displacement[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k)] = z;
        // The curve is hyperbolic: it is 0 at z = 0, reaches half its peak at z = 0.001, and tends
        // to the peak. Node 1 has peak 51, so it gives 25.5 at z = 0.001.
        results->tz_tables.unit_resistance[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k)] =
            peak * z / (0.001 + z);
      }
    }
    for (int k = 0; k < model::kCurvePoints; ++k) {
      results->qw_table.displacement[static_cast<std::size_t>(k)] = 0.0006 * k;
      // The unit end bearing is 0 at k = 0 and 6000 at k = 10, and it approaches 12000 as k grows.
      results->qw_table.unit_end_bearing[static_cast<std::size_t>(k)] = 12000.0 * (1.0 - 1.0 / (1.0 + 0.1 * k));
    }
    // The 50 points run up to a load of 4900. The settlement there is 0.00016 * 49 * 1.98, about
    // 0.0155.
    results->head_curve.point_count = 50;
    for (int k = 0; k < 50; ++k) {
      results->head_curve.load[static_cast<std::size_t>(k)] = 100.0 * k;
      results->head_curve.settlement[static_cast<std::size_t>(k)] = 0.00016 * k * (1.0 + 0.02 * k);
    }
    results->summary = {4625.0, 2120.0, 12000.0, 0.00371, 141.4};
    // Each bitmap takes the size of its picture field, read by bitmap_of.
    bitmaps.tz_plot_bitmap = bitmap_of(gui::dlg::kTzCurves, gui::fld::kTzPicture);
    bitmaps.toe_plot_bitmap = bitmap_of(gui::dlg::kQwCurve, gui::fld::kQwPicture);
  }
  // bitmap_of loads the dialog before reading the picture size, and leaves the dialog loaded.
  static int bitmap_of(int dialog, int field) {
    kit::dialog_load(dialog);
    const kit::Size s = kit::picture_size(dialog, field);
    return kit::create_bitmap(s.width, s.height);
  }
};

// The whole T-Z view: grid 1065 with 301 rows and the chart of 301 curves.
void BM_TzViewAll301Nodes(benchmark::State& st) {
  ChartSetup s;
  for (auto _ : st) results::show_tz_curves_output(s.project, *s.results, s.bitmaps);
}
BENCHMARK(BM_TzViewAll301Nodes)->Unit(benchmark::kMillisecond);

// Plot/Update: the 301 ticked rows read back and the chart of 301 curves.
void BM_TzChartAll301Nodes(benchmark::State& st) {
  ChartSetup s;
  // The untimed full view fills the grid first, because update_tz_plot reads the ticked rows back
  // from that grid.
  results::show_tz_curves_output(s.project, *s.results, s.bitmaps);
  for (auto _ : st) results::update_tz_plot(s.project, *s.results, s.bitmaps);
}
BENCHMARK(BM_TzChartAll301Nodes)->Unit(benchmark::kMillisecond);

// Grid 1065 alone: the view with no stored node draws only the empty chart.
void BM_TzGrid301Rows(benchmark::State& st) {
  ChartSetup s;
  // The node count is cleared after setup, so the loop times the 301-row grid with an empty chart.
  s.project.selected_tz_nodes.node_count = 0;
  for (auto _ : st) results::show_tz_curves_output(s.project, *s.results, s.bitmaps);
}
BENCHMARK(BM_TzGrid301Rows)->Unit(benchmark::kMillisecond);

void BM_QwChart(benchmark::State& st) {
  ChartSetup s;
  for (auto _ : st) results::show_toe_qw_curve(s.project, *s.results, s.bitmaps);
}
BENCHMARK(BM_QwChart)->Unit(benchmark::kMillisecond);

void BM_LoadSettlementChart(benchmark::State& st) {
  ChartSetup s;
  // The load-settlement dialog is loaded once, before the loop, so each iteration only plots.
  kit::dialog_load(gui::dlg::kLoadSettlement);
  const auto& c = s.results->head_curve;
  for (auto _ : st) {
    // Both spans take the first 50 entries, matching the head curve's point_count of 50.
    results::plot_load_settlement_curve(std::span<const double>(c.load.data(), 50),
                                        std::span<const double>(c.settlement.data(), 50), 1, s.project,
                                        s.results->summary);
  }
}
BENCHMARK(BM_LoadSettlementChart)->Unit(benchmark::kMillisecond);

}  // namespace
