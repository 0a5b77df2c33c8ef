#pragma once

// Plane geometry of the kit's graphics that needs no window system: usable from Qt-free code.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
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

// Ink a label must keep off: the segment from (x1, y1) to (x2, y2) in pixels (a dot where its ends agree)
// and how far its ink reaches from it (half a line's width, a marker's half-size, and the rounding of both
// to whole pixels).
struct PixelStroke {
  double x1 = 0.0;
  double y1 = 0.0;
  double x2 = 0.0;
  double y2 = 0.0;
  double reach = 0.0;
};

// True when the stroke's ink may fall on the box: its segment enters the box widened by `reach` on every
// side (a square pen, so that near a corner it errs on the side of touching).
inline bool stroke_meets_box(const PixelStroke& s, const PixelBox& b) {
  const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {s.x1 - (b.left - s.reach), (b.right + s.reach) - s.x1, s.y1 - (b.top - s.reach),
                      (b.bottom + s.reach) - s.y1};
  double t0 = 0.0, t1 = 1.0;  // Liang-Barsky: the part of the segment inside the widened box
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(p[i]) || !std::isfinite(q[i])) return false;
    if (p[i] == 0.0) {
      if (q[i] < 0.0) return false;
    } else if (p[i] < 0.0) {
      t0 = std::max(t0, q[i] / p[i]);
    } else {
      t1 = std::min(t1, q[i] / p[i]);
    }
  }
  return t0 <= t1;
}

// What a label must stand clear of, and where: its ink inside `room` (half a pixel over is inside), its box
// off every stroke and at least `gap` pixels clear of every taken box (other texts).
struct LabelClearance {
  PixelBox room;
  std::span<const PixelStroke> strokes;
  std::span<const PixelBox> taken;
  double gap = 0.0;
};

// True when a label with this box and ink stands clear.
inline bool label_clear(const PixelBox& box, const PixelBox& ink, const LabelClearance& c) {
  constexpr double kEdge = 0.5;
  if (!box_within(ink, c.room, kEdge)) return false;
  if (std::any_of(c.strokes.begin(), c.strokes.end(), [&](const PixelStroke& s) { return stroke_meets_box(s, box); }))
    return false;
  return std::all_of(c.taken.begin(), c.taken.end(), [&](const PixelBox& t) { return boxes_clear(box, t, c.gap); });
}

struct PixelShift {
  double dx = 0.0;
  double dy = 0.0;
};

// The nearest shift in whole pixels, across and down by no more than `farthest` each, that makes a label
// with this box and ink stand clear: (0, 0) where it does already; else the shifts are tried ring by ring
// outward (by the larger of the two components), each ring nearest first, down before up and right before
// left at the same distance. None where no such shift that keeps the ink inside the room does.
inline std::optional<PixelShift> nearest_clear_shift(const PixelBox& box, const PixelBox& ink, const LabelClearance& c,
                                                     double farthest) {
  const auto moved = [](const PixelBox& b, double dx, double dy) {
    return PixelBox{b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
  };
  if (label_clear(box, ink, c)) return PixelShift{};
  if (!(farthest >= 1.0)) return std::nullopt;
  // Only the strokes and boxes within reach of a shift can stand in its way.
  const PixelBox reach{box.left - farthest, box.top - farthest, box.right + farthest, box.bottom + farthest};
  std::vector<PixelStroke> strokes;
  for (const PixelStroke& s : c.strokes)
    if (stroke_meets_box(s, reach)) strokes.push_back(s);
  std::vector<PixelBox> taken;
  for (const PixelBox& t : c.taken)
    if (!boxes_clear(t, reach, c.gap)) taken.push_back(t);
  const LabelClearance near{c.room, strokes, taken, c.gap};
  const auto clear = [&](double dx, double dy) { return label_clear(moved(box, dx, dy), moved(ink, dx, dy), near); };
  // Whole-pixel shifts that keep the ink inside the room.
  const double x_lo = std::ceil(c.room.left - ink.left - 0.5), x_hi = std::floor(c.room.right - ink.right + 0.5);
  const double y_lo = std::ceil(c.room.top - ink.top - 0.5), y_hi = std::floor(c.room.bottom - ink.bottom + 0.5);
  if (!(x_lo <= x_hi) || !(y_lo <= y_hi)) return std::nullopt;
  // Rings from the first that reaches the shifts inside the room to the last that holds any, or the farthest.
  const double first = std::max({1.0, x_lo, -x_hi, y_lo, -y_hi});
  const double last = std::min(std::floor(farthest),
                               std::max({std::abs(x_lo), std::abs(x_hi), std::abs(y_lo), std::abs(y_hi)}));
  std::vector<PixelShift> ring;
  for (double r = first; r <= last; r += 1.0) {
    ring.clear();
    const auto add = [&](double dx, double dy) {
      if (dx >= x_lo && dx <= x_hi && dy >= y_lo && dy <= y_hi) ring.push_back({dx, dy});
    };
    for (double d = -r; d <= r; d += 1.0) {
      add(d, r);
      add(d, -r);
    }
    for (double d = -r + 1.0; d <= r - 1.0; d += 1.0) {
      add(r, d);
      add(-r, d);
    }
    std::sort(ring.begin(), ring.end(), [](const PixelShift& a, const PixelShift& b) {
      const double la = a.dx * a.dx + a.dy * a.dy, lb = b.dx * b.dx + b.dy * b.dy;
      if (la != lb) return la < lb;
      if (a.dy != b.dy) return a.dy > b.dy;
      return a.dx > b.dx;
    });
    for (const PixelShift& s : ring)
      if (clear(s.dx, s.dy)) return s;
  }
  return std::nullopt;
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
