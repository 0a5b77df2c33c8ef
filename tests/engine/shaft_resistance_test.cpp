#include "engine/shaft_resistance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine_fixture.h"
#include "model/section_geometry.h"

namespace borvane::engine {
namespace {

using testing::kPi;
using testing::LayerSpec;
using testing::table_of;
namespace mc = model::LayerModelCode;
namespace lt = model::LayerType;

constexpr double kKeep = std::numeric_limits<double>::quiet_NaN();  // column 7 keeps slot 7

std::vector<NodeRecord> shaft(int n, const Section& s, double length,
                              const model::LayerTable& layers) {
  model::SectionProperties props{};
  EXPECT_TRUE(model::compute_section_properties(s.type, s.dims, props));
  std::vector<NodeRecord> nodes(static_cast<std::size_t>(n) + 1);
  EXPECT_EQ(compute_element_shaft_resistance(n, s, length, props.perimeter, layers, nodes),
            Status::kOk);
  return nodes;
}

// Every model code, one dry layer (gamma 20 kN/m3, 20 m thick) under a circular pile of D = 1 m,
// L = 10 m, N = 10. The row's node j lies at z = j - 1 m with sigma'v = 20 z kPa and d = z; its
// tributary length is 1 m (0.5 m at nodes 1 and 11), P = pi. Expected unit resistances (kPa)
// worked from the model formulas; the node force is unit x P x V.
struct ModelRow {
  const char* name;
  std::int32_t code;
  std::int32_t layer_type;
  std::int32_t by_default;
  std::array<double, 8> params;  // slot 1 (gamma) is overwritten with 20
  double fs_max;
  int node;
  double unit;     // kPa
  double column7;  // kKeep: slot 7 passes through
};

TEST(ShaftResistance, EveryModelCode) {
  const ModelRow rows[] = {
      // API clay, su = 40 + 2 x 5 = 50, psi = 50/100 = 0.5: alpha = 0.5 x 0.5^-0.5 = 0.70711.
      {"121 default psi<=1", mc::kApiClay, lt::kCohesiveOrRock, 1, {0, 40, 0.9, 0, 0, 0, 7, 2}, 1000, 6, 35.35533905932738, kKeep},
      // su = 150, psi = 1.5: alpha = 0.5 x 1.5^-0.25 = 0.45180.
      {"121 default psi>1", mc::kApiClay, lt::kCohesiveOrRock, 1, {0, 140, 0.9, 0, 0, 0, 7, 2}, 1000, 6, 67.77015027073837, kKeep},
      // Node 1, sigma' = 0 taken as 0.5: psi = 80, alpha = 0.5 x 80^-0.25.
      {"121 sigma below 0.5", mc::kApiClay, lt::kCohesiveOrRock, 1, {0, 40, 0.9, 0, 0, 0, 7, 2}, 1000, 1, 6.68740304976422, kKeep},
      // su = 0.05, psi = 0.0005: 0.5 psi^-0.5 = 22.4 limited to 1.
      {"121 alpha at most 1", mc::kApiClay, lt::kCohesiveOrRock, 1, {0, 0.05, 0.9, 0, 0, 0, 7, 0}, 1000, 6, 0.05, kKeep},
      {"121 own alpha", mc::kApiClay, lt::kCohesiveOrRock, 0, {0, 40, 0.8, 0, 0, 0, 7, 2}, 1000, 6, 40.0, kKeep},
      {"121 capped", mc::kApiClay, lt::kCohesiveOrRock, 0, {0, 40, 0.8, 0, 0, 0, 7, 2}, 30, 6, 30.0, kKeep},
      // USACE clay: su = 50: alpha = 1 - 0.5 (50 - 23.94)/47.88.
      {"123 default mid", mc::kUsaceClay, lt::kCohesiveOrRock, 1, {0, 40, 0.9, 0, 0, 0, 7, 2}, 1000, 6, 36.393065998329156, kKeep},
      {"123 default soft", mc::kUsaceClay, lt::kCohesiveOrRock, 1, {0, 20, 0.9, 0, 0, 0, 7, 0}, 1000, 6, 20.0, kKeep},
      {"123 default stiff", mc::kUsaceClay, lt::kCohesiveOrRock, 1, {0, 100, 0.9, 0, 0, 0, 7, 0}, 1000, 6, 50.0, kKeep},
      {"123 own alpha", mc::kUsaceClay, lt::kCohesiveOrRock, 0, {0, 40, 0.6, 0, 0, 0, 7, 2}, 1000, 6, 30.0, kKeep},
      {"123 capped", mc::kUsaceClay, lt::kCohesiveOrRock, 0, {0, 40, 0.6, 0, 0, 0, 7, 2}, 12.5, 6, 12.5, kKeep},
      // ICP clay: YSR 2, St 5, delta_f 25; R* = 0.5, h = 5, h/R* = 10:
      // K = (2.2 + 0.032 - 0.87 log 5) 2^0.42 10^-0.2 = 1.37085; 0.8 tan 25 x 100 K.
      {"124 default", mc::kIcpClay, lt::kCohesiveOrRock, 1, {0, 50, 2, 5, 25, 0, 7, 0}, 1000, 6, 51.139134182474145, kKeep},
      {"124 own (switch unused)", mc::kIcpClay, lt::kCohesiveOrRock, 0, {0, 50, 2, 5, 25, 0, 7, 0}, 1000, 6, 51.139134182474145, kKeep},
      {"124 capped", mc::kIcpClay, lt::kCohesiveOrRock, 1, {0, 50, 2, 5, 25, 0, 7, 0}, 20, 6, 20.0, kKeep},
      // API sand, phi 30: beta = tan 25 = 0.46631 x 100 below f_lim(30) = 83.1.
      {"131 default", mc::kApiSand, lt::kGranular, 1, {0, 30, 9, 20, 0, 0, 7, 0}, 1000, 6, 46.630765815499856, 30.0},
      // Own beta 1.0: 100 limited by f_lim(32.5) = 83.1 + 0.5 (95.5 - 83.1) = 89.3.
      {"131 own, at limit", mc::kApiSand, lt::kGranular, 0, {0, 32.5, 1.0, 20, 0, 0, 7, 0}, 1000, 6, 89.3, 32.5},
      {"131 capped", mc::kApiSand, lt::kGranular, 0, {0, 32.5, 1.0, 20, 0, 0, 7, 0}, 50, 6, 50.0, 32.5},
      // USACE sand, phi 35, D = 1: z_c = 15 m, sigma'c = 300 > 100: beta = tan 26.25 = 0.49315.
      {"133 default", mc::kUsaceSand, lt::kGranular, 1, {0, 35, 9, 20, 0, 0, 7, 0}, 1000, 6, 49.31454260313041, 35.0},
      {"133 own", mc::kUsaceSand, lt::kGranular, 0, {0, 35, 0.7, 20, 0, 0, 7, 0}, 1000, 6, 70.0, 35.0},
      {"133 capped", mc::kUsaceSand, lt::kGranular, 0, {0, 35, 0.7, 20, 0, 0, 7, 0}, 60, 6, 60.0, 35.0},
      // Not granular: no critical-depth stress, so nothing.
      {"133 in a clay layer", mc::kUsaceSand, lt::kCohesiveOrRock, 0, {0, 35, 0.7, 20, 0, 0, 7, 0}, 1000, 6, 0.0, 35.0},
      // ICP sand, phi 30, delta_cv 29: qc = 10^((tan 30 - 0.1)/0.38) 100 = 1803.79;
      // sigma'rc = 0.029 qc (100/101.3)^0.13 10^-0.38 = 21.770; eta = qc / sqrt(10130) = 17.922,
      // G = qc/(0.0203 + 0.00125 eta - 1.216e-6 eta^2), delta = 2 G 2e-5 / 0.5 = 3.4105;
      // tan 29 (21.770 + 3.4105). Column 7: atan(0.1 + 0.38 log(qc/100)) = 30.
      {"134 default", mc::kIcpSand, lt::kGranular, 1, {0, 30, 29, 0, 0, 0, 7, 0}, 1000, 6, 13.957635584669593, 30.0},
      {"134 capped", mc::kIcpSand, lt::kGranular, 0, {0, 30, 29, 0, 0, 0, 7, 0}, 10, 6, 10.0, 30.0},
      // User-defined: slot 3 whatever fs-max says.
      {"200 user clay driven", mc::kUserClayDriven, lt::kCohesiveOrRock, 1, {0, 50, 55, 900, 0, 0, 7, 0}, 10, 6, 55.0, kKeep},
      {"250 user clay bored", mc::kUserClayBored, lt::kCohesiveOrRock, 0, {0, 50, 55, 900, 0, 0, 7, 0}, 10, 6, 55.0, kKeep},
      {"300 user sand driven", mc::kUserSandDriven, lt::kGranular, 0, {0, 33, 55, 900, 0, 0, 7, 0}, 10, 6, 55.0, 33.0},
      {"350 user sand bored", mc::kUserSandBored, lt::kGranular, 0, {0, 33, 55, 900, 0, 0, 7, 0}, 10, 6, 55.0, kKeep},
      {"400 user rock", mc::kUserRock, lt::kCohesiveOrRock, 0, {0, 3, 55, 900, 1e5, 0.25, 7, 0}, 10, 6, 55.0, kKeep},
      // FHWA clay, su = 50: r = 0.49 gives 0.55.
      {"221 default", mc::kFhwaClay, lt::kCohesiveOrRock, 1, {0, 40, 0.9, 0, 0, 0, 7, 2}, 1000, 6, 27.5, kKeep},
      {"221 own", mc::kFhwaClay, lt::kCohesiveOrRock, 0, {0, 40, 0.7, 0, 0, 0, 7, 2}, 1000, 6, 35.0, kKeep},
      {"221 capped", mc::kFhwaClay, lt::kCohesiveOrRock, 0, {0, 40, 0.7, 0, 0, 0, 7, 2}, 25, 6, 25.0, kKeep},
      // FHWA sand, z = 5: beta = 1.5 - 0.245 sqrt 5 = 0.95216.
      {"231 default", mc::kFhwaSand, lt::kGranular, 1, {0, 33, 9, 0, 0, 0, 7, 0}, 1000, 6, 95.21633455125516, kKeep},
      {"231 own, 200 kPa limit", mc::kFhwaSand, lt::kGranular, 0, {0, 33, 3, 0, 0, 0, 7, 0}, 1000, 6, 200.0, kKeep},
      {"231 capped", mc::kFhwaSand, lt::kGranular, 0, {0, 33, 3, 0, 0, 0, 7, 0}, 150, 6, 150.0, kKeep},
      // z = 20 m (node 21 of N = 20 is not used; node 11 of a 20 m pile would be): see the clamp test.
      // Rollins gravelly sand, z = 5: beta = 2 - 0.15 x 5^0.75 = 1.49845.
      {"232 default", mc::kRollinsGravellySand, lt::kGranular, 1, {0, 38, 9, 0, 0, 0, 7, 0}, 1000, 6, 149.84447712676837, kKeep},
      {"232 own", mc::kRollinsGravellySand, lt::kGranular, 0, {0, 38, 0.5, 0, 0, 0, 7, 0}, 1000, 6, 50.0, kKeep},
      {"232 capped", mc::kRollinsGravellySand, lt::kGranular, 0, {0, 38, 0.5, 0, 0, 0, 7, 0}, 40, 6, 40.0, kKeep},
      // Rollins gravel, z = 5: beta = 3.4 e^-0.425 = 2.22282.
      {"233 default", mc::kRollinsGravel, lt::kGranular, 1, {0, 40, 9, 0, 0, 0, 7, 0}, 1000, 6, 222.28172694414806, kKeep},
      {"233 own", mc::kRollinsGravel, lt::kGranular, 0, {0, 40, 0.5, 0, 0, 0, 7, 0}, 1000, 6, 50.0, kKeep},
      {"233 capped", mc::kRollinsGravel, lt::kGranular, 0, {0, 40, 0.5, 0, 0, 0, 7, 0}, 40, 6, 40.0, kKeep},
      // General rock: 0.25 x 1000 x 2.5^0.5; with 0.1 MPa/m at d = 5, sigma_c = 3.0.
      {"241", mc::kGeneralRock, lt::kCohesiveOrRock, 1, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0}, 1000, 6, 395.28470752104744, kKeep},
      {"241 increment", mc::kGeneralRock, lt::kCohesiveOrRock, 0, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0.1}, 1000, 6, 433.0127018922193, kKeep},
      {"241 capped", mc::kGeneralRock, lt::kCohesiveOrRock, 1, {0, 2.5, 0.25, 0.5, 2.5, 3e5, 0.2, 0}, 300, 6, 300.0, kKeep},
      // Null layers and codes without a rule.
      {"100 null air", mc::kNullAir, lt::kNull, 1, {0, 2.5, 0.25, 0.5, 2.5, 0, 0, 0}, 1000, 6, 0.0, kKeep},
      {"150 null water", mc::kNullWater, lt::kNull, 1, {0, 2.5, 0.25, 0.5, 2.5, 0, 0, 0}, 1000, 6, 0.0, kKeep},
      {"125", 125, lt::kCohesiveOrRock, 1, {0, 50, 0.5, 5, 0, 0, 7, 0}, 1000, 6, 0.0, kKeep},
      {"135", 135, lt::kGranular, 1, {0, 30, 0.5, 20, 0, 0, 7, 0}, 1000, 6, 0.0, kKeep},
      {"136", 136, lt::kGranular, 1, {0, 30, 0.5, 20, 0, 0, 7, 0}, 1000, 6, 0.0, kKeep},
      {"234", 234, lt::kGranular, 1, {0, 30, 0.5, 20, 0, 0, 7, 0}, 1000, 6, 0.0, kKeep},
      {"unknown 0", 0, lt::kCohesiveOrRock, 1, {0, 2.5, 0.25, 0.5, 2.5, 0, 0, 0}, 1000, 6, 0.0, kKeep},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    LayerSpec s;
    s.thickness = 20.0;
    s.layer_type = row.layer_type;
    s.model_code = row.code;
    s.default_params = row.by_default;
    s.params = row.params;
    s.params[0] = 20.0;
    s.fs_max = row.fs_max;
    const auto layers = table_of({s});
    const auto nodes = shaft(10, testing::circle(1.0), 10.0, layers);
    const NodeRecord& r = nodes[row.node - 1];
    const double v = (row.node == 1 || row.node == 11) ? 0.5 : 1.0;
    EXPECT_NEAR(r.force, row.unit * kPi * v, 1e-9 * std::max(1.0, row.unit));
    EXPECT_NEAR(r.effective_stress, 20.0 * (row.node - 1), 1e-12);
    EXPECT_EQ(r.tributary_length, v);
    EXPECT_EQ(r.model_code, row.code);
    for (int k = 0; k < 8; ++k) {
      if (k == 6 && !std::isnan(row.column7)) {
        EXPECT_NEAR(r.params[6], row.column7, 1e-9);
      } else {
        EXPECT_EQ(r.params[k], s.params[k]) << "column " << k + 1;
      }
    }
  }
}

