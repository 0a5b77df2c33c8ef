#pragma once

// Layout of the x-y curve charts: the Q-W curve at the toe, the T-Z curves of chosen nodes and the
// pile-head response charts. Plain C++ (no Qt, no kit), single precision as the charts draw.
//
// The data box runs from (xmin, ymin) to (xmax, ymax); the graphics area is the whole picture with
// margins L = 0.075 rX/0.875 left, R = 0.05 rX/0.875 right, B = 0.075 rY/0.825 below and
// T = 0.1 rY/0.825 above, so the data fill 0.075..0.95 of the width and 0.075..0.9 of the height.
//
// Guards: values that are not finite stay out of the ranges (and the drawing leaves them out of curves
// and markers); with no usable point the ranges are x 0..1 and y 0..50; an x range of zero span becomes
// xmin..xmin + 1; a tick family of more than kMaxChartTicks ticks is not drawn (drawn = false, no
// positions, no numbers).

#include <span>
#include <string>
#include <vector>

namespace borvane::results {

inline constexpr long kMaxChartTicks = 2000;

// qw_curve: the Q-W and T-Z charts (medium and major x ticks at i 5t and i 10t from i = 1, the fine
// y ladder). head_response: the pile-head response charts (every x family from xmin at k S, k = 0, 1, ...;
// a y ladder that starts at 2.5). head_curve: the pile-head load-settlement plot of the axial
// finite-element tool: the x ladder and tick counts of axialfe/views/head_curve_plot.h (a step of 0.01 for
// v in [0.01, 0.025), v truncated from 1 on), medium and major x ticks as qw_curve, the head_response y
// ladder with 5 trunc(rY / 250) from v' = 1000 on, and each x number "(F6.1)" below 9999, else "(ES11.3)"
// (request.x_descriptor is not used).
enum class CurveChartVariant { qw_curve, head_response, head_curve };

// One curve in plotted values: x already 1000 |x| (mm, or rad x 10^3), y as given.
struct ChartCurve {
  std::vector<float> x;
  std::vector<float> y;
};
// x_k = 1000 |x_k| and y_k = y_k in single precision (the shorter length of the two).
ChartCurve chart_curve(std::span<const double> x, std::span<const double> y);

struct CurveChartRequest {
  std::vector<ChartCurve> curves;
  std::string x_descriptor = "(F6.1)";  // numbers of the major x ticks
  std::string x_title;
  std::string y_title;
  std::string title;
  CurveChartVariant variant = CurveChartVariant::qw_curve;
};

// One family of ticks of an axis: positions along the axis, the tick length in the other axis's units.
struct TickFamily {
  std::vector<float> at;
  float length = 0.0f;
  bool drawn = true;  // false: more than kMaxChartTicks ticks
};

struct ChartNumber {
  float x = 0.0f;
  float y = 0.0f;
  float value = 0.0f;
  std::string descriptor;  // the edit descriptor it is written with
};

struct ChartText {
  float x = 0.0f;
  float y = 0.0f;
  std::string text;
};

struct CurveChartLayout {
  float xmin = 0.0f, xmax = 1.0f, ymin = 0.0f, ymax = 50.0f;  // data box
  float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;  // margins L, R, B, T
  // Plot units of the graphics area (the whole picture): x from ux1 to ux2, y from uy1 (bottom) to uy2.
  float ux1 = 0.0f, uy1 = 0.0f, ux2 = 1.0f, uy2 = 1.0f;
  float x_step = 0.0f;  // minor step t; medium 5t, major 10t
  float y_step = 0.0f;  // minor step u; medium 5u, major 10u
  // x ticks rise from y = ymin; y ticks point left from x = xmin.
  TickFamily x_minor, x_medium, x_major;
  TickFamily y_minor, y_medium, y_major;
  // Numbers of the major ticks: x centred below the axis (with x_descriptor but in the head_curve
  // variant); y turned by 90 degrees with "(F9.1)". Each major tick also has a dotted grid line across
  // the data box.
  std::vector<ChartNumber> x_numbers;
  std::vector<ChartNumber> y_numbers;
  std::string x_descriptor;
  ChartText x_title;  // centred below the x numbers
  ChartText y_title;  // turned by 90 degrees, left of the y numbers
  ChartText title;    // centred above the data box
};

// Minor x step t from v = rX / 50 (the same ladder in both variants).
float x_tick_step(float v);
// Minor y step u from v' = rY / 50 (from v' = 1000 on: 5 floor(rY / 250), that is 5 floor(v' / 5)).
// The head_curve variant takes the head_response ladder.
float y_tick_step(float v, CurveChartVariant variant);

CurveChartLayout curve_chart_layout(const CurveChartRequest& request);

}  // namespace borvane::results
