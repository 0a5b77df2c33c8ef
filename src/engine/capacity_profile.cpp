#include "engine/capacity_profile.h"

#include <algorithm>
#include <vector>

#include "engine/end_bearing.h"
#include "engine/layer_lookup.h"
#include "engine/shaft_resistance.h"
#include "model/codes.h"
#include "model/section_geometry.h"

namespace borvane::engine {

namespace {

// Unit shaft resistance F / (V P) of a node; 0 where the perimeter gives nothing to divide by.
double unit_resistance(const NodeRecord& r, double perimeter) {
  const double area = r.tributary_length * perimeter;
  return area != 0.0 ? r.force / area : 0.0;
}

Status check_inputs(std::int32_t element_count, const Section& section,
                    const model::LayerTable& layers) {
  if (!model::is_valid_element_count(element_count)) return Status::kBadElementCount;
  if (!model::SectionType::is_known(section.type)) return Status::kUnknownSectionType;
  if (layers.layer_count < 1) return Status::kNoLayers;
  return Status::kOk;
}

// What both entry points start from: the checked inputs, the section's properties and the node table
// of the pile length (floored at 1 mm). props and table are written only when the inputs check.
Status set_up_nodes(std::int32_t element_count, const Section& section, double length,
                    const model::LayerTable& layers, model::SectionProperties& props, RunNodeTable& table) {
  if (const Status status = check_inputs(element_count, section, layers); status != Status::kOk) {
    return status;
  }
  (void)model::compute_section_properties(section.type, section.dims, props);  // type checked above
  build_run_node_table(element_count, std::max(length, 0.001), layers, table);
  return Status::kOk;
}

}  // namespace

Status compute_node_resistances(std::int32_t element_count, const Section& section, double length,
                             const model::LayerTable& layers, NodeResistances& out) {
  out.node_count = 0;
  out.nodes.fill(NodeRecord{});
  out.unit_shaft_resistance.fill(0.0);
  out.toe_unit_end_bearing = 0.0;
  out.gross_area = 0.0;
  out.perimeter = 0.0;
  model::SectionProperties props{};
  RunNodeTable table;
  if (const Status status = set_up_nodes(element_count, section, length, layers, props, table);
      status != Status::kOk) {
    return status;
  }
  CriticalDepthStress critical(layers, section.dims[0]);
  node_resistances_of_nodes(table, section, props, layers, critical, out);
  return Status::kOk;
}

void node_resistances_of_nodes(const RunNodeTable& table, const Section& section,
                               const model::SectionProperties& props, const model::LayerTable& layers,
                               CriticalDepthStress& critical, NodeResistances& out) {
  const auto count = static_cast<std::size_t>(table.node_count);
  std::fill(out.nodes.begin() + static_cast<std::ptrdiff_t>(count), out.nodes.end(), NodeRecord{});
  std::fill(out.unit_shaft_resistance.begin() + static_cast<std::ptrdiff_t>(count),
            out.unit_shaft_resistance.end(), 0.0);
  shaft_resistance_of_nodes(table, section, props.perimeter, layers, critical,
                            std::span<NodeRecord>(out.nodes.data(), count));
  for (std::size_t j = 0; j < count; ++j) {
    out.unit_shaft_resistance[j] = unit_resistance(out.nodes[j], props.perimeter);
  }
  // The toe at the last node's depth, so that it falls in the same layer as that node; the force
  // on the gross area whatever the plug condition.
  const ToeForces f = count == 0 ? ToeForces{}
                                 : toe_end_bearing_at(table.at[count - 1], table.depth[count - 1],
                                                      section, props.gross_area, props.net_area,
                                                      layers, critical);
  out.toe_unit_end_bearing = props.gross_area != 0.0 ? f.gross / props.gross_area : 0.0;
  out.gross_area = props.gross_area;
  out.perimeter = props.perimeter;
  out.node_count = table.node_count;
}

Status compute_capacity_profile(std::int32_t element_count, const Section& section, double length,
                             const model::LayerTable& layers, std::int32_t toe_plugged,
                             double inner_wall_factor, CapacityProfileResult& out) {
  out.unit_shaft_resistance.clear();
  out.effective_vertical_stress.clear();
  out.total_shaft_resistance.clear();
  out.end_bearing_resistance.clear();
  model::SectionProperties props{};
  RunNodeTable table;
  if (const Status status = set_up_nodes(element_count, section, length, layers, props, table);
      status != Status::kOk) {
    return status;
  }
  CriticalDepthStress critical(layers, section.dims[0]);
  // One shaft pass serves every toe position: the node forces do not depend on the toe.
  std::vector<NodeRecord> nodes(static_cast<std::size_t>(table.node_count));
  shaft_resistance_of_nodes(table, section, props.perimeter, layers, critical, nodes);
  capacity_profile_of_nodes(table, section, props, nodes, layers, critical, toe_plugged,
                            inner_wall_factor, out);
  return Status::kOk;
}

void capacity_profile_of_nodes(const RunNodeTable& table, const Section& section,
                               const model::SectionProperties& props,
                               std::span<const NodeRecord> nodes, const model::LayerTable& layers,
                               CriticalDepthStress& critical, std::int32_t toe_plugged,
                               double inner_wall_factor, CapacityProfileResult& out) {
  const int n = table.element_count;
  const auto count = static_cast<std::size_t>(table.node_count);
  const double perimeter = props.perimeter;

  // Shaft multiplier of an unplugged toe: an open H section works on its whole steel perimeter,
  // an open pipe on its inner wall as well.
  const bool plugged = model::ToePlugCondition::is_plugged(toe_plugged);
  const std::int32_t type = section.type;
  const bool open_h = !plugged && type == model::SectionType::kH;
  const bool open_pipe = !plugged && type == model::SectionType::kPipe;
  const double b = section.dims[0], h = section.dims[1], t = section.dims[2];
  const double steel_perimeter = 2.0 * h + 4.0 * b - 2.0 * t;  // P_H
  const double pipe_factor =
      section.dims[0] != 0.0 ? 1.0 + inner_wall_factor * section.dims[1] / section.dims[0] : 1.0;

  out.unit_shaft_resistance.resize(count);
  out.effective_vertical_stress.resize(count);
  out.total_shaft_resistance.resize(count);
  out.end_bearing_resistance.resize(count);

  double running = 0.0;  // sum of F_j for j <= i
  for (int i = 1; i <= table.node_count; ++i) {
    const NodeRecord& r = nodes[i - 1];
    running = running + r.force;
    // Trapezoid rule: a toe node carries half its tributary length; the last node already does.
    double shaft = 0.0;
    if (i == 1) {
      shaft = 0.0;
    } else if (i <= n) {
      shaft = running - r.force / 2.0;
    } else {
      shaft = running;
    }
    const ToeForces toe = toe_end_bearing_at(table.at[i - 1], table.depth[i - 1], section,
                                             props.gross_area, props.net_area, layers, critical);
    double bearing = toe.gross;
    if (open_h) {
      shaft = perimeter != 0.0 ? shaft * steel_perimeter / perimeter : 0.0;
      bearing = toe.net;
    } else if (open_pipe) {
      shaft = shaft * pipe_factor;
      bearing = toe.net;
    }
    out.unit_shaft_resistance[i - 1] = unit_resistance(r, perimeter);
    out.effective_vertical_stress[i - 1] = r.effective_stress;
    out.total_shaft_resistance[i - 1] = shaft;
    out.end_bearing_resistance[i - 1] = bearing;
  }
}

}  // namespace borvane::engine
