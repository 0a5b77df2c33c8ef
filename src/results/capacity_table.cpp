// The capacity table: grid 1158 of the "Analysis Results" dialog (140), beside the chart.

#include <cmath>
#include <cstddef>

#include "gui/command_ids.h"
#include "kit/kit.h"
#include "results/capacity_chart.h"
#include "results/capacity_values.h"

namespace borvane::results {

// The dialog is loaded before the grid is addressed. Rows and captions are written whether or not
// the dialog is shown.
void fill_results_table(const model::Project& project, const model::Results& results, int quantity) {
  kit::dialog_load(gui::dlg::kCapacityResults);
  const kit::GridRef grid = kit::GridRef::field(gui::dlg::kCapacityResults, gui::fld::kCapacityGrid);
  const CapacityValues v = capacity_values(quantity, project, results);
  // One row per node, and zero rows when capacity_values returns empty arrays for an invalid
  // element count.
  kit::grid_set_rows(grid, static_cast<int>(v.length.size()));
  for (std::size_t j = 0; j < v.length.size(); ++j) {
    const int row = static_cast<int>(j) + 1;
    kit::grid_put_double(grid, 1, row, std::fabs(v.length[j]), "(F13.3)");
    // main is empty for a quantity outside 1..13, so only the length column is written then.
    if (j < v.main.size()) kit::grid_put_double(grid, 2, row, v.main[j], "(F13.2)");
  }
  const CapacityTableCaptions captions = capacity_table_captions(quantity, project.options.units);
  kit::grid_set_caption(grid, 1, captions.length);
  // No value caption for such a quantity, so column 2 keeps whatever caption it had.
  if (captions.value) kit::grid_set_caption(grid, 2, *captions.value);
}

}  // namespace borvane::results
