#pragma once

// The Q-W chart of dialog 143 and the pile-head response charts that share its picture field 1221.

#include <span>
#include <string>
#include <vector>

#include "model/program_state.h"
#include "model/results.h"

namespace borvane::results {

struct CurveChartTexts {
  const char* x_title;
  const char* y_title;
  const char* title;
};
// Texts of the Q-W chart by mode: 1 the Q-W curve, 2 top rotation, anything else top deflection.
CurveChartTexts qw_chart_texts(int mode);

// Draws y against 1000 |x| (the shorter length of the two) in the layout of the Q-W chart with the texts
// of `mode` into bitmaps.toe_plot_bitmap and puts the bitmap into field 1221 of dialog 143.
void plot_toe_qw_curve(std::span<const double> y, std::span<const double> x, int mode,
                       const model::PlotBitmaps& bitmaps);

// Kinds of pile-head response chart: 1 top force against top deflection, 2 top moment against top
// rotation, 3 largest moment against top deflection.
struct PileHeadResponse {
  std::vector<double> x;  // m or rad, as stored
  std::vector<double> y;  // kN or kN.m
};
// The step_count + 1 points of the kind, the first (0, 0); x: deflection, rotation, deflection; y: load
// factor x H0, load factor x M0, largest moment. No points for a step count outside 0..500. A kind
// other than 1 and 2 is 3.
PileHeadResponse pile_head_response_data(const model::LateralHeadResults& lateral, int kind);
// Texts of a kind (1, 2, anything else 3).
CurveChartTexts pile_head_response_texts(int kind);

// Draws the pile-head response chart of `kind` (y against 1000 |x|) into bitmaps.toe_plot_bitmap and
// puts it into field 1221 of dialog 143.
void plot_pile_head_response(std::span<const double> y, std::span<const double> x, int kind,
                             const model::PlotBitmaps& bitmaps);

}  // namespace borvane::results
