#include "lateralfe/pylaws/py_curves.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/layer_lookup.h"
#include "model/codes.h"
#include "model/limits.h"
#include "model/py_curve_codes.h"

namespace borvane::lateralfe {

namespace {

using model::PyCurveCode::is_null;

constexpr int kIntegrationSteps = 100;
constexpr int kMaxNewtonCorrections = 24;
constexpr double kNewtonTolerance = 1e-6;  // kN, on the accumulated resistance

double residual_at(PyResistanceInputs in, double depth) {
  in.depth = depth;
  PyResistance r;
  compute_py_ultimate_resistance(in, r);
  return r.residual;
}

bool finite(double v) { return std::isfinite(v); }

void reset(PyNodeTable& out, int node_count) {
  const auto n = static_cast<std::size_t>(node_count);
  out.node_count = node_count;
  out.py_depth.assign(n, 0.0);
  out.ultimate_resistance.assign(n, 0.0);
  out.residual_resistance.assign(n, 0.0);
  out.reference_deflection.assign(n, 0.0);
  out.effective_stress.assign(n, 0.0);
  out.params.assign(n, {});
}

// Per-node work values.
struct Node {
  double z = 0.0;             // depth below the head, m
  double dz = 0.0;            // depth below the top of its layer, m
  double sigma_v = 0.0;       // vertical effective stress, kPa
  std::size_t layer = 0;      // 0-based index of its layer
  std::int32_t code = 0;
  PyResistanceInputs inputs;  // the model inputs, depth still to be set
};

Node node_at(int i, const PyCurveSetup& setup, const model::LayerTable& layers, double null_depth) {
  Node node;
  node.z = engine::node_depth(i, setup.length, setup.element_count);
  const engine::LayerAt at = engine::layer_at_depth(layers, node.z);
  const auto k = static_cast<std::size_t>(at.index);
  node.layer = k;
  const auto& slots = layers.params[k];
  node.dz = at.depth_in_layer;
  node.sigma_v = at.effective_vertical_stress;
  node.code = model::py_curve_code(slots[5]);

  PyResistanceInputs& in = node.inputs;
  in.code = node.code;
  in.soil_type = layers.layer_type[k];
  // Average effective unit weight of the soil above the node, counted from the bottom of the null
  // layers. At the head, and where that depth is nil or negative (a soil layer above null ones),
  // the node's own layer gives it.
  const double own_gamma =
      model::WaterState::is_submerged(layers.water_state[k]) ? slots[0] - 10.0 : slots[0];
  const double below_null = node.z - null_depth;
  in.unit_weight = (i == 1 || below_null <= 1e-8) ? own_gamma : node.sigma_v / below_null;
  if (const std::optional<model::PyModelInputSlots> s =
          model::py_model_input_slots(node.code, in.soil_type)) {
    auto slot = [&](int n) { return n >= 1 ? slots[static_cast<std::size_t>(n - 1)] : 0.0; };
    in.strength = slot(s->strength_slot) + (s->strength_increases ? node.dz * slots[6] : 0.0);
    in.parameter1 = slot(s->parameter1_slot);
    in.parameter2 = slot(s->parameter2_slot);
  }
  in.load_kind = setup.load_kind;
  in.slope_angle = setup.surface_angle;
  in.batter_angle = setup.batter_angle;
  in.head_load = setup.head_horizontal_force;
  in.diameter = setup.diameter;
  return node;
}

// Equivalent depth z* at which the node's own integral reaches target (Newton from `start`, with
// a five-point forward difference of step delta). Stops when the residual is below the tolerance,
// after 24 corrections, or where the slope is nil or not a number (no better z* from here).
double equivalent_depth(const PyResistanceInputs& in, double grid_length, double target,
                        double start, double delta) {
  double z = start;
  for (int corrections = 0;; ++corrections) {
    const double f0 = integrate_py_resistance(in, grid_length, z);
    const double residual = f0 - target;
    if (std::fabs(residual) < kNewtonTolerance || corrections == kMaxNewtonCorrections) break;
    const double f1 = integrate_py_resistance(in, grid_length, z + delta);
    const double f2 = integrate_py_resistance(in, grid_length, z + 2.0 * delta);
    const double f3 = integrate_py_resistance(in, grid_length, z + 3.0 * delta);
    const double f4 = integrate_py_resistance(in, grid_length, z + 4.0 * delta);
    const double slope = (-25.0 * f0 + 48.0 * f1 - 36.0 * f2 + 16.0 * f3 - 3.0 * f4) / (12.0 * delta);
    if (slope == 0.0 || !finite(slope)) break;
    z = z - residual / slope;
  }
  return z;
}

}  // namespace

bool py_curve_inputs_valid(const PyCurveSetup& setup, const model::LayerTable& layers) {
  if (!model::is_valid_element_count(setup.element_count)) return false;
  if (!(finite(setup.diameter) && setup.diameter > 0.0)) return false;
  if (!(finite(setup.length) && setup.length > 0.0)) return false;
  if (layers.layer_count < 1 || layers.layer_count > model::kMaxLayers) return false;
  for (int k = 0; k < layers.layer_count; ++k) {
    if (!(finite(layers.thickness[k]) && layers.thickness[k] >= 0.0)) return false;
    if (!finite(setup.p_multiplier[k])) return false;
    for (const double v : layers.params[k]) {
      if (!finite(v)) return false;
    }
  }
  return true;
}

double integrate_py_resistance(const PyResistanceInputs& inputs, double grid_length,
                               double target) {
  if (!(target > 0.0)) return 0.0;
  const double d = std::max(grid_length, target) / kIntegrationSteps;
  double sum = 0.0;
  double p_lower = residual_at(inputs, 0.0);
  for (int k = 1; k <= kIntegrationSteps; ++k) {
    const double lower = (k - 1) * d;
    const double upper = k * d;
    if (target >= upper) {
      const double p_upper = residual_at(inputs, upper);
      sum += d * (p_lower + p_upper) / 2.0;
      p_lower = p_upper;
    } else {
      if (lower <= target) sum += (target - lower) * (p_lower + residual_at(inputs, target)) / 2.0;
      break;
    }
  }
  return sum;
}

PyCurveStatus build_py_curves(const PyCurveSetup& setup, const model::LayerTable& layers,
                              PyNodeTable& out) {
  const bool count_valid = model::is_valid_element_count(setup.element_count);
  reset(out, count_valid ? model::node_count(setup.element_count) : 0);
  if (!py_curve_inputs_valid(setup, layers)) return PyCurveStatus::refused;

  const int n = setup.element_count;
  const int nodes = model::node_count(n);
  const int m = layers.layer_count;
  const double h = setup.length / n;
  const double grid = setup.length;

  double null_depth = 0.0;  // H0: total thickness of the null layers
  for (int k = 0; k < m; ++k) {
    if (layers.layer_type[k] == model::LayerType::kNull) null_depth += layers.thickness[k];
  }
  // A liquefied layer takes its equivalent depth only when the layer above it is liquefied too;
  // the deepest liquefied layer below the first decides for all.
  bool liquefied_under_liquefied = true;
  for (int k = 1; k < m; ++k) {
    if (model::py_curve_code(layers.params[k][5]) == model::PyCurveCode::kLiquefiedSand) {
      liquefied_under_liquefied =
          model::py_curve_code(layers.params[k - 1][5]) == model::PyCurveCode::kLiquefiedSand;
    }
  }

  double segment_top = 0.0;    // s_i, running sum of the tributary lengths
  double accumulated = 0.0;    // F_i-1, kN
  std::int32_t previous_code = 0;
  for (int i = 1; i <= nodes; ++i) {
    const auto j = static_cast<std::size_t>(i - 1);
    const Node node = node_at(i, setup, layers, null_depth);
    out.params[j] = layers.params[node.layer];
    out.effective_stress[j] = node.sigma_v;
    const double to_segment_top = node.z - segment_top;  // z_i - s_i

    double py_depth = 0.0;
    double integral_to = 0.0;
    if (i == 1) {
      py_depth = 0.0;
      integral_to = h / 2.0;
    } else if (is_null(node.code)) {
      // Air or water: no resistance, nothing accumulated.
      out.py_depth[j] = node.z;
      accumulated = 0.0;
      previous_code = node.code;
      segment_top += h;
      continue;
    } else if (is_null(previous_code)) {
      // The ground surface is taken at the segment top.
      py_depth = to_segment_top;
      integral_to = py_depth;
    } else {
      if (node.code == model::PyCurveCode::kLiquefiedSand && !liquefied_under_liquefied) {
        py_depth = node.sigma_v / 10.0;
      } else if (node.code == model::PyCurveCode::kWeakRockReese ||
                 node.code == model::PyCurveCode::kStrongRock) {
        py_depth = node.dz;  // rock: depth below the top of its own layer
      } else {
        py_depth = equivalent_depth(node.inputs, grid, accumulated, node.z - h / 4.0, h / 20.0) +
                   to_segment_top;
      }
      integral_to = py_depth + h / 2.0;
    }
    accumulated = integrate_py_resistance(node.inputs, grid, integral_to);

    PyResistanceInputs in = node.inputs;
    in.depth = py_depth;
    PyResistance r;
    compute_py_ultimate_resistance(in, r);
    const double multiplier = setup.p_multiplier[node.layer];
    out.py_depth[j] = py_depth;
    out.ultimate_resistance[j] = r.ultimate * multiplier;
    out.residual_resistance[j] = r.residual * multiplier;
    out.reference_deflection[j] = r.reference_deflection;
    previous_code = node.code;
    segment_top += i == 1 ? h / 2.0 : h;
  }

  for (int j = 0; j < nodes; ++j) {
    const double values[] = {out.py_depth[j], out.ultimate_resistance[j],
                             out.residual_resistance[j], out.reference_deflection[j],
                             out.effective_stress[j]};
    if (!std::all_of(std::begin(values), std::end(values), finite)) {
      reset(out, nodes);
      return PyCurveStatus::not_finite;
    }
  }
  return PyCurveStatus::ok;
}

}  // namespace borvane::lateralfe
