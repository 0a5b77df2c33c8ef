// The result tables in grid windows: Q-W curve, capacity summary, head curve and pile-top response.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "gui/command_ids.h"
#include "kit/kit.h"
#include "model/grid_palette.h"
#include "results/capacity_chart.h"
#include "results/result_grid_window.h"
#include "results/result_table_cells.h"
#include "results/result_views.h"

namespace borvane::results {

namespace {

// Text colour of every summary row that gets a layer colour.
constexpr kit::Rgb kBlack{0, 0, 0};

// Row template controls of grid 1201 of dialog 142.
constexpr int kYControl = 1;
// Template control each column copies, passed as the first GridColumn member.
constexpr int kPuControl = 2;
// Control 2 of grid 1191 of dialog 141 ("(F10.2)").
constexpr int kDepthControl = 2;

// Shared request for the dialog 142 tables: placed beside the Q-W dialog with no column colours;
// title and columns are moved in.
ResultGridRequest table_request(std::string title, int rows, std::vector<kit::GridColumn> columns) {
  ResultGridRequest r;
  r.dialog = gui::dlg::kResultTable;
  r.grid = gui::fld::kResultTableGrid;
  r.rows = rows;
  r.columns = std::move(columns);
  r.title = std::move(title);
  r.placement = ResultWindowKind::beside_anchor;
  r.anchor = gui::dlg::kQwCurve;
  return r;
}

}  // namespace

void show_qw_results_table(const model::Project&, const model::Results& results) {
  const QwColumns q = qw_table_columns(results);
  // Row count is taken from the settlement column, so the window has exactly as many rows as the
  // values put below.
  const int window = open_result_grid_window(
      table_request("Q-W Curve Results Table", static_cast<int>(q.settlement_mm.size()),
                    {{kPuControl, 85, "Settlement (mm)"}, {kYControl, 150, "Mobilised End Bearing Resistance (kPa)"}}));
  // 0 means the kit opened no window, so there is no grid to fill.
  if (window == 0) return;
  const kit::GridRef grid = kit::GridRef::window(window);
  // Whole columns go in at once, each with its own format: settlement in column 1, end bearing in
  // column 2.
  kit::grid_put_column(grid, 1, q.settlement_mm, "(F6.1)");
  kit::grid_put_column(grid, 2, q.end_bearing, "(F8.1)");
}

void show_capacity_summary_table(const model::Project& project, const model::Results& results) {
  // Width in dialog units and caption for the nine values of SummaryRow, in the same order.
  static constexpr std::array<std::pair<int, const char*>, 9> kColumns = {{{60, "Length (m)"},
                                                                           {60, "Pile Width (m)"},
                                                                           {70, "ULS Unit fs (kPa)"},
                                                                           {70, "ULS Total Fs (kN)"},
                                                                           {70, "ULS Fb (kN)"},
                                                                           {90, "ULS Total Capacity (kN)"},
                                                                           {80, "Factored Total Fs (kN)"},
                                                                           {70, "Factored Fb (kN)"},
                                                                           {100, "Factored Total Capacity (kN)"}}};
  ResultGridRequest request;
  request.dialog = gui::dlg::kCapacityResultsSecond;
  request.grid = gui::fld::kResultSummaryGrid;
  // 0 for an element count outside its range, and the window then gets no rows.
  request.rows = capacity_summary_row_count(project);
  for (const auto& [width, caption] : kColumns) {
    // Every column copies kDepthControl and gets palette colour 2 as its background; the row
    // colours below paint over it.
    request.columns.push_back({kDepthControl, width, caption});
    request.column_backgrounds.push_back(packed_colour(model::grid_palette(2)));
  }
  request.title = "Summary of Analysis Results - Borvane";
  request.placement = ResultWindowKind::capacity_summary;
  request.anchor = gui::dlg::kCapacityResults;
  const int window = open_result_grid_window(request);
  if (window == 0) return;
  const kit::GridRef grid = kit::GridRef::window(window);
  // Rows run from 1 to the count, matching the 1-based node that capacity_summary_row takes.
  for (int r = 1; r <= request.rows; ++r) {
    const SummaryRow row = capacity_summary_row(project, results, r);
    // A row in a layer gets black text on the layer colour; a row without one keeps the column
    // background.
    if (row.colour) kit::grid_colour_row(grid, r, kBlack, packed_colour(*row.colour));
    for (std::size_t c = 0; c < row.values.size(); ++c)
      kit::grid_put_double(grid, static_cast<int>(c) + 1, r, row.values[c], "(F10.2)");
  }
}

void show_head_curve_table(const model::Results& results) {
  const HeadCurveColumns h = head_curve_table_columns(results);
  const int window = open_result_grid_window(
      table_request("Axial Load Settlement Results", static_cast<int>(h.settlement_mm.size()),
                    {{kYControl, 85, "Settlement (mm)"}, {kPuControl, 100, "Axial Load (kN)"}}));
  if (window == 0) return;
  const kit::GridRef grid = kit::GridRef::window(window);
  // Format picked by head_curve_table_columns from the largest finite settlement.
  kit::grid_put_column(grid, 1, h.settlement_mm, h.settlement_descriptor);
  kit::grid_put_column(grid, 2, h.load, "(G15.5E2)");
}

void show_pile_top_response_table(const model::Results& results) {
  const auto rows = pile_top_response_rows(results);
  // One format per value, indexed by the same column as each row array.
  static constexpr std::array<const char*, 6> kDescriptors = {"(F7.3)",  "(F9.2)",  "(F10.2)",
                                                              "(F10.2)", "(F12.6)", "(F10.2)"};
  const int window = open_result_grid_window(table_request("Pile Top Load Deflection Curve Results Table",
                                                           static_cast<int>(rows.size()),
                                                           {{kPuControl, 50, "Load Factor"},
                                                            {kYControl, 85, "Top Lateral Load (kN)"},
                                                            {kPuControl, 85, "Top Bending kN.m)"},
                                                            {kPuControl, 85, "Top Deflection (mm)"},
                                                            {kPuControl, 85, "Top Rotation (Rad)"},
                                                            {kPuControl, 95, "Maximum Bending (kN.m)"}}));
  if (window == 0) return;
  const kit::GridRef grid = kit::GridRef::window(window);
  // Row 1 receives the unloaded head's zeros; step k lands on row k + 1.
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c)
      kit::grid_put_double(grid, static_cast<int>(c) + 1, static_cast<int>(r) + 1, rows[r][c], kDescriptors[c]);
}

}  // namespace borvane::results
