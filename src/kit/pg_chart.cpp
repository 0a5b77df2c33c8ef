#include "kit/pg_chart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace borvane::kit::pg {

namespace {

// The units of the whole picture, by the chart's plot area and units.
struct Frame {
  float ux1, ux2;  // x at the picture's left and right edges
  float uyb, uyt;  // y at its bottom and top edges
};

Frame frame_of(const Chart& c) {
  const float sx = (c.x_right - c.x_left) / (c.area_x2 - c.area_x1);
  const float sy = (c.y_top - c.y_bottom) / (c.area_y2 - c.area_y1);
  return {c.x_left - c.area_x1 * sx, c.x_right + (1.0f - c.area_x2) * sx, c.y_bottom - c.area_y1 * sy,
          c.y_top + (1.0f - c.area_y2) * sy};
}

// A point of the picture by its fractions (y from the bottom), in units.
float x_at(const Frame& f, float fx) { return f.ux1 + fx * (f.ux2 - f.ux1); }
float y_at(const Frame& f, float fy) { return f.uyb + fy * (f.uyt - f.uyb); }

// An axis number: whole numbers without a point, the others with their decimals.
std::string number_text(double value, int decimals) {
  if (decimals <= 0 && std::abs(value) < 1e15) return std::to_string(std::llround(value));
  return real_text(value, "(F24." + std::to_string(std::clamp(decimals, 0, 9)) + ")");
}

// The numbers of an axis's ticks, at their points, and which of them to draw (each whole, none running
// into another) in the font and justification in force.
struct AxisNumbers {
  std::vector<PlacedText> texts;
  std::vector<bool> drawn;
};
AxisNumbers axis_numbers(const std::vector<double>& values, int decimals, bool along_x, float at,
                         std::span<const PixelBox> taken = {}) {
  AxisNumbers a;
  for (double v : values) {
    const auto p = static_cast<float>(v);
    a.texts.push_back({along_x ? p : at, along_x ? at : p, number_text(v, decimals)});
  }
  a.drawn = legible_texts(a.texts, LabelLayout::row, taken);
  return a;
}

// Tick values k S inside [lo, hi] (either order), at most 1000 of them.
std::vector<double> tick_values(float a, float b, double step) {
  std::vector<double> out;
  const double lo = std::min(a, b), hi = std::max(a, b);
  if (!(step > 0.0) || !std::isfinite(lo) || !std::isfinite(hi)) return out;
  const double first = std::ceil(lo / step - 1e-9), last = std::floor(hi / step + 1e-9);
  if (!(last - first < 1000.0)) return out;
  for (double k = first; k <= last; k += 1.0) out.push_back(k * step);
  return out;
}

}  // namespace

double nice_step(double max) {
  if (!(max > 0.0) || !std::isfinite(max)) return 1.0;
  const double base = std::pow(10.0, std::floor(std::log10(max)) - 2.0);
  for (double decade = base;; decade *= 10.0) {
    for (double m : {1.0, 2.0, 5.0}) {
      const double s = m * decade;
      if (max / s <= 10.0 * (1.0 + 1e-12)) return s;
    }
  }
}

int step_decimals(double step) {
  if (!(step < 1.0) || !(step > 0.0)) return 0;
  return static_cast<int>(std::ceil(-std::log10(step) - 1e-9));
}

bool begin(const Chart& c) {
  const Frame f = frame_of(c);
  set_area(0.0f, 0.0f, 1.0f, 1.0f);
  return set_units(f.ux1, f.uyb, f.ux2, f.uyt);
}

PlotPoint to_graphics_units(const Chart&, float x, float y) { return {x, y}; }

void draw_title(const Chart& c, std::string_view text, float position) {
  const Frame f = frame_of(c);
  set_text_justify(1, 0.0f);
  draw_text(x_at(f, (c.area_x1 + c.area_x2) / 2.0f), y_at(f, 1.0f - position * (1.0f - c.area_y2)), text);
}

void draw_x_title(const Chart& c, std::string_view text, float position) {
  const Frame f = frame_of(c);
  set_text_justify(1, 0.0f);
  draw_text(x_at(f, (c.area_x1 + c.area_x2) / 2.0f), y_at(f, c.area_y1 - position * c.area_y1), text);
}

