/*
 * Builds the project's p-y curves and copies four per-node values into the fixed-size store,
 * capped at kMaxNodes entries. Both outputs are reset first, so a refusal leaves them at their
 * defaults. The two plot commands are enabled only after a successful build, and only when a
 * callback is given.
 */
#include "lateralfe/solver/lateral_store.h"

#include <algorithm>

#include "lateralfe/pylaws/py_curves.h"

namespace borvane::lateralfe {

PyCurveStatus run_lateral_and_store(const model::Project& project, LateralPyNodes& py_nodes,
                                    model::LateralNodeResults& node_results,
                                    const std::function<void(std::int32_t command)>& enable_command) {
  py_nodes = LateralPyNodes{};
  node_results = model::LateralNodeResults{};
  PyNodeTable table;
  const PyCurveStatus status = build_py_curves(py_curve_setup(project), project.layers, table);
  if (status != PyCurveStatus::ok) return status;
  const auto nodes = std::min<std::size_t>(static_cast<std::size_t>(std::max(table.node_count, 0)),
                                           model::kMaxNodes);
  for (std::size_t i = 0; i < nodes; ++i) {
    py_nodes.py_depth[i] = table.py_depth[i];
    py_nodes.ultimate_resistance[i] = table.ultimate_resistance[i];
    py_nodes.residual_resistance[i] = table.residual_resistance[i];
    py_nodes.reference_deflection[i] = table.reference_deflection[i];
  }
  if (enable_command) {
    enable_command(kResultsPlotCommand);
    enable_command(kTzCurvePlotCommand);
  }
  return status;
}

}  // namespace borvane::lateralfe
