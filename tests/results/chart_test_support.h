#pragma once

// Helpers of the chart tests: read-backs of what a picture drew, the pixel of a plot point by the kit's
// mapping rule (x1 on the first column, x2 on the last; y2 on the first row, y1 on the last), text boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "kit/graphics.h"

namespace borvane::results::chart_test {

using kit::Rgb;
using kit::Target;
using kit::graphics_testing::Kind;
using kit::graphics_testing::Primitive;

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kAxisGrey{60, 60, 60};

// Plot units of a whole-picture area, and the picture's size.
struct Mapping {
  double ux1, uy1, ux2, uy2;
  int w, h;
  int col(double x) const { return static_cast<int>(std::floor((x - ux1) / (ux2 - ux1) * (w - 1) + 0.5)); }
  int row(double y) const { return static_cast<int>(std::floor((uy2 - y) / (uy2 - uy1) * (h - 1) + 0.5)); }
};

inline Rgb at(const Target& t, int x, int y) {
  return kit::graphics_testing::pixel(t, x, y).value_or(Rgb{-1, -1, -1});
}

struct Box {
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
  bool inside(double w, double h) const { return left >= 0 && top >= 0 && right <= w && bottom <= h; }
};
inline Box bounds(const Primitive& p) {
  Box b;
  for (const auto& q : p.box) {
    b.left = std::min(b.left, q.x);
    b.right = std::max(b.right, q.x);
    b.top = std::min(b.top, q.y);
    b.bottom = std::max(b.bottom, q.y);
  }
  return b;
}

inline int coloured_inside(const Target& t, const Box& b, Rgb c) {
  int n = 0;
  for (int y = static_cast<int>(std::floor(b.top)); y <= static_cast<int>(std::ceil(b.bottom)); ++y)
    for (int x = static_cast<int>(std::floor(b.left)); x <= static_cast<int>(std::ceil(b.right)); ++x)
      n += kit::graphics_testing::pixel(t, x, y) == c;
  return n;
}

inline const Primitive* find_text(const std::vector<Primitive>& texts, const std::string& s) {
  for (const auto& t : texts)
    if (t.text == s) return &t;
  return nullptr;
}

inline std::vector<Primitive> of_kind(const std::vector<Primitive>& rec, Kind k) {
  std::vector<Primitive> out;
  for (const auto& p : rec)
    if (p.kind == k) out.push_back(p);
  return out;
}

// Every recorded coordinate, in plot units and pixels, is finite.
inline bool all_coordinates_finite(const std::vector<Primitive>& rec) {
  for (const auto& p : rec) {
    for (const auto& q : p.points)
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
    for (const auto& q : p.pixels)
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
    for (const auto& q : p.box)
      if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
  }
  return true;
}

// The outer frame on the edge pixels: every edge pixel of the four sides in the colour, corners included.
inline void expect_frame_on_edges(const Target& t, int w, int h, Rgb c) {
  int wrong = 0;
  for (int x = 0; x < w; ++x) wrong += (at(t, x, 0) != c) + (at(t, x, h - 1) != c);
  for (int y = 0; y < h; ++y) wrong += (at(t, 0, y) != c) + (at(t, w - 1, y) != c);
  EXPECT_EQ(wrong, 0);
}

}  // namespace borvane::results::chart_test
