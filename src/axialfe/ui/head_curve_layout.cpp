/*
 * Builds the plain-data layout of the pile-head plot; nothing is drawn here. It clamps the point
 * count, turns the settlement and load arrays into one chart curve, and hands that curve with its
 * caption and title to the shared curve-chart layout. From the chart's plot-unit window and tick
 * steps it then derives the summary box and the green design-load marks. Everything is in single
 * precision, and the caller draws from the returned HeadCurveLayout.
 */
#include "axialfe/ui/head_curve_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "axialfe/views/head_curve_plot.h"

namespace borvane::axialfe::ui {

namespace {

bool finite(float v) { return std::isfinite(v); }

template <std::size_t N>
bool all_finite(const std::array<float, N>& v) {
  return std::all_of(v.begin(), v.end(), [](float f) { return finite(f); });
}

}  // namespace

HeadCurveLayout head_curve_layout(const model::Project& project, const model::ResultsSummary& summary,
                                  std::span<const double> loads, std::span<const double> settlements, int count) {
  // A negative count becomes 0, and the result is capped by both spans so first(n) never reads
  // past either array; for example, count 50 with 40 loads and 60 settlements gives 40.
  const std::size_t n =
      std::min({static_cast<std::size_t>(std::max(count, 0)), loads.size(), settlements.size()});
  const std::int32_t direction = project.pile.load_direction;

  HeadCurveLayout g;
  // The settlements go in as the curve's x values and the loads as its y values.
  g.curve = results::chart_curve(settlements.first(n), loads.first(n));
  results::CurveChartRequest request;
  request.curves.push_back(g.curve);
  request.x_title = views::head_curve_settlement_caption(direction);
  request.y_title = "Axial Force at Pile Head (kN)";
  request.title = views::head_curve_title(direction, project.options.socket_method);
  request.variant = results::CurveChartVariant::head_curve;
  g.chart = results::curve_chart_layout(request);

  // The capacity summary, its numbers rounded to single precision as drawn.
  const views::HeadCurveSummary s =
      views::head_curve_summary(direction, static_cast<float>(summary.shaft_capacity),
                                static_cast<float>(summary.end_bearing_capacity),
                                static_cast<float>(summary.pile_weight_total));
  g.texts.summary = s.lines;
  g.summary_text = s.drawn;
  const results::CurveChartLayout& c = g.chart;
  // xm and ym are the middle of the window, and xc is 0.45 of the x sum; with x 0..100 and y
  // 0..50, the box runs from (55, 2.5) to (45 + 0.9 * 55 = 94.5, 12.5).
  const float xm = (c.ux1 + c.ux2) * 0.5f;
  const float ym = (c.uy1 + c.uy2) * 0.5f;
  const float xc = 0.45f * (c.ux1 + c.ux2);
  g.box_left = xm + 0.1f * (c.ux2 - xm);
  g.box_bottom = c.uy1 + 0.1f * (ym - c.uy1);
  g.box_right = xc + 0.9f * (c.ux2 - xc);
  g.box_top = c.uy1 + 0.5f * (ym - c.uy1);

  // The design load and its settlement (mm).
  const auto p = static_cast<float>(project.pile.head_load);
  // Metres are scaled to millimetres in double before the single-precision cast.
  const auto sd = static_cast<float>(1000.0 * summary.design_load_settlement);
  g.texts.design_load = views::design_load_label(p);
  g.texts.design_settlement = views::design_settlement_label(sd);
  HeadCurveDesignMarks& d = g.design;
  d.drawn = finite(p) && finite(sd);
  // On this early return the texts are already set, but the marks keep their zeroed arrays and
  // empty lines.
  if (!d.drawn) return g;
  // Labels and arrowheads are offset by one or more tick steps of the chart, so they scale with
  // the axes.
  const float sx = c.x_step, sy = c.y_step;
  d.load_label = {sd + sx, 0.5f * p, g.texts.design_load};
  d.settlement_label = {0.5f * sd, p + sy, g.texts.design_settlement};
  d.down_x = {sd, sd + 0.3f * sx, sd - 0.3f * sx};
  d.down_y = {0.0f, 1.5f * sy, 1.5f * sy};
  d.left_x = {0.0f, 1.5f * sx, 1.5f * sx};
  d.left_y = {p, p + 0.3f * sy, p - 0.3f * sy};
  // Values near the float limit can still overflow in the sums: then there is no mark.
  d.drawn = all_finite(std::array{d.load_label.x, d.load_label.y, d.settlement_label.x, d.settlement_label.y}) &&
            all_finite(d.down_x) && all_finite(d.down_y) && all_finite(d.left_x) && all_finite(d.left_y);
  // The guide line needs a first point; without one, or when x1 + s' overflows, line_x and line_y
  // stay empty while the arrowheads and labels are still drawn.
  if (d.drawn && n > 0 && finite(g.curve.x[0]) && finite(g.curve.x[0] + sd)) {
    const float x1 = g.curve.x[0];
    d.line_x = {x1, x1 + sd, x1 + sd};
    d.line_y = {p, p, 0.0f};
  }
  return g;
}

}  // namespace borvane::axialfe::ui
