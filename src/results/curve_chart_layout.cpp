/*
 * Computes the geometry of the curve charts from the curves' points. It scans the finite points of
 * all curves for the ranges and guards degenerate spans. From the spans it derives the margins and
 * plot units, then the x and y tick families, the numbers of the major ticks and the three title
 * positions. The head_curve variant takes its steps, counts and x number descriptors from the
 * head-curve plot's functions; the other variants use the ladders here with floor(span / step)
 * counts. Every tick family is built by family(), so a count past kMaxChartTicks gives an empty
 * family marked not drawn.
 */
#include "results/curve_chart_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "axialfe/views/head_curve_plot.h"

namespace borvane::results {

namespace {

bool finite(float v) { return std::isfinite(v); }

// Tick count floor(span / step); kMaxChartTicks + 1 when it would be larger or cannot be had.
long tick_count(float span, float step) {
  // The quotient is checked in double before any conversion to long. A quotient that is NaN,
  // infinite or negative gives 0 ticks, for example a step of 0, or a span of 0 over a step of 0.
  // Worked example: span 12 over step 2.5 gives 4.8, so 4 ticks.
  const double q = static_cast<double>(span / step);
  if (!std::isfinite(q) || q < 0.0) return 0;
  if (q > static_cast<double>(kMaxChartTicks)) return kMaxChartTicks + 1;
  return static_cast<long>(span / step);
}

// A count of the head-curve plot's own rule, kMaxChartTicks + 1 when past the limit.
long capped(std::int64_t count) { return static_cast<long>(std::min<std::int64_t>(count, kMaxChartTicks + 1)); }

// count ticks at first + (i - 1) step, i = 1..count, or none when count is past the limit.
TickFamily family(long count, float first, float step, float length) {
  // A count of 0 or below gives an empty family that still counts as drawn. Worked example: count
  // 3, first 2, step 0.5 gives ticks at 2, 2.5 and 3.
  TickFamily f;
  f.length = length;
  if (count > kMaxChartTicks) {
    f.drawn = false;
    return f;
  }
  // The max with 0 keeps a negative count from turning into a huge size_t reserve.
  f.at.reserve(static_cast<std::size_t>(std::max(0L, count)));
  // Each position is computed from i rather than added up step by step, so rounding does not build
  // up along the axis.
  for (long i = 1; i <= count; ++i) f.at.push_back(first + static_cast<float>(i - 1) * step);
  return f;
}

// The span hi - lo when it is positive and finite; otherwise hi becomes lo + 1 (a span that a float can
// still tell from lo).
void guard_span(float lo, float& hi) {
  // Testing the difference also lets a NaN or infinite bound, or hi below lo, fall through to the
  // repair. Worked example: lo 3, hi 3 becomes 3..4.
  if (finite(hi - lo) && hi - lo > 0.0f) return;
  hi = lo + 1.0f;
  // Far from zero, lo + 1 can round back to lo, because the float's spacing there exceeds 1. The
  // span is then 0.1% of |lo|; for example, lo 1e8 gives hi about 1.001e8.
  if (!(hi > lo)) hi = lo + std::abs(lo) * 1.0e-3f;
}

}  // namespace

ChartCurve chart_curve(std::span<const double> x, std::span<const double> y) {
  ChartCurve c;
  const std::size_t n = std::min(x.size(), y.size());
  c.x.reserve(n);
  c.y.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    // The absolute value is taken before scaling, so x -0.0125 becomes 12.5.
    c.x.push_back(static_cast<float>(1000.0 * std::abs(x[k])));
    c.y.push_back(static_cast<float>(y[k]));
  }
  return c;
}

// A NaN v fails every comparison and gets 5. Worked example: rX 15 gives v 0.3, so t = 0.25.
float x_tick_step(float v) {
  if (v < 0.0001f) return 0.00005f;
  if (v < 0.0005f) return 0.00025f;
  if (v < 0.001f) return 0.00075f;
  if (v < 0.005f) return 0.0025f;
  if (v < 0.01f) return 0.0075f;
  if (v < 0.05f) return 0.025f;
  if (v < 0.1f) return 0.075f;
  if (v < 0.5f) return 0.25f;
  if (v < 1.0f) return 0.75f;
  if (v < 2.0f) return 1.0f;
  if (v < 3.0f) return 2.0f;
  if (v < 4.0f) return 3.0f;
  if (v < 5.0f) return 4.0f;
  return 5.0f;
}

