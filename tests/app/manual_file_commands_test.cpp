// What the user manual says of the open dialogs and of the status bar's path is what the program does: each
// read from the program as a user drives it, then looked for in the manual's chapter.

#include <string>
#include <vector>

#include "shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;

// The paragraph or list item of a manual chapter that holds `marker` (empty when none does).
std::string manual_line_with(const std::string& chapter, const std::string& marker) {
  const std::string text = read_file(fs::path(BORVANE_SOURCE_DIR) / "docs" / "manual" / chapter);
  const std::size_t at = text.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t newline = text.rfind('\n', at);
  const std::size_t first = newline == std::string::npos ? 0 : newline + 1;
  const std::size_t end = text.find('\n', at);
  return text.substr(first, end == std::string::npos ? std::string::npos : end - first);
}

class ManualFileCommands : public ShellTest {
 protected:
  // The title of the last open dialog shown.
  static std::string last_open_dialog_title() {
    const std::vector<kt::Question> qs = kt::questions();
    for (auto it = qs.rbegin(); it != qs.rend(); ++it)
      if (it->kind == kt::QuestionKind::open_file) return it->title;
    return {};
  }
  void run_and_close() {
    outcome_ = {0, 400, true};
    trigger(cmd::kRunAnalysis);
    click(dlg::kAnalyze, 1032);
  }
};

TEST_F(ManualFileCommands, NameEachOpenDialogAsTheProgramShowsIt) {
  kt::clear_questions();
  kt::answer_open_file(std::nullopt);
  click(dlg::kStart, fld::kStartOpen);
  const std::string from_start = last_open_dialog_title();
  EXPECT_EQ(from_start, "Load Input File for Analysis");

  start_new_project();
  kt::clear_questions();
  kt::answer_open_file(std::nullopt);
  trigger(cmd::kOpen);
  const std::string from_menu = last_open_dialog_title();
  EXPECT_EQ(from_menu, "Input File for Axial Load Analysis");

  const std::string start_line = manual_line_with("01-starting.md", "- **Open an existing project**");
  EXPECT_NE(start_line.find("\"" + from_start + "\""), std::string::npos) << start_line;
  const std::string menu_line = manual_line_with("02-project-files.md", "- **File > Open**");
  EXPECT_NE(menu_line.find("(\"" + from_menu + "\")"), std::string::npos) << menu_line;
  EXPECT_EQ(menu_line.find(from_start), std::string::npos) << menu_line;
}

// Only Open (from the start window or the File menu) and Save set the path: a new project, a run (which
// saves), Save As and a recent file leave it as it was, empty before the first Open or Save.
TEST_F(ManualFileCommands, SayWhatSetsTheStatusBarsPath) {
  start_new_project();
  EXPECT_EQ(kt::status_text(3), "");
  run_and_close();
  EXPECT_TRUE(fs::is_regular_file(new_file()));
  EXPECT_EQ(kt::status_text(3), "");
  kt::answer_save_file(path("A.BVN").string());
  trigger(cmd::kSaveAs);
  EXPECT_EQ(kt::status_text(3), "");
  trigger(cmd::kSave);
  EXPECT_EQ(kt::status_text(3), path("A.BVN").string());
  kt::answer_save_file(path("B.BVN").string());
  trigger(cmd::kSaveAs);
  trigger(40011);  // the second recent file: A.BVN
  ASSERT_EQ(shell_->state.file_names.file_path, path("A.BVN").string());
  trigger(cmd::kSave);  // names A again
  trigger(40011);       // B.BVN, opened from the list: the status bar still names A
  ASSERT_EQ(shell_->state.file_names.file_path, path("B.BVN").string());
  EXPECT_EQ(kt::status_text(3), path("A.BVN").string());
  kt::answer_open_file(path("B.BVN").string());
  trigger(cmd::kOpen);
  EXPECT_EQ(kt::status_text(3), path("B.BVN").string());
  trigger(cmd::kNew);
  kt::answer_message_box(kit::Answer::yes);  // NewFile.BVN is there: replace it
  start_new_project();
  ASSERT_EQ(shell_->state.file_names.file_path, new_file());
  EXPECT_EQ(kt::status_text(3), path("B.BVN").string());  // another project than the one open
  kt::answer_open_file(path("A.BVN").string());
  trigger(cmd::kNew);
  click(dlg::kStart, fld::kStartOpen);
  EXPECT_EQ(kt::status_text(3), path("A.BVN").string());

  const std::string line = manual_line_with("01-starting.md", "The status bar shows");
  const std::size_t at = line.find("The status bar shows");
  ASSERT_NE(at, std::string::npos);
  const std::string said = line.substr(at);
  for (const char* setter : {"**Open an existing project**", "**File > Open**", "**File > Save**"})
    EXPECT_NE(said.find(setter), std::string::npos) << setter;
  for (const char* keeper : {"a new project", "**Save As**", "**Recent Files**", "a run"})
    EXPECT_NE(said.find(keeper), std::string::npos) << keeper;
  EXPECT_NE(said.find("empty"), std::string::npos);
}

}  // namespace
}  // namespace borvane::app
