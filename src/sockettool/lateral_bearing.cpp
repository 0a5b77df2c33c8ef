/*
 * Computes the rock-socket length against lateral bearing in closed form from D, qu, H, BM and RF,
 * for a socket top above or below the point of zero shear. Both entry points run the same input
 * check first and, if it fails, return its status and message unchanged. Otherwise they compute L
 * and z and pass them to finish, which sets the status from the numbers.
 */
#include "sockettool/lateral_bearing.h"

#include <cmath>

namespace borvane::sockettool {
namespace {

// Runs the check of cases 1 and 2 on the five values: status ok when they may be used.
SocketToolCheck check_lateral(double diameter, double qu, double horizontal_force, double moment,
                              double resistance_factor) {
  // Only the five lateral fields are set and every other input keeps its default; both cases are
  // checked as kCaseAboveZeroShear.
  SocketToolInputs in;
  in.diameter = diameter;
  in.qu = qu;
  in.horizontal_force = horizontal_force;
  in.moment = moment;
  in.resistance_factor = resistance_factor;
  return check_socket_tool_inputs(in, kCaseAboveZeroShear);
}

// Fills the status of a computed result: not_finite before not_positive.
LateralBearingResult finish(double length, double z, double qu_d) {
  LateralBearingResult r{SocketToolStatus::ok, {}, length, z, qu_d};
  // A NaN length fails isfinite and also fails length > 0, so testing finiteness first reports it
  // as not_finite.
  if (!std::isfinite(length) || !std::isfinite(z) || !std::isfinite(qu_d)) {
    r.status = SocketToolStatus::not_finite;
    r.message = "the calculation gave no finite value.";
  } else if (!(length > 0.0)) {
    r.status = SocketToolStatus::not_positive;
    r.message = "the socket length is not positive.";
  }
  return r;
}

LateralBearingResult failed(SocketToolCheck check) {
  LateralBearingResult r;
  r.status = check.status;
  r.message = std::move(check.message);
  return r;
}

}  // namespace

LateralBearingResult compute_socket_length_above_zero_shear(double diameter, double qu,
                                                            double horizontal_force, double moment,
                                                            double resistance_factor) {
  SocketToolCheck check = check_lateral(diameter, qu, horizontal_force, moment, resistance_factor);
  if (!check.ok()) return failed(std::move(check));
  const double p = resistance_factor * qu * diameter;
  const double h = horizontal_force / p;
  // Example: RF = 1, qu = 1000 and D = 1 give p = 1000. With H = 100 and BM = 200, h = 0.1 and e =
  // sqrt(0.82) = 0.9055, so L = 1.0055 and z = 0.5528. Then p(2z - L) = 100 recovers H.
  const double e = std::sqrt(2.0 * h * h + 4.0 * moment / p);
  return finish(h + e, h + e / 2.0, qu * diameter);
}

LateralBearingResult compute_socket_length_below_zero_shear(double diameter, double qu,
                                                            double horizontal_force, double moment,
                                                            double resistance_factor) {
  SocketToolCheck check = check_lateral(diameter, qu, horizontal_force, moment, resistance_factor);
  if (!check.ok()) return failed(std::move(check));
  const double p = resistance_factor * qu * diameter;
  const double qu_d = qu * diameter;
  if (horizontal_force == 0.0) {
    // The form's limit as H -> 0: the reaction reverses at half the length.
    const double z = std::sqrt(moment / p);
    return finish(2.0 * z, z, qu_d);
  }
  const double h = horizontal_force / p;
  // Same inputs: 4 p BM / H^2 = 80, so Lc = 0.1 (sqrt(82) - 1) = 0.8055 and zc = 0.3528. Then p(L
  // - 2z) = 100 recovers H.
  const double lc =
      h * (std::sqrt(2.0 + 4.0 * p * moment / (horizontal_force * horizontal_force)) - 1.0);
  const double zc = (lc - h) / 2.0;
  // A zc at or below 0 would put the reversal above the socket top, so the whole socket, L = h,
  // takes H.
  if (zc <= 0.0) return finish(h, 0.0, qu_d);
  return finish(lc, zc, qu_d);
}

}  // namespace borvane::sockettool
