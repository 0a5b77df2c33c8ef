#pragma once

// Plane geometry of the kit's graphics that needs no window system: usable from Qt-free code.

#include <algorithm>
#include <cstddef>
#include <span>
#include <vector>

namespace borvane::kit {

// A rectangle in pixels: columns left..right, rows top..bottom (y downwards).
struct PixelBox {
  double left = 0.0;
  double top = 0.0;
  double right = 0.0;
  double bottom = 0.0;
};

// True when a lies at least `gap` pixels clear of b, across or along.
inline bool boxes_clear(const PixelBox& a, const PixelBox& b, double gap) {
  return a.right + gap <= b.left || b.right + gap <= a.left || a.bottom + gap <= b.top || b.bottom + gap <= a.top;
}

// True when b lies inside room, reaching over its edges by no more than `over` pixels.
inline bool box_within(const PixelBox& b, const PixelBox& room, double over) {
  return b.left >= room.left - over && b.right <= room.right + over && b.top >= room.top - over &&
         b.bottom <= room.bottom + over;
}

// Labels that must stay legible (numbers along an axis, labels at the ends of curves): which of them, given
// their boxes in drawing order, to draw so that each one drawn is whole and none runs into another. A label
// is drawn only where its box lies inside `room` (half a pixel over is inside) and at least `gap` pixels
// clear of the labels drawn and of the `taken` boxes (texts drawn already, such as another axis's numbers);
// the first label that fits is always drawn.
//
// Along an axis (row: the boxes follow one another along it) every k-th label from the first that fits is
// drawn, k the least step that keeps each clear of the next, so that the numbers drawn stay evenly spaced;
// the last label that fits is drawn as well where it is clear of the one before it. Scattered labels are
// taken in order, each drawn where it is clear of every label drawn before it.
enum class LabelLayout { row, scattered };

inline std::vector<bool> legible_labels(std::span<const PixelBox> boxes, const PixelBox& room, double gap,
                                        LabelLayout layout, std::span<const PixelBox> taken = {}) {
  constexpr double kEdge = 0.5;
  std::vector<std::size_t> fitting;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const PixelBox& b = boxes[i];
    const bool free =
        std::all_of(taken.begin(), taken.end(), [&](const PixelBox& t) { return boxes_clear(b, t, gap); });
    if (free && box_within(b, room, kEdge)) fitting.push_back(i);
  }
  std::vector<bool> drawn(boxes.size(), false);
  if (fitting.empty()) return drawn;
  const auto clear = [&](std::size_t a, std::size_t b) { return boxes_clear(boxes[a], boxes[b], gap); };
  if (layout == LabelLayout::scattered) {
    std::vector<std::size_t> kept;
    for (std::size_t i : fitting) {
      if (std::all_of(kept.begin(), kept.end(), [&](std::size_t k) { return clear(i, k); })) kept.push_back(i);
    }
    for (std::size_t k : kept) drawn[k] = true;
    return drawn;
  }
  std::size_t step = 1;
  for (; step < fitting.size(); ++step) {
    bool spaced = true;
    for (std::size_t j = step; j < fitting.size() && spaced; j += step) spaced = clear(fitting[j - step], fitting[j]);
    if (spaced) break;
  }
  std::size_t last_drawn = 0;
  for (std::size_t j = 0; j < fitting.size(); j += step) {
    drawn[fitting[j]] = true;
    last_drawn = fitting[j];
  }
  if (last_drawn != fitting.back() && clear(last_drawn, fitting.back())) drawn[fitting.back()] = true;
  return drawn;
}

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
