/*
 * Fills a project with the inputs of a new file: dated title texts, analysis options, a circular
 * rock-socket pile whose section properties are computed from its diameter, and two submerged
 * general-rock layers. The date comes from the Clock passed in, so a FixedClock makes the result
 * repeatable.
 */
#include "model/new_project.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "model/codes.h"
#include "model/section_geometry.h"

namespace borvane::model {

LocalDate SystemClock::today() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // localtime_r is the reentrant POSIX form; tm_year counts from 1900 and tm_mon from 0, hence the
  // offsets below.
  localtime_r(&now, &local);
  return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string format_project_date(const LocalDate& date) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.day, date.month, date.year);
  return text;
}

// Example: a UCS of 2.5 MPa gives 215000 × 1.5811 ≈ 339945 kPa, and 5.0 MPa gives about 480755
// kPa; a negative UCS gives NaN.
double default_rock_mass_modulus(double ucs_mpa) { return 215000.0 * std::sqrt(ucs_mpa); }

namespace {

// Single-precision literals of the original data, used with their widened values.
constexpr double kDefaultDiameter = 0.6000000238418579;  // float(0.6)
constexpr double kDefaultPoisson = 0.20000000298023224;  // float(0.2)

void set_default_layer(LayerTable& layers, int i, const char* name, std::int32_t colour, double ucs) {
  set_text(layers.name[i], name, kNameWidth);
  // The first layer is 5 m thick and every later one is 10 m, so the two default layers span 15 m.
  layers.thickness[i] = i == 0 ? 5.0 : 10.0;
  layers.colour[i] = colour;
  layers.layer_type[i] = LayerType::kCohesiveOrRock;
  layers.water_state[i] = WaterState::kSubmerged;
  layers.strength_input_type[i] = StrengthInputType::kDirect;
  layers.model_code[i] = LayerModelCode::kGeneralRock;
  auto& p = layers.params[i];
  // Under the submerged water state, 24 kN/m3 leaves an effective 14 kN/m3, so the layer passes
  // the below-water weight check.
  p[0] = 24.0;  // total unit weight, kN/m3
  p[1] = ucs;   // UCS, MPa
  p[2] = 0.25;  // Alpha
  p[3] = 0.5;   // Beta
  p[4] = 2.5;   // Ncr
  // Er-m from this layer's own UCS, once the first four slots are set.
  p[5] = default_rock_mass_modulus(p[1]);
  p[6] = kDefaultPoisson;  // Mu-m
  p[7] = 0.0;              // UCS increment with depth, MPa/m
  layers.fs_max[i] = 1000.0;
  layers.fb_max[i] = 90000.0;
  layers.tz_option[i] = 1;
  layers.qw_option[i] = 1;
  layers.max_resistance_default[i] = 1;
  layers.default_py_para[i] = 1;
  layers.default_strength[i] = 1;
  layers.default_stiffness[i] = 1;
}

// Red goes in the low byte, then green, then blue: rgb(193, 193, 255) = 193 + 49408 + 16711680 =
// 16761281.
constexpr std::int32_t rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

void init_new_project_defaults(Project& project, std::int32_t& results_state, const Clock& clock) {
  ProjectTitle& t = project.title;
  set_text(t.project_title, "Project Name Put Here", kTitleWidth);
  set_text(t.job_number, "Job AA0001-2014", kTitleWidth);
  set_text(t.design_engineer, "Engineer Name Put Here", kTitleWidth);
  set_text(t.description, "Notes", kTitleWidth);
  set_text(t.client, "Client Name Put Here", kTitleWidth);
  set_text(t.date, format_project_date(clock.today()), kTitleWidth);

  AnalysisOptions& o = project.options;
  o.shaft_factor_compression = 0.5;
  o.base_factor_compression = 0.5;
  o.shaft_factor_tension = 0.5;
  o.fleming_ms = 0.005;
  o.fleming_ke = 0.5;
  o.element_count = 100;
  o.toe_plugged = ToePlugCondition::kPlugged;
  o.units = UnitSystem::kSI;
  o.socket_method = SocketMethod::kFleming;
  o.rock_mass_default = 1;
  o.interface_cohesion = 100.0;
  o.interface_friction = 30.0;
  o.interface_dilation = 1.0;
  o.inner_wall_factor = 1.0;

  results_state = -1;

  PileData& p = project.pile;
  p.length = 10.0;
  p.top_level = 0.0;
  p.installation_type = PileInstallationType::kRockSocket;
  p.section_type = SectionType::kCircular;
  p.section_dim = {kDefaultDiameter, 0.0, 0.0, 0.0};
  p.diameter = p.section_dim[0];
  p.youngs_modulus = 3.5e7;
  // Zeroed first so that a failed section computation leaves perimeter and area at 0; in that case
  // net area and inertia keep their previous contents.
  p.perimeter = 0.0;
  p.gross_area = 0.0;
  SectionProperties props{};
  if (compute_section_properties(p.section_type, p.section_dim, props)) {
    p.perimeter = props.perimeter;
    p.gross_area = props.gross_area;
    p.net_area = props.net_area;
    p.inertia = props.inertia;
  }

  LayerTable& layers = project.layers;
  layers.layer_count = 2;
  set_default_layer(layers, 0, "Rock Layer - 1", rgb(193, 193, 255), 2.5);
  set_default_layer(layers, 1, "Rock Layer - 2", rgb(236, 232, 156), 5.0);

  p.head_load = 2500.0;
  p.load_direction = LoadDirection::kCompression;
  project.selected_tz_nodes.node_count = 1;
  project.selected_tz_nodes.nodes[0] = 2;
}

}  // namespace borvane::model
