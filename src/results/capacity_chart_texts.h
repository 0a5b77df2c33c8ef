#pragma once

// Texts of the capacity chart against pile length and of the axial load transfer plot: titles, unit
// captions, legend labels and axis captions. Plain C++ (no Qt, no kit). The numbers are never converted:
// the unit system changes the captions only.

#include <string>
#include <vector>

#include "model/project.h"

namespace borvane::results {

// " (kN)" or " (kPa)" in SI (AnalysisOptions.units 1), " (tons)" or " (lbs/ft^2)" otherwise, for a
// quantity 1..13; "" outside.
std::string capacity_unit_caption(int quantity, int units);

// The chart's title: the quantity's title text followed by its unit caption without the leading blank,
// e.g. "Ultimate Total Shaft Resistance, Fs (kN)". For a driven pile with an H or pipe section the
// titles of the quantities 2-9, 12 and 13 say " - Plugged" (AnalysisOptions.toe_plugged) or
// " - Unplugged" before their comma. "" for a quantity outside 1..13.
std::string capacity_chart_title(int quantity, const model::Project& project);

// One legend label per curve: the total first, then for 5 and 9 the shaft and the end bearing; none for
// a quantity outside 1..13.
std::vector<std::string> capacity_legend_labels(int quantity);

// "Pile Length (m)" in SI, "Pile Length (ft)" otherwise.
std::string pile_length_caption(int units);

// The load transfer plot's texts, the same in every unit system.
inline constexpr const char* kLoadTransferTitle = "Axial Force along the Pile Shaft (kN)";
inline constexpr const char* kElevationCaption = "Elevation (m)";

}  // namespace borvane::results
