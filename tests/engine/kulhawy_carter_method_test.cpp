#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/head_curve_search.h"
#include "engine/kulhawy_carter_method.h"
#include "engine/settlement.h"
#include "model/codes.h"
#include "engine_fixture.h"

namespace borvane::engine {
namespace {

// The 0.6 m socket of the worked example: L_s = 10 m, E_p = 35 GPa, rock and base 340 MPa with
// nu 0.2, interface c 86.4 kPa, phi 25.6 degrees, psi 1 degree.
SocketModel example_socket() {
  SocketModel m;
  m.pile_modulus = 3.5e7;
  m.pile_poisson = 0.2;
  m.rock_modulus = 340000.0;
  m.rock_poisson = 0.2;
  m.base_modulus = 340000.0;
  m.base_poisson = 0.2;
  m.cohesion = 86.4;
  m.friction = 25.6;
  m.dilation = 1.0;
  m.socket_length = 10.0;
  m.diameter = 0.6;
  return m;
}

// Q_ult of the example: 395.28 kPa x pi 0.6 x 10 m + 6250 kPa x 0.09 pi.
constexpr double kExampleUltimate = 9218.087066991335;

struct ExampleRow {
  const char* name;
  double actual;
  double stated;      // the value as the worked example states it
  double stated_tol;  // to the digits given
  double hand;        // worked by hand to full precision
};

TEST(KulhawyCarterMethod, WorkedSocketByHand) {
  const SocketModel m = example_socket();
  const double q_s0 = compute_socket_slip_load(0.0, m);
  const double slip_slope = compute_socket_slip_load(1.0, m) - q_s0;
  const double elastic_slope = compute_elastic_head_load(1.0, m);
  const NewtonResult onset = newton_from_zero(
      [&](double w) { return compute_socket_slip_load(w, m) - compute_elastic_head_load(w, m); });
  const NewtonResult ult = newton_from_zero(
      [&](double w) { return kExampleUltimate - compute_socket_slip_load(w, m); });
  const ExampleRow rows[] = {
      {"C_e", compute_elastic_compliance(m), 0.0318, 5e-5, 0.03178186815203584},
      {"elastic slope kN/m", elastic_slope, 1.337e6, 5e2, 1337240.4603999844},
      {"Q_s(0) kN", q_s0, 1362.0, 0.5, 1362.2785236003385},
      {"slip slope kN/m", slip_slope, 2.956e5, 50.0, 295640.54134460306},
      {"w1 m", onset.root, 1.308e-3, 5e-7, 0.001307871188042889},
      {"Q at w1 kN", compute_elastic_head_load(onset.root, m), 1749.0, 0.5, 1748.9382696423472},
      {"w2 m", ult.root, 26.57e-3, 5e-6, 0.02657216262580898},
  };
  for (const ExampleRow& r : rows) {
    EXPECT_NEAR(r.actual, r.stated, r.stated_tol) << r.name;
    EXPECT_NEAR(r.actual, r.hand, 1e-9 * std::abs(r.hand)) << r.name;
  }
  // Both residuals are straight lines: each search stops after one update.
  EXPECT_EQ(onset.updates, 1);
  EXPECT_EQ(ult.updates, 1);
  EXPECT_TRUE(onset.converged);
  EXPECT_TRUE(ult.converged);
}

TEST(KulhawyCarterMethod, UndefinedSocketsGiveZero) {
  struct Row {
    const char* name;
    void (*change)(SocketModel&);
  };
  const Row rows[] = {
      {"psi 0", [](SocketModel& m) { m.dilation = 0.0; }},
      {"phi 0", [](SocketModel& m) { m.friction = 0.0; }},
      {"phi above 90", [](SocketModel& m) { m.friction = 95.0; }},
      {"rock modulus 0", [](SocketModel& m) { m.rock_modulus = 0.0; }},
      {"base modulus 0", [](SocketModel& m) { m.base_modulus = 0.0; }},
      // zeta = ln(5 L_s (1 - nu) / D) <= 0: 5 x 0.14 x 0.8 = 0.56 < D.
      {"zeta below 0", [](SocketModel& m) { m.socket_length = 0.14; }},
      {"no socket", [](SocketModel& m) { m.socket_length = -1.0; }},
  };
  for (const Row& r : rows) {
    SocketModel m = example_socket();
    r.change(m);
    EXPECT_FALSE(socket_model_defined(m)) << r.name;
    EXPECT_EQ(compute_elastic_compliance(m), 0.0) << r.name;
    EXPECT_EQ(compute_elastic_head_load(0.01, m), 0.0) << r.name;
    EXPECT_EQ(compute_socket_slip_load(0.01, m), 0.0) << r.name;
  }
  EXPECT_TRUE(socket_model_defined(example_socket()));
}

void expect_all_finite(const SettlementResult& r, const char* name) {
  for (int k = 0; k < model::kHeadCurvePoints; ++k) {
    EXPECT_TRUE(std::isfinite(r.head_load[k])) << name;
    EXPECT_TRUE(std::isfinite(r.head_settlement[k])) << name;
  }
  EXPECT_TRUE(std::isfinite(r.design_load_settlement)) << name;
  EXPECT_TRUE(std::isfinite(r.shaft_capacity)) << name;
  EXPECT_TRUE(std::isfinite(r.end_bearing_capacity)) << name;
}

TEST(KulhawyCarterMethod, OneRockLayerCurveByHand) {
  const model::Project p = testing::one_rock_layer_project();
  std::vector<int> steps;
  const SettlementResult r =
      run_kulhawy_carter_method(testing::settlement_input(p), testing::kulhawy_carter_options(p),
                                [&](int k) { steps.push_back(k); });
  ASSERT_EQ(r.run_status, model::RunStatus::kKulhawyCarterDone);
  EXPECT_NEAR(r.shaft_capacity, 7450.941199347076, 1e-8);
  EXPECT_NEAR(r.end_bearing_capacity, 1767.1458676442587, 1e-8);
  EXPECT_NEAR(r.toe_unit_end_bearing, 6250.0, 1e-9);
  EXPECT_NEAR(r.tz_unit_shaft_resistance[0], 395.28470752104744, 1e-9);
  // Dry layer: 0.09 pi x 24 x 10.
  EXPECT_NEAR(r.pile_weight_total, 67.85840131753953, 1e-9);
  // Starts at (0, 0); point 10 at w1 on both lines (no free length: s = w).
  EXPECT_EQ(r.head_load[0], 0.0);
  EXPECT_EQ(r.head_settlement[0], 0.0);
  EXPECT_NEAR(r.head_load[9], 1748.9382696423472, 1e-6);
  EXPECT_NEAR(r.head_settlement[9], 0.001307871188042889, 1e-12);
  EXPECT_NEAR(r.head_load[24], 5483.512668316841, 1e-6);
  EXPECT_NEAR(r.head_settlement[24], 0.013940016906925935, 1e-12);
  // Point 40 within 1e-5 kN of Q_ult, points 41..50 exactly Q_ult.
  const double q_ult = r.shaft_capacity + r.end_bearing_capacity;
  EXPECT_NEAR(r.head_load[39], q_ult, 1e-5);
  for (int k = 40; k < 50; ++k) EXPECT_EQ(r.head_load[k], q_ult) << k + 1;
  EXPECT_NEAR(r.head_settlement[49], 0.03499359310506434, 1e-11);
  // H = 2500 kN lies between points 13 and 14.
  EXPECT_NEAR(r.design_load_settlement, 0.003848326996105435, 1e-12);
  // Progress: 1..50.
  ASSERT_EQ(steps.size(), 50u);
  for (int k = 0; k < 50; ++k) EXPECT_EQ(steps[k], k + 1);
  // Kulhawy and Carter fills no load distribution.
  for (const auto& level : r.axial_force) {
    for (double f : level) EXPECT_EQ(f, 0.0);
  }
}

TEST(KulhawyCarterMethod, FreeLengthAddsShorteningUpToPoint40) {
  model::Project p = testing::one_rock_layer_project(12);
  testing::add_free_length(p, 2.0);  // pile 12 m, socket 10 m, nodes every metre
  const SettlementResult r = run_kulhawy_carter_method(testing::settlement_input(p),
                                                       testing::kulhawy_carter_options(p), {});
  ASSERT_EQ(r.run_status, model::RunStatus::kKulhawyCarterDone);
  // Rock nodes 3..13 carry 10.5 m of tributary length.
  EXPECT_NEAR(r.shaft_capacity + r.end_bearing_capacity, 9590.634126958688, 1e-8);
  EXPECT_NEAR(r.head_load[24], 5669.786198300519, 1e-6);
  EXPECT_NEAR(r.head_settlement[24], 0.015715956899838856, 1e-12);
  // A plunging point keeps point 40's shortening.
  EXPECT_NEAR(r.head_settlement[44], 0.03419131731469391, 1e-11);
  EXPECT_NEAR(r.design_load_settlement, 0.004353580783698755, 1e-12);
}

TEST(KulhawyCarterMethod, TensionHasNoBase) {
  model::Project p = testing::one_rock_layer_project();
  p.pile.load_direction = 2;
  const SettlementResult r = run_kulhawy_carter_method(testing::settlement_input(p),
                                                       testing::kulhawy_carter_options(p), {});
  EXPECT_EQ(r.end_bearing_capacity, 0.0);
  EXPECT_EQ(r.toe_unit_end_bearing, 0.0);
  ASSERT_EQ(r.run_status, model::RunStatus::kKulhawyCarterDone);
  EXPECT_EQ(r.head_load[49], r.shaft_capacity);
}

TEST(KulhawyCarterMethod, InterfaceDefaultsFromTheLayers) {
  // UCS 2.5 MPa: x = (2500 / 103.3)^(2/3) = 8.3668, c = 86.429 kPa, phi = 25.610 degrees, psi 1.
  model::Project stored = testing::one_rock_layer_project();
  stored.options.interface_cohesion = 86.4291243406886;
  stored.options.interface_friction = 25.60998878254263;
  stored.options.interface_dilation = 1.0;
  model::Project derived = testing::one_rock_layer_project();
  derived.options.rock_mass_default = 1;
  derived.options.interface_cohesion = 0.0;  // ignored
  derived.options.interface_friction = 0.0;
  derived.options.interface_dilation = 0.0;
  const SettlementResult a = run_kulhawy_carter_method(testing::settlement_input(stored),
                                                       testing::kulhawy_carter_options(stored), {});
  const SettlementResult b = run_kulhawy_carter_method(testing::settlement_input(derived),
                                                       testing::kulhawy_carter_options(derived), {});
  ASSERT_EQ(a.run_status, model::RunStatus::kKulhawyCarterDone);
  ASSERT_EQ(b.run_status, model::RunStatus::kKulhawyCarterDone);
  for (int k = 0; k < 50; ++k) {
    EXPECT_NEAR(a.head_load[k], b.head_load[k], 1e-6 * (1.0 + a.head_load[k]));
    EXPECT_NEAR(a.head_settlement[k], b.head_settlement[k], 1e-12);
  }
}

// The ultimate capacity is reached before slip (w2 <= w1): the curve is capped at Q_ult, and a
// design load between Q_ult and the top of the elastic line is not on the curve.
TEST(KulhawyCarterMethod, UltimateBeforeSlipIsCapped) {
  model::Project p = testing::one_rock_layer_project();
  p.layers.params[0][2] = 0.01;  // alpha: 15.8 kPa of shaft resistance
  p.layers.params[0][4] = 0.1;   // Ncr: 250 kPa at the toe
  for (double h : {1000.0, 300.0}) {
    p.pile.head_load = h;
    const SettlementResult r = run_kulhawy_carter_method(testing::settlement_input(p),
                                                         testing::kulhawy_carter_options(p), {});
    const double q_ult = r.shaft_capacity + r.end_bearing_capacity;
    ASSERT_LT(q_ult, 1000.0);
    for (int k = 0; k < 50; ++k) EXPECT_LE(r.head_load[k], q_ult) << k + 1;
    EXPECT_EQ(r.head_load[49], q_ult);
    expect_all_finite(r, "capped");
    if (h > q_ult) {
      EXPECT_EQ(r.run_status, model::RunStatus::kKulhawyCarterFailed);
      EXPECT_EQ(r.design_load_settlement, 0.0);
    } else {
      EXPECT_EQ(r.run_status, model::RunStatus::kKulhawyCarterDone);
      EXPECT_GT(r.design_load_settlement, 0.0);
    }
  }
}

TEST(KulhawyCarterMethod, UndefinedCasesFailWithoutNaN) {
  struct Row {
    const char* name;
    void (*change)(model::Project&);
  };
  const Row rows[] = {
      {"psi 0", [](model::Project& p) { p.options.interface_dilation = 0.0; }},
      {"phi 0", [](model::Project& p) { p.options.interface_friction = 0.0; }},
      {"socket too short (zeta <= 0)",
       [](model::Project& p) {
         testing::add_free_length(p, 9.9);  // 9.9 m of air over the rock
         p.pile.length = 10.0;           // a 0.1 m socket: 5 x 0.1 x 0.8 < 0.6
       }},
      {"no rock modulus",
       [](model::Project& p) {
         p.layers.model_code[0] = model::LayerModelCode::kFhwaClay;
         p.layers.params[0] = {20.0, 100.0, 0.55, 0.0, 0.0, 0.0, 0.0, 0.0};
       }},
      {"only null layers",
       [](model::Project& p) {
         p.layers.layer_type[0] = model::LayerType::kNull;
         p.layers.model_code[0] = model::LayerModelCode::kNullAir;
       }},
      {"derived interface without rock strength",
       [](model::Project& p) {
         p.options.rock_mass_default = 1;
         p.layers.params[0][1] = 0.0;  // UCS 0: friction angle 0
       }},
  };
  for (const Row& row : rows) {
    model::Project p = testing::one_rock_layer_project();
    row.change(p);
    int calls = 0;
    const SettlementResult r = run_kulhawy_carter_method(
        testing::settlement_input(p), testing::kulhawy_carter_options(p), [&](int) { ++calls; });
    EXPECT_EQ(r.run_status, model::RunStatus::kKulhawyCarterFailed) << row.name;
    expect_all_finite(r, row.name);
    for (int k = 0; k < 50; ++k) {
      EXPECT_EQ(r.head_load[k], 0.0) << row.name;
      EXPECT_EQ(r.head_settlement[k], 0.0) << row.name;
    }
    EXPECT_EQ(r.design_load_settlement, 0.0) << row.name;
    EXPECT_EQ(calls, 0) << row.name;
  }
}

// A slip line steeper than the elastic line meets it at a negative displacement (w1 < 0): an
// interface friction angle of 89 degrees on the worked socket (slip line 1.552e6 kN/m against the
// elastic 1.337e6 kN/m, Q_s(0) = 149.9 kN, so w1 = -0.70 mm), or 80 degrees with a soft pile of
// 1 GPa (3.613e5 against 2.448e5 kN/m). The phases do not exist: the curve would run through
// negative loads and settlements, so the method fails with the curve zeroed.
TEST(KulhawyCarterMethod, SlipLineSteeperThanElasticLineFails) {
  struct Row {
    const char* name;
    double friction, pile_modulus, head_load;
  };
  const Row rows[] = {{"phi 89", 89.0, 3.5e7, 2500.0},
                      {"phi 89, small load", 89.0, 3.5e7, 1.0},
                      {"phi 80, soft pile", 80.0, 1e6, 2500.0}};
  for (const Row& row : rows) {
    model::Project p = testing::one_rock_layer_project();
    p.options.interface_cohesion = 100.0;
    p.options.interface_friction = row.friction;
    p.pile.youngs_modulus = row.pile_modulus;
    p.pile.head_load = row.head_load;
    SocketModel m = *build_socket_model(testing::settlement_input(p), testing::kulhawy_carter_options(p));
    const double q_s0 = compute_socket_slip_load(0.0, m);
    ASSERT_GT(compute_socket_slip_load(1.0, m) - q_s0, compute_elastic_head_load(1.0, m))
        << row.name;
    ASSERT_GT(q_s0, 0.0) << row.name;
    const SettlementResult r = run_kulhawy_carter_method(testing::settlement_input(p),
                                                         testing::kulhawy_carter_options(p), {});
    EXPECT_EQ(r.run_status, model::RunStatus::kKulhawyCarterFailed) << row.name;
    for (int k = 0; k < 50; ++k) {
      EXPECT_EQ(r.head_load[k], 0.0) << row.name;
      EXPECT_EQ(r.head_settlement[k], 0.0) << row.name;
    }
    EXPECT_EQ(r.design_load_settlement, 0.0) << row.name;
    EXPECT_GT(r.shaft_capacity, 7000.0) << row.name;  // capacities kept
  }
  // Just below the turn (phi 85 degrees on the stiff pile) the phases exist and the curve rises.
  model::Project p = testing::one_rock_layer_project();
  p.options.interface_cohesion = 100.0;
  p.options.interface_friction = 85.0;
  const SettlementResult r = run_kulhawy_carter_method(testing::settlement_input(p),
                                                       testing::kulhawy_carter_options(p), {});
  ASSERT_EQ(r.run_status, model::RunStatus::kKulhawyCarterDone);
  for (int k = 1; k < 50; ++k) {
    EXPECT_GT(r.head_settlement[k], r.head_settlement[k - 1]) << k + 1;
    EXPECT_GE(r.head_load[k], r.head_load[k - 1] - 1e-5) << k + 1;
  }
}

TEST(KulhawyCarterMethod, DesignLoadAboveUltimateFails) {
  model::Project p = testing::one_rock_layer_project();
  p.pile.head_load = 9300.0;
  const SettlementResult r = run_kulhawy_carter_method(testing::settlement_input(p),
                                                       testing::kulhawy_carter_options(p), {});
  EXPECT_EQ(r.run_status, model::RunStatus::kKulhawyCarterFailed);
  EXPECT_EQ(r.design_load_settlement, 0.0);
  EXPECT_GT(r.head_load[49], 9000.0);  // the curve is kept
}

TEST(KulhawyCarterMethod, DesignLoadAtUltimateTakesFirstPlungingPoint) {
  model::Project p = testing::one_rock_layer_project();
  SettlementInput in = testing::settlement_input(p);
  const SettlementResult probe = run_kulhawy_carter_method(in, testing::kulhawy_carter_options(p), {});
  in.head_load = probe.shaft_capacity + probe.end_bearing_capacity;
  const SettlementResult r = run_kulhawy_carter_method(in, testing::kulhawy_carter_options(p), {});
  ASSERT_EQ(r.run_status, model::RunStatus::kKulhawyCarterDone);
  // The first point that reaches Q_ult: point 40 when it lies at or above it, else point 41.
  const int first = r.head_load[39] >= in.head_load ? 39 : 40;
  EXPECT_NEAR(r.design_load_settlement, r.head_settlement[first], 1e-12);
}

}  // namespace
}  // namespace borvane::engine
