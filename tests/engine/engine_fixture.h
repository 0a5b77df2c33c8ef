#pragma once

// The engine tests' fixture: small layer tables, sections and projects, and the settlement inputs
// and options the run passes for a project.

#include <array>
#include <cstdint>
#include <iterator>
#include <memory>

#include "engine/settlement.h"
#include "model/codes.h"
#include "model/project.h"
#include "model/results.h"
#include "support/sample_projects.h"

namespace borvane::engine::testing {

inline constexpr double kPi = 3.141592653589793;

using samples::LayerSpec;
using samples::one_rock_layer_project;
using samples::set_circular_pile;
using samples::set_layer;
using samples::table_of;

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
  set_circular_pile(p, 0.6000000238418579, 10.0, 2500.0);  // the single-precision 0.6
  LayerSpec a;
  a.thickness = 5.0;
  a.water_state = 1;
  a.params = {24.0, 2.5, 0.25, 0.5, 2.5, 339945.0, 0.20000000298023224, 0.0};
  LayerSpec b = a;
  b.thickness = 10.0;
  b.params = {24.0, 5.0, 0.25, 0.5, 2.5, 480755.0, 0.20000000298023224, 0.0};
  p.layers = table_of({a, b});
  return p;
}

inline std::unique_ptr<model::Results> make_results() { return std::make_unique<model::Results>(); }

// Adds a null layer of thickness h on top of the profile and lengthens the pile by h.
inline void add_free_length(model::Project& p, double h) {
  model::LayerTable& l = p.layers;
  for (int i = l.layer_count; i > 0; --i) {
    l.thickness[i] = l.thickness[i - 1];
    l.layer_type[i] = l.layer_type[i - 1];
    l.water_state[i] = l.water_state[i - 1];
    l.strength_input_type[i] = l.strength_input_type[i - 1];
    l.model_code[i] = l.model_code[i - 1];
    l.params[i] = l.params[i - 1];
    l.fs_max[i] = l.fs_max[i - 1];
    l.fb_max[i] = l.fb_max[i - 1];
    l.default_py_para[i] = l.default_py_para[i - 1];
  }
  ++l.layer_count;
  LayerSpec null_layer;
  null_layer.thickness = h;
  null_layer.layer_type = model::LayerType::kNull;
  null_layer.model_code = model::LayerModelCode::kNullAir;
  null_layer.params = {};
  set_layer(l, 0, null_layer);
  p.pile.length += h;
}

// The settlement input the run passes for the project (section type 1 of the pile's dimensions).
inline SettlementInput settlement_input(const model::Project& p) { return settlement_input_of(p); }

inline FlemingOptions fleming_options(const model::Project& p) {
  return FlemingOptions{p.options.fleming_ms, p.options.fleming_ke};
}

inline KulhawyCarterOptions kulhawy_carter_options(const model::Project& p) {
  return KulhawyCarterOptions{p.options.rock_mass_default, p.options.interface_cohesion,
                              p.options.interface_friction, p.options.interface_dilation};
}

// Large profiles for the run-core benchmarks: 50 layers, as many as a project holds.

// A 50 m bored pile of 1 m through 50 layers of 1 m cycling through bored clay, bored sand, general
// rock and user-defined rock, all dry, at 5000 kN, by the given settlement method.
inline model::Project fifty_layer_bored_project(int element_count, std::int32_t method) {
  model::Project p;
  p.options.element_count = element_count;
  p.options.socket_method = method;
  p.options.fleming_ms = 0.005;
  p.options.fleming_ke = 0.5;
  p.options.rock_mass_default = 1;
  p.options.toe_plugged = model::ToePlugCondition::kPlugged;
  p.options.inner_wall_factor = 1.0;
  set_circular_pile(p, 1.0, 50.0, 5000.0);
  LayerSpec clay;
  clay.thickness = 1.0;
  clay.model_code = model::LayerModelCode::kFhwaClay;
  clay.params = {19.0, 120.0, 0.55, 0.0, 0.0, 0.0, 0.0, 0.0};
  LayerSpec sand = clay;
  sand.layer_type = model::LayerType::kGranular;
  sand.model_code = model::LayerModelCode::kFhwaSand;
  sand.params = {19.0, 36.0, 0.8, 0.0, 0.0, 0.0, 0.0, 0.0};
  LayerSpec rock = clay;
  rock.model_code = model::LayerModelCode::kGeneralRock;
  rock.params = {24.0, 5.0, 0.25, 0.5, 2.5, 480000.0, 0.2, 0.0};
  LayerSpec user_rock = clay;
  user_rock.model_code = model::LayerModelCode::kUserRock;
  user_rock.params = {24.0, 5.0, 300.0, 6000.0, 400000.0, 0.25, 0.0, 0.0};
  const LayerSpec cycle[] = {clay, sand, rock, user_rock};
  for (int i = 0; i < model::kMaxLayers; ++i) set_layer(p.layers, i, cycle[i % 4]);
  p.layers.layer_count = model::kMaxLayers;
  return p;
}

// A 95 m pile of 1.2 m through 50 layers of 2 m cycling through the models of every curve family,
// dry over submerged, by the load-transfer method at 5000 kN.
inline model::Project fifty_layer_mixed_project(int element_count) {
  static constexpr struct {
    std::int32_t code, type;
    double strength;
  } kModels[] = {{121, 2, 60.0}, {123, 2, 50.0}, {124, 2, 80.0}, {221, 2, 120.0}, {131, 3, 32.0},
                 {133, 3, 34.0}, {134, 3, 33.0}, {231, 3, 35.0}, {232, 3, 37.0},  {233, 3, 40.0},
                 {241, 2, 5.0},  {400, 2, 8.0},  {200, 2, 50.0}, {300, 3, 30.0}};
  model::Project p;
  p.options.element_count = element_count;
  p.options.socket_method = model::SocketMethod::kLoadTransfer;
  p.options.toe_plugged = model::ToePlugCondition::kPlugged;
  p.options.fleming_ms = 0.005;
  p.options.fleming_ke = 0.5;
  p.options.interface_cohesion = 100.0;
  p.options.interface_friction = 30.0;
  p.options.interface_dilation = 1.0;
  p.options.rock_mass_default = 1;
  set_circular_pile(p, 1.2, 95.0, 5000.0, /*installation_type=*/0);  // no installation type given
  for (int i = 0; i < model::kMaxLayers; ++i) {
    const auto& m = kModels[static_cast<std::size_t>(i) % std::size(kModels)];
    LayerSpec s;
    s.thickness = 2.0;
    s.layer_type = m.type;
    s.model_code = m.code;
    s.water_state = i >= 3 ? 1 : 0;
    s.params = {19.0, m.strength, 0.5, 5.0, 2.5, 4e5, 0.25, 0.0};
    if (m.code == 124) s.params = {19.0, m.strength, 2.0, 5.0, 25.0, 0.0, 0.0, 1.0};
    if (m.code == 134) s.params[2] = 29.0;
    if (m.code == 241) s.params = {24.0, m.strength, 0.25, 0.5, 2.5, 4.8e5, 0.25, 0.0};
    set_layer(p.layers, i, s);
  }
  p.layers.layer_count = model::kMaxLayers;
  return p;
}

}  // namespace borvane::engine::testing
