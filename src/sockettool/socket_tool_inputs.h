#pragma once
// The lateral rock-socket tool's inputs, method cases, statuses and the one input check that every
// solver entry and the whole analysis run before computing anything.
//
// Units: lengths m, qu and Cs kPa, unit weights kN/m^3, H kN (kN/m in the planar cases), BM kN.m
// (kN.m/m in the planar cases), angles in degrees, RF none.

#include <string>

namespace borvane::sockettool {

struct SocketToolInputs {
  double diameter = 0.0;           // D, pile diameter or width (m)
  double qu = 0.0;                 // ultimate lateral bearing capacity of the rock (kPa)
  double horizontal_force = 0.0;   // H at the socket top (kN)
  double moment = 0.0;             // BM at the socket top (kN.m)
  double resistance_factor = 0.0;  // RF, scales qu and both friction angles' tangents
  double gamma_s = 0.0;            // GammaS, effective unit weight of the overburden (kN/m^3)
  double cohesion_s = 0.0;         // Cs, effective cohesion of the overburden (kPa); read, used nowhere
  double phi_s = 0.0;              // PhiS, friction angle of the overburden (degrees)
  double ds = 0.0;                 // thickness of the overburden (m)
  double gamma_r = 0.0;            // GammaR, effective unit weight of the rock (kN/m^3)
  double phi_r = 0.0;              // PhiR, friction angle of the discontinuity (degrees)
  double beta = 0.0;               // Beta, inclination of the rock surface (degrees)
  double theta = 0.0;              // Theta, dip of the discontinuity (degrees), the given dip

  friend bool operator==(const SocketToolInputs&, const SocketToolInputs&) = default;
};

// What the tool's dialog shows when it first opens: the five common defaults and the planar inputs'
// resource values.
inline constexpr SocketToolInputs kSocketToolOpeningInputs{
    1.0, 1000.0, 150.0, 250.0, 0.5, 20.0, 0.0, 20.0, 0.0, 20.0, 30.0, 0.0, 20.0};

// Method cases (ISET): 1 lateral bearing failure with the socket top above the point of zero shear,
// 2 the same below it, 3 planar discontinuity controlled failure at the given dip Theta, 4 the same at
// the critical dip of a scan. 0: no case.
inline constexpr int kCaseAboveZeroShear = 1;
inline constexpr int kCaseBelowZeroShear = 2;
inline constexpr int kCaseGivenDip = 3;
inline constexpr int kCaseCriticalDip = 4;

// Dip option of the planar solver: 1 the given dip Theta, any other value the critical-dip scan.
inline constexpr int kOptionGivenDip = 1;
inline constexpr int kOptionCriticalDip = 2;

// The case from the dialog's three radio-group indices (1-based): aa failure mode, bb socket top,
// cc dip. 1..4 by the method table, 0 for any other combination.
[[nodiscard]] int socket_tool_case(int aa, int bb, int cc);

enum class SocketToolStatus {
  ok,
  no_case,           // the case is not 1..4
  invalid_input,     // an input the case uses is outside its domain or not a number
  no_load,           // lateral bearing with H and BM both 0
  not_finite,        // the calculation gave an infinite or undefined value
  no_sliding_wedge,  // the wedge force is negative at the given dip, or at every scanned dip
  not_converged,     // 24 Newton steps without |Eps| < 0.001
  wedge_below_load,  // F1 <= H, so F2 and d2 are not positive
  not_positive,      // the length found is not greater than 0
};

// The status's identifier ("ok", "invalid_input", ...), for logs and test output.
[[nodiscard]] const char* socket_tool_status_name(SocketToolStatus status);

// A status with its reason ("D must be greater than 0."); the reason is empty for ok.
struct SocketToolCheck {
  SocketToolStatus status = SocketToolStatus::ok;
  std::string message;

  [[nodiscard]] bool ok() const { return status == SocketToolStatus::ok; }
};

// Checks the inputs that case `iset` uses, in the order D, qu, H, BM, RF, GammaS, PhiS, ds, GammaR,
// PhiR, Beta, Theta (cases 1 and 2 the first five; case 3 all; case 4 all but Theta; Cs never), and
// in cases 1 and 2 that H and BM are not both 0. The first failure is returned:
//   invalid_input "<name> is not a finite number." | "<name> must be greater than 0." (D, qu, RF,
//     GammaS, GammaR) | "<name> must not be negative." (H, BM, ds) | "<name> must be greater than 0
//     and less than 90 degrees." (PhiS, PhiR, Theta) | "Beta must be at least 0 and less than 90
//     degrees."
//   no_load "H and BM are both 0."
// A case outside 1..4 gives no_case. Reads only its arguments.
[[nodiscard]] SocketToolCheck check_socket_tool_inputs(const SocketToolInputs& inputs, int iset);

}  // namespace borvane::sockettool
