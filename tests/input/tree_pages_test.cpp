// The input tree and the pages of the lateral inputs, driven through the kit's seam as a user would:
// the tree's items, the page layouts from a model, the close boxes and buttons as the shell dispatches
// them, and the radios and list that act at once.

#include "input/tree_pages.h"

#include "input_shell_fixture.h"
#include "model/codes.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
namespace fld = app::fld;
namespace DS = model::DialogState;

constexpr int kTree = 109;
constexpr int kLoads = 110;

class TreePages : public InputShellTest {
 protected:
  // The tree shown, as a later caller would show it, and an item chosen on it.
  void choose(int item) {
    kit::dialog_show(kTree);
    ASSERT_TRUE(kt::choose_tree_item(kTree, fld::kInputTreeView, item)) << item;
    pump();
  }
  void choose(const std::string& text) {
    kit::dialog_show(kTree);
    ASSERT_TRUE(kt::choose_tree_item(kTree, fld::kInputTreeView, text)) << text;
    pump();
  }
  void close(int dialog) {
    ASSERT_TRUE(kt::close_box(dialog)) << dialog;
    pump();
  }
  model::Project& project() { return shell_->project; }
};

TEST_F(TreePages, TheTreeListsItsTopicsUnderTheirHeadings) {
  kit::dialog_load(kTree);
  const std::vector<std::string> expected = {
      "General Input", "  Project Title", "  Analysis Settings", "Pile Data",         "  Pile Section",
      "  Pile Length", "  Top Connections", "Soil Layers",       "  Soil Layer Input", "  Input Summary",
      "Pile Loads",    "  General Loads", "  Cyclic Loads",     "  Distributed Loads", "  Group Effects"};
  EXPECT_EQ(kt::tree_texts(kTree, fld::kInputTreeView), expected);
}

TEST_F(TreePages, EachItemRecordsItsStateAndShowsItsPage) {
  struct Case {
    int item;
    int dialog_state;
    int dialog;
    int tab;  // page of dialog 110's tab field, 0 for a dialog of its own
  };
  const Case cases[] = {
      {40022, DS::kTitle, 101, 0},
      {40023, DS::kAnalysisOptions, 104, 0},
      {1122, DS::kTreePileLoad, 124, 0},
      {1048, DS::kPileLength, 133, 0},
      {40027, DS::kPileTopConnection, 135, 0},
      {40032, DS::kPileHeadLoad, kLoads, 126},
      {40033, DS::kCyclicLoad, kLoads, 125},
      {40034, DS::kDistributedLoadOption, kLoads, 112},
      {40035, DS::kGroupEffectOption, kLoads, 123},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    shell_->state.dialog_state = 0;
    choose(c.item);
    EXPECT_EQ(shell_->state.dialog_state, c.dialog_state);
    EXPECT_TRUE(kit::dialog_is_shown(c.dialog));
    if (c.tab != 0) {
      EXPECT_EQ(kit::get_tab(kLoads, fld::kLoadTabs), c.tab);
    }
    if (c.dialog != 124) kit::dialog_hide(c.dialog);
  }
  // The soil layers open the layer dialog as its command does.
  choose(40019);
  EXPECT_EQ(shell_->state.dialog_state, DS::kSoilLayer);
  // The input summary opens its grid window.
  const auto before = kt::open_windows().size();
  choose(40021);
  EXPECT_EQ(kt::open_windows().size(), before + 1);
}

TEST_F(TreePages, AHeadingOrAnotherEventOfTheTreeDoesNothing) {
  shell_->state.dialog_state = 0;
  choose("Pile Loads");
  EXPECT_EQ(shell_->state.dialog_state, 0);
  EXPECT_FALSE(kit::dialog_is_shown(kLoads));
  inject(kit::kPushButton, kTree, 1034);  // a push button of the tree's dialog that is not the tree
  EXPECT_EQ(shell_->state.dialog_state, 0);
}

