#pragma once

// Drawing of the x-y curve charts laid out by curve_chart_layout: the Q-W chart of dialog 143, the T-Z
// chart of dialog 103 and the pile-head response charts.

#include <optional>
#include <string>
#include <vector>

#include "kit/graphics.h"
#include "results/curve_chart_layout.h"

namespace borvane::results {

// How each curve is drawn: its palette colour, its marker and the text written at its end ("" none);
// the markers in their own colour when one is given.
struct CurveStyle {
  kit::Palette colour{16};
  int marker = 33;
  std::string label;
  std::optional<kit::Palette> marker_colour;
};

struct CurveChartStyle {
  std::vector<CurveStyle> curves;  // one per curve of the request; missing entries draw as the first default
  float marker_width = 0.012716f;  // character size that sizes the markers
  float marker_height = 0.021196f;
  std::optional<kit::Rgb> data_fill;  // the data box filled solid in this colour before the ticks
  bool fit_title = false;  // a title wider than the picture is set smaller, in proportion, so it is not cut
};

// The single red curve with open diamonds of the Q-W and pile-head charts.
CurveChartStyle single_curve_style();

// Draws the chart into the target in this order: white background, x ticks with their numbers and dotted
// grid lines and the x axis, the x title, the chart title, the y ticks, numbers, grid lines and axis, the
// y title, the outer frame of the whole unit range with the top and right edges of the data box, then every
// curve's polyline and after them, curve by curve, its markers and its label at (x_last + 0.15 R, y_last).
// Points that are not finite are left out. Writes nothing but the target.
void draw_curve_chart(const CurveChartLayout& layout, const std::vector<ChartCurve>& curves,
                      const CurveChartStyle& style, const kit::Target& target);

// The two halves of draw_curve_chart, for charts that draw more between them: everything up to the
// frames (the data box filled first when style.data_fill holds a colour), then, into the target selected,
// the curves with their markers and labels.
void draw_curve_chart_frame(const CurveChartLayout& layout, const CurveChartStyle& style, const kit::Target& target);
void draw_chart_curves(const CurveChartLayout& layout, const std::vector<ChartCurve>& curves,
                       const CurveChartStyle& style);

}  // namespace borvane::results
