// Run Analysis with a scripted core: progress, end message, command states, ResultsState, the saved file.

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include "kit/field_access.h"
#include "projectfile/project_text_file.h"
#include "shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;

class RunAnalysis : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start_new_project();
  }
};

TEST_F(RunAnalysis, StatusesAndCheckCodes) {
  const std::set<int> load_transfer_only = {40030, 40036, 40046, 40102, 40114, 40109};
  struct Case {
    int check;
    int status;
    bool computed;
    bool success;
    const char* first_label;
  };
  const Case cases[] = {
      {0, 100, true, true, "Analysis:"},   {0, 200, true, true, "Analysis:"},   {0, 400, true, true, "Analysis:"},
      {0, 101, true, false, "Warning:"},   {0, 201, true, false, "Warning:"},   {0, 401, true, false, "Warning:"},
      {21, 101, false, false, "Warning:"}, {22, 101, false, false, "Warning:"}, {23, 101, false, false, "Warning:"},
      {24, 101, false, false, "Warning:"}, {25, 101, false, false, "Warning:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.check) + "/" + std::to_string(c.status));
    // Each case starts from a project whose result commands are grey.
    std::string p = new_file();
    shell_->result_commands.apply(all_result_commands_grey());
    refresh_command_states(*shell_);
    shell_->state.result_commands_enabled = 0;
    outcome_ = {c.check, c.status, c.computed};
    progress_texts_.clear();
    progress_steps_ = c.computed ? 3 : 0;
    draws_.clear();
    trigger(cmd::kRunAnalysis);

    EXPECT_TRUE(kit::dialog_is_shown(dlg::kAnalyze));
    EXPECT_EQ(shell_->state.dialog_state, model::DialogState::kAnalyze);
    const auto expected = results::axial_result_message(c.check, c.status);
    EXPECT_EQ(kt::field_text(dlg::kAnalyze, 1225), expected.line1 + "\r\n" + expected.line2);
    EXPECT_EQ(kt::field_text(dlg::kAnalyze, 1225).rfind(c.first_label, 0), 0u);
    EXPECT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), c.success ? results::kMessageBlue : results::kMessageRed);
    if (c.computed) {
      EXPECT_EQ(progress_texts_, (std::vector<std::string>{"Calculating.....Load Step 1",
                                                           "Calculating.....Load Step 2",
                                                           "Calculating.....Load Step 3"}));
    }
    EXPECT_EQ(shell_->state.results_state, c.success ? 1 : 0);
    EXPECT_EQ(shell_->state.result_commands_enabled, c.computed ? 1 : 0);

    // Command states. A run that computed no capacity (a failed check) leaves every result command
    // grey; a failed method keeps its capacity views.
    for (int id : kResultMenuItems) {
      bool on = c.computed;
      if (id == 40062) on = c.success;
      if (id == 40046) on = c.status == 400;
      if ((id == 40030 || id == 40036) && (c.status == 100 || c.status == 200)) on = false;
      EXPECT_EQ(kt::command_enabled(id), on) << id;
    }
    EXPECT_EQ(kt::command_enabled(40103), c.computed);
    EXPECT_EQ(kt::command_enabled(40102), c.computed && c.status != 100 && c.status != 200);
    EXPECT_EQ(kt::command_enabled(40114), c.computed && c.status != 100 && c.status != 200);
    EXPECT_EQ(kt::command_enabled(40110), c.success);
    EXPECT_EQ(kt::command_enabled(40109), c.status == 400);

    // The file at the project's path, with results only after a success.
    EXPECT_EQ(read_file(p).size(), c.success ? 1570u + 92964u : 1570u);
    // One redraw by the rule at the end.
    EXPECT_EQ(draws_.plain + draws_.curves, 1);
    EXPECT_EQ(draws_.last_with_curves, c.computed);
    click(dlg::kAnalyze, 1032);
    EXPECT_FALSE(kit::dialog_is_shown(dlg::kAnalyze));
  }
}

TEST_F(RunAnalysis, ProgressBarIsClampedAndTheCloseBoxHidesTheDialog) {
  progress_steps_ = 60;
  trigger(cmd::kTbRun);
  EXPECT_EQ(progress_values_[9], 10);
  EXPECT_EQ(progress_values_.back(), 50);
  EXPECT_EQ(progress_texts_.back(), "Calculating.....Load Step 60");
  ASSERT_TRUE(kt::close_box(dlg::kAnalyze));
  pump();
  EXPECT_FALSE(kit::dialog_is_shown(dlg::kAnalyze));
}

