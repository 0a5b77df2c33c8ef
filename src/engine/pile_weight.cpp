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
  if (!model::is_valid_element_count(n) ||
      weight.size() < static_cast<std::size_t>(model::node_count(n))) {
    return Status::kBadElementCount;
  }
  model::SectionProperties props{};
  if (!model::compute_section_properties(section_type, dims, props)) {
    return Status::kUnknownSectionType;
  }
  const int layer_count = std::min(layers.layer_count, model::kMaxLayers);
  if (layer_count < 1) return Status::kNoLayers;

  const bool steel = model::SectionType::is_steel(section_type);
  auto unit_weight = [&](int i) {
    const bool wet = model::WaterState::is_submerged(layers.water_state[i]);
    if (steel) return wet ? 68.5 : 78.5;
    return wet ? 14.0 : 24.0;
  };
  const double area = props.net_area;
  const double length = std::max(0.001, pile_length);

  for (int j = 1; j <= model::node_count(n); ++j) {
    const double z = node_depth(j, length, n);
    const LayerAt at = layer_at_depth(layers, z);
    double w_top = 0.0;  // weight down to the top of the node's layer
    for (int i = 0; i < at.index; ++i) {
      w_top = w_top + area * unit_weight(i) * layers.thickness[i];
    }
    weight[j - 1] = w_top + area * unit_weight(at.index) * at.depth_in_layer;
  }
  return Status::kOk;
}

}  // namespace borvane::engine
