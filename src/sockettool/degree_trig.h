#pragma once
// Trigonometry in degrees, as the tool's formulas are written: every angle the tool takes or returns is
// in degrees.

#include <cmath>
#include <numbers>

namespace borvane::sockettool {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

inline double sin_deg(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
inline double cos_deg(double degrees) { return std::cos(degrees * kRadiansPerDegree); }
inline double tan_deg(double degrees) { return std::tan(degrees * kRadiansPerDegree); }
// The arctangent in degrees, in (-90, 90).
inline double atan_deg(double x) { return std::atan(x) / kRadiansPerDegree; }

}  // namespace borvane::sockettool
