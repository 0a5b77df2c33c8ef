#pragma once

// The soil-layer dialog (120) with its "Basic" page (121): filling it for one layer (1-based), laying the
// page out by the layer's type, reading it back into the layer, and the field changes of its list, soil
// type, strength kind and default boxes.
//
// The page, the list selection and state.current_layer name the same layer: every routine that shows a
// layer makes it the current layer. A layer outside 1..layer_count is never shown nor stored.

#include <cstdint>
#include <vector>

#include "input/field_reading.h"
#include "kit/kit.h"
#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

// Fills the whole dialog for state.current_layer, limited to 1..layer_count, which becomes the current
// layer and the list's selection: name, colour swatch, list (items 128 characters), Add/Insert/Delete
// states, the "Basic" page and the method panel. Without layers: empty list and fields, Add only.
void fill_layer_page(model::Project& project, model::ProgramState& state);
// Shows layer `layer` (name, swatch, "Basic" page, method panel) and makes it the current layer; the
// list is left alone.
void show_layer_on_page(model::Project& project, model::ProgramState& state, int layer);
// Stores the dialog into layer `layer` and makes it the current layer. Name, thickness and water state
// always; a null layer becomes air (dry, model 100) or water (model 150); a layer whose type and method
// name a model stores its strength fields, the model code and the method panel's fields (the panel's
// default values instead when state.method_panel shows it was laid out for another layer or model); a
// layer that keeps its type and whose model has no panel stores its strength fields and keeps its model,
// method values, limits, curve options and method switches.
// Under StoreMode::refuse a field that does not read stores nothing; under keep the rest is stored.
// Returns whether it stored.
[[nodiscard]] bool read_layer_page(model::Project& project, model::ProgramState& state, int layer, StoreMode mode);
// The layer selected in list 1005 of dialog 120 (1-based), 0 when none.
int selected_layer();
// The layer a store of the dialog goes to: the list's selection, else the current layer.
int layer_to_store(const model::ProgramState& state);

// What the "Basic" page (121) is laid out with.
struct LayerPageValues {
  std::int32_t installation_type = 0;  // PileInstallationType
  std::int32_t layer_type = 0;         // position in the soil-type list 1006
  std::int32_t strength_kind = 0;      // StrengthInputType
  std::int32_t default_strength = 0;   // DefaultStrength
  std::int32_t water_state = 0;
  double thickness = 0.0;           // m
  double unit_weight = 0.0;         // slot 1, kN/m3
  double strength = 0.0;            // slot 2
  double strength_increment = 0.0;  // slot 8
};
// Lays the "Basic" page out for the layer type and puts the values into it; refills the soil-type list
// of dialog 120 and sets the state of tab 122. Records the strength kind laid out in
// state.layer_page_kind. A type the page cannot lay out (granular, or one outside the set) shows only
// thickness and water, the soil type unselected and disabled, and the "Advanced" tab disabled.
void setup_layer_page_for_type(const LayerPageValues& page, model::ProgramState& state);

// Field changes (the field-change table's rows).
// 1005: stores the page into the layer shown until now, then shows the selected layer.
void change_layer_selection(model::Project& project, model::ProgramState& state);
// 1006: another soil type than the layer's resets the layer for it; the same one does nothing.
void change_soil_type(model::Project& project, model::ProgramState& state);
// 1074, 1256, 1290: lays the strength fields out for the kind chosen, when it differs from the layout's.
void change_strength_kind(model::Project& project, model::ProgramState& state);
// 1008: checked, the increment is read-only and shows 0; unchecked, it is editable with its value.
void change_default_strength();
// 1287: writes the layer's maximum-resistance flag at once; fs-max and fb-max show 1000 and 90000,
// read-only while checked.
void change_max_resistance_default(model::Project& project, model::ProgramState& state);
// 1009: checked, the stiffness increment is read-only and shows 0; unchecked, it is editable.
void change_stiffness_default();

// The fields of dialogs 120 and 121 these routines use, with their kinds.
const std::vector<kit::FieldUse>& layer_page_field_uses();

}  // namespace borvane::input
