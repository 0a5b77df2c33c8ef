// The field-changed dispatcher: the whole table walked against the resources, every row reached by its
// dialog and field, and the quantity radios of the results dialog with their chart bitmaps.

#include <functional>
#include <map>
#include <set>

#include "gui/command_ids.h"
#include "input/field_changed.h"
#include "input_shell_fixture.h"
#include "kit/graphics.h"
#include "kit/kit_grids.h"

namespace borvane::input {
namespace {

using test_support::InputShellTest;
namespace kt = kit::testing;
namespace cmd = app::cmd;
namespace fld = gui::fld;
namespace dlg = gui::dlg;

// Adds the chart check to the shell fixture; bitmap_before_ is shared state that each test sets to
// the current capacity bitmap handle just before it injects an event, so chart_in_new_bitmap can
// tell a fresh bitmap from the old one.
class FieldChangeTable : public InputShellTest {
 protected:
  // The capacity chart went into a bitmap made since bitmap_before_ and from there into picture 1169: the
  // chart's outer border lies on the corner pixel of both.
  bool chart_in_new_bitmap() const {
    // The handle is read after the event has been handled; a value of 0 or less, or one equal to
    // the saved handle, means no new bitmap was made and the check fails.
    const int bitmap = shell_->state.plot_bitmaps.capacity_plot_bitmap;
    const kit::Rgb border{60, 60, 60};
    return bitmap > 0 && bitmap != bitmap_before_ &&
           kit::graphics_testing::pixel(kit::Target::bitmap(bitmap), 0, 0) == border &&
           kit::graphics_testing::pixel(kit::Target::field(dlg::kCapacityResults, fld::kCapacityPicture), 0, 0) ==
               border;
  }
  // The starting -1 is the same value the quantity-radio test asserts for a first choice with no
  // bitmap, so a test that forgets to set it still compares against "no bitmap".
  int bitmap_before_ = -1;
};

// Rows whose dialog has no resource yet: their fields are checked once it exists.
const std::set<int> kPendingDialogs = {143, 147};

// For each table row, this checks that its dialog and field pair appears once, that the field id
// lies in 1005..1368 and that the lookup returns that same row. Where the dialog loads, it also
// checks that the field is a radio button, check box, list or drop list.
TEST_F(FieldChangeTable, EveryRowIsAChangeReportingFieldOfItsDialogOnce) {
  std::set<std::pair<int, int>> seen;
  for (const FieldChangeRow& row : field_change_table()) {
    SCOPED_TRACE(std::to_string(row.dialog) + "/" + std::to_string(row.field) + " " + row.name);
    EXPECT_TRUE(seen.insert({row.dialog, row.field}).second) << "listed twice";
    EXPECT_GE(row.field, 1005);
    EXPECT_LE(row.field, 1368);
    // Pointer equality, not just a match: if a duplicate pair sat earlier in the table, the lookup
    // would return that earlier row and this check would fail too.
    EXPECT_EQ(find_field_change(row.dialog, row.field), &row);
    // A dialog that fails to load is allowed only for the ids in kPendingDialogs, and its row
    // skips the kind check.
    if (!kit::dialog_load(row.dialog)) {
      EXPECT_TRUE(kPendingDialogs.count(row.dialog)) << "no resource";
      continue;
    }
    using K = kit::FieldKind;
    const std::vector<kit::FieldUse> use = {{row.dialog, row.field, K::radio}};
    const std::vector<kit::FieldUse> as_check = {{row.dialog, row.field, K::check}};
    const std::vector<kit::FieldUse> as_list = {{row.dialog, row.field, K::list}};
    const std::vector<kit::FieldUse> as_drop = {{row.dialog, row.field, K::drop_list}};
    // check_field_uses returns the problems it finds, so an empty result for any one of the four
    // kinds means the field has that kind.
    EXPECT_TRUE(kit::check_field_uses(use).empty() || kit::check_field_uses(as_check).empty() ||
                kit::check_field_uses(as_list).empty() || kit::check_field_uses(as_drop).empty())
        << "not a radio button, check box, list or drop list";
  }
  // The quantity radios, in the order of CapacityQuantity.
  for (std::size_t k = 0; k < fld::kCapacityQuantityRadio.size(); ++k) {
    // The streamed k + 1 gives the one-based radio number in a failure message.
    EXPECT_NE(find_field_change(dlg::kCapacityResults, fld::kCapacityQuantityRadio[k]), nullptr) << k + 1;
  }
}

TEST_F(FieldChangeTable, EveryRowReachesItsHandler) {
  // The layer dialog is opened first so that pages 120, 121 and 122 hold the data that the effects
  // below change and read back.
  trigger(cmd::kRockLayerInput);
  ASSERT_TRUE(kit::dialog_load(dlg::kCapacityResults));
  auto& state = shell_->state;
  auto& layers = shell_->project.layers;
  // The built handlers of the layer dialog: the page as a user leaves it before the change, and what the
  // handler then shows.
  struct Effect {
    std::function<void()> before;
    std::function<bool()> shows;
  };
  // These are keyed by handler name. A row named here runs its before step, then the event, then
  // checks that shows returns true. Rows not named here fall through to the capacity chart check
  // or to the stub check.
  const std::map<std::string, Effect> effects = {
      {"change_layer_selection",
       {[] { kit::select_list(120, fld::kLayerList, 2); },
        [] { return kt::field_text(120, fld::kLayerName) == "Rock Layer - 2"; }}},
      {"change_soil_type",
       {[] { kit::select_drop_list(120, fld::kSoilType, 1); },
        [&layers, &state] {
          const auto i = static_cast<std::size_t>(state.current_layer - 1);
          return layers.layer_type[i] == 1 && layers.model_code[i] == 150;  // reset to null, stored as water
        }}},
      {"change_strength_kind",
       {[&state] {
          // The kind is set to 2 first, so the handler's switch back to 1 and the "(MPa)" unit
          // show that it actually ran.
          state.layer_page_kind = 2;
          kit::select_radio(121, fld::kStrengthKind);
        },
        [&state] { return state.layer_page_kind == 1 && kt::field_text(121, fld::kStrengthUnit) == "(MPa)"; }}},
      {"change_default_strength",
       {[] { kit::put_check(121, fld::kDefaultStrength, false); },
        [] { return kit::field_state(121, fld::kStrengthIncrement) == kit::kEnabled; }}},
      {"change_max_resistance_default",
       {[] { kit::put_check(122, fld::kMaximumDefault, false); },
        [&layers, &state] {
          // current_layer is one-based, hence the - 1 before it indexes the layer arrays.
          return layers.max_resistance_default[static_cast<std::size_t>(state.current_layer - 1)] == 0 &&
                 kt::field_text(122, fld::kFsMax) == "1000.0";
        }}},
      {"change_stiffness_default",
       {[] { kit::put_check(122, fld::kStiffnessDefault, true); },
        [] { return kit::field_state(122, 1281) == kit::kReadOnly; }}},
  };
  // Rows with these names get neither an effect check nor a stub check here; only their dispatch
  // is exercised.
  const std::set<std::string> tested_with_their_dialogs = {"change_section_type", "change_pile_type",
                                                           "change_settlement_method", "change_rock_mass_default",
                                                           "handle_socket_tool_option",
                                                           "apply_method_defaults_to_layer",
                                                           "set_method_field_states", "replot_pile_head_response",
                                                           "change_head_load_direction", "change_bending_stiffness",
                                                           "change_stiffness_segment"};
  for (const FieldChangeRow& row : field_change_table()) {
    SCOPED_TRACE(std::to_string(row.dialog) + "/" + std::to_string(row.field) + " " + row.name);
    // Clearing the records here means stub_reached sees only what this row's event did, not what
    // earlier rows left behind.
    kt::clear_records();
    bitmap_before_ = shell_->state.plot_bitmaps.capacity_plot_bitmap;
    const auto effect = effects.find(row.name);
    if (effect != effects.end()) effect->second.before();
    inject(kit::kFieldChanged, row.dialog, 0, row.field);
    if (effect != effects.end()) {
      EXPECT_TRUE(effect->second.shows());
    } else if (std::string(row.name) == "replot_capacity_quantity") {
      EXPECT_TRUE(chart_in_new_bitmap());
    } else if (!tested_with_their_dialogs.count(row.name)) {
      EXPECT_TRUE(stub_reached(row.name));
    }
  }
  // A field id of the layer dialog reported by another dialog reaches none of its handlers.
  kt::clear_records();
  const model::Project before = shell_->project;
  // Dispatch is keyed on the dialog and field pair, so a layer-dialog field id sent from dialog
  // 124, or a method-list id sent from page 121, must match no row and leave the whole project
  // equal to before.
  inject(kit::kFieldChanged, 124, 0, fld::kLayerList);
  inject(kit::kFieldChanged, 121, 0, fld::kMethodList);
  EXPECT_EQ(shell_->project, before);
  EXPECT_FALSE(stub_reached("apply_method_defaults_to_layer"));
}

TEST_F(FieldChangeTable, EditFieldsUnknownIdsAndTheIdsJustOutsideDoNothing) {
  trigger(cmd::kRockLayerInput);
  const model::Project before = shell_->project;
  const std::string thickness = kt::field_text(121, fld::kLayerThickness);
  kt::clear_records();
  // Among these are ids 1004 and 1369, just outside the 1005..1368 range that every row must keep,
  // an unknown id, dialog 0, and dialog 140 at both edges. The list also includes edit and text
  // fields, which no row names.
  const std::pair<int, int> events[] = {{121, fld::kLayerThickness}, {120, fld::kLayerName}, {120, 1004},
                                        {120, 1369},                {122, 1276},              {120, 9999},
                                        {0, 1005},                  {140, 1004},              {140, 1369}};
  for (const auto& [dialog, field] : events) inject(kit::kFieldChanged, dialog, 0, field);
  EXPECT_EQ(shell_->project, before);
  EXPECT_EQ(kt::field_text(121, fld::kLayerThickness), thickness);
  // Any handler reached through a stub would log a "stub: " debug line, so finding none here shows
  // that no row was dispatched.
  for (const auto& line : kt::debug_lines()) EXPECT_EQ(line.find("stub: "), std::string::npos) << line;
  EXPECT_TRUE(kt::questions().empty());
}

TEST_F(FieldChangeTable, QuantityRadiosDrawIntoAFreshBitmapOfThePicturesSize) {
  ASSERT_TRUE(kit::dialog_load(dlg::kCapacityResults));
  auto& bitmap = shell_->state.plot_bitmaps.capacity_plot_bitmap;
  // A bitmap handle of -1 means none yet, so this first choice exercises the path that creates the
  // bitmap without first destroying one.
  ASSERT_EQ(bitmap, -1);  // a first choice without a bitmap
  const kit::Size picture = kit::target_size(kit::Target::field(dlg::kCapacityResults, fld::kCapacityPicture));
  ASSERT_GT(picture.width, 0);
  kt::clear_records();
  bitmap_before_ = bitmap;
  inject(kit::kFieldChanged, dlg::kCapacityResults, 0, 1318);  // "Pile Weight"
  EXPECT_TRUE(chart_in_new_bitmap());
  ASSERT_GT(bitmap, 0);
  // The fresh bitmap takes the pixel size of the picture field that it is copied into.
  EXPECT_EQ(kit::bitmap_size(bitmap), picture);
  // Column 2 of the grid is captioned with the chosen quantity and its unit.
  EXPECT_EQ(kt::grid_caption(kit::GridRef::field(dlg::kCapacityResults, fld::kCapacityGrid), 2), "Pile Weight (kN)");
  // Ten more choices: each destroys the bitmap before it.
  std::vector<int> handles = {bitmap};
  // This injects radios 1 through 10 in order and records the handle each one leaves behind.
  for (int k = 0; k < 10; ++k) {
    inject(kit::kFieldChanged, dlg::kCapacityResults, 0, fld::kCapacityQuantityRadio[static_cast<std::size_t>(k)]);
    handles.push_back(bitmap);
  }
  // Every handle except the last must now report a size of 0 by 0, which is how a destroyed bitmap
  // shows here. That includes the first, from the "Pile Weight" choice.
  for (std::size_t k = 0; k + 1 < handles.size(); ++k) {
    EXPECT_EQ(kit::bitmap_size(handles[k]), (kit::Size{0, 0})) << k;
  }
  // Only the bitmap from the tenth choice survives, still at the picture's size.
  EXPECT_EQ(kit::bitmap_size(handles.back()), picture);
  EXPECT_EQ(kt::grid_caption(kit::GridRef::field(dlg::kCapacityResults, fld::kCapacityGrid), 2),
            "Sigma V (kPa)");  // the last choice: quantity 10
}

}  // namespace
}  // namespace borvane::input
