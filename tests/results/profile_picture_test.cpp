// The profile picture rendered headless into a bitmap: pixels at positions computed from the mapping rule
// (area = the whole target; x -50 on column 0, x 50 on the last column; Y1 on row 0, Y0 on the last row),
// and the recorded primitives.

#include "model/profile_normalisation.h"
#include "results/profile_picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "kit/graphics.h"
#include "kit/kit.h"
#include "profile_fixtures.h"
#include "results/profile_bands.h"
#include "results/profile_texts.h"

namespace borvane::results {
namespace {

using kit::Rgb;
using kit::Target;
using kit::graphics_testing::Kind;
using kit::graphics_testing::Primitive;

constexpr int kW = 1000;
constexpr int kH = 800;
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kFrame{60, 60, 60};
constexpr Rgb kLayer1{193, 193, 255};
constexpr Rgb kLayer2{236, 232, 156};
constexpr Rgb kPile{214, 214, 214};
constexpr Rgb kPileOutline{0, 0, 131};
constexpr Rgb kWater{0, 0, 239};
constexpr Rgb kLabel{0, 0, 255};
constexpr Rgb kBlack{0, 0, 0};

class ProfilePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kit::graphics_testing::reset();
    target_ = Target::bitmap(kit::create_bitmap(kW, kH));
  }
  void TearDown() override { kit::graphics_testing::reset(); }

  // Pixel of plot point (x, y) by the mapping rule, for the plot range worked out by hand for the default
  // project and the variants below that keep H = 15: T0 = 0, B = -15, Y1 = T0 + 0.2 H = 3, Y0 = B - 0.05 H
  // = -15.75, R = 18.75.
  static constexpr double kYTop = 3.0;
  static constexpr double kYBottom = -15.75;
  static constexpr float kRange = 18.75f;
  static int col(float x) { return static_cast<int>(std::floor((x + 50.0) * (kW - 1) / 100.0 + 0.5)); }
  static int row(float y) {
    return static_cast<int>(std::floor((kYTop - static_cast<double>(y)) * (kH - 1) / (kYTop - kYBottom) + 0.5));
  }
  Rgb at(int x, int y) const { return kit::graphics_testing::pixel(target_, x, y).value_or(Rgb{-1, -1, -1}); }
  std::vector<Primitive> rec() const { return kit::graphics_testing::recorded(target_); }
  std::vector<Primitive> texts() const { return kit::graphics_testing::recorded_texts(target_); }

  int count_in_box(const Primitive& t, Rgb c) const {
    double l = 1e9, r = -1e9, top = 1e9, b = -1e9;
    for (const auto& p : t.box) {
      l = std::min(l, p.x);
      r = std::max(r, p.x);
      top = std::min(top, p.y);
      b = std::max(b, p.y);
    }
    int n = 0;
    for (int y = static_cast<int>(top); y <= static_cast<int>(b) + 1; ++y)
      for (int x = static_cast<int>(l); x <= static_cast<int>(r) + 1; ++x) n += at(x, y) == c;
    return n;
  }

  const Primitive* find_text(const std::string& s) const {
    static std::vector<Primitive> cache;
    cache = texts();
    for (const auto& t : cache)
      if (t.text == s) return &t;
    return nullptr;
  }

  Target target_;
};

// Ticks of the elevation scale: lines starting at the family's x, by family.
std::map<std::string, std::vector<float>> scale_ticks(const std::vector<Primitive>& rec) {
  std::map<std::string, std::vector<float>> out;
  for (const auto& p : rec) {
    if (p.kind != Kind::line) continue;
    const float x0 = p.points[0].x, x1 = p.points[1].x;
    if (p.points[0].y != p.points[1].y) continue;
    if (x0 == -50.0f + 5.25f && x1 == x0 + 0.75f) out["minor"].push_back(p.points[0].y);
    if (x0 == -50.0f + 4.875f && x1 == x0 + 1.125f) out["middle"].push_back(p.points[0].y);
    if (x0 == -50.0f + 4.5f && x1 == x0 + 1.5f) out["major"].push_back(p.points[0].y);
  }
  return out;
}

