#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "lateralfe/lateral_model.h"
#include "lateralfe/status.h"
#include "model/project.h"

// Tables of 25 points (deflection, resistance) of the p-y curves of chosen nodes, for output.
// Units: m, kN/m.
namespace borvane::lateralfe {

// The 25 deflections (m, the first 0) at which the curve of a node of code is tabulated, chosen by
// its law from the width, the p-y depth and reference_deflection (the yield deflection for codes 44
// and 51). Empty for a code without a rule, or for code 25 at a depth without a chart value.
std::optional<std::array<double, kPyCurvePoints>> make_py_deflection_points(
    std::int32_t code, std::int32_t load_kind, double width, double py_depth,
    double reference_deflection);

// The points of every listed node (1-based numbers into nodes), in list order: its deflections and
// the resistances of evaluate_py_curve there. node_ei holds the pile's bending stiffness per node
// (kN.m2; index j-1). A node outside 1..node_count, without a point rule or curve, or of code 44 or
// 51 whose yield deflection is not positive and finite, gets 25 zero points.
std::vector<PyCurvePoints> tabulate_py_curves(const PyNodeTable& nodes, std::int32_t load_kind,
                                              std::int32_t cycles, double width,
                                              std::span<const double> node_ei,
                                              std::span<const std::int32_t> listed);

// The points of every node of the project's pile from the p-y data of a finished run, into row j-1
// of both tables (the rest of each row, and every row beyond the last node, 0). Refused (tables all
// zero) for an element count outside 1..300, a diameter or length that is not positive and finite,
// or a layer table that build_py_curves refuses.
[[nodiscard]] PyCurveStatus tabulate_all_py_curves(const model::Project& project,
                                                   const LateralPyNodes& py_nodes,
                                                   PyCurvePointTables& out);

}  // namespace borvane::lateralfe
