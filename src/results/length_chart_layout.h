#pragma once

// Layout of the charts drawn against a length axis: the capacity of every node taken as the toe against
// pile length (depth from the head down), and the axial load transfer against elevation. Both put the
// length axis on the left, the value axis along the top edge, the layer colours as bands behind the
// data, the title in the bottom margin and an outer border round the whole plot range.
//
// Plain C++ (no Qt, no kit). Everything here is single precision, as the charts have always computed it:
// tick positions are products k S of the step, never running sums, so that a long axis does not drift.
//
// Guards: a span that is zero, negative or not finite is taken as 1; a value scale that is not finite
// (or, for the capacity chart, at or below 0.001) is 50; a tick family of more than kMaxTickFamily ticks
// is returned empty (a damaged length or value cannot stall a drawing).

#include <cstdint>
#include <string>
#include <vector>

#include "model/project.h"

namespace borvane::results {

// The margins of the length axis, as fractions of the span over 0.9 (the single-precision values).
inline constexpr float kBottomMarginFactor = 0.04000001f;
inline constexpr float kTopMarginFactor = 0.060000017f;
inline constexpr long kMaxTickFamily = 2000;

// Minor step of the length axis for a span: d = span / 100; 0.1 below 0.2, 0.2 below 0.5, 0.5 below 1,
// 1 below 2, 2 below 5, else 5 (a non-finite span: 5).
float length_step(float span);

// Minor step of the value axis: the entry of the 36-value step table nearest to width / 70, the smaller
// of two equally near.
float value_step(float width);

// One tick family of the length axis. Positions are plot units (y); labels are the values written at the
// major ticks.
struct LengthTicks {
  std::vector<float> positions;
  std::vector<float> labels;  // |y| for depth, the signed elevation otherwise
};

// Depth ticks of step s on a pile of the given span below a head at 0: y = -(k - 1) s for
// k = 1 .. int(span / s) + 1, labelled |y|. Empty above kMaxTickFamily ticks.
LengthTicks depth_ticks(float span, float step);

// Elevation ticks of step s from the head level `top` down over `span`: with t = trunc(top / s), tick k
// (k = 1, 2, ...) at (t - (k - 1)) s when top >= 0, at (t - k) s otherwise; int(span / s) + 1 ticks when
// top >= 0 and top lies on the grid (|top - t s| < 1e-6), int(span / s) otherwise. Labelled with the
// elevation itself. Empty above kMaxTickFamily ticks.
LengthTicks elevation_ticks(float top, float span, float step);

// Value ticks of step s: the multiples k s from the largest not above `left` to the smallest not below
// `right`, kept where left <= x <= right. Empty above kMaxTickFamily candidates.
std::vector<float> value_ticks(float left, float right, float step);

// A layer band: the layer (1-based), its edges (plot units, upper above lower) and its colour (packed
// RGB; white for a null layer).
struct LengthChartBand {
  int layer = 0;
  float upper = 0.0f;
  float lower = 0.0f;
  std::int32_t colour = 0;
  bool null_layer = false;
};

// Bands of layers 1 .. LayerNo (above 50: 50; below 1: none) measured down from `top` by the cumulative
// thickness: layer i spans top - (c_i - t_i) to top - c_i; the only layer, and the last of two or more,
// ends at top - span whatever its thickness; a band starting at or below top - span is skipped, one
// reaching below is cut there; a band with an edge that is not finite is skipped. `span` is used as
// given (the caller guards it).
std::vector<LengthChartBand> length_chart_bands(const model::LayerTable& layers, float top, float span);

// The model step before a length chart: every null layer whose band is drawn stores white as its colour;
// a null layer whose band is skipped keeps its colour. The top and span are guarded as the layout guards
// them. Writes LayerTable.colour only.
void normalise_for_length_chart(model::Project& project, float top, float span);

// Which chart: the capacity chart (depth axis, "Pile Length" caption, fonts of the capacity chart, the
// 0.001 threshold of its value scale) or the load transfer plot (elevation axis, its own fonts).
enum class LengthChartKind { capacity, load_transfer };

struct LengthChartRequest {
  LengthChartKind kind = LengthChartKind::capacity;
  float max_abs = 0.0f;  // largest |value| that sets the value scale (non-finite allowed: the fallback)
  float top = 0.0f;      // level of the head: 0 for depth, the head elevation otherwise
  float span = 0.0f;     // pile length (guarded)
  const model::LayerTable* layers = nullptr;  // bands; none when null
  std::string length_caption;                 // "Pile Length (m)", "Elevation (m)", ...
  std::string title;                          // empty: no title
  std::vector<std::string> legend;            // one row per label (capacity chart)
};

struct PlotRange {
  float x_min = 0.0f;  // left
  float y_min = 0.0f;  // bottom
  float x_max = 0.0f;  // right
  float y_max = 0.0f;  // top
};

// A character size as fractions of the graphics area.
struct FontSize {
  float width = 0.0f;
  float height = 0.0f;
};

struct ChartPoint {
  float x = 0.0f;
  float y = 0.0f;
};

// One family of ticks of either axis: where they lie (plot units along the axis), how long they are (plot
// units away from the frame), whether they are labelled with a dotted grid line across the frame.
struct LengthTickFamily {
  std::vector<float> positions;
  float length = 0.0f;
  bool major = false;  // labelled, with a grid line
  std::vector<float> labels;       // values written at the ticks (major families)
  std::vector<ChartPoint> label_points;
};

struct LegendRow {
  std::string label;
  ChartPoint marker;         // the curve's marker
  float line_from = 0.0f;    // x of the curve-coloured line, at marker.y
  float line_to = 0.0f;
  ChartPoint label_point;    // left end of the label
};

struct LengthChartLayout {
  float value_scale = 0.0f;  // V
  float span = 0.0f;         // guarded span
  float q = 0.0f;            // V / 7, the left margin's width
  float top_margin = 0.0f;   // T = 0.060000017 span / 0.9
  PlotRange units;           // the plot units of the graphics area (also the outer border)
  PlotRange frame;           // the data rectangle
  std::vector<LengthChartBand> bands;
  float value_step = 0.0f;   // minor step s of the value axis
  std::vector<LengthTickFamily> length_ticks;  // minor, medium, major; positions are y
  std::vector<LengthTickFamily> value_ticks;   // minor, medium, major; positions are x
  const char* length_descriptor = "(F6.1)";
  const char* value_descriptor = "(F11.1)";
  FontSize length_label_font;
  FontSize value_label_font;
  FontSize caption_font;
  FontSize title_font;
  FontSize marker_font;
  FontSize legend_font;
  std::string length_caption;
  ChartPoint caption_point;  // centred, turned by 90 degrees
  std::string title;
  ChartPoint title_point;    // centred
  std::vector<LegendRow> legend;
};

// Everything the chart draws, in plot units.
LengthChartLayout length_chart_layout(const LengthChartRequest& request);

// The largest |v| over the finite values (0 when none).
float max_abs_finite(const std::vector<float>& values);

}  // namespace borvane::results
