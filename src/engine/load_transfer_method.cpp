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
// Integrations advanced together, so that the divisions of their fixed points overlap.
constexpr int kLanes = 4;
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

namespace {

// The pile with every per-node constant of the integration worked out once.
struct PreparedPile {
  const LoadTransferPile* pile = nullptr;
  int n = 1;           // N, limited to 1..300
  double ea = 0.0;     // EA, kN
  double two_ea = 0.0;
  double eight_ea = 0.0;
  model::NodeArray<double> segment{};     // length of node j's segment, m
  model::NodeArray<TzNodeCurve> curve{};  // node j's T-Z curve
};

void prepare_pile(const LoadTransferPile& pile, PreparedPile& p) {
  p.pile = &pile;
  p.n = std::clamp(pile.element_count, 1, model::kMaxElements);
  p.ea = pile.axial_stiffness;
  p.two_ea = 2.0 * p.ea;
  p.eight_ea = 8.0 * p.ea;
  const double dz = pile.length / static_cast<double>(p.n);
  for (int j = 0; j <= p.n; ++j) {
    p.segment[j] = (j == p.n || j == 0) ? 0.5 * dz : dz;
    p.curve[j] = make_tz_node_curve(pile.model_code[j], pile.diameter, pile.constants[j].k,
                                    pile.unit_shaft_resistance[j]);
  }
}

// Integrates `count` (1..kLanes) piles displaced at the toe by toe_w[l] side by side. Each one goes
// through exactly the operations a lone integration would, so the results are the same to the
// bit. out[l] receives the whole integration, or only its head values when it is null.
void integrate_lanes(const PreparedPile& p, const double* toe_w, int count, PileIntegration* const* out,
                     double* head_displacement, double* head_force) {
  const LoadTransferPile& pile = *p.pile;
  const int n = p.n;
  const double d = pile.diameter;
  const double perimeter = pile.perimeter;

  double w_b[kLanes] = {};  // displacement at the bottom of the segment, m
  double n_b[kLanes] = {};  // axial force at the bottom of the segment, kN
  const CurveConstants& toe = pile.constants[n];
  for (int l = 0; l < count; ++l) {
    const double q = evaluate_qw_curve(pile.model_code[n], d, toe.k, toe.nu,
                                       pile.toe_unit_end_bearing, toe_w[l]);
    w_b[l] = toe_w[l];
    n_b[l] = q * pile.toe_area;
    if (out[l] != nullptr) out[l]->toe_force = n_b[l];
  }
  for (int j = n; j >= 0; --j) {
    const double seg = p.segment[j];
    const TzNodeCurve& curve = p.curve[j];
    double e[kLanes];
    double m[kLanes] = {};
    double n_t[kLanes];
    bool done[kLanes] = {};
    for (int l = 0; l < count; ++l) {
      e[l] = w_b[l] + n_b[l] * seg / p.ea;  // first estimate of the mid-segment displacement
      n_t[l] = n_b[l];
    }
    int running = count;
    for (int pass = 1; pass <= kMaxPasses && running > 0; ++pass) {
      for (int l = 0; l < count; ++l) {
        if (done[l]) continue;
        const double z = e[l];
        const double t = evaluate_tz_node(curve, z);
        m[l] = t * perimeter * seg;
        n_t[l] = n_b[l] + m[l];
        // Mid-segment displacement of a segment whose force runs linearly from n_b to n_t.
        e[l] = w_b[l] + seg * (3.0 * n_b[l] + n_t[l]) / p.eight_ea;
        if ((e[l] == 0.0 && z == 0.0) || std::abs(e[l] - z) / std::abs(z) < kRelativeTolerance) {
          done[l] = true;
          --running;
        }
      }
    }
    for (int l = 0; l < count; ++l) {
      const double w_top = w_b[l] + seg * (n_b[l] + n_t[l]) / p.two_ea;
      if (PileIntegration* r = out[l]; r != nullptr) {
        r->shaft_force[j] = m[l];
        if (j == 0) {
          r->node_force[j] = n_t[l];
        } else if (j == n) {
          r->node_force[j] = n_b[l];
        } else {
          r->node_force[j] = n_t[l] - 0.5 * m[l];
        }
      }
      w_b[l] = w_top;
      n_b[l] = n_t[l];
    }
  }
  for (int l = 0; l < count; ++l) {
    head_displacement[l] = w_b[l];
    head_force[l] = n_b[l];
    if (out[l] != nullptr) {
      out[l]->head_displacement = w_b[l];
      out[l]->head_force = n_b[l];
    }
  }
}

}  // namespace

