// The dispatch: every command, toolbar button, push button and close box of the tables reaches its
// handler and records its row's DialogState; unknown identifiers and event types change nothing.

#include <algorithm>
#include <functional>
#include <set>

#include "input/tree_pages.h"
#include "kit/graphics.h"
#include "shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;

TEST(DispatchTables, EveryMenuItemAndToolbarButtonHasOneRow) {
  ASSERT_TRUE(kit::init(kit::Mode::test));
  std::set<int> seen;
  for (const CommandRow& row : command_table()) {
    for (int id : {row.id, row.twin}) {
      if (id == 0) continue;
      EXPECT_TRUE(seen.insert(id).second) << "two rows for " << id;
      EXPECT_GE(id, cmd::kFirstCommand);
      EXPECT_LE(id, cmd::kLastCommand);
      EXPECT_EQ(find_command(id), &row) << id;
    }
    EXPECT_NE(row.handler, nullptr);
  }
  // Every command the menu and the three toolbars carry has its row.
  for (int id = cmd::kFirstCommand; id <= cmd::kLastCommand; ++id) {
    if (kt::command_exists(id) || !kit::resource_command_text(id).empty()) {
      EXPECT_TRUE(seen.count(id)) << "no row for command " << id << " " << kit::resource_command_text(id);
    }
  }
  std::set<int> buttons;
  for (const ButtonRow& row : button_table()) EXPECT_TRUE(buttons.insert(row.id).second) << row.id;
  // Every DialogState code has its close-box row.
  const int codes[] = {10, 11, 12, 21, 22, 23, 24, 25, 26, 31, 32, 33, 41, 42, 43, 44, 45, 46,
                       50, 51, 52, 53, 54, 55, 56, 61, 71, model::DialogState::kDisplayOptions};
  std::set<int> rows;
  for (const CloseBoxRow& row : close_box_table()) rows.insert(row.dialog_state);
  for (int code : codes) EXPECT_TRUE(rows.count(code)) << code;
  EXPECT_EQ(rows.size(), std::size(codes));
  kit::init(kit::Mode::test);
}

TEST(DispatchTables, ResourcesOfTheShellResolve) {
  ASSERT_TRUE(kit::init(kit::Mode::test));
  const std::vector<kit::FieldUse> uses = {
      {105, 1032, kit::FieldKind::button},   {105, 1223, kit::FieldKind::progress},
      {105, 1225, kit::FieldKind::text},     {130, 1031, kit::FieldKind::picture},
      {139, 1148, kit::FieldKind::button},   {139, 1149, kit::FieldKind::button},
      {146, 1242, kit::FieldKind::button},   {0, 40026, kit::FieldKind::command},
      {0, 40108, kit::FieldKind::command},   {0, 40020, kit::FieldKind::command},
  };
  EXPECT_TRUE(kit::check_field_uses(uses).empty());
  for (const auto& problem : kit::check_field_uses(uses)) ADD_FAILURE() << problem;
  ASSERT_TRUE(kit::dialog_load(105));
  EXPECT_EQ(kt::dialog_title(105), "Analyze");
  EXPECT_EQ(kt::field_text(105, 1225), "Calculating.....");
  EXPECT_EQ(kt::field_text_colour(105, 1225), (kit::Rgb{0, 0, 230}));
  ASSERT_TRUE(kit::dialog_load(162));
  EXPECT_EQ(kt::dialog_title(162), "Copying");
  ASSERT_TRUE(kit::dialog_load(130));
  EXPECT_EQ(kit::picture_size(130, 1031), (kit::Size{1200, 782}));  // 800 x 481 dialog units
  kit::init(kit::Mode::test);
}

class RecentFilesRow : public ShellTest {};

