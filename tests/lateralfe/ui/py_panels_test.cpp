/*
 * Checks the P-Y curve parameter page: each fill_py_panel_* call sets its model list, default
 * check, up to three parameter rows, an optional increment row and a notes text.
 * fill_py_panel_for_layer picks one of those panels from the layer selected in the soil-layer
 * dialog, and compute_section_dialog_properties fills the pile dialog's perimeter, area and
 * inertia from the section type and dimensions. The fixture defines three dialogs from JSON, loads
 * the page and page 122, and clears the records. Its teardown checks that no kit call failed and
 * that page 122 still holds its starting values, so the panels are shown to write only to their
 * own page.
 */
#include "lateralfe/ui/py_panels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/kit.h"
#include "input/field_changed.h"
#include "kit/testing.h"
#include "lateralfe/ui/lateral_ids.h"
#include "model/project.h"

namespace borvane::lateralfe::ui {
namespace {

namespace kt = kit::testing;
namespace Page = PyPage;
// Dialog id of the P-Y page; every state, text and typing helper below addresses it.
constexpr int kD = Page::kDialog;

// Stand-ins for the soil-layer dialog and its method page with the fields the dispatcher reads and
// the panels must never touch.
constexpr const char* kLayerDialog = R"json({"id": 120, "caption": "Soil Layer", "layout": "rows", "rows": [[
  {"id": 1005, "kind": "list", "items": []},
  {"id": 1006, "kind": "drop_list", "items": ["Null", "Rocks"], "selected": 2}]]})json";
// Page 121 holds field 1288, which the weak rock and massive rock defaults read as the strength
// qu.
constexpr const char* kBasicPage = R"json({"id": 121, "caption": "Basic", "layout": "rows", "rows": [[
  {"id": 1288, "kind": "double", "format": "(F10.2)"}]]})json";
// Every field here starts with a known value, so the teardown can show that no panel changed it.
constexpr const char* kMethodPage = R"json({"id": 122, "caption": "Advanced", "layout": "rows", "rows": [[
  {"id": 1102, "kind": "drop_list", "items": ["Method A", "Method B"], "selected": 2},
  {"id": 1009, "kind": "check", "text": "Stiffness Parameters (Default)", "checked": true},
  {"id": 1030, "kind": "double", "format": "(F8.1)"},
  {"id": 1254, "kind": "text", "multiline": true, "read_only": true, "text": "method notes"}]]})json";

class PyPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kit::init(kit::Mode::test));
    ASSERT_TRUE(kt::define_dialog(120, kLayerDialog));
    ASSERT_TRUE(kt::define_dialog(121, kBasicPage));
    ASSERT_TRUE(kt::define_dialog(122, kMethodPage));
    // A dialog must be defined before dialog_load can build it, so the defines come first.
    ASSERT_TRUE(kit::dialog_load(kD));
    ASSERT_TRUE(kit::dialog_load(122));
    // Set before clear_records, so this write is not counted among the records a test inspects.
    kit::put_double(122, 1030, 12.5);
    kt::set_debug_output(true);
    kt::clear_records();
  }
  void TearDown() override {
    // Every call addressed controls of page 102 only, and page 122 is as it was.
    EXPECT_TRUE(kt::kit_faults().empty()) << kt::kit_faults().front();
    EXPECT_EQ(kit::get_drop_list(122, 1102), 2);
    EXPECT_EQ(kt::list_items(122, 1102), (std::vector<std::string>{"Method A", "Method B"}));
    EXPECT_TRUE(kit::get_check(122, 1009));
    EXPECT_EQ(kit::get_double(122, 1030).value, 12.5);
    EXPECT_EQ(kit::get_string(122, 1254), "method notes");
    // Re-initialising kit drops every defined and loaded dialog, so the next test starts empty.
    kit::init(kit::Mode::test);
  }
  // Returns whether the field is enabled, hidden or read-only.
  static int state(int field) { return kit::field_state(kD, field); }
  // The text as the edit shows it after its display format, which is how the tests see padding and
  // asterisks.
  static std::string shown(int field) { return kt::field_text(kD, field); }
};

// Items are numbered from 1 in the drop list, so a case's selected value is its position in these
// lists.
const std::vector<std::string> kClayList = {"Soft Clay (API)",
                                            "Soft Clay (Matlock)",
                                            "Stiff Clay without Water (Reese)",
                                            "Modified Stiff Clay without Water",
                                            "Stiff Clay with Water (Reese)",
                                            "Elastic-Plastic",
                                            "Elastic"};
const std::vector<std::string> kSandList = {"Sand (API)", "Sand (Reese)", "Liquefied Sand",
                                            "Elastic-Plastic", "Elastic"};
const std::vector<std::string> kRockList = {"Weak Rock - Reese", "Strong Rock", "Massive Rock",
                                            "Weak Rock - Fragio", "Elastic-Plastic", "Elastic"};

// Lines are joined with CRLF and blank-padded to 256 characters, the width the notes field
// returns; a longer text would be cut at 256.
std::string notes(const std::vector<std::string>& lines) {
  std::string t;
  for (std::size_t k = 0; k < lines.size(); ++k) t += (k ? "\r\n" : "") + lines[k];
  t.resize(256, ' ');
  return t;
}

