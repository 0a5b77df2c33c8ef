#pragma once

#include <cstdint>

// Load-transfer (T-Z) curves of a pile node: the unit shaft resistance mobilised at a relative
// pile-ground displacement.
namespace borvane::engine {

// Curve family of a layer model code (model::CurveFamily, from the layer-model table): 1 null,
// 2 API clay, 3 API sand, 4 Coyle and Reese clay, 5 Mosher sand, 6 O'Neill and Reese bored clay,
// 7 O'Neill and Reese bored sand, 8 O'Neill and Hassan rock; 0 for a code without a curve.
int tz_curve_family(std::int32_t model_code);

// Caption of a family as the T-Z view shows it (the first of the two null captions for family 1,
// "Null Material under Water" for code 150); empty for a code without a curve.
const char* tz_curve_name(std::int32_t model_code);

// Mosher (1984) hyperbola constant (kPa/m) of a sand with friction angle phi (degrees): phi is
// limited to 28..38 degrees (a value that is not a number counts as below 28).
double sand_tz_constant(double phi);

// Unit shaft resistance t (kPa) at displacement z (m; the sign is ignored) for a node of model code
// model_code, pile width d (m), curve constant k (family 5: the Mosher constant; family 8: the
// rock-mass modulus Er-m in kPa; ignored otherwise) and maximum unit shaft resistance fs (kPa).
// Gives 0 for a code without a curve, at z = 0, when fs <= 0 or d <= 0, and in families 5 and 8
// when k <= 0.
double evaluate_tz_curve(std::int32_t model_code, double d, double k, double fs, double z);

}  // namespace borvane::engine
