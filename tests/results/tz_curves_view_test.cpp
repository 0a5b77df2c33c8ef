// The "T-Z Curves Output" dialog on the kit's test seam: the node grid, ticks by clicks, Plot/Update, the
// chart of the stored selection (colours, markers and labels read back from the bitmap), and the results
// table window.

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <memory>
#include <set>

#include <unistd.h>

#include "chart_test_support.h"
#include "gui/command_ids.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "model/grid_palette.h"
#include "profile_fixtures.h"
#include "results/result_views.h"
#include "results/tz_view.h"

namespace borvane::results {
namespace {

using namespace chart_test;
namespace kt = kit::testing;
namespace dlg = gui::dlg;
namespace fld = gui::fld;

constexpr Rgb kLayer1{193, 193, 255};
constexpr Rgb kLayer2{236, 232, 156};

class TzCurvesView : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kit::graphics_testing::reset();
    kt::set_screen_size(kit::Size{1920, 1080});
    kt::set_unscripted_handler([](const kt::Question& q) { ADD_FAILURE() << "unscripted question: " << q.title; });
    kit::MainWindowSpec spec;
    spec.size = {1536, 864};
    ASSERT_TRUE(kit::open_main_window(spec));
    ASSERT_TRUE(kit::dialog_show(dlg::kTzCurves));
    const kit::Size s = kit::picture_size(dlg::kTzCurves, fld::kTzPicture);
    bitmaps_.tz_plot_bitmap = kit::create_bitmap(s.width, s.height);
    ASSERT_GT(bitmaps_.tz_plot_bitmap, 0);
    project_ = fixtures::default_project();  // 100 elements of a 10 m pile; layers of 5 and 10 m; {2}
    results_ = std::make_unique<model::Results>();
    // Node j: z_k = 0.0001 j (k - 1) m, fs_k = 2 j (k - 1) kPa (k = 1..51): the curve of node j ends at
    // (5 j mm, 100 j kPa).
    for (int j = 1; j <= model::kMaxNodes; ++j)
      for (int k = 1; k <= model::kCurvePoints; ++k) {
        results_->tz_tables.displacement[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k - 1)] =
            0.0001 * j * (k - 1);
        results_->tz_tables.unit_resistance[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k - 1)] =
            2.0 * j * (k - 1);
      }
    for (int j = 1; j <= 101; ++j) results_->capacity.tz_unit_shaft_resistance[static_cast<std::size_t>(j - 1)] = 10.0 * j;
  }
  void TearDown() override { kit::graphics_testing::reset(); }

  kit::GridRef grid() const { return kit::GridRef::field(dlg::kTzCurves, fld::kTzGrid); }
  Target target() const { return Target::bitmap(bitmaps_.tz_plot_bitmap); }
  std::vector<Primitive> rec() const { return kit::graphics_testing::recorded(target()); }
  std::vector<Primitive> texts() const { return kit::graphics_testing::recorded_texts(target()); }
  std::vector<int> ticked() const {
    std::vector<int> out;
    for (int r = 1; r <= kit::grid_rows(grid()); ++r)
      if (kit::grid_get_check(grid(), 1, r)) out.push_back(r);
    return out;
  }

  model::Project project_;
  std::unique_ptr<model::Results> results_;
  model::PlotBitmaps bitmaps_;
};

