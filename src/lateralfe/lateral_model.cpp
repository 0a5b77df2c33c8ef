/*
 * Turns the project's lateral input into the records the lateral routines read: distributed-load
 * rows, each filled from the stored per-node arrays at its node's index, and the p-y curve setup,
 * copied from the options, pile and load fields. Both only read the project.
 */
#include "lateralfe/lateral_model.h"

#include <algorithm>

namespace borvane::lateralfe {

std::vector<LateralLoadRow> lateral_load_rows(const model::LateralInput& lateral) {
  std::vector<LateralLoadRow> rows;
  if (lateral.no_distributed_loads == 1) return rows;
  // The count is clamped to 0..kMaxNodes, so 400 stored rows give 301 and a negative count gives
  // none.
  const int count = std::clamp(lateral.distributed_load_rows, 0, model::kMaxNodes);
  rows.reserve(static_cast<std::size_t>(count));
  for (int r = 0; r < count; ++r) {
    LateralLoadRow row;
    row.node = lateral.distributed_load_node[static_cast<std::size_t>(r)];
    // A node outside 1..kMaxNodes keeps zero values but is still pushed, so the result always has
    // the clamped row count.
    if (row.node >= 1 && row.node <= model::kMaxNodes) {
      const auto j = static_cast<std::size_t>(row.node - 1);
      row.shear = lateral.distributed_shear[j];
      row.moment = lateral.distributed_moment[j];
      row.displacement_mm = lateral.distributed_displacement[j];
    }
    rows.push_back(row);
  }
  return rows;
}

PyCurveSetup py_curve_setup(const model::Project& project) {
  PyCurveSetup setup;
  setup.element_count = project.options.element_count;
  setup.diameter = project.pile.diameter;
  setup.length = project.pile.length;
  setup.batter_angle = project.pile.batter_angle;
  setup.surface_angle = project.pile.surface_angle;
  setup.load_kind = project.lateral.static_load;
  setup.head_horizontal_force = project.lateral.head_horizontal_force();
  const bool single_pile = project.lateral.no_group_effects == 1;
  // Every slot of the array is filled, including those past layer_count.
  for (std::size_t i = 0; i < setup.p_multiplier.size(); ++i) {
    setup.p_multiplier[i] = single_pile ? 1.0 : project.layers.p_multiplier[i];
  }
  return setup;
}

}  // namespace borvane::lateralfe
