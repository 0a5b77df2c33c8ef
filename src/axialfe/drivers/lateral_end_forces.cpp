/*
 * Checks the element count, the length and the three input spans, then lets
 * lateralfe::compute_beam_end_forces fill six scratch arrays of N+1 entries. Those arrays are
 * copied into the result block only after each has been checked finite, so a refused or non-finite
 * pass leaves the results untouched.
 */
#include "axialfe/drivers/lateral_end_forces.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

#include "lateralfe/beam/beam_end_forces.h"
#include "model/limits.h"

namespace borvane::axialfe {

namespace {

bool all_finite(std::span<const double> v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

}  // namespace

LateralEndForceStatus compute_lateral_node_results(std::int32_t n, double length,
                                                   std::span<const double> solution,
                                                   std::span<const double> element_ei,
                                                   std::span<const double> node_spring,
                                                   model::LateralNodeResults& results) {
  if (!model::is_valid_element_count(n) || !(length > 0.0) || !std::isfinite(length)) {
    return LateralEndForceStatus::refused;
  }
  // All sizes follow from N: for N = 10 there are 11 nodes, so the solution must hold 22 values,
  // element_ei 10 and node_spring 11.
  const auto nodes = static_cast<std::size_t>(model::node_count(n));
  if (solution.size() != 2 * nodes || element_ei.size() != nodes - 1 ||
      node_spring.size() != nodes || !all_finite(solution) || !all_finite(element_ei) ||
      !all_finite(node_spring)) {
    return LateralEndForceStatus::refused;
  }

  // The six outputs in the order of the result block.
  std::array<std::vector<double>, 6> out;
  for (auto& a : out) a.assign(nodes, 0.0);
  if (!lateralfe::compute_beam_end_forces(solution, length, n, out[0], out[1], out[2], out[3],
                                          element_ei, node_spring, out[4], out[5])) {
    return LateralEndForceStatus::refused;
  }
  // All six arrays are checked before the first copy, so the result arrays are written either in
  // full or not at all.
  for (const auto& a : out) {
    if (!all_finite(a)) return LateralEndForceStatus::not_finite;
  }
  // Each result array must hold at least N+1 entries; the copy starts at its first entry and
  // leaves the later ones as they were.
  const std::array<double*, 6> target = {
      results.deflection.data(),  results.rotation.data(), results.bending_moment.data(),
      results.shear_force.data(), results.depth.data(),    results.soil_reaction.data()};
  for (std::size_t k = 0; k < out.size(); ++k) std::copy(out[k].begin(), out[k].end(), target[k]);
  return LateralEndForceStatus::done;
}

}  // namespace borvane::axialfe
