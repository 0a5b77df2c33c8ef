// The soil-layer dialog on a new project, driven as a user would: fields found by their captions, the
// list, the buttons, the close box.

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>

#include "gui/command_ids.h"
#include "input/field_changed.h"
#include "input/layer_list_editing.h"
#include "input/layer_page.h"
#include "input_shell_fixture.h"
#include "model/codes.h"
#include "projectfile/project_file.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
namespace cmd = app::cmd;
namespace fld = gui::fld;
namespace c = model::LayerModelCode;

constexpr int kFrame = 120;
constexpr int kBasic = 121;
constexpr int kPanel = 122;

class LayerDialog : public InputShellTest {
 protected:
  void SetUp() override {
    InputShellTest::SetUp();
    kt::set_unscripted_handler([](const kt::Question& q) {
      ADD_FAILURE() << "unscripted question: " << q.title << " / " << q.text;
    });
  }

  model::LayerTable& layers() { return shell_->project.layers; }
  model::ProgramState& state() { return shell_->state; }
  std::size_t at(int n) { return static_cast<std::size_t>(n - 1); }

  void open() { trigger(cmd::kRockLayerInput); }
  std::vector<std::string> list() { return kt::list_items(kFrame, fld::kLayerList); }
  void choose_layer(int n) {
    ASSERT_TRUE(kt::choose(kFrame, fld::kLayerList, n));
    pump();
  }
  // The method panel as its filler leaves it for layer n of model `code`: the method list at
  // `position`, and the state's record of the layout.
  void lay_out_panel(int n, std::int32_t code, int position) {
    kit::put_drop_list(kPanel, fld::kMethodList, {"First Method", "User Defined"}, position);
    state().method_panel = {n, code};
  }
  // The panel of the layer shown made the layer's own on the "Advanced" tab: both default boxes cleared,
  // the parameter of row 1 (captioned `row1`) typed as 0.9 and fs-max as 2222; then back to "Basic".
  void type_own_panel_values(const std::string& row1) {
    ASSERT_TRUE(kt::choose_tab(kFrame, fld::kLayerTabs, kPanel));
    pump();
    press(kPanel, "Resistance Parameters (Default)");
    type(kPanel, row1, "0.9");
    press(kPanel, "Maximum Resistance (Default)");
    type(kPanel, "Max Ultimate Shaft Resistance, fs-max", "2222");
    ASSERT_TRUE(kt::choose_tab(kFrame, fld::kLayerTabs, kBasic));
    pump();
  }
  // A table of `count` general rock layers named "R<n>" of thickness n.
  void make_layers(int count) {
    const model::LayerTable first = layers();
    layers().layer_count = count;
    for (int n = 1; n <= count; ++n) {
      const std::size_t i = at(n);
      layers().name[i] = "R" + std::to_string(n);
      layers().thickness[i] = n;
      layers().layer_type[i] = 2;
      layers().model_code[i] = c::kGeneralRock;
      layers().params[i] = first.params[0];
      layers().water_state[i] = 1;
      layers().strength_input_type[i] = 1;
      layers().default_strength[i] = 1;
    }
  }
};

// ---------------------------------------------------------------------------------------------------------
// The dialog on a new project

TEST_F(LayerDialog, NewProjectShowsTheFirstRockLayer) {
  open();
  ASSERT_TRUE(kit::dialog_is_shown(kFrame));
  EXPECT_EQ(kt::dialog_title(kFrame), "Soil Layer");
  const int list_id = field(kFrame, "Layer list");
  EXPECT_EQ(list_id, fld::kLayerList);
  EXPECT_EQ(list(), (std::vector<std::string>{"1     Rock Layer - 1", "2     Rock Layer - 2"}));
  EXPECT_EQ(kit::get_list(kFrame, list_id), 1);
  EXPECT_EQ(kt::field_text_colour(kFrame, list_id), (kit::Rgb{0, 0, 255}));
  EXPECT_EQ(text_of(kFrame, "Layer Name"), "Rock Layer - 1");
  EXPECT_EQ(kt::field_background(kFrame, field(kFrame, "Layer colour")), (kit::Rgb{193, 193, 255}));
  EXPECT_EQ(text_of(kFrame, "Soil Type"), "Rocks");
  EXPECT_EQ(text_of(kBasic, "Layer Thickness"), "5.000");
  EXPECT_TRUE(kit::get_check(kBasic, field(kBasic, "Input Layer below Water Table (if Checked)")));
  EXPECT_EQ(text_of(kBasic, "Total Unit Weight"), "24.00");
  const int ucs = field(kBasic, "Unconfined Compressive Strength");
  EXPECT_EQ(kit::get_radio(kBasic, ucs), 1);
  EXPECT_EQ(kt::field_text(kBasic, fld::kStrengthUnit), "(MPa)");
  EXPECT_EQ(text_of(kBasic, "Material Strength Parameter"), "2.500");
  EXPECT_FALSE(kt::field_enabled(kBasic, field(kBasic, "SPT-N (Alternative)")));
  EXPECT_FALSE(kt::field_enabled(kBasic, field(kBasic, "Cone Tip Resistance (Alternative)")));
  EXPECT_TRUE(kit::get_check(kBasic, field(kBasic, "Set to Default Value")));
  const int increment = field(kBasic, "Strength increment with layer depth,UCS-inc");
  EXPECT_EQ(kit::field_state(kBasic, increment), kit::kReadOnly);
  EXPECT_EQ(kt::field_text(kBasic, increment), "0.0000");
  for (const char* b : {"Add", "Insert", "Delete"}) EXPECT_TRUE(kt::field_enabled(kFrame, field(kFrame, b))) << b;
  EXPECT_EQ(state().current_layer, 1);
}

