#pragma once

// Pixel rasteriser of the kit's graphics: lines with pixel dash patterns and widths, polygon fills with
// hatch patterns anchored to the image's pixel grid, and markers. Works on 32-bit pixels (0xAARRGGBB),
// clipped to a rectangle. No antialiasing: every pixel is either left alone or set to an exact colour.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include <QImage>

namespace borvane::kit::raster {

struct PointD {
  double x = 0.0;
  double y = 0.0;
};

// Pixel coordinates beyond this are clamped before rounding (a damaged value cannot overflow an int).
inline constexpr double kPixelLimit = 1.0e8;

// Nearest pixel.
inline PointD snap(PointD p) {
  auto r = [](double v) {
    if (!std::isfinite(v)) return 0.0;
    if (v > kPixelLimit) v = kPixelLimit;
    if (v < -kPixelLimit) v = -kPixelLimit;
    return std::floor(v + 0.5);
  };
  return {r(p.x), r(p.y)};
}

class Canvas {
 public:
  // Clip rectangle: columns left..right-1, rows top..bottom-1 (limited to the image).
  Canvas(QImage& image, int left, int top, int right, int bottom);
  int left() const { return left_; }
  int top() const { return top_; }
  int right() const { return right_; }
  int bottom() const { return bottom_; }
  void set(int x, int y, std::uint32_t colour) {
    if (x >= left_ && x < right_ && y >= top_ && y < bottom_) row(y)[x] = colour;
  }
  void fill_rect(std::uint32_t colour);
  std::uint32_t* row(int y) { return reinterpret_cast<std::uint32_t*>(bits_ + static_cast<std::ptrdiff_t>(y) * stride_); }

 private:
  unsigned char* bits_ = nullptr;
  std::ptrdiff_t stride_ = 0;
  int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
};

// On/off run lengths in pixels, starting with "on"; empty = solid.
class LinePattern {
 public:
  explicit LinePattern(std::initializer_list<int> runs) : runs_(runs) {
    for (int r : runs_) period_ += r;
  }
  bool solid() const { return runs_.empty(); }
  bool on(long long step) const;

 private:
  std::vector<int> runs_;
  int period_ = 0;
};

struct FillPattern {
  enum class Kind { solid, hatch, cross_hatch, mixed };
  Kind kind = Kind::solid;
  std::uint32_t colour = 0xFF000000u;
  int spacing = 12;  // pixels between hatch lines
  int angle = 3;     // 1 45 degrees rising, 2 135 degrees, 3 horizontal, 4 vertical
  // The colour of pixel (x, y), or nothing (the background stays).
  bool colour_at(int x, int y, std::uint32_t& out) const;
};

// A polyline through pixel positions (already snapped), one pattern running along it from its start.
void stroke_polyline(Canvas& canvas, const std::vector<PointD>& points, bool closed, std::uint32_t colour,
                     const LinePattern& pattern, int width);

// Fills the polygon (even-odd rule) including its boundary pixels: pixel centres inside or on an edge.
void fill_polygon(Canvas& canvas, const std::vector<PointD>& points, const FillPattern& pattern);

// Marker n (1..40) of half-size s pixels centred on c.
void draw_marker(Canvas& canvas, PointD c, double s, int n, std::uint32_t colour);

}  // namespace borvane::kit::raster
