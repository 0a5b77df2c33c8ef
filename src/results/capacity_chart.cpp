#include "results/capacity_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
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

constexpr std::array<kit::Rgb, 3> kLegendColours = {kCapacityMainColour, kCapacityShaftColour,
                                                    kCapacityBaseColour};
constexpr std::array<int, 3> kLegendMarkers = {kCapacityMainMarker, kCapacityShaftMarker, kCapacityBaseMarker};
constexpr kit::Rgb kWhite{255, 255, 255};
constexpr int kArial = 100;
constexpr int kLegendTextType = 8;

void set_legend_font(const LengthChartLayout& layout) {
  kit::set_font(kArial, kLegendTextType, layout.legend_font.width, layout.legend_font.height);
  kit::set_text_justify(0, 0.0f);
}

kit::PixelBox united(const kit::PixelBox& a, const kit::PixelBox& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// Where the legend's rows put ink, in pixels, with the legend font in force: each row's marker (at the
// markers' size, `marker_px` its half-size), its line and its label's box. None without a usable target.
std::optional<kit::PixelBox> legend_box(const LengthChartLayout& layout, double marker_px) {
  std::optional<kit::PixelBox> out;
  for (const LegendRow& row : layout.legend) {
    const kit::PixelPoint m = kit::to_pixels(row.marker.x, row.marker.y);
    const kit::PixelPoint from = kit::to_pixels(row.line_from, row.marker.y);
    const kit::PixelPoint to = kit::to_pixels(row.line_to, row.marker.y);
    const std::optional<kit::PixelBox> label = kit::text_box_px(row.label_point.x, row.label_point.y, row.label);
    if (!label) return std::nullopt;
    kit::PixelBox box{m.x - marker_px, m.y - marker_px, m.x + marker_px, m.y + marker_px};
    box = united(box, {std::min(from.x, to.x), m.y, std::max(from.x, to.x), m.y});
    box = united(box, *label);
    out = out ? united(*out, box) : box;
  }
  return out;
}

// The legend inside the frame on a white ground, drawn over the grid and the curves so that its texts
// stand clear of both. The rows keep their places where they fit; where the labels would run past the
// frame's right edge (a picture narrow for its height, where the legend font, which follows the height,
// is wide for the frame) the legend moves left by the least that brings it inside. It always fits across:
// the font is at most 1.8 x 0.0137088 of the picture's width, so the widest label takes about 0.37 of the
// width and a row about 0.51, of a frame 0.825 of it. The ground reaches a blank of the legend font beyond
// the rows and stays a pixel off the frame's line.
void draw_legend(const LengthChartLayout& layout) {
  if (layout.legend.empty()) return;
  kit::set_font_size(layout.marker_font.width, layout.marker_font.height);
  const double marker_px = kit::marker_half_size_px();
  set_legend_font(layout);
  const double pad = kit::text_width_px(" ");
  const kit::PixelPoint corner1 = kit::to_pixels(layout.frame.x_min, layout.frame.y_max);
  const kit::PixelPoint corner2 = kit::to_pixels(layout.frame.x_max, layout.frame.y_min);
  const kit::PixelBox room{corner1.x + 1.0 + pad, corner1.y + 1.0 + pad, corner2.x - 1.0 - pad, corner2.y - 1.0 - pad};
  const double per_px_x = (layout.frame.x_max - layout.frame.x_min) / (corner2.x - corner1.x);
  const double per_px_y = (layout.frame.y_min - layout.frame.y_max) / (corner2.y - corner1.y);

  float sx = 0.0f, sy = 0.0f;  // the move, plot units
  if (const std::optional<kit::PixelBox> b = legend_box(layout, marker_px)) {
    // The least move that puts the rows inside the room (the left and top edges win where they are larger).
    double dx = b->right > room.right ? room.right - b->right : 0.0;
    if (b->left + dx < room.left) dx = room.left - b->left;
    double dy = b->bottom > room.bottom ? room.bottom - b->bottom : 0.0;
    if (b->top + dy < room.top) dy = room.top - b->top;
    const auto move_x = static_cast<float>(dx * per_px_x), move_y = static_cast<float>(dy * per_px_y);
    if (std::isfinite(move_x) && std::isfinite(move_y)) {
      sx = move_x;
      sy = move_y;
      kit::set_colour(kWhite);
      kit::set_fill_style(4);
      kit::draw_rectangle_px({b->left + dx - pad, b->top + dy - pad, b->right + dx + pad, b->bottom + dy + pad});
    }
  }
  for (std::size_t r = 0; r < layout.legend.size() && r < kLegendColours.size(); ++r) {
    const LegendRow& row = layout.legend[r];
    // Every legend marker at the size of the curves' markers.
    kit::set_font_size(layout.marker_font.width, layout.marker_font.height);
    kit::set_colour(kLegendColours[r]);
    kit::draw_marker(row.marker.x + sx, row.marker.y + sy, kLegendMarkers[r]);
    kit::draw_line(row.line_from + sx, row.marker.y + sy, row.line_to + sx, row.marker.y + sy);
    kit::set_colour(kChartGrey);
    set_legend_font(layout);
    kit::draw_text(row.label_point.x + sx, row.label_point.y + sy, row.label);
  }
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
  draw_legend(layout);
  return finite_range(main);
}

void plot_capacity_vs_length(model::Project& project, const model::Results& results, int quantity) {
  normalise_for_length_chart(project, 0.0f, static_cast<float>(results.capacity.analysed_pile_length));
  const CapacityChartRange range = draw_capacity_chart(project, results, quantity, kit::selected_target());
  kit::put_double(gui::dlg::kCapacityResults, gui::fld::kCapacityMinimum, range.minimum);
  kit::put_double(gui::dlg::kCapacityResults, gui::fld::kCapacityMaximum, range.maximum);
}

}  // namespace borvane::results
