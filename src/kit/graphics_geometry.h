#pragma once

// Plane geometry of the kit's graphics that needs no window system: usable from Qt-free code.

#include <algorithm>
#include <cstddef>
#include <span>

namespace borvane::kit {

// True when (x, y) lies inside the polygon (even-odd rule) or on its boundary. Fewer than 3 vertices: false.
inline bool point_in_polygon(float x, float y, std::span<const float> xs, std::span<const float> ys) {
  const std::size_t n = std::min(xs.size(), ys.size());
  if (n < 3) return false;
  const double px = x, py = y;
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = xs[i], yi = ys[i], xj = xs[j], yj = ys[j];
    // On the edge: collinear with it and within its extent.
    const double cross = (xj - xi) * (py - yi) - (yj - yi) * (px - xi);
    if (cross == 0.0 && px >= std::min(xi, xj) && px <= std::max(xi, xj) && py >= std::min(yi, yj) &&
        py <= std::max(yi, yj)) {
      return true;
    }
    if ((yi > py) != (yj > py)) {
      const double xc = xi + (py - yi) * (xj - xi) / (yj - yi);
      if (px < xc) inside = !inside;
    }
  }
  return inside;
}

}  // namespace borvane::kit