const std::string kEps50Note =
    "Eps50 is a strain factor which refers to strain value at 50% of the maximum stress for clays.";
const std::string kJNote = "J         is a constant with the range from 0.25 to 0.5 for most clays.";

// A parameter row as shown: caption, unit text (nullopt: the unit label is hidden), the value as
// the edit shows it, and the range typing must respect (min, max; nullopt max: none).
struct Row {
  // Row title text, compared exactly as the caption control shows it.
  std::string caption;
  // An empty string means the unit label is shown with no text, which is not the same as hidden.
  std::optional<std::string> unit;
  std::string value;
  // The lowest value typing accepts; the test also types just below it and expects a refusal.
  double min;
  std::optional<double> max;
};
struct Increment {
  // Increment row title text, compared exactly.
  std::string caption;
  // Expected state of the stiffness default check, which also decides whether the increment edit
  // is read-only.
  bool checked;
  std::string value;
  bool range_checked;  // E-inc from 0; Kh-inc no range
};
struct PanelCase {
  std::string name;
  std::function<void()> fill;
  std::vector<std::string> list;
  int selected;
  std::optional<bool> default_check;  // nullopt: hidden
  std::vector<std::optional<Row>> rows;  // empty: no parameters (group hidden)
  bool read_only;                        // the row edits
  std::optional<Increment> increment;
  std::string notes;
};

