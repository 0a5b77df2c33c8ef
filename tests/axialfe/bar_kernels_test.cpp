#include "axialfe/solver/bar_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "axial_fixtures.h"

namespace borvane::axialfe {
namespace {

using testing::kPi;

constexpr double kD = 0.6;
constexpr double kFs = 100.0;
constexpr double kErm = 250000.0;
constexpr double kNu = 0.25;
constexpr double kQb = 5000.0;
constexpr double kZ0 = 0.001 * kD;

// A user-rock model of n elements over 10 m, shaft areas p x tributary length.
SpringModel rock_model(int n) {
  SpringModel m;
  m.element_count = n;
  m.diameter = kD;
  const double h = 10.0 / n;
  for (int j = 0; j <= n; ++j) {
    ShaftSpring s;
    s.model_code = model::LayerModelCode::kUserRock;
    s.unit_shaft_resistance = kFs;
    s.shaft_area = kPi * kD * ((j == 0 || j == n) ? h / 2.0 : h);
    s.constants = {kErm, kNu};
    m.shaft.push_back(s);
  }
  m.toe_model_code = model::LayerModelCode::kUserRock;
  m.toe_unit_end_bearing = kQb;
  m.toe_area = kPi * kD * kD / 4.0;
  m.toe_constants = {kErm, kNu};
  return m;
}

TEST(BarSprings, ElasticZoneAndDifferenceRule) {
  const SpringModel m = rock_model(2);
  const double c0 = m.shaft[0].shaft_area;
  // t(z0) = z0 / (z0 / fs + 2.5 D / Erm) = 0.0006 / (6e-6 + 6e-6) = 50 kPa, secant 83333.3 kPa/m.
  const double k_elastic = 50.0 / kZ0;
  // Toe: 4 Erm / (pi (1 - nu^2) D) per metre of w over the toe area: Erm D / (1 - nu^2) = 160000 kN/m.
  const double kb_elastic = 160000.0;
  struct Row {
    const char* name;
    double u;
    double secant;   // kPa/m over the shaft area
    double tangent;  // kPa/m
  };
  const double just_above = kZ0 * (1.0 + 1e-9);
  const double far = 5.0 * kZ0;
  const Row rows[] = {
      {"zero", 0.0, k_elastic, k_elastic},
      {"exactly z0: elastic rule", kZ0, k_elastic, k_elastic},
      {"negative z0", -kZ0, k_elastic, k_elastic},
      // Beyond z0 the tangent is the five-point one-sided difference of the hyperbola with
      // dz = 0.0003 m (a python3 evaluation of (-25 t0 + 48 t1 - 36 t2 + 16 t3 - 3 t4) / (12 dz) on
      // t(z) = z / (z / 100 + 6e-6)); the exact slope 6e-6 / (z / 100 + 6e-6)^2 is 41666.7 kPa/m
      // just above z0 and 4629.6 kPa/m at 5 z0. The secant is continuous at z0.
      {"just above z0: difference rule", just_above, k_elastic, 41071.428531112484},
      // At 5 z0 = 0.003 m: t = 0.003 / (3e-5 + 6e-6) = 83.333 kPa, secant 27777.8 kPa/m.
      {"5 z0", far, 83.33333333333333 / far, 4627.085877086078},
      {"-5 z0", -far, 83.33333333333333 / far, 4627.085877086078},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::vector<double> u = {row.u, 0.0, row.u};
    SpringStiffness k;
    ASSERT_TRUE(compute_tz_qw_spring_stiffness(m, u, k));
    EXPECT_NEAR(k.secant[0], row.secant * c0, 1e-9 * row.secant * c0);
    EXPECT_NEAR(k.tangent[0], row.tangent * c0, 1e-6 * row.tangent * c0);
    if (std::abs(row.u) <= kZ0) {
      EXPECT_DOUBLE_EQ(k.toe_secant, kb_elastic);
      EXPECT_DOUBLE_EQ(k.toe_tangent, kb_elastic);
    }
  }
  // Beyond z0 the elastic toe curve keeps its slope until it reaches qb.
  SpringStiffness k;
  ASSERT_TRUE(compute_tz_qw_spring_stiffness(m, std::vector<double>{0.0, 0.0, far}, k));
  EXPECT_NEAR(k.toe_secant, kb_elastic, 1e-9 * kb_elastic);
  EXPECT_NEAR(k.toe_tangent, kb_elastic, 1e-9 * kb_elastic);
  // Past qb (w = 0.05 m: 4 Erm w / (pi 0.9375 0.6) = 28294 > 5000) the toe is plastic.
  ASSERT_TRUE(compute_tz_qw_spring_stiffness(m, std::vector<double>{0.0, 0.0, -0.05}, k));
  EXPECT_NEAR(k.toe_secant, kQb * m.toe_area / 0.05, 1e-9 * kQb);
  EXPECT_NEAR(k.toe_tangent, 0.0, 1e-6);
}

TEST(BarSprings, NodesWithoutACurveAndDrivenSandFromItsConstant) {
  engine::NodeResistances nodes;
  nodes.node_count = 3;
  const std::int32_t codes[] = {model::LayerModelCode::kNullAir, model::LayerModelCode::kUsaceSand,
                                model::LayerModelCode::kUserRock};
  for (int j = 0; j < 3; ++j) {
    nodes.nodes[j].model_code = codes[j];
    nodes.nodes[j].tributary_length = j == 1 ? 1.0 : 0.5;
    nodes.nodes[j].params = {20.0, 33.0, 100.0, 5000.0, kErm, kNu, 33.0, 0.0};
    nodes.unit_shaft_resistance[j] = kFs;
  }
  nodes.toe_unit_end_bearing = kQb;
  nodes.gross_area = 0.25;
  const SpringModel m = make_spring_model(nodes, 2, kD, kPi * kD);
  SpringStiffness k;
  ASSERT_TRUE(compute_tz_qw_spring_stiffness(m, std::vector<double>{0.01, 0.01, 0.01}, k));
  EXPECT_EQ(k.secant[0], 0.0);  // air
  EXPECT_EQ(k.tangent[0], 0.0);
  // Mosher (1984) sand, phi = 33: K = 52.26 33^2 - 1170.4 33 + 3043.2 = 21331.14 kPa/m;
  // t(0.01) = 0.01 / (1 / K + 0.01 / 100) = 68.085 kPa over p x 1 m.
  const double k_sand = 52.26 * 33.0 * 33.0 - 1170.4 * 33.0 + 3043.2;
  const double t = 0.01 / (1.0 / k_sand + 0.01 / kFs);
  EXPECT_NEAR(k.secant[1], t * kPi * kD / 0.01, 1e-5 * t * kPi * kD / 0.01);
  EXPECT_GT(k.tangent[1], 0.0);
  EXPECT_EQ(m.toe_area, 0.25);

  // Wrong lengths write nothing.
  SpringStiffness untouched;
  EXPECT_FALSE(compute_tz_qw_spring_stiffness(m, std::vector<double>{0.0, 0.0}, untouched));
  EXPECT_TRUE(untouched.secant.empty());
  EXPECT_TRUE(make_spring_model(nodes, 0, kD, 1.0).shaft.empty());
}

TEST(BarMatrixKernels, AssemblyProductAndForces) {
  // n = 1: [ke + s0, -ke; -ke, ke + s1 + toe], ke = ((EA1 + EA2) / 2) / L.
  BarMatrix k;
  ASSERT_TRUE(build_bar_stiffness_matrix(std::vector<double>{100.0, 300.0},
                                         std::vector<double>{5.0, 7.0}, 11.0, 2.0, 1, k));
  EXPECT_EQ(k.to_dense(), (std::vector<double>{105.0, -100.0, -100.0, 118.0}));

  // n = 3 over 3 m, EA 10 everywhere: ke = 10; springs 1, 2, 3, 4 and toe 5 on the diagonal.
  ASSERT_TRUE(build_bar_stiffness_matrix(std::vector<double>(4, 10.0),
                                         std::vector<double>{1.0, 2.0, 3.0, 4.0}, 5.0, 3.0, 3, k));
  const std::vector<double> dense = k.to_dense();
  const std::vector<double> expected = {11, -10, 0,   0,   -10, 22, -10, 0,
                                        0,  -10, 23,  -10, 0,   0,  -10, 19};
  EXPECT_EQ(dense, expected);

  // A uniform displacement: the bar terms cancel, each node returns its spring times u, the toe node
  // also the toe spring.
  std::vector<double> y(4, -1.0);
  ASSERT_TRUE(multiply_bar_stiffness(k, std::vector<double>(4, 2.0), y, 3));
  EXPECT_EQ(y, (std::vector<double>{2.0, 4.0, 6.0, 18.0}));

  // Forces: N1 = Ph - f1, Nj = Nj-1 - fj, toe force ks_toe u_toe.
  std::vector<double> axial(4, 0.0), spring(4, 0.0);
  double toe = 0.0;
  ASSERT_TRUE(compute_axial_force_from_springs(3, std::vector<double>{0.4, 0.3, 0.2, 0.1},
                                               std::vector<double>{10, 20, 30, 40}, 50.0, 100.0,
                                               axial, spring, toe));
  EXPECT_EQ(spring, (std::vector<double>{4.0, 6.0, 6.0, 4.0}));
  EXPECT_EQ(axial, (std::vector<double>{96.0, 90.0, 84.0, 80.0}));
  EXPECT_DOUBLE_EQ(toe, 5.0);

  // n < 1, wrong lengths, a length that is not positive: nothing written.
  BarMatrix before = k;
  EXPECT_FALSE(build_bar_stiffness_matrix(std::vector<double>{1.0}, std::vector<double>{1.0}, 1.0,
                                          1.0, 0, k));
  EXPECT_FALSE(build_bar_stiffness_matrix(std::vector<double>(4, 1.0), std::vector<double>(3, 1.0),
                                          1.0, 1.0, 3, k));
  EXPECT_FALSE(build_bar_stiffness_matrix(std::vector<double>(4, 1.0), std::vector<double>(4, 1.0),
                                          1.0, 0.0, 3, k));
  EXPECT_EQ(k, before);
  std::vector<double> y3(3, 7.0);
  EXPECT_FALSE(multiply_bar_stiffness(k, std::vector<double>(4, 1.0), y3, 3));
  EXPECT_EQ(y3, std::vector<double>(3, 7.0));
  EXPECT_FALSE(compute_axial_force_from_springs(0, {}, {}, 0.0, 0.0, {}, {}, toe));
}

TEST(BarMatrixKernels, ProfileSolveAndResidualRatio) {
  // n = 1: [4, -2; -2, 3] x = (2, 1) has x = (1, 1).
  BarMatrix k(1);
  k.set(0, 0, 4.0);
  k.set(0, 1, -2.0);
  k.set(1, 1, 3.0);
  std::vector<double> x(2, 0.0);
  ASSERT_TRUE(solve_profile_bar(k, std::vector<double>{2.0, 1.0}, x, 1));
  EXPECT_NEAR(x[0], 1.0, 1e-15);
  EXPECT_NEAR(x[1], 1.0, 1e-15);

  // Tridiagonal SPD, 5 x 5, diag 4 and off-diagonal -1; b = K (1, 2, 3, 4, 5) = (2, 4, 6, 8, 16).
  BarMatrix t(4);
  for (int i = 0; i < 5; ++i) t.set(i, i, 4.0);
  for (int i = 0; i < 4; ++i) t.set(i, i + 1, -1.0);
  // An entry outside the band is not part of the matrix and changes nothing.
  t.add(0, 2, 123.0);
  EXPECT_EQ(t.at(0, 2), 0.0);
  const std::vector<double> b = {2.0, 4.0, 6.0, 8.0, 16.0};
  std::vector<double> x5(5, 0.0);
  ASSERT_TRUE(solve_profile_bar(t, b, x5, 4));
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(x5[i], i + 1.0, 1e-14);
  EXPECT_EQ(b, (std::vector<double>{2.0, 4.0, 6.0, 8.0, 16.0}));  // b unchanged

  // A zero pivot (a free bar without springs) is reported, x zero.
  BarMatrix free_bar;
  ASSERT_TRUE(build_bar_stiffness_matrix(std::vector<double>(3, 1.0), std::vector<double>(3, 0.0),
                                         0.0, 2.0, 2, free_bar));
  std::vector<double> xf(3, 9.0);
  EXPECT_FALSE(solve_profile_bar(free_bar, std::vector<double>{1.0, 0.0, 0.0}, xf, 2));
  EXPECT_EQ(xf, std::vector<double>(3, 0.0));
  std::vector<double> xs(2, 9.0);
  EXPECT_FALSE(solve_profile_bar(free_bar, std::vector<double>{1.0, 0.0}, xs, 2));
  EXPECT_EQ(xs, std::vector<double>(2, 9.0));

  // Residual: c = 0 gives R = -Rint and |Rint| / |F|; the denominator is |F|, not |c F|.
  std::vector<double> r(3, 0.0);
  double ratio = -1.0;
  ASSERT_TRUE(compute_residual_ratio_bar(2, std::vector<double>{3.0, 0.0, 4.0},
                                         std::vector<double>{2.0, 0.0, 0.0}, r, 0.0, ratio));
  EXPECT_EQ(r, (std::vector<double>{-3.0, 0.0, -4.0}));
  EXPECT_DOUBLE_EQ(ratio, 2.5);
  ASSERT_TRUE(compute_residual_ratio_bar(2, std::vector<double>{1.0, 0.0, 0.0},
                                         std::vector<double>{2.0, 0.0, 0.0}, r, 0.5, ratio));
  EXPECT_EQ(ratio, 0.0);
  // A zero reference load never gives NaN or infinity.
  ASSERT_TRUE(compute_residual_ratio_bar(2, std::vector<double>{1.0, 0.0, 0.0},
                                         std::vector<double>(3, 0.0), r, 1.0, ratio));
  EXPECT_EQ(ratio, std::numeric_limits<double>::max());
  EXPECT_FALSE(compute_residual_ratio_bar(0, {}, {}, {}, 1.0, ratio));
}

}  // namespace
}  // namespace borvane::axialfe
