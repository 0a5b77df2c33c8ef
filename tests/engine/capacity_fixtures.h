/*
 * Builds layer tables and a sample project for the capacity-engine tests. LayerSpec holds the
 * values for one row. set_layer copies a spec into row i of a model::LayerTable and always marks
 * the strength as a direct input. table_of fills rows 0, 1, 2… in list order and sets layer_count
 * to the number of specs. rock_socket_project uses these helpers to assemble a full model::Project
 * that can be run as is.
 */
#pragma once

// Small layer tables and projects shared by the capacity-engine tests.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/settlement.h"
#include "model/codes.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::engine::testing {

inline constexpr double kPi = 3.141592653589793;

// Defaults describe a 10 m general-rock layer above the water table; tests override only the
// fields they vary.
struct LayerSpec {
  double thickness = 10.0;
  std::int32_t layer_type = model::LayerType::kCohesiveOrRock;
  std::int32_t model_code = model::LayerModelCode::kGeneralRock;
  std::int32_t water_state = 0;
  std::int32_t default_params = 1;
  std::array<double, model::kLayerParams> params{20.0, 2.5, 0.25, 0.5, 2.5, 339945.0, 0.2, 0.0};
  double fs_max = 1000.0;
  double fb_max = 90000.0;
};

inline void set_layer(model::LayerTable& t, int i, const LayerSpec& s) {
  t.thickness[i] = s.thickness;
  t.layer_type[i] = s.layer_type;
  t.model_code[i] = s.model_code;
  t.water_state[i] = s.water_state;
  t.default_py_para[i] = s.default_params;
  // Not part of LayerSpec, so every fixture row reads its params as direct values.
  t.strength_input_type[i] = model::StrengthInputType::kDirect;
  t.params[i] = s.params;
  t.fs_max[i] = s.fs_max;
  t.fb_max[i] = s.fb_max;
}

// The layer count comes from the loop counter, so an empty list gives layer_count 0.
inline model::LayerTable table_of(std::initializer_list<LayerSpec> specs) {
  model::LayerTable t;
  int i = 0;
  for (const auto& s : specs) set_layer(t, i++, s);
  t.layer_count = i;
  return t;
}

// Only the first dimension slot is used, so d is the diameter and the other three slots stay zero.
inline Section circle(double d) { return Section{model::SectionType::kCircular, {d, 0.0, 0.0, 0.0}}; }

// The new-project pile over two general-rock layers (5 m, UCS 2.5 MPa; 10 m, UCS 5 MPa), both
// below the water table, run by Fleming's method at 2500 kN.
inline model::Project rock_socket_project() {
  model::Project p;
  p.options.element_count = 100;
  p.options.units = 1;
  p.options.socket_method = model::SocketMethod::kFleming;
  p.options.rock_mass_default = 1;
  p.options.shaft_factor_compression = 0.5;
  p.options.base_factor_compression = 0.5;
  p.options.shaft_factor_tension = 0.5;
  p.options.fleming_ms = 0.005;
  p.options.fleming_ke = 0.5;
  p.options.interface_cohesion = 100.0;
  p.options.interface_friction = 30.0;
  p.options.interface_dilation = 1.0;
  p.options.toe_plugged = 1;
  p.pile.installation_type = model::PileInstallationType::kRockSocket;
  p.pile.section_type = model::SectionType::kCircular;
  p.pile.section_dim = {0.6000000238418579, 0.0, 0.0, 0.0};
  // Diameter is copied from section_dim[0], so the two always agree; changing the dimension means
  // changing both.
  p.pile.diameter = p.pile.section_dim[0];
  p.pile.length = 10.0;
  p.pile.youngs_modulus = 3.5e7;
  p.pile.head_load = 2500.0;
  p.pile.load_direction = model::LoadDirection::kCompression;
  LayerSpec a;
  a.thickness = 5.0;
  a.water_state = 1;
  a.params = {24.0, 2.5, 0.25, 0.5, 2.5, 339945.0, 0.20000000298023224, 0.0};
  // b copies a, so it keeps water_state 1 and differs only in thickness and params.
  LayerSpec b = a;
  b.thickness = 10.0;
  b.params = {24.0, 5.0, 0.25, 0.5, 2.5, 480755.0, 0.20000000298023224, 0.0};
  p.layers = table_of({a, b});
  return p;
}

inline std::unique_ptr<model::Results> make_results() { return std::make_unique<model::Results>(); }

}  // namespace borvane::engine::testing