// Each filler takes its default values first and its stored values second, and the switch chooses
// which set is shown. For example, soft clay API with switch 1 shows Eps50 0.02 as "0.020", and
// with switch 0 shows the stored 0.007.
std::vector<PanelCase> panel_cases() {
  const std::string kic5 =
      "Kic     is a coefficient used to estimate the initial slope of the p-y curve for clays.";
  const std::string kic6 =
      "Kic      is a coefficient used to estimate the initial slope of the p-y curve for clays.";
  const std::string kis =
      "Kis      is a coefficient used to estimate the initial slope of the p-y curve for Sand.";
  const std::string em = "Em      is the rock mass modulus.";
  std::vector<PanelCase> c;
  const auto eps50 = [](const char* v) { return Row{"Eps50", "", v, 0.001, 0.05}; };
  const auto j = [](const char* v) { return Row{"J", "", v, 0.01, 1.0}; };
  const auto kic = [](const char* v) { return Row{"Kic", "(kN/m^3)", v, 10000.0, 10000000.0}; };
  // Switch 1 shows the defaults with read-only edits and the default check ticked; switch 0 shows
  // the stored values in editable edits.
  for (int sw : {1, 0}) {
    const bool d = sw == 1;
    const std::string tag = d ? " (defaults)" : " (stored)";
    // The third row is nullopt, so that row's caption, edit and unit must all be hidden.
    c.push_back({"soft clay API" + tag, [sw] { fill_py_panel_soft_clay_api(sw, 0.02, 0.5, 0.007, 0.25); },
                 kClayList, 1, d, {eps50(d ? "0.020" : "0.007"), j(d ? "0.50" : "0.25"), std::nullopt},
                 d, std::nullopt, notes({kEps50Note, kJNote})});
    c.push_back({"soft clay Matlock" + tag,
                 [sw] { fill_py_panel_soft_clay_matlock(sw, 0.02, 0.5, 0.007, 0.25); }, kClayList, 2, d,
                 {eps50(d ? "0.020" : "0.007"), j(d ? "0.50" : "0.25"), std::nullopt}, d, std::nullopt,
                 notes({kEps50Note, kJNote})});
    c.push_back({"stiff clay without water" + tag,
                 [sw] { fill_py_panel_stiff_clay_no_water(sw, 0.005, 0.5, 0.004, 0.3); }, kClayList, 3, d,
                 {eps50(d ? "0.005" : "0.004"), j(d ? "0.50" : "0.30"), std::nullopt}, d, std::nullopt,
                 notes({kEps50Note, kJNote})});
    c.push_back({"modified stiff clay" + tag,
                 [sw] { fill_py_panel_modified_stiff_clay(sw, 0.005, 0.5, 2.7e5, 0.004, 0.3, 5.4e5); },
                 kClayList, 4, d,
                 {eps50(d ? "0.005" : "0.004"), j(d ? "0.50" : "0.30"), kic(d ? "270000.0" : "540000.0")},
                 d, std::nullopt, notes({kEps50Note, kJNote, kic5})});
    c.push_back({"stiff clay with water" + tag,
                 [sw] { fill_py_panel_stiff_clay_with_water(sw, 0.005, 2.7e5, 0.004, 5.4e5); }, kClayList,
                 5, d, {eps50(d ? "0.005" : "0.004"), kic(d ? "270000.0" : "540000.0"), std::nullopt}, d,
                 std::nullopt, notes({kEps50Note, kic6})});
    // The two sand laws share one layout and differ only in the filler called and their position
    // in the list.
    for (int k : {1, 2})
      c.push_back({(k == 1 ? "sand API" : "sand Reese") + tag,
                   [sw, k] {
                     if (k == 1) fill_py_panel_sand_api(sw, 2.0e4, 3.5e4);
                     else fill_py_panel_sand_reese(sw, 2.0e4, 3.5e4);
                   },
                   kSandList, k, d,
                   {Row{"Kis", "(kN/m^3)", d ? "20000.0" : "35000.0", 100.0, std::nullopt}, std::nullopt,
                    std::nullopt},
                   d, std::nullopt, notes({kis})});
    // Both rock defaults and stored values fill the rows in the order Eps-rm, Eir, RQD.
    c.push_back({"weak rock Reese" + tag,
                 [sw] { fill_py_panel_weak_rock_reese(sw, 0.00005, 430000.0, 50.0, 0.0002, 250000.0, 75.0); },
                 kRockList, 1, d,
                 {Row{"Eps-rm", "", d ? "0.00005" : "0.00020", 0.00001, 0.001},
                  Row{"Eir", "(kPa)", d ? "430000.0" : "250000.0", 100.0, std::nullopt},
                  Row{"RQD", "(%)", d ? "50.0" : "75.0", 0.01, 100.0}},
                 d, std::nullopt,
                 notes({"Eps-rm  is a constant for Weak Rock (Reese) with the range from 0.00005 to 0.0005.",
                        "Eir         is the initial rock mass modulus for Weak Rock (Reese).",
                        "RQD     is the rock quality designation."})});
    c.push_back({"massive rock" + tag,
                 [sw] { fill_py_panel_massive_rock(sw, 430000.0, 20.0, 60.0, 1.2e6, 12.0, 45.0); }, kRockList,
                 3, d,
                 {Row{"Em", "(kPa)", d ? "430000.0" : "1200000.0", 100.0, 2000000000.0},
                  Row{"Mi", std::nullopt, d ? "20.0" : "12.0", 1.0, std::nullopt},
                  Row{"GSI", std::nullopt, d ? "60.0" : "45.0", 0.01, 100.0}},
                 d, std::nullopt,
                 notes({em, "Mi       is the material constant for the intact rock and depends on the rock type.",
                        "GSI     is the geological strength index."})});
    // Fragio's Em has a lower minimum (10) than the massive rock Em (100), so each is checked on
    // its own.
    c.push_back({"weak rock Fragio" + tag, [sw] { fill_py_panel_weak_rock_fragio(sw, 430000.0, 8.0e5); },
                 kRockList, 4, d,
                 {Row{"Em", "(kPa)", d ? "430000.0" : "800000.0", 10.0, std::nullopt}, std::nullopt,
                  std::nullopt},
                 d, std::nullopt, notes({em})});
    // The elastic models: rows always enabled; the switch governs the increment row.
    c.push_back({"elastic-plastic" + tag, [sw] { fill_py_panel_elastic_plastic(sw, 4, 5.0e4, 0.3, 120.0); },
                 kRockList, 5, std::nullopt,
                 {Row{"Es", "(kPa)", "50000.0", 100.0, std::nullopt}, Row{"mu", "", "0.30", 0.15, 0.495},
                  std::nullopt},
                 false, Increment{"Stiffness increment with layer depth, E-inc", d, d ? "0.0" : "120.0", true},
                 notes({"Es       is the Young's Modulus of soils.", "mu      is the Poisson's ratio of soils.", "",
                        "Noted that subgrade modulus of soils is estimated with the approach of Vesic (1961) "
                        "for this model."})});
    // Only one parameter row is used; Kh-inc has no lower bound, so typing -1 into it is accepted.
    c.push_back({"elastic" + tag, [sw] { fill_py_panel_elastic(sw, 4, 2.0e4, 50.0); }, kRockList, 6,
                 std::nullopt,
                 {Row{"Kh", "(kN/m/m)", "20000.0", 100.0, std::nullopt}, std::nullopt, std::nullopt}, false,
                 Increment{"Spring stiffness increment with layer depth, Kh-inc", d, d ? "0.0" : "50.0", false},
                 notes({"Kh      is the horizontal subgrade modulus.", "",
                        "Noted that Kh is the ratio of the force per meter over the displacement."})});
  }
  // No rows, so the parameter group is hidden; the default check and increment row are hidden too.
  c.push_back({"liquefied sand", [] { fill_py_panel_liquefied_sand(); }, kSandList, 3, std::nullopt, {}, false,
               std::nullopt, notes({"No additional parameters are required for Liquefied Sand Model."})});
  c.push_back({"strong rock", [] { fill_py_panel_strong_rock(); }, kRockList, 2, std::nullopt, {}, false,
               std::nullopt, notes({"No additional parameters are required for Strong Rock Model."})});
  // Only a switch of exactly 1 shows the defaults.
  const std::string weak_rock_notes =
      std::find_if(c.begin(), c.end(), [](const PanelCase& p) { return p.name == "weak rock Reese (stored)"; })
          ->notes;
  // Any switch other than 1 behaves like 0: the check is off and the stored values are shown in
  // editable edits.
  for (int sw : {2, -1})
    c.push_back({"weak rock Reese, switch " + std::to_string(sw),
                 [sw] { fill_py_panel_weak_rock_reese(sw, 0.00005, 430000.0, 50.0, 0.0002, 250000.0, 75.0); },
                 kRockList, 1, false,
                 {Row{"Eps-rm", "", "0.00020", 0.00001, 0.001}, Row{"Eir", "(kPa)", "250000.0", 100.0, std::nullopt},
                  Row{"RQD", "(%)", "75.0", 0.01, 100.0}},
                 false, std::nullopt, weak_rock_notes});
  return c;
}

