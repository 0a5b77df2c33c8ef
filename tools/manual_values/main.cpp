// Writes the program's own numbers for the user manual: the results for the sample projects of its
// verification chapter and the limits of the project records (keys "limit.*"), one line "KEY VALUE" per
// value into the file named by the first argument. The manual's build compares each result with the hand
// calculation printed beside it. Exit status 1 when a run does not end as the chapter expects or the file
// cannot be written.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/axial_run.h"
#include "model/codes.h"
#include "model/limits.h"
#include "model/project.h"
#include "model/results.h"
#include "support/sample_projects.h"

namespace {

using namespace borvane;

struct Value {
  std::string key;
  double value = 0.0;
};

// The one-rock-layer socket of the engine tests (a bored pile of 0.6 m and 10 m, E = 35 GPa,
// 10 elements, in one dry rock layer of 10 m, 2500 kN at the head in compression), in SI units, with
// the interface values and Fleming's Ms the chapter quotes and the layer's model code and inputs given.
model::Project rock_socket(std::int32_t model_code, std::int32_t method) {
  model::Project p = samples::one_rock_layer_project();
  p.options.units = 1;
  p.options.socket_method = method;
  p.options.fleming_ms = 0.001;
  p.options.interface_cohesion = 100.0;
  p.options.interface_friction = 30.0;
  p.options.interface_dilation = 5.0;
  model::LayerTable& t = p.layers;
  t.model_code[0] = model_code;
  t.default_py_para[0] = 0;
  if (model_code == model::LayerModelCode::kUserRock) {
    // unit weight, UCS (MPa), fs (kPa), qb (kPa), Er-m (kPa), Mu-m
    t.params[0] = {24.0, 2.5, 300.0, 5000.0, 340000.0, 0.2, 0.0, 0.0};
  }
  // General rock keeps the sample's inputs: unit weight 24, UCS 2.5 MPa, alpha 0.25, beta 0.5,
  // Ncr 2.5, Er-m 340000 kPa, Mu-m 0.2, no UCS increment.
  return p;
}

bool run(const std::string& prefix, const model::Project& project, std::int32_t done_status,
         std::vector<Value>& out) {
  auto results = std::make_unique<model::Results>();
  const engine::RunOutcome outcome = engine::compute_axial_analysis(project, *results, {});
  if (!outcome.capacity_computed || outcome.run_status != done_status) {
    std::fprintf(stderr, "manual_values: run %s ended with status %d (check %d)\n", prefix.c_str(),
                 static_cast<int>(outcome.run_status), static_cast<int>(outcome.check_code));
    return false;
  }
  const model::Results& r = *results;
  out.push_back({prefix + ".shaft_capacity", r.summary.shaft_capacity});
  out.push_back({prefix + ".end_bearing_capacity", r.summary.end_bearing_capacity});
  out.push_back({prefix + ".toe_unit_end_bearing", r.summary.toe_unit_end_bearing});
  out.push_back({prefix + ".unit_shaft_resistance", r.capacity.unit_shaft_resistance[5]});
  out.push_back({prefix + ".pile_weight", r.summary.pile_weight_total});
  out.push_back({prefix + ".design_load_settlement", r.summary.design_load_settlement});
  // Points of the head curve (1-based point numbers in the keys).
  for (int k : {2, 10, 26}) {
    const auto i = static_cast<std::size_t>(k - 1);
    out.push_back({prefix + ".head_load_" + std::to_string(k), r.head_curve.load[i]});
    out.push_back({prefix + ".head_settlement_" + std::to_string(k), r.head_curve.settlement[i]});
  }
  // Secant stiffness of the head curve at point 10 (kN/m): the elastic phase of Kulhawy and Carter.
  out.push_back({prefix + ".head_stiffness_10", r.head_curve.load[9] / r.head_curve.settlement[9]});
  // T-Z curve of node 6 at point 11 and the Q-W curve at points 11 and 51.
  out.push_back({prefix + ".tz_displacement_11", r.tz_tables.displacement[5][10]});
  out.push_back({prefix + ".tz_resistance_11", r.tz_tables.unit_resistance[5][10]});
  out.push_back({prefix + ".qw_displacement_11", r.qw_table.displacement[10]});
  out.push_back({prefix + ".qw_end_bearing_2", r.qw_table.unit_end_bearing[1]});
  out.push_back({prefix + ".qw_end_bearing_11", r.qw_table.unit_end_bearing[10]});
  out.push_back({prefix + ".qw_end_bearing_51", r.qw_table.unit_end_bearing[50]});
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: manual_values OUTPUT_FILE\n");
    return 2;
  }
  namespace code = model::LayerModelCode;
  namespace method = model::SocketMethod;
  namespace status = model::RunStatus;
  std::vector<Value> values;
  bool ok = true;
  ok = run("fleming", rock_socket(code::kGeneralRock, method::kFleming), status::kFlemingDone, values) && ok;
  ok = run("kc", rock_socket(code::kGeneralRock, method::kKulhawyCarter), status::kKulhawyCarterDone,
           values) && ok;
  ok = run("lt", rock_socket(code::kGeneralRock, method::kLoadTransfer), status::kLoadTransferDone,
           values) && ok;
  ok = run("userrock", rock_socket(code::kUserRock, method::kFleming), status::kFlemingDone, values) && ok;

  // The fixed capacities of the records that the limits chapter states.
  const Value limits[] = {
      {"limit.layers", model::kMaxLayers},
      {"limit.elements", model::kMaxElements},
      {"limit.nodes", model::kMaxNodes},
      {"limit.curve_points", model::kCurvePoints},
      {"limit.head_curve_points", model::kHeadCurvePoints},
      {"limit.head_curve_capacity", model::kHeadCurveCapacity},
      {"limit.load_levels", model::kLoadLevels},
      {"limit.stiffness_segments", model::kStiffnessSegments},
      {"limit.recent_files", model::kRecentFiles},
      {"limit.title_width", static_cast<double>(model::kTitleWidth)},
      {"limit.name_width", static_cast<double>(model::kNameWidth)},
  };
  values.insert(values.end(), std::begin(limits), std::end(limits));

  std::FILE* f = std::fopen(argv[1], "w");
  if (f == nullptr) {
    std::fprintf(stderr, "manual_values: cannot write %s\n", argv[1]);
    return 1;
  }
  for (const Value& v : values) {
    if (!std::isfinite(v.value)) ok = false;
    std::fprintf(f, "%s %.17g\n", v.key.c_str(), v.value);
  }
  if (std::fclose(f) != 0) ok = false;
  return ok ? 0 : 1;
}
