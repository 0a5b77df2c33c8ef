#pragma once

// The thirteen quantities of the capacity profile against pile length (CapacityQuantity 1..13), node by
// node, for the "Analysis Results" chart and its table. Plain C++ (no Qt, no kit).
//
// Node j = 1..N+1 stands for a pile ending at node j, of length (j - 1) L / N, where L is
// CapacityProfile.analysed_pile_length and N is AnalysisOptions.element_count. The factors are the
// compression factors phi_s and phi_b and the tension factor phi_t of AnalysisOptions.

#include <optional>
#include <string>
#include <vector>

#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

struct CapacityValues {
  std::vector<double> length;       // m, (j - 1) L / N
  std::vector<double> main;         // the quantity (for 5 and 9 the total of the two arrays below)
  std::vector<double> shaft;        // 5: Fs, 9: phi_s Fs; empty for the other quantities
  std::vector<double> end_bearing;  // 5: Fb, 9: phi_b Fb; empty for the other quantities
};

// Reads results.capacity and project.options. Every array is empty when N lies outside 1..300; main is
// empty (length kept) for a quantity outside 1..13.
CapacityValues capacity_values(int quantity, const model::Project& project, const model::Results& results);

struct CapacityTableCaptions {
  std::string length;                // "Pile Length (m)" or "(ft)"
  std::optional<std::string> value;  // nullopt for a quantity outside 1..13 (the caption stays as it was)
};

// Captions of the capacity table by quantity and AnalysisOptions.units (1 SI; the numbers are never
// converted).
CapacityTableCaptions capacity_table_captions(int quantity, int units);

}  // namespace borvane::results
