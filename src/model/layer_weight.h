#pragma once

#include <cstdint>
#include <string>

#include "model/codes.h"
#include "model/project.h"

// The weight of the ground below the water table, in one place: which layers the water buoys and by
// how much. The engine builds the effective vertical stress with it; the soil-layer dialog and the
// run's layer-profile check refuse a layer that it would leave no heavier than water.
namespace borvane::model {

// Unit weight of water, kN/m^3.
inline constexpr double kUnitWeightOfWater = 10.0;

// A layer lies below the water table when its WaterState is 1; every other value counts as dry.
inline bool is_below_water_table(std::int32_t water_state) { return WaterState::is_submerged(water_state); }

// The effective unit weight (kN/m^3) of a layer of total unit weight `total`: below the water table
// the water's weight is taken off (buoyancy), above it the total weight counts.
inline double effective_unit_weight(double total, std::int32_t water_state) {
  return is_below_water_table(water_state) ? total - kUnitWeightOfWater : total;
}

// Whether a layer's total unit weight (kN/m^3) suits its water state. Below the water table a soil or
// rock layer must be heavier than water, or the effective vertical stress would not grow through it
// and every resistance taken from that stress (there and below) would be nil or negative; a null
// layer there is water itself and must weigh at least as much. Dry layers always suit here.
bool unit_weight_suits_water_table(std::int32_t layer_type, std::int32_t water_state, double total);

// The first of layers 1..layer_count (at most 50) whose unit weight does not suit its water state,
// 1-based; 0 when every layer suits.
int first_layer_lighter_than_water(const LayerTable& layers);

// The rule as a sentence for the messages that refuse such a layer.
std::string unit_weight_below_water_rule();

}  // namespace borvane::model
