// The whole program through its entry, under the offscreen platform: start, click the real "Start a new
// project" button, close the main window, exit status 0.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "gui/command_ids.h"
#include "app/main_program.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "projectfile/project_file.h"

namespace borvane::app {
namespace {

namespace fs = std::filesystem;
namespace kt = borvane::kit::testing;

TEST(MainProgramSmoke, NewProjectThenCloseTheMainWindow) {
  const fs::path old_cwd = fs::current_path();
  std::string pattern = (fs::temp_directory_path() / "borvane_smoke_XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  fs::current_path(dir);

  bool clicked = false;
  bool closed = false;
  MainProgramOptions options;
  options.kit_mode = kit::Mode::test;
  options.before_event_loop = [&](Shell&) {
    kt::set_unscripted_handler([](const kt::Question& q) { ADD_FAILURE() << "unscripted: " << q.text; });
    clicked = kt::click(dlg::kStart, fld::kStartNew);  // queued for the loop
    closed = kt::request_close(kMainWindow);
  };
  const int status = run_main_program(options);

  EXPECT_TRUE(clicked);
  EXPECT_TRUE(closed);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(fs::file_size(dir / "NewFile.BVN"), 1570u);
  EXPECT_TRUE(fs::is_regular_file(dir / "NewFile.DAT"));
  // Pane 1 takes 22.1 % of the window's width, or more where its groups need more (the offscreen screen's
  // 640 px window does), and shows them whole across.
  EXPECT_GE(kt::split_ratio(), 0.221 - 1e-3);
  EXPECT_EQ(kt::pane_hidden_width_px(), 0);
  EXPECT_TRUE(kt::questions().empty());

  kit::init(kit::Mode::test);
  fs::current_path(old_cwd);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace borvane::app