// Typing a number into an edit: accepted, or refused as out of range.
kit::ReadStatus typed(int field, double v) {
  // %.10g keeps enough digits that a bound such as 0.00001 reads back as the same value and is not
  // rounded across the limit.
  char text[64];
  std::snprintf(text, sizeof text, "%.10g", v);
  // A refused keystroke is reported, but the status is still read back.
  EXPECT_TRUE(kt::type_into(kD, field, text)) << field;
  return kit::get_double(kD, field).status;
}

TEST_F(PyPanels, EveryFieldUsedStandsInTheResources) {
  // An empty result means every field id the lateral code uses is present in the loaded resources.
  EXPECT_EQ(kit::check_field_uses(lateral_field_uses()), std::vector<std::string>{});
  EXPECT_EQ(kt::dialog_title(kD), "P-Y Curve Parameters");
  EXPECT_EQ(kit::get_string(kD, Page::kDefaultCheck), "P-Y Curve Parameters (Default)");
  EXPECT_EQ(kit::get_string(kD, Page::kStiffnessDefaultCheck), "Stiffness Parameters (Default)");
  EXPECT_EQ(kit::get_string(kD, Page::kIncrementUnit), "(kPa/m)");
  // The pile dialog is loaded only here, to check its title alongside the P-Y page.
  ASSERT_TRUE(kit::dialog_load(PileDialog::kDialog));
  EXPECT_EQ(kt::dialog_title(PileDialog::kDialog), "Pile");
}

TEST_F(PyPanels, PageFieldsReachNoHandlerOfTheMethodPage) {
  // The field-changed dispatcher is keyed by dialog and field: the page's list and checks are not
  // page 122's, whose list and stiffness check set a layer's model.
  for (int field : {Page::kModelList, Page::kDefaultCheck, Page::kStiffnessDefaultCheck})
    EXPECT_EQ(input::find_field_change(kD, field), nullptr) << field;
}

TEST_F(PyPanels, EveryPanelWithEachDefaultSwitch) {
  for (const PanelCase& c : panel_cases()) {
    SCOPED_TRACE(c.name);
    // Start from a page another panel has filled, so that every control is rewritten or hidden.
    fill_py_panel_elastic(0, 2, 1.0, 1.0);
    c.fill();
    EXPECT_EQ(kt::list_items(kD, Page::kModelList), c.list);
    EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), c.selected);
    if (c.default_check) {
      EXPECT_EQ(state(Page::kDefaultCheck), kit::kEnabled);
      EXPECT_EQ(kit::get_check(kD, Page::kDefaultCheck), *c.default_check);
    } else {
      EXPECT_EQ(state(Page::kDefaultCheck), kit::kHidden);
    }
    EXPECT_EQ(state(Page::kParameterGroup), c.rows.empty() ? kit::kHidden : kit::kEnabled);
    for (int r = 0; r < 3; ++r) {
      SCOPED_TRACE("row " + std::to_string(r + 1));
      // A row is in use only when the case lists it and the entry is not nullopt.
      const bool used = r < static_cast<int>(c.rows.size()) && c.rows[static_cast<std::size_t>(r)];
      if (!used) {
        EXPECT_EQ(state(Page::kCaption[r]), kit::kHidden);
        EXPECT_EQ(state(Page::kEdit[r]), kit::kHidden);
        EXPECT_EQ(state(Page::kUnit[r]), kit::kHidden);
        EXPECT_FALSE(kt::field_visible(kD, Page::kEdit[r]));
        continue;
      }
      const Row& row = *c.rows[static_cast<std::size_t>(r)];
      EXPECT_EQ(state(Page::kCaption[r]), kit::kEnabled);
      EXPECT_EQ(kit::get_string(kD, Page::kCaption[r]), row.caption);
      if (row.unit) {
        EXPECT_EQ(state(Page::kUnit[r]), kit::kEnabled);
        EXPECT_EQ(kit::get_string(kD, Page::kUnit[r]), *row.unit);
      } else {
        EXPECT_EQ(state(Page::kUnit[r]), kit::kHidden);
      }
      // Compared as displayed text, so the format's digit count is checked along with the value.
      EXPECT_EQ(shown(Page::kEdit[r]), row.value);
      EXPECT_EQ(state(Page::kEdit[r]), c.read_only ? kit::kReadOnly : kit::kEnabled);
      EXPECT_TRUE(kt::field_visible(kD, Page::kEdit[r]));
      if (!c.read_only) {
        // min x 0.9 minus a tiny amount is below min for every positive minimum, e.g. Eps50 0.001
        // gives 0.0009 and is refused; min itself must be accepted.
        EXPECT_EQ(typed(Page::kEdit[r], row.min * 0.9 - 1e-9), kit::ReadStatus::out_of_range);
        EXPECT_EQ(typed(Page::kEdit[r], row.min), kit::ReadStatus::ok);
        if (row.max) {
          EXPECT_EQ(typed(Page::kEdit[r], *row.max * 1.1), kit::ReadStatus::out_of_range);
        } else {
          // With no maximum, even 1e12 must be accepted.
          EXPECT_EQ(typed(Page::kEdit[r], 1e12), kit::ReadStatus::ok);
        }
      }
    }
    // These four controls are shown or hidden together; the increment edit is checked separately
    // because it can also be read-only.
    const std::vector<int> increment_row = {Page::kIncrementGroup, Page::kStiffnessDefaultCheck,
                                            Page::kIncrementCaption, Page::kIncrementUnit};
    if (c.increment) {
      for (int f : increment_row) EXPECT_EQ(state(f), kit::kEnabled) << f;
      EXPECT_EQ(kit::get_string(kD, Page::kIncrementCaption), c.increment->caption);
      EXPECT_EQ(kit::get_string(kD, Page::kIncrementUnit), "(kPa/m)");
      EXPECT_EQ(kit::get_check(kD, Page::kStiffnessDefaultCheck), c.increment->checked);
      EXPECT_EQ(shown(Page::kIncrementEdit), c.increment->value);
      EXPECT_EQ(state(Page::kIncrementEdit), c.increment->checked ? kit::kReadOnly : kit::kEnabled);
      if (!c.increment->checked) {
        // -1 is refused only where the row has a lower bound of 0 (E-inc).
        EXPECT_EQ(typed(Page::kIncrementEdit, -1.0),
                  c.increment->range_checked ? kit::ReadStatus::out_of_range : kit::ReadStatus::ok);
      }
    } else {
      for (int f : increment_row) EXPECT_EQ(state(f), kit::kHidden) << f;
      EXPECT_EQ(state(Page::kIncrementEdit), kit::kHidden);
    }
    EXPECT_EQ(kit::get_string(kD, Page::kNotes), c.notes);
  }
}

