/*
 * Tests the axial settlement run for the Fleming, Kulhawy-Carter and load-transfer socket methods
 * in three ways. The new-project defaults go through compute_axial_analysis and are compared with
 * hand-worked values. Refused inputs go straight to the method functions. Six hundred generated
 * projects go through check_result, which rebuilds each method's curve from the engine's own
 * building blocks. The helpers compare whole Results bit for bit (same_results) and check that
 * they are finite (results_finite). The randomized test must run each project twice: once to learn
 * its capacity, then again at a design load chosen from it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/axial_run.h"
#include "engine/capacity_profile.h"
#include "engine/fleming_method.h"
#include "engine/head_curve_search.h"
#include "engine/kulhawy_carter_method.h"
#include "engine/layer_averages.h"
#include "engine/load_transfer_method.h"
#include "engine/pile_weight.h"
#include "engine/settlement.h"
#include "model/codes.h"
#include "model/section_geometry.h"
#include "model/settlement_methods.h"
#include "model/new_project.h"
#include "model/results.h"
#include "settlement_property_support.h"
#include "engine_fixture.h"

namespace borvane::engine {
namespace {

// Compares raw bytes with memcmp rather than ==, so equal means identical bit patterns: 0.0 and
// -0.0 differ, while two NaNs with the same bits count as equal.
template <typename T, std::size_t n>
bool same_bits(const std::array<T, n>& a, const std::array<T, n>& b) {
  return std::memcmp(a.data(), b.data(), sizeof(T) * n) == 0;
}

// Scalar form of the same bitwise comparison.
bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Covers the capacity arrays, the summary, the head curve, the Q-W table, every load level and
// every T-Z node table, so any difference in any stored value shows up.
bool same_results(const model::Results& a, const model::Results& b) {
  bool same = same_bits(a.capacity.unit_shaft_resistance, b.capacity.unit_shaft_resistance) &&
              same_bits(a.capacity.total_shaft_resistance, b.capacity.total_shaft_resistance) &&
              same_bits(a.capacity.end_bearing_resistance, b.capacity.end_bearing_resistance) &&
              same_bits(a.capacity.effective_vertical_stress, b.capacity.effective_vertical_stress) &&
              same_bits(a.capacity.pile_weight, b.capacity.pile_weight) &&
              same_bits(a.capacity.tz_unit_shaft_resistance, b.capacity.tz_unit_shaft_resistance) &&
              same_bits(a.summary.shaft_capacity, b.summary.shaft_capacity) &&
              same_bits(a.summary.end_bearing_capacity, b.summary.end_bearing_capacity) &&
              same_bits(a.summary.toe_unit_end_bearing, b.summary.toe_unit_end_bearing) &&
              same_bits(a.summary.design_load_settlement, b.summary.design_load_settlement) &&
              same_bits(a.summary.pile_weight_total, b.summary.pile_weight_total) &&
              a.head_curve.point_count == b.head_curve.point_count &&
              same_bits(a.head_curve.load, b.head_curve.load) &&
              same_bits(a.head_curve.settlement, b.head_curve.settlement) &&
              same_bits(a.qw_table.displacement, b.qw_table.displacement) &&
              same_bits(a.qw_table.unit_end_bearing, b.qw_table.unit_end_bearing);
  // axial_force holds one array per load level, so each level is compared on its own.
  for (int e = 0; e < model::kLoadLevels; ++e) {
    same = same && same_bits(a.load_distribution.axial_force[e], b.load_distribution.axial_force[e]);
  }
  // T-Z tables hold a row per node, so each node's displacement and resistance rows are compared
  // up to kMaxNodes.
  for (int j = 0; j < model::kMaxNodes; ++j) {
    same = same && same_bits(a.tz_tables.displacement[j], b.tz_tables.displacement[j]) &&
           same_bits(a.tz_tables.unit_resistance[j], b.tz_tables.unit_resistance[j]);
  }
  return same;
}

// Returns false at the first NaN or infinity; an array with no elements counts as finite.
template <typename T, std::size_t n>
bool all_finite(const std::array<T, n>& a) {
  for (const T& v : a) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// Checks the fields the tests read back, including each load level and each T-Z row, for NaN or
// infinity.
bool results_finite(const model::Results& r) {
  bool ok = all_finite(r.capacity.unit_shaft_resistance) && all_finite(r.capacity.pile_weight) &&
            all_finite(r.capacity.tz_unit_shaft_resistance) && all_finite(r.head_curve.load) &&
            all_finite(r.head_curve.settlement) && all_finite(r.qw_table.unit_end_bearing) &&
            std::isfinite(r.summary.shaft_capacity) && std::isfinite(r.summary.end_bearing_capacity) &&
            std::isfinite(r.summary.design_load_settlement) &&
            std::isfinite(r.summary.toe_unit_end_bearing);
  for (const auto& level : r.load_distribution.axial_force) ok = ok && all_finite(level);
  for (const auto& c : r.tz_tables.unit_resistance) ok = ok && all_finite(c);
  return ok;
}

// Builds the new-project defaults with a fixed clock so the project never depends on when the test
// runs, then overrides only the socket method.
model::Project new_project(std::int32_t method) {
  model::Project p;
  std::int32_t state = 0;
  model::init_new_project_defaults(p, state, model::FixedClock({2026, 3, 5}));
  p.options.socket_method = method;
  return p;
}

// One row per method: its code, the run status it reports on success (check_result accepts done +
// 1 as the failure status) and the number of progress callbacks expected on the default project.
struct MethodCase {
  std::int32_t method;
  std::int32_t done;
  int progress_calls;
};
// Load transfer expects 49 progress calls on the defaults, the other two methods 50.
constexpr MethodCase kMethods[] = {{model::SocketMethod::kFleming, 100, 50},
                                   {model::SocketMethod::kKulhawyCarter, 200, 50},
                                   {model::SocketMethod::kLoadTransfer, 400, 49}};

// The new-project defaults run end to end with each method; the run is deterministic, with or
// without a progress callback.
TEST(SettlementRun, NewProjectDefaultsEndToEnd) {
  // Each method runs three times: with a counting callback, with an empty callback and with a
  // no-op one. The results must match bit for bit, so progress reporting must never change a
  // value.
  for (const MethodCase& m : kMethods) {
    const model::Project p = new_project(m.method);
    auto a = std::make_unique<model::Results>();
    auto b = std::make_unique<model::Results>();
    auto c = std::make_unique<model::Results>();
    int calls = 0;
    const RunOutcome oa = compute_axial_analysis(p, *a, [&](int) { ++calls; });
    const RunOutcome ob = compute_axial_analysis(p, *b, {});
    const RunOutcome oc = compute_axial_analysis(p, *c, [&](int) {});
    // The run's check code must be 0 for the defaults before any result is meaningful.
    EXPECT_EQ(oa.check_code, 0) << m.method;
    EXPECT_EQ(oa.run_status, m.done) << m.method;
    EXPECT_EQ(ob.run_status, m.done) << m.method;
    EXPECT_EQ(oc.run_status, m.done) << m.method;
    EXPECT_EQ(calls, m.progress_calls) << m.method;
    EXPECT_TRUE(results_finite(*a)) << m.method;
    // The design-load settlement must lie strictly between 0 and 6 cm for every method.
    EXPECT_GT(a->summary.design_load_settlement, 0.0) << m.method;
    EXPECT_LT(a->summary.design_load_settlement, 0.06) << m.method;
    EXPECT_EQ(a->head_curve.load[0], 0.0) << m.method;
    EXPECT_TRUE(same_results(*a, *b)) << m.method;
    EXPECT_TRUE(same_results(*a, *c)) << m.method;
    // The T-Z tables cover nodes 1..101 of the 100 elements, the Q-W table ends at 10 % of D.
    EXPECT_GT(a->tz_tables.unit_resistance[100][50], 0.0) << m.method;
    // Index 100 is the toe node of 100 elements; index 101 lies past it and must stay zero.
    EXPECT_EQ(a->tz_tables.displacement[101][50], 0.0) << m.method;
    // Index 50 is the last of the 51 Q-W entries, at 0.1 D; for D = 0.6 m that is 0.06 m.
    EXPECT_NEAR(a->qw_table.displacement[50], 0.1 * p.pile.diameter, 1e-15) << m.method;
  }
}

// The new-project defaults (two submerged general-rock layers of 5 and 10 m, UCS 2.5 and 5 MPa,
// alpha 0.25, beta 0.5, Ncr 2.5, Er-m 215000 sqrt(UCS), Mu-m 0.2f; a pile of 0.6f m, 10 m, 35 GPa,
// 2500 kN in compression, 100 elements) through the run core, against values worked out
// independently from the formulas of each method:
//   f = 250 sqrt(2.5) = 395.28 kPa above 5 m (4.95 m of tributary length), 250 sqrt(5) = 559.02 kPa
//   below (5.05 m); Us = pi D (395.28 x 4.95 + 559.02 x 5.05) = 9009.51 kN; q_b = 2.5 x 5 x 1000 =
//   12500 kPa, Ub = 12500 x 0.7854 D^2 = 3534.29 kN; W = 0.7854 D^2 x 14 x 10 = 39.58 kN.
struct DefaultPoint {
  // k is the 1-based number of a head-curve point, as in the worked comments; expect_points
  // converts it to an index.
  int k;
  double load, settlement;
};

// Checks each listed point's load and settlement against its expected value with a relative
// tolerance of 1e-10.
void expect_points(const model::Results& r, std::initializer_list<DefaultPoint> points,
                   const char* name) {
  for (const DefaultPoint& pt : points) {
    // The tolerance scales with the expected value, so a zero expected value would demand an exact
    // match.
    EXPECT_NEAR(r.head_curve.load[pt.k - 1], pt.load, 1e-10 * pt.load) << name << " " << pt.k;
    EXPECT_NEAR(r.head_curve.settlement[pt.k - 1], pt.settlement, 1e-10 * pt.settlement)
        << name << " " << pt.k;
  }
}

// These values hold for all three methods, since f, q_b and W come from the layers and the pile,
// not from the settlement law. Index 0 takes 250 sqrt(2.5) = 395.28 kPa, and index 50, the node at
// 5 m, already takes the lower layer's 250 sqrt(5) = 559.02 kPa.
void expect_default_capacities(const model::Results& r, const char* name) {
  EXPECT_NEAR(r.summary.shaft_capacity, 9009.513410446045, 1e-8) << name;
  EXPECT_NEAR(r.summary.end_bearing_capacity, 3534.292016168794, 1e-8) << name;
  EXPECT_NEAR(r.summary.toe_unit_end_bearing, 12500.0, 1e-9) << name;
  EXPECT_NEAR(r.summary.pile_weight_total, 39.584070581090494, 1e-10) << name;
  EXPECT_NEAR(r.capacity.tz_unit_shaft_resistance[0], 395.28470752104744, 1e-10) << name;
  EXPECT_NEAR(r.capacity.tz_unit_shaft_resistance[50], 559.01699437494744, 1e-10) << name;
}

// Point tolerances are 1e-10 relative and s_H is held to 1e-15, so a change in the order of the
// arithmetic shows up here.
TEST(SettlementRun, NewProjectDefaultsByHand) {
  {
    // Fleming, Eb = 215000 sqrt(5) kPa, no free length: P_i = 0.95f x 12543.81 (i - 1)/49,
    // s_i = the larger quadratic root + 4 P Ke L / (pi D^2 E) (above Us the second shortening law).
    const model::Project p = new_project(model::SocketMethod::kFleming);
    auto r = std::make_unique<model::Results>();
    // Q_ult = 9009.51 + 3534.29 = 12543.81 kN, so point 2 is 0.95 x 12543.81 / 49 = 243.196 kN and
    // point 50 is 11916.62 kN.
    EXPECT_EQ(compute_axial_analysis(p, *r, {}).run_status, model::RunStatus::kFlemingDone);
    expect_default_capacities(*r, "Fleming");
    expect_points(*r,
                  {{2, 243.19622460714865, 0.0001942035246660532},
                   {25, 5836.709390571567, 0.006273795614539339},
                   {40, 9484.652759678796, 0.0174956791910589},
                   {50, 11916.615005750282, 0.08693427764791364}},
                  "Fleming");
    // 2500 kN between points 11 (2431.96 kN) and 12.
    EXPECT_NEAR(r->summary.design_load_settlement, 0.0021802019943715644, 1e-15);
  }
  {
    // Kulhawy and Carter with the interface from the layers: the average UCS down to 10 m is
    // 3.75 MPa, x = (3750/103.3)^(2/3), c = 113.254 kPa, phi = 32.133 degrees, psi = 1 degree;
    // E = 410349.7 kPa (average), E_b = 480754.6 kPa, nu = 0.2f, L_s = 10 m.
    // C_e = 0.0340544, elastic line 1.50623e6 kN/m, Q_s(0) = 1682.63 kN, slip line 4.09057e5 kN/m,
    // w1 = 1.53361 mm, w2 = 26.5517 mm, Q_ult = 12543.81 kN.
    const model::Project p = new_project(model::SocketMethod::kKulhawyCarter);
    auto r = std::make_unique<model::Results>();
    EXPECT_EQ(compute_axial_analysis(p, *r, {}).run_status, model::RunStatus::kKulhawyCarterDone);
    expect_default_capacities(*r, "Kulhawy-Carter");
    expect_points(*r,
                  {{2, 256.66306535729495, 0.00017040096779655692},
                   {10, 2309.9675882156544, 0.0015336087101690122},
                   {11, 2651.0955161623356, 0.002367546144551641},
                   {25, 7426.886507415908, 0.014042670225908441},
                   {41, 12543.80542661484, 0.027385669176030497},
                   {50, 12543.80542661484, 0.034891106085474154}},
                  "Kulhawy-Carter");
    // 2500 kN lies between points 10 (2309.97 kN) and 11 (2651.10 kN), just past the slip onset at
    // point 10.
    EXPECT_NEAR(r->summary.design_load_settlement, 0.001998170913817581, 1e-15);
  }
  {
    // The stored interface of a new project: c = 100 kPa, phi = 30 degrees, psi = 1 degree.
    // Q_s(0) = 1498.74 kN, slip line 3.96060e5 kN/m, w1 = 1.35001 mm, w2 = 27.8874 mm.
    model::Project p = new_project(model::SocketMethod::kKulhawyCarter);
    // A rock_mass_default of 0 makes the method take the stored interface values (c = 100 kPa, phi
    // = 30 degrees) instead of deriving them from the layers, which lowers the slip line and
    // raises s_H.
    p.options.rock_mass_default = 0;
    auto r = std::make_unique<model::Results>();
    EXPECT_EQ(compute_axial_analysis(p, *r, {}).run_status, model::RunStatus::kKulhawyCarterDone);
    expect_points(*r,
                  {{2, 225.93632878766246, 0.0001500012050125876},
                   {10, 2033.4269590889623, 0.0013500108451132886},
                   {25, 7288.616192852182, 0.014618687291656442},
                   {50, 12543.80542661484, 0.03673314803589503}},
                  "Kulhawy-Carter stored");
    EXPECT_NEAR(r->summary.design_load_settlement, 0.0025280477231677976, 1e-15);
  }
  {
    // Load transfer, integrated from the toe independently: O'Neill and Hassan T-Z curves with
    // Er-m of each layer, the rock Q-W curve of the toe layer, EA = 35 GPa x 0.7854 D^2.
    const model::Project p = new_project(model::SocketMethod::kLoadTransfer);
    auto r = std::make_unique<model::Results>();
    EXPECT_EQ(compute_axial_analysis(p, *r, {}).run_status, model::RunStatus::kLoadTransferDone);
    expect_default_capacities(*r, "load transfer");
    expect_points(*r,
                  {{2, 2.2532617170179132, 1.0899732933435957e-06},
                   {25, 1441.1850143112756, 0.0007946615195513381},
                   {40, 8281.570869265952, 0.009477060494063185},
                   {50, 12201.22876498221, 0.04950071065726431}},
                  "load transfer");
    // Level e found between points 19, 22, 25, 26 and 28 and their neighbours; forces at nodes
    // 1 (head), 26, 51 (5 m, the layer boundary), 76 and 101 (toe).
    const int nodes[] = {1, 26, 51, 76, 101};
    // Rows are the five levels at H/5 steps (500 to 2500 kN), columns the five nodes. Each row's
    // head force is only near its target, such as 500.49 kN, because the level is interpolated
    // between curve points. The force falls towards the toe as the shaft takes up load.
    const double force[5][5] = {
        {500.4935903000794, 309.95961077641596, 190.0169197284971, 85.98761665277641,
         13.461796146564383},
        {1000.0793065901634, 639.4829217032977, 399.9021918076923, 183.74344933085564,
         29.608516657076333},
        {1502.2734648797225, 989.1207818531702, 630.9274128529385, 294.68073825089056,
         49.08979780127975},
        {2000.5822033758475, 1352.3995407127372, 879.4204179686104, 417.8631396138704,
         72.26897689357688},
        {2506.0775444596597, 1735.6769216373627, 1150.2169692509829, 556.6006308518802,
         100.48414218525554}};
    for (int e = 0; e < 5; ++e) {
      for (int i = 0; i < 5; ++i) {
        // Relative tolerance of 1e-10 of each expected force.
        EXPECT_NEAR(r->load_distribution.axial_force[e][nodes[i] - 1], force[e][i],
                    1e-10 * force[e][i])
            << "level " << e + 1 << " node " << nodes[i];
      }
    }
    EXPECT_NEAR(r->summary.design_load_settlement, 0.0015201727588483838, 1e-15);
    // Tables: node 1 (Er-m 339945 kPa, f 395.28 kPa) and node 101 (480755 kPa, 559.02 kPa) at
    // entries 2 and 51 (0.6 mm and 30 mm); Q-W of the toe at 1.2 mm and capped from 11.8 mm.
    EXPECT_NEAR(r->tz_tables.unit_resistance[0][1], 101.17406204407763, 1e-10);
    EXPECT_NEAR(r->tz_tables.unit_resistance[0][50], 373.56576754736346, 1e-10);
    EXPECT_NEAR(r->tz_tables.unit_resistance[100][1], 143.08173070311156, 1e-10);
    EXPECT_NEAR(r->tz_tables.unit_resistance[100][50], 528.3017749037965, 1e-10);
    EXPECT_NEAR(r->qw_table.unit_end_bearing[1], 1275.2412252059903, 1e-10);
    // Exactly 12500 kPa means the Q-W curve is capped at q_b by entry 25.
    EXPECT_EQ(r->qw_table.unit_end_bearing[25], 12500.0);
  }
}

// True if any layer uses one of the listed model codes; for load transfer such a profile removes
// the requirement that the head curve be monotone (see check_result).
bool softening_profile(const model::LayerTable& l) {
  for (int i = 0; i < l.layer_count; ++i) {
    switch (l.model_code[i]) {
      case 121: case 123: case 124: case 200: case 221: case 250: return true;
      default: break;
    }
  }
  return false;
}

// Checks the invariants of one method result; returns a description of the first violation.
std::string check_result(const model::Project& p, const SettlementInput& in,
                         const SettlementResult& r) {
  std::ostringstream why;
  const std::int32_t method = p.options.socket_method;
  // Method codes 1 and 2 map to 100 and 200; any other code is treated as load transfer (400).
  const std::int32_t done = method == 1 ? 100 : method == 2 ? 200 : 400;
  // Only the success status or success + 1 is allowed.
  if (r.run_status != done && r.run_status != done + 1) return "status outside the set";
  for (int k = 0; k < 50; ++k) {
    if (!std::isfinite(r.head_load[k]) || !std::isfinite(r.head_settlement[k])) return "not finite";
  }
  for (const auto& level : r.axial_force) {
    if (!all_finite(level)) return "distribution not finite";
  }
  if (!std::isfinite(r.design_load_settlement) || !std::isfinite(r.shaft_capacity) ||
      !std::isfinite(r.end_bearing_capacity) || !std::isfinite(r.pile_weight_total)) {
    return "summary not finite";
  }
  const bool success = r.run_status == done;
  // A failed run must leave s_H at exactly zero.
  if (!success && r.design_load_settlement != 0.0) return "s_H not 0 on failure";

  // All 50 points zero means no curve was produced, and the curve checks below are skipped.
  bool zeroed = true;
  for (int k = 0; k < 50; ++k) zeroed = zeroed && r.head_load[k] == 0.0 && r.head_settlement[k] == 0.0;
  // Only load transfer over a softening profile may give a curve that is not monotone.
  const bool monotone_expected = method != 3 || !softening_profile(p.layers);
  if (!zeroed) {
    if (r.head_load[0] != 0.0 || r.head_settlement[0] != 0.0) return "curve does not start at 0";
    if (monotone_expected) {
      for (int k = 1; k < 50; ++k) {
        // Settlement must rise strictly; the negated comparison also rejects NaN.
        if (!(r.head_settlement[k] > r.head_settlement[k - 1])) {
          why << "settlement does not increase at point " << k + 1;
          return why.str();
        }
        // Kulhawy and Carter: point 40 may lie up to 1e-5 kN above the Q_ult of points 41..50.
        // Load transfer: the bored-sand T-Z polynomial peaks about 3e-6 fs above its
        // constant part.
        const double allowance = method == 2 && k == 40 ? 1e-5
                                 : method == 3          ? 1e-5 * r.head_load[k - 1]
                                                        : 0.0;
        if (r.head_load[k] < r.head_load[k - 1] - allowance) {
          why << "load falls at point " << k + 1;
          return why.str();
        }
      }
    }
  }
  if (success) {
    // The bracket is the pair of points b.k and b.k + 1 whose loads enclose the design load;
    // success requires one.
    const CurveBracket b = find_curve_bracket(r.head_load, in.head_load);
    if (!b.found()) return "success without a bracket";
    const double lo = r.head_settlement[b.k], hi = r.head_settlement[b.k + 1];
    const double s = r.design_load_settlement;
    // Example: hi = 0.002 m gives a slack of 1e-12 + 2e-12 = 3e-12 m.
    const double slack = 1e-12 + 1e-9 * hi;
    if (monotone_expected && (s < lo - slack || s > hi + slack)) return "s_H outside its bracket";
    // Fleming, Kulhawy-Carter and the first load-transfer bracket must give s_H as the linear
    // interpolation of the curve. Other load-transfer brackets are only held to the bounds above.
    if ((method != 3 || b.k == 0) &&
        std::abs(s - interpolate_in_bracket(b, r.head_settlement)) > 1e-15 + 1e-12 * hi) {
      return "s_H is not the interpolation";
    }
  }
  const double q_ult = r.shaft_capacity + r.end_bearing_capacity;

  // Back-substitutes each Fleming point. The elastic shortening is taken off the head settlement
  // to get s_r, then the shaft law Us s_r/(Ms D + s_r) and the base law Ub Eb D s_r/(0.6 Ub + Eb D
  // s_r) must sum back to P_i within 1e-7 relative.
  if (method == 1 && !zeroed) {
    const double h0 = null_layer_thickness(p.layers);
    NodeResistances nodes;
    // Resistances are rebuilt with section type 1 and the input's dimensions.
    EXPECT_EQ(compute_node_resistances(in.element_count, Section{1, in.section.dims}, in.length,
                                       p.layers, nodes),
              Status::kOk);
    // Eb comes from the toe node, at index element_count.
    const double eb = fleming_base_modulus(nodes.nodes[in.element_count]);
    // Starts at point 2, since point 1 is the zero origin.
    for (int i = 1; i < 50; ++i) {
      const double pi_load = r.head_load[i];
      const double s_r = r.head_settlement[i] -
                         fleming_elastic_shortening(pi_load, r.shaft_capacity, in.length, h0,
                                                    p.options.fleming_ke, in.diameter,
                                                    in.youngs_modulus);
      const double msd = p.options.fleming_ms * in.diameter;
      const double ub = r.end_bearing_capacity;
      const double back = r.shaft_capacity * s_r / (msd + s_r) +
                          (ub > 0.0 ? ub * eb * in.diameter * s_r / (0.6 * ub + eb * in.diameter * s_r)
                                    : 0.0);
      if (std::abs(back - pi_load) > 1e-7 * pi_load + 1e-9) {
        why << "Fleming laws miss P_" << i + 1 << ": " << back << " vs " << pi_load;
        return why.str();
      }
    }
  }

  // Kulhawy-Carter: no point may exceed Q_ult by more than 1e-5 kN, and the phase breakpoints are
  // rebuilt from the same socket model.
  if (method == 2 && !zeroed) {
    for (int k = 0; k < 50; ++k) {
      if (r.head_load[k] > q_ult + 1e-5) return "a point above Q_ult";
    }
    // The socket the method analysed.
    const KulhawyCarterOptions kc{p.options.rock_mass_default, p.options.interface_cohesion,
                                  p.options.interface_friction, p.options.interface_dilation};
    const std::optional<SocketModel> socket = build_socket_model(in, kc);
    if (!socket) return "a curve without a socket model";
    const SocketModel& m = *socket;
    // The phase breakpoints, found again by the same search as the method.
    const NewtonResult onset = newton_from_zero(
        [&](double w) { return compute_socket_slip_load(w, m) - compute_elastic_head_load(w, m); });
    const NewtonResult ultimate =
        newton_from_zero([&](double w) { return q_ult - compute_socket_slip_load(w, m); });
    const double w1 = onset.root, w2 = ultimate.root;
    if (w1 < 0.0) return "a curve with slip onset at a negative displacement";
    const double h0 = null_layer_thickness(p.layers);
    // The constant is pi/4, so this is the gross circular area from dims[0]. free is then the
    // compliance h0/(EA) of the length above the socket, which adds qe x free to the settlement.
    const double area = 0.7853981633974483 * in.section.dims[0] * in.section.dims[0];
    const double free = h0 / (in.youngs_modulus * area);
    // With w2 beyond w1 the curve has an elastic part, a slip part and a plunging part.
    if (w2 > w1) {
      // Point 10 at w1 lies on both lines; points 41..50 carry exactly Q_ult.
      const double qe = compute_elastic_head_load(w1, m);
      const double qs = compute_socket_slip_load(w1, m);
      if (std::abs(r.head_load[9] - qe) > 1e-9 * (1.0 + qe)) return "point 10 off the elastic line";
      if (std::abs(r.head_load[9] - qs) > 1e-5 + 1e-9 * qs) return "point 10 off the slip line";
      if (std::abs(r.head_settlement[9] - (w1 + qe * free)) > 1e-12 * (1.0 + w1)) {
        return "point 10 settlement";
      }
      if (std::abs(r.head_load[39] - q_ult) > 1e-5 + 1e-12 * q_ult) return "point 40 not at Q_ult";
      for (int k = 40; k < 50; ++k) {
        // The plunging points must carry Q_ult exactly, not merely within a tolerance.
        if (r.head_load[k] != q_ult) return "plunging point not at Q_ult";
      }
    } else {
      // Elastic throughout, capped at Q_ult.
      for (int k = 0; k < 50; ++k) {
        // The 50 points are spaced evenly up to w1: k = 49 gives w = w1, k = 0 gives the origin.
        const double w = w1 * static_cast<double>(k) / 49.0;
        const double f = std::min(compute_elastic_head_load(w, m), q_ult);
        if (std::abs(r.head_load[k] - f) > 1e-9 * (1.0 + f)) return "capped elastic point";
      }
    }
  }

  // Load transfer: every seventh point (2, 9, ..., 44) is integrated again from its toe
  // displacement, and each load level is rebuilt.
  if (method == 3 && !zeroed) {
    NodeResistances nodes;
    EXPECT_EQ(compute_node_resistances(in.element_count, in.section, in.length, p.layers, nodes),
              Status::kOk);
    model::SectionProperties props;
    EXPECT_TRUE(model::compute_section_properties(in.section.type, in.section.dims, props));
    const LoadTransferPile pile = make_load_transfer_pile(
        nodes, in.element_count, in.length, in.diameter, r.toe_unit_end_bearing,
        nodes.gross_area, props.perimeter, in.youngs_modulus * props.net_area);
    // toe_w holds the toe displacements that define the head-curve points; they depend only on the
    // diameter.
    const auto toe_w = load_transfer_toe_displacements(in.diameter);
    for (int k = 1; k < 50; k += 7) {
      const PileIntegration g = integrate_pile_from_toe(pile, toe_w[k]);
      double shaft = 0.0;
      // Shaft forces are summed over nodes 0 to element_count inclusive.
      for (int j = 0; j <= in.element_count; ++j) shaft += g.shaft_force[j];
      // Exact equality is required, so the method must produce each point by this same
      // integration.
      if (g.head_force != r.head_load[k]) return "head-curve point is not its integration";
      if (std::abs(g.head_force - (g.toe_force + shaft)) > 1e-9 * (1.0 + g.head_force)) {
        return "head force is not toe plus shaft";
      }
      if (g.node_force[in.element_count] != g.toe_force || g.node_force[0] != g.head_force) {
        return "end node forces";
      }
    }
    for (int e = 0; e < 5; ++e) {
      // Nodes past the toe must stay zero at every level.
      for (int j = in.element_count + 1; j < model::kMaxNodes; ++j) {
        if (r.axial_force[e][j] != 0.0) return "distribution beyond the toe";
      }
      // Every level found is the integration at its toe displacement, and balances.
      const CurveBracket b = find_curve_bracket(r.head_load, (e + 1) * (in.head_load / 5.0));
      if (!b.found()) continue;
      // A target in the first interval uses toe_w[1], the first non-zero displacement. Otherwise
      // the toe displacement is interpolated with the same bracket weights as the loads.
      const double w_e = b.k == 0 ? toe_w[1] : interpolate_in_bracket(b, toe_w);
      const PileIntegration g = integrate_pile_from_toe(pile, w_e);
      double shaft = 0.0;
      for (int j = 0; j <= in.element_count; ++j) {
        shaft += g.shaft_force[j];
        if (r.axial_force[e][j] != g.node_force[j]) return "level is not its integration";
      }
      if (std::abs(g.head_force - (g.toe_force + shaft)) > 1e-9 * (1.0 + g.head_force)) {
        return "level head force is not toe plus shaft";
      }
      if (r.axial_force[e][0] != g.head_force || r.axial_force[e][in.element_count] != g.toe_force) {
        return "level end node forces";
      }
    }
  }
  return "";
}

// Inputs that the run's precondition refuses, given to the methods directly: a defined status,
// finite outputs, nothing read out of bounds (the sanitizer build checks the last).
TEST(SettlementRun, RefusedInputsCalledDirectly) {
  // change alters the project or the input; must_fail requires the failure status, and the other
  // rows only need one of the two defined statuses.
  struct Row {
    const char* name;
    void (*change)(model::Project&, SettlementInput&);
    bool must_fail;
  };
  // Each row changes a single value of a one-rock-layer project or its input.
  const Row rows[] = {
      {"N 0", [](model::Project&, SettlementInput& in) { in.element_count = 0; }, true},
      {"N 301", [](model::Project&, SettlementInput& in) { in.element_count = 301; }, true},
      {"no layer table", [](model::Project&, SettlementInput& in) { in.layers = nullptr; }, true},
      {"no layers", [](model::Project& p, SettlementInput&) { p.layers.layer_count = 0; }, true},
      {"51 layers", [](model::Project& p, SettlementInput&) { p.layers.layer_count = 51; }, false},
      {"width 0", [](model::Project&, SettlementInput& in) { in.diameter = 0.0; }, false},
      {"modulus 0", [](model::Project&, SettlementInput& in) { in.youngs_modulus = 0.0; }, true},
      {"length 0", [](model::Project&, SettlementInput& in) { in.length = 0.0; }, false},
      {"section 0", [](model::Project&, SettlementInput& in) { in.section.dims[0] = 0.0; }, false},
      {"N 300", [](model::Project&, SettlementInput& in) { in.element_count = 300; }, false},
  };
  for (const Row& row : rows) {
    for (const MethodCase& m : kMethods) {
      // A fresh project and input for each row and method, so changes never accumulate.
      model::Project p = testing::one_rock_layer_project();
      SettlementInput in = testing::settlement_input(p);
      row.change(p, in);
      SettlementResult r;
      // The methods are called directly, so compute_axial_analysis's precondition cannot refuse
      // the input first.
      switch (m.method) {
        case 1: r = run_fleming_method(in, testing::fleming_options(p), {}); break;
        case 2: r = run_kulhawy_carter_method(in, testing::kulhawy_carter_options(p), {}); break;
        default: r = run_load_transfer_method(in, {}); break;
      }
      EXPECT_TRUE(r.run_status == m.done || r.run_status == m.done + 1) << row.name << " " << m.method;
      if (row.must_fail) {
        EXPECT_EQ(r.run_status, m.done + 1) << row.name << " " << m.method;
      }
      EXPECT_TRUE(all_finite(r.head_load) && all_finite(r.head_settlement) &&
                  std::isfinite(r.design_load_settlement) && std::isfinite(r.shaft_capacity))
          << row.name << " " << m.method;
      for (const auto& level : r.axial_force) EXPECT_TRUE(all_finite(level)) << row.name;
    }
  }
  // The tables of a project with N outside 1..300 are cleared.
  model::Project p = testing::one_rock_layer_project();
  p.options.element_count = 301;
  auto results = std::make_unique<model::Results>();
  results->qw_table.unit_end_bearing.fill(3.0);
  results->tz_tables.unit_resistance[0].fill(3.0);
  // Every node gets a unit shaft resistance of 100, and the toe a unit end bearing of 6250.
  model::NodeArray<double> f{};
  f.fill(100.0);
  build_load_transfer_curves(p, f, 6250.0, results->tz_tables, results->qw_table);
  EXPECT_EQ(results->qw_table.unit_end_bearing[5], 0.0);
  EXPECT_EQ(results->tz_tables.unit_resistance[0][5], 0.0);
}

// Generated projects, 200 per method, each checked against check_result's invariants.
TEST(SettlementRun, RandomizedProperties) {
  // A fixed seed makes any failing trial reproducible; the seed and trial go into the assertion
  // message.
  constexpr std::uint64_t kSeed = 20260305;
  test::SettlementProjectGenerator gen(kSeed);
  int successes[4] = {0, 0, 0, 0};
  int failures[4] = {0, 0, 0, 0};
  for (int trial = 0; trial < 600; ++trial) {
    // Methods cycle 1, 2, 3 with the trial number.
    const std::int32_t method = 1 + trial % 3;
    model::Project p = gen.project(method);
    SettlementInput in = testing::settlement_input(p);
    auto run = [&](const SettlementInput& input) {
      switch (method) {
        case 1: return run_fleming_method(input, testing::fleming_options(p), {});
        case 2: return run_kulhawy_carter_method(input, testing::kulhawy_carter_options(p), {});
        default: return run_load_transfer_method(input, {});
      }
    };
    // The first run only yields the capacity. The design load is then drawn relative to Q_ult so
    // that both success and failure occur, and the method runs again at that load.
    const SettlementResult probe = run(in);
    p.pile.head_load = gen.design_load(probe.shaft_capacity + probe.end_bearing_capacity);
    in.head_load = p.pile.head_load;
    const SettlementResult r = run(in);
    const std::string problem = check_result(p, in, r);
    // On a violation, prints the layers, the pile and points 36 to 45 with 17 significant digits,
    // enough to rebuild the case.
    if (!problem.empty()) {
      for (int i = 0; i < p.layers.layer_count; ++i) {
        std::printf("layer %d code %d t %g params", i, p.layers.model_code[i], p.layers.thickness[i]);
        for (double v : p.layers.params[i]) std::printf(" %g", v);
        std::printf(" fsmax %g\n", p.layers.fs_max[i]);
      }
      std::printf("L %g D %g dir %d\n", p.pile.length, p.pile.diameter, p.pile.load_direction);
      for (int k = 35; k < 45; ++k) std::printf("%d %.17g %.17g\n", k + 1, r.head_load[k], r.head_settlement[k]);
    }
    ASSERT_EQ(problem, "") << "seed " << kSeed << " trial " << trial << " method " << method
                           << " N " << p.options.element_count << " H " << in.head_load;
    (model::RunStatus::is_success(r.run_status) ? successes : failures)[method]++;

    if (trial % 6 == 0) {  // through the run core as well
      auto results = std::make_unique<model::Results>();
      // The same project through the run core must pass its check and end with the status of the
      // direct call.
      const RunOutcome o = compute_axial_analysis(p, *results, {});
      ASSERT_EQ(o.check_code, 0) << "seed " << kSeed << " trial " << trial;
      ASSERT_TRUE(results_finite(*results)) << "seed " << kSeed << " trial " << trial;
      ASSERT_EQ(o.run_status, r.run_status) << "seed " << kSeed << " trial " << trial;
    }
  }
  // The generator reaches both outcomes of every method.
  for (int m = 1; m <= 3; ++m) {
    EXPECT_GT(successes[m], 20) << m;
    EXPECT_GT(failures[m], 5) << m;
  }
}

}  // namespace
}  // namespace borvane::engine
