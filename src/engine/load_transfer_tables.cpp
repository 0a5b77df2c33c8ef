/*
 * Tabulates, after a run, the T-Z curve at each node and the Q-W curve at the toe.
 * load_transfer_curves_of_nodes walks a run's node table: for each node it looks up the node's
 * layer, gets the curve constant from table_tz_constant, and writes the shared displacement column
 * and that node's resistance column. table_tz_constant goes through table_sand_friction_angle for
 * sand layers. The layer of the last node in the table feeds build_qw_curve.
 * build_load_transfer_curves first builds that node table from the project, and zeroes every table
 * when the element count is invalid.
 */
#include "engine/load_transfer_tables.h"

#include <algorithm>
#include <cmath>

#include "engine/layer_lookup.h"
#include "engine/qw_curve.h"
#include "engine/settlement.h"
#include "engine/tz_curve.h"
#include "model/codes.h"
#include "model/layer_models.h"

namespace borvane::engine {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kAtmosphere = 101.3;  // kPa
constexpr double kStressFloor = 1.0;   // kPa, so that the cone correlations never divide by 0

// Returns degrees so that the cone and SPT branches give an angle in the same unit as the
// direct-angle input in slot 2.
double atan_deg(double v) { return std::atan(v) * (180.0 / kPi); }

}  // namespace

double table_sand_friction_angle(std::int32_t model_code, std::int32_t strength_input_type,
                                 const std::array<double, model::kLayerParams>& params,
                                 double depth_in_layer, double sigma_v) {
  // slot2 is the strength input itself: a direct angle, a blow count or a cone resistance in MPa.
  // slot8 is read only for the cone, as the cone resistance gained per metre of depth into the
  // layer.
  const double slot2 = params[1];
  const double slot8 = params[7];
  // Only the cone branches use the floored stress; the SPT branch divides by 12.2 plus a stress
  // term, which stays positive for any non-negative sigma_v.
  const double stress = std::max(sigma_v, kStressFloor);
  switch (model_code) {
    case model::LayerModelCode::kApiSand:
    case model::LayerModelCode::kUsaceSand:
      if (strength_input_type == model::StrengthInputType::kSpt) {
        // Blow count N with the overburden correction of Kulhawy and Mayne (1990).
        return atan_deg(std::pow(slot2 / (12.2 + 20.3 * sigma_v / kAtmosphere), 0.34));
      }
      if (strength_input_type == model::StrengthInputType::kCone) {
        const double qc = slot2 + slot8 * depth_in_layer;  // MPa
        // Example: qc = 10 MPa at 100 kPa gives log10(100) = 2, so atan(0.86), about 40.7 degrees.
        return atan_deg(0.1 + 0.38 * std::log10(1000.0 * qc / stress));
      }
      // Any other input type means slot 2 already holds the angle.
      return slot2;
    case model::LayerModelCode::kIcpSand: {
      double qc = 0.0;  // kPa
      if (strength_input_type == model::StrengthInputType::kSpt) {
        qc = 405.2 * slot2;
      } else if (strength_input_type == model::StrengthInputType::kCone) {
        // The cone input is scaled from MPa to kPa, so the ratio below has the same units as 1000
        // qc / stress for the API and USACE models.
        qc = 1000.0 * (slot2 + slot8 * depth_in_layer);
      } else {
        return slot2;
      }
      // Example: N = 20 gives qc = 8104 kPa; at 81.04 kPa the ratio is 100, again about 40.7
      // degrees.
      return atan_deg(0.1 + 0.38 * std::log10(qc / stress));
    }
    case model::LayerModelCode::kUserSandDriven:
      return slot2;
    default:
      return 0.0;
  }
}

double table_tz_constant(std::int32_t model_code, std::int32_t strength_input_type,
                         const std::array<double, model::kLayerParams>& params,
                         double depth_in_layer, double sigma_v) {
  // The branch is chosen by the layer model's tz_constant kind rather than by the code, so the
  // model's entry decides which constant a code gets.
  const model::LayerModel& m = model::layer_model(model_code);
  switch (m.tz_constant) {
    case model::TzConstant::kSandFrictionAngle:
      return sand_tz_constant(table_sand_friction_angle(model_code, strength_input_type, params,
                                                        depth_in_layer, sigma_v));
    case model::TzConstant::kRockModulus:
      // modulus_column is the model's own slot for Er-m, so rock models with different layouts
      // share this line.
      return params[m.modulus_column];
    case model::TzConstant::kNone:
      break;
  }
  // kNone ends here with a constant of 0.
  return 0.0;
}

namespace {

// The displacements of the T-Z table points (m): 0 to 5 % of D in 50 steps.
std::array<double, model::kCurvePoints> tz_table_displacements(double diameter) {
  std::array<double, model::kCurvePoints> z{};
  // Example: D = 1 m gives steps of 0.001 m, and the 51st point reaches 0.05 m, which is 5 % of D.
  for (int i = 0; i < model::kCurvePoints; ++i) z[i] = static_cast<double>(i) * 0.05 * diameter / 50.0;
  return z;
}

}  // namespace

