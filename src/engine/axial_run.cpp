#include "engine/axial_run.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

#include "engine/capacity_profile.h"
#include "engine/head_curve_search.h"
#include "engine/layer_lookup.h"
#include "engine/load_transfer_tables.h"
#include "engine/pile_weight.h"
#include "engine/profile_check.h"
#include "engine/shaft_resistance.h"
#include "model/codes.h"
#include "model/layer_weight.h"
#include "model/limits.h"
#include "model/section_geometry.h"
#include "model/settlement_methods.h"

namespace borvane::engine {

namespace {

bool finite(double v) { return std::isfinite(v); }

bool all_finite(std::span<const double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// The section dimensions that the section type reads are usable.
bool section_is_valid(const Section& section) {
  const auto& d = section.dims;
  if (!all_finite(d)) return false;
  switch (section.type) {
    case model::SectionType::kCircular:
    case model::SectionType::kOctagonal:
      return d[0] > 0.0;
    case model::SectionType::kRectangular:
      return d[0] > 0.0 && d[1] > 0.0;
    case model::SectionType::kH:  // B, H, web t, flange T
      return d[0] > 0.0 && d[1] > 0.0 && d[2] > 0.0 && d[3] > 0.0 && d[2] <= d[0] &&
             2.0 * d[3] <= d[1];
    case model::SectionType::kPipe:  // D1, D2
      return d[0] > 0.0 && d[1] >= 0.0 && d[1] < d[0];
    case model::SectionType::kUserDefined:  // perimeter and toe area given
      return d[0] > 0.0 && d[1] > 0.0 && d[2] > 0.0;
    default:
      return false;
  }
}

bool layers_are_valid(const model::LayerTable& layers) {
  for (int i = 0; i < layers.layer_count; ++i) {
    const auto type = layers.layer_type[i];
    if (type < model::LayerType::kNull || type > model::LayerType::kGranular) return false;
    if (!finite(layers.thickness[i]) || !finite(layers.fs_max[i]) || !finite(layers.fb_max[i])) {
      return false;
    }
    if (!all_finite(layers.params[i])) return false;
    if (layers.thickness[i] < 0.0 || layers.params[i][1] < 0.0 || layers.params[i][7] < 0.0 ||
        layers.fs_max[i] < 0.0 || layers.fb_max[i] < 0.0) {
      return false;
    }
    // ICP clay takes log10 of the sensitivity and a power of the yield stress ratio.
    if (layers.model_code[i] == model::LayerModelCode::kIcpClay &&
        !(layers.params[i][3] > 0.0 && layers.params[i][2] >= 0.0)) {
      return false;
    }
  }
  return true;
}

Section pile_section(const model::PileData& pile) { return Section{pile.section_type, pile.section_dim}; }

bool settlement_is_finite(const SettlementResult& r, int node_count) {
  if (!all_finite(r.head_load) || !all_finite(r.head_settlement)) return false;
  for (const auto& level : r.axial_force) {
    if (!all_finite(std::span<const double>(level.data(), node_count))) return false;
  }
  return finite(r.shaft_capacity) && finite(r.end_bearing_capacity) &&
         finite(r.toe_unit_end_bearing) && finite(r.design_load_settlement) &&
         finite(r.pile_weight_total) &&
         all_finite(std::span<const double>(r.tz_unit_shaft_resistance.data(), node_count));
}

SettlementResult run_fleming(const model::Project& project, const SettlementInput& in,
                             const LoadStepProgress& progress) {
  const auto& o = project.options;
  return run_fleming_method(in, FlemingOptions{o.fleming_ms, o.fleming_ke}, progress);
}

SettlementResult run_kulhawy_carter(const model::Project& project, const SettlementInput& in,
                                    const LoadStepProgress& progress) {
  const auto& o = project.options;
  return run_kulhawy_carter_method(
      in,
      KulhawyCarterOptions{o.rock_mass_default, o.interface_cohesion, o.interface_friction,
                           o.interface_dilation},
      progress);
}

SettlementResult run_load_transfer(const model::Project&, const SettlementInput& in,
                                   const LoadStepProgress& progress) {
  return run_load_transfer_method(in, progress);
}

// The routine of each settlement method, by SocketMethod code.
struct MethodRunner {
  std::int32_t code;
  SettlementResult (*run)(const model::Project&, const SettlementInput&, const LoadStepProgress&);
};
constexpr MethodRunner kMethodRunners[] = {
    {model::SocketMethod::kFleming, run_fleming},
    {model::SocketMethod::kKulhawyCarter, run_kulhawy_carter},
    {model::SocketMethod::kLoadTransfer, run_load_transfer},
};

}  // namespace

SettlementInput settlement_input_of(const model::Project& project) {
  const auto& pile = project.pile;
  SettlementInput in;
  in.element_count = project.options.element_count;
  in.length = pile.length;
  in.diameter = pile.diameter;
  in.youngs_modulus = pile.youngs_modulus;
  // The settlement methods analyse a circular section of diameter d1 whatever the pile's section.
  in.section = Section{model::SectionType::kCircular, pile.section_dim};
  in.layers = &project.layers;
  in.head_load = pile.head_load;
  in.load_direction = pile.load_direction;
  return in;
}

namespace {

// The settlement input of the run under its policy.
SettlementInput run_settlement_input(const model::Project& project, const RunPolicy& policy) {
  SettlementInput in = settlement_input_of(project);
  if (policy.own_section) in.section = pile_section(project.pile);
  return in;
}

// No settlement method runs (a design load of 0 or less, or a method code outside the table): no
// head curve and no settlement, but the shaft and toe capacities the methods start from, on the
// section the method would have analysed, so the T-Z and Q-W views (enabled after any run) show
// the pile's resistances instead of zeros. `none` when they cannot be worked out or are not finite.
SettlementResult capacities_without_method(const SettlementInput& in, std::int32_t method,
                                           const SettlementResult& none) {
  // Fleming and Kulhawy-Carter analyse a circle of d1 whatever section the pile has.
  const bool circle = method == model::SocketMethod::kFleming ||
                      method == model::SocketMethod::kKulhawyCarter;
  const Section section = circle ? Section{model::SectionType::kCircular, in.section.dims} : in.section;
  SettlementResult r = none;
  SettlementCapacities caps;
  if (!prepare_settlement_capacities(in, section, caps, r) ||
      !settlement_is_finite(r, model::node_count(in.element_count))) {
    return none;
  }
  return r;
}

SettlementResult run_settlement_method(const model::Project& project, const SettlementInput& in,
                                       const LoadStepProgress& progress, const RunPolicy& policy) {
  const auto& pile = project.pile;
  const auto& options = project.options;
  const std::int32_t method =
      policy.forced_method != 0 ? policy.forced_method : options.socket_method;

  // The failure status of the method; 101 for a code outside the table.
  SettlementResult none;
  none.run_status = model::settlement_method(method).failed_status;
  const auto runner = std::find_if(std::begin(kMethodRunners), std::end(kMethodRunners),
                                   [&](const MethodRunner& m) { return m.code == method; });
  if (!(pile.head_load > 0.0) || runner == std::end(kMethodRunners)) {
    return capacities_without_method(in, method, none);
  }
  const SettlementResult r = runner->run(project, in, progress);
  // A method whose numbers are not all finite has not produced a result.
  if (!settlement_is_finite(r, model::node_count(options.element_count))) return none;
  return r;
}

}  // namespace

bool run_inputs_are_valid(const model::Project& project) {
  const auto& pile = project.pile;
  const auto& options = project.options;
  const auto& layers = project.layers;
  if (layers.layer_count < 0 || layers.layer_count > model::kMaxLayers) return false;
  if (!model::is_valid_element_count(options.element_count)) return false;
  if (!model::SectionType::is_known(pile.section_type)) return false;
  if (!all_finite(pile.section_dim)) return false;
  for (double v : {pile.length, pile.diameter, pile.youngs_modulus, pile.head_load,
                   options.fleming_ms, options.fleming_ke, options.interface_cohesion,
                   options.interface_friction, options.interface_dilation}) {
    if (!finite(v)) return false;
  }
  if (!(pile.section_dim[0] > 0.0 && pile.diameter > 0.0 && pile.youngs_modulus > 0.0)) {
    return false;
  }
  return section_and_layers_are_valid(pile_section(pile), layers);
}

bool section_and_layers_are_valid(const Section& section, const model::LayerTable& layers) {
  if (layers.layer_count < 0 || layers.layer_count > model::kMaxLayers) return false;
  return section_is_valid(section) && layers_are_valid(layers);
}

void clear_result_blocks(const model::Project& project, model::Results& results) {
  auto& cap = results.capacity;
  cap.analysed_pile_length = finite(project.pile.length) ? project.pile.length : 0.0;
  cap.unit_shaft_resistance.fill(0.0);
  cap.total_shaft_resistance.fill(0.0);
  cap.end_bearing_resistance.fill(0.0);
  cap.effective_vertical_stress.fill(0.0);
  cap.pile_weight.fill(0.0);
  cap.tz_unit_shaft_resistance.fill(0.0);
  results.summary = model::ResultsSummary{};
  results.head_curve.point_count = model::kHeadCurvePoints;
  results.head_curve.load.fill(0.0);
  results.head_curve.settlement.fill(0.0);
  for (auto& level : results.load_distribution.axial_force) level.fill(0.0);
  for (auto& column : results.tz_tables.displacement) column.fill(0.0);
  for (auto& column : results.tz_tables.unit_resistance) column.fill(0.0);
  results.qw_table.displacement.fill(0.0);
  results.qw_table.unit_end_bearing.fill(0.0);
}

RunOutcome compute_axial_analysis(const model::Project& project, model::Results& results,
                                  const LoadStepProgress& progress) {
  return compute_axial_analysis(project, results, progress, RunPolicy{});
}

RunOutcome compute_axial_analysis(const model::Project& project, model::Results& results,
                                  const LoadStepProgress& progress, const RunPolicy& policy) {
  RunOutcome outcome;
  outcome.run_status = model::RunStatus::kFlemingFailed;
  if (!run_inputs_are_valid(project)) {
    clear_result_blocks(project, results);
    return outcome;
  }

  const auto& pile = project.pile;
  const double length = pile.length;  // La, the pile length at the start of the run
  outcome.check_code = validate_layer_profile(project.layers, length);
  if (outcome.check_code != model::ProfileCheckCode::kOk) {
    clear_result_blocks(project, results);
    return outcome;
  }
  // A layer below the water table no heavier than water would leave the effective vertical stress
  // falling through it, and every resistance taken from that stress nil or negative: refused before
  // anything is computed, after the profile's own rules.
  if (const int layer = model::first_layer_lighter_than_water(project.layers); layer != 0) {
    outcome.check_code = model::ProfileCheckCode::kLighterThanWater;
    outcome.check_layer = layer;
    clear_result_blocks(project, results);
    return outcome;
  }

  // Every node mapped to its layer once; the capacity profile, the weights, the settlement method
  // and the curve tables all read this table.
  const int n = project.options.element_count;
  const auto count = static_cast<std::size_t>(model::node_count(n));
  const model::LayerTable& layers = project.layers;
  const Section section = pile_section(pile);
  model::SectionProperties props{};
  if (layers.layer_count < 1 || !model::compute_section_properties(section.type, section.dims, props)) {
    clear_result_blocks(project, results);
    return outcome;
  }
  RunNodeTable table;
  build_run_node_table(n, std::max(length, 0.001), layers, table);
  CriticalDepthStress critical(layers, section.dims[0]);

  // Capacity against length and the pile weight, into work arrays first; one shaft pass serves the
  // profile and, on the same section, the settlement method.
  auto resistances = std::make_unique<NodeResistances>();
  node_resistances_of_nodes(table, section, props, layers, critical, *resistances);
  CapacityProfileResult profile;
  capacity_profile_of_nodes(table, section, props,
                            std::span<const NodeRecord>(resistances->nodes.data(), count), layers,
                            critical, project.options.toe_plugged,
                            policy.inner_wall_from_model ? project.options.inner_wall_factor : 1.0,
                            profile);
  std::vector<double> weight(count, 0.0);
  pile_weight_of_nodes(table, props.net_area, model::SectionType::is_steel(section.type), layers,
                       weight);
  if (!all_finite(profile.unit_shaft_resistance) || !all_finite(profile.effective_vertical_stress) ||
      !all_finite(profile.total_shaft_resistance) || !all_finite(profile.end_bearing_resistance) ||
      !all_finite(weight)) {
    clear_result_blocks(project, results);
    return outcome;
  }
  outcome.capacity_computed = true;

  // The settlement method's section (a circle of d1 unless the policy says otherwise) takes the
  // pile's values when it is the pile's own section, else its own from the same nodes.
  SettlementInput in = run_settlement_input(project, policy);
  SettlementShared shared;
  shared.section = in.section;
  std::unique_ptr<NodeResistances> own_resistances;
  if (in.section.type == section.type && in.section.dims == section.dims) {
    shared.nodes = resistances.get();
    shared.pile_weight_total = weight[count - 1];
  } else if (model::SectionProperties in_props{};
             model::compute_section_properties(in.section.type, in.section.dims, in_props)) {
    own_resistances = std::make_unique<NodeResistances>();
    node_resistances_of_nodes(table, in.section, in_props, layers, critical, *own_resistances);
    std::vector<double> in_weight(count, 0.0);
    pile_weight_of_nodes(table, in_props.net_area, model::SectionType::is_steel(in.section.type),
                         layers, in_weight);
    shared.nodes = own_resistances.get();
    shared.pile_weight_total = in_weight[count - 1];
  }
  in.shared = &shared;
  const SettlementResult settlement = run_settlement_method(project, in, progress, policy);
  outcome.run_status = settlement.run_status;
  outcome.without_design_load = !(pile.head_load > 0.0);

  auto& cap = results.capacity;
  cap.analysed_pile_length = length;
  cap.total_shaft_resistance.fill(0.0);
  cap.end_bearing_resistance.fill(0.0);
  for (std::size_t j = 0; j < count; ++j) {
    cap.unit_shaft_resistance[j] = profile.unit_shaft_resistance[j];
    cap.total_shaft_resistance[j] = profile.total_shaft_resistance[j];
    cap.end_bearing_resistance[j] = profile.end_bearing_resistance[j];
    cap.effective_vertical_stress[j] = profile.effective_vertical_stress[j];
    cap.pile_weight[j] = weight[j];
    cap.tz_unit_shaft_resistance[j] = settlement.tz_unit_shaft_resistance[j];
  }
  results.summary.shaft_capacity = settlement.shaft_capacity;
  results.summary.end_bearing_capacity = settlement.end_bearing_capacity;
  results.summary.toe_unit_end_bearing = settlement.toe_unit_end_bearing;
  results.summary.design_load_settlement = settlement.design_load_settlement;
  results.summary.pile_weight_total = settlement.pile_weight_total;
  results.head_curve.point_count = model::kHeadCurvePoints;
  for (int k = 0; k < model::kHeadCurvePoints; ++k) {
    results.head_curve.load[k] = settlement.head_load[k];
    results.head_curve.settlement[k] = settlement.head_settlement[k];
  }
  for (int e = 0; e < model::kLoadLevels; ++e) {
    for (std::size_t j = 0; j < count; ++j) {
      results.load_distribution.axial_force[e][j] = settlement.axial_force[e][j];
    }
  }
  // The tables take the node depths of the pile length as it stands: those of the table above
  // unless the length was floored.
  RunNodeTable table_at_length;
  const RunNodeTable* curve_nodes = &table;
  if (!(table.length == length)) {
    build_run_node_table(n, length, layers, table_at_length);
    curve_nodes = &table_at_length;
  }
  load_transfer_curves_of_nodes(*curve_nodes, layers, pile.diameter, cap.tz_unit_shaft_resistance,
                                results.summary.toe_unit_end_bearing, results.tz_tables,
                                results.qw_table);
  return outcome;
}

}  // namespace borvane::engine
