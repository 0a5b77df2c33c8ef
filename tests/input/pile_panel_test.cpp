// The pile-and-load panel as a user meets it on a new project: fields by caption, Apply, Run, the reading
// rule, the section radios and the pile-type handler.

#include "input/pile_page.h"

#include "input/field_changed.h"
#include "input_shell_fixture.h"
#include "model/codes.h"
#include "model/pile_section_input.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
using PilePanel = InputShellTest;
namespace cmd = app::cmd;
namespace dlg = app::dlg;
namespace fs = std::filesystem;

constexpr int kPanel = 124;

TEST_F(PilePanel, NewProjectShowsARockSocketCircularPanel) {
  const int type_list = field(kPanel, "Pile Installation Type");
  EXPECT_EQ(kt::field_text(kPanel, type_list), "Rock Socket");
  EXPECT_FALSE(kt::field_enabled(kPanel, type_list));
  EXPECT_EQ(kit::get_radio(kPanel, 1076), 1);
  for (const char* radio : {"Rectangular Section", "Octagonal Section", "H Section", "Pipe Section", "User Defined"})
    EXPECT_FALSE(kt::field_enabled(kPanel, field(kPanel, radio))) << radio;
  EXPECT_TRUE(kt::field_enabled(kPanel, field(kPanel, "Circular Section")));
  // Of the section fields only the diameter shows.
  EXPECT_EQ(text_of(kPanel, "Diameter, D (m)"), "0.600");
  for (int hidden : {1063, 1064, 1067}) EXPECT_FALSE(kt::field_visible(kPanel, hidden)) << hidden;
  // The new-project values in (F13.2).
  EXPECT_EQ(text_of(kPanel, "Pile Length, L (m)"), "10.00");
  EXPECT_EQ(text_of(kPanel, "Pile Top Level (m)"), "0.00");
  EXPECT_EQ(text_of(kPanel, "Young's Modulus, E (kPa)"), "35000000.00");
  EXPECT_EQ(text_of(kPanel, "Loading Type"), "Compression");
  EXPECT_EQ(text_of(kPanel, "Axial Force, (kN)"), "2500.00");
  EXPECT_EQ(sketch_texts(), (std::vector<std::string>{"Diameter,D", "Circular Cross Section"}));
  EXPECT_EQ(kt::field_named(kPanel, "Section sketch"), 1140);
  EXPECT_EQ(shell_->project.pile.section_type, 1);
  EXPECT_EQ(shell_->project.pile.installation_type, 2);
}

TEST_F(PilePanel, ApplyWithNothingTypedLeavesTheModelBitIdentical) {
  const model::Project before = shell_->project;
  press(kPanel, "Apply");
  EXPECT_EQ(shell_->project, before);
  EXPECT_TRUE(kt::questions().empty());
}

TEST_F(PilePanel, AppliedDiameterIsSavedAndShownAgain) {
  type(kPanel, "Diameter, D (m)", "0.9");
  press(kPanel, "Apply");
  const auto& pile = shell_->project.pile;
  EXPECT_EQ(pile.section_dim, (model::SectionDims{0.9, 0.0, 0.0, 0.0}));
  EXPECT_EQ(pile.diameter, 0.9);
  EXPECT_EQ(pile.section_type, 1);
  EXPECT_EQ(text_of(kPanel, "Diameter, D (m)"), "0.900");
  // Properties of the 0.9 m circle: pi 0.9 and pi 0.81 / 4 (hand-worked, python3 math.pi).
  EXPECT_DOUBLE_EQ(pile.perimeter, 2.827433388230814);
  EXPECT_DOUBLE_EQ(pile.gross_area, 0.6361725123519332);

  trigger(cmd::kSave);
  model::Project saved;
  std::int32_t results_state = 0;
  auto results = std::make_unique<model::Results>();
  ASSERT_TRUE(projectfile::read_project_file(new_file(), saved, results_state, *results).ok());
  EXPECT_EQ(saved.pile.section_dim[0], 0.9);
  EXPECT_EQ(saved.pile.diameter, 0.9);
}

TEST_F(PilePanel, ApplyGreysResultCommandsOnlyWhenTheModelDeparts) {
  run_analysis();
  press(kPanel, "Apply");
  EXPECT_TRUE(all_result_commands(true));
  type(kPanel, "Pile Length, L (m)", "12");
  press(kPanel, "Apply");
  EXPECT_EQ(shell_->project.pile.length, 12.0);
  EXPECT_TRUE(all_result_commands(false));
}

// Run applies what is typed, as Apply does, and analyses it.
TEST_F(PilePanel, RunAnalysesTheTypedLength) {
  type(kPanel, "Pile Length, L (m)", "15");
  press(kPanel, "Run");
  click(dlg::kAnalyze, 1032);
  EXPECT_EQ(shell_->results->capacity.analysed_pile_length, 15.0);
  EXPECT_EQ(shell_->project.pile.length, 15.0);
  EXPECT_EQ(text_of(kPanel, "Pile Length, L (m)"), "15.00");
}

