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
#include "axialfe/solver/progress_lines.h"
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

PileFixture linear_pile(int n = 10, double load = 300.0) {
  return PileFixture(model::LayerTable(engine::testing::table_of({testing::user_rock()})), n, load);
}

// Steps that ended in a rejection restore the last accepted state: the same load factor and head
// displacement as the step before (or zero).
bool restores(const ArcLengthResult& r, std::size_t s) {
  const double lf = s == 0 ? 0.0 : r.load_factor[s - 1];
  const double u = s == 0 ? 0.0 : r.head_displacement[s - 1];
  return r.load_factor[s] == lf && r.head_displacement[s] == u;
}

TEST(ArcLengthSolver, StepRulesAndFinalTests) {
  struct Row {
    const char* name;
    int n;
    ArcLengthControls controls;
    Status status;
    int steps;                 // -1: not checked
    double first_load_factor;  // NaN: not checked
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  ArcLengthControls base = tight_controls();
  auto with = [&](auto change) {
    ArcLengthControls c = base;
    change(c);
    return c;
  };
  const Row rows[] = {
      // One element: both nodes carry their full springs, node 2 also the toe spring (the
      // displacement is checked against the 2 x 2 system below).
      {"one element", 1, base, Status::converged, -1, 0.1},
      // The very first predictor is positive (Du_prev = 0).
      {"first predictor positive", 10, base, Status::converged, -1, 0.1},
      // A fraction of 1 gives LF = 1 exactly on the first step; LF = 1 is accepted.
      {"LF exactly 1 accepted", 10, with([](auto& c) { c.initial_step_fraction = 1.0; }),
       Status::converged, 1, 1.0},
      // A rejected first step restores the zero state.
      {"rejection before acceptance", 10, with([](auto& c) { c.initial_step_fraction = 2.0; }),
       Status::converged, -1, 0.0},
      // No iterations: Rint stays zero, the ratio is exactly 1; the budget ends the run (s = budget).
      {"no iterations, budget", 10,
       with([](auto& c) { c.iteration_limit = 0; c.step_budget = 3; c.final_tolerance = 0.5; }),
       Status::budget_used, 3, 0.0},
      // ... or the displacement limit of 0, reached with max |u| = 0 = limit.
      {"no iterations, limit 0", 10,
       with([](auto& c) { c.iteration_limit = 0; c.displacement_limit = 0.0; }),
       Status::displacement_limit, 1, 0.0},
      {"no iterations, negative limit", 10,
       with([](auto& c) { c.iteration_limit = -3; c.displacement_limit = -1.0; }),
       Status::displacement_limit, 1, 0.0},
      // A step budget below 1: nothing done.
      {"no steps", 10, with([](auto& c) { c.step_budget = 0; }), Status::nothing_done, 0, nan},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PileFixture f = linear_pile(row.n);
    const ArcLengthResult r = solve_axial_pile_arc_length(f.input, row.controls, nullptr);
    EXPECT_EQ(r.status, row.status);
    if (row.steps >= 0) {
      EXPECT_EQ(r.steps_taken, row.steps);
    }
    EXPECT_EQ(r.load_factor.size(), static_cast<std::size_t>(r.steps_taken));
    EXPECT_EQ(r.axial_force.size(), static_cast<std::size_t>(r.steps_taken));
    if (!std::isnan(row.first_load_factor)) {
      ASSERT_GE(r.steps_taken, 1);
      EXPECT_DOUBLE_EQ(r.load_factor[0], row.first_load_factor);
    }
    if (row.first_load_factor == 0.0) {
      EXPECT_EQ(r.head_displacement[0], 0.0);
      for (const double v : r.axial_force[0]) EXPECT_EQ(v, 0.0);
    }
  }

  // One element, linear springs: [ke + c k, -ke; -ke, ke + c k + Kb] u = (P, 0), c = p L / 2.
  const PileFixture f = linear_pile(1);
  const ArcLengthResult r = solve_axial_pile_arc_length(f.input, base, nullptr);
  const double ke = f.ea() / 10.0;
  const double ks = testing::rock_t(kZ0, kFs, kD, kErm) / kZ0 * f.perimeter() * 5.0;
  const double kb = testing::rock_q(kZ0, kQb, kD, kErm, kNu) / kZ0 * f.area();
  const std::vector<double> u =
      testing::dense_solve({{ke + ks, -ke}, {-ke, ke + ks + kb}}, {300.0, 0.0});
  EXPECT_NEAR(r.displacement[0], u[0], 1e-9 * u[0]);
  EXPECT_NEAR(r.displacement[1], u[1], 1e-9 * u[0]);
}

TEST(ArcLengthSolver, LoadFactorAtTheGrowthBoundary) {
  // A linear first step of 0.85 is at most 0.85, so the next arc grows by sqrt(2 / 1): the second
  // predictor goes to 0.85 (1 + sqrt 2) > 1 and is rejected. The extrapolation rule would instead
  // have aimed at LF = 1 and been accepted.
  const PileFixture f = linear_pile();
  ArcLengthControls c = tight_controls();
  c.initial_step_fraction = 0.85;
  const ArcLengthResult r = solve_axial_pile_arc_length(f.input, c, nullptr);
  ASSERT_GE(r.steps_taken, 2);
  ASSERT_EQ(r.load_factor[0], 0.85);
  EXPECT_TRUE(restores(r, 1));
  EXPECT_EQ(r.status, Status::converged);
}

TEST(ArcLengthSolver, CorrectorRootChoice) {
  // d_k = Du.v + r_k Du.duF
  EXPECT_EQ(choose_corrector_root(2.0, -1.0, 0.0, 1.0), 2.0);   // d1 = 2 > d2 = -1
  EXPECT_EQ(choose_corrector_root(2.0, -1.0, 0.0, -1.0), -1.0); // d1 = -2 < d2 = 1
  EXPECT_EQ(choose_corrector_root(2.0, -1.0, 5.0, 0.0), -1.0);  // equal products: the second root
}

TEST(ArcLengthSolver, OvershootNeverEndsTheRunOnAStateThatCarriesNoLoad) {
  // A linear pile whose first step converges just above LF = 1: rejected and restored to zero.
  // Judged with the rejected state's internal forces the run would end at once as finished at zero
  // displacement; it must go on until the head load is carried.
  const PileFixture f = linear_pile();
  ArcLengthControls c = tight_controls();
  c.final_tolerance = 1e-6;
  c.initial_step_fraction = 1.0 + c.final_tolerance / 2.0;
  const ArcLengthResult r = solve_axial_pile_arc_length(f.input, c, nullptr);
  EXPECT_EQ(r.status, Status::converged);
  EXPECT_GT(r.steps_taken, 1);
  EXPECT_TRUE(restores(r, 0));
  EXPECT_LE(std::abs(1.0 - r.load_factor.back()), c.final_tolerance);
  EXPECT_GT(r.displacement[0], 0.0);
}

TEST(ArcLengthSolver, RejectedStepRecordsTheRestoredState) {
  // Two iterations per step are too few for the nonlinear pile's large first steps: they end
  // not converged, are rejected and record the state they restored.
  PileFixture f(model::LayerTable(engine::testing::table_of({testing::user_rock()})), 20, 2200.0);
  ArcLengthControls c = tight_controls();
  c.iteration_limit = 2;
  c.initial_step_fraction = 0.5;
  c.step_budget = 60;
  const ArcLengthResult r = solve_axial_pile_arc_length(f.input, c, nullptr);
  int rejected = 0;
  for (std::size_t s = 0; s < r.load_factor.size(); ++s) {
    for (const double v : r.axial_force[s]) ASSERT_TRUE(std::isfinite(v));
    if (!restores(r, s)) continue;
    ++rejected;
    // The row of a rejected step is the row of the state it restored.
    if (s == 0) {
      for (const double v : r.axial_force[s]) EXPECT_EQ(v, 0.0);
    } else {
      EXPECT_EQ(r.axial_force[s], r.axial_force[s - 1]);
    }
  }
  EXPECT_GT(rejected, 0);
  for (const double v : r.displacement) EXPECT_TRUE(std::isfinite(v));
  for (const double v : r.shaft_spring_force) EXPECT_TRUE(std::isfinite(v));
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(ArcLengthSolver, RefusedInputAndSupportFreePile) {
  struct Row {
    const char* name;
    void (*change)(PileFixture&, ArcLengthControls&);
    Status status;
  };
  const Row rows[] = {
      {"n 0", [](PileFixture& f, ArcLengthControls&) { f.input.element_count = 0; }, Status::refused},
      {"n 301", [](PileFixture& f, ArcLengthControls&) { f.input.element_count = 301; },
       Status::refused},
      {"L 0", [](PileFixture& f, ArcLengthControls&) { f.input.length = 0.0; }, Status::refused},
      {"L inf", [](PileFixture& f, ArcLengthControls&) { f.input.length = inf; }, Status::refused},
      {"D negative", [](PileFixture& f, ArcLengthControls&) { f.input.diameter = -0.6; },
       Status::refused},
      {"E NaN", [](PileFixture& f, ArcLengthControls&) { f.input.youngs_modulus = nan; },
       Status::refused},
      {"P 0", [](PileFixture& f, ArcLengthControls&) { f.input.head_load = 0.0; }, Status::refused},
      {"P NaN", [](PileFixture& f, ArcLengthControls&) { f.input.head_load = nan; },
       Status::refused},
      {"no layers", [](PileFixture& f, ArcLengthControls&) { f.layers.layer_count = 0; },
       Status::refused},
      {"no layer table", [](PileFixture& f, ArcLengthControls&) { f.input.layers = nullptr; },
       Status::refused},
      {"pipe inner above outer",
       [](PileFixture& f, ArcLengthControls&) {
         f.input.section = {model::SectionType::kPipe, {0.6, 0.7, 0.0, 0.0}};
       },
       Status::refused},
      {"section type 7",
       [](PileFixture& f, ArcLengthControls&) { f.input.section.type = 7; }, Status::refused},
      {"layer parameter NaN", [](PileFixture& f, ArcLengthControls&) { f.layers.params[0][2] = nan; },
       Status::refused},
      {"negative thickness", [](PileFixture& f, ArcLengthControls&) { f.layers.thickness[0] = -1; },
       Status::refused},
      {"fraction 0", [](PileFixture&, ArcLengthControls& c) { c.initial_step_fraction = 0.0; },
       Status::refused},
      {"fraction inf", [](PileFixture&, ArcLengthControls& c) { c.initial_step_fraction = inf; },
       Status::refused},
      {"tolerance NaN", [](PileFixture&, ArcLengthControls& c) { c.final_tolerance = nan; },
       Status::refused},
      {"tolerance negative", [](PileFixture&, ArcLengthControls& c) { c.final_tolerance = -1e-6; },
       Status::refused},
      {"tolerance 1", [](PileFixture&, ArcLengthControls& c) { c.final_tolerance = 1.0; },
       Status::refused},
      {"limit NaN", [](PileFixture&, ArcLengthControls& c) { c.displacement_limit = nan; },
       Status::refused},
      {"iterations 1001", [](PileFixture&, ArcLengthControls& c) { c.iteration_limit = 1001; },
       Status::refused},
      {"budget 10001", [](PileFixture&, ArcLengthControls& c) { c.step_budget = 10001; },
       Status::refused},
      // Air all along the pile: no spring holds the bar, so the set-up solve meets a zero pivot.
      {"all null",
       [](PileFixture& f, ArcLengthControls&) {
         f.layers.layer_type[0] = model::LayerType::kNull;
         f.layers.model_code[0] = model::LayerModelCode::kNullAir;
       },
       Status::budget_used},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PileFixture f = linear_pile();
    ArcLengthControls c = tight_controls();
    row.change(f, c);
    const ArcLengthResult r = solve_axial_pile_arc_length(f.input, c, nullptr);
    EXPECT_EQ(r.status, row.status);
    EXPECT_EQ(r.steps_taken, 0);
    EXPECT_TRUE(r.load_factor.empty());
    EXPECT_TRUE(r.axial_force.empty());
    for (const double v : r.displacement) EXPECT_EQ(v, 0.0);
    for (const double v : r.shaft_spring_force) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(r.toe_force, 0.0);
    if (row.status == Status::refused) {
      for (const double v : r.axial_rigidity) EXPECT_EQ(v, 0.0);
      for (const double v : r.unit_shaft_resistance) EXPECT_EQ(v, 0.0);
    } else {
      // The support-free pile keeps what set-up computed: EA = A E at every node.
      for (const double v : r.axial_rigidity) EXPECT_DOUBLE_EQ(v, f.ea());
    }
  }
}

TEST(ArcLengthSolver, ProgressTable) {
  const PileFixture f = linear_pile();
  std::ostringstream out;
  const ArcLengthResult r = solve_axial_pile_arc_length(f.input, tight_controls(), &out);
  ASSERT_EQ(r.status, Status::converged);
  std::istringstream lines(out.str());
  std::string line;
  ASSERT_TRUE(std::getline(lines, line));
  EXPECT_EQ(line, " Step    Iter     Tol        LF       Max_Dispt      Force         ArcL");
  int count = 0;
  int last_step = 0;
  while (std::getline(lines, line)) {
    ++count;
    ASSERT_EQ(line.size(), 4u + 8u + 11u + 10u + 12u + 14u + 14u) << line;
    last_step = std::stoi(line.substr(0, 4));
  }
  // A linear pile converges in one iteration per step.
  EXPECT_EQ(count, r.steps_taken);
  EXPECT_EQ(last_step, r.steps_taken);

  // Field layout by hand: I4, I8, D11.1, F10.5, F12.4, F14.3, F14.7.
  EXPECT_EQ(progress_line(3, 12, 1.2e-7, 0.5, 0.01234, 123.456, 0.001),
            "   3      12    0.1D-06   0.50000      0.0123       123.456     0.0010000");
  // Values that do not fit, and NaN, print as asterisks of the field's width.
  const std::string wide = progress_line(12345, 1, std::numeric_limits<double>::quiet_NaN(),
                                         123456.0, 0.0, 0.0, 0.0);
  EXPECT_EQ(wide.substr(0, 4), "****");
  EXPECT_EQ(wide.substr(12, 11), std::string(11, '*'));
  EXPECT_EQ(wide.substr(23, 10), std::string(10, '*'));

  // Nothing is written without a stream, and the run is the same.
  const ArcLengthResult quiet = solve_axial_pile_arc_length(f.input, tight_controls(), nullptr);
  EXPECT_EQ(quiet.load_factor, r.load_factor);
  EXPECT_EQ(quiet.displacement, r.displacement);
}

}  // namespace
}  // namespace borvane::axialfe
