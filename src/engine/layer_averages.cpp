/*
 * Reduces the layer table to length-weighted properties along a pile, derives default interface
 * strengths from those averages, and interpolates a bearing-capacity chart.
 * average_layer_properties walks the layers top-down once, weighting each non-null layer's
 * modulus, Poisson's ratio and mean strength by the pile length inside it.
 * compute_default_interface_strength builds on its averages, while lookup_nq_chart depends only on
 * its two fixed tables.
 */
#include "engine/layer_averages.h"

#include <algorithm>
#include <cmath>

#include "engine/shaft_resistance.h"
#include "model/codes.h"
#include "model/layer_models.h"
#include "model/limits.h"

namespace borvane::engine {

LayerAverages average_layer_properties(double z, const model::LayerTable& layers) {
  const int n = std::clamp(layers.layer_count, 0, model::kMaxLayers);
  LayerAverages out;
  if (n < 1) return out;

  double sum_length = 0.0, sum_modulus = 0.0, sum_poisson = 0.0, sum_strength = 0.0;
  double modulus_at = 0.0, poisson_at = 0.0;
  double top = 0.0;
  for (int i = 0; i < n; ++i) {
    const double bottom = top + layers.thickness[i];
    const bool last = i == n - 1;
    const auto& slot = layers.params[i];
    const model::LayerModel& m = model::layer_model(layers.model_code[i]);
    const double modulus = slot[m.modulus_column];
    const double poisson = slot[m.poisson_column];

    double length = 0.0;  // pile length within the layer
    bool reached = false; // the layer contains z or lies wholly above it
    // The depth lies in this layer (top inclusive, bottom exclusive, the last layer open below),
    // so the layer contributes z - top. Example: thicknesses 2 and 3 with z = 3 give 2 m from the
    // first layer and 1 m from the second.
    if (z >= top && (last || z < bottom)) {
      length = z - top;
      reached = true;
    } else if (!last && z >= bottom) {
      length = layers.thickness[i];
      reached = true;
    }
    if (layers.layer_type[i] != model::LayerType::kNull) {
      // Mean of a strength growing linearly from the layer top over the length.
      const double strength = slot[1] + 0.5 * slot[7] * length;
      sum_length = sum_length + length;
      sum_modulus = sum_modulus + length * modulus;
      sum_poisson = sum_poisson + length * poisson;
      sum_strength = sum_strength + length * strength;
      // The last reached non-null layer overwrites the earlier ones, so the layer at the depth
      // wins unless it is null, in which case the deepest non-null layer above it stays.
      if (reached) {
        modulus_at = modulus;
        poisson_at = poisson;
      }
    }
    top = bottom;
  }
  if (!(sum_length > 0.0)) return out;

  out.average_modulus = sum_modulus / sum_length;
  out.average_poisson = sum_poisson / sum_length;
  out.average_strength = sum_strength / sum_length;
  out.modulus_at_depth = modulus_at;
  out.poisson_at_depth = poisson_at;
  if (!std::isfinite(out.average_modulus) || !std::isfinite(out.average_poisson) ||
      !std::isfinite(out.average_strength) || !std::isfinite(modulus_at) ||
      !std::isfinite(poisson_at)) {
    // Any value that is not finite discards the whole result rather than returning part of it.
    return LayerAverages{};
  }
  out.valid = true;
  return out;
}

InterfaceStrength compute_default_interface_strength(const model::LayerTable& layers, double z) {
  const LayerAverages avg = average_layer_properties(z, layers);
  InterfaceStrength out;
  if (!avg.valid) return out;
  const double x = std::pow(avg.average_strength * 1000.0 / 103.3, 0.6666666666666666);
  out.cohesion = 10.33 * x;
  out.friction = atan_degrees(0.001 * x / 0.017455064928217585);  // divisor: tan 1 degree
  // The dilation is fixed at 1 degree whatever the rock.
  out.dilation = 1.0;
  if (!std::isfinite(out.cohesion) || !std::isfinite(out.friction)) return InterfaceStrength{};
  out.valid = true;
  return out;
}

std::optional<double> lookup_nq_chart(double phi) {
  static constexpr double kPhi[20] = {0.0,   6.891, 10.66, 14.42, 15.95, 18.11, 19.39,
                                      20.75, 21.79, 22.84, 28.69, 32.45, 34.94, 36.38,
                                      37.58, 38.78, 39.9,  40.95, 41.51, 46.0};
  static constexpr double kNq[20] = {1.0,  2.0,  3.0,  4.0,  5.0,  6.0,  7.0,  8.0,  9.0,  10.0,
                                     20.0, 30.0, 40.0, 50.0, 60.0, 70.0, 80.0, 90.0, 100.0, 200.0};
  if (!(phi >= 0.0)) return std::nullopt;  // negative or not a number
  if (phi >= kPhi[19]) return kNq[19];
  int k = 0;  // interval kPhi[k] <= phi < kPhi[k+1]
  while (k < 18 && phi >= kPhi[k + 1]) ++k;
  const int first = std::min(k, 17);  // the last interval uses points 18, 19, 20
  double nq = 0.0;
  // Lagrange form: each term is kNq[a] times the product, over the other two points b, of (phi -
  // kPhi[b]) / (kPhi[a] - kPhi[b]).
  for (int a = first; a < first + 3; ++a) {
    double term = kNq[a];
    for (int b = first; b < first + 3; ++b) {
      if (b != a) term = term * (phi - kPhi[b]) / (kPhi[a] - kPhi[b]);
    }
    nq = nq + term;
  }
  return nq;
}

}  // namespace borvane::engine
