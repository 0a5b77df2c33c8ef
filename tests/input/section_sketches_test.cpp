// The six cross-section sketches rendered headless into picture 1140 of dialog 124.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/input_sketches.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "model/project.h"

namespace borvane::input {
namespace {

namespace gt = kit::graphics_testing;
using SketchFn = void (*)(const model::Project&);

const kit::Target kPicture = kit::Target::field(124, 1140);
constexpr kit::Rgb kGrey60{60, 60, 60};  // palette colour 208: border, outlines, dimension lines
constexpr kit::Rgb kConcrete{162, 184, 213};
constexpr kit::Rgb kSteel{212, 212, 212};
constexpr kit::Rgb kWhite{255, 255, 255};
constexpr kit::Rgb kBlue{0, 0, 255};

struct Text {
  std::string text;
  float x;
  float y;
  int justify;
  float angle;
};

struct SketchCase {
  const char* name;
  SketchFn draw;
  kit::Rgb fill;
  kit::PlotPoint inside;  // a point of the section clear of lines and texts
  kit::PlotPoint dimension;  // a point on a dimension line
  kit::Rgb text_colour;
  std::vector<Text> texts;
};

const std::vector<SketchCase>& cases() {
  static const std::vector<SketchCase> c = {
      {"circular", draw_circular_section, kConcrete, {5, -8}, {0, 20}, kBlue,
       {{"Diameter,D", 0, 21.5f, 1, 0}, {"Circular Cross Section", 0, -21.5f, 1, 0}}},
      {"general", draw_general_section, kConcrete, {5, -8}, {0, 13.5f}, kBlue,
       {{"Perimeter, Ls", 0, 0, 1, 0}, {"Area, Ab", 0, -5, 1, 0}, {"General Cross Section", 0, -21.5f, 1, 0}}},
      {"rectangular", draw_rectangular_section, kConcrete, {5, -8}, {-13, 5}, kBlue,
       {{"Width,B", 0, 21.5f, 1, 0}, {"Rectangular Cross Section", 0, -21.5f, 1, 0}, {"Height,H", -15, 0, 1, 90}}},
      {"pipe", draw_pipe_section, kSteel, {0, 12.75f}, {-6, 0}, kGrey60,
       {{"Outside Diameter,D1", 0, 21.5f, 1, 0}, {"Inside Diameter,D2", 0, 1.5f, 1, 0},
        {"Pipe Cross Section", 0, -21.5f, 1, 0}}},
      {"octagonal", draw_octagonal_section, kSteel, {5, -8}, {0, 20}, kGrey60,
       {{"Diameter,D", 0, 21.5f, 1, 0}, {"Octagonal Cross Section", 0, -21.5f, 1, 0}}},
      {"H", draw_h_section, kSteel, {5, 13.25f}, {-11, 5}, kGrey60,
       {{"Width,B", 0, 20, 1, 0}, {"Height,H", -13, 0, 1, 90}, {"H Section", 0, -21.5f, 1, 0},
        {"T", 11, 13, 0, 0}, {"t", 0, 1.5f, 1, 0}}},
  };
  return c;
}

class SectionSketches : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    gt::reset();
    ASSERT_TRUE(kit::dialog_load(124));
    size_ = kit::target_size(kPicture);
    ASSERT_GT(size_.width, 100);
    ASSERT_GT(size_.height, 100);
  }
  void TearDown() override {
    gt::reset();
    kit::init(kit::Mode::test);
  }

  // The pixel of a plot point by the kit's mapping: the frame -25..25 by -23.75..26.25 over the whole field,
  // x = -25 on the first column and 25 on the last, y = 26.25 on the first row and -23.75 on the last.
  kit::Rgb at(kit::PlotPoint p) const {
    const int col = static_cast<int>(std::lround((p.x + 25.0) / 50.0 * (size_.width - 1)));
    const int row = static_cast<int>(std::lround((26.25 - p.y) / 50.0 * (size_.height - 1)));
    return gt::pixel(kPicture, col, row).value_or(kit::Rgb{-1, -1, -1});
  }
  int count(kit::Rgb colour) const {
    int n = 0;
    for (int y = 0; y < size_.height; ++y)
      for (int x = 0; x < size_.width; ++x) n += gt::pixel(kPicture, x, y) == colour ? 1 : 0;
    return n;
  }

  model::Project project_;
  kit::Size size_;
};

TEST_F(SectionSketches, EachSketchFillsItsSectionDrawsBorderDimensionsAndTexts) {
  for (const auto& c : cases()) {
    SCOPED_TRACE(c.name);
    c.draw(project_);
    EXPECT_EQ(at(c.inside), c.fill);
    EXPECT_EQ(at(c.dimension), kGrey60);
    // The border round the whole field.
    EXPECT_EQ(at({-25, 0}), kGrey60);
    EXPECT_EQ(at({25, 0}), kGrey60);
    EXPECT_EQ(at({0, 26.25f}), kGrey60);
    EXPECT_EQ(at({0, -23.75f}), kGrey60);
    // Outside the section, away from lines and texts, the white background.
    EXPECT_EQ(at({20, -15}), kWhite);
    const auto texts = gt::recorded_texts(kPicture);
    ASSERT_EQ(texts.size(), c.texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      SCOPED_TRACE(c.texts[i].text);
      EXPECT_EQ(texts[i].text, c.texts[i].text);
      ASSERT_FALSE(texts[i].points.empty());
      EXPECT_EQ(texts[i].points[0].x, c.texts[i].x);
      EXPECT_EQ(texts[i].points[0].y, c.texts[i].y);
      EXPECT_EQ(texts[i].justify, c.texts[i].justify);
      EXPECT_EQ(texts[i].angle, c.texts[i].angle);
      EXPECT_EQ(texts[i].colour, c.text_colour);
    }
  }
}

TEST_F(SectionSketches, PipeShowsItsWhiteBoreAndDotsEndTheDimensionLines) {
  draw_pipe_section(project_);
  EXPECT_EQ(at({0, -6}), kWhite);  // the bore
  EXPECT_EQ(at({0, -12.75f}), kSteel);  // the wall
  // Dots (radius 0.2) at both ends of both dimension lines, in the outline colour.
  int dots = 0;
  for (const auto& p : gt::recorded(kPicture))
    if (p.kind == gt::Kind::circle && p.radius_x == 0.2f && p.fill_style == 4 && p.colour == kGrey60) ++dots;
  EXPECT_EQ(dots, 4);
}

TEST_F(SectionSketches, LargeFontForConcreteSectionsSmallForSteelAndTheOctagon) {
  draw_circular_section(project_);
  const int large = gt::recorded_texts(kPicture).front().font_px;
  draw_pipe_section(project_);
  const int small = gt::recorded_texts(kPicture).front().font_px;
  // Heights 0.0841624 and 0.0623425 of the field, each limited by 1.8 x its width fraction.
  const double h = size_.height;
  const double w = size_.width;
  EXPECT_NEAR(large, std::min(0.0841624 * h, 1.8 * 0.0425 * w), 1.0);
  EXPECT_NEAR(small, std::min(0.0623425 * h, 1.8 * 0.034 * w), 1.0);
}

TEST_F(SectionSketches, CircularAfterPipeLeavesNothingOfThePipe) {
  draw_pipe_section(project_);
  ASSERT_GT(count(kSteel), 0);
  draw_circular_section(project_);
  EXPECT_EQ(count(kSteel), 0);
  EXPECT_EQ(at({0, -6}), kConcrete);
  EXPECT_EQ(gt::recorded_texts(kPicture).size(), 2u);
}

}  // namespace
}  // namespace borvane::input
