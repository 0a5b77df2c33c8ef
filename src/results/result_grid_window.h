#pragma once

// The result grid window: a grid of a never-shown template dialog, copied into a grid window of its own
// (scroll, Save as tab-separated text, Print) and placed by an anchor dialog. The input summaries, the
// result tables and the T-Z table open their windows through it; each opening makes a new window, filled
// once by the caller through kit::GridRef::window(id).

#include <optional>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "results/result_table_cells.h"

namespace borvane::results {

struct ResultGridRequest {
  int dialog = 0;  // template dialog holding the grid; loaded for the copy and unloaded again
  int grid = 0;    // its grid field
  int rows = 0;
  std::vector<kit::GridColumn> columns;  // template index, width in dialog units, caption
  std::string title;
  ResultWindowKind placement = ResultWindowKind::beside_anchor;
  int anchor = 0;  // dialog that places the window (loaded if it is not, keeping its contents); 0 none
  // Background of each column (default text colour); a missing or nullopt entry keeps the default.
  std::vector<std::optional<kit::Rgb>> column_backgrounds;
};

// Opens the window: the template's rows and columns, the window titled and sized, the template unloaded,
// the window placed by result_window_rect (clamped to the screen by the kit) and raised, the column
// colours applied. Returns the window id, 0 when the kit cannot open it.
int open_result_grid_window(const ResultGridRequest& request);

// The dialogs and fields the grid windows, the capacity table and set_run_dialog_progress's neighbour use,
// with their kinds (checked against the resources by a test).
const std::vector<kit::FieldUse>& grid_window_field_uses();

// A packed RGB colour (LayerTable.colour, kGridPalette) as the kit's colour.
kit::Rgb packed_colour(int packed);

}  // namespace borvane::results
