/*
 * Shows one soil layer in the layer dialog and its "Basic" page, lays the page out by layer type,
 * reads the page back into the layer table, and handles the page's field changes. fill_layer_page
 * refills the list and calls show_layer, which makes the layer current, puts its name and swatch,
 * picks the null, rock or fallback layout through setup_layer_page_for_type and then fills the
 * method panel. read_layer_page reads and checks every field before storing anything, then writes
 * only the slots that the type and model allow. When the panel was laid out for another layer or
 * model, it stores defaults from panel_default_slots instead of the panel's fields. Three values
 * in state tie these routines together: current_layer, layer_page_kind (the strength kind the page
 * is laid out for) and method_panel (the layer and model the panel shows).
 */
#include "input/layer_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/default_correlations.h"
#include "gui/command_ids.h"
#include "input/layer_list_editing.h"
#include "input/method_defaults.h"
#include "kit/kit.h"
#include "model/codes.h"
#include "model/layer_edit.h"
#include "model/layer_methods.h"
#include "model/layer_models.h"
#include "model/layer_weight.h"
#include "model/limits.h"

namespace borvane::input {

namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;
namespace c = model::LayerModelCode;
using model::LayerTable;

// The frame holds the list, name, swatch, soil type and tabs. The other two are the pages inside
// its tab control.
constexpr int kFrame = dlg::kSoilLayer;     // 120
constexpr int kBasic = fld::kBasicTab;      // 121
constexpr int kPanel = fld::kAdvancedTab;   // 122
// The caption that FieldReader gives its messages about refused fields.
constexpr const char* kCaption = "Soil Layer";

// A soil-type selection is 1-based, and 0 leaves nothing selected. lay_out_other puts 0, and
// read_layer_page reads a 0 as a page with no layout for this layer.
const std::vector<std::string> kDrivenSoilTypes = {"Null", "Cohesive Soils", "Granular Soils"};
const std::vector<std::string> kRockSoilTypes = {"Null", "Rocks"};

// The strength items of the "Basic" page, hidden on a page without strength.
constexpr std::array<int, 15> kStrengthItems = {
    fld::kStrengthSeparator, fld::kStrengthAdvancedGroup, fld::kDefaultStrength, fld::kStrengthIncrement,
    fld::kIncrementCaption,  fld::kIncrementUnit,          fld::kUnitWeight,      fld::kLayerStrength,
    fld::kUnitWeightCaption, fld::kUnitWeightUnit,         fld::kStrengthUnit,    fld::kStrengthGroup,
    fld::kStrengthKind,      fld::kStrengthSpt,            fld::kStrengthCone};

// 1-based. The kMaxLayers bound keeps n inside the table's rows even when layer_count is larger
// than kMaxLayers.
bool is_layer(const model::Project& project, int n) {
  return n >= 1 && n <= project.layers.layer_count && n <= model::kMaxLayers;
}

// Turns a 1-based layer number into a row index, so layer 1 becomes 0. Callers pass only numbers
// that passed is_layer or were clamped to 1..count.
std::size_t at(int n) { return static_cast<std::size_t>(n - 1); }

// Switches a field only between enabled and hidden, never to disabled or read-only.
void show(int dialog, int field, bool on) { kit::set_field_state(dialog, field, on ? kit::kEnabled : kit::kHidden); }

void put_thickness_and_water(const LayerPageValues& page) {
  // The range is set before the value is put, so the thickness is shown within 0.5..100 m. The
  // water box is ticked only for water_state 1.
  kit::set_range_double(kBasic, fld::kLayerThickness, 0.5, 100.0);
  kit::put_double(kBasic, fld::kLayerThickness, page.thickness);
  kit::put_check(kBasic, fld::kBelowWaterTable, page.water_state == 1);
}

// The increment field by the default box: read-only showing 0 while checked.
void set_increment_by_default_box(std::optional<double> value) {
  if (kit::get_check(kBasic, fld::kDefaultStrength)) {
    kit::set_field_state(kBasic, fld::kStrengthIncrement, kit::kReadOnly);
    kit::put_double(kBasic, fld::kStrengthIncrement, 0.0);
  } else {
    kit::set_field_state(kBasic, fld::kStrengthIncrement, kit::kEnabled);
    if (value) kit::put_double(kBasic, fld::kStrengthIncrement, *value);
  }
}

// The increment group shown with its captions.
void show_increment(const char* caption, const char* unit) {
  // The increment field itself is not shown here. Its state comes only from
  // set_increment_by_default_box.
  for (int f : {fld::kStrengthSeparator, fld::kStrengthAdvancedGroup, fld::kDefaultStrength, fld::kIncrementCaption,
                fld::kIncrementUnit})
    show(kBasic, f, true);
  kit::put_string(kBasic, fld::kIncrementCaption, caption);
  kit::put_string(kBasic, fld::kIncrementUnit, unit);
}

void hide_increment() {
  // The separator stays visible while the increment group is hidden.
  show(kBasic, fld::kStrengthSeparator, true);
  for (int f : {fld::kStrengthAdvancedGroup, fld::kDefaultStrength, fld::kStrengthIncrement, fld::kIncrementCaption,
                fld::kIncrementUnit})
    show(kBasic, f, false);
}

// The page of a null layer: thickness and water only.
void lay_out_null(const LayerPageValues& page) {
  // Selects item 1 ("Null"). It disables the "Advanced" tab and selects "Basic", so the page never
  // stays on a disabled tab.
  for (int f : kStrengthItems) show(kBasic, f, false);
  put_thickness_and_water(page);
  const bool driven = page.installation_type == model::PileInstallationType::kDriven;
  kit::put_drop_list(kFrame, fld::kSoilType, driven ? kDrivenSoilTypes : kRockSoilTypes, 1);
  kit::set_field_state(kFrame, fld::kSoilType, kit::kEnabled);
  kit::enable_tab(kFrame, fld::kLayerTabs, kPanel, false);
  kit::select_tab(kFrame, fld::kLayerTabs, kBasic);
}

// The page of a rock layer: its strength given directly as the unconfined compressive strength.
void lay_out_rock(const LayerPageValues& page) {
  // Every strength item is shown, including the increment field, whose state the default box then
  // settles.
  for (int f : kStrengthItems) show(kBasic, f, true);
  kit::put_check(kBasic, fld::kDefaultStrength, page.default_strength == 1);
  show_increment("Strength increment with layer depth,UCS-inc", "(MPa/m)");
  set_increment_by_default_box(page.strength_increment);
  kit::put_double(kBasic, fld::kUnitWeight, page.unit_weight);
  kit::put_double(kBasic, fld::kLayerStrength, page.strength);
  kit::put_string(kBasic, fld::kStrengthKind, "Unconfined Compressive Strength");
  // Direct and SPT get their own radio. Any other kind falls to the cone radio, which matches the
  // kind that setup_layer_page_for_type records for it.
  switch (page.strength_kind) {
    case model::StrengthInputType::kDirect:
      kit::select_radio(kBasic, fld::kStrengthKind);
      kit::put_string(kBasic, fld::kStrengthUnit, "(MPa)");
      break;
    case model::StrengthInputType::kSpt:
      kit::select_radio(kBasic, fld::kStrengthSpt);
      kit::put_string(kBasic, fld::kStrengthUnit, "(Blow Counts)");
      break;
    default:
      kit::select_radio(kBasic, fld::kStrengthCone);
      kit::put_string(kBasic, fld::kStrengthUnit, "(MPa)");
      break;
  }
  // A rock layer keeps the direct value.
  kit::set_field_state(kBasic, fld::kStrengthSpt, kit::kDisabled);
  kit::set_field_state(kBasic, fld::kStrengthCone, kit::kDisabled);
  put_thickness_and_water(page);
  // The rock list is used whatever the installation type.
  kit::put_drop_list(kFrame, fld::kSoilType, kRockSoilTypes, model::LayerType::kCohesiveOrRock);
  kit::set_field_state(kFrame, fld::kSoilType, kit::kEnabled);
  kit::enable_tab(kFrame, fld::kLayerTabs, kPanel, true);
}

// A type the page has no layout for: thickness and water only, nothing that could store another
// layer's soil type or strength into it.
void lay_out_other(const LayerPageValues& page) {
  // With the selection at 0 and disabled, read_layer_page stores only the name, thickness and
  // water state into such a layer.
  for (int f : kStrengthItems) show(kBasic, f, false);
  put_thickness_and_water(page);
  const bool driven = page.installation_type == model::PileInstallationType::kDriven;
  kit::put_drop_list(kFrame, fld::kSoilType, driven ? kDrivenSoilTypes : kRockSoilTypes, 0);
  kit::set_field_state(kFrame, fld::kSoilType, kit::kDisabled);
  kit::enable_tab(kFrame, fld::kLayerTabs, kPanel, false);
  kit::select_tab(kFrame, fld::kLayerTabs, kBasic);
}

// Slots 1, 2 and 8 (params[0], [1], [7]) feed the unit weight, strength and increment in the field
// order of LayerPageValues.
LayerPageValues page_values(const model::Project& project, int n) {
  const LayerTable& t = project.layers;
  const std::size_t i = at(n);
  return {project.pile.installation_type, t.layer_type[i], t.strength_input_type[i], t.default_strength[i],
          t.water_state[i],          t.thickness[i], t.params[i][0],          t.params[i][1],
          t.params[i][7]};
}

// Name, swatch, "Basic" page and method panel of layer n.
void show_layer(model::Project& project, model::ProgramState& state, int n) {
  // This is set first because fill_method_panel falls back on current_layer when the list has no
  // selection.
  state.current_layer = n;
  const std::size_t i = at(n);
  kit::put_string(kFrame, fld::kLayerName, project.layers.name[i]);
  kit::set_background(kFrame, fld::kLayerSwatch, layer_colour_rgb(project.layers.colour[i]));
  // The page is laid out before the panel is filled because fill_method_panel reads the strength
  // value and kind back from this page.
  setup_layer_page_for_type(page_values(project, n), state);
  fill_method_panel(project, state);
}

// Slots 3 to 7 as the method panel shows them for a fresh choice of model `code`, with the strength v
// of kind `kind` just stored: the model's defaults (the layer's own value where a default has none),
// the starting values of the user-defined models.
std::array<double, 5> panel_default_slots(std::int32_t code, double v, std::int32_t kind,
                                          const std::array<double, model::kLayerParams>& current) {
  // out[k] is slot k+3, that is params[k+2]. Entries beyond a model's default count stay 0.
  std::array<double, 5> out{};
  switch (code) {
    case c::kUserClayDriven:
    case c::kUserSandDriven: out = {model::kUserSoilStartFs, model::kUserSoilStartFb, 0, 0, 0}; break;
    case c::kUserRock:
      out = {model::kUserRockStartFs, model::kUserRockStartFb, engine::general_rock_modulus(v),
             model::kUserRockStartPoisson, 0};
      break;
    default: {
      // General rock takes its modulus from the strength as stored, whatever its kind.
      const engine::MethodDefaults d =
          engine::method_panel_defaults(code, v, code == c::kGeneralRock ? model::StrengthInputType::kDirect : kind);
      // A missing or non-finite default keeps the layer's value. For example, with count 3 and
      // values[1] empty, out = {d0, params[3], d2, 0, 0}.
      for (int k = 0; k < d.count && k < 5; ++k) {
        const auto& value = d.values[static_cast<std::size_t>(k)];
        out[static_cast<std::size_t>(k)] =
            value && std::isfinite(*value) ? *value : current[static_cast<std::size_t>(k) + 2];
      }
      break;
    }
  }
  return out;
}

}  // namespace

