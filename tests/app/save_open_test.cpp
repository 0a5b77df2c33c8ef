// Save, Save As, Open and the recent items, with the bad files they can meet.

#include "shell_fixture.h"

#include "app/project_store.h"
#include "projectfile/recent_files.h"

namespace borvane::app {
namespace {

using namespace test_support;

// Each test starts from a freshly started new project, so new_file() names the project file that
// Save writes and that the recent list and title refer to.
class SaveAndOpen : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start_new_project();
  }
  // A run that stores results, then the Analyze dialog closed.
  void run_successfully() {
    // The fixture's analysis outcome must be set before the run is triggered; with this outcome
    // the run stores results, and the project file grows from 1570 to 1570 + 92964 bytes.
    outcome_ = {0, 400, true};
    trigger(cmd::kRunAnalysis);
    click(dlg::kAnalyze, 1032);
  }
};

TEST_F(SaveAndOpen, SaveWritesTwinThenProjectAndRecordsTheFile) {
  // Removing the twin first means that finding it afterwards shows this Save created it.
  fs::remove(path("NewFile.DAT"));
  trigger(cmd::kSave);
  EXPECT_TRUE(fs::is_regular_file(path("NewFile.DAT")));
  EXPECT_EQ(read_file(new_file()).size(), 1570u);
  EXPECT_EQ(kt::window_title(kMainWindow), "Borvane  -  " + new_file());
  EXPECT_EQ(kt::status_text(3), new_file());
  EXPECT_TRUE(kt::command_enabled(cmd::kRecentSubmenu));
  EXPECT_EQ(kt::command_text(40010), "&1 " + new_file());
  EXPECT_TRUE(kt::command_checked(40010));
  for (int id : {40011, 40012, 40013}) {
    // Empty slots show only their number, for example 40011 gives "&" + "2" + " ", that is "&2 ".
    EXPECT_EQ(kt::command_text(id), "&" + std::to_string(id - 40009) + " ");
    EXPECT_FALSE(kt::command_checked(id));
  }
  EXPECT_EQ(kit::settings_get(kit::SettingsScope::user, "RecentFile1"), new_file());
}

TEST_F(SaveAndOpen, SaveAfterAnEditDropsTheStaleResults) {
  run_successfully();
  ASSERT_EQ(read_file(new_file()).size(), 1570u + 92964u);
  ASSERT_TRUE(kt::command_enabled(40052));
  // The model is changed directly, so the next Save finds it differs from what the file holds and
  // writes it without the stored results.
  shell_->project.pile.length = 12.5;  // an edit the dialogs would have made
  trigger(cmd::kSave);
  EXPECT_EQ(shell_->state.results_state, 0);
  EXPECT_EQ(read_file(new_file()).size(), 1570u);
  for (int id : kResultMenuItems) EXPECT_FALSE(kt::command_enabled(id)) << id;
  EXPECT_EQ(shell_->state.result_commands_enabled, 0);
  // Without an edit the results stay with the file.
  run_successfully();
  // The model now matches the file, so the results are written again and the size is back to 1570
  // + 92964.
  trigger(cmd::kSave);
  EXPECT_EQ(read_file(new_file()).size(), 1570u + 92964u);
}

TEST_F(SaveAndOpen, SaveAsAddsTheSuffixWritesTheTwinAndRetitles) {
  fs::create_directory(path("jobs"));
  const fs::path target = path("jobs") / "B";
  // The name is queued for the save dialog without a suffix; Save As must append .BVN and derive
  // the .DAT twin from it.
  kt::answer_save_file(target.string());
  trigger(cmd::kSaveAs);
  const fs::path bvn = path("jobs") / "B.BVN";
  EXPECT_EQ(read_file(bvn).size(), 1570u);
  EXPECT_TRUE(fs::is_regular_file(path("jobs") / "B.DAT"));
  EXPECT_EQ(shell_->state.file_names.file_path, bvn.string());
  EXPECT_EQ(shell_->state.file_names.file_name, "B.BVN");
  EXPECT_EQ(shell_->state.file_names.directory, (path("jobs")).string());
  EXPECT_EQ(shell_->state.file_names.data_file_path, (path("jobs") / "B.DAT").string());
  EXPECT_EQ(kt::window_title(kMainWindow), "Borvane  -  " + bvn.string());
  EXPECT_EQ(kt::command_text(40010), "&1 " + bvn.string());
  // The questions log records the file dialogs too, so the first entry is the save dialog with its
  // title and filter string.
  const auto qs = kt::questions();
  ASSERT_FALSE(qs.empty());
  EXPECT_EQ(qs[0].title, "Save Input File for Analysis");
  EXPECT_EQ(qs[0].text, "Borvane File|*.BVN|");
}

