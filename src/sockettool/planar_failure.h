#pragma once
// Required rock-socket length against failure along a planar rock discontinuity (Hong Kong Geoguide,
// rock socket against planar discontinuity-controlled failure, figure 54 of the tool's figures).
//
// An upper length d1 of the socket is held by a rock wedge bounded by the discontinuity and loaded by
// the overburden; the wedge resists with F1. The rock below the wedge carries F2 = F1 - H with the
// uniform factored resistance p = RF qu D per unit length, over d2 = F2 / p. d1 is the root of the
// moment balance about the socket top, BM + F1 (2 d1 / 3) = F2 (d1 + d2 / 2), divided by F2:
//   f(d1) = (2 d1 F1 / 3 + BM) / (F1 - H) - d1 - (F1 - H) / (2 p),
// found by Newton's method with central differences. The required socket length is dr = d1 + d2.
// The wedge force is taken at the given dip Theta (option 1) or as the smallest force over the dips
// 0.5, 1.0, ..., 60 degrees (any other option), each trial length scanning afresh.
//
// Every routine here is a pure function of its arguments: no state between calls, nothing thrown. The
// trace receives the debug lines named below and nothing else; an empty trace writes nothing.

#include <array>
#include <span>
#include <string>

#include "model/debug_sink.h"
#include "sockettool/socket_tool_inputs.h"

namespace borvane::sockettool {

// The critical-dip scan: dips kScanDipStep * i for i = 1..kScanDipCount (0.5 to 60 degrees).
inline constexpr int kScanDipCount = 120;
inline constexpr double kScanDipStep = 0.5;
// A negative scanned force (a wedge that cannot slide at that dip) is replaced by this, so it is
// chosen only when every dip gives one.
inline constexpr double kReplacedWedgeForce = 1.0e10;

// Newton iteration on d1: start 10 D, difference step 0.01 D, at most 24 steps, stop when the step
// |Eps| < 0.001 m.
inline constexpr double kStartLengthPerDiameter = 10.0;
inline constexpr double kDifferenceStepPerDiameter = 0.01;
inline constexpr int kMaxNewtonSteps = 24;
inline constexpr double kNewtonTolerance = 0.001;
// The residual f(d1) is the moment balance about the socket top divided by F2, a lever arm (m). A
// stopped iteration is a solution only where |f(d1)| <= this, that is where the moments balance to
// F2 x 1 mm.
inline constexpr double kBalanceTolerance = 0.001;

// The wedge force F (kN) on a discontinuity dipping at theta (degrees) for the wedge length d1 (m).
// Reads GammaS, PhiS, ds, GammaR, PhiR, Beta and RF of `inputs`. With phi_s = atan(RF tan PhiS),
// phi_r = atan(RF tan PhiR), Kp = (1 + sin phi_s)/(1 - sin phi_s), delta = 2 phi_s/3,
// delta_r = 2 phi_r/3:
//   X1 = ds + d1 sin Beta cos theta / sin(theta + Beta),   A = d1 (sin theta + cos theta / tan(theta + Beta)),
//   W = 0.5 (GammaS (X1 + ds) + GammaR d1) A cos theta,
//   Ph = 0.5 GammaS Kp ds^2 cos delta,   Pv = 0.5 GammaS Kp ds^2 sin delta,
//   Q = sin theta + cos theta tan phi_r,   R = cos theta - sin theta tan phi_r,
//   F = [(Ph - 0.5 GammaS Kp X1^2) / Q - (W + Pv) / R] / (sin delta_r / R - cos delta_r / Q).
// F < 0 means the wedge cannot slide at this dip (theta + phi_r + delta_r beyond 90 degrees when the
// overburden is absent). Nothing is checked: a vanishing Q, R or sin(theta + Beta) gives an infinite
// or undefined value.
[[nodiscard]] double wedge_force(double theta, double d1, const SocketToolInputs& inputs);

// The wedge force at the dip theta (degrees) for the length d1: wedge_force without scan and without
// debug lines.
[[nodiscard]] double compute_wedge_force_at_dip(double d1, double theta, const SocketToolInputs& inputs);

// The force a scanned dip contributes: a negative force replaced by kReplacedWedgeForce.
[[nodiscard]] double scanned_wedge_force(double force);

struct DipChoice {
  int index = 1;          // 1-based index of the chosen dip (dip = kScanDipStep * index)
  double force = 0.0;     // its force after replacement
  bool replaced = false;  // the chosen force is a replaced negative one: no dip lets a wedge slide
};

// Chooses the critical dip from the raw forces of the scan (index i-1 holds the dip 0.5 i): negative
// forces are replaced (scanned_wedge_force), then the smallest is found searching upwards with a strict
// less-than from +infinity, so the smallest dip wins ties and a NaN never wins. When nothing wins (all
// NaN or +infinity) index 1 is chosen with its force.
[[nodiscard]] DipChoice choose_critical_dip(std::span<const double, kScanDipCount> raw_forces);

struct WedgeForce {
  double force = 0.0;     // F1 (kN)
  double dip = 0.0;       // degrees: Theta, or the critical dip found
  bool replaced = false;  // critical dip only: every scanned force was negative
};

// F1 and its dip at length d1: the given dip Theta when option is 1 (the force used even when
// negative), otherwise the scan, which writes "theta0 = " (the dip) and "F0 = " (its force after
// replacement) per dip through trace.real.
[[nodiscard]] WedgeForce compute_wedge_force(double d1, const SocketToolInputs& inputs, int option,
                                             const model::DebugSink& trace = {});

// One evaluation of the residual at d1 with the socket terms that go with it (p = RF qu D):
// dr = (F1 - H)/p + d1, d2 = dr - d1, F2 = p d2, and f(d1) above.
struct PlanarEvaluation {
  double residual = 0.0;  // f(d1) (m)
  double d2 = 0.0;        // m
  double dr = 0.0;        // m
  double f1 = 0.0;        // kN
  double f2 = 0.0;        // kN
  double dip = 0.0;       // degrees
  bool replaced = false;  // as WedgeForce::replaced
};
[[nodiscard]] PlanarEvaluation compute_planar_wedge_force(double d1, const SocketToolInputs& inputs,
                                                          int option,
                                                          const model::DebugSink& trace = {});

struct PlanarSolution {
  SocketToolStatus status = SocketToolStatus::ok;
  std::string message;  // the reason when status is not ok
  double d1 = 0.0;      // socket length in the wedge zone (m)
  double d2 = 0.0;      // length below the wedge carrying F2 (m)
  double dr = 0.0;      // required rock socket length d1 + d2 (m)
  double f1 = 0.0;      // wedge force at d1 (kN)
  double f2 = 0.0;      // F1 - H, carried below the wedge (kN)
  double dip = 0.0;     // Theta, or the critical dip of the final evaluation (degrees)
  int iterations = 0;   // Newton steps taken
  bool converged = false;  // the iteration stopped on |Eps| < 0.001 (the balance is checked apart)