TEST_F(ProfilePicture, DefaultProjectPixelsAndTexts) {
  model::Project p = fixtures::default_project();
  const model::DisplayFlags f = fixtures::all_flags();
  model::normalise_for_profile(p, f);
  draw_profile(p, f, 0, target_);

  // Band colours at points free of lines and texts, also below the toe (-10).
  EXPECT_EQ(at(col(15), row(-3)), kLayer1);
  EXPECT_EQ(at(col(-30), row(-4.5f)), kLayer1);
  EXPECT_EQ(at(col(15), row(-7)), kLayer2);
  EXPECT_EQ(at(col(15), row(-12.5f)), kLayer2);
  EXPECT_EQ(at(col(-20), row(-14.5f)), kLayer2);
  // Outside the column: background.
  EXPECT_EQ(at(col(47), row(-7)), kWhite);
  // The pile: its fill inside, its dot-dot-dash outline on its left edge.
  EXPECT_EQ(at(col(0), row(-6)), kPile);
  int outline = 0;
  for (int y = row(-1); y < row(-9); ++y) outline += at(col(-0.625f), y) == kPileOutline;
  EXPECT_GT(outline, 10);
  EXPECT_LT(outline, row(-9) - row(-1));  // broken, not solid
  // The outer frame on the first and last pixel rows and columns; the column frame.
  for (int y : {5, 300, 790}) {
    EXPECT_EQ(at(0, y), kFrame);
    EXPECT_EQ(at(kW - 1, y), kFrame);
  }
  for (int x : {5, 500, 990}) {
    EXPECT_EQ(at(x, 0), kFrame);
    EXPECT_EQ(at(x, kH - 1), kFrame);
  }
  EXPECT_EQ(at(col(-42.5f), row(-7)), kFrame);
  EXPECT_EQ(at(col(45), row(-7)), kFrame);
  EXPECT_EQ(at(col(15), row(-15)), kFrame);
  EXPECT_EQ(at(col(15), row(-5)), kFrame);  // boundary between the layers

  // The dashed water line on the top of layer 1 (width 2): dashes of the water colour with gaps between.
  const int yw = row(0);
  int water = 0, gaps = 0;
  for (int x = col(-40); x < col(-25); ++x) {
    const bool w = at(x, yw) == kWater;
    water += w;
    gaps += !w;
  }
  EXPECT_GT(water, 20);
  EXPECT_GT(gaps, 10);
  EXPECT_EQ(at(col(-40), yw + 1) == kWater, at(col(-40), yw) == kWater);  // two pixels wide

  // Hatch of the ground strips beside the pile: rows below the water line, above the strip bottom.
  int hatch = 0, between = 0;
  for (int y = yw + 3; y <= row(-0.0075f * kRange) - 1; ++y) {
    for (int x = col(-40); x < col(-20); ++x) {
      hatch += at(x, y) == kFrame;
      between += at(x, y) == kLayer1;
    }
    for (int x = col(5); x < col(20); ++x) hatch += at(x, y) == kFrame;
  }
  EXPECT_GT(hatch, 20);
  EXPECT_GT(between, hatch);

  // No pure red anywhere in the picture without curves.
  int red = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) red += at(x, y) == Rgb{255, 0, 0};
  EXPECT_EQ(red, 0);

  // Texts, each with text-coloured pixels inside its box.
  struct Expected {
    std::string text;
    Rgb colour;
  };
  const Expected expected[] = {
      {"Name: Rock Layer - 1", kLabel},
      {"Strength: UCS = 2.500 (MPa)", kLabel},
      {"Analysis Model: General Rock - Bored Pile", kLabel},
      {"Name: Rock Layer - 2", kLabel},
      {std::string("Layer No ") + "  1" + " #", kLabel},
      {std::string("Layer No ") + "  2" + " #", kLabel},
      {std::string("Axial Force = ") + "2500.00" + " (kN)", kBlack},
      {"Pile Type:    Bored Pile", kBlack},
      {std::string("Pile Diameter: ") + "0.600" + " (m)", kBlack},
      {"Section:      Circular Section", kBlack},
      {"Pile Settlement:      Fleming (1992)'s Method", kBlack},
      {"Pile Length = 10.0 (m)", kBlack},
      {"Elevation", kFrame},
      {"(m)", kFrame},
  };
  for (const Expected& e : expected) {
    const Primitive* t = find_text(e.text);
    ASSERT_NE(t, nullptr) << e.text;
    EXPECT_EQ(t->colour, e.colour) << e.text;
    EXPECT_GT(count_in_box(*t, e.colour), 5) << e.text;
  }
  // The toe level beside the pile toe, in the pile-outline colour.
  int toe_texts = 0;
  for (const auto& t : texts()) {
    if (t.points[0].x != -3.25f) continue;
    ++toe_texts;
    EXPECT_EQ(t.text, "-10.0");
    EXPECT_EQ(t.colour, kPileOutline);
    EXPECT_GT(count_in_box(t, kPileOutline), 5);
  }
  EXPECT_EQ(toe_texts, 1);
  // The four description lines run down from the box top in order.
  const Primitive* d1 = find_text("Pile Type:    Bored Pile");
  const double d1y = d1->pixels[0].y;
  const Primitive* d4 = find_text("Pile Settlement:      Fleming (1992)'s Method");
  EXPECT_GT(d4->pixels[0].y, d1y);
  // Layer thicknesses 5.0 and 5.0 (the part of layer 2 above the toe), written at 90 degrees.
  int thickness = 0;
  for (const auto& t : texts()) thickness += t.text == "5.0" && t.angle == 90.0f;
  EXPECT_EQ(thickness, 2);
}

