#pragma once

#include <optional>

#include "engine/capacity_profile.h"

// Fleming (1992): hyperbolic load-settlement laws of the shaft and the base, solved together at each
// load step, plus the elastic shortening of the pile.
namespace borvane::engine {

// Rigid-pile settlement s (m) under the head load p (kN): the non-negative s with
//   Us s / (Ms D + s) + Ub Eb D s / (0.6 Ub + Eb D s) = p,
// the larger root of a s^2 + b s + c = 0 with a = Eb D (p - Us - Ub),
// b = (Ms D Eb D + 0.6 Ub) p - Ms D Eb D Ub - 0.6 Ub Us and c = 0.6 Ms D Ub p, taken in the
// cancellation-free form q = -(b + sign(b) sqrt(b^2 - 4ac)) / 2, roots q / a and c / q. With no base
// (Ub = 0) the shaft law alone gives s = Ms D p / (Us - p). Empty when the laws have no such root:
// p at or above Us + Ub, or Ub > 0 with Eb <= 0 (no base stiffness).
std::optional<double> solve_fleming_rigid_settlement(double p, double shaft_capacity,
                                                     double base_capacity, double base_modulus,
                                                     double diameter, double ms);

// Elastic shortening (m) of a pile of length L with free length h0 above the socket
// (L0 = L - h0) under the head load p: 4 p (h0 + Ke L0) / (pi D^2 E) while p <= Us, otherwise
// 4 (p L - Us (1 - Ke) L0) / (pi D^2 E).
double fleming_elastic_shortening(double p, double shaft_capacity, double length,
                                  double free_length, double ke, double diameter,
                                  double youngs_modulus);

// Rock-mass modulus of the toe (kPa): the modulus column of its layer model (slot 6 of a
// general-rock toe, otherwise slot 5, the Er-m of user-defined rock).
double fleming_base_modulus(const NodeRecord& toe);

// The load-step factor: the single-precision value of 0.95, so that the curve stops just short of
// 95 % of the ultimate capacity.
inline constexpr double kFlemingLoadFactor = 0.949999988079071;

}  // namespace borvane::engine
