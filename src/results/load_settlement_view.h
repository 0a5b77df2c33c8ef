#pragma once

// The "Load Settlement Curve at Pile Head" dialog (144): the head curve as a presentation-graphics chart in
// picture field 1181 with the run's capacity summary and the design point, and its table in grid 1369.

#include <array>
#include <span>
#include <string>

#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

struct LoadSettlementTexts {
  std::string dialog_title;       // by the settlement method; the resource caption for another code
  std::string design_load;        // A: "(F8.1)" of the design load, left-adjusted and trimmed
  std::string design_settlement;  // B: see load_settlement_texts
  std::string title;              // first title line
  std::string subtitle;           // "Axial Load (kN) = A     Settlement (mm) = B" (tons and inch otherwise)
  std::string x_title;
  std::string y_title;
  // Capacity summary, line 1 shaft, 2 end bearing, 3 pile weight, 4 capacity: each label followed by the
  // value in "(F10.1)" (right-adjusted in ten characters).
  std::array<std::string, 4> summary;
  std::string settlement_caption;  // table column 1
  std::string load_caption;        // table column 2
};

// The texts of the view for the project's units, method, design load and load direction and the run's
// summary. B: with s = 1000 x the design settlement (m), below 9999 "(F5.1)" of s (SI) or "(F6.2)" of the
// settlement (other units); from 9999 on "(ES11.3)" of the same value; trimmed. The capacity is shaft plus
// end bearing in compression, shaft plus pile weight otherwise, summed in single precision.
LoadSettlementTexts load_settlement_texts(const model::Project& project, const model::ResultsSummary& summary);

// Draws the chart of the curve (count = the shorter of the two spans) straight into field 1181 of dialog 144
// (loaded if it is not). x: load (kN), 0..1.05 x the largest; y: settlement, 1000 |s| mm in SI units, |s|
// otherwise, growing downward from 0 at the top edge to 1.2 x the largest. An empty curve, or a largest
// value that is not positive or not finite, takes 1 as that axis's end; an empty curve draws no data set.
void plot_load_settlement_curve(std::span<const double> loads, std::span<const double> settlements, int units,
                                const model::Project& project, const model::ResultsSummary& summary);

}  // namespace borvane::results
