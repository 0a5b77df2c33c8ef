/*
 * Turns a chart request into everything the length-axis charts draw, in plot units, using only
 * single-precision arithmetic and no drawing calls. length_chart_layout guards the head level,
 * span and value scale, then fills the margins, frame and bands, and builds three tick families
 * per axis: minor, medium and major, at 1, 5 and 10 times the step. It also places the caption,
 * title and legend rows. The tick and band helpers are pure functions of their arguments.
 * normalise_for_length_chart reuses length_chart_bands, so the layers it turns white are exactly
 * the null layers whose bands the layout draws.
 */
#include "results/length_chart_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/codes.h"
#include "model/limits.h"
#include "model/profile_normalisation.h"

namespace borvane::results {

namespace {

// Minor steps of the value axis.
constexpr std::array<float, 36> kValueSteps = {
    0.00005f, 0.0001f, 0.0005f, 0.001f, 0.005f, 0.01f,  0.05f,  0.1f,   0.5f,   1.0f,   2.5f,   5.0f,
    10.0f,    25.0f,   50.0f,   75.0f,  100.0f, 200.0f, 300.0f, 400.0f, 500.0f, 600.0f, 700.0f, 800.0f,
    900.0f,   1000.0f, 2500.0f, 5000.0f, 10000.0f, 15000.0f, 20000.0f, 25000.0f, 30000.0f, 35000.0f,
    40000.0f, 45000.0f};

// Value scale of a capacity chart with nothing to show, and of any chart whose scale is not usable.
constexpr float kFallbackScale = 50.0f;
// At or below this the capacity chart's quantity counts as zero everywhere.
constexpr float kCapacityScaleThreshold = 0.001f;

// Medium and major steps are these multiples of the minor step.
constexpr std::array<float, 3> kStepMultiples = {1.0f, 5.0f, 10.0f};
// Tick lengths of the length axis (times Q) and of the value axis (times T), minor to major.
constexpr std::array<float, 3> kLengthTickFactors = {0.1f, 0.15f, 0.2f};
constexpr std::array<float, 3> kValueTickFactors = {0.1f, 0.175f, 0.25f};
// Legend rows, times the span below the head.
constexpr std::array<float, 3> kLegendRows = {0.05f, 0.10f, 0.15f};

// Font sizes of one chart kind, in the order length_chart_layout copies them into the layout.
struct Fonts {
  FontSize length_label, value_label, caption, title, marker, legend;
};
constexpr Fonts kCapacityFonts = {{0.0137088f, 0.024755638f}, {0.0137088f, 0.024755638f},
                                  {0.0137088f, 0.024755638f}, {0.0137088f, 0.024755638f},
                                  {0.009248f, 0.0154156f},    {0.0137088f, 0.024755638f}};
constexpr Fonts kTransferFonts = {{0.0102f, 0.0170025f},   {0.0102f, 0.0170025f}, {0.01224f, 0.0224433f},
                                  {0.01173f, 0.0224433f},  {0.00765f, 0.012751875f}, {0.0102f, 0.0170025f}};

bool usable(float v) { return std::isfinite(v); }

// Any non-finite or non-positive span becomes 1, for example -3 or NaN.
float guarded_span(float span) { return std::isfinite(span) && span > 0.0f ? span : 1.0f; }

// V is 1.25 times max_abs, for example 40 gives 50. A capacity chart with max_abs 0.0004 gets
// 0.0005, which is at or below the threshold, so it falls back to 50; a load transfer chart falls
// back only when V is not positive.
float value_scale(LengthChartKind kind, float max_abs) {
  const float v = 1.25f * max_abs;
  if (!std::isfinite(v)) return kFallbackScale;
  if (kind == LengthChartKind::capacity) return v <= kCapacityScaleThreshold ? kFallbackScale : v;
  return v > 0.0f ? v : kFallbackScale;
}

}  // namespace

// Example: span 150 gives d = 1.5, so the step is 1. A NaN span fails every comparison and gets 5.
float length_step(float span) {
  const float d = span / 100.0f;
  if (d < 0.2f) return 0.1f;
  if (d < 0.5f) return 0.2f;
  if (d < 1.0f) return 0.5f;
  if (d < 2.0f) return 1.0f;
  if (d < 5.0f) return 2.0f;
  return 5.0f;
}

// Example: width 700 gives target 10, which matches the table entry 10 exactly. Because the table
// is ascending and only a strictly nearer entry replaces the best, ties keep the smaller step.
float value_step(float width) {
  const double target = static_cast<double>(width) / 70.0;
  float best = kValueSteps.front();
  // A target of +inf gets the largest step; NaN or -inf gets the smallest, because NaN > 0 is
  // false.
  if (!std::isfinite(target)) return target > 0.0 ? kValueSteps.back() : best;
  double best_distance = std::abs(static_cast<double>(best) - target);
  for (float step : kValueSteps) {
    const double distance = std::abs(static_cast<double>(step) - target);
    if (distance < best_distance) {  // strict: the smaller entry keeps a tie
      best = step;
      best_distance = distance;
    }
  }
  return best;
}

// Example: top 12.3, span 10, step 1 gives whole 12 and ten ticks at 12, 11, ..., 3. With top
// -2.5, trunc gives -2, which lies above the head, so ticks start one step lower at -3.
LengthTicks elevation_ticks(float top, float span, float step) {
  LengthTicks ticks;
  const float whole = std::trunc(top / step);
  const float per_span = span / step;
  if (!usable(whole) || !usable(per_span) || per_span < 0.0f || per_span > static_cast<float>(kMaxTickFamily) ||
      std::abs(whole) > 1e9f)
    return ticks;
  const long t = static_cast<long>(whole);
  long count = static_cast<long>(per_span);
  // A non-negative head lying on the grid gets a tick at the head itself as well.
  if (top >= 0.0f && std::abs(top - whole * step) < 0.000001f) ++count;
  // A count raised by one above kMaxTickFamily also yields an empty family.
  if (count > kMaxTickFamily) return ticks;
  ticks.positions.reserve(static_cast<std::size_t>(count));
  for (long k = 1; k <= count; ++k) {
    const long index = top >= 0.0f ? t - (k - 1) : t - k;
    ticks.positions.push_back(static_cast<float>(index) * step);
  }
  ticks.labels = ticks.positions;
  return ticks;
}

LengthTicks depth_ticks(float span, float step) {
  // Below a head at 0 the elevation rule gives y = -(k - 1) s for k = 1 .. int(span / s) + 1.
  LengthTicks ticks = elevation_ticks(0.0f, span, step);
  for (float& label : ticks.labels) label = std::abs(label);
  return ticks;
}

// Example: left 0, right 44.6, step 5 gives candidates k = 0..9. Here x = 45 lies beyond right and
// is dropped, leaving 0, 5, ..., 40.
std::vector<float> value_ticks(float left, float right, float step) {
  std::vector<float> ticks;
  const float first = std::floor(left / step);
  const float last = std::ceil(right / step);
  if (!usable(first) || !usable(last) || last < first || last - first >= static_cast<float>(kMaxTickFamily))
    return ticks;
  const long k0 = static_cast<long>(first);
  const long k1 = static_cast<long>(last);
  for (long k = k0; k <= k1; ++k) {
    const float x = static_cast<float>(k) * step;
    if (left <= x && x <= right) ticks.push_back(x);
  }
  return ticks;
}

std::vector<LengthChartBand> length_chart_bands(const model::LayerTable& layers, float top, float span) {
  std::vector<LengthChartBand> bands;
  const int n = std::clamp(layers.layer_count, 0, model::kMaxLayers);
  const float bottom = top - span;
  // Thicknesses are summed in double, and each edge is converted to float only when used.
  double above = 0.0;  // thickness of the layers above layer i
  for (int i = 1; i <= n; ++i) {
    const double below = above + layers.thickness[static_cast<std::size_t>(i - 1)];
    float upper = top - static_cast<float>(above);
    // The last band is stretched or cut to the pile bottom, whatever its own thickness.
    float lower = i == n ? bottom : top - static_cast<float>(below);
    above = below;
    // `above` has already advanced, so a skipped layer still shifts the layers below it.
    if (!usable(upper) || !usable(lower) || upper <= bottom) continue;
    lower = std::max(lower, bottom);
    const bool null_layer = layers.layer_type[static_cast<std::size_t>(i - 1)] == model::LayerType::kNull;
    const std::int32_t colour =
        null_layer ? model::kNullLayerColour : layers.colour[static_cast<std::size_t>(i - 1)] & 0xFFFFFF;
    bands.push_back({i, upper, lower, colour, null_layer});
  }
  return bands;
}

// Guards top and span as length_chart_layout does, so the set of drawn bands matches the chart.
void normalise_for_length_chart(model::Project& project, float top, float span) {
  const float head = usable(top) ? top : 0.0f;
  for (const LengthChartBand& band : length_chart_bands(project.layers, head, guarded_span(span))) {
    if (band.null_layer) project.layers.colour[static_cast<std::size_t>(band.layer - 1)] = model::kNullLayerColour;
  }
}

float max_abs_finite(const std::vector<float>& values) {
  float m = 0.0f;
  for (float v : values)
    if (std::isfinite(v)) m = std::max(m, std::abs(v));
  return m;
}

// Example: max_abs 40 gives V = 50 and q = 50/7 ≈ 7.14. The units run from -q to 50 across, and
// the frame from 0 to 50 - 0.4·50/7 ≈ 47.14.
LengthChartLayout length_chart_layout(const LengthChartRequest& request) {
  LengthChartLayout c;
  const bool capacity = request.kind == LengthChartKind::capacity;
  const Fonts& fonts = capacity ? kCapacityFonts : kTransferFonts;
  const float top = usable(request.top) ? request.top : 0.0f;
  const float v = value_scale(request.kind, request.max_abs);
  const float span = guarded_span(request.span);
  const float q = v / 7.0f;
  // Both margins scale with the span, so they keep their share of the height as the pile length
  // changes.
  const float bottom_margin = kBottomMarginFactor * span / 0.9f;
  const float t = kTopMarginFactor * span / 0.9f;
  const float bottom = top - span;

  c.value_scale = v;
  c.span = span;
  c.q = q;
  c.top_margin = t;
  c.units = {-q, bottom - bottom_margin, v, top + t};
  c.frame = {-q + q, bottom, v - 0.4f * v / 7.0f, top};
  if (request.layers != nullptr) c.bands = length_chart_bands(*request.layers, top, span);

  c.length_label_font = fonts.length_label;
  c.value_label_font = fonts.value_label;
  c.caption_font = fonts.caption;
  c.title_font = fonts.title;
  c.marker_font = fonts.marker;
  c.legend_font = fonts.legend;

  const float x_l = c.frame.x_min, x_r = c.frame.x_max;
  // Length axis: ticks to the left of the frame, labels 0.45 Q left of it.
  const float m = length_step(span);
  for (std::size_t f = 0; f < 3; ++f) {
    const float step = kStepMultiples[f] * m;
    // The capacity chart counts depth down from 0; the load transfer chart counts elevations from
    // the head.
    LengthTicks ticks = capacity ? depth_ticks(span, step) : elevation_ticks(top, span, step);
    LengthTickFamily family;
    family.length = kLengthTickFactors[f] * q;
    family.major = f == 2;
    // Only the major family carries labels. They sit at x = -0.45q, inside the left margin.
    if (family.major) {
      family.labels = std::move(ticks.labels);
      for (float y : ticks.positions) family.label_points.push_back({-q + 0.55f * q, y});
    }
    family.positions = std::move(ticks.positions);
    c.length_ticks.push_back(std::move(family));
  }
  c.length_caption = request.length_caption;
  // The caption is centred on the frame's height, 0.8q left of the frame.
  c.caption_point = {-q + 0.2f * q, (top + bottom) / 2.0f};

  // Value axis: ticks up from the top edge, labels at 0.45 T above it.
  c.value_step = value_step(x_r - x_l);
  for (std::size_t f = 0; f < 3; ++f) {
    LengthTickFamily family;
    family.positions = value_ticks(x_l, x_r, kStepMultiples[f] * c.value_step);
    family.length = kValueTickFactors[f] * t;
    family.major = f == 2;
    if (family.major) {
      family.labels = family.positions;
      for (float x : family.positions) family.label_points.push_back({x, top + 0.45f * t});
    }
    c.value_ticks.push_back(std::move(family));
  }

  c.title = request.title;
  // The title sits halfway down the bottom margin, centred on the frame.
  c.title_point = {(x_l + x_r) / 2.0f, bottom - 0.5f * bottom_margin};

  const float x_m = (x_l + x_r) / 2.0f;
  const float half = (x_r - x_l) / 15.0f;
  // At most three legend rows are laid out; any further labels are dropped.
  for (std::size_t r = 0; r < request.legend.size() && r < kLegendRows.size(); ++r) {
    const float y = top - kLegendRows[r] * span;
    // Each curve line spans ±width/15 about the frame's centre. Its label starts 2.5 value steps
    // past the line's right end.
    c.legend.push_back({request.legend[r], {x_m, y}, x_m - half, x_m + half, {x_m + half + 2.5f * c.value_step, y}});
  }
  return c;
}

}  // namespace borvane::results
