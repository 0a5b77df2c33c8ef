/*
 * Computes the plot frame and arrow levels of the lateral-bearing figures and builds the text
 * blocks of the lateral and planar pictures. frame_of sets the whole frame from one scale u, and
 * lateral_result_layout picks u from the length and adds the reversal level and the block forces.
 * The planar texts share planar_inputs_to_beta and add_loads, with Theta placed by the caller's
 * flag. Each line is a label, tool_number_text of the value and a unit, and add joins the lines
 * with CR.
 */
#include "sockettool/figure_layout.h"

#include "sockettool/socket_tool_analysis.h"

namespace borvane::sockettool {
namespace {

LateralFigureLayout frame_of(float u) {
  LateralFigureLayout f;
  f.u = u;
  // The frame spans 4u across and 4.5u down, in 80 steps each, so w = u/20 and h = 0.05625u. With
  // u = 10 the frame is -20..20 by -20..25, with w = 0.5 and h = 0.5625.
  f.w = (2.0f * u - (-2.0f * u)) / 80.0f;
  f.h = (2.5f * u - (-2.0f * u)) / 80.0f;
  f.x_left = -2.0f * u;
  f.y_bottom = -2.0f * u;
  f.x_right = 2.0f * u;
  f.y_top = 2.5f * u;
  return f;
}

std::string line(const char* label, double value, const char* unit) {
  return label + tool_number_text(value) + unit;
}

void add(std::string& text, const std::string& next) {
  // CR goes only between lines, so the block has no separator before its first line or after its
  // last.
  if (!text.empty()) text += '\r';
  text += next;
}

// Lines 1 to 9 of the planar lists: the title and the inputs before Theta.
std::string planar_inputs_to_beta(const SocketToolInputs& in) {
  std::string t = "Input Properties:";
  add(t, line("D = ", in.diameter, " m"));
  add(t, line("Qu = ", in.qu, " kPa"));
  add(t, line("ds = ", in.ds, " m"));
  add(t, line("GammaS = ", in.gamma_s, " kN/m^3"));
  add(t, line("PhiS = ", in.phi_s, " degree"));
  add(t, line("GammaR = ", in.gamma_r, " kN/m^3"));
  add(t, line("PhiR = ", in.phi_r, " degree"));
  add(t, line("Beta = ", in.beta, " degree"));
  return t;
}

void add_loads(std::string& t, const SocketToolInputs& in) {
  add(t, line("H = ", in.horizontal_force, " kN/m"));
  add(t, line("BM = ", in.moment, " kN.m/m"));
}

}  // namespace

LateralFigureLayout lateral_sketch_layout() { return frame_of(10.0f); }

LateralFigureLayout lateral_result_layout(double length, double z, double diameter, double qu) {
  const float l = static_cast<float>(length);
  LateralFigureLayout f = frame_of(l / 3.09375f);
  // With h = 0.05625u, 1.6875u is 30h and (1.6875 - 3.09375)u is -25h, so z = 0 puts y_z at the
  // pile top and z = L at its foot, linearly in between. Example: L = 3.09375 gives u = 1, and z =
  // L/2 gives y_z = 0.140625.
  f.y_z = static_cast<float>((1.6875 - 3.09375 * (z / length)) * static_cast<double>(f.u));
  // Each arrow level is the midpoint of its block (30h to y_z, or y_z to -25h), shifted by one h.
  f.y1 = (30.0f * f.h + f.y_z) / 2.0f + f.h;
  f.y2 = (f.y_z - 25.0f * f.h) / 2.0f + f.h;
  f.f1 = z * diameter * qu;
  f.f2 = diameter * (length - z) * qu;
  return f;
}

std::string lateral_input_summary(double diameter, double qu, double horizontal_force, double moment) {
  std::string t = line("Pile Diameter = ", diameter, " m");
  add(t, line("Lateral Bearing Capacity, Qu = ", qu, " kPa"));
  add(t, line("Horizontal Force, H = ", horizontal_force, " kN"));
  add(t, line("Bending Moment, BM = ", moment, " kN.m"));
  return t;
}

double planar_force_depth(double d1) { return 2.0 * d1 / 3.0; }
double planar_pile_length(double dr, double ds) { return dr + ds; }

std::string planar_input_list(const SocketToolInputs& in, bool with_theta) {
  std::string t = planar_inputs_to_beta(in);
  if (with_theta) add(t, line("Theta = ", in.theta, " degree"));
  add_loads(t, in);
  add(t, "RF = " + tool_number_text(in.resistance_factor));
  return t;
}

std::string planar_result_block(const SocketToolInputs& in, const PlanarFigureValues& r, bool specified_dip) {
  std::string t = planar_inputs_to_beta(in);
  if (specified_dip) add(t, line("Theta = ", r.dip, " degree"));
  add_loads(t, in);
  add(t, "-------------------------------");
  add(t, "Results Summary:");
  add(t, line("d1 = ", r.d1, " m"));
  add(t, line("d2 = ", r.d2, " m"));
  add(t, line("z = ", planar_force_depth(r.d1), " m"));
  add(t, line("F1 = ", r.f1, " kN/m"));
  add(t, line("F2 = ", r.f2, " kN/m"));
  if (!specified_dip) add(t, line("Theta = ", r.dip, " degree"));
  add(t, line("dr = ", r.dr, " m"));
  // L is derived from the solved dr and the input ds rather than stored in the values.
  add(t, line("L = ", planar_pile_length(r.dr, in.ds), " m"));
  return t;
}

}  // namespace borvane::sockettool
