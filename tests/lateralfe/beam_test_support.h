#pragma once

#include <cmath>
#include <cstddef>
#include <random>
#include <utility>
#include <vector>

// Helpers of the lateral beam tests: a dense reference solver written independently of the
// profile solver, and random data.
namespace borvane::lateralfe::testing {

// Solves the dense column-ordered m x m system A x = b by Gaussian elimination with partial pivoting.
inline std::vector<double> dense_solve(std::vector<double> a, std::vector<double> b) {
  const std::size_t m = b.size();
  auto at = [&](std::size_t r, std::size_t c) -> double& { return a[r + m * c]; };
  for (std::size_t col = 0; col < m; ++col) {
    std::size_t piv = col;
    for (std::size_t r = col + 1; r < m; ++r) {
      if (std::abs(at(r, col)) > std::abs(at(piv, col))) piv = r;
    }
    if (piv != col) {
      for (std::size_t c = 0; c < m; ++c) std::swap(at(col, c), at(piv, c));
      std::swap(b[col], b[piv]);
    }
    for (std::size_t r = col + 1; r < m; ++r) {
      const double f = at(r, col) / at(col, col);
      for (std::size_t c = col; c < m; ++c) at(r, c) -= f * at(col, c);
      b[r] -= f * b[col];
    }
  }
  std::vector<double> x(m, 0.0);
  for (std::size_t i = m; i-- > 0;) {
    double s = b[i];
    for (std::size_t c = i + 1; c < m; ++c) s -= at(i, c) * x[c];
    x[i] = s / at(i, i);
  }
  return x;
}

inline std::vector<double> random_values(std::mt19937& rng, std::size_t count, double lo, double hi) {
  std::uniform_real_distribution<double> dist(lo, hi);
  std::vector<double> v(count);
  for (auto& e : v) e = dist(rng);
  return v;
}

inline double max_abs(const std::vector<double>& v) {
  double m = 0.0;
  for (const double e : v) m = std::max(m, std::abs(e));
  return m;
}

}  // namespace borvane::lateralfe::testing
