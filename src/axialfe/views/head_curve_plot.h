#pragma once

// The pure halves of the pile-head load-settlement plot with the capacity summary: the tick steps of
// both axes, the tick counts and the texts drawn.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace borvane::axialfe::views {

// Settlement tick step (mm) from r = the settlement span / 50 (single precision, as the plot works):
// 0.00005 below 0.0001, 0.00025, 0.00075, 0.0025, 0.0075, 0.01 for [0.01, 0.025), 0.025, 0.075,
// 0.25, 0.75 below 1, else r truncated to a whole number. The thresholds up to 0.05 compare in
// double precision, the others in single.
float settlement_tick_step(float r);

// Force tick step (kN) from q = the force span / 50 and the span dy: 2.5 below 5, 7.5, 25, 75, 150,
// 250, 350, 450, 550, 750 for [600, 800), 900 below 1000, else 5 trunc(dy / 250).
float force_tick_step(float q, float dy);

// Minor, medium and major tick counts of a span (magnitude taken) with the step, divided in single
// precision as the plot's geometry is; 0 for a step that is not positive or a span that is not finite.
struct TickCounts {
  std::int64_t minor = 0;
  std::int64_t medium = 0;
  std::int64_t major = 0;
};
// Settlement axis: trunc(span/s), trunc(span/5s), trunc(span/10s).
TickCounts settlement_tick_counts(float span, float step);
// Force axis: trunc(span/s), trunc(span/5s) + 1, trunc(span/10s) + 1 (at least one major tick).
TickCounts force_tick_counts(float span, float step);

// A settlement value (mm) as its label: "(F6.1)" below 9999, else "(ES11.3)"; the descriptor alone.
std::string settlement_tick_label(float x);
std::string_view settlement_tick_descriptor(float x);

// The four summary lines (labels as shown, then the number "(F10.1)" without its trailing blanks),
// and the three drawn, joined by CR: shaft, end bearing and capacity in compression (load direction
// 1; capacity Qs + Qb), shaft, pile weight and capacity in tension (Qs + W).
struct HeadCurveSummary {
  std::array<std::string, 4> lines;  // shaft, end bearing, pile weight, capacity
  std::string drawn;
};
HeadCurveSummary head_curve_summary(std::int32_t load_direction, float shaft, float end_bearing, float weight);

// The axis caption and title by direction and method ("" where no title is drawn).
std::string head_curve_settlement_caption(std::int32_t load_direction);
std::string head_curve_title(std::int32_t load_direction, std::int32_t socket_method);

// The design-load label ("(F8.1)") and its settlement label ("(F5.1)" below 9999, else "(ES11.3)"),
// both without leading and trailing blanks.
std::string design_load_label(float load);
std::string design_settlement_label(float settlement_mm);

}  // namespace borvane::axialfe::views
