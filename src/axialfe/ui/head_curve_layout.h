#pragma once

// Layout of the pile-head load-settlement (or tension-uplift) plot with the capacity summary, the
// picture of dialog 144: the head_curve variant of the curve chart layout, the summary box and the
// design-load marks. Plain C++ (no Qt, no kit); it sits beside its drawing because the chart layout it
// extends belongs to the GUI library. Single precision, as the plot draws.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/results.h"
#include "results/curve_chart_layout.h"

namespace borvane::axialfe::ui {

// The texts the plot writes besides its axes: the four summary lines (shaft, end bearing, pile
// weight, capacity), the design load P ("(F8.1)") and its settlement s' in mm ("(F5.1)" below 9999,
// else "(ES11.3)"), both without leading and trailing blanks.
struct HeadCurveTexts {
  std::array<std::string, 4> summary;
  std::string design_load;
  std::string design_settlement;
};

// The design load P and its settlement s' marked in green, in plot units.
struct HeadCurveDesignMarks {
  bool drawn = false;  // false when P or s' is not finite: no mark at all
  // From (x_1, P) to (x_1 + s', P) and down to (x_1 + s', 0), x_1 the first point's settlement; empty
  // when x_1 is not finite.
  std::vector<float> line_x, line_y;
  results::ChartText load_label;        // P at (s' + sx, 0.5 P), left-justified
  results::ChartText settlement_label;  // s' at (0.5 s', P + sy)
  // Solid arrowheads: (s', 0), (s' + 0.3 sx, 1.5 sy), (s' - 0.3 sx, 1.5 sy) pointing down at the
  // settlement axis; (0, P), (1.5 sx, P + 0.3 sy), (1.5 sx, P - 0.3 sy) pointing left at the force axis.
  std::array<float, 3> down_x{}, down_y{};
  std::array<float, 3> left_x{}, left_y{};
};

struct HeadCurveLayout {
  results::CurveChartLayout chart;  // axes, ticks, numbers, captions and title
  results::ChartCurve curve;        // x = 1000 |settlement| (mm), y = the load with its sign (kN)
  HeadCurveTexts texts;
  std::string summary_text;  // the three summary lines drawn, joined by CR
  // The summary's box in plot units: from (xm + 0.1 (x2 - xm), y1 + 0.1 (ym - y1)) to
  // (0.45 (x1 + x2) + 0.9 (x2 - 0.45 (x1 + x2)), y1 + 0.5 (ym - y1)), xm and ym the middle of the
  // plot-unit window (x1, y1)-(x2, y2).
  float box_left = 0.0f, box_bottom = 0.0f, box_right = 0.0f, box_top = 0.0f;
  HeadCurveDesignMarks design;
};

// Reads the project's load direction, settlement method and design load (PileData head load) and the
// summary's shaft and end-bearing capacities, pile weight and settlement at the design load (m); takes
// max(0, min(count, both array lengths)) points. Values that are not finite stay out of the ranges and
// the curve's drawing; with no point the chart has the layout's empty ranges.
HeadCurveLayout head_curve_layout(const model::Project& project, const model::ResultsSummary& summary,
                                  std::span<const double> loads, std::span<const double> settlements, int count);

}  // namespace borvane::axialfe::ui
