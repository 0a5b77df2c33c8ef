#pragma once

// The method defaults of the soil-layer dialog's "Advanced" page: which method a layer has and which
// defaults its panel offers, computed from the layer's strength through the engine's correlations.
//
// Each routine works on the layer selected in list 1005 of dialog 120 (the current layer when none is
// selected; a layer outside 1..layer_count makes it do nothing), reads the "Basic" page's strength
// (1288) and its kind (1074) where the page holds them (else the layer's own), and records the layer
// and model it laid out in state.method_panel.

#include "model/program_state.h"
#include "model/project.h"

namespace borvane::input {

// Lays the panel out for the layer's stored model code with that model's defaults and the layer's own
// flags, limits, options and values. Writes only slot 2 of an FHWA clay layer (the page's strength). A
// code without a panel (null, unknown) leaves the panel as it shows and clears state.method_panel.
void fill_method_panel(model::Project& project, model::ProgramState& state);

// Answers a new choice in the method list 1102: stores the model code that the installation type, the
// soil type (1006) and the method position name into the layer at once and shows the method with fresh
// defaults (default box checked, fs-max 1000, fb-max 90000, both curve options 1; user-defined methods
// their starting values). A combination without a model changes neither the layer nor the panel.
void apply_method_defaults_to_layer(model::Project& project, model::ProgramState& state);

// Answers the default box 1286: checked, applies the method's defaults; unchecked, makes the parameter
// fields of the layer's model editable with the values they show (user-defined and null layers: no
// field changes). Writes no layer.
void set_method_field_states(model::Project& project, model::ProgramState& state);

// Answers a new soil type (1006) on a rock socket: resets the layer to null material or to general rock
// with fixed defaults, shows the reset layer's panel, lays the "Basic" page out again and stores the
// dialog into the layer. A driven pile's layer is laid out and stored unchanged.
void reset_layer_on_type_change(model::Project& project, model::ProgramState& state);

// Resets the analysis model of every layer for the pile's installation type (after a change of it):
// loads the soil-layer dialog afresh, then gives each layer the default method of its layer type; the
// panel is left showing the last layer changed. Writes the debug lines of the reset.
void reset_layer_methods_for_pile_type(model::Project& project, model::ProgramState& state);

}  // namespace borvane::input
