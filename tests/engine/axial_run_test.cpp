/*
 * Checks compute_axial_analysis against hand-worked capacities, against the status and clearing
 * rules of failed or partial runs, against the precondition rules at and past their edges, and
 * over a seeded random sweep of projects. all_arrays lays every array and scalar of a Results out
 * as a list of spans in a fixed order. bit_identical, fill_all, expect_cleared and all_finite all
 * walk that list, so a new result array must be added there to be covered. Most cases first fill
 * the blocks with a marker value, run, and then read which entries the run wrote, zeroed or left
 * alone. Draw, random_layer and random_project build the random projects, and check_invariants
 * recomputes the node resistances independently to test each computed run.
 */
#include "engine/axial_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine_fixture.h"
#include "engine/capacity_profile.h"
#include "engine/pile_weight.h"
#include "model/layer_weight.h"
#include "model/new_project.h"

namespace borvane::engine {
namespace {

using testing::kPi;
using testing::LayerSpec;
using testing::make_results;
using testing::rock_socket_project;
namespace rs = model::RunStatus;

// Non-finite inputs for the precondition rows, which must refuse each of them.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Every array of the result blocks, as spans of doubles, for whole-block comparisons and scans.
std::vector<std::span<const double>> all_arrays(const model::Results& r) {
  // The spans alias r's storage, so they stay valid only while r does. The order is fixed, which
  // lets the lists of two different Results be paired by index.
  std::vector<std::span<const double>> v;
  const auto& c = r.capacity;
  for (const auto* a : {&c.unit_shaft_resistance, &c.total_shaft_resistance,
                        &c.end_bearing_resistance, &c.effective_vertical_stress, &c.pile_weight,
                        &c.tz_unit_shaft_resistance}) {
    v.emplace_back(a->data(), a->size());
  }
  // Scalars go in as one-element spans so that whole-block scans and fills reach them too.
  // expect_cleared finds analysed_pile_length again by this address.
  v.emplace_back(&c.analysed_pile_length, 1);
  v.emplace_back(&r.summary.shaft_capacity, 1);
  v.emplace_back(&r.summary.end_bearing_capacity, 1);
  v.emplace_back(&r.summary.toe_unit_end_bearing, 1);
  v.emplace_back(&r.summary.design_load_settlement, 1);
  v.emplace_back(&r.summary.pile_weight_total, 1);
  v.emplace_back(r.head_curve.load.data(), r.head_curve.load.size());
  v.emplace_back(r.head_curve.settlement.data(), r.head_curve.settlement.size());
  // One span per level; the number of levels and columns is read from r itself.
  for (const auto& level : r.load_distribution.axial_force) v.emplace_back(level.data(), level.size());
  for (const auto& col : r.tz_tables.displacement) v.emplace_back(col.data(), col.size());
  for (const auto& col : r.tz_tables.unit_resistance) v.emplace_back(col.data(), col.size());
  v.emplace_back(r.qw_table.displacement.data(), r.qw_table.displacement.size());
  v.emplace_back(r.qw_table.unit_end_bearing.data(), r.qw_table.unit_end_bearing.size());
  return v;
}

// Compares bytes rather than values, so 0.0 and -0.0 count as different and any change in rounding
// shows. point_count is checked first because it lies outside the span list.
bool bit_identical(const model::Results& a, const model::Results& b) {
  if (a.head_curve.point_count != b.head_curve.point_count) return false;
  const auto x = all_arrays(a), y = all_arrays(b);
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (std::memcmp(x[i].data(), y[i].data(), x[i].size_bytes()) != 0) return false;
  }
  return true;
}

// The const_cast is sound because r itself is non-const; the spans are const only because
// all_arrays takes a const Results. A point_count of 7 differs from the 50 a run sets, so a run
// that leaves it alone is caught.
void fill_all(model::Results& r, double value) {
  for (auto s : all_arrays(r)) {
    auto* p = const_cast<double*>(s.data());
    std::fill(p, p + s.size(), value);
  }
  r.head_curve.point_count = 7;
}

// Every entry zero except analysed_pile_length (checked by the caller) and point_count 50.
void expect_cleared(const model::Results& r) {
  // Reporting only the first non-zero value and returning keeps one bad array from flooding the
  // log with failures.
  EXPECT_EQ(r.head_curve.point_count, 50);
  auto arrays = all_arrays(r);
  for (std::size_t i = 0; i < arrays.size(); ++i) {
    if (arrays[i].data() == &r.capacity.analysed_pile_length) continue;
    for (double v : arrays[i]) {
      if (v != 0.0) {
        ADD_FAILURE() << "array " << i << " holds " << v;
        return;
      }
    }
  }
}

// The random sweep uses this to require that no NaN or infinity reaches any block, whether the run
// computed or was refused.
bool all_finite(const model::Results& r) {
  for (auto s : all_arrays(r)) {
    for (double v : s) {
      if (!std::isfinite(v)) return false;
    }
  }
  return true;
}

// The rock-socket project: 10 m pile of D = 0.6 m (single-precision value), N = 100, over rock
// 5 m of 2.5 MPa and 10 m of 5 MPa, both submerged. f1 = 0.25 x 1000 x sqrt 2.5 = 395.285 kPa,
// f2 = 0.25 x 1000 x sqrt 5 = 559.017 kPa. Node 51 lies on the boundary at 5 m and takes the
// lower layer with its whole tributary length: Q_s = P (f1 4.95 + f2 5.05) = 9009.513 kN.
// Toe: 1000 x 2.5 x 5 MPa = 12500 kPa on A = 0.2827 m2: 3534.292 kN. Weight 14 x 10 x A = 39.584 kN.
TEST(AxialRun, CapacityOfTheRockSocket) {
  // Index 100 is node 101, the toe, since N = 100 gives nodes 1..101 at indices 0..100.
  const auto project = rock_socket_project();
  auto results = make_results();
  const RunOutcome out = compute_axial_analysis(project, *results, {});
  EXPECT_EQ(out.check_code, 0);
  EXPECT_TRUE(out.capacity_computed);
  // Either status is accepted: the capacities checked below come from the capacity stage whichever
  // way the settlement stage ends.
  EXPECT_TRUE(out.run_status == rs::kFlemingDone || out.run_status == rs::kFlemingFailed);
  const auto& c = results->capacity;
  EXPECT_EQ(c.analysed_pile_length, 10.0);
  EXPECT_EQ(results->head_curve.point_count, 50);
  EXPECT_EQ(c.total_shaft_resistance[0], 0.0);
  // With P = 1.8849557 m: 395.2847 x 4.95 + 559.0170 x 5.05 = 1956.659 + 2823.036 = 4779.695, and
  // times P that gives 9009.513 kN.
  EXPECT_NEAR(c.total_shaft_resistance[100], 9009.513410446036, 1e-8);
  EXPECT_NEAR(c.end_bearing_resistance[100], 3534.292016168794, 1e-8);
  EXPECT_NEAR(c.pile_weight[100], 39.584070581090494, 1e-10);
  EXPECT_EQ(c.pile_weight[0], 0.0);
  // Index 49 is node 50 at 4.9 m, still in the upper layer; index 50 is node 51 at 5.0 m, which
  // already takes f2.
  EXPECT_NEAR(c.unit_shaft_resistance[49], 395.28470752104744, 1e-9);
  EXPECT_NEAR(c.unit_shaft_resistance[50], 559.0169943749474, 1e-9);
  // The effective weight of 14 kN/m3 over the 10 m pile gives 14 x 10 = 140 kPa at the toe.
  EXPECT_NEAR(c.effective_vertical_stress[100], 140.0, 1e-10);
}

// The run of a new project, from the new-project defaults themselves, worked by hand at the head,
// on both sides of the layer boundary at 5 m (node 51 lies on it and belongs to the lower layer)
// and at the toe. D = 0.6000000238418579: P = pi D = 1.8849556670552816 m,
// A = 0.7853981633974483 D^2 = 0.2827433612935035 m2. Node j at z = (j - 1) / 10 m with V = 0.1 m
// (0.05 m at nodes 1 and 101). f1 = 0.25 x 1000 x 2.5^0.5 = 395.2847 kPa above 5 m,
// f2 = 0.25 x 1000 x 5^0.5 = 559.0170 kPa below. Q_s by the trapezoid rule: node 2: P f1 0.1;
// node 50: P f1 4.9; node 51: P (4.95 f1 + 0.05 f2); node 52: P (4.95 f1 + 0.15 f2);
// node 101: P (4.95 f1 + 5.05 f2). End bearing 1000 x 2.5 x sigma_c on A: 6250 or 12500 kPa.
// Both layers submerged: sigma'v = 14 z kPa; concrete below water: weight = 14 A z kN.
TEST(AxialRun, NewProjectDefaultsByHand) {
  model::Project project;
  std::int32_t results_state = 0;
  // A fixed clock keeps the defaults the same whenever the test runs. results_state receives what
  // init_new_project_defaults sets and is not read afterwards.
  model::init_new_project_defaults(project, results_state, model::FixedClock({2026, 1, 2}));
  auto results = make_results();
  const RunOutcome out = compute_axial_analysis(project, *results, {});
  ASSERT_EQ(out.check_code, 0);
  ASSERT_TRUE(out.capacity_computed);

  // Perimeter and area of the single-precision diameter, written out in full so the tolerances
  // below can stay tight.
  const double p = 1.8849556670552816, a = 0.2827433612935035;
  const double f1 = 395.28470752104744, f2 = 559.0169943749474;
  // Expected values per node. For example, node 2: P f1 0.1 = 1.8849557 x 395.2847 x 0.1 = 74.509
  // kN, and its end bearing is 6250 x 0.2827434 = 1767.146 kN above 5 m.
  struct Row {
    int node;
    double unit, shaft, bearing, stress, weight;
  } rows[] = {
      {1, f1, 0.0, 1767.146008084397, 0.0, 0.0},
      {2, f1, 74.50941495420878, 1767.146008084397, 1.4, 14.0 * a * 0.1},
      {50, f1, 3650.9613327562292, 1767.146008084397, 68.6, 14.0 * a * 4.9},
      {51, f2, 3740.9021528096987, 3534.292016168794, 70.0, 14.0 * a * 5.0},
      {52, f2, 3846.2743779624243, 3534.292016168794, 71.4, 14.0 * a * 5.1},
      {101, f2, 9009.513410446036, 3534.292016168794, 140.0, 39.584070581090494},
  };
  const auto& c = results->capacity;
  EXPECT_EQ(c.analysed_pile_length, 10.0);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.node);
    // The table and the comments count nodes from 1; the arrays count from 0.
    const int j = row.node - 1;
    EXPECT_NEAR(c.unit_shaft_resistance[j], row.unit, 1e-9);
    EXPECT_NEAR(c.total_shaft_resistance[j], row.shaft, 1e-8);
    EXPECT_NEAR(c.end_bearing_resistance[j], row.bearing, 1e-9);
    EXPECT_NEAR(c.effective_vertical_stress[j], row.stress, 1e-10);
    EXPECT_NEAR(c.pile_weight[j], row.weight, 1e-10);
  }
  // The hand sums written out: P f1 4.9 and P (4.95 f1 + 5.05 f2).
  EXPECT_NEAR(rows[2].shaft, p * f1 * 4.9, 1e-8);
  EXPECT_NEAR(rows[5].shaft, p * (4.95 * f1 + 5.05 * f2), 1e-8);
  EXPECT_NEAR(rows[5].bearing, 12500.0 * a, 1e-9);
}

