#pragma once

// Sample projects shared by the engine tests, the benchmarks and the manual's verification numbers
// (tools/manual_values): layer tables built from short specs and the one-rock-layer socket whose
// capacities the verification chapter works out by hand; the strong-rock socket and the lateral head
// results that the result-view tests and tools/review_png draw.

#include <array>
#include <cstdint>
#include <initializer_list>

#include "model/codes.h"
#include "model/new_project.h"
#include "model/project.h"
#include "model/results.h"
#include "model/section_geometry.h"

namespace borvane::samples {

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
  t.strength_input_type[i] = model::StrengthInputType::kDirect;
  t.params[i] = s.params;
  t.fs_max[i] = s.fs_max;
  t.fb_max[i] = s.fb_max;
}

inline model::LayerTable table_of(std::initializer_list<LayerSpec> specs) {
  model::LayerTable t;
  int i = 0;
  for (const auto& s : specs) set_layer(t, i++, s);
  t.layer_count = i;
  return t;
}

// A circular pile of diameter d (m) and length (m), E = 35 GPa, carrying head_load (kN) in
// compression; installed as a rock socket unless another installation type is given.
inline void set_circular_pile(model::Project& p, double d, double length, double head_load,
                              std::int32_t installation_type = model::PileInstallationType::kRockSocket) {
  p.pile.installation_type = installation_type;
  p.pile.section_type = model::SectionType::kCircular;
  p.pile.section_dim = {d, 0.0, 0.0, 0.0};
  p.pile.diameter = d;
  p.pile.length = length;
  p.pile.youngs_modulus = 3.5e7;
  p.pile.head_load = head_load;
  p.pile.load_direction = model::LoadDirection::kCompression;
}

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
  set_circular_pile(p, 0.6, 10.0, 2500.0);
  LayerSpec rock;
  rock.params = {24.0, 2.5, 0.25, 0.5, 2.5, 340000.0, 0.2, 0.0};
  p.layers = table_of({rock});
  return p;
}

// A strong rock under a large pile: the project's pile widened to a circle of 1.2 m (its section
// properties with it) and its second layer given a UCS of 50 MPa (Er-m from it by the default
// correlation). On the new project's example the capacities reach about 168 000 kN, the widest numbers the
// result views show in practice.
inline void make_strong_rock_socket(model::Project& p) {
  p.pile.section_dim[0] = 1.2;
  p.pile.diameter = 1.2;
  model::SectionProperties props{};
  if (model::compute_section_properties(p.pile.section_type, p.pile.section_dim, props)) {
    p.pile.perimeter = props.perimeter;
    p.pile.gross_area = props.gross_area;
    p.pile.net_area = props.net_area;
    p.pile.inertia = props.inertia;
  }
  p.layers.params[1][1] = 50.0;  // UCS, MPa
  p.layers.params[1][5] = model::default_rock_mass_modulus(50.0);
}

// Three lateral load steps at the pile top: H0 = 100 kN, M0 = 40 kN.m, load factors 0.25, 0.5 and 1.0,
// deflections 1, 2.5 and 6 mm, rotations 0.1, 0.3 and 0.8 x 10^-3 rad, largest moments 12, 26.5 and
// 61.25 kN.m.
inline void three_lateral_steps(model::LateralHeadResults& l) {
  l.step_count = 3;
  l.top_lateral_load = 100.0;
  l.top_moment = 40.0;
  l.load_factor = {0.25, 0.5, 1.0};
  l.top_deflection = {0.001, 0.0025, 0.006};
  l.top_rotation = {0.0001, 0.0003, 0.0008};
  l.max_moment = {12.0, 26.5, 61.25};
}

}  // namespace borvane::samples