TEST_F(LayerDialog, EveryShownFieldOfTheDialogAndItsBasicPageHasItsOwnName) {
  open();
  std::map<std::string, std::set<std::pair<int, int>>> by_name;
  for (const auto& u : layer_page_field_uses()) {
    if (!kt::field_visible(u.dialog, u.field)) continue;
    if (u.kind == kit::FieldKind::label && u.field != fld::kLayerSwatch) continue;  // captions
    if (u.kind == kit::FieldKind::group) continue;
    const std::string name = kt::accessible_name(u.dialog, u.field);
    EXPECT_FALSE(name.empty()) << u.dialog << "/" << u.field;
    by_name[name].insert({u.dialog, u.field});
  }
  for (const auto& [name, fields] : by_name) EXPECT_EQ(fields.size(), 1u) << "\"" << name << "\" names several fields";
  EXPECT_TRUE(kit::check_field_uses(layer_page_field_uses()).empty())
      << ::testing::PrintToString(kit::check_field_uses(layer_page_field_uses()));
}

// ---------------------------------------------------------------------------------------------------------
// Add, Insert, Delete

TEST_F(LayerDialog, InsertAtTheFirstOfTwoLayers) {
  open();
  press(kFrame, "Insert");
  ASSERT_EQ(layers().layer_count, 3);
  EXPECT_EQ(list(), (std::vector<std::string>{"1     New Layer Inserted", "2     Rock Layer - 1",
                                              "3     Rock Layer - 2"}));
  EXPECT_EQ(kit::get_list(kFrame, fld::kLayerList), 1);
  EXPECT_EQ(text_of(kFrame, "Layer Name"), "New Layer Inserted");
  EXPECT_EQ(text_of(kBasic, "Layer Thickness"), "10.000");
  EXPECT_EQ(layers().model_code[0], c::kFhwaClay);
  EXPECT_EQ(state().current_layer, 1);
}

TEST_F(LayerDialog, AddFromTenLayersTakesThePaletteColours) {
  make_layers(10);
  open();
  press(kFrame, "Add");
  press(kFrame, "Add");
  ASSERT_EQ(layers().layer_count, 12);
  EXPECT_EQ(layers().colour[10], 224 + 256 * 244 + 65536 * 246);
  EXPECT_EQ(layers().colour[11], 236 + 256 * 232 + 65536 * 156);
  EXPECT_EQ(list().back(), "12   New Layer");
  EXPECT_EQ(kit::get_list(kFrame, fld::kLayerList), 12);
  EXPECT_EQ(kt::field_background(kFrame, fld::kLayerSwatch), (kit::Rgb{236, 232, 156}));
  EXPECT_EQ(layers().params[11][5], 480800.0);
}

TEST_F(LayerDialog, DeleteTheLastOfFiveThenLaterStoresGoToLayerFour) {
  make_layers(5);
  state().current_layer = 5;
  open();
  press(kFrame, "Delete");
  ASSERT_EQ(layers().layer_count, 4);
  EXPECT_EQ(list().size(), 4u);
  EXPECT_EQ(kit::get_list(kFrame, fld::kLayerList), 4);
  EXPECT_EQ(text_of(kFrame, "Layer Name"), "R4");
  EXPECT_EQ(state().current_layer, 4);
  // A change of the list selection stores the page into layer 4.
  type(kFrame, "Layer Name", "Fourth");
  choose_layer(2);
  EXPECT_EQ(layers().name[3], "Fourth");
  EXPECT_EQ(text_of(kFrame, "Layer Name"), "R2");
}

TEST_F(LayerDialog, DeleteOfLayerOneMovesEveryLayerUp) {
  make_layers(3);
  open();
  press(kFrame, "Delete");
  EXPECT_EQ(list(), (std::vector<std::string>{"1     R2", "2     R3"}));
  EXPECT_EQ(text_of(kFrame, "Layer Name"), "R2");
  EXPECT_EQ(layers().thickness[0], 2.0);
}

TEST_F(LayerDialog, FiftyLayersDisableAddAndInsertUntilDeleteAndOneLayerDisablesDelete) {
  make_layers(49);
  open();
  press(kFrame, "Add");
  ASSERT_EQ(layers().layer_count, 50);
  EXPECT_FALSE(kt::field_enabled(kFrame, fld::kLayerAdd));
  EXPECT_FALSE(kt::field_enabled(kFrame, fld::kLayerInsert));
  // A press that reaches the handler anyway does nothing.
  inject(kit::kPushButton, kFrame, fld::kLayerAdd);
  inject(kit::kPushButton, kFrame, fld::kLayerInsert);
  EXPECT_EQ(layers().layer_count, 50);
  kit::dialog_hide(kFrame);
  open();
  EXPECT_FALSE(kt::field_enabled(kFrame, fld::kLayerAdd));
  EXPECT_FALSE(kt::field_enabled(kFrame, fld::kLayerInsert));
  press(kFrame, "Delete");
  EXPECT_TRUE(kt::field_enabled(kFrame, fld::kLayerAdd));
  EXPECT_TRUE(kt::field_enabled(kFrame, fld::kLayerInsert));
  // Down to one layer: Delete greyed, and a press that reaches it keeps the layer.
  make_layers(2);
  kit::dialog_hide(kFrame);
  open();
  press(kFrame, "Delete");
  EXPECT_EQ(layers().layer_count, 1);
  EXPECT_FALSE(kt::field_enabled(kFrame, fld::kLayerDelete));
  inject(kit::kPushButton, kFrame, fld::kLayerDelete);
  EXPECT_EQ(layers().layer_count, 1);
}

