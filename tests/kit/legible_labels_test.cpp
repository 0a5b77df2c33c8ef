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

// Box {10, 10, 20, 20}: a stroke meets it where its segment comes within its reach of the box across or
// down (a square pen: at a corner the reach counts along each side, not along the diagonal).
TEST(LabelsOffStrokes, AStrokeMeetsABoxWithinItsReach) {
  const PixelBox box{10, 10, 20, 20};
  const double nan = std::nan("");
  const struct {
    const char* what;
    PixelStroke stroke;
    bool meets;
  } cases[] = {
      {"across the box", {0, 0, 30, 30, 0}, true},
      {"inside it", {12, 12, 18, 18, 0}, true},
      {"5 px above, reach 4", {0, 5, 30, 5, 4}, false},
      {"5 px above, reach 5", {0, 5, 30, 5, 5}, true},
      {"ending 5 px above, reach 4", {15, -50, 15, 5, 4}, false},
      {"ending 5 px above, reach 5", {15, -50, 15, 5, 5}, true},
      {"a dot 5 px right, reach 5", {25, 15, 25, 15, 5}, true},
      {"a dot 5 px right, reach 4.9", {25, 15, 25, 15, 4.9}, false},
      {"a dot 3 px off a corner each way, reach 3", {23, 23, 23, 23, 3}, true},
      {"10 px below, reach 9.9", {0, 30, 30, 30, 9.9}, false},
      {"passing the top-right corner 4 px off across (x = y + 14), reach 2", {14, 0, 34, 20, 2}, true},
      {"the same, reach 1", {14, 0, 34, 20, 1}, false},
      {"not finite", {nan, 0, 30, 30, 5}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(stroke_meets_box(c.stroke, box), c.meets) << c.what;
}

// A label of 20 x 10 px at {10, 10} in a room of 100 x 100 px, worked out by hand from where each stroke's
// reach ends.
TEST(LabelsOffStrokes, TheNearestClearShift) {
  const PixelBox room{0, 0, 100, 100};
  const PixelBox box{10, 10, 30, 20};
  const auto shift = [&](std::vector<PixelStroke> strokes, std::vector<PixelBox> taken, double farthest) {
    return nearest_clear_shift(box, box, {room, strokes, taken, 2.0}, farthest);
  };
  const auto is = [](std::optional<PixelShift> s, double dx, double dy) {
    return s && s->dx == dx && s->dy == dy;
  };
  // Clear where it stands: no shift.
  EXPECT_TRUE(is(shift({}, {}, 50), 0, 0));
  // A line across at y = 15 reaching 1 px: clear from 7 px down (top 17 > 16) or 7 px up (bottom 13 < 14);
  // down first.
  const PixelStroke across{0, 15, 100, 15, 1};
  EXPECT_TRUE(is(shift({across}, {}, 50), 0, 7));
  // A text from y = 22 down, 2 px gap: down is clear only from y = 42 (32 px), so up wins.
  EXPECT_TRUE(is(shift({across}, {{0, 22, 100, 40}}, 50), 0, -7));
  // No further than 6 px: none.
  EXPECT_FALSE(shift({across}, {}, 6).has_value());
  // A line down at x = 20 reaching 1 px: 12 px right (left 22 > 21) or left (right 18 < 19); right first.
  EXPECT_TRUE(is(shift({{20, 0, 20, 100, 1}}, {}, 50), 12, 0));
  // Both: 12 px right (left is out of the room) and 7 px down or up; (12, 7) and (12, -7) are as near,
  // down first.
  EXPECT_TRUE(is(shift({across, {20, 0, 20, 100, 1}}, {}, 50), 12, 7));
  // Lines every 5 px down the whole room: no place.
  std::vector<PixelStroke> everywhere;
  for (int x = 0; x <= 100; x += 5) everywhere.push_back({double(x), 0, double(x), 100, 1});
  EXPECT_FALSE(shift(everywhere, {}, 100).has_value());
  // A room the label cannot stand in at all.
  EXPECT_FALSE(nearest_clear_shift(box, box, {{0, 0, 10, 10}, {}, {}, 2.0}, 50).has_value());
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