TEST_F(SaveAndOpen, SaveAsOfAnEditedModelStoresNoEarlierResults) {
  run_successfully();
  shell_->project.title.project_title = "Edited";
  kt::answer_save_file(path("C.BVN").string());
  trigger(cmd::kSaveAs);
  EXPECT_EQ(read_file(path("C.BVN")).size(), 1570u);
  EXPECT_EQ(shell_->state.results_state, 0);
  EXPECT_FALSE(kt::command_enabled(40052));
}

TEST_F(SaveAndOpen, CancelledSaveAsKeepsNamesButRecordsThePath) {
  // nullopt makes the save dialog behave as cancelled.
  kt::answer_save_file(std::nullopt);
  trigger(cmd::kSaveAs);
  EXPECT_EQ(shell_->state.file_names.file_path, new_file());
  EXPECT_EQ(kt::window_title(kMainWindow), "Borvane  -  " + new_file());
  // The project's path is still the first recent item after the cancel.
  EXPECT_EQ(kt::command_text(40010), "&1 " + new_file());
}

TEST_F(SaveAndOpen, AFailedWriteLeavesFileTitleAndRecentListAlone) {
  // The recent list (A, NewFile) while NewFile, opened, is current and not first.
  trigger(cmd::kSave);
  // The trace is: Save records NewFile, Save As moves A to the front, and Open of NewFile leaves
  // the order alone, giving (A, NewFile) with NewFile current.
  kt::answer_save_file(path("A.BVN").string());
  trigger(cmd::kSaveAs);
  kt::answer_open_file(new_file());
  trigger(cmd::kOpen);
  ASSERT_EQ(shell_->state.file_names.file_path, new_file());
  ASSERT_EQ(kt::command_text(40010), "&1 " + path("A.BVN").string());
  kt::clear_questions();

  // Save As onto a folder: the names are refused before anything is written, with one message.
  fs::create_directories(path("D.BVN"));
  fs::create_directories(path("D.DAT"));
  kt::answer_save_file(path("D.BVN").string());
  // Queued answers are consumed in order: first the replace question, then the one error message.
  kt::answer_message_box(kit::Answer::yes);  // the save dialog's replace question
  kt::answer_message_box(kit::Answer::ok);
  trigger(cmd::kSaveAs);
  EXPECT_EQ(questions_titled("Borvane"), 1);
  EXPECT_EQ(shell_->state.file_names.file_path, new_file());
  EXPECT_EQ(kt::window_title(kMainWindow), "Borvane  -  " + new_file());
  // A failed Save As records nothing: the list keeps its order.
  EXPECT_EQ(kt::command_text(40010), "&1 " + path("A.BVN").string());
  EXPECT_EQ(kt::command_text(40011), "&2 " + new_file());
  EXPECT_EQ(kit::settings_get(kit::SettingsScope::user, "RecentFile1"), path("A.BVN").string());

  // Save over an unwritable target: the old file stays whole, title, status and list unchanged.
  const std::string before = read_file(new_file());
  fs::remove(path("NewFile.DAT"));
  // A folder in place of the twin makes the twin write fail. The project file must then stay byte
  // for byte as before.
  fs::create_directory(path("NewFile.DAT"));
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::ok);
  const std::string status_before = kt::status_text(3);
  const std::string item_before = kt::command_text(40010);
  // The edit gives Save something new to write, so an unchanged project file really shows that
  // nothing was written.
  shell_->project.title.client = "Someone";
  trigger(cmd::kSave);
  EXPECT_EQ(questions_titled("Borvane"), 1);
  const auto qs = kt::questions();
  // rfind with position 0 only matches at the start, so this checks that the message begins with
  // the failing path and a newline.
  EXPECT_EQ(qs.back().text.rfind("The file could not be written: " + path("NewFile.DAT").string() + "\n", 0), 0u);
  EXPECT_EQ(qs.back().buttons, kit::Buttons::ok);
  EXPECT_EQ(qs.back().icon, kit::Icon::stop);
  EXPECT_EQ(kt::status_text(3), status_before);
  EXPECT_EQ(kt::command_text(40010), item_before);
  // Neither file was written: the project file holds what it held.
  EXPECT_EQ(read_file(new_file()), before);
}

