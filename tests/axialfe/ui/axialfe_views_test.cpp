/*
 * Tests the axial tool's view helpers, each in a fresh temporary working directory with the kit in
 * test mode and a new project's defaults. The input-file viewer writes the project's echo text to
 * New.DAT in the kit's generated-files folder and opens a read-only, fixed-pitch editor window on
 * it. The tests check the window, the file and its placement, that each call replaces the one file
 * and opens another window, and that a failed write leaves the old file and opens nothing. The
 * bitmap dump and the system-error report are checked through the debug lines and message box they
 * produce.
 */
#include "axialfe/ui/axialfe_views.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell.h"
#include "axialfe/views/diagnostics.h"
#include "axialfe/views/input_echo.h"
#include "kit/graphics.h"
#include "kit/kit.h"
#include "kit/testing.h"
#include "model/new_project.h"
#include "projectfile/file_io.h"

namespace borvane::axialfe::ui {
namespace {

namespace fs = std::filesystem;
namespace kt = kit::testing;

class AxialViews : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the XXXXXX of the pattern in place, hence pattern.data(); moving into that
    // folder lets the tests check that nothing is written to the working directory.
    old_cwd_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "borvane_echo_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    cwd_ = pattern;
    fs::current_path(cwd_);
    ASSERT_TRUE(kit::init(kit::Mode::test));
    kt::set_debug_output(true);
    kt::set_screen_size(kit::Size{1920, 1080});
    kt::clear_records();
    std::int32_t results_state = 0;
    model::init_new_project_defaults(shell_.project, results_state, model::FixedClock({2026, 3, 5}));
  }
  void TearDown() override {
    // Reset first, so that a test stopped between its set_failure calls does not make later tests'
    // writes fail.
    projectfile::write_seam::set_failure(projectfile::write_seam::Failure::kNone);
    kt::set_screen_size(std::nullopt);
    kit::init(kit::Mode::test);
    // The error_code overloads keep teardown from throwing if the folder or the old directory is
    // gone.
    std::error_code ec;
    fs::current_path(old_cwd_, ec);
    fs::remove_all(cwd_, ec);
  }

  // Binary mode compares the bytes as written, line endings included; a file that cannot be opened
  // reads as empty.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string echo_path() const { return kit::generated_files_folder() + "/New.DAT"; }

  fs::path old_cwd_;
  fs::path cwd_;
  app::Shell shell_;
};

TEST_F(AxialViews, EchoViewerShowsTheFileReadOnlyInAFixedPitchFont) {
  const int w = show_input_file_viewer(shell_);
  ASSERT_GT(w, 0);
  EXPECT_EQ(kt::window_title(w), "Borvane Input File Viewer");
  // The client size is checked against the 1920 x 1080 screen set in SetUp.
  EXPECT_EQ(kt::window_client_size(w), (kit::Size{980, 700}));
  EXPECT_TRUE(kt::editor_read_only(w));
  const std::string family = kt::editor_font_family(w);
  // Either fixed-pitch family is accepted.
  EXPECT_TRUE(family == "Courier New" || family == "Liberation Mono") << family;
  const std::string file = read(echo_path());
  EXPECT_EQ(file, views::input_echo_text(shell_.project));
  EXPECT_EQ(kit::editor_text(w), file);
  // The echo lives only in the generated-files folder.
  EXPECT_FALSE(fs::exists(cwd_ / "New.DAT"));
}

TEST_F(AxialViews, TwoCallsOpenTwoWindowsOnOneReplacedFile) {
  const int first = show_input_file_viewer(shell_);
  shell_.project.title.project_title = "Second";
  const int second = show_input_file_viewer(shell_);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  EXPECT_NE(first, second);
  EXPECT_TRUE(kt::window_exists(first));
  EXPECT_TRUE(kt::window_exists(second));
  EXPECT_EQ(read(echo_path()), views::input_echo_text(shell_.project));
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(kit::generated_files_folder())) files.push_back(e.path().string());
  // After two calls the folder holds exactly one file, so the second write replaced the first
  // rather than adding another.
  EXPECT_EQ(files, std::vector<std::string>{echo_path()});
  EXPECT_FALSE(fs::exists(cwd_ / "New.DAT"));
}

