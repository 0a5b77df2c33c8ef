/*
 * Checks that layers below the water table stay heavier than water, for one layer or a whole table
 * at a time, and words that rule for messages. The table scan passes each layer's first parameter
 * slot, its total unit weight, to the single-layer check.
 */
#include "model/layer_weight.h"

#include <algorithm>
#include <cstdio>

#include "model/limits.h"

namespace borvane::model {

bool unit_weight_suits_water_table(std::int32_t layer_type, std::int32_t water_state, double total) {
  if (!is_below_water_table(water_state)) return true;
  const double effective = effective_unit_weight(total, water_state);
  // Written so that a weight that is not a number does not suit.
  return layer_type == LayerType::kNull ? effective >= 0.0 : effective > 0.0;
}

int first_layer_lighter_than_water(const LayerTable& layers) {
  // Clamped so that a negative or oversized stored count never indexes past the fixed rows.
  const int n = std::clamp(layers.layer_count, 0, kMaxLayers);
  for (int i = 0; i < n; ++i) {
    const auto k = static_cast<std::size_t>(i);
    if (!unit_weight_suits_water_table(layers.layer_type[k], layers.water_state[k], layers.params[k][0])) {
      return i + 1;
    }
  }
  return 0;
}

std::string unit_weight_below_water_rule() {
  char water[32];
  std::snprintf(water, sizeof water, "%g", kUnitWeightOfWater);
  return std::string("Below the water table the total unit weight must be greater than ") + water +
         " kN/m^3 (the unit weight of water).";
}

}  // namespace borvane::model
