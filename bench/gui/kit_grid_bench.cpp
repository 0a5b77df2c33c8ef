// Filling the largest grid window the program opens: the T-Z table with two columns per node for 301
// nodes (602 columns) and 51 curve points, written cell by cell.

#include <benchmark/benchmark.h>

#include "kit/kit.h"
#include "kit/testing.h"

namespace {

using namespace borvane::kit;

void BM_FillTzGridWindow(benchmark::State& st) {
  init(Mode::test);
  // Dialog 142 holds one grid field, 1201, whose row template has two real columns. The grid
  // columns added later refer to these by template column 1 or 2.
  testing::define_dialog(142, R"J({"id":142,"caption":"grid","layout":"rows","rows":[
    [{"id":1201,"kind":"grid","rows":1,"columns":2,"row_template":[
       {"caption":"Y (mm)","kind":"real","format":"(F9.2)"},
       {"caption":"Pu (kN/m)","kind":"real","format":"(F10.2)"}]}]]})J");
  MainWindowSpec spec;
  spec.size = {800, 600};
  // The main window is opened once, before any grid window is opened from it.
  open_main_window(spec);
  constexpr int kNodes = 301;
  constexpr int kPoints = 51;
  std::vector<GridColumn> columns;
  for (int n = 1; n <= kNodes; ++n) {
    // Each node adds one column built on template column 1 and one on template column 2. The 301
    // nodes give the 602 columns.
    columns.push_back({1, 60, "z (mm) " + std::to_string(n)});
    columns.push_back({2, 60, "fs (kPa) " + std::to_string(n)});
  }
  for (auto _ : st) {
    // The dialog is loaded again on every iteration because it is unloaded right after the grid
    // window is opened from its field.
    dialog_load(142);
    const GridRef g = GridRef::field(142, 1201);
    grid_set_rows(g, kPoints);
    grid_set_columns(g, columns);
    const int w = open_grid_window(142, 1201, "T-Z Curve Results Table", {640, 600});
    dialog_unload(142);
    const GridRef t = GridRef::window(w);
    // c takes the odd numbers 1 to 601. Each node is the pair (c, c + 1), and each column of the
    // pair gets its own colour.
    for (int c = 1; c <= 2 * kNodes; c += 2) {
      grid_colour_column(t, c, std::nullopt, Rgb{236, 232, 156});
      grid_colour_column(t, c + 1, std::nullopt, Rgb{97, 245, 139});
      for (int r = 1; r <= kPoints; ++r) {
        // Each value depends on the row and the column, so no two cells in a column share text.
        grid_put_double(t, c, r, 0.05 * r + c * 1e-3, "(F8.3)");
        grid_put_double(t, c + 1, r, 12.5 * r + c, "(F10.2)");
      }
    }
    close_window(w);
  }
  // 51 rows times 602 columns makes 30702 cells per iteration.
  st.SetItemsProcessed(st.iterations() * kPoints * 2 * kNodes);
}
// Three iterations are fixed, since each iteration opens and fills a 30702-cell window.
BENCHMARK(BM_FillTzGridWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
