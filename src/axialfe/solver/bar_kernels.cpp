/*
 * Computes the spring and bar arithmetic of the axial pile model and keeps no state of its own.
 * make_spring_model turns the engine's node resistances into per-node T-Z springs and a Q-W toe
 * spring once. compute_tz_qw_spring_stiffness then gives tangent and secant stiffnesses at a
 * displacement state, and build_bar_stiffness_matrix assembles the banded K from EA and one set of
 * them. The multiply, solve, residual and axial-force kernels work on that K and its vectors, and
 * each returns false on a span that does not match the node count.
 */
#include "axialfe/solver/bar_kernels.h"

#include <cmath>
#include <cstddef>

#include "engine/qw_curve.h"
#include "engine/tz_curve.h"
#include "lateralfe/beam/fe_helpers.h"
#include "model/limits.h"

namespace borvane::axialfe {

namespace {

std::size_t node_count(std::int32_t n) { return static_cast<std::size_t>(model::node_count(n)); }

// False for n < 1 or when any span differs from the node count; the equality test also refuses
// spans longer than needed.
bool has_nodes(std::int32_t n, std::initializer_list<std::size_t> sizes) {
  if (n < 1) return false;
  for (const std::size_t s : sizes) {
    if (s != node_count(n)) return false;
  }
  return true;
}

// The two stiffnesses of one spring; the secant gives the spring force as secant times
// displacement.
struct Stiffness {
  double tangent = 0.0;
  double secant = 0.0;
};

// The spring rule of one curve f(z) (kPa) over an area (m2) at displacement u (m).
template <typename Curve>
Stiffness spring_stiffness(const Curve& f, double area, double diameter, double u) {
  const double dz = kSpringDifferenceStep * diameter;
  const double z0 = kSpringElasticLimit * diameter;
  const double z = std::abs(u);
  // Inside the elastic limit the spring is linear, and dividing by z0 rather than z keeps u = 0
  // from dividing by zero.
  if (z <= z0) {
    // Example: D = 1 m gives z0 = 0.001 m; with f(z0) = 20 kPa over 2 m2, k = 20 x 2 / 0.001 =
    // 40000 kN/m for both tangent and secant.
    const double k = f(z0) * area / z0;
    return {k, k};
  }
  const double t0 = f(z);
  const double t1 = f(z + dz);
  const double t2 = f(z + 2.0 * dz);
  const double t3 = f(z + 3.0 * dz);
  const double t4 = f(z + 4.0 * dz);
  // The tangent is the fourth-order forward difference, sampling only at z and beyond, so it never
  // reaches back into the linear range; the secant divides by z, which here exceeds z0.
  return {(-25.0 * t0 + 48.0 * t1 - 36.0 * t2 + 16.0 * t3 - 3.0 * t4) * area / (12.0 * dz),
          t0 * area / z};
}

}  // namespace

BarMatrix::BarMatrix(std::int32_t element_count)
    : ProfileMatrix(element_count < 0 ? 1 : element_count + 1, &BarMatrix::first_row) {}

SpringModel make_spring_model(const engine::NodeResistances& nodes, std::int32_t element_count,
                              double diameter, double perimeter) {
  SpringModel model;
  if (!model::is_valid_element_count(element_count)) return model;
  model.element_count = element_count;
  model.diameter = diameter;
  model.shaft.resize(node_count(element_count));
  // Reads entries 0..n of nodes.nodes and nodes.unit_shaft_resistance, so both must hold at least
  // n + 1 values.
  for (std::int32_t j = 0; j <= element_count; ++j) {
    const engine::NodeRecord& node = nodes.nodes[j];
    ShaftSpring& s = model.shaft[j];
    s.model_code = node.model_code;
    s.unit_shaft_resistance = nodes.unit_shaft_resistance[j];
    s.shaft_area = perimeter * node.tributary_length;
    s.constants = engine::load_transfer_node_constants(node);
  }
  // The toe spring takes the curve code and constants of the last node's layer but the gross area
  // in place of a shaft area.
  const ShaftSpring& toe = model.shaft[element_count];
  model.toe_model_code = toe.model_code;
  model.toe_constants = toe.constants;
  model.toe_unit_end_bearing = nodes.toe_unit_end_bearing;
  model.toe_area = nodes.gross_area;
  return model;
}

bool compute_tz_qw_spring_stiffness(const SpringModel& model, std::span<const double> u,
                                    SpringStiffness& out) {
  const std::int32_t n = model.element_count;
  if (n < 1 || model.shaft.size() != node_count(n) || u.size() != node_count(n)) return false;
  const double d = model.diameter;
  out.tangent.resize(node_count(n));
  out.secant.resize(node_count(n));
  for (std::size_t j = 0; j < node_count(n); ++j) {
    const ShaftSpring& s = model.shaft[j];
    const auto t = [&](double z) {
      return engine::evaluate_tz_curve(s.model_code, d, s.constants.k, s.unit_shaft_resistance, z);
    };
    const Stiffness k = spring_stiffness(t, s.shaft_area, d, u[j]);
    out.tangent[j] = k.tangent;
    out.secant[j] = k.secant;
  }
  const auto q = [&](double w) {
    return engine::evaluate_qw_curve(model.toe_model_code, d, model.toe_constants.k,
                                     model.toe_constants.nu, model.toe_unit_end_bearing, w);
  };
  const Stiffness toe = spring_stiffness(q, model.toe_area, d, u[node_count(n) - 1]);
  out.toe_tangent = toe.tangent;
  out.toe_secant = toe.secant;
  return true;
}

bool build_bar_stiffness_matrix(std::span<const double> ea, std::span<const double> spring,
                                double toe_spring, double length, std::int32_t n, BarMatrix& k) {
  if (!has_nodes(n, {ea.size(), spring.size()})) return false;
  if (!(length > 0.0) || !std::isfinite(length)) return false;
  // K is remade only on a size change, so repeated assemblies reuse its storage; clear then zeroes
  // it before the entries are accumulated.
  if (k.size() != static_cast<std::int32_t>(node_count(n))) k = BarMatrix(n);
  k.clear();
  const double h = length / static_cast<double>(n);
  for (std::int32_t e = 0; e < n; ++e) {
    // Example: EA of 2e6 and 4e6 kN at the element's two nodes with h = 0.5 m gives ke = 3e6 / 0.5
    // = 6e6 kN/m.
    const double ke = ((ea[e] + ea[e + 1]) / 2.0) / h;
    k.add(e, e, ke);
    k.add(e + 1, e + 1, ke);
    k.add(e, e + 1, -ke);
    // Node springs: the head's and the toe node's in full with their only element, an interior
    // node's half with each of its two elements.
    k.add(e, e, e == 0 ? spring[e] : 0.5 * spring[e]);
    // With n = 2, node index 1 gets half its spring as the lower node of element 0 and half as the
    // upper node of element 1, one full spring in all.
    k.add(e + 1, e + 1, e + 1 == n ? spring[e + 1] : 0.5 * spring[e + 1]);
  }
  k.add(n, n, toe_spring);
  return true;
}

bool multiply_bar_stiffness(const BarMatrix& k, std::span<const double> x, std::span<double> y,
                            std::int32_t n) {
  if (!has_nodes(n, {x.size(), y.size()}) || k.size() != static_cast<std::int32_t>(node_count(n))) {
    return false;
  }
  for (std::size_t r = 0; r < node_count(n); ++r) y[r] = 0.0;
  for (std::int32_t c = 0; c <= n; ++c) {
    const std::int32_t first = c > 0 ? c - 1 : 0;
    // Each column touches rows c - 1..c + 1, clipped at the two ends, so no entry outside the band
    // is read.
    const std::int32_t last = c < n ? c + 1 : n;
    for (std::int32_t r = first; r <= last; ++r) y[r] += k.at(r, c) * x[c];
  }
  return true;
}

bool solve_profile_bar(const BarMatrix& k, std::span<const double> b, std::span<double> x,
                       std::int32_t n) {
  if (!has_nodes(n, {b.size(), x.size()}) || k.size() != static_cast<std::int32_t>(node_count(n))) {
    return false;
  }
  return lateralfe::solve_profile_ldlt(k, b.first(node_count(n)), x.first(node_count(n)));
}

bool compute_residual_ratio_bar(std::int32_t n, std::span<const double> r_int,
                                std::span<const double> f, std::span<double> r, double c,
                                double& ratio) {
  if (!has_nodes(n, {r_int.size(), f.size(), r.size()})) return false;
  const std::size_t m = node_count(n);
  // c scales the reference load, so R is the out-of-balance force at load factor c.
  for (std::size_t j = 0; j < m; ++j) r[j] = c * f[j] - r_int[j];
  ratio = lateralfe::norm_ratio(lateralfe::euclidean_norm(r.first(m)),
                                lateralfe::euclidean_norm(f.first(m)));
  return true;
}

bool compute_axial_force_from_springs(std::int32_t n, std::span<const double> u,
                                      std::span<const double> ks, double ks_toe,
                                      double head_force, std::span<double> axial_force,
                                      std::span<double> spring_force, double& toe_force) {
  if (!has_nodes(n, {u.size(), ks.size(), axial_force.size(), spring_force.size()})) return false;
  // A running force: it starts at the head force and loses each node's spring force in turn, so
  // axial_force[j] is what passes below node j.
  double above = head_force;
  for (std::size_t j = 0; j < node_count(n); ++j) {
    spring_force[j] = ks[j] * u[j];
    above -= spring_force[j];
    axial_force[j] = above;
  }
  // The toe force is not subtracted from the running force; it is reported beside axial_force[n].
  toe_force = ks_toe * u[node_count(n) - 1];
  return true;
}

}  // namespace borvane::axialfe
