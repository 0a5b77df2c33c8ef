/*
 * The rasteriser the kit draws with works on a Canvas, a clip rectangle over a QImage's 32-bit
 * pixel rows, and provides line and fill patterns, strokes, scanline polygon fills and markers. A
 * stroke runs from stroke_polyline through segment, which clips each segment and steps its pixels
 * along the major axis, to plot, which stamps a square pen. The pattern step count carries across
 * a polyline's segments so that dashes run on through its joints. Polygons fill row by row from
 * sorted edge crossings taken in pairs (even-odd), each pixel coloured through FillPattern.
 * Markers are point lists built round a pixel centre, filled and then outlined.
 */
#include "kit/graphics_raster.h"

#include <algorithm>
#include <cstdlib>
#include <numbers>

namespace borvane::kit::raster {

// The clip rectangle is the one asked for, cut to the image: left and top no less than 0, right
// and bottom (exclusive) no more than the image's width and height.
Canvas::Canvas(QImage& image, int left, int top, int right, int bottom)
    : bits_(image.bits()),
      stride_(image.bytesPerLine()),
      left_(std::max(0, left)),
      top_(std::max(0, top)),
      right_(std::min(image.width(), right)),
      bottom_(std::min(image.height(), bottom)) {}

void Canvas::fill_rect(std::uint32_t colour) {
  // Writes the colour to every pixel of the clip rectangle, row by row.
  for (int y = top_; y < bottom_; ++y) std::fill(row(y) + left_, row(y) + right_, colour);
}

// The runs alternate on and off, starting on. With runs 8, 6 and a period of 14, step 10 gives k =
// 10, which passes the first run and leaves k = 2 inside the 6-long off run, so the pixel is off.
// Without runs or without a positive period, every step is on.
bool LinePattern::on(long long step) const {
  if (runs_.empty() || period_ <= 0) return true;
  long long k = step % period_;
  // A negative step wraps into 0..period-1, as the modulo of a negative number is negative.
  if (k < 0) k += period_;
  bool state = true;
  for (int r : runs_) {
    if (k < r) return state;
    k -= r;
    state = !state;
  }
  // Where k reaches past every run, the state after the last run holds.
  return state;
}

namespace {

// The remainder in 0..m-1 even for negative a: for example, -3 mod 8 is 5, not -3.
long long positive_mod(long long a, long long m) {
  long long r = a % m;
  return r < 0 ? r + m : r;
}

}  // namespace

// Returns false where the pattern leaves the pixel as it is, so the ground shows between hatch
// lines. The solid and mixed fills always write.
bool FillPattern::colour_at(int x, int y, std::uint32_t& out) const {
  switch (kind) {
    case Kind::solid: out = colour; return true;
    case Kind::mixed: {
      // Every second pixel of every second row at half intensity: visibly unlike the solid fill.
      if ((x & 1) && (y & 1)) {
        // Each channel is halved and alpha is forced opaque: 0xFFC86432 becomes 0xFF643219.
        const std::uint32_t r = (colour >> 16) & 0xFF, g = (colour >> 8) & 0xFF, b = colour & 0xFF;
        out = 0xFF000000u | ((r / 2) << 16) | ((g / 2) << 8) | (b / 2);
      } else {
        out = colour;
      }
      return true;
    }
    case Kind::hatch:
    case Kind::cross_hatch: {
      // A spacing below 1 is treated as 1, so the modulo never divides by zero.
      const long long s = std::max(1, spacing);
      const bool diagonal = angle == 1 || angle == 2;
      bool on = false;
      if (diagonal) {
        // With y counted downwards, pixels where x + y is a multiple of s lie on lines that rise
        // to the right.
        const bool rising = positive_mod(static_cast<long long>(x) + y, s) == 0;  // 45 degrees
        const bool falling = positive_mod(static_cast<long long>(x) - y, s) == 0;  // 135 degrees
        // Cross-hatch at a diagonal angle draws both diagonals. Any angle other than 1 or 2 takes
        // the straight branch, where hatch draws horizontal lines only for angle 3 and vertical
        // lines otherwise.
        on = kind == Kind::cross_hatch ? (rising || falling) : (angle == 1 ? rising : falling);
      } else {
        const bool horizontal = positive_mod(y, s) == 0;
        const bool vertical = positive_mod(x, s) == 0;
        on = kind == Kind::cross_hatch ? (horizontal || vertical) : (angle == 3 ? horizontal : vertical);
      }
      if (on) out = colour;
      return on;
    }
  }
  // A kind not handled by the switch leaves the pixel untouched.
  return false;
}

namespace {

void plot(Canvas& c, long long x, long long y, std::uint32_t colour, int width) {
  // Points whose pen cannot reach the clip rectangle are skipped before any casts to int.
  if (x < c.left() - width || x >= c.right() + width || y < c.top() - width || y >= c.bottom() + width) return;
  if (width <= 1) {
    c.set(static_cast<int>(x), static_cast<int>(y), colour);
    return;
  }
  // The pen covers width x width pixels: width 2 covers offsets 0..1, width 3 covers -1..1, and
  // width 4 covers -1..2.
  const int lo = -(width - 1) / 2, hi = width / 2;
  for (int dy = lo; dy <= hi; ++dy)
    for (int dx = lo; dx <= hi; ++dx) c.set(static_cast<int>(x + dx), static_cast<int>(y + dy), colour);
}

// Liang-Barsky clip of p + t (q - p), t in [0, 1], to the rectangle; false when nothing remains.
bool clip(PointD p, PointD q, double xmin, double ymin, double xmax, double ymax, double& t0, double& t1) {
  t0 = 0.0;
  t1 = 1.0;
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double pp[4] = {-dx, dx, -dy, dy};
  const double qq[4] = {p.x - xmin, xmax - p.x, p.y - ymin, ymax - p.y};
  for (int i = 0; i < 4; ++i) {
    // A segment parallel to this edge lies wholly outside when its start is on the outer side.
    if (pp[i] == 0.0) {
      if (qq[i] < 0.0) return false;
      continue;
    }
    const double r = qq[i] / pp[i];
    if (pp[i] < 0.0) {
      // The segment would enter after it had already left, so nothing remains.
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
  }
  return true;
}

// One segment from a to b (snapped pixel positions); pattern steps counted from `base`. Returns the
// number of steps the segment spans (its pixels minus one).
long long segment(Canvas& c, PointD a, PointD b, long long base, bool skip_first, std::uint32_t colour,
                  const LinePattern& pattern, int width) {
  // The step count is the larger of the two pixel distances, since the ends are snapped positions.
  const long long steps = static_cast<long long>(std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
  // The clip window is widened by the pen width plus 2, so that a wide pen centred just outside
  // the canvas still stamps its part inside.
  const double margin = width + 2.0;
  double t0 = 0.0, t1 = 1.0;
  if (!clip(a, b, c.left() - margin, c.top() - margin, c.right() + margin, c.bottom() + margin, t0, t1)) {
    return steps;
  }
  // Walk the whole segment's pixel steps that fall inside the clip window.
  const long long first = static_cast<long long>(std::floor(t0 * steps));
  // first and last are widened to whole steps so that no pixel at the clip boundary is lost.
  // Pattern steps stay base + j, so clipping never shifts the dashes.
  const long long last = static_cast<long long>(std::ceil(t1 * steps));
  const long long x0 = static_cast<long long>(a.x), y0 = static_cast<long long>(a.y);
  const long long x1 = static_cast<long long>(b.x), y1 = static_cast<long long>(b.y);
  const long long dx = x1 - x0, dy = y1 - y0;
  const long long adx = std::llabs(dx), ady = std::llabs(dy);
  const long long sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
  // When skip_first is set, step 0 is the previous segment's last pixel, numbered base by the same
  // count. Skipping it avoids stamping the joint twice while the pattern runs on unbroken.
  for (long long j = std::max(first, skip_first ? 1LL : 0LL); j <= last && j <= steps; ++j) {
    if (!pattern.on(base + j)) continue;
    long long x, y;
    // A zero-length segment plots the single pixel at its start.
    if (steps == 0) {
      x = x0;
      y = y0;
    } else if (adx >= ady) {
      // Major axis x: y is the nearest row to the exact line (Bresenham's choice, ties away from the start).
      x = x0 + sx * j;
      // Dividing by 2adx rounds ady j / adx half up. For example, with adx 4 and ady 1, step 2
      // gives num 8, a quotient of 1, and one row over, while step 1 gives 6 / 8 = 0.
      const long long num = 2 * ady * j + adx;
      y = y0 + sy * (num / (2 * adx));
    } else {
      y = y0 + sy * j;
      const long long num = 2 * adx * j + ady;
      x = x0 + sx * (num / (2 * ady));
    }
    plot(c, x, y, colour, width);
  }
  return steps;
}

}  // namespace

void stroke_polyline(Canvas& canvas, const std::vector<PointD>& points, bool closed, std::uint32_t colour,
                     const LinePattern& pattern, int width) {
  // An empty list draws nothing, and a single point draws a dot the size of the pen.
  if (points.empty()) return;
  long long base = 0;
  const std::size_t n = points.size();
  if (n == 1) {
    segment(canvas, points[0], points[0], 0, false, colour, pattern, width);
    return;
  }
  // A closed outline adds the edge from the last point back to the first.
  const std::size_t segments = closed ? n : n - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const PointD a = points[i], b = points[(i + 1) % n];
    // base adds up the steps of the segments before this one, so the dash pattern continues along
    // the polyline.
    base += segment(canvas, a, b, base, i > 0, colour, pattern, width);
  }
}

void fill_polygon(Canvas& canvas, const std::vector<PointD>& points, const FillPattern& pattern) {
  const std::size_t n = points.size();
  if (n < 3) return;
  double miny = points[0].y, maxy = points[0].y;
  for (const auto& p : points) {
    // One non-finite vertex cancels the whole fill.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    miny = std::min(miny, p.y);
    maxy = std::max(maxy, p.y);
  }
  // A polygon with no height fills nothing.
  if (maxy - miny < 1e-9) return;
  // Only integer rows between the lowest and highest vertex are filled, cut to the canvas.
  const int y_first = static_cast<int>(std::max<double>(canvas.top(), std::ceil(miny)));
  const int y_last = static_cast<int>(std::min<double>(canvas.bottom() - 1, std::floor(maxy)));
  constexpr double kEps = 1e-6;
  std::vector<double> xs;
  for (int y = y_first; y <= y_last; ++y) {
    // The sample row is clamped just inside the vertical extent, so rows through the top or bottom
    // vertex still meet two edges. The half-open test below counts a vertex shared by two edges
    // once.
    const double ys = std::clamp(static_cast<double>(y), miny + kEps, maxy - kEps);
    xs.clear();
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
      const PointD a = points[j], b = points[i];
      if (a.y == b.y) continue;
      const double lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
      if (ys < lo || ys >= hi) continue;
      xs.push_back(a.x + (ys - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    std::uint32_t* row = canvas.row(y);
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      // The 1e-3 tolerance keeps a pixel whose crossing lands a hair off its integer column.
      const double xa = std::max<double>(canvas.left(), std::ceil(xs[k] - 1e-3));
      const double xb = std::min<double>(canvas.right() - 1, std::floor(xs[k + 1] + 1e-3));
      for (int x = static_cast<int>(xa); x <= static_cast<int>(xb); ++x) {
        std::uint32_t c;
        if (pattern.colour_at(x, y, c)) row[x] = c;
      }
    }
  }
}

namespace {

// The vertices run anticlockwise on screen from start_degrees measured from +x, because the sine
// is subtracted from the downward y.
std::vector<PointD> regular(PointD c, double r, int sides, double start_degrees) {
  std::vector<PointD> pts;
  for (int k = 0; k < sides; ++k) {
    const double a = (start_degrees + 360.0 * k / sides) * std::numbers::pi / 180.0;
    pts.push_back({c.x + r * std::cos(a), c.y - r * std::sin(a)});
  }
  return pts;
}

// Ten points alternate between tips at r and notches at 0.4 r, with the first tip straight up.
std::vector<PointD> star(PointD c, double r) {
  std::vector<PointD> pts;
  for (int k = 0; k < 10; ++k) {
    const double rr = k % 2 == 0 ? r : r * 0.4;
    const double a = (90.0 + 36.0 * k) * std::numbers::pi / 180.0;
    pts.push_back({c.x + rr * std::cos(a), c.y - rr * std::sin(a)});
  }
  return pts;
}

// The relative points use y downwards, so {0, -1} lies above the centre.
std::vector<PointD> offsets(PointD c, std::initializer_list<PointD> rel, double s) {
  std::vector<PointD> pts;
  for (const auto& p : rel) pts.push_back({c.x + p.x * s, c.y + p.y * s});
  return pts;
}

std::vector<PointD> snapped(std::vector<PointD> pts) {
  for (auto& p : pts) p = snap(p);
  return pts;
}

}  // namespace

// s is the half-size in pixels. Each filled shape is filled from its exact points and then
// outlined through its snapped points, so its edge pixels are inked too.
void draw_marker(Canvas& canvas, PointD c, double s, int n, std::uint32_t colour) {
  const LinePattern solid({});
  FillPattern fill;
  fill.colour = colour;
  auto open = [&](const std::vector<PointD>& pts) { stroke_polyline(canvas, snapped(pts), true, colour, solid, 1); };
  auto filled = [&](const std::vector<PointD>& pts) {
    fill_polygon(canvas, pts, fill);
    stroke_polyline(canvas, snapped(pts), true, colour, solid, 1);
  };
  auto line = [&](double x1, double y1, double x2, double y2) {
    stroke_polyline(canvas, {snap({c.x + x1 * s, c.y + y1 * s}), snap({c.x + x2 * s, c.y + y2 * s})}, false, colour,
                    solid, 1);
  };
  auto plus = [&] {
    line(-1, 0, 1, 0);
    line(0, -1, 0, 1);
  };
  auto cross = [&](double k) {
    line(-k, -k, k, k);
    line(-k, k, k, -k);
  };
  // The centre dot has a radius of 0.3 s, but never less than 1 pixel.
  auto dot = [&] { filled(regular(c, std::max(1.0, 0.3 * s), 12, 0)); };
  const auto square = offsets(c, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, s);
  const auto diamond = offsets(c, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}, s);
  const auto up = offsets(c, {{0, -1}, {1, 1}, {-1, 1}}, s);
  const auto down = offsets(c, {{0, 1}, {1, -1}, {-1, -1}}, s);
  const auto left = offsets(c, {{-1, 0}, {1, -1}, {1, 1}}, s);
  const auto right = offsets(c, {{1, 0}, {-1, -1}, {-1, 1}}, s);
  const auto hourglass = offsets(c, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}, s);
  const auto bowtie = offsets(c, {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, s);
  const auto circle = regular(c, s, 32, 0);
  // Numbers outside 1..40 fall to the default and draw nothing.
  switch (n) {
    case 1: filled(regular(c, std::max(1.0, 0.5 * s), 16, 0)); break;
    case 2: plus(); break;
    case 3: open(square); break;
    case 4: open(up); break;
    case 5: cross(1); break;
    case 6: open(circle); break;
    // The diagonals at 0.7 s end about s from the centre (0.7 x 1.414 = 0.99), as far as the arms
    // of the plus.
    case 7: plus(); cross(0.7); break;
    case 8: open(down); break;
    case 9: open(left); break;
    case 10: open(right); break;
    case 11: open(regular(c, s, 5, 90)); break;
    case 12: open(regular(c, s, 6, 0)); break;
    case 13: filled(square); break;
    case 14: filled(circle); break;
    case 15: filled(up); break;
    case 16: filled(down); break;
    case 17: filled(left); break;
    case 18: filled(right); break;
    case 19: filled(diamond); break;
    case 20: filled(regular(c, s, 5, 90)); break;
    case 21: filled(regular(c, s, 6, 0)); break;
    case 22: filled(star(c, s)); break;
    case 23: open(star(c, s)); break;
    case 24: open(hourglass); break;
    case 25: filled(hourglass); break;
    case 26: open(bowtie); break;
    case 27: filled(bowtie); break;
    case 28: open(square); cross(1); break;
    case 29: open(square); plus(); break;
    case 30: open(circle); plus(); break;
    case 31: open(circle); cross(0.7); break;
    case 32: open(diamond); plus(); break;
    case 33: open(diamond); break;
    case 34: line(0, -1, 0, 1); break;
    case 35: line(-1, 0, 1, 0); break;
    case 36: open(square); dot(); break;
    case 37: open(circle); dot(); break;
    case 38: open(up); dot(); break;
    case 39: open(diamond); dot(); break;
    // Marker 40 is a square with a second square of half its size inside it.
    case 40: open(square); open(offsets(c, {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}, s)); break;
    default: break;
  }
}

}  // namespace borvane::kit::raster
