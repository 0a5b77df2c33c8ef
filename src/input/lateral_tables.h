#pragma once

// The tables of the lateral inputs: the distributed-load grid 1116 (dialog 131), the p-multiplier grid
// 1117 (dialog 127) and the bending-stiffness segment list 1147 (dialog 137), with their editors. The
// rules live in model/lateral_input_edit.h; these put and read the widgets.

#include <optional>
#include <vector>

#include "input/field_reading.h"
#include "model/lateral_input_edit.h"
#include "model/project.h"

namespace borvane::input {

// Grid 1116 from the model: one row per stored row (its node chosen from 1..N + 1, the node's depth,
// shear, moment and displacement), rows labelled by number, Add and Delete by the row count.
void fill_distributed_load_table(const model::Project& project);
// The grid's rows as typed. A cell that is no number is refused as a field is (under keep the node's
// stored value stands in); nullopt under refuse with a refused cell. Rows without a chosen node are left out.
std::optional<std::vector<model::DistributedRow>> read_distributed_load_grid(const model::Project& project,
                                                                             StoreMode mode);
// The table into the model (the manual branch of the distributed page), then the diagram drawn again.
[[nodiscard]] bool read_distributed_load_table(model::Project& project, StoreMode mode);
// A row after the last, and the row at the cursor removed (model/lateral_input_edit.h); both refill the
// table and redraw the diagram.
void add_distributed_load_row(model::Project& project);
void delete_distributed_load_row(model::Project& project);

// Grid 1117: one row per layer, its number on the layer's colour and its p-multiplier.
void fill_p_multiplier_table(const model::Project& project);
// Column 2 of the grid's rows (at most the layer count); nullopt under refuse with a refused cell.
std::optional<std::vector<std::optional<double>>> read_p_multiplier_grid(const model::Project& project,
                                                                         StoreMode mode);

// List 1147: the segment numbers, segment 1 selected and shown.
void fill_stiffness_segment_list(const model::Project& project);
void add_stiffness_segment(model::Project& project);
// Segment n removed (n outside 1..count: nothing).
void delete_stiffness_segment(model::Project& project, int n);

}  // namespace borvane::input
