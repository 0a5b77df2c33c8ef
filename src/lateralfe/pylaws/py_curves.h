#pragma once

#include "lateralfe/lateral_model.h"
#include "lateralfe/pylaws/py_resistance.h"
#include "lateralfe/status.h"
#include "model/project.h"

// The p-y data of every node of a pile in a layered profile: layer mapping, vertical effective
// stress, equivalent p-y depths (Georgiadis 1983: a node's curve is taken at the depth where its own
// soil would have carried the resistance accumulated above it), resistances and p-multipliers.
// Units: kN, m, kPa.
namespace borvane::lateralfe {

// Fills out (node_count n + 1 and every per-node array) for the pile of setup in layers 1..
// layer_count of the layer table. Reads the layers' thickness, layer_type, water_state and params;
// the p-multipliers come from setup. Unless ok, every output is zero (sized n + 1 when the element
// count is valid, else empty).
[[nodiscard]] PyCurveStatus build_py_curves(const PyCurveSetup& setup,
                                            const model::LayerTable& layers, PyNodeTable& out);

// Whether build_py_curves accepts setup and layers (see PyCurveStatus::refused).
bool py_curve_inputs_valid(const PyCurveSetup& setup, const model::LayerTable& layers);

// The integral of the residual resistance p_r (kN/m) of the model in inputs from depth 0 to target
// (m), by the trapezoid rule on 100 steps of max(grid_length, target) / 100; inputs.depth is not
// read. A target below 0 gives 0. Result in kN.
double integrate_py_resistance(const PyResistanceInputs& inputs, double grid_length,
                               double target);

}  // namespace borvane::lateralfe
