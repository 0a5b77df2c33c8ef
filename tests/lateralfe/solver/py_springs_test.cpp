#include "lateralfe/solver/py_springs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace borvane::lateralfe {
namespace {

TEST(PySpringRange, LimitAndStepByCode) {
  struct Row {
    const char* name;
    std::int32_t code;
    double y_ref, p_u, a, b, width, depth;
    double reference, limit, step;  // worked by hand
  };
  const Row rows[] = {
      // The clays' step 0.1 Y is not capped by 0.001 D.
      {"21 y50 0.02, D 1.2", 21, 0.02, 50, 0, 0, 1.2, 2, 0.02, 0.01, 0.002},
      {"24", 24, 0.02, 50, 0, 0, 1.2, 2, 0.02, 0.01, 0.002},
      // Y / 100, and 0.1 Y = 0.0024 above the cap 0.001 D = 0.0012.
      {"25 Y 0.024, D 1.2", 25, 0.024, 50, 3e4, 0, 1.2, 2, 0.024, 0.00024, 0.0012},
      // Liquefied sand, three bands of Y / D.
      {"33 Y below 0.01 D", 33, 0.005, 50, 0, 0, 1.2, 2, 0.012, 0.012, 0.0012},
      {"33 Y within 0.1 D", 33, 0.06, 50, 0, 0, 1.2, 2, 0.06, 0.03, 0.006},
      {"33 Y beyond 0.1 D", 33, 0.2, 50, 0, 0, 1.2, 2, 0.2, 0.1, 0.01},
      // Weak rock, x 1.5 in 0..3 D = 3: k_ir = 100 + 400 x 1.5 / 3 = 300;
      // (100 / (2 0.0005^0.25 300 1e5))^1.333.
      {"41", 41, 0.0005, 100, 1e5, 0, 1.0, 1.5, 0.0005, 2.4991517600353967e-07, 0.00005},
      // Elastic laws: Y = p_u / (0.65 a / (1 - b^2)); 80 / (0.65 4e4) and 50 / (0.65 2e4 / 0.91).
      {"52", 52, 9.0, 80, 4e4, 0, 1.0, 2, 0.003076923076923077, 0.003076923076923077, 0.0003076923076923077},
      {"44 b 0.3", 44, 9.0, 50, 2e4, 0.3, 1.0, 2, 0.0035, 0.000035, 0.00035},
      {"31 Y / 100", 31, 0.01, 50, 1e4, 0, 1.0, 2, 0.01, 0.0001, 0.001},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    const auto range = py_spring_range(r.code, r.y_ref, r.p_u, r.a, r.b, r.width, r.depth);
    EXPECT_NEAR(range.reference, r.reference, 1e-12 * r.reference);
    EXPECT_NEAR(range.limit, r.limit, 1e-9 * r.limit);
    EXPECT_NEAR(range.step, r.step, 1e-12 * r.step);
  }
}

TEST(PySpringFromCurve, SecantInsideTangentBeyond) {
  const PySpringRange range{0.1, 0.1, 0.01};
  const auto quadratic = [](double y) { return 3.0 * y + 2.0 * y * y; };
  // Beyond y_c: the five-point difference is exact for a quadratic, 3 + 4 y; secant 3 + 2 y.
  const PySpring beyond = py_spring_from_curve(quadratic, 0.2, range);
  EXPECT_NEAR(beyond.tangent, 3.8, 1e-12);
  EXPECT_NEAR(beyond.secant, 3.4, 1e-12);
  // At or inside y_c, and at y = 0, both are p(y_c) / y_c = 3 + 2 x 0.1.
  for (const double y : {0.0, 0.05, 0.1}) {
    const PySpring inside = py_spring_from_curve(quadratic, y, range);
    EXPECT_NEAR(inside.tangent, 3.2, 1e-12) << y;
    EXPECT_EQ(inside.tangent, inside.secant) << y;
  }
  const auto linear = [](double y) { return 7.5 * y; };
  for (const double y : {0.0, 0.3, 12.0}) {
    const PySpring s = py_spring_from_curve(linear, y, range);
    EXPECT_NEAR(s.tangent, 7.5, 1e-9) << y;
    EXPECT_NEAR(s.secant, 7.5, 1e-12) << y;
  }
  // An undefined range gives no spring rather than 0/0.
  for (const PySpringRange bad : {PySpringRange{0, 0, 0}, PySpringRange{1, 0.1, 0.0},
                                  PySpringRange{1, INFINITY, 0.1}, PySpringRange{1, NAN, 0.1}}) {
    const PySpring s = py_spring_from_curve(linear, 0.0, bad);
    EXPECT_EQ(s.tangent, 0.0);
    EXPECT_EQ(s.secant, 0.0);
  }
}

// A table of one node per case, the layer slots as given.
PyNodeTable table_of(const std::vector<std::array<double, 8>>& slots, double ultimate,
                     double reference) {
  PyNodeTable t;
  t.node_count = static_cast<std::int32_t>(slots.size());
  t.params = slots;
  t.py_depth.assign(slots.size(), 2.0);
  t.ultimate_resistance.assign(slots.size(), ultimate);
  t.residual_resistance.assign(slots.size(), 0.0);
  t.reference_deflection.assign(slots.size(), reference);
  t.effective_stress.assign(slots.size(), 20.0);
  return t;
}

TEST(ComputePySpringStiffness, NodesByCode) {
  // Slot 6 holds the code; the elastic law reads its spring modulus (kPa) from slot 4.
  const std::vector<std::array<double, 8>> slots = {
      {18, 0, 0, 0, 0, 11, 0, 0},     // air
      {18, 0, 0, 0, 0, 12.7, 0, 0},   // water (12.7 truncates to 12)
      {18, 0, 0, 2000, 0, 52, 0, 0},  // elastic, p = 2000 |y|
      {18, 0, 0, 2000, 0, 99, 0, 0},  // a code outside the set
      {18, 20, 0.02, 0.5, 0, 21, 0, 0},  // API soft clay with y50 = 0 below: undefined range
      {18, 0, 0, 0, 0, 52, 0, 0},     // elastic with a zero modulus: Y = p_u / 0
  };
  const auto table = table_of(slots, 100.0, 0.0);
  for (const double y : {0.0, 0.004, -0.004, 0.5}) {
    SCOPED_TRACE(y);
    std::vector<double> u(12, 0.0);
    for (std::size_t i = 0; i < 6; ++i) {
      u[2 * i] = y;
      u[2 * i + 1] = 99.0;  // rotations are not read
    }
    std::vector<double> tangent(6, -1.0), secant(6, -1.0);
    compute_py_spring_stiffness(table, 1, 0, 1.0, std::vector<double>(6, 1e6), u, tangent, secant);
    const std::vector<double> expected{0, 0, 2000, 0, 0, 0};
    for (std::size_t i = 0; i < 6; ++i) {
      EXPECT_NEAR(tangent[i], expected[i], 1e-9 * 2000) << i;
      EXPECT_NEAR(secant[i], expected[i], 1e-9 * 2000) << i;
    }
  }
}

TEST(ComputePySpringStiffness, SignOfDeflectionIsIgnoredOnANonlinearCurve) {
  // Matlock soft clay, su 20 kPa, y50 = 2.5 eps50 D = 0.025 m, p_u 60 kN/m.
  const auto table = table_of({{17, 20, 0.01, 0.5, 0, 22, 0, 0}}, 60.0, 0.025);
  for (const double y : {0.001, 0.02, 0.3}) {
    std::vector<double> t_pos(1), s_pos(1), t_neg(1), s_neg(1);
    compute_py_spring_stiffness(table, 1, 0, 1.0, std::vector<double>{1e6},
                                std::vector<double>{y, 0.0}, t_pos, s_pos);
    compute_py_spring_stiffness(table, 1, 0, 1.0, std::vector<double>{1e6},
                                std::vector<double>{-y, 0.0}, t_neg, s_neg);
    EXPECT_EQ(t_pos, t_neg) << y;
    EXPECT_EQ(s_pos, s_neg) << y;
    EXPECT_GT(s_pos[0], 0.0) << y;
  }
  // Beyond 8 y50 the curve is flat at p_u: tangent 0, secant p_u / y.
  std::vector<double> t(1), s(1);
  compute_py_spring_stiffness(table, 1, 0, 1.0, std::vector<double>{1e6},
                              std::vector<double>{0.3, 0.0}, t, s);
  EXPECT_NEAR(t[0], 0.0, 1e-9);
  EXPECT_NEAR(s[0], 60.0 / 0.3, 1e-9);
}

}  // namespace
}  // namespace borvane::lateralfe
