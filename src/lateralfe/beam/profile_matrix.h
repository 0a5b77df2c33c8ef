#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// Symmetric matrices in profile (skyline) storage and their active-column LDL^T solution, after
// Bathe and Wilson, "Numerical Methods in Finite Element Analysis" (1976), the classical
// column-by-column form. Used by the lateral beam model and by the axial bar model, each with its own
// profile.
namespace borvane::lateralfe {

// A symmetric m x m matrix of which only the upper triangle inside a fixed profile is stored:
// column c holds rows first_row(c)..c, contiguously. Rows and columns are counted from 0.
// The profile is fixed when the matrix is made; entries outside it are zero by definition.
class ProfileMatrix {
 public:
  // The first row of column c that can hold a nonzero entry; values outside 0..c are clamped.
  using FirstRow = std::function<std::int32_t(std::int32_t column)>;

  ProfileMatrix() = default;
  // A zero matrix of size x size (size < 0 gives the empty matrix).
  ProfileMatrix(std::int32_t size, const FirstRow& first_row);

  std::int32_t size() const { return size_; }
  std::int32_t first_row(std::int32_t column) const { return first_[column]; }
  // Whether (r, c) or its mirror (c, r) lies inside the stored profile.
  bool in_profile(std::int32_t r, std::int32_t c) const;

  // Entry (r, c): the mirror above the diagonal for r > c, zero outside the profile or the matrix.
  double at(std::int32_t r, std::int32_t c) const;
  // Set or add to the symmetric pair (r, c) and (c, r). A pair outside the profile is not stored
  // (the caller's profile must cover every entry it assembles).
  void set(std::int32_t r, std::int32_t c, double value);
  void add(std::int32_t r, std::int32_t c, double value);
  // Every stored entry to zero; the profile stays.
  void clear();

  // The full matrix, column by column (entry (r, c) at r + size * c), both triangles filled.
  std::vector<double> to_dense() const;

  // The stored rows first_row(c)..c of column c.
  std::span<const double> column(std::int32_t c) const;
  std::span<double> column(std::int32_t c);

  // y = A x over the profile, both triangles: O(stored entries). x and y hold size() values and must
  // not overlap; with shorter spans nothing is written.
  void multiply(std::span<const double> x, std::span<double> y) const;

  friend bool operator==(const ProfileMatrix&, const ProfileMatrix&) = default;

 private:
  std::size_t index(std::int32_t r, std::int32_t c) const {
    return start_[c] + static_cast<std::size_t>(r - first_[c]);
  }

  std::int32_t size_ = 0;
  std::vector<std::int32_t> first_;  // per column
  std::vector<std::size_t> start_;   // offset of each column's first stored row; size_ + 1 entries
  std::vector<double> values_;
};

// Active-column LDL^T decomposition of a symmetric matrix A = U^T D U (U unit upper triangular) in
// the profile of A. On success factor holds U above the diagonal and the pivots D on the diagonal,
// in A's profile, and true is returned. No pivoting: a pivot that is zero or not finite stops the
// decomposition and returns false (factor is then meaningless). Negative pivots pass, so an
// indefinite matrix (a softening spring) can still be solved. A is only read.
[[nodiscard]] bool factor_profile_ldlt(const ProfileMatrix& a, ProfileMatrix& factor);

// Solves A x = b with a factor from factor_profile_ldlt: forward reduction, division by the pivots,
// back substitution. b and x hold factor.size() values (they may be the same span). Returns false
// and sets x to zero when a value of x is not finite or the spans are too short (x then untouched).
[[nodiscard]] bool solve_profile_factored(const ProfileMatrix& factor, std::span<const double> b,
                                          std::span<double> x);

// Both steps at once; false (x zero) when the decomposition or the solution fails. A and b unchanged.
[[nodiscard]] bool solve_profile_ldlt(const ProfileMatrix& a, std::span<const double> b,
                                      std::span<double> x);

}  // namespace borvane::lateralfe
