/*
 * Moves the lateral tables between the model and their widgets: the distributed-load grid, the
 * p-multiplier grid and the bending-stiffness segment list. The fill routines write model values
 * into the widgets. The read routines pass each cell through a CellReader, which records the first
 * refused cell and then decides, once, whether the read stands. Every add or delete asks the model
 * first and touches the widgets only when the model accepts. The distributed-load editors then
 * redraw the diagram, and the segment editors redraw through show_stiffness_segment_fields.
 */
#include "input/lateral_tables.h"

#include <algorithm>
#include <string>

#include "format/field_output.h"
#include "format/text_util.h"
#include "gui/command_ids.h"
#include "input/input_sketches.h"
#include "kit/kit.h"

namespace borvane::input {

namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;
using namespace format::literals;

// List items are the numbers 1..count in two-digit form, so list index k is segment k; `selected`
// is passed through as that index.
void put_segment_list(const model::Project& project, int selected) {
  const int count = model::stiffness_segment_count(project.lateral);
  std::vector<std::string> items;
  for (int k = 1; k <= count; ++k) items.push_back(format::integer_to_string(k, "(I2)"_ed));
  kit::put_list(dlg::kBendingStiffnessInput, fld::kSegmentList, items, selected);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Distributed loads (grid 1116)

namespace {

// Both grids are bound once to their dialog and field, and every routine below addresses them
// through these references.
const kit::GridRef kLoadGrid = kit::GridRef::field(dlg::kDistributedLoadTable, fld::kDistributedLoadGrid);
const kit::GridRef kMultiplierGrid = kit::GridRef::field(dlg::kPMultiplierTable, fld::kPMultiplierGrid);

// Columns of grid 1116.
constexpr int kNodeColumn = 1;
constexpr int kDepthColumn = 2;
constexpr int kShearColumn = 3;
constexpr int kMomentColumn = 4;
constexpr int kDisplacementColumn = 5;

// Three-wide integer text, used both for row labels and for the node list items, so the two line
// up.
std::string i3(int n) { return format::integer_to_string(n, "(I3)"_ed); }

// Each optional member touches its button only when it is set; an unset member leaves that
// button's current state alone.
void apply_buttons(const model::RowButtonStates& b) {
  if (b.add) {
    kit::set_field_state(dlg::kDistributedLoadTable, fld::kDistributedLoadAdd, *b.add ? kit::kEnabled : kit::kDisabled);
  }
  if (b.del) {
    kit::set_field_state(dlg::kDistributedLoadTable, fld::kDistributedLoadDelete,
                         *b.del ? kit::kEnabled : kit::kDisabled);
  }
}

// Row i of the grid from the model: its node, the node's depth and loads.
void put_load_row(const model::Project& project, int i) {
  // Precondition: i - 1 lies within distributed_load_node.
  const auto& l = project.lateral;
  const int nodes = model::selectable_node_count(project.options.element_count);
  kit::grid_set_row_label(kLoadGrid, i, format::left_adjust(i3(i)));
  const int node = l.distributed_load_node[static_cast<std::size_t>(i - 1)];
  // A stored node outside 1..nodes, such as 0 for an unchosen row or a node beyond a reduced
  // element count, shows list index 0 with zero depth and loads.
  const bool known = node >= 1 && node <= nodes;
  kit::grid_select_list(kLoadGrid, kNodeColumn, i, known ? node : 0);
  // Falls back to index 0 so an unknown node never indexes with -1; the ternaries below then put
  // 0.0 instead of reading it.
  const auto at = static_cast<std::size_t>(known ? node - 1 : 0);
  kit::grid_put_double(kLoadGrid, kDepthColumn, i,
                       known ? model::node_depth(node, project.pile.length, project.options.element_count) : 0.0);
  kit::grid_put_double(kLoadGrid, kShearColumn, i, known ? l.distributed_shear[at] : 0.0);
  kit::grid_put_double(kLoadGrid, kMomentColumn, i, known ? l.distributed_moment[at] : 0.0);
  kit::grid_put_double(kLoadGrid, kDisplacementColumn, i, known ? l.distributed_displacement[at] : 0.0);
}

// Cells read as fields are: the first refused one is named in one message (the column's caption), as the
// reading rule does for fields; under keep the model's value stands in for each refused cell.
class CellReader {
 public:
  CellReader(kit::GridRef grid, std::string caption, StoreMode mode)
      : grid_(grid), caption_(std::move(caption)), mode_(mode) {}

  // caption: the column's caption, named in the message.
  // A blank cell (never filled, or emptied) is not read: the model's value stands.
  std::optional<double> read(int column, int row, const char* caption) {
    // A blank cell is not a refusal: it yields nullopt, and the caller keeps the stored value.
    if (kit::grid_cell_text(grid_, column, row).empty()) return std::nullopt;
    const kit::Read<double> r = kit::grid_get_double(grid_, column, row);
    if (r.ok()) return r.value;
    // Only the first refused caption is kept, so the message names the earliest refusal in
    // row-then-column order.
    if (refused_.empty()) refused_ = caption;
    return std::nullopt;
  }

  // With no refusal it returns true silently; otherwise it shows one message and returns true only
  // under keep, letting the caller use its fallback values.
  [[nodiscard]] bool accept() {
    if (refused_.empty()) return true;
    std::string text = refusal_text(refused_, std::nullopt, std::nullopt);
    if (mode_ == StoreMode::keep) text += " The previous value is kept.";
    kit::message_box(text, caption_, kit::Buttons::ok, kit::Icon::stop);
    return mode_ == StoreMode::keep;
  }

 private:
  kit::GridRef grid_;
  std::string caption_;
  StoreMode mode_;
  std::string refused_;
};

}  // namespace

void fill_distributed_load_table(const model::Project& project) {
  const int nodes = model::selectable_node_count(project.options.element_count);
  // With no selectable nodes the grid gets zero rows, whatever rows the model stores.
  const int rows = nodes == 0 ? 0 : model::distributed_row_count(project.lateral);
  kit::grid_set_rows(kLoadGrid, rows);
  apply_buttons(model::filled_table_buttons(rows));
  kit::grid_set_caption(kLoadGrid, kNodeColumn, "Node");
  std::vector<std::string> items;
  for (int k = 1; k <= nodes; ++k) items.push_back(i3(k));
  // Items 1..nodes make list index k mean node k, which put_load_row and the reader rely on.
  kit::grid_put_list_items(kLoadGrid, kNodeColumn, items);
  for (int i = 1; i <= rows; ++i) put_load_row(project, i);
}

std::optional<std::vector<model::DistributedRow>> read_distributed_load_grid(const model::Project& project,
                                                                             StoreMode mode) {
  const auto& l = project.lateral;
  // Sorting reorders the widget itself, so the rows come back in node order.
  kit::grid_sort_by_column(kLoadGrid, kNodeColumn);
  CellReader r(kLoadGrid, "Distributed Load Table", mode);
  std::vector<model::DistributedRow> rows;
  // Reads at most kMaxNodes rows even if the grid holds more.
  const int n = std::min(kit::grid_rows(kLoadGrid), model::kMaxNodes);
  for (int i = 1; i <= n; ++i) {
    const int node = kit::grid_get_list(kLoadGrid, kNodeColumn, i);
    // An unchosen node (index 0) drops the row; the check is against kMaxNodes, not the selectable
    // count.
    if (node < 1 || node > model::kMaxNodes) continue;
    const auto at = static_cast<std::size_t>(node - 1);
    const auto shear = r.read(kShearColumn, i, "Shear (kN)");
    const auto moment = r.read(kMomentColumn, i, "Moment (kN.m)");
    const auto displacement = r.read(kDisplacementColumn, i, "Displacement (mm)");
    // A blank or refused cell takes that node's stored value, e.g. node 4 with an empty moment
    // cell keeps distributed_moment[3].
    rows.push_back({node, shear.value_or(l.distributed_shear[at]), moment.value_or(l.distributed_moment[at]),
                    displacement.value_or(l.distributed_displacement[at])});
  }
  // A refusal outside keep discards every row read, even the good ones.
  if (!r.accept()) return std::nullopt;
  return rows;
}

bool read_distributed_load_table(model::Project& project, StoreMode mode) {
  const auto rows = read_distributed_load_grid(project, mode);
  // On a refused read the model and the diagram are left as they were.
  if (!rows) return false;
  model::store_distributed_rows(project.lateral, *rows);
  draw_distributed_load_diagram(project);
  return true;
}

void add_distributed_load_row(model::Project& project) {
  model::RowButtonStates buttons;
  // When the model declines the add, neither the grid nor the buttons change.
  if (!model::add_distributed_row(project.lateral, project.options.element_count, &buttons)) return;
  // The new row only: what is typed in the others stays.
  const int rows = model::distributed_row_count(project.lateral);
  // Growing the grid and writing only the last row keeps unsaved typing in the other rows.
  kit::grid_set_rows(kLoadGrid, rows);
  put_load_row(project, rows);
  apply_buttons(buttons);
  draw_distributed_load_diagram(project);
}

void delete_distributed_load_row(model::Project& project) {
  // The model deletes the row under the grid cursor; if it declines, the table is left alone.
  if (!model::delete_distributed_row(project.lateral, kit::grid_cursor_row(kLoadGrid))) return;
  // A full refill is needed because the rows after the deleted one shift up.
  fill_distributed_load_table(project);
  // Runs after the refill so these states override the ones fill_distributed_load_table set.
  apply_buttons(model::deleted_row_buttons(model::distributed_row_count(project.lateral)));
  draw_distributed_load_diagram(project);
}

// ---------------------------------------------------------------------------------------------------------
// P-multipliers (grid 1117)

void fill_p_multiplier_table(const model::Project& project) {
  const auto& layers = project.layers;
  const int n = model::layer_count_in_table(layers);
  kit::grid_set_rows(kMultiplierGrid, n);
  // Writes the layer colours to the debug log as the rows are filled.
  kit::log_text("Color = ");
  for (int i = 1; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i - 1);
    const std::int32_t colour = layers.colour[at];
    kit::log_integer("", colour);
    kit::grid_put_integer(kMultiplierGrid, 1, i, i);
    // Only the low 24 bits of the packed colour are used for the cell.
    kit::grid_colour_cell(kMultiplierGrid, 1, i, std::nullopt, kit::Rgb::from_packed(colour & 0xFFFFFF));
    kit::grid_put_double(kMultiplierGrid, 2, i, layers.p_multiplier[at]);
  }
}

std::optional<std::vector<std::optional<double>>> read_p_multiplier_grid(const model::Project& project,
                                                                         StoreMode mode) {
  CellReader r(kMultiplierGrid, "Input Table for P-Multipliers", mode);
  std::vector<std::optional<double>> values;
  // The count is capped by both the grid rows and the layer count; each entry is nullopt for a
  // blank or refused cell, so the caller can tell it apart from a typed value.
  const int n = std::min(kit::grid_rows(kMultiplierGrid), model::layer_count_in_table(project.layers));
  for (int i = 1; i <= n; ++i) values.push_back(r.read(2, i, "P Multiplier"));
  if (!r.accept()) return std::nullopt;
  return values;
}

// ---------------------------------------------------------------------------------------------------------
// Bending-stiffness segments (list 1147)

void fill_stiffness_segment_list(const model::Project& project) {
  // Segment 1 is selected and its fields are shown.
  put_segment_list(project, 1);
  show_stiffness_segment_fields(project, 1);
}

void add_stiffness_segment(model::Project& project) {
  // A refused add leaves the list and fields unchanged.
  if (!model::add_segment(project.lateral)) return;
  const int n = model::stiffness_segment_count(project.lateral);
  // The new segment is the last one, so its number n is both the count and the selection.
  put_segment_list(project, n);
  show_stiffness_segment_fields(project, n);  // draws the segments too
}

void delete_stiffness_segment(model::Project& project, int n) {
  if (n < 1 || n > model::stiffness_segment_count(project.lateral)) return;
  // The model returns the segment to select next, which the list and fields then follow.
  const int selected = model::delete_segment(project.lateral, n);
  put_segment_list(project, selected);
  show_stiffness_segment_fields(project, selected);  // draws the segments too
}

}  // namespace borvane::input
