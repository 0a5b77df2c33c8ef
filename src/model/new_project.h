#pragma once

#include <cstdint>
#include <string>

#include "model/project.h"

namespace borvane::model {

struct LocalDate {
  int year = 0;
  int month = 0;  // 1..12
  int day = 0;    // 1..31
};

// Source of today's local date; tests use a fixed one.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalDate today() const = 0;
};

class SystemClock final : public Clock {
 public:
  LocalDate today() const override;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(LocalDate date) : date_(date) {}
  LocalDate today() const override { return date_; }

 private:
  LocalDate date_;
};

// "dd/mm/yyyy" with leading zeros, e.g. "05/03/2026".
std::string format_project_date(const LocalDate& date);

// Fills the input records with the values of a new project and sets results_state to -1. Touches
// nothing else: layers 3..50, p-multipliers, the lateral inputs and the result records keep their
// contents. Texts are stored unpadded; the file writers pad them.
void init_new_project_defaults(Project& project, std::int32_t& results_state, const Clock& clock);

// Young's modulus of the rock mass by the general rock model's default correlation, kPa, from the
// unconfined compressive strength in MPa: Er-m = 215000 sqrt(UCS).
double default_rock_mass_modulus(double ucs_mpa);

}  // namespace borvane::model