// The run holds the only thread; each load step must let the window system work (map and paint the
// dialog) or the Analyze dialog stays an empty frame until the run ends. Program events stay queued.
TEST_F(RunAnalysis, EachLoadStepLetsTheWindowSystemWork) {
  bool window_system_ran = false;
  int events_read_during_run = -1;
  shell_->services.run_core = [&](const model::Project&, model::Results&,
                                  const engine::LoadStepProgress& progress) {
    bool posted = false;
    QTimer::singleShot(0, [&posted] { posted = true; });
    kit::Event e;
    e.type = kit::kCommand;
    e.message.value1 = cmd::kNew;
    kt::inject_event(e);  // a program event arriving during the run
    progress(1);
    window_system_ran = posted;
    events_read_during_run = shell_->state.dialog_state == model::DialogState::kStart ? 1 : 0;
    return engine::RunOutcome{0, 400, true};
  };
  trigger(cmd::kRunAnalysis);
  EXPECT_TRUE(window_system_ran);
  EXPECT_EQ(events_read_during_run, 0);
  EXPECT_TRUE(kit::dialog_is_shown(dlg::kAnalyze));
}

// The Analyze dialog stays loaded between runs: after a failed run's red message, the next run's
// progress line is shown in the progress colour again, not in red.
TEST_F(RunAnalysis, ProgressAfterAFailedRunIsNotRed) {
  outcome_ = {0, 101, true};
  trigger(cmd::kRunAnalysis);
  ASSERT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), results::kMessageRed);
  click(dlg::kAnalyze, 1032);

  std::optional<kit::Rgb> colour_during_run;
  shell_->services.run_core = [&](const model::Project&, model::Results&,
                                  const engine::LoadStepProgress& progress) {
    progress(1);
    colour_during_run = kt::field_text_colour(dlg::kAnalyze, 1225);
    return engine::RunOutcome{0, 100, true};
  };
  trigger(cmd::kRunAnalysis);
  EXPECT_EQ(colour_during_run, results::kProgressBlue);
  EXPECT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), results::kMessageBlue);
}

TEST_F(RunAnalysis, SavesToTheFullPathAfterAFileDialogMovedTheFolder) {
  // Save As into another folder makes that folder current; then open the first project again from a third.
  fs::create_directories(path("one"));
  fs::create_directories(path("two"));
  kt::answer_save_file((path("one") / "P.BVN").string());
  trigger(cmd::kSaveAs);
  kt::answer_save_file((path("two") / "Q.BVN").string());
  trigger(cmd::kSaveAs);
  kt::answer_open_file((path("one") / "P.BVN").string());
  trigger(cmd::kOpen);
  fs::current_path(path("two"));
  outcome_ = {0, 100, true};
  trigger(cmd::kRunAnalysis);
  EXPECT_EQ(read_file(path("one") / "P.BVN").size(), 1570u + 92964u);
  EXPECT_EQ(read_file(path("two") / "Q.BVN").size(), 1570u);
  EXPECT_FALSE(fs::exists(path("two") / "P.BVN"));
  click(dlg::kAnalyze, 1032);

  // Reopening enables the same commands as the run did (Fleming: not the load-transfer ones).
  kt::answer_open_file((path("one") / "P.BVN").string());
  trigger(cmd::kOpen);
  EXPECT_TRUE(kt::command_enabled(40062));
  EXPECT_TRUE(kt::command_enabled(40110));
  for (int id : {40030, 40036, 40046, 40102, 40114, 40109}) EXPECT_FALSE(kt::command_enabled(id)) << id;
}