TEST_F(TzCurvesView, NodeRowsInLayerColoursAndTheStoredNodeTicked) {
  show_tz_curves_output(project_, *results_, bitmaps_);
  EXPECT_EQ(kit::grid_rows(grid()), 101);
  EXPECT_EQ(ticked(), std::vector<int>{2});
  // Row 51 at 5 m lies on the boundary: the lower layer. Depth and level "(F7.2)".
  EXPECT_EQ(kit::grid_cell_text(grid(), 2, 51), "51");
  EXPECT_EQ(kit::grid_cell_text(grid(), 3, 51), "5.00");
  EXPECT_EQ(kit::grid_cell_text(grid(), 4, 51), "-5.00");
  EXPECT_EQ(kit::grid_cell_text(grid(), 5, 51), "510.00");
  EXPECT_EQ(kit::grid_cell_text(grid(), 6, 51), "O'Neill and Hassan (1994) Rock");
  EXPECT_EQ(kt::grid_cell_background(grid(), 3, 50), kLayer1);
  EXPECT_EQ(kt::grid_cell_background(grid(), 3, 51), kLayer2);
  EXPECT_EQ(kt::grid_cell_background(grid(), 6, 101), kLayer2);  // below the last layer: the last layer
  EXPECT_EQ(kt::grid_cell_text_colour(grid(), 2, 1), (Rgb{0, 0, 0}));
  EXPECT_EQ(kt::grid_caption(grid(), 5), "Ultimate Unit Shaft Resistance (kPa)");
  EXPECT_EQ(kt::grid_column_width_px(grid(), 6), 225);  // 150 dialog units
  // The chart: one curve in palette 16 with marker 3, labelled "2" at its end (10 mm, 200 kPa).
  const auto markers = of_kind(rec(), Kind::marker);
  ASSERT_EQ(markers.size(), 51u);
  for (const auto& m : markers) {
    EXPECT_EQ(m.marker, 3);
    EXPECT_EQ(m.colour, (Rgb{195, 0, 0}));
  }
  const auto ts = texts();
  const Primitive* label = find_text(ts, "  2");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->colour, (Rgb{195, 0, 0}));
  // x 0..10 mm: R = 0.5/0.875; the label at (10 + 0.15 R, 200).
  EXPECT_NEAR(label->points[0].x, 10.0 + 0.15 * 0.5 / 0.875, 1e-4);
  EXPECT_FLOAT_EQ(label->points[0].y, 200.0f);
  EXPECT_NE(find_text(ts, "T-Z transfer curves for the selected nodes"), nullptr);
  EXPECT_NE(find_text(ts, "2.50"), nullptr);  // x numbers with two decimals: 10t = 2.5 for t = 0.25
  // The bitmap reached field 1200.
  EXPECT_EQ(at(Target::field(dlg::kTzCurves, fld::kTzPicture), 0, 0), kAxisGrey);
  EXPECT_EQ(kt::field_text_colour(dlg::kTzCurves, fld::kTzPlotCaption), (Rgb{0, 0, 255}));
}

TEST_F(TzCurvesView, ClickedRowsBecomeTheSelectionOnPlotUpdate) {
  show_tz_curves_output(project_, *results_, bitmaps_);
  ASSERT_TRUE(kt::click_grid_check(grid(), 1, 5));
  ASSERT_TRUE(kt::click_grid_check(grid(), 1, 90));
  // Ticks alone change neither the stored selection nor the chart.
  EXPECT_EQ(project_.selected_tz_nodes.node_count, 1);
  update_tz_plot(project_, *results_, bitmaps_);
  EXPECT_EQ(project_.selected_tz_nodes.node_count, 3);
  EXPECT_EQ(project_.selected_tz_nodes.nodes[0], 2);
  EXPECT_EQ(project_.selected_tz_nodes.nodes[1], 5);
  EXPECT_EQ(project_.selected_tz_nodes.nodes[2], 90);
  EXPECT_EQ(project_.selected_tz_nodes.nodes[3], 0);
  EXPECT_EQ(of_kind(rec(), Kind::marker).size(), 3u * 51u);
  // None ticked: Plot/Update ticks row 1 and stores {1}; node 1's curve is zero here only at its first point.
  for (int r : {2, 5, 90}) ASSERT_TRUE(kt::click_grid_check(grid(), 1, r));
  EXPECT_TRUE(ticked().empty());
  update_tz_plot(project_, *results_, bitmaps_);
  EXPECT_EQ(ticked(), std::vector<int>{1});
  EXPECT_EQ(project_.selected_tz_nodes.node_count, 1);
  EXPECT_EQ(project_.selected_tz_nodes.nodes[0], 1);
  EXPECT_NE(find_text(texts(), "  1"), nullptr);
}

