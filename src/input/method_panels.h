#pragma once

// The method panel of the soil-layer dialog (page "Advanced", dialog 122): one renderer lays the page out
// for an analysis model from the model's panel descriptor (model/method_panel_table.h) and puts the values
// it is given. The panels only fill the page; what they show reaches the layer when the page is read.

#include <array>
#include <cstdint>

#include "model/layer_methods.h"
#include "model/method_panel_table.h"
#include "model/program_state.h"

namespace borvane::input {

// Socket method under which the rock panels show their curve options (none of the three settlement
// methods has it).
inline constexpr std::int32_t kSocketMethodWithCurveOptions = 4;

// What a panel shows. Values and defaults are in the panel's input order: slot order (value k is
// slot k + 3, 0-based k) except for ICP clay, which takes St before YSR. A value that is not finite shows
// the placeholder "-".
struct PanelInput {
  std::int32_t default_flag = 1;  // 1: the defaults read-only under a checked default box
  std::int32_t max_default = 1;   // 1: fs-max and fb-max at their defaults, read-only
  std::array<double, 5> values{};
  std::array<double, 5> defaults{};
  double fs_max = model::kDefaultFsMax;  // kPa
  double fb_max = model::kDefaultFbMax;  // kPa
  std::int32_t tz_option = 1;
  std::int32_t qw_option = 1;
  std::int32_t socket_method = 0;
};

// Lays dialog 122 out for `panel` and shows `in`; records {layer, panel.code} in state.method_panel.
// Writes no layer. User-defined panels leave the default boxes and the limits as they hold.
void show_method_panel(model::ProgramState& state, int layer, const model::MethodPanel& panel,
                       const PanelInput& in);

// The panel input of slot values given in slot order (slot 3 first), reordered for the panel.
std::array<double, 5> panel_order(const model::MethodPanel& panel, const std::array<double, 5>& slot_values);

// The panels by model, each laying out its own descriptor.
void fill_method_panel_clay_api(model::ProgramState& state, int layer, const PanelInput& in);          // 121
void fill_method_panel_clay_usace(model::ProgramState& state, int layer, const PanelInput& in);        // 123
void fill_method_panel_clay_icp(model::ProgramState& state, int layer, const PanelInput& in);          // 124
void fill_method_panel_sand_api(model::ProgramState& state, int layer, const PanelInput& in);          // 131
void fill_method_panel_sand_usace(model::ProgramState& state, int layer, const PanelInput& in);        // 133
void fill_method_panel_sand_icp(model::ProgramState& state, int layer, const PanelInput& in);          // 134
void fill_method_panel_clay_user_driven(model::ProgramState& state, int layer, const PanelInput& in);  // 200
void fill_method_panel_clay_fhwa(model::ProgramState& state, int layer, const PanelInput& in);         // 221
void fill_method_panel_sand_fhwa(model::ProgramState& state, int layer, const PanelInput& in);         // 231
void fill_method_panel_gravelly_sand_fhwa(model::ProgramState& state, int layer, const PanelInput& in);  // 232
void fill_method_panel_gravel_fhwa(model::ProgramState& state, int layer, const PanelInput& in);       // 233
void fill_method_panel_rock_general(model::ProgramState& state, int layer, const PanelInput& in);      // 241
void fill_method_panel_clay_user_bored(model::ProgramState& state, int layer, const PanelInput& in);   // 250
void fill_method_panel_sand_user_driven(model::ProgramState& state, int layer, const PanelInput& in);  // 300
void fill_method_panel_sand_user_bored(model::ProgramState& state, int layer, const PanelInput& in);   // 350
void fill_method_panel_rock_user(model::ProgramState& state, int layer, const PanelInput& in);         // 400
// The API sand variant, which no model names.
void fill_method_panel_sand_variant(model::ProgramState& state, int layer, const PanelInput& in);

}  // namespace borvane::input
