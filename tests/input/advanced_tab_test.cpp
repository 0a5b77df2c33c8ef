// The "Advanced" tab of the soil-layer dialog on a new project, tried as a new user would: every field
// found by its caption, choices made in the lists and boxes, Apply, Save and the saved text twin.

#include <memory>
#include <string>
#include <vector>

#include "input_shell_fixture.h"
#include "projectfile/project_file.h"
#include "projectfile/project_text_file.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
namespace cmd = app::cmd;

// Every field below is looked up inside one of these two: the dialog's frame, or the panel of the
// "Advanced" tab that choose_tab opens from the frame.
constexpr int kFrame = 120;
constexpr int kPanel = 122;
// The captions must match the panel's text exactly. kMum has no blank after its comma, while the
// "User Defined" test uses a caption with one, so the two name different fields.
constexpr const char* kAlpha = "Empirical Factor for Shaft Resistance, Alpha";
constexpr const char* kBeta = "Empirical Factor for Shaft Resistance, Beta";
constexpr const char* kNcr = "Bearing Capacity Factor, Ncr";
constexpr const char* kErm = "Elastic Rock Mass Modulus, Er-m";
constexpr const char* kMum = "Poisson's Ratio of rock mass,Mu-m";
constexpr const char* kDefaultBox = "Resistance Parameters (Default)";

class AdvancedTab : public InputShellTest {
 protected:
  // "Rock Layer Input", then the tab "Advanced".
  void open_advanced() {
    // An ASSERT inside this void helper ends only the helper, not the test. Each caller therefore
    // goes on after a failed open, and later checks fail in their own right.
    trigger(cmd::kRockLayerInput);
    // The pump lets the command take effect, so the dialog is shown before it is checked.
    pump();
    ASSERT_TRUE(kit::dialog_is_shown(kFrame));
    ASSERT_TRUE(kt::choose_tab(kFrame, 1001, kPanel));
    pump();
  }
  // The list is matched on exact item text. A name that is absent records a non-fatal failure and
  // chooses nothing.
  void choose_method(const std::string& name) {
    const int list = field(kPanel, "Method Name");
    const auto items = kt::list_items(kPanel, list);
    for (std::size_t k = 0; k < items.size(); ++k) {
      if (items[k] == name) {
        // kt::choose takes a 1-based position, so vector index k becomes k + 1.
        ASSERT_TRUE(kt::choose(kPanel, list, static_cast<int>(k + 1)));
        pump();
        return;
      }
    }
    ADD_FAILURE() << "no method \"" << name << "\"";
  }
  // This gives the field's state, which the tests compare with kit::kReadOnly or kit::kEnabled.
  int state_of(const std::string& caption) { return kit::field_state(kPanel, field(kPanel, caption)); }
  model::LayerTable& layers() { return shell_->project.layers; }
};

TEST_F(AdvancedTab, ARockLayerShowsGeneralRockWithItsDefaultsReadOnly) {
  open_advanced();
  const int list = field(kPanel, "Method Name");
  // "General Rock" is first and "User Defined" second, so choose_method("User Defined") chooses
  // position 2.
  EXPECT_EQ(kt::list_items(kPanel, list), (std::vector<std::string>{"General Rock", "User Defined"}));
  EXPECT_EQ(kt::field_text(kPanel, list), "General Rock");
  EXPECT_TRUE(kit::get_check(kPanel, field(kPanel, kDefaultBox)));
  // The layer's UCS is 2.5 MPa: Er-m = 215 x sqrt(2.5) x 1000 = 339944.85 kPa (python3).
  const std::pair<const char*, const char*> rows[] = {
      {kAlpha, "0.25"}, {kBeta, "0.50"}, {kNcr, "2.50"}, {kErm, "3.399E+05"}, {kMum, "0.25"}};
  // Each default value must be shown and also read-only while the default box is checked.
  for (const auto& [caption, text] : rows) {
    EXPECT_EQ(text_of(kPanel, caption), text) << caption;
    EXPECT_EQ(state_of(caption), kit::kReadOnly) << caption;
  }
  EXPECT_TRUE(kit::get_check(kPanel, field(kPanel, "Maximum Resistance (Default)")));
  EXPECT_EQ(text_of(kPanel, "Max Ultimate Shaft Resistance, fs-max"), "1000.0");
  EXPECT_EQ(text_of(kPanel, "Max Ultimate End Bearing Resistance, fb-max"), "90000.0");
  EXPECT_EQ(state_of("Max Ultimate Shaft Resistance, fs-max"), kit::kReadOnly);
  // A new project's settlement method hides the curve options.
  EXPECT_FALSE(kt::field_visible(kPanel, 1266));
  EXPECT_FALSE(kt::field_visible(kPanel, 1267));
  EXPECT_EQ(kt::field_text_colour(kPanel, field(kPanel, "Notes")), (kit::Rgb{0, 0, 160}));
}

