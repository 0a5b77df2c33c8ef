#pragma once

#include <cmath>
#include <cstdint>
#include <span>

#include "engine/capacity_profile.h"
#include "engine/layer_lookup.h"
#include "engine/settlement.h"
#include "model/project.h"

// Ultimate shaft resistance of a pile, node by node, by the analysis model of each layer.
namespace borvane::engine {

// Atmospheric pressure, the reference stress of the sand and clay correlations (kPa).
inline constexpr double kAtmosphericPressure = 101.3;

// Trigonometry of angles in degrees.
inline constexpr double kRadiansPerDegree = 3.141592653589793 / 180.0;
inline constexpr double kDegreesPerRadian = 180.0 / 3.141592653589793;
inline double tan_degrees(double angle) { return std::tan(angle * kRadiansPerDegree); }
inline double atan_degrees(double value) { return std::atan(value) * kDegreesPerRadian; }

// Critical depth z_c (m) below which the USACE sand model holds the effective stress constant:
// 10 D up to phi = 30 degrees, (phi - 20) D up to 40, 20 D above.
double usace_critical_depth(double phi, double diameter);

// Effective vertical stress (kPa) at the USACE critical depth of a granular layer: z_c of the
// layer's friction angle (slot 2) and the pile width D; 0 for a layer that is not granular. Each
// layer's value is looked up once and kept for the routines of one run.
class CriticalDepthStress {
 public:
  CriticalDepthStress(const model::LayerTable& layers, double diameter)
      : layers_(layers), diameter_(diameter) {}
  double of_layer(int i);

 private:
  const model::LayerTable& layers_;
  double diameter_ = 0.0;
  std::uint64_t known_ = 0;  // bit i: values_[i] holds layer i's stress
  std::array<double, model::kMaxLayers> values_{};
};

// Limit unit shaft resistance of the API sand model (kPa), linear in phi between tabulated points,
// 47.8 for phi <= 20 and 114.8 for phi > 40.
double api_sand_shaft_limit(double phi);

// Equivalent radius R* of the ICP models (Jardine et al. 2005), m: d1/2 for circular, octagonal and
// user-defined sections, sqrt(d1 d2 / pi) for rectangular and H, sqrt((d1/2)^2 - (d2/2)^2) for a
// pipe. 0 for an unknown section type.
double icp_equivalent_radius(const Section& section);

// Node forces of a pile of length L (floored to 0.001 m) divided into N elements, with the
// perimeter P (m) the caller took from the section properties. nodes[j-1] receives node j's force
// F_j (kN), effective vertical stress (kPa), tributary length (m), model code and parameter
// columns. Every strength is read as the direct value of the layer's slots 2 and 8.
// Returns Status::kOk, or kBadElementCount (N outside 1..300 or nodes shorter than N + 1),
// kUnknownSectionType or kNoLayers; on failure the first N + 1 records (as far as they exist) are
// zero.
[[nodiscard]] Status compute_element_shaft_resistance(std::int32_t element_count, const Section& section,
                                     double length, double perimeter,
                                     const model::LayerTable& layers, std::span<NodeRecord> nodes);

// The same node forces on the nodes of a run's table (built with the floored length), for a known
// section type, at least one layer and nodes holding N + 1 records: nodes[j-1] as above.
void shaft_resistance_of_nodes(const RunNodeTable& table, const Section& section, double perimeter,
                               const model::LayerTable& layers, CriticalDepthStress& critical,
                               std::span<NodeRecord> nodes);

}  // namespace borvane::engine