TEST_F(LayerDialog, NoLayersShowAnEmptyListAndAddOnly) {
  layers().layer_count = 0;
  open();
  EXPECT_TRUE(list().empty());
  EXPECT_TRUE(kt::field_enabled(kFrame, fld::kLayerAdd));
  EXPECT_FALSE(kt::field_enabled(kFrame, fld::kLayerInsert));
  EXPECT_FALSE(kt::field_enabled(kFrame, fld::kLayerDelete));
  const model::Project before = shell_->project;
  press(kFrame, "Apply");
  EXPECT_EQ(shell_->project, before);
  press(kFrame, "Add");
  EXPECT_EQ(layers().layer_count, 1);
  EXPECT_EQ(list(), std::vector<std::string>{"1     New Layer"});
}

// Typing on the page then Insert: the edits stay with the layer they were typed on, now layer 2. The new
// layer 1 is stored by its panel's method: general rock with its own defaults.
TEST_F(LayerDialog, InsertKeepsTheTypedThicknessAndTheNewLayerStoresGeneralRockDefaults) {
  open();
  type(kBasic, "Layer Thickness", "7.25");
  press(kFrame, "Insert");
  EXPECT_EQ(layers().thickness[1], 7.25);
  EXPECT_EQ(layers().name[1], "Rock Layer - 1");
  // The panel as laid out for the inserted layer's FHWA clay: its first method names general rock.
  lay_out_panel(1, c::kFhwaClay, 1);
  press(kFrame, "OK");
  EXPECT_FALSE(kit::dialog_is_shown(kFrame));
  EXPECT_EQ(layers().model_code[0], c::kGeneralRock);
  EXPECT_EQ(layers().params[0][2], 0.25);  // general rock Alpha, not the clay's 0.55
  EXPECT_EQ(layers().params[0][3], 0.5);
  EXPECT_EQ(layers().params[0][4], 2.5);
  // Er-m = 215 sqrt(35) x 1000 kPa for the inserted 35 (python3: 1271957.1533664176).
  EXPECT_NEAR(layers().params[0][5], 1271957.1533664176, 1e-6);
  EXPECT_EQ(layers().params[0][6], 0.25);
  EXPECT_EQ(layers().thickness[1], 7.25);
}

// ---------------------------------------------------------------------------------------------------------
// The reader

