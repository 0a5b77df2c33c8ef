/*
 * Builds T-Z shaft curves. It maps a layer model code to a curve family, packs a node's width,
 * limit shaft resistance and stiffness term into a TzNodeCurve, then evaluates or tabulates that
 * curve. evaluate_tz_curve and fill_tz_column both take their curve from make_tz_node_curve.
 * fill_tz_column switches on the family once and then loops with that family's template evaluator,
 * so no per-point dispatch happens.
 */
#include "engine/tz_curve.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "model/layer_models.h"

namespace borvane::engine {

int tz_curve_family(std::int32_t model_code) { return model::layer_model(model_code).tz_family; }

const char* tz_curve_name(std::int32_t model_code) { return model::layer_model(model_code).tz_caption; }

double sand_tz_constant(double phi) {
  // Mosher (1984): K = 52.26 phi^2 - 1170.4 phi + 3043.2 (kPa/m), fitted for 28..38 degrees. The
  // coefficient 52.26 is carried as its single-precision value.
  const double phi_c = phi > 28.0 ? (phi < 38.0 ? phi : 38.0) : 28.0;
  // The quadratic is written in Horner form.
  return (52.2599983215332 * phi_c - 1170.4) * phi_c + 3043.2;
}

TzNodeCurve make_tz_node_curve(std::int32_t model_code, double d, double k, double fs) {
  namespace family = model::CurveFamily;
  TzNodeCurve c;
  // A non-positive or NaN fs or d returns a default-constructed curve.
  if (!(fs > 0.0) || !(d > 0.0)) return c;
  c.family = tz_curve_family(model_code);
  c.d = d;
  c.fs = fs;
  if (c.family == family::kDrivenSand || c.family == family::kRock) {
    // Driven sand and rock need a positive k; without one the curve falls back to kNone.
    if (!(k > 0.0)) {
      c.family = family::kNone;
    } else {
      // c is 1/k for driven sand and 2.5 d / k for rock. For example, rock with d = 1 and k = 500
      // gives c = 0.005.
      c.c = c.family == family::kDrivenSand ? 1.0 / k : 2.5 * d / k;
    }
  }
  return c;
}

// A new curve is built on every call; for many points, build it once with make_tz_node_curve.
double evaluate_tz_curve(std::int32_t model_code, double d, double k, double fs, double z) {
  return evaluate_tz_node(make_tz_node_curve(model_code, d, k, fs), z);
}

namespace {

template <int F>
void fill_family(const TzNodeCurve& c, std::span<const double> x, std::span<double> t) {
  for (std::size_t i = 0; i < x.size(); ++i) {
    // Zero and negative displacements give 0 without calling the family evaluator.
    t[i] = x[i] > 0.0 ? tz_detail::tz_of_family<F>(c, x[i]) : 0.0;
  }
}

}  // namespace

void fill_tz_column(const TzNodeCurve& curve, std::span<const double> displacement,
                    std::span<double> resistance) {
  namespace family = model::CurveFamily;
  // Only the shorter length of the two spans is filled; any extra resistance entries are left
  // unchanged.
  const std::span<const double> x = displacement.first(std::min(displacement.size(), resistance.size()));
  switch (curve.family) {
    case family::kApiClay:
      return fill_family<family::kApiClay>(curve, x, resistance);
    case family::kApiSand:
      return fill_family<family::kApiSand>(curve, x, resistance);
    case family::kDrivenClay:
      return fill_family<family::kDrivenClay>(curve, x, resistance);
    case family::kDrivenSand:
      return fill_family<family::kDrivenSand>(curve, x, resistance);
    case family::kBoredClay:
      return fill_family<family::kBoredClay>(curve, x, resistance);
    case family::kBoredSand:
      return fill_family<family::kBoredSand>(curve, x, resistance);
    case family::kRock:
      return fill_family<family::kRock>(curve, x, resistance);
    default:
      // Families without a curve zero the same filled prefix.
      for (std::size_t i = 0; i < x.size(); ++i) resistance[i] = 0.0;
  }
}

}  // namespace borvane::engine
