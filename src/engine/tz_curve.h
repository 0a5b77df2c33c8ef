#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "model/layer_models.h"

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

// One node's T-Z curve with its constants worked out once, for the loops that evaluate it many
// times: the family (kNone where the curve gives 0 everywhere: no curve, fs <= 0, d <= 0, or no K
// in families 5 and 8), d, fs and the hyperbola term c (1 / K for Mosher sand, 2.5 D / Er-m for rock).
struct TzNodeCurve {
  int family = model::CurveFamily::kNone;
  double d = 0.0;
  double fs = 0.0;
  double c = 0.0;
};
TzNodeCurve make_tz_node_curve(std::int32_t model_code, double d, double k, double fs);

// evaluate_tz_curve of the node's curve at displacement z, to the bit.
inline double evaluate_tz_node(const TzNodeCurve& curve, double z);

// Unit shaft resistance of the node's curve at each displacement (m, none negative) into
// resistance (as many values), to the bit as evaluate_tz_curve gives them one by one.
void fill_tz_column(const TzNodeCurve& curve, std::span<const double> displacement,
                    std::span<double> resistance);

// ---------------------------------------------------------------------------------------------
// The curves themselves, shared by the one-point and the column evaluations.
namespace tz_detail {

struct CurvePoint {
  double x;
  double y;
};

// Piecewise-linear curve through points with increasing x starting at (0, 0); the last value holds
// beyond the last point.
template <std::size_t n>
double piecewise_linear(const CurvePoint (&pts)[n], double x) {
  for (std::size_t i = 1; i < n; ++i) {
    if (x <= pts[i].x) {
      const CurvePoint& a = pts[i - 1];
      const CurvePoint& b = pts[i];
      return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
  }
  return pts[n - 1].y;
}

// API RP 2A clay, t/fs against z/D.
inline constexpr CurvePoint kApiClay[] = {{0.0, 0.0},   {0.0016, 0.3}, {0.0031, 0.5}, {0.0057, 0.75},
                                          {0.008, 0.9}, {0.01, 1.0},   {0.02, 0.9}};

// Coyle and Reese (1966) clay, t/fs against z in m (0.01 to 0.16 in).
inline constexpr CurvePoint kCoyleReeseClay[] = {{0.0, 0.0},       {0.000254, 0.18}, {0.000508, 0.38},
                                                 {0.001016, 0.79}, {0.001524, 0.97}, {0.002032, 1.0},
                                                 {0.003048, 0.97}, {0.004064, 0.93}};

// t (kPa) of a curve of family F at displacement x > 0.
template <int F>
inline double tz_of_family(const TzNodeCurve& c, double x) {
  namespace family = model::CurveFamily;
  const double fs = c.fs;
  const double d = c.d;
  if constexpr (F == family::kApiClay) {  // peak at 1 % of D, softening to 0.9 fs at 2 %
    return fs * piecewise_linear(kApiClay, x / d);
  } else if constexpr (F == family::kApiSand) {  // linear to fs at 0.1 in (0.00254 m)
    return x <= 0.00254 ? fs * (393.70078740157476 * x) : fs;
  } else if constexpr (F == family::kDrivenClay) {  // Coyle and Reese (1966) clay
    return fs * piecewise_linear(kCoyleReeseClay, x);
  } else if constexpr (F == family::kDrivenSand) {  // Mosher (1984) sand, hyperbola with initial slope K
    return x / (c.c + x / fs);
  } else if constexpr (F == family::kBoredClay) {  // O'Neill and Reese (1999) bored clay; p in % of D
    const double p = 100.0 * x / d;
    if (p <= 0.12) return 0.593157 * (p / 0.12) * fs;
    if (p <= 0.74) return fs * p / (0.892937 * p + 0.095155);
    if (p <= 2.0) return fs * (0.978929 - 0.115817 * (p - 0.74));
    return 0.833 * fs;
  } else if constexpr (F == family::kBoredSand) {  // O'Neill and Reese (1999) bored sand
    const double p = 100.0 * x / d;
    if (p <= 0.908333) {
      const double p2 = p * p;
      return fs * (4.15 * p - 7.36 * p2 + 6.34 * p2 * p - 2.16 * p2 * p2);
    }
    return 0.978112 * fs;
  } else if constexpr (F == family::kRock) {  // O'Neill and Hassan (1994): initial slope Er-m / (2.5 D)
    return x / (x / fs + c.c);
  } else {  // null layers and codes without a curve
    return 0.0;
  }
}

}  // namespace tz_detail

inline double evaluate_tz_node(const TzNodeCurve& curve, double z) {
  const double x = std::abs(z);
  if (!(x > 0.0)) return 0.0;
  namespace family = model::CurveFamily;
  using tz_detail::tz_of_family;
  switch (curve.family) {
    case family::kApiClay:
      return tz_of_family<family::kApiClay>(curve, x);
    case family::kApiSand:
      return tz_of_family<family::kApiSand>(curve, x);
    case family::kDrivenClay:
      return tz_of_family<family::kDrivenClay>(curve, x);
    case family::kDrivenSand:
      return tz_of_family<family::kDrivenSand>(curve, x);
    case family::kBoredClay:
      return tz_of_family<family::kBoredClay>(curve, x);
    case family::kBoredSand:
      return tz_of_family<family::kBoredSand>(curve, x);
    case family::kRock:
      return tz_of_family<family::kRock>(curve, x);
    default:
      return 0.0;
  }
}

}  // namespace borvane::engine
