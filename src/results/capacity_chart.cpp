#include "results/capacity_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "gui/command_ids.h"
#include "kit/kit.h"
#include "results/capacity_chart_texts.h"
#include "results/capacity_values.h"
#include "results/length_chart_drawing.h"
#include "results/length_chart_layout.h"

namespace borvane::results {

namespace {

std::vector<float> to_float(const std::vector<double>& values) {
  std::vector<float> out(values.size());
  std::transform(values.begin(), values.end(), out.begin(), [](double v) { return static_cast<float>(v); });
  return out;
}

CapacityChartRange finite_range(const std::vector<float>& values) {
  float lo = std::numeric_limits<float>::infinity(), hi = -lo;
  for (float v : values) {
    if (!std::isfinite(v)) continue;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  if (lo > hi) return {};
  return {static_cast<double>(lo), static_cast<double>(hi)};
}

}  // namespace

CapacityChartRange draw_capacity_chart(const model::Project& project, const model::Results& results, int quantity,
                                       kit::Target target) {
  const CapacityValues values = capacity_values(quantity, project, results);
  const std::vector<float> main = to_float(values.main);
  std::vector<float> y(values.length.size());
  std::transform(values.length.begin(), values.length.end(), y.begin(),
                 [](double length) { return -static_cast<float>(length); });

  LengthChartRequest request;
  request.kind = LengthChartKind::capacity;
  request.max_abs = max_abs_finite(main);
  request.top = 0.0f;
  request.span = static_cast<float>(results.capacity.analysed_pile_length);
  request.layers = &project.layers;
  request.length_caption = pile_length_caption(project.options.units);
  request.title = capacity_chart_title(quantity, project);
  request.legend = capacity_legend_labels(quantity);
  const LengthChartLayout layout = length_chart_layout(request);
  draw_length_chart_frame(layout, target);

  // Curves: the total, then for 5 and 9 its shaft and end-bearing parts.
  struct Curve {
    std::vector<float> x;
    kit::Rgb colour;
    int marker;
  };
  std::vector<Curve> curves;
  if (!main.empty()) curves.push_back({main, kCapacityMainColour, kCapacityMainMarker});
  if (!values.shaft.empty()) curves.push_back({to_float(values.shaft), kCapacityShaftColour, kCapacityShaftMarker});
  if (!values.end_bearing.empty())
    curves.push_back({to_float(values.end_bearing), kCapacityBaseColour, kCapacityBaseMarker});
  for (const Curve& c : curves) draw_chart_curve(c.x, y, c.colour);
  kit::set_font_size(layout.marker_font.width, layout.marker_font.height);
  for (const Curve& c : curves) draw_chart_markers(c.x, y, c.colour, c.marker);

  // Legend: one row per curve of the quantity (kept when there is no data to draw).
  constexpr std::array<kit::Rgb, 3> kColours = {kCapacityMainColour, kCapacityShaftColour, kCapacityBaseColour};
  constexpr std::array<int, 3> kMarkers = {kCapacityMainMarker, kCapacityShaftMarker, kCapacityBaseMarker};
  for (std::size_t r = 0; r < layout.legend.size(); ++r) {
    const LegendRow& row = layout.legend[r];
    // Every legend marker at the size of the curves' markers.
    kit::set_font_size(layout.marker_font.width, layout.marker_font.height);
    kit::set_colour(kColours[r]);
    kit::draw_marker(row.marker.x, row.marker.y, kMarkers[r]);
    kit::draw_line(row.line_from, row.marker.y, row.line_to, row.marker.y);
    kit::set_colour(kChartGrey);
    kit::set_font(100, 8, layout.legend_font.width, layout.legend_font.height);
    kit::set_text_justify(0, 0.0f);
    kit::draw_text(row.label_point.x, row.label_point.y, row.label);
  }
  return finite_range(main);
}

void plot_capacity_vs_length(model::Project& project, const model::Results& results, int quantity) {
  normalise_for_length_chart(project, 0.0f, static_cast<float>(results.capacity.analysed_pile_length));
  const CapacityChartRange range = draw_capacity_chart(project, results, quantity, kit::selected_target());
  kit::put_double(gui::dlg::kCapacityResults, gui::fld::kCapacityMinimum, range.minimum);
  kit::put_double(gui::dlg::kCapacityResults, gui::fld::kCapacityMaximum, range.maximum);
}

}  // namespace borvane::results