// The Recent Files submenu is set by its own row's rule, through the one refresh routine: enabled
// before the list is read (as the menu resource has it, items "Empty"), grey once an empty list is
// read, enabled while the list holds a file.
TEST_F(RecentFilesRow, SubmenuFollowsTheListThroughItsRow) {
  const CommandRow* row = find_command(cmd::kRecentSubmenu);
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->enabled, nullptr);
  EXPECT_FALSE(shell_->recent_files_read);
  EXPECT_TRUE(kt::command_enabled(cmd::kRecentSubmenu));  // start-up applied every rule
  EXPECT_EQ(kt::command_text(40010), "Empty");

  start_new_project();  // the first set-up reads the list: nothing stored
  EXPECT_TRUE(shell_->recent_files_read);
  EXPECT_FALSE(kt::command_enabled(cmd::kRecentSubmenu));

  auto& recent = shell_->state.recent_files;
  recent.paths[0] = (dir_ / "A.BVN").string();
  recent.file_count = 1;
  refresh_command_states(*shell_);
  EXPECT_TRUE(kt::command_enabled(cmd::kRecentSubmenu));
  recent.file_count = 0;
  refresh_command_states(*shell_);
  EXPECT_FALSE(kt::command_enabled(cmd::kRecentSubmenu));
}

class DispatchSweep : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start_new_project();
    kt::clear_records();
    kt::clear_questions();
  }
};

// The answer a row's handler needs to a question it asks (every question is scripted).
enum class Script { none, cancel_open, cancel_save, refuse_print, keep_new_file, cancel_colour, acknowledge };

void script(Script answer) {
  switch (answer) {
    case Script::none: break;
    case Script::cancel_open: kt::answer_open_file(std::nullopt); break;
    case Script::cancel_save: kt::answer_save_file(std::nullopt); break;
    case Script::refuse_print: kt::answer_print_options(false); break;
    case Script::keep_new_file: kt::answer_message_box(kit::Answer::no); break;  // NewFile.BVN exists
    case Script::cancel_colour: kt::answer_colour(std::nullopt); break;
    case Script::acknowledge: kt::answer_message_box(kit::Answer::ok); break;
  }
}

// What pressing one command shows, for the menu item and its toolbar twin alike: the routine of a later
// subsystem it reaches (its stub's debug line; nullptr none), the DialogState it records (the sweep starts each press from 0),
// the question it asks, and whether it runs the analysis core.
struct CommandExpectation {
  int id;
  int twin;
  const char* reaches;
  int dialog_state;
  Script asks;
  bool runs;
};

constexpr CommandExpectation kCommandExpectations[] = {
    {40041, 40126, nullptr, 10, Script::none, false},  // New: the start dialog
    {40039, 40118, nullptr, 0, Script::cancel_open, false},
    {40040, 40117, nullptr, 0, Script::none, false},
    {40045, 40116, nullptr, 0, Script::cancel_save, false},
    {40020, 0, nullptr, 0, Script::none, false},  // Recent Files: the submenu runs nothing
    {40010, 0, nullptr, 0, Script::none, false},
    {40011, 0, nullptr, 0, Script::none, false},
    {40012, 0, nullptr, 0, Script::none, false},
    {40013, 0, nullptr, 0, Script::none, false},
    {40042, 40119, nullptr, 0, Script::refuse_print, false},
    {40044, 40105, nullptr, 0, Script::none, false},
    {40043, 40106, "fill_title_page", 11, Script::none, false},
    {40005, 40113, "fill_analysis_options_page", 12, Script::none, false},
    {40006, 40111, "fill_layer_page", 31, Script::none, false},
    {40037, 40104, "show_pile_input_summary", 0, Script::none, false},
    {40038, 40101, "show_layer_input_summary", 0, Script::none, false},
    {40026, 40108, nullptr, 50, Script::none, true},
    {40030, 40102, "show_tz_curves_output", 53, Script::none, false},
    {40036, 40114, "show_toe_qw_curve", 54, Script::none, false},
    {40052, 40103, "plot_capacity_vs_length", 51, Script::none, false},
    {40053, 0, "plot_capacity_vs_length", 51, Script::none, false},
    {40014, 0, "plot_capacity_vs_length", 51, Script::none, false},
    {40054, 0, "plot_capacity_vs_length", 51, Script::none, false},
    {40015, 0, "plot_capacity_vs_length", 51, Script::none, false},
    {40055, 0, "plot_capacity_vs_length", 51, Script::none, false},
    {40048, 0, "plot_capacity_vs_length", 51, Script::none, false},
    {40057, 0, "plot_capacity_vs_length", 51, Script::none, false},
    {40049, 0, "plot_capacity_vs_length", 51, Script::none, false},
    {40047, 0, "plot_capacity_vs_length", 51, Script::none, false},
    {40050, 0, "show_capacity_summary_table", 0, Script::none, false},
    {40062, 40110, "show_load_settlement_curve", 55, Script::none, false},
    {40046, 40109, "plot_axial_load_transfer", 56, Script::none, false},
    {40056, 0, nullptr, 71, Script::none, false},  // effects: SocketToolEntriesShowTheDialogAndResults
    {40009, 40107, nullptr, 0, Script::acknowledge, false},  // no manual beside the test program
    {40018, 0, nullptr, 0, Script::acknowledge, false},  // no web address: a message
    {40063, 0, nullptr, 61, Script::none, false},
    {40112, 0, "show_display_options", model::DialogState::kDisplayOptions, Script::none, false},
};

