/*
 * Dense counterparts of the beam kernels: a quadratic root finder, a full column-major assembly of
 * the same element terms the profile matrix takes, and vector helpers whose convergence ratio goes
 * through norm_ratio, so no ratio is infinite or NaN. The vector helpers size themselves as 2n
 * entries, unlike the assembly's 2n + 2.
 */
#include "lateralfe/beam/fe_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "lateralfe/beam/beam_element.h"

namespace borvane::lateralfe {

void solve_quadratic(double a, double b, double c, QuadraticRoots& roots) {
  if (a != 0.0) {
    const double d = b * b - 4.0 * a * c;
    if (d < 0.0) {
      roots.flag = 2;
    } else if (d > 0.0) {
      const double r = std::sqrt(d);
      // For a = 1, b = -3, c = 2: D = 1, x1 = (1 + 3) / 2 = 2 and x2 = -(-3 + 1) / 2 = 1.
      roots.x1 = (r - b) / (2.0 * a);
      roots.x2 = -(b + r) / (2.0 * a);
      roots.flag = 0;
    } else {
      roots.x1 = -b / (2.0 * a);
      roots.x3 = roots.x1;
      roots.flag = 1;
    }
  } else if (b != 0.0) {
    roots.x1 = -c / b;
    roots.x3 = roots.x1;
    roots.flag = 1;
  } else {
    roots.flag = 2;
  }
}

void build_beam_soil_stiffness(std::span<const double> ei, std::span<const double> spring,
                               double pile_length, std::int32_t n, std::span<double> k,
                               std::int32_t head_condition) {
  if (n < 0) return;
  const auto un = static_cast<std::size_t>(n);
  const std::size_t m = 2 * un + 2;
  // Every size is checked before K is touched; for n = 0, ei may be empty and spring is not read.
  if (k.size() < m * m || ei.size() < un || (n > 0 && spring.size() < un + 1)) return;
  // Zeroed before the length test, so a bad length still yields a full zero K.
  std::fill_n(k.begin(), m * m, 0.0);
  // The negated comparison also rejects a NaN length.
  if (n < 1 || !(pile_length > 0.0) || !std::isfinite(pile_length)) return;
  const double l = pile_length / n;
  for (std::size_t e = 0; e < un; ++e) {
    const auto upper = beam_element_upper(BeamElementTerms::make(ei[e], l), l, spring[e], spring[e + 1]);
    for (std::size_t t = 0; t < upper.size(); ++t) {
      const std::size_t r = 2 * e + static_cast<std::size_t>(kBeamElementUpperIndex[t][0]);
      const std::size_t c = 2 * e + static_cast<std::size_t>(kBeamElementUpperIndex[t][1]);
      k[r + m * c] += upper[t];
      // Each off-diagonal term goes to both (r, c) and (c, r); a diagonal term is added once.
      if (r != c) k[c + m * r] += upper[t];
    }
  }
  // Only code 1 restrains the head here; 1 + m * 1 is entry (1, 1), theta_0 with itself.
  if (head_condition == 1) k[1 + m * 1] += 5000.0 * ei[0];
}

void multiply_square_matrix(std::span<const double> k, std::span<const double> x, std::span<double> y,
                            std::int32_t n) {
  if (n < 1) return;
  const std::size_t m = 2 * static_cast<std::size_t>(n);
  if (k.size() < m * m || x.size() < m || y.size() < m) return;
  // y is zeroed because the loop below only accumulates into it.
  std::fill_n(y.begin(), m, 0.0);
  for (std::size_t j = 0; j < m; ++j) {
    // Column by column, so k is read in its stored order.
    for (std::size_t i = 0; i < m; ++i) y[i] += k[i + m * j] * x[j];
  }
}

void add_vectors(std::span<const double> a, std::span<const double> b, std::span<double> c,
                 std::int32_t n) {
  if (n < 1) return;
  // For a beam of 2 elements, pass n = 3 to cover its 6 entries.
  const std::size_t m = 2 * static_cast<std::size_t>(n);
  if (a.size() < m || b.size() < m || c.size() < m) return;
  for (std::size_t i = 0; i < m; ++i) c[i] = a[i] + b[i];
}

void relative_change_norm(std::span<const double> x, std::span<const double> y, std::int32_t n,
                          std::span<double> d, double& ratio) {
  ratio = 0.0;
  if (n < 1) return;
  const std::size_t m = 2 * static_cast<std::size_t>(n);
  if (x.size() < m || y.size() < m || d.size() < m) return;
  for (std::size_t i = 0; i < m; ++i) d[i] = y[i] - x[i];
  // With x the old and y the new iterate, this is the step relative to the new values.
  ratio = norm_ratio(euclidean_norm(d.first(m)), euclidean_norm(y.first(m)));
}

double euclidean_norm(std::span<const double> v) {
  double sum = 0.0;
  for (const double e : v) sum += e * e;
  return std::sqrt(sum);
}

double norm_ratio(double num, double den) {
  // 0 / 0 counts as no change; a nonzero numerator over zero gives the largest double.
  if (den == 0.0) return num == 0.0 ? 0.0 : std::numeric_limits<double>::max();
  const double r = num / den;
  // The division itself can overflow, e.g. 1e300 / 1e-300, which is mapped to the largest double
  // as well.
  return std::isfinite(r) ? r : std::numeric_limits<double>::max();
}

}  // namespace borvane::lateralfe