void draw_y_title(const Chart& c, std::string_view text, float position) {
  const Frame f = frame_of(c);
  set_text_justify(1, 90.0f);
  draw_text(x_at(f, c.area_x1 - position * c.area_x1), y_at(f, (c.area_y1 + c.area_y2) / 2.0f), text);
}

void draw_frame(const Chart& c) {
  move_to(c.x_left, c.y_bottom);
  line_to(c.x_right, c.y_bottom);
  line_to(c.x_right, c.y_top);
  line_to(c.x_left, c.y_top);
  line_to(c.x_left, c.y_bottom);
}

namespace {

// The x axis's tick values and its numbers (justification set for them).
struct XAxis {
  std::vector<double> values;
  AxisNumbers numbers;
};
XAxis x_axis(const Chart& c) {
  const Frame f = frame_of(c);
  const double step = nice_step(std::max(std::abs(c.x_left), std::abs(c.x_right)));
  const int decimals = c.x_decimals >= 0 ? c.x_decimals : step_decimals(step);
  const float number_y = y_at(f, c.area_y1 - 0.25f * c.area_y1);
  XAxis x;
  x.values = tick_values(c.x_left, c.x_right, step);
  set_text_justify(1, 0.0f);
  x.numbers = axis_numbers(x.values, decimals, true, number_y);
  return x;
}

}  // namespace

void draw_x_axis(const Chart& c) {
  const Frame f = frame_of(c);
  draw_line(c.x_left, c.y_bottom, c.x_right, c.y_bottom);
  const float tick_end = y_at(f, c.area_y1 - 0.01f);
  const XAxis axis = x_axis(c);
  const std::vector<double>& values = axis.values;
  const AxisNumbers& numbers = axis.numbers;
  for (std::size_t k = 0; k < values.size(); ++k) {
    const auto x = static_cast<float>(values[k]);
    draw_line(x, c.y_bottom, x, tick_end);
    set_text_justify(1, 0.0f);
    if (numbers.drawn[k]) draw_text(numbers.texts[k].x, numbers.texts[k].y, numbers.texts[k].text);
  }
}

void draw_y_axis(const Chart& c) {
  const Frame f = frame_of(c);
  draw_line(c.x_left, c.y_bottom, c.x_left, c.y_top);
  const double step = nice_step(std::max(std::abs(c.y_bottom), std::abs(c.y_top)));
  const int decimals = c.y_decimals >= 0 ? c.y_decimals : step_decimals(step);
  // Ticks as long as the x axis's: 1 % of the picture's height, in pixels.
  const Size size = target_size(selected_target());
  const float length = size.width > 0 ? 0.01f * static_cast<float>(size.height) / static_cast<float>(size.width)
                                      : 0.01f;
  const float tick_end = x_at(f, c.area_x1 - length);
  const float number_x = x_at(f, c.area_x1 - 0.25f * c.area_x1);
  const std::vector<double> values = tick_values(c.y_bottom, c.y_top, step);
  // Clear of the x axis's numbers too, where the two axes meet.
  const XAxis x_numbers = x_axis(c);
  const std::vector<PixelBox> taken = text_boxes(x_numbers.numbers.texts, x_numbers.numbers.drawn);
  set_text_justify(1, 90.0f);
  const AxisNumbers numbers = axis_numbers(values, decimals, false, number_x, taken);
  for (std::size_t k = 0; k < values.size(); ++k) {
    const auto y = static_cast<float>(values[k]);
    draw_line(c.x_left, y, tick_end, y);
    set_text_justify(1, 90.0f);
    if (numbers.drawn[k]) draw_text(numbers.texts[k].x, numbers.texts[k].y, numbers.texts[k].text);
  }
}

void draw_dataset(const Chart& c, std::span<const float> xs, std::span<const float> ys) {
  std::vector<float> px, py;
  const std::size_t n = std::min(xs.size(), ys.size());
  for (std::size_t k = 0; k < n; ++k) {
    if (!std::isfinite(xs[k]) || !std::isfinite(ys[k])) continue;
    px.push_back(xs[k]);
    py.push_back(ys[k]);
  }
  set_line_type(c.style.line_type);
  set_line_width(c.style.line_width);
  set_colour(c.style.colour);
  draw_polyline(px, py);
  if (c.style.marker <= 0) return;
  set_colour(c.style.marker_colour);
  set_line_width(1);
  for (std::size_t k = 0; k < px.size(); ++k) draw_marker(px[k], py[k], c.style.marker);
}

}  // namespace borvane::kit::pg
