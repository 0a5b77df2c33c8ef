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

double atan_deg(double v) { return std::atan(v) * (180.0 / kPi); }

}  // namespace

double table_sand_friction_angle(std::int32_t model_code, std::int32_t strength_input_type,
                                 const std::array<double, model::kLayerParams>& params,
                                 double depth_in_layer, double sigma_v) {
  const double slot2 = params[1];
  const double slot8 = params[7];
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
        return atan_deg(0.1 + 0.38 * std::log10(1000.0 * qc / stress));
      }
      return slot2;
    case model::LayerModelCode::kIcpSand: {
      double qc = 0.0;  // kPa
      if (strength_input_type == model::StrengthInputType::kSpt) {
        qc = 405.2 * slot2;
      } else if (strength_input_type == model::StrengthInputType::kCone) {
        qc = 1000.0 * (slot2 + slot8 * depth_in_layer);
      } else {
        return slot2;
      }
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
  const model::LayerModel& m = model::layer_model(model_code);
  switch (m.tz_constant) {
    case model::TzConstant::kSandFrictionAngle:
      return sand_tz_constant(table_sand_friction_angle(model_code, strength_input_type, params,
                                                        depth_in_layer, sigma_v));
    case model::TzConstant::kRockModulus:
      return params[m.modulus_column];
    case model::TzConstant::kNone:
      break;
  }
  return 0.0;
}

void build_tz_curve(std::int32_t model_code, double diameter, double k, double fs,
                    std::array<double, model::kCurvePoints>& displacement,
                    std::array<double, model::kCurvePoints>& resistance) {
  for (int i = 0; i < model::kCurvePoints; ++i) {
    const double z = static_cast<double>(i) * 0.05 * diameter / 50.0;
    displacement[i] = z;
    resistance[i] = evaluate_tz_curve(model_code, diameter, k, fs, z);
  }
}

void build_qw_curve(std::int32_t toe_model_code,
                    const std::array<double, model::kLayerParams>& toe_params, double q_max,
                    double diameter, model::QwTable& qw) {
  double e = 0.0;
  double nu = 0.0;
  const model::LayerModel& m = model::layer_model(toe_model_code);
  if (m.tz_constant == model::TzConstant::kRockModulus) {
    e = toe_params[m.modulus_column];
    nu = toe_params[m.poisson_column];
  }
  for (int i = 0; i < model::kCurvePoints; ++i) {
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
  if (!model::is_valid_element_count(n)) {
    for (auto& column : tz.displacement) column.fill(0.0);
    for (auto& column : tz.unit_resistance) column.fill(0.0);
    qw.displacement.fill(0.0);
    qw.unit_end_bearing.fill(0.0);
    return;
  }
  // Columns 1..N+1 and the Q-W table are written whole below; only the columns beyond are cleared.
  const auto written = static_cast<std::size_t>(model::node_count(n));
  for (std::size_t j = written; j < tz.displacement.size(); ++j) {
    tz.displacement[j].fill(0.0);
    tz.unit_resistance[j].fill(0.0);
  }
  const model::LayerTable& layers = project.layers;
  const double length = project.pile.length;
  const double d = project.pile.diameter;

  std::int32_t toe_code = 0;
  std::array<double, model::kLayerParams> toe_params{};
  for (int j = 1; j <= model::node_count(n); ++j) {
    const LayerAt at = layer_at_depth(layers, node_depth(j, length, n));
    std::int32_t code = 0;
    std::array<double, model::kLayerParams> params{};
    double k = 0.0;
    if (at.index >= 0 && at.index < model::kMaxLayers) {
      code = layers.model_code[at.index];
      params = layers.params[at.index];
      k = table_tz_constant(code, layers.strength_input_type[at.index], params, at.depth_in_layer,
                            at.effective_vertical_stress);
    }
    build_tz_curve(code, d, k, tz_unit_shaft_resistance[j - 1], tz.displacement[j - 1],
                   tz.unit_resistance[j - 1]);
    toe_code = code;
    toe_params = params;
  }
  build_qw_curve(toe_code, toe_params, toe_unit_end_bearing, d, qw);
}

}  // namespace borvane::engine
