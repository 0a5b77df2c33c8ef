/*
 * Shows the lateral input report in a read-only editor window. The report text and its formatting
 * spans come from build_lateral_input_report; the whole text is put first and each span is then
 * formatted over it. Returns the kit window id.
 */
#include "lateralfe/ui/lateral_report_window.h"

#include "kit/kit.h"
#include "lateralfe/report/lateral_report.h"

namespace borvane::lateralfe::ui {

namespace {

std::optional<kit::Rgb> rgb(const std::optional<std::int32_t>& packed) {
  if (!packed) return std::nullopt;
  // Turns an optional packed colour into kit::Rgb; an absent colour stays absent in the
  // TextFormat.
  return kit::Rgb::from_packed(*packed);
}

}  // namespace

int show_lateral_input_report(const model::Project& project, const model::Results& results) {
  const LateralReport report = build_lateral_input_report(project, results.head_curve.point_count);
  kit::EditorOptions options;
  options.font_code = 3;
  options.font_points = 8;
  options.wrap = true;
  options.semi_modeless = true;
  const int window =
      kit::open_editor_window("Tyvok Input File Viewer", {600, 600}, kit::Rgb{245, 245, 245}, options);
  kit::editor_put_text(window, report.text);
  // Formats are applied only after the whole text is in place, to the positions s.first..s.last of
  // report.text.
  for (const ReportSpan& s : report.spans)
    kit::editor_format(window, s.first, s.last,
                       kit::TextFormat{s.bold, s.underline, rgb(s.colour), rgb(s.background)});
  kit::log_integer("IPOS1,", report.description_position);
  kit::log_integer("IPOS2,", report.lookup_position);
  kit::log_integer("Line,", report.line_after_description);
  return window;
}

}  // namespace borvane::lateralfe::ui
