#include "engine/load_transfer_method.h"

#include <algorithm>
#include <cmath>

#include "engine/head_curve_search.h"
#include "engine/qw_curve.h"
#include "engine/settlement.h"
#include "engine/tz_curve.h"
#include "model/codes.h"
#include "model/layer_models.h"

namespace borvane::engine {

namespace {
constexpr int kMaxPasses = 24;
constexpr double kRelativeTolerance = 1e-6;
}  // namespace

CurveConstants load_transfer_node_constants(const NodeRecord& node) {
  CurveConstants c;
  const model::LayerModel& m = model::layer_model(node.model_code);
  switch (m.tz_constant) {
    case model::TzConstant::kSandFrictionAngle:
      // Column 7 holds the friction angle the shaft resistance used.
      c.k = sand_tz_constant(node.params[6]);
      break;
    case model::TzConstant::kRockModulus:
      c.k = node.params[m.modulus_column];
      c.nu = node.params[m.poisson_column];
      break;
    case model::TzConstant::kNone:
      break;
  }
  return c;
}

LoadTransferPile make_load_transfer_pile(const NodeResistances& nodes, int element_count,
                                         double length, double diameter, double q_max,
                                         double toe_area, double perimeter,
                                         double axial_stiffness) {
  LoadTransferPile pile;
  pile.element_count = std::clamp(element_count, 1, model::kMaxElements);  // no status to report
  pile.length = length;
  pile.diameter = diameter;
  pile.toe_unit_end_bearing = q_max;
  pile.toe_area = toe_area;
  pile.perimeter = perimeter;
  pile.axial_stiffness = axial_stiffness;
  for (int j = 0; j <= pile.element_count; ++j) {
    pile.model_code[j] = nodes.nodes[j].model_code;
    pile.constants[j] = load_transfer_node_constants(nodes.nodes[j]);
    pile.unit_shaft_resistance[j] = nodes.unit_shaft_resistance[j];
  }
  return pile;
}

PileIntegration integrate_pile_from_toe(const LoadTransferPile& pile, double toe_displacement) {
  PileIntegration out;
  const int n = std::clamp(pile.element_count, 1, model::kMaxElements);
  const double dz = pile.length / static_cast<double>(n);
  const double ea = pile.axial_stiffness;
  const double d = pile.diameter;

  const CurveConstants& toe = pile.constants[n];
  const double q = evaluate_qw_curve(pile.model_code[n], d, toe.k, toe.nu,
                                     pile.toe_unit_end_bearing, toe_displacement);
  out.toe_force = q * pile.toe_area;

  double w_b = toe_displacement;  // displacement at the bottom of the segment, m
  double n_b = out.toe_force;     // axial force at the bottom of the segment, kN
  for (int j = n; j >= 0; --j) {
    const double seg = (j == n || j == 0) ? 0.5 * dz : dz;
    const double fs = pile.unit_shaft_resistance[j];
    const double k = pile.constants[j].k;
    const std::int32_t code = pile.model_code[j];

    double e = w_b + n_b * seg / ea;  // first estimate of the mid-segment displacement
    double m = 0.0;
    double n_t = n_b;
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
      const double z = e;
      const double t = evaluate_tz_curve(code, d, k, fs, z);
      m = t * pile.perimeter * seg;
      n_t = n_b + m;
      // Mid-segment displacement of a segment whose force runs linearly from n_b to n_t.
      e = w_b + seg * (3.0 * n_b + n_t) / (8.0 * ea);
      if (e == 0.0 && z == 0.0) break;
      if (std::abs(e - z) / std::abs(z) < kRelativeTolerance) break;
    }
    const double w_top = w_b + seg * (n_b + n_t) / (2.0 * ea);
    out.shaft_force[j] = m;
    if (j == 0) {
      out.node_force[j] = n_t;
    } else if (j == n) {
      out.node_force[j] = n_b;
    } else {
      out.node_force[j] = n_t - 0.5 * m;
    }
    w_b = w_top;
    n_b = n_t;
  }
  out.head_displacement = w_b;
  out.head_force = n_b;
  return out;
}

std::array<double, model::kHeadCurvePoints> load_transfer_toe_displacements(double diameter) {
  constexpr int kPoints = model::kHeadCurvePoints;
  std::array<double, kPoints> w{};
  const double delta1 =
      (2.25e-5 - std::min(diameter, 1.2) * 7.5e-6 / 0.6) * diameter / static_cast<double>(kPoints - 1);
  w[1] = delta1;
  for (int k = 2; k < kPoints; ++k) w[k] = w[k - 1] + 1.25 * (w[k - 1] - w[k - 2]);
  return w;
}

SettlementResult run_load_transfer_method(const SettlementInput& in,
                                          const LoadStepProgress& progress) {
  SettlementResult out;
  out.run_status = model::RunStatus::kLoadTransferFailed;

  NodeResistances nodes;
  SettlementCapacities caps;
  if (!prepare_settlement_capacities(in, in.section, nodes, caps, out)) return out;

  const int n = in.element_count;
  const LoadTransferPile pile =
      make_load_transfer_pile(nodes, n, in.length, in.diameter, out.toe_unit_end_bearing,
                              caps.gross_area, caps.perimeter, in.youngs_modulus * caps.net_area);

  // Head curve: point 1 at the origin, then one integration per toe displacement.
  constexpr int kPoints = model::kHeadCurvePoints;
  const std::array<double, kPoints> toe_w = load_transfer_toe_displacements(in.diameter);
  for (int k = 2; k <= kPoints; ++k) {
    const PileIntegration r = integrate_pile_from_toe(pile, toe_w[k - 1]);
    out.head_settlement[k - 1] = r.head_displacement;
    out.head_load[k - 1] = r.head_force;
    if (progress) progress(k);
  }

  // Five load levels e/5 of the design load; level 5 is the design load itself.
  std::int32_t status = model::RunStatus::kLoadTransferFailed;
  double settlement = 0.0;
  for (int e = 1; e <= model::kLoadLevels; ++e) {
    const double p_e = static_cast<double>(e) * (in.head_load / 5.0);
    const CurveBracket bracket = find_curve_bracket(out.head_load, p_e);
    if (!bracket.found()) {
      status = model::RunStatus::kLoadTransferFailed;
      settlement = 0.0;
      continue;
    }
    PileIntegration r;
    if (bracket.k == 0) {
      // Below point 2: the settlement on the line through the origin and point 2, the distribution
      // of point 2's own toe displacement.
      settlement = interpolate_in_bracket(bracket, out.head_settlement);
      r = integrate_pile_from_toe(pile, toe_w[1]);
    } else {
      const double w_e = interpolate_in_bracket(bracket, toe_w);
      r = integrate_pile_from_toe(pile, w_e);
      settlement = r.head_displacement;
    }
    for (int j = 0; j <= n; ++j) out.axial_force[e - 1][j] = r.node_force[j];
    status = model::RunStatus::kLoadTransferDone;
  }
  out.design_load_settlement = settlement;
  out.run_status = status;

  if (!settlement_outputs_finite(out)) {
    clear_settlement_outputs(out);
    out.run_status = model::RunStatus::kLoadTransferFailed;
  }
  return out;
}

}  // namespace borvane::engine
