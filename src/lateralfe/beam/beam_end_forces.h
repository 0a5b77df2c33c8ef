#pragma once

#include <cstdint>
#include <span>

// Per-node results of a solved lateral beam of n equal elements (unknowns w_0, theta_0, ..., w_n,
// theta_n, the pile head first), from the element matrix and lumped springs of the stiffness
// assembly, so the end forces are those that the assembled system balances.
namespace borvane::lateralfe {

// Reads u (2n + 2: m, rad), pile_length L (m), n, ei (per element, n values, kN.m2) and spring (per
// node, n + 1 values, kN/m per m). Writes n + 1 values of each output, node i at index i:
// depth i L / n (the toe exactly L), deflection, rotation, bending moment, shear force (including the
// node's half-element spring force) and soil reaction -k w (kN/m). Node i < n takes the end forces at
// the top of element i (moment -M_top, shear V_top), the toe those at the bottom of the last element
// (moment M_bottom, shear -V_bottom).
// n < 1, L not positive and finite, or spans too short: nothing is written and false is returned.
[[nodiscard]] bool compute_beam_end_forces(std::span<const double> u, double pile_length,
                                           std::int32_t n, std::span<double> deflection,
                                           std::span<double> rotation, std::span<double> moment,
                                           std::span<double> shear, std::span<const double> ei,
                                           std::span<const double> spring, std::span<double> depth,
                                           std::span<double> soil_reaction);

namespace detail {
// The shared core: moment and shear at every node (n + 1 each) of the beam, element e taking ei[e].
// Sizes and n are the caller's to check.
void beam_node_forces(std::int32_t n, double element_length, std::span<const double> u,
                      std::span<const double> ei, std::span<const double> spring,
                      std::span<double> moment, std::span<double> shear);
}  // namespace detail

}  // namespace borvane::lateralfe
