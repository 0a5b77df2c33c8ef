#pragma once

// Shared helpers of the kit graphics tests: a fresh headless kit and a white bitmap target.

#include <gtest/gtest.h>

#include <functional>

#include "kit/graphics.h"
#include "kit/kit.h"

namespace borvane::kit::test_support {

class GraphicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(init(Mode::test));
    graphics_testing::reset();
  }
  void TearDown() override { graphics_testing::reset(); }

  // Creates a W x H bitmap, selects it, whole area, units 0..W-1 left to right and 0..H-1 bottom to top
  // (so that a plot unit is a pixel and y = H-1 is the top row).
  Target pixel_bitmap(int w, int h) {
    const int handle = create_bitmap(w, h);
    EXPECT_GT(handle, 0);
    const Target t = Target::bitmap(handle);
    select_target(t);
    set_area(0, 0, 1, 1);
    set_palette_rgb(0, {255, 255, 255});
    clear_area();
    set_units(0, 0, static_cast<float>(w - 1), static_cast<float>(h - 1));
    return t;
  }

  static Rgb at(const Target& t, int x, int y) {
    auto p = graphics_testing::pixel(t, x, y);
    EXPECT_TRUE(p.has_value()) << x << "," << y;
    return p.value_or(Rgb{-1, -1, -1});
  }

  // Number of pixels in [x0, x1) x [y0, y1) for which pred holds.
  static int count(const Target& t, int x0, int y0, int x1, int y1, const std::function<bool(Rgb)>& pred) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        auto p = graphics_testing::pixel(t, x, y);
        if (p && pred(*p)) ++n;
      }
    return n;
  }
  static int count_colour(const Target& t, int x0, int y0, int x1, int y1, Rgb c) {
    return count(t, x0, y0, x1, y1, [c](Rgb p) { return p == c; });
  }
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};

}  // namespace borvane::kit::test_support
