/*
 * Computes the pile's self-weight, accumulated from the head down to each node.
 * compute_pile_weight checks the element count, the output size, the section type and the layer
 * count, then builds a run node table with the floored length. It passes the section's net area
 * and the steel flag to pile_weight_of_nodes. That function sums area times unit weight times
 * thickness over the layers passed, plus the part of the node's own layer above the node.
 */
#include "engine/pile_weight.h"

#include <algorithm>

#include "engine/layer_lookup.h"
#include "model/codes.h"
#include "model/section_geometry.h"

namespace borvane::engine {

Status compute_pile_weight(std::int32_t element_count,
                           const std::array<double, model::kSectionDims>& dims, double pile_length,
                           std::int32_t section_type, const model::LayerTable& layers,
                           std::span<double> weight) {
  const int n = element_count;
  // weight needs N+1 entries because each node j writes weight[j-1].
  if (!model::is_valid_element_count(n) ||
      weight.size() < static_cast<std::size_t>(model::node_count(n))) {
    return Status::kBadElementCount;
  }
  model::SectionProperties props{};
  if (!model::compute_section_properties(section_type, dims, props)) {
    return Status::kUnknownSectionType;
  }
  // The count is capped at kMaxLayers, so only a table with at least one usable layer gets past
  // this check.
  if (std::min(layers.layer_count, model::kMaxLayers) < 1) return Status::kNoLayers;

  RunNodeTable table;
  build_run_node_table(n, std::max(0.001, pile_length), layers, table);
  pile_weight_of_nodes(table, props.net_area, model::SectionType::is_steel(section_type), layers,
                       weight);
  return Status::kOk;
}

void pile_weight_of_nodes(const RunNodeTable& table, double net_area, bool steel,
                          const model::LayerTable& layers, std::span<double> weight) {
  // The unit weight depends on each layer's own water state, so the weight changes slope at every
  // submerged boundary.
  auto unit_weight = [&](int i) {
    const bool wet = model::WaterState::is_submerged(layers.water_state[i]);
    if (steel) return wet ? 68.5 : 78.5;
    return wet ? 14.0 : 24.0;
  };
  const double area = net_area;
  // Weight down to the top of layer `above`, summed from the head layer by layer as the nodes go
  // down (from the head again should a node lie higher than the one before).
  int above = 0;
  double w_top = 0.0;
  for (int j = 1; j <= table.node_count; ++j) {
    const LayerAt& at = table.at[j - 1];
    // When a node lies in a shallower layer than the one before, the sum restarts from the head
    // instead of subtracting.
    if (at.index < above) {
      above = 0;
      w_top = 0.0;
    }
    for (; above < at.index; ++above) {
      w_top = w_top + area * unit_weight(above) * layers.thickness[above];
    }
    // Example: a steel net area of 0.01 m2, a dry 5 m top layer and a node 2 m into a submerged
    // second layer give 3.925 + 1.37 = 5.295 kN.
    weight[j - 1] = w_top + area * unit_weight(at.index) * at.depth_in_layer;
  }
}

}  // namespace borvane::engine
