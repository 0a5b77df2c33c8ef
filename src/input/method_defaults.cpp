#include "input/method_defaults.h"

#include <cmath>
#include <optional>

#include "engine/default_correlations.h"
#include "engine/pile_type_reset.h"
#include "gui/command_ids.h"
#include "input/layer_page.h"
#include "input/method_panels.h"
#include "kit/field_access.h"
#include "kit/kit.h"
#include "model/layer_methods.h"
#include "model/layer_models.h"

namespace borvane::input {
namespace {

namespace fld = gui::fld;
namespace dlg = gui::dlg;
namespace c = model::LayerModelCode;
using model::LayerTable;
using Values = std::array<double, 5>;

constexpr int kBasic = fld::kBasicTab;    // dialog 121
constexpr int kPanel = fld::kAdvancedTab;  // dialog 122

// The layer (1-based) the dialog shows: the list's selection, else the current layer; 0 when that is no
// layer of the table.
int layer_shown(const model::Project& project, const model::ProgramState& state) {
  int n = kit::dialog_is_loaded(dlg::kSoilLayer) ? selected_layer() : 0;
  if (n == 0) n = state.current_layer;
  return n >= 1 && n <= project.layers.layer_count && n <= model::kMaxLayers ? n : 0;
}

// The strength value and its kind as the "Basic" page holds them; the layer's own where the page holds
// no number (or is not loaded).
struct PageStrength {
  double value = 0.0;
  std::int32_t kind = 0;
};
PageStrength page_strength(const LayerTable& layers, std::size_t i) {
  PageStrength s{layers.params[i][1], layers.strength_input_type[i]};
  if (!kit::dialog_is_loaded(kBasic)) return s;
  if (!kit::shows_placeholder(kBasic, fld::kLayerStrength)) {
    const auto v = kit::get_double(kBasic, fld::kLayerStrength);
    if (v.ok() && std::isfinite(v.value)) s.value = v.value;
  }
  if (const int k = kit::get_radio(kBasic, fld::kStrengthKind); k != 0) s.kind = k;
  return s;
}

// Slots 3 to 7 of the layer.
Values method_slots(const LayerTable& layers, std::size_t i) {
  Values v{};
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = layers.params[i][k + 2];
  return v;
}

// The model's defaults over `current`: a model default where the correlation gives one, else the value
// the layer holds (the Nq chart gives none below 0 degrees).
Values defaults_over(const engine::MethodDefaults& d, Values current) {
  for (int k = 0; k < d.count; ++k)
    if (d.values[static_cast<std::size_t>(k)]) current[static_cast<std::size_t>(k)] = *d.values[static_cast<std::size_t>(k)];
  return current;
}

// The panel input with a method's fresh defaults: default box checked, limits and options at theirs.
PanelInput fresh_input(const model::Project& project, std::size_t i) {
  PanelInput in;
  in.default_flag = 1;
  in.max_default = project.layers.max_resistance_default[i];
  in.fs_max = model::kDefaultFsMax;
  in.fb_max = model::kDefaultFbMax;
  in.tz_option = 1;
  in.qw_option = 1;
  in.socket_method = project.options.socket_method;
  return in;
}

model::DebugSink kit_debug_sink() {
  model::DebugSink sink;
  sink.log_integer = [](const std::string& caption, std::int32_t v) { kit::log_integer(caption, v); };
  sink.log_double = [](const std::string& caption, double v, const std::string& descriptor) {
    if (descriptor.empty()) kit::log_double(caption, v);
    else kit::log_double(caption, v, std::string_view(descriptor));
  };
  sink.log_text = [](const std::string& text) { kit::log_text(text); };
  return sink;
}

}  // namespace

void fill_method_panel(model::Project& project, model::ProgramState& state) {
  const int n = layer_shown(project, state);
  if (n == 0) return;
  const auto i = static_cast<std::size_t>(n - 1);
  LayerTable& layers = project.layers;
  const std::int32_t code = layers.model_code[i];
  const model::MethodPanel* panel = model::layer_model(code).panel;
  if (panel == nullptr) {
    // Null or unknown model: the panel keeps what it shows, which was laid out for no model of this layer.
    state.method_panel = {};
    return;
  }
  const PageStrength page = page_strength(layers, i);
  // FHWA clay keeps the strength its adhesion factor comes from.
  if (code == c::kFhwaClay) layers.params[i][1] = page.value;
  PanelInput in;
  in.default_flag = layers.default_py_para[i];
  in.max_default = layers.max_resistance_default[i];
  in.fs_max = layers.fs_max[i];
  in.fb_max = layers.fb_max[i];
  in.tz_option = layers.tz_option[i];
  in.qw_option = layers.qw_option[i];
  in.socket_method = project.options.socket_method;
  const Values current = method_slots(layers, i);
  in.values = panel_order(*panel, current);
  in.defaults = panel_order(*panel, defaults_over(engine::method_panel_defaults(code, page.value, page.kind), current));
  show_method_panel(state, n, *panel, in);
}

void apply_method_defaults_to_layer(model::Project& project, model::ProgramState& state) {
  const int n = layer_shown(project, state);
  if (n == 0 || !kit::dialog_is_loaded(kPanel)) return;
  const auto i = static_cast<std::size_t>(n - 1);
  LayerTable& layers = project.layers;
  const std::int32_t soil_type =
      kit::dialog_is_loaded(dlg::kSoilLayer) ? kit::get_drop_list(dlg::kSoilLayer, fld::kSoilType) : layers.layer_type[i];
  const auto code = model::model_code_for_method(project.pile.installation_type, soil_type,
                                                 kit::get_drop_list(kPanel, fld::kMethodList));
  if (!code) return;  // no model for the choice: layer and panel stay as they are
  const model::MethodPanel* panel = model::layer_model(*code).panel;
  if (panel == nullptr) return;
  layers.model_code[i] = *code;
  const double ucs = layers.params[i][1];  // the rock models take the layer's own strength (MPa)
  Values values{};
  if (*code == c::kUserRock) {
    values = {model::kUserRockStartFs, model::kUserRockStartFb, engine::general_rock_modulus(ucs),
              model::kUserRockStartPoisson, 0.0};
  } else if (panel->user_defined) {
    values = {model::kUserSoilStartFs, model::kUserSoilStartFb, 0.0, 0.0, 0.0};
  } else if (*code == c::kGeneralRock) {
    values = defaults_over(engine::method_panel_defaults(*code, ucs, model::StrengthInputType::kDirect),
                           method_slots(layers, i));
  } else {
    const PageStrength page = page_strength(layers, i);
    values = defaults_over(engine::method_panel_defaults(*code, page.value, page.kind), method_slots(layers, i));
  }
  PanelInput in = fresh_input(project, i);
  in.values = panel_order(*panel, values);
  in.defaults = in.values;
  show_method_panel(state, n, *panel, in);
}

void set_method_field_states(model::Project& project, model::ProgramState& state) {
  if (!kit::dialog_is_loaded(kPanel)) return;
  if (kit::get_check(kPanel, fld::kParameterDefault)) {
    apply_method_defaults_to_layer(project, state);
    return;
  }
  const int n = layer_shown(project, state);
  if (n == 0) return;
  const model::MethodPanel* panel = model::layer_model(project.layers.model_code[static_cast<std::size_t>(n - 1)]).panel;
  if (panel == nullptr || panel->user_defined) return;
  for (std::size_t r = 0; r < panel->rows.size(); ++r)
    if (panel->rows[r].used()) kit::set_field_state(kPanel, fld::kParameters[r], kit::kEnabled);
}

void reset_layer_on_type_change(model::Project& project, model::ProgramState& state) {
  const int n = layer_shown(project, state);
  if (n == 0 || !kit::dialog_is_loaded(dlg::kSoilLayer)) return;
  const auto i = static_cast<std::size_t>(n - 1);
  LayerTable& layers = project.layers;
  const std::int32_t type = kit::get_drop_list(dlg::kSoilLayer, fld::kSoilType);
  const std::int32_t installation = project.pile.installation_type;
  const bool changed = model::reset_layer_for_soil_type(layers, installation, n - 1, type);
  setup_layer_page_for_type({installation, type, model::StrengthInputType::kDirect, 1, layers.water_state[i],
                             layers.thickness[i], layers.params[i][0], layers.params[i][1], layers.params[i][7]},
                            state);
  // The reset layer's own panel, so that the store below takes its method and values, not those another
  // layer's panel left.
  if (changed) fill_method_panel(project, state);
  (void)read_layer_page(project, state, n, StoreMode::keep);
}

void reset_layer_methods_for_pile_type(model::Project& project, model::ProgramState& state) {
  // The pages live inside the layer dialog: loading it afresh rebuilds them too.
  if (kit::dialog_is_loaded(dlg::kSoilLayer)) {
    kit::dialog_reload(dlg::kSoilLayer);
  } else {
    kit::dialog_reload(kPanel);
    if (kit::dialog_is_loaded(kBasic)) kit::dialog_reload(kBasic);
  }
  state.method_panel = {};
  const model::DebugSink sink = kit_debug_sink();
  LayerTable& layers = project.layers;
  const std::int32_t installation = project.pile.installation_type;
  for (int index = 0; index < layers.layer_count && index < model::kMaxLayers; ++index) {
    const engine::PileTypeReset r = engine::reset_layer_for_pile_type(layers, installation, index, sink);
    if (r.relayout_basic_page) {
      setup_layer_page_for_type({installation, model::LayerType::kCohesiveOrRock, model::StrengthInputType::kDirect,
                                 r.page_default_strength, r.page_water_state, r.page_thickness, r.page_unit_weight,
                                 r.page_strength, r.page_strength_increment},
                                state);
    }
    if (!r.changed) continue;
    const model::MethodPanel* panel = model::layer_model(r.panel_code).panel;
    if (panel == nullptr) continue;
    PanelInput in = fresh_input(project, static_cast<std::size_t>(index));
    in.max_default = 1;
    in.values = panel_order(*panel, r.current);
    in.defaults = panel_order(*panel, r.defaults);
    show_method_panel(state, index + 1, *panel, in);
  }
}

}  // namespace borvane::input
