#include "engine/layer_lookup.h"

#include <algorithm>

#include "model/codes.h"
#include "model/layer_weight.h"

namespace borvane::engine {

double node_depth(int j, double length, int element_count) {
  return static_cast<double>(j - 1) * length / static_cast<double>(element_count);
}

namespace {

// A walk down the layer table that stops at the layer holding a depth. Successive depths that do
// not decrease continue from where the last one stopped: the stops and the sums are the ones a
// walk from the top would reach, as every step it takes for the shallower depth it takes for the
// deeper one too.
class LayerWalk {
 public:
  explicit LayerWalk(const model::LayerTable& layers)
      : layers_(layers), count_(std::clamp(layers.layer_count, 0, model::kMaxLayers)) {}

  LayerAt at(double z) {
    LayerAt at;
    if (count_ < 1) return at;
    if (!(z >= last_z_)) restart();  // a shallower depth (or not a number): from the top again
    last_z_ = z;
    // Tops are inclusive, bottoms exclusive; the last layer continues downward.
    while (i_ < count_ - 1 && z >= top_ + layers_.thickness[i_]) {
      stress_top_ = stress_top_ + effective_unit_weight(i_) * layers_.thickness[i_];
      top_ = top_ + layers_.thickness[i_];
      ++i_;
    }
    at.index = i_;
    at.top = top_;
    at.depth_in_layer = z - top_;
    at.effective_vertical_stress = stress_top_ + effective_unit_weight(i_) * at.depth_in_layer;
    return at;
  }

 private:
  void restart() {
    i_ = 0;
    top_ = 0.0;
    stress_top_ = 0.0;
  }
  // Effective unit weight: water buoys a layer below the water table.
  double effective_unit_weight(int i) const {
    return model::effective_unit_weight(layers_.params[i][0], layers_.water_state[i]);
  }

  const model::LayerTable& layers_;
  int count_ = 0;
  int i_ = 0;
  double top_ = 0.0;
  double stress_top_ = 0.0;
  double last_z_ = 0.0;
};

}  // namespace

LayerAt layer_at_depth(const model::LayerTable& layers, double z) {
  return LayerWalk(layers).at(z);
}

void build_run_node_table(std::int32_t element_count, double length, const model::LayerTable& layers,
                          RunNodeTable& table) {
  table.element_count = element_count;
  table.node_count = 0;
  table.length = length;
  if (!model::is_valid_element_count(element_count)) return;
  const int n = element_count;
  const int count = model::node_count(n);
  const double dz = length / static_cast<double>(n);
  LayerWalk walk(layers);
  for (int j = 1; j <= count; ++j) {
    const double z = node_depth(j, length, n);
    table.depth[j - 1] = z;
    table.tributary_length[j - 1] = (j == 1 || j == count) ? dz / 2.0 : dz;
    table.at[j - 1] = walk.at(z);
  }
  table.node_count = count;
}

}  // namespace borvane::engine