TEST_F(TreePages, TheTreesCloseBoxHidesTheTreeOnly) {
  choose(40033);  // the cyclic page, DialogState 42
  ASSERT_TRUE(kit::dialog_is_shown(kLoads));
  project().lateral.cycle_count = 17;
  close(kTree);
  EXPECT_FALSE(kit::dialog_is_shown(kTree));
  EXPECT_TRUE(kit::dialog_is_shown(kLoads));  // the last page opened stays, unread
  EXPECT_EQ(project().lateral.cycle_count, 17);
}

TEST_F(TreePages, PileLengthPageShowsReadsAndRefuses) {
  project().pile.length = 12.5;
  project().pile.top_level = -1.25;
  choose(1048);
  EXPECT_EQ(text_of(133, "Pile Length, L"), "12.50");
  EXPECT_EQ(text_of(133, "Pile Top Level"), "-1.25");
  type(133, "Pile Length, L", "abc");
  kt::answer_message_box(kit::Answer::ok);
  press(133, "Apply");
  EXPECT_EQ(only_message().text, "\"Pile Length, L\" needs a number from 0.5 to 200.");
  EXPECT_DOUBLE_EQ(project().pile.length, 12.5);
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::ok);
  press(133, "OK");  // OK refuses as well, and the page stays
  EXPECT_TRUE(kit::dialog_is_shown(133));
  kt::clear_questions();
  type(133, "Pile Length, L", "18");
  type(133, "Pile Top Level", "2.5");
  press(133, "OK");
  EXPECT_FALSE(kit::dialog_is_shown(133));
  EXPECT_DOUBLE_EQ(project().pile.length, 18.0);
  EXPECT_DOUBLE_EQ(project().pile.top_level, 2.5);
  // The close box keeps the model's value of a refused field and stores the rest.
  choose(1048);
  type(133, "Pile Length, L", "0");
  type(133, "Pile Top Level", "3");
  kt::answer_message_box(kit::Answer::ok);
  close(133);
  EXPECT_DOUBLE_EQ(project().pile.length, 18.0);
  EXPECT_DOUBLE_EQ(project().pile.top_level, 3.0);
}

TEST_F(TreePages, TopConnectionLayoutsAndTheirReads) {
  project().lateral.head_connection = model::PileHeadConnection::kPartiallyRestrained;
  project().lateral.rotational_spring = 10.0;
  choose(40027);
  EXPECT_TRUE(kt::field_visible(135, fld::kRotationalSpring));
  type(135, "Rotational Spring (kN.m/rad)", "250");
  close(135);
  EXPECT_EQ(project().lateral.head_connection, 2);
  EXPECT_EQ(project().lateral.rotational_spring, 250.0);
  choose(40027);
  press(135, "Free Pile Head");
  close(135);
  EXPECT_EQ(project().lateral.head_connection, 0);
  EXPECT_EQ(project().lateral.rotational_spring, 0.0);
  // Free and rigid heads hide the spring; a code outside the set changes nothing.
  choose(40027);
  EXPECT_FALSE(kt::field_visible(135, fld::kRotationalSpring));
  EXPECT_FALSE(kt::field_visible(135, fld::kRotationalSpringLabel));
  EXPECT_EQ(kit::get_radio(135, fld::kFreeHead), 1);
  kit::dialog_hide(135);
  project().lateral.head_connection = 7;
  choose(40027);
  EXPECT_EQ(kit::get_radio(135, fld::kFreeHead), 1);
}

