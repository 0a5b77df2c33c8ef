#pragma once
// The lateral rock-socket tool's analysis behind Analyze and Apply, as one pure function: the inputs
// are checked, the case's solver runs, its result is checked and the result text is built. The dialog
// (reading the fields, writing the text field, drawing the figures) sits on top of this.
//
//   SocketToolInputs in = kSocketToolOpeningInputs;
//   SocketToolAnalysis a = analyse_socket_tool(in, socket_tool_case(aa, bb, cc), trace);
//   if (a.status == SocketToolStatus::no_case) { /* write and draw nothing */ }
//   show(a.text);                       // the result text, or the case's title and the failure reason
//   if (a.ok()) draw(a.lateral / a.planar);

#include <string>
#include <string_view>

#include "model/debug_sink.h"
#include "sockettool/lateral_bearing.h"
#include "sockettool/planar_failure.h"
#include "sockettool/socket_tool_inputs.h"

namespace borvane::sockettool {

// A number as the tool shows it: the kit conversion with "(F12.2)", left-adjusted and trimmed
// ("1.78", "-3.00"); ten asterisks when the value does not fit or is not finite.
[[nodiscard]] std::string tool_number_text(double value);

// The first line of the result text of case iset (1..4); empty for any other case.
[[nodiscard]] std::string_view socket_tool_title(int iset);

// The numbers a result text shows: the required length (L in cases 1 and 2, dr in 3 and 4), the dip
// (case 4 only) and the wedge forces F1 and F2 (cases 3 and 4).
struct SocketToolTextValues {
  double length = 0.0;  // m
  double dip = 0.0;     // degrees
  double f1 = 0.0;      // kN
  double f2 = 0.0;      // kN
};

// The result text of case iset, lines joined by CR LF with none after the last:
//   1, 2: the title; "Required Rock Socket Length = " L " m"
//   3:    the title; "Required Rock Socket Length, dr = " dr " m"; "F1                   = " F1 " kN";
//         "F2                   = " F2 " kN"
//   4:    the title; "Required Rock Socket Length, dr = " dr " m"; "Critical Dip Angle   = " dip
//         " degree"; "F1                   = " F1 " kN;     F2                   = " F2 " kN"
// Numbers by tool_number_text; the text is never cut. Empty for a case outside 1..4.
[[nodiscard]] std::string socket_tool_result_text(int iset, const SocketToolTextValues& values);

// The text of a failed analysis: the case's title, CR LF, "No valid socket length: " and the reason.
[[nodiscard]] std::string socket_tool_failure_text(int iset, std::string_view reason);

struct SocketToolAnalysis {
  int iset = 0;
  SocketToolStatus status = SocketToolStatus::no_case;
  std::string message;           // the reason when status is not ok
  std::string text;              // what the result field shows; empty for no_case
  LateralBearingResult lateral;  // cases 1 and 2
  PlanarSolution planar;         // cases 3 and 4

  [[nodiscard]] bool ok() const { return status == SocketToolStatus::ok; }
};

// The whole analysis of case iset (1..4, see socket_tool_case) on `inputs`. Cases 1 and 2 run the
// closed forms, case 3 solve_socket_length at the given dip (option 1), case 4 with the critical-dip
// scan (option 2); the trace receives the planar solver's debug lines. Each solver checks the inputs
// first, so a failure here is the solver's status and reason; the text is then the failure text. A
// case outside 1..4 gives no_case with an empty text. Reads only its arguments; never throws.
[[nodiscard]] SocketToolAnalysis analyse_socket_tool(const SocketToolInputs& inputs, int iset,
                                                     const model::DebugSink& trace = {});

}  // namespace borvane::sockettool
