// Drawing the pile-head load-settlement plot with its capacity summary into the settlement-plot bitmap at
// the size of field 1181 and putting it into the field, for a head curve of 50 and of 500 points.

#include <benchmark/benchmark.h>

#include <vector>

#include "axialfe/ui/axialfe_views.h"
#include "gui/command_ids.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "model/new_project.h"

namespace {

using namespace borvane;

void BM_PlotHeadCurveWithSummary(benchmark::State& state) {
  kit::init(kit::Mode::test);
  model::Project project;
  std::int32_t results_state = 0;
  model::init_new_project_defaults(project, results_state, model::FixedClock({2026, 3, 5}));
  project.pile.head_load = 2500.0;
  const model::ResultsSummary summary{4625.0, 2120.0, 12000.0, 0.00371, 141.4};
  kit::dialog_load(gui::dlg::kLoadSettlement);
  const kit::Size size = kit::picture_size(gui::dlg::kLoadSettlement, gui::fld::kSettlementPicture);
  model::PlotBitmaps bitmaps;
  bitmaps.settlement_plot_bitmap = kit::create_bitmap(size.width, size.height);
  const auto n = static_cast<int>(state.range(0));
  std::vector<double> loads, settlements;
  for (int k = 0; k < n; ++k) {
    const double t = static_cast<double>(k) / (n - 1);
    loads.push_back(6000.0 * t);
    settlements.push_back(0.04 * t * (1.0 + t));
  }
  for (auto _ : state)
    benchmark::DoNotOptimize(axialfe::ui::plot_head_curve_with_summary(project, summary, bitmaps, loads, settlements, n));
  kit::destroy_bitmap(bitmaps.settlement_plot_bitmap);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_PlotHeadCurveWithSummary)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
