// The axial load transfer plot as drawn into picture field 1187 of dialog 145.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/kit_services.h"
#include "kit/testing.h"
#include "model/codes.h"
#include "profile_fixtures.h"
#include "results/load_transfer_plot.h"
#include "results/result_views.h"

namespace borvane::results {
namespace {

using kit::Rgb;
using kit::Target;
using kit::graphics_testing::Kind;
using kit::graphics_testing::Primitive;
namespace gt = kit::graphics_testing;

// Each test starts with the kit in test mode, an empty recording, the default project and a
// results record whose five force levels fall linearly. Tests change project_ or results_ before
// drawing, and read the recording back through the picture field's target.
class LoadTransferPlot : public ::testing::Test {
 protected:
  void SetUp() override {
    // The kit must be initialised before the recording is cleared or anything is drawn, and a
    // failed init stops the test here.
    ASSERT_TRUE(kit::init(kit::Mode::test));
    gt::reset();
    project_ = fixtures::default_project();  // 10 m pile, head at 0, 100 elements, layers of 5 and 10 m
    // Level e carries 400 e kN at the head, falling linearly to 100 e kN at the toe.
    for (int e = 1; e <= 5; ++e)
      for (int j = 0; j <= 100; ++j)
        results_.load_distribution.axial_force[e - 1][j] = e * (400.0 - 3.0 * j);
  }
  // Clearing again at teardown keeps one test's primitives out of the next test's recording.
  void TearDown() override { gt::reset(); }

  static Target field() { return Target::field(145, 1187); }
  // Primitives keep their drawing order, so lines[e] below is the e-th polyline drawn, not a level
  // looked up by colour.
  static std::vector<Primitive> of_kind(Kind kind) {
    std::vector<Primitive> out;
    for (const auto& p : gt::recorded(field()))
      if (p.kind == kind) out.push_back(p);
    return out;
  }
  // Only the strings are kept, so two drawings compare equal when they write the same texts in the
  // same order, wherever they place them.
  static std::vector<std::string> texts() {
    std::vector<std::string> out;
    for (const auto& t : gt::recorded_texts(field())) out.push_back(t.text);
    return out;
  }

