/*
 * Builds, multiplies, solves and post-processes the lateral beam whose stiffness is kept in a
 * BeamMatrix profile. The assembly places each element's upper-triangle terms at the global offset
 * of its upper node, then adds the optional head-rotation restraint. The multiply and solve
 * kernels forward to ProfileMatrix only when K has the 2n + 2 rows of the n they are given, so K
 * must be built with that same n; the nodal results leave moment and shear to
 * detail::beam_node_forces.
 */
#include "lateralfe/beam/beam_kernels.h"

#include <algorithm>
#include <cmath>

#include "lateralfe/beam/beam_element.h"
#include "lateralfe/beam/beam_end_forces.h"
#include "lateralfe/beam/fe_helpers.h"

namespace borvane::lateralfe {

namespace {
// Negative n counts as zero elements, as in the BeamMatrix constructor, so n = -3 gives 2 and the
// size checks below compare like with like.
std::size_t unknowns(std::int32_t n) { return 2 * static_cast<std::size_t>(std::max(n, 0)) + 2; }

bool positive_finite(double v) { return v > 0.0 && std::isfinite(v); }
}  // namespace

BeamMatrix::BeamMatrix(std::int32_t element_count)
    : ProfileMatrix(2 * std::max(element_count, 0) + 2, &BeamMatrix::first_row) {}

std::int32_t BeamMatrix::first_row(std::int32_t column) {
  // The two columns of a node start at the deflection row of the node above.
  return column < 4 ? 0 : 2 * (column / 2) - 2;
}

void build_beam_stiffness_matrix(std::span<const double> node_ei, std::span<const double> spring,
                                 double pile_length, std::int32_t n, BeamMatrix& k,
                                 std::int32_t head_connection, double rotational_spring) {
  const std::size_t m = unknowns(n);
  // Remade only when the size changes, otherwise zeroed in its existing profile, so K starts from
  // zero even when the checks below return early.
  if (static_cast<std::size_t>(k.size()) != m) {
    k = BeamMatrix(n);
  } else {
    k.clear();
  }
  const std::size_t nodes = m / 2;
  if (n < 1 || !positive_finite(pile_length) || node_ei.size() < nodes - 1 ||
      spring.size() < nodes) {
    return;
  }
  // Equal elements: L = 20 m and n = 40 give l = 0.5 m.
  const double l = pile_length / n;
  for (std::int32_t e = 0; e < n; ++e) {
    const auto upper =
        beam_element_upper(BeamElementTerms::make(node_ei[e], l), l, spring[e], spring[e + 1]);
    for (std::size_t t = 0; t < upper.size(); ++t) {
      // Offsetting the table's pairs by 2e lands them on the unknowns of nodes e and e + 1; a node
      // shared by two elements collects terms from both, and add fills the mirror, so only the
      // upper triangle is needed.
      k.add(2 * e + kBeamElementUpperIndex[t][0], 2 * e + kBeamElementUpperIndex[t][1], upper[t]);
    }
  }
  if (head_connection == 1) {
    // Index 1 is theta_0, the head rotation; node_ei[0] = 1e5 kN.m2 gives a penalty of 5e8
    // kN.m/rad.
    k.add(1, 1, 5000.0 * node_ei[0]);
  } else if (head_connection == 2) {
    k.add(1, 1, rotational_spring);
  }
}

void multiply_beam_stiffness(const BeamMatrix& k, std::span<const double> x, std::span<double> y,
                             std::int32_t n) {
  if (static_cast<std::size_t>(k.size()) != unknowns(n)) return;
  k.multiply(x, y);
}

bool solve_profile_beam(const BeamMatrix& k, std::span<const double> b, std::span<double> x,
                        std::int32_t n) {
  const std::size_t m = unknowns(n);
  if (static_cast<std::size_t>(k.size()) != m) {
    // x is zeroed only when it can hold all m values.
    if (x.size() >= m) std::fill_n(x.begin(), m, 0.0);
    return false;
  }
  return solve_profile_ldlt(k, b, x);
}

void compute_residual_ratio_beam(std::int32_t n, std::span<const double> f_int,
                                 std::span<const double> f_ref, std::span<double> r, double lambda,
                                 double& ratio) {
  ratio = 0.0;
  const std::size_t m = unknowns(n);
  if (f_int.size() < m || f_ref.size() < m || r.size() < m) return;
  // For lambda = 0.5, F_ref = 10 and F_int = 4 an entry of R is 1.
  for (std::size_t i = 0; i < m; ++i) r[i] = lambda * f_ref[i] - f_int[i];
  // first(m) keeps the tail of a longer span out of both norms.
  ratio = norm_ratio(euclidean_norm(r.first(m)), euclidean_norm(f_ref.first(m)));
}

void compute_beam_nodal_results(std::int32_t n, double pile_length, std::span<const double> u,
                                std::span<const double> soil_movement_mm,
                                std::span<const double> spring, std::span<const double> node_ei,
                                std::span<double> deflection, std::span<double> rotation,
                                std::span<double> bending_moment, std::span<double> shear_force,
                                std::span<double> soil_reaction) {
  if (n < 1 || !positive_finite(pile_length)) return;
  const std::size_t nodes = static_cast<std::size_t>(n) + 1;
  if (u.size() < 2 * nodes || soil_movement_mm.size() < nodes || spring.size() < nodes ||
      node_ei.size() < nodes - 1 || deflection.size() < nodes || rotation.size() < nodes ||
      bending_moment.size() < nodes || shear_force.size() < nodes || soil_reaction.size() < nodes) {
    return;
  }
  // Moment and shear are filled here; the loop below writes only the other three outputs.
  detail::beam_node_forces(n, pile_length / n, u, node_ei, spring, bending_moment, shear_force);
  for (std::size_t i = 0; i < nodes; ++i) {
    const double y = u[2 * i];
    deflection[i] = y;
    rotation[i] = u[2 * i + 1];
    // Movement is in mm and y in m: spring 2000, movement 5 mm and y = 0.002 m give 2000 (0.005 -
    // 0.002) = 6 kN/m.
    soil_reaction[i] = spring[i] * (soil_movement_mm[i] / 1000.0 - y);
  }
  // The toe's reaction is overwritten without the movement term; u[2 nodes - 2] is its deflection
  // w_n.
  soil_reaction[nodes - 1] = -spring[nodes - 1] * u[2 * nodes - 2];
}

}  // namespace borvane::lateralfe