TEST_F(RunAnalysis, EditAfterARunGreysAndAClickFollowsTheRedrawRule) {
  trigger(cmd::kRunAnalysis);
  click(dlg::kAnalyze, 1032);
  ASSERT_EQ(shell_->state.result_commands_enabled, 1);
  pick_layer_ = 2;
  draws_.clear();
  kit::Event press;
  press.type = kit::kMouseButton;
  press.message.window_id = kProfilePane;
  kt::inject_event(press);
  pump();
  EXPECT_EQ(draws_.curves, 1);
  EXPECT_EQ(draws_.last_layer, 2);

  // An edit that departs from the file: the change test greys, and a click draws no curves.
  shell_->project.pile.length = 3.0;
  EXPECT_GT(run_change_test(*shell_), 0);
  for (int id : kResultMenuItems) EXPECT_FALSE(kt::command_enabled(id)) << id;
  for (int id : kResultToolbarButtons) EXPECT_FALSE(kt::command_enabled(id)) << id;
  draws_.clear();
  kt::inject_event(press);
  pump();
  EXPECT_EQ(draws_.curves, 0);
  EXPECT_EQ(draws_.plain, 1);
  EXPECT_EQ(draws_.last_layer, 2);
  EXPECT_EQ(shell_->state.results_state, 1);  // the edit leaves ResultsState alone
}

TEST_F(RunAnalysis, ResizeOfThePaneKeepsValidCurves) {
  trigger(cmd::kRunAnalysis);
  click(dlg::kAnalyze, 1032);
  draws_.clear();
  inject(kit::kResize, kProfilePane, 0);
  EXPECT_EQ(draws_.curves, 1);
  inject(kit::kExpose, kProfilePane, 0);
  EXPECT_EQ(draws_.curves, 2);
  EXPECT_EQ(draws_.plain, 0);
}

}  // namespace
}  // namespace borvane::app

namespace borvane::app {
namespace {

using namespace test_support;

// The real analysis core behind the command.
class RunWithRealCore : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    shell_->services.run_core = default_run_core();
    start_new_project();
  }
};

TEST_F(RunWithRealCore, NewProjectRunsAndSavesItsResults) {
  trigger(cmd::kRunAnalysis);
  EXPECT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), results::kMessageBlue);
  EXPECT_EQ(shell_->state.results_state, 1);
  EXPECT_EQ(read_file(new_file()).size(), 1570u + 92964u);
  EXPECT_TRUE(kt::command_enabled(40062));
  EXPECT_FALSE(kt::command_enabled(40046));
}

TEST_F(RunWithRealCore, PileLongerThanItsLayersShowsTheCheckMessage) {
  shell_->project.pile.length = 25.0;  // the two default layers are 10 m thick together
  trigger(cmd::kRunAnalysis);
  EXPECT_EQ(kt::field_text(dlg::kAnalyze, 1225),
            "Warning:\tPile length is greater than the total thickness of the input soil layers.\r\n"
            "Solution:\tReview the pile length and soil layer input file data.");
  EXPECT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), results::kMessageRed);
  EXPECT_EQ(shell_->state.results_state, 0);
  EXPECT_EQ(read_file(new_file()).size(), 1570u);
}

// A refused run computed nothing: after a correct run had enabled every result command, a pile longer
// than its layers greys all of them (menu items and pane buttons), clears ResultCommandsEnabled and
// draws the profile plain; a correct run afterwards enables them again.
TEST_F(RunWithRealCore, AFailedProfileCheckGreysEveryResultCommand) {
  shell_->project.options.socket_method = model::SocketMethod::kLoadTransfer;
  const auto all_result_commands = [] {
    std::vector<int> ids(kResultMenuItems.begin(), kResultMenuItems.end());
    ids.insert(ids.end(), kResultToolbarButtons.begin(), kResultToolbarButtons.end());
    return ids;
  }();
  trigger(cmd::kRunAnalysis);
  click(dlg::kAnalyze, 1032);
  for (int id : all_result_commands) ASSERT_TRUE(kt::command_enabled(id)) << id;

  shell_->project.pile.length = 25.0;  // the two default layers are 15 m thick together
  draws_.clear();
  trigger(cmd::kRunAnalysis);
  EXPECT_EQ(kt::field_text(dlg::kAnalyze, 1225).rfind("Warning:\tPile length is greater than", 0), 0u);
  for (int id : all_result_commands) EXPECT_FALSE(kt::command_enabled(id)) << id;
  EXPECT_EQ(shell_->state.result_commands_enabled, 0);
  EXPECT_EQ(draws_.curves, 0);
  EXPECT_GE(draws_.plain, 1);
  click(dlg::kAnalyze, 1032);

  shell_->project.pile.length = 10.0;
  trigger(cmd::kRunAnalysis);
  for (int id : all_result_commands) EXPECT_TRUE(kt::command_enabled(id)) << id;
  EXPECT_EQ(shell_->state.result_commands_enabled, 1);
  EXPECT_TRUE(draws_.last_with_curves);
}