TEST_F(ProfilePicture, ScaleTickCountsOfTheExamples) {
  struct Case {
    double top;
    std::size_t minor, middle, major;
    float first_minor;
  };
  for (const Case& c : {Case{0.0, 101, 21, 11, 0.0f}, Case{0.05, 100, 20, 10, 0.0f}, Case{-2.5, 100, 20, 10, -2.6f}}) {
    model::Project p = fixtures::default_project();
    p.pile.top_level = c.top;
    p.layers.thickness[0] = 5.0;
    p.layers.thickness[1] = 5.0;  // H = 10: d = 0.1, step 0.1 m
    draw_profile(p, fixtures::all_flags(), 0, target_);
    auto ticks = scale_ticks(rec());
    EXPECT_EQ(ticks["minor"].size(), c.minor) << c.top;
    EXPECT_EQ(ticks["middle"].size(), c.middle) << c.top;
    EXPECT_EQ(ticks["major"].size(), c.major) << c.top;
    ASSERT_FALSE(ticks["minor"].empty());
    EXPECT_NEAR(ticks["minor"].front(), c.first_minor, 1e-5) << c.top;
    if (c.top == 0.0) {
      // Major numbers 0.0 down to -10.0.
      std::vector<std::string> numbers;
      for (const auto& t : texts())
        if (t.points[0].x == -50.0f + 2.625f) numbers.push_back(t.text);
      ASSERT_EQ(numbers.size(), 11u);
      EXPECT_EQ(numbers.front(), "0.0");
      EXPECT_EQ(numbers[5], "-5.0");
      EXPECT_EQ(numbers.back(), "-10.0");
    }
  }
}