TEST_F(LayerDialog, NullLayerIsWaterBelowTheTableAndAirAbove) {
  open();
  kit::select_drop_list(kFrame, fld::kSoilType, 1);
  press(kFrame, "OK");
  EXPECT_EQ(layers().model_code[0], c::kNullWater);
  EXPECT_EQ(layers().params[0], (std::array<double, 8>{10, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(layers().fs_max[0], 0.0);
  EXPECT_EQ(layers().default_py_para[0], 0);
  EXPECT_EQ(layers().layer_type[0], 1);
  open();
  EXPECT_FALSE(kt::field_visible(kBasic, fld::kLayerStrength));
  EXPECT_FALSE(kt::field_visible(kBasic, fld::kUnitWeight));
  EXPECT_FALSE(kt::tab_enabled(kFrame, fld::kLayerTabs, kPanel));
  click(kBasic, field(kBasic, "Input Layer below Water Table (if Checked)"));
  press(kFrame, "OK");
  EXPECT_EQ(layers().model_code[0], c::kNullAir);
  EXPECT_EQ(layers().params[0], (std::array<double, 8>{}));
  EXPECT_EQ(layers().water_state[0], 0);
}

// The panel counts only when it was laid out for this layer and the model the page names; otherwise the
// layer takes that model's defaults.
TEST_F(LayerDialog, PanelFieldsAreStoredOnlyWhenThePanelWasLaidOutForThisLayerAndModel) {
  struct Case {
    int panel_layer;
    std::int32_t panel_code;
    int position;  // 1 general rock, 2 user-defined rock
    bool panel_read;
  };
  const Case cases[] = {
      {1, c::kGeneralRock, 1, true},   {2, c::kGeneralRock, 1, false}, {1, c::kUserRock, 1, false},
      {1, c::kUserRock, 2, true},      {1, c::kGeneralRock, 2, false}, {0, 0, 1, false},
      {1, c::kFhwaClay, 1, false},
  };
  open();
  for (const Case& k : cases) {
    SCOPED_TRACE(std::to_string(k.panel_layer) + "/" + std::to_string(k.panel_code) + "/" + std::to_string(k.position));
    lay_out_panel(k.panel_layer, k.panel_code, k.position);
    for (std::size_t s = 0; s < 5; ++s) kit::put_double(kPanel, fld::kParameters[s], 11.0 + s);
    kit::put_double(kPanel, fld::kFsMax, 321.0);
    kit::put_double(kPanel, fld::kFbMax, 4321.0);
    kit::put_check(kPanel, fld::kParameterDefault, false);
    kit::select_radio(kPanel, fld::kTzOptionSecond);
    ASSERT_TRUE(read_layer_page(shell_->project, state(), 1, StoreMode::refuse));
    const auto& p = layers().params[0];
    const bool user = k.position == 2;
    EXPECT_EQ(layers().model_code[0], user ? c::kUserRock : c::kGeneralRock);
    if (k.panel_read) {
      EXPECT_EQ(p[2], 11.0);
      EXPECT_EQ(p[5], 14.0);
      EXPECT_EQ(p[6], user ? 0.0 : 15.0);  // user-defined rock reads four parameters
      EXPECT_EQ(layers().fs_max[0], 321.0);
      EXPECT_EQ(layers().default_py_para[0], 0);
      EXPECT_EQ(layers().tz_option[0], 2);
    } else if (user) {
      // User-defined rock starts at fs 500, fb 7500, Er-m 215 sqrt(2.5) x 1000 (python3:
      // 339944.8484681008), Mu-m 0.25.
      EXPECT_EQ(p[2], 500.0);
      EXPECT_EQ(p[3], 7500.0);
      EXPECT_NEAR(p[4], 339944.8484681008, 1e-6);
      EXPECT_EQ(p[5], 0.25);
      EXPECT_EQ(p[6], 0.0);
    } else {
      EXPECT_EQ(p[2], 0.25);
      EXPECT_EQ(p[3], 0.5);
      EXPECT_EQ(p[4], 2.5);
      EXPECT_NEAR(p[5], 339944.8484681008, 1e-6);
      EXPECT_EQ(p[6], 0.25);
    }
    if (!k.panel_read) {
      EXPECT_EQ(layers().fs_max[0], 1000.0);
      EXPECT_EQ(layers().fb_max[0], 90000.0);
      EXPECT_EQ(layers().default_py_para[0], 1);
      EXPECT_EQ(layers().tz_option[0], 1);
    }
  }
}

TEST_F(LayerDialog, AMethodPositionWithoutAModelKeepsCodeAndParameters) {
  open();
  const auto before = layers().params[0];
  lay_out_panel(1, c::kGeneralRock, 0);
  type(kFrame, "Layer Name", "Renamed");
  type(kBasic, "Total Unit Weight", "21");
  press(kFrame, "Apply");
  EXPECT_EQ(layers().name[0], "Renamed");
  EXPECT_EQ(layers().model_code[0], c::kGeneralRock);
  EXPECT_EQ(layers().params[0], before);
}

// A granular layer on a rock socket has no page: the list passes through it and it keeps its values.
TEST_F(LayerDialog, ALayerTypeWithoutAPageKeepsItsValuesWhenTheListPassesThroughIt) {
  make_layers(3);
  layers().layer_type[1] = 3;
  layers().model_code[1] = c::kFhwaSand;
  layers().params[1] = {19, 33, 1.5, 0, 0, 0, 0, 0};
  layers().water_state[1] = 0;
  const model::LayerTable before = layers();
  open();
  lay_out_panel(1, c::kGeneralRock, 1);
  choose_layer(2);
  EXPECT_EQ(text_of(kBasic, "Layer Thickness"), "2.000");
  EXPECT_FALSE(kt::field_enabled(kFrame, fld::kSoilType));
  EXPECT_EQ(kit::get_drop_list(kFrame, fld::kSoilType), 0);
  EXPECT_FALSE(kt::field_visible(kBasic, fld::kLayerStrength));
  EXPECT_FALSE(kt::tab_enabled(kFrame, fld::kLayerTabs, kPanel));
  choose_layer(3);
  EXPECT_EQ(layers().layer_type[1], 3);
  EXPECT_EQ(layers().model_code[1], c::kFhwaSand);
  EXPECT_EQ(layers().params[1], before.params[1]);
  EXPECT_EQ(layers().water_state[1], 0);
  EXPECT_EQ(text_of(kFrame, "Soil Type"), "Rocks");
  EXPECT_TRUE(kt::field_enabled(kFrame, fld::kSoilType));
}

TEST_F(LayerDialog, TypingThatIsNoThicknessIsRefusedByApplyAndKeptByTheCloseBox) {
  open();
  for (const char* typed : {"0.2", "abc"}) {
    SCOPED_TRACE(typed);
    kt::clear_questions();
    kt::answer_message_box(kit::Answer::ok);
    type(kBasic, "Layer Thickness", typed);
    type(kFrame, "Layer Name", "Changed");
    press(kFrame, "Apply");
    EXPECT_EQ(only_message().text, "\"Layer Thickness\" needs a number from 0.5 to 100.");
    EXPECT_EQ(layers().thickness[0], 5.0);
    EXPECT_EQ(layers().name[0], "Rock Layer - 1");
    EXPECT_TRUE(kit::dialog_is_shown(kFrame));
  }
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::ok);
  ASSERT_TRUE(kt::close_box(kFrame));
  pump();
  EXPECT_EQ(only_message().text,
            "\"Layer Thickness\" needs a number from 0.5 to 100. The previous value is kept.");
  EXPECT_EQ(layers().thickness[0], 5.0);
  EXPECT_EQ(layers().name[0], "Changed");
  EXPECT_FALSE(kit::dialog_is_shown(kFrame));
}

// Below the water table a layer must weigh more than water. Apply, OK and a switch to another layer
// refuse 10 kN/m^3 or less with the rule, the focus on the unit weight, the typing left on the page
// and the layer unchanged; above 10 is taken, and a dry layer still takes the range's 5.
TEST_F(LayerDialog, BelowTheWaterTableTheUnitWeightMustExceedWaters) {
  const std::string rule =
      "Below the water table the total unit weight must be greater than 10 kN/m^3 (the unit weight of water).";
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Apply", [this] { press(kFrame, "Apply"); }},
      {"OK", [this] { press(kFrame, "OK"); }},
      {"switch", [this] { choose_layer(2); }},
  };
  for (const auto& [way, store] : ways) {
    for (const char* typed : {"10", "6"}) {
      SCOPED_TRACE(std::string(way) + " " + typed);
      open();
      kt::clear_questions();
      kt::answer_message_box(kit::Answer::ok);
      ASSERT_TRUE(kit::get_check(kBasic, fld::kBelowWaterTable));
      type(kBasic, "Total Unit Weight", typed);
      type(kFrame, "Layer Name", "Changed");
      store();
      const auto q = only_message();
      EXPECT_EQ(q.title, "Soil Layer");
      EXPECT_EQ(q.text, rule);
      EXPECT_EQ(kt::focused_field(), (kt::FieldRef{kBasic, fld::kUnitWeight}));
      EXPECT_EQ(layers().params[0][0], 24.0);
      EXPECT_EQ(layers().name[0], "Rock Layer - 1");
      EXPECT_TRUE(kit::dialog_is_shown(kFrame));
      EXPECT_EQ(selected_layer(), 1);
      EXPECT_EQ(state().current_layer, 1);
      EXPECT_EQ(text_of(kBasic, "Total Unit Weight"), typed);
    }
    SCOPED_TRACE(std::string(way) + " 10.01");
    open();
    kt::clear_questions();
    type(kBasic, "Total Unit Weight", "10.01");
    store();
    EXPECT_TRUE(kt::questions().empty());
    EXPECT_EQ(layers().params[0][0], 10.01);
    layers().params[0][0] = 24.0;
  }

  // A dry layer takes 5; ticking the water box over that weight is refused.
  state().current_layer = 1;
  open();
  kt::clear_questions();
  click(kBasic, field(kBasic, "Input Layer below Water Table (if Checked)"));
  type(kBasic, "Total Unit Weight", "5");
  press(kFrame, "Apply");
  EXPECT_TRUE(kt::questions().empty());
  EXPECT_EQ(layers().water_state[0], 0);
  EXPECT_EQ(layers().params[0][0], 5.0);
  kt::answer_message_box(kit::Answer::ok);
  click(kBasic, field(kBasic, "Input Layer below Water Table (if Checked)"));
  press(kFrame, "Apply");
  EXPECT_EQ(only_message().text, rule);
  EXPECT_EQ(kt::focused_field(), (kt::FieldRef{kBasic, fld::kUnitWeight}));
  EXPECT_EQ(layers().water_state[0], 0);
}

// The close box stores what it can: the rest of the page goes in, the water state and the unit weight
// stay as the layer had them.
TEST_F(LayerDialog, TheCloseBoxKeepsTheWaterStateAndWeightOfALayerLighterThanWater) {
  open();
  kt::answer_message_box(kit::Answer::ok);
  type(kBasic, "Total Unit Weight", "8");
  type(kFrame, "Layer Name", "Changed");
  ASSERT_TRUE(kt::close_box(kFrame));
  pump();
  EXPECT_EQ(only_message().text,
            "Below the water table the total unit weight must be greater than 10 kN/m^3 (the unit weight of water). "
            "The previous value is kept.");
  EXPECT_EQ(layers().name[0], "Changed");
  EXPECT_EQ(layers().params[0][0], 24.0);
  EXPECT_EQ(layers().water_state[0], 1);
  EXPECT_FALSE(kit::dialog_is_shown(kFrame));
}

TEST_F(LayerDialog, WithoutAListSelectionStoresGoToTheCurrentLayer) {
  open();
  choose_layer(2);
  kit::select_list(kFrame, fld::kLayerList, 0);
  ASSERT_EQ(selected_layer(), 0);
  EXPECT_EQ(layer_to_store(state()), 2);
  type(kFrame, "Layer Name", "Second");
  press(kFrame, "Apply");
  EXPECT_EQ(layers().name[1], "Second");
  EXPECT_EQ(layers().name[0], "Rock Layer - 1");
  // A current layer beyond the table: nothing is stored.
  kit::select_list(kFrame, fld::kLayerList, 0);
  state().current_layer = 9;
  const model::Project before = shell_->project;
  EXPECT_FALSE(read_layer_page(shell_->project, state(), layer_to_store(state()), StoreMode::keep));
  EXPECT_EQ(shell_->project, before);
}

// ---------------------------------------------------------------------------------------------------------
// Field changes

TEST_F(LayerDialog, TheDirectValueOfARockLayerAgainChangesNothingAndItsIncrementIsStored) {
  open();
  lay_out_panel(1, c::kGeneralRock, 1);
  click(kBasic, field(kBasic, "Set to Default Value"));
  const int increment = fld::kStrengthIncrement;
  EXPECT_EQ(kit::field_state(kBasic, increment), kit::kEnabled);
  type(kBasic, "Strength increment with layer depth,UCS-inc", "0.125");
  click(kBasic, field(kBasic, "Unconfined Compressive Strength"));
  EXPECT_FALSE(kit::get_check(kBasic, fld::kDefaultStrength));
  EXPECT_EQ(kt::field_text(kBasic, increment), "0.125");
  EXPECT_EQ(kt::field_text(kBasic, fld::kIncrementCaption), "Strength increment with layer depth,UCS-inc");
  press(kFrame, "OK");
  EXPECT_EQ(layers().params[0][7], 0.125);
  EXPECT_EQ(layers().default_strength[0], 0);
  // Ticked again: read-only 0, which is what the layer then stores.
  open();
  lay_out_panel(1, c::kGeneralRock, 1);
  EXPECT_EQ(kt::field_text(kBasic, increment), "0.1250");
  click(kBasic, field(kBasic, "Set to Default Value"));
  EXPECT_EQ(kit::field_state(kBasic, increment), kit::kReadOnly);
  EXPECT_EQ(kt::field_text(kBasic, increment), "0.0000");
  press(kFrame, "OK");
  EXPECT_EQ(layers().params[0][7], 0.0);
}

TEST_F(LayerDialog, AStoredSptRockLayerShowsBlowCountsWithTheButtonSelectedButDisabled) {
  layers().strength_input_type[0] = 2;
  open();
  EXPECT_EQ(kit::get_radio(kBasic, fld::kStrengthKind), 2);
  EXPECT_EQ(kt::field_text(kBasic, fld::kStrengthUnit), "(Blow Counts)");
  EXPECT_FALSE(kt::field_enabled(kBasic, fld::kStrengthSpt));
  // The direct value chosen: the unit follows, the rest of the rock page stays.
  click(kBasic, fld::kStrengthKind);
  EXPECT_EQ(kt::field_text(kBasic, fld::kStrengthUnit), "(MPa)");
  EXPECT_EQ(kt::field_text(kBasic, fld::kIncrementCaption), "Strength increment with layer depth,UCS-inc");
}

TEST_F(LayerDialog, SwitchingLayersStoresTheLayerShownBeforeAndTheSameLayerAgainStoresIt) {
  open();
  type(kBasic, "Layer Thickness", "6.5");
  choose_layer(2);
  EXPECT_EQ(layers().thickness[0], 6.5);
  EXPECT_EQ(text_of(kBasic, "Layer Thickness"), "10.000");
  EXPECT_EQ(state().current_layer, 2);
  type(kBasic, "Layer Thickness", "12");
  choose_layer(2);
  EXPECT_EQ(layers().thickness[1], 12.0);
  EXPECT_EQ(text_of(kBasic, "Layer Thickness"), "12.000");
}

TEST_F(LayerDialog, TabsStoreAndGreyNothingAndListEditsWaitForApply) {
  run_analysis();
  open();
  type(kBasic, "Layer Thickness", "6");
  ASSERT_TRUE(kt::choose_tab(kFrame, fld::kLayerTabs, kPanel));
  pump();
  EXPECT_EQ(layers().thickness[0], 6.0);
  EXPECT_TRUE(all_result_commands(true));
  press(kFrame, "Add");
  press(kFrame, "Insert");
  press(kFrame, "Delete");
  kt::answer_colour(kit::Rgb{1, 2, 3});
  press(kFrame, "Color");
  EXPECT_TRUE(all_result_commands(true));
  press(kFrame, "Apply");
  EXPECT_TRUE(all_result_commands(false));
}

TEST_F(LayerDialog, ColourChosenOrCancelled) {
  open();
  choose_layer(2);
  kt::answer_colour(kit::Rgb{10, 20, 30});
  press(kFrame, "Color");
  ASSERT_FALSE(kt::questions().empty());
  EXPECT_EQ(kt::questions().back().title, "Soil Layer Color");
  EXPECT_EQ(kt::questions().back().colour, (kit::Rgb{236, 232, 156}));
  EXPECT_EQ(layers().colour[1], 10 + 256 * 20 + 65536 * 30);
  EXPECT_EQ(kt::field_background(kFrame, fld::kLayerSwatch), (kit::Rgb{10, 20, 30}));
  kt::answer_colour(std::nullopt);
  press(kFrame, "Color");
  EXPECT_EQ(layers().colour[1], 10 + 256 * 20 + 65536 * 30);
  EXPECT_EQ(kt::field_background(kFrame, fld::kLayerSwatch), (kit::Rgb{10, 20, 30}));
}

TEST_F(LayerDialog, ColoursBeyondTwentyFourBitsAreMasked) {
  EXPECT_EQ(layer_colour_rgb(0x7F000000 | (1 + 256 * 2 + 65536 * 3)), (kit::Rgb{1, 2, 3}));
  EXPECT_EQ(layer_colour_rgb(-1), (kit::Rgb{255, 255, 255}));
}

TEST_F(LayerDialog, DoubleClickOnABandOpensTheDialogOnThatLayer) {
  pick_layer_ = 2;
  inject(kit::kDoubleClick, app::kProfilePane, 0);
  ASSERT_TRUE(kit::dialog_is_shown(kFrame));
  EXPECT_EQ(kit::get_list(kFrame, fld::kLayerList), 2);
  EXPECT_EQ(text_of(kFrame, "Layer Name"), "Rock Layer - 2");
  kit::dialog_hide(kFrame);
  pick_layer_ = 0;
  inject(kit::kDoubleClick, app::kProfilePane, 0);
  EXPECT_FALSE(kit::dialog_is_shown(kFrame));
}

TEST_F(LayerDialog, UntickingMaximumResistanceShowsTheDefaultsEditable) {
  open();
  kit::put_check(kPanel, fld::kMaximumDefault, true);
  kit::put_check(kPanel, fld::kMaximumDefault, false);
  inject(kit::kFieldChanged, kPanel, 0, fld::kMaximumDefault);
  EXPECT_EQ(layers().max_resistance_default[0], 0);
  EXPECT_EQ(kt::field_text(kPanel, fld::kFsMax), "1000.0");
  EXPECT_EQ(kt::field_text(kPanel, fld::kFbMax), "90000.0");
  EXPECT_EQ(kit::field_state(kPanel, fld::kFsMax), kit::kEnabled);
  EXPECT_EQ(kit::field_state(kPanel, fld::kFbMax), kit::kEnabled);
  kit::put_check(kPanel, fld::kMaximumDefault, true);
  inject(kit::kFieldChanged, kPanel, 0, fld::kMaximumDefault);
  EXPECT_EQ(layers().max_resistance_default[0], 1);
  EXPECT_EQ(kit::field_state(kPanel, fld::kFsMax), kit::kReadOnly);
  // Stiffness default box: read-only 0 while ticked.
  kit::put_check(kPanel, fld::kStiffnessDefault, true);
  inject(kit::kFieldChanged, kPanel, 0, fld::kStiffnessDefault);
  EXPECT_EQ(kit::field_state(kPanel, 1281), kit::kReadOnly);
  EXPECT_EQ(kt::field_text(kPanel, 1281), "0.000");
  kit::put_check(kPanel, fld::kStiffnessDefault, false);
  inject(kit::kFieldChanged, kPanel, 0, fld::kStiffnessDefault);
  EXPECT_EQ(kit::field_state(kPanel, 1281), kit::kEnabled);
}

TEST_F(LayerDialog, TheSameSoilTypeDoesNothingAnotherResetsTheLayer) {
  open();
  kt::clear_records();
  inject(kit::kFieldChanged, kFrame, 0, fld::kSoilType);
  EXPECT_FALSE(stub_reached("reset_layer_on_type_change"));
  kit::select_drop_list(kFrame, fld::kSoilType, 1);
  inject(kit::kFieldChanged, kFrame, 0, fld::kSoilType);
  EXPECT_TRUE(stub_reached("reset_layer_on_type_change") || layers().layer_type[0] == 1);
}

// ---------------------------------------------------------------------------------------------------------
// Layers whose model has no method panel

// What the project file stores of one layer: its soil record and its display record.
struct StoredLayer {
  std::string name;
  std::int32_t water_state, layer_type, model_code, strength_input_type, tz_option, qw_option;
  double thickness, fs_max, fb_max;
  std::array<double, model::kLayerParams> params;
  std::int32_t colour, default_stiffness, default_strength, default_py_para, max_resistance_default;
  friend bool operator==(const StoredLayer&, const StoredLayer&) = default;
  friend std::ostream& operator<<(std::ostream& os, const StoredLayer& l) {
    os << l.name << " type " << l.layer_type << " code " << l.model_code << " params";
    for (double v : l.params) os << ' ' << v;
    return os << " fs-max " << l.fs_max << " fb-max " << l.fb_max << " options " << l.tz_option << '/'
              << l.qw_option << " switches " << l.default_stiffness << l.default_strength << l.default_py_para
              << l.max_resistance_default;
  }
};

// The layer named `name` as the project file at `path` stores it.
StoredLayer stored_layer(const std::string& path, const std::string& name) {
  model::Project p;
  std::int32_t results_state = 0;
  auto results = std::make_unique<model::Results>();
  EXPECT_TRUE(projectfile::read_project_file(path, p, results_state, *results).ok()) << path;
  const model::LayerTable& t = p.layers;
  for (std::size_t i = 0; i < static_cast<std::size_t>(t.layer_count); ++i) {
    if (t.name[i] != name) continue;
    return {t.name[i],         t.water_state[i],         t.layer_type[i],       t.model_code[i],
            t.strength_input_type[i], t.tz_option[i],   t.qw_option[i],        t.thickness[i],
            t.fs_max[i],       t.fb_max[i],              t.params[i],           t.colour[i],
            t.default_stiffness[i], t.default_strength[i], t.default_py_para[i], t.max_resistance_default[i]};
  }
  ADD_FAILURE() << "no layer " << name << " in " << path;
  return {};
}

// A rock layer whose model code has no panel (a code only a file names), every stored value its own.
void set_layer_without_panel(model::LayerTable& t, std::size_t i, std::int32_t code) {
  t.name[i] = "Mudstone";
  t.layer_type[i] = model::LayerType::kCohesiveOrRock;
  t.model_code[i] = code;
  t.water_state[i] = 1;
  t.thickness[i] = 7.5;
  t.strength_input_type[i] = model::StrengthInputType::kDirect;
  t.params[i] = {21.5, 7.25, 0.35, 0.6, 3.1, 250000.0, 0.3, 0.05};
  t.fs_max[i] = 1500.0;
  t.fb_max[i] = 50000.0;
  t.tz_option[i] = 2;
  t.qw_option[i] = 2;
  t.default_strength[i] = 0;
  t.default_py_para[i] = 0;
  t.default_stiffness[i] = 1;
  t.max_resistance_default[i] = 0;
}

// Delete of the layer above a layer whose model has no panel shows that layer in the deleted layer's
// place, the panel still laid out with the deleted layer's values; whatever path then stores the page,
// the layer's stored bytes stay as they were.
TEST_F(LayerDialog, DeleteBesideALayerWithoutAPanelLeavesItsStoredBytes) {
  struct Path {
    const char* name;
    std::int32_t code;  // codes only a file names
    std::function<void()> store;
  };
  const Path paths[] = {
      {"Apply", 234, [&] { press(kFrame, "Apply"); }},
      {"OK", 135, [&] { press(kFrame, "OK"); }},
      {"close box", 136, [&] { ASSERT_TRUE(kt::close_box(kFrame)); pump(); }},
      {"tab Advanced, then Basic", 999,
       [&] {
         ASSERT_TRUE(kt::choose_tab(kFrame, fld::kLayerTabs, kPanel));
         pump();
         ASSERT_TRUE(kt::choose_tab(kFrame, fld::kLayerTabs, kBasic));
         pump();
       }},
      {"switch to layer 1 and back", 234, [&] { choose_layer(1); choose_layer(2); choose_layer(1); }},
      {"Add", 234, [&] { press(kFrame, "Add"); }},
  };
  const model::LayerTable fresh = layers();
  for (const Path& path : paths) {
    SCOPED_TRACE(std::string(path.name) + ", code " + std::to_string(path.code));
    if (kit::dialog_is_shown(kFrame)) {
      ASSERT_TRUE(kt::close_box(kFrame));
      pump();
    }
    layers() = fresh;
    make_layers(3);
    set_layer_without_panel(layers(), 2, path.code);
    state().current_layer = 2;
    trigger(cmd::kSave);
    const StoredLayer before = stored_layer(new_file(), "Mudstone");
    ASSERT_EQ(before.model_code, path.code);

    open();
    ASSERT_EQ(text_of(kFrame, "Layer Name"), "R2");
    type_own_panel_values("Empirical Factor for Shaft Resistance, Alpha");
    press(kFrame, "Delete");
    ASSERT_EQ(text_of(kFrame, "Layer Name"), "Mudstone");
    path.store();
    trigger(cmd::kSave);
    EXPECT_EQ(stored_layer(new_file(), "Mudstone"), before);
  }
}

// A layer without a panel (here null water) shown in place of a deleted layer leaves no record of the
// deleted layer's panel: made "Cohesive Soils" on a driven pile, it takes the fresh defaults of the model
// the method list names, not the values typed into the deleted layer's panel.
TEST_F(LayerDialog, ANullLayerMadeSoilAfterADeleteTakesFreshDefaults) {
  shell_->project.pile.installation_type = model::PileInstallationType::kDriven;
  make_layers(3);
  layers().model_code[0] = c::kApiClay;
  layers().params[0] = {18.0, 40.0, 0.5, 0, 0, 0, 0, 0};
  layers().default_py_para[0] = 1;
  layers().max_resistance_default[0] = 1;
  layers().layer_type[1] = model::LayerType::kNull;
  layers().model_code[1] = c::kNullWater;
  layers().params[1] = {10.0, 0, 0, 0, 0, 0, 0, 0};
  state().current_layer = 1;
  open();
  ASSERT_EQ(kt::field_text(kPanel, field(kPanel, "Method Name")), "API Method");
  type_own_panel_values("Alpha");
  press(kFrame, "Delete");
  ASSERT_EQ(text_of(kFrame, "Layer Name"), "R2");
  EXPECT_EQ(state().method_panel, model::MethodPanelShown{});

  // The water layer's 10 kN/m^3 stays with the clay (a driven pile's reset keeps the slots): below the
  // water table the store says that the clay must weigh more, and keeps the weight.
  kt::clear_questions();
  kt::answer_message_box(kit::Answer::ok);
  ASSERT_TRUE(kt::choose(kFrame, fld::kSoilType, 2));  // "Cohesive Soils"
  pump();
  EXPECT_EQ(only_message().text,
            "Below the water table the total unit weight must be greater than 10 kN/m^3 (the unit weight of water). "
            "The previous value is kept.");
  EXPECT_EQ(layers().layer_type[0], model::LayerType::kCohesiveOrRock);
  EXPECT_EQ(layers().model_code[0], c::kApiClay);
  EXPECT_EQ(layers().default_py_para[0], 1);
  EXPECT_NE(layers().params[0][2], 0.9);
  EXPECT_EQ(layers().fs_max[0], 1000.0);
  EXPECT_EQ(layers().fb_max[0], 90000.0);
}

// Another project opened after an edit of the first one's layer: its layer without a panel is stored as
// it came, whatever the dialog's panel still shows of the first project.
TEST_F(LayerDialog, ASecondProjectKeepsItsLayerWithoutAPanel) {
  open();
  ASSERT_TRUE(kt::choose_tab(kFrame, fld::kLayerTabs, kPanel));
  pump();
  press(kPanel, "Resistance Parameters (Default)");
  type(kPanel, "Elastic Rock Mass Modulus, Er-m", "123456");
  press(kFrame, "OK");
  ASSERT_EQ(layers().params[0][5], 123456.0);

  model::Project second = shell_->project;
  set_layer_without_panel(second.layers, 0, 234);
  const std::string second_path = path("Second.BVN").string();
  auto no_results = std::make_unique<model::Results>();
  ASSERT_TRUE(projectfile::write_project_file(second_path, second, 0, *no_results).ok());
  const StoredLayer before = stored_layer(second_path, "Mudstone");

  kt::answer_message_box(kit::Answer::no);  // the first project's edit is not saved
  kt::answer_open_file(second_path);
  trigger(cmd::kOpen);
  ASSERT_EQ(shell_->state.file_names.file_name, second_path);
  EXPECT_EQ(state().method_panel, model::MethodPanelShown{});

  open();
  ASSERT_EQ(text_of(kFrame, "Layer Name"), "Mudstone");
  press(kFrame, "Apply");
  ASSERT_TRUE(kt::choose_tab(kFrame, fld::kLayerTabs, kPanel));
  pump();
  press(kFrame, "OK");
  trigger(cmd::kSave);
  EXPECT_EQ(stored_layer(second_path, "Mudstone"), before);
}

}  // namespace
}  // namespace borvane::input
