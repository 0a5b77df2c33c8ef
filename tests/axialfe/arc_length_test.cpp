#include "axialfe/solver/arc_length.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "axial_fixtures.h"
#include "engine/settlement.h"

namespace borvane::axialfe {
namespace {

using testing::kPi;
using testing::PileFixture;
using Status = ArcLengthStatus;

constexpr double kFs = 100.0;      // kPa, the user rock's unit shaft resistance
constexpr double kQb = 5000.0;     // kPa
constexpr double kErm = 250000.0;  // kPa
constexpr double kNu = 0.25;
constexpr double kD = 0.6;
constexpr double kZ0 = 0.001 * kD;

ArcLengthControls tight_controls() {
  ArcLengthControls c;
  c.iteration_limit = 30;
  c.step_budget = 500;
  c.final_tolerance = 1e-10;
  c.displacement_limit = 1.0;
  c.initial_step_fraction = 0.1;
  return c;
}

// The bar-and-spring matrix of the linear (z0 secant) springs, dense, row-major.
std::vector<std::vector<double>> linear_system(const PileFixture& f) {
  const int n = f.input.element_count;
  const double h = f.input.length / n;
  const double k_area = testing::rock_t(kZ0, kFs, kD, kErm) / kZ0;   // kPa/m
  const double k_toe = testing::rock_q(kZ0, kQb, kD, kErm, kNu) / kZ0 * f.area();
  const double ke = f.ea() / h;
  std::vector<std::vector<double>> k(n + 1, std::vector<double>(n + 1, 0.0));
  for (int e = 0; e < n; ++e) {
    k[e][e] += ke;
    k[e + 1][e + 1] += ke;
    k[e][e + 1] -= ke;
    k[e + 1][e] -= ke;
  }
  for (int j = 0; j <= n; ++j) {
    const double trib = (j == 0 || j == n) ? h / 2.0 : h;
    k[j][j] += k_area * f.perimeter() * trib;
  }
  k[n][n] += k_toe;
  return k;
}

// Head stiffness of a bar on a Winkler foundation with a toe spring:
// K = EA lambda (Omega + tanh lambda L) / (1 + Omega tanh lambda L), lambda = sqrt(k' / EA),
// Omega = Kb / (EA lambda), k' the shaft spring per metre, Kb the toe spring.
double winkler_head_displacement(const PileFixture& f) {
  const double k_shaft = testing::rock_t(kZ0, kFs, kD, kErm) / kZ0 * f.perimeter();
  const double k_toe = testing::rock_q(kZ0, kQb, kD, kErm, kNu) / kZ0 * f.area();
  const double ea = f.ea();
  const double lambda = std::sqrt(k_shaft / ea);
  const double omega = k_toe / (ea * lambda);
  const double t = std::tanh(lambda * f.input.length);
  return f.input.head_load / (ea * lambda * (omega + t) / (1.0 + omega * t));
}

TEST(ArcLengthSolver, LinearPileMatchesLumpedSystemAndWinklerClosedForm) {
  double previous_error = 0.0;
  for (const int n : {100, 200}) {
    SCOPED_TRACE(n);
    const PileFixture f(model::LayerTable(engine::testing::table_of({testing::user_rock()})), n,
                        300.0);
    const ArcLengthResult r = solve_axial_pile_arc_length(f.input, tight_controls(), nullptr);
    ASSERT_EQ(r.status, Status::converged);
    for (const double u : r.displacement) ASSERT_LT(std::abs(u), kZ0);  // every spring linear

    std::vector<double> load(n + 1, 0.0);
    load[0] = f.input.head_load;
    const std::vector<double> u = testing::dense_solve(linear_system(f), load);
    EXPECT_NEAR(r.displacement[0], u[0], 1e-8 * u[0]);
    EXPECT_NEAR(r.displacement[n], u[n], 1e-8 * u[0]);

    const double closed = winkler_head_displacement(f);
    const double error = std::abs(r.displacement[0] - closed) / closed;
    if (n == 100) {
      EXPECT_LT(error, 1e-3);
    } else {
      // Lumped springs and linear bars converge as h^2: halving h cuts the error to a quarter.
      EXPECT_NEAR(error / previous_error, 0.25, 0.03);
    }
    previous_error = error;
  }
}

// Equilibrium of the secant system K_bar u + s(u) = P e1 by the test's own Newton iteration with the
// analytic slopes of the rock curves (the spring rule: linear up to z0 with the secant at z0).
std::vector<double> newton_equilibrium(const PileFixture& f) {
  const int n = f.input.element_count;
  const double h = f.input.length / n;
  const double ke = f.ea() / h;
  std::vector<double> area(n + 1);
  for (int j = 0; j <= n; ++j) area[j] = f.perimeter() * ((j == 0 || j == n) ? h / 2.0 : h);
  const auto shaft = [&](double u, double& slope) {
    const double z = std::abs(u);
    if (z <= kZ0) {
      slope = testing::rock_t(kZ0, kFs, kD, kErm) / kZ0;
      return slope * u;
    }
    slope = testing::rock_t_slope(z, kFs, kD, kErm);
    return std::copysign(testing::rock_t(z, kFs, kD, kErm), u);
  };
  const auto toe = [&](double u, double& slope) {
    const double z = std::abs(u);
    if (z <= kZ0) {
      slope = testing::rock_q(kZ0, kQb, kD, kErm, kNu) / kZ0;
      return slope * u;
    }
    const double q = testing::rock_q(z, kQb, kD, kErm, kNu);
    slope = q < kQb ? 4.0 * kErm / (kPi * (1.0 - kNu * kNu) * kD) : 0.0;
    return std::copysign(q, u);
  };
  std::vector<double> u(n + 1, 0.0);
  for (int it = 0; it < 100; ++it) {
    std::vector<std::vector<double>> jac(n + 1, std::vector<double>(n + 1, 0.0));
    std::vector<double> g(n + 1, 0.0);
    for (int e = 0; e < n; ++e) {
      const double d = ke * (u[e] - u[e + 1]);
      g[e] += d;
      g[e + 1] -= d;
      jac[e][e] += ke;
      jac[e + 1][e + 1] += ke;
      jac[e][e + 1] -= ke;
      jac[e + 1][e] -= ke;
    }
    for (int j = 0; j <= n; ++j) {
      double slope = 0.0;
      g[j] += shaft(u[j], slope) * area[j];
      jac[j][j] += slope * area[j];
    }
    double slope = 0.0;
    g[n] += toe(u[n], slope) * f.area();
    jac[n][n] += slope * f.area();
    g[0] -= f.input.head_load;
    for (double& v : g) v = -v;
    const std::vector<double> du = testing::dense_solve(jac, g);
    double change = 0.0;
    for (int j = 0; j <= n; ++j) {
      u[j] += du[j];
      change = std::max(change, std::abs(du[j]));
    }
    if (change < 1e-15) break;
  }
  return u;
}

TEST(ArcLengthSolver, NonlinearPileReachesTheSecantEquilibrium) {
  for (const int n : {100, 300}) {
    SCOPED_TRACE(n);
    // Ultimate resistance fs p L + qb A = 1885.0 + 1413.7 kN; two thirds of it at the head.
    const double ultimate = kFs * kPi * kD * 10.0 + kQb * kPi * kD * kD / 4.0;
    PileFixture f(model::LayerTable(engine::testing::table_of({testing::user_rock()})), n,
                  2.0 / 3.0 * ultimate);
    ArcLengthControls c = tight_controls();
    c.final_tolerance = 1e-6;
    const ArcLengthResult r = solve_axial_pile_arc_length(f.input, c, nullptr);
    ASSERT_EQ(r.status, Status::converged);
    ASSERT_GE(r.steps_taken, 1);
    EXPECT_LE(std::abs(1.0 - r.load_factor.back()), c.final_tolerance + 1e-6);
    // Every spring well into its curve.
    for (const double u : r.displacement) EXPECT_GT(u, 2.0 * kZ0);

    // Force balance: by Cauchy-Schwarz the sum of the out-of-balance entries is at most
    // sqrt(n + 1) times their norm, which the final test bounds by tolerance x P.
    const double bound = c.final_tolerance * f.input.head_load * std::sqrt(n + 1.0);
    double springs = 0.0;
    for (const double s : r.shaft_spring_force) springs += s;
    EXPECT_NEAR(springs + r.toe_force, f.input.head_load, bound);
    EXPECT_NEAR(f.input.head_load - springs, r.toe_force, bound);

    const std::vector<double> u = newton_equilibrium(f);
    EXPECT_NEAR(r.displacement[0], u[0], 1e-5 * u[0]);
    EXPECT_NEAR(r.displacement[n], u[n], 1e-5 * u[0]);

    // The load-transfer method on the same pile and load.
    engine::SettlementInput in;
    in.element_count = n;
    in.length = f.input.length;
    in.diameter = kD;
    in.youngs_modulus = f.input.youngs_modulus;
    in.section = f.input.section;
    in.layers = &f.layers;
    in.head_load = f.input.head_load;
    in.load_direction = model::LoadDirection::kCompression;
    const engine::SettlementResult lt = engine::run_load_transfer_method(in, {});
    ASSERT_EQ(lt.run_status, model::RunStatus::kLoadTransferDone);
    EXPECT_NEAR(r.displacement[0], lt.design_load_settlement, 0.01 * lt.design_load_settlement);
  }
}

}  // namespace
}  // namespace borvane::axialfe