int selected_layer() {
  // 0 when the dialog is not loaded or the list has no selection.
  return kit::dialog_is_loaded(kFrame) ? kit::get_list(kFrame, fld::kLayerList) : 0;
}

int layer_to_store(const model::ProgramState& state) {
  const int s = selected_layer();
  return s != 0 ? s : state.current_layer;
}

void setup_layer_page_for_type(const LayerPageValues& page, model::ProgramState& state) {
  // When the dialog is not loaded, nothing is laid out and layer_page_kind keeps its previous
  // value.
  if (!kit::dialog_is_loaded(kFrame)) return;
  switch (page.layer_type) {
    case model::LayerType::kNull:
      lay_out_null(page);
      state.layer_page_kind = 0;
      break;
    case model::LayerType::kCohesiveOrRock:
      lay_out_rock(page);
      // Cone and any unknown kind are recorded as cone, because lay_out_rock selects the cone
      // radio for them.
      state.layer_page_kind = page.strength_kind == model::StrengthInputType::kDirect ||
                                      page.strength_kind == model::StrengthInputType::kSpt
                                  ? page.strength_kind
                                  : model::StrengthInputType::kCone;
      break;
    default:
      lay_out_other(page);
      state.layer_page_kind = 0;
      break;
  }
}

void fill_layer_page(model::Project& project, model::ProgramState& state) {
  if (!kit::dialog_is_loaded(kFrame)) return;
  // The count is capped at kMaxLayers, so the list and the buttons never go beyond the table.
  const int count = std::min(project.layers.layer_count, model::kMaxLayers);
  set_layer_button_states(count);
  // With no layers, current_layer is left as it is and the page gets the fallback layout with
  // zeros.
  if (count < 1) {
    kit::put_list(kFrame, fld::kLayerList, {}, 0);
    kit::put_string(kFrame, fld::kLayerName, "");
    kit::set_background(kFrame, fld::kLayerSwatch, layer_colour_rgb(model::kInsertedLayerColour));
    lay_out_other(LayerPageValues{project.pile.installation_type, 0, 0, 0, 0, 0.0, 0.0, 0.0, 0.0});
    kit::put_double(kBasic, fld::kLayerThickness, 0.0);
    state.layer_page_kind = 0;
    return;
  }
  // current_layer 0 shows layer 1. current_layer 9 with 5 layers shows layer 5.
  const int n = std::clamp(state.current_layer, 1, count);
  std::vector<std::string> items;
  for (int k = 1; k <= count; ++k)
    items.push_back(model::layer_list_item(k, project.layers.name[at(k)], model::kLayerListFillWidth));
  kit::put_list(kFrame, fld::kLayerList, items, n);
  show_layer(project, state, n);
}

