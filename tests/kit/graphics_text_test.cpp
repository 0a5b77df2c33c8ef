// Fonts and texts: size rule, justification, rotation, text in a box, numbers. Checked from recorded boxes
// and by text-coloured pixels inside them, never by glyph shapes.

#include <algorithm>
#include <cmath>

#include "graphics_test_support.h"

namespace borvane::kit {
namespace {

using graphics_testing::Primitive;
using test_support::GraphicsTest;
using test_support::kWhite;

class GraphicsText : public GraphicsTest {};

struct Box {
  double left, top, right, bottom;
};
Box bounds(const Primitive& p) {
  Box b{1e9, 1e9, -1e9, -1e9};
  for (const auto& q : p.box) {
    b.left = std::min(b.left, q.x);
    b.right = std::max(b.right, q.x);
    b.top = std::min(b.top, q.y);
    b.bottom = std::max(b.bottom, q.y);
  }
  return b;
}

int coloured_inside(const Target& t, const Box& b, Rgb c) {
  int n = 0;
  for (int y = static_cast<int>(std::floor(b.top)); y <= static_cast<int>(std::ceil(b.bottom)); ++y)
    for (int x = static_cast<int>(std::floor(b.left)); x <= static_cast<int>(std::ceil(b.right)); ++x)
      n += graphics_testing::pixel(t, x, y) == c;
  return n;
}

TEST_F(GraphicsText, FontHeightIsTheSmallerOfTheTwoRules) {
  const int h = create_bitmap(1000, 800);
  select_target(Target::bitmap(h));
  set_area(0, 0, 1, 1);
  // Height rule: 0.0164358 x 800 = 13.15 < 1.8 x 0.00986 x 1000 = 17.7
  set_font(100, 0, 0.00986f, 0.0164358f);
  EXPECT_EQ(char_height_px(), 13.0);
  EXPECT_NEAR(char_width_px(), 13.0 / 1.8, 1e-9);
  // Width rule: 1.8 x 0.005 x 1000 = 9 < 0.05 x 800 = 40
  set_font_size(0.005f, 0.05f);
  EXPECT_EQ(char_height_px(), 9.0);
  // The area, not the target, is the reference; never below one pixel.
  set_font_size(0.006f, 0.05f);
  EXPECT_EQ(char_height_px(), 11.0);  // 1.8 x 0.006 x 1000 = 10.8
  set_area(0, 0, 0.5f, 0.5f);
  EXPECT_EQ(char_height_px(), 5.0);  // 1.8 x 0.006 x 500 = 5.4
  set_font_size(1e-6f, 1e-6f);
  EXPECT_EQ(char_height_px(), 1.0);
}

TEST_F(GraphicsText, JustificationPlacesTheBoxAndTextIsCentredVertically) {
  const Target t = pixel_bitmap(400, 200);
  set_font(100, 0, 0.05f, 0.1f);  // 20 px
  set_colour(Rgb{0, 0, 255});
  for (int h : {0, 1, 2}) {
    set_text_justify(h, 0.0f, 0);
    draw_text(200, 100 + 40 * (1 - h), "Elevation");
  }
  const auto texts = graphics_testing::recorded_texts(t);
  ASSERT_EQ(texts.size(), 3u);
  const double w = bounds(texts[0]).right - bounds(texts[0]).left;
  EXPECT_GT(w, 40.0);
  for (int h = 0; h < 3; ++h) {
    const Box b = bounds(texts[h]);
    const double px = 200.0, py = 199 - (100 + 40 * (1 - h));
    EXPECT_EQ(texts[h].justify, h);
    EXPECT_EQ(texts[h].font_px, 20);
    EXPECT_NEAR(b.left, px - w * h / 2.0, 1e-6);
    EXPECT_NEAR(b.right - b.left, w, 1e-6);
    EXPECT_NEAR((b.top + b.bottom) / 2.0, py, 1e-6);  // vertically centred on its point
    EXPECT_GT(coloured_inside(t, b, Rgb{0, 0, 255}), 20);
  }
  // Absent values keep the setting.
  set_text_justify(std::nullopt, 0.0f);
  draw_text(200, 20, "x");
  EXPECT_EQ(graphics_testing::recorded_texts(t).back().justify, 2);
}

// The measured width is the width the text takes when drawn, in the font in force.
TEST_F(GraphicsText, TextWidthIsTheDrawnWidth) {
  const Target t = pixel_bitmap(400, 200);
  set_font(100, 1, 0.05f, 0.1f);  // 20 px
  set_text_justify(0, 0.0f);
  draw_text(10, 100, "Load Transfer Method");
  const auto texts = graphics_testing::recorded_texts(t);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(text_width_px("Load Transfer Method"), bounds(texts[0]).right - bounds(texts[0]).left, 1e-6);
  EXPECT_EQ(text_width_px(""), 0.0);
  const double wide = text_width_px("Method");
  set_font_size(0.025f, 0.05f);  // 10 px
  EXPECT_LT(text_width_px("Method"), 0.6 * wide);
}

TEST_F(GraphicsText, NinetyDegreeTextRunsUpwards) {
  const Target t = pixel_bitmap(200, 400);
  set_font(100, 0, 0.1f, 0.05f);  // 20 px
  set_colour(Rgb{0, 0, 0});
  set_text_justify(1, 90.0f);
  draw_text(100, 200, "Pile Length = 10.0 (m)");
  const auto texts = graphics_testing::recorded_texts(t);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_FLOAT_EQ(texts[0].angle, 90.0f);
  const Box b = bounds(texts[0]);
  EXPECT_GT(b.bottom - b.top, 3 * (b.right - b.left));  // tall and narrow
  EXPECT_NEAR((b.left + b.right) / 2.0, 100.0, 1e-6);
  EXPECT_NEAR((b.top + b.bottom) / 2.0, 199.0, 1e-6);
  // The text's start (left-top corner before rotation) is at the bottom of the box.
  EXPECT_NEAR(texts[0].box[0].y, b.bottom, 1e-6);
  EXPECT_GT(coloured_inside(t, b, Rgb{0, 0, 0}), 30);
  EXPECT_EQ(coloured_inside(t, Box{0, 0, 80, 399}, Rgb{0, 0, 0}), 0);
}

TEST_F(GraphicsText, TextInABoxOrderWrappingTopAnchorAndOverflow) {
  const Target t = pixel_bitmap(600, 400);
  set_font(100, 0, 0.02f, 0.05f);  // 20 px (height rule)
  set_colour(Rgb{0, 0, 0});
  set_text_justify(1, 45.0f);  // ignored by the box
  // A box only 4 px high: the lines run on below it.
  draw_text_in_box(100, 300, 300, 304, "Name: first layer\rStrength: UCS = 2.500 (MPa) and more words here\rX");
  const auto texts = graphics_testing::recorded_texts(t);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts.front().text, "Name: first layer");
  EXPECT_EQ(texts.back().text, "X");
  // The long line is wrapped at blanks, each piece no wider than the box (200 px).
  std::string joined;
  for (std::size_t i = 1; i + 1 < texts.size(); ++i) {
    joined += (i > 1 ? " " : "") + texts[i].text;
    EXPECT_LE(bounds(texts[i]).right - bounds(texts[i]).left, 200.0 + 1e-6) << texts[i].text;
  }
  EXPECT_EQ(joined, "Strength: UCS = 2.500 (MPa) and more words here");
  // Left-aligned at x1, first line's top at the box top, equal spacing downwards.
  const double box_top = 399 - 304;
  EXPECT_NEAR(bounds(texts[0]).left, 100.0, 1e-6);
  EXPECT_NEAR(bounds(texts[0]).top, box_top, 1e-6);
  const double step = bounds(texts[1]).top - bounds(texts[0]).top;
  EXPECT_GE(step, 20.0);
  for (std::size_t i = 1; i < texts.size(); ++i) {
    EXPECT_NEAR(bounds(texts[i]).top - bounds(texts[i - 1]).top, step, 1e-6);
    EXPECT_NEAR(bounds(texts[i]).left, 100.0, 1e-6);
    EXPECT_FLOAT_EQ(texts[i].angle, 0.0f);
  }
  // Never clipped to the box: the last line shows well below it.
  EXPECT_GT(bounds(texts.back()).top, 399 - 300 + 40);
  EXPECT_GT(coloured_inside(t, bounds(texts.back()), Rgb{0, 0, 0}), 5);
}

TEST_F(GraphicsText, OptionEightSpacesLinesOneCharacterHeight) {
  const Target t = pixel_bitmap(600, 400);
  set_font(100, 0, 0.02f, 0.05f);  // 20 px (height rule)
  const char* text = "one\rtwo\rthree\rfour";
  draw_text_in_box(100, 0, 300, 300, text, std::nullopt, 8);
  const auto packed = graphics_testing::recorded_texts(t);
  ASSERT_EQ(packed.size(), 4u);
  EXPECT_NEAR(bounds(packed[0]).top, 399 - 300, 1e-6);  // the first line still at the box top
  for (std::size_t i = 1; i < packed.size(); ++i)
    EXPECT_NEAR(bounds(packed[i]).top - bounds(packed[i - 1]).top, 20.0, 1e-6);
  // Option 2 (the profile picture's) keeps the font's line spacing, which is wider.
  clear_area();
  draw_text_in_box(100, 0, 300, 300, text, std::nullopt, 2);
  const auto spaced = graphics_testing::recorded_texts(t);
  ASSERT_EQ(spaced.size(), 4u);
  EXPECT_GT(bounds(spaced[1]).top - bounds(spaced[0]).top, 20.0);
}

TEST_F(GraphicsText, ALongWordStandsAlone) {
  pixel_bitmap(600, 400);
  set_font(100, 0, 0.02f, 0.05f);
  draw_text_in_box(0, 300, 60, 320, "ab Extraordinarily cd");
  const auto texts = graphics_testing::recorded_texts(selected_target());
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "ab");
  EXPECT_EQ(texts[1].text, "Extraordinarily");
  EXPECT_EQ(texts[2].text, "cd");
}