TEST_F(PilePanel, ApplyRefusesTypingThatIsNoNumberInRange) {
  run_analysis();
  const model::Project before = shell_->project;
  for (const char* typed : {"abc", "", "0"}) {
    SCOPED_TRACE(typed);
    kt::clear_questions();
    kt::answer_message_box(kit::Answer::ok);
    type(kPanel, "Pile Length, L (m)", typed);
    press(kPanel, "Apply");
    const auto q = only_message();
    EXPECT_EQ(q.title, "Analysis Input");
    EXPECT_EQ(q.text, "\"Pile Length, L (m)\" needs a number of at least 0.0001.");
    EXPECT_EQ(q.icon, kit::Icon::stop);
    EXPECT_EQ(q.buttons, kit::Buttons::ok);
    EXPECT_EQ(kt::focused_field(), (kt::FieldRef{kPanel, 1084}));
    EXPECT_EQ(shell_->project, before);
    EXPECT_TRUE(all_result_commands(true));
  }
  // A bad section field stops Apply before anything of the page is stored.
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::ok);
  type(kPanel, "Pile Length, L (m)", "11");
  type(kPanel, "Diameter, D (m)", "x");
  press(kPanel, "Apply");
  EXPECT_EQ(only_message().text, "\"Diameter, D (m)\" needs a number of at least 0.00000001.");
  EXPECT_EQ(shell_->project, before);
}

// The design load's direction is chosen by Loading Type: Apply refuses a negative load by the reading
// rule and takes 0 (capacities only).
TEST_F(PilePanel, ApplyRefusesANegativeDesignLoadAndTakesZero) {
  const model::Project before = shell_->project;
  for (const char* typed : {"-100", "-0.01"}) {
    SCOPED_TRACE(typed);
    kt::clear_questions();
    kt::answer_message_box(kit::Answer::ok);
    type(kPanel, "Axial Force, (kN)", typed);
    press(kPanel, "Apply");
    EXPECT_EQ(only_message().text, "\"Axial Force, (kN)\" needs a number of at least 0.");
    EXPECT_EQ(kt::focused_field(), (kt::FieldRef{kPanel, 1083}));
    EXPECT_EQ(shell_->project, before);
  }
  kt::clear_questions();
  type(kPanel, "Axial Force, (kN)", "0");
  press(kPanel, "Apply");
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_EQ(shell_->project.pile.head_load, 0.0);
}

TEST_F(PilePanel, KeepModeStoresWhatReadsAndKeepsTheRest) {
  // The close box of the input tree's panel page stores what it can.
  kt::answer_message_box(kit::Answer::ok);
  type(kPanel, "Pile Length, L (m)", "abc");
  type(kPanel, "Young's Modulus, E (kPa)", "30000000");
  shell_->state.dialog_state = model::DialogState::kTreePileLoad;
  inject(kit::kPushButton, kPanel, app::fld::kCloseBox);
  EXPECT_EQ(only_message().text,
            "\"Pile Length, L (m)\" needs a number of at least 0.0001. The previous value is kept.");
  EXPECT_EQ(shell_->project.pile.length, 10.0);
  EXPECT_EQ(shell_->project.pile.youngs_modulus, 3.0e7);
}

TEST_F(PilePanel, CircularRadioAfterTheDirectoryMovedRedrawsWithoutError) {
  const auto elsewhere = dir_ / "elsewhere";
  fs::create_directory(elsewhere);
  fs::current_path(elsewhere);
  kit::graphics_testing::reset();
  draws_.clear();
  click(kPanel, field(kPanel, "Circular Section"));
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_EQ(sketch_texts(), (std::vector<std::string>{"Diameter,D", "Circular Cross Section"}));
  EXPECT_GE(draws_.plain + draws_.curves, 1);
  EXPECT_EQ(shell_->project.pile.diameter, shell_->project.pile.section_dim[0]);
}

TEST_F(PilePanel, StoredPipeOnARockSocketOpensCircular) {
  // A stored section type 5: the circular radio (the only one enabled) and layout; Apply keeps d2 out.
  auto& pile = shell_->project.pile;
  pile.section_type = model::SectionType::kPipe;
  pile.section_dim = {0.6, 0.52, 0.0, 0.0};
  fill_pile_page(shell_->project);
  EXPECT_EQ(kit::get_radio(kPanel, 1076), 1);
  EXPECT_FALSE(kt::field_visible(kPanel, 1063));
  setup_section_page(shell_->project);
  EXPECT_EQ(pile.section_type, 1);
  press(kPanel, "Apply");
  EXPECT_EQ(pile.section_type, 1);
  EXPECT_EQ(pile.section_dim, (model::SectionDims{0.6, 0.0, 0.0, 0.0}));
}