TEST_F(ProfilePicture, ThinLayersSingleLayerAndTheSelectedBand) {
  model::Project p = fixtures::default_project();
  p.layers.thickness[0] = 3.0;
  p.layers.thickness[1] = 4.0;  // D = 7 < L = 10: B = -15
  draw_profile(p, fixtures::all_flags(), 2, target_);
  std::vector<Primitive> bands;
  for (const auto& r : rec())
    if (r.kind == Kind::polygon) bands.push_back(r);
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_FLOAT_EQ(bands[1].points[1].y, -15.0f);  // the last band runs to T0 - 1.5 L
  EXPECT_FLOAT_EQ(bands[1].points[0].y, -3.0f);
  // The selected band in the mixed fill, the other solid.
  EXPECT_EQ(bands[0].fill_style, 4);
  EXPECT_EQ(bands[1].fill_style, 3);
  EXPECT_EQ(bands[1].fill_density, 5);
  std::set<std::pair<int, int>> colours;
  for (int y = row(-12); y < row(-12) + 4; ++y)
    for (int x = col(15); x < col(15) + 4; ++x) colours.insert({at(x, y).r, at(x, y).b});
  EXPECT_EQ(colours.size(), 2u);  // the layer colour and its half intensity
  // Layer 1 shows 3.0; layer 2 holds the toe (-10) and shows its part above it: 4 + 10 - 7 = 7.0.
  std::vector<std::string> thick;
  for (const auto& t : texts())
    if (t.angle == 90.0f && t.points[0].x == 31.75f) thick.push_back(t.text);
  EXPECT_EQ(thick, (std::vector<std::string>{"3.0", "7.0"}));

  p.layers.layer_count = 1;
  p.layers.thickness[0] = 20.0;
  draw_profile(p, fixtures::all_flags(), 5, target_);  // no layer 5: none marked
  bands.clear();
  for (const auto& r : rec())
    if (r.kind == Kind::polygon) bands.push_back(r);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_FLOAT_EQ(bands[0].points[0].y, 0.0f);
  EXPECT_FLOAT_EQ(bands[0].points[1].y, -20.0f);
  EXPECT_EQ(bands[0].fill_style, 4);
}

TEST_F(ProfilePicture, NullLayerIsWhiteAndStoredWhiteByTheModelStep) {
  model::Project p = fixtures::default_project();
  p.layers.layer_type[0] = 1;
  p.layers.colour[0] = Rgb{10, 200, 30}.packed();
  const model::DisplayFlags f = fixtures::all_flags();
  const model::Project before = p;
  draw_profile(before, f, 0, target_);
  EXPECT_EQ(at(col(15), row(-3)), kWhite);
  model::normalise_for_profile(p, f);
  EXPECT_EQ(p.layers.colour[0], 0xFFFFFF);
  EXPECT_EQ(p.layers.colour[1], before.layers.colour[1]);
  // The ground mark sits on the first layer that is not null: the top of layer 2.
  std::vector<Primitive> strips;
  for (const auto& r : rec())
    if (r.kind == Kind::rectangle && r.fill_style == -2) strips.push_back(r);
  ASSERT_EQ(strips.size(), 2u);
  EXPECT_FLOAT_EQ(strips[0].points[0].y, -5.0f);
  // The diameter write-back follows the pile description flag.
  p.pile.diameter = 9.0;
  model::DisplayFlags off = f;
  off.pile_section_info = 0;
  model::normalise_for_profile(p, off);
  EXPECT_EQ(p.pile.diameter, 9.0);
  model::normalise_for_profile(p, f);
  EXPECT_EQ(p.pile.diameter, p.pile.section_dim[0]);
}

TEST_F(ProfilePicture, AllFlagsOffLeavesFramesBandsPileAndGroundMark) {
  const model::Project p = fixtures::default_project();
  draw_profile(p, model::DisplayFlags{}, 0, target_);
  EXPECT_TRUE(texts().empty());
  std::map<Kind, int> kinds;
  for (const auto& r : rec()) ++kinds[r.kind];
  EXPECT_EQ(kinds[Kind::polygon], 2);    // bands
  EXPECT_EQ(kinds[Kind::rectangle], 3);  // the pile and two ground strips
  EXPECT_EQ(kinds[Kind::circle], 0);
  EXPECT_EQ(kinds[Kind::triangle], 0);
  // 4 frame + 2 boundaries + 4 column frame + 4 pile outline lines.
  EXPECT_EQ(kinds[Kind::line], 14);
}

TEST_F(ProfilePicture, NoGroundMarkWithoutSoilAndNoWaterSymbolWithoutWater) {
  model::Project p = fixtures::default_project();
  p.layers.layer_type[0] = p.layers.layer_type[1] = 1;
  p.layers.water_state[0] = p.layers.water_state[1] = 0;
  draw_profile(p, fixtures::all_flags(), 0, target_);
  for (const auto& r : rec()) {
    EXPECT_FALSE(r.kind == Kind::rectangle && r.fill_style == -2);
    EXPECT_NE(r.colour, kWater);
  }
  // Water from layer 2 only: the symbol at its top.
  p.layers.water_state[1] = 1;
  draw_profile(p, fixtures::all_flags(), 0, target_);
  int dashed = 0;
  for (const auto& r : rec()) {
    if (r.kind == Kind::line && r.line_type == 2) {
      ++dashed;
      EXPECT_FLOAT_EQ(r.points[0].y, -5.0f);
      EXPECT_EQ(r.line_width, 2);
      EXPECT_EQ(r.colour, kWater);
    }
  }
  EXPECT_EQ(dashed, 1);
}