// Routines that are built: their rows are checked by what they do (here, and in tests/input), not by a
// stub's debug line.
const std::set<std::string> kBuiltRoutines = {"fill_title_page",    "read_title_page",
                                              "fill_analysis_options_page", "read_analysis_options_page",
                                              "show_display_options", "read_display_options",
                                              "read_pile_page",     "read_pile_section_dimensions",
                                              "setup_section_page", "plot_capacity_vs_length",
                                              "plot_axial_load_transfer", "fill_method_panel",
                                              "fill_layer_page",    "read_layer_page",
                                              "init_appended_layer", "insert_layer",
                                              "delete_layer",       "choose_layer_colour",
                                              "read_pile_length_page",
                                              "read_top_connection_page", "read_stiffness_segments_page",
                                              "read_cyclic_load_page", "read_distributed_load_page",
                                              "read_group_effect_page"};

bool is_stub(const char* routine) { return routine != nullptr && !kBuiltRoutines.count(routine); }

// A built dialog opened by its command shows the model's values.
void expect_opened_filled(const std::string& routine) {
  if (routine == "fill_title_page") {
    EXPECT_TRUE(kit::dialog_is_shown(dlg::kTitle));
    EXPECT_EQ(kt::field_text(dlg::kTitle, 1153), "Project Name Put Here");
  } else if (routine == "fill_analysis_options_page") {
    EXPECT_TRUE(kit::dialog_is_shown(dlg::kAnalysisOptions));
    EXPECT_EQ(kt::field_text(dlg::kAnalysisOptions, 1029), "100");
  } else if (routine == "show_display_options") {
    EXPECT_TRUE(kit::dialog_is_shown(dlg::kDisplayOptions));
  } else if (routine == "plot_capacity_vs_length" || routine == "plot_axial_load_transfer") {
    // The chart reached its picture field: the outer border lies on the picture's corner pixel.
    const bool capacity = routine == "plot_capacity_vs_length";
    const int d = capacity ? dlg::kCapacityResults : dlg::kLoadTransfer;
    EXPECT_TRUE(kit::dialog_is_shown(d));
    const auto field = kit::Target::field(d, capacity ? fld::kCapacityPicture : fld::kTransferPicture);
    EXPECT_EQ(kit::graphics_testing::pixel(field, 0, 0), (kit::Rgb{60, 60, 60}));
    if (capacity) {
      EXPECT_FALSE(kt::field_text(d, fld::kCapacityMaximum).empty());
    }
  } else if (routine == "fill_layer_page") {
    EXPECT_TRUE(kit::dialog_is_shown(dlg::kSoilLayer));
    EXPECT_EQ(kt::field_text(dlg::kSoilLayer, 1019), "Rock Layer - 1");
  }
  for (int d : {dlg::kTitle, dlg::kAnalysisOptions, dlg::kDisplayOptions, dlg::kCapacityResults, dlg::kLoadTransfer,
                dlg::kSoilLayer})
    if (kit::dialog_is_loaded(d)) kit::dialog_hide(d);
}

const CommandExpectation* command_expectation(int id) {
  for (const auto& e : kCommandExpectations) {
    if (e.id == id) return &e;
  }
  return nullptr;
}