PileIntegration integrate_pile_from_toe(const LoadTransferPile& pile, double toe_displacement) {
  PreparedPile p;
  prepare_pile(pile, p);
  PileIntegration out;
  PileIntegration* const outs[1] = {&out};
  double head_w = 0.0;
  double head_f = 0.0;
  integrate_lanes(p, &toe_displacement, 1, outs, &head_w, &head_f);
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

  SettlementCapacities caps;
  if (!prepare_settlement_capacities(in, in.section, caps, out)) return out;

  const int n = in.element_count;
  const LoadTransferPile pile =
      make_load_transfer_pile(*caps.nodes, n, in.length, in.diameter, out.toe_unit_end_bearing,
                              caps.gross_area, caps.perimeter, in.youngs_modulus * caps.net_area);

  PreparedPile prepared;
  prepare_pile(pile, prepared);

  // Head curve: point 1 at the origin, then one integration per toe displacement, several at a time.
  constexpr int kPoints = model::kHeadCurvePoints;
  const std::array<double, kPoints> toe_w = load_transfer_toe_displacements(in.diameter);
  PileIntegration* const no_outputs[kLanes] = {};
  for (int k = 2; k <= kPoints; k += kLanes) {
    const int count = std::min(kLanes, kPoints - k + 1);
    integrate_lanes(prepared, &toe_w[k - 1], count, no_outputs, &out.head_settlement[k - 1],
                    &out.head_load[k - 1]);
    if (progress) {
      for (int step = k; step < k + count; ++step) progress(step);
    }
  }

  // Five load levels e/5 of the design load; level 5 is the design load itself. The last level
  // with a bracket on the curve sets the status and the settlement.
  std::int32_t status = model::RunStatus::kLoadTransferFailed;
  double settlement = 0.0;
  bool settlement_from_integration = false;  // of the last bracketed level
  std::array<double, model::kLoadLevels> level_w{};
  std::array<int, model::kLoadLevels> level_of{};  // the levels with a bracket, in order
  int bracketed = 0;
  for (int e = 1; e <= model::kLoadLevels; ++e) {
    const double p_e = static_cast<double>(e) * (in.head_load / 5.0);
    const CurveBracket bracket = find_curve_bracket(out.head_load, p_e);
    if (!bracket.found()) {
      status = model::RunStatus::kLoadTransferFailed;
      settlement = 0.0;
      continue;
    }
    // Below point 2: the settlement on the line through the origin and point 2, the distribution
    // of point 2's own toe displacement.
    level_w[bracketed] = bracket.k == 0 ? toe_w[1] : interpolate_in_bracket(bracket, toe_w);
    level_of[bracketed] = e;
    ++bracketed;
    settlement_from_integration = bracket.k != 0;
    settlement = settlement_from_integration ? 0.0 : interpolate_in_bracket(bracket, out.head_settlement);
    status = model::RunStatus::kLoadTransferDone;
  }
  // The integrations of the bracketed levels, written into their distributions.
  std::array<PileIntegration, model::kLoadLevels> levels;
  for (int first = 0; first < bracketed; first += kLanes) {
    const int count = std::min(kLanes, bracketed - first);
    PileIntegration* outs[kLanes] = {};
    double head_w[kLanes];
    double head_f[kLanes];
    for (int l = 0; l < count; ++l) outs[l] = &levels[first + l];
    integrate_lanes(prepared, &level_w[first], count, outs, head_w, head_f);
  }
  for (int b = 0; b < bracketed; ++b) {
    const int e = level_of[b];
    for (int j = 0; j <= n; ++j) out.axial_force[e - 1][j] = levels[b].node_force[j];
  }
  // The settlement of the last level read from its integration where it was not interpolated.
  if (status == model::RunStatus::kLoadTransferDone && settlement_from_integration) {
    settlement = levels[bracketed - 1].head_displacement;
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