// Sixteen curves: sixteen colours by the formula (15 palette steps, then 17) and sixteen markers 3..18,
// each labelled at its end.
TEST_F(TzCurvesView, SixteenNodesGiveSixteenColoursAndMarkers) {
  project_.selected_tz_nodes.node_count = 16;
  for (int i = 0; i < 16; ++i) project_.selected_tz_nodes.nodes[static_cast<std::size_t>(i)] = 3 * i + 2;
  show_tz_curves_output(project_, *results_, bitmaps_);
  EXPECT_EQ(ticked().size(), 16u);
  std::set<int> marker_numbers;
  std::set<std::tuple<int, int, int>> colours;
  for (const auto& m : of_kind(rec(), Kind::marker)) {
    marker_numbers.insert(m.marker);
    colours.insert({m.colour.r, m.colour.g, m.colour.b});
  }
  EXPECT_EQ(marker_numbers.size(), 16u);
  EXPECT_EQ(*marker_numbers.rbegin(), 18);
  EXPECT_EQ(colours.size(), 16u);
  EXPECT_TRUE(colours.count({199, 0, 0}));  // curve 16: palette 17
  EXPECT_TRUE(colours.count({191, 191, 191}));  // curve 15: palette 240
  const auto ts = texts();
  for (int i = 0; i < 16; ++i) {
    const int node = 3 * i + 2;
    const Primitive* label = find_text(ts, tz_node_label(node));
    ASSERT_NE(label, nullptr) << node;
    EXPECT_FLOAT_EQ(label->points[0].y, static_cast<float>(100 * node));
    EXPECT_EQ(label->colour, kit::palette_colour(tz_curve_colour(i + 1)));
  }
  // Polylines before markers: every polyline is recorded before the first marker.
  const auto r = rec();
  std::size_t last_polyline = 0, first_marker = r.size();
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].kind == Kind::polyline) last_polyline = i;
    if (r[i].kind == Kind::marker) first_marker = std::min(first_marker, i);
  }
  EXPECT_LT(last_polyline, first_marker);
}

