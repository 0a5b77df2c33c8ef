#pragma once
// Required rock-socket length against lateral bearing failure of the rock: the closed forms of the
// Hong Kong Geoguide method for a rigid socket in rock (figures 52 and 53 of the tool's figures).
//
// The rock offers the factored resistance p = RF qu D per unit length (kN/m) over the socket; the
// reaction acts one way over an upper length z and the other way over the rest of L. h = H / p.
// - Socket top above the point of zero shear: H = p (2z - L), BM = p (L^2/2 - z^2):
//     e = sqrt(2 h^2 + 4 BM / p), L = h + e, z = h + e/2.
// - Socket top below the point of zero shear: H = p (L - 2z), BM = p (L^2/2 - z^2):
//     Lc = h (sqrt(2 + 4 p BM / H^2) - 1), zc = (Lc - h)/2; when zc <= 0 (BM <= H^2/(2p)) z = 0 and
//     L = h, the whole length opposing H. At H = 0 the limit of the form, L = 2 sqrt(BM/p),
//     z = sqrt(BM/p), is returned instead of dividing by H^2.
//
// Both read only their arguments, keep no state and write no debug lines. Before computing they check
// D, qu, H, BM and RF as check_socket_tool_inputs does for cases 1 and 2 (invalid_input, no_load);
// afterwards a value that is not finite gives not_finite and L <= 0 gives not_positive. The numbers of
// a result whose status is not ok are not a socket length and must not be shown.

#include <string>

#include "sockettool/socket_tool_inputs.h"

namespace borvane::sockettool {

struct LateralBearingResult {
  SocketToolStatus status = SocketToolStatus::ok;
  std::string message;   // the reason when status is not ok
  double length = 0.0;   // L, required rock socket length (m)
  double z = 0.0;        // depth below the socket top where the rock reaction changes direction (m)
  double qu_d = 0.0;     // qu D, the unfactored lateral resistance per unit length (kN/m)

  [[nodiscard]] bool ok() const { return status == SocketToolStatus::ok; }
};

// Inputs: D (m), qu (kPa), H (kN), BM (kN.m), RF.
[[nodiscard]] LateralBearingResult compute_socket_length_above_zero_shear(double diameter, double qu,
                                                                          double horizontal_force,
                                                                          double moment,
                                                                          double resistance_factor);
[[nodiscard]] LateralBearingResult compute_socket_length_below_zero_shear(double diameter, double qu,
                                                                          double horizontal_force,
                                                                          double moment,
                                                                          double resistance_factor);

}  // namespace borvane::sockettool
