#pragma once

// Layout values and texts of the socket tool's pictures (plain C++, no drawing): the scale of the
// lateral-bearing result figure, the depths the planar result figure derives, and the text blocks
// both kinds of picture write. Numbers are formatted by tool_number_text ("(F12.2)", trimmed).

#include <string>

#include "sockettool/socket_tool_inputs.h"

namespace borvane::sockettool {

// The lateral-bearing picture, drawn in plot units x -2u..2u and y -2u..2.5u. The sketches take
// u = 10; the result figure takes u = L / 3.09375, so the pile (from 30h down to -25h) is L long in
// metres. Coordinates are single precision (the graphics kit's); F1 and F2 are double.
struct LateralFigureLayout {
  float u = 0.0f;
  float w = 0.0f;    // u / 20, steps across
  float h = 0.0f;    // 0.05625 u, steps down the pile
  float x_left = 0.0f, y_bottom = 0.0f, x_right = 0.0f, y_top = 0.0f;  // plot units
  float y_z = 0.0f;  // level where the rock reaction reverses, z below the socket top
  float y1 = 0.0f;   // level of the F1 arrow (middle of the upper block, one step lower)
  float y2 = 0.0f;   // level of the F2 arrow (middle of the lower block, one step lower)
  double f1 = 0.0;   // z D qu, kN (unfactored upper block)
  double f2 = 0.0;   // D (L - z) qu, kN (unfactored lower block)
};

// Layout of the sketch (u = 10, no reversal: y_z, y1, y2, f1 and f2 are 0).
[[nodiscard]] LateralFigureLayout lateral_sketch_layout();
// Layout of the result figure for a length L > 0 (m), reversal depth z (m), D (m) and qu (kPa).
// The caller draws only a finite L > 0 (an ok analysis).
[[nodiscard]] LateralFigureLayout lateral_result_layout(double length, double z, double diameter, double qu);

// The four-line input summary of the lateral result figure, lines joined by CR.
[[nodiscard]] std::string lateral_input_summary(double diameter, double qu, double horizontal_force,
                                                double moment);

// Values the planar result figure shows besides the inputs (m, kN/m, degrees).
struct PlanarFigureValues {
  double d1 = 0.0, d2 = 0.0, dr = 0.0, f1 = 0.0, f2 = 0.0;
  double dip = 0.0;  // the given Theta, or the critical dip found
};
// Depth of F1 below the socket top: z = 2 d1 / 3 (m).
[[nodiscard]] double planar_force_depth(double d1);
// Pile length from the ground surface to the socket base: L = dr + ds (m).
[[nodiscard]] double planar_pile_length(double dr, double ds);

// The planar sketch's input list, lines joined by CR: 13 lines with Theta (specified dip), 12
// without it (critical dip). Cs is not listed; RF is listed with two decimals and no unit.
[[nodiscard]] std::string planar_input_list(const SocketToolInputs& in, bool with_theta);
// The planar result figure's 21-line block, lines joined by CR: the inputs (Theta as line 10 for a
// specified dip), a rule, the results (Theta as line 19, after F2, for the critical dip).
[[nodiscard]] std::string planar_result_block(const SocketToolInputs& in, const PlanarFigureValues& r,
                                              bool specified_dip);

}  // namespace borvane::sockettool
