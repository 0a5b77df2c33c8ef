#include "input/lateral_tables.h"

#include "gui/command_ids.h"
#include "input/input_sketches.h"
#include "kit/kit.h"

namespace borvane::input {

namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;

std::string i2(int n) {
  std::string t = std::to_string(n);
  return t.size() < 2 ? std::string(2 - t.size(), ' ') + t : t;
}

void put_segment_list(const model::Project& project, int selected) {
  const int count = model::stiffness_segment_count(project.lateral);
  std::vector<std::string> items;
  for (int k = 1; k <= count; ++k) items.push_back(i2(k));
  kit::put_list(dlg::kBendingStiffnessInput, fld::kSegmentList, items, selected);
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Distributed loads (grid 1116)

void fill_distributed_load_table(const model::Project&) { kit::log_text("stub: fill_distributed_load_table"); }

std::optional<std::vector<model::DistributedRow>> read_distributed_load_grid(const model::Project& project,
                                                                             StoreMode) {
  return model::distributed_rows(project.lateral);
}

bool read_distributed_load_table(model::Project& project, StoreMode mode) {
  const auto rows = read_distributed_load_grid(project, mode);
  if (!rows) return false;
  model::store_distributed_rows(project.lateral, *rows);
  draw_distributed_load_diagram(project);
  return true;
}

void add_distributed_load_row(model::Project& project) {
  (void)model::add_distributed_row(project.lateral, project.options.element_count);
  fill_distributed_load_table(project);
  draw_distributed_load_diagram(project);
}

void delete_distributed_load_row(model::Project& project) {
  fill_distributed_load_table(project);
  draw_distributed_load_diagram(project);
}

// ---------------------------------------------------------------------------------------------------------
// P-multipliers (grid 1117)

void fill_p_multiplier_table(const model::Project&) { kit::log_text("stub: fill_p_multiplier_table"); }

std::optional<std::vector<std::optional<double>>> read_p_multiplier_grid(const model::Project&, StoreMode) {
  return std::vector<std::optional<double>>{};
}

// ---------------------------------------------------------------------------------------------------------
// Bending-stiffness segments (list 1147)

void fill_stiffness_segment_list(const model::Project& project) {
  put_segment_list(project, 1);
  show_stiffness_segment_fields(project, 1);
}

void add_stiffness_segment(model::Project& project) {
  if (!model::add_segment(project.lateral)) return;
  const int n = model::stiffness_segment_count(project.lateral);
  put_segment_list(project, n);
  show_stiffness_segment_fields(project, n);  // draws the segments too
}

void delete_stiffness_segment(model::Project& project, int n) {
  if (n < 1 || n > model::stiffness_segment_count(project.lateral)) return;
  const int selected = model::delete_segment(project.lateral, n);
  put_segment_list(project, selected);
  show_stiffness_segment_fields(project, selected);  // draws the segments too
}

}  // namespace borvane::input