TEST_F(GraphicsText, DrawRealTrimsBlanksAndShowsAsterisks) {
  const Target t = pixel_bitmap(400, 100);
  set_font(100, 0, 0.02f, 0.1f);
  struct Case {
    double value;
    const char* descriptor;
    const char* text;
  };
  const Case cases[] = {
      {-10.0, "(F8.1)", "-10.0"},   {2500.0, "(F12.2)", "2500.00"}, {-9.9999, "(F6.1)", "-10.0"},
      {1e12, "(F8.1)", "**********"}, {123456.0, "(F5.1)", "**********"}, {0.6000000238418579, "(F13.3)", "0.600"},
  };
  for (const Case& c : cases) draw_real(10, 50, c.value, c.descriptor);
  const auto texts = graphics_testing::recorded_texts(t);
  ASSERT_EQ(texts.size(), std::size(cases));
  for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(texts[i].text, cases[i].text) << cases[i].descriptor;
}

TEST_F(GraphicsText, TextsAreClippedToTheArea) {
  const int h = create_bitmap(200, 100);
  const Target t = Target::bitmap(h);
  select_target(t);
  set_area(0, 0, 1, 1);
  set_palette_rgb(0, kWhite);
  clear_area();
  set_area(0.5f, 0, 1, 1);
  set_units(0, 0, 1, 1);
  set_font(100, 0, 0.2f, 0.3f);
  set_colour(Rgb{255, 0, 0});
  set_text_justify(2, 0.0f);
  draw_text(0.5f, 0.5f, "WWWWWWWWWW");  // runs far left of the area
  EXPECT_EQ(count_colour(t, 0, 0, 100, 100, Rgb{255, 0, 0}), 0);
  EXPECT_GT(count_colour(t, 100, 0, 200, 100, Rgb{255, 0, 0}), 0);
}

}  // namespace
}  // namespace borvane::kit
