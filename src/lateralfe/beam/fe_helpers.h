#pragma once

#include <cstdint>
#include <span>

// Small dense helpers of the lateral beam model, whose vector of unknowns for n elements is
// w_0, theta_0, w_1, theta_1, ..., w_n, theta_n (2n + 2 values, the pile head first). Square matrices
// are dense and stored column by column: entry (r, c), counted from 0, of an m-row matrix at r + m c.
namespace borvane::lateralfe {

// Real roots of a x^2 + b x + c = 0. Only the members that the case names are written, so a caller
// can keep earlier values in the others:
//   a != 0, D = b^2 - 4ac < 0:  flag = 2;
//   a != 0, D > 0:              x1 = (sqrt(D) - b) / 2a, x2 = -(b + sqrt(D)) / 2a, flag = 0;
//   a != 0, D == 0:             x1 = x3 = -b / 2a, flag = 1;
//   a == 0, b != 0:             x1 = x3 = -c / b, flag = 1;
//   a == 0, b == 0:             flag = 2.
// Comparisons with zero are exact. x1 takes +sqrt(D), so for a > 0 it is the larger root.
struct QuadraticRoots {
  double x1 = 0.0;
  double x2 = 0.0;
  double x3 = 0.0;  // the single or double root
  std::int32_t flag = 0;  // 0 two roots, 1 one root, 2 no real root
};
void solve_quadratic(double a, double b, double c, QuadraticRoots& roots);

// Dense stiffness matrix K, (2n + 2) x (2n + 2), of n equal beam elements over the pile length L
// (m), with bending stiffness ei[e] for element e (n values, kN.m2) and soil springs spring[i]
// (n + 1 values, kN/m per m) lumped at the nodes over half an element on each side; head_condition 1
// restrains the head rotation with 5000 ei[0] (kN.m/rad), any other value leaves the head free.
// Writes all (2n + 2)^2 entries of K: zero for n = 0 and, as nothing can be assembled, for L not
// positive and finite. n < 0 or spans too short: nothing is written.
void build_beam_soil_stiffness(std::span<const double> ei, std::span<const double> spring,
                               double pile_length, std::int32_t n, std::span<double> k,
                               std::int32_t head_condition);

// The vector helpers count in pairs: they work on 2n entries. To use them on the (2n + 2)-vectors
// of a beam of n elements, pass n + 1.

// y = K x with K a dense 2n x 2n matrix (column stride 2n). n < 1 or short spans: nothing written.
void multiply_square_matrix(std::span<const double> k, std::span<const double> x, std::span<double> y,
                            std::int32_t n);

// c = a + b over 2n entries. n < 1 or short spans: nothing written.
void add_vectors(std::span<const double> a, std::span<const double> b, std::span<double> c,
                 std::int32_t n);

// d = y - x over 2n entries and ratio = |d| / |y| (Euclidean norms), a convergence measure.
// n < 1 or short spans: d unwritten and ratio 0. A zero y gives ratio 0 when d is zero too and the
// largest double otherwise (no infinity or NaN).
void relative_change_norm(std::span<const double> x, std::span<const double> y, std::int32_t n,
                          std::span<double> d, double& ratio);

// |v| over all entries (a plain sum of squares, no scaling).
double euclidean_norm(std::span<const double> v);

// The ratio num / den of two norms that is never infinite or NaN: 0 when both are zero, the largest
// double when only den is zero.
double norm_ratio(double num, double den);

}  // namespace borvane::lateralfe