TEST_F(ProfilePicture, LoadArrowPointsDownForCompressionAndUpOtherwise) {
  // R = 18.75: the compression head spans 0.1875 (apex) to 0.5625, the tension head 1.6875 to 2.0625 (apex).
  struct Case {
    int direction;
    float apex, base;
  };
  for (const Case& c : {Case{1, 0.1875f, 0.5625f}, Case{2, 2.0625f, 1.6875f}, Case{0, 2.0625f, 1.6875f}}) {
    model::Project p = fixtures::default_project();
    p.pile.load_direction = c.direction;
    draw_profile(p, fixtures::all_flags(), 0, target_);
    int heads = 0;
    for (const auto& r : rec()) {
      if (r.kind != Kind::triangle || r.colour != kBlack) continue;
      ++heads;
      EXPECT_NEAR(r.points[0].y, c.apex, 1e-5) << c.direction;
      EXPECT_NEAR(r.points[1].y, c.base, 1e-5) << c.direction;
      EXPECT_FLOAT_EQ(r.points[1].x, -0.3375f);
      EXPECT_FLOAT_EQ(r.points[2].x, 0.3375f);
      EXPECT_EQ(r.fill_style, 4);  // the pile's solid fill is still in force: a filled head
    }
    EXPECT_EQ(heads, 1) << c.direction;
    // Filled: a pixel one column right of the shaft inside the head is black, the other end's is white.
    const bool down = c.direction == 1;
    EXPECT_EQ(at(col(0.15f), row(0.5f)), down ? kBlack : kWhite) << c.direction;
    EXPECT_EQ(at(col(0.15f), row(1.8f)), down ? kWhite : kBlack) << c.direction;
    const Primitive* load = find_text(std::string("Axial Force = ") + "2500.00" + " (kN)");
    ASSERT_NE(load, nullptr);
    EXPECT_FLOAT_EQ(load->points[0].y, 0.135f * kRange);
    EXPECT_EQ(load->justify, 0);
  }
}

TEST_F(ProfilePicture, ThicknessNumbersStopAtTheToe) {
  // Layers 4, 4, 2, 5 and 5 m under a 10 m pile from level 0: layer 3 ends at the toe (-10) and shows its
  // whole thickness; layer 4 starts at the toe, so it holds it and shows the 5 + 10 - 15 = 0 m above it;
  // layer 5 lies wholly below the toe and shows nothing.
  model::Project p = fixtures::default_project();
  p.layers.layer_count = 5;
  const double thickness[] = {4, 4, 2, 5, 5};
  for (int i = 0; i < 5; ++i) {
    p.layers.thickness[i] = thickness[i];
    p.layers.layer_type[i] = p.layers.layer_type[0];
    p.layers.colour[i] = p.layers.colour[0];
  }
  draw_profile(p, fixtures::all_flags(), 0, target_);
  std::vector<std::pair<float, std::string>> thick;
  for (const auto& t : texts())
    if (t.angle == 90.0f && t.points[0].x == 31.75f) thick.push_back({t.points[0].y, t.text});
  const std::vector<std::pair<float, std::string>> expected{
      {-2.0f, "4.0"}, {-6.0f, "4.0"}, {-9.0f, "2.0"}, {-10.0f, "0.0"}};
  EXPECT_EQ(thick, expected);
  // Dimension ticks: the head, the lower edges of layers 1 to 3, the upper edge of layer 4 (these two at
  // the toe) and the closing tick at the toe; none for layer 5.
  int ticks = 0;
  for (const auto& r : rec())
    ticks += r.kind == Kind::line && r.points[0].x == 31.75f && r.points[1].x == 33.25f;
  EXPECT_EQ(ticks, 6);
}

}  // namespace
}  // namespace borvane::results
