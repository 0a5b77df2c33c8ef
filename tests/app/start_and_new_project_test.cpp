// Start-up, the start dialog and a new project.

#include "shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;

class StartUp : public ShellTest {};

// Menu items and main-toolbar buttons that need a current project besides Save, Save As and Run.
constexpr int kProjectCommands[] = {
    cmd::kPrint,           cmd::kTbPrint,           cmd::kCopyGraph,        cmd::kProjectTitle,
    cmd::kTbProjectTitle,  cmd::kAnalysisSetting,   cmd::kTbAnalysisSetting, cmd::kRockLayerInput,
    cmd::kTbRockLayerInput, cmd::kPileInputSummary, cmd::kRockLayerInputSummary};

TEST_F(StartUp, MainWindowStartDialogAndGreyCommands) {
  EXPECT_EQ(kt::window_title(kMainWindow), "Analysis for Rock Socket under Axial Loading");
  EXPECT_EQ(kt::window_client_size(kMainWindow), (kit::Size{1536, 864}));
  EXPECT_EQ(kt::main_background(), (kit::Rgb{239, 239, 239}));
  EXPECT_TRUE(kit::dialog_is_shown(dlg::kStart));
  EXPECT_EQ(kt::dialog_title(dlg::kStart), "New Model Initialization");
  EXPECT_EQ(shell_->state.dialog_state, model::DialogState::kStart);
  for (int id : {cmd::kSave, cmd::kSaveAs, cmd::kTbSave, cmd::kTbSaveAs, cmd::kRunAnalysis, cmd::kTbRun}) {
    EXPECT_FALSE(kt::command_enabled(id)) << id;
  }
  // No results before a project: their views cannot be chosen.
  for (int id : kResultMenuItems) EXPECT_FALSE(kt::command_enabled(id)) << id;
  // Nor the commands that edit, show or print a project: with the start dialog closed they would
  // open their dialogs on an empty model or do nothing.
  for (int id : kProjectCommands) EXPECT_FALSE(kt::command_enabled(id)) << id;
  EXPECT_TRUE(kt::command_enabled(cmd::kNew));
  EXPECT_TRUE(kt::command_enabled(cmd::kOpen));
  EXPECT_FALSE(kit::is_split());
  EXPECT_EQ(shell_->state.results_state, 0);
  EXPECT_EQ(shell_->state.current_layer, 1);
}

TEST_F(StartUp, ClosingTheStartDialogLeavesNoProjectAndRunDoesNothing) {
  ASSERT_TRUE(kt::close_box(dlg::kStart));
  pump();
  EXPECT_FALSE(kit::dialog_is_shown(dlg::kStart));
  EXPECT_FALSE(project_is_current(*shell_));
  for (int id : kProjectCommands) EXPECT_FALSE(kt::command_enabled(id)) << id;
  // Run cannot be chosen; an event for it anyway, and Print or Copy Graph, do nothing.
  EXPECT_FALSE(kt::trigger(cmd::kRunAnalysis));
  inject(kit::kCommand, 0, cmd::kRunAnalysis);
  inject(kit::kCommand, 0, cmd::kTbRun);
  inject(kit::kPushButton, dlg::kPilePanel, fld::kPanelRun);
  inject(kit::kCommand, 0, cmd::kCopyGraph);
  inject(kit::kCommand, 0, cmd::kPrint);
  EXPECT_EQ(run_calls_, 0);
  EXPECT_FALSE(kit::dialog_is_shown(dlg::kAnalyze));
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_TRUE(fs::is_empty(dir_));
  // The window stays usable: New shows the start dialog again.
  trigger(cmd::kNew);
  EXPECT_TRUE(kit::dialog_is_shown(dlg::kStart));
}

class NewProject : public ShellTest {};

