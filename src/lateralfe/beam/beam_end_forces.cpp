/*
 * Turns a solved vector of nodal deflections and rotations into per-node depth, deflection,
 * rotation, moment, shear and soil reaction along the pile. compute_beam_end_forces checks the
 * inputs, then beam_node_forces recomputes each element's end forces with the shared element
 * matrix, so the reported forces balance the solved system.
 */
#include "lateralfe/beam/beam_end_forces.h"

#include <cmath>

#include "lateralfe/beam/beam_element.h"

namespace borvane::lateralfe {

namespace detail {
// Each node takes its moment and shear from the top end of the element below it; the last node
// takes them from the bottom end of the last element, with the signs flipped.
void beam_node_forces(std::int32_t n, double element_length, std::span<const double> u,
                      std::span<const double> ei, std::span<const double> spring,
                      std::span<double> moment, std::span<double> shear) {
  const double l = element_length;
  BeamEndForces f;
  for (std::int32_t e = 0; e < n; ++e) {
    const std::size_t p = 2 * static_cast<std::size_t>(e);
    f = beam_element_end_forces(BeamElementTerms::make(ei[e], l), l, spring[e], spring[e + 1], u[p],
                                u[p + 1], u[p + 2], u[p + 3]);
    moment[e] = -f.m_top;
    shear[e] = f.v_top;
  }
  // f holds the last element's forces here because the caller guarantees n >= 1.
  moment[n] = f.m_bottom;
  shear[n] = -f.v_bottom;
}
}  // namespace detail

bool compute_beam_end_forces(std::span<const double> u, double pile_length, std::int32_t n,
                             std::span<double> deflection, std::span<double> rotation,
                             std::span<double> moment, std::span<double> shear,
                             std::span<const double> ei, std::span<const double> spring,
                             std::span<double> depth, std::span<double> soil_reaction) {
  if (n < 1 || !(pile_length > 0.0) || !std::isfinite(pile_length)) return false;
  const std::size_t nodes = static_cast<std::size_t>(n) + 1;
  if (u.size() < 2 * nodes || ei.size() < nodes - 1 || spring.size() < nodes ||
      deflection.size() < nodes || rotation.size() < nodes || moment.size() < nodes ||
      shear.size() < nodes || depth.size() < nodes || soil_reaction.size() < nodes) {
    return false;
  }
  // Uniform element length; e.g. a length of 10 with n 4 gives h 2.5 and depths 0, 2.5, 5, 7.5,
  // 10.
  const double h = pile_length / n;
  detail::beam_node_forces(n, h, u, ei, spring, moment, shear);
  for (std::size_t i = 0; i < nodes; ++i) {
    depth[i] = static_cast<double>(i) * h;
    deflection[i] = u[2 * i];
    rotation[i] = u[2 * i + 1];
    soil_reaction[i] = -spring[i] * u[2 * i];
  }
  // Pins the bottom depth to pile_length exactly, free of rounding in i * h.
  depth[nodes - 1] = pile_length;
  return true;
}

}  // namespace borvane::lateralfe