TEST_F(SaveAndOpen, OpenRetitlesAndEnablesStoredResults) {
  // With load transfer all twenty result menu items are expected to become enabled once results
  // are loaded.
  shell_->project.options.socket_method = model::SocketMethod::kLoadTransfer;
  run_successfully();
  fs::create_directory(path("elsewhere"));
  // The copy in another folder shows that Open takes the new path for the title and status bar.
  fs::copy_file(new_file(), path("elsewhere") / "R.BVN");
  kt::answer_open_file((path("elsewhere") / "R.BVN").string());
  trigger(cmd::kOpen);
  const std::string r = (path("elsewhere") / "R.BVN").string();
  EXPECT_EQ(kt::window_title(kMainWindow), "Borvane  -  " + r);
  EXPECT_EQ(kt::status_text(3), r);
  // After Open, file_name holds the full path, while Save As stores only the base name "B.BVN".
  EXPECT_EQ(shell_->state.file_names.file_name, r);
  EXPECT_EQ(shell_->state.results_state, 1);
  for (int id : kResultMenuItems) EXPECT_TRUE(kt::command_enabled(id)) << id;  // load transfer: all twenty
  for (int id : kResultToolbarButtons) EXPECT_TRUE(kt::command_enabled(id)) << id;
  EXPECT_EQ(shell_->state.result_commands_enabled, 1);
  EXPECT_TRUE(draws_.last_with_curves);
  // Open records nothing in the recent list.
  EXPECT_NE(kt::command_text(40010), "&1 " + r);
  const auto qs = kt::questions();
  EXPECT_EQ(qs.back().title, "Input File for Axial Load Analysis");
}

TEST_F(SaveAndOpen, LowerCaseExtensionIsReadButInformsAndKeepsResultsGrey) {
  run_successfully();
  // The copy still contains results, so the greyed items come from the lower-case extension, not
  // from the file's content.
  fs::copy_file(new_file(), path("job.bvn"));
  kt::answer_open_file(path("job.bvn").string());
  kt::answer_message_box(kit::Answer::ok);
  trigger(cmd::kOpen);
  const auto qs = kt::questions();
  ASSERT_FALSE(qs.empty());
  EXPECT_EQ(qs.back().text, "Only BVN file can be opened by Borvane");
  EXPECT_EQ(qs.back().title, "Opening File");
  EXPECT_EQ(qs.back().icon, kit::Icon::information);
  EXPECT_EQ(shell_->state.file_names.file_path, path("job.bvn").string());
  for (int id : kResultMenuItems) EXPECT_FALSE(kt::command_enabled(id)) << id;
  EXPECT_EQ(shell_->state.result_commands_enabled, 0);
}

