#include "results/load_settlement_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "format/field_output.h"
#include "format/text_util.h"
#include "gui/command_ids.h"
#include "kit/kit.h"
#include "kit/pg_chart.h"
#include "model/codes.h"
#include "model/settlement_methods.h"
#include "results/result_commands.h"
#include "results/result_views.h"

namespace borvane::results {

namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;
using namespace format::literals;

constexpr int kMaxHeadCurvePoints = model::kHeadCurveCapacity;  // 500

std::string trimmed(double value, const format::EditDescriptor& d) {
  return format::trim_trailing_blanks(format::left_adjust(format::format_real(value, d)));
}

// The design settlement's text: B.
std::string settlement_text(double settlement, bool si) {
  const double s = 1000.0 * settlement;
  if (s < 9999.0) return si ? trimmed(s, "(F5.1)"_ed) : trimmed(settlement, "(F6.2)"_ed);
  return trimmed(si ? s : settlement, "(ES11.3)"_ed);
}

// The largest finite value, or 0 when there is none.
float largest(const std::vector<float>& v) {
  float m = 0.0f;
  bool any = false;
  for (float x : v) {
    if (!std::isfinite(x)) continue;
    m = any ? std::max(m, x) : x;
    any = true;
  }
  return m;
}

// An axis end: factor x the largest value, or 1 when that is not positive or not finite.
float axis_end(float factor, float largest_value) {
  const float end = factor * largest_value;
  return std::isfinite(end) && end > 0.0f ? end : 1.0f;
}

void font(int family, int style, float w, float h) { kit::set_font(family, style, w, h, "Arial"); }

// A label of the design point: its text, its point (plot units) and its justification; whether it is
// drawn on a white ground that hides the curve beneath it (where no place near it is clear of the curve).
struct MarkLabel {
  std::string text;
  float x = 0.0f;
  float y = 0.0f;
  int justify = 0;
  bool on_ground = false;
};

// Pixels from the plot area's border line to the first a label's ink may take (the line's own pixel), and
// the part of a pixel the ink may reach over it without touching the line.
constexpr double kBorderClearance = 1.0;
constexpr double kHalfPixel = 0.5;

// The box of a label where it stands now (font in force): round its ink, or by its advance and line height.
std::optional<kit::PixelBox> box_of(const MarkLabel& m, kit::TextExtent extent) {
  kit::set_text_justify(m.justify, 0.0f);
  return kit::text_box_px(m.x, m.y, m.text, extent);
}

// Moves a label by the least that puts its ink inside `room` (pixels; the left and top edges win where
// the label is larger than the room), `per_px` plot units per pixel across and down.
void keep_inside(MarkLabel& m, const kit::PixelBox& room, float per_px_x, float per_px_y) {
  const std::optional<kit::PixelBox> b = box_of(m, kit::TextExtent::ink);
  if (!b) return;
  double dx = 0.0, dy = 0.0;
  if (b->right > room.right + kHalfPixel) dx = room.right - b->right;
  if (b->left + dx < room.left - kHalfPixel) dx = room.left - b->left;
  if (b->bottom > room.bottom + kHalfPixel) dy = room.bottom - b->bottom;
  if (b->top + dy < room.top - kHalfPixel) dy = room.top - b->top;
  m.x += static_cast<float>(dx) * per_px_x;
  m.y += static_cast<float>(dy) * per_px_y;
}

// The room of the labels inside the plot area (pixels) and plot units per pixel across and down; none for
// a plot area of no size.
struct LabelRoom {
  kit::PixelBox room;
  float per_px_x = 0.0f;
  float per_px_y = 0.0f;
};
std::optional<LabelRoom> label_room(float xmax, float ymax) {
  const kit::PixelPoint top_left = kit::to_pixels(0.0f, 0.0f);
  const kit::PixelPoint bottom_right = kit::to_pixels(xmax, ymax);
  const double span_x = bottom_right.x - top_left.x, span_y = bottom_right.y - top_left.y;
  if (!(span_x > 0.0) || !(span_y > 0.0)) return std::nullopt;
  return LabelRoom{{top_left.x + kBorderClearance, top_left.y + kBorderClearance,
                    bottom_right.x - kBorderClearance, bottom_right.y - kBorderClearance},
                   static_cast<float>(xmax / span_x), static_cast<float>(ymax / span_y)};
}

// The design load's label A (below the horizontal marker line) and the design settlement's label B
// (beside the vertical one) where both are legible: each inside the plot area, clear of its border, which
// carries the axes and has their numbers beyond it (their ink off the border's line), and A clear of B by a
// blank, as numbers along an axis are: moved below B, else above, right or left of it, whichever first has
// room; with room nowhere A stays on B, for keep_labels_off_curve to move or leave out. A label that stands
// clear already stays where it is.
void place_mark_labels(MarkLabel& load, MarkLabel& settlement, const LabelRoom& r) {
  const kit::PixelBox& room = r.room;
  const float per_px_x = r.per_px_x, per_px_y = r.per_px_y;
  keep_inside(settlement, room, per_px_x, per_px_y);
  keep_inside(load, room, per_px_x, per_px_y);
  const std::optional<kit::PixelBox> b = box_of(settlement, kit::TextExtent::advance);
  const std::optional<kit::PixelBox> a = box_of(load, kit::TextExtent::advance);
  const std::optional<kit::PixelBox> a_ink = box_of(load, kit::TextExtent::ink);
  const double gap = kit::text_width_px(" ");
  if (!a || !b || !a_ink || kit::boxes_clear(*a, *b, gap)) return;
  // Pixel moves of A that put it below, above, right and left of B.
  const std::pair<double, double> moves[] = {{0.0, b->bottom + gap - a->top},
                                             {0.0, b->top - gap - a->bottom},
                                             {b->right + gap - a->left, 0.0},
                                             {b->left - gap - a->right, 0.0}};
  for (const auto& [dx, dy] : moves) {
    const kit::PixelBox moved{a->left + dx, a->top + dy, a->right + dx, a->bottom + dy};
    const kit::PixelBox ink{a_ink->left + dx, a_ink->top + dy, a_ink->right + dx, a_ink->bottom + dy};
    if (!kit::box_within(ink, room, kHalfPixel) || !kit::boxes_clear(moved, *b, gap)) continue;
    load.x += static_cast<float>(dx) * per_px_x;
    load.y += static_cast<float>(dy) * per_px_y;
    return;
  }
}

// Pixels that the rasteriser's rounding of a point and of a line's or marker's edge may add to its ink.
constexpr double kInkRounding = 1.5;

// The ink of the curve as draw_dataset draws it: its line through the finite points, `line_width` pixels
// wide, and a marker of half-size `marker_px` at each.
std::vector<kit::PixelStroke> curve_strokes(const std::vector<float>& x, const std::vector<float>& y, int line_width,
                                            double marker_px) {
  std::vector<kit::PixelStroke> out;
  std::optional<kit::PixelPoint> previous;
  for (std::size_t k = 0; k < x.size() && k < y.size(); ++k) {
    if (!std::isfinite(x[k]) || !std::isfinite(y[k])) continue;
    const kit::PixelPoint p = kit::to_pixels(x[k], y[k]);
    out.push_back({p.x, p.y, p.x, p.y, marker_px + kInkRounding});
    if (previous) out.push_back({previous->x, previous->y, p.x, p.y, line_width / 2.0 + kInkRounding});
    previous = p;
  }
  return out;
}

enum class Clearance { clear, moved, covered };

// How far a label may go to keep off the curve, in its own heights across and down: further away it no
// longer reads as the design point's.
constexpr double kFarthestShift = 6.0;

// Keeps a label off the curve and the guide lines: where their ink reaches its box (or a text lies within
// the gap of it), it goes to the nearest place near by clear of them all (`moved`), and where there is none
// it stays, `covered`.
Clearance keep_off_curve(MarkLabel& m, const LabelRoom& r, const kit::LabelClearance& clearance) {
  const std::optional<kit::PixelBox> box = box_of(m, kit::TextExtent::advance);
  const std::optional<kit::PixelBox> ink = box_of(m, kit::TextExtent::ink);
  if (!box || !ink || kit::label_clear(*box, *ink, clearance)) return Clearance::clear;
  const std::optional<kit::PixelShift> shift =
      kit::nearest_clear_shift(*box, *ink, clearance, kFarthestShift * (box->bottom - box->top));
  if (!shift) return Clearance::covered;
  m.x += static_cast<float>(shift->dx) * r.per_px_x;
  m.y += static_cast<float>(shift->dy) * r.per_px_y;
  return Clearance::moved;
}

// What the design labels keep clear of besides the plot area's border: the curve's ink, the guide lines'
// and the capacity summary's texts.
struct LabelObstacles {
  std::vector<kit::PixelStroke> curve;
  std::vector<kit::PixelStroke> guides;
  std::vector<kit::PixelBox> texts;
};

// The design settlement's label B first, then the design load's A (clear of B as well), each kept off the
// curve and the guide lines: a label the rule puts on a guide line (A, 0.2 S below the horizontal one, does
// so where S is small on the chart's scale) or near enough that the line's pixel may touch its box moves
// like one on the curve, to the nearest clear place, or, with none near by, is drawn on a white ground;
// A is left out where it would stand on B (the subtitle states the design load). False when A is left out.
bool keep_labels_off_curve(MarkLabel& load, MarkLabel& settlement, const LabelRoom& r, const LabelObstacles& o) {
  std::vector<kit::PixelStroke> everything = o.curve;
  everything.insert(everything.end(), o.guides.begin(), o.guides.end());
  const double gap = kit::text_width_px(" ");
  settlement.on_ground = keep_off_curve(settlement, r, {r.room, everything, o.texts, gap}) == Clearance::covered;
  std::vector<kit::PixelBox> taken = o.texts;
  const std::optional<kit::PixelBox> b = box_of(settlement, kit::TextExtent::advance);
  if (b) taken.push_back(*b);
  if (keep_off_curve(load, r, {r.room, everything, taken, gap}) != Clearance::covered) return true;
  const std::optional<kit::PixelBox> a = box_of(load, kit::TextExtent::advance);
  load.on_ground = true;
  return !a || !b || kit::boxes_clear(*a, *b, gap);
}

// A white ground under a label's box and a pixel round it (the font in force), hiding what lies beneath.
void draw_ground(const MarkLabel& m) {
  const std::optional<kit::PixelBox> b = box_of(m, kit::TextExtent::advance);
  if (!b) return;
  kit::set_colour(kit::Rgb{255, 255, 255});
  kit::set_fill_style(4);
  kit::draw_rectangle_px({b->left - 1.0, b->top - 1.0, b->right + 1.0, b->bottom + 1.0});
  kit::set_fill_style(0);  // the kit's own style again: outlines
  kit::set_colour(kit::Palette{150});
}

}  // namespace

