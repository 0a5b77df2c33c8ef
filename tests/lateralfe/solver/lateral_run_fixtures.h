#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lateralfe/solver/lateral_run.h"

// Builders of lateral run inputs for the solver tests and benchmarks.
namespace borvane::lateralfe::testing {

struct LayerSpec {
  double thickness;               // m
  std::int32_t layer_type;        // 1 null, 2 clay or rock, 3 sand, 4 weak rock
  std::array<double, 8> params;   // slot 6 the p-y code
};

// A pile of n elements, length L, bending stiffness ei (E = ei, I = 1), diameter 1 m, in the given
// layers, with head force h and moment m; 50 iterations, 200 steps, tolerance 1e-3, first step 0.1.
inline LateralRunInput pile_input(std::int32_t n, double length, double ei,
                                  const std::vector<LayerSpec>& layers, double h, double m,
                                  std::int32_t head_connection = 0) {
  LateralRunInput in;
  in.element_count = n;
  in.max_iterations_per_step = 50;
  in.max_load_steps = 200;
  in.convergence_tolerance = 1e-3;
  in.max_head_displacement = 10.0;
  in.initial_load_step = 0.1;
  in.pile_length = length;
  in.pile_diameter = 1.0;
  in.youngs_modulus = ei;
  in.inertia = 1.0;
  in.head_connection = head_connection;
  in.layers.layer_count = static_cast<std::int32_t>(layers.size());
  for (std::size_t k = 0; k < layers.size(); ++k) {
    in.layers.thickness[k] = layers[k].thickness;
    in.layers.layer_type[k] = layers[k].layer_type;
    in.layers.params[k] = layers[k].params;
    in.p_multiplier[k] = 1.0;
  }
  in.static_load = 1;
  in.cycle_count = 1;
  in.head_horizontal_force = h;
  in.head_moment = m;
  return in;
}

// Elastic soil: p = k |y| with the spring modulus k (kPa) in slot 4.
inline LayerSpec elastic_layer(double thickness, double k) {
  return {thickness, 2, {20.0, 0, 0, k, 0, 52, 0, 0}};
}

// Soft clay (Matlock 1970): unit weight 17 kN/m3 wet, su (kPa), eps50 0.01, J 0.5.
inline LayerSpec soft_clay_layer(double thickness, double su) {
  return {thickness, 2, {17.0, su, 0.01, 0.5, 0, 22, 0, 0}};
}

}  // namespace borvane::lateralfe::testing
