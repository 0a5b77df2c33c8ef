#pragma once

// Drawing of the charts against a length axis (results/length_chart_layout.h) through the kit's graphics:
// the background, bands, frame, both axes, title and outer border, and the curves with their markers.

#include <span>

#include "kit/graphics.h"
#include "results/length_chart_layout.h"

namespace borvane::results {

// Dark grey of frames, ticks, numbers, grid lines, captions, titles and legend labels: RGB(60, 60, 60).
inline constexpr kit::Palette kChartGrey{208};

// Selects the target and draws, each over the earlier: area (0, 0)-(1, 1), palette entry 0 white, clear,
// the plot units; the bands (solid fill); the frame; the length axis (ticks left of the frame, labels,
// dotted grid lines, the caption turned by 90 degrees); the value axis (ticks up from the top edge,
// labels, dotted grid lines); the title when there is one; the outer border round the plot range.
// Leaves line type 0, width 1 and justification left at angle 0.
void draw_length_chart_frame(const LengthChartLayout& layout, kit::Target target);

// A solid polyline in the colour through the points (x_j, y_j); a point with a coordinate that is not
// finite is left out and splits the line.
void draw_chart_curve(std::span<const float> x, std::span<const float> y, kit::Rgb colour);

// Marker `symbol` in the colour at every point whose coordinates are finite (size from the font in force).
void draw_chart_markers(std::span<const float> x, std::span<const float> y, kit::Rgb colour, int symbol);

}  // namespace borvane::results