// The run saves as Save does: the text twin beside the project file describes the inputs the run
// saved, not the ones of the last Save.
TEST_F(RunWithRealCore, TheTextTwinDescribesTheProjectTheRunSaved) {
  const fs::path twin = path("NewFile.DAT");
  model::Project before;
  ASSERT_TRUE(projectfile::read_project_text_file(twin.string(), before).ok());
  // Another settlement method and element count, as the Analysis Option dialog's Apply stores them.
  shell_->project.options.socket_method = model::SocketMethod::kLoadTransfer;
  shell_->project.options.element_count = 40;
  ASSERT_NE(before.options.socket_method, model::SocketMethod::kLoadTransfer);
  trigger(cmd::kRunAnalysis);
  ASSERT_EQ(shell_->state.results_state, 1);

  model::Project saved = shell_->project;
  std::int32_t results_state = 0;
  auto results = std::make_unique<model::Results>();
  ASSERT_TRUE(projectfile::read_project_file(new_file(), saved, results_state, *results).ok());
  std::string expected;
  ASSERT_TRUE(projectfile::format_project_text(saved, expected).ok());
  EXPECT_EQ(read_file(twin), expected);
  model::Project from_twin = before;
  ASSERT_TRUE(projectfile::read_project_text_file(twin.string(), from_twin).ok());
  EXPECT_EQ(from_twin.options.socket_method, model::SocketMethod::kLoadTransfer);
  EXPECT_EQ(from_twin.options.element_count, 40);
  EXPECT_EQ(shell_->state.file_names.data_file_path, twin.string());
}

// A twin that cannot be written is reported as Save reports it, and the project file keeps what it
// held: the pair is written together or not at all.
TEST_F(RunWithRealCore, AFailedTwinWriteIsReportedAndKeepsTheProjectFile) {
  const std::string file_before = read_file(new_file());
  fs::remove(path("NewFile.DAT"));
  fs::create_directory(path("NewFile.DAT"));
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::ok);
  trigger(cmd::kRunAnalysis);
  EXPECT_EQ(questions_titled("Borvane"), 1);
  const auto qs = kt::questions();
  ASSERT_FALSE(qs.empty());
  EXPECT_EQ(qs.back().text.rfind("The file could not be written: " + path("NewFile.DAT").string() + "\n", 0), 0u);
  EXPECT_EQ(qs.back().buttons, kit::Buttons::ok);
  EXPECT_EQ(qs.back().icon, kit::Icon::stop);
  EXPECT_EQ(read_file(new_file()), file_before);
}

// Without a design load above zero the run computes the capacities and says that the settlement needs
// a design load, not that the pile was overloaded; a stored negative load says the same.
TEST_F(RunWithRealCore, ADesignLoadNotAboveZeroGivesCapacitiesAndNamesTheLoad) {
  for (const double load : {0.0, -250.0}) {
    SCOPED_TRACE(load);
    shell_->project.pile.head_load = load;
    trigger(cmd::kRunAnalysis);
    EXPECT_EQ(kt::field_text(dlg::kAnalyze, 1225),
              "Warning:\tThe settlement analysis needs a design load above zero; only the capacities are "
              "computed.\r\n"
              "Solution:\tEnter the design load at the pile head (Axial Force) above zero; its direction is "
              "chosen by Loading Type.");
    EXPECT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), results::kMessageRed);
    EXPECT_EQ(shell_->state.results_state, 0);
    EXPECT_EQ(shell_->state.result_commands_enabled, 1);
    EXPECT_TRUE(kt::command_enabled(40054));  // "Ultimate Total Pile Capacity"
    EXPECT_FALSE(kt::command_enabled(40062));  // no load-settlement curve
    // The capacities of the default rock socket: shaft and toe resistance at the full length.
    const auto& cap = shell_->results->capacity;
    const int toe = shell_->project.options.element_count;
    EXPECT_GT(cap.total_shaft_resistance[static_cast<std::size_t>(toe)], 0.0);
    EXPECT_GT(cap.end_bearing_resistance[static_cast<std::size_t>(toe)], 0.0);
    click(dlg::kAnalyze, 1032);
  }
}

