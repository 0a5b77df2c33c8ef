/*
 * Builds the tool's result and failure texts and runs one case from start to finish.
 * analyse_socket_tool switches on the case: cases 1 and 2 call the closed-form lateral solvers,
 * and cases 3 and 4 call solve_socket_length with option 1 or 2 and the trace. The chosen solver's
 * status and message are copied into the analysis. The text is then either the result text from
 * the solver's numbers or the failure text from its reason. Both text builders start from
 * socket_tool_title, so a case outside 1..4 yields an empty text.
 */
#include "sockettool/socket_tool_analysis.h"

#include "format/format.h"

namespace borvane::sockettool {

using namespace borvane::format::literals;

namespace {
// CR LF goes only between lines, never after the last one, so no text ends with a line break.
constexpr std::string_view kLineBreak = "\r\n";
}  // namespace

std::string tool_number_text(double value) {
  // double_to_string pads the number to width 12; left_adjust moves it to the front and
  // trim_trailing_blanks drops the padding, so 1.784 becomes "1.78".
  return format::trim_trailing_blanks(format::left_adjust(format::double_to_string(value, "(F12.2)"_ed)));
}

std::string_view socket_tool_title(int iset) {
  switch (iset) {
    case kCaseAboveZeroShear:
      return "Analysis for Lateral Bearing Failure for Socket Top above Point of Zero Shear";
    case kCaseBelowZeroShear:
      return "Analysis for Lateral Bearing Failure for Socket Top below Point of Zero Shear";
    case kCaseGivenDip:
      return "Analysis for Planar Discontinuity Controlled Failure with Specified Dip Angle of "
             "Discontinuity";
    case kCaseCriticalDip:
      return "Analysis for Planar Discontinuity Controlled Failure with Critical Dip Angle of "
             "Discontinuity";
    default: return {};
  }
}

std::string socket_tool_result_text(int iset, const SocketToolTextValues& v) {
  std::string text(socket_tool_title(iset));
  // An unknown case has an empty title, and that empty string is returned as the whole text.
  if (text.empty()) return text;
  text += kLineBreak;
  if (iset == kCaseAboveZeroShear || iset == kCaseBelowZeroShear) {
    text += "Required Rock Socket Length = " + tool_number_text(v.length) + " m";
    return text;
  }
  text += "Required Rock Socket Length, dr = " + tool_number_text(v.length) + " m";
  text += kLineBreak;
  if (iset == kCaseGivenDip) {
    text += "F1                   = " + tool_number_text(v.f1) + " kN";
    text += kLineBreak;
    text += "F2                   = " + tool_number_text(v.f2) + " kN";
  } else {
    text += "Critical Dip Angle   = " + tool_number_text(v.dip) + " degree";
    text += kLineBreak;
    // Case 4 puts F1 and F2 on one line, with F1 closed by a semicolon and five spaces; only case
    // 3 gives F2 a line of its own.
    text += "F1                   = " + tool_number_text(v.f1) + " kN;";
    text += "     F2                   = " + tool_number_text(v.f2) + " kN";
  }
  return text;
}

std::string socket_tool_failure_text(int iset, std::string_view reason) {
  std::string text(socket_tool_title(iset));
  if (text.empty()) return text;
  text += kLineBreak;
  text += "No valid socket length: ";
  text += reason;
  return text;
}

SocketToolAnalysis analyse_socket_tool(const SocketToolInputs& inputs, int iset,
                                       const model::DebugSink& trace) {
  SocketToolAnalysis a;
  a.iset = iset;
  SocketToolTextValues values;
  switch (iset) {
    case kCaseAboveZeroShear:
    case kCaseBelowZeroShear:
      // Both lateral cases take the same five inputs; only the socket-top position chooses which
      // solver runs.
      a.lateral = iset == kCaseAboveZeroShear
                      ? compute_socket_length_above_zero_shear(inputs.diameter, inputs.qu,
                                                               inputs.horizontal_force,
                                                               inputs.moment,
                                                               inputs.resistance_factor)
                      : compute_socket_length_below_zero_shear(inputs.diameter, inputs.qu,
                                                               inputs.horizontal_force,
                                                               inputs.moment,
                                                               inputs.resistance_factor);
      a.status = a.lateral.status;
      a.message = a.lateral.message;
      values.length = a.lateral.length;
      break;
    case kCaseGivenDip:
    case kCaseCriticalDip:
      a.planar = solve_socket_length(
          inputs, iset == kCaseGivenDip ? kOptionGivenDip : kOptionCriticalDip, trace);
      a.status = a.planar.status;
      a.message = a.planar.message;
      // The aggregate order is length, dip, f1, f2, with dr as the length shown; case 3 carries
      // the dip too, but only case 4's text prints it.
      values = {a.planar.dr, a.planar.dip, a.planar.f1, a.planar.f2};
      break;
    default:
      a.status = SocketToolStatus::no_case;
      a.message = "no method case is selected.";
      // Returns before any text is built, so text stays empty and no_case shows nothing.
      return a;
  }
  // On failure the numbers in values are dropped: only the title and the reason are shown.
  a.text = a.ok() ? socket_tool_result_text(iset, values) : socket_tool_failure_text(iset, a.message);
  return a;
}

}  // namespace borvane::sockettool
