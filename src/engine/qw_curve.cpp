#include "engine/qw_curve.h"

#include <algorithm>
#include <cmath>

#include "model/layer_models.h"

namespace borvane::engine {

namespace {

constexpr double kPi = 3.141592653589793;

// API RP 2A end-bearing curve, q/q_max against w/D.
struct CurvePoint {
  double r;
  double q;
};
constexpr CurvePoint kApiToe[] = {{0.0, 0.0},   {0.002, 0.25}, {0.013, 0.5},
                                  {0.042, 0.75}, {0.073, 0.9},  {0.1, 1.0}};

double api_toe_ratio(double r) {
  constexpr int n = sizeof kApiToe / sizeof kApiToe[0];
  for (int i = 1; i < n; ++i) {
    if (r <= kApiToe[i].r) {
      const CurvePoint& a = kApiToe[i - 1];
      const CurvePoint& b = kApiToe[i];
      return a.q + (b.q - a.q) * (r - a.r) / (b.r - a.r);
    }
  }
  return 1.0;
}

}  // namespace

int qw_curve_type(std::int32_t model_code) { return model::layer_model(model_code).qw_family; }

double evaluate_qw_curve(std::int32_t model_code, double d, double e, double nu, double q_max,
                         double w) {
  const double x = std::abs(w);
  if (!(d > 0.0)) return 0.0;
  const double r = x / d;
  namespace family = model::CurveFamily;
  switch (qw_curve_type(model_code)) {
    case family::kApiClay:
    case family::kApiSand:
      return q_max * api_toe_ratio(r);
    case family::kDrivenClay:  // q_max reached at 8 % of D
      return q_max * std::min(1.0, 0.5 * std::sqrt(x / (0.02 * d)));
    case family::kDrivenSand:  // cube root, q_max at 10 % of D
      return q_max * std::min(1.0, std::cbrt(x / (0.1 * d)));
    case family::kBoredClay: {  // O'Neill and Reese (1999) bored clay; p in per cent of D
      const double p = 100.0 * r;
      if (p > 6.5) return 0.98 * q_max;
      const double p2 = p * p, p3 = p2 * p, p4 = p2 * p2;
      return q_max * (0.7843599915504456 * p - 0.26537 * p2 + 0.044944 * p3 - 0.0037091 * p4 +
                      0.00011823 * p4 * p);
    }
    case family::kBoredSand: {  // O'Neill and Reese (1999) bored sand and gravel, held beyond 10 % of D
      const double p = std::min(100.0 * r, 10.0);
      const double p2 = p * p;
      return q_max * (0.34861 * p - 0.045115 * p2 + 0.0035584 * p2 * p - 1.079e-4 * p2 * p2);
    }
    case family::kRock: {  // rigid circular base on an elastic half-space, capped at q_max
      const double one_minus_nu2 = 1.0 - nu * nu;
      if (!(e > 0.0) || !(one_minus_nu2 > 0.0)) return 0.0;
      return std::min(q_max, 4.0 * e * x / (one_minus_nu2 * kPi * d));
    }
    default:  // null layers and codes without a curve
      return 0.0;
  }
}

}  // namespace borvane::engine
