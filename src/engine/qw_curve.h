#pragma once

#include <cstdint>

// Toe load-displacement (Q-W) curves: the unit end bearing mobilised at a toe displacement.
namespace borvane::engine {

// Curve type of a layer model code (the grouping of the T-Z families): 1 null, 2 API clay, 3 API
// sand, 4 driven-pile clay, 5 driven-pile sand, 6 bored-pile clay, 7 bored-pile sand and gravel,
// 8 rock; 0 for a code without a curve.
int qw_curve_type(std::int32_t model_code);

// Unit end bearing q (kPa) at toe displacement w (m; the sign is ignored) for a toe in a layer of
// model code model_code, pile width d (m), rock-mass modulus e (kPa) and Poisson's ratio nu (rock
// only) and maximum unit end bearing q_max (kPa). Gives 0 for a code without a curve, when d <= 0,
// and for rock when e <= 0 or 1 - nu^2 <= 0.
double evaluate_qw_curve(std::int32_t model_code, double d, double e, double nu, double q_max,
                         double w);

}  // namespace borvane::engine
