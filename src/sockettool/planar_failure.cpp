/*
 * Finds the rock-socket length against planar sliding of a rock wedge by a Newton iteration on the
 * wedge depth d1 until the moments about the socket top balance. Each trial d1 goes to
 * compute_planar_wedge_force, which takes the wedge force F1 at the given dip or as the smallest
 * over a scan of dips, then derives dr, d2, F2 and the moment residual. solve_socket_length checks
 * the inputs, iterates and re-evaluates at the last d1, then grades that result, with the first
 * failing test deciding the status. Per-scan-dip trace lines are written only when the sink logs
 * doubles.
 */
#include "sockettool/planar_failure.h"

#include <cmath>
#include <limits>

#include "sockettool/degree_trig.h"

namespace borvane::sockettool {

// Closed-form force balance of the wedge at dip theta and depth d1, after RF is applied. A theta +
// beta with zero sine or tangent divides by zero, as does q or r at zero in the final quotient.
double wedge_force(double theta, double d1, const SocketToolInputs& in) {
  const double rf = in.resistance_factor;
  // RF reduces both friction angles through their tangents.
  const double phi_s = atan_deg(rf * tan_deg(in.phi_s));
  const double phi_r = atan_deg(rf * tan_deg(in.phi_r));
  const double sin_phi_s = sin_deg(phi_s);
  const double kp = (1.0 + sin_phi_s) / (1.0 - sin_phi_s);  // passive coefficient of the overburden
  const double delta = 2.0 * phi_s / 3.0;
  const double delta_r = 2.0 * phi_r / 3.0;

  const double sin_t = sin_deg(theta);
  const double cos_t = cos_deg(theta);
  // x1 is ds increased by a term in d1, beta and theta. The weight averages the soil columns ds
  // and x1, adds the rock depth d1, and scales by the area and cos theta.
  const double x1 = in.ds + d1 * sin_deg(in.beta) * cos_t / sin_deg(theta + in.beta);
  const double area = d1 * (sin_t + cos_t / tan_deg(theta + in.beta));
  const double weight = 0.5 * (in.gamma_s * (x1 + in.ds) + in.gamma_r * d1) * area * cos_t;
  // Passive thrust of the overburden over ds, split by the wall friction delta into a horizontal
  // part ph and a vertical part pv.
  const double overburden = 0.5 * in.gamma_s * kp * in.ds * in.ds;
  const double ph = overburden * cos_deg(delta);
  const double pv = overburden * sin_deg(delta);
  const double tan_phi_r = tan_deg(phi_r);
  // q and r combine the plane's sine and cosine with the factored rock friction, and each divides
  // terms in both the numerator and the denominator of the result.
  const double q = sin_t + cos_t * tan_phi_r;
  const double r = cos_t - sin_t * tan_phi_r;
  return ((ph - 0.5 * in.gamma_s * kp * x1 * x1) / q - (weight + pv) / r) /
         (sin_deg(delta_r) / r - cos_deg(delta_r) / q);
}

// The same computation with d1 first, the argument order of the other public functions.
double compute_wedge_force_at_dip(double d1, double theta, const SocketToolInputs& inputs) {
  return wedge_force(theta, d1, inputs);
}

// Negative forces are replaced before comparing, so such a dip is chosen only when no other
// scanned force is below kReplacedWedgeForce.
double scanned_wedge_force(double force) { return force < 0.0 ? kReplacedWedgeForce : force; }

DipChoice choose_critical_dip(std::span<const double, kScanDipCount> raw_forces) {
  DipChoice choice{1, scanned_wedge_force(raw_forces[0]), raw_forces[0] < 0.0};
  // Starting from infinity and comparing with <, the first of equal smallest forces wins and a NaN
  // force is never chosen; if all are NaN, the first entry's choice stands. The index is 1-based.
  double smallest = std::numeric_limits<double>::infinity();
  for (int i = 0; i < kScanDipCount; ++i) {
    const double f = scanned_wedge_force(raw_forces[i]);
    if (f < smallest) {
      smallest = f;
      choice = {i + 1, f, raw_forces[i] < 0.0};
    }
  }
  return choice;
}

WedgeForce compute_wedge_force(double d1, const SocketToolInputs& inputs, int option,
                               const model::DebugSink& trace) {
  if (option == kOptionGivenDip) return {wedge_force(inputs.theta, d1, inputs), inputs.theta, false};
  std::array<double, kScanDipCount> forces;
  const bool tracing = static_cast<bool>(trace.log_double);  // no caption texts built otherwise
  for (int i = 0; i < kScanDipCount; ++i) {
    // Scan dip i + 1 is kScanDipStep (i + 1), and the returned dip is the step times the chosen
    // 1-based index, so the two agree.
    const double dip = kScanDipStep * (i + 1);
    forces[i] = wedge_force(dip, d1, inputs);
    if (tracing) {
      trace.real("theta0 = ", dip);
      trace.real("F0 = ", scanned_wedge_force(forces[i]));
    }
  }
  const DipChoice choice = choose_critical_dip(forces);
  return {choice.force, kScanDipStep * choice.index, choice.replaced};
}

PlanarEvaluation compute_planar_wedge_force(double d1, const SocketToolInputs& inputs, int option,
                                            const model::DebugSink& trace) {
  const WedgeForce wedge = compute_wedge_force(d1, inputs, option, trace);
  const double p = inputs.resistance_factor * inputs.qu * inputs.diameter;
  const double f1 = wedge.force;
  const double excess = f1 - inputs.horizontal_force;  // F2, carried below the wedge
  // dr = d1 + (F1 - H)/p, so d2 = (F1 - H)/p and F2 = p d2 equals the excess up to rounding. F1 =
  // H makes the excess 0, and the residual then divides by zero.
  const double dr = excess / p + d1;
  const double d2 = dr - d1;
  PlanarEvaluation e;
  // The residual is zero when the moment of F1 at 2 d1 / 3 plus BM, divided by F2, equals d1 plus
  // half of d2, the depth that carries F2.
  e.residual = (2.0 * d1 * f1 / 3.0 + inputs.moment) / excess - d1 - excess / (2.0 * p);
  e.d2 = d2;
  e.dr = dr;
  e.f1 = f1;
  e.f2 = p * d2;
  e.dip = wedge.dip;
  e.replaced = wedge.replaced;
  return e;
}

namespace {

void fail(PlanarSolution& s, SocketToolStatus status, const char* message) {
  s.status = status;
  s.message = message;
}

void take(PlanarSolution& s, double d1, const PlanarEvaluation& e) {
  s.d1 = d1;
  s.d2 = e.d2;
  s.dr = e.dr;
  s.f1 = e.f1;
  s.f2 = e.f2;
  s.dip = e.dip;
}

bool all_finite(const PlanarSolution& s) {
  return std::isfinite(s.d1) && std::isfinite(s.d2) && std::isfinite(s.dr) && std::isfinite(s.f1) &&
         std::isfinite(s.f2) && std::isfinite(s.dip);
}

constexpr const char* kNotFinite = "the calculation gave no finite value.";

}  // namespace

PlanarSolution solve_socket_length(const SocketToolInputs& inputs, int option,
                                   const model::DebugSink& trace) {
  PlanarSolution s;
  // The input check's case follows the option.
  const int iset = option == kOptionGivenDip ? kCaseGivenDip : kCaseCriticalDip;
  if (SocketToolCheck check = check_socket_tool_inputs(inputs, iset); !check.ok()) {
    s.status = check.status;
    s.message = std::move(check.message);
    return s;
  }

  // Both the difference step and the starting d1 scale with D.
  const double h = kDifferenceStepPerDiameter * inputs.diameter;
  double d1 = kStartLengthPerDiameter * inputs.diameter;
  trace.integer("Option = ", option);
  auto residual = [&](double at) { return compute_planar_wedge_force(at, inputs, option, trace); };

  // Each step evaluates three lengths: d1 - h, d1 + h and d1. In the critical-dip case each of
  // these evaluations scans every dip.
  for (int step = 1; step <= kMaxNewtonSteps; ++step) {
    s.iterations = step;
    const double f_minus = residual(d1 - h).residual;
    const double f_plus = residual(d1 + h).residual;
    const PlanarEvaluation here = residual(d1);
    trace.real("F1 = ", here.f1);
    // Central-difference slope; eps = -residual / slope is the Newton correction.
    const double slope = (f_plus - f_minus) / (2.0 * h);
    const double eps = -here.residual / slope;
    // Any non-finite value stops the iteration at once. A zero slope makes eps infinite or NaN, so
    // it also stops here.
    if (!std::isfinite(f_minus) || !std::isfinite(f_plus) || !std::isfinite(here.residual) ||
        !std::isfinite(slope) || !std::isfinite(eps)) {
      take(s, d1, here);  // the last length reached, for diagnosis
      fail(s, SocketToolStatus::not_finite, kNotFinite);
      return s;
    }
    d1 += eps;
    trace.real("Tempd1 = ", d1);
    trace.real("Eps = ", eps);
    // Convergence is tested on the step size only; the residual is checked after the loop.
    if (std::fabs(eps) < kNewtonTolerance) {
      s.converged = true;
      break;
    }
  }

  // The loop evaluated d1 only before adding eps, so the length actually reached is evaluated
  // again here.
  const PlanarEvaluation final_evaluation = residual(d1);
  take(s, d1, final_evaluation);
  if (!all_finite(s)) {
    fail(s, SocketToolStatus::not_finite, kNotFinite);
  } else if (option == kOptionGivenDip && s.f1 < 0.0) {
    fail(s, SocketToolStatus::no_sliding_wedge,
         "the wedge force F1 is negative, so no wedge slides at this dip.");
  } else if (option != kOptionGivenDip && final_evaluation.replaced) {
    fail(s, SocketToolStatus::no_sliding_wedge,
         "every dip from 0.5 to 60 degrees gives a negative wedge force, so no wedge slides.");
  } else if (!s.converged) {
    fail(s, SocketToolStatus::not_converged, "the iteration on d1 did not converge in 24 steps.");
  } else if (!(std::fabs(final_evaluation.residual) <= kBalanceTolerance)) {
    // A small step is no proof of a root: a slope taken across a kink of the wedge force, or across
    // d1 = 0, can be huge where the residual is not small.
    fail(s, SocketToolStatus::not_converged,
         "the iteration on d1 stopped where the moments about the socket top do not balance.");
  } else if (!(s.f1 > inputs.horizontal_force) || !(s.d2 > 0.0) || !(s.f2 > 0.0)) {
    // d2 and F2 can round to 0 when F1 exceeds H by less than d1's last digit.
    fail(s, SocketToolStatus::wedge_below_load, "the wedge force F1 does not exceed H.");
  } else if (!(s.d1 > 0.0)) {
    fail(s, SocketToolStatus::not_positive, "the wedge length d1 is not positive.");
  }
  return s;
}

}  // namespace borvane::sockettool
