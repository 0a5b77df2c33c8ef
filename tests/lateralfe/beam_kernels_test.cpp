#include "lateralfe/beam/beam_kernels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "beam_test_support.h"
#include "lateralfe/beam/fe_helpers.h"

namespace borvane::lateralfe {
namespace {

using testing::dense_solve;
using testing::max_abs;
using testing::random_values;

TEST(BeamMatrix, ProfileOfTheBeam) {
  // First rows of columns 1..10 counted from 1: 1, 1, 1, 1, 3, 3, 5, 5, 7, 7.
  const std::int32_t expected[] = {0, 0, 0, 0, 2, 2, 4, 4, 6, 6};
  const BeamMatrix k(4);
  ASSERT_EQ(k.size(), 10);
  EXPECT_EQ(k.element_count(), 4);
  for (std::int32_t c = 0; c < 10; ++c) EXPECT_EQ(k.first_row(c), expected[c]) << c;
}

TEST(BuildBeamStiffnessMatrix, BandEqualsTheDenseAssembly) {
  std::mt19937 rng(24);
  for (const std::int32_t n : {1, 2, 3, 7, 40}) {
    const std::size_t m = 2 * static_cast<std::size_t>(n) + 2;
    const auto node_ei = random_values(rng, n + 1, 1e3, 1e7);
    const auto spring = random_values(rng, n + 1, 0.0, 1e5);
    const std::vector<double> element_ei(node_ei.begin(), node_ei.begin() + n);
    for (const std::int32_t head : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << "n " << n << " head " << head);
      BeamMatrix band;
      build_beam_stiffness_matrix(node_ei, spring, 17.5, n, band, head, 0.0);
      std::vector<double> dense(m * m);
      build_beam_soil_stiffness(element_ei, spring, 17.5, n, dense, head);
      const auto from_band = band.to_dense();
      ASSERT_EQ(from_band.size(), dense.size());
      for (std::size_t i = 0; i < dense.size(); ++i) {
        EXPECT_NEAR(from_band[i], dense[i], 1e-12 * std::abs(dense[i])) << i;
      }
    }
    // A partly restrained head adds exactly the rotational spring to the head rotation.
    BeamMatrix free_head, spring_head;
    build_beam_stiffness_matrix(node_ei, spring, 17.5, n, free_head, 0, 0.0);
    build_beam_stiffness_matrix(node_ei, spring, 17.5, n, spring_head, 2, 12345.5);
    auto expected = free_head.to_dense();
    expected[1 + m * 1] += 12345.5;
    EXPECT_EQ(spring_head.to_dense(), expected);
    // Other codes leave the head as assembled.
    BeamMatrix other;
    build_beam_stiffness_matrix(node_ei, spring, 17.5, n, other, 3, 12345.5);
    EXPECT_EQ(other, free_head);
  }
}

TEST(BuildBeamStiffnessMatrix, RebuildClearsAndResizes) {
  BeamMatrix k(10);
  k.set(5, 5, 99.0);
  build_beam_stiffness_matrix(std::vector<double>(3, 1.0), std::vector<double>(3, 0.0), 2.0, 2, k,
                              0, 0.0);
  EXPECT_EQ(k.size(), 6);
  build_beam_stiffness_matrix(std::vector<double>(3, 1.0), std::vector<double>(3, 0.0), 0.0, 2, k,
                              0, 0.0);
  EXPECT_EQ(k.to_dense(), std::vector<double>(36, 0.0));  // no length: the zero matrix, no 1/0
}

// A symmetric positive-definite matrix of the beam's profile with random entries: off-diagonal
// entries in [-1, 1], each diagonal entry one more than its row's off-diagonal magnitudes.
BeamMatrix random_spd_beam(std::mt19937& rng, std::int32_t n) {
  BeamMatrix k(n);
  std::uniform_real_distribution<double> dist(-1.0, 1.0);
  std::vector<double> row_sum(static_cast<std::size_t>(k.size()), 0.0);
  for (std::int32_t c = 0; c < k.size(); ++c) {
    for (std::int32_t r = k.first_row(c); r < c; ++r) {
      const double v = dist(rng);
      k.set(r, c, v);
      row_sum[r] += std::abs(v);
      row_sum[c] += std::abs(v);
    }
  }
  for (std::int32_t c = 0; c < k.size(); ++c) k.set(c, c, row_sum[c] + 0.5 + std::abs(dist(rng)));
  return k;
}

TEST(SolveProfileBeam, AgreesWithDenseEliminationAndLeavesInputs) {
  std::mt19937 rng(6106);
  for (const std::int32_t n : {1, 2, 3, 10, 75, 300}) {
    for (int trial = 0; trial < (n < 100 ? 5 : 1); ++trial) {
      SCOPED_TRACE(::testing::Message() << "n " << n << " trial " << trial);
      const BeamMatrix k = random_spd_beam(rng, n);
      const BeamMatrix k_copy = k;
      const auto b = random_values(rng, k.size(), -10.0, 10.0);
      const auto b_copy = b;
      std::vector<double> x(b.size(), 7.0);
      ASSERT_TRUE(solve_profile_beam(k, b, x, n));
      const auto reference = dense_solve(k.to_dense(), b);
      const double scale = max_abs(reference);
      for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], reference[i], 1e-10 * scale);
      EXPECT_EQ(k, k_copy);
      EXPECT_EQ(b, b_copy);
    }
  }
}