// One general-rock layer (sigma_c 2.5 MPa, alpha 0.25, beta 0.5), D = 0.6 m, L = 10 m, N = 10.
TEST(ShaftResistance, UniformRockHalfForceAtEnds) {
  struct Row {
    double fs_max;
    double unit;  // kPa
  } rows[] = {{1000.0, 395.28470752104744}, {300.0, 300.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fs_max);
    LayerSpec s;
    s.thickness = 20.0;
    s.fs_max = row.fs_max;
    const auto nodes = shaft(10, testing::circle(0.6), 10.0, table_of({s}));
    const double p = 0.6 * kPi;
    for (int j = 0; j <= 10; ++j) {
      const double v = (j == 0 || j == 10) ? 0.5 : 1.0;
      EXPECT_NEAR(nodes[j].force, row.unit * p * v, 1e-9) << "node " << j + 1;
    }
    EXPECT_NEAR(nodes[0].force * 2.0, nodes[5].force, 1e-9);
    EXPECT_NEAR(nodes[10].force * 2.0, nodes[5].force, 1e-9);
  }
}

TEST(ShaftResistance, BoundaryNodeAndPileBelowProfile) {
  // Rock 5 m (sigma_c 2.5) over user rock 2 m (fs 77); pile 10 m, N = 10: node 6 is on the
  // boundary and takes the lower layer; nodes 8..11 lie below the profile and keep its model.
  LayerSpec top;
  top.thickness = 5.0;
  LayerSpec low;
  low.thickness = 2.0;
  low.model_code = mc::kUserRock;
  low.params = {22.0, 3.0, 77.0, 900.0, 1e5, 0.25, 0.0, 0.0};
  const auto layers = table_of({top, low});
  const auto nodes = shaft(10, testing::circle(1.0), 10.0, layers);
  EXPECT_EQ(nodes[4].model_code, mc::kGeneralRock);
  for (int j = 5; j <= 10; ++j) {
    SCOPED_TRACE(j + 1);
    EXPECT_EQ(nodes[j].model_code, mc::kUserRock);
    EXPECT_EQ(nodes[j].params[1], 3.0);
    const double v = j == 10 ? 0.5 : 1.0;
    EXPECT_NEAR(nodes[j].force, 77.0 * kPi * v, 1e-12);
    // sigma' = 20 x 5 + 22 x (z - 5)
    EXPECT_NEAR(nodes[j].effective_stress, 100.0 + 22.0 * (j - 5), 1e-12);
  }
}

