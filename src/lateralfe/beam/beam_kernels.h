#pragma once

#include <cstdint>
#include <span>

#include "lateralfe/beam/profile_matrix.h"

// Kernels of the lateral beam model: n equal elements, nodes 1..n + 1 from the head down (index
// i - 1 here), m = 2n + 2 unknowns (deflection then rotation of each node: index 2(i - 1) and
// 2(i - 1) + 1). Element i takes the bending stiffness of node i; the springs are lumped at the nodes
// over half an element on each side. Units: m, kN, kN.m, kN.m2, springs kN/m per m of pile (kPa).
// Every kernel costs O(n).
namespace borvane::lateralfe {

// The stiffness matrix of the beam in its profile: column j holds rows h(j)..j with h(j) = 0 for
// j < 4 and otherwise the deflection row of the node above column j's node (0, 0, 0, 0, 2, 2, 4, 4,
// ...). Entries outside the band are zero.
class BeamMatrix : public ProfileMatrix {
 public:
  BeamMatrix() = default;
  // The zero matrix of n elements (n < 0 counts as 0).
  explicit BeamMatrix(std::int32_t element_count);
  std::int32_t element_count() const { return size() / 2 - 1; }

  static std::int32_t first_row(std::int32_t column);
};

// Fills K (remade for n elements when its size differs) with the beam of n elements of length
// pile_length / n on the springs: node_ei (n + 1 values; node n + 1's not read), spring (n + 1).
// Head restraint on the head rotation: head_connection 1 adds 5000 node_ei[0] (a stiff penalty scaled
// by the first element), 2 adds rotational_spring (kN.m/rad), any other code nothing. No other
// boundary condition: the pile is held laterally by its springs alone. n < 1, a pile length that is
// not positive and finite, or short spans: K is the zero matrix.
void build_beam_stiffness_matrix(std::span<const double> node_ei, std::span<const double> spring,
                                 double pile_length, std::int32_t n, BeamMatrix& k,
                                 std::int32_t head_connection, double rotational_spring);

// y = K x (2n + 2 values each). Short spans or a K of another size: nothing is written.
void multiply_beam_stiffness(const BeamMatrix& k, std::span<const double> x, std::span<double> y,
                             std::int32_t n);

// x solves K x = b by the active-column LDL^T decomposition; K and b unchanged. A pivot that is zero
// or not finite (a free head without springs: a singular beam), a solution that is not finite, or a
// K of another size: false and x zero. Negative pivots pass (a softening spring may make K
// indefinite on an arc-length path).
[[nodiscard]] bool solve_profile_beam(const BeamMatrix& k, std::span<const double> b,
                                      std::span<double> x, std::int32_t n);

// R = lambda F_ref - F_int and ratio = |R| / |F_ref| (Euclidean norms over all 2n + 2 entries; the
// denominator is the reference load, not lambda times it). A zero reference load gives ratio 0 when R
// is zero and the largest double otherwise. Short spans: nothing written, ratio 0.
void compute_residual_ratio_beam(std::int32_t n, std::span<const double> f_int,
                                 std::span<const double> f_ref, std::span<double> r, double lambda,
                                 double& ratio);

// Nodal results of the unknowns u (2n + 2) for the springs and node_ei of the assembly (each n + 1)
// and the soil movement per node (mm, n + 1). Each output holds n + 1 values. Nodes 1..n take the end
// forces of the element below (moment -M_top, shear V_top, reaction k (movement / 1000 - y)), the toe
// those of the last element (moment M_bottom, shear -V_bottom, reaction -k y: no movement term).
// The shear includes the half-element spring force of the node. n < 1, a length that is not positive
// and finite, or short spans: nothing is written.
void compute_beam_nodal_results(std::int32_t n, double pile_length, std::span<const double> u,
                                std::span<const double> soil_movement_mm,
                                std::span<const double> spring, std::span<const double> node_ei,
                                std::span<double> deflection, std::span<double> rotation,
                                std::span<double> bending_moment, std::span<double> shear_force,
                                std::span<double> soil_reaction);

}  // namespace borvane::lateralfe
