#include "engine/shaft_resistance.h"

#include <algorithm>
#include <cmath>

#include "engine/api_limit_table.h"
#include "engine/layer_lookup.h"
#include "model/codes.h"
#include "model/limits.h"

namespace borvane::engine {

namespace code = model::LayerModelCode;

double usace_critical_depth(double phi, double diameter) {
  if (phi <= 30.0) return 10.0 * diameter;
  if (phi <= 40.0) return (phi - 20.0) * diameter;
  return 20.0 * diameter;
}

double api_sand_shaft_limit(double phi) {
  // API RP 2A limit skin friction (kPa) against the friction angle (degrees).
  return interpolate_api_limit(phi, {47.8, 67.0, 83.1, 95.5, 114.8});
}

double icp_equivalent_radius(const Section& section) {
  const double d1 = section.dims[0], d2 = section.dims[1];
  switch (section.type) {
    case model::SectionType::kCircular:
    case model::SectionType::kOctagonal:
    case model::SectionType::kUserDefined:
      return d1 / 2.0;
    case model::SectionType::kRectangular:
    case model::SectionType::kH:
      return std::sqrt(d1 * d2 / 3.141592653589793);
    case model::SectionType::kPipe:
      return std::sqrt((d1 / 2.0) * (d1 / 2.0) - (d2 / 2.0) * (d2 / 2.0));
    default:
      return 0.0;
  }
}

double CriticalDepthStress::of_layer(int i) {
  if (i < 0 || i >= model::kMaxLayers) return 0.0;
  const std::uint64_t bit = std::uint64_t{1} << i;
  if ((known_ & bit) == 0) {
    values_[i] = layers_.layer_type[i] == model::LayerType::kGranular
                     ? layer_at_depth(layers_, usace_critical_depth(layers_.params[i][1], diameter_))
                           .effective_vertical_stress
                     : 0.0;
    known_ |= bit;
  }
  return values_[i];
}

namespace {

double clamp_value(double x, double lo, double hi) { return std::min(std::max(x, lo), hi); }

// The node's data as the force rules read it.
struct NodeState {
  double z = 0.0;          // depth below the pile head, m
  double d = 0.0;          // depth below the top of the node's layer, m
  double sigma = 0.0;      // effective vertical stress, kPa
  double length = 0.0;     // floored pile length L', m
  double tributary = 0.0;  // V_j, m
  int layer = 0;
};

// Ultimate shaft force of one node (kN) and the friction angle of the sand models that the
// settlement methods read from column 7 (unchanged slot 7 for the other models).
double node_force(const Section& section, double perimeter, const model::LayerTable& layers,
                  CriticalDepthStress& critical, const NodeState& n, double& column7) {
  const int i = n.layer;
  const auto& slot = layers.params[i];
  const bool by_default = layers.default_py_para[i] == 1;
  const double p = perimeter;
  const double v = n.tributary;
  const double sigma = n.sigma;
  const double cap = layers.fs_max[i] * p * v;  // W_j
  const double strength = slot[1] + slot[7] * n.d;  // su (kPa) or sigma_c (MPa) at the node
  const double phi = slot[1];                       // sand: friction angle, no depth increase

  switch (layers.model_code[i]) {
    case code::kApiClay: {  // API RP 2A (1993)
      double alpha = slot[2];
      if (by_default) {
        const double psi = strength / std::max(sigma, 0.5);
        alpha = psi <= 1.0 ? 0.5 * std::pow(psi, -0.5) : 0.5 * std::pow(psi, -0.25);
        alpha = std::min(alpha, 1.0);
      }
      return std::min(alpha * strength * p * v, cap);
    }
    case code::kUsaceClay: {  // US Army Corps of Engineers (1992)
      double alpha = slot[2];
      if (by_default) {
        if (strength <= 23.94) {
          alpha = 1.0;
        } else if (strength <= 71.82) {
          alpha = 1.0 - 0.5 * (strength - 23.94) / (71.82 - 23.94);
        } else {
          alpha = 0.5;
        }
      }
      return std::min(alpha * strength * p * v, cap);
    }
    case code::kIcpClay: {  // ICP clay, Jardine et al. (2005)
      const double r = icp_equivalent_radius(section);
      const double h = n.length - n.z;
      const double ysr = slot[2], st = slot[3];
      const double k = (2.2 + 0.016 * ysr - 0.87 * std::log10(st)) * std::pow(ysr, 0.42) *
                       std::pow(std::max(h / r, 8.0), -0.2);
      const double sigma_rc = k * sigma;
      return std::min(0.8 * p * v * tan_degrees(slot[4]) * sigma_rc, cap);
    }
    case code::kApiSand: {  // API RP 2A (1993)
      column7 = phi;
      const double beta = by_default ? tan_degrees(phi - 5.0) : slot[2];
      return std::min(p * v * std::min(beta * sigma, api_sand_shaft_limit(phi)), cap);
    }
    case code::kUsaceSand: {  // US Army Corps of Engineers (1992), effective stress held below z_c
      column7 = phi;
      const double beta = by_default ? tan_degrees(0.75 * phi) : slot[2];
      const double sigma_c = critical.of_layer(i);  // phi is slot 2, D = d1
      return std::min(beta * p * v * std::min(sigma_c, sigma), cap);
    }
    case code::kIcpSand: {  // ICP sand, Jardine et al. (2005)
      const double r = icp_equivalent_radius(section);
      const double qc = std::pow(10.0, (tan_degrees(phi) - 0.1) / 0.38) * sigma;
      column7 = atan_degrees(0.1 + 0.38 * std::log10(qc / std::max(sigma, 1.0)));
      const double h = n.length - n.z;
      const double sigma_rc = 0.029 * qc * std::pow(sigma / kAtmosphericPressure, 0.13) *
                              std::pow(std::max(h / r, 8.0), -0.38);
      double g = 0.0;
      if (sigma > 1e-5) {
        const double eta = qc / std::sqrt(kAtmosphericPressure * sigma);
        g = qc / (0.0203 + 0.00125 * eta - 1.216e-6 * (eta * eta));
      }
      const double dilation = 2.0 * g * 2e-5 / r;
      return std::min(p * v * tan_degrees(slot[2]) * (sigma_rc + dilation), cap);
    }
    case code::kUserSandDriven:
      column7 = phi;
      return slot[2] * p * v;
    case code::kUserClayDriven:
    case code::kUserClayBored:
    case code::kUserSandBored:
    case code::kUserRock:
      return slot[2] * p * v;  // the user's unit shaft resistance, never capped
    case code::kFhwaClay: {  // FHWA, O'Neill and Reese (1999)
      double alpha = slot[2];
      if (by_default) {
        const double r = strength / kAtmosphericPressure;
        if (r <= 1.5) {
          alpha = 0.55;
        } else if (r <= 3.0) {
          alpha = 0.55 - 0.1 * (r - 1.5);
        } else {
          alpha = 0.4;
        }
      }
      return std::min(alpha * strength * p * v, cap);
    }
    case code::kFhwaSand: {  // FHWA beta method, O'Neill and Reese (1999)
      const double beta = by_default ? clamp_value(1.5 - 0.245 * std::sqrt(n.z), 0.25, 1.5) : slot[2];
      return std::min(p * v * std::min(beta * sigma, 200.0), cap);
    }
    case code::kRollinsGravellySand: {  // Rollins et al. (2005)
      const double beta =
          by_default ? clamp_value(2.0 - 0.15 * std::pow(n.z, 0.75), 0.25, 1.8) : slot[2];
      return std::min(beta * sigma * p * v, cap);
    }
    case code::kRollinsGravel: {  // Rollins et al. (2005)
      const double beta = by_default ? clamp_value(3.4 * std::exp(-0.085 * n.z), 0.25, 3.0) : slot[2];
      return std::min(beta * sigma * p * v, cap);
    }
    case code::kGeneralRock:  // alpha sigma_c^beta (MPa), after Kulhawy and Phoon (1993)
      return std::min(slot[2] * 1000.0 * std::pow(strength, slot[3]) * p * v, cap);
    default:  // null layers and codes without a rule carry nothing
      return 0.0;
  }
}

}  // namespace

Status compute_element_shaft_resistance(std::int32_t element_count, const Section& section,
                                     double length, double perimeter,
                                     const model::LayerTable& layers,
                                     std::span<NodeRecord> nodes) {
  const int n = element_count;
  if (!model::is_valid_element_count(n) ||
      nodes.size() < static_cast<std::size_t>(model::node_count(n))) {
    for (auto& r : nodes.first(std::min<std::size_t>(nodes.size(), model::kMaxNodes))) r = {};
    return Status::kBadElementCount;
  }
  for (int j = 0; j <= n; ++j) nodes[j] = {};
  if (!model::SectionType::is_known(section.type)) return Status::kUnknownSectionType;
  if (layers.layer_count < 1) return Status::kNoLayers;

  RunNodeTable table;
  build_run_node_table(n, std::max(length, 0.001), layers, table);
  CriticalDepthStress critical(layers, section.dims[0]);
  shaft_resistance_of_nodes(table, section, perimeter, layers, critical, nodes);
  return Status::kOk;
}

void shaft_resistance_of_nodes(const RunNodeTable& table, const Section& section, double perimeter,
                               const model::LayerTable& layers, CriticalDepthStress& critical,
                               std::span<NodeRecord> nodes) {
  for (int j = 1; j <= table.node_count; ++j) {
    const LayerAt& at = table.at[j - 1];
    NodeState s;
    s.z = table.depth[j - 1];
    s.length = table.length;
    s.tributary = table.tributary_length[j - 1];
    s.layer = at.index;
    s.d = at.depth_in_layer;
    s.sigma = at.effective_vertical_stress;

    NodeRecord& rec = nodes[j - 1];
    rec = {};
    rec.params = layers.params[s.layer];
    rec.effective_stress = s.sigma;
    rec.tributary_length = s.tributary;
    rec.model_code = layers.model_code[s.layer];
    rec.force = node_force(section, perimeter, layers, critical, s, rec.params[6]);
  }
}

}  // namespace borvane::engine
