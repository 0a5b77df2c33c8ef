#pragma once

#include <cstdint>
#include <string>

// Text of the arc-length solver's progress table.
namespace borvane::axialfe {

inline constexpr const char* kProgressHeader =
    "Step    Iter     Tol        LF       Max_Dispt      Force         ArcL";

// One iteration: step (I4), iteration (I8), residual ratio (D11.1), load factor (F10.5), head
// displacement (F12.4, m), head internal force (F14.3, kN) and arc length (F14.7), right-justified
// without separators; a value that does not fit, or is not finite, prints as asterisks.
std::string progress_line(std::int32_t step, std::int32_t iteration, double ratio,
                          double load_factor, double head_displacement, double head_force,
                          double arc_length);

}  // namespace borvane::axialfe
