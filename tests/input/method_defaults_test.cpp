// The method defaults of the soil-layer dialog: the panel of a layer's stored model, a new method choice,
// the default box, a new soil type and a new installation type, driven through the dialogs as the program
// holds them.

#include <cmath>
#include <string>
#include <vector>

#include "input/layer_page.h"
#include "input/method_defaults.h"
#include "input/method_panels.h"
#include "input_shell_fixture.h"
#include "model/codes.h"
#include "model/layer_methods.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
constexpr int kLayerDialog = 120;
constexpr int kBasic = 121;
constexpr int kPanel = 122;
constexpr int kEdits[] = {1276, 1277, 1278, 1279, 1280};

// Stand-ins for the soil-layer dialog and its "Basic" page, with only the fields the method routines
// read, for a build whose resources do not hold them yet.
constexpr const char* kLayerDialogStandIn = R"json({"id": 120, "caption": "Soil Layer", "layout": "rows", "rows": [
  [{"id": 1005, "kind": "list", "items": []}],
  [{"id": 1006, "kind": "drop_list", "items": ["Null", "Rocks"]}],
  [{"id": 1001, "kind": "tab", "pages": [121, 122]}]]})json";
constexpr const char* kBasicPageStandIn = R"json({"id": 121, "caption": "Basic", "layout": "rows", "rows": [
  [{"id": 1288, "kind": "double", "format": "(F8.3)"}],
  [{"kind": "radio_group", "selected": 1, "buttons": [{"id": 1074, "text": "Unconfined Compressive Strength"},
    {"id": 1256, "text": "SPT-N (Alternative)"}, {"id": 1290, "text": "Cone Tip Resistance (Alternative)"}]}]]})json";

class MethodDefaults : public InputShellTest {
 protected:
  void SetUp() override {
    InputShellTest::SetUp();
    if (!kit::dialog_is_loaded(kLayerDialog)) {
      ASSERT_TRUE(kt::define_dialog(kLayerDialog, kLayerDialogStandIn));
      ASSERT_TRUE(kt::define_dialog(kBasic, kBasicPageStandIn));
      ASSERT_TRUE(kit::dialog_load(kLayerDialog));
    }
    kt::clear_records();
  }

  model::LayerTable& layers() { return shell_->project.layers; }

  // n layers of the given types, the installation type, and layer `selected` chosen in the list.
  void lay_out(int installation, const std::vector<int>& types, int selected) {
    shell_->project.pile.installation_type = installation;
    layers().layer_count = static_cast<int>(types.size());
    std::vector<std::string> items;
    for (std::size_t i = 0; i < types.size(); ++i) {
      layers().layer_type[i] = types[i];
      layers().thickness[i] = 2.0;
      layers().params[i] = {19, 2.5, 0, 0, 0, 0, 0, 0};
      layers().max_resistance_default[i] = 1;
      layers().default_py_para[i] = 1;
      layers().tz_option[i] = layers().qw_option[i] = 1;
      items.push_back(std::to_string(i + 1));
    }
    kit::put_list(kLayerDialog, 1005, items, selected);
    std::vector<std::string> soil_types = installation == 1
                                              ? std::vector<std::string>{"Null", "Cohesive Soils", "Granular Soils"}
                                              : std::vector<std::string>{"Null", "Rocks"};
    kit::put_drop_list(kLayerDialog, 1006, soil_types, types[static_cast<std::size_t>(selected - 1)]);
  }
  void page_strength(double v, int kind) {
    kit::put_double(kBasic, 1288, v);
    kit::select_radio(kBasic, kind == 1 ? 1074 : kind == 2 ? 1256 : 1290);
  }
  std::string row(int r) { return kt::field_text(kPanel, kEdits[r - 1]); }
  int row_state(int r) { return kit::field_state(kPanel, kEdits[r - 1]); }

  model::ProgramState& state() { return shell_->state; }
  model::Project& project() { return shell_->project; }
};

