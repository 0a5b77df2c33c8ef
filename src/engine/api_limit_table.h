#pragma once

#include <array>

namespace borvane::engine {

// API RP 2A limit values are tabulated at friction angles of 20, 25, 30, 35 and 40 degrees and
// interpolated linearly between them; below 20 the first value holds, above 40 the last. A NaN
// angle gives the last value.
inline double interpolate_api_limit(double phi, const std::array<double, 5>& limit) {
  static constexpr std::array<double, 5> kPhi = {20.0, 25.0, 30.0, 35.0, 40.0};
  if (phi <= kPhi[0]) return limit[0];
  if (phi > kPhi[4]) return limit[4];
  for (int k = 0; k < 4; ++k) {
    if (phi <= kPhi[k + 1]) {
      return limit[k] + (limit[k + 1] - limit[k]) * (phi - kPhi[k]) / (kPhi[k + 1] - kPhi[k]);
    }
  }
  return limit[4];
}

}  // namespace borvane::engine
