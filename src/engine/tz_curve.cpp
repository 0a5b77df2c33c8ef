#include "engine/tz_curve.h"

#include <cmath>
#include <cstddef>

#include "model/layer_models.h"

namespace borvane::engine {

namespace {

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
constexpr CurvePoint kApiClay[] = {{0.0, 0.0},    {0.0016, 0.3}, {0.0031, 0.5}, {0.0057, 0.75},
                                   {0.008, 0.9},  {0.01, 1.0},   {0.02, 0.9}};

// Coyle and Reese (1966) clay, t/fs against z in m (0.01 to 0.16 in).
constexpr CurvePoint kCoyleReeseClay[] = {{0.0, 0.0},      {0.000254, 0.18}, {0.000508, 0.38},
                                          {0.001016, 0.79}, {0.001524, 0.97}, {0.002032, 1.0},
                                          {0.003048, 0.97}, {0.004064, 0.93}};

}  // namespace

int tz_curve_family(std::int32_t model_code) { return model::layer_model(model_code).tz_family; }

const char* tz_curve_name(std::int32_t model_code) { return model::layer_model(model_code).tz_caption; }

double sand_tz_constant(double phi) {
  // Mosher (1984): K = 52.26 phi^2 - 1170.4 phi + 3043.2 (kPa/m), fitted for 28..38 degrees. The
  // coefficient 52.26 is carried as its single-precision value.
  const double phi_c = phi > 28.0 ? (phi < 38.0 ? phi : 38.0) : 28.0;
  return (52.2599983215332 * phi_c - 1170.4) * phi_c + 3043.2;
}

double evaluate_tz_curve(std::int32_t model_code, double d, double k, double fs, double z) {
  const double x = std::abs(z);
  if (!(x > 0.0) || !(fs > 0.0) || !(d > 0.0)) return 0.0;
  namespace family = model::CurveFamily;
  switch (tz_curve_family(model_code)) {
    case family::kApiClay:  // peak at 1 % of D, softening to 0.9 fs at 2 %
      return fs * piecewise_linear(kApiClay, x / d);
    case family::kApiSand:  // linear to fs at 0.1 in (0.00254 m)
      return x <= 0.00254 ? fs * (393.70078740157476 * x) : fs;
    case family::kDrivenClay:  // Coyle and Reese (1966) clay
      return fs * piecewise_linear(kCoyleReeseClay, x);
    case family::kDrivenSand:  // Mosher (1984) sand, hyperbola with initial slope K
      if (!(k > 0.0)) return 0.0;
      return x / (1.0 / k + x / fs);
    case family::kBoredClay: {  // O'Neill and Reese (1999) bored clay; p in per cent of D
      const double p = 100.0 * x / d;
      if (p <= 0.12) return 0.593157 * (p / 0.12) * fs;
      if (p <= 0.74) return fs * p / (0.892937 * p + 0.095155);
      if (p <= 2.0) return fs * (0.978929 - 0.115817 * (p - 0.74));
      return 0.833 * fs;
    }
    case family::kBoredSand: {  // O'Neill and Reese (1999) bored sand
      const double p = 100.0 * x / d;
      if (p <= 0.908333) {
        const double p2 = p * p;
        return fs * (4.15 * p - 7.36 * p2 + 6.34 * p2 * p - 2.16 * p2 * p2);
      }
      return 0.978112 * fs;
    }
    case family::kRock:  // O'Neill and Hassan (1994): hyperbola with initial slope Er-m / (2.5 D)
      if (!(k > 0.0)) return 0.0;
      return x / (x / fs + 2.5 * d / k);
    default:  // null layers and codes without a curve
      return 0.0;
  }
}

}  // namespace borvane::engine
