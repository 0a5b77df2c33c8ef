/*
 * Computes the ultimate toe forces on the gross and net areas from the toe layer's analysis model.
 * The entry points look up or receive the toe's layer and return zero forces for a missing layer.
 * toe_end_bearing_at also returns zero for a null layer. They then hand off to
 * unit_end_bearing_at, which reads the layer's parameter slots, forms a unit end bearing and puts
 * it on the areas. The CriticalDepthStress is taken by reference, so a run can pass one object for
 * every toe position.
 */
#include "engine/end_bearing.h"

#include <algorithm>
#include <cmath>

#include "engine/api_limit_table.h"
#include "engine/layer_lookup.h"
#include "engine/shaft_resistance.h"
#include "model/codes.h"
#include "model/section_geometry.h"

namespace borvane::engine {

namespace code = model::LayerModelCode;

double api_sand_end_bearing_limit(double phi) {
  // API RP 2A limit unit end bearing (kPa) against the friction angle (degrees).
  return interpolate_api_limit(phi, {1900.0, 2900.0, 4800.0, 9600.0, 12000.0});
}

namespace {

// The toe layer's model turned into the two toe forces; at is the toe's layer (index 0 or more).
ToeForces unit_end_bearing_at(const LayerAt& at, double toe_depth, const Section& section,
                              double gross_area, double net_area, const model::LayerTable& layers,
                              CriticalDepthStress& critical) {
  const int i = at.index;
  const auto& slot = layers.params[i];
  const double sigma = at.effective_vertical_stress;
  const double diameter = section.dims[0];
  const double fb_max = layers.fb_max[i];
  // Slot 1 plus slot 7 times the depth into the layer; e.g. 50 + 4 x 2.5 m = 60.
  const double strength = slot[1] + slot[7] * at.depth_in_layer;  // su (kPa) or sigma_c (MPa)
  const double phi = slot[1];

  auto cap = [&](double q) { return std::min(q, fb_max); };
  // both_on_areas gives an unplugged section a smaller net force; both_on_gross sets the net force
  // to the gross value.
  auto both_on_areas = [&](double q) { return ToeForces{gross_area * q, net_area * q}; };
  auto both_on_gross = [&](double q) { return ToeForces{gross_area * q, gross_area * q}; };
  const std::int32_t type = section.type;

  switch (layers.model_code[i]) {
    case code::kApiClay:
    case code::kUsaceClay:
      return both_on_areas(cap(9.0 * strength));
    case code::kIcpClay: {  // ICP clay, Jardine et al. (2005)
      const double qc = 15.0 * strength + sigma;
      switch (type) {
        case model::SectionType::kCircular:
          return both_on_gross(cap(0.8 * qc));
        case model::SectionType::kH:
          return {gross_area * cap(qc), net_area * cap(qc)};
        case model::SectionType::kPipe:
          // A pipe's gross (plugged) toe takes only 0.4 qc, its net annulus the full qc.
          return {gross_area * cap(0.4 * qc), net_area * cap(qc)};
        default:
          return both_on_gross(cap(0.7 * qc));
      }
    }
    case code::kApiSand:  // API RP 2A; the limit stands in for fb-max
      // fb_max is not applied; the phi-based limit caps Nq sigma instead.
      return both_on_areas(std::min(slot[3] * sigma, api_sand_end_bearing_limit(phi)));
    case code::kUsaceSand:
      // Effective stress at the critical depth of phi (slot 2) and D = d1.
      return both_on_areas(cap(slot[3] * std::min(sigma, critical.of_layer(i))));
    case code::kIcpSand: {  // ICP sand, Jardine et al. (2005)
      const double qc = std::pow(10.0, (tan_degrees(phi) - 0.1) / 0.38) * sigma;
      switch (type) {
        case model::SectionType::kCircular:
          // Example: D = 0.36 m gives log10(10) = 1, so 0.5 qc, above the 0.3 qc floor.
          return both_on_gross(cap(std::max(0.3 * qc, qc * (1.0 - 0.5 * std::log10(diameter / 0.036)))));
        case model::SectionType::kH:
          return {gross_area * cap(qc), net_area * cap(qc)};
        case model::SectionType::kPipe:
          // For D = 0.36 m the gross factor is 0.25 qc, above the 0.15 qc floor.
          return {gross_area *
                      cap(std::max(0.15 * qc, qc * (0.5 - 0.25 * std::log10(diameter / 0.036)))),
                  net_area * cap(qc)};
        default:
          return both_on_gross(cap(0.7 * qc));
      }
    }
    case code::kUserClayDriven:
    case code::kUserClayBored:
    case code::kUserSandDriven:
    case code::kUserSandBored:
    case code::kUserRock:
      return both_on_areas(slot[3]);  // the user's unit end bearing, never capped
    case code::kFhwaClay:  // FHWA, O'Neill and Reese (1999)
      // The factor reaches its cap of 9 at z = 2.5 D; D = 1 m, z = 1.25 m gives 7.5.
      return both_on_areas(cap(std::min(6.0 * (1.0 + 0.2 * toe_depth / diameter), 9.0) * strength));
    case code::kFhwaSand:
    case code::kRollinsGravellySand:
    case code::kRollinsGravel: {  // FHWA, O'Neill and Reese (1999)
      double q = 0.0;
      if (phi <= 30.0) {
        q = 0.0;
      } else if (phi <= 36.0) {
        q = 1530.0;
      } else if (phi <= 41.0) {
        q = 3830.0;
      } else {
        q = 4300.0;
      }
      // Shallow toes are reduced linearly: D = 0.5 m with the toe at 2.5 m gives half of q.
      if (toe_depth <= 10.0 * diameter) q = q * (toe_depth / (10.0 * diameter));
      return both_on_areas(cap(q));
    }
    case code::kGeneralRock:  // Ncr sigma_c (MPa), not limited by fb-max
      // The factor 1000 turns the MPa product into kPa.
      return both_on_areas(1000.0 * slot[4] * strength);
    default:
      return {};
  }
}

}  // namespace

ToeForces compute_toe_end_bearing(const Section& section, double toe_depth,
                                  const model::LayerTable& layers) {
  model::SectionProperties props{};
  // An unknown section type gives zero forces.
  if (!model::compute_section_properties(section.type, section.dims, props)) return {};
  CriticalDepthStress critical(layers, section.dims[0]);
  return toe_end_bearing_at(layer_at_depth(layers, toe_depth), toe_depth, section, props.gross_area,
                            props.net_area, layers, critical);
}

ToeForces compute_unit_end_bearing(double toe_depth, const Section& section, double gross_area,
                                   double net_area, const model::LayerTable& layers) {
  const LayerAt at = layer_at_depth(layers, toe_depth);
  // A null layer is not screened out here, unlike toe_end_bearing_at.
  if (at.index < 0) return {};
  CriticalDepthStress critical(layers, section.dims[0]);
  return unit_end_bearing_at(at, toe_depth, section, gross_area, net_area, layers, critical);
}

ToeForces toe_end_bearing_at(const LayerAt& at, double toe_depth, const Section& section,
                             double gross_area, double net_area, const model::LayerTable& layers,
                             CriticalDepthStress& critical) {
  if (at.index < 0) return {};
  if (layers.layer_type[at.index] == model::LayerType::kNull) return {};
  return unit_end_bearing_at(at, toe_depth, section, gross_area, net_area, layers, critical);
}

}  // namespace borvane::engine