TEST_F(SaveAndOpen, BadFilesChangeNothing) {
  shell_->project.title.project_title = "Current";
  trigger(cmd::kSave);
  const model::Project before = shell_->project;
  const std::string title = kt::window_title(kMainWindow);
  // An empty file and one cut to 700 of its 1570 bytes are both rejected.
  write_file(path("empty.BVN"), "");
  write_file(path("short.BVN"), read_file(new_file()).substr(0, 700));
  // A name typed into the dialog is taken as it is: a text file beside the projects.
  write_file(path("notes.txt"), "Pile job notes\n");
  for (const char* name : {"empty.BVN", "short.BVN", "notes.txt"}) {
    kt::clear_questions();
    kt::answer_open_file(path(name).string());
    kt::answer_message_box(kit::Answer::ok);
    trigger(cmd::kOpen);
    const auto qs = kt::questions();
    // Each attempt logs two questions: the open dialog, then the error message.
    ASSERT_EQ(qs.size(), 2u) << name;
    EXPECT_EQ(qs[1].text, "Error in opening the input file");
    EXPECT_EQ(qs[1].title, "Borvane");
    EXPECT_EQ(qs[1].icon, kit::Icon::stop);
    EXPECT_EQ(kt::window_title(kMainWindow), title);
    EXPECT_EQ(shell_->state.file_names.file_path, new_file());
    EXPECT_EQ(shell_->project.title.project_title, "Current");
    EXPECT_EQ(shell_->project.options.element_count, before.options.element_count);
    EXPECT_TRUE(kit::is_split());
  }
  // A name that does not exist: nothing at all.
  kt::clear_questions();
  kt::answer_open_file(path("missing.BVN").string());
  trigger(cmd::kOpen);
  // For a missing file only the open dialog is logged, with no error message.
  EXPECT_EQ(kt::questions().size(), 1u);
  EXPECT_EQ(kt::window_title(kMainWindow), title);
}

TEST_F(SaveAndOpen, BadFileFromTheStartDialogKeepsItShowing) {
  write_file(path("broken.BVN"), "BVN but not a project");
  // The model is unchanged since the start, so New asks nothing and shows the start dialog
  // straight away.
  trigger(cmd::kNew);
  ASSERT_TRUE(kit::dialog_is_shown(dlg::kStart));
  kt::clear_questions();
  kt::answer_open_file(path("broken.BVN").string());
  kt::answer_message_box(kit::Answer::ok);
  click(dlg::kStart, fld::kStartOpen);
  const auto qs = kt::questions();
  ASSERT_EQ(qs.size(), 2u);
  EXPECT_EQ(qs[0].title, "Load Input File for Analysis");
  EXPECT_EQ(qs[1].text, "Error in opening the input file");
  EXPECT_TRUE(kit::dialog_is_shown(dlg::kStart));
  EXPECT_EQ(shell_->state.file_names.file_path, new_file());

  // A good file from the start dialog opens and hides it.
  kt::answer_open_file(new_file());
  click(dlg::kStart, fld::kStartOpen);
  EXPECT_FALSE(kit::dialog_is_shown(dlg::kStart));
  EXPECT_EQ(kt::status_text(3), new_file());
}

TEST_F(SaveAndOpen, RecentItemsOpenMoveToTheFrontAndIgnoreMissingFiles) {
  // This first Save is what makes the status bar part show new_file(); the later Save As calls
  // leave it there.
  trigger(cmd::kSave);  // status part 3 shows the new project's path from here on
  kt::answer_save_file(path("A.BVN").string());
  trigger(cmd::kSaveAs);
  kt::answer_save_file(path("B.BVN").string());
  trigger(cmd::kSaveAs);
  ASSERT_EQ(kt::command_text(40010), "&1 " + path("B.BVN").string());
  ASSERT_EQ(kt::command_text(40011), "&2 " + path("A.BVN").string());
  const std::string status = kt::status_text(3);
  ASSERT_EQ(status, new_file());
  // Choosing the second recent item opens A and moves it to the front, ahead of B.
  trigger(40011);
  EXPECT_EQ(kt::window_title(kMainWindow), "Borvane  -  " + path("A.BVN").string());
  EXPECT_EQ(shell_->state.file_names.file_path, path("A.BVN").string());
  EXPECT_EQ(kt::command_text(40010), "&1 " + path("A.BVN").string());
  EXPECT_EQ(kt::command_text(40011), "&2 " + path("B.BVN").string());
  EXPECT_EQ(kt::status_text(3), status);  // a recent item leaves the status bar

  // A deleted or damaged file: nothing happens / the error message, and the list keeps the entry.
  fs::remove(path("B.BVN"));
  // B no longer exists, so the item does nothing and its entry stays in second place.
  trigger(40011);
  EXPECT_EQ(shell_->state.file_names.file_path, path("A.BVN").string());
  EXPECT_EQ(kt::command_text(40011), "&2 " + path("B.BVN").string());
  // A one-byte file exists but cannot be read as a project, so it produces the error and the
  // current file stays A.
  write_file(path("B.BVN"), "x");
  kt::answer_message_box(kit::Answer::ok);
  trigger(40011);
  EXPECT_EQ(kt::questions().back().text, "Error in opening the input file");
  EXPECT_EQ(shell_->state.file_names.file_path, path("A.BVN").string());
  // An empty slot does nothing.
  trigger(40013);
  EXPECT_EQ(shell_->state.file_names.file_path, path("A.BVN").string());
}

