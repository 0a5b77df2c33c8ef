/*
 * Edits the layer table by 1-based layer number. Inserting copies records down from the bottom
 * before set_new_layer overwrites the freed slot, deleting copies them up and lowers the count,
 * and appending only fills a record whose count the caller has already raised. copy_record leaves
 * each p-multiplier with its position, so these moves never carry a multiplier along. The file
 * also builds the texts of the layer list, the button states, the method-panel slot range and the
 * null-material store.
 */
#include "model/layer_edit.h"

#include <array>
#include <cstdio>

#include "model/codes.h"
#include "model/layer_methods.h"
#include "model/layer_models.h"
#include "model/layer_weight.h"
#include "model/limits.h"

namespace borvane::model {

namespace {

// Turns a 1-based layer number into an array index; every caller checks n >= 1 first, since n = 0
// would wrap to the largest size_t.
std::size_t at(int n) { return static_cast<std::size_t>(n - 1); }

// Copies layer `from` onto layer `to` (1-based), everything but the p-multiplier, which belongs to
// the position and not to the layer.
void copy_record(LayerTable& t, int from, int to) {
  const std::size_t f = at(from);
  const std::size_t d = at(to);
  t.name[d] = t.name[f];
  t.thickness[d] = t.thickness[f];
  t.colour[d] = t.colour[f];
  t.layer_type[d] = t.layer_type[f];
  t.water_state[d] = t.water_state[f];
  t.strength_input_type[d] = t.strength_input_type[f];
  t.model_code[d] = t.model_code[f];
  t.params[d] = t.params[f];
  t.fs_max[d] = t.fs_max[f];
  t.fb_max[d] = t.fb_max[f];
  t.tz_option[d] = t.tz_option[f];
  t.qw_option[d] = t.qw_option[f];
  t.max_resistance_default[d] = t.max_resistance_default[f];
  t.default_py_para[d] = t.default_py_para[f];
  t.default_strength[d] = t.default_strength[f];
  t.default_stiffness[d] = t.default_stiffness[f];
}

// What a new layer of either kind takes: a rock-socket layer type with its strength given directly,
// below the water table, 10 m thick, default limits and switches, first curve options.
void set_new_layer(LayerTable& t, int n, const char* name, std::int32_t colour, std::int32_t code,
                   const std::array<double, kLayerParams>& params) {
  const std::size_t i = at(n);
  t.name[i] = name;
  t.thickness[i] = 10.0;
  t.colour[i] = colour;
  t.layer_type[i] = LayerType::kCohesiveOrRock;
  t.water_state[i] = 1;
  t.strength_input_type[i] = StrengthInputType::kDirect;
  t.model_code[i] = code;
  t.params[i] = params;
  // The reset takes a 0-based index, hence n - 1. It does not write default_strength, so that
  // switch is set afterwards.
  reset_layer_method_switches(t, n - 1);
  t.default_strength[i] = 1;
}

}  // namespace

bool insert_layer_record(LayerTable& layers, int n, std::int32_t installation_type) {
  const int count = layers.layer_count;
  if (n < 1 || n > count || count >= kMaxLayers) return false;
  layers.layer_count = count + 1;
  // Copying runs from the bottom up, so each record is moved before it is overwritten. With count
  // 3 and n 2, record 3 goes to 4 and then 2 goes to 3, which frees slot 2.
  for (int i = count + 1; i > n; --i) copy_record(layers, i - 1, i);
  const bool driven = installation_type == PileInstallationType::kDriven;
  // Only the model code and slot 3 depend on the installation; the other slots are the same for
  // both.
  set_new_layer(layers, n, kInsertedLayerName, kInsertedLayerColour,
                driven ? LayerModelCode::kApiClay : LayerModelCode::kFhwaClay,
                {18.0, 35.0, driven ? 0.5 : 0.55, 0.0, 0.0, 0.0, 0.0, 0.0});
  return true;
}

bool init_appended_layer_record(LayerTable& layers, int n) {
  // n must equal the count the caller has already raised.
  if (n < 1 || n != layers.layer_count || n > kMaxLayers) return false;
  // The colour cycles through the ten palette entries; layer 12 takes entry (11 % 10) + 1 = 2.
  set_new_layer(layers, n, kAppendedLayerName, grid_palette((n - 1) % 10 + 1), LayerModelCode::kGeneralRock,
                {20.0, 5.0, 0.25, 0.5, 2.5, kAppendedRockModulus, 0.25, 0.0});
  return true;
}

bool delete_layer_record(LayerTable& layers, int n) {
  const int count = layers.layer_count;
  if (n < 1 || n > count || count <= 1) return false;
  // Copies run from the top down, so layer n is overwritten first; the old last slot keeps its
  // record, beyond the new count.
  for (int i = n; i < count; ++i) copy_record(layers, i + 1, i);
  layers.layer_count = count - 1;
  return true;
}

std::string layer_list_item(int n, const std::string& name, std::size_t width) {
  char number[16];
  // For example, layer 7 gives "7     " and layer 12 gives "12   ", each followed by the name.
  if (n >= 1 && n <= 9) std::snprintf(number, sizeof number, "%1d     ", n);
  else std::snprintf(number, sizeof number, "%2d   ", n);
  std::string item = number + name;
  // Long items are cut to the width; short ones are not padded.
  if (item.size() > width) item.resize(width);
  return item;
}

LayerButtonStates layer_button_states(int count) {
  // A count of 0 allows only Add, and a count of 50 allows only Delete.
  return {count >= 0 && count < kMaxLayers, count >= 1 && count < kMaxLayers, count >= 2};
}

MethodSlots method_slots(std::int32_t code) {
  // For example, general rock with 5 panel slots gives {3, 7, 7} and API clay with 1 gives {3, 3,
  // 7}; an unknown code has 0 slots and takes the defaults.
  const int read = layer_model(code).panel_slots;
  if (read <= 0) return {};
  return {3, 2 + read, 7};
}

void store_null_layer(LayerTable& layers, int n) {
  if (n < 1 || n > layers.layer_count || n > kMaxLayers) return;
  const std::size_t i = at(n);
  // The water state picks the null model, and every slot is cleared before the water's unit weight
  // goes into slot 1.
  const bool water = is_below_water_table(layers.water_state[i]);
  layers.model_code[i] = water ? LayerModelCode::kNullWater : LayerModelCode::kNullAir;
  layers.params[i] = {};
  if (water) layers.params[i][0] = kUnitWeightOfWater;
  layers.strength_input_type[i] = 0;
  layers.default_strength[i] = 0;
  layers.default_stiffness[i] = 0;
  layers.default_py_para[i] = 0;
  layers.max_resistance_default[i] = 0;
  layers.tz_option[i] = 0;
  layers.qw_option[i] = 0;
  layers.fs_max[i] = 0.0;
  layers.fb_max[i] = 0.0;
}

}  // namespace borvane::model
