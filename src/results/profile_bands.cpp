/*
 * Computes the profile picture's geometry in single precision. It clamps the layer count, turns a
 * non-finite head level or length into 0, sums the thicknesses in double and derives the bottom,
 * height and plot range, with a fallback when no usable height remains. It then builds one band
 * per layer from the running thickness sum. find_layer_at_point recomputes this geometry on every
 * call and tests the band rectangles from the top layer down.
 */
#include "results/profile_bands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "kit/graphics_geometry.h"
#include "model/limits.h"

namespace borvane::results {

namespace {
float finite_or_zero(double v) {
  // The value is narrowed first, so a finite double too large for a float also counts as 0.
  const float f = static_cast<float>(v);
  return std::isfinite(f) ? f : 0.0f;
}
}  // namespace

ProfileGeometry profile_bands(const model::Project& project) {
  ProfileGeometry g;
  const auto& layers = project.layers;
  g.layer_count = std::clamp(layers.layer_count, 0, model::kMaxLayers);
  g.t0 = finite_or_zero(project.pile.top_level);
  g.length = finite_or_zero(project.pile.length);

  double sum = 0.0;
  for (int i = 0; i < g.layer_count; ++i) sum += layers.thickness[i];
  g.depth = static_cast<float>(sum);

  const float t0 = g.t0, l = g.length;
  g.bottom = t0 - g.depth;
  // Layers shallower than the pile put the bottom half a pile length below the toe: T0 10, L 20, D
  // 15 gives B = 10 - 20 - 10 = -20 and H = 30.
  if (g.depth < l) g.bottom = t0 - l - 0.5f * l;
  g.height = t0 - g.bottom;
  // A plot range of 1.25 H must exist in single precision: H near the largest float overflows it.
  const bool usable = std::isfinite(g.height) && g.height > 0.0f && std::isfinite(1.25f * g.height + std::abs(t0));
  if (!usable) {
    // No usable height (no layers and a pile of length 0, or damaged values): a range of 1 below the head.
    g.height = 1.0f;
    g.bottom = t0 - 1.0f;
  }
  const float h = g.height;
  // The range adds 0.2 H above the head and 0.05 H below the bottom, 1.25 H in all: H 30 gives Y1
  // = T0 + 6, Y0 = B - 1.5 and R = 37.5.
  g.y_top = t0 + 0.16f * h / 0.8f;
  g.y_bottom = g.bottom - 0.04f * h / 0.8f;
  g.range = g.y_top - g.y_bottom;
  g.toe = t0 - l;

  double ti_sum = 0.0;
  for (int i = 1; i <= g.layer_count; ++i) {
    ti_sum += layers.thickness[i - 1];
    ProfileBand b;
    b.layer = i;
    b.thickness = static_cast<float>(layers.thickness[i - 1]);
    b.depth_sum = static_cast<float>(ti_sum);
    // The upper edge is T0 minus the thicknesses of the layers above (Ti - ti); the last band is
    // stretched down to the profile bottom even when the layers end higher.
    b.upper = i == 1 ? t0 : t0 - b.depth_sum + b.thickness;
    b.lower = i == g.layer_count ? g.bottom : t0 - b.depth_sum;
    if (!std::isfinite(b.upper)) b.upper = g.bottom;
    if (!std::isfinite(b.lower)) b.lower = g.bottom;
    g.bands.push_back(b);
  }
  return g;
}

int find_layer_at_point(const model::Project& project, float x, float y) {
  const ProfileGeometry g = profile_bands(project);
  // Bands are tested in layer order, so the first hit is returned and a point on a shared edge
  // goes to the upper layer.
  for (const ProfileBand& b : g.bands) {
    const std::array<float, 4> xs{kBandLeft, kBandLeft, kBandRight, kBandRight};
    const std::array<float, 4> ys{b.upper, b.lower, b.lower, b.upper};
    if (kit::point_in_polygon(x, y, xs, ys)) return b.layer;
  }
  return 0;
}

}  // namespace borvane::results
