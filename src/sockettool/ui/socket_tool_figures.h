#pragma once

// The socket tool's pictures in picture field 1357 of dialog 147: the method sketches shown while a
// case is chosen and the result figures drawn after an analysis. Each call clears the field and draws
// the whole picture in the tool's frame (plot units x -20..20, y -20..25; the lateral result figures
// scale them with the length). They read only their arguments and nothing of the project.

#include "sockettool/figure_layout.h"
#include "sockettool/socket_tool_inputs.h"

namespace borvane::sockettool::ui {

inline constexpr int kToolDialog = 147;
inline constexpr int kPictureField = 1357;

// Lateral bearing failure, socket top above (below = false) or below (below = true) the point of
// zero shear: the same sketch whatever the fields hold, the lateral force pointing right or left.
void draw_lateral_bearing_sketch(bool below);
// Planar failure with a specified dip (with_theta) or the critical dip searched: the picture and the
// list of the inputs (Cs never listed).
void draw_planar_failure_sketch(const SocketToolInputs& in, bool with_theta);

// Lateral bearing result figure: D (m), qu (kPa), H (kN), BM (kN.m), L (m) and z (m) of an ok analysis,
// qu_d (kN/m). L must be finite and greater than 0.
void draw_lateral_bearing_result(bool below, double diameter, double qu, double horizontal_force, double moment,
                                 double length, double z, double qu_d);
// Planar result figure: the picture and the 21-line block of the inputs and results. Writes the debug
// line "D1 = " before the block.
void draw_planar_failure_result(const SocketToolInputs& in, const PlanarFigureValues& r, bool specified_dip);

}  // namespace borvane::sockettool::ui
