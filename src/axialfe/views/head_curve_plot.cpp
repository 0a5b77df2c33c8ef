/*
 * Pure helpers for the pile-head plot that neither draw nor hold state. Step tables map a ratio
 * (span / 50) to each axis's tick step, and the tick counts divide a span by a step in single
 * precision. The text helpers build the capacity summary, the axis caption, the title and the
 * design labels through Fortran-style edit descriptors. Load direction decides compression or
 * tension throughout, via LoadDirection::is_compression.
 */
#include "axialfe/views/head_curve_plot.h"

#include <cmath>
#include <limits>

#include "format/field_output.h"
#include "format/text_util.h"
#include "model/codes.h"
#include "model/settlement_methods.h"

namespace borvane::axialfe::views {

namespace {

using namespace format::literals;

// One row of a step table: values below `below` take `step`.
struct StepRow {
  // The threshold is kept in double so that the first rows can be compared without rounding it to
  // float.
  double below;
  float step;
};

// Rows ascend, and the first row whose threshold exceeds r gives the step.
constexpr std::array<StepRow, 10> kSettlementSteps = {{{0.0001, 0.00005f},
                                                      {0.0005, 0.00025f},
                                                      {0.001, 0.00075f},
                                                      {0.005, 0.0025f},
                                                      {0.01, 0.0075f},
                                                      {0.025, 0.01f},
                                                      {0.05, 0.025f},
                                                      {0.1, 0.075f},
                                                      {0.5, 0.25f},
                                                      {1.0, 0.75f}}};
// The first seven rows compare r widened to double, and the rest compare against the threshold
// rounded to float. The two differ where the float threshold rounds down: r = 0.0001f lies just
// below 0.0001 in double and takes 0.00005, where a float compare would fall through to the next
// row.
constexpr std::size_t kDoubleComparisons = 7;

// Each step applies below its row's threshold and at or above the previous row's; for example, q =
// 650 passes the 600 row and takes 750 from the 700 row.
constexpr std::array<StepRow, 12> kForceSteps = {{{5, 2.5f},
                                                 {10, 7.5f},
                                                 {50, 25.0f},
                                                 {100, 75.0f},
                                                 {200, 150.0f},
                                                 {300, 250.0f},
                                                 {400, 350.0f},
                                                 {500, 450.0f},
                                                 {600, 550.0f},
                                                 {700, 750.0f},
                                                 {800, 750.0f},
                                                 {1000, 900.0f}}};

// Turns a quotient into a whole count: NaN, infinities, zero and negatives give 0, and the cap
// keeps the int64 conversion defined.
std::int64_t count_of(double ratio) {
  // Far beyond any drawable count; keeps the conversion defined.
  constexpr double kMaxCount = 1.0e15;
  if (!std::isfinite(ratio) || ratio <= 0.0) return 0;
  return static_cast<std::int64_t>(std::trunc(std::min(ratio, kMaxCount)));
}

// left_adjust moves the text to the left of its field, so the trim then removes both the leading
// and the trailing blanks.
std::string trimmed(const std::string& field) { return format::trim_trailing_blanks(format::left_adjust(field)); }

}  // namespace

float settlement_tick_step(float r) {
  for (std::size_t k = 0; k < kSettlementSteps.size(); ++k) {
    const bool below = k < kDoubleComparisons ? static_cast<double>(r) < kSettlementSteps[k].below
                                              : r < static_cast<float>(kSettlementSteps[k].below);
    if (below) return kSettlementSteps[k].step;
  }
  // For r of 1 or more the step is r truncated, so r = 3.7 gives 3. A NaN r fails every comparison
  // and comes back as NaN.
  return std::trunc(r);
}

float force_tick_step(float q, float dy) {
  for (const StepRow& row : kForceSteps)
    if (q < static_cast<float>(row.below)) return row.step;
  // Above the table, dy = 60000 gives q = 1200 and a step of 5 * trunc(240) = 1200.
  return 5.0f * std::trunc(dy / 250.0f);
}

// The ratios in single precision: dxa / sx, dxa / (5 sx), dxa / (10 sx) as the plot forms them (a
// double division can fall just below a whole number the float division reaches, e.g. 0.3 / 0.1).
TickCounts settlement_tick_counts(float span, float step) {
  const float a = std::fabs(span);
  // The negated test also rejects a NaN step.
  if (!(step > 0.0f) || !std::isfinite(a)) return {};
  // For example, span -30 with step 3 gives 10 minor, 2 medium and 1 major tick.
  return {count_of(a / step), count_of(a / (5.0f * step)), count_of(a / (10.0f * step))};
}

TickCounts force_tick_counts(float span, float step) {
  const float a = std::fabs(span);
  if (!(step > 0.0f) || !std::isfinite(a)) return {};
  // The same span 30 with step 3 gives 10, 3 and 2, since the force axis adds one medium and one
  // major tick.
  return {count_of(a / step), count_of(a / (5.0f * step)) + 1, count_of(a / (10.0f * step)) + 1};
}

std::string_view settlement_tick_descriptor(float x) { return x < 9999.0f ? "(F6.1)" : "(ES11.3)"; }

std::string settlement_tick_label(float x) {
  return format::format_real(x, *format::parse_edit_descriptor(settlement_tick_descriptor(x)));
}

HeadCurveSummary head_curve_summary(std::int32_t load_direction, float shaft, float end_bearing, float weight) {
  const bool compression = model::LoadDirection::is_compression(load_direction);
  // In compression the capacity is shaft plus end bearing; otherwise it is shaft plus pile weight.
  const float capacity = compression ? shaft + end_bearing : shaft + weight;
  auto line = [](const char* label, float value) {
    return std::string(label) + format::trim_trailing_blanks(format::format_real(value, "(F10.1)"_ed));
  };
  HeadCurveSummary s;
  s.lines = {line("Ultimate Shaft Resistance (kN)             = ", shaft),
             line("Ultimate End Bearing Resistance (kN)  = ", end_bearing),
             line("                         Pile Weight (kN)            = ", weight),
             line("Ultimate Axial Pile Capacity (kN)           = ", capacity)};
  // The middle drawn line is end bearing in compression and pile weight in tension; all four lines
  // stay in lines either way.
  s.drawn = s.lines[0] + "\r" + (compression ? s.lines[1] : s.lines[2]) + "\r" + s.lines[3];
  return s;
}

std::string head_curve_settlement_caption(std::int32_t load_direction) {
  return model::LoadDirection::is_compression(load_direction) ? "Settlement (mm)" : "Uplift (mm)";
}

std::string head_curve_title(std::int32_t load_direction, std::int32_t socket_method) {
  if (!model::LoadDirection::is_compression(load_direction)) return "Axial Tension vs Uplift for Pile Head";
  const model::SettlementMethod& method = model::settlement_method(socket_method);
  // A socket method the table does not know gives no title at all.
  if (!method.known) return {};
  return std::string("Axial Force vs Settlement for Rock Socket - ") + method.plot_name;
}

std::string design_load_label(float load) { return trimmed(format::format_real(load, "(F8.1)"_ed)); }

std::string design_settlement_label(float settlement_mm) {
  return trimmed(format::format_real(settlement_mm, settlement_mm < 9999.0f ? "(F5.1)"_ed : "(ES11.3)"_ed));
}

}  // namespace borvane::axialfe::views