// Only the load-transfer method gives an axial load distribution: a Fleming or Kulhawy and Carter
// run after a load-transfer run stores zeros at nodes 1..N+1 of every level.
TEST(AxialRun, OtherMethodsStoreZeroLoadDistribution) {
  // Each pair holds a settlement method and the done status it must report after the load-transfer
  // run.
  for (const auto& [method, done] : {std::pair{model::SocketMethod::kFleming, rs::kFlemingDone},
                                     std::pair{model::SocketMethod::kKulhawyCarter,
                                               rs::kKulhawyCarterDone}}) {
    SCOPED_TRACE(method);
    auto project = rock_socket_project();
    // A load-transfer run fills the load distribution first. The non-zero check on level 4 proves
    // there is something for the next run to clear.
    project.options.socket_method = model::SocketMethod::kLoadTransfer;
    auto results = make_results();
    ASSERT_EQ(compute_axial_analysis(project, *results, {}).run_status, rs::kLoadTransferDone);
    ASSERT_NE(results->load_distribution.axial_force[4][0], 0.0);
    project.options.socket_method = method;
    ASSERT_EQ(compute_axial_analysis(project, *results, {}).run_status, done);
    for (const auto& level : results->load_distribution.axial_force) {
      for (int j = 0; j <= 100; ++j) ASSERT_EQ(level[j], 0.0) << "node " << j + 1;
    }
  }
}

