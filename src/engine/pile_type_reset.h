#pragma once

#include <array>
#include <cstdint>

#include "model/debug_sink.h"
#include "model/project.h"

// The reset of a layer's analysis method when the pile's installation type changes: every layer
// gets the default method of its layer type under the new installation type.
namespace borvane::engine {

// What the layer dialog must show after one layer's reset.
struct PileTypeReset {
  bool changed = false;           // false: the layer was left as it was, nothing to show
  std::int32_t panel_code = 0;    // model code whose panel shows the layer
  int count = 0;                  // parameters the panel shows (slot 3 onwards)
  std::array<double, 5> current{};   // current values passed to the panel
  std::array<double, 5> defaults{};  // defaults passed to the panel
  // A driven-pile layer of type 4 became type 2: the "Basic" page is laid out again for type 2 with
  // the layer's values as they stood before its reset (slots 1, 2 and 8).
  bool relayout_basic_page = false;
  std::int32_t page_default_strength = 0;
  std::int32_t page_water_state = 0;
  double page_thickness = 0.0;
  double page_unit_weight = 0.0;
  double page_strength = 0.0;
  double page_strength_increment = 0.0;
};

// Resets layer `index` (0-based) for installation type `installation`:
// - driven pile (1), type 2 (and type 4, which first becomes type 2): API clay 121, Alpha 0.5,
//   slots 4 to 8 zero, water state 1;
// - driven pile, type 3: API sand 131 with phi = slot 2, Beta = tan(phi - 5 degrees) (no floor) and
//   the stepped Nq, slots 5 to 8 zero, water state unchanged;
// - rock socket (2), type 2: FHWA clay 221 with the adhesion factor of su = slot 2 (kPa), slots 4 to 8
//   zero, water state 1; type 3: FHWA sand 231, Beta 1.5; type 4: general rock 241 with the rock
//   reset slots 3 to 8 (the panel offers 215000 sqrt(slot 2) as Er-m), water state 1.
// Every changed layer also gets the switches and limits of model::reset_layer_method_switches.
// Any other type or installation type, or an index outside the layer count: nothing changes.
// Debug lines: "LT =" for every layer inside the table, "Beta=" and "Nq=" for a driven granular
// layer, "DS= ", "WS= ", "LayThk = ", "Gamma = ", "Su = ", "dSu = " for a driven type-4 layer.
PileTypeReset reset_layer_for_pile_type(model::LayerTable& layers, std::int32_t installation, int index,
                                        const model::DebugSink& debug);

}  // namespace borvane::engine
