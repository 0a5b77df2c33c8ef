#pragma once

// The soil-layer dialog (120): its filler and reader for one layer (1-based).

#include <cstdint>

#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

// Fills the dialog for the layer state.current_layer.
void fill_layer_page(const model::Project& project, const model::ProgramState& state);
// Reads the dialog into the given layer.
void read_layer_page(model::Project& project, int layer);
// Shows the given layer on the page (list selection and fields).
void show_layer_on_page(const model::Project& project, model::ProgramState& state, int layer);
// The layer selected in list 1005 of dialog 120 (1-based), 0 when none.
int selected_layer();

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
// of dialog 120 and sets the state of tab 122.
void setup_layer_page_for_type(const LayerPageValues& page);

}  // namespace borvane::input