// With both layers null the check code is kAllNull. The run stops before any capacity, reports the
// Fleming failure status and clears every block filled with 5.0, while analysed_pile_length still
// takes the pile's 10 m.
TEST(AxialRun, AllNullProfile) {
  auto project = rock_socket_project();
  for (int i = 0; i < 2; ++i) {
    project.layers.layer_type[i] = model::LayerType::kNull;
    project.layers.model_code[i] = model::LayerModelCode::kNullWater;
  }
  auto results = make_results();
  fill_all(*results, 5.0);
  const RunOutcome out = compute_axial_analysis(project, *results, {});
  EXPECT_EQ(out.check_code, model::ProfileCheckCode::kAllNull);
  EXPECT_EQ(out.run_status, rs::kFlemingFailed);
  EXPECT_FALSE(out.capacity_computed);
  EXPECT_EQ(results->capacity.analysed_pile_length, 10.0);
  expect_cleared(*results);
}

// A layer count of 0 lies inside the precondition's range, as PreconditionAcceptsEdgesOfTheRules
// shows. The run therefore reaches the profile check, which treats an empty profile like an
// all-null one.
TEST(AxialRun, NoLayersPassesThePreconditionAndFailsTheCheck) {
  auto project = rock_socket_project();
  project.layers.layer_count = 0;
  auto results = make_results();
  const RunOutcome out = compute_axial_analysis(project, *results, {});
  EXPECT_EQ(out.check_code, model::ProfileCheckCode::kAllNull);
  EXPECT_EQ(out.run_status, rs::kFlemingFailed);
  expect_cleared(*results);
}

// N = 200 fills nodes 1..201; entries 202..301 keep what they held, except the total shaft and
// end-bearing arrays, which are cleared whole.
TEST(AxialRun, EntriesBeyondTheLastNodeKeepTheirValues) {
  // Methods 1..3 are the socket method codes. Index 200 is node 201, the toe for N = 200, so it
  // must be written; from index 201 on, only the total shaft and end-bearing arrays are zeroed.
  for (std::int32_t method : {1, 2, 3}) {
    SCOPED_TRACE(method);
    auto project = rock_socket_project();
    project.options.element_count = 200;
    project.options.socket_method = method;
    auto results = make_results();
    fill_all(*results, 7.0);
    const RunOutcome out = compute_axial_analysis(project, *results, {});
    ASSERT_TRUE(out.capacity_computed);
    const auto& c = *results;
    EXPECT_NE(c.capacity.unit_shaft_resistance[200], 7.0);
    EXPECT_NE(c.capacity.pile_weight[200], 7.0);
    for (int j = 201; j < model::kMaxNodes; ++j) {
      EXPECT_EQ(c.capacity.unit_shaft_resistance[j], 7.0);
      EXPECT_EQ(c.capacity.effective_vertical_stress[j], 7.0);
      EXPECT_EQ(c.capacity.pile_weight[j], 7.0);
      EXPECT_EQ(c.capacity.tz_unit_shaft_resistance[j], 7.0);
      EXPECT_EQ(c.capacity.total_shaft_resistance[j], 0.0);
      EXPECT_EQ(c.capacity.end_bearing_resistance[j], 0.0);
      for (const auto& level : c.load_distribution.axial_force) EXPECT_EQ(level[j], 7.0);
    }
    // The head curve keeps its marker beyond the 50 points the run writes, while point_count is
    // set back to 50.
    for (int k = 50; k < model::kHeadCurveCapacity; ++k) EXPECT_EQ(c.head_curve.load[k], 7.0);
    EXPECT_EQ(c.head_curve.point_count, 50);
  }
}

// Three runs, two plain and one with a progress callback; the callback must not change a single
// bit of the results.
TEST(AxialRun, DeterministicWithAndWithoutProgress) {
  for (std::int32_t method : {1, 2, 3}) {
    SCOPED_TRACE(method);
    auto project = rock_socket_project();
    project.options.socket_method = method;
    auto a = make_results(), b = make_results(), c = make_results();
    const RunOutcome oa = compute_axial_analysis(project, *a, {});
    const RunOutcome ob = compute_axial_analysis(project, *b, {});
    int calls = 0;
    const RunOutcome oc = compute_axial_analysis(project, *c, [&](int) { ++calls; });
    EXPECT_TRUE(bit_identical(*a, *b));
    EXPECT_TRUE(bit_identical(*a, *c));
    EXPECT_EQ(oa.run_status, ob.run_status);
    EXPECT_EQ(oa.run_status, oc.run_status);
    // A second run over the first one's blocks gives the same blocks again.
    compute_axial_analysis(project, *a, {});
    EXPECT_TRUE(bit_identical(*a, *b));
  }
}

