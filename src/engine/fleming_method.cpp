/*
 * Builds a pile head's Fleming load-settlement curve. Capacities are set up as for a circle of the
 * first section dimension, and the toe's rock-mass modulus is taken. The head load is then stepped
 * evenly from zero to just under 95 % of the ultimate capacity. At each step the rigid settlement
 * of the joint shaft and base laws is added to the elastic shortening. settle_design_load then
 * reads the finished curve at the design load.
 */
#include "engine/fleming_method.h"

#include <cmath>

#include "engine/head_curve_search.h"
#include "engine/settlement.h"
#include "model/codes.h"
#include "model/layer_models.h"
#include "model/limits.h"

namespace borvane::engine {

namespace {
constexpr double kPi = 3.141592653589793;
}

std::optional<double> solve_fleming_rigid_settlement(double p, double shaft_capacity,
                                                     double base_capacity, double base_modulus,
                                                     double diameter, double ms) {
  const double us = shaft_capacity;
  const double ub = base_capacity;
  // The negated test also rejects a NaN load.
  if (!(p < us + ub)) return std::nullopt;
  const double msd = ms * diameter;
  if (ub == 0.0) {
    // Shaft law alone; the quadratic reduces to this for any Eb > 0.
    return msd * p / (us - p);
  }
  if (!(base_modulus > 0.0)) return std::nullopt;
  const double ebd = base_modulus * diameter;
  const double a = ebd * (p - us - ub);
  const double b = (msd * ebd + 0.6 * ub) * p - msd * ebd * ub - 0.6 * ub * us;
  const double c = 0.6 * msd * ub * p;
  const double disc = b * b - 4.0 * a * c;
  // With p below Us + Ub, a is negative and c is not for p >= 0, so the larger root is the only
  // non-negative one. Example: p = 0 gives c = 0, with roots 0 and a negative value, so s = 0.
  if (!(disc >= 0.0)) return std::nullopt;
  const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
  if (q == 0.0) return 0.0;  // both roots are 0
  const double r1 = q / a;
  const double r2 = c / q;
  return r1 > r2 ? r1 : r2;
}

double fleming_elastic_shortening(double p, double shaft_capacity, double length,
                                  double free_length, double ke, double diameter,
                                  double youngs_modulus) {
  const double socket_length = length - free_length;
  const double stiffness = kPi * diameter * diameter * youngs_modulus;
  // Both branches meet at p = Us: 4 Us (L - (1 - Ke) L0) = 4 Us (h0 + Ke L0).
  if (p <= shaft_capacity) return 4.0 * p * (free_length + ke * socket_length) / stiffness;
  return 4.0 * (p * length - shaft_capacity * (1.0 - ke) * socket_length) / stiffness;
}

double fleming_base_modulus(const NodeRecord& toe) {
  return toe.params[model::layer_model(toe.model_code).modulus_column];
}

SettlementResult run_fleming_method(const SettlementInput& in, const FlemingOptions& options,
                                    const LoadStepProgress& progress) {
  SettlementResult out;
  // Every early return leaves this failed status; only settle_design_load is handed the done
  // status.
  out.run_status = model::RunStatus::kFlemingFailed;

  // A circle of d1 whatever section the pile has.
  const Section circle{model::SectionType::kCircular, in.section.dims};
  SettlementCapacities caps;
  if (!prepare_settlement_capacities(in, circle, caps, out)) return out;

  const int n = in.element_count;
  const double us = out.shaft_capacity;
  const double ub = out.end_bearing_capacity;
  // Node N, the last of the N + 1 nodes, is the toe.
  const double eb = fleming_base_modulus(caps.nodes->nodes[static_cast<std::size_t>(n)]);
  const double q_ult = us + ub;
  // Nothing to load, or a base without stiffness: no curve.
  if (!(q_ult > 0.0) || (ub > 0.0 && !(eb > 0.0))) return out;

  const double h0 = null_layer_thickness(*in.layers);
  constexpr int kPoints = model::kHeadCurvePoints;
  for (int i = 1; i <= kPoints; ++i) {
    const double p = kFlemingLoadFactor * q_ult * static_cast<double>(i - 1) /
                     static_cast<double>(kPoints - 1);
    const std::optional<double> s_r =
        solve_fleming_rigid_settlement(p, us, ub, eb, in.diameter, options.ms);
    const double s_e = fleming_elastic_shortening(p, us, in.length, h0, options.ke, in.diameter,
                                                  in.youngs_modulus);
    out.head_load[i - 1] = p;
    // A step with no rigid root records NaN settlement rather than ending the loop.
    out.head_settlement[i - 1] = s_r ? *s_r + s_e : std::nan("");
    if (progress) progress(i);
  }

  settle_design_load(out, in.head_load, model::RunStatus::kFlemingDone, model::RunStatus::kFlemingFailed);
  return out;
}

}  // namespace borvane::engine
