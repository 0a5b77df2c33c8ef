#pragma once

// Fixtures shared by the settlement-method tests.

#include <cstdint>

#include "engine/settlement.h"
#include "model/codes.h"
#include "model/project.h"

namespace borvane::engine::test {

// A 10 m bored pile of 0.6 m in one dry general-rock layer of 10 m: UCS 2.5 MPa, alpha 0.25,
// beta 0.5, Ncr 2.5, Er-m 340 MPa, Mu-m 0.2. The unit shaft resistance is 0.25 x 1000 x sqrt(2.5)
// = 395.28 kPa at every node and the toe unit end bearing 2.5 x 2.5 x 1000 = 6250 kPa.
inline model::Project one_rock_layer_project(int element_count = 10) {
  model::Project p;
  p.options.element_count = element_count;
  p.options.socket_method = model::SocketMethod::kFleming;
  p.options.fleming_ms = 0.005;
  p.options.fleming_ke = 0.5;
  p.options.rock_mass_default = 0;
  p.options.interface_cohesion = 86.4;
  p.options.interface_friction = 25.6;
  p.options.interface_dilation = 1.0;
  p.options.toe_plugged = model::ToePlugCondition::kPlugged;
  p.options.inner_wall_factor = 1.0;
  p.pile.installation_type = model::PileInstallationType::kRockSocket;
  p.pile.section_type = model::SectionType::kCircular;
  p.pile.section_dim = {0.6, 0.0, 0.0, 0.0};
  p.pile.diameter = 0.6;
  p.pile.length = 10.0;
  p.pile.youngs_modulus = 3.5e7;
  p.pile.head_load = 2500.0;
  p.pile.load_direction = model::LoadDirection::kCompression;
  model::LayerTable& l = p.layers;
  l.layer_count = 1;
  l.thickness[0] = 10.0;
  l.layer_type[0] = model::LayerType::kCohesiveOrRock;
  l.water_state[0] = model::WaterState::kDry;
  l.strength_input_type[0] = model::StrengthInputType::kDirect;
  l.model_code[0] = model::LayerModelCode::kGeneralRock;
  l.params[0] = {24.0, 2.5, 0.25, 0.5, 2.5, 340000.0, 0.2, 0.0};
  l.fs_max[0] = 1000.0;
  l.fb_max[0] = 90000.0;
  l.default_py_para[0] = 1;
  return p;
}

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
  l.thickness[0] = h;
  l.layer_type[0] = model::LayerType::kNull;
  l.water_state[0] = model::WaterState::kDry;
  l.strength_input_type[0] = model::StrengthInputType::kDirect;
  l.model_code[0] = model::LayerModelCode::kNullAir;
  l.params[0] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  l.fs_max[0] = 1000.0;
  l.fb_max[0] = 90000.0;
  l.default_py_para[0] = 1;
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

}  // namespace borvane::engine::test
