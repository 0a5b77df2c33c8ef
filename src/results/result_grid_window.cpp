/*
 * Copies a template dialog's grid into a grid window of its own, then sizes, places and colours
 * that window. open_result_grid_window loads the template, sets its rows and columns, and opens
 * the window sized by result_window_rect against the main window alone. It then unloads the
 * template, and only afterwards loads the anchor dialog and places the window again from the
 * anchor's geometry. grid_window_field_uses lists the dialog fields these windows and the capacity
 * dialog use, built once.
 */
#include "results/result_grid_window.h"

#include <cstddef>

#include "gui/command_ids.h"

namespace borvane::results {

namespace {

// Converts the kit's geometry into the plain WindowRect that result_window_rect works on, field
// for field in x, y, width, height order.
WindowRect rect_of(const kit::Geometry& g) { return {g.x, g.y, g.width, g.height}; }

}  // namespace

const std::vector<kit::FieldUse>& grid_window_field_uses() {
  using K = kit::FieldKind;
  namespace dlg = gui::dlg;
  namespace fld = gui::fld;
  // Built once on the first call by an immediately invoked lambda; every later call returns the
  // same vector, so the returned reference stays valid.
  static const std::vector<kit::FieldUse> uses = [] {
    std::vector<kit::FieldUse> u = {
        {dlg::kSoilSummary, fld::kInputSummaryGrid, K::grid},
        {dlg::kCapacityResultsSecond, fld::kResultSummaryGrid, K::grid},
        {dlg::kResultTable, fld::kResultTableGrid, K::grid},
        {dlg::kCapacityResults, fld::kCapacityGrid, K::grid},
        {dlg::kCapacityResults, fld::kCapacityPicture, K::picture},
        {dlg::kCapacityResults, fld::kCapacityResultsGroup, K::group},
        {dlg::kCapacityResults, fld::kCapacityTableToggle, K::button},
        {dlg::kCapacityResults, fld::kCapacityCopy, K::button},
        {dlg::kCapacityResults, fld::kCapacityPrint, K::button},
        {dlg::kCapacityResults, fld::kCapacityClose, K::button},
        {dlg::kCapacityResults, fld::kCapacitySummaryGroup, K::group},
        {dlg::kCapacityResults, fld::kCapacityMinimumLabel, K::label},
        {dlg::kCapacityResults, fld::kCapacityMaximumLabel, K::label},
        {dlg::kCapacityResults, fld::kCapacityMinimum, K::double_value},
        {dlg::kCapacityResults, fld::kCapacityMaximum, K::double_value}};
    // One radio entry per id in kCapacityQuantityRadio, appended after the fixed entries in that
    // array's order.
    for (int radio : fld::kCapacityQuantityRadio) u.push_back({dlg::kCapacityResults, radio, K::radio});
    return u;
  }();
  return uses;
}

kit::Rgb packed_colour(int packed) { return kit::Rgb::from_packed(packed); }

int open_result_grid_window(const ResultGridRequest& request) {
  // The template's own grid field; rows and columns are set on it before the copy so the new
  // window opens with them.
  const kit::GridRef source = kit::GridRef::field(request.dialog, request.grid);
  // If the template cannot be loaded nothing is opened, and 0 tells the caller to skip filling.
  if (!kit::dialog_load(request.dialog)) return 0;
  kit::grid_set_rows(source, request.rows);
  kit::grid_set_columns(source, request.columns);
  const WindowRect main_window = rect_of(kit::window_geometry(0));
  // This first sizing passes no anchor and only its width and height are used; the position is set
  // after the template is unloaded.
  const WindowRect size = result_window_rect(request.placement, std::nullopt, main_window);
  const int window =
      kit::open_grid_window(request.dialog, request.grid, request.title, {size.width, size.height});
  // Unloaded whether or not the open succeeded, so a failed open leaves no template loaded behind
  // it.
  kit::dialog_unload(request.dialog);
  if (window == 0) return 0;

  std::optional<WindowRect> anchor;
  // When the anchor id is 0 or the anchor cannot be loaded, anchor stays nullopt and
  // result_window_rect puts the window at the main window's top-left corner.
  if (request.anchor != 0 && kit::dialog_load(request.anchor)) anchor = rect_of(kit::dialog_geometry(request.anchor));
  const WindowRect r = result_window_rect(request.placement, anchor, main_window);
  kit::set_window_geometry(window, {r.x, r.y, r.width, r.height});
  kit::raise_window(window);

  const kit::GridRef grid = kit::GridRef::window(window);
  // Stops at the shorter of the two lists: extra colours are ignored, missing ones keep the
  // default, and a nullopt entry makes no call; kit columns are 1-based, hence c + 1.
  for (std::size_t c = 0; c < request.column_backgrounds.size() && c < request.columns.size(); ++c)
    if (request.column_backgrounds[c])
      kit::grid_colour_column(grid, static_cast<int>(c) + 1, std::nullopt, request.column_backgrounds[c]);
  return window;
}

}  // namespace borvane::results