LoadSettlementTexts load_settlement_texts(const model::Project& project, const model::ResultsSummary& summary) {
  LoadSettlementTexts t;
  const bool si = model::UnitSystem::is_si(project.options.units);
  const model::SettlementMethod& method = model::settlement_method(project.options.socket_method);
  t.dialog_title = method.known ? std::string("Load Settlement Curve - ") + method.caption
                                : std::string("Load Settlement Curve at Pile Head");
  t.design_load = trimmed(project.pile.head_load, "(F8.1)"_ed);
  t.design_settlement = settlement_text(summary.design_load_settlement, si);
  t.title = "Pile Axial Load vs Settlement - Pile Head";
  t.subtitle = (si ? "Axial Load (kN) = " : "Axial Load (tons) = ") + t.design_load +
               (si ? "     Settlement (mm) = " : "     Settlement (inch) = ") + t.design_settlement;
  t.x_title = si ? "Axial Load at Pile Head (kN)" : "Axial Load at Pile Head (tons)";
  t.y_title = si ? "Settlement (mm)" : "Settlement (inch)";
  const auto qs = static_cast<float>(summary.shaft_capacity);
  const auto qb = static_cast<float>(summary.end_bearing_capacity);
  const auto w = static_cast<float>(summary.pile_weight_total);
  const float total = model::LoadDirection::is_compression(project.pile.load_direction) ? qs + qb : qs + w;
  const char* const labels[2][4] = {
      {"Ultimate Shaft Resistance (kN)             = ", "Ultimate End Bearing Resistance (kN)  = ",
       "Pile Weight (kN)                                     = ", "Ultimate Axial Pile Capacity (kN)           = "},
      {"Ultimate Shaft Resistance (tons)             = ", "Ultimate End Bearing Resistance (tons)  = ",
       "Pile Weight (tons)                                     = ",
       "Ultimate Axial Pile Capacity (tons)           = "}};
  const float values[4] = {qs, qb, w, total};
  for (int i = 0; i < 4; ++i) {
    t.summary[static_cast<std::size_t>(i)] =
        labels[si ? 0 : 1][i] + format::trim_trailing_blanks(format::format_real(values[i], "(F10.1)"_ed));
  }
  t.settlement_caption = si ? "Pile Head Settlement (mm)" : "Pile Head Settlement (in)";
  t.load_caption = si ? "Pile Head Load (kN)" : "Pile Head Load (tons)";
  return t;
}

