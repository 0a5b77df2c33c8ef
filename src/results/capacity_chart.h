#pragma once

// The capacity-against-pile-length chart (dialog 140, picture field 1169) and its results grid 1158.
// Every node j of the analysed pile is taken as a possible toe: the chart plots quantity q at the pile
// length (j - 1) L / N, length down the left, the value along the top, over the layer colours.

#include "kit/graphics.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::results {

inline constexpr kit::Rgb kCapacityMainColour{255, 0, 0};
inline constexpr kit::Rgb kCapacityShaftColour{0, 0, 255};
inline constexpr kit::Rgb kCapacityBaseColour{0, 191, 0};
inline constexpr int kCapacityMainMarker = 14;   // filled circle
inline constexpr int kCapacityShaftMarker = 33;  // open diamond
inline constexpr int kCapacityBaseMarker = 16;   // filled triangle

// Smallest and largest value of the main curve (single precision, widened); 0 and 0 without a curve.
struct CapacityChartRange {
  double minimum = 0.0;
  double maximum = 0.0;
};

// Draws CapacityQuantity q (1..13) into the target: bands, frame, axes, title, outer border, the curves
// (main red; for 5 and 9 also shaft blue and end bearing green), their markers and the legend (inside the
// frame, on a white ground over the grid and the curves). Reads
// results.capacity, AnalysisOptions (element count, factors, units, plug condition), PileData (installation
// type, section type) and LayerTable; writes nothing of the model (normalise_for_length_chart is the
// caller's). N outside 1..300: no curves, markers or range. A quantity outside 1..13: no title, curves or
// legend, the value scale 50.
CapacityChartRange draw_capacity_chart(const model::Project& project, const model::Results& results, int quantity,
                                       kit::Target target);

// The model step (null layers drawn store white), the chart of quantity q into the selected graphics
// target, then the minimum and maximum into fields 1331 and 1332 of dialog 140 (their own "(F13.2)").
void plot_capacity_vs_length(model::Project& project, const model::Results& results, int quantity);

// Fills grid 1158 of dialog 140 (loaded if needed) for quantity q, visible or not: N + 1 rows of the pile
// length ("(F13.3)") and the quantity ("(F13.2)", capacity_values' main array) and both captions (the
// value caption kept for a quantity outside 1..13); no rows for N outside 1..300. Writes no model value.
void fill_results_table(const model::Project& project, const model::Results& results, int quantity);

}  // namespace borvane::results
