#include "results/result_grid_window.h"

#include <cstddef>

namespace borvane::results {

namespace {

WindowRect rect_of(const kit::Geometry& g) { return {g.x, g.y, g.width, g.height}; }

}  // namespace

const std::vector<kit::FieldUse>& grid_window_field_uses() {
  using K = kit::FieldKind;
  static const std::vector<kit::FieldUse> uses = {
      {108, 1115, K::grid},    {141, 1191, K::grid},   {142, 1201, K::grid},   {140, 1158, K::grid},
      {140, 1169, K::picture}, {140, 1170, K::group},  {140, 1175, K::radio},  {140, 1177, K::radio},
      {140, 1176, K::radio},   {140, 1171, K::radio},  {140, 1316, K::radio},  {140, 1172, K::radio},
      {140, 1173, K::radio},   {140, 1174, K::radio},  {140, 1317, K::radio},  {140, 1178, K::radio},
      {140, 1318, K::radio},   {140, 1319, K::radio},  {140, 1320, K::radio},  {140, 1189, K::button},
      {140, 1190, K::button},  {140, 1184, K::button}, {140, 1185, K::button}, {140, 1328, K::group},
      {140, 1329, K::label},   {140, 1330, K::label},  {140, 1331, K::double_value},
      {140, 1332, K::double_value}, {105, 1223, K::progress}};
  return uses;
}

kit::Rgb packed_colour(int packed) { return kit::Rgb::from_packed(packed); }

int open_result_grid_window(const ResultGridRequest& request) {
  const kit::GridRef source = kit::GridRef::field(request.dialog, request.grid);
  if (!kit::dialog_load(request.dialog)) return 0;
  kit::grid_set_rows(source, request.rows);
  kit::grid_set_columns(source, request.columns);
  const WindowRect main_window = rect_of(kit::window_geometry(0));
  const WindowRect size = result_window_rect(request.placement, std::nullopt, main_window);
  const int window =
      kit::open_grid_window(request.dialog, request.grid, request.title, {size.width, size.height});
  kit::dialog_unload(request.dialog);
  if (window == 0) return 0;

  std::optional<WindowRect> anchor;
  if (request.anchor != 0 && kit::dialog_load(request.anchor)) anchor = rect_of(kit::dialog_geometry(request.anchor));
  const WindowRect r = result_window_rect(request.placement, anchor, main_window);
  kit::set_window_geometry(window, {r.x, r.y, r.width, r.height});
  kit::raise_window(window);

  const kit::GridRef grid = kit::GridRef::window(window);
  for (std::size_t c = 0; c < request.column_backgrounds.size() && c < request.columns.size(); ++c)
    if (request.column_backgrounds[c])
      kit::grid_colour_column(grid, static_cast<int>(c) + 1, std::nullopt, request.column_backgrounds[c]);
  return window;
}

}  // namespace borvane::results