// No method runs: a design load of 0 or less, or a method outside 1..3. The status is the failure
// code of the method (101 for an unknown one); the settlement outputs are zero; the capacity and
// the weights of the run stand.
// No settlement method runs for a design load of 0 or less or a method code outside the table: the
// run fails with the method's status and has no head curve, load distribution or settlement, yet
// keeps the capacities the methods start from, so the T-Z and Q-W views shown after the run carry
// the pile's resistances. By hand as in CapacityOfTheRockSocket: f1 = 395.285 kPa above 5 m,
// f2 = 559.017 kPa below, Q_s = 9009.513 kN, toe 12500 kPa x 0.2827 m2 = 3534.292 kN (none in
// tension), weight 39.584 kN.
TEST(AxialRun, NoMethodRuns) {
  constexpr std::int32_t kUplift = 2;  // any LoadDirection other than compression
  // One row per reason that no settlement method runs: a head load of 0 or less for each method,
  // and method codes 0 and 4 outside 1..3, which report the Fleming failure status.
  struct Row {
    const char* name;
    std::int32_t method;
    double head_load;
    std::int32_t direction;
    std::int32_t status;
  } rows[] = {
      {"Fleming, H = 0", 1, 0.0, model::LoadDirection::kCompression, rs::kFlemingFailed},
      {"Fleming, H < 0", 1, -100.0, model::LoadDirection::kCompression, rs::kFlemingFailed},
      {"Kulhawy-Carter, H = 0", 2, 0.0, model::LoadDirection::kCompression, rs::kKulhawyCarterFailed},
      {"load transfer, H < 0", 3, -1.0, model::LoadDirection::kCompression, rs::kLoadTransferFailed},
      {"load transfer, H = 0, uplift", 3, 0.0, kUplift, rs::kLoadTransferFailed},
      {"method 0", 0, 2500.0, model::LoadDirection::kCompression, rs::kFlemingFailed},
      {"method 4", 4, 2500.0, model::LoadDirection::kCompression, rs::kFlemingFailed},
  };
  const double f1 = 395.28470752104744, f2 = 559.0169943749474;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto project = rock_socket_project();
    project.options.socket_method = row.method;
    project.pile.head_load = row.head_load;
    project.pile.load_direction = row.direction;
    auto results = make_results();
    fill_all(*results, 3.0);
    int calls = 0;
    // calls must stay 0, since with no method running there is no progress to report.
    const RunOutcome out = compute_axial_analysis(project, *results, [&](int) { ++calls; });
    EXPECT_EQ(out.check_code, 0);
    EXPECT_TRUE(out.capacity_computed);
    EXPECT_EQ(out.run_status, row.status);
    EXPECT_EQ(calls, 0);
    const auto& r = *results;
    EXPECT_NEAR(r.capacity.total_shaft_resistance[100], 9009.513410446036, 1e-8);
    EXPECT_NEAR(r.capacity.pile_weight[100], 39.584070581090494, 1e-10);
    for (int j = 0; j <= 100; ++j) {
      // Node 51 (index 50) sits on the boundary at 5 m and takes f2, so the split is at j < 50.
      EXPECT_NEAR(r.capacity.tz_unit_shaft_resistance[j], j < 50 ? f1 : f2, 1e-9) << j;
      for (const auto& level : r.load_distribution.axial_force) EXPECT_EQ(level[j], 0.0);
    }
    for (int k = 0; k < 50; ++k) {
      EXPECT_EQ(r.head_curve.load[k], 0.0);
      EXPECT_EQ(r.head_curve.settlement[k], 0.0);
    }
    // Under uplift the toe carries nothing, so end bearing and toe unit bearing are zero, while
    // shaft capacity and weight stay the same.
    const bool compression = row.direction == model::LoadDirection::kCompression;
    EXPECT_NEAR(r.summary.shaft_capacity, 9009.513410446036, 1e-8);
    EXPECT_NEAR(r.summary.end_bearing_capacity, compression ? 3534.292016168794 : 0.0, 1e-9);
    EXPECT_NEAR(r.summary.toe_unit_end_bearing, compression ? 12500.0 : 0.0, 1e-9);
    EXPECT_EQ(r.summary.design_load_settlement, 0.0);
    EXPECT_NEAR(r.summary.pile_weight_total, 39.584070581090494, 1e-10);
    // The T-Z curve of node 2 rises towards f1 instead of lying flat at zero.
    double peak = 0.0;
    // unit_resistance[1] is the T-Z column of node 2, which lies in the upper layer. Its peak must
    // lie between half of f1 and f1 itself.
    for (double v : r.tz_tables.unit_resistance[1]) peak = std::max(peak, v);
    EXPECT_GT(peak, 0.5 * f1);
    EXPECT_LE(peak, f1 + 1e-9);
    EXPECT_TRUE(all_finite(r));
  }
}