// Only qw_curve has the three finer steps below 1. The other variants start at 2.5 for any v below
// 5.
float y_tick_step(float v, CurveChartVariant variant) {
  if (variant == CurveChartVariant::qw_curve) {
    if (v < 0.1f) return 0.1f;
    if (v < 0.5f) return 0.25f;
    if (v < 1.0f) return 0.75f;
  }
  if (v < 5.0f) return 2.5f;
  if (v < 10.0f) return 7.5f;
  if (v < 50.0f) return 25.0f;
  if (v < 100.0f) return 75.0f;
  if (v < 200.0f) return 150.0f;
  if (v < 300.0f) return 250.0f;
  if (v < 400.0f) return 350.0f;
  if (v < 500.0f) return 450.0f;
  if (v < 600.0f) return 550.0f;
  // [600, 700) takes the step of [700, 800), not 650.
  if (v < 800.0f) return 750.0f;
  if (v < 1000.0f) return 900.0f;
  // Worked example: v 1234 gives 5 * floor(246.8) = 1230.
  return 5.0f * std::floor(v / 5.0f);
}

CurveChartLayout curve_chart_layout(const CurveChartRequest& request) {
  CurveChartLayout g;
  const bool qw = request.variant == CurveChartVariant::qw_curve;

  // Ranges over the finite points of all curves.
  float x_lo = std::numeric_limits<float>::infinity(), x_hi = -x_lo;
  float y_lo = x_lo, y_abs_hi = -x_lo;
  bool any = false;
  for (const ChartCurve& c : request.curves) {
    const std::size_t n = std::min(c.x.size(), c.y.size());
    for (std::size_t k = 0; k < n; ++k) {
      if (!finite(c.x[k]) || !finite(c.y[k])) continue;
      any = true;
      x_lo = std::min(x_lo, std::abs(c.x[k]));
      x_hi = std::max(x_hi, std::abs(c.x[k]));
      y_lo = std::min(y_lo, std::abs(c.y[k]));
      y_abs_hi = std::max(y_abs_hi, std::abs(c.y[k]));
    }
  }
  // With no finite point, the layout's defaults of x 0..1 and y 0..50 stay in place.
  if (any) {
    g.xmin = x_lo;
    g.xmax = x_hi;
    g.ymin = y_lo;
    // The top gets 10% headroom, computed in double; a largest |y| of 40 gives ymax 44. When every
    // y is near zero (ymax at most 0.01), ymax becomes 50.
    g.ymax = static_cast<float>(1.1 * static_cast<double>(y_abs_hi));
    if (g.ymax <= 0.01f) g.ymax = 50.0f;
  }
  guard_span(g.xmin, g.xmax);
  guard_span(g.ymin, g.ymax);
  // A range whose margins a float cannot hold (values near the float limit) is taken as a span of 1.
  if (!finite(g.xmin - 0.1f * (g.xmax - g.xmin)) || !finite(g.xmax + 0.1f * (g.xmax - g.xmin))) {
    // Setting hi to lo makes guard_span give lo + 1, or the 0.1% span far from zero.
    g.xmax = g.xmin;
    guard_span(g.xmin, g.xmax);
  }
  if (!finite(g.ymin - 0.2f * (g.ymax - g.ymin)) || !finite(g.ymax + 0.2f * (g.ymax - g.ymin))) {
    g.ymax = g.ymin;
    guard_span(g.ymin, g.ymax);
  }
  const float rx = g.xmax - g.xmin;
  const float ry = g.ymax - g.ymin;

  // Margins and plot units.
  g.left = 0.075f * rx / 0.875f;
  g.right = 0.05f * rx / 0.875f;
  g.bottom = 0.075f * ry / 0.825f;
  g.top = 0.1f * ry / 0.825f;
  g.ux1 = g.xmin - g.left;
  g.ux2 = g.xmax + g.right;
  g.uy1 = g.ymin - g.bottom;
  g.uy2 = g.ymax + g.top;

  // x ticks.
  const bool head = request.variant == CurveChartVariant::head_curve;
  // Worked example: rx 100 gives v 2, so t is 2, medium 10 and major 20. The counts are then 50,
  // 10 and 5.
  const float t = head ? axialfe::views::settlement_tick_step(rx / 50.0f) : x_tick_step(rx / 50.0f);
  g.x_step = t;
  const float t5 = 5.0f * t, t10 = 10.0f * t;
  long nx1 = tick_count(rx, t), nx5 = tick_count(rx, t5), nx10 = tick_count(rx, t10);
  // The head-curve plot's own counts replace floor(span / step), clipped so that a count too large
  // still marks the family as not drawn.
  if (head) {
    const axialfe::views::TickCounts c = axialfe::views::settlement_tick_counts(rx, t);
    nx1 = capped(c.minor);
    nx5 = capped(c.medium);
    nx10 = capped(c.major);
  }
  g.x_minor = family(nx1, g.xmin, t, 0.1f * g.bottom);
  // Worked example: t 2 with 5 major ticks puts them at 20, 40, 60, 80 and 100, whatever xmin is.
  if (qw || head) {
    // Medium and major ticks count from 0 at i 5t and i 10t, i = 1, 2, ...
    g.x_medium = family(nx5, t5, t5, 0.175f * g.bottom);
    g.x_major = family(nx10, t10, t10, 0.25f * g.bottom);
  } else {
    // Here every family starts on the left edge of the data box.
    g.x_medium = family(nx5, g.xmin, t5, 0.175f * g.bottom);
    g.x_major = family(nx10, g.xmin, t10, 0.25f * g.bottom);
  }
  // There is one number per major tick, placed 0.2 B below ymin. A family that is not drawn has no
  // positions and so gets no numbers.
  for (float x : g.x_major.at) {
    const std::string descriptor =
        head ? std::string(axialfe::views::settlement_tick_descriptor(x)) : request.x_descriptor;
    g.x_numbers.push_back({x, g.ymin - 0.2f * g.bottom, x, descriptor});
  }
  g.x_descriptor = request.x_descriptor;

  // y ticks.
  const float u = head ? axialfe::views::force_tick_step(ry / 50.0f, ry) : y_tick_step(ry / 50.0f, request.variant);
  g.y_step = u;
  const float u5 = 5.0f * u, u10 = 10.0f * u;
  // The medium and major y families get one tick more than floor(span / step), so they cover both
  // ymin and the last multiple within the span. A count already past the limit is left alone so
  // the family stays not drawn. Worked example: ry 50 in qw_curve gives v' 1 and u 2.5, so the
  // counts are 20 minor, 5 medium and 3 major (at ymin, +25 and +50).
  auto plus_one = [](long n) { return n > kMaxChartTicks ? n : n + 1; };
  long ny1 = tick_count(ry, u), ny5 = plus_one(tick_count(ry, u5)), ny10 = plus_one(tick_count(ry, u10));
  if (head) {
    const axialfe::views::TickCounts c = axialfe::views::force_tick_counts(ry, u);
    ny1 = capped(c.minor);
    ny5 = capped(c.medium);
    ny10 = capped(c.major);
  }
  g.y_minor = family(ny1, g.ymin, u, 0.1f * g.left);
  g.y_medium = family(ny5, g.ymin, u5, 0.15f * g.left);
  g.y_major = family(ny10, g.ymin, u10, 0.25f * g.left);
  // Each y number sits 0.4 L left of xmin at its tick's height.
  for (float y : g.y_major.at) g.y_numbers.push_back({g.xmin - 0.4f * g.left, y, y, "(F9.1)"});

  // Titles.
  const float xmid = (g.xmin + g.xmax) / 2.0f;
  g.x_title = {xmid, g.ymin - 0.6f * g.bottom, request.x_title};
  g.y_title = {g.xmin - 0.75f * g.left, (g.ymin + g.ymax) / 2.0f, request.y_title};
  g.title = {xmid, g.ymax + 0.5f * g.top, request.title};
  return g;
}

}  // namespace borvane::results