void plot_load_settlement_curve(std::span<const double> loads, std::span<const double> settlements, int units,
                                const model::Project& project, const model::ResultsSummary& summary) {
  const bool si = model::UnitSystem::is_si(units);
  const std::size_t n = std::min(loads.size(), settlements.size());
  std::vector<float> x(n), y(n);
  for (std::size_t k = 0; k < n; ++k) {
    x[k] = static_cast<float>(loads[k]);
    y[k] = static_cast<float>(si ? 1000.0 * std::abs(settlements[k]) : std::abs(settlements[k]));
  }
  const float xmax = n < 1 ? 1.0f : axis_end(1.05f, largest(x));
  const float ymax = n < 1 ? 1.0f : axis_end(1.2f, largest(y));

  kit::dialog_load(dlg::kLoadSettlement);
  kit::select_target(kit::Target::field(dlg::kLoadSettlement, fld::kSettlementPicture));
  kit::pg::Chart chart;
  chart.x_left = 0.0f;
  chart.x_right = xmax;
  chart.y_bottom = ymax;  // settlement grows downward
  chart.y_top = 0.0f;
  chart.style = {0, 2, kit::Palette{145}, 14, kit::Palette{31}};
  chart.x_decimals = -1;
  chart.y_decimals = si ? 1 : 2;
  kit::pg::begin(chart);
  kit::set_palette_rgb(0, kit::Rgb{255, 255, 255});
  kit::clear_area();

  // Outer frame round the whole picture.
  kit::set_colour(kit::Palette{208});
  kit::set_line_width(1);
  kit::set_line_type(0);
  const float fx1 = -10.0f * xmax / 85.0f, fx2 = 90.0f * xmax / 85.0f;
  const float fy1 = -10.0f * ymax / 80.0f, fy2 = 90.0f * ymax / 80.0f;
  const float corner_x[] = {fx1, fx2, fx2, fx1};
  const float corner_y[] = {fy1, fy1, fy2, fy2};
  kit::draw_polyline(corner_x, corner_y);
  kit::draw_line(fx1, fy2, fx1, fy1);

  // Titles.
  const LoadSettlementTexts t = load_settlement_texts(project, summary);
  kit::set_colour(kit::Palette{223});
  font(102, 1, 0.018f, 0.0666f);
  kit::pg::draw_title(chart, t.title, 0.45f);
  font(102, 0, 0.0144f, 0.05328f);
  kit::pg::draw_title(chart, t.subtitle, 0.7f);
  font(102, 1, 0.016f, 0.0585f);
  kit::pg::draw_x_title(chart, t.x_title, 0.65f);
  kit::pg::draw_y_title(chart, t.y_title, 0.75f);

  // Plot area and axes.
  kit::set_colour(kit::Palette{208});
  kit::pg::draw_frame(chart);
  font(102, 0, 0.015f, 0.04125f);
  kit::pg::draw_x_axis(chart);
  kit::pg::draw_y_axis(chart);

  // The curve.
  font(102, 0, 0.0133f, 0.0333f);
  if (n >= 1) kit::pg::draw_dataset(chart, x, y);
  LabelObstacles obstacles;
  obstacles.curve = curve_strokes(x, y, chart.style.line_width, kit::marker_half_size_px());

  // Capacity summary near the bottom-left corner (line 4 highest).
  kit::set_char_option(3, 3);
  kit::set_colour(kit::Palette{150});
  font(100, 8, 0.016755f, 0.027929f);
  kit::set_text_justify(0, 0.0f);
  const float line_y[4] = {0.95f, 0.92f, 0.89f, 0.86f};
  for (int i = 0; i < 4; ++i) {
    const kit::PlotPoint p = kit::pg::to_graphics_units(chart, 0.05f * xmax, line_y[i] * ymax);
    kit::draw_text(p.x, p.y, t.summary[static_cast<std::size_t>(i)]);
    if (const auto box = kit::text_box_px(p.x, p.y, t.summary[static_cast<std::size_t>(i)]))
      obstacles.texts.push_back(*box);
  }

  // The design point with its lines to the plot area's left and top edges, and its labels.
  const auto p = static_cast<float>(project.pile.head_load);
  const auto s = static_cast<float>(si ? 1000.0 * summary.design_load_settlement : summary.design_load_settlement);
  if (std::isfinite(p) && std::isfinite(s)) {
    kit::set_colour(kit::Palette{190});
    kit::draw_line(p, s, 0.0f, s);
    kit::draw_line(p, s, p, 0.0f);
    const kit::PixelPoint corner = kit::to_pixels(p, s), left = kit::to_pixels(0.0f, s), top = kit::to_pixels(p, 0.0f);
    const double guide_reach = 0.5 + kInkRounding;
    obstacles.guides = {{corner.x, corner.y, left.x, left.y, guide_reach},
                        {corner.x, corner.y, top.x, top.y, guide_reach}};
    kit::set_colour(kit::Palette{150});
    font(100, 8, 0.01496f, 0.024937f);
    MarkLabel settlement{t.design_settlement, 1.05f * p, 0.5f * s, 0};
    MarkLabel load{t.design_load, 0.5f * p, 1.2f * s, 1};
    bool load_labelled = true;
    if (const std::optional<LabelRoom> room = label_room(xmax, ymax)) {
      place_mark_labels(load, settlement, *room);
      load_labelled = keep_labels_off_curve(load, settlement, *room, obstacles);
    }
    kit::set_text_justify(0, 0.0f);
    if (settlement.on_ground) draw_ground(settlement);
    kit::draw_text(settlement.x, settlement.y, settlement.text);
    kit::set_text_justify(1, 0.0f, 1);
    if (load_labelled && load.on_ground) draw_ground(load);
    if (load_labelled) kit::draw_text(load.x, load.y, load.text);
  }
}

