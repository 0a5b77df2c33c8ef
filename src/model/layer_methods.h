#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "model/layer_weight.h"
#include "model/limits.h"
#include "model/project.h"

// Which analysis model a layer gets from the layer dialog's method list, and the reset of a layer
// whose soil type changes, with the fixed values both take.
namespace borvane::model {

// Default maximum unit shaft resistance and end bearing (kPa).
inline constexpr double kDefaultFsMax = 1000.0;
inline constexpr double kDefaultFbMax = 90000.0;

// The general rock modulus of a 5 MPa rock, 215000 sqrt(5) kPa, stored by the resets as this fixed
// number whatever the layer's strength.
inline constexpr double kResetRockModulus = 480754.6151624548;

// Slots 1 to 8 of a layer reset to null material and to general rock (unit weight kN/m3, UCS MPa,
// Alpha, Beta, Ncr, Er-m kPa, Mu-m, UCS increment MPa/m).
inline constexpr std::array<double, kLayerParams> kNullResetParams{kUnitWeightOfWater, 0, 0, 0, 0, 0, 0, 0};
inline constexpr std::array<double, kLayerParams> kRockResetParams{
    20, 5, 0.25, 0.5, 2.5, kResetRockModulus, 0.25, 0};

// Starting values of a user-defined method chosen in the method list: soils fs 50 and fb 1000 kPa;
// rock fs 500 and fb 7500 kPa, then Er-m from the layer's strength and Mu-m 0.25.
inline constexpr double kUserSoilStartFs = 50.0;
inline constexpr double kUserSoilStartFb = 1000.0;
inline constexpr double kUserRockStartFs = 500.0;
inline constexpr double kUserRockStartFb = 7500.0;
inline constexpr double kUserRockStartPoisson = 0.25;

// The model code that method-list position `position` (1-based) names for soil type `soil_type`
// (position in the soil-type list: 1 null, 2 cohesive or rock, 3 granular) under installation type
// `installation`. Empty when no model applies (a null layer, a position outside the list): the
// caller then leaves the layer's code as it is.
std::optional<std::int32_t> model_code_for_method(std::int32_t installation, std::int32_t soil_type,
                                                  std::int32_t position);

// The reset of layer `index` (0-based) when its soil type becomes `new_type` on a pile of
// installation type `installation`. On a rock socket, type 1 makes the layer null material (model
// 100, kNullResetParams) and type 2 general rock (model 241, kRockResetParams); both also set the
// three default switches and the maximum-resistance default to 1, the strength input to the direct
// value, both curve options to 1, fs-max and fb-max to their defaults and the water state to 1.
// Writes nothing else (the layer type is stored by the page's reader afterwards). Returns whether
// the layer changed: false for a driven pile, another type or an index outside the layer count.
bool reset_layer_for_soil_type(LayerTable& layers, std::int32_t installation, int index,
                               std::int32_t new_type);

// Sets the switches and limits every reset writes: default stiffness, default parameters and the
// maximum-resistance default 1, strength input direct, both curve options 1, fs-max and fb-max at
// their defaults. Layer `index` must be inside the table.
void reset_layer_method_switches(LayerTable& layers, int index);

}  // namespace borvane::model