// A project file holding a layer below the water table no heavier than water (written by any means)
// opens; Run refuses it before anything is computed, in red, naming the layer; no result command is
// left to open a window and the saved file has no results. The layer-profile rules keep their turn.
TEST_F(RunWithRealCore, ALayerNoHeavierThanWaterBelowTheWaterTableIsRefused) {
  struct Case {
    double pile_length;
    const char* message;
  } cases[] = {
      {10.0,
       "Warning:\tLayer 2 (Rock Layer - 2) lies below the water table and is not heavier than water.\r\n"
       "Solution:\tBelow the water table the total unit weight must be greater than 10 kN/m^3 (the unit weight "
       "of water). Review the soil layer input file data."},
      {25.0,
       "Warning:\tPile length is greater than the total thickness of the input soil layers.\r\n"
       "Solution:\tReview the pile length and soil layer input file data."},
  };
  const model::Project good = shell_->project;
  auto none = std::make_unique<model::Results>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pile_length);
    // A correct run first: its results and commands must not survive the refused one.
    ASSERT_TRUE(projectfile::write_project_file(path("Good.BVN").string(), good, 0, *none).ok());
    kt::answer_open_file(path("Good.BVN").string());
    trigger(cmd::kOpen);
    trigger(cmd::kRunAnalysis);
    click(dlg::kAnalyze, 1032);
    ASSERT_EQ(shell_->state.results_state, 1);

    model::Project stored = good;
    stored.layers.params[1][0] = 8.0;  // below the water table, as the new project's layers are
    stored.pile.length = c.pile_length;
    ASSERT_TRUE(projectfile::write_project_file(path("Light.BVN").string(), stored, 0, *none).ok());
    kt::answer_open_file(path("Light.BVN").string());
    trigger(cmd::kOpen);
    ASSERT_EQ(shell_->project.layers.params[1][0], 8.0);

    trigger(cmd::kRunAnalysis);
    EXPECT_EQ(kt::field_text(dlg::kAnalyze, 1225), c.message);
    EXPECT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), results::kMessageRed);
    EXPECT_EQ(shell_->state.results_state, 0);
    EXPECT_EQ(shell_->state.result_commands_enabled, 0);
    for (int id : kResultMenuItems) EXPECT_FALSE(kt::command_enabled(id)) << id;
    for (int id : kResultToolbarButtons) EXPECT_FALSE(kt::command_enabled(id)) << id;
    // Nothing computed is kept: no effective stress, negative or other.
    for (double v : shell_->results->capacity.effective_vertical_stress) ASSERT_EQ(v, 0.0);
    EXPECT_EQ(read_file(path("Light.BVN")).size(), 1570u);
    click(dlg::kAnalyze, 1032);
  }
}

TEST_F(RunWithRealCore, NoLayersGivesCheckCode21) {
  shell_->project.layers.layer_count = 0;
  trigger(cmd::kRunAnalysis);
  EXPECT_EQ(kt::field_text(dlg::kAnalyze, 1225).rfind("Warning:\tOnly null-material layers are present.", 0), 0u);
  EXPECT_EQ(shell_->state.results_state, 0);
}

}  // namespace
}  // namespace borvane::app