TEST_F(AdvancedTab, UserDefinedRockIsEditableAppliedAndSaved) {
  open_advanced();
  choose_method("User Defined");
  // Choosing the method alone sets model_code 400 on layer 1, before Apply is pressed.
  EXPECT_EQ(layers().model_code[0], 400);
  EXPECT_EQ(text_of(kPanel, "Ultimate Shaft Resistance, fs"), "500.0");
  EXPECT_EQ(text_of(kPanel, "Ultimate End Bearing Resistance, fb"), "7500.0");
  EXPECT_EQ(text_of(kPanel, kErm), "3.399E+05");
  EXPECT_EQ(text_of(kPanel, "Poisson's Ratio of rock mass, Mu-m"), "0.25");
  for (const char* caption : {"Ultimate Shaft Resistance, fs", "Ultimate End Bearing Resistance, fb", kErm,
                              "Poisson's Ratio of rock mass, Mu-m"})
    EXPECT_EQ(state_of(caption), kit::kEnabled) << caption;
  // These fields of the other methods must be hidden while "User Defined" is chosen.
  for (int hidden : {1286, 1287, 1282, 1283}) EXPECT_FALSE(kt::field_visible(kPanel, hidden)) << hidden;

  type(kPanel, "Ultimate Shaft Resistance, fs", "800");
  press(kFrame, "Apply");
  EXPECT_EQ(layers().model_code[0], 400);
  // fs is stored at params[0][2]: the typed "800" becomes 800.0 only after Apply.
  EXPECT_EQ(layers().params[0][2], 800.0);
  // Reopened: "User Defined" with 800.0.
  kt::close_box(kFrame);
  pump();
  open_advanced();
  EXPECT_EQ(kt::field_text(kPanel, field(kPanel, "Method Name")), "User Defined");
  EXPECT_EQ(text_of(kPanel, "Ultimate Shaft Resistance, fs"), "800.0");

  // Save also writes the text twin at data_file_path, which is read back into a separate Project.
  trigger(cmd::kSave);
  pump();
  model::Project twin;
  ASSERT_TRUE(projectfile::read_project_text_file(shell_->state.file_names.data_file_path, twin).ok());
  EXPECT_EQ(twin.layers.model_code[0], 400);
  EXPECT_EQ(twin.layers.params[0][2], 800.0);
}

TEST_F(AdvancedTab, TheDefaultBoxSwitchesBetweenEditableValuesAndReadOnlyDefaults) {
  open_advanced();
  // Unchecking the box makes all five values editable, and they keep their default text.
  press(kPanel, kDefaultBox);
  EXPECT_FALSE(kit::get_check(kPanel, field(kPanel, kDefaultBox)));
  for (const char* caption : {kAlpha, kBeta, kNcr, kErm, kMum}) EXPECT_EQ(state_of(caption), kit::kEnabled) << caption;
  EXPECT_EQ(text_of(kPanel, kAlpha), "0.25");
  type(kPanel, kAlpha, "0.4");
  // Checking the box again throws away the typed 0.4 and restores 0.25.
  press(kPanel, kDefaultBox);
  EXPECT_EQ(text_of(kPanel, kAlpha), "0.25");
  for (const char* caption : {kAlpha, kBeta, kNcr, kErm, kMum}) EXPECT_EQ(state_of(caption), kit::kReadOnly) << caption;
}

TEST_F(AdvancedTab, ANullLayerTurnedRockAfterAUserRockLayerIsGeneralRock) {
  open_advanced();
  choose_method("User Defined");
  press(kFrame, "Apply");
  ASSERT_EQ(layers().model_code[0], 400);
  // Layer 2 made null, then chosen in the list and turned into rock.
  layers().layer_type[1] = 1;
  layers().model_code[1] = 150;
  ASSERT_TRUE(kt::choose(kFrame, 1005, 2));
  pump();
  const int soil = field(kFrame, "Soil Type");
  ASSERT_TRUE(kt::choose(kFrame, soil, 2));  // "Rocks"
  pump();
  EXPECT_EQ(layers().layer_type[1], 2);
  // The rock layer takes the general-rock code 241, not the 400 that layer 1 holds.
  EXPECT_EQ(layers().model_code[1], 241);
  EXPECT_EQ(layers().params[1][2], 0.25);
  // 215000 × √5 ≈ 480754.615 kPa, the Er-m default worked out for this layer.
  EXPECT_NEAR(layers().params[1][5], 480754.6151624548, 1e-6);  // 215000 sqrt(5)
  ASSERT_TRUE(kt::choose_tab(kFrame, 1001, kPanel));
  pump();
  EXPECT_EQ(kt::field_text(kPanel, field(kPanel, "Method Name")), "General Rock");
}

TEST_F(AdvancedTab, AfterARunOkWithNothingChangedGreysTheResultCommands) {
  run_analysis();
  trigger(cmd::kRockLayerInput);
  pump();
  // OK writes the panel's Mu-m over the stored value, so the project counts as changed even though
  // nothing was typed.
  press(kFrame, "OK");
  // The panel stores Mu-m 0.25 over the new project's 0.2.
  EXPECT_EQ(layers().params[0][6], 0.25);
  EXPECT_TRUE(all_result_commands(false));
}

}  // namespace
}  // namespace borvane::input