TEST(ShaftResistance, SubmergedUnitWeightTenAddsNoStress) {
  LayerSpec s;
  s.thickness = 20.0;
  s.water_state = 1;
  s.params[0] = 10.0;
  const auto nodes = shaft(10, testing::circle(1.0), 10.0, table_of({s}));
  for (const auto& r : nodes) EXPECT_EQ(r.effective_stress, 0.0);
}

TEST(ShaftResistance, FhwaClayDefaultAlphaBands) {
  // Dry layer, N = 10, L = 10, D = 1; node 6; su set so that su/101.3 hits each band.
  struct Row {
    double su, alpha;
  } rows[] = {{151.95, 0.55}, {253.25, 0.45}, {303.9, 0.4}, {350.0, 0.4}, {500.0, 0.4}, {50.0, 0.55}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.su);
    LayerSpec s;
    s.thickness = 20.0;
    s.model_code = mc::kFhwaClay;
    s.params = {20.0, row.su, 0.0, 0, 0, 0, 0, 0};
    const auto nodes = shaft(10, testing::circle(1.0), 10.0, table_of({s}));
    EXPECT_NEAR(nodes[5].force / (row.su * kPi), row.alpha, 1e-12);
  }
}

TEST(ShaftResistance, DefaultBetaClamps) {
  // 40 m pile, N = 40 (V = 1, node j at z = j - 1): FHWA sand beta 1.5 at the head, 0.25 deep
  // (1.5 - 0.245 sqrt z < 0.25 beyond z = 26.03); gravelly sand 1.8 near the head
  // (2 - 0.15 z^0.75 > 1.8 up to z = 2.54), 0.25 deep; gravel 3.0 near the head, 0.25 deep
  // (3.4 e^-0.085 z < 0.25 beyond z = 30.7).
  struct Row {
    std::int32_t code;
    int node;
    double beta;
  } rows[] = {{mc::kFhwaSand, 2, 1.5 - 0.245}, {mc::kFhwaSand, 31, 0.25},
              {mc::kRollinsGravellySand, 2, 1.8}, {mc::kRollinsGravellySand, 40, 0.25},
              {mc::kRollinsGravel, 2, 3.0}, {mc::kRollinsGravel, 40, 0.25}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.code * 1000 + row.node);
    LayerSpec s;
    s.thickness = 50.0;
    s.layer_type = lt::kGranular;
    s.model_code = row.code;
    s.params = {1.0, 38.0, 0, 0, 0, 0, 0, 0};  // gamma 1: sigma' = z, below every limit
    s.fs_max = 9999.0;
    const auto nodes = shaft(40, testing::circle(1.0), 40.0, table_of({s}));
    const double z = row.node - 1;
    EXPECT_NEAR(nodes[row.node - 1].force, row.beta * z * kPi, 1e-9);
  }
}