// Each precondition rule: status 101, check code 0, every block cleared, nothing computed.
TEST(AxialRun, PreconditionFailures) {
  using P = model::Project;
  // Each row breaks one precondition rule on an otherwise valid rock-socket project: counts out of
  // range, section types outside 1..6, zero, negative or inconsistent section dimensions,
  // non-finite values even in a slot the section never reads, and negative layer values.
  struct Row {
    const char* name;
    std::function<void(P&)> edit;
  } rows[] = {
      {"LayerNo -1", [](P& p) { p.layers.layer_count = -1; }},
      {"LayerNo 51", [](P& p) { p.layers.layer_count = 51; }},
      {"N 0", [](P& p) { p.options.element_count = 0; }},
      {"N 301", [](P& p) { p.options.element_count = 301; }},
      {"SectionType 0", [](P& p) { p.pile.section_type = 0; }},
      {"SectionType 7", [](P& p) { p.pile.section_type = 7; }},
      {"LayerType 0", [](P& p) { p.layers.layer_type[1] = 0; }},
      {"LayerType 4", [](P& p) { p.layers.layer_type[0] = 4; }},
      {"d1 0", [](P& p) { p.pile.section_dim[0] = 0.0; }},
      {"d1 negative", [](P& p) { p.pile.section_dim[0] = -0.6; }},
      {"D 0", [](P& p) { p.pile.diameter = 0.0; }},
      {"E 0", [](P& p) { p.pile.youngs_modulus = 0.0; }},
      {"E negative", [](P& p) { p.pile.youngs_modulus = -3e7; }},
      {"rectangle H 0", [](P& p) { p.pile.section_type = 2; p.pile.section_dim = {0.5, 0.0, 0, 0}; }},
      {"H t > B", [](P& p) { p.pile.section_type = 4; p.pile.section_dim = {0.3, 0.3, 0.31, 0.02}; }},
      {"H 2T > H", [](P& p) { p.pile.section_type = 4; p.pile.section_dim = {0.3, 0.3, 0.01, 0.16}; }},
      {"H T 0", [](P& p) { p.pile.section_type = 4; p.pile.section_dim = {0.3, 0.3, 0.01, 0.0}; }},
      {"H t 0", [](P& p) { p.pile.section_type = 4; p.pile.section_dim = {0.3, 0.3, 0.0, 0.02}; }},
      {"pipe D2 = D1", [](P& p) { p.pile.section_type = 5; p.pile.section_dim = {0.6, 0.6, 0, 0}; }},
      {"pipe D2 < 0", [](P& p) { p.pile.section_type = 5; p.pile.section_dim = {0.6, -0.1, 0, 0}; }},
      {"user perimeter 0", [](P& p) { p.pile.section_type = 6; p.pile.section_dim = {0.6, 0.0, 0.3, 0.01}; }},
      {"user area 0", [](P& p) { p.pile.section_type = 6; p.pile.section_dim = {0.6, 2.0, 0.0, 0.01}; }},
      {"length NaN", [](P& p) { p.pile.length = kNaN; }},
      {"length infinite", [](P& p) { p.pile.length = kInf; }},
      {"D NaN", [](P& p) { p.pile.diameter = kNaN; }},
      {"E infinite", [](P& p) { p.pile.youngs_modulus = kInf; }},
      {"head load NaN", [](P& p) { p.pile.head_load = kNaN; }},
      {"d3 NaN (unread by a circle)", [](P& p) { p.pile.section_dim[2] = kNaN; }},
      {"thickness NaN", [](P& p) { p.layers.thickness[0] = kNaN; }},
      {"unit weight NaN", [](P& p) { p.layers.params[1][0] = kNaN; }},
      {"parameter infinite", [](P& p) { p.layers.params[0][5] = kInf; }},
      {"fs-max infinite", [](P& p) { p.layers.fs_max[0] = kInf; }},
      {"fb-max NaN", [](P& p) { p.layers.fb_max[1] = kNaN; }},
      {"Ms NaN", [](P& p) { p.options.fleming_ms = kNaN; }},
      {"interface friction NaN", [](P& p) { p.options.interface_friction = kNaN; }},
      {"thickness negative", [](P& p) { p.layers.thickness[1] = -1.0; }},
      {"strength negative", [](P& p) { p.layers.params[0][1] = -2.5; }},
      {"increment negative", [](P& p) { p.layers.params[1][7] = -0.1; }},
      {"fs-max negative", [](P& p) { p.layers.fs_max[0] = -1.0; }},
      {"fb-max negative", [](P& p) { p.layers.fb_max[1] = -1.0; }},
      {"ICP clay St 0", [](P& p) {
         // For the ICP clay code, a zero in slot 3 or a negative slot 2 is refused; the edge cases
         // accept slot 2 at 0 with slot 3 at 1e-3.
         p.layers.model_code[1] = model::LayerModelCode::kIcpClay;
         p.layers.params[1][2] = 2.0;
         p.layers.params[1][3] = 0.0;
       }},
      {"ICP clay YSR negative", [](P& p) {
         p.layers.model_code[1] = model::LayerModelCode::kIcpClay;
         p.layers.params[1][2] = -1.0;
         p.layers.params[1][3] = 5.0;
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto project = rock_socket_project();
    row.edit(project);
    // run_inputs_are_valid must agree with the run. A refused input leaves check_code at 0,
    // because the profile check is never reached, and clears everything the 4.0 fill wrote.
    EXPECT_FALSE(run_inputs_are_valid(project));
    auto results = make_results();
    fill_all(*results, 4.0);
    int calls = 0;
    const RunOutcome out = compute_axial_analysis(project, *results, [&](int) { ++calls; });
    EXPECT_EQ(out.check_code, 0);
    EXPECT_EQ(out.run_status, rs::kFlemingFailed);
    EXPECT_FALSE(out.capacity_computed);
    EXPECT_EQ(calls, 0);
    expect_cleared(*results);
    // analysed_pile_length still takes the pile length when it is finite; a NaN or infinite length
    // is stored as 0.
    const double l = project.pile.length;
    EXPECT_EQ(results->capacity.analysed_pile_length, std::isfinite(l) ? l : 0.0);
  }
}

TEST(AxialRun, PreconditionAcceptsEdgesOfTheRules) {
  using P = model::Project;
  // Each edit sits exactly on a rule's edge and must pass. The type-4 section has dim[2] equal to
  // dim[0] (0.3) and 2 x dim[3] equal to dim[1] (2 x 0.15 = 0.3); the pipe has a second dimension
  // of 0; the user section has slot 3 at 0 after the NaN is overwritten. The rest set a zero
  // thickness, strength and fs-max, or put ICP clay slot 2 at 0. A negative head load with method
  // 9, and a negative length, also pass here; only later stages refuse them.
  const std::function<void(P&)> edits[] = {
      [](P& p) { p.layers.layer_count = 0; },
      [](P& p) { p.pile.section_type = 5; p.pile.section_dim = {0.6, 0.0, 0, 0}; },
      [](P& p) { p.pile.section_type = 4; p.pile.section_dim = {0.3, 0.3, 0.3, 0.15}; },
      [](P& p) { p.pile.section_type = 6; p.pile.section_dim = {0.6, 2.0, 0.3, kNaN}; p.pile.section_dim[3] = 0.0; },
      [](P& p) { p.layers.thickness[0] = 0.0; p.layers.params[0][1] = 0.0; p.layers.fs_max[0] = 0.0; },
      [](P& p) { p.layers.model_code[1] = model::LayerModelCode::kIcpClay; p.layers.params[1][2] = 0.0; p.layers.params[1][3] = 1e-3; },
      [](P& p) { p.pile.head_load = -5.0; p.options.socket_method = 9; },
      [](P& p) { p.pile.length = -1.0; },  // the profile check answers 22
  };
  for (const auto& edit : edits) {
    auto project = rock_socket_project();
    edit(project);
    EXPECT_TRUE(run_inputs_are_valid(project));
  }
}

// A failed check after a successful run leaves no value of the earlier run behind.
TEST(AxialRun, FailedCheckAfterASuccessfulRun) {
  // The load-transfer method makes the first run fill every block, the load distribution included.
  auto project = rock_socket_project();
  project.options.socket_method = model::SocketMethod::kLoadTransfer;
  auto results = make_results();
  ASSERT_TRUE(compute_axial_analysis(project, *results, {}).capacity_computed);
  ASSERT_NE(results->capacity.total_shaft_resistance[100], 0.0);
  // The profile is 5 + 10 = 15 m deep, so 15.5 m fails the profile check after a run that has
  // filled the blocks.
  project.pile.length = 15.5;  // longer than the profile
  const RunOutcome out = compute_axial_analysis(project, *results, {});
  EXPECT_EQ(out.check_code, model::ProfileCheckCode::kPileLongerThanProfile);
  EXPECT_EQ(out.run_status, rs::kFlemingFailed);
  EXPECT_FALSE(out.capacity_computed);
  EXPECT_EQ(results->capacity.analysed_pile_length, 15.5);
  expect_cleared(*results);

  // The same after a precondition failure.
  project.pile.length = 10.0;
  ASSERT_TRUE(compute_axial_analysis(project, *results, {}).capacity_computed);
  // A zero modulus fails the precondition instead, and that must clear the blocks in the same way.
  project.pile.youngs_modulus = 0.0;
  EXPECT_FALSE(compute_axial_analysis(project, *results, {}).capacity_computed);
  expect_cleared(*results);
}

// Values that overflow in the capacity stage end the run as a failed check would, without a NaN
// or an infinity reaching a block.
TEST(AxialRun, NonFiniteCapacityEndsTheRun) {
  // The second layer becomes a granular ICP sand layer with 90 in slot 1. The run must report
  // check code 0 with the Fleming failure status and clear the blocks filled with 2.0, as a failed
  // check would.
  auto project = rock_socket_project();
  // ICP sand at 90 degrees: 10^((tan 90 - 0.1)/0.38) overflows.
  project.layers.layer_type[1] = model::LayerType::kGranular;
  project.layers.model_code[1] = model::LayerModelCode::kIcpSand;
  project.layers.params[1] = {24.0, 90.0, 29.0, 0, 0, 0, 0, 0};
  auto results = make_results();
  fill_all(*results, 2.0);
  const RunOutcome out = compute_axial_analysis(project, *results, {});
  EXPECT_EQ(out.check_code, 0);
  EXPECT_EQ(out.run_status, rs::kFlemingFailed);
  EXPECT_FALSE(out.capacity_computed);
  expect_cleared(*results);
  EXPECT_EQ(results->capacity.analysed_pile_length, 10.0);
}

// ---------------------------------------------------------------------------------------------
// Randomized property test over projects inside the dialogs' entry ranges.

class Draw {
 public:
  // Draw turns the engine's raw output into numbers by hand. The standard fixes mt19937_64's
  // output for a given seed, unlike its distribution classes, so the drawn projects are the same
  // on every platform.
  explicit Draw(std::uint64_t seed) : engine_(seed) {}
  double uniform(double lo, double hi) {
    // The top 53 bits times 2^-53 give u in [0, 1), so uniform returns values from lo up to, but
    // short of, hi, apart from rounding in lo + (hi - lo) u.
    const double u = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
    return lo + (hi - lo) * u;
  }
  // Inclusive at both ends: integer(1, 3) yields 1, 2 or 3. The bias of the modulo is tiny for
  // ranges this small against 2^64.
  int integer(int lo, int hi) { return lo + static_cast<int>(engine_() % static_cast<std::uint64_t>(hi - lo + 1)); }
  bool chance(double p) { return uniform(0.0, 1.0) < p; }

 private:
  std::mt19937_64 engine_;
};

// A layer model code paired with the layer type it is drawn with; random_layer keeps the pair nine
// times in ten.
struct CodeKind {
  std::int32_t code;
  std::int32_t type;
};

// Codes paired with type 3 take the sand range for slot 1 in random_layer. Codes with no case of
// their own there (125, 135, 136, 234, 0 and 999) fall to the default branch.
constexpr CodeKind kCodes[] = {
    {121, 2}, {123, 2}, {124, 2}, {200, 2}, {221, 2}, {250, 2}, {131, 3}, {133, 3}, {134, 3},
    {300, 3}, {231, 3}, {232, 3}, {233, 3}, {350, 3}, {241, 2}, {400, 2}, {125, 2}, {135, 3},
    {136, 3}, {234, 3}, {0, 2},   {999, 3}};

// Fills layer i of t through a LayerSpec and set_layer. Null layers get only weight, slot 7 and
// slot 1, with model code 100 or 150; every other layer draws a code from kCodes and the slots
// that code's case needs.
void random_layer(Draw& d, model::LayerTable& t, int i, bool null_layer, bool submerged) {
  LayerSpec s;
  s.thickness = d.uniform(0.5, 100.0);
  s.water_state = submerged ? 1 : 0;
  s.default_params = d.chance(0.5) ? 1 : 0;
  // Half the fs-max and fb-max values are fixed at 1000 and 90000; the rest are drawn over wide
  // ranges that start at 0.
  s.fs_max = d.chance(0.5) ? 1000.0 : d.uniform(0.0, 9999.0);
  s.fb_max = d.chance(0.5) ? 90000.0 : d.uniform(0.0, 900000.0);
  auto& p = s.params;
  p = {};
  // The layer dialog's 5 to 30 kN/m^3, above water's weight below the water table; now and then a
  // submerged layer no heavier than water, which the run refuses.
  p[0] = submerged && !d.chance(0.005) ? d.uniform(10.5, 30.0) : d.uniform(5.0, 30.0);
  // Slot 7 is 0 in 60% of layers; otherwise it is mostly below 1 and sometimes up to 999.
  p[7] = d.chance(0.6) ? 0.0 : (d.chance(0.8) ? d.uniform(0.0, 1.0) : d.uniform(0.0, 999.0));
  if (null_layer) {
    s.layer_type = model::LayerType::kNull;
    s.model_code = d.chance(0.5) ? 100 : 150;
    p[1] = d.uniform(0.001, 500.0);
    set_layer(t, i, s);
    return;
  }
  const CodeKind k = kCodes[d.integer(0, std::size(kCodes) - 1)];
  s.model_code = k.code;
  // One layer in ten gets a random type 2 or 3 whatever its code, so codes also meet the other
  // type. The slot ranges below still follow the code's listed type through k.type.
  s.layer_type = d.chance(0.9) ? k.type : d.integer(2, 3);
  const bool sand = k.type == 3;
  if (sand) {
    // 85% of the values fall in 20..45; the rest fall anywhere in 0.001..500.
    p[1] = d.chance(0.85) ? d.uniform(20.0, 45.0) : d.uniform(0.001, 500.0);
  } else if (k.code == 241 || k.code == 400) {
    p[1] = d.chance(0.85) ? d.uniform(0.5, 50.0) : d.uniform(0.001, 500.0);
  } else {
    p[1] = d.uniform(0.001, 500.0);
  }
  // Extra slots per code; any slot a case leaves out keeps the 0 from p = {}.
  switch (k.code) {
    case 121: p[2] = d.uniform(0.001, 5.0); break;
    case 123: case 221: p[2] = d.uniform(0.001, 1.0); break;
    case 124:
      p[2] = d.uniform(0.0, 100.0);
      p[3] = d.uniform(0.01, 100.0);
      p[4] = d.uniform(0.0, 50.0);
      break;
    case 131: p[2] = d.uniform(0.001, 5.0); p[3] = d.uniform(0.001, 1000.0); break;
    case 133: p[2] = d.uniform(0.001, 2.0); p[3] = d.uniform(0.001, 1000.0); break;
    case 134: p[2] = d.uniform(0.001, 50.0); break;
    case 200: case 250: case 300: case 350:
      p[2] = d.uniform(0.0, 5000.0);
      p[3] = d.uniform(0.0, 100000.0);
      break;
    case 231: case 232: p[2] = d.uniform(0.001, 2.0); break;
    case 233: p[2] = d.uniform(0.001, 5.0); break;
    case 241:
      p[2] = d.uniform(0.0, 1.0);
      p[3] = d.uniform(0.0, 1.0);
      p[4] = d.uniform(0.0, 10.0);
      p[5] = d.uniform(10.0, 1e9);
      p[6] = d.uniform(0.1, 0.5);
      break;
    case 400:
      p[2] = d.uniform(0.0, 10000.0);
      p[3] = d.uniform(0.0, 900000.0);
      p[4] = d.uniform(0.0, 1e9);
      p[5] = d.uniform(0.0, 0.5);
      break;
    // Codes with no case fill slots 2..6 with values up to 10.
    default:
      for (int k2 = 2; k2 < 7; ++k2) p[k2] = d.uniform(0.0, 10.0);
  }
  set_layer(t, i, s);
}

// Replaces the rock-socket project's layer table and pile with random ones and redraws the listed
// options, keeping any setting it does not redraw.
model::Project random_project(Draw& d) {
  model::Project p = rock_socket_project();
  auto& t = p.layers;
  t = model::LayerTable{};
  t.layer_count = d.integer(1, 50);
  // In one project in five the top 0..2 layers are null. Never all of them, since the upper bound
  // is layer_count - 1.
  const int null_top = d.chance(0.2) ? d.integer(0, std::min(2, t.layer_count - 1)) : 0;
  // Unless random_water holds, layers from index water_from down are submerged and those above are
  // dry; water_from equal to layer_count leaves every layer dry.
  const int water_from = d.integer(0, t.layer_count);
  const bool random_water = d.chance(0.1);  // else dry layers over submerged ones
  double total = 0.0, null_thickness = 0.0;
  for (int i = 0; i < t.layer_count; ++i) {
    const bool submerged = random_water ? d.chance(0.5) : i >= water_from;
    random_layer(d, t, i, i < null_top, submerged);
    total += t.thickness[i];
    if (i < null_top) null_thickness += t.thickness[i];
  }
  // In 3% of projects one random layer anywhere is made null after drawing, and its code is left
  // unchanged.
  if (d.chance(0.03)) t.layer_type[d.integer(0, t.layer_count - 1)] = model::LayerType::kNull;

  auto& pile = p.pile;
  pile.section_type = d.integer(1, 6);
  const double d1 = d.uniform(0.3, 3.0);
  switch (pile.section_type) {
    case 2: pile.section_dim = {d1, d.uniform(0.3, 3.0), 0, 0}; break;
    case 4: {
      const double h = d.uniform(0.2, 1.2);
      // dim[2] is drawn below dim[0] (d1 / 3) and dim[3] below dim[1] / 2, so the type-4 section
      // stays inside its precondition edges.
      pile.section_dim = {d1 / 3.0, h, d.uniform(0.005, d1 / 3.0), d.uniform(0.005, h / 2.0)};
      break;
    }
    // One pipe in five has a second dimension of 0, the edge the precondition accepts; otherwise
    // that dimension stays under 0.98 of the first.
    case 5: pile.section_dim = {d1, d.chance(0.2) ? 0.0 : d.uniform(0.0, 0.98 * d1), 0, 0}; break;
    case 6: pile.section_dim = {d1, d.uniform(0.5, 10.0), d.uniform(0.05, 5.0), d.uniform(0.001, 1.0)}; break;
    default: pile.section_dim = {d1, 0, 0, 0};
  }
  pile.diameter = pile.section_dim[0];
  pile.youngs_modulus = d.uniform(1e6, 2.1e8);
  // Lengths normally run from 0.5 m past the null top layers up to the profile depth, capped at
  // 300 m; if that lower end passes the cap, min makes it the cap itself. One project in twenty
  // may be up to 1.2 times the profile, which the profile check refuses whenever the pile is
  // longer.
  const double upper = std::min(total, 300.0);
  pile.length = d.chance(0.05) ? d.uniform(0.0, total * 1.2)
                               : d.uniform(std::min(null_thickness + 0.5, upper), upper);
  // One project in ten has a head load of 0 or less, so no settlement method runs.
  pile.head_load = d.chance(0.1) ? d.uniform(-1000.0, 0.0) : d.uniform(1.0, 1e5);
  pile.load_direction = d.chance(0.5) ? 1 : 2;
  p.options.element_count = d.integer(1, 300);
  p.options.toe_plugged = d.chance(0.5) ? 1 : 0;
  // One project in twenty has method 0 or 4, outside 1..3.
  p.options.socket_method = d.chance(0.05) ? (d.chance(0.5) ? 0 : 4) : d.integer(1, 3);
  p.options.rock_mass_default = d.chance(0.5) ? 1 : 0;
  p.options.fleming_ms = d.uniform(0.001, 0.01);
  p.options.fleming_ke = d.uniform(0.3, 1.0);
  p.options.interface_cohesion = d.uniform(0.0, 1000.0);
  p.options.interface_friction = d.uniform(0.0, 45.0);
  p.options.interface_dilation = d.uniform(0.0, 10.0);
  return p;
}

::testing::AssertionResult check_invariants(const model::Project& p, const model::Results& r) {
  const int n = p.options.element_count;
  const auto& c = r.capacity;
  const Section s{p.pile.section_type, p.pile.section_dim};
  NodeResistances nr;
  if (compute_node_resistances(n, s, p.pile.length, p.layers, nr) != Status::kOk) {
    return ::testing::AssertionFailure() << "node resistances failed";
  }
  const bool plugged = model::ToePlugCondition::is_plugged(p.options.toe_plugged);
  double multiplier = 1.0;
  const auto& dm = p.pile.section_dim;
  // With an unplugged toe, types 4 and 5 scale only the toe's total shaft resistance. A pipe with
  // dims 0.6 and 0.3 gives 1 + 0.3 / 0.6 = 1.5; a type-4 section with 0.3, 0.3 and 0.01 gives (0.6
  // + 1.2 - 0.02) / 1.2 = 1.4833.
  if (!plugged && s.type == 4) multiplier = (2 * dm[1] + 4 * dm[0] - 2 * dm[2]) / (2 * (dm[0] + dm[1]));
  if (!plugged && s.type == 5) multiplier = 1.0 + dm[1] / dm[0];

  if (c.total_shaft_resistance[0] != 0.0) return ::testing::AssertionFailure() << "Q_s,1 not 0";
  double sum = 0.0, sum_abs = 0.0;
  for (int j = 0; j <= n; ++j) {
    const double f = nr.nodes[j].force;
    sum += f;
    sum_abs += std::abs(f);
    // Unit resistances must match bit for bit, not just within a tolerance.
    if (c.unit_shaft_resistance[j] != nr.unit_shaft_resistance[j]) {
      return ::testing::AssertionFailure() << "unit resistance differs at node " << j + 1;
    }
    // Each node's force must equal unit resistance x tributary length x perimeter within 1e-9
    // relative; the added 1e-300 lets a zero force match a zero product.
    const double back = c.unit_shaft_resistance[j] * nr.nodes[j].tributary_length * nr.perimeter;
    if (std::abs(back - f) > 1e-9 * std::abs(f) + 1e-300) {
      return ::testing::AssertionFailure() << "unit x V P = " << back << " != F = " << f << " at node " << j + 1;
    }
    // The running total may fall only where a force is negative. The drop check therefore applies
    // only when both neighbouring forces are at least 0, with a small relative and absolute slack
    // for rounding.
    if (j > 0 && f >= 0.0 && nr.nodes[j - 1].force >= 0.0 &&
        c.total_shaft_resistance[j] <
            c.total_shaft_resistance[j - 1] - 1e-12 * std::abs(c.total_shaft_resistance[j - 1]) - 1e-9) {
      return ::testing::AssertionFailure()
             << "total shaft falls at node " << j + 1 << ": " << c.total_shaft_resistance[j - 1]
             << " to " << c.total_shaft_resistance[j] << " with F " << nr.nodes[j - 1].force << ", "
             << f;
    }
    if (j > 0 && c.pile_weight[j] < c.pile_weight[j - 1]) {
      return ::testing::AssertionFailure() << "weight falls at node " << j + 1;
    }
  }
  if (c.pile_weight[0] != 0.0) return ::testing::AssertionFailure() << "weight at the head not 0";
  // The toe total must equal the sum of all node forces times the multiplier. The tolerance scales
  // with the sum of absolute forces, so positive and negative forces that cancel do not shrink it
  // to nothing.
  if (std::abs(c.total_shaft_resistance[n] - sum * multiplier) > 1e-9 * sum_abs * multiplier + 1e-9) {
    return ::testing::AssertionFailure()
           << "Q_s,N+1 = " << c.total_shaft_resistance[n] << " != sum F = " << sum * multiplier;
  }
  return ::testing::AssertionSuccess();
}

TEST(AxialRunProperty, RandomProjects) {
  // A fixed seed lets a failure be replayed; the trace prints the seed and the project index.
  constexpr std::uint64_t kSeed = 0x5eedb0a7e2024ULL;
  constexpr int kProjects = 300;
  Draw d(kSeed);
  // One Results serves every project. The 1.0 fill before each run wipes the previous project's
  // values, so the checks see only what this run wrote.
  auto results = make_results();
  int computed = 0, refused_lighter = 0;
  for (int it = 0; it < kProjects; ++it) {
    SCOPED_TRACE("seed " + std::to_string(kSeed) + ", project " + std::to_string(it));
    const model::Project p = random_project(d);
    fill_all(*results, 1.0);
    const RunOutcome out = compute_axial_analysis(p, *results, [](int) {});
    const auto code = out.check_code;
    // A refused project may only carry check codes 21 to 26.
    ASSERT_TRUE(code == 0 || (code >= 21 && code <= 26)) << code;
    if (code == model::ProfileCheckCode::kLighterThanWater) ++refused_lighter;
    // A layer below the water table no heavier than water is refused, and only such a project.
    if (code == 0 || code == model::ProfileCheckCode::kLighterThanWater) {
      // Other refusal codes are left out of this equivalence.
      ASSERT_EQ(code != 0, model::first_layer_lighter_than_water(p.layers) != 0);
    }
    const auto st = out.run_status;
    ASSERT_TRUE(st == 100 || st == 101 || st == 200 || st == 201 || st == 400 || st == 401) << st;
    ASSERT_TRUE(all_finite(*results));
    // Every run without capacities, whatever the cause, must report the Fleming failure status and
    // clear the blocks.
    if (!out.capacity_computed) {
      ASSERT_EQ(st, rs::kFlemingFailed);
      expect_cleared(*results);
      continue;
    }
    ++computed;
    // A computed run must have passed both the profile check and the precondition.
    ASSERT_EQ(code, 0);
    ASSERT_TRUE(run_inputs_are_valid(p));
    ASSERT_TRUE(check_invariants(p, *results));
    // Every layer adds its effective weight, so the effective vertical stress never goes negative.
    for (int j = 0; j <= p.options.element_count; ++j) {
      ASSERT_GE(results->capacity.effective_vertical_stress[static_cast<std::size_t>(j)], 0.0) << "node " << j + 1;
    }
  }
  // More than 60% of projects (180 of 300) must compute, so the sweep cannot pass by refusing most
  // of its inputs. At least one lighter-than-water refusal proves that branch was reached.
  EXPECT_GT(computed, kProjects * 6 / 10) << "seed " << kSeed;
  EXPECT_GT(refused_lighter, 0) << "seed " << kSeed;
}

}  // namespace
}  // namespace borvane::engine