TEST_F(DispatchSweep, EveryCommandReachesItsHandler) {
  std::set<int> covered;
  for (const CommandRow& row : command_table()) {
    if (row.id == cmd::kExit) continue;  // ends the program: the save-question tests cover it
    const CommandExpectation* e = command_expectation(row.id);
    if (e == nullptr) {
      ADD_FAILURE() << "no expectation for command " << row.id;
      continue;
    }
    covered.insert(row.id);
    EXPECT_EQ(row.twin, e->twin) << row.id;
    for (int id : {row.id, row.twin}) {
      if (id == 0) continue;
      SCOPED_TRACE(id);
      kt::clear_records();
      kt::clear_questions();
      const int runs_before = run_calls_;
      script(e->asks);
      shell_->state.dialog_state = 0;
      const std::vector<int> windows_before = kt::open_windows();
      inject(kit::kCommand, 0, id);

      if (is_stub(e->reaches)) {
        EXPECT_TRUE(routine_reached(e->reaches, windows_before));
      } else if (e->reaches != nullptr) {
        expect_opened_filled(e->reaches);
      }
      EXPECT_EQ(shell_->state.dialog_state, e->dialog_state);
      EXPECT_EQ(run_calls_, runs_before + (e->runs ? 1 : 0));
      EXPECT_EQ(kt::questions().size(), e->asks == Script::none ? 0u : 1u);
      kit::dialog_hide(dlg::kAbout);
      kit::dialog_hide(dlg::kStart);
      kit::dialog_hide(dlg::kAnalyze);
    }
  }
  EXPECT_EQ(covered.size(), std::size(kCommandExpectations));

  inject(kit::kCommand, 0, cmd::kAbout);
  EXPECT_TRUE(kit::dialog_is_shown(dlg::kAbout));
}

TEST_F(DispatchSweep, HelpSaysWhyTheManualDidNotOpenAndThatNoWebAddressIsKnown) {
  // Help: the manual beside the program while no installation folder is stored (none lies beside the
  // test program), then the installation folder's, opened; the same file with no viewer set up, and
  // removed again. A missing file and a missing viewer are two different messages, each with the path.
  const std::string beside = (fs::path(kit::program_folder()) / "User Manual for Borvane.pdf").string();
  ASSERT_FALSE(fs::exists(beside));
  const fs::path installed = dir_ / "install" / "User Manual for Borvane.pdf";
  const std::string not_found = "The user manual was not found.\n\nIt was looked for at:\n";
  const std::string no_viewer =
      "The user manual is there, but no program to show PDF files is set up on this computer.\n\n"
      "Open it with a PDF viewer:\n";
  enum class Step { none, install, no_viewer, remove };
  const struct {
    Step before;
    int command;
    std::vector<std::string> opened;  // what was handed to the viewer
    std::string message;              // "" for none
  } manual_cases[] = {
      {Step::none, cmd::kUserManual, {}, not_found + beside},
      {Step::install, cmd::kTbUserManual, {installed.string()}, ""},
      {Step::no_viewer, cmd::kUserManual, {installed.string()}, no_viewer + installed.string()},
      {Step::remove, cmd::kUserManual, {}, not_found + installed.string()},
  };
  for (const auto& c : manual_cases) {
    SCOPED_TRACE(c.message);
    if (c.before == Step::install) {
      fs::create_directories(installed.parent_path());
      std::ofstream(installed) << "%PDF-1.4\n";
      kt::put_system_setting("InstallDir", (dir_ / "install").string());
    } else if (c.before == Step::no_viewer) {
      kt::set_document_viewer(false);
    } else if (c.before == Step::remove) {
      kt::set_document_viewer(true);
      fs::remove(installed);
    }
    kt::clear_records();
    kt::clear_questions();
    if (!c.message.empty()) kt::answer_message_box(kit::Answer::ok);
    inject(kit::kCommand, 0, c.command);
    EXPECT_EQ(kt::opened_documents(), c.opened);
    if (c.message.empty()) {
      EXPECT_TRUE(kt::questions().empty());
      continue;
    }
    ASSERT_EQ(kt::questions().size(), 1u);
    EXPECT_EQ(kt::questions()[0].title, "User Manual");
    EXPECT_EQ(kt::questions()[0].text, c.message);
  }
  // Online Resources: no web address is known, so a message says so and points to the manual.
  kt::clear_records();
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::ok);
  inject(kit::kCommand, 0, cmd::kOnlineResources);
  EXPECT_TRUE(kt::opened_urls().empty());
  ASSERT_EQ(kt::questions().size(), 1u);
  EXPECT_EQ(kt::questions()[0].title, "Online Resources");
  EXPECT_EQ(kt::questions()[0].text,
            "The maker's web address is not known here, so Borvane has no web page to open.\n\n"
            "Help > User Manual describes the program, its methods and their sources.");
}

