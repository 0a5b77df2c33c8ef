/*
 * Opens the two input summary grid windows and fills them. Each call builds a ResultGridRequest
 * with the columns, widths and background colours, and opens the window through
 * open_result_grid_window. Only when a window number comes back does it fill the cells from the
 * input_summary_cells functions. Column 1 holds the row number and column 2 the caption; values
 * start at column 3, one column per layer in the layer summary.
 */
#include "results/input_summaries.h"

#include <algorithm>
#include <cstddef>

#include "gui/command_ids.h"
#include "kit/kit.h"
#include "model/grid_palette.h"
#include "model/limits.h"
#include "results/input_summary_cells.h"
#include "results/result_grid_window.h"

namespace borvane::results {

namespace {

// Row template controls of grid 1115: 1 an integer, 2 a text.
constexpr int kIntegerControl = 1;
constexpr int kTextControl = 2;

// Row r of the array goes to grid row r + 1. Column 1 gets that 1-based number as an integer and
// column 2 the caption text.
template <std::size_t Rows>
void fill_caption_columns(int window, const std::array<std::string, Rows>& captions) {
  const kit::GridRef grid = kit::GridRef::window(window);
  for (std::size_t r = 0; r < Rows; ++r) {
    const int row = static_cast<int>(r) + 1;
    kit::grid_put_integer(grid, 1, row, row);
    kit::grid_put_string(grid, 2, row, captions[r]);
  }
}

// Writes one array as one grid column; the layer summary calls it once per layer with column layer
// + 2.
template <std::size_t Rows>
void fill_value_column(int window, int column, const std::array<std::string, Rows>& values) {
  const kit::GridRef grid = kit::GridRef::window(window);
  for (std::size_t r = 0; r < Rows; ++r) kit::grid_put_string(grid, column, static_cast<int>(r) + 1, values[r]);
}

}  // namespace

void show_pile_input_summary(const model::Project& project) {
  ResultGridRequest request;
  request.dialog = gui::dlg::kSoilSummary;
  request.grid = gui::fld::kInputSummaryGrid;
  request.rows = kPileSummaryRows;
  request.columns = {{kIntegerControl, 30, "No"}, {kTextControl, 120, "Pile Parameters"}, {kTextControl, 120, "Values"}};
  request.title = "Pile Input Parameter Summary";
  request.placement = ResultWindowKind::input_summary;
  // There is one background per column, and only the values column is coloured.
  request.column_backgrounds = {std::nullopt, std::nullopt, packed_colour(model::grid_palette(1))};
  const int window = open_result_grid_window(request);
  // 0 means no window was opened, and nothing is filled.
  if (window == 0) return;
  PileSummaryTexts texts;
  fill_pile_summary_captions(texts);
  fill_caption_columns(window, texts);
  // The same buffer first carries the captions, then is overwritten by the values, since
  // fill_pile_summary_values writes all 13 entries.
  fill_pile_summary_values(project, texts);
  fill_value_column(window, 3, texts);
}

void show_layer_input_summary(const model::Project& project) {
  // The clamp means a negative count adds no layer columns and the loops below stay within
  // 1..kMaxLayers.
  const int layers = std::clamp(project.layers.layer_count, 0, model::kMaxLayers);
  ResultGridRequest request;
  request.dialog = gui::dlg::kSoilSummary;
  request.grid = gui::fld::kInputSummaryGrid;
  request.rows = kLayerSummaryRows;
  request.columns = {{kIntegerControl, 30, "No"}, {kTextControl, 185, "Layer Parameters"}};
  // The two empty backgrounds match the number and caption columns. The loop then adds one colour
  // per layer column, keeping backgrounds aligned with columns.
  request.column_backgrounds = {std::nullopt, std::nullopt};
  for (int i = 1; i <= layers; ++i) {
    request.columns.push_back({kTextControl, 120, layer_summary_header(i)});
    request.column_backgrounds.push_back(packed_colour(project.layers.colour[static_cast<std::size_t>(i - 1)]));
  }
  request.title = "Rock Layer Input Parameter Summary";
  request.placement = ResultWindowKind::input_summary;
  const int window = open_result_grid_window(request);
  if (window == 0) return;
  LayerSummaryTexts texts;
  fill_layer_summary_captions(texts);
  fill_caption_columns(window, texts);
  // The buffer is reused for each layer. fill_layer_summary_column resets all 31 entries to "-"
  // first, so no value of the previous layer is left behind.
  for (int i = 1; i <= layers; ++i) {
    fill_layer_summary_column(project, texts, i);
    fill_value_column(window, i + 2, texts);
  }
}

}  // namespace borvane::results