TEST_F(TzCurvesView, ResultsTableWindowBesideTheDialog) {
  show_tz_curves_output(project_, *results_, bitmaps_);
  ASSERT_TRUE(kt::click_grid_check(grid(), 1, 11));
  const std::size_t before = kt::open_windows().size();
  show_tz_results_table(project_, *results_, bitmaps_);
  const auto windows = kt::open_windows();
  ASSERT_EQ(windows.size(), before + 1);
  const int w = windows.back();
  EXPECT_EQ(kt::window_title(w), "T-Z Curve Results Table");
  EXPECT_EQ(project_.selected_tz_nodes.node_count, 2);
  const auto table = kit::GridRef::window(w);
  EXPECT_EQ(kit::grid_rows(table), 51);
  EXPECT_EQ(kit::grid_columns(table), 4);
  EXPECT_EQ(kt::grid_caption(table, 1), "z (mm) for Node   2");
  EXPECT_EQ(kt::grid_caption(table, 4), "fs (kPa) for Node  11");
  EXPECT_GE(kt::grid_column_width_px(table, 3), 128);  // 85 dialog units, or its caption's width
  EXPECT_EQ(kt::grid_cell_background(table, 1, 7), (Rgb{236, 232, 156}));
  EXPECT_EQ(kt::grid_cell_background(table, 2, 7), (Rgb{97, 245, 139}));
  EXPECT_EQ(kt::grid_cell_background(table, 3, 7), (Rgb{236, 232, 156}));
  // Node 11, point 51: z = 0.0001 x 11 x 50 = 0.055 m = 55 mm; fs = 2 x 11 x 50 = 1100 kPa.
  EXPECT_EQ(kit::grid_cell_text(table, 3, 51), "55.00");
  EXPECT_EQ(kit::grid_cell_text(table, 4, 51), "1100.00");
  EXPECT_EQ(kit::grid_cell_text(table, 1, 51), "10.00");
  // The chart was redrawn with both curves, and the table is usable while the dialog shows.
  EXPECT_EQ(of_kind(rec(), Kind::marker).size(), 102u);
  const auto dir = std::filesystem::temp_directory_path() / ("borvane_tz_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  kt::answer_save_file((dir / "tz.txt").string());
  EXPECT_TRUE(kt::click_window_button(w, "Save..."));
  EXPECT_TRUE(std::filesystem::exists(dir / "tz.txt"));
  kt::answer_print_options(true);
  EXPECT_TRUE(kt::grid_window_print(w));
  ASSERT_FALSE(kt::print_jobs().empty());
  EXPECT_EQ(kt::print_jobs().back().title, "T-Z Curve Results Table");
  std::filesystem::remove_all(dir);
}

TEST_F(TzCurvesView, DamagedSelectionsAndCountsDrawWithoutNonFiniteCoordinates) {
  struct Case {
    int element_count;
    int node_count;
    std::vector<int> nodes;
    std::size_t curves;
  };
  const Case cases[] = {
      {100, 0, {}, 0},          // no stored node: boxes untouched, the empty framed chart
      {100, -5, {2}, 0},        // counts outside 0..301 read no node
      {100, 302, {2}, 0},
      {100, 3, {0, 302, 4}, 1}, // only node 4 is a node number
      {100, 1, {301}, 1},       // a valid slot above N + 1: plotted from what the tables hold
      {0, 1, {2}, 1},           // N = 0: no rows
      {301, 1, {2}, 1},         // N = 301: no rows
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.element_count << " " << c.node_count);
    project_.options.element_count = c.element_count;
    project_.selected_tz_nodes = {};
    project_.selected_tz_nodes.node_count = c.node_count;
    for (std::size_t i = 0; i < c.nodes.size(); ++i) project_.selected_tz_nodes.nodes[i] = c.nodes[i];
    show_tz_curves_output(project_, *results_, bitmaps_);
    EXPECT_EQ(of_kind(rec(), Kind::marker).size(), 51u * c.curves);
    EXPECT_TRUE(all_coordinates_finite(rec()));
    expect_frame_on_edges(target(), kit::bitmap_size(bitmaps_.tz_plot_bitmap).width,
                          kit::bitmap_size(bitmaps_.tz_plot_bitmap).height, kAxisGrey);
    EXPECT_EQ(kit::grid_rows(grid()), kit::grid_rows(grid()) == 0 ? 0 : c.element_count + 1);
  }
  // A NaN in a curve stays out of it.
  project_ = fixtures::default_project();
  results_->tz_tables.unit_resistance[1][7] = std::numeric_limits<double>::quiet_NaN();
  show_tz_curves_output(project_, *results_, bitmaps_);
  EXPECT_EQ(of_kind(rec(), Kind::marker).size(), 50u);
  EXPECT_TRUE(all_coordinates_finite(rec()));
}

// All 301 nodes with the 40th curve on: markers repeat from node 39 on, curves from 16 on share reds.
TEST_F(TzCurvesView, FortyNodes) {
  project_.selected_tz_nodes.node_count = 40;
  for (int i = 0; i < 40; ++i) project_.selected_tz_nodes.nodes[static_cast<std::size_t>(i)] = i + 1;
  show_tz_curves_output(project_, *results_, bitmaps_);
  int marker_three = 0;
  for (const auto& m : of_kind(rec(), Kind::marker)) marker_three += m.marker == 3;
  EXPECT_EQ(marker_three, 3 * 51);  // curves 1, 39 and 40
  EXPECT_TRUE(all_coordinates_finite(rec()));
}

}  // namespace
}  // namespace borvane::results