TEST_F(NewProject, WritesTheFilePairAndSetsUpTheWorkspace) {
  start_new_project();
  const fs::path bvn = path("NewFile.BVN");
  const fs::path dat = path("NewFile.DAT");
  const std::string bytes = read_file(bvn);
  ASSERT_EQ(bytes.size(), 1570u);
  EXPECT_EQ(bytes.substr(bytes.size() - 4), std::string("\xff\xff\xff\xff", 4));  // the integer -1
  const std::string text = read_file(dat);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 54);

  EXPECT_EQ(shell_->state.file_names.file_path, bvn.string());
  EXPECT_EQ(shell_->state.file_names.file_name, "NewFile.BVN");
  EXPECT_EQ(kt::window_title(kMainWindow), "Borvane  -  " + bvn.string());
  EXPECT_FALSE(kit::dialog_is_shown(dlg::kStart));
  EXPECT_TRUE(kit::is_split());
  EXPECT_NEAR(kt::split_ratio(), 0.221, 1e-3);
  EXPECT_EQ(kt::window_title(kPilePane), "Analysis Input");
  EXPECT_EQ(kt::window_title(kProfilePane), "Rock layer profile with input parameters and analysis results");
  EXPECT_EQ(kt::status_widths(), (std::vector<int>{1650, 2500, 5000}));
  EXPECT_EQ(kt::status_text(2), "Borvane 2.1");
  for (int id : {cmd::kSave, cmd::kSaveAs, cmd::kTbSave, cmd::kTbSaveAs, cmd::kRunAnalysis, cmd::kTbRun}) {
    EXPECT_TRUE(kt::command_enabled(id)) << id;
  }
  for (int id : kProjectCommands) EXPECT_TRUE(kt::command_enabled(id)) << id;
  for (int id : kResultMenuItems) EXPECT_FALSE(kt::command_enabled(id)) << id;
  for (int id : kResultToolbarButtons) EXPECT_FALSE(kt::command_enabled(id)) << id;
  EXPECT_EQ(shell_->state.results_state, -1);
  EXPECT_EQ(shell_->state.result_commands_enabled, 0);
  // The profile is drawn without curves; the panel is filled.
  EXPECT_GE(draws_.plain, 1);
  EXPECT_EQ(draws_.curves, 0);
  EXPECT_EQ(kt::field_text(dlg::kPilePanel, 1084), "10.00");  // the pile length
  // The first set-up finds no stored recent files: the submenu is grey.
  EXPECT_FALSE(kt::command_enabled(cmd::kRecentSubmenu));
  EXPECT_EQ(projectfile::compare_with_project_file(bvn.string(), shell_->project), 0);
}

TEST_F(NewProject, AsksBeforeReplacingNewFileAndNoKeepsBothFiles) {
  start_new_project();
  const std::string bvn_before = read_file(path("NewFile.BVN"));
  write_file(path("NewFile.DAT"), "twin kept\n");
  write_other_project(path("NewFile.BVN"));
  const std::string other = read_file(path("NewFile.BVN"));
  ASSERT_NE(other, bvn_before);

  // The model differs from the file now: No to the save question goes on to the start dialog.
  kt::answer_message_box(kit::Answer::no);
  trigger(cmd::kNew);
  ASSERT_TRUE(kit::dialog_is_shown(dlg::kStart));
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::no);
  click(dlg::kStart, fld::kStartNew);
  const auto qs = kt::questions();
  ASSERT_EQ(qs.size(), 1u);
  EXPECT_EQ(qs[0].text, "NewFile.BVN already exists in this folder. Do you want to replace it?");
  EXPECT_EQ(qs[0].title, "New Model Initialization");
  EXPECT_EQ(qs[0].buttons, kit::Buttons::yes_no);
  EXPECT_EQ(qs[0].icon, kit::Icon::question);
  EXPECT_EQ(qs[0].default_button, 2);
  EXPECT_EQ(read_file(path("NewFile.BVN")), other);
  EXPECT_EQ(read_file(path("NewFile.DAT")), "twin kept\n");
  EXPECT_TRUE(kit::dialog_is_shown(dlg::kStart));

  // Yes replaces both.
  kt::answer_message_box(kit::Answer::yes);
  click(dlg::kStart, fld::kStartNew);
  EXPECT_EQ(read_file(path("NewFile.BVN")).size(), 1570u);
  EXPECT_NE(read_file(path("NewFile.DAT")), "twin kept\n");
  EXPECT_FALSE(kit::dialog_is_shown(dlg::kStart));
}

TEST_F(NewProject, AFailedWriteIsReportedAndTheProjectStaysUsable) {
  // A folder of that name cannot be replaced by a file.
  fs::create_directory(path("NewFile.DAT"));
  kt::answer_message_box(kit::Answer::ok);
  start_new_project();
  const auto qs = kt::questions();
  ASSERT_EQ(qs.size(), 1u);
  EXPECT_EQ(qs[0].title, "Borvane");
  EXPECT_EQ(qs[0].icon, kit::Icon::stop);
  EXPECT_EQ(qs[0].text.rfind("The file could not be written: " + path("NewFile.DAT").string() + "\n", 0), 0u)
      << qs[0].text;
  // The pair is written together or not at all.
  EXPECT_FALSE(fs::exists(path("NewFile.BVN")));
  EXPECT_TRUE(project_is_current(*shell_));
  EXPECT_TRUE(kt::command_enabled(cmd::kSaveAs));
}

}  // namespace
}  // namespace borvane::app
