/*
 * Draws a line chart from a precomputed CurveChartLayout. draw_curve_chart_frame selects the
 * target, clears it and sets its unit range. It then draws the optional data fill, the x axis with
 * its ticks, numbers, grid lines and title, the chart title, the y axis and the frame lines.
 * draw_chart_curves draws onto the target and units that the frame left in force, so it must
 * follow the frame. Colour, font, justification and line type are global kit state, which is why
 * the helpers set them again before each piece of text. Non-finite points are left out of lines
 * and markers, and numbers or labels that would overlap are not drawn.
 */
#include "results/curve_chart.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace borvane::results {

namespace {

constexpr kit::Rgb kWhite{255, 255, 255};
constexpr kit::Palette kAxisGrey{208};    // RGB(60, 60, 60)
constexpr kit::Palette kTitleBlue{160};   // RGB(0, 0, 131)

void number_font() {
  kit::set_char_option(3, 3);
  kit::set_font(100, 0, 0.01496f, 0.024937f, "Arial");
}

void solid() {
  kit::set_line_width(1);
  kit::set_line_type(0);
}

// The finite points of a curve.
void finite_points(const ChartCurve& c, std::vector<float>& xs, std::vector<float>& ys) {
  xs.clear();
  ys.clear();
  const std::size_t n = std::min(c.x.size(), c.y.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (!std::isfinite(c.x[k]) || !std::isfinite(c.y[k])) continue;
    xs.push_back(c.x[k]);
    ys.push_back(c.y[k]);
  }
}

// Which of the numbers to draw (each whole, none running into another), in the font and justification in
// force.
std::vector<bool> legible_numbers(const std::vector<ChartNumber>& numbers) {
  // Each number is measured as the exact text draw_real prints with its descriptor. The font and
  // justification must already be set, since they change the measured boxes.
  std::vector<kit::PlacedText> texts;
  for (const ChartNumber& n : numbers) texts.push_back({n.x, n.y, kit::real_text(n.value, n.descriptor)});
  return kit::legible_texts(texts);
}

void x_ticks(const CurveChartLayout& g) {
  // Minor and medium ticks stand up from the bottom edge by their family's length; only the major
  // ticks get numbers and grid lines.
  for (const TickFamily* f : {&g.x_minor, &g.x_medium}) {
    for (float x : f->at) kit::draw_line(x, g.ymin, x, g.ymin + f->length);
  }
  number_font();
  kit::set_text_justify(1, 0.0f);
  // x_numbers is taken to run parallel to x_major.at, so index i pairs a tick with its number and
  // its legibility flag.
  const std::vector<bool> drawn = legible_numbers(g.x_numbers);
  for (std::size_t i = 0; i < g.x_major.at.size(); ++i) {
    const float x = g.x_major.at[i];
    kit::draw_line(x, g.ymin, x, g.ymin + g.x_major.length);
    // Set again before each number so it is drawn in the same font and justification that
    // legible_numbers measured.
    number_font();
    kit::set_text_justify(1, 0.0f);
    const ChartNumber& n = g.x_numbers[i];
    if (drawn[i]) kit::draw_real(n.x, n.y, n.value, n.descriptor);
    // The grid line crosses the data box in line type 1. Line type 0 is then restored so the next
    // tick and the axis line stay solid.
    kit::set_line_type(1);
    kit::draw_line(x, g.ymin, x, g.ymax);
    kit::set_line_type(0);
  }
  kit::draw_line(g.xmin, g.ymin, g.xmax, g.ymin);
}

void y_ticks(const CurveChartLayout& g) {
  for (const TickFamily* f : {&g.y_minor, &g.y_medium}) {
    for (float y : f->at) kit::draw_line(g.xmin, y, g.xmin - f->length, y);
  }
  number_font();
  // The y numbers and title are turned 90 degrees; the same setting is used here for measuring and
  // inside the loop for drawing.
  kit::set_text_justify(1, 90.0f, 1);
  const std::vector<bool> drawn = legible_numbers(g.y_numbers);
  for (std::size_t i = 0; i < g.y_major.at.size(); ++i) {
    const float y = g.y_major.at[i];
    kit::draw_line(g.xmin, y, g.xmin - g.y_major.length, y);
    number_font();
    kit::set_text_justify(1, 90.0f, 1);
    const ChartNumber& n = g.y_numbers[i];
    if (drawn[i]) kit::draw_real(n.x, n.y, n.value, n.descriptor);
    kit::set_line_type(1);
    kit::draw_line(g.xmin, y, g.xmax, y);
    kit::set_line_type(0);
  }
  kit::draw_line(g.xmin, g.ymin, g.xmin, g.ymax);
}

}  // namespace

CurveChartStyle single_curve_style() {
  CurveChartStyle s;
  s.curves.push_back(CurveStyle{});
  return s;
}

void draw_curve_chart(const CurveChartLayout& g, const std::vector<ChartCurve>& curves, const CurveChartStyle& style,
                      const kit::Target& target) {
  draw_curve_chart_frame(g, style, target);
  draw_chart_curves(g, curves, style);
}