namespace borvane::app {
namespace {

using namespace test_support;

// The pile-and-load panel's fields a run reads, by id (dialog 124).
constexpr int kPanelLength = 1084;
constexpr int kPanelHeadLoad = 1083;
constexpr int kPanelLoadType = 1069;

// The four ways a user starts a run from the workspace.
enum class Start { panel_run, enter_in_field, toolbar_run, menu_run };

std::string start_name(Start s) {
  switch (s) {
    case Start::panel_run: return "PanelRun";
    case Start::enter_in_field: return "EnterInField";
    case Start::toolbar_run: return "ToolbarRun";
    case Start::menu_run: return "MenuRun";
  }
  return "?";
}

// Return pressed in an edit field of the panel, as the user presses it: the key goes to the field's own
// widget and on to the panel, whose default button is Run.
void press_return_in(int dialog, int field) {
  QWidget* target = nullptr;
  for (QWidget* w : QApplication::allWidgets()) {
    if (w->objectName() != QString::number(dialog)) continue;
    target = w->findChild<QWidget*>(QString::number(field));
    if (target) break;
  }
  ASSERT_NE(target, nullptr) << dialog << "/" << field;
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(target, &press);
  QApplication::sendEvent(target, &release);
}

struct SavedProject {
  model::Project project;
  std::int32_t results_state = -2;
  std::unique_ptr<model::Results> results = std::make_unique<model::Results>();
};

SavedProject read_saved(const fs::path& file) {
  SavedProject s;
  EXPECT_TRUE(projectfile::read_project_file(file.string(), s.project, s.results_state, *s.results).ok()) << file;
  return s;
}

// Typed into the panel and not applied: whichever way the run is started, it runs the typed values (or
// refuses them with Apply's message) with the real analysis core.
class RunReadsThePanel : public ShellTest, public ::testing::WithParamInterface<Start> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    shell_->services.run_core = [this, core = default_run_core()](const model::Project& p, model::Results& r,
                                                                  const engine::LoadStepProgress& progress) {
      ++run_calls_;
      return core(p, r, progress);
    };
    start_new_project();
  }

  void type(int field, const std::string& text) {
    ASSERT_TRUE(kt::type_into(dlg::kPilePanel, field, text)) << field;
    pump();
  }

  // Starts a run the case's way; `field` is the field the user typed into last.
  void start_run(int field) {
    switch (GetParam()) {
      case Start::panel_run: click(dlg::kPilePanel, fld::kPanelRun); return;
      case Start::enter_in_field: press_return_in(dlg::kPilePanel, field); pump(); return;
      case Start::toolbar_run: trigger(cmd::kTbRun); return;
      case Start::menu_run: trigger(cmd::kRunAnalysis); return;
    }
  }

  static std::vector<bool> result_command_states() {
    std::vector<bool> on;
    for (int id : kResultMenuItems) on.push_back(kt::command_enabled(id));
    for (int id : kResultToolbarButtons) on.push_back(kt::command_enabled(id));
    return on;
  }
};

TEST_P(RunReadsThePanel, RunsAndSavesTheTypedValues) {
  const std::string base = read_file(new_file());
  // The file the run must write: the same two values applied by Apply, saved under another name and run.
  type(kPanelHeadLoad, "3000");
  type(kPanelLength, "12");
  click(dlg::kPilePanel, fld::kPanelApply);
  kt::answer_save_file(path("Applied.BVN").string());
  trigger(cmd::kSaveAs);
  trigger(cmd::kRunAnalysis);
  click(dlg::kAnalyze, 1032);
  const std::string applied = read_file(path("Applied.BVN"));
  ASSERT_EQ(shell_->state.results_state, 1);

  // The untouched new project again, the values typed and not applied.
  kt::answer_open_file(new_file());
  trigger(cmd::kOpen);
  ASSERT_EQ(read_file(new_file()), base);
  ASSERT_EQ(shell_->project.pile.head_load, 2500.0);
  type(kPanelHeadLoad, "3000");
  type(kPanelLength, "12");
  run_calls_ = 0;
  start_run(kPanelLength);

  EXPECT_EQ(run_calls_, 1);
  EXPECT_EQ(kt::field_text_colour(dlg::kAnalyze, 1225), results::kMessageBlue);
  EXPECT_EQ(shell_->state.results_state, 1);
  const SavedProject saved = read_saved(new_file());
  EXPECT_EQ(saved.project.pile.head_load, 3000.0);
  EXPECT_EQ(saved.project.pile.length, 12.0);
  EXPECT_EQ(saved.results_state, 1);
  EXPECT_EQ(saved.results->capacity.analysed_pile_length, 12.0);
  // Inputs and results as the run of the applied values saved them.
  EXPECT_EQ(read_file(new_file()), applied);
  model::Project from_twin;
  ASSERT_TRUE(projectfile::read_project_text_file(path("NewFile.DAT").string(), from_twin).ok());
  EXPECT_EQ(from_twin.pile.head_load, 3000.0);
  EXPECT_EQ(from_twin.pile.length, 12.0);
  // The panel shows what was applied.
  EXPECT_EQ(kt::field_text(dlg::kPilePanel, kPanelHeadLoad), "3000.00");
  EXPECT_EQ(kt::field_text(dlg::kPilePanel, kPanelLength), "12.00");
}

