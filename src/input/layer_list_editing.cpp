/*
 * Puts the soil-layer records of the model onto the layer dialog and its method panel. Insert,
 * append and delete change the model records first. The refresh routines then rebuild the layer
 * list, and that also sets the current layer in the program state. Each widget write is skipped
 * when its dialog is not loaded, while the model change still happens. Colours are stored packed
 * in an int32 and converted to and from Rgb for the chooser and the swatch.
 */
#include "input/layer_list_editing.h"

#include <algorithm>
#include <string>
#include <vector>

#include "gui/command_ids.h"
#include "kit/kit.h"
#include "model/layer_edit.h"
#include "model/layer_methods.h"
#include "model/limits.h"

namespace borvane::input {

namespace {

namespace dlg = gui::dlg;
namespace fld = gui::fld;

constexpr int kFrame = dlg::kSoilLayer;
constexpr int kPanel = fld::kAdvancedTab;

// Fills the list with one item per layer and selects `layer`, which becomes the current layer.
void put_layer_list(const model::Project& project, model::ProgramState& state, int layer) {
  if (!kit::dialog_is_loaded(kFrame)) return;
  // At most kMaxLayers items are listed, even when layer_count is larger.
  const int count = std::min(project.layers.layer_count, model::kMaxLayers);
  std::vector<std::string> items;
  for (int n = 1; n <= count; ++n)
    items.push_back(model::layer_list_item(n, project.layers.name[static_cast<std::size_t>(n - 1)],
                                           model::kLayerListEditWidth));
  // An out-of-range layer selects nothing and leaves current_layer unchanged.
  const int selected = layer >= 1 && layer <= count ? layer : 0;
  kit::put_list(kFrame, fld::kLayerList, items, selected);
  if (selected != 0) state.current_layer = selected;
}

}  // namespace

kit::Rgb layer_colour_rgb(std::int32_t packed) {
  // The low byte is red, the next is green and the third is blue. For example, 0x0000FF gives
  // r=255, g=0, b=0, and 0x01FF0000 masks to blue 255.
  const std::int32_t v = packed & 0xFFFFFF;  // a colour beyond 24 bits keeps its low 24
  return {v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF};
}

bool insert_layer(model::Project& project, int at) {
  return model::insert_layer_record(project.layers, at, project.pile.installation_type);
}

bool init_appended_layer(model::Project& project, model::ProgramState&, int layer) {
  if (!model::init_appended_layer_record(project.layers, layer)) return false;
  // The method panel shows the new layer's general rock values with every default box set.
  if (kit::dialog_is_loaded(kPanel)) {
    const auto& p = project.layers.params[static_cast<std::size_t>(layer - 1)];
    // Parameter field k shows params entry k + 2, so the first two entries of the record are not
    // shown here.
    for (std::size_t k = 0; k < fld::kParameters.size(); ++k) kit::put_double(kPanel, fld::kParameters[k], p[k + 2]);
    kit::put_check(kPanel, fld::kParameterDefault, true);
    kit::put_check(kPanel, fld::kMaximumDefault, true);
    kit::put_double(kPanel, fld::kFsMax, model::kDefaultFsMax, "(F8.1)");
    kit::put_double(kPanel, fld::kFbMax, model::kDefaultFbMax, "(F8.1)");
    kit::select_radio(kPanel, fld::kTzOption);
    kit::select_radio(kPanel, fld::kQwOption);
  }
  return true;
}

bool delete_layer(model::Project& project, int at) { return model::delete_layer_record(project.layers, at); }

void refresh_layer_list_after_add(const model::Project& project, model::ProgramState& state, int layer) {
  put_layer_list(project, state, layer);
}

void refresh_layer_list_after_insert(const model::Project& project, model::ProgramState& state, int at) {
  put_layer_list(project, state, at);
}

void refresh_layer_list_after_delete(const model::Project& project, model::ProgramState& state, int at) {
  const int count = project.layers.layer_count;
  // Deleting the last layer leaves `at` past the end, so the new last layer is selected: with 5
  // layers, deleting 5 selects 4. With no layers left, nothing is selected.
  put_layer_list(project, state, at > count ? count : at);
}

void refresh_layer_list(const model::Project& project, model::ProgramState& state, int layer) {
  put_layer_list(project, state, layer);
}

void set_layer_button_states(int layer_count) {
  if (!kit::dialog_is_loaded(kFrame)) return;
  const model::LayerButtonStates b = model::layer_button_states(layer_count);
  kit::set_field_state(kFrame, fld::kLayerAdd, b.add ? kit::kEnabled : kit::kDisabled);
  kit::set_field_state(kFrame, fld::kLayerInsert, b.insert ? kit::kEnabled : kit::kDisabled);
  kit::set_field_state(kFrame, fld::kLayerDelete, b.remove ? kit::kEnabled : kit::kDisabled);
}

void choose_layer_colour(model::Project& project, int layer) {
  // The layer must lie within both layer_count and kMaxLayers before the colour array is indexed.
  if (layer < 1 || layer > project.layers.layer_count || layer > model::kMaxLayers) return;
  std::int32_t& colour = project.layers.colour[static_cast<std::size_t>(layer - 1)];
  const auto chosen = kit::choose_colour("Soil Layer Color", layer_colour_rgb(colour));
  if (!chosen) return;  // cancelled: the colour stays
  // Each channel is masked to one byte before packing, so the stored value stays within 24 bits.
  colour = model::pack_rgb(chosen->r & 0xFF, chosen->g & 0xFF, chosen->b & 0xFF);
  if (kit::dialog_is_loaded(kFrame)) kit::set_background(kFrame, fld::kLayerSwatch, layer_colour_rgb(colour));
}

}  // namespace borvane::input
