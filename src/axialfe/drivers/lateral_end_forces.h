#pragma once

#include <cstdint>
#include <span>

#include "model/lateral_node_results.h"

// The closing pass of a lateral pile analysis: the lateral solution turned into per-node results.
namespace borvane::axialfe {

enum class LateralEndForceStatus : std::int32_t {
  done = 0,
  // N outside 1..300, a pile length not positive and finite, spans of the wrong size or holding a
  // value that is not finite: nothing is written.
  refused = -1,
  // The end forces came out not finite: nothing is written.
  not_finite = -2,
};

// Deflection, rotation, bending moment, shear force, depth and soil reaction of nodes 1..N+1 of a
// pile of N elements over the given length (m) from its lateral solution (2(N+1) values: deflection
// and rotation of node 1, then node 2, ...), the bending stiffness of each element (N values, kN.m2)
// and the soil spring modulus at each node (N+1 values), by lateralfe::compute_beam_end_forces,
// copied into entries 1..N+1 of the six arrays of `results`; the entries beyond N+1 keep their values.
[[nodiscard]] LateralEndForceStatus compute_lateral_node_results(
    std::int32_t n, double length, std::span<const double> solution,
    std::span<const double> element_ei, std::span<const double> node_spring,
    model::LateralNodeResults& results);

}  // namespace borvane::axialfe
