// The "T-Z Curves Output" dialog (103): node grid 1065, the chart of the stored selection in field 1200 and
// the "T-Z Curve Results Table" window.

#include <algorithm>

#include "gui/command_ids.h"
#include "kit/kit.h"
#include "model/grid_palette.h"
#include "model/limits.h"
#include "results/curve_chart.h"
#include "results/result_grid_window.h"
#include "results/result_views.h"
#include "results/tz_view.h"

namespace borvane::results {

namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;

constexpr kit::Rgb kBlack{0, 0, 0};

// Grid 1065 of dialog 103; the callers load dialog 103 before taking this reference.
kit::GridRef node_grid() { return kit::GridRef::field(dlg::kTzCurves, fld::kTzGrid); }

// Builds the chart request and the style from the same node list, so curve k of the request gets
// colour, marker and label k. It draws into the T-Z plot bitmap and then puts that bitmap into the
// dialog's picture field.
void plot_tz_curves(const model::TzTables& tables, const std::vector<int>& nodes, const model::PlotBitmaps& bitmaps) {
  const CurveChartRequest request = tz_chart_request(tables, nodes);
  kit::dialog_load(dlg::kTzCurves);
  draw_curve_chart(curve_chart_layout(request), request.curves, tz_chart_style(nodes),
                   kit::Target::bitmap(bitmaps.tz_plot_bitmap));
  kit::put_bitmap(dlg::kTzCurves, fld::kTzPicture, bitmaps.tz_plot_bitmap);
}

// The ticked rows of grid 1065 become the stored selection; none ticked ticks row 1.
std::vector<int> store_ticked_rows(model::Project& project) {
  // Reads column 1's boxes for rows 1..min(grid rows, kMaxNodes), so ticks beyond kMaxNodes are
  // ignored. A grid with no rows gives an empty tick list, which is stored as {1}, but no box is
  // ticked because row 1 does not exist. Example: ticks on rows 3 and 7 store {3, 7} with count 2.
  kit::dialog_load(dlg::kTzCurves);
  const kit::GridRef grid = node_grid();
  const int rows = std::min(kit::grid_rows(grid), model::kMaxNodes);
  std::vector<bool> ticks(static_cast<std::size_t>(std::max(rows, 0)));
  for (int r = 1; r <= rows; ++r) ticks[static_cast<std::size_t>(r - 1)] = kit::grid_get_check(grid, 1, r);
  const TzSelection s = collect_tz_selection(ticks);
  if (s.tick_first_row && rows >= 1) kit::grid_put_check(grid, 1, 1, true);
  project.selected_tz_nodes = s.stored;
  // Passes the stored list through tz_selected_nodes, so the caller gets only numbers in
  // 1..kMaxNodes.
  return tz_selected_nodes(project.selected_tz_nodes);
}

}  // namespace

void show_tz_curves_output(const model::Project& project, const model::Results& results,
                           const model::PlotBitmaps& bitmaps) {
  kit::dialog_load(dlg::kTzCurves);
  const kit::GridRef grid = node_grid();
  // Nodes are numbered from 1, so a node's number is also its grid row; the row count is set
  // before any cell is written.
  const std::vector<TzNodeRow> rows = tz_node_rows(project, results);
  kit::grid_set_rows(grid, static_cast<int>(rows.size()));
  const std::vector<int> selected = tz_selected_nodes(project.selected_tz_nodes);
  // has_selection tests the raw stored count, while selected holds only the valid entries, so a
  // stored count with no valid entry unticks every box.
  const bool has_selection = project.selected_tz_nodes.node_count >= 1;
  for (const TzNodeRow& row : rows) {
    const int r = row.node;
    // Without a stored selection the boxes keep what they show (and stay the user's to tick).
    const bool on = has_selection ? std::find(selected.begin(), selected.end(), r) != selected.end()
                                  : kit::grid_get_check(grid, 1, r);
    kit::grid_put_check(grid, 1, r, on);
    kit::grid_put_integer(grid, 2, r, row.node);
    kit::grid_put_double(grid, 3, r, row.depth);
    kit::grid_put_double(grid, 4, r, row.level);
    kit::grid_put_double(grid, 5, r, row.unit_shaft_resistance);
    kit::grid_put_string(grid, 6, r, row.model);
    if (row.colour) {
      kit::grid_colour_row(grid, r, kBlack, packed_colour(*row.colour));
    } else {
      kit::grid_colour_row(grid, r, std::nullopt, std::nullopt);
    }
  }
  // The chart shows the stored selection, not the boxes as they are left on screen.
  plot_tz_curves(results.tz_tables, selected, bitmaps);
}

void update_tz_plot(model::Project& project, const model::Results& results, const model::PlotBitmaps& bitmaps) {
  // Unlike show_tz_curves_output, this writes the screen's ticks into project.selected_tz_nodes
  // before plotting.
  plot_tz_curves(results.tz_tables, store_ticked_rows(project), bitmaps);
}

void show_tz_results_table(model::Project& project, const model::Results& results,
                           const model::PlotBitmaps& bitmaps) {
  const std::vector<int> nodes = store_ticked_rows(project);
  ResultGridRequest request;
  request.dialog = dlg::kResultTable;
  request.grid = fld::kResultTableGrid;
  // The table has kCurvePoints rows, one per curve point, and its columns come in pairs, one pair
  // per selected node.
  request.rows = model::kCurvePoints;
  for (const TzTableColumn& c : tz_table_columns(nodes)) {
    request.columns.push_back({c.template_index, c.width_du, c.caption});
    // The parity is tested after the push, so columns 1, 3, 5 and so on are the z columns and take
    // palette entry 2, while the fs columns take entry 3.
    const bool z_column = request.columns.size() % 2 == 1;
    request.column_backgrounds.push_back(packed_colour(model::grid_palette(z_column ? 2 : 3)));
  }
  request.title = "T-Z Curve Results Table";
  request.placement = ResultWindowKind::tz_table;
  request.anchor = dlg::kTzCurves;
  const int window = open_result_grid_window(request);
  // A window id of 0 means no window opened; the cells are then left unfilled, but the chart is
  // still redrawn below.
  if (window != 0) {
    const kit::GridRef grid = kit::GridRef::window(window);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      // Node n reads row n - 1 of the T-Z tables. Pair i fills column 2i + 1 with displacement
      // times 1000 (the mm its caption names) and column 2i + 2 with unit resistance. Example: the
      // second node selected fills columns 3 and 4.
      const auto j = static_cast<std::size_t>(nodes[i] - 1);
      const int z_column = 2 * static_cast<int>(i) + 1;
      for (int k = 1; k <= model::kCurvePoints; ++k) {
        const auto p = static_cast<std::size_t>(k - 1);
        kit::grid_put_double(grid, z_column, k, 1000.0 * results.tz_tables.displacement[j][p]);
        kit::grid_put_double(grid, z_column + 1, k, results.tz_tables.unit_resistance[j][p]);
      }
    }
  }
  kit::dialog_load(dlg::kTzCurves);
  plot_tz_curves(results.tz_tables, nodes, bitmaps);
}

}  // namespace borvane::results
