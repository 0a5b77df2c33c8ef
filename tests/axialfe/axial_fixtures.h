#pragma once

// Piles of the axial finite-element tests and the hand formulas of their springs.

#include <cmath>
#include <cstddef>
#include <vector>

#include "axialfe/solver/arc_length.h"
#include "engine/engine_fixture.h"
#include "model/codes.h"
#include "model/project.h"

namespace borvane::axialfe::testing {

inline constexpr double kPi = 3.141592653589793;

// One user-defined rock layer (code 400): fs = 100 kPa, qb = 5000 kPa, Er-m = 250 MPa, nu = 0.25,
// 20 m thick, dry.
inline engine::testing::LayerSpec user_rock(double erm = 250000.0) {
  engine::testing::LayerSpec s;
  s.thickness = 20.0;
  s.layer_type = model::LayerType::kCohesiveOrRock;
  s.model_code = model::LayerModelCode::kUserRock;
  s.params = {24.0, 2.5, 100.0, 5000.0, erm, 0.25, 0.0, 0.0};
  return s;
}

// A 10 m bored pile of 0.6 m diameter, E = 25 GPa, in the given layers.
struct PileFixture {
  model::LayerTable layers;
  AxialPileInput input;

  explicit PileFixture(model::LayerTable table, int n = 100, double load = 300.0)
      : layers(std::move(table)) {
    input.element_count = n;
    input.length = 10.0;
    input.diameter = 0.6;
    input.youngs_modulus = 2.5e7;
    input.section = engine::testing::circle(0.6);
    input.head_load = load;
    input.layers = &layers;
  }
  PileFixture(const PileFixture& o) : layers(o.layers), input(o.input) { input.layers = &layers; }
  PileFixture& operator=(const PileFixture&) = delete;

  double area() const { return kPi * 0.36 / 4.0; }
  double perimeter() const { return kPi * 0.6; }
  double ea() const { return area() * input.youngs_modulus; }
};

// O'Neill and Hassan (1994) rock T-Z hyperbola t(z) = z / (z / fs + 2.5 D / Erm), kPa.
inline double rock_t(double z, double fs, double d, double erm) {
  const double x = std::abs(z);
  return x / (x / fs + 2.5 * d / erm);
}
// Its slope dt/dz at z > 0.
inline double rock_t_slope(double z, double fs, double d, double erm) {
  const double b = 2.5 * d / erm;
  const double den = z / fs + b;
  return b / (den * den);
}
// Rigid circular base on an elastic half-space: q = 4 Erm w / (pi (1 - nu^2) D), at most qb.
inline double rock_q(double w, double qb, double d, double erm, double nu) {
  return std::min(qb, 4.0 * erm * std::abs(w) / (kPi * (1.0 - nu * nu) * d));
}

// Dense Gaussian elimination without pivoting for the test's own reference solutions (row-major).
inline std::vector<double> dense_solve(std::vector<std::vector<double>> a, std::vector<double> b) {
  const std::size_t m = b.size();
  for (std::size_t k = 0; k < m; ++k) {
    for (std::size_t i = k + 1; i < m; ++i) {
      const double f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < m; ++j) a[i][j] -= f * a[k][j];
      b[i] -= f * b[k];
    }
  }
  std::vector<double> x(m, 0.0);
  for (std::size_t k = m; k-- > 0;) {
    double s = b[k];
    for (std::size_t j = k + 1; j < m; ++j) s -= a[k][j] * x[j];
    x[k] = s / a[k][k];
  }
  return x;
}

}  // namespace borvane::axialfe::testing
