// The profile picture with resistance curves, and damaged inputs of both pictures.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kit/graphics.h"
#include "kit/kit.h"
#include "profile_fixtures.h"
#include "results/profile_bands.h"
#include "results/profile_picture.h"

namespace borvane::results {
namespace {

using kit::Rgb;
using kit::Target;
using kit::graphics_testing::Kind;
using kit::graphics_testing::Primitive;

// Each test draws into a 1000 by 800 headless bitmap. It then reads back both the recorded
// primitives, in plot units and pixels, and the pixel colours.
class ProfileCapacity : public ::testing::Test {
 protected:
  void SetUp() override {
    // kit must start in test mode before a bitmap can be created. reset empties the recording so a
    // test sees only its own drawing.
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kit::graphics_testing::reset();
    target_ = Target::bitmap(kit::create_bitmap(1000, 800));
  }
  void TearDown() override { kit::graphics_testing::reset(); }
  std::vector<Primitive> rec() const { return kit::graphics_testing::recorded(target_); }

  // A capacity profile whose largest total is `fmax` at the toe: shaft and end bearing grow linearly.
  static std::unique_ptr<model::Results> linear(double fmax, double length = 10.0, int n = 100) {
    // Sample j - 1 of n sits at fraction f = (j - 1) / n of the length. The shaft takes 75 % and
    // end bearing 25 %, so for fmax 4000 the toe gives 3000 + 1000.
    auto r = std::make_unique<model::Results>();
    r->capacity.analysed_pile_length = length;
    for (int j = 1; j <= n + 1; ++j) {
      const double f = static_cast<double>(j - 1) / n;
      r->capacity.total_shaft_resistance[j - 1] = 0.75 * fmax * f;
      r->capacity.end_bearing_resistance[j - 1] = 0.25 * fmax * f;
    }
    return r;
  }

  // Resistance-axis tick numbers: texts written centred below the toe with their x.
  std::vector<std::pair<float, std::string>> tick_numbers(float toe) const {
    std::vector<std::pair<float, std::string>> out;
    // The filter keeps horizontal, centre-justified texts anchored less than one plot unit below
    // the toe. rfind at 0 is a prefix test that drops the axis caption beginning with "Ultimate".
    for (const auto& t : kit::graphics_testing::recorded_texts(target_))
      if (t.points[0].y < toe && t.points[0].y > toe - 1.0f && t.angle == 0.0f && t.justify == 1 &&
          t.text.rfind("Ultimate", 0) != 0)
        out.push_back({t.points[0].x, t.text});
    return out;
  }

  // Both the plot-unit points and the pixel positions of every primitive are checked, so a NaN or
  // infinity at either stage fails.
  bool all_finite() const {
    for (const auto& p : rec()) {
      for (const auto& q : p.points)
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
      for (const auto& q : p.pixels)
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return false;
    }
    return true;
  }

