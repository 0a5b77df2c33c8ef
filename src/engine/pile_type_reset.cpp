/*
 * Resets one layer's analysis method after the installation type changes, and reports what the
 * layer dialog must redisplay. reset_layer_for_pile_type chooses a default model code and
 * parameters from the installation type and the layer type. It writes them into the layer table
 * through store_from_slot3 and mirrors them into the PileTypeReset through show, which also marks
 * the result as changed. Only a changed layer then gets model::reset_layer_method_switches, so
 * `changed` tells the caller whether the table and the dialog were touched.
 */
#include "engine/pile_type_reset.h"

#include "engine/default_correlations.h"
#include "engine/shaft_resistance.h"
#include "model/codes.h"
#include "model/layer_methods.h"
#include "model/new_project.h"

namespace borvane::engine {

namespace {
constexpr std::int32_t kTypeFour = 4;  // a layer type only the driven/bored split knows

// Sets the panel to show `values` as both current and default values.
void show(PileTypeReset& r, std::int32_t code, std::initializer_list<double> values) {
  r.changed = true;
  r.panel_code = code;
  // count restarts at 0, so the values shown are exactly those passed. The arrays hold five, and
  // the general-rock call passes all five.
  r.count = 0;
  for (const double v : values) {
    r.current[static_cast<std::size_t>(r.count)] = v;
    r.defaults[static_cast<std::size_t>(r.count++)] = v;
  }
}

// Slots 3.. := values, the rest up to slot 8 zero.
void store_from_slot3(model::LayerTable& layers, std::size_t i, std::initializer_list<double> values) {
  auto& p = layers.params[i];
  // k starts at index 2, which is slot 3, so slots 1 and 2 (unit weight and strength) are kept.
  // For example, {0.5} writes slot 3 and zeroes every later slot.
  std::size_t k = 2;
  for (const double v : values) p[k++] = v;
  for (; k < p.size(); ++k) p[k] = 0.0;
}
}  // namespace

PileTypeReset reset_layer_for_pile_type(model::LayerTable& layers, std::int32_t installation, int index,
                                        const model::DebugSink& debug) {
  namespace c = model::LayerModelCode;
  PileTypeReset r;
  // An index outside either bound returns r with changed still false, so the caller shows nothing
  // and the switches are left alone.
  if (index < 0 || index >= layers.layer_count || index >= model::kMaxLayers) return r;
  const auto i = static_cast<std::size_t>(index);
  auto& p = layers.params[i];
  // This is logged before any change, so it shows the layer type on entry.
  debug.integer("LT =", layers.layer_type[i]);

  if (installation == model::PileInstallationType::kDriven) {
    // This is a separate if rather than an else, so a type-4 layer that is retyped here then falls
    // into the type-2 branch below.
    if (layers.layer_type[i] == kTypeFour) {
      layers.layer_type[i] = model::LayerType::kCohesiveOrRock;
      r.relayout_basic_page = true;
      // The page values are captured before store_from_slot3 zeroes slot 8, so
      // page_strength_increment holds the strength increment from before the reset.
      r.page_default_strength = layers.default_strength[i];
      r.page_water_state = layers.water_state[i];
      r.page_thickness = layers.thickness[i];
      r.page_unit_weight = p[0];
      r.page_strength = p[1];
      r.page_strength_increment = p[7];
      debug.integer("DS= ", r.page_default_strength);
      debug.integer("WS= ", r.page_water_state);
      debug.real("LayThk = ", r.page_thickness);
      debug.real("Gamma = ", r.page_unit_weight);
      debug.real("Su = ", r.page_strength);
      debug.real("dSu = ", r.page_strength_increment);
    }
    if (layers.layer_type[i] == model::LayerType::kCohesiveOrRock) {
      show(r, c::kApiClay, {0.5});
      layers.model_code[i] = c::kApiClay;
      store_from_slot3(layers, i, {0.5});
      layers.water_state[i] = 1;
    } else if (layers.layer_type[i] == model::LayerType::kGranular) {
      const double phi = p[1];
      // Example: phi = 35 degrees gives Beta = tan(30 degrees), about 0.577.
      const double beta = tan_degrees(phi - 5.0);
      const double nq = pile_type_reset_nq(phi);
      debug.real("Beta=", beta);
      debug.real("Nq=", nq);
      show(r, c::kApiSand, {beta, nq});
      layers.model_code[i] = c::kApiSand;
      store_from_slot3(layers, i, {beta, nq});
    }
  } else if (installation == model::PileInstallationType::kRockSocket) {
    if (layers.layer_type[i] == model::LayerType::kCohesiveOrRock) {
      const double alpha = fhwa_clay_alpha(p[1]);
      show(r, c::kFhwaClay, {alpha});
      // The panel's current value is the layer's existing slot 3, while its default is the new
      // alpha. This reads slot 3 before the store below overwrites it.
      r.current[0] = p[2];
      layers.model_code[i] = c::kFhwaClay;
      store_from_slot3(layers, i, {alpha});
      layers.water_state[i] = 1;
    } else if (layers.layer_type[i] == model::LayerType::kGranular) {
      show(r, c::kFhwaSand, {1.5});
      layers.model_code[i] = c::kFhwaSand;
      store_from_slot3(layers, i, {1.5});
      layers.water_state[i] = 1;
    } else if (layers.layer_type[i] == kTypeFour) {
      // The panel's fourth value is derived from slot 2, while the stored slots 3 to 8 come from
      // entries 2 to 7 of kRockResetParams.
      show(r, c::kGeneralRock, {0.25, 0.5, 2.5, model::default_rock_mass_modulus(p[1]), 0.25});
      layers.model_code[i] = c::kGeneralRock;
      const auto& rock = model::kRockResetParams;
      store_from_slot3(layers, i, {rock[2], rock[3], rock[4], rock[5], rock[6], rock[7]});
      layers.water_state[i] = 1;
    }
  }
  // Only the branches that called show reach this reset.
  if (r.changed) model::reset_layer_method_switches(layers, index);
  return r;
}

}  // namespace borvane::engine