TEST_F(SaveAndOpen, AmpersandInARecentPathIsShownAsItIs) {
  fs::create_directory(path("R&D"));
  kt::answer_save_file((path("R&D") / "P.BVN").string());
  trigger(cmd::kSaveAs);
  // In the menu text the ampersand is doubled, so it shows as a literal character instead of
  // marking a mnemonic.
  EXPECT_EQ(kt::command_text(40010), "&1 " + (path("R&&D") / "P.BVN").string());
}

// A name that ends in a blank is recorded as saved, so its recent item opens that file again.
TEST_F(SaveAndOpen, NameWithATrailingBlankOpensAgainFromRecentFiles) {
  // The trailing blank is kept as part of the name; the file must exist under exactly that name.
  const std::string blank = path("T.BVN ").string();
  kt::answer_save_file(blank);
  trigger(cmd::kSaveAs);
  ASSERT_TRUE(fs::is_regular_file(blank));
  EXPECT_EQ(kit::settings_get(kit::SettingsScope::user, "RecentFile1"), blank);
  kt::answer_save_file(path("U.BVN").string());
  trigger(cmd::kSaveAs);
  ASSERT_EQ(shell_->state.file_names.file_path, path("U.BVN").string());
  // After U is saved, T is the second item.
  trigger(40011);
  EXPECT_EQ(shell_->state.file_names.file_path, blank);
  EXPECT_EQ(kt::window_title(kMainWindow), "Borvane  -  " + blank);
  // After the read-back through the settings the entry is still exact.
  model::RecentFiles reread;
  KitSettingsStore store;
  // The list is read back from the user settings through a fresh store, so the blank must survive
  // the settings round trip.
  projectfile::read_recent_files(reread, store);
  EXPECT_EQ(reread.paths[0], blank);
}

}  // namespace
}  // namespace borvane::app

namespace borvane::app {
namespace {

using namespace test_support;

class PrintAndCopy : public ShellTest {};

TEST_F(PrintAndCopy, PrintAsksThenPrintsTheProfileAndCopyShowsNoQuestion) {
  start_new_project();
  // A false answer to the print options cancels the job, so no print job is recorded.
  kt::answer_print_options(false);
  trigger(cmd::kPrint);
  EXPECT_TRUE(kt::print_jobs().empty());
  kt::answer_print_options(true);
  // The toolbar command leads to the same print path as the menu command.
  trigger(cmd::kTbPrint);
  ASSERT_EQ(kt::print_jobs().size(), 1u);
  EXPECT_EQ(kt::print_jobs()[0].title, "Borvane Ground Profile");
  kt::clear_questions();
  // Copying the graph must neither log a question nor leave the copying dialog shown.
  trigger(cmd::kCopyGraph);
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_FALSE(kit::dialog_is_shown(dlg::kCopying));
}

}  // namespace
}  // namespace borvane::app
