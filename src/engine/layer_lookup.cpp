#include "engine/layer_lookup.h"

#include <algorithm>

#include "model/codes.h"
#include "model/limits.h"

namespace borvane::engine {

double node_depth(int j, double length, int element_count) {
  return static_cast<double>(j - 1) * length / static_cast<double>(element_count);
}

LayerAt layer_at_depth(const model::LayerTable& layers, double z) {
  const int count = std::clamp(layers.layer_count, 0, model::kMaxLayers);
  LayerAt at;
  if (count < 1) return at;

  // Effective unit weight: water (10 kN/m3) buoys a layer below the water table.
  auto effective_unit_weight = [&](int i) {
    const double gamma = layers.params[i][0];
    return model::WaterState::is_submerged(layers.water_state[i]) ? gamma - 10.0 : gamma;
  };

  int i = 0;
  double top = 0.0;
  double stress_top = 0.0;
  // Tops are inclusive, bottoms exclusive; the last layer continues downward.
  while (i < count - 1 && z >= top + layers.thickness[i]) {
    stress_top = stress_top + effective_unit_weight(i) * layers.thickness[i];
    top = top + layers.thickness[i];
    ++i;
  }
  at.index = i;
  at.top = top;
  at.depth_in_layer = z - top;
  at.effective_vertical_stress = stress_top + effective_unit_weight(i) * at.depth_in_layer;
  return at;
}

}  // namespace borvane::engine