void draw_curve_chart_frame(const CurveChartLayout& g, const CurveChartStyle& style, const kit::Target& target) {
  kit::select_target(target);
  kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
  kit::set_palette_rgb(0, kWhite);
  kit::clear_area();
  kit::set_units(g.ux1, g.uy1, g.ux2, g.uy2);
  // Filled first, so ticks, grid lines and curves all lie over it.
  if (style.data_fill) {
    kit::set_colour(*style.data_fill);
    kit::set_fill_style(4);
    kit::draw_rectangle(g.xmin, g.ymin, g.xmax, g.ymax);
  }

  // Axes, ticks, numbers, grid lines and titles.
  kit::set_colour(kAxisGrey);
  solid();
  x_ticks(g);
  kit::set_char_option(3, 3);
  kit::set_font(100, 0, 0.016755f, 0.027929f, "Arial");
  kit::set_text_justify(1, 0.0f);
  kit::draw_text(g.x_title.x, g.x_title.y, g.x_title.text);

  kit::set_colour(kTitleBlue);
  kit::set_font(100, 1, 0.017204f, 0.031171f, "Arial");
  if (style.fit_title) {
    // Centred over the data box (0.5125 of the width), the title has 0.975 of the width without a cut.
    const double room = 0.95 * kit::target_size(target).width;
    const double wide = kit::text_width_px(g.title.text);
    if (wide > room) {
      // For example, an 800-pixel target gives room 760, and a title measuring 950 pixels gives k
      // = 0.8, scaling both font dimensions.
      const auto k = static_cast<float>(room / wide);
      kit::set_font(100, 1, 0.017204f * k, 0.031171f * k, "Arial");
    }
  }
  kit::set_text_justify(1, 0.0f);
  if (!g.title.text.empty()) kit::draw_text(g.title.x, g.title.y, g.title.text);

  kit::set_colour(kAxisGrey);
  solid();
  y_ticks(g);
  number_font();
  kit::set_text_justify(1, 90.0f, 1);
  kit::draw_text(g.y_title.x, g.y_title.y, g.y_title.text);

  // Frames: the whole unit range, then the top and right edges of the data box.
  kit::set_colour(kAxisGrey);
  solid();
  // The whole unit range is outlined. Then only the top and right edges of the data box are drawn,
  // because x_ticks and y_ticks already drew the bottom and left edges as axis lines.
  kit::move_to(g.ux1, g.uy1);
  kit::line_to(g.ux2, g.uy1);
  kit::line_to(g.ux2, g.uy2);
  kit::line_to(g.ux1, g.uy2);
  kit::line_to(g.ux1, g.uy1);
  kit::move_to(g.xmin, g.ymax);
  kit::line_to(g.xmax, g.ymax);
  kit::line_to(g.xmax, g.ymin);
}

void draw_chart_curves(const CurveChartLayout& g, const std::vector<ChartCurve>& curves, const CurveChartStyle& style) {
  // Curves: every polyline first, then each curve's markers and label.
  const CurveStyle fallback;
  // Curves beyond style.curves use a default-built CurveStyle.
  auto style_of = [&](std::size_t i) -> const CurveStyle& {
    return i < style.curves.size() ? style.curves[i] : fallback;
  };
  std::vector<float> xs, ys;
  solid();
  for (std::size_t i = 0; i < curves.size(); ++i) {
    finite_points(curves[i], xs, ys);
    kit::set_colour(style_of(i).colour);
    // Every polyline is drawn before any marker, so no line covers another curve's markers.
    kit::draw_polyline(xs, ys);
  }
  // Each curve's label at its end; where curves end together only the labels that stay clear of one
  // another are written.
  const auto label_font = [] {
    kit::set_char_option(3, 3);
    kit::set_font(100, 1, 0.01496f, 0.024937f, "Arial");
    kit::set_text_justify(0, 0.0f);
  };
  // A curve without a label, or without points, has none to place.
  const float nowhere = std::numeric_limits<float>::quiet_NaN();
  // One entry per curve keeps labels[i] and labelled[i] aligned with curve i. A curve without
  // points or without a label keeps the NaN place and empty text.
  std::vector<kit::PlacedText> labels(curves.size(), kit::PlacedText{nowhere, nowhere, ""});
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const ChartCurve& c = curves[i];
    const std::size_t n = std::min(c.x.size(), c.y.size());
    if (n == 0 || style_of(i).label.empty()) continue;
    labels[i] = {c.x[n - 1] + 0.15f * g.right, c.y[n - 1], style_of(i).label};
  }
  label_font();
  const std::vector<bool> labelled = kit::legible_texts(labels, kit::LabelLayout::scattered);
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const CurveStyle& s = style_of(i);
    finite_points(curves[i], xs, ys);
    kit::set_colour(s.marker_colour.value_or(s.colour));
    // Set for each curve because label_font changes the font between curves.
    kit::set_font_size(style.marker_width, style.marker_height);
    for (std::size_t k = 0; k < xs.size(); ++k) kit::draw_marker(xs[k], ys[k], s.marker);
    const ChartCurve& c = curves[i];
    const std::size_t n = std::min(c.x.size(), c.y.size());
    // The label's place came from the last point even if it was not finite, so it is drawn only
    // when that point is finite and the label was found legible.
    if (s.label.empty() || n == 0 || !std::isfinite(c.x[n - 1]) || !std::isfinite(c.y[n - 1])) continue;
    label_font();
    if (labelled[i]) kit::draw_text(labels[i].x, labels[i].y, labels[i].text);
  }
}

}  // namespace borvane::results