// Selector 2 gives the clay list and 3 the sand list. The two elastic laws are the last two items,
// so they are 6 and 7 for clay, and 4 and 5 for sand.
TEST_F(PyPanels, ElasticPanelsFillTheListTheSelectorNames) {
  fill_py_panel_elastic_plastic(0, 2, 5.0e4, 0.3, 0.0);
  EXPECT_EQ(kt::list_items(kD, Page::kModelList), kClayList);
  EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 6);
  fill_py_panel_elastic(0, 2, 2.0e4, 0.0);
  EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 7);
  fill_py_panel_elastic_plastic(0, 3, 5.0e4, 0.3, 0.0);
  EXPECT_EQ(kt::list_items(kD, Page::kModelList), kSandList);
  EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 4);
  fill_py_panel_elastic(0, 3, 2.0e4, 0.0);
  EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 5);
  // A selector of 1 or 5 leaves the list as it was; the rest of the panel is filled all the same.
  for (int selector : {1, 5}) {
    // Sand Reese sets the sand list with item 2 selected; the elastic fill that follows must keep
    // both while still writing its own caption and increment.
    fill_py_panel_sand_reese(0, 0.0, 3.5e4);
    fill_py_panel_elastic(0, selector, 2.0e4, 7.0);
    EXPECT_EQ(kt::list_items(kD, Page::kModelList), kSandList);
    EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 2);
    EXPECT_EQ(kit::get_string(kD, Page::kCaption[0]), "Kh");
    EXPECT_EQ(shown(Page::kIncrementEdit), "7.0");
  }
}

TEST_F(PyPanels, HiddenIncrementRowKeepsItsCheckAndValue) {
  // An unticked elastic fill with 75 comes first, so the checked fill after it must really
  // overwrite the check and the value.
  fill_py_panel_elastic(0, 4, 2.0e4, 75.0);
  fill_py_panel_elastic_plastic(1, 4, 2.0e4, 0.3, 75.0);  // checked, 0.0
  // Weak rock hides the increment row but leaves its check ticked and its 0.0 in place.
  fill_py_panel_weak_rock_reese(0, 0.00005, 1.0, 50.0, 0.0002, 2.0, 60.0);
  EXPECT_EQ(state(Page::kIncrementEdit), kit::kHidden);
  EXPECT_TRUE(kit::get_check(kD, Page::kStiffnessDefaultCheck));
  EXPECT_EQ(kit::get_double(kD, Page::kIncrementEdit).value, 0.0);
  fill_py_panel_elastic(0, 4, 2.0e4, 75.0);
  // The massive rock fill hides the row again without touching it, so the unticked check and 75
  // from the elastic fill remain.
  fill_py_panel_massive_rock(1, 4e5, 20.0, 60.0, 0.0, 0.0, 0.0);
  EXPECT_FALSE(kit::get_check(kD, Page::kStiffnessDefaultCheck));
  EXPECT_EQ(kit::get_double(kD, Page::kIncrementEdit).value, 75.0);
}