TEST_F(TreePages, CyclicPageLayoutsAndTheLoadsCloseBox) {
  project().lateral.static_load = 0;
  project().lateral.cycle_count = 5;
  choose(40033);
  EXPECT_EQ(kit::get_radio(125, fld::kStaticLoad), 2);
  EXPECT_EQ(text_of(125, "Cycle numbers"), "5");
  type(125, "Cycle numbers", "20");
  close(kLoads);
  EXPECT_FALSE(kit::dialog_is_shown(kLoads));
  EXPECT_EQ(project().lateral.static_load, 0);
  EXPECT_EQ(project().lateral.cycle_count, 20);
  // Static: the cycle field hides, and the close box stores cycle count 0.
  project().lateral.static_load = 1;
  choose(40033);
  EXPECT_EQ(kit::get_radio(125, fld::kStaticLoad), 1);
  EXPECT_FALSE(kt::field_visible(125, fld::kCycleNumbers));
  EXPECT_FALSE(kt::field_visible(125, fld::kCycleNumbersLabel));
  close(kLoads);
  EXPECT_EQ(project().lateral.static_load, 1);
  EXPECT_EQ(project().lateral.cycle_count, 0);
}

// The cycle count is a whole number of at least 2: a fraction or a count below 2 is refused with a
// message that says a whole number is needed, and the model keeps its count.
TEST_F(TreePages, TheCycleCountIsRefusedAsAWholeNumber) {
  project().lateral.static_load = 0;
  project().lateral.cycle_count = 5;
  for (const char* typed : {"2.5", "1", "x"}) {
    SCOPED_TRACE(typed);
    choose(40033);
    kt::clear_questions();
    kt::answer_message_box(kit::Answer::ok);
    type(125, "Cycle numbers", typed);
    close(kLoads);
    EXPECT_EQ(only_message().text, "\"Cycle numbers\" needs a whole number of at least 2. The previous value is kept.");
    EXPECT_EQ(project().lateral.cycle_count, 5);
  }
}

TEST_F(TreePages, DistributedAndGroupOptionPages) {
  project().lateral.no_distributed_loads = 0;
  project().lateral.distributed_load_rows = 2;
  project().lateral.distributed_load_node[0] = 3;
  project().lateral.distributed_shear[2] = 40.0;
  choose(40034);
  EXPECT_EQ(kit::get_radio(112, fld::kNoDistributedLoads), 2);
  EXPECT_TRUE(kt::field_enabled(112, fld::kDefineDistributedLoads));
  press(112, "No Distributed Loads (Default settings)");
  close(kLoads);
  EXPECT_EQ(project().lateral.no_distributed_loads, 1);
  EXPECT_EQ(project().lateral.distributed_load_rows, 1);
  EXPECT_EQ(project().lateral.distributed_load_node[0], 1);
  EXPECT_EQ(project().lateral.distributed_shear[2], 0.0);
  choose(40034);
  EXPECT_FALSE(kt::field_visible(112, fld::kDefineDistributedLoads));
  kit::dialog_hide(kLoads);

  project().lateral.no_group_effects = 0;
  choose(40035);
  EXPECT_EQ(kit::get_radio(123, fld::kNoGroupEffects), 2);
  press(123, "No Group Effects (Default settings)");
  close(kLoads);
  EXPECT_EQ(project().lateral.no_group_effects, 1);
  choose(40035);
  EXPECT_FALSE(kt::field_visible(123, fld::kDefineGroupEffects));
}

TEST_F(TreePages, HeadLoadDirectionRadiosActAtOnceAndTheCloseBoxStoresThePosition) {
  project().pile.load_direction = 1;
  project().pile.head_load = 800.0;
  choose(40032);
  EXPECT_EQ(text_of(126, "Axial force, (kN)"), "800.00");
  EXPECT_EQ(kit::get_radio(126, fld::kLoadDirection), 1);
  press(126, "Tension Load");
  EXPECT_EQ(project().pile.load_direction, 0);
  press(126, "Compression Load");
  EXPECT_EQ(project().pile.load_direction, 1);
  press(126, "Tension Load");
  close(kLoads);
  EXPECT_EQ(project().pile.load_direction, 2);  // the radio's position: tension
  EXPECT_FALSE(kit::dialog_is_shown(kLoads));
  // OK refuses a load below 0.1 kN and stores a good one.
  choose(40032);
  type(126, "Axial force, (kN)", "0");
  kt::answer_message_box(kit::Answer::ok);
  press(126, "OK");
  EXPECT_EQ(only_message().text, "\"Axial force, (kN)\" needs a number from 0.1 to 1000000000.");
  EXPECT_TRUE(kit::dialog_is_shown(kLoads));
  type(126, "Axial force, (kN)", "1500");
  press(126, "Apply");
  EXPECT_EQ(project().pile.head_load, 1500.0);
  press(126, "OK");
  EXPECT_FALSE(kit::dialog_is_shown(kLoads));
}