  [[nodiscard]] bool ok() const { return status == SocketToolStatus::ok; }
};

// Solves f(d1) = 0 by Newton's method: h = 0.01 D, d1 = 10 D; per step f(d1 - h), f(d1 + h), then
// f(d1); slope (f+ - f-)/(2h); Eps = -f(d1)/slope; d1 += Eps; stop when |Eps| < 0.001, at most 24
// steps; then one more evaluation at the final d1, whose values are returned.
// Debug lines: "Option = " (integer) once, then per step "F1 = " (F1 at d1), "Tempd1 = " (the new d1)
// and "Eps = "; the scan's lines from every evaluation of the critical-dip option.
// Statuses, the first that applies: the inputs of case 3 (option 1) or 4 as check_socket_tool_inputs
// gives them (no evaluation runs); not_finite when a residual, the slope or Eps is not finite (the
// iteration stops at once) or a result is not; no_sliding_wedge when F1 < 0 at the given dip or every
// scanned force was negative; not_converged when 24 steps pass, or when the iteration stops with
// |f(d1)| > kBalanceTolerance ("the iteration on d1 stopped where the moments about the socket top do
// not balance."); wedge_below_load when F1 <= H; not_positive when d1 <= 0.
// The numbers of a solution whose status is not ok are the last values reached, for diagnosis only:
// they are not a socket length and must not be shown.
[[nodiscard]] PlanarSolution solve_socket_length(const SocketToolInputs& inputs, int option,
                                                 const model::DebugSink& trace = {});

}  // namespace borvane::sockettool