void show_layer_on_page(model::Project& project, model::ProgramState& state, int layer) {
  if (!kit::dialog_is_loaded(kFrame) || !is_layer(project, layer)) return;
  show_layer(project, state, layer);
}

bool read_layer_page(model::Project& project, model::ProgramState& state, int layer, StoreMode mode) {
  // Returns false, storing nothing, when the dialog is closed or the layer is outside the table.
  if (!kit::dialog_is_loaded(kFrame) || !is_layer(project, layer)) return false;
  LayerTable& t = project.layers;
  const std::size_t i = at(layer);
  const std::int32_t installation = project.pile.installation_type;

  // What the page says, read before anything is stored.
  const std::string name = kit::get_string(kFrame, fld::kLayerName);
  const std::int32_t type = kit::get_drop_list(kFrame, fld::kSoilType);
  FieldReader basic(kBasic, kCaption, mode);
  const auto thickness = basic.read_double(fld::kLayerThickness);
  const bool water = kit::get_check(kBasic, fld::kBelowWaterTable);
  // Everything is read before anything is stored, so a refusal leaves the layer untouched.
  const bool laid_out = type != 0;  // an unselected soil type: a page without a layout for this layer
  // A layer that keeps its type and whose model has no method panel (a code only a file names, e.g.
  // 234) keeps its model and its method values: whatever the panel shows was laid out for another layer.
  const bool keeps_method = laid_out && type != model::LayerType::kNull && type == t.layer_type[i] &&
                            model::layer_model(t.model_code[i]).panel == nullptr;
  std::optional<std::int32_t> code;
  // A model code is read only from a loaded panel. When model_code_for_method finds no model, code
  // stays empty and no strength is stored unless keeps_method holds.
  if (laid_out && type != model::LayerType::kNull && !keeps_method && kit::dialog_is_loaded(kPanel))
    code = model::model_code_for_method(installation, type, kit::get_drop_list(kPanel, fld::kMethodList));
  // The unit weight, strength and increment are read, and so may be refused, only when they will
  // be stored.
  const bool stores_strength = code || keeps_method;
  std::optional<double> unit_weight, strength, increment;
  if (stores_strength) {
    unit_weight = basic.read_double(fld::kUnitWeight);
    strength = basic.read_double(fld::kLayerStrength);
    increment = basic.read_double(fld::kStrengthIncrement);
  }
  // The panel's fields count only when it was laid out for this layer and this model.
  const bool panel_current = code && state.method_panel == model::MethodPanelShown{layer, *code};
  // Slot numbers are 1-based and start at 3. params[s-3] goes to p[s-1]. For example, first_read
  // 3, last_read 5 and last_zeroed 7 store p[2..4] and clear p[5] and p[6].
  const model::MethodSlots slots = code ? model::method_slots(*code) : model::MethodSlots{};
  FieldReader panel(kPanel, kCaption, mode);
  std::array<std::optional<double>, 5> params{};
  std::optional<double> fs_max, fb_max;
  if (panel_current) {
    for (int s = slots.first_read; s <= slots.last_read; ++s)
      params[static_cast<std::size_t>(s - 3)] = panel.read_double(fld::kParameters[static_cast<std::size_t>(s - 3)]);
    fs_max = panel.read_double(fld::kFsMax);
    fb_max = panel.read_double(fld::kFbMax);
  }
  // Below the water table the layer must be heavier than water (a null layer is stored as water or
  // air whatever the page shows). Under StoreMode::keep the layer keeps its water state and weight.
  const std::int32_t water_state = water ? model::WaterState::kSubmerged : model::WaterState::kDry;
  // When there is no layout, the check uses the type already stored.
  const std::int32_t layer_type = laid_out ? type : t.layer_type[i];
  const bool weight_suits =
      layer_type == model::LayerType::kNull ||
      model::unit_weight_suits_water_table(layer_type, water_state, unit_weight.value_or(t.params[i][0]));
  if (!weight_suits) {
    // The message points at the weight field when it was read, else at the water box.
    basic.refuse(unit_weight ? fld::kUnitWeight : fld::kBelowWaterTable, model::unit_weight_below_water_rule());
  }
  // One message at most: the page's first refused field, else the panel's.
  const bool basic_ok = basic.accept();
  if (!basic_ok) return false;
  if (!basic.refused() && !panel.accept()) return false;

  // Nothing is written before this point, so a refusal under StoreMode::refuse leaves the layer
  // and current_layer unchanged.
  state.current_layer = layer;
  model::set_text(t.name[i], name, model::kNameWidth);
  store(thickness, t.thickness[i]);
  // A weight that does not suit the water state leaves the stored water state, and below the
  // stored unit weight, as they were.
  if (weight_suits) t.water_state[i] = water_state;
  // A page with no layout for the layer stops here: the type, model and slots stay.
  if (!laid_out) return true;
  t.layer_type[i] = type;
  if (type == model::LayerType::kNull) {
    model::store_null_layer(t, layer);
    return true;
  }
  if (!stores_strength) return true;  // no model for this type and method: code and parameters stay

  auto& p = t.params[i];
  if (weight_suits) store(unit_weight, p[0]);
  t.default_strength[i] = kit::get_check(kBasic, fld::kDefaultStrength) ? 1 : 0;
  store(strength, p[1]);
  store(increment, p[7]);
  // A radio reading 0 keeps the stored kind.
  if (const int kind = kit::get_radio(kBasic, fld::kStrengthKind); kind != 0) t.strength_input_type[i] = kind;
  if (!code) return true;  // the layer's own model, without a panel: code and method values stay
  t.model_code[i] = *code;

  // A current panel stores its own fields and box. Slots after last_read, up to last_zeroed, are
  // cleared in both branches.
  if (panel_current) {
    t.default_py_para[i] = kit::get_check(kPanel, fld::kParameterDefault) ? 1 : 0;
    for (int s = slots.first_read; s <= slots.last_read; ++s) store(params[static_cast<std::size_t>(s - 3)], p[static_cast<std::size_t>(s - 1)]);
    for (int s = slots.last_read + 1; s <= slots.last_zeroed; ++s) p[static_cast<std::size_t>(s - 1)] = 0.0;
  } else {
    // The defaults use the strength and kind just stored, and the default box is set because the
    // slots now hold defaults.
    const auto defaults = panel_default_slots(*code, p[1], t.strength_input_type[i], p);
    for (int s = slots.first_read; s <= slots.last_read; ++s)
      p[static_cast<std::size_t>(s - 1)] = defaults[static_cast<std::size_t>(s - 3)];
    for (int s = slots.last_read + 1; s <= slots.last_zeroed; ++s) p[static_cast<std::size_t>(s - 1)] = 0.0;
    t.default_py_para[i] = 1;
  }
  t.default_stiffness[i] = kit::get_check(kPanel, fld::kStiffnessDefault) ? 1 : 0;
  t.max_resistance_default[i] = kit::get_check(kPanel, fld::kMaximumDefault) ? 1 : 0;
  if (panel_current) {
    store(fs_max, t.fs_max[i]);
    store(fb_max, t.fb_max[i]);
    // Only options 1 and 2 are stored. Any other radio reading keeps the layer's option.
    if (const int o = kit::get_radio(kPanel, fld::kTzOption); o == 1 || o == 2) t.tz_option[i] = o;
    if (const int o = kit::get_radio(kPanel, fld::kQwOption); o == 1 || o == 2) t.qw_option[i] = o;
  } else {
    // A panel laid out elsewhere gives the default limits and option 1 for both curves.
    t.fs_max[i] = model::kDefaultFsMax;
    t.fb_max[i] = model::kDefaultFbMax;
    t.tz_option[i] = 1;
    t.qw_option[i] = 1;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------------------
// Field changes

void change_layer_selection(model::Project& project, model::ProgramState& state) {
  // A selection outside the table is ignored.
  const int chosen = selected_layer();
  if (!is_layer(project, chosen)) return;
  // The page still holds the layer shown until now: it goes there, or into the chosen layer itself
  // when the same one was chosen again.
  const int shown = is_layer(project, state.current_layer) ? state.current_layer : chosen;
  // A page that is refused keeps its layer shown, with the focus on the refused field.
  if (!read_layer_page(project, state, shown, StoreMode::refuse)) {
    // The list goes back to the layer still shown, so the list, page and current_layer keep naming
    // one layer.
    kit::select_list(kFrame, fld::kLayerList, shown);
    return;
  }
  // show_layer_on_page makes the chosen layer current. refresh_layer_list then refills the list
  // with that layer selected.
  show_layer_on_page(project, state, chosen);
  refresh_layer_list(project, state, chosen);
}

void change_soil_type(model::Project& project, model::ProgramState& state) {
  const int n = layer_to_store(state);
  if (!is_layer(project, n)) return;
  const int type = kit::get_drop_list(kFrame, fld::kSoilType);
  // Type 0 (no layout) or the layer's own type changes nothing. Otherwise
  // reset_layer_on_type_change resets the layer, lays the page out and stores it under
  // StoreMode::keep.
  if (type == 0 || type == project.layers.layer_type[at(n)]) return;
  reset_layer_on_type_change(project, state);
}

void change_strength_kind(model::Project&, model::ProgramState& state) {
  const int kind = kit::get_radio(kBasic, fld::kStrengthKind);
  // Choosing the kind the page is already laid out for does nothing.
  if (kind == 0 || kind == state.layer_page_kind) return;
  const int soil = kit::get_drop_list(kFrame, fld::kSoilType);
  state.layer_page_kind = kind;
  // For a rock layer, SPT shows blow counts and every other kind MPa. The captions and increment
  // stay as they are.
  if (soil == model::LayerType::kCohesiveOrRock) {
    // A rock layer keeps its captions and its increment; only the unit follows the kind.
    kit::put_string(kBasic, fld::kStrengthUnit, kind == model::StrengthInputType::kSpt ? "(Blow Counts)" : "(MPa)");
    return;
  }
  const bool granular = soil == model::LayerType::kGranular;
  // SPT, or direct strength on a granular layer, hides the increment group and shows blow counts
  // or degrees.
  if (kind == model::StrengthInputType::kSpt || (kind == model::StrengthInputType::kDirect && granular)) {
    kit::put_string(kBasic, fld::kStrengthUnit, kind == model::StrengthInputType::kSpt ? "(Blow Counts)" : "(deg)");
    hide_increment();
    return;
  }
  kit::put_string(kBasic, fld::kStrengthUnit, "(MPa)");
  show_increment("Qc increment with layer depth,Qc-inc", "(MPa/m)");
  // The cone kind shows the increment with its default box checked, so the field turns read-only
  // showing 0.
  kit::put_check(kBasic, fld::kDefaultStrength, true);
  set_increment_by_default_box(std::nullopt);
}

void change_default_strength() {
  // This happens only when the "Basic" page is loaded. With no value passed, unchecking keeps what
  // the field shows.
  if (kit::dialog_is_loaded(kBasic)) set_increment_by_default_box(std::nullopt);
}

void change_max_resistance_default(model::Project& project, model::ProgramState& state) {
  const int n = layer_to_store(state);
  if (!is_layer(project, n) || !kit::dialog_is_loaded(kPanel)) return;
  // The ranges are set before the values are put into the fields.
  kit::set_range_double(kPanel, fld::kFsMax, 0.001, 5000.0);
  kit::set_range_double(kPanel, fld::kFbMax, 0.001, 90000.0);
  const bool on = kit::get_check(kPanel, fld::kMaximumDefault);
  // Unlike the other page fields, this flag goes into the project at once rather than at the next
  // store.
  project.layers.max_resistance_default[at(n)] = on ? 1 : 0;
  for (int f : {fld::kFsMax, fld::kFbMax}) kit::set_field_state(kPanel, f, on ? kit::kReadOnly : kit::kEnabled);
  // The defaults are put whether the box is checked or not, so unchecking starts the editable
  // fields from the default limits.
  kit::put_double(kPanel, fld::kFsMax, model::kDefaultFsMax, "(F8.1)");
  kit::put_double(kPanel, fld::kFbMax, model::kDefaultFbMax, "(F8.1)");
}

void change_stiffness_default() {
  constexpr int kIncrement = 1281;  // stiffness increment with layer depth
  if (!kit::dialog_is_loaded(kPanel)) return;
  if (kit::get_check(kPanel, fld::kStiffnessDefault)) {
    kit::set_field_state(kPanel, kIncrement, kit::kReadOnly);
    kit::put_double(kPanel, kIncrement, 0.0);
  } else {
    kit::set_field_state(kPanel, kIncrement, kit::kEnabled);
  }
}

const std::vector<kit::FieldUse>& layer_page_field_uses() {
  using K = kit::FieldKind;
  // The list is built once, on the first call, and the same vector is returned after that.
  static const std::vector<kit::FieldUse> uses = [] {
    std::vector<kit::FieldUse> u = {
        {kFrame, fld::kLayerName, K::text},          {kFrame, fld::kLayerSwatch, K::label},
        {kFrame, fld::kLayerColour, K::button},      {kFrame, fld::kSoilType, K::drop_list},
        {kFrame, fld::kLayerList, K::list},          {kFrame, fld::kLayerTabs, K::tab},
        {kFrame, fld::kLayerAdd, K::button},         {kFrame, fld::kLayerInsert, K::button},
        {kFrame, fld::kLayerDelete, K::button},      {kFrame, fld::kLayerApply, K::button},
        {kFrame, fld::kLayerOk, K::button},          {kBasic, fld::kLayerThickness, K::double_value},
        {kBasic, fld::kBelowWaterTable, K::check},   {kBasic, fld::kUnitWeight, K::double_value},
        {kBasic, fld::kUnitWeightCaption, K::label}, {kBasic, fld::kUnitWeightUnit, K::label},
        {kBasic, fld::kStrengthKind, K::radio},      {kBasic, fld::kStrengthSpt, K::radio},
        {kBasic, fld::kStrengthCone, K::radio},      {kBasic, fld::kStrengthGroup, K::group},
        {kBasic, fld::kLayerStrength, K::double_value}, {kBasic, fld::kStrengthUnit, K::label},
        {kBasic, fld::kStrengthSeparator, K::label}, {kBasic, fld::kStrengthAdvancedGroup, K::group},
        {kBasic, fld::kDefaultStrength, K::check},   {kBasic, fld::kStrengthIncrement, K::double_value},
        {kBasic, fld::kIncrementCaption, K::label},  {kBasic, fld::kIncrementUnit, K::label}};
    return u;
  }();
  return uses;
}

}  // namespace borvane::input
