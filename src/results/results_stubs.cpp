// Result views that are not built yet: each writes one debug line naming itself and does nothing
// visible, so the commands that reach them can be traced.

#include "kit/kit.h"
#include "results/result_views.h"

namespace borvane::results {
namespace {
void stub(const char* name) { kit::log_text(std::string("stub: ") + name); }
}  // namespace

void show_tz_curves_output(const model::Project&, const model::Results&, const model::PlotBitmaps&) {
  stub("show_tz_curves_output");
}
void update_tz_plot(model::Project&, const model::Results&, const model::PlotBitmaps&) { stub("update_tz_plot"); }
void show_tz_results_table(model::Project&, const model::Results&, const model::PlotBitmaps&) {
  stub("show_tz_results_table");
}
void show_load_settlement_curve(const model::Project&, const model::Results&) {
  stub("show_load_settlement_curve");
}

}  // namespace borvane::results