TEST(ShaftResistance, UsaceSandCriticalDepth) {
  // phi 30, D = 0.3: z_c = 10 D = 3 m, sigma'c = 60 kPa. Node 6 (z = 5, sigma' = 100) uses 60.
  // phi 38: z_c = 18 D = 5.4 m; phi 45: z_c = 20 D = 6 m.
  struct Row {
    double phi, sigma_c;
  } rows[] = {{30.0, 60.0}, {38.0, 108.0}, {45.0, 120.0}, {20.0, 60.0}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.phi);
    LayerSpec s;
    s.thickness = 20.0;
    s.layer_type = lt::kGranular;
    s.model_code = mc::kUsaceSand;
    s.default_params = 0;
    s.params = {20.0, row.phi, 0.5, 20, 0, 0, 0, 0};
    const auto nodes = shaft(10, testing::circle(0.3), 10.0, table_of({s}));
    const double p = 0.3 * kPi;
    EXPECT_NEAR(nodes[5].force, 0.5 * p * std::min(row.sigma_c, 100.0), 1e-9);
    EXPECT_NEAR(nodes[2].force, 0.5 * p * std::min(row.sigma_c, 40.0), 1e-9);
  }
}

TEST(ShaftResistance, IcpEquivalentRadius) {
  struct Row {
    Section s;
    double r;
  } rows[] = {
      {{1, {0.6, 0, 0, 0}}, 0.3},
      {{3, {0.6, 0, 0, 0}}, 0.3},
      {{6, {0.6, 2.0, 0.3, 0.01}}, 0.3},
      {{2, {0.5, 0.8, 0, 0}}, 0.3568248232305542},   // sqrt(0.4 / pi)
      {{4, {0.3, 0.3, 0.01, 0.02}}, 0.16925687506432688},  // sqrt(0.09 / pi)
      {{5, {0.6, 0.5, 0, 0}}, 0.16583123951777},     // sqrt(0.09 - 0.0625)
      {{7, {0.6, 0, 0, 0}}, 0.0},
  };
  for (const auto& row : rows) {
    EXPECT_NEAR(icp_equivalent_radius(row.s), row.r, 1e-12) << row.s.type;
  }
}