void show_load_settlement_curve(const model::Project& project, const model::Results& results) {
  const model::HeadCurve& c = results.head_curve;
  const int n = c.point_count >= 0 && c.point_count <= kMaxHeadCurvePoints ? c.point_count : 0;
  const std::span<const double> loads(c.load.data(), static_cast<std::size_t>(n));
  const std::span<const double> settlements(c.settlement.data(), static_cast<std::size_t>(n));
  kit::dialog_load(dlg::kLoadSettlement);
  kit::set_dialog_width_du(dlg::kLoadSettlement, kSettlementDialogWithoutTable);
  kit::put_string(dlg::kLoadSettlement, fld::kSettlementTableToggle, "&Display Results >>");
  plot_load_settlement_curve(loads, settlements, project.options.units, project, results.summary);
  const LoadSettlementTexts t = load_settlement_texts(project, results.summary);
  kit::set_dialog_title(dlg::kLoadSettlement, t.dialog_title);
  const bool si = model::UnitSystem::is_si(project.options.units);
  const kit::GridRef grid = kit::GridRef::field(dlg::kLoadSettlement, fld::kSettlementGrid);
  kit::grid_set_rows(grid, n);
  for (int k = 1; k <= n; ++k) {
    const double s = settlements[static_cast<std::size_t>(k - 1)];
    if (si) {
      kit::grid_put_double(grid, 1, k, 1000.0 * s, "(F13.3)");
    } else {
      kit::grid_put_double(grid, 1, k, s, "(F13.5)");
    }
    kit::grid_put_double(grid, 2, k, loads[static_cast<std::size_t>(k - 1)], "(F13.2)");
  }
  kit::grid_set_caption(grid, 1, t.settlement_caption);
  kit::grid_set_caption(grid, 2, t.load_caption);
}

}  // namespace borvane::results