// What pressing one push button shows: the routine it reaches, the question it asks, whether it runs.
struct ButtonExpectation {
  int id;
  const char* reaches;
  Script asks;
  bool runs;
};

constexpr ButtonExpectation kButtonExpectations[] = {
    {1148, nullptr, Script::keep_new_file, false},
    {1149, nullptr, Script::cancel_open, false},
    {1095, "read_title_page", Script::none, false},
    {1192, "fill_title_page", Script::none, false},
    {1248, "read_analysis_options_page", Script::none, false},
    {1337, "fill_analysis_options_page", Script::none, false},
    {1094, "fill_layer_page", Script::none, false},
    {1097, "read_layer_page", Script::none, false},
    {1099, "init_appended_layer", Script::none, false},
    {1100, "insert_layer", Script::none, false},
    {1101, "delete_layer", Script::none, false},
    {1007, "choose_layer_colour", Script::cancel_colour, false},
    {1246, "setup_section_page", Script::none, false},
    {1371, nullptr, Script::none, true},
    {1390, "read_display_options", Script::none, false},
    {1402, nullptr, Script::none, false},
    {1403, nullptr, Script::none, false},
    {1189, nullptr, Script::none, false},
    {1186, nullptr, Script::none, false},
    {1185, nullptr, Script::none, false},
    {1194, "update_tz_plot", Script::none, false},
    {1195, "show_tz_results_table", Script::none, false},
    {1373, nullptr, Script::none, false},
    {1374, nullptr, Script::none, false},
    {1199, nullptr, Script::none, false},
    {1230, "show_qw_results_table", Script::none, false},
    {1190, nullptr, Script::none, false},
    {1182, nullptr, Script::none, false},
    {1196, nullptr, Script::none, false},
    {1222, nullptr, Script::none, false},
    {1231, nullptr, Script::none, false},
    {1184, nullptr, Script::refuse_print, false},
    {1183, nullptr, Script::refuse_print, false},
    {1197, nullptr, Script::refuse_print, false},
    {1301, nullptr, Script::refuse_print, false},
    {1229, nullptr, Script::refuse_print, false},
    {1032, nullptr, Script::none, false},
    {1242, nullptr, Script::none, false},
    {1351, nullptr, Script::none, false},  // effects: SocketToolEntriesShowTheDialogAndResults
    {1352, nullptr, Script::none, false},
    {1244, nullptr, Script::none, false},
    {1078, nullptr, Script::none, false},
    {1247, "read_pile_length_page", Script::none, false},
    {1075, "read_pile_length_page", Script::none, false},
    {1126, nullptr, Script::none, true},
    {1168, nullptr, Script::none, false},  // effects: tests/input/lateral_tables_test.cpp
    {1166, nullptr, Script::none, false},
    {1167, nullptr, Script::none, false},
    {1165, nullptr, Script::none, false},
    {1162, nullptr, Script::none, false},
};

TEST_F(DispatchSweep, EveryPushButtonReachesItsHandler) {
  // The dialogs hold the model's values, as they do whenever a user can press their buttons.
  trigger(cmd::kProjectTitle);
  trigger(cmd::kAnalysisSetting);
  input::fill_pile_length_page(shell_->project, shell_->state.plot_bitmaps);
  input::fill_pile_head_load_page(shell_->project);
  const model::Project before = shell_->project;
  std::set<int> covered;
  for (const ButtonRow& row : button_table()) {
    SCOPED_TRACE(row.id);
    const auto* e = std::find_if(std::begin(kButtonExpectations), std::end(kButtonExpectations),
                                 [&row](const ButtonExpectation& x) { return x.id == row.id; });
    if (e == std::end(kButtonExpectations)) {
      ADD_FAILURE() << "no expectation for button " << row.id;
      continue;
    }
    covered.insert(row.id);
    kt::clear_records();
    kt::clear_questions();
    const int runs_before = run_calls_;
    script(e->asks);
    const std::vector<int> windows_before = kt::open_windows();
    inject(kit::kPushButton, 0, row.id);
    if (is_stub(e->reaches)) {
      EXPECT_TRUE(routine_reached(e->reaches, windows_before));
    }
    EXPECT_EQ(run_calls_, runs_before + (e->runs ? 1 : 0));
    EXPECT_EQ(kt::questions().size(), e->asks == Script::none ? 0u : 1u);
    kit::dialog_hide(dlg::kAnalyze);
  }
  EXPECT_EQ(covered.size(), std::size(kButtonExpectations));
  EXPECT_EQ(shell_->project.layers.layer_count, 3);  // Add appended one layer
  // The built readers stored what their dialogs showed: the model's own values.
  EXPECT_EQ(shell_->project.title, before.title);
  EXPECT_EQ(shell_->project.options, before.options);
  EXPECT_EQ(shell_->project.pile, before.pile);
}