  Target target_;
};

// The spacing is fmax / 10 rounded to a multiple of 50, with ties going to the smaller one. For
// example, 1250 gives 125, which becomes 100, and 3750 gives 375, which becomes 350. It never
// drops below 50, covering zero, negatives and non-finite input. Large values are held at 50000,
// as 600000 and 1e7 show.
TEST(ResistanceTickSpacing, NearestMultipleOfFiftySmallerOnATie) {
  const std::pair<float, float> cases[] = {
      {4000.0f, 400.0f}, {1250.0f, 100.0f}, {3750.0f, 350.0f},  {1750.0f, 150.0f}, {600000.0f, 50000.0f},
      {100.0f, 50.0f},   {0.0f, 50.0f},     {1e7f, 50000.0f},  {-5.0f, 50.0f},
  };
  for (const auto& [fmax, s] : cases) EXPECT_EQ(resistance_tick_spacing(fmax), s) << fmax;
  EXPECT_EQ(resistance_tick_spacing(std::numeric_limits<float>::infinity()), 50.0f);
  EXPECT_EQ(resistance_tick_spacing(std::numeric_limits<float>::quiet_NaN()), 50.0f);
}

TEST_F(ProfileCapacity, TicksOfFmax4000And1250) {
  const model::Project p = fixtures::default_project();
  {
    draw_profile_with_capacity(p, *linear(4000.0), fixtures::all_flags(), 0, target_);
    // The numbers step by 2 S = 800, and x scales so that fmax lands at 25. The k-th number
    // therefore sits at 25 * 2 k S / fmax.
    const auto ticks = tick_numbers(-10.0f);
    ASSERT_EQ(ticks.size(), 6u);
    const char* values[] = {"0.0", "800.0", "1600.0", "2400.0", "3200.0", "4000.0"};
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(ticks[k].second, values[k]);
      EXPECT_NEAR(ticks[k].first, 25.0f * 2 * k * 400.0f / 4000.0f, 1e-5);
    }
    EXPECT_FLOAT_EQ(ticks.back().first, 25.0f);
  }
  {
    // With S = 100 the numbers step by 200 and stop at 1000, short of fmax 1250. The last one sits
    // at 25 * 1000 / 1250 = 20.
    draw_profile_with_capacity(p, *linear(1250.0), fixtures::all_flags(), 0, target_);
    const auto ticks = tick_numbers(-10.0f);
    ASSERT_EQ(ticks.size(), 6u);
    EXPECT_EQ(ticks[1].second, "200.0");
    EXPECT_EQ(ticks.back().second, "1000.0");
    EXPECT_FLOAT_EQ(ticks.back().first, 20.0f);
  }
}

TEST_F(ProfileCapacity, CurvesLegendAxisAndTitle) {
  const model::Project p = fixtures::default_project();
  const auto r = fixtures::curve_results();
  // curve_results reaches 3750 kN at the toe and is drawn with 100 elements, giving 101 samples
  // per curve.
  draw_profile_with_capacity(p, *r, fixtures::all_flags(), 0, target_);
  std::vector<Primitive> curves;
  for (const auto& x : rec())
    if (x.kind == Kind::polyline) curves.push_back(x);
  // The curves are drawn in order: total in red, shaft in blue, end bearing in green.
  ASSERT_EQ(curves.size(), 3u);
  EXPECT_EQ(curves[0].colour, (Rgb{255, 0, 0}));
  EXPECT_EQ(curves[1].colour, (Rgb{0, 0, 255}));
  EXPECT_EQ(curves[2].colour, (Rgb{0, 191, 0}));
  for (const auto& c : curves) ASSERT_EQ(c.points.size(), 101u);
  // Fmax = 3750 at the toe maps to x = 25; the total is the sum of the other two.
  EXPECT_FLOAT_EQ(curves[0].points.back().x, 25.0f);
  EXPECT_FLOAT_EQ(curves[0].points.back().y, -10.0f);
  // Resistance maps linearly to x, so the total's x equals the sum of the other two at every
  // sample.
  for (std::size_t j = 0; j < 101; ++j)
    EXPECT_NEAR(curves[0].points[j].x, curves[1].points[j].x + curves[2].points[j].x, 1e-5);
  std::vector<std::string> captions;
  for (const auto& t : kit::graphics_testing::recorded_texts(target_)) captions.push_back(t.text);
  for (const char* s : {"Ultimate Total Resistance (kN)", "Ultimate Shaft Resistance (kN)",
                        "Ultimate End Bearing Resistance (kN)", "Ultimate Axial Resistance (kN)"}) {
    EXPECT_NE(std::find(captions.begin(), captions.end(), s), captions.end()) << s;
  }
  // Red pixels show now.
  int red = 0;
  // Resistance 0 to 25 in x maps to columns of about 499 to 749, so this window covers the red
  // total curve.
  for (int y = 0; y < 800; ++y)
    for (int x = 500; x < 800; ++x) red += kit::graphics_testing::pixel(target_, x, y) == Rgb{255, 0, 0};
  EXPECT_GT(red, 100);
}

TEST_F(ProfileCapacity, CurveFlagsOffKeepAxisTicksAndTitle) {
  const model::Project p = fixtures::default_project();
  model::DisplayFlags f = fixtures::all_flags();
  // All three curve flags are cleared. The axis line from 0 to 25 at the toe and its six numbers
  // must still appear, while the total's legend caption must not.
  f.uls_total_info = f.uls_fs_info = f.uls_fb_info = 0;
  draw_profile_with_capacity(p, *linear(4000.0), f, 0, target_);
  int polylines = 0, axis = 0;
  for (const auto& x : rec()) {
    polylines += x.kind == Kind::polyline;
    axis += x.kind == Kind::line && x.points[0].x == 0.0f && x.points[1].x == 25.0f && x.points[0].y == -10.0f;
  }
  EXPECT_EQ(polylines, 0);
  EXPECT_EQ(axis, 1);
  EXPECT_EQ(tick_numbers(-10.0f).size(), 6u);
  for (const auto& t : kit::graphics_testing::recorded_texts(target_))
    EXPECT_EQ(t.text.find("Ultimate Total"), std::string::npos);
}

TEST_F(ProfileCapacity, CurvesSpanTheAnalysedLengthAxisTheCurrentToe) {
  const model::Project p = fixtures::default_project();  // L = 10
  // The results span 8 m in 80 samples, yet the options ask for 100 elements. The curves take
  // their point count from the options, and their depth from the analysed length.
  draw_profile_with_capacity(p, *linear(4000.0, 8.0, 80), fixtures::all_flags(), 0, target_);
  // Element count of the options (100) over the analysed length 8.
  for (const auto& x : rec()) {
    if (x.kind != Kind::polyline) continue;
    EXPECT_EQ(x.points.size(), 101u);
    EXPECT_FLOAT_EQ(x.points.back().y, -8.0f);
  }
  // The axis numbers still sit at the pile toe -10, not at the analysed length.
  EXPECT_EQ(tick_numbers(-10.0f).size(), 6u);
}

TEST_F(ProfileCapacity, DamagedInputsRenderWithoutNaN) {
  struct Case {
    const char* name;
    double fmax;
    int elements;
    double length;
    int layers;
  };
  const double inf = std::numeric_limits<double>::infinity();
  for (const Case& c : {Case{"Fmax 0", 0.0, 100, 10.0, 2}, Case{"N 0", 4000.0, 0, 10.0, 2},
                        Case{"N 301", 4000.0, 301, 10.0, 2}, Case{"N -5", 4000.0, -5, 10.0, 2},
                        Case{"H 0", 4000.0, 100, 0.0, 0}, Case{"length 1e6", 4000.0, 100, 1e6, 2},
                        Case{"Fmax inf", inf, 100, 10.0, 2}, Case{"Fmax subnormal", 1e-40, 100, 10.0, 2},
                        Case{"Fmax tiny", 1e-37, 100, 10.0, 2}}) {
    model::Project p = fixtures::default_project();
    p.options.element_count = c.elements;
    p.pile.length = c.length;
    p.layers.layer_count = c.layers;
    // Infinity is injected into one end-bearing sample of a finite 1000 kN profile. The zero case
    // instead replaces all results with a default Results.
    auto r = linear(c.fmax == inf ? 1000.0 : c.fmax, 10.0, 100);
    if (c.fmax == inf) r->capacity.end_bearing_resistance[50] = inf;
    if (c.fmax == 0.0) *r = model::Results{};
    draw_profile_with_capacity(p, *r, fixtures::all_flags(), 1, target_);
    EXPECT_TRUE(all_finite()) << c.name;
    // A subnormal Fmax is flushed to zero, as the program runs: no scale. A tiny normal one still draws the
    // curves, but its ticks (k S / Fmax) lie beyond every finite coordinate.
    const bool curves_expected = c.elements >= 1 && c.elements <= 300 && c.fmax > 1e-38 && c.fmax != inf;
    int polylines = 0;
    for (const auto& x : rec()) polylines += x.kind == Kind::polyline;
    EXPECT_EQ(polylines, curves_expected ? 3 : 0) << c.name;
    // Without a usable scale, no numbers may appear below the toe.
    if (c.fmax == 0.0 || c.fmax == inf) {
      EXPECT_TRUE(tick_numbers(static_cast<float>(-c.length)).empty()) << c.name;
    }
    // The plain picture too.
    draw_profile(p, fixtures::all_flags(), 1, target_);
    EXPECT_TRUE(all_finite()) << c.name << " (plain)";
  }
}

TEST_F(ProfileCapacity, HugeLengthDropsTheDenseTickFamilies) {
  model::Project p = fixtures::default_project();
  p.pile.length = 1e6;  // H = 1.5e6: steps 5, 25 and 50 m give far more than 2000 ticks each
  draw_profile(p, fixtures::all_flags(), 0, target_);
  int ticks = 0;
  for (const auto& x : rec())
    ticks += x.kind == Kind::line && x.points[0].x <= -50.0f + 5.25f && x.points[1].x == -44.0f;
  EXPECT_EQ(ticks, 0);
}

TEST_F(ProfileCapacity, RedrawRuleAndClick) {
  model::Project p = fixtures::default_project();
  p.layers.layer_type[1] = 1;
  model::ProgramState state;
  model::init_program_state(state);
  const auto r = fixtures::curve_results();
  // With result commands disabled, the redraw must show no curves.
  state.result_commands_enabled = 0;
  redraw_profile(p, *r, state, target_);
  int polylines = 0;
  for (const auto& x : rec()) polylines += x.kind == Kind::polyline;
  EXPECT_EQ(polylines, 0);
  state.result_commands_enabled = 1;
  // A click on layer 1 with commands enabled must draw the three curves. It must also give exactly
  // one polygon the fill style 3 that marks the selected band.
  profile_click(p, *r, state, 1, target_);
  polylines = 0;
  int marked = 0;
  for (const auto& x : rec()) {
    polylines += x.kind == Kind::polyline;
    marked += x.kind == Kind::polygon && x.fill_style == 3;
  }
  EXPECT_EQ(polylines, 3);
  EXPECT_EQ(marked, 1);
}

}  // namespace
}  // namespace borvane::results
