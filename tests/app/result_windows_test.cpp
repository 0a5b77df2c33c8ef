// The grid windows and the capacity table as a user reaches them from the menus of a new project.

#include <gtest/gtest.h>

#include "shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;

class ResultWindows : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start_new_project();
  }
  // A run, then a capacity profile of the new project's 10 m pile in 100 elements: Fs 100 z and Fb 160 z
  // (kN, z in m).
  void run() {
    trigger(cmd::kRunAnalysis);
    kit::dialog_hide(dlg::kAnalyze);
    auto& c = shell_->results->capacity;
    for (int j = 1; j <= 101; ++j) {
      const double z = (j - 1) * 0.1;
      c.total_shaft_resistance[j - 1] = 100.0 * z;
      c.end_bearing_resistance[j - 1] = 160.0 * z;
    }
  }
  static int last_window() {
    const auto w = kt::open_windows();
    return w.empty() ? 0 : w.back();
  }
  static int du(int units) { return static_cast<int>(units * 1.5 + 0.5); }
};

TEST_F(ResultWindows, PileAndLayerSummariesFromTheMenuAndToolbar) {
  for (int command : {cmd::kPileInputSummary, cmd::kTbPileSummary}) {
    trigger(command);
    const int w = last_window();
    EXPECT_EQ(kt::window_title(w), "Pile Input Parameter Summary");
    EXPECT_EQ(kit::grid_cell_text(kit::GridRef::window(w), 3, 3), "0.600");
  }
  EXPECT_EQ(kt::open_windows().size(), 2u);
  trigger(cmd::kRockLayerInputSummary);
  const int w = last_window();
  EXPECT_EQ(kt::window_title(w), "Rock Layer Input Parameter Summary");
  EXPECT_EQ(kit::grid_columns(kit::GridRef::window(w)), 4);  // two layers
  // The close box closes the window.
  ASSERT_TRUE(kt::request_close(w));
  pump();
  EXPECT_FALSE(kt::window_exists(w));
  EXPECT_EQ(kt::open_windows().size(), 2u);
}

TEST_F(ResultWindows, CapacityTableBehindTheResultsButton) {
  run();
  trigger(40054);  // Display > Ultimate Total Pile Capacity
  ASSERT_TRUE(kit::dialog_is_shown(140));
  EXPECT_EQ(kt::dialog_title(140), "Analysis Results");
  EXPECT_EQ(kt::dialog_size(140).width, du(503));
  EXPECT_EQ(kt::field_text(140, 1189), "&Display Results >>");
  const kit::Size picture = kit::picture_size(140, 1169);
  const auto table = kit::GridRef::field(140, 1158);
  ASSERT_EQ(kit::grid_rows(table), 101);
  EXPECT_EQ(kt::grid_caption(table, 1), "Pile Length (m)");
  EXPECT_EQ(kt::grid_caption(table, 2), "Ultimate Fc (kN)");
  EXPECT_EQ(kit::grid_cell_text(table, 2, 101), "2600.00");  // 1000 + 1600 at 10 m

  click(140, 1189);
  EXPECT_EQ(kt::dialog_size(140).width, du(715));  // wide enough for the table's captions
  EXPECT_EQ(kt::field_text(140, 1189), "&Hide Results <<");
  EXPECT_EQ(kit::picture_size(140, 1169), picture);
  click(140, 1189);
  EXPECT_EQ(kt::dialog_size(140).width, du(503));
  EXPECT_EQ(kt::field_text(140, 1189), "&Display Results >>");
  EXPECT_EQ(kit::picture_size(140, 1169), picture);
  // Quantity 4's radio is selected; 1175 is the one the resource selects at load.
  EXPECT_EQ(kit::get_radio(140, 1175), 4);
}

TEST_F(ResultWindows, SummaryOfAnalysisResultsIsNotRefreshedByALaterRun) {
  run();
  trigger(cmd::kAnalysisResultSummary);
  const int w = last_window();
  EXPECT_EQ(kt::window_title(w), "Summary of Analysis Results - Borvane");
  const auto g = kit::GridRef::window(w);
  ASSERT_EQ(kit::grid_rows(g), 101);
  ASSERT_EQ(kit::grid_columns(g), 9);
  const kit::Rgb layer1 = kit::Rgb::from_packed(shell_->project.layers.colour[0]);
  const kit::Rgb layer2 = kit::Rgb::from_packed(shell_->project.layers.colour[1]);
  EXPECT_EQ(kt::grid_cell_background(g, 1, 50), layer1);  // 4.9 m
  EXPECT_EQ(kt::grid_cell_background(g, 1, 51), layer2);  // 5.0 m: the boundary, the lower layer
  EXPECT_EQ(kt::grid_cell_text_colour(g, 1, 51), (kit::Rgb{0, 0, 0}));
  EXPECT_EQ(kit::grid_cell_text(g, 6, 101), "2600.00");
  trigger(cmd::kRunAnalysis);
  kit::dialog_hide(dlg::kAnalyze);
  shell_->results->capacity.total_shaft_resistance[100] = 1.0;
  EXPECT_TRUE(kt::window_exists(w));
  EXPECT_EQ(kit::grid_cell_text(g, 6, 101), "2600.00");
}

// Display > Q-W Curve Plot of a load-transfer run shows dialog 143; its Results Table button opens the
// table beside it, and the table takes the user's clicks while the dialog shows.
TEST_F(ResultWindows, QwTableFromItsButton) {
  shell_->project.options.socket_method = model::SocketMethod::kLoadTransfer;
  run();
  trigger(cmd::kQwCurvePlot);
  ASSERT_TRUE(kit::dialog_is_shown(dlg::kQwCurve));
  click(dlg::kQwCurve, fld::kQwTable);
  const int w = last_window();
  EXPECT_EQ(kt::window_title(w), "Q-W Curve Results Table");
  const auto g = kit::GridRef::window(w);
  EXPECT_EQ(kit::grid_rows(g), 51);
  EXPECT_EQ(kt::grid_caption(g, 1), "Settlement (mm)");
  EXPECT_EQ(kt::grid_caption(g, 2), "Mobilised End Bearing Resistance (kPa)");
  // Beside the dialog, top at its top; its place right of the centred dialog ends beyond the 1920 px
  // screen, so the table is pushed back onto it, to the right of the dialog's middle.
  const kit::Geometry d = kit::dialog_geometry(dlg::kQwCurve);
  const kit::Geometry t = kit::window_geometry(w);
  EXPECT_EQ(t.y, d.y);
  ASSERT_GT(d.x + d.width + 640, 1920);
  EXPECT_LE(t.x + t.width, 1920);
  EXPECT_GT(t.x, d.x + d.width / 2);
  EXPECT_TRUE(kit::dialog_is_shown(dlg::kQwCurve));
  kt::answer_print_options(true);
  EXPECT_TRUE(kt::click_window_button(w, "Print..."));
  ASSERT_FALSE(kt::print_jobs().empty());
  EXPECT_EQ(kt::print_jobs().back().title, "Q-W Curve Results Table");
  ASSERT_TRUE(kt::request_close(w));
  pump();
  EXPECT_FALSE(kt::window_exists(w));
}

}  // namespace
}  // namespace borvane::app