// The tool's rows by their effects: the dialog shows with its prompt, each button writes a result.
TEST_F(DispatchSweep, SocketToolEntriesShowTheDialogAndResults) {
  inject(kit::kCommand, 0, 40056);
  EXPECT_EQ(shell_->state.dialog_state, 71);
  EXPECT_TRUE(kit::dialog_is_shown(147));
  EXPECT_EQ(kt::field_text(147, 1358), "Click Analyze Button for Pile Length Calculation");
  const std::string case1 =
      "Analysis for Lateral Bearing Failure for Socket Top above Point of Zero Shear\r\n"
      "Required Rock Socket Length = 1.78 m";
  inject(kit::kPushButton, 147, 1351);
  EXPECT_EQ(kit::get_string(147, 1358), case1);
  kit::put_string(147, 1358, "");
  inject(kit::kPushButton, 147, 1352);
  EXPECT_EQ(kit::get_string(147, 1358), case1);
  inject(kit::kPushButton, 147, fld::kCloseBox);
  EXPECT_FALSE(kit::dialog_is_shown(147));
}

TEST_F(DispatchSweep, EveryCloseBoxRowRunsAndTheChangeTestFollowsWhereListed) {
  const std::set<int> with_change_test = {11, 12, 21, 22, 23, 24, 25, 26, 31, 41, 42, 43, 44, 45, 46};
  const std::map<int, int> next_state = {{25, 21}, {26, 23}, {45, 43}, {46, 44}, {52, 51}};
  const std::map<int, std::string> routine = {
      {11, "read_title_page"},        {12, "read_analysis_options_page"}, {21, "read_pile_page"},
      {22, "read_pile_length_page"},  {24, "read_top_connection_page"},   {25, "read_pile_section_dimensions"},
      {26, "read_stiffness_segments_page"}, {31, "read_layer_page"},      {42, "read_cyclic_load_page"},
      {43, "read_distributed_load_page"}, {44, "read_group_effect_page"}, {45, "read_distributed_load_page"},
      {46, "read_group_effect_page"}};
  shell_->project.title.client = "differs from the file";
  for (const CloseBoxRow& row : close_box_table()) {
    SCOPED_TRACE(row.dialog_state);
    kt::clear_records();
    shell_->result_commands.apply({{40052, true}});
    refresh_command_states(*shell_);
    shell_->state.dialog_state = row.dialog_state;
    inject(kit::kPushButton, row.dialog, fld::kCloseBox);
    const auto next = next_state.find(row.dialog_state);
    EXPECT_EQ(shell_->state.dialog_state, next == next_state.end() ? row.dialog_state : next->second);
    EXPECT_EQ(kt::command_enabled(40052), with_change_test.count(row.dialog_state) == 0);
    if (auto r = routine.find(row.dialog_state); r != routine.end() && is_stub(r->second.c_str())) {
      EXPECT_TRUE(stub_reached(r->second));
    }
  }
  // Closing the start dialog hides it.
  kt::answer_message_box(kit::Answer::no);
  trigger(cmd::kNew);
  ASSERT_TRUE(kit::dialog_is_shown(dlg::kStart));
  ASSERT_TRUE(kt::close_box(dlg::kStart));
  pump();
  EXPECT_FALSE(kit::dialog_is_shown(dlg::kStart));
}