TEST(ShaftResistance, ZeroLengthActsAsOneMillimetre) {
  LayerSpec s;
  s.thickness = 20.0;
  const auto nodes = shaft(4, testing::circle(0.6), 0.0, table_of({s}));
  double total_v = 0.0;
  for (const auto& r : nodes) total_v += r.tributary_length;
  EXPECT_NEAR(total_v, 0.001, 1e-18);
  EXPECT_EQ(nodes[0].tributary_length, 0.001 / 4 / 2);
  EXPECT_NEAR(nodes[4].effective_stress, 20.0 * 0.001, 1e-15);
  EXPECT_NEAR(nodes[2].force, 395.28470752104744 * 0.6 * kPi * 0.00025, 1e-12);
}

TEST(ShaftResistance, ApiSandLimitTable) {
  struct Row {
    double phi, limit;
  } rows[] = {{0.0, 47.8}, {20.0, 47.8}, {22.5, 57.4}, {25.0, 67.0}, {27.5, 75.05},
              {30.0, 83.1}, {32.5, 89.3}, {35.0, 95.5}, {37.5, 105.15}, {40.0, 114.8}, {41.0, 114.8}};
  for (const auto& row : rows) EXPECT_NEAR(api_sand_shaft_limit(row.phi), row.limit, 1e-12) << row.phi;
}

