/*
 * Tests compute_beam_end_forces, which turns a beam's solved unknowns (a deflection and a rotation
 * per node, in pairs) into per-node deflection, rotation, moment, shear, depth and soil reaction.
 * NodeValues bundles the six output arrays, and end_forces passes them in the order the function
 * takes. The cases cover a single element worked by hand, a rigid rotation, degenerate sizes that
 * must leave the outputs untouched, and a pile assembled by build_beam_stiffness_matrix and solved
 * by solve_profile_beam, which is then checked for equilibrium.
 */
#include "lateralfe/beam/beam_end_forces.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "beam_test_support.h"
#include "lateralfe/beam/beam_kernels.h"

namespace borvane::lateralfe {
namespace {

struct NodeValues {
  std::vector<double> deflection, rotation, moment, shear, depth, reaction;
  // Every array holds one value per node; fill lets a test spot entries the function never wrote.
  explicit NodeValues(std::size_t nodes, double fill = 0.0)
      : deflection(nodes, fill), rotation(nodes, fill), moment(nodes, fill), shear(nodes, fill),
        depth(nodes, fill), reaction(nodes, fill) {}
};

bool end_forces(const std::vector<double>& u, double length, std::int32_t n,
                const std::vector<double>& ei, const std::vector<double>& spring, NodeValues& out) {
  return compute_beam_end_forces(u, length, n, out.deflection, out.rotation, out.moment, out.shear,
                                 ei, spring, out.depth, out.reaction);
}

TEST(BeamEndForces, SingleElementCases) {
  // n 1, L 1, EI 1: 12 EI/h^3 = 12, 6 EI/h^2 = 6, springs over half an element.
  struct Row {
    const char* name;
    std::vector<double> u, spring;
    std::vector<double> moment, shear, reaction;
  };
  const Row rows[] = {
      {"unit head deflection", {1, 0, 0, 0}, {0, 0}, {-6, 6}, {12, 12}, {0, 0}},
      {"with springs 2", {1, 0, 0, 0}, {2, 2}, {-6, 6}, {13, 12}, {-2, 0}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    NodeValues out(2);
    ASSERT_TRUE(end_forces(r.u, 1.0, 1, {1.0}, r.spring, out));
    EXPECT_EQ(out.moment, r.moment);
    EXPECT_EQ(out.shear, r.shear);
    EXPECT_EQ(out.reaction, r.reaction);
    EXPECT_EQ(out.depth, (std::vector<double>{0, 1}));
    EXPECT_EQ(out.deflection, (std::vector<double>{1, 0}));
  }
}

TEST(BeamEndForces, RigidRotationCarriesNoForceAndToeIsExact) {
  // w_i = theta0 x_i, theta_i = theta0 with no springs: no bending, no shear.
  const std::int32_t n = 3;
  const double theta0 = 0.01, h = 1.0 / 3.0;
  std::vector<double> u;
  for (int i = 0; i <= n; ++i) {
    u.push_back(theta0 * i * h);
    u.push_back(theta0);
  }
  u.back() = theta0;  // the toe rotation is the last unknown
  NodeValues out(4);
  // Each EI differs per element, so a zero result cannot come from equal stiffnesses cancelling.
  ASSERT_TRUE(end_forces(u, 1.0, n, {2e4, 3e4, 4e4}, std::vector<double>(4, 0.0), out));
  for (int i = 0; i <= n; ++i) {
    EXPECT_NEAR(out.moment[i], 0.0, 1e-9) << i;
    EXPECT_NEAR(out.shear[i], 0.0, 1e-9) << i;
  }
  EXPECT_EQ(out.depth[3], 1.0);  // the given length, not 3 x (1/3)
  EXPECT_DOUBLE_EQ(out.depth[1], h);
  EXPECT_DOUBLE_EQ(out.depth[2], 2 * h);
  EXPECT_EQ(out.rotation[3], theta0);
}

TEST(BeamEndForces, DegenerateInputWritesNothing) {
  for (const auto& [n, length] : {std::pair{0, 1.0}, std::pair{-2, 1.0}, std::pair{2, 0.0},
                                  std::pair{2, -1.0}}) {
    // The outputs are prefilled with 42 so that a partial write on refused input would show.
    NodeValues out(3, 42.0);
    EXPECT_FALSE(end_forces(std::vector<double>(6, 1.0), length, n, std::vector<double>(2, 1.0),
                            std::vector<double>(3, 1.0), out));
    EXPECT_EQ(out.moment, std::vector<double>(3, 42.0));
    EXPECT_EQ(out.depth, std::vector<double>(3, 42.0));
  }
}

TEST(BeamEndForces, SolvedPileIsInEquilibrium) {
  // A free-head pile on springs under H and M at the head: the head shear is H and the head moment
  // -M, the toe carries nothing, and the soil reactions over their tributary lengths balance H.
  std::mt19937 rng(204);
  for (const std::int32_t n : {1, 4, 30}) {
    SCOPED_TRACE(n);
    const double length = 12.0, h = length / n, load_h = 150.0, load_m = -80.0;
    const auto ei = testing::random_values(rng, n + 1, 1e5, 1e6);
    const auto spring = testing::random_values(rng, n + 1, 1e3, 5e4);
    BeamMatrix k;
    build_beam_stiffness_matrix(ei, spring, length, n, k, 0, 0.0);
    std::vector<double> f(k.size(), 0.0), u(k.size());
    f[0] = load_h;
    f[1] = load_m;
    ASSERT_TRUE(solve_profile_beam(k, f, u, n));
    NodeValues out(n + 1);
    // The assembly takes one EI per node (n + 1 values); the end forces take one per element, so
    // the last is dropped.
    ASSERT_TRUE(end_forces(u, length, n, std::vector<double>(ei.begin(), ei.end() - 1), spring, out));
    EXPECT_NEAR(out.shear[0], load_h, 1e-9 * load_h);
    EXPECT_NEAR(out.moment[0], -load_m, 1e-9 * load_h);
    EXPECT_NEAR(out.shear[n], 0.0, 1e-9 * load_h);
    EXPECT_NEAR(out.moment[n], 0.0, 1e-9 * load_h * length);
    double soil = 0.0;
    // The tributary lengths are h/2 at the two ends and h inside, so their sum is the pile length.
    for (std::int32_t i = 0; i <= n; ++i) soil += out.reaction[i] * ((i == 0 || i == n) ? h / 2 : h);
    EXPECT_NEAR(soil, -load_h, 1e-9 * load_h);
  }
}

}  // namespace
}  // namespace borvane::lateralfe