// The built page readers on their close boxes store what their pages show; the load pages' rows hide
// dialog 110, whose tabs they are.
TEST_F(DispatchSweep, PageCloseBoxesStoreWhatTheirPagesShow) {
  auto& p = shell_->project;
  struct Case {
    int dialog_state;
    int dialog;
    std::function<void()> show;
    std::function<bool()> stored;
  };
  const Case cases[] = {
      {22, dlg::kPileLength, [] { kit::put_double(dlg::kPileLength, 1048, 14.0); },
       [&p] { return p.pile.length == 14.0; }},
      {24, dlg::kPileTopConnection, [] { kit::select_radio(dlg::kPileTopConnection, 1143); },
       [&p] { return p.lateral.head_connection == 1; }},
      {26, dlg::kBendingStiffnessInput,
       [&p] {
         p.lateral.segment_count = 2;
         p.lateral.segment_length[0] = 4.0;
         kit::put_list(dlg::kBendingStiffnessInput, 1147, {" 1", " 2"}, 2);
         kit::put_double(dlg::kBendingStiffnessInput, 1211, 3.0);
         kit::put_double(dlg::kBendingStiffnessInput, 1213, 5.0);
       },
       [&p] { return p.lateral.segment_length[1] == 3.0 && p.lateral.segment_ei[1] == 5.0 && p.pile.length == 7.0; }},
      {41, dlg::kTreeFrame,
       [] {
         kit::put_double(dlg::kPileHeadLoad, 1093, 777.0);
         kit::select_radio(dlg::kPileHeadLoad, 1322);
       },
       [&p] { return p.pile.head_load == 777.0 && p.pile.load_direction == 2; }},
      {42, dlg::kTreeFrame,
       [] {
         kit::select_radio(dlg::kCyclicLoad, 1036);
         kit::put_integer(dlg::kCyclicLoad, 1035, 9);
       },
       [&p] { return p.lateral.static_load == 0 && p.lateral.cycle_count == 9; }},
      {43, dlg::kTreeFrame, [] { kit::select_radio(dlg::kDistributedLoadOption, 1119); },
       [&p] { return p.lateral.no_distributed_loads == 1; }},
      {44, dlg::kTreeFrame, [] { kit::select_radio(dlg::kGroupEffectOption, 1113); },
       [&p] { return p.lateral.no_group_effects == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog_state);
    kit::dialog_show(c.dialog);
    c.show();
    shell_->state.dialog_state = c.dialog_state;
    inject(kit::kPushButton, c.dialog, fld::kCloseBox);
    EXPECT_TRUE(c.stored());
    EXPECT_FALSE(kit::dialog_is_shown(c.dialog));
  }
}

TEST_F(DispatchSweep, UnknownIdentifiersAndEventTypesChangeNothing) {
  const std::string title = kt::window_title(kMainWindow);
  const int state = shell_->state.dialog_state;
  const int plain = draws_.plain;
  for (int id : {40002, 40100, 40125, 40000, 40127, 50000}) inject(kit::kCommand, 0, id);
  for (int id : {1008, 1500, 3, 1403 + 1}) inject(kit::kPushButton, 0, id);
  for (int type : {1, 5, 6, 12, 13, 14, 15, 17}) inject(type, 0, 40041);
  inject(kit::kTabChanged, 120, 0, 999);
  inject(kit::kExpose, 0, 0, 0, 4444);
  EXPECT_EQ(kt::window_title(kMainWindow), title);
  EXPECT_EQ(shell_->state.dialog_state, state);
  EXPECT_EQ(draws_.plain, plain);
  EXPECT_TRUE(kt::questions().empty());
  for (const auto& line : kt::debug_lines()) EXPECT_EQ(line.find("stub: "), std::string::npos) << line;
  EXPECT_EQ(shell_->state.file_names.file_path, new_file());
}

TEST_F(DispatchSweep, PanesCannotBeClosed) {
  inject(kit::kCloseRequest, kPilePane, 0);
  inject(kit::kCloseRequest, kProfilePane, 0);
  EXPECT_TRUE(kit::is_split());
  EXPECT_FALSE(program_ended());
}

TEST_F(DispatchSweep, MouseTabAndRepaintEvents) {
  // Double click on a layer opens the layer dialog on it; outside the layers nothing happens.
  pick_layer_ = 0;
  inject(kit::kDoubleClick, kProfilePane, 0);
  EXPECT_FALSE(kit::dialog_is_shown(dlg::kSoilLayer));
  pick_layer_ = 2;
  inject(kit::kDoubleClick, kProfilePane, 0);
  EXPECT_EQ(shell_->state.dialog_state, model::DialogState::kSoilLayer);
  EXPECT_EQ(shell_->state.current_layer, 2);
  EXPECT_EQ(kit::get_list(dlg::kSoilLayer, 1005), 2);
  // A layer number beyond the table is no layer.
  kt::clear_records();
  shell_->state.current_layer = 1;
  pick_layer_ = 7;
  inject(kit::kDoubleClick, kProfilePane, 0);
  EXPECT_EQ(shell_->state.current_layer, 1);
  // A press outside the pane does nothing; in the pane it redraws with the layer marked.
  draws_.clear();
  pick_layer_ = 1;
  inject(kit::kMouseButton, kMainWindow, 0);
  EXPECT_EQ(draws_.plain + draws_.curves, 0);
  inject(kit::kMouseButton, kProfilePane, 0);
  EXPECT_EQ(draws_.plain, 1);
  EXPECT_EQ(draws_.last_layer, 1);

  // Tabs of the layer dialog: with no layer selected (a Ctrl+click clears it), the message.
  kit::select_list(dlg::kSoilLayer, 1005, 0);
  kt::answer_message_box(kit::Answer::ok);
  inject(kit::kTabChanged, 120, 0, fld::kAdvancedTab);
  // The method panel is laid out for the current layer's model first (layer 1: general rock).
  EXPECT_EQ(shell_->state.method_panel, (model::MethodPanelShown{1, 241}));
  EXPECT_EQ(kt::list_items(fld::kAdvancedTab, fld::kMethodList),
            (std::vector<std::string>{"General Rock", "User Defined"}));
  ASSERT_EQ(kt::questions().size(), 1u);
  EXPECT_EQ(kt::questions()[0].text, "Soil layer number shall be supplied");
  EXPECT_EQ(kt::questions()[0].title, "Soil Layer Number Missing");
  namespace gt = kit::graphics_testing;
  const kit::Target head_sketch = kit::Target::field(dlg::kPileHeadLoad, fld::kHeadLoadSketch);
  inject(kit::kTabChanged, 126, 0, fld::kHeadLoadTab);
  EXPECT_FALSE(gt::recorded(head_sketch).empty());

  // Repaints by picture field: the sketches draw on an expose, not on a resize.
  const auto pile_length_sketch = [this] {
    return kit::Target::bitmap(shell_->state.plot_bitmaps.pile_length_sketch_bitmap);
  };
  const kit::Target diagram = kit::Target::field(dlg::kDistributedLoadTable, fld::kDistributedLoadDiagram);
  for (int field : {1141, 1163}) {
    const kit::Target target = field == 1141 ? pile_length_sketch() : diagram;
    kit::select_target(target);
    kit::clear_area();
    inject(kit::kResize, 0, 0, 0, field);
    EXPECT_TRUE(gt::recorded(target).empty()) << field;
    inject(kit::kExpose, 0, 0, 0, field);
    EXPECT_FALSE(gt::recorded(field == 1141 ? pile_length_sketch() : diagram).empty()) << field;
  }
  // The T-Z plot's repaint stores the ticked rows: a cleared selection comes back.
  shell_->project.selected_tz_nodes.node_count = 0;
  kt::clear_records();
  inject(kit::kExpose, 0, 0, 0, 1200);
  EXPECT_TRUE(routine_reached("update_tz_plot", {}));
  shell_->project.selected_tz_nodes.node_count = 0;
  kt::clear_records();
  inject(kit::kResize, 0, 0, 0, 1200);
  EXPECT_FALSE(routine_reached("update_tz_plot", {}));
  draws_.clear();
  inject(kit::kResize, 0, 0, 0, fld::kProfilePicture);
  EXPECT_EQ(draws_.plain, 1);
  // The field-changed dispatcher gets the event: the circular radio redraws the profile.
  draws_.clear();
  inject(kit::kFieldChanged, 124, 0, 1076);
  EXPECT_GE(draws_.plain + draws_.curves, 1);
}

}  // namespace
}  // namespace borvane::app
