#pragma once

#include <array>
#include <cstdint>

#include "engine/layer_lookup.h"
#include "model/limits.h"
#include "model/project.h"
#include "model/results.h"

// Tabulation of the T-Z curve of every node and of the Q-W curve at the toe after a run.
namespace borvane::engine {

// Friction angle (degrees) of a sand node for its T-Z constant, from the layer's own strength input:
// models 131 and 133 by direct angle, SPT blow count or cone resistance (Kulhawy and Mayne 1990
// correlations), model 134 through the cone resistance (405.2 N kPa for a blow count), model 300
// always the direct angle in slot 2. The cone conversions divide by max(sigma'v, 1 kPa).
// depth_in_layer (m) and sigma_v (kPa) are the node's. 0 for the other models.
double table_sand_friction_angle(std::int32_t model_code, std::int32_t strength_input_type,
                                 const std::array<double, model::kLayerParams>& params,
                                 double depth_in_layer, double sigma_v);

// T-Z curve constant of a node for the tables: the Mosher constant of the table friction angle for
// models 133, 134 and 300, Er-m for rock (slot 6 for 241, slot 5 for 400), 0 otherwise.
double table_tz_constant(std::int32_t model_code, std::int32_t strength_input_type,
                         const std::array<double, model::kLayerParams>& params,
                         double depth_in_layer, double sigma_v);

// The 51 points of one node's T-Z curve: z_k = (k-1) 0.05 D / 50 and t_k.
void build_tz_curve(std::int32_t model_code, double diameter, double k, double fs,
                    std::array<double, model::kCurvePoints>& displacement,
                    std::array<double, model::kCurvePoints>& resistance);

// The 51 points of the Q-W curve of a toe in a layer of the given model code and parameter slots:
// w_k = (k-1) 0.1 D / 50; E and nu are slots 6 and 7 for 241, slots 5 and 6 for 400, else 0.
void build_qw_curve(std::int32_t toe_model_code,
                    const std::array<double, model::kLayerParams>& toe_params, double q_max,
                    double diameter, model::QwTable& qw);

// build_load_transfer_curves on the nodes of a run's table (built with the pile length as it
// stands) for a pile of width d (m): columns 1..N+1 and the Q-W table written, the columns beyond
// cleared.
void load_transfer_curves_of_nodes(const RunNodeTable& table, const model::LayerTable& layers,
                                   double d, const model::NodeArray<double>& tz_unit_shaft_resistance,
                                   double toe_unit_end_bearing, model::TzTables& tz,
                                   model::QwTable& qw);

}  // namespace borvane::engine