TEST(SolveProfileBeam, IndefiniteButRegularMatrixIsSolved) {
  // A softening spring may make the tangent matrix indefinite; a negative pivot is no failure.
  const std::vector<double> ei(3, 100.0), spring{50.0, -400.0, 50.0};
  BeamMatrix k;
  build_beam_stiffness_matrix(ei, spring, 2.0, 2, k, 0, 0.0);
  const std::vector<double> b{1, 0, 0, 0, 0, 0};
  std::vector<double> x(6);
  ASSERT_TRUE(solve_profile_beam(k, b, x, 2));
  const auto reference = dense_solve(k.to_dense(), b);
  for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(x[i], reference[i], 1e-10 * max_abs(reference));
}

TEST(SolveProfileBeam, SingularBeamIsRefused) {
  // A free head and no springs: the beam floats, the decomposition meets a zero pivot.
  for (const std::int32_t n : {1, 4}) {
    BeamMatrix k;
    build_beam_stiffness_matrix(std::vector<double>(n + 1, 1000.0), std::vector<double>(n + 1, 0.0),
                                5.0, n, k, 0, 0.0);
    std::vector<double> b(k.size(), 1.0), x(k.size(), 3.0);
    EXPECT_FALSE(solve_profile_beam(k, b, x, n)) << n;
    EXPECT_EQ(x, std::vector<double>(k.size(), 0.0));
  }
  // A matrix made for another element count is refused too.
  const BeamMatrix k(3);
  std::vector<double> b(8, 1.0), x(8, 3.0);
  EXPECT_FALSE(solve_profile_beam(k, b, x, 2));
}

TEST(SolveProfileBeam, EntriesOutsideTheProfileAreNotStored) {
  std::mt19937 rng(7);
  BeamMatrix k = random_spd_beam(rng, 5);
  const auto before = k;
  k.set(0, 7, 123.0);  // above the profile of column 7 (first row 4)
  k.add(9, 2, 5.0);    // below the diagonal and outside the profile
  EXPECT_EQ(k, before);
  EXPECT_EQ(k.at(0, 7), 0.0);
  EXPECT_EQ(k.at(7, 0), 0.0);
  EXPECT_EQ(k.at(6, 4), k.at(4, 6));  // inside the band the lower triangle mirrors the upper
}

TEST(BeamKernels, CantileverAgainstClosedForm) {
  // A cantilever fixed at the head by stiff springs on the head deflection and rotation, loaded by
  // P at the toe: tip deflection P L^3 / (3 EI), tip rotation P L^2 / (2 EI), head moment P L, which
  // cubic beam elements reproduce exactly at the nodes.
  const std::int32_t n = 4;
  const double length = 2.0, ei = 1000.0, p = 10.0;
  const double l = length / n;
  std::vector<double> spring(n + 1, 0.0);
  spring[0] = 1e14 / (0.5 * l);  // nodal spring 1e14 kN/m
  BeamMatrix k;
  build_beam_stiffness_matrix(std::vector<double>(n + 1, ei), spring, length, n, k, 2, 1e14);
  std::vector<double> f(k.size(), 0.0), u(k.size());
  f[2 * n] = p;
  ASSERT_TRUE(solve_profile_beam(k, f, u, n));
  EXPECT_NEAR(u[2 * n], 10.0 * 8.0 / 3000.0, 1e-9);  // 0.0266667 m
  EXPECT_NEAR(u[2 * n + 1], 10.0 * 4.0 / 2000.0, 1e-9);  // 0.02 rad

  std::vector<double> y(n + 1), t(n + 1), mom(n + 1), v(n + 1), reaction(n + 1);
  compute_beam_nodal_results(n, length, u, std::vector<double>(n + 1, 0.0), spring,
                             std::vector<double>(n + 1, ei), y, t, mom, v, reaction);
  // The moment falls linearly from P L at the support to 0 at the tip; the shear is P throughout
  // (the support's spring reaction is the head node's share).
  for (std::int32_t i = 0; i <= n; ++i) {
    EXPECT_NEAR(std::abs(mom[i]), p * (length - i * l), 1e-6) << i;
    if (i > 0) {
      EXPECT_NEAR(std::abs(v[i]), p, 1e-6) << i;
    }
  }
  EXPECT_NEAR(v[0], 0.0, 1e-6);  // no load at the head: the support is the head's own spring
}

