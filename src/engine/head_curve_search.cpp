/*
 * Shared steps of the settlement methods: locating a load on a sampled head curve, interpolating a
 * companion value there, assembling node resistances, section properties and pile weight into the
 * capacity outputs, and closing a run. A method calls prepare_settlement_capacities first;
 * caps.nodes may point into caps.own, so caps must outlive every use of it. settle_design_load
 * chains find_curve_bracket and interpolate_in_bracket, then the finiteness check and clearing.
 */
#include "engine/head_curve_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/pile_weight.h"
#include "model/codes.h"
#include "model/limits.h"
#include "model/section_geometry.h"

namespace borvane::engine {

CurveBracket find_curve_bracket(std::span<const double> loads, double h) {
  CurveBracket b;
  for (std::size_t k = 0; k + 1 < loads.size(); ++k) {
    const double lo = loads[k];
    const double hi = loads[k + 1];
    // Example: loads {0, 10, 20} and h = 15 give k = 1 and fraction (20 - 15) / (20 - 10) = 0.5; a
    // load below the first point, above the last, or NaN finds no pair.
    if (lo <= h && h <= hi) {
      b.k = static_cast<int>(k);
      b.fraction = hi > lo ? (hi - h) / (hi - lo) : 1.0;
      return b;
    }
  }
  return b;
}

double interpolate_in_bracket(const CurveBracket& bracket, std::span<const double> values) {
  if (!bracket.found() || static_cast<std::size_t>(bracket.k) + 1 >= values.size()) return 0.0;
  const double lo = values[static_cast<std::size_t>(bracket.k)];
  const double hi = values[static_cast<std::size_t>(bracket.k) + 1];
  // With values {0, 2, 6} and that bracket: 6 - (6 - 2) * 0.5 = 4; a fraction of 1 gives
  // values[k].
  return hi - (hi - lo) * bracket.fraction;
}


namespace {

bool same_section(const Section& a, const Section& b) { return a.type == b.type && a.dims == b.dims; }

}  // namespace

bool prepare_settlement_capacities(const SettlementInput& in, const Section& section,
                                   SettlementCapacities& caps, SettlementResult& out) {
  if (in.layers == nullptr) return false;
  const int n = in.element_count;
  if (!model::is_valid_element_count(n)) return false;
  // The run's shared resistances are reused only when they were built for this section and this
  // node count; otherwise this call computes its own, and caps.own keeps them alive.
  const bool shared = in.shared != nullptr && in.shared->nodes != nullptr &&
                      in.shared->nodes->node_count == model::node_count(n) &&
                      same_section(in.shared->section, section);
  if (shared) {
    caps.nodes = in.shared->nodes;
  } else {
    caps.own = std::make_unique<NodeResistances>();
    if (compute_node_resistances(n, section, in.length, *in.layers, *caps.own) != Status::kOk) {
      return false;
    }
    caps.nodes = caps.own.get();
  }
  const NodeResistances& nodes = *caps.nodes;

  model::SectionProperties props{};
  if (!model::compute_section_properties(section.type, section.dims, props)) return false;
  caps.perimeter = props.perimeter;
  caps.net_area = props.net_area;
  caps.gross_area = nodes.gross_area;

  if (shared) {
    out.pile_weight_total = in.shared->pile_weight_total;
  } else {
    std::array<double, model::kMaxNodes> weight{};
    if (compute_pile_weight(n, section.dims, in.length, section.type, *in.layers, weight) !=
        Status::kOk) {
      return false;
    }
    // The weight array is indexed by node; index n, node N+1, holds the total.
    out.pile_weight_total = weight[static_cast<std::size_t>(n)];
  }

  // The toe carries no load in tension.
  out.toe_unit_end_bearing =
      model::LoadDirection::is_compression(in.load_direction) ? nodes.toe_unit_end_bearing : 0.0;
  out.end_bearing_capacity = out.toe_unit_end_bearing * caps.gross_area;
  double us = 0.0;
  for (int j = 0; j <= n; ++j) {
    out.tz_unit_shaft_resistance[j] = nodes.unit_shaft_resistance[j];
    // Us sums f_j P V_j over all N+1 nodes, V_j being the node's tributary length.
    us += nodes.unit_shaft_resistance[j] * caps.perimeter * nodes.nodes[j].tributary_length;
  }
  out.shaft_capacity = us;
  return true;
}

double null_layer_thickness(const model::LayerTable& layers) {
  const int count = std::clamp(layers.layer_count, 0, model::kMaxLayers);
  double h0 = 0.0;
  for (int i = 0; i < count; ++i) {
    if (layers.layer_type[i] == model::LayerType::kNull) h0 += layers.thickness[i];
  }
  return h0;
}

bool settlement_outputs_finite(const SettlementResult& r) {
  for (int k = 0; k < model::kHeadCurvePoints; ++k) {
    if (!std::isfinite(r.head_load[k]) || !std::isfinite(r.head_settlement[k])) return false;
  }
  for (const auto& level : r.axial_force) {
    for (double f : level) {
      if (!std::isfinite(f)) return false;
    }
  }
  return std::isfinite(r.design_load_settlement);
}

void clear_settlement_outputs(SettlementResult& r) {
  r.head_load.fill(0.0);
  r.head_settlement.fill(0.0);
  for (auto& level : r.axial_force) level.fill(0.0);
  r.design_load_settlement = 0.0;
}

void settle_design_load(SettlementResult& r, double design_load, std::int32_t done_status,
                        std::int32_t failed_status) {
  const CurveBracket bracket = find_curve_bracket(r.head_load, design_load);
  if (bracket.found()) {
    r.design_load_settlement = interpolate_in_bracket(bracket, r.head_settlement);
    r.run_status = done_status;
  }
  // Runs whether or not a bracket was found, so values that are not finite are zeroed in either
  // case.
  if (!settlement_outputs_finite(r)) {
    clear_settlement_outputs(r);
    r.run_status = failed_status;
  }
}

}  // namespace borvane::engine