TEST_F(MethodDefaults, ChoosingAMethodStoresItsCodeAndShowsFreshDefaults) {
  struct Row {
    int installation, soil, position, code;
    std::vector<std::string> shown;  // rows 1.. as shown
    bool editable;
  };
  // Page strength: a friction angle of 35 degrees (granular) or 35 kPa (cohesive) given directly; rock
  // layers take their own strength, 5 MPa. Worked by hand: tan(35 - 5 degrees) = 0.57735; API Nq at 35
  // degrees is 40; 215000 x sqrt(5) = 480754.6 kPa.
  const Row rows[] = {
      {1, 2, 1, 121, {"0.500"}, false},
      {1, 2, 2, 123, {"0.500"}, false},
      {1, 2, 3, 124, {"2.0", "5.0", "25.0"}, false},
      {1, 2, 4, 200, {"50.0", "1000.0"}, true},
      {1, 3, 1, 131, {"0.577", "40.0"}, false},
      {1, 3, 3, 134, {"29.0"}, false},
      {1, 3, 4, 300, {"50.0", "1000.0"}, true},
      {2, 2, 1, 241, {"0.25", "0.50", "2.50", "4.808E+05", "0.25"}, false},
      {2, 2, 2, 400, {"500.0", "7500.0", "4.808E+05", "0.25"}, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    lay_out(r.installation, {r.soil}, 1);
    layers().params[0][1] = 5.0;
    layers().max_resistance_default[0] = 0;
    layers().tz_option[0] = layers().qw_option[0] = 2;
    page_strength(35.0, 1);
    kit::put_drop_list(kPanel, 1102, {"1", "2", "3", "4"}, r.position);
    apply_method_defaults_to_layer(project(), state());
    EXPECT_EQ(layers().model_code[0], r.code);
    EXPECT_EQ(state().method_panel, (model::MethodPanelShown{1, r.code}));
    for (std::size_t k = 0; k < r.shown.size(); ++k) {
      EXPECT_EQ(row(static_cast<int>(k + 1)), r.shown[k]) << k;
      EXPECT_EQ(row_state(static_cast<int>(k + 1)), r.editable ? kit::kEnabled : kit::kReadOnly) << k;
    }
    EXPECT_EQ(kit::get_radio(kPanel, 1270), 1);
    EXPECT_EQ(kit::get_radio(kPanel, 1268), 1);
    if (!r.editable) {
      EXPECT_TRUE(kit::get_check(kPanel, 1286));
      // The layer's own maximum-resistance box, with the default limits.
      EXPECT_FALSE(kit::get_check(kPanel, 1287));
      EXPECT_EQ(kt::field_text(kPanel, 1282), "1000.0");
      EXPECT_EQ(kt::field_text(kPanel, 1283), "90000.0");
    }
  }
  // USACE sand: Beta from the angle, Nq from the chart, both read-only.
  lay_out(1, {3}, 1);
  page_strength(35.0, 1);
  kit::put_drop_list(kPanel, 1102, {"1", "2", "3", "4"}, 2);
  apply_method_defaults_to_layer(project(), state());
  EXPECT_EQ(layers().model_code[0], 133);
  EXPECT_EQ(row(1), "0.577");
  EXPECT_EQ(row_state(2), kit::kReadOnly);
}

TEST_F(MethodDefaults, AChoiceWithoutAModelLeavesLayerAndPanelAsTheyAre) {
  const struct {
    int installation, soil, position;
  } none[] = {{2, 1, 1}, {2, 1, 2}, {1, 1, 3}, {1, 2, 5}, {1, 2, 0}, {2, 2, 3}};
  for (const auto& c : none) {
    lay_out(c.installation, {c.soil}, 1);
    layers().model_code[0] = 150;
    fill_method_panel_rock_general(state(), 7, PanelInput{});
    kit::put_drop_list(kPanel, 1102, {"1", "2", "3", "4", "5"}, c.position);
    apply_method_defaults_to_layer(project(), state());
    EXPECT_EQ(layers().model_code[0], 150) << c.soil << " " << c.position;
    EXPECT_EQ(state().method_panel, (model::MethodPanelShown{7, 241}));
  }
}

TEST_F(MethodDefaults, UncheckingTheDefaultBoxMakesTheModelsRowsEditableWithTheirValues) {
  const struct {
    int installation, type, code, rows;
  } models[] = {{1, 2, 121, 1}, {1, 2, 123, 1}, {1, 2, 124, 3}, {1, 3, 131, 2}, {1, 3, 133, 2}, {1, 3, 134, 1},
                {2, 2, 221, 1}, {2, 2, 231, 1}, {2, 2, 232, 1}, {2, 2, 233, 1}, {2, 2, 241, 5}};
  for (const auto& m : models) {
    SCOPED_TRACE(m.code);
    lay_out(m.installation, {m.type}, 1);
    layers().model_code[0] = m.code;
    page_strength(30.0, 1);
    fill_method_panel(project(), state());
    std::vector<std::string> before;
    for (int r = 1; r <= 5; ++r) before.push_back(row(r));
    kit::put_check(kPanel, 1286, false);
    set_method_field_states(project(), state());
    for (int r = 1; r <= 5; ++r) {
      EXPECT_EQ(row(r), before[static_cast<std::size_t>(r - 1)]) << r;
      if (r <= m.rows) {
        EXPECT_EQ(row_state(r), kit::kEnabled) << r;
      }
    }
    EXPECT_EQ(layers().model_code[0], m.code);
  }
}

TEST_F(MethodDefaults, UncheckingOnAUserDefinedOrNullLayerChangesNoField) {
  for (int code : {400, 200, 100, 150}) {
    SCOPED_TRACE(code);
    lay_out(2, {2}, 1);
    fill_method_panel_rock_general(state(), 1, PanelInput{});
    layers().model_code[0] = code;
    kit::put_check(kPanel, 1286, false);
    std::vector<int> states;
    for (int f : kEdits) states.push_back(kit::field_state(kPanel, f));
    const model::Project before = project();
    set_method_field_states(project(), state());
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(kit::field_state(kPanel, kEdits[k]), states[k]) << k;
    EXPECT_EQ(project(), before);
  }
}

TEST_F(MethodDefaults, CheckingTheDefaultBoxAppliesTheMethodsDefaultsAgain) {
  lay_out(2, {2}, 1);
  layers().model_code[0] = 241;
  layers().default_py_para[0] = 0;
  layers().params[0] = {20, 5, 0.3, 0.6, 3.0, 1.0e6, 0.3, 0};
  fill_method_panel(project(), state());
  EXPECT_EQ(row(1), "0.30");
  EXPECT_EQ(row_state(1), kit::kEnabled);
  kit::put_check(kPanel, 1286, true);
  set_method_field_states(project(), state());
  EXPECT_EQ(row(1), "0.25");
  EXPECT_EQ(row(4), "4.808E+05");  // 215000 sqrt(5)
  EXPECT_EQ(row_state(1), kit::kReadOnly);
}

TEST_F(MethodDefaults, FillingShowsTheStoredModelWithTheLayersFlagsLimitsAndOptions) {
  lay_out(2, {2, 2}, 2);
  layers().model_code[1] = 241;
  layers().default_py_para[1] = 0;
  layers().max_resistance_default[1] = 0;
  layers().fs_max[1] = 1500;
  layers().fb_max[1] = 20000;
  layers().params[1] = {20, 4, 0.3, 0.6, 3.0, 1.0e6, 0.3, 0};
  project().options.socket_method = 4;
  layers().tz_option[1] = 2;
  page_strength(4.0, 1);
  fill_method_panel(project(), state());
  EXPECT_EQ(state().method_panel, (model::MethodPanelShown{2, 241}));
  EXPECT_EQ(row(1), "0.30");
  EXPECT_EQ(row(4), "1.000E+06");
  EXPECT_EQ(kt::field_text(kPanel, 1282), "1500.0");
  EXPECT_EQ(kt::field_text(kPanel, 1283), "20000.0");
  EXPECT_EQ(kit::get_radio(kPanel, 1270), 2);
  // Ticking the box shows the defaults: Er-m from the page's strength by its kind. An SPT count of 100
  // is a UCS of 1 MPa: 215000 kPa.
  page_strength(100.0, 2);
  layers().default_py_para[1] = 1;
  fill_method_panel(project(), state());
  EXPECT_EQ(row(4), "2.150E+05");
  // A code without a panel leaves the panel as it shows, recorded as laid out for no layer.
  layers().model_code[1] = 150;
  fill_method_panel(project(), state());
  EXPECT_EQ(row(4), "2.150E+05");
  EXPECT_EQ(state().method_panel, model::MethodPanelShown{});
}

TEST_F(MethodDefaults, WithoutASelectionTheCurrentLayerAndOutsideTheTableNothing) {
  lay_out(2, {2, 2}, 1);
  kit::put_list(kLayerDialog, 1005, {"1", "2"}, 0);
  layers().model_code[0] = 400;
  layers().model_code[1] = 241;
  state().current_layer = 2;
  fill_method_panel(project(), state());
  EXPECT_EQ(state().method_panel, (model::MethodPanelShown{2, 241}));
  state().current_layer = 3;  // beyond the table
  layers().model_code[1] = 400;
  fill_method_panel(project(), state());
  apply_method_defaults_to_layer(project(), state());
  reset_layer_on_type_change(project(), state());
  EXPECT_EQ(state().method_panel, (model::MethodPanelShown{2, 241}));
  EXPECT_EQ(layers().model_code[1], 400);
}

TEST_F(MethodDefaults, FhwaClayStoresThePagesStrengthAndADamagedStrengthShowsADash) {
  lay_out(2, {2}, 1);
  layers().model_code[0] = 221;
  // 60 kPa given directly: su / pa = 0.59, below 1.5: Alpha 0.55.
  page_strength(60.0, 1);
  fill_method_panel(project(), state());
  EXPECT_EQ(layers().params[0][1], 60.0);
  EXPECT_EQ(row(1), "0.550");
  // A negative rock strength gives no modulus: the dash, read-only, and nothing stored.
  layers().model_code[0] = 241;
  page_strength(-4.0, 1);
  fill_method_panel(project(), state());
  EXPECT_TRUE(kit::shows_placeholder(kPanel, 1279));
  EXPECT_EQ(row(4), "-");
  EXPECT_EQ(row_state(4), kit::kReadOnly);
  EXPECT_EQ(layers().params[0][5], 0.0);
  // USACE sand below 0 degrees: the chart gives nothing and the row shows the layer's Nq.
  lay_out(1, {3}, 1);
  layers().model_code[0] = 133;
  layers().params[0][3] = 33.0;
  page_strength(-5.0, 1);
  fill_method_panel(project(), state());
  EXPECT_EQ(row(2), "33.0");
}

TEST_F(MethodDefaults, ARockSocketLayerTurnedNullIsResetAndStoredAsWater) {
  lay_out(2, {2}, 1);
  layers().model_code[0] = 241;
  layers().water_state[0] = 0;
  kit::select_drop_list(kLayerDialog, 1006, 1);
  reset_layer_on_type_change(project(), state());
  EXPECT_EQ(layers().water_state[0], 1);
  // The page's reader then stores the null layer below water as water: model 150, unit weight 10 kN/m3,
  // every other value, the limits too, 0.
  EXPECT_EQ(layers().model_code[0], 150);
  EXPECT_EQ(layers().params[0][0], 10.0);
  EXPECT_EQ(layers().fs_max[0], 0.0);
  EXPECT_EQ(layers().fb_max[0], 0.0);
}

TEST_F(MethodDefaults, NullToRocksAfterAUserRockPanelBecomesGeneralRockWithTheResetValues) {
  lay_out(2, {2, 1}, 1);
  layers().model_code[0] = 400;
  layers().params[0] = {20, 5, 800, 9000, 2.0e5, 0.3, 0, 0};
  fill_method_panel(project(), state());
  ASSERT_EQ(state().method_panel, (model::MethodPanelShown{1, 400}));
  // Layer 2, null, becomes rock.
  kit::select_list(kLayerDialog, 1005, 2);
  layers().model_code[1] = 100;
  page_strength(5.0, 1);
  kit::put_drop_list(kLayerDialog, 1006, {"Null", "Rocks"}, 2);
  reset_layer_on_type_change(project(), state());
  EXPECT_EQ(state().method_panel, (model::MethodPanelShown{2, 241}));
  EXPECT_EQ(kit::get_drop_list(kPanel, 1102), 1);
  EXPECT_EQ(kt::list_items(kPanel, 1102), (std::vector<std::string>{"General Rock", "User Defined"}));
  EXPECT_EQ(layers().model_code[1], 241);
  const auto& p = layers().params[1];
  EXPECT_EQ(p[0], 20.0);
  EXPECT_EQ(p[1], 5.0);
  EXPECT_NEAR(p[2], 0.25, 1e-12);
  EXPECT_NEAR(p[3], 0.5, 1e-12);
  EXPECT_NEAR(p[4], 2.5, 1e-12);
  EXPECT_NEAR(p[5], 480754.6151624548, 1e-6);  // 215000 sqrt(5)
  EXPECT_NEAR(p[6], 0.25, 1e-12);
  EXPECT_EQ(row(1), "0.25");
  EXPECT_EQ(row(4), "4.808E+05");
}

TEST_F(MethodDefaults, APileTypeChangeResetsEveryLayerAndLeavesThePanelOnTheLast) {
  const struct {
    int installation;
    int codes[3];
    int last_code;
  } cases[] = {{1, {121, 131, 121}, 121}, {2, {221, 231, 241}, 241}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.installation);
    lay_out(c.installation, {2, 3, 4}, 1);
    layers().params[1][1] = 46.0;  // phi 46 degrees: Nq 50
    kit::put_check(kPanel, 1009, false);  // a field no panel writes, back to checked by the reload
    reset_layer_methods_for_pile_type(project(), state());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layers().model_code[i], c.codes[i]) << i;
    EXPECT_EQ(state().method_panel, (model::MethodPanelShown{3, c.last_code}));
    EXPECT_TRUE(kit::get_check(kPanel, 1009));
    EXPECT_TRUE(kt::list_items(kLayerDialog, 1005).empty());  // the layer dialog loaded afresh
    if (c.installation == 1) {
      EXPECT_EQ(layers().params[1][3], 50.0);
      EXPECT_EQ(row(1), "0.500");
    } else {
      EXPECT_EQ(row(4), "3.399E+05");  // 215000 sqrt(2.5): the layer's own strength
      EXPECT_EQ(layers().params[2][5], 480754.6151624548);  // the fixed value the reset stores
    }
  }
}

}  // namespace
}  // namespace borvane::input