TEST_F(PyPanels, ValuesTooWideShowAsterisks) {
  // A value wider than its field's display format is shown as ten asterisks.
  fill_py_panel_weak_rock_reese(0, 0.0, 1e8, 100.0, 0.0002, 1e8, 100.0);
  EXPECT_EQ(shown(Page::kEdit[1]), "**********");  // Eir (F10.1)
  EXPECT_EQ(shown(Page::kEdit[2]), "**********");  // RQD (F4.1)
  fill_py_panel_massive_rock(1, 1e8, 20.0, 100.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(shown(Page::kEdit[0]), "**********");  // Em (F10.1)
  EXPECT_EQ(shown(Page::kEdit[2]), "**********");  // GSI (F4.1)
  fill_py_panel_modified_stiff_clay(1, 0.005, 0.5, 1e6, 0.0, 0.0, 0.0);
  EXPECT_EQ(shown(Page::kEdit[2]), "**********");  // Kic (F8.1)
  fill_py_panel_sand_api(1, 1e6, 0.0);
  EXPECT_EQ(shown(Page::kEdit[0]), "**********");  // Kis (F8.1)
  // 999999.9 is exactly eight characters, so it still fits F8.1.
  fill_py_panel_sand_api(1, 999999.9, 0.0);
  EXPECT_EQ(shown(Page::kEdit[0]), "999999.9");
}

TEST_F(PyPanels, DebugLinesOfTheStiffClayAndWeakRockPanels) {
  // Of these three fills, only the stiff clay and weak rock panels write debug lines; the soft
  // clay API fill writes none.
  fill_py_panel_stiff_clay_no_water(1, 0.005, 0.5, 0.004, 0.3);
  fill_py_panel_weak_rock_reese(0, 0.00005, 430000.0, 50.0, 0.0002, 250000.0, 75.0);
  fill_py_panel_soft_clay_api(1, 0.02, 0.5, 0.007, 0.25);
  const auto lines = kt::debug_lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "A==1");
  // rfind with start position 0 matches only at the front, so this is a prefix check.
  EXPECT_EQ(lines[1].rfind("RQD=75.0", 0), 0u) << lines[1];
}

// --- The dispatcher: the panel of the layer selected in the soil-layer dialog -----------------------

class PyPanelDispatcher : public PyPanels {
 protected:
  // Two layers with model codes 241 and 400, and soil type 2 ("Rocks") with layer 2 selected,
  // which is what most dispatcher tests need.
  void SetUp() override {
    PyPanels::SetUp();
    ASSERT_TRUE(kit::dialog_load(120));
    ASSERT_TRUE(kit::dialog_load(121));
    project_.layers.layer_count = 2;
    project_.layers.model_code = {241, 400};
    select(2, 2);
  }
  // Soil type (1 "Null", 2 "Rocks") and layer (0: none selected).
  void select(int soil_type, int layer) {
    // The list selection is the layer number; 0 leaves no layer selected.
    kit::put_list(120, 1005, {"1 Rock", "2 Rock"}, layer);
    kit::select_drop_list(120, 1006, soil_type);
  }
  // Layer 2's p-y code, switches and stored slots 2 (qu), 3, 4, 5 and 8.
  void layer2(double code, std::int32_t py_default, std::int32_t stiffness_default) {
    auto& l = project_.layers;
    // Slot 6 (index 5) holds the p-y code, and slot 2 the stored strength qu of 9.
    l.params[1] = {24.0, 9.0, 12.0, 8.0e5, 35.0, code, 0.0, 140.0};
    l.default_py_para[1] = py_default;
    l.default_stiffness[1] = stiffness_default;
  }
  std::vector<std::string> debug() const { return kt::debug_lines(); }
  model::Project project_;
};

TEST_F(PyPanelDispatcher, WeakRockDefaultsRestOnTheStrengthOfTheBasicPage) {
  // 41.7 picks the same panel as 41, so the code's fraction is dropped before the panel is chosen.
  for (const double code : {41.0, 41.7}) {
    SCOPED_TRACE(code);
    kt::clear_records();
    layer2(code, 1, 0);
    // The defaults read qu from the basic page, not from slot 2: 4 gives 215 x sqrt(4) x 1000 =
    // 430000.
    kit::put_double(121, 1288, 4.0);  // qu = 4 MPa
    fill_py_panel_for_layer(project_);
    EXPECT_EQ(kt::list_items(kD, Page::kModelList), kRockList);
    EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 1);
    EXPECT_EQ(shown(Page::kEdit[0]), "0.00005");
    EXPECT_EQ(shown(Page::kEdit[1]), "430000.0");  // 215 x sqrt(4) x 1000 kPa
    EXPECT_EQ(shown(Page::kEdit[2]), "50.0");
    for (int r = 0; r < 3; ++r) EXPECT_EQ(state(Page::kEdit[r]), kit::kReadOnly);
    const auto lines = debug();
    ASSERT_EQ(lines.size(), 5u);
    // These carry the selected layer, the soil type, layer 2's p-y default switch and its
    // model_code entry (400), in that order.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"LN=2", "LM=2", "DPY=1", "MT=400"}));
    EXPECT_EQ(lines[4].rfind("RQD=50.0", 0), 0u) << lines[4];
  }
}

TEST_F(PyPanelDispatcher, StoredValuesInThePanelsRowOrder) {
  kit::put_double(121, 1288, 9.0);
  // The stored rows do not follow slot order: Em comes from slot 4, Mi from slot 3 and GSI from
  // slot 5.
  layer2(43.0, 0, 1);  // massive rock: Em (slot 4), Mi (slot 3), GSI (slot 5)
  fill_py_panel_for_layer(project_);
  EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 3);
  EXPECT_EQ(shown(Page::kEdit[0]), "800000.0");
  EXPECT_EQ(shown(Page::kEdit[1]), "12.0");
  EXPECT_EQ(shown(Page::kEdit[2]), "35.0");
  // The basic page still holds 9, so Em is 215 x sqrt(9) x 1000 = 645000.
  layer2(43.0, 1, 0);  // defaults: E0 = 215 x 3 x 1000, Mi 20, GSI 60
  fill_py_panel_for_layer(project_);
  EXPECT_EQ(shown(Page::kEdit[0]), "645000.0");
  EXPECT_EQ(shown(Page::kEdit[1]), "20.0");
  EXPECT_EQ(shown(Page::kEdit[2]), "60.0");
  layer2(44.0, 1, 0);
  fill_py_panel_for_layer(project_);
  EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 4);
  EXPECT_EQ(shown(Page::kEdit[0]), "645000.0");
  // Code 42 is strong rock, which has no parameters, so the group is hidden.
  layer2(42.0, 1, 1);
  fill_py_panel_for_layer(project_);
  EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 2);
  EXPECT_EQ(state(Page::kParameterGroup), kit::kHidden);
}

