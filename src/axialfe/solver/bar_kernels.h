#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/capacity_profile.h"
#include "engine/load_transfer_method.h"
#include "lateralfe/beam/profile_matrix.h"

// Kernels of the axial bar model: n equal two-node bar elements, nodes 1..n + 1 from the head to
// the toe (index j - 1 here), one axial displacement per node. Every node carries a T-Z shaft spring
// and the toe node also the Q-W base spring. Units: m, kN, kPa; stiffnesses kN/m, EA kN.
// Every kernel costs O(n); none keeps state.
namespace borvane::axialfe {

// The bar stiffness matrix in profile storage: column j holds rows j - 1..j (column 0 only row 0),
// which is the tridiagonal band holding every non-zero entry of the bar model.
class BarMatrix : public lateralfe::ProfileMatrix {
 public:
  BarMatrix() = default;
  // The zero matrix of n elements, (n + 1) x (n + 1) (n < 0 counts as 0).
  explicit BarMatrix(std::int32_t element_count);
  std::int32_t element_count() const { return size() - 1; }

  static std::int32_t first_row(std::int32_t column) { return column < 1 ? 0 : column - 1; }
};

// One node's shaft spring: the T-Z curve of its layer over the shaft area of its tributary length.
struct ShaftSpring {
  std::int32_t model_code = 0;              // LayerModelCode of the node's layer
  double unit_shaft_resistance = 0.0;       // fs, kPa
  double shaft_area = 0.0;                  // perimeter x tributary length, m2
  engine::CurveConstants constants{};       // Mosher constant or rock-mass modulus and ratio
};

// The springs of a pile, built once from the engine's node resistances.
struct SpringModel {
  std::int32_t element_count = 0;  // n
  double diameter = 0.0;           // D, m: the width the curves and the elastic limit use
  std::vector<ShaftSpring> shaft;  // n + 1 nodes
  // Toe: the Q-W curve of the toe node's layer over the gross toe area.
  std::int32_t toe_model_code = 0;
  double toe_unit_end_bearing = 0.0;  // qb, kPa
  double toe_area = 0.0;              // m2
  engine::CurveConstants toe_constants{};
};

// Springs of the first n + 1 nodes of `nodes` (codes, fs, tributary lengths, curve constants from
// load_transfer_node_constants) on a shaft of the given perimeter (m), and the toe from the toe
// unit end bearing and gross area of `nodes`. n outside 1..300 gives an empty model.
SpringModel make_spring_model(const engine::NodeResistances& nodes, std::int32_t element_count,
                              double diameter, double perimeter);

// Spring stiffnesses at one displacement state.
struct SpringStiffness {
  std::vector<double> tangent;  // kt per node, kN/m
  std::vector<double> secant;   // ks per node, kN/m
  double toe_tangent = 0.0;
  double toe_secant = 0.0;
};

// Difference step and elastic limit of the spring rules, as fractions of the pile width D.
inline constexpr double kSpringDifferenceStep = 5e-4;
inline constexpr double kSpringElasticLimit = 1e-3;

// Tangent and secant stiffness of every shaft spring and of the toe spring at displacements u
// (n + 1 values, m). Up to the elastic limit z0 = 0.001 D a spring is linear with the curve's secant at
// z0; beyond it the secant is t(|u|) c / |u| and the tangent the five-point one-sided difference
// (-25 t0 + 48 t1 - 36 t2 + 16 t3 - 3 t4) c / (12 dz), t_k = t(|u| + k dz), dz = 0.0005 D. The sign of
// u plays no part. A code without a curve gives 0. Writes out (resized to n + 1); a model that is
// empty or a u of the wrong length: nothing written, false.
[[nodiscard]] bool compute_tz_qw_spring_stiffness(const SpringModel& model,
                                                  std::span<const double> u, SpringStiffness& out);

// Assembles K (remade when its size differs) from the bars, ke = ((EA_e + EA_e+1) / 2) / h with
// h = L / n, the node springs (each in full on its diagonal: the head's with element 1, the toe
// node's with element n, an interior node's half with each adjacent element) and the toe spring on
// the toe's diagonal. ea and spring hold n + 1 values. n < 1, short spans or a length that is not
// positive and finite: K untouched, false.
[[nodiscard]] bool build_bar_stiffness_matrix(std::span<const double> ea,
                                              std::span<const double> spring, double toe_spring,
                                              double length, std::int32_t n, BarMatrix& k);

// y = K x (n + 1 values each), the band products added column by column. n < 1, a K of another size
// or short spans: nothing written, false.
[[nodiscard]] bool multiply_bar_stiffness(const BarMatrix& k, std::span<const double> x,
                                          std::span<double> y, std::int32_t n);

// x solves K x = b by the active-column LDL^T decomposition of the band; K and b unchanged. A zero or
// non-finite pivot or a non-finite solution: false and x zero (negative pivots pass: a softening
// spring may make K indefinite). n < 1, a K of another size or short spans: false, x untouched.
[[nodiscard]] bool solve_profile_bar(const BarMatrix& k, std::span<const double> b,
                                     std::span<double> x, std::int32_t n);

// R = c F - Rint and ratio = |R| / |F| (Euclidean norms over n + 1 entries; the denominator is the
// full reference load, not c F). A zero reference load gives 0 when R is zero and the largest double
// otherwise; the ratio is never infinite or NaN. n < 1 or short spans: nothing written, false.
[[nodiscard]] bool compute_residual_ratio_bar(std::int32_t n, std::span<const double> r_int,
                                              std::span<const double> f, std::span<double> r,
                                              double c, double& ratio);

// Spring and axial forces of a displacement state on secant springs (n + 1 values each):
// spring_force_j = ks_j u_j, toe_force = ks_toe u_toe, axial_force_1 = head_force - spring_force_1 and
// axial_force_j = axial_force_j-1 - spring_force_j: the force just below node j once its shaft spring
// has taken its share (at the toe node the force reaching the base). n < 1 or short spans: nothing
// written, false.
[[nodiscard]] bool compute_axial_force_from_springs(std::int32_t n, std::span<const double> u,
                                                    std::span<const double> ks, double ks_toe,
                                                    double head_force,
                                                    std::span<double> axial_force,
                                                    std::span<double> spring_force,
                                                    double& toe_force);

}  // namespace borvane::axialfe