TEST_F(PilePanel, EnglishCaptionsWithTheNumbersUnchanged) {
  shell_->project.options.units = 2;
  fill_pile_page(shell_->project);
  setup_section_page(shell_->project);
  EXPECT_EQ(text_of(kPanel, "Diameter, D (in)"), "0.600");
  EXPECT_EQ(text_of(kPanel, "Pile Length, L (ft)"), "10.00");
  EXPECT_EQ(text_of(kPanel, "Pile Top Level (ft)"), "0.00");
  EXPECT_EQ(text_of(kPanel, "Young's Modulus, E (lbs/in^2)"), "35000000.00");
  EXPECT_EQ(text_of(kPanel, "Axial Force, (tons)"), "2500.00");
}

TEST_F(PilePanel, SectionTypeChangePutsTheTypesDefaultsAndPipeWallRule) {
  // A section radio the panel keeps disabled, reached through the handler as a stored project could.
  auto& pile = shell_->project.pile;
  kit::set_field_state(kPanel, 1130, kit::kEnabled);
  kit::select_radio(kPanel, 1130);
  change_section_type(shell_->project);
  EXPECT_EQ(pile.section_type, 5);
  EXPECT_EQ(pile.section_dim, (model::SectionDims{0.6, 0.52, 0.0, 0.0}));
  EXPECT_EQ(text_of(kPanel, "Outside Diameter, D1 (m)"), "0.600");
  EXPECT_EQ(text_of(kPanel, "Inside Diameter, D2 (m)"), "0.520");
  // Apply of a pipe with D2 = D1 stores a 5 % wall: 0.95 x 0.6 = 0.57.
  ASSERT_TRUE(kt::type_into(kPanel, 1063, "0.6"));
  ASSERT_TRUE(read_pile_page(shell_->project, StoreMode::refuse));
  ASSERT_TRUE(read_pile_section_dimensions(shell_->project, StoreMode::refuse));
  EXPECT_DOUBLE_EQ(pile.section_dim[1], 0.57);
  EXPECT_EQ(pile.diameter, 0.6);
}

TEST_F(PilePanel, PileTypeChangeResetsRadiosKeepsLoadFieldsAndResetsLayerMethods) {
  type(kPanel, "Axial Force, (kN)", "1800");
  kit::set_field_state(kPanel, 1124, kit::kEnabled);
  kt::clear_records();
  ASSERT_TRUE(kt::choose(kPanel, 1124, 1));  // Driven Pile
  pump();
  EXPECT_EQ(shell_->project.pile.installation_type, 1);
  EXPECT_EQ(shell_->project.pile.section_type, 1);
  for (int radio : {1076, 1127, 1128, 1129, 1130, 1131}) EXPECT_TRUE(kt::field_enabled(kPanel, radio)) << radio;
  EXPECT_EQ(text_of(kPanel, "Axial Force, (kN)"), "1800");
  EXPECT_EQ(text_of(kPanel, "Pile Length, L (m)"), "10.00");
  // Every layer (both rock, type 2) takes the driven pile's method of its type: API clay.
  const auto& layers = shell_->project.layers;
  for (int i = 0; i < layers.layer_count; ++i) EXPECT_EQ(layers.model_code[i], 121) << i;
  // Back to a rock socket: the concrete sections only.
  kt::clear_records();
  ASSERT_TRUE(kt::choose(kPanel, 1124, 2));
  pump();
  EXPECT_EQ(shell_->project.pile.installation_type, 2);
  for (int radio : {1076, 1127, 1131}) EXPECT_TRUE(kt::field_enabled(kPanel, radio)) << radio;
  for (int radio : {1128, 1129, 1130}) EXPECT_FALSE(kt::field_enabled(kPanel, radio)) << radio;
  // A rock socket's type-2 layers become bored clay.
  for (int i = 0; i < layers.layer_count; ++i) EXPECT_EQ(layers.model_code[i], 221) << i;
  // Choosing the type it already has does nothing.
  shell_->project.layers.model_code[0] = 400;
  ASSERT_TRUE(kt::choose(kPanel, 1124, 2));
  pump();
  EXPECT_EQ(layers.model_code[0], 400);
}

TEST_F(PilePanel, FieldChangeTableDispatchesByDialogAndField) {
  // The panel's radio id in another dialog, an id outside the table and one outside 1005..1368 do nothing.
  draws_.clear();
  const model::Project before = shell_->project;
  inject(kit::kFieldChanged, 102, 0, 1076);
  inject(kit::kFieldChanged, kPanel, 0, 1061);
  inject(kit::kFieldChanged, kPanel, 0, 1004);
  inject(kit::kFieldChanged, kPanel, 0, 1369);
  EXPECT_EQ(draws_.plain + draws_.curves, 0);
  EXPECT_EQ(shell_->project, before);
  for (const auto& row : field_change_table()) {
    EXPECT_EQ(find_field_change(row.dialog, row.field), &row);
    EXPECT_GE(row.field, 1005);
    EXPECT_LE(row.field, 1368);
  }
  EXPECT_EQ(find_field_change(104, 1076), nullptr);
}

}  // namespace
}  // namespace borvane::input
