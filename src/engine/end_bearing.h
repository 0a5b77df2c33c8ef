#pragma once

#include "engine/layer_lookup.h"
#include "engine/settlement.h"
#include "engine/shaft_resistance.h"
#include "model/project.h"

// Ultimate end bearing of a pile toe by the analysis model of the toe layer.
namespace borvane::engine {

// Toe forces (kN): on the gross area (a plugged toe or a solid section) and on the net area (an
// unplugged H or pipe section).
struct ToeForces {
  double gross = 0.0;  // F_g
  double net = 0.0;    // F_n
};

// Limit unit end bearing of the API sand model (kPa), linear in phi between tabulated points, 1900
// for phi <= 20 and 12000 for phi > 40.
double api_sand_end_bearing_limit(double phi);

// End bearing of a toe at depth toe_depth (m below the head). A toe in a null layer (LayerType 1)
// carries nothing; so does an unknown section type or a table without layers.
ToeForces compute_toe_end_bearing(const Section& section, double toe_depth,
                                  const model::LayerTable& layers);

// The toe layer's model turned into the two toe forces, for the gross and net areas given (m2).
// Strengths are read as direct values; D = d1.
ToeForces compute_unit_end_bearing(double toe_depth, const Section& section, double gross_area,
                                   double net_area, const model::LayerTable& layers);

// compute_toe_end_bearing for a toe whose layer the caller has looked up (at: layer_at_depth of
// toe_depth), on the gross and net areas of the section; the critical-depth stresses of the run.
ToeForces toe_end_bearing_at(const LayerAt& at, double toe_depth, const Section& section,
                             double gross_area, double net_area, const model::LayerTable& layers,
                             CriticalDepthStress& critical);

}  // namespace borvane::engine