TEST_F(AxialViews, AFailedWriteShowsTheMessageOpensNoWindowAndKeepsTheOldFile) {
  ASSERT_GT(show_input_file_viewer(shell_), 0);
  const std::string before = read(echo_path());
  const std::size_t windows = kt::open_windows().size();
  shell_.project.title.project_title = "Changed";
  // Each injected failure, part-way through the write or at the rename, must give 0, one message
  // naming the echo path, no new window and the earlier file's bytes unchanged.
  for (const auto failure : {projectfile::write_seam::Failure::kMidway, projectfile::write_seam::Failure::kRename}) {
    projectfile::write_seam::set_failure(failure);
    kt::clear_questions();
    // The answer is queued before the call so the message box returns at once.
    kt::answer_message_box(kit::Answer::ok);
    EXPECT_EQ(show_input_file_viewer(shell_), 0);
    projectfile::write_seam::set_failure(projectfile::write_seam::Failure::kNone);
    ASSERT_EQ(kt::questions().size(), 1u);
    EXPECT_NE(kt::questions()[0].text.find(echo_path()), std::string::npos) << kt::questions()[0].text;
    EXPECT_EQ(kt::open_windows().size(), windows);
    EXPECT_EQ(read(echo_path()), before);
  }
}

TEST_F(AxialViews, BitmapDumpListsHeldBitmapsAndSumsThem) {
  // Destroying handles 1 to 50 clears bitmaps held from earlier tests, so the first dump lists
  // none and totals 0.
  for (int handle = 1; handle <= 50; ++handle) kit::destroy_bitmap(handle);  // those of earlier tests
  dump_bitmap_usage();
  EXPECT_EQ(kt::debug_lines(), (std::vector<std::string>{"*** Current bitmap dimensions",
                                                          "Total bitmap memory usage=0",
                                                          "*****************************"}));
  kt::clear_records();
  const int a = kit::create_bitmap(300, 200);
  const int gone = kit::create_bitmap(10, 10);
  const int b = kit::create_bitmap(1, 7);
  // The destroyed bitmap must not be listed or counted; the total sums width x height x 4 over
  // held bitmaps only.
  kit::destroy_bitmap(gone);
  dump_bitmap_usage();
  // 300 x 200 x 4 + 1 x 7 x 4 = 240000 + 28.
  EXPECT_EQ(kt::debug_lines(),
            (std::vector<std::string>{"*** Current bitmap dimensions", "Bitmap handle=" + std::to_string(a),
                                      "Bitmap width=300", "Bitmap height=200", "Bitmap handle=" + std::to_string(b),
                                      "Bitmap width=1", "Bitmap height=7", "Total bitmap memory usage=240028",
                                      "*****************************"}));
}

TEST_F(AxialViews, SystemErrorBoxAndDebugLines) {
  struct Case {
    int code;
    std::string text;
  };
  // Each case sets errno and expects its code and system text both in the box and in the two debug
  // lines.
  for (const Case& c : std::vector<Case>{{ENOENT, "No such file or directory"}, {EACCES, "Permission denied"},
                                         {0, "Success"}}) {
    kt::clear_questions();
    kt::clear_records();
    kt::answer_message_box(kit::Answer::ok);
    // report_windows_error reads errno itself, so it is set just before the call.
    errno = c.code;
    report_windows_error();
    ASSERT_EQ(kt::questions().size(), 1u);
    const kt::Question q = kt::questions()[0];
    EXPECT_EQ(q.title, "Windows Error");
    EXPECT_EQ(q.text, "Error code : " + std::to_string(c.code) + "\n" + c.text);
    EXPECT_EQ(q.buttons, kit::Buttons::ok);
    EXPECT_EQ(q.icon, kit::Icon::none);
    EXPECT_EQ(q.default_button, 1);
    EXPECT_EQ(kt::debug_lines(), (std::vector<std::string>{"IWINERROR=" + std::to_string(c.code), c.text}));
  }
}

}  // namespace
}  // namespace borvane::axialfe::ui
