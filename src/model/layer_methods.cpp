/*
 * Looks up model codes for method-list positions in a fixed table keyed on installation and soil
 * type, and resets a rock-socket layer whose soil type changes. Both resets end by writing the
 * same switches and limits through reset_layer_method_switches.
 */
#include "model/layer_methods.h"

#include "model/codes.h"

namespace borvane::model {

namespace {
bool inside(const LayerTable& layers, int index) {
  // Checking kMaxLayers as well keeps the index inside the arrays even when layer_count is larger.
  return index >= 0 && index < layers.layer_count && index < kMaxLayers;
}
}  // namespace

std::optional<std::int32_t> model_code_for_method(std::int32_t installation, std::int32_t soil_type,
                                                  std::int32_t position) {
  namespace c = LayerModelCode;
  struct Row {
    std::int32_t installation, soil_type;
    std::array<std::int32_t, 4> codes;  // by list position 1..4; 0 past the list
  };
  static constexpr Row kRows[] = {
      {PileInstallationType::kDriven, LayerType::kCohesiveOrRock,
       {c::kApiClay, c::kUsaceClay, c::kIcpClay, c::kUserClayDriven}},
      {PileInstallationType::kDriven, LayerType::kGranular,
       {c::kApiSand, c::kUsaceSand, c::kIcpSand, c::kUserSandDriven}},
      {PileInstallationType::kRockSocket, LayerType::kCohesiveOrRock, {c::kGeneralRock, c::kUserRock, 0, 0}},
  };
  // Positions outside 1..4 are turned away before they can index the codes array.
  if (position < 1 || position > 4) return std::nullopt;
  for (const Row& r : kRows) {
    if (r.installation != installation || r.soil_type != soil_type) continue;
    const std::int32_t code = r.codes[static_cast<std::size_t>(position - 1)];
    // The rock-socket row offers two methods, so positions 3 and 4 find 0 and return empty.
    if (code == 0) return std::nullopt;
    return code;
  }
  // Reached when no row matches, for example for the null soil type.
  return std::nullopt;
}

void reset_layer_method_switches(LayerTable& layers, int index) {
  // Nothing is bounds-checked here; the caller must pass an index inside the table.
  const auto i = static_cast<std::size_t>(index);
  layers.default_stiffness[i] = 1;
  layers.default_py_para[i] = 1;
  layers.max_resistance_default[i] = 1;
  layers.strength_input_type[i] = StrengthInputType::kDirect;
  layers.tz_option[i] = 1;
  layers.qw_option[i] = 1;
  layers.fs_max[i] = kDefaultFsMax;
  layers.fb_max[i] = kDefaultFbMax;
}

bool reset_layer_for_soil_type(LayerTable& layers, std::int32_t installation, int index,
                               std::int32_t new_type) {
  // Driven piles are never reset here.
  if (installation != PileInstallationType::kRockSocket || !inside(layers, index)) return false;
  const auto i = static_cast<std::size_t>(index);
  if (new_type == LayerType::kNull) {
    layers.model_code[i] = LayerModelCode::kNullAir;
    layers.params[i] = kNullResetParams;
  } else if (new_type == LayerType::kCohesiveOrRock) {
    layers.model_code[i] = LayerModelCode::kGeneralRock;
    layers.params[i] = kRockResetParams;
  } else {
    return false;
  }
  // The switches are written after the code and parameters, and the water state is set to 1; the
  // layer type itself is left unchanged.
  reset_layer_method_switches(layers, index);
  layers.water_state[i] = 1;
  return true;
}

}  // namespace borvane::model
