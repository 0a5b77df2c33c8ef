// The dispatch: every command, toolbar button, push button and close box of the tables reaches its
// handler and records its row's DialogState; unknown identifiers and event types change nothing.

#include <set>

#include "shell_fixture.h"

namespace borvane::app {
namespace {

using namespace test_support;

// A handler name that is a routine of a later subsystem (its stub writes a debug line).
bool is_routine_name(const std::string& name) {
  return !name.empty() && std::islower(static_cast<unsigned char>(name[0])) && name.find('_') != std::string::npos &&
         name != "start_new_project" && name != "start_open_project";
}

TEST(DispatchTables, EveryMenuItemAndToolbarButtonHasOneRow) {
  ASSERT_TRUE(kit::init(kit::Mode::test));
  std::set<int> seen;
  for (const CommandRow& row : command_table()) {
    EXPECT_TRUE(seen.insert(row.id).second) << "two rows for " << row.id;
    EXPECT_GE(row.id, cmd::kFirstCommand);
    EXPECT_LE(row.id, cmd::kLastCommand);
    EXPECT_NE(row.handler, nullptr);
  }
  // Every command the menu and the three toolbars carry has its row.
  for (int id = cmd::kFirstCommand; id <= cmd::kLastCommand; ++id) {
    if (id == cmd::kRecentSubmenu) continue;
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

class DispatchSweep : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start_new_project();
    kt::clear_records();
    kt::clear_questions();
  }
};

TEST_F(DispatchSweep, EveryCommandReachesItsHandler) {
  for (const CommandRow& row : command_table()) {
    if (row.id == cmd::kExit) continue;  // ends the program: the save-question tests cover it
    SCOPED_TRACE(std::to_string(row.id) + " " + row.name);
    kt::clear_records();
    kt::clear_questions();
    const int runs_before = run_calls_;
    if (row.id == cmd::kOpen || row.id == cmd::kTbOpen) kt::answer_open_file(std::nullopt);
    if (row.id == cmd::kSaveAs || row.id == cmd::kTbSaveAs) kt::answer_save_file(std::nullopt);
    if (row.id == cmd::kPrint || row.id == cmd::kTbPrint) kt::answer_print_options(false);
    shell_->state.dialog_state = 0;
    inject(kit::kCommand, 0, row.id);

    if (is_routine_name(row.name)) {
      EXPECT_TRUE(stub_reached(row.name));
    }
    if (row.dialog_state != 0) {
      EXPECT_EQ(shell_->state.dialog_state, row.dialog_state);
    }
    if (row.id == cmd::kRunAnalysis || row.id == cmd::kTbRun) {
      EXPECT_EQ(run_calls_, runs_before + 1);
    }
    if (row.id == cmd::kNew || row.id == cmd::kTbNew) {
      EXPECT_EQ(shell_->state.dialog_state, 10);
    }
    if (row.id == cmd::kOpen || row.id == cmd::kTbOpen || row.id == cmd::kSaveAs || row.id == cmd::kTbSaveAs ||
        row.id == cmd::kPrint || row.id == cmd::kTbPrint) {
      EXPECT_EQ(kt::questions().size(), 1u);
    }
    if (row.id == cmd::kUserManual || row.id == cmd::kTbUserManual) {
      EXPECT_EQ(kt::opened_documents(),
                std::vector<std::string>{(dir_ / "User Manual for Borvane.pdf").string()});
    }
    if (row.id == cmd::kOnlineResources) {
      EXPECT_EQ(kt::opened_urls(), std::vector<std::string>{"https://www.brindmoor.example/borvane"});
    }
    if (row.id == cmd::kAbout) {
      EXPECT_TRUE(kit::dialog_is_shown(dlg::kAbout));
    }
    kit::dialog_hide(dlg::kAbout);
    kit::dialog_hide(dlg::kStart);
    kit::dialog_hide(dlg::kAnalyze);
  }
  // The capacity commands record 51 and carry their quantity.
  EXPECT_EQ(find_command(40049)->arg, 9);
  EXPECT_EQ(find_command(40103)->arg, 1);
  // The manual from the installation folder when it is known.
  kt::put_system_setting("InstallDir", "/opt/borvane");
  kt::clear_records();
  inject(kit::kCommand, 0, cmd::kUserManual);
  EXPECT_EQ(kt::opened_documents(), std::vector<std::string>{"/opt/borvane/User Manual for Borvane.pdf"});
}

TEST_F(DispatchSweep, EveryPushButtonReachesItsHandler) {
  for (const ButtonRow& row : button_table()) {
    SCOPED_TRACE(std::to_string(row.id) + " " + row.name);
    kt::clear_records();
    kt::clear_questions();
    const int runs_before = run_calls_;
    if (row.id == fld::kStartNew) kt::answer_message_box(kit::Answer::no);  // NewFile.BVN exists
    if (row.id == fld::kStartOpen) kt::answer_open_file(std::nullopt);
    if (std::string(row.name) == "print") kt::answer_print_options(false);
    inject(kit::kPushButton, 0, row.id);
    if (is_routine_name(row.name)) {
      EXPECT_TRUE(stub_reached(row.name));
    }
    if (row.id == fld::kPanelRun || row.id == 1126) {
      EXPECT_EQ(run_calls_, runs_before + 1);
    }
    if (std::string(row.name) == "print") {
      EXPECT_EQ(kt::questions().size(), 1u);
    }
    kit::dialog_hide(dlg::kAnalyze);
  }
  EXPECT_EQ(shell_->project.layers.layer_count, 3);  // Add appended one layer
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
    kit::enable_command(40052, true);
    shell_->state.dialog_state = row.dialog_state;
    inject(kit::kPushButton, row.dialog, fld::kCloseBox);
    const auto next = next_state.find(row.dialog_state);
    EXPECT_EQ(shell_->state.dialog_state, next == next_state.end() ? row.dialog_state : next->second);
    EXPECT_EQ(kt::command_enabled(40052), with_change_test.count(row.dialog_state) == 0);
    if (auto r = routine.find(row.dialog_state); r != routine.end()) {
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
  EXPECT_FALSE(stub_reached("fill_layer_page"));
  pick_layer_ = 2;
  inject(kit::kDoubleClick, kProfilePane, 0);
  EXPECT_EQ(shell_->state.dialog_state, model::DialogState::kSoilLayer);
  EXPECT_EQ(shell_->state.current_layer, 2);
  EXPECT_TRUE(stub_reached("fill_layer_page"));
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

  // Tabs of the layer dialog: with no layer selected, the message.
  kt::answer_message_box(kit::Answer::ok);
  inject(kit::kTabChanged, 120, 0, fld::kAdvancedTab);
  EXPECT_TRUE(stub_reached("fill_method_panel"));
  ASSERT_EQ(kt::questions().size(), 1u);
  EXPECT_EQ(kt::questions()[0].text, "Soil layer number shall be supplied");
  EXPECT_EQ(kt::questions()[0].title, "Soil Layer Number Missing");
  inject(kit::kTabChanged, 126, 0, fld::kHeadLoadTab);
  EXPECT_TRUE(stub_reached("draw_pile_head_load_sketch"));

  // Repaints by picture field.
  const std::pair<int, const char*> fields[] = {{1141, "draw_pile_length_sketch"},
                                                {1163, "draw_distributed_load_diagram"},
                                                {1200, "update_tz_plot"}};
  for (const auto& [field, name] : fields) {
    kt::clear_records();
    inject(kit::kExpose, 0, 0, 0, field);
    EXPECT_TRUE(stub_reached(name)) << field;
    kt::clear_records();
    inject(kit::kResize, 0, 0, 0, field);
    EXPECT_FALSE(stub_reached(name)) << field;
  }
  draws_.clear();
  inject(kit::kResize, 0, 0, 0, fld::kProfilePicture);
  EXPECT_EQ(draws_.plain, 1);
  // The field-changed dispatcher gets the event.
  inject(kit::kFieldChanged, 124, 0, 1076);
  EXPECT_TRUE(stub_reached("handle_field_change"));
}

}  // namespace
}  // namespace borvane::app