  model::Project project_;
  model::Results results_;
};

TEST_F(LoadTransferPlot, FivePolylinesThenTheMarkersOfEachLevel) {
  plot_axial_load_transfer(project_, results_);
  EXPECT_TRUE(kit::dialog_is_loaded(145));
  const kit::Size size = kit::picture_size(145, 1187);
  ASSERT_GT(size.width, 0);
  const Rgb colours[] = {{255, 0, 0}, {0, 215, 0}, {255, 107, 36}, {255, 0, 255}, {0, 0, 255}};
  const int symbols[] = {13, 3, 15, 4, 14};
  const auto lines = of_kind(Kind::polyline);
  ASSERT_EQ(lines.size(), 5u);
  for (int e = 0; e < 5; ++e) {
    EXPECT_EQ(lines[e].colour, colours[e]);
    // 101 points are one per node of the 100 elements, from the head to the toe.
    ASSERT_EQ(lines[e].points.size(), 101u);
    // x is force and y is elevation: level 5 (e = 4) runs from (2000, 0) at the head to (500, -10)
    // at the toe.
    EXPECT_EQ(lines[e].points.front().x, 400.0f * (e + 1));
    EXPECT_EQ(lines[e].points.front().y, 0.0f);
    EXPECT_EQ(lines[e].points.back().x, 100.0f * (e + 1));
    EXPECT_EQ(lines[e].points.back().y, -10.0f);
  }
  const auto markers = of_kind(Kind::marker);
  ASSERT_EQ(markers.size(), 505u);
  for (int e = 0; e < 5; ++e)
    for (int j = 0; j < 101; ++j) {
      // Markers must come level by level, 101 each: markers[202] is the first marker of level 3,
      // with symbol 15 in orange.
      EXPECT_EQ(markers[e * 101 + j].marker, symbols[e]);
      EXPECT_EQ(markers[e * 101 + j].colour, colours[e]);
    }
  // Every polyline is drawn before the first marker.
  const auto rec = gt::recorded(field());
  // first_marker starts past the end, so a drawing with no marker still passes the order check
  // whenever a polyline exists.
  std::size_t last_line = 0, first_marker = rec.size();
  for (std::size_t i = 0; i < rec.size(); ++i) {
    if (rec[i].kind == Kind::polyline) last_line = i;
    if (rec[i].kind == Kind::marker) first_marker = std::min(first_marker, i);
  }
  EXPECT_LT(last_line, first_marker);
  // V = 1.25 x 2000 = 2500 on the picture's last column; the border in dark grey on the edge pixels.
  EXPECT_NEAR(kit::to_plot_units(field(), size.width - 1, 0).x, 2500.0f, 1e-3);
  // The left edge at mid height and the bottom edge at mid width both sample the border.
  EXPECT_EQ(*gt::pixel(field(), 0, size.height / 2), (Rgb{60, 60, 60}));
  EXPECT_EQ(*gt::pixel(field(), size.width / 2, size.height - 1), (Rgb{60, 60, 60}));
  const auto t = texts();
  EXPECT_NE(std::find(t.begin(), t.end(), "Axial Force along the Pile Shaft (kN)"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "Elevation (m)"), t.end());
  EXPECT_NE(std::find(t.begin(), t.end(), "-10.0"), t.end());  // signed elevations
}

TEST_F(LoadTransferPlot, OnlyTheDesignLoadSetsTheForceScaleAndTextsIgnoreUnits) {
  // Level 3 reaches 9000 kN, beyond the design load's 2000: the scale stays 1.25 x 2000.
  results_.load_distribution.axial_force[2][50] = 9000.0;
  plot_axial_load_transfer(project_, results_);
  const kit::Size size = kit::picture_size(145, 1187);
  EXPECT_NEAR(kit::to_plot_units(field(), size.width - 1, 0).x, 2500.0f, 1e-3);
  const auto si = texts();
  // Changing the units and redrawing must leave every text unchanged.
  project_.options.units = 2;
  plot_axial_load_transfer(project_, results_);
  EXPECT_EQ(texts(), si);
}

TEST_F(LoadTransferPlot, HeadAboveZeroAndNullLayers) {
  project_.pile.top_level = 2.5;
  project_.layers.layer_type[0] = model::LayerType::kNull;
  project_.layers.colour[0] = 0x0000FF;
  plot_axial_load_transfer(project_, results_);
  // Drawing writes white back into the null layer's colour in the project itself.
  EXPECT_EQ(project_.layers.colour[0], 0xFFFFFF);
  const auto lines = of_kind(Kind::polyline);
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[4].points.front().y, 2.5f);
  EXPECT_EQ(lines[4].points.back().y, -7.5f);
  // Labelled majors 2.0 ... -7.0 (the head is not on the 1 m grid).
  std::vector<std::string> labels;
  for (const auto& t : gt::recorded_texts(field()))
    if (t.points[0].x < 0.0f && t.angle == 0.0f) labels.push_back(t.text);
  EXPECT_EQ(labels, (std::vector<std::string>{"2.0", "1.0", "0.0", "-1.0", "-2.0", "-3.0", "-4.0", "-5.0", "-6.0",
                                              "-7.0"}));
}

TEST_F(LoadTransferPlot, DamagedInputsDrawWithoutANonFiniteCoordinate) {
  struct Case {
    const char* name;
    double length;
    int elements;
    bool zero_design_load;
    std::size_t curves;
  };
  const Case cases[] = {{"length 0", 0.0, 100, false, 5},  {"design load zero", 10.0, 100, true, 5},
                        {"N = 0", 10.0, 0, false, 0},       {"N = 301", 10.0, 301, false, 0},
                        {"1e6 m", 1e6, 100, false, 5},      {"NaN length", std::nan(""), 100, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    gt::reset();
    // Each case works on copies, so the changes from one case never reach the next.
    model::Project p = project_;
    p.pile.length = c.length;
    p.options.element_count = c.elements;
    model::Results r = results_;
    // Level 5 set to zero removes the design load. The last check of the loop expects the scale to
    // fall back to 50 plot units at the right edge.
    if (c.zero_design_load) r.load_distribution.axial_force[4].fill(0.0);
    plot_axial_load_transfer(p, r);
    for (const auto& prim : gt::recorded(field())) {
      // Both plot coordinates and pixel coordinates must be finite.
      for (const auto& q : prim.points) ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
      for (const auto& q : prim.pixels) ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
    }
    EXPECT_EQ(of_kind(Kind::polyline).size(), c.curves);
    if (c.zero_design_load) {
      const kit::Size size = kit::picture_size(145, 1187);
      EXPECT_NEAR(kit::to_plot_units(field(), size.width - 1, 0).x, 50.0f, 1e-4);
    }
  }
}

TEST(LoadTransferDialog, EveryIdUsedResolvesWithItsKind) {
  ASSERT_TRUE(kit::init(kit::Mode::test));
  // An empty list of problems means every field id the plot uses exists in the dialog with the
  // expected kind.
  EXPECT_TRUE(kit::check_field_uses(load_transfer_field_uses()).empty());
  kit::dialog_load(145);
  EXPECT_EQ(kit::testing::dialog_title(145), "Axial Load Transfer Plot");
  EXPECT_EQ(kit::testing::field_text(145, 1222), "Copy Graph");
  EXPECT_EQ(kit::testing::field_text(145, 1301), "Print Graph");
}

}  // namespace
}  // namespace borvane::results
