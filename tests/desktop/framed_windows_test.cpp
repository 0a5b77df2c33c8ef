// The program's windows as a window manager frames them (run by run_under_window_manager.sh on a
// 1366 x 768 screen with openbox): each opens with its whole frame, title bar included, on the screen's
// available area, and the pile-and-load pane shows its groups whole across at the opening size and
// maximised. The window manager frames a window only after it shows, so each check waits for the frame.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <string>

#include "app/shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;

// Processes the window system's events until `ready` holds (at most 10 s), then a further 0.3 s, so that
// a placement that follows the frame's arrival has been made. False when `ready` never held.
bool settle(const std::function<bool()>& ready) {
  QElapsedTimer clock;
  clock.start();
  bool held = false;
  while (clock.elapsed() < 10000 && !(held = ready())) kt::process_events();
  const qint64 then = clock.elapsed();
  while (clock.elapsed() < then + 300) kt::process_events();
  return held;
}

bool framed(const kit::Geometry& frame, kit::Size client) {
  return frame.width > client.width || frame.height > client.height;
}

class FramedWindows : public ShellTest {
 protected:
  FramedWindows() { screen_ = std::nullopt; }

  void SetUp() override {
    ShellTest::SetUp();
    if (HasFatalFailure()) return;
    area_ = kt::available_geometry();
    ASSERT_TRUE(settle([] { return framed(kt::window_frame(kMainWindow), kt::window_client_size(kMainWindow)); }))
        << "no window manager framed the main window";
  }

  void expect_on_screen(const kit::Geometry& frame, const std::string& what) const {
    SCOPED_TRACE(what);
    EXPECT_GE(frame.x, area_.x);
    EXPECT_GE(frame.y, area_.y);
    EXPECT_LE(frame.x + frame.width, area_.x + area_.width);
    EXPECT_LE(frame.y + frame.height, area_.y + area_.height);
  }
  void expect_window_on_screen(int window, const std::string& what) const {
    EXPECT_TRUE(settle([window] { return framed(kt::window_frame(window), kt::window_client_size(window)); }))
        << what << " was not framed";
    expect_on_screen(kt::window_frame(window), what);
  }
  void expect_dialog_on_screen(int dialog, const std::string& what) const {
    EXPECT_TRUE(settle([dialog] { return framed(kt::dialog_frame(dialog), kt::dialog_size(dialog)); }))
        << what << " was not framed";
    expect_on_screen(kt::dialog_frame(dialog), what);
  }

  kit::Geometry area_;
};

TEST_F(FramedWindows, PaneShowsItsGroupsWholeAcrossAtTheOpeningSizeAndMaximised) {
  ASSERT_EQ(area_.width, 1366) << "run on a 1366 x 768 screen";
  expect_on_screen(kt::window_frame(kMainWindow), "main window");
  start_new_project();
  settle([] { return kt::pane_hidden_width_px() == 0; });
  EXPECT_EQ(kt::pane_hidden_width_px(), 0) << "opening size";
  ASSERT_TRUE(kt::maximise_window(kMainWindow));
  EXPECT_TRUE(settle([this] { return kt::window_client_size(kMainWindow).width == area_.width; }))
      << "the window manager did not maximise the main window";
  EXPECT_EQ(kt::pane_hidden_width_px(), 0) << "maximised";
}

TEST_F(FramedWindows, EveryWindowOpensWithItsWholeFrameOnTheScreen) {
  start_new_project();
  shell_->project.options.socket_method = model::SocketMethod::kLoadTransfer;
  trigger(cmd::kRunAnalysis);
  kit::dialog_hide(dlg::kAnalyze);
  for (const auto& [what, command] : kSummaryWindows) {
    trigger(command);
    expect_window_on_screen(last_window(), what);
  }
  trigger(40054);  // Display > Ultimate Total Pile Capacity: the Analysis Results window
  ASSERT_TRUE(kit::dialog_is_shown(140));
  expect_dialog_on_screen(140, "Analysis Results");
  click(140, fld::kCapacityTableToggle);  // "Display Results >>"
  settle([] { return true; });
  expect_on_screen(kt::dialog_frame(140), "Analysis Results with its table");
  kit::dialog_hide(140);

  trigger(cmd::kQwCurvePlot);
  expect_dialog_on_screen(dlg::kQwCurve, "Q-W view");
  click(dlg::kQwCurve, fld::kQwTable);
  expect_window_on_screen(last_window(), "Q-W table");
  kit::dialog_hide(dlg::kQwCurve);
  trigger(cmd::kTzCurvePlot);
  expect_dialog_on_screen(dlg::kTzCurves, "T-Z view");
  click(dlg::kTzCurves, fld::kTzTable);
  expect_window_on_screen(last_window(), "T-Z table");

  const int editor = kit::open_editor_window("Report", {900, 2000}, kit::Rgb{255, 255, 255}, {});
  expect_window_on_screen(editor, "editor window");
}

}  // namespace
}  // namespace borvane::app
