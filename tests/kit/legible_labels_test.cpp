// Labels kept legible: which of a row of boxes along an axis, or of scattered boxes, are drawn, worked out by
// hand from the boxes' positions; and the boxes the kit gives for a text before it is drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics_test_support.h"
#include "kit/graphics_geometry.h"

namespace borvane::kit {
namespace {

// Boxes of the given width along x at the given left ends, rows 0..12.
std::vector<PixelBox> row_of(double width, const std::vector<double>& lefts) {
  std::vector<PixelBox> boxes;
  for (double x : lefts) boxes.push_back({x, 0.0, x + width, 12.0});
  return boxes;
}

constexpr PixelBox kRoom{0.0, 0.0, 400.0, 20.0};
constexpr double kGap = 3.0;

TEST(LegibleLabels, ARowDrawsEveryKthLabelThatKeepsItsNeighboursClearAndTheLastWhereItHasRoom) {
  struct Case {
    const char* what;
    double width;
    std::vector<double> lefts;
    std::vector<bool> drawn;
  };
  const Case cases[] = {
      {"20 px apart: all", 20.0, {0, 40, 80, 120, 160}, {true, true, true, true, true}},
      // 2 px apart, less than the gap: every second (34 px apart); the last is the seventh, in that step.
      {"every second, the last in step", 30.0, {0, 32, 64, 96, 128, 160, 192},
       {true, false, true, false, true, false, true}},
      // The sixth would be 2 px from the fifth (128 + 30 + 3 > 160): left out.
      {"the last too close", 30.0, {0, 32, 64, 96, 128, 160}, {true, false, true, false, true, false}},
      // The sixth stands 42 px after the fifth ends: drawn.
      {"the last with room", 30.0, {0, 32, 64, 96, 128, 200}, {true, false, true, false, true, true}},
      // 1 px apart at 20 px wide: every second is 22 px off, every third 43 px: a step of 2 is enough.
      {"narrow", 20.0, {0, 21, 42, 63, 84}, {true, false, true, false, true}},
      // 98 px wide at 50 px: every second would be 2 px apart, every third (0, 150, 300) 52 px.
      {"every third", 98.0, {0, 50, 100, 150, 200, 250, 300}, {true, false, false, true, false, false, true}},
      {"exactly the gap is clear", 20.0, {0, 23, 46}, {true, true, true}},
      // Half a pixel over the room's edge still shows; a whole pixel is cut.
      {"over the left edge", 20.0, {-1, 30, 60}, {false, true, true}},
      {"half a pixel over", 20.0, {-0.4, 30, 380.4}, {true, true, true}},
      {"over the right edge", 20.0, {0, 30, 381}, {true, true, false}},
      {"none", 20.0, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<PixelBox> boxes = row_of(c.width, c.lefts);
    EXPECT_EQ(legible_labels(boxes, kRoom, kGap, LabelLayout::row), c.drawn);
  }
}

TEST(LegibleLabels, ScatteredLabelsAreDrawnWhereTheyAreClearOfEveryOneDrawnBefore) {
  // Two spots, labels taken in order A, B, A, B, A: the first at each spot is drawn.
  const PixelBox a{100, 50, 120, 62}, b{100, 80, 120, 92};
  const std::vector<PixelBox> boxes = {a, b, a, b, a};
  EXPECT_EQ(legible_labels(boxes, {0, 0, 400, 400}, kGap, LabelLayout::scattered),
            (std::vector<bool>{true, true, false, false, false}));
  // Clear across or along: a label 2 px below another is too close, 3 px below is clear.
  const std::vector<PixelBox> stacked = {{0, 0, 20, 10}, {0, 12, 20, 22}, {0, 25, 20, 35}};
  EXPECT_EQ(legible_labels(stacked, {0, 0, 400, 400}, kGap, LabelLayout::scattered),
            (std::vector<bool>{true, false, true}));
}

TEST(LegibleLabels, BoxesAreClearByTheGapAcrossOrAlong) {
  const PixelBox a{0, 0, 10, 10};
  EXPECT_TRUE(boxes_clear(a, {13, 0, 20, 10}, 3.0));
  EXPECT_FALSE(boxes_clear(a, {12, 0, 20, 10}, 3.0));
  EXPECT_TRUE(boxes_clear(a, {0, 13, 10, 20}, 3.0));
  EXPECT_FALSE(boxes_clear(a, {5, 5, 15, 15}, 0.0));
  EXPECT_TRUE(boxes_clear({13, 0, 20, 10}, a, 3.0));  // either order
}

class TextBoxes : public test_support::GraphicsTest {};

// The box a text will take is the box draw_text records there; its ink lies within it; the texts chosen
// by legible_texts for a row of numbers too close together are the evenly spaced ones.
TEST_F(TextBoxes, TheBoxBeforeDrawingIsTheOneRecordedAndHoldsTheInk) {
  const Target t = Target::bitmap(create_bitmap(400, 100));
  select_target(t);
  set_area(0, 0, 1, 1);
  set_units(0, 0, 400, 100);
  set_font(100, 0, 0.03f, 0.15f);  // 15 px
  for (int justify : {0, 1, 2}) {
    SCOPED_TRACE(justify);
    set_text_justify(justify, 0.0f);
    const std::optional<PixelBox> before = text_box_px(200, 50, "12345.0");
    const std::optional<PixelBox> ink = text_box_px(200, 50, "12345.0", TextExtent::ink);
    ASSERT_TRUE(before && ink);
    clear_area();  // and its record
    draw_text(200, 50, "12345.0");
    const auto texts = graphics_testing::recorded_texts(t);
    ASSERT_EQ(texts.size(), 1u);
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const auto& q : texts[0].box) {
      left = std::min(left, q.x);
      right = std::max(right, q.x);
      top = std::min(top, q.y);
      bottom = std::max(bottom, q.y);
    }
    EXPECT_DOUBLE_EQ(before->left, left);
    EXPECT_DOUBLE_EQ(before->right, right);
    EXPECT_DOUBLE_EQ(before->top, top);
    EXPECT_DOUBLE_EQ(before->bottom, bottom);
    EXPECT_GE(ink->left, before->left - 1.0);
    EXPECT_LE(ink->right, before->right + 1.0);
    EXPECT_GT(ink->top, before->top);
    EXPECT_LT(ink->bottom, before->bottom);
    EXPECT_GT(ink->right - ink->left, 0.8 * (before->right - before->left));
  }
  EXPECT_FALSE(text_box_px(std::nanf(""), 50, "1").has_value());
}

TEST_F(TextBoxes, NumbersTooCloseTogetherKeepEveryOtherOne) {
  const Target t = Target::bitmap(create_bitmap(400, 100));
  select_target(t);
  set_area(0, 0, 1, 1);
  set_units(0, 0, 400, 100);
  set_font(100, 0, 0.03f, 0.15f);
  set_text_justify(1, 0.0f);
  // "25000.0" is several times a digit's width; centres a digit's width apart run together. The first
  // stands half inside the picture at x = 0: it is cut, so the row starts with the second.
  const double digit = text_width_px("0");
  std::vector<PlacedText> row;
  for (int k = 0; k < 6; ++k) row.push_back({static_cast<float>(k * 4.0 * digit), 50.0f, "25000.0"});
  const std::vector<bool> drawn = legible_texts(row);
  EXPECT_EQ(drawn, (std::vector<bool>{false, true, false, true, false, true}));
}

}  // namespace
}  // namespace borvane::kit
