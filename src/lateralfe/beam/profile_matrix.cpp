/*
 * Keeps a symmetric matrix as the stored part of each column between a per-column first row and
 * the diagonal, with first_ and start_ fixed by the constructor from the caller's rule. Element
 * access folds (r, c) into the upper triangle and maps it through index into values_; anything
 * outside the profile reads as zero and is dropped on write. factor_profile_ldlt copies A and
 * replaces each column in turn with U and its pivot, which fits because the factor stays within
 * the profile; solve_profile_factored consumes that copy, and solve_profile_ldlt chains the two
 * through a temporary.
 */
#include "lateralfe/beam/profile_matrix.h"

#include <algorithm>
#include <cmath>

namespace borvane::lateralfe {

ProfileMatrix::ProfileMatrix(std::int32_t size, const FirstRow& first_row) {
  // A size of zero or less leaves the default empty matrix: size 0, no storage.
  if (size <= 0) return;
  size_ = size;
  first_.resize(static_cast<std::size_t>(size));
  start_.resize(static_cast<std::size_t>(size) + 1);
  std::size_t offset = 0;
  for (std::int32_t c = 0; c < size; ++c) {
    // Clamping keeps each column non-empty: a rule giving -2 for column 1 yields 0, one giving 5
    // for column 3 yields 3 (diagonal only); an empty rule stores whole columns.
    const std::int32_t f = std::clamp(first_row ? first_row(c) : 0, std::int32_t{0}, c);
    first_[c] = f;
    start_[c] = offset;
    // With the beam rule and size 6 the column lengths 1, 2, 3, 4, 3, 4 give offsets 0, 1, 3, 6,
    // 10, 13 and 17 stored values.
    offset += static_cast<std::size_t>(c - f + 1);
  }
  // The extra offset lets column() take each length as start_[c + 1] - start_[c], the last column
  // included.
  start_[size] = offset;
  values_.assign(offset, 0.0);
}

bool ProfileMatrix::in_profile(std::int32_t r, std::int32_t c) const {
  // With r <= c, r >= 0 also rules out a negative c, and c < size_ is tested before first_[c] is
  // read.
  if (r > c) std::swap(r, c);
  return r >= 0 && c < size_ && r >= first_[c];
}

double ProfileMatrix::at(std::int32_t r, std::int32_t c) const {
  if (r > c) std::swap(r, c);
  if (!in_profile(r, c)) return 0.0;
  return values_[index(r, c)];
}

void ProfileMatrix::set(std::int32_t r, std::int32_t c, double value) {
  if (r > c) std::swap(r, c);
  // A write outside the profile is dropped silently, so an assembly must match the profile the
  // matrix was made with.
  if (in_profile(r, c)) values_[index(r, c)] = value;
}

void ProfileMatrix::add(std::int32_t r, std::int32_t c, double value) {
  if (r > c) std::swap(r, c);
  if (in_profile(r, c)) values_[index(r, c)] += value;
}

void ProfileMatrix::clear() { std::fill(values_.begin(), values_.end(), 0.0); }

std::vector<double> ProfileMatrix::to_dense() const {
  const auto m = static_cast<std::size_t>(size_);
  std::vector<double> dense(m * m, 0.0);
  for (std::int32_t c = 0; c < size_; ++c) {
    // Each stored value goes to both triangles; the diagonal is written twice with the same value.
    for (std::int32_t r = first_[c]; r <= c; ++r) {
      const double v = values_[index(r, c)];
      dense[static_cast<std::size_t>(r) + m * static_cast<std::size_t>(c)] = v;
      dense[static_cast<std::size_t>(c) + m * static_cast<std::size_t>(r)] = v;
    }
  }
  return dense;
}

std::span<const double> ProfileMatrix::column(std::int32_t c) const {
  return std::span<const double>(values_).subspan(start_[c], start_[c + 1] - start_[c]);
}

std::span<double> ProfileMatrix::column(std::int32_t c) {
  return std::span<double>(values_).subspan(start_[c], start_[c + 1] - start_[c]);
}

void ProfileMatrix::multiply(std::span<const double> x, std::span<double> y) const {
  const auto m = static_cast<std::size_t>(size_);
  if (x.size() < m || y.size() < m) return;
  // y must start at zero because off-diagonal terms of later columns add into earlier rows.
  std::fill_n(y.begin(), m, 0.0);
  for (std::int32_t c = 0; c < size_; ++c) {
    const auto col = column(c);
    const std::int32_t f = first_[c];
    double sum = 0.0;  // row c of the lower triangle: the mirrors of column c
    // Each stored off-diagonal a(r, c) acts twice: on y[r] through x[c], and through its mirror on
    // y[c] through x[r].
    for (std::int32_t r = f; r < c; ++r) {
      const double v = col[static_cast<std::size_t>(r - f)];
      y[r] += v * x[c];
      sum += v * x[r];
    }
    y[c] += sum + col.back() * x[c];
  }
}

bool factor_profile_ldlt(const ProfileMatrix& a, ProfileMatrix& factor) {
  // Copying A gives factor A's profile; each column j is then wholly replaced, U above the
  // diagonal and the pivot on it.
  factor = a;  // A's profile; overwritten column by column below
  const std::int32_t m = a.size();
  // g[i] holds U(i, j) times the pivot d_i for the current column j; it is rewritten for each j,
  // and only entries hj..j - 1 are current.
  std::vector<double> g(static_cast<std::size_t>(m), 0.0);  // partly reduced column j
  for (std::int32_t j = 0; j < m; ++j) {
    const std::int32_t hj = a.first_row(j);
    const auto a_col = a.column(j);
    auto f_col = factor.column(j);
    for (std::int32_t i = hj; i < j; ++i) {
      // Only rows stored in both column i and column j contribute, hence the later of the two
      // first rows.
      const std::int32_t lo = std::max(a.first_row(i), hj);
      const auto f_i = factor.column(i);
      const std::int32_t hi = a.first_row(i);
      double sum = 0.0;
      // Column i of the factor starts at its own first row hi, so row k sits at k - hi.
      for (std::int32_t k = lo; k < i; ++k) sum += f_i[static_cast<std::size_t>(k - hi)] * g[k];
      g[i] = a_col[static_cast<std::size_t>(i - hj)] - sum;
      // Column i < j is already final, so its last entry is the pivot d_i.
      f_col[static_cast<std::size_t>(i - hj)] = g[i] / factor.column(i).back();
    }
    double pivot = a_col.back();
    // d_j = a_jj minus the sum of U(k, j) g_k. For A = [[4, 2], [2, 3]]: d_0 = 4, g_0 = 2, U(0, 1)
    // = 0.5 and d_1 = 3 - 0.5 * 2 = 2.
    for (std::int32_t k = hj; k < j; ++k) pivot -= f_col[static_cast<std::size_t>(k - hj)] * g[k];
    // Only a zero or non-finite pivot stops the decomposition; a negative one passes.
    if (pivot == 0.0 || !std::isfinite(pivot)) return false;
    f_col.back() = pivot;
  }
  return true;
}

bool solve_profile_factored(const ProfileMatrix& factor, std::span<const double> b,
                            std::span<double> x) {
  const std::int32_t m = factor.size();
  const auto mm = static_cast<std::size_t>(m);
  if (b.size() < mm || x.size() < mm) return false;
  // Working on a copy of b lets b and x be the same span.
  std::vector<double> v(b.begin(), b.begin() + m);
  // Row 0 has nothing above the diagonal, so the reduction starts at row 1; each v_i loses the
  // column-i entries of U times the already reduced v_k.
  for (std::int32_t i = 1; i < m; ++i) {  // forward reduction with U^T
    const auto col = factor.column(i);
    const std::int32_t h = factor.first_row(i);
    double sum = 0.0;
    for (std::int32_t k = h; k < i; ++k) sum += col[static_cast<std::size_t>(k - h)] * v[k];
    v[i] -= sum;
  }
  // Continuing the 2 x 2 example with b = (6, 5): forward reduction gives v = (6, 2) and division
  // by the pivots (4, 2) gives (1.5, 1).
  for (std::int32_t i = 0; i < m; ++i) v[i] /= factor.column(i).back();
  // Once v_j is final, its share U(k, j) v_j is taken from every stored row k above it; the
  // example ends at v = (1.5 - 0.5, 1) = (1, 1).
  for (std::int32_t j = m - 1; j >= 1; --j) {  // back substitution with U
    const auto col = factor.column(j);
    const std::int32_t h = factor.first_row(j);
    for (std::int32_t k = h; k < j; ++k) v[k] -= col[static_cast<std::size_t>(k - h)] * v[j];
  }
  const bool finite = std::all_of(v.begin(), v.end(), [](double d) { return std::isfinite(d); });
  // One non-finite entry zeroes the whole solution before it is copied out.
  if (!finite) std::fill(v.begin(), v.end(), 0.0);
  std::copy(v.begin(), v.end(), x.begin());
  return finite;
}

bool solve_profile_ldlt(const ProfileMatrix& a, std::span<const double> b, std::span<double> x) {
  const auto m = static_cast<std::size_t>(a.size());
  // Sizes are checked before anything is written, so short spans leave x unchanged.
  if (b.size() < m || x.size() < m) return false;
  ProfileMatrix factor;
  if (!factor_profile_ldlt(a, factor)) {
    // A failed decomposition resets only x; the temporary factor is discarded.
    std::fill_n(x.begin(), m, 0.0);
    return false;
  }
  return solve_profile_factored(factor, b, x);
}

}  // namespace borvane::lateralfe