TEST_P(RunReadsThePanel, ARefusedValueStopsTheRunAndChangesNothing) {
  trigger(cmd::kRunAnalysis);
  click(dlg::kAnalyze, 1032);
  ASSERT_EQ(shell_->state.results_state, 1);
  const std::string file_before = read_file(new_file());
  const std::string twin_before = read_file(path("NewFile.DAT"));
  const model::Project model_before = shell_->project;
  const std::vector<bool> commands_before = result_command_states();
  for (const char* typed : {"abc", "-5"}) {
    SCOPED_TRACE(typed);
    kt::clear_questions();
    kt::answer_message_box(kit::Answer::ok);
    type(kPanelLength, "12");
    type(kPanelHeadLoad, typed);
    run_calls_ = 0;
    draws_.clear();
    start_run(kPanelHeadLoad);

    const auto qs = kt::questions();
    ASSERT_EQ(qs.size(), 1u);
    EXPECT_EQ(qs[0].title, "Analysis Input");
    EXPECT_EQ(qs[0].text, "\"Axial Force, (kN)\" needs a number of at least 0.");
    EXPECT_EQ(qs[0].icon, kit::Icon::stop);
    EXPECT_EQ(kt::focused_field(), (kt::FieldRef{dlg::kPilePanel, kPanelHeadLoad}));
    EXPECT_EQ(run_calls_, 0);
    EXPECT_FALSE(kit::dialog_is_shown(dlg::kAnalyze));
    EXPECT_EQ(read_file(new_file()), file_before);
    EXPECT_EQ(read_file(path("NewFile.DAT")), twin_before);
    EXPECT_EQ(shell_->project, model_before);  // the valid 12 is not stored either
    EXPECT_EQ(shell_->state.results_state, 1);
    EXPECT_EQ(shell_->state.result_commands_enabled, 1);
    EXPECT_EQ(result_command_states(), commands_before);
    EXPECT_EQ(draws_.plain + draws_.curves, 0);
    // The typing stays for the user to mend.
    EXPECT_EQ(kt::field_text(dlg::kPilePanel, kPanelHeadLoad), typed);
  }
}

INSTANTIATE_TEST_SUITE_P(FourWays, RunReadsThePanel,
                         ::testing::Values(Start::panel_run, Start::enter_in_field, Start::toolbar_run,
                                           Start::menu_run),
                         [](const ::testing::TestParamInfo<Start>& info) { return start_name(info.param); });

class RunReadsThePanelOnce : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    shell_->services.run_core = default_run_core();
    start_new_project();
  }
};

// A Loading Type chosen and not applied is run and saved as well.
TEST_F(RunReadsThePanelOnce, AChosenLoadingTypeIsRun) {
  ASSERT_TRUE(kt::choose(dlg::kPilePanel, kPanelLoadType, 2));  // Uplift
  pump();
  trigger(cmd::kRunAnalysis);
  EXPECT_EQ(shell_->project.pile.load_direction, 2);  // uplift
  EXPECT_EQ(read_saved(new_file()).project.pile.load_direction, 2);
}

// With nothing typed since the last Apply the run leaves the panel alone and runs the model as it is,
// whatever the panel shows; a panel that is not loaded is never read.
TEST_F(RunReadsThePanelOnce, NothingTypedRunsTheModel) {
  shell_->project.pile.head_load = 2750.0;  // stored by other means than the panel, which still shows 2500
  kt::clear_questions();
  trigger(cmd::kRunAnalysis);
  click(dlg::kAnalyze, 1032);
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_EQ(read_saved(new_file()).project.pile.head_load, 2750.0);
  EXPECT_EQ(kt::field_text(dlg::kPilePanel, kPanelHeadLoad), "2500.00");

  ASSERT_TRUE(kt::type_into(dlg::kPilePanel, kPanelHeadLoad, "abc"));
  kit::dialog_unload(dlg::kPilePanel);
  trigger(cmd::kRunAnalysis);
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_EQ(read_saved(new_file()).project.pile.head_load, 2750.0);
}

}  // namespace
}  // namespace borvane::app