TEST_F(PyPanelDispatcher, ElasticModelsTakeTheStiffnessDefault) {
  // The elastic laws follow the stiffness default switch: 1 ticks the check and shows 0.0 whatever
  // slot 8 holds.
  layer2(51.0, 0, 1);
  fill_py_panel_for_layer(project_);
  EXPECT_EQ(kt::list_items(kD, Page::kModelList), kRockList);
  EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 5);
  EXPECT_EQ(shown(Page::kEdit[0]), "800000.0");  // Es, slot 4
  EXPECT_EQ(shown(Page::kEdit[1]), "**********");  // mu, slot 5: 35 does not fit (F4.2)
  EXPECT_TRUE(kit::get_check(kD, Page::kStiffnessDefaultCheck));
  EXPECT_EQ(shown(Page::kIncrementEdit), "0.0");
  // With the stiffness switch 0, the increment shows the stored slot 8 value of 140.
  layer2(52.0, 1, 0);
  fill_py_panel_for_layer(project_);
  EXPECT_EQ(kit::get_drop_list(kD, Page::kModelList), 6);
  EXPECT_EQ(shown(Page::kEdit[0]), "800000.0");  // Kh, slot 4
  EXPECT_FALSE(kit::get_check(kD, Page::kStiffnessDefaultCheck));
  EXPECT_EQ(shown(Page::kIncrementEdit), "140.0");  // slot 8
}

TEST_F(PyPanelDispatcher, CodesWithoutARockPanelShowNothing) {
  // Only codes 41 to 44, 51 and 52 have a rock panel here; every other code, including the clay
  // and sand codes and negative ones, leaves the list and notes empty and writes only the four
  // debug lines.
  for (const double code : {40.0, 45.0, 46.0, 47.0, 48.0, 49.0, 50.0, 21.0, 22.0, 23.0, 24.0, 25.0, 31.0,
                            32.0, 33.0, 0.0, -41.0}) {
    SCOPED_TRACE(code);
    kt::clear_records();
    layer2(code, 1, 1);
    fill_py_panel_for_layer(project_);
    EXPECT_TRUE(kt::list_items(kD, Page::kModelList).empty());
    EXPECT_EQ(kit::get_string(kD, Page::kNotes), "");
    EXPECT_EQ(debug().size(), 4u);
  }
}

TEST_F(PyPanelDispatcher, NullSoilOrNoSelectedLayer) {
  layer2(41.0, 1, 1);
  // Soil type 1 writes the four debug lines and fills no panel.
  select(1, 2);  // "Null": the four debug lines only
  fill_py_panel_for_layer(project_);
  EXPECT_EQ(debug(), (std::vector<std::string>{"LN=2", "LM=1", "DPY=1", "MT=400"}));
  EXPECT_TRUE(kt::list_items(kD, Page::kModelList).empty());
  kt::clear_records();
  select(2, 0);  // no layer selected: nothing at all
  fill_py_panel_for_layer(project_);
  // Layer 2 is now beyond layer_count 1, so this selection also writes nothing.
  project_.layers.layer_count = 1;
  select(2, 2);  // a selection beyond the layers
  fill_py_panel_for_layer(project_);
  EXPECT_TRUE(debug().empty());
  EXPECT_TRUE(kt::list_items(kD, Page::kModelList).empty());
}

TEST_F(PyPanelDispatcher, UnreadableOrNegativeStrength) {
  layer2(41.0, 1, 0);  // stored qu (slot 2) 9 MPa
  ASSERT_TRUE(kit::dialog_show(121, kit::ShowMode::modeless));
  // Text that cannot be read as a number makes the dispatcher fall back to the stored qu in slot
  // 2.
  ASSERT_TRUE(kt::type_into(121, 1288, "abc"));
  ASSERT_FALSE(kit::get_double(121, 1288).ok());
  fill_py_panel_for_layer(project_);
  EXPECT_EQ(shown(Page::kEdit[1]), "645000.0");  // 215 x sqrt(9) x 1000
  // A negative strength gives an Eir of 0.0, not an error.
  kit::put_double(121, 1288, -4.0);
  fill_py_panel_for_layer(project_);
  EXPECT_EQ(shown(Page::kEdit[1]), "0.0");
}

// --- The pile dialog's section calculator ------------------------------------------------------------