void build_tz_curve(std::int32_t model_code, double diameter, double k, double fs,
                    std::array<double, model::kCurvePoints>& displacement,
                    std::array<double, model::kCurvePoints>& resistance) {
  // The displacements are filled first because every resistance below is evaluated at them.
  displacement = tz_table_displacements(diameter);
  for (int i = 0; i < model::kCurvePoints; ++i) {
    resistance[i] = evaluate_tz_curve(model_code, diameter, k, fs, displacement[i]);
  }
}

void build_qw_curve(std::int32_t toe_model_code,
                    const std::array<double, model::kLayerParams>& toe_params, double q_max,
                    double diameter, model::QwTable& qw) {
  // E and nu stay 0 unless the toe layer's model takes a rock modulus, so non-rock Q-W curves get
  // 0 for both.
  double e = 0.0;
  double nu = 0.0;
  const model::LayerModel& m = model::layer_model(toe_model_code);
  if (m.tz_constant == model::TzConstant::kRockModulus) {
    e = toe_params[m.modulus_column];
    nu = toe_params[m.poisson_column];
  }
  for (int i = 0; i < model::kCurvePoints; ++i) {
    // The Q-W grid spans twice the T-Z range: 0.1 D in 50 steps, so D = 1 m gives 0.002 m steps up
    // to 0.1 m.
    const double w = static_cast<double>(i) * 0.1 * diameter / 50.0;
    qw.displacement[i] = w;
    qw.unit_end_bearing[i] = evaluate_qw_curve(toe_model_code, diameter, e, nu, q_max, w);
  }
}

void build_load_transfer_curves(const model::Project& project,
                                const model::NodeArray<double>& tz_unit_shaft_resistance,
                                double toe_unit_end_bearing, model::TzTables& tz,
                                model::QwTable& qw) {
  const int n = project.options.element_count;
  // For an invalid N, every table is zeroed, so a reader sees zeros instead of whatever the tables
  // held before.
  if (!model::is_valid_element_count(n)) {
    for (auto& column : tz.displacement) column.fill(0.0);
    for (auto& column : tz.unit_resistance) column.fill(0.0);
    qw.displacement.fill(0.0);
    qw.unit_end_bearing.fill(0.0);
    return;
  }
  RunNodeTable table;
  build_run_node_table(n, project.pile.length, project.layers, table);
  load_transfer_curves_of_nodes(table, project.layers, project.pile.diameter,
                                tz_unit_shaft_resistance, toe_unit_end_bearing, tz, qw);
}

void load_transfer_curves_of_nodes(const RunNodeTable& table, const model::LayerTable& layers,
                                   double d, const model::NodeArray<double>& tz_unit_shaft_resistance,
                                   double toe_unit_end_bearing, model::TzTables& tz,
                                   model::QwTable& qw) {
  // Columns 1..N+1 and the Q-W table are written whole below; only the columns beyond are cleared.
  const auto written = static_cast<std::size_t>(table.node_count);
  // Clearing starts at node_count, leaving indices 0 to node_count-1 to the loop below.
  for (std::size_t j = written; j < tz.displacement.size(); ++j) {
    tz.displacement[j].fill(0.0);
    tz.unit_resistance[j].fill(0.0);
  }
  // Every column has the same displacements; each node's curve constants are worked out once.
  const std::array<double, model::kCurvePoints> z = tz_table_displacements(d);
  // A node whose layer index lies outside the table keeps code 0, k = 0 and these zero parameters.
  // The static storage keeps toe_params pointing at valid memory after the loop.
  static constexpr std::array<double, model::kLayerParams> kNoParams{};
  std::int32_t toe_code = 0;
  const std::array<double, model::kLayerParams>* toe_params = &kNoParams;
  for (int j = 1; j <= table.node_count; ++j) {
    const LayerAt& at = table.at[j - 1];
    std::int32_t code = 0;
    const std::array<double, model::kLayerParams>* params = &kNoParams;
    double k = 0.0;
    // The index is checked against the array bound before it is used to read the layer arrays.
    if (at.index >= 0 && at.index < model::kMaxLayers) {
      code = layers.model_code[at.index];
      params = &layers.params[at.index];
      k = table_tz_constant(code, layers.strength_input_type[at.index], *params, at.depth_in_layer,
                            at.effective_vertical_stress);
    }
    tz.displacement[j - 1] = z;
    fill_tz_column(make_tz_node_curve(code, d, k, tz_unit_shaft_resistance[j - 1]), z,
                   tz.unit_resistance[j - 1]);
    // Both values are overwritten on each pass, so after the loop they belong to node N+1, the
    // toe. With no nodes, the Q-W curve is built for code 0.
    toe_code = code;
    toe_params = params;
  }
  build_qw_curve(toe_code, *toe_params, toe_unit_end_bearing, d, qw);
}

}  // namespace borvane::engine