TEST(BeamKernels, ProductAndResidualRatio) {
  std::mt19937 rng(3);
  const std::int32_t n = 6;
  BeamMatrix k;
  build_beam_stiffness_matrix(random_values(rng, n + 1, 1e3, 1e5), random_values(rng, n + 1, 0, 1e4),
                              9.0, n, k, 1, 0.0);
  const auto x = random_values(rng, k.size(), -1.0, 1.0);
  std::vector<double> y(k.size());
  multiply_beam_stiffness(k, x, y, n);
  const auto dense = k.to_dense();
  const std::size_t m = x.size();
  for (std::size_t r = 0; r < m; ++r) {
    double s = 0.0;
    for (std::size_t c = 0; c < m; ++c) s += dense[r + m * c] * x[c];
    EXPECT_NEAR(y[r], s, 1e-9 * max_abs(y)) << r;
  }

  // R = lambda F_ref - F_int; ratio over F_ref, not lambda F_ref.
  const std::vector<double> f_ref{3, 0, 0, 4}, half{1.5, 0, 0, 2};
  std::vector<double> r(4);
  double ratio = -1.0;
  compute_residual_ratio_beam(1, half, f_ref, r, 0.5, ratio);
  EXPECT_EQ(ratio, 0.0);
  compute_residual_ratio_beam(1, std::vector<double>(4, 0.0), f_ref, r, 1.0, ratio);
  EXPECT_EQ(ratio, 1.0);
  compute_residual_ratio_beam(1, std::vector<double>(4, 0.0), f_ref, r, 2.0, ratio);
  EXPECT_EQ(ratio, 2.0);
  EXPECT_EQ(r, (std::vector<double>{6, 0, 0, 8}));
  compute_residual_ratio_beam(1, std::vector<double>(4, 0.0), std::vector<double>(4, 0.0), r, 1.0,
                              ratio);
  EXPECT_EQ(ratio, 0.0);  // zero reference load, nothing out of balance: no 0/0
}

TEST(ComputeBeamNodalResults, SoilMovementAndToe) {
  // Rigid lateral translation y = 0.01 m, no rotation, L 2, n 2 (l = 1): the beam terms vanish, so
  // each node's shear is only its half-element springs: head and toe 0.5 l k y, the middle node the
  // half-spring of the element below it.
  const std::vector<double> u{0.01, 0, 0.01, 0, 0.01, 0};
  const std::vector<double> ei(3, 5e4), spring{100, 200, 300}, movement{20, 30, 40};
  std::vector<double> y(3), t(3), mom(3), v(3), reaction(3);
  compute_beam_nodal_results(2, 2.0, u, movement, spring, ei, y, t, mom, v, reaction);
  EXPECT_EQ(mom, std::vector<double>(3, 0.0));
  EXPECT_NEAR(v[0], 0.5 * 100 * 0.01, 1e-12);
  EXPECT_NEAR(v[1], 0.5 * 200 * 0.01, 1e-12);
  EXPECT_NEAR(v[2], -0.5 * 300 * 0.01, 1e-12);
  // Reaction k (movement / 1000 - y), except at the toe: -k y.
  EXPECT_NEAR(reaction[0], 100 * (0.020 - 0.01), 1e-12);
  EXPECT_NEAR(reaction[1], 200 * (0.030 - 0.01), 1e-12);
  EXPECT_NEAR(reaction[2], -300 * 0.01, 1e-12);

  // With no springs a rigid translation carries no force at all.
  compute_beam_nodal_results(2, 2.0, u, movement, std::vector<double>(3, 0.0), ei, y, t, mom, v,
                             reaction);
  EXPECT_EQ(v, std::vector<double>(3, 0.0));
  EXPECT_EQ(mom, std::vector<double>(3, 0.0));
  // The toe reports its own rotation, the last unknown.
  const std::vector<double> u2{0.5, 0.1, 0.5, 0.2, 0.5, 0.25};
  compute_beam_nodal_results(2, 2.0, u2, movement, spring, ei, y, t, mom, v, reaction);
  EXPECT_EQ(t, (std::vector<double>{0.1, 0.2, 0.25}));
  EXPECT_EQ(y, std::vector<double>(3, 0.5));
}

}  // namespace
}  // namespace borvane::lateralfe