TEST(ShaftResistance, BadArguments) {
  const auto layers = table_of({LayerSpec{}});
  std::vector<NodeRecord> nodes(302);
  for (auto& r : nodes) r.force = 9.0;
  EXPECT_EQ(compute_element_shaft_resistance(0, testing::circle(0.6), 10, 1.0, layers, nodes),
            Status::kBadElementCount);
  EXPECT_EQ(compute_element_shaft_resistance(301, testing::circle(0.6), 10, 1.0, layers, nodes),
            Status::kBadElementCount);
  EXPECT_EQ(nodes[0].force, 0.0);
  // Too short an output span for N + 1 nodes.
  EXPECT_EQ(compute_element_shaft_resistance(10, testing::circle(0.6), 10, 1.0, layers,
                                             std::span<NodeRecord>(nodes.data(), 10)),
            Status::kBadElementCount);
  EXPECT_EQ(compute_element_shaft_resistance(10, Section{9, {0.6, 0, 0, 0}}, 10, 1.0, layers, nodes),
            Status::kUnknownSectionType);
  model::LayerTable none;
  EXPECT_EQ(compute_element_shaft_resistance(10, testing::circle(0.6), 10, 1.0, none, nodes),
            Status::kNoLayers);
}

}  // namespace
}  // namespace borvane::engine