TEST_F(TreePages, BendingStiffnessRadiosSwitchTheButtonsAndSetEI) {
  auto& pile = project().pile;
  pile.section_type = model::SectionType::kCircular;
  pile.section_dim = {0.9, 0.0, 0.0, 0.0};
  pile.youngs_modulus = 25.0e6;
  kit::dialog_show(134);
  press(134, "Non-Linear Bending Stiffness");
  EXPECT_EQ(project().lateral.stiffness_nonlinear, 1);
  EXPECT_TRUE(kt::field_visible(134, fld::kNonlinearSectionEdit));
  EXPECT_FALSE(kt::field_visible(134, fld::kLinearSectionEdit));
  press(134, "Linear Bending Stiffness (Default)");
  EXPECT_EQ(project().lateral.stiffness_nonlinear, 0);
  EXPECT_TRUE(kt::field_visible(134, fld::kLinearSectionEdit));
  EXPECT_FALSE(kt::field_visible(134, fld::kNonlinearSectionEdit));
  // I = pi 0.9^4 / 64 = 0.0322062334 m4; EI = 25e6 I = 805155.836 kN.m2, in all ten segments.
  EXPECT_NEAR(pile.inertia, 0.0322062334, 1e-9);
  for (double ei : project().lateral.segment_ei) EXPECT_NEAR(ei, 805155.836, 1e-3);
}

TEST_F(TreePages, StandAloneOpenersShowTheirTabWithTheirOwnState) {
  project().lateral.no_group_effects = 5;  // any flag but 1: the manual layout
  show_group_effect_page(project(), shell_->state);
  EXPECT_EQ(shell_->state.dialog_state, DS::kGroupEffectOption);
  EXPECT_EQ(kit::get_tab(kLoads, fld::kLoadTabs), 123);
  EXPECT_EQ(kit::get_radio(123, fld::kNoGroupEffects), 2);

  project().lateral.no_distributed_loads = 1;
  project().lateral.distributed_shear[100] = 3.0;
  show_distributed_load_page(project(), shell_->state);
  EXPECT_EQ(shell_->state.dialog_state, DS::kDistributedLoadOption);
  EXPECT_EQ(kit::get_tab(kLoads, fld::kLoadTabs), 112);
  EXPECT_EQ(project().lateral.distributed_shear[100], 0.0);
  EXPECT_EQ(project().lateral.distributed_load_rows, 1);

  project().lateral.static_load = 1;
  show_cyclic_load_page(project(), shell_->state);
  EXPECT_EQ(shell_->state.dialog_state, DS::kCyclicLoad);
  EXPECT_EQ(kit::get_tab(kLoads, fld::kLoadTabs), 125);
  EXPECT_EQ(kit::get_radio(125, fld::kStaticLoad), 1);
}

TEST_F(TreePages, NoCommandOfTheMainWindowOpensTheTree) {
  for (int id : {40022, 40023, 40027, 40019, 40021, 40032, 40033, 40034, 40035})
    EXPECT_FALSE(kt::command_exists(id)) << id;
  EXPECT_FALSE(kit::dialog_is_loaded(kTree));
}

}  // namespace
}  // namespace borvane::input
