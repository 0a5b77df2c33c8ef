#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

// The report of the lateral analysis' input: a banner, then the sections "Title", "Option", "Pile
// Input", "Soil Layer" and "Load", as CR LF text lines with their character formats. The editor
// window that shows it (lateralfe/ui) puts the text and applies the spans in order.
//
// Line layout: a value line is its caption blank-filled (or cut) to 75 characters, one TAB (two after
// "Date:"), the value text and CR LF, so that the value starts in column 77 (78). A number's value
// text is the kit conversion with the line's edit descriptor ("**********" when it does not fit),
// its trailing blanks removed and then left-adjusted (leading blanks moved to the end), so that it
// keeps the descriptor's width; a title keeps its leading blanks and loses its trailing ones; a
// layer name is left-adjusted like a number. Captions carry SI units whatever the unit system.
namespace borvane::lateralfe {

inline constexpr std::int32_t kReportHeadingColour = 0 + 256 * 0 + 65536 * 255;     // RGB(0, 0, 255)
inline constexpr std::int32_t kReportBodyColour = 0;                                // RGB(0, 0, 0)
inline constexpr std::int32_t kReportValueBackground = 255 + 256 * 210 + 65536 * 210;  // RGB(255, 210, 210)
inline constexpr int kReportResetLength = 5000;  // characters a section's format reset covers

// Character formats of positions first..last (1-based, inclusive, CR and LF counted; clipped to
// the text). Unset attributes stay as they are; colours packed r + 256 g + 65536 b.
struct ReportSpan {
  int first = 0;
  int last = 0;
  std::optional<bool> bold;
  std::optional<bool> underline;
  std::optional<std::int32_t> colour;
  std::optional<std::int32_t> background;

  friend bool operator==(const ReportSpan&, const ReportSpan&) = default;
};

struct LateralReport {
  std::string text;               // the whole report, CR LF line ends
  std::vector<ReportSpan> spans;  // in the order they are applied
  // Debug values of the line re-read after the "Description:" line: the line's first position,
  // the position past its end that is looked up (first + description length + 79) and that
  // position's line (the line after the description).
  std::int32_t description_position = 0;
  std::int32_t lookup_position = 0;
  std::int32_t line_after_description = 0;
};

// Builds the report of project; max_load_steps is listed as the maximum number of load steps.
// Segments, distributed-load rows and layers are listed at most to their capacities (10, 301, 50).
// A distributed-load row lists its node's depth (node - 1) L / N (asterisks for a node the pile
// lacks) and the shear and moment stored at that node. A code outside its set (section type, head connection, water state, layer type, p-y
// model) writes no line for it. Reads the project only.
LateralReport build_lateral_input_report(const model::Project& project, std::int32_t max_load_steps);

}  // namespace borvane::lateralfe
