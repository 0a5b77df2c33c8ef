#pragma once

#include <cstdint>
#include <functional>

#include "lateralfe/lateral_model.h"
#include "lateralfe/status.h"
#include "model/lateral_node_results.h"
#include "model/project.h"

namespace borvane::lateralfe {

// Command identifiers of the profile pane's "Results Plot" and "T-Z Curve Plot" buttons.
inline constexpr std::int32_t kResultsPlotCommand = 40103;
inline constexpr std::int32_t kTzCurvePlotCommand = 40102;

// Builds the p-y data of every node of the project's pile and keeps the p-y depth, ultimate and
// residual resistance and reference deflection of nodes 1..n + 1 in py_nodes, every other entry
// zero; clears node_results (end forces of an earlier p-y state); then calls enable_command with
// 40103 and then 40102. When the curve builder refuses the project, py_nodes stays all zero, no
// command is enabled, and its status is returned.
[[nodiscard]] PyCurveStatus run_lateral_and_store(
    const model::Project& project, LateralPyNodes& py_nodes, model::LateralNodeResults& node_results,
    const std::function<void(std::int32_t command)>& enable_command);

}  // namespace borvane::lateralfe
