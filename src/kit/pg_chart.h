#pragma once

// Presentation graphics: a chart with a plot area inside the picture, titles above it, axes with automatic
// ticks and numbers on its bottom and left edges, and data sets drawn in a style. Built on the kit's public
// graphics calls only (no Qt).
//
// The whole picture is the graphics area and its plot units are the chart's units extended by the margins
// around the plot area, so a chart point is a graphics point (to_graphics_units is the identity) and the
// rectangle of the whole unit range lies on the picture's edge pixels.

#include <span>
#include <string_view>

#include "kit/graphics.h"

namespace borvane::kit::pg {

// Line type, width (px) and colour of a data set's polyline; its marker (0 none) and the marker's colour.
struct DatasetStyle {
  int line_type = 0;
  int line_width = 1;
  Colour colour = Palette{223};
  int marker = 0;
  Colour marker_colour = Palette{223};
};

struct Chart {
  // Plot area in fractions of the picture, y from the bottom.
  float area_x1 = 0.1f, area_y1 = 0.1f, area_x2 = 0.95f, area_y2 = 0.9f;
  // Units: x at the plot area's left and right edges; y at its bottom and top edges (either order: a y that
  // grows downward has y_bottom > y_top).
  float x_left = 0.0f, x_right = 1.0f;
  float y_bottom = 0.0f, y_top = 1.0f;
  DatasetStyle style;
  // Decimals of the axis numbers; -1: those of the tick step (0 from a step of 1 up).
  int x_decimals = -1;
  int y_decimals = -1;
};

// The smallest step 1, 2 or 5 x 10^k that divides 0..max into at most 10 intervals; 1 for a max that is
// not positive or not finite.
double nice_step(double max);
// Decimals that show a step: 0 from 1 up, else the places of its first significant digit (0.2 -> 1,
// 0.05 -> 2).
int step_decimals(double step);

// Selects nothing: sets the current target's area to the whole picture and its units to the chart's units
// extended by the margins. False when the units are refused (an empty or non-finite range).
bool begin(const Chart& chart);
// Chart units to graphics units: the identity.
PlotPoint to_graphics_units(const Chart& chart, float x, float y);

// A title line centred over the plot area, `position` x the top margin below the picture's top (0.45 the
// title, 0.7 the subtitle below it), in the font and colour in force.
void draw_title(const Chart& chart, std::string_view text, float position);
// The x axis title centred under the plot area, `position` x the bottom margin below it.
void draw_x_title(const Chart& chart, std::string_view text, float position);
// The y axis title turned by 90 degrees, centred beside the plot area, `position` x the left margin left
// of it.
void draw_y_title(const Chart& chart, std::string_view text, float position);
// The plot area's border, in the colour in force.
void draw_frame(const Chart& chart);
// The x axis on the plot area's bottom edge with ticks at 0, S, 2S, ... up to the axis end (S = nice_step
// of the larger end), pointing outward 1 % of the picture's height, and their numbers at 0.25 of the
// bottom margin below, in the font and colour in force.
void draw_x_axis(const Chart& chart);
// The y axis on the left edge likewise; numbers turned by 90 degrees at 0.25 of the left margin.
void draw_y_axis(const Chart& chart);
// The polyline of the finite points in the chart's style, then its marker at each of them sized by the
// font in force. Fewer points than the shorter span draws only what there is.
void draw_dataset(const Chart& chart, std::span<const float> xs, std::span<const float> ys);

}  // namespace borvane::kit::pg
