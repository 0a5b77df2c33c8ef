#pragma once

// The lateral tests' project: cyclic loading, a pipe pile with two elastic segments and a partially
// restrained head, three layers (API soft clay, liquefied sand under a water state 2, a code-44
// rock of type 5), two distributed rows on nodes 5 and 9, group effects, layer colours and
// defaults and three selected nodes, so that every conditional block of the lateral input file
// and of the input report is present.

#include "model/project.h"

namespace borvane::lateralfe::testing {

inline model::Project cyclic_lateral_project() {
  model::Project p;
  p.title.project_title = "  Pile P1";
  p.title.job_number = "J-7";
  p.title.design_engineer = "";
  p.title.date = "14/12/2026";
  p.title.description = "Lateral load test";
  p.title.client = "Not listed";
  auto& o = p.options;
  o.element_count = 100;
  o.units = 2;
  o.convergence_tolerance = 1e-4;
  o.max_iterations_per_step = 50;
  o.max_head_displacement = 0.05;
  o.initial_load_step = 0.1;
  auto& pile = p.pile;
  pile.installation_type = 2;
  pile.section_type = 5;
  pile.section_dim = {1.2, 0.9, 0.0, 0.0};
  pile.diameter = 1.2;
  pile.length = 20.0;
  pile.youngs_modulus = 2.5e7;
  pile.inertia = 3.5e-3;
  pile.perimeter = 9.0;  // not in the report: the section is not user defined
  pile.surface_angle = 0.0;
  pile.batter_angle = 5.5;
  pile.top_level = -1.25;
  pile.head_load = 300.0;
  auto& lat = p.lateral;
  lat.stiffness_nonlinear = 0;
  lat.segment_count = 2;
  lat.segment_length = {8.0, 12.0};
  lat.segment_ei = {1.5e6, 1.2e6};
  lat.head_connection = 2;
  lat.rotational_spring = 3.5e4;
  lat.static_load = 0;
  lat.cycle_count = 20;
  lat.set_head_horizontal_force(150.0);
  lat.set_head_moment(-75.5);
  lat.set_head_vertical_force(800.0);
  lat.second_head_load = 120.0;
  lat.third_head_load = -40.0;
  lat.no_distributed_loads = 0;
  lat.distributed_load_rows = 2;
  lat.distributed_load_node[0] = 5;
  lat.distributed_load_node[1] = 9;
  lat.distributed_shear[4] = 10.0;
  lat.distributed_moment[4] = 2.0;
  lat.distributed_shear[8] = 6.0;
  lat.distributed_moment[8] = -1.0;
  lat.distributed_shear[1] = 99.0;  // row numbers are not nodes: never read or listed
  lat.no_group_effects = 0;
  auto& l = p.layers;
  l.layer_count = 3;
  l.name[0] = "Soft clay";
  l.name[1] = "  Loose sand";
  l.name[2] = "Rock";
  l.water_state = {1, 2, 0};
  l.layer_type = {2, 3, 5};
  l.thickness = {3.5, 2.0, 10.0};
  l.params[0] = {17.0, 20.0, 0.02, 0.5, 0.0, 21.9, 1.5, 0.0};
  l.params[1] = {19.0, 30.0, 0.0, 0.0, 0.0, 33.0, 0.0, 0.0};
  l.params[2] = {24.0, 10.0, 0.0, 1e6, 0.0, 44.0, 0.0, 0.0};
  l.p_multiplier = {0.8, 0.7, 1.0};
  l.colour = {255, 65280, 16711680};
  l.default_stiffness = {1, 0, 1};
  l.default_strength = {0, 1, 0};
  l.default_py_para = {1, 1, 0};
  p.selected_tz_nodes.node_count = 3;
  p.selected_tz_nodes.nodes[0] = 3;
  p.selected_tz_nodes.nodes[1] = 7;
  p.selected_tz_nodes.nodes[2] = 12;
  return p;
}

}  // namespace borvane::lateralfe::testing