class SectionCalculator : public PyPanels {
 protected:
  void SetUp() override {
    PyPanels::SetUp();
    ASSERT_TRUE(kit::dialog_load(PileDialog::kDialog));
  }
  // Selects the section's radio button and writes D1, D2, t_f and t_w in that order.
  static void dims(int type_button, double d1, double d2, double t_f, double t_w) {
    kit::select_radio(PileDialog::kDialog, type_button);
    const double d[4] = {d1, d2, t_f, t_w};
    for (int k = 0; k < 4; ++k) kit::put_double(PileDialog::kDialog, PileDialog::kDimension[k], d[k]);
  }
  static double value(int field) { return kit::get_double(PileDialog::kDialog, field).value; }
};

TEST_F(SectionCalculator, EachTypeByHand) {
  constexpr double pi = 3.141592653589793;
  struct Case {
    const char* name;
    int button;
    double d1, d2, t_f, t_w;
    double perimeter, area, inertia;
  };
  // Circular uses only D1; a pipe with inner diameter 0.8 has area pi/4 x (1 - 0.64) = 0.28274 and
  // inertia pi/64 x (1 - 0.4096) = 0.028981; an H section has perimeter 2 (B + H) and area B x H.
  const Case cases[] = {
      {"circular D 1", 1013, 1.0, 5.0, 5.0, 5.0, pi, pi / 4, pi / 64},
      {"rectangular 2 x 1", 1128, 2.0, 1.0, 5.0, 5.0, 6.0, 2.0, 2.0 / 12},
      // Regular octagon of width d across flats: perimeter 8 d tan(pi/8), area 2 (sqrt2 - 1) d^2,
      // second moment 0.05474 d^4 (the engine's coefficient 0.0547; checked to 0.1 %).
      {"octagonal d 1", 1129, 1.0, 5.0, 5.0, 5.0, 3.3137084989847607, 0.8284271247461903, 0.05474},
      // [B H^3 - (B - t_w)(H - 2 t_f)^3] / 12 = [0.3 x 0.027 - 0.29 x 0.26^3] / 12.
      {"H 0.3 x 0.3", 1130, 0.3, 0.3, 0.02, 0.01, 1.2, 0.09, 0.0002502466666666665},
      {"H with t_w = B", 1130, 0.3, 0.4, 0.02, 0.3, 1.4, 0.12, 0.3 * 0.064 / 12},
      {"pipe 1 / 0.8", 1131, 1.0, 0.8, 5.0, 5.0, pi, 0.2827433388230814, 0.028981192229365838},
      {"pipe with Di 0", 1131, 1.0, 0.0, 5.0, 5.0, pi, pi / 4, pi / 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dims(c.button, c.d1, c.d2, c.t_f, c.t_w);
    compute_section_dialog_properties();
    EXPECT_NEAR(value(PileDialog::kPerimeter), c.perimeter, 1e-12 * c.perimeter);
    EXPECT_NEAR(value(PileDialog::kArea), c.area, 1e-12 * c.area);
    // The octagon's inertia is checked to 0.1 % and every other value to 1e-12, relative to the
    // expected value.
    EXPECT_NEAR(value(PileDialog::kInertia), c.inertia, (c.button == 1129 ? 1e-3 : 1e-12) * c.inertia);
  }
  // Shown in the fields' own formats.
  dims(1013, 1.0, 0.0, 0.0, 0.0);
  compute_section_dialog_properties();
  EXPECT_EQ(kt::field_text(PileDialog::kDialog, PileDialog::kPerimeter), "3.142");
  // pi/64 = 0.049087, shown in the inertia field's exponent format.
  EXPECT_EQ(kt::field_text(PileDialog::kDialog, PileDialog::kInertia), "4.909E-02");
}

TEST_F(SectionCalculator, ATypeOutsideTheFiveChangesNothing) {
  // A stand-in pile dialog with a sixth button.
  ASSERT_TRUE(kt::define_dialog(PileDialog::kDialog, R"json({"id": 119, "caption": "Pile", "layout": "rows",
    "rows": [[{"kind": "radio_group", "selected": 1013, "buttons": [
      {"id": 1013, "text": "1"}, {"id": 1128, "text": "2"}, {"id": 1129, "text": "3"}, {"id": 1130, "text": "4"},
      {"id": 1131, "text": "5"}, {"id": 1132, "text": "6"}]}],
      [{"id": 1079, "kind": "double"}, {"id": 1080, "kind": "double"}, {"id": 1081, "kind": "double"},
       {"id": 1082, "kind": "double"}, {"id": 1083, "kind": "double"}, {"id": 1084, "kind": "double"},
       {"id": 1085, "kind": "double"}]]})json"));
  // The loaded dialog is rebuilt from the new definition, so the sixth button exists.
  ASSERT_TRUE(kit::dialog_reload(PileDialog::kDialog));
  dims(1132, 1.0, 1.0, 1.0, 1.0);
  for (int f : {PileDialog::kPerimeter, PileDialog::kArea, PileDialog::kInertia})
    kit::put_double(PileDialog::kDialog, f, 7.0);
  // The section type is read as the 1-based button position, so 6 falls outside the five known
  // sections and all three fields must keep their 7.0.
  ASSERT_EQ(kit::get_radio(PileDialog::kDialog, PileDialog::kSectionType), 6);
  compute_section_dialog_properties();
  for (int f : {PileDialog::kPerimeter, PileDialog::kArea, PileDialog::kInertia})
    EXPECT_EQ(value(f), 7.0);
}

}  // namespace
}  // namespace borvane::lateralfe::ui
