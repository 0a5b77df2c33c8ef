#include "engine/kulhawy_carter_method.h"

#include <algorithm>
#include <cmath>

#include "engine/head_curve_search.h"
#include "engine/layer_averages.h"
#include "engine/settlement.h"
#include "model/codes.h"
#include "model/limits.h"

namespace borvane::engine {

namespace {

constexpr double kPi = 3.141592653589793;

double tan_deg(double a) { return std::tan(a * (kPi / 180.0)); }

// zeta = ln(5 L_s (1 - nu) / D), the radius of influence of the shaft in the elastic solution.
double influence_log(const SocketModel& m) {
  return std::log(5.0 * m.socket_length * (1.0 - m.rock_poisson) / m.diameter);
}

}  // namespace

bool socket_model_defined(const SocketModel& m) {
  if (!(m.diameter > 0.0) || !(m.pile_modulus > 0.0)) return false;
  if (!(m.rock_modulus > 0.0) || !(m.base_modulus > 0.0)) return false;
  if (!(tan_deg(m.friction) > 0.0) || !(tan_deg(m.dilation) > 0.0)) return false;
  // A socket so short that 5 L_s (1 - nu) <= D has no elastic solution.
  return 5.0 * m.socket_length * (1.0 - m.rock_poisson) > m.diameter;
}

double compute_elastic_compliance(const SocketModel& m) {
  if (!socket_model_defined(m)) return 0.0;
  const double zeta = influence_log(m);
  const double g = m.rock_modulus / (2.0 * (1.0 + m.rock_poisson));
  const double lambda = m.pile_modulus / g;
  const double slender = 2.0 * m.socket_length / m.diameter;
  const double mu_l = std::sqrt(2.0 / (zeta * lambda)) * slender;
  const double g_b = m.base_modulus / (2.0 * (1.0 + m.base_poisson));
  const double xi = g / g_b;
  const double r = 4.0 / (1.0 - m.base_poisson);
  const double tau = std::tanh(mu_l) / mu_l;
  return (1.0 + r / (lambda * kPi * xi) * slender * tau) /
         (r / xi + (2.0 * kPi / zeta) * slender * tau);
}

double compute_elastic_head_load(double w, const SocketModel& m) {
  if (!socket_model_defined(m)) return 0.0;
  const double g = m.rock_modulus / (2.0 * (1.0 + m.rock_poisson));
  return g * m.diameter * w / (2.0 * compute_elastic_compliance(m));
}

double compute_socket_slip_load(double w, const SocketModel& m) {
  if (!socket_model_defined(m)) return 0.0;
  const double d = m.diameter;
  const double e = m.rock_modulus;
  const double ep = m.pile_modulus;
  const double nu = m.rock_poisson;
  const double nu_c = m.pile_poisson;
  const double zeta = influence_log(m);
  const double tan_phi = tan_deg(m.friction);
  const double tan_psi = tan_deg(m.dilation);

  const double c = nu_c * (e / ep) / (2.0 * tan_psi);
  const double a1 = (ep / e) * c * d;
  const double big_lambda = ((e / ep) * (1.0 - nu_c) + 1.0 + nu) / (2.0 * tan_phi * tan_psi);
  const double omega = (1.0 + nu) * zeta + big_lambda;
  const double a2 = (ep / e) * omega * d * d / 4.0;
  const double s = std::sqrt(a1 * a1 + 4.0 * a2);
  const double r1 = -(a1 + s) / (2.0 * a2);
  const double r2 = (s - a1) / (2.0 * a2);
  const double b = (1.0 - m.base_poisson * m.base_poisson) * kPi * (e / m.base_modulus) + 4.0 * c;
  const double t1 = std::exp(m.socket_length * r1) * (b + omega * r1 * d);
  const double t2 = std::exp(m.socket_length * r2) * (b + omega * r2 * d);
  return ((1.0 - (r2 - r1) * omega * d / (t2 - t1)) * big_lambda * (m.cohesion / e) * d + w) * kPi *
         e * d / (omega * d * (r2 * t1 - r1 * t2) / (t2 - t1) - 4.0 * c);
}

std::optional<SocketModel> build_socket_model(const SettlementInput& in,
                                              const KulhawyCarterOptions& options) {
  const LayerAverages avg = average_layer_properties(in.length, *in.layers);
  if (!avg.valid) return std::nullopt;
  SocketModel m;
  m.pile_modulus = in.youngs_modulus;
  m.rock_modulus = avg.average_modulus;
  m.rock_poisson = avg.average_poisson;
  m.base_modulus = avg.modulus_at_depth;
  m.base_poisson = avg.poisson_at_depth;
  if (options.rock_mass_default == 1) {
    const InterfaceStrength is = compute_default_interface_strength(*in.layers, in.length);
    if (!is.valid) return std::nullopt;
    m.cohesion = is.cohesion;
    m.friction = is.friction;
    m.dilation = is.dilation;
  } else {
    m.cohesion = options.interface_cohesion;
    m.friction = options.interface_friction;
    m.dilation = options.interface_dilation;
  }
  m.socket_length = in.length - null_layer_thickness(*in.layers);
  m.diameter = in.diameter;
  return m;
}

SettlementResult run_kulhawy_carter_method(const SettlementInput& in,
                                           const KulhawyCarterOptions& options,
                                           const LoadStepProgress& progress) {
  SettlementResult out;
  out.run_status = model::RunStatus::kKulhawyCarterFailed;

  // A circle of d1 whatever section the pile has.
  const Section circle{model::SectionType::kCircular, in.section.dims};
  SettlementCapacities caps;
  if (!prepare_settlement_capacities(in, circle, caps, out)) return out;
  const double q_ult = out.shaft_capacity + out.end_bearing_capacity;

  const std::optional<SocketModel> socket = build_socket_model(in, options);
  if (!socket || !socket_model_defined(*socket)) return out;
  const SocketModel& m = *socket;
  const double h0 = null_layer_thickness(*in.layers);

  // Slip onset w1, where the elastic and slip lines meet, and the displacement w2 at which the
  // slip line reaches the ultimate capacity.
  const NewtonResult onset = newton_from_zero(
      [&](double w) { return compute_socket_slip_load(w, m) - compute_elastic_head_load(w, m); });
  const NewtonResult ultimate =
      newton_from_zero([&](double w) { return q_ult - compute_socket_slip_load(w, m); });
  if (onset.zero_slope || ultimate.zero_slope) return out;
  const double w1 = onset.root;
  const double w2 = ultimate.root;
  // The phases exist only when the slip line meets the elastic line at a displacement of 0 or
  // more and, where the slip phase is used, rises towards Q_ult. A slip line steeper than the
  // elastic line (an interface friction angle near 90 degrees, a pile much softer than the rock)
  // meets it at a negative displacement, and a falling slip line would start above Q_ult: either
  // layout would give points at negative loads and settlements, or above the capacity.
  if (!(w1 >= 0.0)) return out;
  if (w2 > w1 && !(compute_socket_slip_load(w2, m) > compute_socket_slip_load(w1, m))) return out;

  // Elastic shortening of the free length above the socket per kN of head load (m/kN).
  const double free_compliance = h0 / (in.youngs_modulus * caps.gross_area);
  constexpr int kPoints = model::kHeadCurvePoints;  // breakpoints at points 10 and 40
  double shortening_40 = 0.0;
  for (int k = 1; k <= kPoints; ++k) {
    double w = 0.0;
    double f = 0.0;
    double shortening = 0.0;
    if (w2 > w1) {
      if (k <= 10) {  // elastic
        w = w1 * static_cast<double>(k - 1) / 9.0;
        f = compute_elastic_head_load(w, m);
      } else if (k <= 40) {  // slip
        w = w1 + (w2 - w1) * static_cast<double>(k - 10) / 30.0;
        f = compute_socket_slip_load(w, m);
      } else {  // plunging at the ultimate capacity
        w = w2 + (w2 - w1) * static_cast<double>(k - 40) / 30.0;
        f = q_ult;
      }
      shortening = k <= 40 ? f * free_compliance : shortening_40;
      if (k == 40) shortening_40 = shortening;
    } else {
      // The slip line reaches the ultimate capacity before slip starts: elastic up to Q_ult, then
      // plunging.
      w = w1 * static_cast<double>(k - 1) / static_cast<double>(kPoints - 1);
      f = std::min(compute_elastic_head_load(w, m), q_ult);
      shortening = f * free_compliance;
    }
    out.head_load[k - 1] = f;
    out.head_settlement[k - 1] = w + shortening;
    if (progress) progress(k);
  }

  settle_design_load(out, in.head_load, model::RunStatus::kKulhawyCarterDone, model::RunStatus::kKulhawyCarterFailed);
  return out;
}

}  // namespace borvane::engine
