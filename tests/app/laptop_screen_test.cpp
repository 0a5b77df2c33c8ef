// The workspace and the windows a user opens from it on a laptop's 1366 x 768 screen: the pile-and-load
// pane shows its groups whole across at the opening size, wider and maximised, and every window opens with
// its whole frame on the screen (the offscreen platform frames a window with 2 px borders, as a window
// manager draws a frame round it).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;

class LaptopScreen : public ShellTest {
 protected:
  LaptopScreen() { screen_ = {1366, 768}; }

  static void expect_on_screen(const kit::Geometry& frame, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_GT(frame.width, 0);
    EXPECT_GE(frame.x, 0);
    EXPECT_GE(frame.y, 0);
    EXPECT_LE(frame.x + frame.width, 1366);
    EXPECT_LE(frame.y + frame.height, 768);
  }
};

// Young's Modulus, Loading Type, Axial Force and the Run button are the fields farthest right.
TEST_F(LaptopScreen, PileAndLoadPaneShowsItsGroupsWholeAcross) {
  ASSERT_EQ(kt::window_client_size(kMainWindow), (kit::Size{1092, 614}));
  start_new_project();
  const std::pair<const char*, std::function<void()>> sizes[] = {
      {"opening size", [] {}},
      {"maximised", [] { kt::maximise_window(kMainWindow); }},
      {"1366 wide", [] { kt::resize_surface(kMainWindow, {1366, 705}); }},
  };
  for (const auto& [what, resize] : sizes) {
    SCOPED_TRACE(what);
    resize();
    pump();
    EXPECT_EQ(kt::pane_hidden_width_px(), 0);
    const int dialog_width = kit::dialog_geometry(dlg::kPilePanel).width;
    for (int field : {1125, 1122, 1039, 1040, 1086, 1069, 1083, 1246, 1371}) {
      const kit::Geometry g = kt::field_geometry(dlg::kPilePanel, field);
      EXPECT_GT(g.width, 0) << field;
      EXPECT_LE(g.x + g.width, dialog_width) << field;
    }
  }
}

TEST_F(LaptopScreen, EveryWindowOpensWithItsWholeFrameOnTheScreen) {
  start_new_project();
  expect_on_screen(kt::window_frame(kMainWindow), "main window");
  shell_->project.options.socket_method = model::SocketMethod::kLoadTransfer;
  trigger(cmd::kRunAnalysis);
  expect_on_screen(kt::dialog_frame(dlg::kAnalyze), "Analyze");
  kit::dialog_hide(dlg::kAnalyze);

  for (const auto& [what, command] : kSummaryWindows) {
    trigger(command);
    expect_on_screen(kt::window_frame(last_window()), what);
  }
  trigger(40054);  // Display > Ultimate Total Pile Capacity: the Analysis Results window
  ASSERT_TRUE(kit::dialog_is_shown(140));
  expect_on_screen(kt::dialog_frame(140), "Analysis Results");
  click(140, fld::kCapacityTableToggle);  // "Display Results >>"
  EXPECT_EQ(kt::field_text(140, fld::kCapacityTableToggle), "&Hide Results <<");
  expect_on_screen(kt::dialog_frame(140), "Analysis Results with its table");
  kit::dialog_hide(140);

  trigger(cmd::kQwCurvePlot);
  ASSERT_TRUE(kit::dialog_is_shown(dlg::kQwCurve));
  expect_on_screen(kt::dialog_frame(dlg::kQwCurve), "Q-W view");
  click(dlg::kQwCurve, fld::kQwTable);
  expect_on_screen(kt::window_frame(last_window()), "Q-W table");
  kit::dialog_hide(dlg::kQwCurve);
  trigger(cmd::kTzCurvePlot);
  ASSERT_TRUE(kit::dialog_is_shown(dlg::kTzCurves));
  expect_on_screen(kt::dialog_frame(dlg::kTzCurves), "T-Z view");
  click(dlg::kTzCurves, fld::kTzTable);
  expect_on_screen(kt::window_frame(last_window()), "T-Z table");
}

}  // namespace
}  // namespace borvane::app
