#pragma once

// Projects with a distinct value in every field, for the tests that must see a field a routine
// forgets, moves or clears: the project-file tests fill the fields the files store (the counts and
// codes that choose the layout given), the new-project test fills every field of the model.

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

#include "model/limits.h"
#include "model/project.h"

namespace borvane::test_support {

// A source of distinct values: reals spread over magnitudes and signs. With kWithSpecials, -0.0 and
// a NaN with a payload are among them, so that a byte slip or a swapped pair shows in a bitwise
// comparison; with kFinite every value compares equal only to itself under ==, as a model
// comparison needs.
class Values {
 public:
  enum Reals { kWithSpecials, kFinite };
  explicit Values(std::uint32_t seed, Reals reals = kWithSpecials) : rng_(seed), reals_(reals) {}
  double real() {
    const auto k = rng_() % 40;
    if (reals_ == kWithSpecials) {
      if (k == 0) return -0.0;
      if (k == 1) return std::bit_cast<double>(0x7FF8000000012345ULL);  // NaN with a payload
    }
    std::uniform_real_distribution<double> mant(-9.0, 9.0);
    std::uniform_int_distribution<int> exp(-12, 12);
    return mant(rng_) * std::pow(10.0, exp(rng_));
  }
  std::int32_t integer() { return static_cast<std::int32_t>(rng_()); }
  std::string text(std::size_t max) {
    std::uniform_int_distribution<std::size_t> len(0, max);
    std::string s(len(rng_), ' ');
    for (char& c : s) c = static_cast<char>(33 + rng_() % 94);
    return s;
  }

 private:
  std::mt19937 rng_;
  Reals reals_;
};

// The counts and codes that choose a project file's layout.
struct StoredLayout {
  std::int32_t method = 1;
  std::int32_t section_type = 1;
  int layers = 1;
  int nodes = 1;
  int element_count = 1;
};

// Fills every field the project file stores with values from v, keeping the layout as given; the
// rows beyond the layer and node counts and the fields no file stores are left as they are.
inline void fill_stored_fields(model::Project& p, const StoredLayout& layout, std::uint32_t node_seed,
                               Values& v) {
  p.title.project_title = v.text(64);
  p.title.job_number = v.text(64);
  p.title.design_engineer = v.text(64);
  p.title.client = v.text(64);
  p.title.date = v.text(64);
  p.title.description = v.text(64);
  auto& o = p.options;
  o.element_count = layout.element_count;
  o.shaft_factor_compression = v.real();
  o.base_factor_compression = v.real();
  o.shaft_factor_tension = v.real();
  o.socket_method = layout.method;
  o.fleming_ms = v.real();
  o.fleming_ke = v.real();
  o.interface_cohesion = v.real();
  o.interface_friction = v.real();
  o.interface_dilation = v.real();
  o.units = v.integer();
  auto& pile = p.pile;
  pile.installation_type = v.integer();
  pile.section_type = layout.section_type;
  for (double& d : pile.section_dim) d = v.real();
  pile.youngs_modulus = v.real();
  pile.perimeter = v.real();
  pile.gross_area = v.real();
  pile.inertia = v.real();
  pile.length = v.real();
  pile.top_level = v.real();
  pile.head_load = v.real();
  pile.load_direction = v.integer();
  auto& l = p.layers;
  l.layer_count = layout.layers;
  for (int i = 0; i < layout.layers; ++i) {
    l.name[i] = v.text(256);
    l.water_state[i] = v.integer();
    l.thickness[i] = v.real();
    l.layer_type[i] = v.integer();
    l.model_code[i] = v.integer();
    l.strength_input_type[i] = v.integer();
    for (double& x : l.params[i]) x = v.real();
    l.tz_option[i] = v.integer();
    l.qw_option[i] = v.integer();
    l.fs_max[i] = v.real();
    l.fb_max[i] = v.real();
    l.colour[i] = v.integer();
    l.default_stiffness[i] = v.integer();
    l.default_strength[i] = v.integer();
    l.default_py_para[i] = v.integer();
    l.max_resistance_default[i] = v.integer();
  }
  p.selected_tz_nodes.node_count = layout.nodes;
  for (int i = 0; i < layout.nodes; ++i) {
    p.selected_tz_nodes.nodes[i] = 1 + (i * 7 + static_cast<int>(node_seed)) % model::kMaxNodes;
  }
}

// Every field of the model set: the stored fields for 50 layers and 301 selected nodes, an unknown
// settlement method and section type, then the fields no file stores. Reals are finite, so the
// project compares equal to a copy of itself.
inline void fill_every_field(model::Project& p, std::uint32_t seed) {
  Values v(seed, Values::kFinite);
  fill_stored_fields(p, {.method = 7, .section_type = 9, .layers = model::kMaxLayers,
                         .nodes = model::kMaxNodes, .element_count = 37},
                     seed, v);
  auto& o = p.options;
  o.rock_mass_default = v.integer();
  o.toe_plugged = v.integer();
  o.inner_wall_factor = v.real();
  o.convergence_tolerance = v.real();
  o.max_iterations_per_step = v.integer();
  o.max_head_displacement = v.real();
  o.initial_load_step = v.real();
  auto& pile = p.pile;
  pile.diameter = v.real();
  pile.net_area = v.real();
  pile.batter_angle = v.real();
  pile.surface_angle = v.real();
  for (double& m : p.layers.p_multiplier) m = v.real();
  auto& li = p.lateral;
  li.static_load = v.integer();
  li.cycle_count = v.integer();
  li.no_distributed_loads = v.integer();
  li.distributed_load_rows = v.integer();
  li.no_group_effects = v.integer();
  li.head_connection = v.integer();
  li.rotational_spring = v.real();
  li.stiffness_nonlinear = v.integer();
  li.segment_count = v.integer();
  li.second_head_load = v.real();
  li.third_head_load = v.real();
  for (int j = 0; j < model::kMaxNodes; ++j) {
    li.distributed_load_node[j] = v.integer();
    li.distributed_shear[j] = v.real();
    li.distributed_moment[j] = v.real();
    li.distributed_displacement[j] = v.real();
    li.distributed_depth[j] = v.real();
    li.nodal_lateral_load[j] = {v.real(), v.real()};
    li.nodal_axial_force[j] = v.real();
  }
  for (int k = 0; k < model::kStiffnessSegments; ++k) {
    li.segment_ei[k] = v.real();
    li.segment_length[k] = v.real();
  }
}

}  // namespace borvane::test_support
