/*
 * Draws the length charts laid out in a LengthChartLayout with the kit's graphics calls.
 * draw_length_chart_frame selects the target, clears the whole area and sets the plot units. It
 * then paints the coloured bands, the data box outline, the length axis on the left and the value
 * axis along y_max, each with ticks, legible numbers and dotted grid lines, and finally the title
 * and the outer frame. draw_chart_curve and draw_chart_markers then draw data into whichever
 * target is selected, leaving out points that are not finite. Colour, font, line type and
 * justification are kit state, so each step sets what it relies on.
 */
#include "results/length_chart_drawing.h"

#include <cmath>
#include <vector>

namespace borvane::results {

namespace {

constexpr kit::Rgb kWhite{255, 255, 255};
constexpr int kPlainText = 0;
constexpr int kArial = 100;

void set_text_font(FontSize size, int style = kPlainText) { kit::set_font(kArial, style, size.width, size.height); }

// The fifth point returns to the start, which closes the outline.
void rectangle(float x1, float y1, float x2, float y2) {
  kit::move_to(x1, y1);
  kit::line_to(x1, y2);
  kit::line_to(x2, y2);
  kit::line_to(x2, y1);
  kit::line_to(x1, y1);
}

// Line type 1 draws the dotted line. The type is then set back to 0, so the lines drawn after it
// are solid.
void dotted_line(float x1, float y1, float x2, float y2) {
  kit::set_line_type(1);
  kit::draw_line(x1, y1, x2, y2);
  kit::set_line_type(0);
}

// Each band spans the full width of the data box between its upper and lower edges, all with fill
// style 4.
void draw_bands(const LengthChartLayout& c) {
  kit::set_fill_style(4);
  const float xs[4] = {c.frame.x_min, c.frame.x_min, c.frame.x_max, c.frame.x_max};
  for (const LengthChartBand& band : c.bands) {
    kit::set_colour(kit::Rgb::from_packed(band.colour));
    const float ys[4] = {band.upper, band.lower, band.lower, band.upper};
    kit::fill_polygon(xs, ys);
  }
}

// Which numbers of a major tick family to draw (each whole, none running into another), in the font and
// justification in force.
std::vector<bool> legible_numbers(const LengthTickFamily& family, const char* descriptor) {
  std::vector<kit::PlacedText> texts;
  for (std::size_t k = 0; k < family.labels.size(); ++k)
    texts.push_back({family.label_points[k].x, family.label_points[k].y, kit::real_text(family.labels[k], descriptor)});
  return kit::legible_texts(texts);
}

void draw_length_axis(const LengthChartLayout& c) {
  const PlotRange& f = c.frame;
  for (const LengthTickFamily& family : c.length_ticks) {
    std::vector<bool> drawn;
    if (family.major) {
      set_text_font(c.length_label_font);
      kit::set_text_justify(1, 0.0f);
      drawn = legible_numbers(family, c.length_descriptor);
    }
    // Each tick runs left from x_min by the family's length. A major tick also gets its number
    // (only when legible) and a dotted grid line across the box.
    for (std::size_t k = 0; k < family.positions.size(); ++k) {
      const float y = family.positions[k];
      kit::draw_line(f.x_min, y, f.x_min - family.length, y);
      if (!family.major) continue;
      set_text_font(c.length_label_font);
      kit::set_text_justify(1, 0.0f);
      const ChartPoint& at = family.label_points[k];
      if (drawn[k]) kit::draw_real(at.x, at.y, family.labels[k], c.length_descriptor);
      dotted_line(f.x_min, y, f.x_max, y);
    }
  }
  // The caption is written turned by 90 degrees, then justification is set back to 0 degrees for
  // later text.
  set_text_font(c.caption_font);
  kit::set_text_justify(1, 90.0f);
  kit::draw_text(c.caption_point.x, c.caption_point.y, c.length_caption);
  kit::set_text_justify(1, 0.0f);
}

void draw_value_axis(const LengthChartLayout& c) {
  const PlotRange& f = c.frame;
  for (const LengthTickFamily& family : c.value_ticks) {
    std::vector<bool> drawn;
    if (family.major) {
      set_text_font(c.value_label_font);
      kit::set_text_justify(1, 0.0f);
      drawn = legible_numbers(family, c.value_descriptor);
    }
    for (std::size_t k = 0; k < family.positions.size(); ++k) {
      const float x = family.positions[k];
      // Value ticks rise above y_max, and their grid lines drop to y_min.
      kit::draw_line(x, f.y_max, x, f.y_max + family.length);
      if (!family.major) continue;
      set_text_font(c.value_label_font);
      kit::set_text_justify(1, 0.0f);
      const ChartPoint& at = family.label_points[k];
      if (drawn[k]) kit::draw_real(at.x, at.y, family.labels[k], c.value_descriptor);
      dotted_line(x, f.y_max, x, f.y_min);
    }
  }
}

}  // namespace

void draw_length_chart_frame(const LengthChartLayout& c, kit::Target target) {
  kit::select_target(target);
  kit::set_area(0.0f, 0.0f, 1.0f, 1.0f);
  // Palette entry 0 is set to white before the clear.
  kit::set_palette_rgb(0, kWhite);
  kit::clear_area();
  kit::set_units(c.units.x_min, c.units.y_min, c.units.x_max, c.units.y_max);
  kit::set_line_width(1);
  kit::set_line_type(0);

  // The bands are painted before the outline, ticks and grid lines, so those lie on top of them.
  draw_bands(c);

  kit::set_colour(kChartGrey);
  rectangle(c.frame.x_min, c.frame.y_min, c.frame.x_max, c.frame.y_max);
  draw_length_axis(c);
  draw_value_axis(c);
  if (!c.title.empty()) {
    set_text_font(c.title_font);
    kit::set_text_justify(1, 0.0f);
    kit::draw_text(c.title_point.x, c.title_point.y, c.title);
  }
  // The outer frame uses the unit range, that is the whole picture. Justification is reset to 0
  // for whatever is drawn next.
  rectangle(c.units.x_min, c.units.y_min, c.units.x_max, c.units.y_max);
  kit::set_text_justify(0, 0.0f);
}

void draw_chart_curve(std::span<const float> x, std::span<const float> y, kit::Rgb colour) {
  kit::set_colour(colour);
  kit::set_line_type(0);
  kit::set_line_width(1);
  std::vector<float> rx, ry;
  // flush draws the run collected so far and empties it for the next one.
  const auto flush = [&] {
    kit::draw_polyline(rx, ry);  // fewer than 2 points draw nothing
    rx.clear();
    ry.clear();
  };
  // A point that is not finite ends the current run, so the line breaks there instead of joining
  // across it. Worked example: points 1, 2, NaN, 4, 5 draw two pieces, 1-2 and 4-5. The loop stops
  // at the shorter of x and y.
  for (std::size_t j = 0; j < x.size() && j < y.size(); ++j) {
    if (std::isfinite(x[j]) && std::isfinite(y[j])) {
      rx.push_back(x[j]);
      ry.push_back(y[j]);
    } else {
      flush();
    }
  }
  flush();
}

void draw_chart_markers(std::span<const float> x, std::span<const float> y, kit::Rgb colour, int symbol) {
  kit::set_colour(colour);
  // Each finite point gets its own marker with no connecting line, up to the shorter of x and y.
  for (std::size_t j = 0; j < x.size() && j < y.size(); ++j)
    if (std::isfinite(x[j]) && std::isfinite(y[j])) kit::draw_marker(x[j], y[j], symbol);
}

}  // namespace borvane::results
